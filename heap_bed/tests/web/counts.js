// HeapBed: the counters of a small Explore session, worked out by hand. The priorities are
// drawn at random, so only what they do not decide is counted here.
//   add Ann: placed at position 0, no parent to compare with.
//   add Bob: placed at 1; its parent, 0, compared once (it rises to the root or stays).
//   add Cy: placed at 2; its parent, the root, compared once.
//   remove: the root removed; the last record carried from position 2 to the hole at the root,
//   whose only child (position 1) is looked at and compared once; position 1 has no children.
export default {
  script: ["add Ann 1 F 3.5", "add Bob 2 M 3.0", "add Cy 3 M 2.0", "remove"],
  partial: true,
  counts: {comparison: 3, removal: 1, children: 1}
};
