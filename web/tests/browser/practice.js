// The browser tests of Practice, driven by the controls' accessible names: for every program, a
// learner who answers each question from the run's own log (the mark's values, the trace's next
// line) scores every question, one kind of step at a time and with every kind at once; a learner
// who misses a chosen set of questions has exactly those counted as missed, each time with the
// right answer shown on the picture, the step's meaning and its C++ line, and the summary and the
// saved results say so; a copied link reopens the same exercise at the same question (for each
// source: the sample, the Input panel's own, a session's script, a generated input), a damaged one
// says so; answering by keyboard and by touch; and axe-core's rules at three sizes with a
// question put.
"use strict";
const path = require("path");
const layout = require("../checks/layout_checks.js");
// The page's own modules (ES modules, loaded with node's require).
const Answers = require("../../site/practice_answers.js").default;
const {MARKS} = require("../../site/marks.js");

const PROGRAMS = [
  "CipherBed", "SquareSortBed", "LogSortBed", "RoomFitBed", "ArrayListBed", "LinkedListBed",
  "BstBed", "RbTreeBed", "HeapBed", "HashBed"
];

// An element by its accessible name (blanks run together, as the name is computed) and role.
const aria = (name, role) => "::-p-aria([name=\"" +
    String(name).replace(/\s+/g, " ").replace(/\\/g, "\\\\").replace(/"/g, "\\\"") + "\"][role=\"" +
    role + "\"])";

async function press(page, name) {
  const button = await page.$(aria(name, "button"));
  if (!button) throw new Error("no button named " + name);
  await button.click();
}

// Waits until the exercise rests: a question put, an answer checked, or done (or failed).
async function settled(page, phases) {
  const wanted = phases || ["asking", "done", "failed"];
  try {
    await page.waitForFunction(
        (wanted) => wanted.includes(document.body.dataset.practice), {timeout: 60000, polling: 10},
        wanted);
  } catch (error) {
    const now = await page.evaluate(() => document.body.dataset.practice);
    throw new Error("waiting for " + wanted.join(" or ") + ", the exercise is " + now);
  }
  return page.evaluate(() => testbed.practice());
}

// Practice entered for the program, its speed at the fastest; resolves at the first question.
async function enterPractice(page, program) {
  await page.select(aria("Mode", "combobox"), "practice");
  // Another program chosen starts from its sample data (the Input panel's edits are its own).
  if ((await page.$eval(aria("Program", "combobox"), (el) => el.value)) !== program)
    await page.select(aria("Program", "combobox"), program);
  await page.evaluate(() => {
    const speed = document.getElementById("speed");
    speed.value = speed.max;
    speed.dispatchEvent(new Event("input"));
  });
  return settled(page);
}

// Sets the Steps to ask (by their names: the counters' names, "printed lines"), the source and
// the step to start at, then starts; resolves at the first question.
async function startWith(page, options) {
  if (options.source) await page.select(aria("Source", "combobox"), options.source);
  if (options.script !== undefined) {
    await page.$eval(aria("Session script", "textbox"), (el, text) => {
      el.value = text;
    }, options.script);
  }
  for (const [name, value] of Object.entries(options.fields || {})) {
    const field = await page.$(aria(name, "spinbutton")) || await page.$(aria(name, "textbox"));
    if (field) {
      await field.evaluate((el, value) => {
        el.value = value;
      }, String(value));
    } else {
      await page.select(aria(name, "combobox"), String(value));
    }
  }
  // A new source's run is made first: its kinds of step are the ones to choose from.
  if (options.source && options.kinds) {
    await press(page, "Start exercise");
    await page.waitForFunction(
        () => document.body.dataset.practice !== "preparing", {timeout: 60000, polling: 10});
    await settled(page);
  }
  // The Steps to ask checked by their names, the rest unchecked.
  if (options.kinds) {
    await page.$$eval("#practice-kinds input[type=checkbox]", (boxes, kinds) => {
      for (const box of boxes) box.checked = kinds.includes(box.labels[0].textContent.trim());
    }, options.kinds);
  }
  if (options.start !== undefined) {
    const field = await page.$(aria("Start at step", "spinbutton"));
    await field.evaluate((el, v) => {
      el.value = v;
    }, String(options.start));
  }
  await press(page, "Start exercise");
  await page.waitForFunction(
      () => document.body.dataset.practice !== "preparing", {timeout: 60000, polling: 10});
  return settled(page);
}

