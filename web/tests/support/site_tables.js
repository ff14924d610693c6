// The two tables the web build writes into the site (programs.js from tools/programs.tsv,
// sources.js from the compiled sources), written here when a site lacks them, so that the browser
// tests run on a site built before the build wrote them.
import fs from "node:fs";
import path from "node:path";

import {readPrograms} from "./programs.js";

function writeMissingTables(root, siteDir) {
  const written = [];
  const programsFile = path.join(siteDir, "programs.js");
  if (!fs.existsSync(programsFile)) {
    fs.writeFileSync(
        programsFile,
        "export const PROGRAMS_TABLE = " + JSON.stringify(readPrograms(root)) + ";\n");
    written.push("programs.js");
  }
  const sourcesFile = path.join(siteDir, "sources.js");
  if (!fs.existsSync(sourcesFile)) {
    const sources = {};
    for (const folder of fs.readdirSync(root).sort()) {
      const dir = path.join(root, folder);
      if (!fs.statSync(dir).isDirectory() || !fs.existsSync(path.join(dir, "CMakeLists.txt")))
        continue;
      for (const name of fs.readdirSync(dir).sort()) {
        if (/\.(cpp|h)$/.test(name))
          sources[folder + "/" + name] = fs.readFileSync(path.join(dir, name), "utf8");
      }
    }
    fs.writeFileSync(sourcesFile, "export const SOURCES = " + JSON.stringify(sources) + ";\n");
    written.push("sources.js");
  }
  return written;
}

export {writeMissingTables};
