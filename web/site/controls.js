// The Run mode's controls: the program, the input's buttons, Run and Stop, the player's buttons,
// the speed and the keys.

import {$} from "./dom.js";
import {initExport} from "./export.js";
import {addFileEditor, loadSample, setVerbose} from "./inputs.js";
import {initLinks, openLink} from "./links.js";
import {settings, state} from "./page_state.js";
import Playback from "./player.js";
import {PROGRAMS} from "./program_table.js";
import {run, stopRun} from "./run.js";
import {frameCount, player, showFrame} from "./view.js";
import {initZoom, zoomKey} from "./zoom_ui.js";

export function initControls() {
  const select = $("program");
  for (const name of Object.keys(PROGRAMS)) {
    const option = document.createElement("option");
    option.value = name;
    option.textContent = name;
    select.append(option);
  }
  // A program chosen opens with its sample run.
  select.onchange = () => {
    loadSample();
    run();
  };
  $("reset").onclick = loadSample;
  $("add-file").onclick = () => addFileEditor("", new Uint8Array(0)).querySelector(".name").focus();
  $("load-file").onchange = async (event) => {
    for (const file of event.target.files)
      addFileEditor(file.name, new Uint8Array(await file.arrayBuffer()));
    event.target.value = "";
  };
  $("verbose").onchange = () => setVerbose($("verbose").checked);
  $("run").onclick = run;
  $("stop").onclick = () => {
    stopRun("Stopped.");
    document.body.dataset.run = "stopped";
  };
  $("first").onclick = () => showFrame(0);
  $("prev").onclick = () => showFrame(state.frame - 1);
  $("next").onclick = () => showFrame(state.frame + 1);
  $("last").onclick = () => showFrame(frameCount() - 1);
  $("play").onclick = () => player.play();
  $("pause").onclick = () => player.pause();
  $("timeline").oninput = () => showFrame(Number($("timeline").value));
  $("hide-marks").onchange = () =>
      $("source-lines").classList.toggle("hide-marks", $("hide-marks").checked);
  if (settings.reducedMotion) $("speed").value = 0;
  const showSpeed = () => {
    $("speed-label").textContent = Playback.rateLabel($("speed").value);
    $("speed").setAttribute("aria-valuetext", Playback.rateLabel($("speed").value));
  };
  $("speed").oninput = showSpeed;
  showSpeed();
  document.addEventListener("keydown", (event) => {
    const tag = event.target.tagName;
    if (tag === "TEXTAREA" || tag === "SELECT" ||
        (tag === "INPUT" && event.target.type !== "range") ||
        (tag === "BUTTON" && event.key === " ")) {
      return;
    }
    const moves = {ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1};
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    if (zoomKey(event)) {
      // zoomed or panned
    } else if (
        document.body.dataset.mode === "practice" && document.body.dataset.practice !== "done") {
      return;  // an exercise plays and stops on its own (practice_ui.js)
    } else if (event.key in moves) {
      player.pause();
      showFrame(state.frame + moves[event.key]);
    } else if (event.key === "Home") {
      showFrame(0);
    } else if (event.key === "End") {
      showFrame(frameCount() - 1);
    } else if (event.key === " ") {
      player.toggle();
    } else {
      return;
    }
    event.preventDefault();
  });
  const wanted = new URLSearchParams(location.search).get("program");
  if (wanted && PROGRAMS[wanted]) select.value = wanted;
  initZoom();
  initExport();
  initLinks();
  if (!openLink()) {
    loadSample();
    showFrame(0);
    run();
  }
}
