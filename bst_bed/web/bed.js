// BstBed: the binary search tree. The trace prints no shape, so each printed step shows the tree
// the C++ reports after the driver's insert, removal or copy ("tree" and "copy" states: the
// preorder of names); inner steps mark the nodes each operation compares, visits and copies.
import Trees from "#site/beds/trees.js";
import Svg from "#site/svg.js";
import Trace from "#site/trace.js";

function steps(lines, states) {
  const shown = Trace.changedStates(states, ["tree", "copy"]);
  const ranges =
      Trace.rangesFromMarks(shown.map((r) => r.line), lines, /^Removing |^Creating duplicate/);
  return shown.map((report, i) => {
    const range = ranges[i];
    const text = lines.slice(range.first, range.last + 1);
    const removing = text.map((t) => /^Removing (.*)$/.exec(t)).find((m) => m);
    const loadedLine = /^\s*\d+\) State name: (.*), Avg Temp: /.exec(lines[report.line] || "");
    const title = report.kind === "copy" ? "The duplicate tree" :
        removing                         ? "After removing " + removing[1] :
        loadedLine ? "After inserting record " + lines[report.line].trim().split(")")[0] :
                     "The tree";
    // A thousand trees of a thousand names are built when first shown, not all at once.
    const step = {first: range.first, last: range.last, title: title};
    let model = null;
    Object.defineProperty(step, "model", {
      get: () => model || (model = {
                   tree: Trees.fromPreorder(report.fields, false),
                   kind: report.kind,
                   loaded: loadedLine ? loadedLine[1] : null
                 })
    });
    return step;
  });
}

function fromState(state) {
  return {tree: Trees.fromPreorder(state.fields, false), kind: state.kind, loaded: null};
}

// BstBed's marks name the nodes each operation compares, visits and copies, and the case of a
// removal; the tree they change is the next state the C++ reports (a new node's attach names its
// parent, not the side it hangs on). A record copied into a node (a removal's successor, a
// replace) renames the node at once.
function apply(model, op, v) {
  if (op === "attach") {
    // Said as a placement at the root or at a leaf, as the notes have always said it.
    return {
      keys: [String(v[1])],
      note: "placement: " + (v[0] === null ? "root" : "leaf") + ", " + v[1]
    };
  }
  const keys = v.filter((x) => typeof x === "string");
  if (op === "replace") {
    const e = Trees.locate(model.tree, String(v[1]));
    if (e) e.node.key = String(v[0]);
  }
  const word = op === "replace" ? "move" : op;
  return {
    keys: keys,
    note: word + (v.length ? ": " + v.map((x) => (x === null ? "none" : x)).join(", ") : "")
  };
}

function view(model, focus, context, previous) {
  const keys = (focus && focus.keys) || (model.loaded ? [model.loaded] : []);
  const svg = Trees.draw(
      model.tree, {
        kind: "bst",
        box: true,
        radius: 18,
        gapX: 96,
        fontSize: 13,
        label: (n) => Svg.shortLabel(n.key, 12),
        note: focus && focus.note
      },
      keys, previous);
  return svg;
}

export default {
  steps: steps,
  view: view,
  replay: {fromState: fromState, apply: apply, differing: Trees.differingFocus}
};
