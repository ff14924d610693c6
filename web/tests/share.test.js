// Links that hold a run: what is encoded comes back exactly (markup and all, as text); a damaged,
// foreign or too long link gives a plain reason, never a run.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const path = require("path");
const Share = require(path.join(__dirname, "..", "site", "share.js"));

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
