// The operations SquareSortBed offers in Explore: each button's name, the driver's command and
// whether it takes the Key field's words ("key"), may take them ("optional") or takes none;
// whether it can `generate` an input; what the Key field holds.
export default {
  operations:
      [
        ["Add", "add", "key"], ["Bubble sort", "bubble"], ["Insertion sort", "insertion"],
        ["Selection sort", "selection"], ["Find", "find", "key"], ["Remove", "remove", "key"],
        ["Show", "show"], ["Clear", "clear"]
      ],
  generate: true,
  hint: "add: NAME POPULATION GROWTH MAJORITY; find, remove: NAME"
};
