// SquareSortBed's picture checks (web/tests/checks/picture_checks.js says what each does and puts
// them together): the bars of each printed table, each mark's positions, and the part of the
// table each sort has finished.
export default function(core) {
  "use strict";

  const byNumber = (a, b) => a < b;

  // The part of the table each sort has finished is in order at the start of every pass: bubble
  // sort's tail, insertion sort's head, selection sort's head (each no greater than the rest).
  // Each is asked at a comparison that follows another of the same sort ([i, j] its positions,
  // before the previous one's).
  const passes = {
    runBubbleSortByName([i], before, names) {
      if (!(i === 0 && before[0] > 0)) return "";
      const tail = before[1] + 1;
      if (!core.ordered(names.slice(tail), byNumber) || !core.splitAt(names, tail, byNumber)) {
        return "a bubble sort pass begins but the last " + (names.length - tail) +
            " names are not the largest, in order";
      }
      return "";
    },
    runInsertionSortByPopulation([, j], before, names, values) {
      if (j > before[1] && !core.ordered(values.slice(0, j), byNumber))
        return "insertion of position " + j + " begins but the head is not in order";
      return "";
    },
    runSelectionSortByGrowth([i, j], before, names, values) {
      if (j !== i + 1 || before[1] === i) return "";
      if (!core.ordered(values.slice(0, i), byNumber) || !core.splitAt(values, i, byNumber)) {
        return "selection for position " + i + " begins but the head is not the smallest, in order";
      }
      return "";
    }
  };

  return {
    printed: core.sortBars,
    prints: /^Display Data - /m,
    frame: () => core.sortFrames(passes),
    explored: core.tableExplored
  };
};
