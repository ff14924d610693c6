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

// How a node's outline says whether the step acts on it (or it differs from the other run's).
function outline(marked) {
  return {stroke: marked ? C.mark : C.outline, "stroke-width": marked ? 5 : 2};
}

// The drawing's measures for its options: the node's radius and the columns' width.
function measures(options) {
  const radius = options.radius || 22;
  return {radius: radius, gapX: Math.max(2 * radius + 6, options.gapX || 0)};
}

// The attributes of one node's elements, from its place in the layout: its group, its body (a box
// or a circle), a red node's inner ring (null for another colour) and its label, with the label's
// text. Drawing a tree anew and changing one in place both use these, so that the two agree. The
// group stands at the node's place and draws it about its own origin: a node that moves (a node
// placed before it in the tree's order) changes one attribute, and its label is not laid out
// again.
function nodeParts(p, marked, options, m) {
  const n = p.node;
  const color = n.color || "";
  const red = color === "R";
  const fill = red ? C.red : color === "B" ? C.black : C.node;
  const group = Object.assign(
      {
        class: "node",
        "data-id": p.index,
        "data-key": n.key,
        "data-color": color,
        "data-parent": p.parent < 0 ? "" : p.parent,
        "data-side": p.side,
        "data-hot": marked ? "1" : null
      },
      Svg.answerable({key: n.key}, "node " + n.key + (COLOR_WORDS[n.color] || "")),
      {transform: "translate(" + p.x + " " + p.y + ")"});
  const w = m.gapX - 6;
  const body = options.box ?
      Object.assign(
          {x: -w / 2, y: -m.radius, width: w, height: 2 * m.radius, rx: 6, fill: fill},
          outline(marked)) :
      Object.assign({cx: 0, cy: 0, r: m.radius, fill: fill}, outline(marked));
  // A red node is told by more than its colour: a second, inner ring.
  const inset = 5;
  const ring = !red ? null :
      options.box   ? {
          x: -w / 2 + inset,
          y: -m.radius + inset,
          width: w - 2 * inset,
          height: 2 * m.radius - 2 * inset,
          rx: 4,
          fill: "none",
          stroke: C.onDark,
          "stroke-width": 2,
          class: "red-ring"
      } :
                    {
                      cx: 0,
                      cy: 0,
                      r: m.radius - inset,
                      fill: "none",
                      stroke: C.onDark,
                      "stroke-width": 2,
                      class: "red-ring"
                    };
  const label = {
    x: 0,
    y: 7,
    "text-anchor": "middle",
    "font-size": options.fontSize || 22,
    "font-weight": "bold",
    fill: red || color === "B" ? C.onDark : C.ink
  };
  return {
    group: group,
    body: body,
    ring: ring,
    label: label,
    text: String(options.label ? options.label(n) : n.key),
    marked: marked,
    highlight: !!n.highlight
  };
}

// The link from a node's parent to it.
function edgeParts(p, q) {
  return {x1: q.x, y1: q.y, x2: p.x, y2: p.y, stroke: C.edge, "stroke-width": 2};
}

// An element's attributes changed from `before` to `after` (null or absent: none), by the
// picture's editor (Svg.editor).
function sync(edit, element, before, after) {
  for (const name of Object.keys(after)) {
    const value = after[name];
    const was = before[name];
    if (value === null || value === undefined) {
      if (was !== null && was !== undefined) edit.unset(element, name);
    } else if (was === null || was === undefined || String(was) !== String(value)) {
      edit.set(element, name, value);
    }
  }
  for (const name of Object.keys(before))
    if (!(name in after) && before[name] !== null && before[name] !== undefined)
      edit.unset(element, name);
}

function newNode(key, parts, bodyTag) {
  const g = Svg.el("g", parts.group);
  const body = Svg.el(bodyTag, parts.body);
  g.appendChild(body);
  const ring = parts.ring ? g.appendChild(Svg.el(bodyTag, parts.ring)) : null;
  const label = g.appendChild(Svg.el("text", parts.label, parts.text));
  return {key: key, g: g, body: body, ring: ring, label: label, parts: parts};
}

