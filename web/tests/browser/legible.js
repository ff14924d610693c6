// The pictures at a readable size (run by web.js; its parts `legible`, `legible-explore`,
// `legible-compare`): at 1600×900, 1366×768 and 390×844, at the first, middle and last step of
// every program's sample run, of a 1,000-key tree in order (Run), of a walk down such a tree
// (Explore) and of both sides of a comparison of two 1,000-key trees, every label on screen is at
// least LEGIBLE_PX CSS pixels (its font size times its screen scale), the step's marked elements
// are in the panel, and a picture shown in part has its overview, the window outlined on it;
// "Fit" (found by its accessible name) shows the whole, every element inside the panel; "Readable
// size" comes back; pressing the overview moves the window there; no axe-core violation with the
// overview shown.
"use strict";
const layout = require("../checks/layout_checks.js");
const {enterExplore, waitIdle, typeInto, press, waitCompare} = require("./explore.js");

// The least size of a label on screen, in CSS pixels.
const LEGIBLE_PX = 11;
// The least size of the window's outline on an overview, in CSS pixels (a window onto a
// thousand-node tree is a speck at the overview's scale).
const MARK_PX = 8;
const SIZES = [[1600, 900], [1366, 768], [390, 844]];
const ELEMENTS = "g.node, g.bar, g.bin, g.item, g.cell, text";

const RUN = {
  picture: "picture",
  overview: "picture-overview",
  name: "Overview",
  suffix: ""
};
const SIDES = ["left", "right"].map((side) => ({
                                      picture: "compare-" + side + "-picture",
                                      overview: "compare-" + side + "-overview",
                                      name: (side === "left" ? "Left" : "Right") + " overview",
                                      suffix: " " + side
                                    }));

// In the page: what a picture's window shows now.
function windowNow(ids, elements) {
  const box = document.getElementById(ids.picture);
  const svg = box.querySelector("svg");
  if (!svg) return null;
  const b = box.getBoundingClientRect();
  const shows = (r) => r.width + r.height > 0 && r.right > b.left && r.left < b.right &&
      r.bottom > b.top && r.top < b.bottom;
  const outside = (r) =>
      r.left < b.left - 1 || r.top < b.top - 1 || r.right > b.right + 1 || r.bottom > b.bottom + 1;
  const texts = Array.from(svg.querySelectorAll("text")).filter((t) => t.textContent.trim());
  let smallest = Infinity, smallestText = "", onScreen = 0;
  for (const t of texts) {
    if (!shows(t.getBoundingClientRect())) continue;
    onScreen++;
    const m = t.getScreenCTM();
    const px = parseFloat(getComputedStyle(t).fontSize) * Math.hypot(m.a, m.b);
    if (px < smallest) {
      smallest = px;
      smallestText = t.textContent;
    }
  }
  // The step's marked elements: all in the panel, where they could be together.
  const hot = Array.from(svg.querySelectorAll("[data-hot]")).map((e) => e.getBoundingClientRect());
  let together = hot.length > 0, hotOut = 0;
  if (hot.length) {
    const left = Math.min(...hot.map((r) => r.left)), right = Math.max(...hot.map((r) => r.right));
    const top = Math.min(...hot.map((r) => r.top)), bottom = Math.max(...hot.map((r) => r.bottom));
    together = right - left <= b.width && bottom - top <= b.height;
    for (const r of hot) {
      const cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
      if (cx < b.left || cx > b.right || cy < b.top || cy > b.bottom) hotOut++;
    }
  }
  let out = 0, firstOut = "", drawn = 0;
  for (const el of svg.querySelectorAll(elements)) {
    const r = el.getBoundingClientRect();
    if (r.width + r.height === 0) continue;
    drawn++;
    if (outside(r)) {
      out++;
      if (!firstOut) firstOut = el.tagName + " " + (el.textContent || "").slice(0, 20);
    }
  }
  const overview = document.getElementById(ids.overview);
  const map = overview ? overview.querySelector("svg") : null;
  const mark = map ? map.querySelector("rect.overview-window") : null;
  const rect = (r) => ({x: r.x, y: r.y, width: r.width, height: r.height});
  const number = (el, name) => Number(el.getAttribute(name));
  return {
    zoom: box.dataset.zoom,
    texts: texts.length,
    onScreen: onScreen,
    smallest: Number.isFinite(smallest) ? smallest : null,
    smallestText: smallestText,
    hot: hot.length,
    together: together,
    hotOut: hotOut,
    drawn: drawn,
    out: out,
    firstOut: firstOut,
    overviewShown: !!map && getComputedStyle(overview).visibility === "visible" &&
        map.getBoundingClientRect().width > 0,
    window: testbed.shownWindow(svg),
    whole: map ? rect(map.viewBox.baseVal) : null,
    mark: mark ? {
      x: number(mark, "x"),
      y: number(mark, "y"),
      width: number(mark, "width"),
      height: number(mark, "height")
    } :
                 null,
    mapScale: map ? Math.min(
                        map.clientWidth / map.viewBox.baseVal.width,
                        map.clientHeight / map.viewBox.baseVal.height) :
                    0
  };
}

