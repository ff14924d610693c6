// One Explore session, in its own worker so that the page never waits on an operation: one
// long-lived instance of the program (programs/<Program>Explore.js) whose structure lives on
// between operations. Messages: {type: "start", program, seed} starts a session (a fresh structure
// drawing from the seed); {type: "run", line} runs one command line. Each is answered with the
// answer, the bytes the operation printed, its log (parsed, standing alone: see explore_log.js),
// its own states and the session's script.
import ExploreLog from "./explore_log.js";
import {loadFactory} from "./program_module.js";
import Trace from "./trace.js";

let program = "";
let instance = null;
let calls = null;
let output = [];  // the bytes printed by the operation running
let printed = 0;  // the bytes printed over the instance's whole life
let sessionLog = null;
let freshCommands = [];  // the commands that build their structure anew

async function load(name) {
  const createExplore = await loadFactory("programs/" + name + "Explore.js", "createExplore");
  instance = await createExplore({
    print: () => {},
    printErr: () => {},
    preRun: [(M) => {
      // The recorder of the marks asks how much standard output came before each line of its log.
      M.observeOutputLength = () => printed;
      M.FS.init(() => null, (byte) => {
        if (byte === null || byte === undefined) return;
        output.push(byte & 255);
        printed++;
      }, () => {});
    }]
  });
  calls = {
    start: instance.cwrap("exploreStart", null, ["number"]),
    run: instance.cwrap("exploreRun", "string", ["string"]),
    takeLog: instance.cwrap("exploreTakeLog", "string", []),
    script: instance.cwrap("exploreScriptText", "string", [])
  };
  program = name;
}

// Runs one call of the instance and gathers what it printed and logged.
function operation(call, fresh) {
  output = [];
  const base = printed;
  const answer = call();
  const piece = sessionLog.take(calls.takeLog(), base, fresh);
  const log = Trace.parseLog(piece.text, 0, piece.base);
  const bytes = Uint8Array.from(output);
  output = [];
  return {
    answer: answer || "",
    bytes: bytes,
    log: log,
    states: piece.states,
    script: calls.script()
  };
}

// An operation's result sent to the page, its log's arrays and bytes handed over rather than
// copied (an operation of half a million marks would otherwise be copied on the page's thread).
function reply(id, result) {
  const log = result.log;
  const transfer = [result.bytes.buffer];
  for (const key of ["markSite", "markOffset", "valueStart", "values", "valueKinds"])
    transfer.push(log[key].buffer);
  self.postMessage(Object.assign({id: id}, result), transfer);
}

self.onmessage = async (event) => {
  const message = event.data;
  try {
    if (message.type === "start") {
      if (!instance) await load(message.program);
      if (program !== message.program) throw new Error("this worker holds " + program);
      if (!sessionLog) sessionLog = new ExploreLog.SessionLog();
      sessionLog.restart();
      freshCommands = message.fresh || [];
      const result = operation(() => {
        calls.start(message.seed >>> 0);
        return "";
      });
      reply(message.id, result);
    } else if (message.type === "run") {
      const command = String(message.line).trim().split(/\s+/)[0];
      const result = operation(() => calls.run(message.line), freshCommands.includes(command));
      reply(message.id, result);
    }
  } catch (error) {
    self.postMessage(
        {id: message.id, error: String(error && error.message ? error.message : error)});
  }
};
