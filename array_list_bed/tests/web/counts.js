// ArrayListBed: the counters of a small Explore session on the stack, worked out by hand.
//   push A, push B: each a push, an insertion at the end of the stack's array (10 places: no
//   resize, nothing shifted), placed.
//   pop: the top (position 1) removed; nothing after it to shift.
export default {
  script: ["push A 1 0.1 D", "push B 2 0.2 R", "pop"],
  counts: {push: 2, pop: 1, placement: 2, removal: 1}
};
