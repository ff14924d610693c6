// The list beds' picture checks (ArrayListBed and LinkedListBed draw their lists alike; see
// web/tests/checks/picture_checks.js for what each does and how they are put together): a listed
// stack or queue, a walk of the iterator, each push and enqueue, and each placement.
export default function(core) {
  "use strict";

  // A listing's items, "Current stack: A | B |" read as [A, B].
  function listed(text) {
    return text.split(" | ")
        .map((t) => t.trim())
        .filter((t, k, all) => !(k === all.length - 1 && t === ""));
  }

  // A listed stack or queue, a walk of the iterator, and each push, pop, enqueue and dequeue (the
  // item is there after a push or enqueue, and the listed items match every listing).
  function printed(lines, picture) {
    const items = picture.items.map((x) => x.name);
    const last = lines.filter((l) => l.trim() !== "").pop() || "";
    let m;
    if ((m = /^Current stack: (.*?)\s*<- Top$/.exec(last))) {
      return core.sameList(listed(m[1]), items) ? "" : "the stack listed is not the one drawn";
    }
    if ((m = /^Current queue: Rear -> (.*?)\s*<- Front$/.exec(last))) {
      return core.sameList(listed(m[1]).reverse(), items) ? "" :
                                                            "the queue listed is not the one drawn";
    }
    if ((m = /^(Pushing|Enqueueing): (.*)$/.exec(last))) {
      return items[items.length - 1] === m[2] ? "" : m[2] + " is not at the end";
    }
    if (/^(First|Last|Next|Prior) name: /.test(last)) {
      const walked = lines.filter((l) => /^(First|Last|Next|Prior) name: /.test(l))
                         .map((l) => l.replace(/^\w+ name: /, ""));
      return core.sameList(walked, items) ? "" : "the walk is not the list drawn";
    }
    return "";
  }

  // An item placed is at its index; before a C++ state the items are its list.
  function frame() {
    return (frame, picture, next) => {
      const items = picture.items.map((x) => x.name);
      if (frame.operation === "placement" && items[frame.values[0]] !== frame.values[1]) {
        return frame.values[1] + " is not at " + frame.values[0];
      }
      for (const state of next) {
        const rest = state.kind === "iterator" ? state.fields.slice(1) : state.fields;
        const names = typeof rest[0] === "number" ? rest.slice(1) : rest;
        if (!core.sameList(items, names)) return "the items are not the C++ " + state.kind;
      }
      return "";
    };
  }

  // The items drawn are the state's list.
  function explored(kind, fields, picture) {
    const list = kind === "iterator" ? fields.slice(1) : fields;
    const names = typeof list[0] === "number" ? list.slice(1) : list;
    return core.sameText(picture.items.map((x) => x.name), names) ?
        [] :
        ["the items drawn are not the C++ " + kind];
  }

  return {printed, prints: /^(Pushing|Enqueueing|First name|Last name): /m, frame, explored};
};
