// Links to a run (#run=) or an Explore session (#explore=) at the step shown, "Copy link", and a
// run's link opened.

import {$} from "./dom.js";
import {Explore} from "./explore.js";
import {addFileEditor, decoder, encoder, loadSample} from "./inputs.js";
import {state} from "./page_state.js";
import {practiceLink} from "./practice_ui.js";
import {PROGRAMS} from "./program_table.js";
import {run, sameBytes} from "./run.js";
import Share from "./share.js";

// The address of the latest run's inputs at the step shown.
export function linkNow() {
  if ($("mode").value === "practice") return practiceLink();
  if ($("mode").value === "explore") {
    return location.href.replace(/#.*/, "") +
        Share.encodeExplore({program: Explore.program, script: Explore.script, step: state.frame});
  }
  const job = state.lastJob;
  if (!job) return "";
  const hash = Share.encode({
    program: job.program,
    files: job.files.map((f) => {
      // A file whose bytes a text would not give back exactly travels as its bytes.
      const text = decoder.decode(f.bytes);
      return sameBytes(encoder.encode(text), f.bytes) ? {path: f.path, text: text} :
                                                        {path: f.path, bytes: f.bytes};
    }),
    stdin: decoder.decode(job.stdin),
    args: job.args,
    seed: job.env.TESTBED_SEED || "",
    step: state.frame
  });
  return location.href.replace(/#.*/, "") + hash;
}

// The inputs of a link put in the form and run; a link that cannot be used opens the sample run
// and says why.
export function openLink() {
  const shared = Share.decode(location.hash);
  if (!shared) return false;
  let why = shared.error;
  if (shared.run && !PROGRAMS[shared.run.program]) why = "the link names no program of this page";
  if (why) {
    $("link-message").textContent =
        "This link could not be opened (" + why + "); the sample run is shown instead.";
    return false;
  }
  const r = shared.run;
  $("program").value = r.program;
  loadSample();
  $("files").replaceChildren();
  for (const f of r.files) addFileEditor(f.path, f.bytes || encoder.encode(f.text));
  $("stdin").value = r.stdin;
  $("args").value = r.args.join("\n");
  $("verbose").checked = r.args.includes("-v");
  $("seed").value = r.seed;
  run(r.step);
  return true;
}

export function initLinks() {
  $("copy-link").onclick = () => {
    const link = linkNow();
    $("link").value = link;
    if (!link) return;
    history.replaceState(null, "", link.replace(/^[^#]*/, ""));
    if (navigator.clipboard) navigator.clipboard.writeText(link).catch(() => {});
    const what = {explore: "session", practice: "exercise"}[$("mode").value] || "run";
    $("link-message").textContent =
        "Link to this " + what + " at step " + (state.frame + 1) + " copied.";
  };
}
