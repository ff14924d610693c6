// The Input panel: the program's input files, its arguments, typed answers and seed, as a job for
// the run's worker.

import {$} from "./dom.js";
import {settings} from "./page_state.js";
import {PROGRAMS} from "./program_table.js";

export const encoder = new TextEncoder();

export const decoder = new TextDecoder("utf-8");

// A byte string (each character one byte) from the sample data, as bytes.
export function latin1Bytes(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 255;
  return bytes;
}

// One editable input file: its name, its text, and the exact bytes when it came from disk and has
// not been edited since (a text area turns CR LF into LF, so such bytes are kept aside).
export function addFileEditor(name, bytes) {
  const box = document.createElement("div");
  box.className = "file";
  const nameInput = document.createElement("input");
  nameInput.type = "text";
  nameInput.className = "name";
  nameInput.value = name;
  nameInput.setAttribute("aria-label", "file name");
  const remove = document.createElement("button");
  remove.type = "button";
  remove.textContent = "Remove";
  remove.onclick = () => box.remove();
  const note = document.createElement("div");
  note.className = "note";
  const area = document.createElement("textarea");
  area.setAttribute("aria-label", "file contents");
  area.rows = 8;
  area.spellcheck = false;
  area.value = decoder.decode(bytes);
  box.rawBytes = null;
  const shown = encoder.encode(area.value.replace(/\r\n?/g, "\n"));
  if (shown.length !== bytes.length || shown.some((b, i) => b !== bytes[i])) {
    box.rawBytes = bytes;
    note.textContent = "Holds the file's exact bytes (" + bytes.length +
        "), line ends and all; editing the text replaces them.";
  }
  area.addEventListener("input", () => {
    box.rawBytes = null;
    note.textContent = "";
  });
  box.append(nameInput, remove, note, area);
  box.getFile = () =>
      ({path: nameInput.value, bytes: box.rawBytes ? box.rawBytes : encoder.encode(area.value)});
  $("files").append(box);
  return box;
}

export function loadSample() {
  const name = $("program").value;
  const info = PROGRAMS[name];
  if (!info) return;
  $("about").textContent = info.about;
  $("files").replaceChildren();
  for (const path of info.files) addFileEditor(path, latin1Bytes(settings.samples[path] || ""));
  $("stdin").value = info.stdin ? settings.samples[info.stdin] || "" : "";
  $("stdin-box").hidden = !info.stdin;
  $("args-box").hidden = !info.args.length && !info.verbose;
  $("verbose-box").hidden = !info.verbose;
  $("args").value = info.args.join("\n");
  $("verbose").checked = false;
  $("seed").value = "2026";
}

function currentArgs() {
  const text = $("args").value;
  return text === "" ? [] : text.replace(/\n$/, "").split("\n");
}

// The -v switch adds or drops the argument -v.
export function setVerbose(on) {
  const args = currentArgs().filter((a) => a !== "-v");
  if (on) args.push("-v");
  $("args").value = args.join("\n");
}

export function buildJob() {
  const program = $("program").value;
  const env = {};
  if ($("seed").value !== "") env.TESTBED_SEED = $("seed").value;
  const files =
      Array.from($("files").children).map((box) => box.getFile()).filter((f) => f.path !== "");
  return {
    program: program,
    args: $("args-box").hidden ? [] : currentArgs(),
    env: env,
    files: files,
    stdin: $("stdin-box").hidden ? new Uint8Array(0) : encoder.encode($("stdin").value),
    maxMarks: settings.maxMarks
  };
}
