// One run of one program, in its own worker: the page starts a worker per run and ends it to stop
// a run. The job names the program, its arguments, environment, input files and typed answers; the
// answer is the standard output byte for byte, the exit status and the files the run left behind.
import {loadFactory} from "./program_module.js";
import Trace from "./trace.js";

const WORK_DIR = "/work";
const LOG_PATH = "/observe.log";
// The most marks the page keeps of one run; the rest are left out, and the page says so.
const MAX_MARKS = 1500000;

// Every file under dir, as [relative path, bytes] pairs, folders descended.
function listFiles(FS, dir, prefix, found) {
  for (const name of FS.readdir(dir)) {
    if (name === "." || name === "..") continue;
    const path = dir + "/" + name;
    const stat = FS.stat(path);
    if (FS.isDir(stat.mode)) {
      listFiles(FS, path, prefix + name + "/", found);
    } else {
      found.push({path: prefix + name, bytes: FS.readFile(path)});
    }
  }
  return found;
}

// Writes one input file (or folder, for a name that ends in '/') under the working folder.
function placeInput(FS, file) {
  const parts = file.path.split("/");
  const isDir = file.path.endsWith("/");
  if (isDir) parts.pop();
  let dir = WORK_DIR;
  const last = isDir ? parts.length : parts.length - 1;
  for (let i = 0; i < last; i++) {
    dir += "/" + parts[i];
    try {
      FS.mkdir(dir);
    } catch (e) { /* already there */
    }
  }
  if (!isDir) FS.writeFile(WORK_DIR + "/" + file.path, file.bytes);
}

self.onmessage = async (event) => {
  const job = event.data;
  const stdout = [];
  const stderr = [];
  let stdinAt = 0;
  let finished = false;
  let module = null;

  function finish(status, note) {
    if (finished) return;
    finished = true;
    let files = [];
    try {
      files = listFiles(module.FS, WORK_DIR, "", []);
    } catch (e) { /* no file system */
    }
    // The observation log, parsed here so that the page gets a few compact arrays.
    let log = null;
    const transfer = [];
    let logBytes = null;
    try {
      logBytes = module.FS.readFile(LOG_PATH);
    } catch (e) { /* the program wrote no log */
    }
    if (logBytes) {
      log = Trace.parseLog(new TextDecoder("latin1").decode(logBytes), job.maxMarks || MAX_MARKS);
      for (const key of ["markSite", "markOffset", "valueStart", "values", "valueKinds"])
        transfer.push(log[key].buffer);
    }
    self.postMessage(
        {
          stdout: Uint8Array.from(stdout),
          stderr: Uint8Array.from(stderr),
          status: status,
          note: note || "",
          files: files,
          log: log,
        },
        transfer);
  }

  let createTestBed = null;
  try {
    createTestBed = await loadFactory("programs/" + job.program + ".js", "createTestBed");
  } catch (error) {
    // A module that cannot be loaded fails the run, as a script the worker cannot import would.
    setTimeout(() => {
      throw error;
    });
    return;
  }
  createTestBed({
    arguments: job.args,
    print: () => {},
    printErr: () => {},
    preRun: [(M) => {
      module = M;
      // The recorder of the marks asks how much standard output came before each line of its log.
      M.observeOutputLength = () => stdout.length;
      M.FS.init(
          () => (stdinAt < job.stdin.length ? job.stdin[stdinAt++] : null),
          (byte) => {
            if (byte !== null && byte !== undefined) stdout.push(byte & 255);
          },
          (byte) => {
            if (byte !== null && byte !== undefined) stderr.push(byte & 255);
          });
      M.FS.mkdir(WORK_DIR);
      for (const file of job.files) placeInput(M.FS, file);
      M.FS.chdir(WORK_DIR);
      for (const key of Object.keys(job.env)) M.ENV[key] = job.env[key];
    }],
    onExit: (status) => finish(status),
    onAbort: (what) => finish(134, "aborted: " + what),
  }).then((M) => {
    module = M;
    // A main that returned without calling exit still ends the run.
    setTimeout(() => finish(M.EXITSTATUS !== undefined ? M.EXITSTATUS : 0), 0);
  }, (error) => finish(134, String(error)));
};
