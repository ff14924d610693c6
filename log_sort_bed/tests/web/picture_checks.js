// LogSortBed's picture checks (web/tests/checks/picture_checks.js says what each does and puts
// them together): the bars of each printed table, and each mark's positions.
export default function(core) {
  "use strict";
  return {
    printed: core.sortBars,
    prints: /^Display Data - /m,
    frame: () => core.sortFrames(null),
    explored: core.tableExplored
  };
};
