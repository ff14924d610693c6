// Measures the page in headless Chromium: the time to the load event, what the page downloads,
// and the first run of each program (its module's download and the time until the trace shows).
//
//   node tests/browser/measure.js URL          (the site served, e.g. by make web-serve)
"use strict";
const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");

// The tests' hook (testbed_hooks.js), added to a page once it has loaded: it imports the
// page's modules from the page's own address.
async function addHooks(page) {
  await page.addScriptTag(
      {type: "module", content: fs.readFileSync(path.join(__dirname, "testbed_hooks.js"), "utf8")});
  await page.waitForFunction(() => window.testbed !== undefined);
}

async function main() {
  const url = process.argv[2];
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"]
  });
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  const client = await page.createCDPSession();
  await client.send("Network.enable");
  const bytes = new Map();
  client.on("Network.loadingFinished", (e) => bytes.set(e.requestId, e.encodedDataLength));
  const loads = [];
  for (let i = 0; i < 5; i++) {
    bytes.clear();
    const started = Date.now();
    await page.goto(url, {waitUntil: "load"});
    loads.push({
      ms: Date.now() - started,
      nav: await page.evaluate(() => performance.getEntriesByType("navigation")[0].loadEventEnd),
      bytes: [...bytes.values()].reduce((a, b) => a + b, 0)
    });
  }
  const sorted = loads.map((l) => l.nav).sort((a, b) => a - b);
  console.log(
      "page load (load event, cache off, 5 loads): median " + sorted[2].toFixed(0) + " ms, min " +
      sorted[0].toFixed(0) + ", max " + sorted[4].toFixed(0) + "; downloaded " + loads[0].bytes +
      " bytes");
  await addHooks(page);
  for (const program of await page.evaluate(() => Object.keys(testbed.programs))) {
    await page.select("#program", program);
    bytes.clear();
    const started = Date.now();
    await page.evaluate(() => {
      document.body.dataset.run = "";
    });
    await page.click("#run");
    await page.waitForFunction(() => document.body.dataset.run === "done", {polling: 10});
    const ms = Date.now() - started;
    console.log(
        program + ": run on the sample data, trace shown after " + ms + " ms; downloaded " +
        [...bytes.values()].reduce((a, b) => a + b, 0) + " bytes");
  }
  await browser.close();
}
main().catch((e) => {
  console.error(e);
  process.exit(1);
});
