// HashBed: the bins of the hash table. Printed steps are the dumps of the trace and each find and
// removal it reports; inner steps replay the marks on the bins: each bin a search probes, each
// record carried on or written, each removal marker.
import Differing from "#site/beds/differing.js";
import Layout from "#site/layout.js";
import Svg from "#site/svg.js";

const C = Svg.palette;

const NEXT_OPERATION = /^(Finding|Removing|HASH TABLE|End Program)/;

function steps(lines) {
  const out = [];
  let bins = null;
  let removedNames = new Set();
  let start = 0;
  for (let i = 0; i < lines.length; i++) {
    const line = lines[i];
    if (line === "HASH TABLE ARRAY DUMP:") {
      let j = i + 1;
      const next = [];
      let m;
      while (j < lines.length && (m = /^\s*(\d+)\) (.*)$/.exec(lines[j]))) {
        next.push(
            m[2] === "Unused" ? {state: "empty", name: ""} :
                                {state: "used", name: m[2].replace(/, Avg: .*$/, "")});
        j++;
      }
      // A bin the dump lists unused that held a name the trace removed since the last dump shows
      // the removal.
      if (bins) {
        next.forEach((bin, k) => {
          const was = bins[k];
          if (bin.state === "empty" && was &&
              (was.state === "removed" || (was.state === "used" && removedNames.has(was.name)))) {
            bin.state = "removed";
            bin.name = was.name;
          }
        });
      }
      removedNames = new Set();
      bins = next;
      let end = j;
      while (end + 1 < lines.length && !NEXT_OPERATION.test(lines[end + 1])) end++;
      out.push({
        first: start,
        last: end,
        title: "The bins as the dump lists them",
        model: {bins: bins, dump: true}
      });
      start = end + 1;
      i = end;
      continue;
    }
    const found = /^Found: (.*), Avg: /.exec(line);
    const removed = /^---Removed: (.*), Avg: /.exec(line);
    const failed = /^---Failed to remove (.*)$/.exec(line);
    if (bins && (found || removed || failed)) {
      const name = (found || removed || failed)[1];
      if (removed) removedNames.add(name);
      const title = found ? "Find " + name :
          removed         ? "Remove " + name :
                            "Remove " + name + ": not there";
      out.push({first: start, last: i, title: title, model: {bins: bins}});
      start = i + 1;
    }
  }
  if (out.length) out[out.length - 1].last = lines.length - 1;
  return out;
}

// ----- replay ------------------------------------------------------------------------------

// The table as the C++ reports it: per bin, its status (1 in use, 0 empty, 2 removed) and name.
const STATUS = ["empty", "used", "removed"];
function fromState(state) {
  const bins = [];
  for (let i = 0; i + 1 < state.fields.length; i += 2) {
    bins.push({
      state: STATUS[state.fields[i]] || "empty",
      name: state.fields[i] ? String(state.fields[i + 1]) : ""
    });
  }
  return {bins: bins};
}

// A dump as a model; a find or removal step shows the last dump, not the table at that time.
function fromPrinted(printed) {
  return printed.dump ? {bins: printed.bins.map((b) => Object.assign({}, b))} : null;
}

function apply(model, op, v) {
  const bins = model.bins;
  switch (op) {
    case "placement":
      bins[v[0]] = {state: "used", name: String(v[1])};
      return {bins: [v[0]], kind: "placement", note: "bin " + (v[0] + 1) + " ← " + v[1]};
    case "removal":
      bins[v[0]] = {state: "removed", name: String(v[1])};
      return {
        bins: [v[0]],
        kind: "removal",
        note: "bin " + (v[0] + 1) + ": " + v[1] + " removed, a marker left"
      };
    case "probe":
      return {bins: [v[0]], kind: "probe", note: "probe bin " + (v[0] + 1) + " for " + v[1]};
    default:
      return {
        bins: typeof v[0] === "number" ? [v[0]] : [],
        kind: op,
        note: op + " " + v.join(", ")
      };
  }
}

