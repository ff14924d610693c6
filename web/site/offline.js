// Offline use: registers the service worker (sw.js), which keeps what the page loads, and names to
// it what the page loaded before the worker took it over -- the page's own files and the module of
// each program run -- so that a page loaded once opens and runs without the network.
// Offline.ready settles (true) once the worker holds them all.

function loadedFiles() {
  const here = location.origin;
  const files = [location.href.replace(/#.*$/, ""), "runner.js", "trace.js"];
  for (const entry of performance.getEntriesByType("resource")) {
    if (entry.name.startsWith(here + "/")) files.push(entry.name);
  }
  return files;
}

function programModule() {
  const select = document.getElementById("program");
  return select && select.value ? ["programs/" + select.value + ".js"] : [];
}

// Sends the worker a list of files to keep; settles when it says it has them.
function keep(worker, files) {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    // A worker replaced meanwhile (a new build) never answers.
    setTimeout(resolve, 30000);
    worker.postMessage({keep: files}, [channel.port2]);
  });
}

export const Offline = {
  ready: Promise.resolve(false)
};

export function startOffline() {
  if (!("serviceWorker" in navigator) || !self.isSecureContext) return;
  Offline.ready = navigator.serviceWorker.register("sw.js", {updateViaCache: "none"})
                      .then(() => navigator.serviceWorker.ready)
                      .then((registration) => {
                        const worker = registration.active;
                        // Each program chosen or run later is kept too; Offline.ready then waits
                        // for it.
                        const more = () => {
                          Offline.ready = Offline.ready.then(
                              (ok) => keep(worker, programModule()).then(() => ok));
                        };
                        document.addEventListener("change", (event) => {
                          if (event.target && event.target.id === "program") more();
                        });
                        document.addEventListener("click", (event) => {
                          if (event.target && event.target.id === "run") more();
                        });
                        return keep(worker, loadedFiles().concat(programModule()));
                      })
                      .then(() => true, () => false);
}
