// HeapBed's Explore script (web/tests/fixtures/explore_steps.js says how it is written): every
// operation, its refusals and lines that do not read, the heap filled past its 50 records and its
// priorities used up, then, from an empty heap again, each button of the page.
import Steps from "../../../web/tests/fixtures/explore_steps.js";

const {R, B, RESTART} = Steps;

const LONG_STUDENT = "Maximiliana " +
    "Wolfeschlegelsteinhausenbergerdorff ".repeat(4);

// Fifty-one students: fifty fill the heap, the last is refused.
function heapStudents() {
  const names = [
    "Ann Lee", "Bo Diaz", "Cy Park", "Di Moss", "Ed Hart", "Flo Kim", "Gus Roy", "Hal Orr",
    "Ida Vu", "Jo Fox"
  ];
  const lines = [];
  for (let index = 0; index < 51; index++) {
    const name = `${names[index % names.length]} ${Math.floor(index / names.length) + 1}`;
    const gender = index % 2 === 0 ? "F" : "M";
    const gpa = (2 + (index % 20) / 10).toFixed(1);
    const line = `add "${name}" ${100 + index} ${gender} ${gpa}`;
    lines.push(index < 50 ? line : R(line));
  }
  return lines;
}

const script = [
  "help",
  R("remove"),
  `add "Ann Lee" 77 F 3.5`,
  `add "Bo Diaz" 78 M 2.9`,
  "remove",
  "remove",
  R("remove"),
  `add "${LONG_STUDENT}" 79 F 3.9`,
  R(`add "Cy Park" 80 MF 3.1`),
  R(`add "Cy Park" eighty M 3.1`),
  "clear",
  ...heapStudents(),
  "remove",
  "remove",
  R(`add "Late Comer" 151 F 3.3`),
  "clear",
  `add "Zed Quinn" 152 M 3.0`,
  `add "Amy Stone" 153 F 3.8`,
  "remove",
  "seed 11",
  `add "Ann Lee" 77 F 3.5`,

  RESTART,
  R("remove"),
  B("Add", "add Ann 1001 F 3.5"),
  B("Add", "add Bob 1002 M 3.1"),
  "add Cleo 1003 F 3.9",
  "add Dan 1004 M 2.8",
  "add Eve 1005 F 3.7",
  "add Finn 1006 M 3.0",
  "add Gail 1007 F 3.3",
  B("Remove", "remove"),
  "remove",
  "add Hugo 1008 M 2.9",
  "add Ines 1009 F 3.8",
  "add " +
      "X".repeat(140) + " 1010 M 3.0",
  "remove",
  "remove",
  "remove",
  B("Clear", "clear"),
  R("remove"),
  "add Jo 1011 F 3.2",
  "add Kim 1012 M 3.4",
  "add Lee 1013 F 3.6",
  "add Max 1014 M 2.7",
  "remove",
  R("add Ned 1015 M"),
  R("bogus"),
  "add Ola 1016 F 3.1",
  "remove",
  "remove",
  "remove",
  "remove",
  R("remove"),
  "add Pam 1017 F 3.0"
];

export default {script};
