// A program's Emscripten module (programs/<name>.js) loaded into a module worker, which has no
// importScripts: its text is fetched (through the service worker, as any file of the site) and
// run as a script of its own, and its factory (createTestBed, createExplore) returned. The
// modules are built as classic scripts, for a worker and for node (tools/web_build.sh).
export async function loadFactory(file, factoryName) {
  const url = new URL(file, import.meta.url);
  const response = await fetch(url);
  if (!response.ok) throw new Error("could not load " + file + " (" + response.status + ")");
  const text = await response.text();
  return new Function(text + "\n;return " + factoryName + ";\n//# sourceURL=" + url.href)();
}
