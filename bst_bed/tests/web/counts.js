// BstBed: the counters of a small Explore session, worked out by hand.
//   insert M: the empty tree: no comparison; M attached as the root.
//   insert B: B against M; attached.  insert Q: Q against M; attached.
//   insert A: A against M, then B; attached.                 (4 comparisons, 4 attached)
//   find A: A against M, B and A.                            (3)
//   remove M: removeItem's search finds M at the root (1), removeItemHelper's walk again (1);
//   two children: the case; Q, M's right child with no left, replaces M.
export default {
  script:
      [
        "insert M 1 2 3", "insert B 1 2 3", "insert Q 1 2 3", "insert A 1 2 3", "find A", "remove M"
      ],
  counts: {comparison: 9, attach: 4, case: 1, replace: 1}
};
