// One run of the chosen program in its own worker (runner.js): started, stopped, and its trace,
// written files and frames shown when it ends.

import {$} from "./dom.js";
import {buildJob} from "./inputs.js";
import {state} from "./page_state.js";
import {player, showFrame, showTrace} from "./view.js";

// Run stays enabled while a run goes on: pressing it again starts over with the inputs as they are.
function setRunning(running) {
  $("stop").disabled = !running;
}

export function stopRun(message) {
  if (state.worker) state.worker.terminate();
  state.worker = null;
  clearInterval(state.timer);
  setRunning(false);
  $("status").textContent = message;
}

// Runs the program on the inputs shown, showing the given step (the first if none) when done.
export function run(step) {
  const job = buildJob();
  const id = ++state.runs;
  state.lastJob = job;
  state.goTo = Number.isInteger(step) ? step : 0;
  stopRun("");
  player.pause();
  state.lastRun = null;
  for (const url of state.downloads) URL.revokeObjectURL(url);
  state.downloads = [];
  $("written").replaceChildren();
  showTrace(new Uint8Array(0), job.program, null);
  const started = performance.now();
  const worker = new Worker(new URL("runner.js", import.meta.url), {type: "module"});
  state.worker = worker;
  setRunning(true);
  document.body.dataset.run = "running";
  state.timer = setInterval(() => {
    $("status").textContent =
        "Running… " + ((performance.now() - started) / 1000).toFixed(1) + " s";
  }, 200);
  worker.onmessage = (event) => {
    const result = event.data;
    if (id !== state.runs) return;
    stopRun(
        "Ended with status " + result.status + " in " +
        ((performance.now() - started) / 1000).toFixed(2) + " s" +
        (result.note ? " (" + result.note + ")" : ""));
    finishRun(job, result, id);
  };
  // A run stopped while its worker still loads may report the load cut short: only the latest
  // run's errors count.
  worker.onerror = (event) => {
    if (id !== state.runs) return;
    stopRun("The run failed: " + event.message);
    document.body.dataset.run = "failed";
  };
  worker.postMessage(job);
}

function downloadLink(label, fileName, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], {type: "application/octet-stream"}));
  state.downloads.push(url);
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName.replace(/.*\//, "");
  link.textContent = label;
  link.dataset.path = fileName;
  return link;
}

export function sameBytes(a, b) {
  return a.length === b.length && a.every((x, i) => x === b[i]);
}

async function finishRun(job, result, id) {
  state.lastRun = {
    program: job.program,
    stdout: result.stdout,
    status: result.status,
    files: result.files,
    log: result.log
  };
  const written = $("written");
  written.append(downloadLink("Save the trace", job.program + "-trace.txt", result.stdout));
  written.lastChild.id = "trace-download";
  for (const file of result.files) {
    const input = job.files.find((f) => f.path === file.path);
    if (input && sameBytes(input.bytes, file.bytes)) continue;
    const link = downloadLink(
        "Download " + file.path + " (" + file.bytes.length + " bytes, written by the run)",
        file.path, file.bytes);
    link.className = "written-file";
    written.append(link);
  }
  await showTrace(result.stdout, job.program, result.log);
  if (id !== state.runs) return;
  if (state.goTo) showFrame(state.goTo);
  document.body.dataset.run = "done";
}
