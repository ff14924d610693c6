// RoomFitBed: the counters of a small Explore session, worked out by hand.
//   room, course: adding marks nothing.
//   fit: the search's call at level 0 (the one room); course X tried there, fits (5 of 10
//   seats), placed; the call at level 1 finds every room filled.
export default {
  script: ["room A 101 10", "course X 5", "fit"],
  counts: {call: 2, try: 1, placement: 1}
};
