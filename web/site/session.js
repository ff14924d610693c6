// One Explore session's worker (explore_worker.js, one long-lived instance of a program's Explore
// module), used by Explore and by each side of Compare: a message asked is answered by the
// worker's reply with the same id. A worker ended or replaced says nothing more, and what it still
// owed is answered with an error.
export class Session {
  constructor() {
    this.program = "";
    this.worker = null;
    this.waiting = new Map();  // message id -> resolve
    this.nextId = 0;
  }

  // A new worker for the program, the one before ended.
  open(program) {
    this.close();
    this.program = program;
    const worker = new Worker(new URL("explore_worker.js", import.meta.url), {type: "module"});
    this.worker = worker;
    // A worker ended for another keeps quiet (its load, cut short, may still report).
    worker.onmessage = (event) => {
      if (this.worker !== worker) return;
      const resolve = this.waiting.get(event.data.id);
      this.waiting.delete(event.data.id);
      if (resolve) resolve(event.data);
    };
    worker.onerror = (event) => {
      if (this.worker !== worker) return;
      this.answerAll({error: "the session's worker failed: " + event.message});
    };
  }

  close() {
    if (this.worker) this.worker.terminate();
    this.worker = null;
    this.answerAll({error: "the session was closed"});
  }

  answerAll(reply) {
    for (const resolve of this.waiting.values()) resolve(reply);
    this.waiting.clear();
  }

  // Resolves with the worker's reply to the message (a worker for the program started if none).
  ask(message) {
    if (!this.worker) this.open(this.program);
    const worker = this.worker;
    const id = ++this.nextId;
    return new Promise((resolve) => {
      this.waiting.set(id, resolve);
      worker.postMessage(Object.assign({id: id}, message));
    });
  }
}
