// What the tree beds share: a binary tree drawn from nested { key, color, left, right } nodes, read
// from a preorder list, compared with another, and changed by the changes the C++ marks report (a
// rotation about a node, a colour, a link).
import Layout from "../layout.js";
import Svg from "../svg.js";

const C = Svg.palette;

// A red-black node's colour, said after its key in the node's name.
const COLOR_WORDS = {
  R: ", red",
  B: ", black"
};

// A tree from its preorder: each node's key, "." (null) for an empty link. With colors, each key
// is followed by its colour letter.
function fromPreorder(fields, colors) {
  let at = 0;
  function build() {
    if (at >= fields.length) return null;
    const key = fields[at++];
    if (key === null || key === undefined) return null;
    const node =
        {key: String(key), color: colors ? String(fields[at++]) : "", left: null, right: null};
    node.left = build();
    node.right = build();
    return node;
  }
  return build();
}

function eachNode(node, visit) {
  const stack = node ? [node] : [];
  while (stack.length) {
    const n = stack.pop();
    visit(n);
    if (n.right) stack.push(n.right);
    if (n.left) stack.push(n.left);
  }
}

// The first difference between two trees (shape, keys, colours), or "".
// (expected: the words before b's, "expected" unless given.)
function difference(a, b, where, expected) {
  where = where || "the root";
  const said = expected || "expected";
  if (!a || !b)
    return !a && !b ?
        "" :
        (a ? a.key : "nothing") + " at " + where + ", " + said + " " + (b ? b.key : "nothing");
  if (a.key !== b.key) return a.key + " at " + where + ", " + said + " " + b.key;
  if ((a.color || "") !== (b.color || ""))
    return a.key + " is " + a.color + ", " + said + " " + b.color;
  return difference(a.left, b.left, "the left of " + a.key, expected) ||
      difference(a.right, b.right, "the right of " + a.key, expected);
}

// Marks every node of tree that differs from the node at the same place in other (a node is
// highlighted, and drawn marked): none there, another key or colour, or another set of links
// below it. Answers how many it marked. The two trees are compared place by place, as the C++
// reported them; nothing here follows their order.
function markDifferences(tree, other) {
  let marked = 0;
  const stack = tree ? [[tree, other]] : [];
  while (stack.length) {
    const [node, twin] = stack.pop();
    if (!twin || twin.key !== node.key || (twin.color || "") !== (node.color || "") ||
        !twin.left !== !node.left || !twin.right !== !node.right) {
      node.highlight = true;
      marked++;
    }
    if (node.left) stack.push([node.left, twin ? twin.left : null]);
    if (node.right) stack.push([node.right, twin ? twin.right : null]);
  }
  return marked;
}

// The focus of a tree model whose nodes that differ from other's are marked, with the first
// difference in words (the model against other as against the tree it should be); null when
// the two trees are the same.
function differingFocus(model, other) {
  const theirs = other ? other.tree : null;
  const first = difference(model.tree, theirs, "the root", "the other run's");
  if (!first) return null;
  const marked = markDifferences(model.tree, theirs);
  return {
    keys: [],
    first: first,
    note: marked ? count(marked, "node") + (marked === 1 ? " differs" : " differ") +
            " from the other run's tree" :
                   ""
  };
}

function count(n, what) {
  return n + " " + what + (n === 1 ? "" : "s");
}

// The node holding key and its parent, by a walk over the whole tree (keys are the marks' own
// words; nothing here follows the tree's order).
function locate(rootNode, key) {
  let found = null;
  const stack = rootNode ? [{node: rootNode, parent: null}] : [];
  while (stack.length && !found) {
    const e = stack.pop();
    if (e.node.key === key) found = e;
    if (e.node.left) stack.push({node: e.node.left, parent: e.node});
    if (e.node.right) stack.push({node: e.node.right, parent: e.node});
  }
  return found;
}

