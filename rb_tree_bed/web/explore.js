// The operations RbTreeBed offers in Explore: each button's name, the driver's command and
// whether it takes the Key field's words ("key"), may take them ("optional") or takes none;
// whether it can `generate` an input; what the Key field holds.
export default {
  operations:
      [
        ["Insert", "insert", "key"], ["Inorder", "inorder"], ["Preorder", "preorder"],
        ["Postorder", "postorder"], ["Clear", "clear"]
      ],
  generate: true,
  hint: "letters, e.g. MBQ"
};
