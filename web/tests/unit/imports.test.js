// The page's modules import one another without a cycle: every import of web/site/ followed from
// each file, and a cycle named file by file. Each import names a file that is there.
import assert from "node:assert";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";

const SITE = path.join(import.meta.dirname, "..", "..", "site");
const TOP = path.join(SITE, "..", "..");
// Where the page's import map (index.html) sends the names that are no path: "#site/x" is the
// site's x, "#programs/FOLDER/web/x" a folder's own module, at programs/FOLDER/web/x in the site.
const NAMED = [["#site/", ""], ["#programs/", "programs/"]];
// Written by the build beside the page (tools/web_build.sh): imported, never in the sources.
const BUILT = new Set(["programs.js", "sample-data.js", "sources.js"]);

function siteFiles(dir, prefix) {
  let found = [];
  for (const name of fs.readdirSync(dir).sort()) {
    const full = path.join(dir, name);
    if (fs.statSync(full).isDirectory())
      found = found.concat(siteFiles(full, prefix + name + "/"));
    else if (name.endsWith(".js"))
      found.push(prefix + name);
  }
  return found;
}

// The files a module imports, statically (import ... from "x", import "x", export ... from "x") or
// by import("x") with a string, as paths under the site.
function importsOf(file, text) {
  const found = [];
  const pattern =
      /\b(?:import|export)\s*(?:[\w*{}\s,$]+\s*from\s*)?["']([^"']+)["']|\bimport\(\s*["']([^"']+)["']\s*\)/g;
  for (const m of text.matchAll(pattern)) {
    const target = m[1] || m[2];
    const named = NAMED.find(([prefix]) => target.startsWith(prefix));
    found.push(
        named ? named[1] + target.slice(named[0].length) :
                path.posix.normalize(path.posix.join(path.posix.dirname(file), target)));
  }
  return found;
}

// The folders' own page modules, as the site holds them: programs/FOLDER/web/x.js for each
// FOLDER/web/x.js of a source folder (one with a CMakeLists.txt), as tools/web_build.sh copies
// them.
function folderFiles() {
  const found = new Map();
  for (const folder of fs.readdirSync(TOP).sort()) {
    const parts = path.join(TOP, folder, "web");
    if (folder === "web" || !fs.existsSync(path.join(TOP, folder, "CMakeLists.txt")) ||
        !fs.existsSync(parts))
      continue;
    for (const file of siteFiles(parts, "programs/" + folder + "/web/"))
      found.set(file, path.join(TOP, folder, "web", file.split("/").slice(3).join("/")));
  }
  return found;
}

// Every module of the site, by its path in the site, with where its text is in the tree.
function siteModules() {
  const modules = new Map();
  for (const file of siteFiles(SITE, "")) modules.set(file, path.join(SITE, file));
  for (const [file, source] of folderFiles()) modules.set(file, source);
  return modules;
}

// The first cycle of the graph, as the files around it (the first repeated at the end), or null.
function findCycle(graph) {
  const state = new Map();  // file -> "open" while its imports are walked, "done" after
  const stack = [];
  const walk = (file) => {
    state.set(file, "open");
    stack.push(file);
    for (const next of graph.get(file) || []) {
      if (state.get(next) === "open") return stack.slice(stack.indexOf(next)).concat([next]);
      if (!state.has(next)) {
        const cycle = walk(next);
        if (cycle) return cycle;
      }
    }
    stack.pop();
    state.set(file, "done");
    return null;
  };
  for (const file of graph.keys()) {
    if (state.has(file)) continue;
    const cycle = walk(file);
    if (cycle) return cycle;
  }
  return null;
}

