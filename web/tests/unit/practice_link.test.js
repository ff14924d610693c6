// Links that hold a Practice exercise: each kind of source comes back exactly (markup as text, a
// file's exact bytes); a damaged link gives a plain reason for each field that is not what it
// should be, never an exercise.
import assert from "node:assert";
import test from "node:test";

import Share from "../../site/share.js";

const EXERCISES = [
  {program: "BstBed", source: {kind: "sample"}, kinds: ["comparison", "printed"], step: 0},
  {
    program: "HashBed",
    source: {
      kind: "input",
      run: {
        files: [
          {path: "inData.csv", text: "<b onmouseover=x>Ohio</b>,1,2,3\n"},
          {path: "raw.csv", bytes: Uint8Array.from([0x4f, 0x0d, 0x0a, 0xc5])}
        ],
        stdin: "",
        args: ["-v"],
        seed: "2026"
      }
    },
    kinds: ["probe"],
    step: 12
  },
  {
    program: "RbTreeBed",
    source: {kind: "session", script: "seed 5\ninsert MBQ\n<script>"},
    kinds: ["rotation", "recolor"],
    step: 40
  },
  {
    program: "SquareSortBed",
    source: {kind: "generated", size: 12, inputKind: "nearly", seed: "7", then: "bubble"},
    kinds: ["swap"],
    step: 3
  },
];

const json = (value) => "#practice=" + Buffer.from(JSON.stringify(value)).toString("base64url");

test("an exercise comes back from its link exactly, whatever its source", () => {
  for (const exercise of EXERCISES) {
    const hash = Share.encodePractice(exercise);
    assert.match(hash, /^#practice=[A-Za-z0-9_-]+$/);
    const back = Share.decodePractice(hash).practice;
    const files = exercise.source.run ? exercise.source.run.files : [];
    for (const [i, f] of files.entries()) {
      if (f.bytes) {
        assert.deepStrictEqual(Array.from(back.source.run.files[i].bytes), Array.from(f.bytes));
        back.source.run.files[i].bytes = f.bytes;
      }
    }
    assert.deepStrictEqual(back, exercise, exercise.program);
  }
  assert.strictEqual(Share.decodePractice("#run=abc"), null);
  assert.strictEqual(Share.decodePractice(""), null);
});

test("a damaged exercise link names what is wrong and holds no exercise", () => {
  const good = {p: "BstBed", o: "sample", k: ["swap"], t: 0};
  const cases = [
    ["#practice=%3Cscript%3E", /characters/],
    [json([1]), /holds no exercise/],
    [json(Object.assign({}, good, {p: 3})), /no program/],
    [json(Object.assign({}, good, {o: "recording"})), /no source/],
    [json(Object.assign({}, good, {k: "swap"})), /no kinds of step/],
    [json(Object.assign({}, good, {k: [1]})), /no kinds of step/],
    [json(Object.assign({}, good, {t: 1.5})), /no step/],
    [json(Object.assign({}, good, {o: "input"})), /no inputs/],
    [json(Object.assign({}, good, {o: "input", r: {f: [], i: "", a: [], s: 3}})), /no seed/],
    [
      json(Object.assign({}, good, {o: "input", r: {f: [["a", "", "%%"]], i: "", a: [], s: ""}})),
      /bytes/
    ],
    [json(Object.assign({}, good, {o: "session", s: ["insert M"]})), /no script/],
    [json(Object.assign({}, good, {o: "generated", g: [0, "random", "7", ""]})), /no generated/],
    [json(Object.assign({}, good, {o: "generated", g: [20, "random", 7, ""]})), /no generated/],
    [json(Object.assign({}, good, {o: "generated", g: [20, "random", "7"]})), /no generated/],
    [
      "#practice=" +
          "A".repeat(Share.MAX_LINK),
      /too long/
    ],
  ];
  for (const [hash, reason] of cases) {
    const got = Share.decodePractice(hash);
    assert.ok(got && got.error && !got.practice, hash.slice(0, 60));
    assert.match(got.error, reason, hash.slice(0, 60));
  }
  // Several fields wrong: each named.
  assert.strictEqual(
      Share.decodePractice(json({p: "BstBed", o: "no"})).error,
      "the link is damaged: no source, no kinds of step, no step");
});