// A rotation about the node holding key, which moves down ("left": its right child comes up).
// Returns the new root.
function rotate(rootNode, direction, key) {
  const e = locate(rootNode, key);
  if (!e) return rootNode;
  const down = e.node;
  const up = direction === "left" ? down.right : down.left;
  if (!up) return rootNode;
  if (direction === "left") {
    down.right = up.left;
    up.left = down;
  } else {
    down.left = up.right;
    up.right = down;
  }
  if (!e.parent) return up;
  if (e.parent.left === down)
    e.parent.left = up;
  else
    e.parent.right = up;
  return rootNode;
}

// The tree as a picture: circles (or boxes) in order, each with its key; focus keys are ringed.
function draw(rootNode, options, focus) {
  const radius = options.radius || 22;
  const gapX = Math.max(2 * radius + 6, options.gapX || 0);
  const laid = Layout.tree(rootNode, {gapX: gapX, gapY: 70, radius: radius});
  const svg = Svg.picture(laid.width, laid.height + (options.note ? 30 : 0), options.kind);
  const hot = new Set(focus || []);
  for (const p of laid.nodes) {
    if (p.parent < 0) continue;
    const q = laid.nodes[p.parent];
    svg.appendChild(
        Svg.el("line", {x1: q.x, y1: q.y, x2: p.x, y2: p.y, stroke: C.edge, "stroke-width": 2}));
  }
  for (const p of laid.nodes) {
    const n = p.node;
    const marked = hot.has(n.key) || n.highlight;
    const fill = n.color === "R" ? C.red : n.color === "B" ? C.black : C.node;
    const ink = n.color === "R" || n.color === "B" ? C.onDark : C.ink;
    const stroke = marked ? C.mark : C.outline;
    const g = Svg.el(
        "g",
        Object.assign(
            {
              class: "node",
              "data-id": p.index,
              "data-key": n.key,
              "data-color": n.color || "",
              "data-parent": p.parent < 0 ? "" : p.parent,
              "data-side": p.side,
              "data-hot": marked ? "1" : null
            },
            Svg.answerable({key: n.key}, "node " + n.key + (COLOR_WORDS[n.color] || ""))));
    if (options.box) {
      const w = gapX - 6;
      g.appendChild(Svg.el("rect", {
        x: p.x - w / 2,
        y: p.y - radius,
        width: w,
        height: 2 * radius,
        rx: 6,
        fill: fill,
        stroke: stroke,
        "stroke-width": marked ? 5 : 2
      }));
    } else {
      g.appendChild(Svg.el("circle", {
        cx: p.x,
        cy: p.y,
        r: radius,
        fill: fill,
        stroke: stroke,
        "stroke-width": marked ? 5 : 2
      }));
    }
    // A red node is told by more than its colour: a second, inner ring.
    if (n.color === "R") {
      const inset = 5;
      g.appendChild(
          options.box ? Svg.el("rect", {
            x: p.x - (gapX - 6) / 2 + inset,
            y: p.y - radius + inset,
            width: gapX - 6 - 2 * inset,
            height: 2 * radius - 2 * inset,
            rx: 4,
            fill: "none",
            stroke: C.onDark,
            "stroke-width": 2,
            class: "red-ring"
          }) :
                        Svg.el("circle", {
                          cx: p.x,
                          cy: p.y,
                          r: radius - inset,
                          fill: "none",
                          stroke: C.onDark,
                          "stroke-width": 2,
                          class: "red-ring"
                        }));
    }
    g.appendChild(Svg.text(p.x, p.y + 7, options.label ? options.label(n) : n.key, {
      "text-anchor": "middle",
      "font-size": options.fontSize || 22,
      "font-weight": "bold",
      fill: ink
    }));
    svg.appendChild(g);
  }
  if (options.note)
    svg.appendChild(Svg.text(10, laid.height + 18, options.note, {"font-size": 15}));
  return svg;
}

const Trees = {
  fromPreorder: fromPreorder,
  eachNode: eachNode,
  difference: difference,
  markDifferences: markDifferences,
  differingFocus: differingFocus,
  locate: locate,
  rotate: rotate,
  draw: draw
};
export default Trees;
