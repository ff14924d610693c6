// CipherBed: the square matrix. Printed steps are the matrices the trace lists; inner steps replay
// the marks: each cell written along the anti-diagonals, each cell read back.
import Differing from "#site/beds/differing.js";
import Layout from "#site/layout.js";
import Svg from "#site/svg.js";

function steps(lines) {
  const out = [];
  let start = 0;
  for (let i = 0; i < lines.length; i++) {
    if (!/^Display (encryption as values|uploaded data):$/.test(lines[i])) continue;
    const values = [];
    let j = i + 1;
    while (j < lines.length && /^(-?\d+ )+$/.test(lines[j])) {
      values.push(lines[j].trim().split(" ").map(Number));
      j++;
    }
    if (!values.length) continue;
    const title = /uploaded/.test(lines[i]) ? "The matrix read back from the file" :
                                              "The matrix holding the text";
    out.push({first: start, last: j - 1, title: title, model: {values: values}});
    start = j;
    i = j - 1;
  }
  if (out.length) out[out.length - 1].last = lines.length - 1;
  return out;
}

// ----- replay: the matrix the C++ reports (its side, then the values row by row), filled by the
// marks: the cells taken in their turn, then each value written to or read from its place in that
// order ---------------------------------------------------------------------------------------

function fromState(state) {
  const side = state.fields[0];
  const values = [];
  for (let r = 0; r < side; r++) values.push(state.fields.slice(1 + r * side, 1 + (r + 1) * side));
  return {values: values, order: []};
}

function fromPrinted(printed) {
  return {values: printed.values.map((row) => row.slice()), order: []};
}

// Before the first state: an empty matrix that the marks fill.
function empty() {
  return {values: [], order: []};
}

function apply(model, op, v) {
  if (op === "cell") {
    model.order.push([v[0], v[1]]);
    while (model.values.length <= v[0]) model.values.push([]);
    return {
      cell: [v[0], v[1]],
      kind: op,
      note: "cell " + model.order.length + " in order: row " + v[0] + ", column " + v[1]
    };
  }
  const cell = model.order[v[0]];
  if (!cell) return {cell: null, kind: op, note: op + " " + v.join(", ")};
  if (op === "write") model.values[cell[0]][cell[1]] = v[1];
  return {
    cell: cell,
    kind: op,
    note:
        (op === "write" ? "write " : "read ") + v[1] + " at row " + cell[0] + ", column " + cell[1]
  };
}

function differ(model, wanted) {
  const want = wanted.values;
  if (model.values.length !== want.length)
    return "a side of " + model.values.length + ", the C++ matrix " + want.length;
  for (let r = 0; r < want.length; r++) {
    for (let c = 0; c < want[r].length; c++) {
      const got = model.values[r] ? model.values[r][c] : undefined;
      if (got !== want[r][c])
        return "cell " + r + "," + c + " holds " + got + ", the C++ matrix " + want[r][c];
    }
  }
  return "";
}

// The focus of a matrix whose cells differ from other's (another value, or none there) marked,
// the first in words; null when none does.
function differing(model, other) {
  const cells = (values) => [].concat(...values.map((row, r) => row.map((v, c) => [r, c, v])));
  const mine = cells(model.values);
  const found = Differing.compare(
      mine, cells(other ? other.values : []),
      (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2],
      (x) => x[2] + " at row " + x[0] + ", column " + x[1], (i) => "cell " + (i + 1));
  if (!found) return null;
  return {
    cells: found.marked.map((i) => mine[i].slice(0, 2)),
    kind: "differs",
    first: found.first,
    note: Differing.differ(found.marked.length, "cell", "cells") + " from the other run's matrix"
  };
}

const C = Svg.palette;

// Before a cell holds a value its place in the order of the anti-diagonals is shown, as the
// marks list the cells: "1" for the first cell written, and so on.
function view(model, focus) {
  const values = model.values;
  const n = values.length;
  const turn = new Map((model.order || []).map(([r, c], i) => [r * Math.max(n, 1) + c, i + 1]));
  const cell = Math.max(30, Math.min(64, 640 / Math.max(n, 1)));
  const size = n * cell + 40;
  const svg = Svg.picture(size, size + 30, "matrix");
  const cells = Layout.grid(n * n, Math.max(n, 1), cell, cell, 20, 20);
  // Each cell's places in the order the cells were taken (a write or a read names its cell so).
  const places = new Map();
  (model.order || []).forEach(([r, c], place) => {
    const at = r + "," + c;
    if (!places.has(at)) places.set(at, []);
    places.get(at).push(place);
  });
  values.forEach((row, r) => {
    for (let c = 0; c < n; c++) {
      const v = row[c];
      const {x, y} = cells[r * n + c];
      const marker = v === 127;
      const hot = focus &&
          ((focus.cell && focus.cell[0] === r && focus.cell[1] === c) ||
           (focus.cells && focus.cells.some((x) => x[0] === r && x[1] === c)));
      const g = Svg.el(
          "g",
          Object.assign(
              {
                class: "item",
                "data-name": v === undefined ? "" : v,
                "data-diagonal": r + c,
                "data-hot": hot ? "1" : null
              },
              Svg.answerable(
                  {cell: r + "," + c, places: places.get(r + "," + c)},
                  "row " + r + ", column " + c + ": " +
                      (v === undefined ? "empty" :
                           marker      ? "end" :
                                         String.fromCharCode(v)))));
      g.appendChild(Svg.el("rect", {
        x: x,
        y: y,
        width: cell,
        height: cell,
        fill: marker ? C.endMarker : C.bands[(r + c) % C.bands.length],
        stroke: hot ? C.mark : C.cellLine,
        "stroke-width": hot ? 4 : 1
      }));
      if (v === undefined && turn.has(r * n + c)) {
        g.appendChild(Svg.text(x + cell / 2, y + cell / 2 + 5, turn.get(r * n + c), {
          "text-anchor": "middle",
          "font-size": Math.round(cell * 0.34),
          fill: C.muted,
          "data-turn": turn.get(r * n + c)
        }));
      }
      if (v !== undefined) {
        g.appendChild(
            Svg.text(x + cell / 2, y + cell / 2 + 2, marker ? "end" : String.fromCharCode(v), {
              "text-anchor": "middle",
              "font-size": Math.round(cell * 0.42),
              "font-weight": "bold"
            }));
        g.appendChild(Svg.text(
            x + cell - 3, y + cell - 4, v,
            {"text-anchor": "end", "font-size": Math.round(cell * 0.2), fill: C.muted}));
      }
      svg.appendChild(g);
    }
  });
  svg.appendChild(Svg.text(
      20, size + 16,
      focus && focus.note ? focus.note :
                            "Bands: anti-diagonals (row + column equal); yellow: end marker 127",
      {"font-size": 14, fill: C.ink}));
  return svg;
}

export default {
  steps: steps,
  view: view,
  replay: {
    // The matrix the marks fill is the first one the C++ reports.
    startsAs: "matrix",
    fromState: fromState,
    fromPrinted: fromPrinted,
    empty: empty,
    apply: apply,
    differ: differ,
    differing: differing
  }
};
