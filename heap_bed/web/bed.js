// HeapBed: the student max-heap, as a tree and as its array. Printed steps show the array the C++
// reports after each add and removal ("heap" states: priority and name by position); inner steps
// replay the sift's marks (comparisons, swaps, moves, placements) on that array.
import Differing from "#site/beds/differing.js";
import Layout from "#site/layout.js";
import Svg from "#site/svg.js";
import Trace from "#site/trace.js";

const C = Svg.palette;

function fromState(state) {
  const array = [];
  for (let i = 0; i + 1 < state.fields.length; i += 2) {
    array.push({priority: state.fields[i], name: String(state.fields[i + 1])});
  }
  return {array: array, held: null, names: new Map(array.map((x) => [x.priority, x.name]))};
}

function steps(lines, states) {
  // The heap as it is after each add and removal (the empty heap before the first add is no step).
  const firstFull = states.findIndex((r) => r.kind === "heap" && r.fields.length > 0);
  const shown = states.filter((r, i) => r.kind === "heap" && firstFull >= 0 && i >= firstFull);
  const ranges = Trace.rangesAfterMarks(
      shown.map((r) => r.line), lines, /^\s*\d+\) Uploading |^=+$|^Removing student/);
  return shown.map((report, i) => {
    const range = ranges[i];
    const text = lines.slice(range.first, range.last + 1).join("\n");
    const up = /Uploading (.*)/.exec(text);
    const removed = /(Nm: .*) removed/.exec(text);
    const title = up ? "After adding " + up[1] :
        removed      ? "After removing the top record" :
                       "The heap";
    // Each step's array is made when the step is first shown.
    const step = {first: range.first, last: range.last, title: title};
    let model = null;
    Object.defineProperty(step, "model", {get: () => model || (model = fromState(report))});
    return step;
  });
}

// The marks change the array as the C++ does: a removal takes the top out (the last record is
// then held aside while the hole sinks), a move copies a record into the hole, a placement writes
// the held record (or a new one, at the end) where the hole stopped.
function apply(model, op, v) {
  const a = model.array;
  switch (op) {
    case "swap": {
      const t = a[v[0]];
      a[v[0]] = a[v[1]];
      a[v[1]] = t;
      return {positions: [v[0], v[1]], note: "swap positions " + v[0] + " and " + v[1]};
    }
    case "removal":
      model.held = a.pop() || null;
      if (a.length) a[v[0]] = {priority: NaN, name: ""};
      return {
        positions: [v[0]],
        note: "remove the top (priority " + v[1] + "); the last record is held"
      };
    case "move":
      // A record written past the end of an emptied heap is not in it.
      if (v[1] >= a.length) return {positions: [], note: "the heap is empty"};
      a[v[1]] = v[0] >= a.length && model.held ? model.held : a[v[0]];
      if (v[0] < a.length) a[v[0]] = {priority: NaN, name: ""};
      return {positions: [v[0], v[1]], note: "move " + v[0] + " to " + v[1]};
    case "placement": {
      const held = model.held && model.held.priority === v[1] ? model.held : null;
      // The held record written past the end (the heap emptied): the array does not hold it.
      if (held && v[0] >= a.length) {
        model.held = null;
        return {positions: [], note: "the heap is empty"};
      }
      a[v[0]] = held || {priority: v[1], name: (model.names && model.names.get(v[1])) || ""};
      model.held = held ? null : a[v[0]];
      return {positions: [v[0]], note: "place priority " + v[1] + " at " + v[0]};
    }
    case "children":
      // The position whose children are looked at (the note words it as a probe, as it always has).
      return {positions: [v[0]], note: "probe " + v.join(", ")};
    default:
      return {
        positions: v.slice(0, 2).filter((x) => typeof x === "number"),
        note: op + " " + v.join(", ")
      };
  }
}

function differ(model, wanted) {
  const want = wanted.array;
  if (want.length !== model.array.length)
    return want.length + " entries in the C++ heap, " + model.array.length + " replayed";
  for (let i = 0; i < want.length; i++) {
    const got = model.array[i];
    // A record added since the last state is known by its priority alone.
    if (!got || got.priority !== want[i].priority ||
        (got.name !== "" && got.name !== want[i].name)) {
      return "position " + i + " holds " + (got ? got.priority : "nothing") + ", the C++ heap " +
          want[i].priority;
    }
  }
  return "";
}

