// CipherBed: the counters of a small Explore session, worked out by hand.
//   encrypt HI: a side of 2 (the whole part of the square root of 2, plus one): its 4 cells
//   listed along the anti-diagonals, then written: H, I, the end marker and a filler letter.
//   decrypt: the 4 cells listed again, then read up to the end marker: H, I, the marker.
export default {script: ["encrypt HI", "decrypt"], counts: {cell: 8, write: 4, read: 3}};