// A node drawn before brought to its new parts.
function updateNode(edit, entry, parts, bodyTag) {
  const was = entry.parts;
  sync(edit, entry.g, was.group, parts.group);
  sync(edit, entry.body, was.body, parts.body);
  if (parts.ring && !entry.ring) {
    entry.ring = Svg.el(bodyTag, parts.ring);
    edit.insert(entry.g, entry.ring, entry.label);
  } else if (!parts.ring && entry.ring) {
    edit.remove(entry.ring);
    entry.ring = null;
  } else if (parts.ring) {
    sync(edit, entry.ring, was.ring, parts.ring);
  }
  sync(edit, entry.label, was.label, parts.label);
  if (was.text !== parts.text) edit.text(entry.label, parts.text);
  entry.parts = parts;
}

// Everything a tree's picture shows but its marks, as one text: the options it is drawn with and,
// in preorder, each node's key, colour, label and highlight, and each empty link.
function shapeOf(rootNode, options) {
  const words = [optionsOf(options)];
  const stack = [rootNode];
  while (stack.length) {
    const n = stack.pop();
    if (!n) {
      words.push(null);
      continue;
    }
    words.push(n.key, n.color || "", options.label ? options.label(n) : n.key, n.highlight ? 1 : 0);
    stack.push(n.right, n.left);
  }
  return JSON.stringify(words);
}

// The options' part of the shape: a tree drawn with others is drawn anew.
function optionsOf(options) {
  return JSON.stringify([
    options.kind, options.box ? 1 : 0, options.radius || 0, options.gapX || 0, options.fontSize || 0
  ]);
}

// The element the drawing's elements are in now (the page's window may have moved them).
function layerOf(parts) {
  const first = parts.edgeOrder.length ? parts.edgeOrder[0].line : parts.order[0].g;
  return first.parentNode;
}

// The note under the tree: its text, put there or taken away, and the drawing's height with it.
function placeNote(record, edit, note) {
  const parts = record.parts;
  const y = parts.height + 18;
  if (note && !parts.note) {
    parts.note = Svg.text(10, y, note, {"font-size": 15});
    edit.insert(layerOf(parts), parts.note, null);
  } else if (!note && parts.note) {
    edit.remove(parts.note);
    parts.note = null;
  } else if (note) {
    if (parts.note.getAttribute("y") !== String(y)) edit.set(parts.note, "y", y);
    if (parts.note.textContent !== note) edit.text(parts.note, note);
  }
  record.size = {x: 0, y: 0, width: parts.width, height: parts.height + (note ? 30 : 0)};
}

// A node's parts with its outline marked or not.
function remarked(parts, marked) {
  return Object.assign({}, parts, {
    group: Object.assign({}, parts.group, {"data-hot": marked ? "1" : null}),
    body: Object.assign({}, parts.body, outline(marked)),
    marked: marked
  });
}

// The marks of a tree drawn before, changed in place to the step's (the tree the same): the nodes
// whose outline changes.
function markAgain(record, edit, hot, options) {
  const tag = options.box ? "rect" : "circle";
  for (const entry of record.parts.order) {
    const marked = hot.has(entry.key) || entry.parts.highlight;
    if (marked !== entry.parts.marked) updateNode(edit, entry, remarked(entry.parts, marked), tag);
  }
}