// The focus of a heap whose entries differ from other's at the same position (another priority
// or name, or none there) marked, the first in words; null when none does.
function differing(model, other) {
  const same = (a, b) => !!a && !!b && Object.is(a.priority, b.priority) && a.name === b.name;
  const show = (x) =>
      (x ? "priority " + x.priority + (x.name ? " (" + x.name + ")" : "") : "nothing");
  const found =
      Differing.compare(model.array, other ? other.array : [], same, show, (i) => "position " + i);
  if (!found) return null;
  return {
    positions: found.marked,
    first: found.first,
    note: Differing.differ(found.marked.length, "entry", "entries") + " from the other run's heap"
  };
}

function view(model, focus) {
  const array = model.array;
  const n = array.length;
  const levels = n ? Math.floor(Math.log2(n)) + 1 : 1;
  const width = Math.max((1 << (levels - 1)) * 64, n * 58) + 40;
  const treeHeight = levels * 78 + 20;
  const svg = Svg.picture(width, treeHeight + 110 + (focus ? 24 : 0), "heap");
  const hot = new Set(focus ? focus.positions : []);
  const pos = Layout.heapTree(n, width, 78);
  for (let i = 1; i < n; i++) {
    const b = pos[pos[i].parent];
    svg.appendChild(Svg.el(
        "line", {x1: pos[i].x, y1: pos[i].y, x2: b.x, y2: b.y, stroke: C.edge, "stroke-width": 2}));
  }
  const show = (x) => (x && x.priority === x.priority ? x.priority : "?");
  for (let i = 0; i < n; i++) {
    const p = pos[i];
    const x = array[i] || {priority: NaN, name: ""};
    const g = Svg.el(
        "g",
        Object.assign(
            {
              class: "node",
              "data-index": i,
              "data-key": show(x),
              "data-name": x.name,
              "data-hot": hot.has(i) ? "1" : null
            },
            Svg.answerable(
                {position: i},
                "position " + i + " in the tree: " + show(x) + (x.name ? " " + x.name : ""))));
    g.appendChild(Svg.el("circle", {
      cx: p.x,
      cy: p.y,
      r: 24,
      fill: hot.has(i) ? C.hot : C.node,
      stroke: C.outline,
      "stroke-width": 2
    }));
    g.appendChild(Svg.text(
        p.x, p.y + 7, show(x), {"text-anchor": "middle", "font-size": 20, "font-weight": "bold"}));
    g.appendChild(Svg.text(
        p.x, p.y + 40, Svg.shortLabel(x.name.split(" ")[0], 9),
        {"text-anchor": "middle", "font-size": 11}));
    svg.appendChild(g);
  }
  const cw = Math.min(58, (width - 40) / Math.max(n, 1));
  for (let i = 0; i < n; i++) {
    const x = 20 + i * cw;
    const g = Svg.el(
        "g",
        Object.assign(
            {class: "cell", "data-index": i, "data-key": show(array[i])},
            Svg.answerable({position: i}, "position " + i + " in the array: " + show(array[i]))));
    g.appendChild(Svg.el("rect", {
      x: x,
      y: treeHeight + 20,
      width: cw,
      height: 44,
      fill: hot.has(i) ? C.hot : C.ground,
      stroke: C.outline
    }));
    g.appendChild(Svg.text(
        x + cw / 2, treeHeight + 49, show(array[i]), {"text-anchor": "middle", "font-size": 18}));
    g.appendChild(Svg.text(
        x + cw / 2, treeHeight + 82, i, {"text-anchor": "middle", "font-size": 12, fill: C.muted}));
    svg.appendChild(g);
  }
  if (focus && focus.note)
    svg.appendChild(Svg.text(20, treeHeight + 104, focus.note, {"font-size": 15}));
  return svg;
}

export default {
  steps: steps,
  view: view,
  replay: {fromState: fromState, apply: apply, differ: differ, differing: differing}
};
