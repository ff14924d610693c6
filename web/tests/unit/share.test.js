// Links that hold a run: what is encoded comes back exactly (markup and all, as text); a damaged,
// foreign or too long link gives a plain reason, never a run.
import assert from "node:assert";
import path from "node:path";
import test from "node:test";

import Share from "../../site/share.js";

const run = {
  program: "HashBed",
  files:
      [{path: "inData.csv", text: "<img src=x onerror=alert(1)>,1,2,3\nÅland \u{1F600},4,5,6\r\n"}],
  stdin: "",
  args: ["-v", "a b"],
  seed: "2026",
  step: 41
};

test("a run comes back from its link exactly", () => {
  const hash = Share.encode(run);
  assert.match(hash, /^#run=[A-Za-z0-9_-]+$/);
  assert.deepStrictEqual(Share.decode(hash), {run: run});
  assert.strictEqual(Share.decode(""), null);
  assert.strictEqual(Share.decode("#other"), null);
});

test("a file whose bytes are not a text's comes back byte for byte", () => {
  // CR LF line ends, a lone CR and bytes that are not UTF-8 (a Latin-1 name, a stray continuation).
  const bytes = Uint8Array.from(
      [0x4f, 0x68, 0x69, 0x6f, 0x2c, 0x31, 0x0d, 0x0a, 0xc5, 0x6c, 0x0d, 0x80, 0x0a]);
  const withBytes =
      Object.assign({}, run, {files: [run.files[0], {path: "inData2.csv", bytes: bytes}]});
  const back = Share.decode(Share.encode(withBytes)).run;
  assert.deepStrictEqual(back.files[0], run.files[0]);
  assert.strictEqual(back.files[1].path, "inData2.csv");
  assert.deepStrictEqual(Array.from(back.files[1].bytes), Array.from(bytes));
  const json = (value) => "#run=" + Buffer.from(JSON.stringify(value)).toString("base64url");
  const got = Share.decode(json({p: "HashBed", f: [["a", "", "%%"]], i: "", a: [], s: "", t: 0}));
  assert.ok(got.error && !got.run);
  assert.match(got.error, /bytes/);
});

test("a damaged, foreign or too long link gives a reason and no run", () => {
  const good = Share.encode(run);
  const json = (value) => "#run=" + Buffer.from(JSON.stringify(value)).toString("base64url");
  const cases = [
    ["#run=%3Cscript%3E", /characters/],
    ["#run=" + good.slice(5, 20), /damaged/],
    [json([1, 2]), /holds no run/],
    [json({p: "HashBed", f: [["a", 1]], i: "", a: [], s: "", t: 0}), /files/],
    [json({p: "HashBed", f: [], i: "", a: [], s: "", t: -1}), /step/],
    [json({p: 7, f: [], i: "", a: [3], s: "", t: 0}), /program.*arguments/],
    [
      "#run=" +
          "A".repeat(Share.MAX_LINK),
      /too long/
    ],
  ];
  for (const [hash, reason] of cases) {
    const got = Share.decode(hash);
    assert.ok(got && got.error && !got.run, hash.slice(0, 40));
    assert.match(got.error, reason);
  }
});

test("an Explore session comes back from its link exactly; a damaged one gives a reason", () => {
  const session = {
    program: "RbTreeBed",
    script: "seed 7\ninsert <b>M</b>\ngenerate 20 nearly 3\ninsert Ü\n",
    step: 12
  };
  const hash = Share.encodeExplore(session);
  assert.match(hash, /^#explore=[A-Za-z0-9_-]+$/);
  assert.deepStrictEqual(Share.decodeExplore(hash), {session: session});
  assert.strictEqual(Share.decodeExplore(Share.encode(run)), null);
  assert.strictEqual(Share.decode(hash), null);
  const json = (value) => "#explore=" + Buffer.from(JSON.stringify(value)).toString("base64url");
  const cases = [
    "#explore=%%%", json([1]), json({p: 1, s: "", t: 0}), json({p: "HeapBed", s: 2, t: 0}),
    json({p: "HeapBed", s: "", t: -1}),
    "#explore=" +
        "A".repeat(Share.MAX_LINK)
  ];
  for (const hash of cases) {
    const got = Share.decodeExplore(hash);
    assert.ok(got && typeof got.error === "string" && !got.session, hash.slice(0, 40));
  }
});

test("a Compare session comes back from its link exactly; a damaged one gives a reason", () => {
  const session = {
    pair: "sorts",
    sorts: ["insertion", "quick"],
    seed: 4294967295,
    lines: [["generate 30 nearly 7", "generate 30 nearly 7"], ["insertion", "quick"]],
    step: 40
  };
  const hash = Share.encodeCompare(session);
  assert.match(hash, /^#compare=[A-Za-z0-9_-]+$/);
  assert.deepStrictEqual(Share.decodeCompare(hash), {compare: session});
  assert.strictEqual(Share.decodeExplore(hash), null);
  assert.strictEqual(
      Share.decodeCompare(Share.encodeExplore({program: "X", script: "", step: 0})), null);
  const json = (value) => "#compare=" + Buffer.from(JSON.stringify(value)).toString("base64url");
  const sound =
      {p: "trees", o: ["bubble", "quick"], s: 0, l: [["insert M 0 0 0", "insert M"]], t: 0};
  const cases = [
    ["#compare=%%%", /damaged/], [json([1]), /no comparison/],
    [json(Object.assign({}, sound, {p: 3})), /no pair/],
    [json(Object.assign({}, sound, {o: ["bubble"]})), /no sorts/],
    [json(Object.assign({}, sound, {s: 4294967296})), /no seed/],
    [json(Object.assign({}, sound, {l: [["insert M"]]})), /no operations/],
    [json(Object.assign({}, sound, {l: [["insert M", {}]]})), /no operations/],
    [json(Object.assign({}, sound, {t: 1.5})), /no step/],
    ["#compare=" + "A".repeat(Share.MAX_LINK), /too long/]
  ];
  for (const [hash, reason] of cases) {
    const got = Share.decodeCompare(hash);
    assert.ok(got && typeof got.error === "string" && !got.compare, hash.slice(0, 40));
    assert.match(got.error, reason);
  }
  assert.deepStrictEqual(Share.decodeCompare(json(sound)).compare.lines, sound.l);
});

// A link of the given kind holding any JSON value (a field set to undefined is left out).
const link = (prefix, value) => prefix + Buffer.from(JSON.stringify(value)).toString("base64url");
const KINDS = {
  run: {prefix: "#run=", read: Share.decode, what: "run"},
  explore: {prefix: "#explore=", read: Share.decodeExplore, what: "session"},
  compare: {prefix: "#compare=", read: Share.decodeCompare, what: "comparison"}
};
// A sound link of each kind, its fields at the edges of what they may hold.
const SOUND = {
  run: {p: "HashBed", f: [["a.csv", ""], ["b.bin", "", "AAE"]], i: "", a: [], s: "", t: 0},
  explore: {p: "HeapBed", s: "", t: 0},
  compare: {p: "trees", o: ["", ""], s: 4294967295, l: [], t: 0}
};

test("a sound link of each kind opens, its fields at their edges", () => {
  assert.deepStrictEqual(Share.decode(link("#run=", SOUND.run)), {
    run: {
      program: "HashBed",
      files: [{path: "a.csv", text: ""}, {path: "b.bin", bytes: Uint8Array.from([0, 1])}],
      stdin: "",
      args: [],
      seed: "",
      step: 0
    }
  });
  assert.deepStrictEqual(
      Share.decodeExplore(link("#explore=", SOUND.explore)),
      {session: {program: "HeapBed", script: "", step: 0}});
  for (const seed of [0, 4294967295]) {
    assert.deepStrictEqual(
        Share.decodeCompare(link("#compare=", Object.assign({}, SOUND.compare, {s: seed}))),
        {compare: {pair: "trees", sorts: ["", ""], seed: seed, lines: [], step: 0}});
  }
});

test("every field of each kind of link is refused when malformed, with its plain reason", () => {
  // [kind, field, value]: the sound link with that one field changed (undefined: left out).
  const refused = {
    "no program": [
      ["run", "p", 7], ["run", "p", undefined], ["run", "p", null], ["run", "p", ["HashBed"]],
      ["explore", "p", 1], ["explore", "p", undefined], ["explore", "p", {}]
    ],
    "no list of files": [
      ["run", "f", undefined], ["run", "f", "a.csv"], ["run", "f", {}], ["run", "f", ["a.csv"]],
      ["run", "f", [null]], ["run", "f", [["a.csv"]]], ["run", "f", [[]]],
      ["run", "f", [["a.csv", "x", "AAE", "y"]]], ["run", "f", [["a.csv", "", "AAE"], ["a", 1]]],
      ["run", "f", [[1, "x"]]], ["run", "f", [["a.csv", null]]], ["run", "f", [["a", "", 5]]],
      ["run", "f", [{path: "a.csv", text: "x"}]]
    ],
    "a file's bytes cannot be read": [["run", "f", [["a.csv", "", "AA=="]]]],
    "no typed answers": [["run", "i", 0], ["run", "i", undefined], ["run", "i", [""]]],
    "no arguments": [
      ["run", "a", "-v"], ["run", "a", undefined], ["run", "a", [1]], ["run", "a", ["-v", null]],
      ["run", "a", {}]
    ],
    "no seed": [
      ["run", "s", 2026], ["run", "s", undefined], ["run", "s", null], ["compare", "s", -1],
      ["compare", "s", 4294967296], ["compare", "s", 1.5], ["compare", "s", "7"],
      ["compare", "s", undefined]
    ],
    "no step": [
      ["run", "t", -1], ["run", "t", 1.5], ["run", "t", "3"], ["run", "t", undefined],
      ["run", "t", null], ["explore", "t", -1], ["explore", "t", 0.5], ["explore", "t", "0"],
      ["explore", "t", undefined], ["compare", "t", -1], ["compare", "t", 2.5],
      ["compare", "t", "1"], ["compare", "t", undefined]
    ],
    "no script": [["explore", "s", 2], ["explore", "s", undefined], ["explore", "s", ["x"]]],
    "no pair": [["compare", "p", 3], ["compare", "p", undefined], ["compare", "p", ["trees"]]],
    "no sorts": [
      ["compare", "o", undefined], ["compare", "o", "bubble"], ["compare", "o", ["bubble"]],
      ["compare", "o", ["bubble", "quick", "heap"]], ["compare", "o", ["bubble", 1]],
      ["compare", "o", [1, "quick"]], ["compare", "o", {0: "bubble", 1: "quick"}]
    ],
    "no operations": [
      ["compare", "l", undefined], ["compare", "l", "insert M"], ["compare", "l", ["ab"]],
      ["compare", "l", [null]], ["compare", "l", [["insert M"]]],
      ["compare", "l", [["insert M", "insert M", "x"]]], ["compare", "l", [["insert M", 1]]],
      ["compare", "l", [[1, "insert M"]]], ["compare", "l", [["a", "b"], ["a"]]]
    ]
  };
  for (const [reason, cases] of Object.entries(refused)) {
    for (const [kind, field, value] of cases) {
      const hash = link(KINDS[kind].prefix, Object.assign({}, SOUND[kind], {[field]: value}));
      const label = kind + " " + field + " " + JSON.stringify(value);
      assert.deepStrictEqual(
          KINDS[kind].read(hash), {error: "the link is damaged: " + reason}, label);
    }
  }
  // Each field found wrong is named, in order.
  assert.deepStrictEqual(Share.decode(link("#run=", {p: 1, f: 2, i: 3, a: 4, s: 5, t: 6.5})), {
    error: "the link is damaged: no program, no list of files, no typed answers, " +
        "no arguments, no seed, no step"
  });
});

// The JSON of a value as base64url, each "@" in it a byte that is no UTF-8.
const notUtf8 = (value) =>
    Buffer.from(Array.from(Buffer.from(JSON.stringify(value)), (b) => (b === 0x40 ? 0xff : b)))
        .toString("base64url");

test("one reader for the three kinds: the characters, the JSON, its shape and the length", () => {
  for (const [name, kind] of Object.entries(KINDS)) {
    const read = kind.read;
    const damaged = /^the link is damaged: \S/;
    const cases = [
      [
        kind.prefix + "%3Cscript%3E",
        "the link is damaged: it holds characters a link of this page never has"
      ],
      [
        kind.prefix + "e30=",
        "the link is damaged: it holds characters a link of this page never has"
      ],
      [kind.prefix + Buffer.from("{\"p\":").toString("base64url"), damaged],
      [kind.prefix + notUtf8(Object.assign({}, SOUND[name], {p: "@"})), damaged],
      [kind.prefix + Buffer.from("\"{}\"").toString("base64url"), "the link holds no " + kind.what],
      [link(kind.prefix, null), "the link holds no " + kind.what],
      [link(kind.prefix, [SOUND[name]]), "the link holds no " + kind.what],
      [link(kind.prefix, 3), "the link holds no " + kind.what],
    ];
    for (const [hash, reason] of cases) {
      const got = read(hash);
      assert.deepStrictEqual(Object.keys(got || {}), ["error"], name + " " + hash);
      if (typeof reason === "string")
        assert.strictEqual(got.error, reason, name + " " + hash);
      else
        assert.match(got.error, reason, name + " " + hash);
    }
    // Another kind's link, or none, is not this kind's at all.
    for (const [other, otherKind] of Object.entries(KINDS)) {
      if (other !== name) assert.strictEqual(read(link(otherKind.prefix, SOUND[other])), null);
    }
    assert.strictEqual(read(""), null);
    assert.strictEqual(read(kind.prefix.slice(0, -1)), null);
    // A link as long as a link may be opens; one character more is too long. (The sound link is
    // padded in a text field until the whole is exactly that long: each character of padding
    // takes four thirds of a character of base64.)
    const padded = (pad) => link(kind.prefix, Object.assign({}, SOUND[name], {x: "y".repeat(pad)}));
    let pad = Math.floor(((Share.MAX_LINK - padded(0).length) * 3) / 4) - 3;
    while (padded(pad).length < Share.MAX_LINK) pad++;
    const longest = padded(pad);
    assert.strictEqual(longest.length, Share.MAX_LINK, name);
    assert.ok(!("error" in read(longest)), name);
    assert.deepStrictEqual(
        read(longest + "A"),
        {error: "the link is too long (" + (Share.MAX_LINK + 1) + " characters)"}, name);
  }
});
