// The beds, by the program each draws: Beds[program] reads a run's printed steps, draws its models
// and replays its marks (beds/).
import bst from "./beds/bst.js";
import cipher from "./beds/cipher.js";
import hash from "./beds/hash.js";
import heap from "./beds/heap.js";
import lists from "./beds/lists.js";
import rbTree from "./beds/rb_tree.js";
import rooms from "./beds/rooms.js";
import sortTable from "./beds/sort_table.js";

const Beds = {};
for (const bed of [cipher, sortTable, rooms, lists, bst, rbTree, heap, hash])
  for (const program of bed.programs) Beds[program] = bed;

export default Beds;
