// A program's WebAssembly Explore module (build-web/site/programs/PROGRAMExplore.js, the very
// module the page runs) opened under node: the module and its two calls a session makes at every
// line, run(line) (the answer) and takeLog() (the log's lines since the last call). The module is
// a CommonJS script in a tree whose package.json makes .js files ES modules: it is required from
// a copy whose name says what it is, in a folder of its own removed when node exits.
import assert from "node:assert";
import fs from "node:fs";
import {createRequire} from "node:module";
import os from "node:os";
import path from "node:path";

const require = createRequire(import.meta.url);
let copies = null;

// output: {stdout, stderr}, each given the module's output byte by byte.
export async function openExploreModule(siteDir, program, output) {
  const modulePath = path.join(siteDir, "programs", `${program}Explore.js`);
  assert.ok(fs.existsSync(modulePath), `${modulePath} is missing: build it with make web`);
  if (!copies) {
    copies = fs.mkdtempSync(path.join(os.tmpdir(), "explore-modules-"));
    process.on("exit", () => fs.rmSync(copies, {recursive: true, force: true}));
    // Each module instance adds its own process handlers (Emscripten under node): a run opens
    // a few dozen.
    process.setMaxListeners(64);
  }
  const script = path.join(copies, `${program}Explore.cjs`);
  if (!fs.existsSync(script)) fs.copyFileSync(modulePath, script);
  const module = await require(script)(output || {stdout: () => {}, stderr: () => {}});
  return {
    module: module,
    run: module.cwrap("exploreRun", "string", ["string"]),
    takeLog: module.cwrap("exploreTakeLog", "string", [])
  };
}
