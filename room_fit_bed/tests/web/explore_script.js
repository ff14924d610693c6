// RoomFitBed's Explore script (web/tests/fixtures/explore_steps.js says how it is written): every
// operation, its refusals and lines that do not read, the room list filled past its 25 rooms,
// then, from empty lists again, each button of the page.
import Steps from "../../../web/tests/fixtures/explore_steps.js";

const {R, B, BR, RESTART, LONG_NAME, LONG_WORD} = Steps;

// Twenty-six rooms: twenty-five fill the list, the last is refused.
function fitRooms() {
  const lines = [];
  for (let index = 0; index < 26; index++) {
    const line = `room "West Wing" ${200 + index} ${20 + index}`;
    lines.push(index < 25 ? line : R(line));
  }
  return lines;
}

const script = [
  "help",
  "fit",
  R(`removeroom "Main Hall" 101`),
  R("removecourse Art"),
  `room "Main Hall" 101 30`,
  "room Annex 5 20",
  `room "Science Center" 12 45`,
  "course Art 25",
  "course Biology 15",
  "course Chemistry 40",
  "course Drama 10",
  "show",
  "fit",
  "show",
  "fit verbose",
  `course "Introductory Astrophysics" 12`,
  `room "${LONG_NAME}" 7 50`,
  "removecourse Drama",
  R("removecourse Drama"),
  "removeroom Annex 5",
  R("removeroom Annex 5"),
  "fit",
  "show",
  "course Latin 60",
  "removecourse Chemistry",
  "removecourse Art",
  "fit verbose",
  R("load no-such-file.txt"),
  R("room Annex five 20"),
  R("fit loudly"),
  "clear",
  ...fitRooms(),
  "show",
  "fit",
  "clear",
  "fit",

  RESTART,
  B("Add room", "room Hall 101 30"),
  B("Add room", "room Hall 102 20"),
  "room Annex 1 45",
  B("Add course", "course Algebra 25"),
  B("Add course", "course Biology 40"),
  "course Chem 18",
  B("Show", "show"),
  B("Fit courses", "fit"),
  "fit verbose",
  BR("Remove room", "removeroom Hall 999"),
  B("Remove room", "removeroom Hall 102"),
  BR("Remove course", "removecourse Drama"),
  B("Remove course", "removecourse Chem"),
  "fit",
  "course Drama 50",
  "fit",
  "room Gym 1 60",
  "fit verbose",
  "show",
  "room " + LONG_WORD + " 9 10",
  "course " +
      "Philosophy101Advanced" +
      " 10",
  R("room Hall"),
  R("course Art"),
  B("Clear", "clear"),
  "fit",
  "show",
  "room Lab 5 12",
  "course Art 12",
  "fit",
  R("removecourse Music"),
  R("removeroom Lab 6"),
  "removeroom Lab 5",
  "show"
];

export default {script};