// A tree drawn before changed in place into another of the same options (a node placed or taken
// away, a rotation, a colour): each node and link found again by its key, moved and changed where
// it differs, new ones put in their places in the drawing's order, the others taken away. False,
// with nothing changed, when that cannot keep the drawing's order (a key held twice, nodes whose
// order changed): the tree is then drawn anew.
function restructure(record, edit, laid, hot, options) {
  const parts = record.parts;
  if (!parts.unique) return false;
  const keys = new Set();
  for (const p of laid.nodes) {
    if (keys.has(p.node.key)) return false;
    keys.add(p.node.key);
  }
  // The nodes and links kept must keep their order: the tree's order, the same before and after.
  const increasing = (list) => {
    let last = -1;
    for (const at of list) {
      if (at === undefined) continue;
      if (at < last) return false;
      last = at;
    }
    return true;
  };
  const nodeAt = new Map(parts.order.map((e, i) => [e.key, i]));
  const edgeAt = new Map(parts.edgeOrder.map((e, i) => [e.key, i]));
  if (!increasing(laid.nodes.map((p) => nodeAt.get(p.node.key)))) return false;
  if (!increasing(laid.nodes.filter((p) => p.parent >= 0).map((p) => edgeAt.get(p.node.key))))
    return false;
  const tag = options.box ? "rect" : "circle";
  const m = measures(options);
  const layer = layerOf(parts);
  const oldNodes = new Map(parts.order.map((e) => [e.key, e]));
  const oldEdges = new Map(parts.edgeOrder.map((e) => [e.key, e]));
  const firstNode = parts.order.length ? parts.order[0].g : parts.note;
  // The links, in the order of the nodes they lead to.
  const edgeOrder = [];
  let before = null;
  for (const p of laid.nodes) {
    if (p.parent < 0) continue;
    const key = p.node.key;
    const attributes = edgeParts(p, laid.nodes[p.parent]);
    let edge = oldEdges.get(key);
    if (edge) {
      oldEdges.delete(key);
      sync(edit, edge.line, edge.attributes, attributes);
      edge.attributes = attributes;
    } else {
      edge = {key: key, line: Svg.el("line", attributes), attributes: attributes};
      const next = before        ? before.line.nextSibling :
          parts.edgeOrder.length ? parts.edgeOrder[0].line :
                                   firstNode;
      edit.insert(layer, edge.line, next || null);
    }
    edgeOrder.push(edge);
    before = edge;
  }
  // The nodes, in order.
  const order = [];
  let last = null;
  for (const p of laid.nodes) {
    const key = p.node.key;
    const marked = hot.has(key) || !!p.node.highlight;
    const wanted = nodeParts(p, marked, options, m);
    let entry = oldNodes.get(key);
    if (entry) {
      oldNodes.delete(key);
      updateNode(edit, entry, wanted, tag);
    } else {
      entry = newNode(key, wanted, tag);
      const next = last ? last.g.nextSibling : firstNode;
      edit.insert(layer, entry.g, next || null);
    }
    order.push(entry);
    last = entry;
  }
  // What the tree no longer has.
  const gone = [];
  for (const edge of oldEdges.values()) gone.push(edge.line);
  for (const entry of oldNodes.values()) gone.push(entry.g);
  for (const element of gone) edit.remove(element);
  parts.order = order;
  parts.edgeOrder = edgeOrder;
  parts.width = laid.width;
  parts.height = laid.height;
  return true;
}

// The tree as a picture: circles (or boxes) in order, each with its key; focus keys are ringed.
// Given the picture drawn last (previous), the step's tree is drawn in it, in place, where it can
// be (the same options; the same tree with other marks, or another with each key held once), and
// that picture is returned.
function draw(rootNode, options, focus, previous) {
  const hot = new Set(focus || []);
  const shape = shapeOf(rootNode, options);
  const record = rootNode ? Svg.again(previous, optionsOf(options)) : null;
  const edit = record ? Svg.editor(record) : null;
  if (record && record.parts.shape === shape) {
    markAgain(record, edit, hot, options);
    placeNote(record, edit, options.note);
    return previous;
  }
  const m = measures(options);
  const laid = Layout.tree(rootNode, {gapX: m.gapX, gapY: 70, radius: m.radius});
  if (record && record.parts.order.length && restructure(record, edit, laid, hot, options)) {
    record.parts.shape = shape;
    placeNote(record, edit, options.note);
    return previous;
  }
  const svg = Svg.picture(laid.width, laid.height + (options.note ? 30 : 0), options.kind);
  const tag = options.box ? "rect" : "circle";
  const edgeOrder = [];
  for (const p of laid.nodes) {
    if (p.parent < 0) continue;
    const attributes = edgeParts(p, laid.nodes[p.parent]);
    const line = svg.appendChild(Svg.el("line", attributes));
    edgeOrder.push({key: p.node.key, line: line, attributes: attributes});
  }
  const order = [];
  const keys = new Set();
  for (const p of laid.nodes) {
    const marked = hot.has(p.node.key) || !!p.node.highlight;
    const entry = newNode(p.node.key, nodeParts(p, marked, options, m), tag);
    svg.appendChild(entry.g);
    order.push(entry);
    keys.add(p.node.key);
  }
  const parts = {
    shape: shape,
    order: order,
    edgeOrder: edgeOrder,
    unique: keys.size === order.length,
    note: null,
    width: laid.width,
    height: laid.height
  };
  if (options.note) {
    parts.note = Svg.text(10, laid.height + 18, options.note, {"font-size": 15});
    svg.appendChild(parts.note);
  }
  return Svg.keep(svg, optionsOf(options), parts);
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
