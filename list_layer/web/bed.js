// The list layer's bed, which both list programs draw with: the iterator's walks, stack and queue.
// Printed steps are the items after each push, pop, enqueue and dequeue, each stack or queue
// listing and each walk of the iterator; inner steps replay the engine's marks on the items the C++
// reports.
import Differing from "#site/beds/differing.js";
import Layout from "#site/layout.js";
import Svg from "#site/svg.js";

const C = Svg.palette;

// A listing "a | b | c |" as its items (a trailing separator ends the list).
function listed(text) {
  const items = text.split(" | ").map((t) => t.trim());
  if (items.length && items[items.length - 1] === "") items.pop();
  return items;
}

function steps(lines) {
  const out = [];
  let start = 0;
  let items = [];
  let kind = "";
  let walk = null;
  const push = (last, title, shown, ends) => {
    out.push({
      first: start,
      last: last,
      title: title,
      model: {items: shown.slice(), ends: ends, walk: !!walk}
    });
    start = last + 1;
  };
  for (let i = 0; i < lines.length; i++) {
    const line = lines[i];
    if (/^Stack Test Bed/.test(line)) {
      kind = "stack";
      items = [];
    }
    if (/^Queue Test Bed/.test(line)) {
      kind = "queue";
      items = [];
    }
    const first = /^(First|Last) name: (.*)$/.exec(line);
    const next = /^(Next|Prior) name: (.*)$/.exec(line);
    if (first)
      walk = {from: first[1], names: [first[2]]};
    else if (next && walk)
      walk.names.push(next[2]);
    if (walk && !/^(Next|Prior) name: /.test(lines[i + 1] || "")) {
      const forward = walk.from === "First";
      push(
          i, "The list as the iterator walks it, " + (forward ? "first to last" : "last to first"),
          walk.names, forward ? "first … last" : "last … first");
      walk = null;
      continue;
    }
    const ends = kind === "stack" ? "bottom … top" : "front … rear";
    let m;
    if ((m = /^Pushing: (.*)$/.exec(line))) {
      items.push(m[1]);
      push(i, "Push " + m[1], items, ends);
    } else if ((m = /^Popping: (.*)$/.exec(line))) {
      if (items[items.length - 1] === m[1]) items.pop();
      push(i, "Pop " + m[1], items, ends);
    } else if ((m = /^Enqueueing: (.*)$/.exec(line))) {
      items.push(m[1]);
      push(i, "Enqueue " + m[1], items, ends);
    } else if ((m = /^Dequeueing: (.*)$/.exec(line))) {
      if (items[0] === m[1]) items.shift();
      push(i, "Dequeue " + m[1], items, ends);
    } else if ((m = /^Current stack: (.*?)\s*<- Top$/.exec(line))) {
      items = listed(m[1]);
      push(i, "The stack as listed", items, ends);
    } else if ((m = /^Current queue: Rear -> (.*?)\s*<- Front$/.exec(line))) {
      items = listed(m[1]).reverse();
      push(i, "The queue as listed", items, ends);
    }
  }
  if (out.length) out[out.length - 1].last = lines.length - 1;
  return out;
}

// ----- replay: the list the C++ reports (its names in order), changed by the marks ---------

// The list as the C++ reports it: its capacity and names ("list"), after the iterator's position
// ("iterator").
function fromState(state) {
  const f = state.fields;
  const at = state.kind === "iterator" ? f[0] : -1;
  const rest = state.kind === "iterator" ? f.slice(1) : f;
  // The array engine's list gives its capacity first; the linked one has none.
  const capacity = typeof rest[0] === "number" ? rest[0] : null;
  const names = capacity === null ? rest : rest.slice(1);
  return {
    items: names.map((x) => (x === null ? "" : String(x))),
    capacity: capacity,
    ends: "",
    at: at
  };
}

// Before the first state: the empty list the upload fills.
function empty() {
  return {items: [], capacity: 0, ends: "", at: -1};
}

