// The service worker (site/sw.js) in a small stand-in for the browser: what it keeps on install,
// what it answers with the network up and down, and the stores it drops for a new build.
import assert from "node:assert";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";
import vm from "node:vm";

const SITE = path.join(import.meta.dirname, "..", "..", "site");
const ORIGIN = "http://127.0.0.1:8631";
const SOURCE = fs.readFileSync(path.join(SITE, "sw.js"), "utf8");

class FakeResponse {
  constructor(body, status = 200) {
    this.body = body;
    this.status = status;
    this.ok = status >= 200 && status < 300;
    this.type = "basic";
  }
  clone() {
    return new FakeResponse(this.body, this.status);
  }
  async text() {
    return this.body;
  }
}

// The site as the server holds it, a network that can be cut, the browser's stores, and the
// worker's script run in them. Returns what the tests drive.
function worker(build, stores, pageFiles) {
  const files = {
    "/index.html":
        "<link rel=\"stylesheet\" href=\"style.css\"><link rel=\"icon\" href=\"data:,\">" +
        "<script src=\"svg.js\"></script><script src=\"beds/hash.js\"></script>" +
        "<script src=\"https://elsewhere.example/x.js\"></script>",
    "/style.css": "body {}",
    "/runner.js": "// runner",
    "/build.js": "// build",
    "/programs.js":
        "export const PROGRAMS_TABLE = [\n  {name: \"CipherBed\", folder: \"cipher_bed\"},\n];",
    "/svg.js": "// svg",
    "/beds/hash.js": "// hash",
    "/beds.js": "// the beds",
    "/explore_worker.js": "// a session's worker",
    "/programs/CipherBed.js": "// CipherBed module",
    "/programs/HashBed.js": "// HashBed module",
  };
  const net = {up: true, asked: []};
  const key = (what) => {
    const url = new URL(typeof what === "string" ? what : what.url, ORIGIN + "/sw.js");
    return url.pathname === "/" ? "/index.html" : url.pathname + url.search;
  };
  const fetch = async (what) => {
    const url = key(what);
    net.asked.push(url);
    if (!net.up) throw new TypeError("Failed to fetch");
    const file = files[url.replace(/\?.*$/, "")];
    return file === undefined ? new FakeResponse("", 404) : new FakeResponse(file);
  };
  const open = async (name) => {
    if (!stores.has(name)) stores.set(name, new Map());
    const store = stores.get(name);
    return {
      match: async (what, options) => {
        const url = key(what);
        if (store.has(url)) return store.get(url).clone();
        if (options && options.ignoreSearch) {
          const plain = url.replace(/\?.*$/, "");
          if (store.has(plain)) return store.get(plain).clone();
        }
        return undefined;
      },
      put: async (what, response) => store.set(key(what), response),
      addAll: async (list) => {
        for (const item of list) {
          const response = await fetch(item);
          if (!response.ok) throw new TypeError("addAll: " + item + " " + response.status);
          store.set(key(item), response);
        }
      }
    };
  };
  const handlers = {};
  const self = {
    location: new URL(ORIGIN + "/sw.js"),
    addEventListener: (type, handler) => (handlers[type] = handler),
    skipWaiting: async () => {},
    clients: {claim: async () => (self.claimed = true)},
  };
  const context = vm.createContext({
    self: self,
    caches: {
      open: open,
      keys: async () => Array.from(stores.keys()),
      delete: async (name) => stores.delete(name)
    },
    fetch: fetch,
    URL: URL,
    Request: class {
      constructor(url) {
        this.url = url;
        this.method = "GET";
      }
    },
    importScripts: (name) => {
      assert.strictEqual(name, "build.js");
      self.TESTBED_BUILD = build;
      if (pageFiles) self.TESTBED_FILES = pageFiles;
    },
  });
  vm.runInContext(SOURCE, context);
  // An event given to the handler; resolves with what it waited for or answered.
  const fire = async (type, data) => {
    let waited = null, answered = null;
    const event =
        Object.assign({waitUntil: (p) => (waited = p), respondWith: (p) => (answered = p)}, data);
    handlers[type](event);
    if (waited) await waited;
    return answered ? {answer: await answered} : {answer: null};
  };
  const get = (url, mode) => fire("fetch", {request: {url: ORIGIN + url, method: "GET", mode}});
  return {net, fire, get, self};
}

