// Checks of the page's layout and accessibility after a run, in the browser (puppeteer):
// axe-core's rules, no sideways scrolling of the page, and every drawn element of the picture
// inside the picture's panel at the first, middle and last step.
"use strict";
const fs = require("fs");

const AXE = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

// axe-core's violations on the page as it is: "rule (n nodes: first target)" each.
async function axeViolations(page) {
  const loaded = await page.evaluate(() => typeof window.axe !== "undefined");
  if (!loaded) await page.addScriptTag({content: AXE});
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {resultTypes: ["violations"]});
    return result.violations.map(
        (v) => v.id + " (" + v.nodes.length + ": " + v.nodes[0].target.join(" ") + ")");
  });
}

// How far the page scrolls sideways, in pixels (0 when it does not).
function sideways(page) {
  return page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
}

// In the page: the drawn elements of the shown picture that reach outside its panel (by more than
// a pixel), and how many were drawn.
function outsideNow() {
  const box = document.getElementById("picture");
  const svg = box.querySelector("svg");
  if (!svg) return {drawn: 0, outside: 0, first: ""};
  const b = box.getBoundingClientRect();
  const drawn = svg.querySelectorAll("text, rect, circle, ellipse, line, polyline, polygon, path");
  let outside = 0, first = "";
  for (const el of drawn) {
    const r = el.getBoundingClientRect();
    if (r.width === 0 && r.height === 0) continue;
    if (r.left < b.left - 1 || r.top < b.top - 1 || r.right > b.right + 1 ||
        r.bottom > b.bottom + 1) {
      outside++;
      if (!first) first = el.tagName + " " + (el.textContent || "").slice(0, 20);
    }
  }
  return {drawn: drawn.length, outside: outside, first: first};
}

// The picture at the first, middle and last step, fitted: problems found (none drawn is one).
async function pictureInside(page) {
  const problems = [];
  const count = await page.evaluate(() => testbed.frameCount());
  if (count === 0) return ["no picture to check"];
  for (const step of [0, Math.floor(count / 2), count - 1]) {
    await page.evaluate((step) => {
      if (typeof testbed.fit === "function") testbed.fit();
      testbed.showStep(step);
    }, step);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    const got = await page.evaluate(outsideNow);
    if (got.drawn === 0)
      problems.push("step " + (step + 1) + ": nothing drawn");
    else if (got.outside > 0) {
      problems.push(
          "step " + (step + 1) + ": " + got.outside + " of " + got.drawn +
          " drawn elements outside the panel (" + got.first + ")");
    }
  }
  return problems;
}

// Pictures drawn from a bed's models (each {model, focus}, as a step shows it), fitted: problems
// found, as pictureInside.
async function modelsInside(page, program, steps) {
  const problems = [];
  for (let i = 0; i < steps.length; i++) {
    await page.evaluate((program, step) => {
      if (typeof testbed.fit === "function") testbed.fit();
      testbed.drawModel(program, step.model, step.focus);
    }, program, steps[i]);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    const got = await page.evaluate(outsideNow);
    if (got.drawn === 0)
      problems.push(steps[i].name + ": nothing drawn");
    else if (got.outside > 0) {
      problems.push(
          steps[i].name + ": " + got.outside + " of " + got.drawn +
          " drawn elements outside the panel (" + got.first + ")");
    }
  }
  return problems;
}

// The visible controls less than 44 px tall (a checkbox counts by the label that holds it).
function smallControls(page) {
  return page.evaluate(() => {
    const small = [];
    for (const el of document.querySelectorAll("button, select, input, textarea, .button")) {
      if (el.classList.contains("visually-hidden")) continue;
      const target = el.type === "checkbox" && el.closest("label") ? el.closest("label") : el;
      const r = target.getBoundingClientRect();
      if (r.width === 0 && r.height === 0) continue;  // not shown
      if (r.height < 44)
        small.push((el.id || el.className || el.tagName) + " " + Math.round(r.height));
    }
    return small;
  });
}

module.exports = {
  axeViolations,
  sideways,
  pictureInside,
  modelsInside,
  smallControls
};
