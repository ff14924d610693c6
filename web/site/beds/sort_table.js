// A table of states as bars, for the programs that sort one. Printed steps are the tables the trace
// displays; inner steps replay the sorts' marks (comparisons, swaps, shifts, placements, pivots,
// ranges, doublings) on the order of names the C++ table reports.
import Layout from "../layout.js";
import Svg from "../svg.js";

import Differing from "./differing.js";

const C = Svg.palette;

const ROW = /^\|\s*(\d+)\|(.*)\|\s*(-?\d+)\|\s*(\S+)%\s*\|\s*(.)\s*\|$/;

// Each "Display Data - ..." table with its rows: name, population, growth and majority.
function steps(lines) {
  const out = [];
  let start = 0;
  for (let i = 0; i < lines.length; i++) {
    const heading = /^Display Data - (.*)$/.exec(lines[i]);
    if (!heading) continue;
    const rows = [];
    let j = i + 1;
    for (; j < lines.length; j++) {
      const m = ROW.exec(lines[j]);
      if (m) {
        rows.push({name: m[2].trim(), population: m[3], growth: m[4], majority: m[5]});
      } else if (!/^\|[-=|+ A-Za-z]*\|$/.test(lines[j]) && lines[j] !== "") {
        break;
      }
    }
    const key = /growth/.test(heading[1]) ? "growth" : "population";
    out.push({
      first: start,
      last: j - 1,
      title: heading[1],
      model: {
        rows: rows,
        key: key,
        heading: heading[1],
        caption: heading[1] + " — bars: " + key + (key === "growth" ? " (%)" : "")
      }
    });
    start = j;
    i = j - 1;
  }
  if (out.length) out[out.length - 1].last = lines.length - 1;
  return out;
}

// ----- replay ------------------------------------------------------------------------------

// The C++ table as it reports it: each record as its name, population, growth (a fraction) and
// majority letter.
function fromState(state) {
  const rows = [];
  // A growable table gives its capacity first.
  const first = state.fields.length % 4 === 1 ? 1 : 0;
  const f = state.fields;
  for (let i = first; i + 3 < f.length; i += 4) {
    rows.push({
      name: String(f[i]),
      population: String(f[i + 1]),
      growth: (f[i + 2] * 100).toFixed(2),
      majority: f[i + 3]
    });
  }
  return {
    records: rows,
    range: null,
    pivot: null,
    capacity: first ? f[0] : rows.length,
    known: new Map(rows.map((r) => [r.name, r]))
  };
}

// A printed table as a model of the same form.
function fromPrinted(printed) {
  return {
    known: new Map(printed.rows.map((r) => [r.name, r])),
    records: printed.rows.map((r) => Object.assign({}, r)),
    range: null,
    pivot: null,
    capacity: printed.rows.length
  };
}

function apply(model, op, v) {
  const records = model.records;
  switch (op) {
    case "swap": {
      const t = records[v[0]];
      records[v[0]] = records[v[1]];
      records[v[1]] = t;
      return {positions: [v[0], v[1]], kind: "swap", note: "swap " + v[0] + " and " + v[1]};
    }
    case "move":
      records[v[1]] = Object.assign({}, records[v[0]]);
      return {positions: [v[0], v[1]], kind: "move", note: "move " + v[0] + " to " + v[1]};
    case "placement":
      // The record the mark names, with the values the last state gave it (a record new since
      // then is known by its name alone until the next state).
      records[v[0]] = (model.known && model.known.get(String(v[1]))) ||
          {name: String(v[1]), population: undefined, growth: undefined, majority: ""};
      return {positions: [v[0]], kind: "placement", note: "place " + v[1] + " at " + v[0]};
    case "set-aside":
      // The merge's first run, copied out to scratch storage before the merge fills its range.
      model.scratch = records.slice(v[0], v[1] + 1).map((r) => Object.assign({}, r));
      return {
        positions: [],
        range: [v[0], v[1]],
        kind: "set-aside",
        note: "set positions " + v[0] + " to " + v[1] + " aside"
      };
    case "restore":
      records[v[1]] = Object.assign({}, model.scratch[v[0]]);
      return {
        positions: [v[1]],
        kind: "restore",
        note: "put " + model.scratch[v[0]].name + " (set aside) back at " + v[1]
      };
    case "pivot":
      model.pivot = v[0];
      return {positions: [v[0]], kind: "pivot", note: "pivot at " + v[0]};
    case "call":
      model.range = [v[0], v[1]];
      return {positions: [], kind: "call", note: "sort positions " + v[0] + " to " + v[1]};
    case "resize":
      model.capacity = v[1];
      return {positions: [], kind: "resize", note: "capacity " + v[0] + " → " + v[1]};
    default: {
      const positions = v.filter((x) => typeof x === "number");
      const keys = v.filter((x) => typeof x === "string");
      return {
        positions: positions,
        keys: keys,
        kind: op,
        note: op + " " + v.map((x) => (typeof x === "number" ? "position " + x : x)).join(" with ")
      };
    }
  }
}

// The first record that differs (its name, and its population when both models hold the C++
// values), or "".
function differ(model, wanted, full) {
  const a = model.records;
  const b = wanted.records;
  if (a.length < b.length) return b.length + " records in the C++ table, " + a.length + " replayed";
  for (let i = 0; i < b.length; i++) {
    const known = a[i] && a[i].population !== undefined;
    if (!a[i] || a[i].name !== b[i].name ||
        (full && known && a[i].population !== b[i].population)) {
      const held = a[i] ? a[i].name + (full ? " (" + a[i].population + ")" : "") : "nothing";
      return "position " + i + " holds " + held + ", the C++ table " + b[i].name +
          (full ? " (" + b[i].population + ")" : "");
    }
  }
  return "";
}