test("install keeps the page shell, the files index.html names and the first program", async () => {
  const stores = new Map();
  const w = worker("b1", stores);
  await w.fire("install");
  assert.deepStrictEqual(Array.from(stores.keys()), ["testbed-b1"]);
  assert.deepStrictEqual(Array.from(stores.get("testbed-b1").keys()).sort(), [
    "/beds/hash.js", "/build.js", "/index.html", "/programs.js", "/programs/CipherBed.js",
    "/runner.js", "/style.css", "/svg.js"
  ]);
  // Nothing outside the page's origin was asked for.
  assert.ok(w.net.asked.every((url) => url.startsWith("/")), w.net.asked.join());
});

test("install keeps the page's own files the build lists, each once", async () => {
  const stores = new Map();
  const w = worker("b1", stores, ["beds.js", "explore_worker.js", "svg.js", "style.css"]);
  await w.fire("install");
  assert.deepStrictEqual(Array.from(stores.get("testbed-b1").keys()).sort(), [
    "/beds.js", "/beds/hash.js", "/build.js", "/explore_worker.js", "/index.html", "/programs.js",
    "/programs/CipherBed.js", "/runner.js", "/style.css", "/svg.js"
  ]);
  // Each asked for once, though the shell, the files index.html names and the build's list overlap.
  for (const file of ["/beds.js", "/explore_worker.js", "/svg.js", "/style.css"])
    assert.strictEqual(w.net.asked.filter((url) => url === file).length, 1, file);
});

test("the network first; what it answered is kept and given back when it fails", async () => {
  const stores = new Map();
  const w = worker("b1", stores);
  await w.fire("install");
  const online = await w.get("/programs/HashBed.js");
  assert.strictEqual(await online.answer.text(), "// HashBed module");
  w.net.up = false;
  const offline = await w.get("/programs/HashBed.js");
  assert.strictEqual(await offline.answer.text(), "// HashBed module");
  // A page address with a query opens the kept page; a file never loaded still fails.
  const page = await w.get("/index.html?program=HashBed", "navigate");
  assert.match(await page.answer.text(), /<script src="svg.js">/);
  await assert.rejects(w.get("/programs/BstBed.js"), /Failed to fetch/);
  // Online again, the network's answer wins over the kept one.
  w.net.up = true;
  const asked = w.net.asked.length;
  await w.get("/svg.js");
  assert.strictEqual(w.net.asked.length, asked + 1);
});

test("other origins and other methods are left to the browser", async () => {
  const w = worker("b1", new Map());
  const foreign = await w.fire(
      "fetch", {request: {url: "https://elsewhere.example/x.js", method: "GET", mode: "no-cors"}});
  const post = await w.fire("fetch", {request: {url: ORIGIN + "/x", method: "POST"}});
  assert.strictEqual(foreign.answer, null);
  assert.strictEqual(post.answer, null);
});

test(
    "the page's list of what it loaded is kept; foreign and kept files are not fetched",
    async () => {
      const stores = new Map();
      const w = worker("b1", stores);
      await w.fire("install");
      let reply = null;
      const asked = w.net.asked.length;
      await w.fire("message", {
        data: {
          keep: ["programs/HashBed.js", ORIGIN + "/svg.js", "https://elsewhere.example/x.js", 7]
        },
        ports: [{postMessage: (m) => (reply = m)}]
      });
      assert.deepStrictEqual(w.net.asked.slice(asked), ["/programs/HashBed.js"]);
      assert.ok(stores.get("testbed-b1").has("/programs/HashBed.js"));
      assert.strictEqual(reply && reply.kept, 4);
    });

test(
    "a new build's worker drops the stores of older builds, and takes the open pages", async () => {
      const stores = new Map([["testbed-old", new Map()], ["someone-else", new Map()]]);
      const w = worker("b2", stores);
      await w.fire("install");
      await w.fire("activate");
      assert.deepStrictEqual(Array.from(stores.keys()).sort(), ["someone-else", "testbed-b2"]);
      assert.strictEqual(w.self.claimed, true);
    });
