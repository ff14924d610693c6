// The page as a learner meets it, driven by the controls' accessible names at 1600x900, 1366x768
// and on a phone (390x844):
//   - the Source pane: the current line is the statement the step's mark names, never the mark;
//     "Hide mark lines" hides the marks and keeps the current line; a dozen source lines and every
//     counter row in view without scrolling the page (the two desktop sizes);
//   - "What each counter counts" gives each counter shown with a sentence of meaning;
//   - the trace's table rows stay on one line at every size;
//   - a sort's inner step is titled by the sort that runs, with a legend of the colours;
//   - Enter on Play leaves the focus on Pause, and on Pause on Play;
//   - the accessible names of the controls one can reach are unique in each mode, for every
//     program;
//   - Explore's trace shows the last of twenty operations;
//   - a phone opens on the picture, the player's controls above it.
"use strict";
const path = require("path");

const SIZES = [[1600, 900], [1366, 768], [390, 844]];

// Waits for the run the page started to end.
async function ran(page) {
  await page.waitForFunction(
      () => ["done", "failed"].includes(document.body.dataset.run), {timeout: 60000, polling: 50});
}

async function byName(page, role, name) {
  const found = await page.$("::-p-aria([name=\"" + name + "\"][role=\"" + role + "\"])");
  if (!found) throw new Error("no " + role + " named " + JSON.stringify(name));
  return found;
}

async function chooseProgram(page, name) {
  await page.select("::-p-aria([name=\"Program\"][role=\"combobox\"])", name);
  await ran(page);
}

// The first inner step of a run whose mark is op (or any mark), shown.
async function showInnerStep(page, op, after) {
  return page.evaluate((op, after) => {
    const timeline = testbed.state.timeline;
    for (let i = after || 0; i < testbed.frameCount(); i++) {
      const frame = timeline.frame(i);
      if (frame.kind === "mark" && frame.site && (!op || frame.site.operation === op)) {
        testbed.showStep(i);
        return i;
      }
    }
    return -1;
  }, op, after);
}

// What the Source and Counters panes show, measured as laid out after the next display frame.
async function measurePanes(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  return page.evaluate(() => {
    const box = (el) => el.getBoundingClientRect();
    const list = document.querySelector("#source-lines");
    const items = Array.from(list.querySelectorAll("li"));
    const shown = items.filter((li) => getComputedStyle(li).display !== "none");
    const lineHeight = shown.length ? box(shown[0]).height : 0;
    const current = list.querySelector("[aria-current=\"true\"]");
    const panel = box(document.querySelector(".picture-panel"));
    const rows = Array.from(document.querySelectorAll("#counter-rows tr"));
    return {
      pageScrolls: document.scrollingElement.scrollHeight > window.innerHeight + 1,
      visibleLines: lineHeight ? Math.floor(list.clientHeight / lineHeight) : 0,
      lines: items.length,
      current: current ? current.textContent : null,
      currentShown: current ? getComputedStyle(current).display !== "none" : false,
      marksShown: items.filter((li) => li.classList.contains("mark"))
                      .filter((li) => getComputedStyle(li).display !== "none")
                      .length,
      marks: items.filter((li) => li.classList.contains("mark")).length,
      rows: rows.length,
      rowsOut: rows.filter(
                       (r) => box(r).bottom > Math.min(window.innerHeight, panel.bottom) + 1 ||
                           box(r).top < panel.top)
                   .length
    };
  });
}