test("the cycle finder names a cycle and passes a graph without one", () => {
  const cases = [
    {graph: [["a.js", ["b.js"]], ["b.js", ["c.js"]], ["c.js", []]], cycle: null},
    {
      graph: [["a.js", ["b.js"]], ["b.js", ["c.js"]], ["c.js", ["a.js"]]],
      cycle: ["a.js", "b.js", "c.js", "a.js"]
    },
    {
      graph: [["a.js", ["b.js", "c.js"]], ["b.js", ["c.js"]], ["c.js", ["c.js"]]],
      cycle: ["c.js", "c.js"]
    },
    {
      graph: [["a.js", ["b.js", "d.js"]], ["b.js", []], ["d.js", ["e.js"]], ["e.js", ["d.js"]]],
      cycle: ["d.js", "e.js", "d.js"]
    },
  ];
  for (const c of cases) assert.deepStrictEqual(findCycle(new Map(c.graph)), c.cycle);
  assert.deepStrictEqual(
      importsOf(
          "beds/bst.js",
          "import Trees from \"./trees.js\";\nimport {a, b} from \"../svg.js\";\n" +
              "import \"../x.js\";\nconst m = await import(\"./y.js\");"),
      ["beds/trees.js", "svg.js", "x.js", "beds/y.js"]);
  assert.deepStrictEqual(
      importsOf(
          "programs/a_bed/web/bed.js",
          "import Svg from \"#site/svg.js\";\nexport {default} from \"#programs/b/web/bed.js\";\n" +
              "import x from \"./x.js\";"),
      ["svg.js", "programs/b/web/bed.js", "programs/a_bed/web/x.js"]);
});

test(
    "the page's modules import one another without a cycle, each import a file of the site", () => {
      const modules = siteModules();
      const files = [...modules.keys()];
      const graph = new Map();
      for (const [file, source] of modules)
        graph.set(file, importsOf(file, fs.readFileSync(source, "utf8")));
      for (const [file, imports] of graph) {
        for (const target of imports)
          assert.ok(
              graph.has(target) || BUILT.has(target),
              file + " imports " + target + ", no file of the site");
      }
      // Every file is the page's entry (main.js), a worker's script or the service worker's, or is
      // imported from one of them.
      const reached = new Set();
      const reach = (file) => {
        if (reached.has(file)) return;
        reached.add(file);
        for (const next of graph.get(file) || []) reach(next);
      };
      for (const entry of ["main.js", "runner.js", "explore_worker.js", "sw.js"]) reach(entry);
      assert.deepStrictEqual(files.filter((f) => !reached.has(f)), []);
      const cycle = findCycle(graph);
      assert.strictEqual(cycle, null, "an import cycle: " + (cycle || []).join(" -> "));
    });

test("the browser tests' hook imports modules the site has, and no module imports it", () => {
  // Served from the site's root (browser/web.js), the hook names the page's modules as the page
  // does.
  const hooks =
      fs.readFileSync(path.join(import.meta.dirname, "..", "browser", "testbed_hooks.js"), "utf8");
  const imports = importsOf("testbed_hooks.js", hooks);
  assert.ok(imports.length > 0);
  for (const target of imports)
    assert.ok(fs.existsSync(path.join(SITE, target)), "testbed_hooks.js imports " + target);
  for (const [file, source] of siteModules()) {
    const text = fs.readFileSync(source, "utf8");
    assert.ok(!importsOf(file, text).includes("testbed_hooks.js"), file + " imports the hook");
    assert.ok(!/\btestbed\s*[.=[]/.test(text.replace(/\/\/.*$/gm, "")), file + " names testbed");
  }
});

test("the page's import map and node's (package.json at the top) name the same modules", () => {
  const html = fs.readFileSync(path.join(SITE, "index.html"), "utf8");
  const map = /<script type="importmap">([^<]*)<\/script>/.exec(html);
  assert.ok(map, "index.html has an import map");
  const page = JSON.parse(map[1]).imports;
  assert.deepStrictEqual(
      page, Object.fromEntries(NAMED.map(([prefix, at]) => [prefix, "./" + at])));
  const node = JSON.parse(fs.readFileSync(path.join(TOP, "package.json"), "utf8")).imports;
  // Under node, "#site/x" is web/site/x and "#programs/FOLDER/web/x" is FOLDER/web/x (and
  // "#web-tests/", which no page module uses, the tests' support).
  assert.strictEqual(node["#site/*"], "./web/site/*");
  assert.strictEqual(node["#programs/*"], "./*");
  // The first module script comes after the map (a map after one is not used).
  assert.ok(html.indexOf("importmap") < html.indexOf("type=\"module\""));
});
