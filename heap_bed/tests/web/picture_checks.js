// HeapBed's picture checks (web/tests/checks/picture_checks.js says what each does and puts them
// together): the count, heap order, the records added and removed and each move, against the tree
// and the array drawn.
export default function(core) {
  "use strict";

  // The count, heap order after each operation, the added and removed records, and each move:
  // the record that moves up ends above the one that moves down.
  function printed(lines, picture) {
    const array = picture.nodes.slice().sort((a, b) => a.index - b.index).map((n) => Number(n.key));
    const cells = picture.cells.map((c) => Number(c.key));
    if (!core.sameList(array, cells)) return "the tree and the array differ";
    const text = lines.join("\n");
    const count = /Current count: (\d+)/.exec(text);
    const settled = count || /removed\s*$/.test(text.trim());
    if (count && Number(count[1]) !== array.length)
      return "count " + count[1] + ", picture " + array.length;
    if (settled) {
      for (let i = 1; i < array.length; i++) {
        if (array[(i - 1) >> 1] < array[i]) return "heap order broken at position " + i;
      }
    }
    const added = /Adding new student: .*Priority: (-?\d+)/.exec(text);
    if (added && !array.includes(Number(added[1])))
      return "added priority " + added[1] + " is missing";
    const removed = /Nm: .*Priority: (-?\d+)\n removed/.exec(text);
    if (removed && array.includes(Number(removed[1])))
      return "removed priority " + removed[1] + " is there";
    const moves = lines.filter((l) => /- moving (up|down)/.test(l));
    if (moves.length >= 2) {
      const pair = moves.slice(-2);
      const prio = (l) => Number(/Priority: (-?\d+)\s*$/.exec(l)[1]);
      const up = prio(pair.find((l) => /moving up/.test(l)));
      const down = prio(pair.find((l) => /moving down/.test(l)));
      const iu = array.indexOf(up);
      const id = array.indexOf(down);
      if (iu < 0 || id < 0 || (id - 1) >> 1 !== iu || id === 0)
        return up + " is not just above " + down;
    }
    return "";
  }

  // The positions each mark names are marked; before a C++ state the tree and the array are its
  // priorities, in heap order.
  function frame() {
    return (frame, picture, next) => {
      const array = picture.cells.map((c) => c.key);
      const hot = new Set(picture.nodes.filter((n) => n.hot === "1").map((n) => Number(n.index)));
      for (const p of core.markedPositions(frame))
        if (p < array.length && !hot.has(p)) return "position " + p + " is not marked";
      for (const state of next) {
        const priorities = state.fields.filter((x, i) => i % 2 === 0).map(String);
        if (!core.sameList(array, priorities)) return "the array is not the C++ heap";
        for (let i = 1; i < array.length; i++) {
          if (Number(array[(i - 1) >> 1]) < Number(array[i]))
            return "heap order broken at position " + i;
        }
      }
      return "";
    };
  }

  // The array drawn holds the state's priorities.
  function explored(kind, fields, picture) {
    const priorities = fields.filter((x, i) => i % 2 === 0);
    return core.sameText(picture.cells.map((c) => c.key), priorities) ?
        [] :
        ["the array drawn is not the C++ heap"];
  }

  // No prints: web/tests/unit/beds/golden.test.js walks no golden case's printed steps of it.
  return {printed, frame, explored};
};
