// LinkedListBed: the counters of a small Explore session on the stack, worked out by hand.
//   push A: a push, an insertion at the end of the empty list (no node walked past), placed.
//   push B: a push; the walk passes A to reach the end; placed.
//   pop: the top (position 1) removed; the walk passes A to reach it.
export default {
  script: ["push A 1 0.1 D", "push B 2 0.2 R", "pop"],
  counts: {push: 2, pop: 1, placement: 2, removal: 1, visit: 2}
};
