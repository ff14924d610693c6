// A recorded run (version 1, as grader/record.py writes it; docs/ARCHITECTURE.md, "Recorded
// runs") read from a file's text into what the page shows: its program, inputs, standard output,
// end, files and observation log. The file is only ever data: it is parsed as JSON, every field's
// type is checked, every byte field must be base64, every log line must be one the recorder
// writes; nothing in it is run, and the page sets its names as text. A file that is damaged, too
// large or of another version is refused with one plain sentence. Runs in the page and under node
// (grader/first_difference.js).
import {BEDS} from "./program_folders.js";

export const FORMAT = "testbed-recorded-run";
export const VERSION = 1;
// The largest file the page opens: a run that prints megabytes and reports millions of marks
// stays well within it (the grader keeps at most 64 MB of a run's output).
export const MAX_BYTES = 64 * 1024 * 1024;
// The builds a run can be of.
const BUILDS = ["reference", "module", "submitted"];

// A few signals by name, as a crash is told.
const SIGNALS = {
  4: "SIGILL, an illegal instruction",
  6: "SIGABRT, an abort",
  7: "SIGBUS, a bus error",
  8: "SIGFPE, an arithmetic error",
  9: "SIGKILL, killed",
  11: "SIGSEGV, a segmentation fault",
  15: "SIGTERM, terminated"
};

// How a run ended, in words: "status 0", "signal 11 (SIGSEGV, a segmentation fault)".
export function endedText(ended) {
  if (ended && Number.isInteger(ended.signal))
    return "signal " + ended.signal +
        (SIGNALS[ended.signal] ? " (" + SIGNALS[ended.signal] + ")" : "");
  if (ended && Number.isInteger(ended.status)) return "status " + ended.status;
  return "no exit status (the run was stopped)";
}

function isObject(value) {
  return value !== null && typeof value === "object" && !Array.isArray(value);
}

class Refused extends Error {}

function refuse(reason) {
  throw new Refused(reason);
}

