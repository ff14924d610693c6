// HashBed's picture checks (web/tests/checks/picture_checks.js says what each does and puts them
// together): the dumped bins and the status letters, each probe's bin and the run of a search.
export default function(core) {
  "use strict";

  // Each dumped bin's state and name, and the status letters.
  function printed(lines, picture) {
    const bins = picture.bins;
    for (const line of lines) {
      const row = /^\s*(\d+)\) (.*)$/.exec(line);
      if (row) {
        const bin = bins[Number(row[1]) - 1];
        if (!bin) return "no bin " + row[1];
        if (row[2] === "Unused") {
          if (bin.state === "used") return "bin " + row[1] + " is drawn in use";
        } else if (bin.state !== "used" || !row[2].startsWith(bin.name + ", Avg: ")) {
          return "bin " + row[1] + " should hold " + row[2];
        }
      }
      const status = /^Hash Table Status: ([DU]*)$/.exec(line);
      if (status) {
        const drawn = bins.map((b) => (b.state === "used" ? "D" : "U")).join("");
        if (drawn !== status[1])
          return "the status line says " + status[1] + ", the picture " + drawn;
      }
    }
    return "";
  }

  // The bin each mark names is marked; the probes of one search run bin after bin, the last
  // wrapping to the first; before a C++ state every bin holds what it reports.
  function frame() {
    let last = null;
    let runStart = -1;
    return (frame, picture, next) => {
      const bins = picture.bins;
      for (const p of core.markedPositions(frame)) {
        if (!bins[p] || bins[p].hot !== "1") return "bin " + (p + 1) + " is not marked";
      }
      if (frame.operation === "probe") {
        const same = last && last.operation === "probe" && last.values[1] === frame.values[1] &&
            last.func === frame.func;
        const bin = frame.values[0];
        // A search goes on to the next bin, or walks its run again from the run's first bin.
        if (same && bin !== (last.values[0] + 1) % bins.length && bin !== runStart) {
          return "the search for " + frame.values[1] + " goes from bin " + (last.values[0] + 1) +
              " to bin " + (bin + 1);
        }
        if (!same) runStart = bin;
      }
      last = frame;
      for (const state of next) {
        for (let i = 0; i * 2 < state.fields.length; i++) {
          const status = ["empty", "used", "removed"][state.fields[2 * i]];
          if (!bins[i] || bins[i].state !== status ||
              (status === "used" && bins[i].name !== state.fields[2 * i + 1])) {
            return "bin " + (i + 1) + " is not the C++ table's";
          }
        }
      }
      return "";
    };
  }

  // Every bin drawn as the state holds it, and as many bins.
  function explored(kind, fields, picture) {
    const problems = [];
    for (let i = 0; 2 * i < fields.length; i++) {
      const status = ["empty", "used", "removed"][fields[2 * i]];
      const bin = picture.bins[i];
      if (!bin || bin.state !== status || (status === "used" && bin.name !== fields[2 * i + 1])) {
        problems.push("bin " + i + " drawn is not the C++ bin");
        break;
      }
    }
    if (picture.bins.length !== fields.length / 2)
      problems.push(picture.bins.length + " bins drawn");
    return problems;
  }

  return {printed, prints: /^HASH TABLE ARRAY DUMP:$/m, frame, explored};
};
