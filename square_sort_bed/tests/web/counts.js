// SquareSortBed: the counters of a small Explore session, worked out by hand.
//   add C, B, A: adds mark nothing.
//   bubble (by name, C B A): pass 0 compares 0-1 (swap: B C A) and 1-2 (swap: B A C); pass 1
//   compares 0-1 (swap: A B C).                                  (3 comparisons, 3 swaps)
//   insertion (by population, now 1 2 3): each record against the one before it, which is
//   smaller: 2 comparisons, no swap.
//   selection (by growth: A .03, B .02, C .01): position 0 compares 0-1, 1-2 and swaps 0 with 2;
//   position 1 compares 1-2 and swaps 1 with itself; position 2 swaps with itself.
//                                                                (3 comparisons, 3 swaps)
export default {
  script:
      ["add C 3 0.01 D", "add B 2 0.02 R", "add A 1 0.03 D", "bubble", "insertion", "selection"],
  counts: {comparison: 8, swap: 6}
};
