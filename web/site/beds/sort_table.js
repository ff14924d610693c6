// SquareSortBed and LogSortBed: the table of states as bars. Printed steps are the tables the trace
// displays; inner steps replay the sorts' marks (comparisons, swaps, shifts, placements, pivots,
// ranges, doublings) on the order of names the C++ table reports.
(function (root) {
  "use strict";
  const Svg = typeof require !== "undefined" ? require("../svg.js") : root.Svg;
  const Layout = typeof require !== "undefined" ? require("../layout.js") : root.Layout;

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
          rows.push({ name: m[2].trim(), population: m[3], growth: m[4], majority: m[5] });
        } else if (!/^\|[-=|+ A-Za-z]*\|$/.test(lines[j]) && lines[j] !== "") {
          break;
        }
      }
      const key = /growth/.test(heading[1]) ? "growth" : "population";
      out.push({ first: start, last: j - 1, title: heading[1],
        model: { rows: rows, key: key, caption: heading[1] + " — bars: " + key + (key === "growth" ? " (%)" : "") } });
      start = j;
      i = j - 1;
    }
    if (out.length) out[out.length - 1].last = lines.length - 1;
    return out;
  }

  // ----- replay ------------------------------------------------------------------------------

  // The C++ table as it reports it: its names in order (a state's name fields), and its capacity
  // when the state gives one as a number before them.
  function fromState(state) {
    const names = state.fields.filter((f) => typeof f === "string");
    const numbers = state.fields.filter((f) => typeof f === "number");
    return { names: names, capacity: numbers.length ? numbers[0] : names.length, range: null, pivot: null };
  }

  // A printed table as the order of its names.
  function fromPrinted(printed) {
    return { names: printed.rows.map((r) => r.name), capacity: printed.rows.length, range: null, pivot: null };
  }

  function apply(model, op, v) {
    const names = model.names;
    switch (op) {
      case "swap": {
        const t = names[v[0]];
        names[v[0]] = names[v[1]];
        names[v[1]] = t;
        return { positions: [v[0], v[1]], kind: "swap" };
      }
      case "move":
        names[v[1]] = names[v[0]];
        return { positions: [v[0], v[1]], kind: "move" };
      case "placement":
        names[v[0]] = v[1];
        return { positions: [v[0]], kind: "placement" };
      case "comparison":
        return { positions: v.filter((x) => typeof x === "number"), keys: v.filter((x) => typeof x === "string"),
          kind: "comparison" };
      case "pivot":
        model.pivot = v[0];
        return { positions: [v[0]], kind: "pivot" };
      case "call":
        model.range = [v[0], v[1]];
        return { positions: [], kind: "call" };
      case "resize":
        model.capacity = v[1];
        return { positions: [], kind: "resize" };
      default:
        return { positions: v.filter((x) => typeof x === "number"), kind: op };
    }
  }

  function differ(model, wanted) {
    const names = wanted.names;
    const held = model.names.slice(0, names.length);
    for (let i = 0; i < names.length; i++) {
      if (held[i] !== names[i]) {
        return "position " + i + " holds " + JSON.stringify(held[i]) + ", the C++ table " + JSON.stringify(names[i]);
      }
    }
    return "";
  }

  // ----- view --------------------------------------------------------------------------------

  const COLORS = { D: "#1565c0", R: "#c62828" };

  // A printed table (rows with values), or a replayed order of names drawn with the values of the
  // last printed table (context) for the same names.
  function view(model, focus, context) {
    let rows = model.rows;
    let key = model.key;
    let caption = model.caption;
    if (!rows) {
      const known = new Map(((context && context.rows) || []).map((r) => [r.name, r]));
      key = (context && context.key) || "population";
      rows = model.names.map((name) => known.get(name) || { name: name === undefined ? "" : name, population: "0",
        growth: "0", majority: "" });
      caption = focus ? focus.note : "";
    }
    const n = rows.length;
    const bw = Math.max(14, Math.min(40, 1100 / Math.max(n, 1)));
    const width = n * bw + 80;
    const svg = Svg.picture(width, 420, "bars");
    svg.appendChild(Svg.caption(caption));
    const hot = new Set(focus ? focus.positions : []);
    const keys = new Set(focus && focus.keys ? focus.keys : []);
    const range = model.range;
    if (range && !model.rows) {
      svg.appendChild(Svg.el("rect", { x: 40 + range[0] * bw - 2, y: 36, width: (range[1] - range[0] + 1) * bw,
        height: 258, fill: "#fff3c4", "data-range": range[0] + "-" + range[1] }));
    }
    const placed = Layout.bars(rows.map((r) => Number(r[key])), bw, 40, 250);
    const labels = n <= 200;
    rows.forEach((row, i) => {
      const x = placed[i].x;
      const h = placed[i].height;
      const marked = hot.has(i) || keys.has(row.name);
      const g = Svg.el("g", { class: "bar", "data-index": i, "data-name": row.name, "data-value": row[key],
        "data-hot": marked ? "1" : null });
      g.appendChild(Svg.el("rect", { x: x, y: 290 - h, width: bw - 3, height: h,
        fill: marked ? "#f9a825" : COLORS[row.majority] || "#757575", stroke: model.pivot === i && !model.rows ? "#000" : null,
        "stroke-width": 3 }));
      if (labels) {
        g.appendChild(Svg.el("text", { transform: "translate(" + (x + bw / 2 + 4) + ",298) rotate(60)", "font-size": 13 },
          Svg.shortLabel(row.name, 16)));
      }
      svg.appendChild(g);
    });
    svg.appendChild(Svg.el("line", { x1: 36, y1: 290, x2: width - 20, y2: 290, stroke: "#333" }));
    return svg;
  }

  const Bed = { programs: ["SquareSortBed", "LogSortBed"], steps: steps, view: view,
    replay: { fromState: fromState, fromPrinted: fromPrinted, apply: apply, differ: differ } };
  if (typeof module !== "undefined") module.exports = Bed;
  else for (const p of Bed.programs) (root.Beds = root.Beds || {})[p] = Bed;
})(this);
