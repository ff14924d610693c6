// A run in the page's address, so that a copied link opens the same run at the same step: the
// program, its input files, typed answers, arguments, seed and step, as JSON in base64url after
// "#run=". What arrives in a link is only ever data: every field is checked for its type, and the
// page puts the texts into form fields and text nodes.

const MAX_LINK = 64 * 1024;  // characters of the address's fragment kept at most

function toBase64Url(bytes) {
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000)
    binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function fromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text))
    throw new Error("it holds characters a link of this page never has");
  const binary = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The fragment ("#run=...") for a run: {program, files, stdin, args, seed, step}. A file is {path,
// text}, or {path, bytes} for one whose exact bytes are not a text's (CR LF line ends, bytes that
// are not UTF-8): those travel as base64url, so the link opens the run on the same bytes.
function encode(run) {
  return writeFragment("#run=", Object.assign({p: run.program}, runFields(run), {t: run.step}));
}

// A run's inputs as a link's fields: its files, typed answers, arguments and seed.
function runFields(run) {
  return {
    f: run.files.map((f) => (f.bytes ? [f.path, "", toBase64Url(f.bytes)] : [f.path, f.text])),
    i: run.stdin,
    a: run.args,
    s: run.seed
  };
}

// The JSON value after prefix in a fragment: {value} or {error} (a plain sentence), or null when
// the fragment is not of that kind.
function readFragment(hash, prefix, what) {
  hash = String(hash || "");
  if (!hash.startsWith(prefix)) return null;
  if (hash.length > MAX_LINK)
    return {error: "the link is too long (" + hash.length + " characters)"};
  let value;
  try {
    const bytes = fromBase64Url(hash.slice(prefix.length));
    value = JSON.parse(new TextDecoder("utf-8", {fatal: true}).decode(bytes));
  } catch (e) {
    return {error: "the link is damaged: " + (e.message || "it cannot be read")};
  }
  if (!value || typeof value !== "object" || Array.isArray(value))
    return {error: "the link holds no " + what};
  return {value: value};
}

function writeFragment(prefix, value) {
  return prefix + toBase64Url(new TextEncoder().encode(JSON.stringify(value)));
}

const isText = (x) => typeof x === "string";
const isStep = (x) => Number.isInteger(x) && x >= 0;

function damaged(problems) {
  return {error: "the link is damaged: " + problems.join(", ")};
}

// What is wrong with a run's fields (runFields), each a few words.
function runProblems(value) {
  const problems = [];
  const isFile = (f) => Array.isArray(f) && (f.length === 2 || f.length === 3) && f.every(isText);
  if (!Array.isArray(value.f) || !value.f.every(isFile)) problems.push("no list of files");
  if (!isText(value.i)) problems.push("no typed answers");
  if (!Array.isArray(value.a) || !value.a.every(isText)) problems.push("no arguments");
  if (!isText(value.s)) problems.push("no seed");
  return problems;
}

// A run's inputs from its checked fields: {files, stdin, args, seed}; throws when a file's bytes
// cannot be read.
function runOf(value) {
  return {
    files: value.f.map(
        (f) =>
            (f.length === 3 ? {path: f[0], bytes: fromBase64Url(f[2])} : {path: f[0], text: f[1]})),
    stdin: value.i,
    args: value.a,
    seed: value.s
  };
}

// The run a fragment holds: {run} or {error} (a plain sentence), or null when it holds none.
function decode(hash) {
  const read = readFragment(hash, "#run=", "run");
  if (!read || read.error) return read;
  const value = read.value;
  const problems = [];
  if (!isText(value.p)) problems.push("no program");
  problems.push(...runProblems(value));
  if (!isStep(value.t)) problems.push("no step");
  if (problems.length) return damaged(problems);
  let inputs;
  try {
    inputs = runOf(value);
  } catch (e) {
    return damaged(["a file's bytes cannot be read"]);
  }
  return {run: Object.assign({program: value.p}, inputs, {step: value.t})};
}

// The fragment ("#explore=...") for an Explore session: {program, script, step}.
function encodeExplore(session) {
  return writeFragment("#explore=", {p: session.program, s: session.script, t: session.step});
}

// The session a fragment holds: {session} or {error}, or null when it holds none.
function decodeExplore(hash) {
  const read = readFragment(hash, "#explore=", "session");
  if (!read || read.error) return read;
  const value = read.value;
  const problems = [];
  if (!isText(value.p)) problems.push("no program");
  if (!isText(value.s)) problems.push("no script");
  if (!isStep(value.t)) problems.push("no step");
  if (problems.length) return damaged(problems);
  return {session: {program: value.p, script: value.s, step: value.t}};
}

// The fragment ("#compare=...") for a Compare session: {pair, sorts: [left, right], seed, lines:
// [[left line, right line], ...], step}.
function encodeCompare(session) {
  return writeFragment(
      "#compare=",
      {p: session.pair, o: session.sorts, s: session.seed, l: session.lines, t: session.step});
}

// The Compare session a fragment holds: {compare} or {error}, or null when it holds none.
function decodeCompare(hash) {
  const read = readFragment(hash, "#compare=", "comparison");
  if (!read || read.error) return read;
  const value = read.value;
  const problems = [];
  if (!isText(value.p)) problems.push("no pair");
  if (!Array.isArray(value.o) || value.o.length !== 2 || !value.o.every(isText))
    problems.push("no sorts");
  if (!Number.isInteger(value.s) || value.s < 0 || value.s > 4294967295) problems.push("no seed");
  if (!Array.isArray(value.l) ||
      !value.l.every((l) => Array.isArray(l) && l.length === 2 && isText(l[0]) && isText(l[1])))
    problems.push("no operations");
  if (!isStep(value.t)) problems.push("no step");
  if (problems.length) return damaged(problems);
  return {compare: {pair: value.p, sorts: value.o, seed: value.s, lines: value.l, step: value.t}};
}

// The fragment ("#practice=...") for a Practice exercise: {program, source, kinds, step}, where
// source is {kind: "sample"}, {kind: "input", run: {files, stdin, args, seed}}, {kind:
// "session", script} or {kind: "generated", size, kind, seed, then}.
function encodePractice(exercise) {
  const source = exercise.source;
  const value = {p: exercise.program, o: source.kind, k: exercise.kinds, t: exercise.step};
  if (source.kind === "input") value.r = runFields(source.run);
  if (source.kind === "session") value.s = source.script;
  if (source.kind === "generated")
    value.g = [source.size, source.inputKind, source.seed, source.then];
  return writeFragment("#practice=", value);
}

const PRACTICE_SOURCES = ["sample", "input", "session", "generated"];

// The exercise a fragment holds: {practice} or {error}, or null when it holds none.
function decodePractice(hash) {
  const read = readFragment(hash, "#practice=", "exercise");
  if (!read || read.error) return read;
  const value = read.value;
  const problems = [];
  if (!isText(value.p)) problems.push("no program");
  if (!PRACTICE_SOURCES.includes(value.o)) problems.push("no source");
  if (!Array.isArray(value.k) || !value.k.every(isText)) problems.push("no kinds of step");
  if (!isStep(value.t)) problems.push("no step");
  if (value.o === "input") {
    if (!value.r || typeof value.r !== "object" || Array.isArray(value.r))
      problems.push("no inputs");
    else
      problems.push(...runProblems(value.r));
  }
  if (value.o === "session" && !isText(value.s)) problems.push("no script");
  const g = value.g;
  if (value.o === "generated" &&
      !(Array.isArray(g) && g.length === 4 && Number.isInteger(g[0]) && g[0] >= 1 && g[0] <= 1000 &&
        isText(g[1]) && isText(g[2]) && isText(g[3])))
    problems.push("no generated input");
  if (problems.length) return damaged(problems);
  let source = {kind: value.o};
  try {
    if (value.o === "input") source.run = runOf(value.r);
  } catch (e) {
    return damaged(["a file's bytes cannot be read"]);
  }
  if (value.o === "session") source.script = value.s;
  if (value.o === "generated")
    source = {kind: "generated", size: g[0], inputKind: g[1], seed: g[2], then: g[3]};
  return {practice: {program: value.p, source: source, kinds: value.k.slice(), step: value.t}};
}

const Share = {
  encode: encode,
  decode: decode,
  encodeExplore: encodeExplore,
  decodeExplore: decodeExplore,
  encodeCompare: encodeCompare,
  decodeCompare: decodeCompare,
  encodePractice: encodePractice,
  decodePractice: decodePractice,
  MAX_LINK: MAX_LINK
};
export default Share;
