// The reader of recorded runs (site/recorded_run.js): a sound file comes back whole, byte for
// byte; a damaged one (not JSON, a field of the wrong type, bytes that are not base64, a log line
// the recorder never writes), one too large or of another version is refused with its plain
// reason and no run.
import assert from "node:assert";
import test from "node:test";

import RecordedRun from "../../site/recorded_run.js";

const b64 = (text) => Buffer.from(text, "latin1").toString("base64");

// A small run of HashBed as grader/record.py writes one: its input file (with markup and a byte
// that is no UTF-8 in it, which stay data), a folder, typed input, arguments, its output, how it
// ended, a file it left and its log.
function sound() {
  return {
    format: "testbed-recorded-run",
    version: 1,
    program: "HashBed",
    build: "module",
    case: "<b>typical</b>",
    inputs: {
      files: {"inData.csv": b64("<img src=x onerror=alert(1)>,1,2,3\r\n\xc5"), "empty": null},
      stdin: b64("inData.csv\n"),
      args: ["-v"],
      env: {TESTBED_SEED: "2026"}
    },
    stdout: b64("Title\nFound: Ohio\n"),
    ended: {status: 0},
    limits: [],
    files: {"out.txt": b64("done\n")},
    log: "0 site 1 probe hash_bed/HashUtility.cpp 132 privateSearchBins\n" +
        "6 mark 1 3 =Ohio\n6 mark 1 -1 1.5e-3\n6 state bins 1 =Ohio 0 . 2 =Iowa%20City\n" +
        "6 mark 1 inf -nan\n19 limit 3\n"
  };
}

