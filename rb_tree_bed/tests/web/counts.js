// RbTreeBed: the counters of a small Explore session, worked out by hand.
//   insert A: the root, attached and recoloured black.
//   insert B: B against A; attached red under A, whose parent is none: nothing to resolve.
//   insert C: C against A and B; attached red under B. B is red, its uncle (A's left) is none and
//   C is an outer grandchild: the case, a left rotation about A, and the two colours swapped
//   (B black, A red: two recolourings).
export default {
  script: ["insert A", "insert B", "insert C"],
  counts: {comparison: 3, attach: 3, recolor: 3, rotation: 1, case: 1}
};