// The kinds of step the run offers, by name.
function kindNames(page) {
  return page.$$eval(
      "#practice-kinds input[type=checkbox]",
      (boxes) => boxes.map((b) => b.labels[0].textContent.trim()));
}

// In the page: the elements a learner can pick, each with what it holds and its name.
function pickable() {
  return Array.from(document.querySelectorAll("#picture [data-answer-id]"))
      .map((el) => ({
             name: el.getAttribute("aria-label"),
             role: el.getAttribute("role"),
             position: el.dataset.answerPosition,
             key: el.dataset.answerKey,
             places: el.dataset.answerPlaces,
             cell: el.dataset.answerCell,
             right: el.dataset.answerRight === "1"
           }));
}

// Whether a drawn element is what a target of the mark names (the learner reading the log).
function names(element, target) {
  if (target.as === "position") return element.position === String(target.value);
  if (target.as === "key") return element.key === String(target.value);
  if (target.as === "places")
    return !!element.places && element.places.split(" ").includes(String(target.value));
  return element.cell === String(target.value);
}

// The question put, answered from the run itself: the elements the mark's values name, or the
// line the trace prints next. `wrong`: an answer that is not that (null when none can be).
async function answerFor(page, now, wrong) {
  const q = now.asking.frame;
  if (now.asking.kind === Answers.PRINTED) {
    const shown =
        await page.$$eval("#trace .line", (lines) => lines.filter((l) => !l.hidden).length);
    const next = now.texts.slice(shown).find((t) => t.trim() !== "");
    const choices =
        await page.$$eval("#practice-choices button", (b) => b.map((x) => x.textContent));
    if (!wrong) return {printed: next};
    const other = choices.find((c) => c !== next);
    return other === undefined ? null : {printed: other, expected: next};
  }
  const mark = await page.evaluate((q) => testbed.markAt(q), q);
  const targets = Answers.targetsOf(mark.operation, mark.values);
  const elements = await page.evaluate(pickable);
  const right = [];
  const expected = new Set();
  for (const target of targets) {
    const matching = elements.filter((e) => names(e, target));
    for (const e of matching) expected.add(e.name);
    if (matching.length && !matching.some((e) => right.includes(e.name)))
      right.push(matching[0].name);
  }
  if (!wrong) return {names: right, mark: mark, expected: Array.from(expected)};
  // Something not named, else one of two named where both are asked for.
  const other = elements.find((e) => !expected.has(e.name));
  const picks = other ? [other.name] : right.length === 2 ? right.slice(0, 1) : null;
  return picks ? {names: picks, mark: mark, expected: Array.from(expected)} : null;
}

// Picks the answer (its elements by name, or its line) and checks it; resolves with the outcome.
async function give(page, answer) {
  if (answer.printed !== undefined) {
    const button = await page.$("#practice-choices " + aria(answer.printed, "button"));
    if (!button)
      throw new Error(
          "no line to choose named " + JSON.stringify(answer.printed) + " among " +
          JSON.stringify(
              await page.$$eval("#practice-choices button", (b) => b.map((x) => x.textContent))));
    await button.click();
  } else {
    for (const name of answer.names) {
      const el = await page.$("#picture " + aria(name, "button"));
      if (!el) throw new Error("no element named " + name);
      // On the element's own shape (a bar's rotated label may reach over its neighbours').
      const shape = await el.$("rect, circle");
      await (shape || el).click();
    }
  }
  await press(page, "Check answer");
  return settled(page, ["right", "wrong"]);
}

// The Score region's text, by its name.
function scoreText(page) {
  return page.$eval(aria("Score", "status"), (el) => el.textContent);
}

