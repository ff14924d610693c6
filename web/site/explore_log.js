// One Explore session's logs, made to stand alone per operation. The module hands out its log a
// piece at a time: the sites first met since the last take, then marks and states whose offsets
// count the standard output of the module's whole life. Each operation's piece is given every
// site met so far and, when it has marks, first the last state of each kind reported before it
// (the structure its marks change; an operation without marks, such as a clear, is only its own
// states), its offsets counted from the operation's first printed byte. Runs in
// the page's worker and under node.

function SessionLog() {
  this.sites = [];          // every site line met, as "0 site ..."
  this.states = new Map();  // kind -> the text of its last state, latest kind last
}

// The piece of one operation (text, from exploreTakeLog) whose printed output began after `base`
// bytes: {text: the log to parse, states: [{kind, text}] the operation's own states}. The states
// before it are given in the order that leaves the kind the operation changes last (the one its
// marks change); `fresh` (an operation that builds its structure anew, its marks from nothing)
// gives none.
SessionLog.prototype.take = function(text, base, fresh) {
  const previous = new Map(this.states);
  const body = [];
  const own = [];
  let marks = false;
  for (const line of String(text).split("\n")) {
    const space = line.indexOf(" ");
    if (line === "" || space < 0) continue;
    const offset = Math.max(0, Number(line.slice(0, space)) - base);
    const rest = line.slice(space + 1);
    if (rest.startsWith("site ")) {
      this.sites.push("0 " + rest);
      continue;
    }
    if (rest.startsWith("mark ")) marks = true;
    if (rest.startsWith("state ")) {
      const words = rest.split(" ");
      const kind = words[1];
      const stateText = words.slice(2).join(" ");
      this.states.delete(kind);
      this.states.set(kind, stateText);
      own.push({kind: kind, text: stateText});
    }
    body.push(offset + " " + rest);
  }
  const changed = new Set(own.filter((s) => previous.get(s.kind) !== s.text).map((s) => s.kind));
  const kinds = Array.from(previous.keys());
  const ordered = kinds.filter((k) => !changed.has(k)).concat(kinds.filter((k) => changed.has(k)));
  const before =
      marks && !fresh ? ordered.map((kind) => "0 state " + kind + " " + previous.get(kind)) : [];
  return {text: this.sites.concat(before, body).join("\n") + "\n", states: own};
};

// A new session of the same module: the sites stay known (the module hands each out once in its
// life), the states go.
SessionLog.prototype.restart = function() {
  this.states = new Map();
};

const ExploreLog = {
  SessionLog: SessionLog
};
export default ExploreLog;