async function sourceAndCounters(page, verdict, errors) {
  for (const [width, height] of SIZES.slice(0, 2)) {
    const problems = [];
    errors.length = 0;
    await page.setViewport({width: width, height: height});
    await chooseProgram(page, "LogSortBed");
    const at = await showInnerStep(page, "comparison");
    if (at < 0) problems.push("no comparison step in the LogSortBed sample");
    let seen = await measurePanes(page);
    if (seen.pageScrolls) problems.push("the page scrolls");
    if (seen.visibleLines < 12) problems.push(seen.visibleLines + " source lines in view");
    if (seen.rows < 5) problems.push(seen.rows + " counter rows");
    if (seen.rowsOut) problems.push(seen.rowsOut + " counter rows out of view");
    if (!seen.current || /^\s*OBSERVE_/.test(seen.current))
      problems.push("the current source line is " + JSON.stringify(seen.current));
    if (!seen.marks) problems.push("no mark line in the function shown");
    // Hiding the marks keeps the statement.
    await (await byName(page, "checkbox", "Hide mark lines")).click();
    const hidden = await measurePanes(page);
    if (hidden.marksShown !== 0) problems.push(hidden.marksShown + " mark lines shown when hidden");
    if (!hidden.currentShown || hidden.current !== seen.current)
      problems.push("hiding the marks hid the current line");
    await (await byName(page, "checkbox", "Hide mark lines")).click();
    seen = await measurePanes(page);
    if (seen.marksShown !== seen.marks) problems.push("the mark lines did not come back");
    // Each counter shown is explained.
    await page.click("#counter-legend summary");
    const legend = await page.evaluate(() => {
      const counters =
          Array.from(document.querySelectorAll("#counter-rows th"), (th) => th.textContent);
      const terms = Array.from(document.querySelectorAll("#counter-meanings dt"));
      return {
        counters: counters,
        terms: terms.map((t) => t.textContent),
        meanings: terms.map((t) => (t.nextElementSibling ? t.nextElementSibling.textContent : ""))
      };
    });
    await page.click("#counter-legend summary");
    if (legend.terms.join("|") !== legend.counters.join("|"))
      problems.push(
          "the legend explains " + legend.terms.join(", ") + ", the table counts " +
          legend.counters.join(", "));
    if (legend.meanings.some((m) => m.length < 10)) problems.push("a counter without its meaning");
    problems.push(...errors);
    verdict(
        "Source and Counters at " + width + "×" + height +
            ": the statement the mark names, marks hidden on request, counters explained, in view",
        problems,
        seen.visibleLines + " source lines, " + seen.rows +
            " counter rows; current: " + JSON.stringify((seen.current || "").trim()));
  }
}

// Every trace line of the SquareSortBed sample (a table of states) is one line high.
async function traceRowsOneLine(page, verdict, errors) {
  for (const [width, height] of SIZES) {
    errors.length = 0;
    await page.setViewport({width: width, height: height});
    await chooseProgram(page, "SquareSortBed");
    const seen = await page.evaluate(() => {
      const lines = Array.from(document.querySelectorAll("#trace .line")).slice(0, 300);
      const tall = lines.filter(
          (l) => l.textContent !== "" &&
              l.getBoundingClientRect().height > 1.5 * parseFloat(getComputedStyle(l).lineHeight));
      const pane = document.querySelector("#trace");
      return {
        lines: lines.length,
        tall: tall.map((l) => l.textContent).slice(0, 2),
        sideways: document.scrollingElement.scrollWidth > window.innerWidth + 1,
        paneScrolls: pane.scrollWidth > pane.clientWidth
      };
    });
    const problems = [];
    if (seen.lines < 50) problems.push("only " + seen.lines + " trace lines");
    if (seen.tall.length)
      problems.push("rows wrap: " + seen.tall.map((t) => JSON.stringify(t)).join(", "));
    if (seen.sideways) problems.push("the page scrolls sideways");
    problems.push(...errors);
    verdict(
        "Trace at " + width + "×" + height + ": every table row on one line", problems,
        seen.lines + " lines" +
            (seen.paneScrolls ? ", the trace scrolls sideways in its panel" : ""));
  }
}