function differ(model, wanted, full) {
  const want = wanted.bins;
  for (let i = 0; i < Math.max(want.length, model.bins.length); i++) {
    const a = model.bins[i] || {state: "empty", name: ""};
    const b = want[i] || {state: "missing", name: ""};
    const aUsed = a.state === "used";
    // A printed dump tells only used bins from unused ones.
    if (aUsed !== (b.state === "used") || (aUsed && a.name !== b.name) ||
        (full && a.state !== b.state)) {
      return "bin " + (i + 1) + " holds " + (aUsed ? a.name : "nothing") + ", the C++ table " +
          (b.name || "nothing");
    }
  }
  return "";
}

// The focus of a table whose bins differ from other's (another state or name) marked, the first
// in words; null when none does.
function differing(model, other) {
  const same = (a, b) => a.state === b.state && a.name === b.name;
  const show = (bin) =>
      (bin.state === "used"        ? bin.name :
           bin.state === "removed" ? "the marker of " + bin.name + " (removed)" :
                                     "nothing");
  const found =
      Differing.compare(model.bins, other ? other.bins : [], same, show, (i) => "bin " + (i + 1));
  if (!found) return null;
  return {
    bins: found.marked,
    kind: "differs",
    first: found.first,
    note: Differing.differ(found.marked.length, "bin", "bins") + " from the other run's table"
  };
}

function view(model, focus) {
  const bins = model.bins;
  // Twelve bins a row, more for a large table, so that it stays about twice as wide as tall.
  const perRow = Math.max(12, Math.ceil(Math.sqrt(bins.length * 1.6)));
  const cw = 104;
  const ch = 58;
  const rows = Math.ceil(bins.length / perRow) || 1;
  const width = perRow * cw + 20;
  const height = rows * (ch + 26) + 60;
  const svg = Svg.picture(width, height, "hash");
  const hot = new Set(focus ? focus.bins : []);
  const cells = Layout.grid(bins.length, perRow, cw, ch + 26, 10, 10);
  bins.forEach((bin, i) => {
    const {x, y} = cells[i];
    const fill = C[bin.state] || C.empty;
    const mark = hot.has(i) ? focus.kind : "";
    // Bins are numbered from 1 on the picture, from 0 in the marks.
    const g = Svg.el(
        "g",
        Object.assign(
            {
              class: "bin",
              "data-index": i + 1,
              "data-state": bin.state,
              "data-name": bin.name || "",
              "data-mark": mark,
              "data-hot": mark ? "1" : null
            },
            Svg.answerable(
                {position: i},
                "bin " + (i + 1) + ": " + (bin.state === "used" ? bin.name : bin.state))));
    g.appendChild(Svg.el("rect", {
      x: x,
      y: y,
      width: cw - 4,
      height: ch,
      fill: fill,
      stroke: mark ? C.mark : C.edge,
      "stroke-width": mark ? 5 : 1.5
    }));
    g.appendChild(Svg.text(
        x + (cw - 4) / 2, y + 24,
        bin.state === "used"        ? Svg.shortLabel(bin.name, 11) :
            bin.state === "removed" ? "removed" :
                                      "",
        {"text-anchor": "middle", "font-size": 15, "font-weight": "bold"}));
    g.appendChild(Svg.text(
        x + (cw - 4) / 2, y + ch + 16, i + 1,
        {"text-anchor": "middle", "font-size": 12, fill: C.muted}));
    svg.appendChild(g);
  });
  const ly = height - 24;
  const legend = Svg.el("g", {"font-size": 15});
  [[C.used, "in use", 10], [C.removed, "removed", 110], [C.empty, "empty", 220]].forEach(
      ([fill, label, x]) => {
        legend.appendChild(
            Svg.el("rect", {x: x, y: ly - 14, width: 18, height: 18, fill: fill, stroke: C.edge}));
        legend.appendChild(Svg.text(x + 24, ly, label));
      });
  if (focus && focus.note) legend.appendChild(Svg.text(330, ly, focus.note));
  svg.appendChild(legend);
  return svg;
}

export default {
  steps: steps,
  view: view,
  replay: {
    fromState: fromState,
    fromPrinted: fromPrinted,
    apply: apply,
    differ: differ,
    differing: differing
  }
};
