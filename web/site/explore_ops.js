// The operations each program offers in Explore: the button's name, the driver's command and
// whether the command takes the Key field's words ("key"), may take them ("optional") or takes
// none. Runs in the page and under node.

const LIST_OPERATIONS = [
  ["Insert", "insert", "key"], ["Insert after", "insertafter", "key"], ["Remove", "remove"],
  ["First", "first"], ["Last", "last"], ["Next", "next"], ["Previous", "previous"],
  ["Push", "push", "key"], ["Pop", "pop"], ["Peek", "peek"], ["Enqueue", "enqueue", "key"],
  ["Dequeue", "dequeue"], ["Front", "front"], ["Show", "show"]
];

// program -> {operations: [[name, command, takes]], generate: whether it has `generate`, hint:
// what the Key field holds, fresh: the commands whose marks build a new structure from nothing}.
const PROGRAMS = {
  RbTreeBed: {
    operations: [
      ["Insert", "insert", "key"], ["Inorder", "inorder"], ["Preorder", "preorder"],
      ["Postorder", "postorder"], ["Clear", "clear"]
    ],
    generate: true,
    hint: "letters, e.g. MBQ"
  },
  BstBed: {
    operations: [
      ["Insert", "insert", "key"], ["Find", "find", "key"], ["Remove", "remove", "key"],
      ["Inorder", "inorder"], ["Preorder", "preorder"], ["Postorder", "postorder"],
      ["Copy", "copy"], ["Size", "size"], ["Clear", "clear"]
    ],
    generate: true,
    hint: "insert: NAME AVG LOW HIGH; find, remove: NAME"
  },
  HeapBed: {
    operations: [["Add", "add", "key"], ["Remove", "remove"], ["Clear", "clear"]],
    generate: false,
    hint: "NAME ID GENDER GPA"
  },
  HashBed: {
    operations: [
      ["Add", "add", "key"], ["Find", "find", "key"], ["Remove", "remove", "key"], ["Dump", "dump"],
      ["Status", "status"], ["Size", "size"], ["Bins", "bins", "key"]
    ],
    generate: true,
    hint: "add: NAME AVG LOW HIGH; find, remove: NAME; bins: N"
  },
  SquareSortBed: {
    operations: [
      ["Add", "add", "key"], ["Bubble sort", "bubble"], ["Insertion sort", "insertion"],
      ["Selection sort", "selection"], ["Find", "find", "key"], ["Remove", "remove", "key"],
      ["Show", "show"], ["Clear", "clear"]
    ],
    generate: true,
    hint: "add: NAME POPULATION GROWTH MAJORITY; find, remove: NAME"
  },
  LogSortBed: {
    operations: [
      ["Add", "add", "key"], ["Merge sort", "merge"], ["Quick sort", "quick"],
      ["Reverse", "reverse"], ["Show", "show"], ["Clear", "clear"]
    ],
    generate: true,
    hint: "NAME POPULATION GROWTH MAJORITY"
  },
  ArrayListBed:
      {operations: LIST_OPERATIONS, generate: false, hint: "NAME POPULATION GROWTH MAJORITY"},
  LinkedListBed:
      {operations: LIST_OPERATIONS, generate: false, hint: "NAME POPULATION GROWTH MAJORITY"},
  RoomFitBed: {
    operations: [
      ["Add room", "room", "key"], ["Add course", "course", "key"],
      ["Remove room", "removeroom", "key"], ["Remove course", "removecourse", "key"],
      ["Fit", "fit", "optional"], ["Show", "show"], ["Clear", "clear"]
    ],
    generate: false,
    hint: "room: BUILDING NUMBER CAPACITY; course: NAME SIZE"
  },
  CipherBed: {
    operations: [
      ["Encrypt", "encrypt", "key"], ["Decrypt", "decrypt"], ["Show", "show", "optional"],
      ["Clear", "clear"]
    ],
    generate: false,
    hint: "the text to encrypt",
    // Encryption writes a new matrix, cell by cell, from nothing.
    fresh: ["encrypt"]
  }
};

// The kinds of generated input, as the Kind select names them and as `generate` reads them.
const KINDS = [
  ["random", "random"], ["sorted", "sorted"], ["reversed", "reversed"], ["nearly sorted", "nearly"],
  ["few distinct", "few"]
];

// The command line an operation's button runs with the Key field's text.
function commandLine(operation, key) {
  const words = String(key || "").trim();
  const takes = operation[2];
  return (takes === "key" || takes === "optional") && words !== "" ? operation[1] + " " + words :
                                                                     operation[1];
}

// The `generate` line for a size, a kind as the select names it, and a seed.
function generateLine(size, kind, seed) {
  const found = KINDS.find((k) => k[0] === kind || k[1] === kind);
  return "generate " + String(size).trim() + " " + (found ? found[1] : String(kind).trim()) + " " +
      String(seed).trim();
}

// Whether an answer is a refusal (or a line the driver could not read).
function refused(answer) {
  return /^(Refused:|Not found:|error:)/.test(String(answer || ""));
}

const ExploreOps = {
  PROGRAMS: PROGRAMS,
  KINDS: KINDS,
  commandLine: commandLine,
  generateLine: generateLine,
  refused: refused
};
export default ExploreOps;
