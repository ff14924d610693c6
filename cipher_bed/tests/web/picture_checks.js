// CipherBed's picture checks (web/tests/checks/picture_checks.js says what each does and puts
// them together): the matrix the trace lists, and the cell each mark writes or reads.
export default function(core) {
  "use strict";

  // The cells are the step's matrix rows, value for value.
  function printed(lines, picture) {
    const values = [].concat(...lines.filter((l) => /^(-?\d+ )+$/.test(l))
                                 .slice(-Math.round(Math.sqrt(picture.items.length)))
                                 .map((l) => l.trim().split(" ")));
    return core.sameList(values, picture.items.map((x) => x.name)) ?
        "" :
        "the grid is not the matrix listed";
  }

  // The cell written shows the value written; before a C++ state the cells are its matrix.
  function frame() {
    return (frame, picture, next) => {
      const hot = picture.items.filter((x) => x.hot === "1");
      if (frame.operation === "write" || frame.operation === "read") {
        if (hot.length !== 1 || hot[0].name !== String(frame.values[1]))
          return "the cell of " + frame.values[1] + " is not marked";
      }
      for (const state of next) {
        if (!core.sameList(picture.items.map((x) => x.name), state.fields.slice(1).map(String)))
          return "the cells are not the C++ matrix";
      }
      return "";
    };
  }

  // The cells drawn are the state's matrix.
  function explored(kind, fields, picture) {
    return core.sameText(picture.items.map((x) => x.name), fields.slice(1)) ?
        [] :
        ["the cells drawn are not the C++ matrix"];
  }

  return {printed, prints: /^Display (encryption as values|uploaded data):$/m, frame, explored};
};
