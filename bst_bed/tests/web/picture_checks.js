// BstBed's picture checks (web/tests/checks/picture_checks.js says what each does and puts them
// together): the records loaded and removed and every listing against the tree, each mark's names.
export default function(core) {
  "use strict";

  // The loaded record and the removed one, and every listing of the step in the order its
  // heading names, against the picture's tree.
  function printed(lines, picture) {
    const keys = picture.nodes.map((n) => n.key);
    const tree = core.treeOf(picture.nodes);
    if (!core.sameList(core.walk(tree, "in").slice().sort(), keys.slice().sort()))
      return "the picture is not one tree";
    for (const line of lines) {
      const loaded = /^\s*(\d+)\) State name: (.*), Avg Temp: /.exec(line);
      if (loaded && !keys.includes(loaded[2]))
        return loaded[2] + " was loaded but is not in the tree";
      const removed = /^Removed from Tree: (.*)\/[^/]*\/[^/]*\/[^/]*$/.exec(line);
      if (removed && keys.includes(removed[1]))
        return removed[1] + " was removed but is still in the tree";
    }
    const orders = {
      "In order traversal: ": "in",
      "Inorder Display:": "in",
      "Preorder Display:": "pre",
      "Postorder Display:": "post",
      "Inorder Display of copied tree:": "in"
    };
    for (let i = 0; i < lines.length; i++) {
      const order = orders[lines[i]];
      if (!order) continue;
      const listed = [];
      for (let j = i + 1; j < lines.length; j++) {
        const m = /^\s*\d+\)\s+(.*)\/[^/]*\/[^/]*\/[^/]*$/.exec(lines[j]);
        if (!m) break;
        listed.push(m[1]);
      }
      if (!core.sameList(listed, core.walk(tree, order))) return lines[i] + " lists another tree";
    }
    return "";
  }

  // The names a mark compares, visits or copies are marked where the tree holds them.
  function frame() {
    return (frame, picture) => {
      const hot = new Set(picture.nodes.filter((n) => n.hot === "1").map((n) => n.key));
      const keys = new Set(picture.nodes.map((n) => n.key));
      if (["comparison", "visit", "copy"].includes(frame.operation)) {
        for (const v of frame.values)
          if (keys.has(v) && !hot.has(v)) return v + " is not marked";
      }
      return "";
    };
  }

  // The tree drawn is the state's, shape and names.
  function explored(kind, fields, picture) {
    const drawn = core.treeOf(picture.nodes);
    if (core.sameText(core.shape(drawn), core.shape(core.treeOfPreorder(fields, false)))) return [];
    return [
      "the tree drawn is not the C++ " + kind + " (" + core.walk(drawn, "pre").join(" ") + ")"
    ];
  }

  // No prints: web/tests/unit/beds/golden.test.js walks no golden case's printed steps of it.
  return {printed, frame, explored};
};
