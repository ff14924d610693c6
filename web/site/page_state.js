// What the page's modules share: the run shown (its frames, the step, the trace's lines, the
// picture's window) and the settings the page starts with.

export const TRACE_BLOCK = 100;  // trace lines per block

export const state = {
  worker: null,
  timer: null,
  timeline: null,
  frame: 0,
  lines: [],
  lit: [],          // trace lines highlighted now
  shownSource: "",  // the file and lines the source region shows
  sourceItems: [],
  current: null,      // the source line marked current: the statement the step names
  currentMark: null,  // the line of the step's mark, when another
  sourceRange: null,  // the lines of the function shown
  lastRun: null,      // { program, stdout (bytes), status, files, log }
  downloads: [],      // object URLs to release on the next run
  build: 0,           // the number of the frames being built (a newer run drops an older build)
  runs: 0,            // the number of the latest run (an older run's result is dropped)
  view: null,         // the picture's zoom and centre (Zoom); fitted to its panel at first
  lastJob: null,      // the inputs of the latest run (for its link)
  goTo: 0,            // the step the latest run opens at (a link's)
  box: null,          // the drawing's whole extent, as last measured
};

// Given when the page starts (page.js): the sample data and the compiled sources the build wrote,
// the most inner steps a run keeps (0: the worker's own limit) and whether motion is reduced.
export const settings = {
  samples: {},
  sources: {},
  maxMarks: 0,
  reducedMotion: false
};