// Answers `count` questions from the run's own log, those numbered in `misses` (1 on) wrongly,
// checking each outcome; resolves with what was asked and missed and the problems seen.
async function learner(page, count, misses) {
  const problems = [];
  const asked = [];
  const missed = [];
  let now = await settled(page);
  while (now.phase === "asking" && asked.length < count) {
    const number = asked.length + 1;
    // A question to miss that cannot be missed (the picture holds only its answer) passes the
    // miss on to the next one.
    const due = misses.filter((n) => n <= number).length > missed.length;
    let answer = due ? await answerFor(page, now, true) : null;
    const wrong = !!answer;
    if (!answer) answer = await answerFor(page, now, false);
    const kind = now.asking.kind;
    asked.push({frame: now.asking.frame, kind: kind});
    const after = await give(page, answer);
    const outcome = await page.$eval(aria("Outcome", "status"), (el) => el.textContent);
    const say = (text) => problems.push(
        "question " + number + " (" + kind + ", step " + (now.asking.frame + 1) + "): " + text);
    if (!wrong) {
      if (after.phase !== "right")
        say("answered from the log, marked " + after.phase + ": " + outcome);
      await press(page, after.phase === "right" ? "Continue" : "Move on");
    } else {
      missed.push(number);
      if (after.phase !== "wrong") say("answered wrongly, marked " + after.phase);
      if (!/^Not right/.test(outcome)) say("the outcome says " + outcome.slice(0, 60));
      if (kind === Answers.PRINTED) {
        const shown = await page.$$eval(
            "#practice-choices [data-answer=\"1\"]", (b) => b.map((x) => x.textContent));
        if (JSON.stringify(shown) !== JSON.stringify([answer.expected]))
          say("the line shown right is " + JSON.stringify(shown) + ", not " +
              JSON.stringify(answer.expected));
      } else {
        const shown = (await page.evaluate(pickable)).filter((e) => e.right).map((e) => e.name);
        const want = answer.expected;
        if (JSON.stringify(Array.from(new Set(shown)).sort()) !==
            JSON.stringify(want.slice().sort()))
          say("the picture shows " + JSON.stringify(shown) + " as the answer, the log names " +
              JSON.stringify(want));
        const mark = MARKS.find((m) => m.name === answer.mark.operation);
        if (!outcome.includes(mark.meaning)) say("the outcome does not say what the step does");
        // The statement the mark names: a line a little after the mark's, itself no mark.
        const site = answer.mark.site;
        const named =
            new RegExp(site.file.replace(/[.]/g, "\\.") + ", line (\\d+): ([^)]*)").exec(outcome);
        const at = named ? Number(named[1]) : 0;
        if (!named || at <= site.line || at > site.line + 6 || /^OBSERVE_/.test(named[2]))
          say("the outcome does not name the statement of the mark on line " + site.line);
      }
      await press(page, "Move on");
    }
    now = await settled(page);
  }
  return {asked: asked, missed: missed, problems: problems, now: now};
}

// The exercise ended, the summary's saved results read back (JSON and CSV).
async function endAndRead(page) {
  const now = await page.evaluate(() => testbed.practice());
  if (now.phase !== "done") await press(page, "End exercise");
  await settled(page, ["done"]);
  const href = async (name) => {
    const link = await page.$(aria(name, "link"));
    if (!link) throw new Error("no link named " + name);
    return link.evaluate(async (a) => (await fetch(a.href)).text());
  };
  return {
    json: JSON.parse(await href("Save results (JSON)")),
    csv: await href("Save results (CSV)"),
    summary: await page.$eval(aria("Summary", "region"), (el) => el.textContent),
    score: await scoreText(page)
  };
}

// Every program: each kind of step alone, and every kind at once, answered from the log.
async function rightFromTheLog(page, errors, verdict, short) {
  const perKind = short ? 1 : 6;
  const together = short ? 4 : 30;
  for (const program of PROGRAMS) {
    errors.length = 0;
    const problems = [];
    await enterPractice(page, program);
    const kinds = await kindNames(page);
    let asked = 0;
    const byKind = {};
    for (const kind of kinds.concat([null])) {
      const chosen = kind ? [kind] : kinds;
      await startWith(page, {kinds: chosen, start: 1});
      const got = await learner(page, kind ? perKind : together, []);
      problems.push(...got.problems.map((p) => (kind || "every kind") + ", " + p));
      if (!got.asked.length) problems.push((kind || "every kind") + ": nothing asked");
      for (const a of got.asked) byKind[a.kind] = (byKind[a.kind] || 0) + 1;
      asked += got.asked.length;
      const want = got.asked.length + " right of " + got.asked.length + " asked";
      // The short run reads each kind's score where it is shown; every kind at once (and, in
      // the full run, each kind too) from the saved results and the summary as well.
      if (short && kind) {
        const score = await scoreText(page);
        if (!score.startsWith(want)) problems.push(kind + ": the score says " + score);
        continue;
      }
      const read = await endAndRead(page);
      const s = read.json.score;
      if (s.right !== got.asked.length || s.asked !== got.asked.length)
        problems.push(
            (kind || "every kind") + ": scored " + s.right + " of " + s.asked + " for " +
            got.asked.length + " answered");
      if (!read.score.startsWith(want)) problems.push("the score says " + read.score);
      if (!/Nothing missed/.test(read.summary))
        problems.push("the summary says " + read.summary.slice(0, 80));
    }
    problems.push(...errors);
    verdict(
        "Practice " + program + ": a learner answering from the run's log scores 100 %", problems,
        asked + " questions: " + Object.entries(byKind).map(([k, n]) => k + " " + n).join(", "));
  }
}

