// The operations LogSortBed offers in Explore: each button's name, the driver's command and
// whether it takes the Key field's words ("key"), may take them ("optional") or takes none;
// whether it can `generate` an input; what the Key field holds.
export default {
  operations:
      [
        ["Add", "add", "key"], ["Merge sort", "merge"], ["Quick sort", "quick"],
        ["Reverse", "reverse"], ["Show", "show"], ["Clear", "clear"]
      ],
  generate: true,
  hint: "NAME POPULATION GROWTH MAJORITY"
};
