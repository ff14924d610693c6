// The operations RoomFitBed offers in Explore: each button's name, the driver's command and
// whether it takes the Key field's words ("key"), may take them ("optional") or takes none;
// whether it can `generate` an input; what the Key field holds.
export default {
  operations:
      [
        ["Add room", "room", "key"], ["Add course", "course", "key"],
        ["Remove room", "removeroom", "key"], ["Remove course", "removecourse", "key"],
        ["Fit courses", "fit", "optional"], ["Show", "show"], ["Clear", "clear"]
      ],
  generate: false,
  hint: "room: BUILDING NUMBER CAPACITY; course: NAME SIZE"
};
