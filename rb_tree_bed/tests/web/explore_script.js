// RbTreeBed's Explore script (web/tests/fixtures/explore_steps.js says how it is written): every
// operation, its refusals and lines that do not read, generated trees of every kind, then, from
// an empty tree again, each button of the page and a tree grown letter by letter.
import Steps from "../../../web/tests/fixtures/explore_steps.js";

const {R, B, G, RESTART} = Steps;

const script = [
  "help",
  "inorder",
  "insert M",
  "insert B",
  "insert T",
  "insert A",
  "insert C",
  "insert M",
  "insert ZYX",
  `insert "Red Black"`,
  "inorder",
  "preorder",
  "postorder",
  "clear",
  "preorder",
  "generate 20 random 4",
  "inorder",
  "clear",
  "generate 15 sorted 1",
  "postorder",
  "clear",
  "generate 15 reversed 2",
  "preorder",
  "clear",
  "generate 30 nearly 6",
  "generate 10 few 3",
  "inorder",
  R("insert"),
  R("generate many random 4"),
  R("remove M"),
  "seed 9",
  "insert hello world",
  "postorder",
  "insert QRS",
  "generate 8 few 1",
  "preorder",

  RESTART,
  B("Insert", "insert M"),
  B("Insert", "insert B"),
  "insert Q",
  "insert A",
  "insert Z",
  "insert C",
  "insert D",
  "insert E",
  "insert F",
  "insert G",
  "insert HIJ",
  "insert K",
  "insert L",
  "insert M",
  B("Inorder", "inorder"),
  B("Preorder", "preorder"),
  B("Postorder", "postorder"),
  "insert N",
  "insert O",
  "insert P",
  "insert abc",
  "insert xyz",
  R("frobnicate"),
  R("inorder now"),
  G("generate 20 random 7"),
  "inorder",
  B("Clear", "clear"),
  G("generate 15 sorted 3"),
  "insert RST",
  "postorder",
  "clear",
  "insert M",
  "insert mM"
];

// The Explore layout test saves a picture of this program's session.
const screenshot = true;

// Sessions whose operations the page shows while its longest task is measured: a tree of 1,000
// letters' keys, the generation itself measured.
const large = [["generate 1000 random 7"]];

export default {script, screenshot, large};
