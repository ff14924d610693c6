// One Explore session's logs, made to stand alone per operation. The module hands out its log a
// piece at a time: the sites first met since the last take, then marks and states whose offsets
// count the standard output of the module's whole life. Each operation's piece is given every
// site met so far and, when it has marks, first the last state of each kind reported before it
// (the structure its marks change; an operation without marks, such as a clear, is only its own
// states), its offsets counted from the operation's first printed byte when read with its base.
// Runs in the page's worker and under node.

function SessionLog() {
  this.sites = [];          // every site line met, as "0 site ..."
  this.states = new Map();  // kind -> the text of its last state, latest kind last
}

// The piece of one operation (text, from exploreTakeLog) whose printed output began after `base`
// bytes: {text: the log to parse, base: the offset its own lines count from, states: [{kind,
// text}] the operation's own states}; Trace.parseLog(text, 0, base) reads it with its offsets
// counted from the operation's first printed byte (the lines put before the operation's own are
// at 0). The states before it are given in the order that leaves the kind the operation changes
// last (the one its marks change); `fresh` (an operation that builds its structure anew, its marks
// from nothing) gives none. The operation's own lines are looked at in place and passed on as the
// module wrote them (a site met among them stands there and among the sites before them).
SessionLog.prototype.take = function(text, base, fresh) {
  text = String(text);
  const previous = new Map(this.states);
  const own = [];
  let marks = false;
  let start = 0;
  while (start < text.length) {
    let end = text.indexOf("\n", start);
    if (end < 0) end = text.length;
    const space = text.indexOf(" ", start);
    const at = space + 1;
    start = end + 1;
    if (space < 0 || space >= end) continue;
    if (text.startsWith("mark ", at)) {
      marks = true;
    } else if (text.startsWith("site ", at)) {
      this.sites.push("0 " + text.slice(at, end));
    } else if (text.startsWith("state ", at)) {
      // "state KIND VALUES...": the kind, and the rest as it stands.
      const kindEnd = text.indexOf(" ", at + 6);
      const kind = text.slice(at + 6, kindEnd < 0 || kindEnd > end ? end : kindEnd);
      const stateText = kindEnd < 0 || kindEnd >= end ? "" : text.slice(kindEnd + 1, end);
      this.states.delete(kind);
      this.states.set(kind, stateText);
      own.push({kind: kind, text: stateText});
    }
  }
  const changed = new Set(own.filter((s) => previous.get(s.kind) !== s.text).map((s) => s.kind));
  const kinds = Array.from(previous.keys());
  const ordered = kinds.filter((k) => !changed.has(k)).concat(kinds.filter((k) => changed.has(k)));
  const before =
      marks && !fresh ? ordered.map((kind) => "0 state " + kind + " " + previous.get(kind)) : [];
  const head = this.sites.concat(before);
  return {text: (head.length ? head.join("\n") + "\n" : "") + text, base: base, states: own};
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