// The bytes of a base64 text; anything else in the field refuses the file.
function bytesOf(text, field) {
  if (typeof text !== "string") refuse("its field " + field + " is not a text");
  if (text.length % 4 !== 0 || !/^[A-Za-z0-9+/]*={0,2}$/.test(text))
    refuse("its field " + field + " is not base64");
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// A field of files: each path with its bytes, or null for a folder.
function filesOf(value, field) {
  if (!isObject(value)) refuse("its field " + field + " is not an object of files");
  return Object.keys(value).sort().map(
      (path) => ({
        path: path,
        bytes: value[path] === null ? null : bytesOf(value[path], field + " (" + path + ")")
      }));
}

function textsOf(value, field) {
  if (!Array.isArray(value) || !value.every((x) => typeof x === "string"))
    refuse("its field " + field + " is not a list of texts");
  return value.slice();
}

// A value of a mark or state as the recorder writes it: ".", "=" and a name, or a number (the
// C++'s %.17g, infinities and not-a-number included).
const VALUE = /^(\.|=.*|[-+]?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?|[-+]?(inf|nan))$/i;

// Every line of the log one the recorder writes (observe/Observe_Record.h), each mark of a site
// named before it; answers the log's text.
function checkedLog(text) {
  if (typeof text !== "string") refuse("its field log is not a text");
  const sites = new Set();
  let start = 0;
  let number = 0;
  while (start < text.length) {
    let end = text.indexOf("\n", start);
    if (end < 0) end = text.length;
    const line = text.slice(start, end);
    start = end + 1;
    number++;
    if (line === "") continue;
    const words = line.split(" ");
    const bad = (why) => refuse("its log is damaged at line " + number + " (" + why + ")");
    if (!/^\d+$/.test(words[0])) bad("no output offset");
    const kind = words[1];
    if (kind === "site") {
      if (words.length < 7 || !/^\d+$/.test(words[2]) || !/^\d+$/.test(words[5]))
        bad("a site without its number, operation, file, line and function");
      sites.add(words[2]);
    } else if (kind === "mark") {
      if (!sites.has(words[2])) bad("a mark of no site named before it");
      for (let i = 3; i < words.length; i++)
        if (!VALUE.test(words[i])) bad("a value that is no number, name or \".\"");
    } else if (kind === "state") {
      if (words.length < 3 || !/^[a-z][a-z-]*$/.test(words[2])) bad("a state without its kind");
      for (let i = 3; i < words.length; i++)
        if (!VALUE.test(words[i])) bad("a value that is no number, name or \".\"");
    } else if (kind === "limit") {
      if (words.length !== 3 || !/^\d+$/.test(words[2])) bad("a limit without its count");
    } else {
      bad("a line that is no site, mark, state or limit");
    }
  }
  return text;
}

function endedOf(value) {
  if (!isObject(value)) refuse("its field ended is not an object");
  const keys = Object.keys(value);
  if (keys.length === 1 && keys[0] === "signal" && Number.isInteger(value.signal) &&
      value.signal > 0)
    return {signal: value.signal};
  if (keys.length === 1 && keys[0] === "status" &&
      (value.status === null || Number.isInteger(value.status)))
    return {status: value.status};
  refuse("its field ended holds neither an exit status nor a signal");
}

// The run in a recorded run's text: {run} or {error} (a plain sentence). A text longer than
// limit characters is refused unread.
export function readRecordedRun(text, limit) {
  const most = limit || MAX_BYTES;
  if (typeof text !== "string") return {error: "it is not a text"};
  if (text.length > most)
    return {
      error: "it is too large (" + sizeText(text.length) + "; the page opens " + sizeText(most) +
          " at most)"
    };
  let value;
  try {
    value = JSON.parse(text);
  } catch (e) {
    return {error: "it is not JSON (" + e.message + ")"};
  }
  try {
    return {run: runOf(value)};
  } catch (e) {
    if (e instanceof Refused) return {error: e.message};
    throw e;
  }
}

function runOf(value) {
  if (!isObject(value) || value.format !== FORMAT)
    refuse("it is not a recorded run (no \"format\": \"" + FORMAT + "\")");
  if (typeof value.version !== "number") refuse("its field version is not a number");
  if (value.version !== VERSION)
    refuse("it is of version " + value.version + "; this page reads version " + VERSION);
  if (typeof value.program !== "string") refuse("its field program is not a text");
  if (!Object.prototype.hasOwnProperty.call(BEDS, value.program))
    refuse("it is a run of a program this page does not have");
  if (!BUILDS.includes(value.build)) refuse("its field build is none of " + BUILDS.join(", "));
  if (typeof value.case !== "string") refuse("its field case is not a text");
  const inputs = value.inputs;
  if (!isObject(inputs)) refuse("its field inputs is not an object");
  if (!isObject(inputs.env) || !Object.values(inputs.env).every((x) => typeof x === "string"))
    refuse("its field inputs.env is not an object of texts");
  return {
    program: value.program,
    build: value.build,
    caseName: value.case,
    inputs: {
      files: filesOf(inputs.files, "inputs.files"),
      stdin: bytesOf(inputs.stdin, "inputs.stdin"),
      args: textsOf(inputs.args, "inputs.args"),
      env: Object.assign({}, inputs.env)
    },
    stdout: bytesOf(value.stdout, "stdout"),
    ended: endedOf(value.ended),
    limits: textsOf(value.limits, "limits"),
    files: filesOf(value.files, "files"),
    log: checkedLog(value.log)
  };
}

export function sizeText(bytes) {
  return bytes >= 1024 * 1024 ? (bytes / 1024 / 1024).toFixed(1) + " MB" :
                                bytes.toLocaleString("en") + " bytes";
}

// A file chosen or dropped (a Blob): refused by its size before a byte of it is read.
export async function openRecordedFile(file, limit) {
  const most = limit || MAX_BYTES;
  if (file.size > most)
    return {
      error: "it is too large (" + sizeText(file.size) + "; the page opens " + sizeText(most) +
          " at most)"
    };
  let text;
  try {
    text = await file.text();
  } catch (e) {
    return {error: "it could not be read (" + (e.message || e) + ")"};
  }
  return readRecordedRun(text, most);
}

// What the run is, in a few words: "BstBed on sample_file, module build, ended by signal 11 (...)".
export function aboutRun(run) {
  const end =
      run.ended.signal ? "ended by " + endedText(run.ended) : "ended with " + endedText(run.ended);
  return run.program + " on " + (run.caseName || "a case") + ", " + run.build + " build, " + end +
      (run.limits.length ? ", limits hit: " + run.limits.join(", ") : "");
}

const RecordedRun = {
  FORMAT: FORMAT,
  VERSION: VERSION,
  MAX_BYTES: MAX_BYTES,
  readRecordedRun: readRecordedRun,
  openRecordedFile: openRecordedFile,
  endedText: endedText,
  aboutRun: aboutRun,
  sizeText: sizeText
};
export default RecordedRun;
