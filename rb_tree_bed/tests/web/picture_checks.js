// RbTreeBed's picture checks (web/tests/checks/picture_checks.js says what each does and puts
// them together): the drawings the trace prints, each mark's letters, and the red-black rules.
export default function(core) {
  "use strict";

  // The letters of the step's last drawing, each with the colour drawn at the same place, and
  // each linked to the letter half a slot above it.
  function printed(lines, picture) {
    const nodes = picture.nodes;
    let divider = -1;
    for (let i = lines.length - 1; i >= 0 && divider < 0; i--) {
      const width = lines[i].length;
      const levels = Math.round(Math.log2(width));
      if (/^=+$/.test(lines[i]) && lines[i - levels - 2] === "-".repeat(width)) divider = i;
    }
    const copy = lines.indexOf("Copying Tree");
    let keyRows;
    let colorRows = null;
    if (copy >= 0) {
      keyRows = [];
      for (let i = copy + 1; i < lines.length && lines[i] !== ""; i++) keyRows.push(lines[i]);
    } else if (divider >= 0) {
      const width = lines[divider].length;
      const levels = Math.round(Math.log2(width));
      colorRows = lines.slice(divider - levels, divider);
      keyRows = lines.slice(divider - 2 * levels - 2, divider - levels - 2);
    } else {
      const m = lines.map((l) => /^Inserting (.) and resolving/.exec(l)).find((x) => x);
      if (!m || !lines.some((l) => /Root color set to black/.test(l)))
        return "no drawing in the step";
      return nodes.length === 1 && nodes[0].key === m[1] && nodes[0].color === "B" ?
          "" :
          "expected the black root " + m[1];
    }
    const width = keyRows[keyRows.length - 1].length;
    const drawn = [];
    keyRows.forEach((row, level) => {
      for (let col = 0; col < row.length; col++) {
        if (row[col] !== " " && row[col] !== "-")
          drawn.push({key: row[col], level: level, col: col});
      }
    });
    if (drawn.length !== nodes.length)
      return drawn.length + " letters drawn, " + nodes.length + " in the picture";
    for (const d of drawn) {
      const n = nodes.find((x) => x.key === d.key);
      if (!n) return "letter " + d.key + " is missing";
      // The copy's drawing has letters only: its picture is in the colours the C++ reports for
      // the copy, or in none.
      const color = colorRows ? colorRows[d.level][d.col] : "";
      if (colorRows ? n.color !== color : !["", "R", "B"].includes(n.color))
        return d.key + " is " + n.color + ", the trace draws " + (color || "no colour");
      if (d.level === 0) {
        if (n.parent !== "") return d.key + " should be the root";
        continue;
      }
      const offset = width / Math.pow(2, d.level + 1);
      const above =
          drawn.find((p) => p.level === d.level - 1 && Math.abs(p.col - d.col) === offset);
      const parent = nodes.find((x) => x.id === n.parent);
      if (!above || !parent || above.key !== parent.key)
        return d.key + " hangs elsewhere in the picture";
      if ((above.col > d.col ? "L" : "R") !== n.side)
        return d.key + " is on the wrong side of " + above.key;
    }
    return "";
  }

  // The red-black rules on a picture's tree: a black root, no red node with a red child, as many
  // black nodes on every path down.
  function redBlackRules(nodes) {
    const tree = core.treeOf(nodes);
    if (!tree) return "";
    if (tree.color !== "B") return "the root " + tree.key + " is not black";
    let problem = "";
    const blacks = (node) => {
      if (!node || problem) return 1;
      for (const child of [node.left, node.right]) {
        if (child && node.color === "R" && child.color === "R")
          problem = "red " + child.key + " under red " + node.key;
      }
      const l = blacks(node.left);
      const r = blacks(node.right);
      if (l !== r && !problem)
        problem = "the paths below " + node.key + " hold " + l + " and " + r + " black nodes";
      return l + (node.color === "B" ? 1 : 0);
    };
    blacks(tree);
    return problem;
  }

  // The keys a mark names are marked; before a C++ state the tree is its tree (preorder with
  // colours) and keeps the red-black rules.
  function frame() {
    return (frame, picture, next) => {
      const hot = new Set(picture.nodes.filter((n) => n.hot === "1").map((n) => n.key));
      const keys = new Set(picture.nodes.map((n) => n.key));
      for (const v of frame.values) {
        if (typeof v === "string" && keys.has(v) && !hot.has(v) && frame.operation !== "recolor" &&
            v.length === 1) {
          return v + " is not marked";
        }
      }
      for (const state of next) {
        const pre = [];
        (function walkTree(node) {
          if (!node) return;
          pre.push(node.key, node.color);
          walkTree(node.left);
          walkTree(node.right);
        })(core.treeOf(picture.nodes));
        const reported = state.fields.filter((x) => x !== null);
        if (!core.sameList(pre, reported)) return "the tree is not the C++ " + state.kind + " tree";
        const rules = redBlackRules(picture.nodes);
        if (rules) return rules;
      }
      return "";
    };
  }

  // The tree drawn is the state's, shape and colours.
  function explored(kind, fields, picture) {
    const problems = [];
    const tree = core.treeOfPreorder(fields, true);
    const drawn = core.treeOf(picture.nodes);
    if (!core.sameText(core.shape(drawn), core.shape(tree)))
      problems.push(
          "the tree drawn is not the C++ " + kind + " (" + core.walk(drawn, "pre").join(" ") + ")");
    const colors = new Map();
    (function visit(node) {
      if (!node) return;
      colors.set(node.key, node.color);
      visit(node.left);
      visit(node.right);
    })(tree);
    for (const n of picture.nodes)
      if (colors.get(n.key) !== n.color) problems.push(n.key + " drawn " + n.color);
    return problems;
  }

  return {printed, prints: /^Inserting . and resolving/m, frame, explored};
};
