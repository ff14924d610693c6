// HashBed: the counters of a small Explore session, worked out by hand on a table of one bin,
// where every name's run is that bin.
//   bins 1: a new table of one bin.
//   add Iowa: bin 0 probed (empty), Iowa placed there.
//   add Ohio: bin 0 probed (Iowa); no other bin: refused.
//   find Iowa: bin 0 probed, Iowa found.
//   find Ohio: bin 0 probed; the run ends: not found.
export default {
  script: ["bins 1", "add Iowa 1 2 3", "add Ohio 1 2 3", "find Iowa", "find Ohio"],
  counts: {probe: 4, placement: 1}
};