// The focus of a table whose records differ from other's at the same position (another record,
// another value, or none there) marked, the first in words; null when none does.
function differing(model, other) {
  const same = (a, b) => !!a && !!b && a.name === b.name && a.population === b.population &&
      a.growth === b.growth && a.majority === b.majority;
  const show = (r) => (r ? r.name + " (" + r.population + ")" : "nothing");
  const found = Differing.compare(
      model.records, other ? other.records : [], same, show, (i) => "position " + i);
  if (!found) return null;
  return {
    positions: found.marked,
    kind: "differs",
    first: found.first,
    note: Differing.differ(found.marked.length, "record", "records") + " from the other run's table"
  };
}

// ----- view --------------------------------------------------------------------------------

const COLORS = {
  D: C.democrat,
  R: C.republican
};

// What the steps before a printed table do, in its heading's words: "Bubble sort (by name)" for
// "Full list sorted by name using bubble sort", "Reversal" for a list reversed, else the heading.
function runningName(heading) {
  const sort = /sorted by (\w+) using (\w+ sort)/.exec(heading || "");
  if (sort) return sort[2][0].toUpperCase() + sort[2].slice(1) + " (by " + sort[1] + ")";
  if (/reversed/.test(heading || "")) return "Reversal";
  return heading || "";
}

// What the colours say, along the foot of the picture: only the entries the picture uses.
function legend(svg, y, model, replayed) {
  const entries = [
    [COLORS.D, "D majority"], [COLORS.R, "R majority"], [C.otherParty, "other"],
    [C.mark, "this step's records"]
  ];
  if (replayed && model.range) entries.push([C.range, "the range being sorted"]);
  if (replayed && model.pivot !== null && model.pivot !== undefined)
    entries.push([null, "the pivot (outlined)"]);
  const g = Svg.el("g", {class: "legend"});
  let x = 10;
  for (const [fill, words] of entries) {
    g.appendChild(Svg.el("rect", {
      x: x,
      y: y - 12,
      width: 14,
      height: 14,
      fill: fill || "none",
      stroke: fill ? null : C.pivot,
      "stroke-width": fill ? null : 3
    }));
    g.appendChild(Svg.text(x + 20, y, words, {"font-size": 15}));
    x += 34 + words.length * 8.5;
  }
  svg.appendChild(g);
}

// A printed table, or the replayed records with the key of the printed table they lead to
// (context), titled by the sort or operation that leads there.
function view(model, focus, context) {
  let rows = model.rows;
  let key = model.key;
  let caption = model.caption;
  if (!rows) {
    rows = model.records.map((r) => r || {name: "", population: "0", growth: "0", majority: ""});
    key = (context && context.key) || "population";
    const running = runningName(context && context.heading);
    caption = [running, focus ? focus.note : ""].filter((s) => s).join(": ") + " — bars: " + key +
        (key === "growth" ? " (%)" : "");
  }
  const n = rows.length;
  // Up to 200 records, bars of 14 to 40 units with their names; past that (no names drawn) the bars
  // narrow to keep the picture about 1,100 units wide, so it fits a panel without a sliver's
  // height.
  const labels = n <= 200;
  const bw = labels ? Math.max(14, Math.min(40, 1100 / Math.max(n, 1))) : 1100 / n;
  const gap = labels ? 3 : bw * 0.2;
  const width = Math.max(n * bw + 80, 760);
  const svg = Svg.picture(width, 450, "bars");
  svg.appendChild(Svg.caption(caption));
  const hot = new Set(focus ? focus.positions : []);
  const keys = new Set(focus && focus.keys ? focus.keys : []);
  const range = model.range;
  if (range && !model.rows) {
    svg.appendChild(Svg.el("rect", {
      x: 40 + range[0] * bw - 2,
      y: 36,
      width: (range[1] - range[0] + 1) * bw,
      height: 258,
      fill: C.range,
      "data-range": range[0] + "-" + range[1]
    }));
  }
  const placed = Layout.bars(rows.map((r) => Number(r[key])), bw, 40, 250);
  rows.forEach((row, i) => {
    const x = placed[i].x;
    const h = placed[i].height;
    const marked = hot.has(i) || keys.has(row.name);
    const g = Svg.el(
        "g",
        Object.assign(
            {
              class: "bar",
              "data-index": i,
              "data-name": row.name,
              "data-value": row[key],
              "data-hot": marked ? "1" : null
            },
            Svg.answerable(
                {position: i, key: row.name},
                "position " + i + (row.name ? ": " + row.name : ""))));
    g.appendChild(Svg.el("rect", {
      x: x,
      y: 290 - h,
      width: bw - gap,
      height: h,
      fill: marked ? C.mark : COLORS[row.majority] || C.otherParty,
      stroke: model.pivot === i && !model.rows ? C.pivot : null,
      "stroke-width": 3
    }));
    if (labels) {
      g.appendChild(Svg.el(
          "text",
          {transform: "translate(" + (x + bw / 2 + 4) + ",298) rotate(60)", "font-size": 13},
          Svg.shortLabel(row.name, 16)));
    }
    svg.appendChild(g);
  });
  svg.appendChild(Svg.el("line", {x1: 36, y1: 290, x2: width - 20, y2: 290, stroke: C.outline}));
  legend(svg, 440, model, !model.rows);
  return svg;
}

export default {
  steps: steps,
  view: view,
  runningName: runningName,
  replay: {
    fromState: fromState,
    fromPrinted: fromPrinted,
    apply: apply,
    differ: differ,
    differing: differing
  }
};
