// "Open recorded run": the header's file chooser, and files dropped anywhere on the page. One
// recorded run (grader/record.py's file; recorded_run.js reads it) opens in Run mode as a live run
// shows: its inputs in the Input panel, its trace, and every printed and inner step with its
// picture, source line and counters, drawn from the output, log and states the file holds; the
// page runs nothing (Run runs its inputs again, live). Two runs of one case open side by side in
// Compare (compare_records.js). A file the page cannot use is named with its reason, and nothing
// of it is drawn.

import {closeRecordPair, initRecordPair, showRecordPair} from "./compare_records.js";
import {$} from "./dom.js";
import {setMode} from "./explore_ui.js";
import {addFileEditor, buildJob, decoder, loadSample} from "./inputs.js";
import {settings, state} from "./page_state.js";
import {aboutRun, openRecordedFile} from "./recorded_run.js";
import {stopRun} from "./run.js";
import Trace from "./trace.js";
import {player, showTrace} from "./view.js";

// As many marks as a run in the page keeps (runner.js).
const MAX_MARKS = 1500000;

function say(text, outcome) {
  $("record-message").textContent = text;
  document.body.dataset.record = outcome;
}

// Opens the files chosen or dropped: one run, or two side by side.
export async function openRecordFiles(files) {
  files = Array.from(files);
  if (!files.length) return;
  say("Opening " + files.map((f) => f.name).join(" and ") + "…", "opening");
  if (files.length > 2) {
    refused(
        files.length + " files were given: open one recorded run, or two of one case to set " +
        "them side by side.");
    return;
  }
  const read = await Promise.all(files.map((f) => openRecordedFile(f)));
  const bad = read.findIndex((r) => r.error);
  if (bad >= 0) {
    refused(files[bad].name + " could not be opened: " + read[bad].error + ".");
    return;
  }
  const runs = read.map((r) => r.run);
  if (runs.length === 2 && runs[0].program !== runs[1].program) {
    refused(
        "These two runs are of different programs (" + runs[0].program + " and " + runs[1].program +
        "): only two runs of one program are set side by side.");
    return;
  }
  try {
    if (runs.length === 1) {
      await openRun(runs[0], files[0].name);
    } else {
      await openPair(runs, files.map((f) => f.name));
    }
  } catch (error) {
    // A log the beds cannot replay (a file written by hand, say): nothing is left drawn.
    refused(
        files.map((f) => f.name).join(" and ") +
        " could not be shown: " + (error && error.message ? error.message : String(error)) + ".");
  }
}

// The Run mode, empty, with the reason a file was refused.
function refused(reason) {
  setMode("run", true);
  closeRecordPair();
  clearRun();
  showTrace(new Uint8Array(0), $("program").value, null);
  $("status").textContent = "Nothing was opened.";
  say(reason, "refused");
}

function clearRun() {
  stopRun("");
  player.pause();
  state.lastRun = null;
  state.lastJob = null;
  for (const url of state.downloads) URL.revokeObjectURL(url);
  state.downloads = [];
  $("written").replaceChildren();
}

// The recorded inputs in the Input panel, as a run of them would take them.
function showInputs(run) {
  $("program").value = run.program;
  loadSample();
  $("files").replaceChildren();
  for (const file of run.inputs.files)
    addFileEditor(
        file.bytes === null ? file.path + "/" : file.path, file.bytes || new Uint8Array(0));
  const stdin = decoder.decode(run.inputs.stdin);
  $("stdin").value = stdin;
  if (stdin !== "") $("stdin-box").hidden = false;
  $("args").value = run.inputs.args.join("\n");
  if (run.inputs.args.length) $("args-box").hidden = false;
  $("verbose").checked = run.inputs.args.includes("-v");
  $("seed").value = run.inputs.env.TESTBED_SEED || "";
}

function fileLink(file) {
  const url = URL.createObjectURL(new Blob([file.bytes], {type: "application/octet-stream"}));
  state.downloads.push(url);
  const link = document.createElement("a");
  link.href = url;
  link.download = file.path.replace(/.*\//, "");
  link.textContent =
      "Download " + file.path + " (" + file.bytes.length + " bytes, left by the run)";
  link.dataset.path = file.path;
  link.className = "written-file";
  return link;
}

function parsedLog(run) {
  return run.log === "" ? null : Trace.parseLog(run.log, settings.maxMarks || MAX_MARKS);
}

// One run, as Run shows a live one.
export async function openRun(run, name) {
  setMode("run", true);
  closeRecordPair();
  clearRun();
  showInputs(run);
  const log = parsedLog(run);
  const status = run.ended.signal ? 128 + run.ended.signal : run.ended.status;
  state.lastRun = {program: run.program, stdout: run.stdout, status: status, files: run.files, log};
  state.lastJob = buildJob();
  for (const file of run.files) {
    const input = run.inputs.files.find((f) => f.path === file.path);
    if (file.bytes === null ||
        (input && input.bytes && input.bytes.length === file.bytes.length &&
         input.bytes.every((b, i) => b === file.bytes[i])))
      continue;
    $("written").append(fileLink(file));
  }
  $("status").textContent = "Recorded run, nothing run here: " + aboutRun(run) +
      (run.ended.signal ? "; the trace and its steps stop where it crashed" : "") + ".";
  say("Opened " + name + ": " + aboutRun(run) + ".", "opening");
  await showTrace(run.stdout, run.program, log);
  document.body.dataset.record = "run";
}

// Two runs side by side, the suite's on the left where one of them is.
export async function openPair(runs, names) {
  const order = runs[1].build === "reference" && runs[0].build !== "reference" ? [1, 0] : [0, 1];
  setMode("compare", true);
  clearRun();
  $("compare").hidden = true;
  $("compare-view").hidden = true;
  $("records-view").hidden = false;
  say("Opened " + order.map((i) => names[i]).join(" and ") + " side by side.", "opening");
  const first = await showRecordPair(
      order.map((i) => runs[i]), order.map((i) => names[i]), settings.maxMarks || MAX_MARKS);
  say("Opened " + order.map((i) => names[i]).join(" and ") + " side by side: " +
          (first ? "they first differ at printed step " + (first.step + 1) + "." :
                   "they do not differ."),
      "pair");
}

export function initRecords() {
  initRecordPair();
  $("open-record-button").onclick = () => $("open-record").click();
  $("open-record").onchange = async (event) => {
    const files = Array.from(event.target.files);
    event.target.value = "";
    await openRecordFiles(files);
  };
  $("records-close").onclick = () => setMode("compare");
  // Files dropped on the Input panel's own chooser are its input files, not recorded runs.
  const carriesFiles = (event) => event.dataTransfer &&
      Array.from(event.dataTransfer.types || []).includes("Files") &&
      !(event.target && event.target.type === "file" && event.target.id !== "open-record");
  document.addEventListener("dragover", (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = "copy";
  });
  document.addEventListener("drop", (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    openRecordFiles(event.dataTransfer.files);
  });
}
