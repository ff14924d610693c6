// The page: picks a program, edits its input, runs it in a worker and shows the trace beside the
// frames of the run (frames.js): the picture its bed draws (beds/), the C++ source line of each
// inner step and the counters of the operations so far; or drives one structure, or two side by
// side, an operation at a time (Explore and Compare).
import {initControls} from "./controls.js";
import {initModes} from "./explore_ui.js";
import {settings} from "./page_state.js";
import {usePrograms} from "./program_table.js";
import {initRecords} from "./records_ui.js";

// Starts the page on the data the build wrote: the table of the programs and their sample runs
// (programs.js, from tools/programs.tsv), the sample data (sample-data.js) and the compiled
// sources (sources.js).
export function startPage(data) {
  usePrograms(data.table);
  settings.samples = data.samples;
  settings.sources = data.sources;
  // The most inner steps a run keeps (the worker's own limit unless the address sets a lower one,
  // as the tests do with ?maxMarks=N).
  settings.maxMarks = Number(new URLSearchParams(location.search).get("maxMarks")) || 0;
  settings.reducedMotion =
      !!window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches;
  initControls();
  initModes();
  initRecords();
}
