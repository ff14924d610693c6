// ArrayListBed's structure rules: the list beds' own (list_layer/tests/web/structure_rules.js),
// over states that show each list's room.
import {listRules} from "../../../list_layer/tests/web/structure_rules.js";

// Each case: a state line, the answer it follows ("" for none) and the problem expected (a
// pattern), or none for a sound state.
const cases = [
  // From a run: the three lists after a push (the iterator's list has grown to 20 slots).
  {
    line:
        "0 state iterator 9 20 =Alaska =Texas =Utah =Nevada =Idaho =Vermont =Maine =New%20York =Kansas",
    answer: "Pushed Oregon/4237256/0.106/D\nIterator at 9 of 9; stack 2; queue 0"
  },
  {
    line: "0 state stack 10 =Rhode%20Island =Oregon",
    answer: "Iterator at 9 of 9; stack 2; queue 0"
  },
  {line: "0 state queue 10", answer: "Iterator at 9 of 9; stack 2; queue 0"},
  {
    line: "state iterator 2 10 =New%20York =Ohio =Iowa",
    answer: "At Iowa/3190369/0.047/R\nIterator at 2 of 3; stack 0; queue 0"
  },
  {line: "state stack 10", answer: "Iterator at 2 of 3; stack 0; queue 0"},
  {
    line: "state iterator -1 10",
    answer: "Refused: nothing to remove\nIterator at -1 of 0; stack 0; queue 0"
  },
  {line: "state stack 2 =A =B =C", problem: /3 records in a list of room 2/},
  {line: "state iterator 4 10 =A =B =C", problem: /iterator at 4 in a list of 3/},
  {line: "state iterator -2 10", problem: /iterator at -2/},
  {
    line: "state queue 10 =A",
    answer: "Iterator at 0 of 0; stack 0; queue 2",
    problem: /counts 2 in the queue/
  },
  {
    line: "state iterator 1 10 =A =B",
    answer: "Iterator at 0 of 2; stack 0; queue 0",
    problem: /puts the iterator at 0/
  },
  {line: "state iterator 0 10 7", problem: /not a name/},
];

export default Object.assign(listRules(true), {cases});
