// Written by tools/web_program_folders.py from tools/programs.tsv: each program's page bed
// (FOLDER/web/bed.js) and Explore operations (FOLDER/web/explore.js), by program name.
import bed4 from "#programs/array_list_bed/web/bed.js";
import explore4 from "#programs/array_list_bed/web/explore.js";
import bed6 from "#programs/bst_bed/web/bed.js";
import explore6 from "#programs/bst_bed/web/explore.js";
import bed0 from "#programs/cipher_bed/web/bed.js";
import explore0 from "#programs/cipher_bed/web/explore.js";
import bed9 from "#programs/hash_bed/web/bed.js";
import explore9 from "#programs/hash_bed/web/explore.js";
import bed8 from "#programs/heap_bed/web/bed.js";
import explore8 from "#programs/heap_bed/web/explore.js";
import bed5 from "#programs/linked_list_bed/web/bed.js";
import explore5 from "#programs/linked_list_bed/web/explore.js";
import bed2 from "#programs/log_sort_bed/web/bed.js";
import explore2 from "#programs/log_sort_bed/web/explore.js";
import bed7 from "#programs/rb_tree_bed/web/bed.js";
import explore7 from "#programs/rb_tree_bed/web/explore.js";
import bed3 from "#programs/room_fit_bed/web/bed.js";
import explore3 from "#programs/room_fit_bed/web/explore.js";
import bed1 from "#programs/square_sort_bed/web/bed.js";
import explore1 from "#programs/square_sort_bed/web/explore.js";

export const BEDS = {
  CipherBed: bed0,
  SquareSortBed: bed1,
  LogSortBed: bed2,
  RoomFitBed: bed3,
  ArrayListBed: bed4,
  LinkedListBed: bed5,
  BstBed: bed6,
  RbTreeBed: bed7,
  HeapBed: bed8,
  HashBed: bed9,
};

export const EXPLORE = {
  CipherBed: explore0,
  SquareSortBed: explore1,
  LogSortBed: explore2,
  RoomFitBed: explore3,
  ArrayListBed: explore4,
  LinkedListBed: explore5,
  BstBed: explore6,
  RbTreeBed: explore7,
  HeapBed: explore8,
  HashBed: explore9,
};
