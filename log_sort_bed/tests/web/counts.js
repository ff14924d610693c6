// LogSortBed: the counters of a small Explore session, worked out by hand.
//   add C, B, A: each placed at the end of a table of 10 places (no resize).
//   reverse: size / 2 = 1 swap (positions 0 and 2).
export default {
  script: ["add C 3 0.01 D", "add B 2 0.02 R", "add A 1 0.03 D", "reverse"],
  counts: {placement: 3, swap: 1}
};