// A sort's inner step is titled by its sort; the legend names the colours.
async function sortTitles(page, verdict, errors) {
  errors.length = 0;
  await page.setViewport({width: 1600, height: 900});
  await chooseProgram(page, "SquareSortBed");
  const problems = [];
  const steps = [["swap", "Bubble sort (by name)"], ["move", null]];
  const seen = [];
  for (const [op, title] of steps) {
    const at = await showInnerStep(page, op);
    const shown = await page.evaluate(() => {
      const svg = document.querySelector("#picture svg");
      return {
        caption: svg.querySelector("text").textContent,
        legend: Array.from(svg.querySelectorAll("g.legend text"), (t) => t.textContent)
      };
    });
    seen.push(shown.caption);
    if (at < 0) problems.push("no " + op + " step");
    if (title && !shown.caption.startsWith(title + ": "))
      problems.push("a " + op + " is titled " + JSON.stringify(shown.caption));
    if (!/— bars: (population|growth)/.test(shown.caption))
      problems.push("the bars' value is not named: " + shown.caption);
    for (const entry of ["D majority", "R majority", "this step's records"])
      if (!shown.legend.includes(entry)) problems.push("the legend lacks " + JSON.stringify(entry));
  }
  problems.push(...errors);
  verdict(
      "sort pictures: the running sort, the value of the bars and a legend", problems,
      seen.join("; "));
}

// Enter on Play pauses with Enter again: the focus moves to the button that is enabled.
async function focusStays(page, verdict, errors) {
  errors.length = 0;
  await page.setViewport({width: 1366, height: 768});
  await chooseProgram(page, "BstBed");
  await page.evaluate(() => testbed.showStep(0));
  const play = await byName(page, "button", "Play");
  await play.focus();
  await page.keyboard.press("Enter");
  const afterPlay = await page.evaluate(() => document.activeElement.id);
  await page.keyboard.press("Enter");
  const afterPause = await page.evaluate(() => document.activeElement.id);
  const problems = [];
  if (afterPlay !== "pause")
    problems.push("after Enter on Play the focus is on " + JSON.stringify(afterPlay));
  if (afterPause !== "play")
    problems.push("after Enter on Pause the focus is on " + JSON.stringify(afterPause));
  problems.push(...errors);
  verdict("Play and Pause keep the keyboard's focus", problems);
}

// The names of the controls a user can reach (the accessibility tree's), and those given twice.
async function repeatedNames(page) {
  const snapshot = await page.accessibility.snapshot({interestingOnly: true});
  const roles = new Set(
      ["button", "textbox", "combobox", "spinbutton", "checkbox", "slider", "link", "radio"]);
  const names = [];
  const walk = (node) => {
    if (roles.has(node.role) && node.name) names.push(node.name);
    for (const child of node.children || []) walk(child);
  };
  walk(snapshot);
  return names.filter((n, i) => names.indexOf(n) !== i);
}

async function uniqueNames(page, verdict, errors, programs) {
  errors.length = 0;
  await page.setViewport({width: 1600, height: 900});
  const problems = [];
  for (const mode of ["run", "explore", "compare"]) {
    await page.select("::-p-aria([name=\"Mode\"][role=\"combobox\"])", mode);
    const names = mode === "compare" ? ["(the pair)"] : programs;
    for (const program of names) {
      if (mode !== "compare") {
        await page.select("::-p-aria([name=\"Program\"][role=\"combobox\"])", program);
        if (mode === "run")
          await ran(page);
        else
          await page.waitForFunction(
              (name) => testbed.explore.ready() && testbed.explore.program() === name,
              {timeout: 60000, polling: 50}, program);
      }
      const twice = await repeatedNames(page);
      if (twice.length)
        problems.push(
            mode + " " + program + ": " + [...new Set(twice)].join(", ") + " named twice");
    }
  }
  await page.select("::-p-aria([name=\"Mode\"][role=\"combobox\"])", "run");
  await ran(page).catch(() => {});
  problems.push(...errors);
  verdict("every control's accessible name is unique in its mode, for every program", problems);
}

