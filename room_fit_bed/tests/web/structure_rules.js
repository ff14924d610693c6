// RoomFitBed's structure rules, checked on the state lines its Explore driver reports (rooms: the
// room count, each room its building, number, capacity and course or ".", then each course its
// name, size and availability, 0 once placed), put together with every other program's by
// web/tests/checks/structure_rules.js.
import Lines from "../../../web/tests/checks/state_lines.js";

const show = Lines.show;

const MAX_ROOMS = 25;
const MAX_COURSES = 25;

// Each placed course exists, is marked placed and is smaller than its room; every course marked
// placed is in a room.
function check(state, answer) {
  const problems = [];
  const count = state.values[0];
  if (!Lines.isNumber(count || null)) return ["the room count is missing"];
  const roomValues = state.values.slice(1, 1 + 4 * count.number);
  const rooms = Lines.readRows(roomValues, ["s", "n", "n", "s?"], problems);
  const courses =
      Lines.readRows(state.values.slice(1 + 4 * count.number), ["s", "n", "n"], problems);
  if (rooms.length !== count.number)
    problems.push(`${count.number} rooms counted, ${rooms.length} read`);
  if (rooms.length > MAX_ROOMS) problems.push(`${rooms.length} rooms, more than 25`);
  if (courses.length > MAX_COURSES) problems.push(`${courses.length} courses, more than 25`);
  let placed = 0;
  for (const [building, number, capacity, courseName] of rooms) {
    if (courseName === null) continue;
    placed++;
    const course =
        courses.find(([name, size, available]) => name === courseName && available === 0);
    if (course === undefined) {
      problems.push(`room ${show(building)} ${number} holds ${show(courseName)}, no placed course`);
    } else if (!(course[1] < capacity)) {
      problems.push(`${show(courseName)} (${course[1]}) is over the capacity of ${show(building)} ${
          number} (${capacity})`);
    }
  }
  const marked = courses.filter(([, , available]) => available === 0).length;
  if (marked !== placed) problems.push(`${marked} courses marked placed, ${placed} rooms hold one`);
  const sizes = Lines.answerNumbers(answer, /Rooms: (\d+) of \d+; courses: (\d+) of \d+/);
  if (sizes !== null && (sizes[0] !== rooms.length || sizes[1] !== courses.length)) {
    problems.push(`the answer counts ${sizes[0]} rooms and ${sizes[1]} courses, the state ${
        rooms.length} and ${courses.length}`);
  }
  return problems;
}

// The browser tests' own reading of a state's decoded values: the room count the answer gives.
function fieldRules(kind, fields, command, answer) {
  const rooms = /Rooms: (\d+) of 25; courses: (\d+) of 25/.exec(answer);
  if (rooms && Number(rooms[1]) !== fields[0])
    return ["the answer says " + rooms[1] + " rooms, the state " + fields[0]];
  return [];
}

// Each case: a state line, the answer it follows ("" for none) and the problem expected (a
// pattern), or none for a sound state.
const cases = [
  // From a run: "fit" on three rooms and four courses.
  {
    line: "0 state rooms 3 =Main%20Hall 101 30 =Art =Annex 5 20 =Biology =Science%20Center 12 45 " +
        "=Chemistry =Art 25 0 =Biology 15 0 =Chemistry 40 0 =Drama 10 1",
    answer: "Every room has a course\nRooms: 3 of 25; courses: 4 of 25"
  },
  {line: "state rooms 1 =Annex 5 20 . =Art 25 1", answer: "Rooms: 1 of 25; courses: 1 of 25"},
  {
    line: "state rooms 1 =Annex 5 20 =Art =Art 25 0",
    problem: /"Art" \(25\) is over the capacity of "Annex" 5 \(20\)/
  },
  {line: "state rooms 1 =Annex 5 20 =Art =Art 20 0", problem: /over the capacity/},
  {line: "state rooms 1 =Annex 5 20 =Art =Art 10 1", problem: /holds "Art", no placed course/},
  {line: "state rooms 1 =Annex 5 20 . =Art 10 0", problem: /1 courses marked placed, 0 rooms/},
  {line: "state rooms 2 =Annex 5 20 .", problem: /do not make rows|2 rooms counted/},
  {
    line: "state rooms 1 =Annex 5 20 . =Art 10 1",
    answer: "Rooms: 2 of 25; courses: 1 of 25",
    problem: /counts 2 rooms/
  },
];

export default {check, fieldRules, cases};