test("a sound recorded run comes back whole, byte for byte", () => {
  const read = RecordedRun.readRecordedRun(JSON.stringify(sound()));
  assert.strictEqual(read.error, undefined);
  const run = read.run;
  assert.strictEqual(run.program, "HashBed");
  assert.strictEqual(run.build, "module");
  assert.strictEqual(run.caseName, "<b>typical</b>");
  assert.deepStrictEqual(run.inputs.files.map((f) => f.path), ["empty", "inData.csv"]);
  assert.strictEqual(run.inputs.files[0].bytes, null);
  assert.deepStrictEqual(
      Buffer.from(run.inputs.files[1].bytes),
      Buffer.from("<img src=x onerror=alert(1)>,1,2,3\r\n\xc5", "latin1"));
  assert.strictEqual(Buffer.from(run.inputs.stdin).toString(), "inData.csv\n");
  assert.deepStrictEqual(run.inputs.args, ["-v"]);
  assert.deepStrictEqual(run.inputs.env, {TESTBED_SEED: "2026"});
  assert.strictEqual(Buffer.from(run.stdout).toString(), "Title\nFound: Ohio\n");
  assert.deepStrictEqual(run.ended, {status: 0});
  assert.strictEqual(Buffer.from(run.files[0].bytes).toString(), "done\n");
  assert.strictEqual(run.log, sound().log);
  // A crash, and a run stopped before it could report a status.
  const crash = Object.assign(sound(), {ended: {signal: 11}});
  assert.deepStrictEqual(
      RecordedRun.readRecordedRun(JSON.stringify(crash)).run.ended, {signal: 11});
  assert.match(
      RecordedRun.aboutRun(RecordedRun.readRecordedRun(JSON.stringify(crash)).run),
      /^HashBed on <b>typical<\/b>, module build, ended by signal 11 \(SIGSEGV/);
  const stopped = Object.assign(sound(), {ended: {status: null}});
  assert.deepStrictEqual(
      RecordedRun.readRecordedRun(JSON.stringify(stopped)).run.ended, {status: null});
});

// Each case: what is done to a sound run (or the text itself), and the reason expected.
const DAMAGED = [
  ["not JSON", () => "{\"format\": \"testbed-recorded-run\",", /^it is not JSON \(/],
  ["JSON of another kind", () => "[1, 2]", /^it is not a recorded run/],
  ["another format", (r) => Object.assign(r, {format: "other"}), /^it is not a recorded run/],
  [
    "version 2", (r) => Object.assign(r, {version: 2}),
    /^it is of version 2; this page reads version 1$/
  ],
  ["a version as text", (r) => Object.assign(r, {version: "1"}), /field version is not a number/],
  ["no program name", (r) => Object.assign(r, {program: 7}), /field program is not a text/],
  ["an unknown program", (r) => Object.assign(r, {program: "NoSuchBed"}), /program this page/],
  [
    "a program named as a property", (r) => Object.assign(r, {program: "constructor"}),
    /program this page/
  ],
  ["an unknown build", (r) => Object.assign(r, {build: "mine"}), /field build is none of/],
  ["a case that is no text", (r) => Object.assign(r, {case: null}), /field case is not a text/],
  ["no inputs", (r) => Object.assign(r, {inputs: "files"}), /field inputs is not an object/],
  ["inputs as a list", (r) => Object.assign(r, {inputs: []}), /field inputs is not an object/],
  [
    "an environment of numbers", (r) => Object.assign(r.inputs, {env: {TESTBED_SEED: 2026}}) && r,
    /field inputs\.env is not an object of texts/
  ],
  [
    "input files as a list", (r) => Object.assign(r.inputs, {files: ["a"]}) && r,
    /field inputs\.files is not an object of files/
  ],
  [
    "an input file's bytes as a number", (r) => Object.assign(r.inputs, {files: {"a.csv": 5}}) && r,
    /field inputs\.files \(a\.csv\) is not a text/
  ],
  [
    "typed input that is no base64", (r) => Object.assign(r.inputs, {stdin: "abc"}) && r,
    /field inputs\.stdin is not base64/
  ],
  [
    "arguments that are no texts", (r) => Object.assign(r.inputs, {args: ["-v", 1]}) && r,
    /field inputs\.args is not a list of texts/
  ],
  [
    "output with a character base64 lacks", (r) => Object.assign(r, {stdout: "ab!="}),
    /field stdout is not base64/
  ],
  [
    "output padded past base64", (r) => Object.assign(r, {stdout: "===="}),
    /field stdout is not base64/
  ],
  [
    "output as a list of bytes", (r) => Object.assign(r, {stdout: [72, 105]}),
    /field stdout is not a text/
  ],
  ["no end", (r) => Object.assign(r, {ended: null}), /field ended is not an object/],
  ["an end of neither kind", (r) => Object.assign(r, {ended: {}}), /neither an exit status/],
  [
    "a status and a signal", (r) => Object.assign(r, {ended: {status: 0, signal: 11}}),
    /neither an exit status/
  ],
  ["a signal as text", (r) => Object.assign(r, {ended: {signal: "11"}}), /neither an exit status/],
  [
    "a status that is no whole number", (r) => Object.assign(r, {ended: {status: 1.5}}),
    /neither an exit status/
  ],
  ["limits as a text", (r) => Object.assign(r, {limits: "time"}), /field limits is not a list/],
  [
    "a file left that is no base64", (r) => Object.assign(r, {files: {"out.txt": "@@@@"}}),
    /field files \(out\.txt\) is not base64/
  ],
  [
    "a log that is no text", (r) => Object.assign(r, {log: ["0 state bins"]}),
    /field log is not a text/
  ],
  [
    "a log line without its offset", (r) => Object.assign(r, {log: "x state bins 0 .\n"}),
    /log is damaged at line 1 \(no output offset\)/
  ],
  [
    "a mark of a site never named", (r) => Object.assign(r, {log: "0 mark 4 1 2\n"}),
    /log is damaged at line 1 \(a mark of no site named before it\)/
  ],
  [
    "a mark whose value is markup",
    (r) => Object.assign(r, {log: sound().log + "7 mark 1 <script>alert(1)</script>\n"}),
    /log is damaged at line 7 \(a value that is no number, name or "\."\)/
  ],
  [
    "a site without its line", (r) => Object.assign(r, {log: "0 site 1 probe file.cpp fn\n"}),
    /log is damaged at line 1 \(a site without/
  ],
  [
    "a state without its kind", (r) => Object.assign(r, {log: "0 state\n"}),
    /log is damaged at line 1 \(a state without its kind\)/
  ],
  [
    "a limit without its count", (r) => Object.assign(r, {log: "0 limit many\n"}),
    /log is damaged at line 1 \(a limit without its count\)/
  ],
  [
    "a line of no kind the recorder writes", (r) => Object.assign(r, {log: "0 eval 1+1\n"}),
    /log is damaged at line 1 \(a line that is no site, mark, state or limit\)/
  ],
];

test("a damaged recorded run is refused with its plain reason", () => {
  for (const [name, damage, reason] of DAMAGED) {
    const made = damage(sound());
    const read =
        RecordedRun.readRecordedRun(typeof made === "string" ? made : JSON.stringify(made));
    assert.strictEqual(read.run, undefined, name + ": read as a run");
    assert.match(read.error, reason, name + ": " + read.error);
  }
});

test("a recorded run past the size limit is refused unread", async () => {
  assert.strictEqual(RecordedRun.MAX_BYTES, 64 * 1024 * 1024);
  const text = JSON.stringify(sound());
  // The text itself, against a smaller limit; and a file by its size alone, never read.
  assert.match(
      RecordedRun.readRecordedRun(text, text.length - 1).error,
      /^it is too large \(\d[\d,]* bytes; the page opens \d[\d,]* bytes at most\)$/);
  assert.ok(RecordedRun.readRecordedRun(text, text.length).run);
  const huge = {
    size: RecordedRun.MAX_BYTES + 1,
    text: () => assert.fail("a file past the limit was read")
  };
  assert.deepStrictEqual(
      await RecordedRun.openRecordedFile(huge),
      {error: "it is too large (64.0 MB; the page opens 64.0 MB at most)"});
  const small = new Blob([text]);
  assert.strictEqual((await RecordedRun.openRecordedFile(small)).run.program, "HashBed");
  const unreadable = {size: 10, text: () => Promise.reject(new Error("gone"))};
  assert.deepStrictEqual(
      await RecordedRun.openRecordedFile(unreadable), {error: "it could not be read (gone)"});
});

test("how a run ended, in words", () => {
  assert.strictEqual(RecordedRun.endedText({status: 3}), "status 3");
  assert.strictEqual(RecordedRun.endedText({signal: 6}), "signal 6 (SIGABRT, an abort)");
  assert.strictEqual(RecordedRun.endedText({signal: 31}), "signal 31");
  assert.strictEqual(RecordedRun.endedText({status: null}), "no exit status (the run was stopped)");
});
