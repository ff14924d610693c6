// The structure rules checked on Explore's state lines: for each program a state from a real run
// (with the answer it came with) passes, and small broken states are each caught.
import assert from "node:assert";
import test from "node:test";

import Rules from "../../checks/structure_rules.js";

// Each case: a state line, the answer it follows ("" for none) and the problem expected (a
// pattern), or none for a sound state.
const CASES = {
  BstBed: [
    // From a run: Iowa, Ohio, Texas, Alabama, New York and Maine inserted.
    {
      line: "0 state tree =Iowa =Alabama . . =Ohio =New%20York =Maine . . . =Texas . .",
      answer: "Inserted Maine/41.00/30.00/52.00\nNodes: 6, height: 3"
    },
    {line: "state tree =M =B . . =T . .", answer: "Nodes: 3, height: 1"},
    {line: "state tree =M =T . . =B . .", problem: /search order: "T" stands before "M"/},
    {line: "state tree =M =B . =N . . =T . .", problem: /search order: "N" stands before "M"/},
    {line: "state tree =M =M . . .", problem: /search order/},
    {line: "state tree =M =B . . =T . .", answer: "Nodes: 4, height: 1", problem: /counts 4 nodes/},
    {line: "state tree =M =B . . =T . .", answer: "Nodes: 3, height: 2", problem: /height 2/},
    {line: "state tree =M =B . .", problem: /ends where/},
    {line: "state tree =M . . =T . .", problem: /values after/},
    // A copy is checked for its order, not against the tree's size line.
    {line: "state copy =M =B . . =T . .", answer: "Nodes: 9, height: 4"},
  ],
  RbTreeBed: [
    // From a run: M, B, T, A, C, then Z, Y, X inserted.
    {
      line: "0 state tree =M =B =B =B =A =R . . =C =R . . =Y =R =T =B . =X =R . . =Z =B . .",
      answer: "Inserted Z\nInserted Y\nInserted X\nNodes: 8, height: 3"
    },
    {line: "state tree =M =B =B =B =A =R . . . =T =B . .", answer: "Nodes: 4, height: 2"},
    {line: "state tree =M =B =B =R =A =R . . . .", problem: /red "B" has a red child "A"/},
    {line: "state tree =M =R . .", problem: /the root "M" is red/},
    {line: "state tree =M =B =B =B . . .", problem: /black height: 1 black nodes left of "M", 0/},
    {line: "state tree =M =B =T =R . . =B =R . .", problem: /search order: "T" stands before "M"/},
    {line: "state tree =M =X . .", problem: /colour X/},
    {line: "state tree =M =B . .", answer: "Nodes: 2, height: 0", problem: /counts 2 nodes/},
  ],
  HeapBed: [
    // From a run (seed 2026): five students added.
    {
      line:
          "0 state heap 78 =Cy%20Park%201 76 =Di%20Moss%201 64 =Bo%20Diaz%201 25 =Ann%20Lee%201 31 " +
          "=Ed%20Hart%201",
      answer:
          "Added: Nm: Ed Hart 1, Id: 104, Gndr: F, GPA: 2.4000, Priority: 31 (seed 2026)\nSize: 5 of 50"
    },
    {line: "state heap 90 =Ann%20Lee 40 =Bo 80 =Cy 12 =Di", answer: "Added: ...\nSize: 4 of 50"},
    {line: "state heap 40 =Bo 90 =Ann", problem: /heap order: "Ann" \(90\) at 1 is under "Bo"/},
    {line: "state heap 90 =A 40 =B 80 =C 50 =D", problem: /heap order: "D" \(50\) at 3/},
    {line: "state heap 90 =A 40 =B 40 =C", problem: /priority 40 is held twice/},
    {line: "state heap 90 =A 5 =B", problem: /priority 5, outside/},
    {line: "state heap 90 =A", answer: "Size: 2 of 50", problem: /counts 2 records/},
    {line: "state heap 90 =A 40", problem: /do not make rows/},
  ],
  HashBed: [
    // Seven bins after adding Iowa, Ohio, Texas, Alabama and New York (New York's add carried
    // Ohio on from bin 5 to bin 6).
    {
      line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 1 =Ohio",
      answer: "Size: 5 of 7 bins, load 0.71"
    },
    // Then Ohio removed: its bin marked so.
    {
      line: "0 state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 2 =***",
      answer: "Removed: Ohio, Avg: 50.70, Low: 41.00, High: 60.00 from bin 6\nVisited bins: 5 6\n" +
          "Size: 4 of 7 bins, load 0.57"
    },
    // A search passes a removed bin on its way.
    {line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 2 =*** 1 =Ohio"},
    {
      line: "state bins 1 =Iowa 1 =Ohio 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 0 =---",
      problem: /"Ohio" in bin 1 is behind empty bin 6 \(home 5\)/
    },
    {
      line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =Zeta 1 =Ohio",
      problem: /"Ohio" in bin 6 is behind "Zeta" in bin 5/
    },
    {
      line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 1 =Ohio",
      answer: "Size: 4 of 7 bins, load 0.57",
      problem: /counts 4 records, 5 bins in use/
    },
    {
      line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 1 =Ohio",
      answer: "Size: 5 of 7 bins, load 0.50",
      problem: /load 0.5 for 5 of 7/
    },
    {
      line: "state bins 1 =Iowa 0 =Texas 0 =--- 0 =--- 0 =--- 0 =--- 0 =---",
      problem: /empty bin 1/
    },
    {line: "state bins 1 =Iowa 0 =--- 1 =Iowa 0 =--- 0 =--- 0 =--- 0 =---", problem: /twice/},
    {line: "state bins 3 =Iowa", problem: /status 3/},
    // From a run: "find Ohio" in the seven bins above.
    {
      line: "0 state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 1 =Ohio",
      answer: "Found: Ohio, Avg: 50.70, Low: 41.00, High: 60.00 in bin 6\nVisited bins: 5 6"
    },
    {
      line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 1 =Ohio",
      answer: "Found: Ohio, Avg: 50.70, Low: 41.00, High: 60.00 in bin 4\nVisited bins: 5 6",
      problem: /finds "Ohio" in bin 4, which does not hold it/
    },
    {
      line: "state bins 1 =Iowa 0 =--- 1 =Texas 0 =--- 1 =Alabama 1 =New%20York 1 =Ohio",
      answer: "Found: Ohio, Avg: 50.70, Low: 41.00, High: 60.00 in bin 6\nVisited bins: 6",
      problem: /began at bin 6, its home is 5/
    },
  ],
  SquareSortBed: [
    {
      line: "state table =Iowa 3190369 0.047000000000000000 =R =Missouri 6154913 0.028 =R",
      answer: "Size: 2 of 50"
    },
    {line: "state table =Iowa 3190369 0.047 =R", answer: "Size: 2 of 50", problem: /counts 2/},
    {line: "state table =Iowa 3190369 0.047 =RD", problem: /majority "RD"/},
    {line: "state table =Iowa 3190369 =R =R", problem: /value 2 is not a number/},
    {line: `state table ${"=A 1 0.5 =R ".repeat(51).trim()}`, problem: /51 records in a table/},
  ],
  LogSortBed: [
    {line: "state table 10 =Iowa 3190369 0.047 =R", answer: "Size: 1, capacity 10"},
    {line: "state table 1 =Iowa 3190369 0.047 =R =Ohio 1 0.5 =D", problem: /room 1/},
    {
      line: "state table 10 =Iowa 3190369 0.047 =R",
      answer: "Size: 1, capacity 20",
      problem: /room 20/
    },
    {line: "state table =Iowa 3190369 0.047 =R", problem: /room is missing/},
  ],
  ArrayListBed: [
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
  ],
  LinkedListBed: [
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
  ],
  RoomFitBed: [
    // From a run: "fit" on three rooms and four courses.
    {
      line:
          "0 state rooms 3 =Main%20Hall 101 30 =Art =Annex 5 20 =Biology =Science%20Center 12 45 " +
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
  ],
  CipherBed: [
    // From a run: "Hello World" in a 4 x 4 matrix (seed 2026).
    {
      line: "0 state matrix 4 115 71 86 108 87 127 114 32 100 111 111 108 87 108 101 72",
      answer: "Encrypted 11 characters in a 4 x 4 matrix (seed 2026)"
    },
    {
      line: "state matrix 4 115 71 86 108 87 127 114 32 100 111 111 108 87 108 101 72",
      answer: "Decrypted: Hello World"
    },
    {line: "state matrix 2 68 69 127 65", answer: "Decrypted: A"},
    {
      line: "state matrix 4 115 71 86 108 87 127 114 32 100 111 111 108 87 108 101 72",
      answer: "Decrypted: Hello Word",
      problem: /reads back "Hello World", the answer "Hello Word"/
    },
    {
      line: "state matrix 4 115 71 86 108 87 65 114 32 100 111 111 108 87 108 101 72",
      problem: /no end marker/
    },
    {
      line: "state matrix 4 33 71 86 108 87 127 114 32 100 111 111 108 87 108 101 72",
      problem: /cell \(0, 0\) after the marker holds 33/
    },
    {line: "state matrix 2 65 66 67 127", problem: /a side of 2 for 0 characters/},
    {line: "state matrix 4 115 71 86", problem: /3 cells for a side of 4/},
    {
      line: "state matrix 2 68 69 127 65",
      answer: "Encrypted 2 characters in a 2 x 2 matrix (seed 1)",
      problem: /gives 2 characters in side 2, the matrix 1 in side 2/
    },
  ],
};

for (const [program, cases] of Object.entries(CASES)) {
  test(`${program}: sound states pass, broken ones are caught`, () => {
    assert.ok(cases.some((c) => !c.problem) && cases.some((c) => c.problem));
    for (const c of cases) {
      const problems = Rules.checkState(program, c.line, c.answer);
      if (c.problem) {
        assert.ok(
            problems.some((p) => c.problem.test(p)),
            `${c.line}\n  expected ${c.problem}, got ${JSON.stringify(problems)}`);
      } else {
        assert.deepStrictEqual(problems, [], c.line);
      }
    }
  });
}

test("every program has its rules, and an unknown program or line is a problem", () => {
  assert.deepStrictEqual(Rules.PROGRAMS.slice().sort(), Object.keys(CASES).sort());
  assert.match(Rules.checkState("NoBed", "state x", "")[0], /no rules/);
  assert.match(Rules.checkState("BstBed", "12 mark 3 =M", "")[0], /not a state line/);
});

test("a state line's names are read as bytes, with or without its offset", () => {
  const state = Rules.parseStateLine("57 state table =Caf%C3%A9%20%25 12 -0.5 . =D\n");
  assert.strictEqual(state.kind, "table");
  assert.deepStrictEqual(
      state.values,
      [{name: "Caf\xc3\xa9 %"}, {number: 12}, {number: -0.5}, {nil: true}, {name: "D"}]);
  assert.strictEqual(Rules.parseStateLine("12 mark 3 =M"), null);
});

// The home bins the module's own searches began at ("Visited bins: ..." of HashBed's find).
test("a name's home bin is the first bin the module's search visits", () => {
  const HOMES = [
    ["Ohio", 7, 5], ["Texas", 7, 2], ["Narnia", 7, 3], ["Iowa", 67, 2],
    ["Qu\xc3\xa9bec", 67, 46],                                                   // UTF-8 bytes
    ["The Commonwealth of a Very Long State Name Beyond Sixty Four Ch", 67, 6],  // eight words
  ];
  for (const [name, bins, home] of HOMES) {
    assert.strictEqual(Rules.hashHome(name, bins), home, `${name} in ${bins} bins`);
  }
});

test("the cipher's cells go along the anti-diagonals from the bottom-right corner", () => {
  assert.deepStrictEqual(
      Rules.cellOrder(3), [[2, 2], [2, 1], [1, 2], [2, 0], [1, 1], [0, 2], [1, 0], [0, 1], [0, 0]]);
});

const TABLE = "state table =Iowa 300 0.047 =R =Missouri 600 0.028 =R =ohio 100 0.5 =D";
// From a run: SquareSortBed's table after its selection sort, LogSortBed's after its merge sort
// and after its reversal of the quick sort's order.
const SELECTED =
    "0 state table =Vermont 643077 0.028000000000000001 =D =Missouri 6154913 0.028000000000000001 =R " +
    "=New%20York 20201249 0.042000000000000003 =D =Iowa 3190369 0.047 =R =Oklahoma 3959353 0.055 =R " +
    "=north%20Dakota 779094 0.159 =R =The%20Commonwealth%20of%20a%20Very%20Long%20State%20Name%20Beyond" +
    "%20Sixty%20Four%20Ch 1000 0.5 =D";
const MERGED =
    "0 state table 20 =Idaho 1839106 0.17100000000000001 =R =Iowa 3190369 0.047 =R =Kansas 2937880 " +
    "0.029999999999999999 =R =Maine 1362359 0.025999999999999999 =D =Missouri 6154913 " +
    "0.028000000000000001 =R =Nevada 3104614 0.14999999999999999 =D =New%20York 20201249 " +
    "0.042000000000000003 =D =Ohio 11799448 0.023 =R =Oklahoma 3959353 0.055 =R =The%20Commonwealth" +
    "%20of%20a%20Very%20Long%20State%20Name%20Beyond%20Sixty%20Four%20Ch 1000 0.5 =D =Vermont 643077 " +
    "0.028000000000000001 =D =north%20Dakota 779094 0.159 =R";
const REVERSED =
    "0 state table 20 =New%20York 20201249 0.042000000000000003 =D =Ohio 11799448 0.023 =R =Missouri " +
    "6154913 0.028000000000000001 =R =Oklahoma 3959353 0.055 =R =Iowa 3190369 0.047 =R =Nevada 3104614 " +
    "0.14999999999999999 =D =Kansas 2937880 0.029999999999999999 =R =Idaho 1839106 0.17100000000000001 " +
    "=R =Maine 1362359 0.025999999999999999 =D =north%20Dakota 779094 0.159 =R =Vermont 643077 " +
    "0.028000000000000001 =D =The%20Commonwealth%20of%20a%20Very%20Long%20State%20Name%20Beyond%20Sixty" +
    "%20Four%20Ch 1000 0.5 =D";

const SORT_CASES = [
  // program, sort, table, expected problem (none: in order)
  ["SquareSortBed", "selection", SELECTED, null],
  ["SquareSortBed", "bubble", SELECTED, /bubble: "Vermont" \(Vermont\) stands before "Missouri"/],
  ["LogSortBed", "merge", MERGED, null],
  ["LogSortBed", "quick", MERGED, /quick: "Idaho" \(1839106\) stands before "Iowa"|quick: "Iowa"/],
  ["LogSortBed", "reverse", REVERSED, null],
  ["LogSortBed", "merge", REVERSED, /merge: "Oklahoma" \(Oklahoma\) stands before "Iowa"/],
  ["SquareSortBed", "bubble", TABLE, null],
  [
    "SquareSortBed", "bubble", "state table =ohio 1 0 =R =Ohio 2 0 =R",
    /"ohio" \(ohio\) stands before "Ohio"/
  ],
  [
    "SquareSortBed", "insertion", TABLE,
    /insertion: "Missouri" \(600\) stands before "ohio" \(100\)/
  ],
  ["SquareSortBed", "insertion", "state table =A 1 0 =R =B 1 0 =R =C 2 0 =R", null],
  [
    "SquareSortBed", "selection", TABLE,
    /selection: "Iowa" \(0.047\) stands before "Missouri" \(0.028\)/
  ],
  ["SquareSortBed", "selection", "state table =A 1 0.028 =R =B 1 0.047 =R", null],
  ["LogSortBed", "merge", "state table 10 =Iowa 300 0.047 =R =Missouri 600 0.028 =R", null],
  ["LogSortBed", "merge", "state table 10 =Missouri 600 0.028 =R =Iowa 300 0.047 =R", /merge/],
  ["LogSortBed", "quick", "state table 10 =Iowa 300 0.047 =R =Missouri 600 0.028 =R", null],
  ["LogSortBed", "quick", "state table 10 =Missouri 600 0.028 =R =Iowa 300 0.047 =R", /quick/],
  ["LogSortBed", "reverse", "state table 10 =Missouri 600 0.028 =R =Iowa 300 0.047 =R", null],
  ["LogSortBed", "reverse", "state table 10 =Iowa 300 0.047 =R =Missouri 600 0.028 =R", /reverse/],
  ["LogSortBed", "shuffle", "state table 10", /no sort named "shuffle"/],
];

test("a sort table stands in its sort's order", () => {
  for (const [program, sort, line, problem] of SORT_CASES) {
    const problems = Rules.checkSorted(program, sort, line);
    if (problem) {
      assert.ok(
          problems.some((p) => problem.test(p)), `${sort}: ${line}: ${JSON.stringify(problems)}`);
    } else {
      assert.deepStrictEqual(problems, [], `${sort}: ${line}`);
    }
  }
});