// Twenty Explore operations: the trace shows the last.
async function traceFollows(page, verdict, errors) {
  errors.length = 0;
  await page.setViewport({width: 1366, height: 768});
  await page.select("::-p-aria([name=\"Mode\"][role=\"combobox\"])", "explore");
  await page.select("::-p-aria([name=\"Program\"][role=\"combobox\"])", "RbTreeBed");
  await page.waitForFunction(
      () => testbed.explore.ready() && testbed.explore.program() === "RbTreeBed",
      {timeout: 60000, polling: 50});
  const letters = "MBQAZCYDXEWFVGUHTIsr";
  for (const letter of letters) {
    const key = await byName(page, "textbox", "Key");
    await key.click({clickCount: 3});
    await key.type(letter);
    await (await byName(page, "button", "Insert")).click();
    await page.waitForFunction(() => testbed.explore.ready(), {timeout: 60000, polling: 50});
  }
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  const seen = await page.evaluate(() => {
    const pane = document.querySelector("#trace").getBoundingClientRect();
    const ops = Array.from(document.querySelectorAll("#trace .op"));
    const last = ops[ops.length - 1].querySelector(".command").getBoundingClientRect();
    return {
      ops: ops.length,
      inView: last.top >= pane.top - 1 && last.bottom <= pane.bottom + 1,
      text: ops[ops.length - 1].querySelector(".command").textContent
    };
  });
  const problems = [];
  if (seen.ops < letters.length) problems.push(seen.ops + " operations in the trace");
  if (!seen.inView)
    problems.push("the last operation (" + seen.text + ") is out of the trace's view");
  await page.select("::-p-aria([name=\"Mode\"][role=\"combobox\"])", "run");
  await ran(page).catch(() => {});
  problems.push(...errors);
  verdict("Explore's trace follows the last of twenty operations", problems, seen.text);
}

// On a phone the first screen holds the picture, with Play above it.
async function phoneOpensOnPicture(page, url, verdict, errors, shotDir) {
  errors.length = 0;
  await page.setViewport({width: 390, height: 844});
  await page.goto(url, {waitUntil: "load"});
  await ran(page);
  const seen = await page.evaluate(() => {
    const picture = document.querySelector("#picture").getBoundingClientRect();
    const play = document.querySelector("#play").getBoundingClientRect();
    return {
      top: picture.top,
      bottom: picture.bottom,
      play: play.bottom,
      height: window.innerHeight
    };
  });
  const problems = [];
  // Below the header and the player's rows the picture starts in the first half of the screen and
  // fills the rest of it.
  if (seen.top < 0 || seen.top > 0.5 * seen.height)
    problems.push("the picture starts " + Math.round(seen.top) + " px down");
  if (Math.min(seen.bottom, seen.height) - seen.top < 0.45 * seen.height)
    problems.push("less than 45 % of the first screen is picture");
  if (seen.play > seen.top) problems.push("Play is not above the picture");
  await page.screenshot({path: path.join(shotDir, "phone-first-screen.png")});
  await page.setViewport({width: 1600, height: 900});
  problems.push(...errors);
  verdict(
      "a phone opens on the picture, the player above it", problems,
      "picture from " + Math.round(seen.top) + " px");
}

async function learnerTests(page, url, errors, verdict, part, shotDir, programs) {
  // Run mode, as the page opens.
  await page.select("::-p-aria([name=\"Mode\"][role=\"combobox\"])", "run");
  if (part("learner-source")) await sourceAndCounters(page, verdict, errors);
  if (part("learner-trace")) await traceRowsOneLine(page, verdict, errors);
  if (part("learner-sorts")) await sortTitles(page, verdict, errors);
  if (part("learner-focus")) await focusStays(page, verdict, errors);
  if (part("learner-names")) await uniqueNames(page, verdict, errors, programs);
  if (part("learner-explore")) await traceFollows(page, verdict, errors);
  if (part("learner-phone")) await phoneOpensOnPicture(page, url, verdict, errors, shotDir);
}

module.exports = {learnerTests};