// Every program: the chosen questions answered wrongly are exactly those counted as missed.
async function chosenMisses(page, errors, verdict, short) {
  const misses = [2, 4, 5];
  const count = short ? 6 : 12;
  for (const program of PROGRAMS) {
    errors.length = 0;
    const problems = [];
    await enterPractice(page, program);
    const kinds = await kindNames(page);
    await startWith(page, {kinds: kinds, start: 1});
    const got = await learner(page, count, misses);
    problems.push(...got.problems);
    const read = await endAndRead(page);
    const wrong = read.json.answers.filter((a) => !a.right).map((a) => a.question);
    if (JSON.stringify(wrong) !== JSON.stringify(got.missed))
      problems.push(
          "counted missed " + JSON.stringify(wrong) + ", missed " + JSON.stringify(got.missed));
    if (got.missed.length !== misses.length)
      problems.push("only " + got.missed.length + " questions could be missed");
    if (read.json.answers.length !== got.asked.length)
      problems.push(read.json.answers.length + " answers saved, " + got.asked.length + " given");
    const csvNo =
        read.csv.trim().split("\n").slice(1).filter((l) => l.split(",")[3] === "no").length;
    if (csvNo !== got.missed.length) problems.push("the CSV has " + csvNo + " missed");
    // The kinds missed most come first in the summary.
    const missedKinds = new Set(got.missed.map((n) => Answers.label(got.asked[n - 1].kind)));
    for (const k of missedKinds)
      if (!read.summary.includes(k + " (")) problems.push("the summary does not name " + k);
    const right = got.asked.length - got.missed.length;
    if (!read.score.startsWith(right + " right of " + got.asked.length + " asked"))
      problems.push("the score says " + read.score);
    problems.push(...errors);
    verdict(
        "Practice " + program +
            ": the questions answered wrongly are those counted missed, each with the right answer shown",
        problems, "missed " + got.missed.join(", ") + " of " + got.asked.length);
  }
}

