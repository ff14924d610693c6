// The operations HashBed offers in Explore: each button's name, the driver's command and
// whether it takes the Key field's words ("key"), may take them ("optional") or takes none;
// whether it can `generate` an input; what the Key field holds.
export default {
  operations:
      [
        ["Add", "add", "key"], ["Find", "find", "key"], ["Remove", "remove", "key"],
        ["Dump", "dump"], ["Status", "status"], ["Size", "size"], ["Bins", "bins", "key"]
      ],
  generate: true,
  hint: "add: NAME AVG LOW HIGH; find, remove: NAME; bins: N"
};
