// Practice's runs: what an exercise is made on -- the program's sample run, the Input panel's own
// inputs, an Explore session's script or a generated input -- run by the program's own module and
// turned into the frames the page's player, picture, source and counters show: a run's Timeline
// (frames.js), or a session's operations one after another (SessionFrames, each operation's frames
// as Explore makes them).

import Beds from "./beds.js";
import {exploreZeros, operationFrames} from "./explore.js";
import ExploreOps from "./explore_ops.js";
import {decoder, encoder, latin1Bytes} from "./inputs.js";
import {settings} from "./page_state.js";
import {PROGRAMS} from "./program_table.js";
import {sameBytes} from "./run.js";
import {Session} from "./session.js";

// The sources an exercise is made on, as the Source control names them.
export const SOURCES = [
  ["sample", "Sample run"], ["input", "My input (the Input panel)"], ["session", "Explore session"],
  ["generated", "Generated input"]
];

// The session seed of a generated input's session (its keys come from the input seed).
export const GENERATED_SEED = 2026;

// A run's inputs as a link holds them ({files: [{path, text} or {path, bytes}], stdin, args,
// seed}) from a job of the run's worker, and back.
export function runOfJob(job) {
  return {
    files: job.files.map((f) => {
      const text = decoder.decode(f.bytes);
      return sameBytes(encoder.encode(text), f.bytes) ? {path: f.path, text: text} :
                                                        {path: f.path, bytes: f.bytes};
    }),
    stdin: decoder.decode(job.stdin),
    args: job.args.slice(),
    seed: job.env.TESTBED_SEED || ""
  };
}

export function jobOfRun(program, run) {
  const env = {};
  if (run.seed !== "") env.TESTBED_SEED = run.seed;
  return {
    program: program,
    args: run.args.slice(),
    env: env,
    files: run.files.map((f) => ({path: f.path, bytes: f.bytes || encoder.encode(f.text)})),
    stdin: encoder.encode(run.stdin),
    maxMarks: settings.maxMarks
  };
}

// The program's sample run, as Run mode makes it from the sample data.
export function sampleRun(program) {
  const info = PROGRAMS[program];
  const samples = settings.samples;
  return {
    files: info.files.map((path) => ({path: path, bytes: latin1Bytes(samples[path] || "")})),
    stdin: info.stdin ? samples[info.stdin] || "" : "",
    args: info.args.slice(),
    seed: "2026"
  };
}

// One run of a job in its own worker (runner.js): resolves with its result, or rejects with why
// it failed.
export function runInWorker(job) {
  return new Promise((resolve, reject) => {
    const worker = new Worker(new URL("runner.js", import.meta.url), {type: "module"});
    worker.onmessage = (event) => {
      worker.terminate();
      resolve(event.data);
    };
    worker.onerror = (event) => {
      worker.terminate();
      reject(new Error(event.message || "the run failed"));
    };
    worker.postMessage(job);
  });
}

// A session's script as its seed and lines: a first line `seed N` gives the seed.
export function scriptLines(text, seed) {
  const lines = String(text).split(/\r?\n/).filter((l) => l.trim() !== "");
  const m = lines.length ? /^\s*seed\s+(\d+)\s*$/.exec(lines[0]) : null;
  if (m) lines.shift();
  return {seed: m ? Number(m[1]) >>> 0 : seed, lines: lines};
}

// The lines a generated input's session runs: the generation, then the operation chosen after
// it (none: "").
export function generatedLines(generated) {
  const lines = [ExploreOps.generateLine(generated.size, generated.inputKind, generated.seed)];
  if (generated.then) lines.push(generated.then);
  return lines;
}

// ----- a session's frames, its operations one after another ------------------------------------

// operations: each operation's frames (explore.js's OperationFrames) with where its lines are in
// the session's trace: lineBase, the first printed line; lineEnd, past its answer's lines.
export function SessionFrames(program, operations) {
  this.bed = Beds[program];
  this.operations = operations;
  this.starts = [];
  let count = 0;
  for (const op of operations) {
    this.starts.push(count);
    count += op.frames.length();
  }
  this.count = count;
  // Every site met so far is in the last operation's log (explore_log.js).
  this.log = operations.length ? operations[operations.length - 1].frames.log : null;
  this.problems = operations.flatMap((op) => op.frames.problems);
  this.marks = operations.reduce((n, op) => n + op.frames.marks, 0);
}

SessionFrames.prototype.length = function() {
  return this.count;
};

// The operation frame i belongs to and its frame there.
SessionFrames.prototype.locate = function(i) {
  let low = 0;
  let high = this.operations.length - 1;
  while (low < high) {
    const mid = (low + high + 1) >> 1;
    if (this.starts[mid] <= i)
      low = mid;
    else
      high = mid - 1;
  }
  return {op: this.operations[low], at: i - this.starts[low]};
};

// Frame i as its operation shows it, its mark's line placed among the session's lines, and the
// lines printed once it is shown (an operation's last frame: all of it, its answer too).
SessionFrames.prototype.frame = function(i) {
  const {op, at} = this.locate(i);
  const f = op.frames.frame(at);
  if (f.kind === "mark") {
    f.line = Math.min(op.lineEnd - 1, op.lineBase + f.line);
    f.reveal = f.line;
  } else if (f.kind === "printed") {
    f.reveal = f.last + 1;
  } else {
    f.reveal = op.lineEnd;
  }
  return f;
};

SessionFrames.prototype.step = function(i) {
  const {op, at} = this.locate(i);
  const timeline = op.frames.timeline;
  return at >= timeline.length() ? {kind: "state"} : timeline.step(at);
};

// A session of the program with the seed and its lines run, in a worker of its own: its frames
// and the trace's lines ({text, kind}: a command, a printed line, an answer), or {error}.
export async function sessionRun(program, seed, lines) {
  const session = new Session();
  session.open(program);
  try {
    const texts = [];
    const operations = [];
    let totals = exploreZeros();
    let previous = null;
    const fresh = (ExploreOps.PROGRAMS[program] || {}).fresh || [];
    const take = async (op, result) => {
      if (result.error) throw new Error(result.error);
      const text = decoder.decode(result.bytes);
      const all = text.split("\n");
      const printed = text.endsWith("\n") ? all.slice(0, -1) : all;
      texts.push({text: "> " + op.line, kind: "command"});
      const lineBase = texts.length;
      if (!op.start)
        for (const t of printed) texts.push({text: t, kind: ""});
      const lineCount = texts.length - lineBase;
      if (op.answer !== "")
        for (const t of op.answer.split("\n")) texts.push({text: t, kind: "answer"});
      const frames = await operationFrames(
          program, result, op, seed, lineBase, lineCount, totals, op.start ? null : previous);
      totals = totals.map((c, k) => c + frames.made[k]);
      previous = frames;
      operations.push(
          {frames: frames, lineBase: lineBase, lineEnd: Math.max(texts.length, lineBase + 1)});
    };
    const started =
        await session.ask({type: "start", program: program, seed: seed >>> 0, fresh: fresh});
    await take({line: "seed " + (seed >>> 0), answer: "", start: true}, started);
    for (const line of lines) {
      const result = await session.ask({type: "run", line: line});
      await take({line: line, answer: result.answer || ""}, result);
    }
    return {frames: new SessionFrames(program, operations), texts: texts};
  } catch (error) {
    return {error: error.message || String(error)};
  } finally {
    session.close();
  }
}
