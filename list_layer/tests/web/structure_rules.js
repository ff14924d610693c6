// The list beds' structure rules (ArrayListBed and LinkedListBed), checked on the state lines the
// list layer's Explore driver reports: iterator (the iterator's position, then the list), stack
// and queue, each list after its room where the engine shows one. Each program's part
// (FOLDER/tests/web/structure_rules.js) makes them for its engine.
import Lines from "../../../web/tests/checks/state_lines.js";

const show = Lines.show;

// A list's names, after its room where the engine shows it; the iterator's position first.
function readList(state, withCapacity, problems) {
  const values = state.values.slice();
  const list = {index: null, capacity: null, names: []};
  if (state.kind === "iterator") {
    const index = values.shift();
    if (!Lines.isNumber(index || null)) problems.push("the iterator's position is missing");
    list.index = index ? index.number : null;
  }
  if (withCapacity) {
    const capacity = values.shift();
    if (!Lines.isNumber(capacity || null)) problems.push("the list's room is missing");
    list.capacity = capacity ? capacity.number : null;
  }
  if (!values.every(Lines.isName)) problems.push("a list entry is not a name");
  list.names = values.map((value) => value.name);
  return list;
}

// The answer's "Iterator at I of N; stack S; queue Q" against one of the three lists.
function checkListLine(kind, list, answer, problems) {
  const line =
      Lines.answerNumbers(answer, /Iterator at (-?\d+) of (\d+); stack (\d+); queue (\d+)/);
  if (line === null) return;
  const size = list.names.length;
  const expected = {
    iterator: [line[1], "list"],
    stack: [line[2], "stack"],
    queue: [line[3], "queue"]
  };
  if (expected[kind] && expected[kind][0] !== size) {
    problems.push(
        `the answer counts ${expected[kind][0]} in the ${expected[kind][1]}, it holds ${size}`);
  }
  if (kind === "iterator" && line[0] !== list.index) {
    problems.push(`the answer puts the iterator at ${line[0]}, the state at ${list.index}`);
  }
}

// The rules of a list engine: withCapacity when its states show each list's room (the array
// engine). A list within its room, the iterator from -1 (before an empty list) to the list's size
// (past its end). The linked engine's state shows its names in order, not its links, so its lists
// are checked for their positions and sizes only.
function listRules(withCapacity) {
  function check(state, answer) {
    const problems = [];
    if (!["iterator", "stack", "queue"].includes(state.kind)) {
      return [`no list called ${show(state.kind)}`];
    }
    const list = readList(state, withCapacity, problems);
    const size = list.names.length;
    if (withCapacity && list.capacity !== null && size > list.capacity) {
      problems.push(`${size} records in a list of room ${list.capacity}`);
    }
    if (list.index !== null && (list.index < -1 || list.index > size)) {
      problems.push(`the iterator at ${list.index} in a list of ${size}`);
    }
    checkListLine(state.kind, list, answer, problems);
    return problems;
  }

  // The browser tests' own reading of a state's decoded values: the room (where shown) holds the
  // list, the iterator stands on a record or just past the last (at -1 in an empty list), and the
  // answer's sizes.
  function fieldRules(kind, fields, command, answer) {
    const problems = [];
    const list = kind === "iterator" ? fields.slice(1) : fields;
    const names = typeof list[0] === "number" ? list.slice(1) : list;
    if (withCapacity && (typeof list[0] !== "number" || list[0] < names.length))
      problems.push(kind + ": capacity " + list[0] + " under " + names.length + " names");
    if (kind === "iterator" && !(fields[0] === -1 && names.length === 0) &&
        (fields[0] < 0 || fields[0] > names.length))
      problems.push("the iterator stands at " + fields[0] + " of " + names.length);
    const sizes = /Iterator at (-?\d+) of (\d+); stack (\d+); queue (\d+)/.exec(answer);
    const want = {iterator: 2, stack: 3, queue: 4}[kind];
    if (sizes && kind === "iterator" && Number(sizes[1]) !== fields[0])
      problems.push("the answer's iterator is at " + sizes[1] + ", the C++'s at " + fields[0]);
    if (sizes && Number(sizes[want]) !== names.length)
      problems.push(
          "the answer's " + kind + " size is " + sizes[want] + ", the C++ holds " + names.length);
    return problems;
  }

  return {check, fieldRules};
}

export {listRules};
