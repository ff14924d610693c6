// The operations CipherBed offers in Explore: each button's name, the driver's command and
// whether it takes the Key field's words ("key"), may take them ("optional") or takes none;
// whether it can `generate` an input; what the Key field holds.
export default {
  operations:
      [
        ["Encrypt", "encrypt", "key"], ["Decrypt", "decrypt"], ["Show", "show", "optional"],
        ["Clear", "clear"]
      ],
  generate: false,
  hint: "the text to encrypt",
  // Encryption writes a new matrix, cell by cell, from nothing.
  fresh: ["encrypt"]
};