// The engines' marks change the list (an item placed at an index, removed from one); the layer's
// pushes, pops, enqueues, dequeues, moves, visits and iterator steps are shown where they act.
function apply(model, op, v) {
  const items = model.items;
  switch (op) {
    case "placement":
      items.splice(v[0], 0, String(v[1]));
      return {positions: [v[0]], note: "place " + v[1] + " at " + v[0]};
    case "removal":
      items.splice(v[0], 1);
      return {positions: [], note: "remove " + v[1] + " from " + v[0]};
    case "resize":
      model.capacity = v[1];
      return {positions: [], note: "capacity " + v[0] + " → " + v[1]};
    case "iterator":
      model.at = v[0];
      return {positions: [v[0]], note: "iterator at " + v[0]};
    case "move":
      return {positions: [v[0], v[1]], note: "shift " + v[0] + " → " + v[1]};
    default:
      return {
        positions: v.filter((x) => typeof x === "number"),
        keys: v.filter((x) => typeof x === "string"),
        note: op + " " + v.map((x) => (x === null ? "none" : x)).join(" → ")
      };
  }
}

function differ(model, wanted) {
  const want = wanted.items;
  if (want.length !== model.items.length)
    return want.length + " items in the C++ list, " + model.items.length + " replayed";
  const at = want.findIndex((x, i) => x !== model.items[i]);
  return at < 0 ? "" : "item " + at + " is " + model.items[at] + ", the C++ list holds " + want[at];
}

// The focus of a list whose items differ from other's at the same index (another item, or none
// there) marked, the first in words; null when none does.
function differing(model, other) {
  const found = Differing.compare(
      model.items, other ? other.items : [], (a, b) => a === b, String, (i) => "item " + i);
  if (!found) return null;
  return {
    positions: found.marked,
    first: found.first,
    note: Differing.differ(found.marked.length, "item", "items") + " from the other run's list"
  };
}

function view(model, focus) {
  const items = model.items;
  const bw = 150;
  const perRow = 8;
  const rows = Math.max(1, Math.ceil(items.length / perRow));
  const width = perRow * bw + 40;
  const height = rows * 70 + 70;
  const svg = Svg.picture(width, height, "list");
  svg.appendChild(Svg.caption(focus && focus.note ? focus.note : ""));
  const hot = new Set(focus ? focus.positions : []);
  const keys = new Set(focus && focus.keys ? focus.keys : []);
  const cells = Layout.grid(items.length, perRow, bw, 70, 20, 44);
  items.forEach((item, i) => {
    const {x, y} = cells[i];
    const marked = hot.has(i) || keys.has(item) || model.at === i;
    const g = Svg.el(
        "g",
        Object.assign(
            {class: "item", "data-name": item, "data-hot": marked ? "1" : null},
            Svg.answerable({position: i, key: item}, "position " + i + ": " + item)));
    g.appendChild(Svg.el("rect", {
      x: x,
      y: y,
      width: bw - 14,
      height: 40,
      rx: 5,
      fill: marked ? C.hot : C.node,
      stroke: C.outline
    }));
    g.appendChild(Svg.text(
        x + (bw - 14) / 2, y + 26, Svg.shortLabel(item, 15),
        {"text-anchor": "middle", "font-size": 15}));
    if (i % perRow !== perRow - 1 && i < items.length - 1)
      g.appendChild(Svg.text(x + bw - 13, y + 26, "→", {"font-size": 14}));
    svg.appendChild(g);
  });
  if (!items.length) svg.appendChild(Svg.text(20, 70, "(empty)", {"font-size": 16, fill: C.muted}));
  svg.appendChild(Svg.text(20, height - 8, model.ends || "", {"font-size": 14, fill: C.muted}));
  return svg;
}

export default {
  steps: steps,
  view: view,
  replay: {fromState: fromState, empty: empty, apply: apply, differ: differ, differing: differing}
};
