// The operations BstBed offers in Explore: each button's name, the driver's command and
// whether it takes the Key field's words ("key"), may take them ("optional") or takes none;
// whether it can `generate` an input; what the Key field holds.
export default {
  operations:
      [
        ["Insert", "insert", "key"], ["Find", "find", "key"], ["Remove", "remove", "key"],
        ["Inorder", "inorder"], ["Preorder", "preorder"], ["Postorder", "postorder"],
        ["Copy", "copy"], ["Size", "size"], ["Clear", "clear"]
      ],
  generate: true,
  hint: "insert: NAME AVG LOW HIGH; find, remove: NAME"
};