// The problems of a readable window: a label under the legible size, the step's marked elements
// out of the panel, an overview missing from a picture shown in part (or shown with the whole), a
// window outline that is not the window.
function readableProblems(seen, where) {
  if (!seen) return [where + ": no picture"];
  const problems = [];
  if (seen.texts > 0 && seen.onScreen === 0)
    problems.push(where + ": none of its " + seen.texts + " labels on screen");
  if (seen.smallest !== null && seen.smallest < LEGIBLE_PX - 1e-6) {
    problems.push(
        where + ": \"" + seen.smallestText + "\" drawn " + seen.smallest.toFixed(2) + " px high");
  }
  if (seen.together && seen.hotOut > 0)
    problems.push(where + ": " + seen.hotOut + " of the step's marked elements out of the panel");
  const partial = seen.zoom !== "fit";
  if (partial !== seen.overviewShown) {
    problems.push(
        where +
        (partial ? ": shown in part (" + seen.zoom + ") without its overview" :
                   ": shown whole with an overview"));
  }
  if (partial && seen.overviewShown) {
    const w = seen.window, o = seen.whole, m = seen.mark, e = 0.05;
    const x0 = Math.max(w.x, o.x), y0 = Math.max(w.y, o.y);
    const x1 = Math.min(w.x + w.width, o.x + o.width),
          y1 = Math.min(w.y + w.height, o.y + o.height);
    const px = seen.mapScale;
    if (!m) {
      problems.push(where + ": no window outlined on the overview");
    } else if (
        m.x < o.x - e || m.y < o.y - e || m.x + m.width > o.x + o.width + e ||
        m.y + m.height > o.y + o.height + e) {
      problems.push(where + ": the window's outline reaches outside the overview");
    } else if (m.x > x0 + e || m.y > y0 + e || m.x + m.width < x1 - e || m.y + m.height < y1 - e) {
      problems.push(
          where + ": the outline " + JSON.stringify(m) + " does not hold the window " +
          JSON.stringify(w));
    } else if (
        m.width * px > Math.max((x1 - x0) * px, MARK_PX) + 1 ||
        m.height * px > Math.max((y1 - y0) * px, MARK_PX) + 1) {
      problems.push(where + ": the outline " + JSON.stringify(m) + " is larger than the window");
    }
  }
  return problems;
}

