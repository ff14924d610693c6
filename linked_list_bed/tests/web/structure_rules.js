// LinkedListBed's structure rules: the list beds' own (list_layer/tests/web/structure_rules.js),
// over states that show no room (the linked engine has no bound).
import {listRules} from "../../../list_layer/tests/web/structure_rules.js";

// Each case: a state line, the answer it follows ("" for none) and the problem expected (a
// pattern), or none for a sound state.
const cases = [
  // From a run, as ArrayListBed's.
  {
    line:
        "0 state iterator 9 =Alaska =Texas =Utah =Nevada =Idaho =Vermont =Maine =New%20York =Kansas",
    answer: "Pushed Oregon/4237256/0.106/D\nIterator at 9 of 9; stack 2; queue 0"
  },
  {line: "state iterator 0 =A =B", answer: "Iterator at 0 of 2; stack 1; queue 0"},
  {line: "state stack =A", answer: "Iterator at 0 of 2; stack 1; queue 0"},
  {line: "state iterator 3 =A =B", problem: /iterator at 3 in a list of 2/},
  {
    line: "state stack =A =B",
    answer: "Iterator at 0 of 2; stack 1; queue 0",
    problem: /counts 1 in the stack/
  },
];

export default Object.assign(listRules(false), {cases});
