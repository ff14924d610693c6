// The page's service worker (served from the site's root, so its scope is the whole site): keeps
// what the page loads -- the page, its scripts and style, the sample data and each program's
// module once it is used -- and answers from that store when the network fails, so that a page
// loaded once opens and runs offline. The network is asked first, so a page online always gets the
// newest files. The store is named by the build (build.js, written by tools/web_build.sh): a new
// build installs a new store and drops the old ones, so no page is kept on an old build.
"use strict";

importScripts("build.js");

const PREFIX = "testbed-";
const STORE = PREFIX + (self.TESTBED_BUILD || "unbuilt");
// The page shell, kept on install; the scripts and style sheets index.html names join it, and the
// page's own files as the build lists them (build.js: the modules the page and its workers import).
const SHELL = ["./", "index.html", "style.css", "runner.js", "build.js", "programs.js"];
const PAGE_FILES = Array.isArray(self.TESTBED_FILES) ? self.TESTBED_FILES : [];

// The same-origin files a page names in src="..." and href="..." (relative addresses only).
function namedFiles(html) {
  const found = [];
  for (const m of html.matchAll(/\b(?:src|href)="([^"]*)"/g)) {
    if (m[1] !== "" && !/^([a-z][a-z0-9+.-]*:|\/\/|#)/i.test(m[1])) found.push(m[1]);
  }
  return found;
}

// The program the page runs first when no other is asked for: the first of programs.js.
function sampleProgram(table) {
  const m = /\bname:\s*"([A-Za-z0-9_]+)"/.exec(table);
  return m ? m[1] : null;
}

async function keepShell() {
  const store = await caches.open(STORE);
  await store.addAll(SHELL);
  const page = await (await store.match("index.html")).text();
  const program = sampleProgram(await (await store.match("programs.js")).text());
  const more = namedFiles(page)
                   .concat(PAGE_FILES)
                   .filter((f, i, all) => !SHELL.includes(f) && all.indexOf(f) === i);
  if (program) more.push("programs/" + program + ".js");
  await store.addAll(more);
}

// Keeps a copy of what the network answered (a whole, same-origin answer only).
async function keep(request, response) {
  if (!response || !response.ok || response.type !== "basic") return;
  const store = await caches.open(STORE);
  await store.put(request, response);
}

async function answer(request) {
  try {
    const response = await fetch(request);
    await keep(request, response.clone());
    return response;
  } catch (failed) {
    const store = await caches.open(STORE);
    const kept = (await store.match(request)) ||
        (request.mode === "navigate" ? (await store.match(request, {ignoreSearch: true})) ||
                 (await store.match("index.html")) :
                                       undefined);
    if (kept) return kept;
    throw failed;
  }
}

self.addEventListener("install", (event) => {
  event.waitUntil(keepShell().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== STORE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});

// The page names what it loaded before this worker took it over (the run that opened it, say):
// each is fetched and kept, if not kept yet.
self.addEventListener("message", (event) => {
  const files = event.data && Array.isArray(event.data.keep) ? event.data.keep : [];
  event.waitUntil((async () => {
    const store = await caches.open(STORE);
    for (const file of files) {
      if (typeof file !== "string") continue;
      const url = new URL(file, self.location.href);
      if (url.origin !== self.location.origin || (await store.match(url.href))) continue;
      try {
        await keep(new Request(url.href), await fetch(url.href));
      } catch (e) { /* offline already: nothing to keep */
      }
    }
    if (event.ports && event.ports[0]) event.ports[0].postMessage({kept: files.length});
  })());
});