// A copied link reopens the same exercise at the same question, for each kind of source; a
// damaged link opens the page with a plain message.
async function sharedLinks(page, url, errors, verdict) {
  const cases = [
    {program: "BstBed", options: {}},
    {program: "HashBed", options: {source: "input"}, edit: true},
    {
      program: "RbTreeBed",
      options: {
        source: "session",
        script: "seed 5\ninsert MBQAZDC\ninsert KLJ",
        kinds: ["rotations", "recolourings"]
      }
    },
    {
      program: "SquareSortBed",
      options: {
        source: "generated",
        fields: {Size: 6, Kind: "reversed", "Input seed": "11", Then: "bubble"},
        kinds: ["swaps", "printed lines"]
      }
    },
  ];
  for (const c of cases) {
    errors.length = 0;
    const problems = [];
    await page.goto(url + "?program=" + c.program, {waitUntil: "load"});
    await page.waitForFunction(
        () => ["done", "failed"].includes(document.body.dataset.run), {timeout: 60000});
    if (c.edit) {
      // The Input panel's file changed before Practice: a record added to the table.
      await page.evaluate(() => {
        const area = document.querySelector("#files textarea");
        area.value = area.value + "Atlantis,50.1,40.2,60.3\n";
        area.dispatchEvent(new Event("input"));
      });
    }
    await enterPractice(page, c.program);
    await startWith(page, c.options);
    const first = await learner(page, 2, [2]);
    problems.push(...first.problems);
    const before = await settled(page);
    if (before.phase !== "asking") {
      problems.push("no third question");
      verdict("Practice link " + c.program, problems);
      continue;
    }
    await press(page, "Copy link");
    const link =
        await page.$eval(aria("Link to this run at this step", "textbox"), (el) => el.value);
    if (!/#practice=/.test(link)) problems.push("the link is " + link.slice(0, 60));
    await page.goto("about:blank");
    await page.goto(link, {waitUntil: "load"});
    const after = await settled(page);
    const mode = await page.$eval(aria("Mode", "combobox"), (el) => el.value);
    if (mode !== "practice") problems.push("opened in " + mode);
    if (JSON.stringify(after.exercise) !== JSON.stringify(before.exercise))
      problems.push("another exercise: " + JSON.stringify(after.exercise).slice(0, 200));
    if (!after.asking || after.asking.frame !== before.asking.frame ||
        after.asking.kind !== before.asking.kind)
      problems.push(
          "another question: " + JSON.stringify(after.asking) + ", not " +
          JSON.stringify(before.asking));
    const ahead = before.questions.filter((f) => f >= before.asking.frame);
    if (JSON.stringify(after.questions) !== JSON.stringify(ahead))
      problems.push("other questions planned");
    const shownAt = await page.evaluate(() => testbed.state.frame);
    if (shownAt !== before.asking.frame - 1)
      problems.push("the picture shows step " + (shownAt + 1));
    // And it goes on as it would have.
    const more = await learner(page, 1, []);
    problems.push(...more.problems);
    problems.push(...errors);
    verdict(
        "Practice link: " + c.program + " (" + (c.options.source || "sample") +
            ") reopens at the same question",
        problems, link.length + " characters, question at step " + (before.asking.frame + 1));
  }
  // A damaged link: a plain message, the page in Run mode.
  errors.length = 0;
  const problems = [];
  await page.goto("about:blank");
  await page.goto(url + "#practice=eyJwIjoiQnN0QmVkIiwibyI6Im5vIn0", {waitUntil: "load"});
  await page.waitForFunction(
      () => ["done", "failed"].includes(document.body.dataset.run), {timeout: 60000});
  const message = await page.$eval("#link-message", (el) => el.textContent);
  if (!/could not be opened \(the link is damaged: no source, no kinds of step, no step\)/.test(
          message))
    problems.push("the message is " + JSON.stringify(message));
  const mode = await page.$eval(aria("Mode", "combobox"), (el) => el.value);
  if (mode !== "run") problems.push("opened in " + mode);
  problems.push(...errors);
  verdict("Practice: a damaged link opens the sample run with a plain message", problems);
  await page.goto(url, {waitUntil: "load"});
}

// By keyboard: the elements reached with Tab and the arrow keys, picked with Space, checked with
// Enter on Check answer; by touch on a phone: each element tapped.
async function keysAndTouch(page, errors, verdict) {
  for (const [program, how] of [
           ["SquareSortBed", "keys"], ["BstBed", "keys"], ["HashBed", "touch"],
           ["CipherBed", "touch"]]) {
    errors.length = 0;
    const problems = [];
    const phone = how === "touch";
    if (phone) {
      await page.setViewport({width: 390, height: 844, hasTouch: true, isMobile: true});
    }
    await enterPractice(page, program);
    const kinds = await kindNames(page);
    await startWith(page, {kinds: kinds.filter((k) => k !== "printed lines"), start: 1});
    for (let n = 0; n < 3; n++) {
      const now = await settled(page);
      if (now.phase !== "asking") break;
      const answer = await answerFor(page, now, false);
      if (how === "keys") {
        await page.$eval("#picture [data-answer-id][tabindex=\"0\"]", (el) => el.focus());
        for (const name of answer.names) {
          let steps = 0;
          while ((await page.evaluate(() => document.activeElement.getAttribute("aria-label"))) !==
                     name &&
                 steps < 2000) {
            await page.keyboard.press("ArrowRight");
            steps++;
          }
          if (steps >= 2000) problems.push("the arrow keys never reach " + name);
          await page.keyboard.press(" ");
        }
        const check = await page.$(aria("Check answer", "button"));
        await check.focus();
        await page.keyboard.press("Enter");
      } else {
        for (const name of answer.names) {
          const el = await page.$("#picture " + aria(name, "button"));
          await el.evaluate((e) => e.scrollIntoView({block: "center"}));
          const box = await el.boundingBox();
          await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
          const pressed = await el.evaluate((e) => e.getAttribute("aria-pressed"));
          if (pressed !== "true") problems.push(name + " not picked by a tap");
        }
        const check = await page.$(aria("Check answer", "button"));
        await check.evaluate((e) => e.scrollIntoView({block: "center"}));
        const box = await check.boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      }
      const after = await settled(page, ["right", "wrong"]);
      if (after.phase !== "right")
        problems.push("question " + (n + 1) + " answered by " + how + ": " + after.phase);
      await press(page, "Continue");
    }
    const score = await scoreText(page);
    if (!score.startsWith("3 right of 3 asked")) problems.push("the score says " + score);
    problems.push(...errors);
    verdict(
        "Practice " + program + ": answered by " +
            (how === "keys" ? "keyboard" : "touch on a phone"),
        problems, score);
    if (phone) await page.setViewport({width: 1600, height: 900});
  }
}

// With a question put (a printed line's too): no axe violation, nothing sideways, the controls a
// finger's height on a phone. A screenshot of a missed question at desktop size.
async function practiceLayout(page, errors, verdict, shotDir, short) {
  const programs = short ? ["SquareSortBed", "RbTreeBed", "HeapBed", "CipherBed"] : PROGRAMS;
  for (const [width, height] of [[1600, 900], [1366, 768], [390, 844]]) {
    await page.setViewport({width: width, height: height});
    for (const program of programs) {
      errors.length = 0;
      const problems = [];
      await enterPractice(page, program);
      const kinds = await kindNames(page);
      for (const chosen of [kinds.filter((k) => k !== "printed lines"), ["printed lines"]]) {
        if (!chosen.length || !kinds.includes(chosen[0])) continue;
        const now = await startWith(page, {kinds: chosen, start: 1});
        if (now.phase !== "asking") continue;
        const over = await layout.sideways(page);
        if (over > 0) problems.push("the page scrolls sideways by " + over + " px");
        problems.push(...(await layout.axeViolations(page)).map((v) => chosen[0] + ": axe: " + v));
        if (width < 600)
          problems.push(...(await layout.smallControls(page)).map((c) => "small: " + c));
        // A question missed: the right answer shown.
        const wrong = await answerFor(page, now, true);
        if (wrong) {
          await give(page, wrong);
          problems.push(
              ...(await layout.axeViolations(page)).map((v) => chosen[0] + " missed: axe: " + v));
        }
      }
      problems.push(...errors);
      verdict(
          "Practice " + program + " at " + width + "×" + height +
              ": no axe violation with a question put, nothing sideways",
          problems);
    }
  }
  // The README's picture: a rotation missed in a session's red-black tree, its answer shown.
  await page.setViewport({width: 1366, height: 768});
  errors.length = 0;
  await enterPractice(page, "RbTreeBed");
  const now = await startWith(
      page,
      {source: "session", script: "seed 5\ninsert MBQAZDC\ninsert KLJ", kinds: ["rotations"]});
  const wrong = now.phase === "asking" ? await answerFor(page, now, true) : null;
  const problems = errors.slice();
  if (!wrong) {
    problems.push("no rotation to miss");
  } else {
    await give(page, wrong);
    await page.evaluate(() => document.activeElement.blur());
    await page.screenshot({path: path.join(shotDir, "practice-1366x768-RbTreeBed.png")});
  }
  verdict("Practice: a missed rotation shown, for the README's picture", problems);
  await page.setViewport({width: 1600, height: 900});
}

async function practiceTests(page, url, errors, verdict, wanted, shotDir, short) {
  if (wanted("practice")) await rightFromTheLog(page, errors, verdict, short);
  if (wanted("practice-missed")) await chosenMisses(page, errors, verdict, short);
  if (wanted("practice-link")) await sharedLinks(page, url, errors, verdict);
  if (wanted("practice-keys")) await keysAndTouch(page, errors, verdict);
  if (wanted("practice-layout")) await practiceLayout(page, errors, verdict, shotDir, short);
  await page.goto(url, {waitUntil: "load"});
}

module.exports = {
  practiceTests : practiceTests
};