async function settle(page) {
  await page.evaluate(
      () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

async function look(page, ids) {
  await settle(page);
  return page.evaluate(windowNow, ids, ELEMENTS);
}

// The overview found by its accessible name (null when it is not shown).
function overviewNamed(page, name) {
  return page.$("::-p-aria([name=\"" + name + "\"][role=\"image\"])");
}

// At the step shown: "Fit" shows the whole, "Readable size" comes back, and pressing the overview
// where the element farthest from the window is drawn brings that element into the panel.
async function controlsProblems(page, ids, where) {
  const problems = [];
  const before = await look(page, ids);
  await press(page, "Fit" + ids.suffix);
  const whole = await look(page, ids);
  if (whole.smallest !== null) wholeSeen.push(whole.smallest);
  if (whole.zoom !== "fit" || whole.out > 0) {
    problems.push(
        where + ": Fit shows " + whole.zoom + ", " + whole.out + " of " + whole.drawn +
        " elements outside the panel (" + whole.firstOut + ")");
  }
  if (whole.drawn === 0) problems.push(where + ": Fit shows nothing");
  if (whole.overviewShown || await overviewNamed(page, ids.name))
    problems.push(where + ": the whole shown with its overview");
  await press(page, "Readable size" + ids.suffix);
  const back = await look(page, ids);
  problems.push(...readableProblems(back, where + ", Readable size"));
  if (before.zoom !== back.zoom)
    problems.push(where + ": Readable size shows " + back.zoom + ", not " + before.zoom);
  if (back.zoom === "fit") return problems;
  // The overview, by its name: pressed where the farthest element is drawn on it.
  const overview = await overviewNamed(page, ids.name);
  if (!overview) return problems.concat([where + ": no image named " + ids.name]);
  await overview.scrollIntoView();
  const target = await page.evaluate((ids, selector) => {
    const svg = document.querySelector("#" + ids.picture + " svg");
    const map = document.querySelector("#" + ids.overview + " svg");
    const b = document.getElementById(ids.picture).getBoundingClientRect();
    const mid = {x: (b.left + b.right) / 2, y: (b.top + b.bottom) / 2};
    let far = null, farthest = -1;
    svg.querySelectorAll(selector).forEach((el, i) => {
      const r = el.getBoundingClientRect();
      const d = Math.hypot((r.left + r.right) / 2 - mid.x, (r.top + r.bottom) / 2 - mid.y);
      if (d > farthest) [far, farthest] = [i, d];
    });
    const el = svg.querySelectorAll(selector)[far];
    const box = el.getBBox();
    const p = svg.createSVGPoint();
    p.x = box.x + box.width / 2;
    p.y = box.y + box.height / 2;
    // (the elements' groups draw in the picture's own units, the overview's too, each group at
    // its own place)
    const own = el.transform.baseVal.consolidate();
    const at = (own ? p.matrixTransform(own.matrix) : p).matrixTransform(map.getScreenCTM());
    return {index: far, x: at.x, y: at.y, label: (el.textContent || el.tagName).slice(0, 20)};
  }, ids, "g.node, g.bar, g.bin, g.item, g.cell");
  await page.mouse.click(target.x, target.y);
  const moved = await page.evaluate((ids, selector, index) => {
    const el = document.querySelector("#" + ids.picture + " svg").querySelectorAll(selector)[index];
    const r = el.getBoundingClientRect();
    const b = document.getElementById(ids.picture).getBoundingClientRect();
    const cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    return cx >= b.left && cx <= b.right && cy >= b.top && cy <= b.bottom;
  }, ids, "g.node, g.bar, g.bin, g.item, g.cell", target.index);
  if (!moved)
    problems.push(where + ": pressing the overview at " + target.label + " did not go there");
  const after = await look(page, ids);
  problems.push(...readableProblems(after, where + ", moved by the overview"));
  return problems;
}

// The first, middle and last step of what `show` shows (Run's or Explore's player, or Compare's),
// each window readable; then at the last, the controls.
async function stepsProblems(page, windows, count, show, where) {
  const problems = [];
  const steps = [...new Set([0, Math.floor(count / 2), count - 1])];
  let partial = 0;
  for (const step of steps) {
    await page.evaluate(show, step);
    for (const ids of windows) {
      const seen = await look(page, ids);
      problems.push(...readableProblems(
          seen, where + " step " + (step + 1) + (ids.suffix ? "," + ids.suffix : "")));
      if (seen && seen.zoom !== "fit") partial++;
      if (seen && seen.smallest !== null) smallestSeen.push(seen.smallest);
    }
  }
  for (const ids of windows)
    problems.push(
        ...(await controlsProblems(page, ids, where + (ids.suffix ? "," + ids.suffix : ""))));
  return {problems: problems, partial: partial};
}

// The smallest label measured at a readable size, and with the whole shown, for the report.
const smallestSeen = [];
const wholeSeen = [];
function measured() {
  const least = (seen) => {
    const finite = seen.filter(Number.isFinite);
    seen.length = 0;
    return (finite.length ? Math.min(...finite) : NaN).toFixed(2) + " px";
  };
  return "smallest label on screen " + least(smallestSeen) + ", " + least(wholeSeen) +
      " with the whole (Fit)";
}

// Stepping with the Right arrow from step `from`: at each step the picture shown (drawn again in
// place where it can be) is the step's picture drawn anew, element for element, and the overview
// a copy of it. Answers the problems and how many steps were drawn in place.
function steppedInPlace(from, steps) {
  const canonical = (node, top) => {
    if (node.nodeType === 3) return JSON.stringify(node.textContent);
    if (node.nodeType !== 1) return "";
    const inside = Array.from(node.childNodes).map((c) => canonical(c, false));
    // The window's pan group holds the drawing: its children are the picture's.
    if (node.getAttribute("class") === "window-pan") return inside.join(",");
    // What the page's window and its description set on the picture shown.
    const page = ["viewBox", "style", "data-frame", "aria-label", "role", "preserveAspectRatio"];
    const attributes = Array.from(node.attributes)
                           .filter((a) => !(top && page.includes(a.name)))
                           .map((a) => a.name + "=" + JSON.stringify(a.value))
                           .sort();
    return node.tagName + "[" + attributes.join(" ") + "](" + inside.join(",") + ")";
  };
  // The drawing in a window's pan group, element by element.
  const drawing = (svg) => {
    const pan = svg.querySelector("g.window-pan");
    return pan ? Array.from(pan.childNodes).map((c) => canonical(c, false)).join(",") : "";
  };
  const problems = [];
  let inPlace = 0;
  const nodes = [];
  testbed.showStep(from);
  for (let i = 0; i < steps; i++) {
    const before = document.querySelector("#picture svg");
    document.dispatchEvent(
        new KeyboardEvent("keydown", {key: "ArrowRight", bubbles: true, cancelable: true}));
    const shown = document.querySelector("#picture svg");
    if (shown === before) inPlace++;
    nodes.push(shown.querySelectorAll("g.node").length);
    const where = "step " + (testbed.state.frame + 1);
    if (canonical(shown, true) !== canonical(testbed.freshPicture(), true))
      problems.push(where + ": the picture shown is not the step's picture drawn anew");
    // The overview, a copy of the picture (its text not displayed), follows it element for
    // element.
    const map = document.querySelector("#picture-overview svg");
    if (map && drawing(map) !== drawing(shown))
      problems.push(where + ": the overview is not a copy of the picture");
  }
  return {problems: problems, inPlace: inPlace, grew: Math.max(...nodes) - Math.min(...nodes)};
}

const scrambled = () =>
    Array
        .from({length: 1000}, (_, i) => "S" + String((i * 7919) % 1000).padStart(4, "0") + ",1,2,3")
        .join("\n");
const sorted = () =>
    Array.from({length: 1000}, (_, i) => "S" + String(i).padStart(4, "0") + ",1,2,3").join("\n");

// BstBed run on the given lines of records (its temperatures file), to its end.
async function runRecords(page, text) {
  await page.evaluate((text) => {
    testbed.clearFiles();
    const area = testbed.addFile("StateTempData.csv", []).querySelector("textarea");
    area.value = "State,Avg,Low,High\n" + text + "\n";
    area.dispatchEvent(new Event("input"));
    document.body.dataset.run = "";
  }, text);
  await page.click("#run");
  await page.waitForFunction(
      () => ["done", "failed"].includes(document.body.dataset.run), {timeout: 180000, polling: 50});
}

// Run: every program's sample, and 1,000 keys in order into BstBed.
async function runPictures(page, errors, verdict) {
  await page.select("::-p-aria([name=\"Mode\"][role=\"combobox\"])", "run");
  const names = await page.evaluate(() => Object.keys(testbed.programs));
  const show = (step) => testbed.showStep(step);
  for (const [width, height] of SIZES) {
    await page.setViewport({width: width, height: height});
    for (const name of names) {
      errors.length = 0;
      await page.select("#program", name);
      await page.waitForFunction(
          () => ["done", "failed"].includes(document.body.dataset.run),
          {timeout: 60000, polling: 50});
      const count = await page.evaluate(() => testbed.frameCount());
      const got = await stepsProblems(page, [RUN], count, show, name);
      if (name === "BstBed") {
        if (got.partial === 0) got.problems.push("the 50-node tree never shown in part");
        got.problems.push(...(await layout.axeViolations(page)).map((v) => "axe: " + v));
      }
      got.problems.push(...errors);
      verdict(
          name + " sample at " + width + "×" + height +
              ": labels legible at the first, middle and last step, the overview, Fit, " +
              "Readable size" + (name === "BstBed" ? ", no axe violation" : ""),
          got.problems, measured() + "; " + got.partial + " of the steps shown in part");
    }
  }
  // A thousand keys in order: a tree as deep as the list.
  errors.length = 0;
  await page.setViewport({width: 1600, height: 900});
  await page.select("#program", "BstBed");
  await page.waitForFunction(() => document.body.dataset.run === "done", {timeout: 60000});
  await runRecords(page, sorted());
  for (const [width, height] of SIZES) {
    await page.setViewport({width: width, height: height});
    const count = await page.evaluate(() => testbed.frameCount());
    const nodes = await page.evaluate((count) => {
      testbed.showStep(count - 1);
      return document.querySelectorAll("#picture g.node").length;
    }, count);
    const got = await stepsProblems(page, [RUN], count, show, "1,000 keys");
    if (nodes !== 1000) got.problems.push(nodes + " nodes at the last step, not 1,000");
    if (width === 1600) {
      // Insertions in the middle of the run (each search down the whole tree, each placement a
      // node more), and its closing traversal.
      for (const from of [Math.floor(count / 2), count - 121]) {
        const stepped = await page.evaluate(steppedInPlace, from, 120);
        got.problems.push(...stepped.problems);
        if (stepped.inPlace < 60)
          got.problems.push(
              "from step " + (from + 1) + " only " + stepped.inPlace +
              " of 120 steps drawn in place");
      }
    }
    got.problems.push(...(await layout.axeViolations(page)).map((v) => "axe: " + v));
    got.problems.push(...errors);
    verdict(
        "BstBed, 1,000 keys in order at " + width + "×" + height +
            ": labels legible at the first, middle and last step, the overview, Fit shows all " +
            "1,000 nodes, no axe violation" +
            (width === 1600 ? "; 240 steps taken, each the step's picture drawn anew" : ""),
        got.problems, measured());
  }
  // A thousand keys in a scrambled order, from the step that first draws 900 nodes: searches and
  // placements, each placement moving the nodes after it, drawn in place.
  errors.length = 0;
  await page.setViewport({width: 1600, height: 900});
  await runRecords(page, scrambled());
  const from = await page.evaluate(() => {
    let low = 0, high = testbed.frameCount() - 1;
    while (low < high) {
      const mid = (low + high) >> 1;
      testbed.showStep(mid);
      if (document.querySelectorAll("#picture g.node").length >= 900)
        high = mid;
      else
        low = mid + 1;
    }
    return low;
  });
  const stepped = await page.evaluate(steppedInPlace, from, 120);
  const problems = stepped.problems.concat(errors);
  if (stepped.grew < 3) problems.push("only " + stepped.grew + " placements in 120 steps");
  if (stepped.inPlace < 119) problems.push("only " + stepped.inPlace + " of 120 drawn in place");
  verdict(
      "BstBed, 1,000 keys in a scrambled order, 120 steps from the 900th placement: each the " +
          "step's picture drawn anew, the overview a copy of it",
      problems, stepped.inPlace + " drawn in place, " + stepped.grew + " nodes placed");
  await page.click("#reset");
  await page.setViewport({width: 1600, height: 900});
}

// Explore: a walk down a tree of 1,000 keys in order (an insert past the last of them).
async function explorePictures(page, errors, verdict) {
  errors.length = 0;
  await page.setViewport({width: 1600, height: 900});
  await enterExplore(page, "BstBed");
  await page.evaluate(() => testbed.explore.start(2026, ["generate 1000 sorted 7"]));
  await waitIdle(page, 2);
  const field = await typeInto(page, "Operation", "insert ZZZ 1 2 3");
  await field.press("Enter");
  await waitIdle(page, 3);
  const show = (step) => testbed.showStep(step);
  for (const [width, height] of SIZES) {
    await page.setViewport({width: width, height: height});
    const count = await page.evaluate(() => testbed.frameCount());
    const got = await stepsProblems(page, [RUN], count, show, "insert ZZZ");
    got.problems.push(...(await layout.axeViolations(page)).map((v) => "axe: " + v));
    got.problems.push(...errors);
    verdict(
        "Explore BstBed, an insert down 1,000 keys in order at " + width + "×" + height +
            ": labels legible at the first, middle and last step, the overview, Fit, Readable " +
            "size, no axe violation",
        got.problems, count + " steps; " + measured());
  }
  await page.setViewport({width: 1600, height: 900});
}

// Compare: the two trees on 1,000 keys in order, walked in order.
async function comparePictures(page, errors, verdict) {
  errors.length = 0;
  const combo = (name) => "::-p-aria([name=\"" + name + "\"][role=\"combobox\"])";
  await page.setViewport({width: 1600, height: 900});
  await page.select(combo("Mode"), "compare");
  await page.select(combo("Pair"), "trees");
  await waitCompare(page, 1);
  await typeInto(page, "How many", "1000", "spinbutton");
  await page.select(combo("Kind"), "sorted");
  await press(page, "Generate");
  await waitCompare(page, 2);
  await typeInto(page, "Key", "");
  await press(page, "Inorder");
  await waitCompare(page, 3);
  const show = (step) => testbed.compare.showStep(step);
  for (const [width, height] of SIZES) {
    await page.setViewport({width: width, height: height});
    const count = await page.evaluate(() => testbed.compare.count());
    const got = await stepsProblems(page, SIDES, count, show, "Inorder");
    got.problems.push(...(await layout.axeViolations(page)).map((v) => "axe: " + v));
    got.problems.push(...errors);
    verdict(
        "Compare BstBed and RbTreeBed, Inorder over 1,000 keys at " + width + "×" + height +
            ": both sides' labels legible at the first, middle and last step, their overviews, " +
            "Fit, Readable size, no axe violation",
        got.problems, count + " steps; " + measured());
  }
  await page.select(combo("Mode"), "run");
  await page.setViewport({width: 1600, height: 900});
}

async function legibleTests(page, errors, verdict, part) {
  if (part("legible")) await runPictures(page, errors, verdict);
  if (part("legible-explore")) await explorePictures(page, errors, verdict);
  if (part("legible-compare")) await comparePictures(page, errors, verdict);
}

module.exports = {
  legibleTests : legibleTests
};
