// The colours of the pictures and the page: the ones a reader must tell apart stay apart under
// simulated protanopia, deuteranopia and tritanopia (Machado et al. 2009, full severity, linear
// RGB) by a CIEDE2000 difference of at least MIN_DIFFERENCE, and text and marks keep WCAG contrast
// with their ground (4.5:1 text, 3:1 graphics), in the light and the dark theme.
import assert from "node:assert";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";

import * as Colour from "../support/colour_vision.js";
import {Svg} from "../support/site.js";

const P = Svg.palette;
const SITE = path.join(import.meta.dirname, "..", "..", "site");
// CIEDE2000 of 15: well past a just-noticeable difference (about 2), so that a thin ring or a
// small cell is still told from its neighbour at a glance.
const MIN_DIFFERENCE = 15;
const TEXT = 4.5;
const GRAPHIC = 3;
const VISIONS = [null, "protanopia", "deuteranopia", "tritanopia"];

// Each difference as seen with normal vision and each deficiency, and the ones under the bar.
function tooClose(a, b) {
  const seen = VISIONS.map((v) => ({vision: v || "normal", d: Colour.difference(a, b, v)}));
  return seen.filter((s) => s.d < MIN_DIFFERENCE)
      .map((s) => s.vision + " " + s.d.toFixed(1))
      .join(", ");
}

test("the colour arithmetic: CIEDE2000 against Sharma, Wu and Dalal's published pairs", () => {
  const pairs = [
    [[50, 2.6772, -79.7751], [50, 0, -82.7485], 2.0425],
    [[50, 2.5, 0], [73, 25, -18], 27.1492],
    [[60.2574, -34.0099, 36.2677], [60.4626, -34.1751, 39.4387], 1.2644],
    [[22.7233, 20.0904, -46.694], [23.0331, 14.973, -42.5619], 2.0373],
    [[2.0776, 0.0795, -1.135], [0.9033, -0.0636, -0.5514], 0.9082],
  ];
  for (const [a, b, want] of pairs) assert.ok(Math.abs(Colour.ciede2000(a, b) - want) < 1e-4);
  // WCAG's own figures: black on white 21:1, #777 on white just under 4.5:1.
  assert.ok(Math.abs(Colour.contrast("#000", "#fff") - 21) < 1e-9);
  assert.ok(Math.abs(Colour.contrast("#777777", "#ffffff") - 4.48) < 0.01);
});

test("the simulations keep greys grey and confuse what each deficiency confuses", () => {
  // Every row of each matrix sums to 1: a grey is seen as itself.
  for (const v of VISIONS.slice(1)) {
    const seen = Colour.simulate("#808080", v);
    for (const c of seen) assert.ok(Math.abs(c - 128 / 255) < 0.002, v + ": " + seen);
  }
  // The classic confusions: a red and a green of like lightness nearly merge for a deuteranope,
  // but not for a tritanope; a blue and a green merge for a tritanope.
  assert.ok(Colour.difference("#d0554b", "#7a8f3a", "deuteranopia") < 10);
  assert.ok(Colour.difference("#d0554b", "#7a8f3a", "tritanopia") > 20);
  assert.ok(
      Colour.difference("#3d7dd8", "#46a08c", "tritanopia") <
      Colour.difference("#3d7dd8", "#46a08c", null) / 2);
});

// The pairs of picture colours that must be told apart, and where they meet.
const APART = [
  ["node", "hot", "a node or item at rest, and the one the step acts on (heap, lists)"],
  ["mark", "outline", "the ring of a marked node, and a plain outline (trees, rooms)"],
  ["mark", "edge", "a probed bin's outline, and a plain one (hash table)"],
  ["mark", "node", "the ring of a marked node on its fill"],
  ["mark", "red", "the ring of a marked red node"],
  ["mark", "black", "the ring of a marked black node"],
  ["red", "black", "red and black nodes (also told by the inner ring)"],
  ["red", "outline", "a red node and its neighbours' outlines"],
  ["used", "removed", "a bin in use, and one whose record was removed"],
  ["used", "empty", "a bin in use, and an empty one"],
  ["removed", "empty", "a removed bin, and an empty one"],
  ["course", "room", "the course placed in a room, and the room's capacity"],
  ["undo", "mark", "a placement taken back, and one tried or made"],
  ["undo", "outline", "a placement taken back, and a room at rest"],
  ["democrat", "republican", "the majorities' bars"],
  ["democrat", "otherParty", "the majorities' bars"],
  ["republican", "otherParty", "the majorities' bars"],
  ["mark", "democrat", "a marked bar among the others"],
  ["mark", "republican", "a marked bar among the others"],
  ["mark", "otherParty", "a marked bar among the others"],
  ["pivot", "mark", "the pivot's outline on a marked bar"],
  ["range", "ground", "the range a sort works on, and the ground"],
  ["mark", "cellLine", "the matrix cell the step acts on, and the others"],
  ["chosen", "mark", "Practice: an element picked, beside the last step's mark"],
  ["answer", "mark", "Practice: the right answer, beside the last step's mark"],
  ["chosen", "answer", "Practice: an element picked, and the right answer"],
];
// The window outlined on an overview, among what every picture draws small beneath it.
for (const under of ["mark", "outline", "edge", "node", "hot", "black", "used", "ground"])
  APART.push(["window", under, "the window on an overview, over a picture's " + under]);
for (let i = 0; i < P.bands.length; i++) {
  APART.push([["bands", i], ["bands", (i + 1) % P.bands.length], "neighbouring anti-diagonals"]);
  APART.push([["bands", i], "endMarker", "the end marker among the bands"]);
}
const colour = (key) => (Array.isArray(key) ? P[key[0]][key[1]] : P[key]);
const label = (key) => (Array.isArray(key) ? key[0] + "[" + key[1] + "]" : key);

test("picture colours that must be told apart stay apart for colour-blind readers", () => {
  const failures = [];
  for (const [a, b, where] of APART) {
    const close = tooClose(colour(a), colour(b));
    if (close) failures.push(label(a) + " / " + label(b) + " (" + where + "): " + close);
  }
  assert.deepStrictEqual(failures, []);
});

// Text and marks on what they are drawn on: [foreground, ground, least contrast, what].
const CONTRAST = [
  ["ink", "ground", TEXT, "captions, keys, names, notes"],
  ["muted", "ground", TEXT, "indices and capacities"],
  ["ink", "node", TEXT, "a key on a node at rest"],
  ["ink", "hot", TEXT, "a key on the node the step acts on"],
  ["onDark", "red", TEXT, "a key on a red node"],
  ["onDark", "black", TEXT, "a key on a black node"],
  ["ink", "used", TEXT, "a name in a bin"],
  ["ink", "removed", TEXT, "\"removed\" in a bin"],
  ["ink", "empty", TEXT, "a bin's text"],
  ["ink", "course", TEXT, "a course's name on its bar"],
  ["ink", "room", TEXT, "a course's name past its bar"],
  ["ink", "range", TEXT, "labels over the sorted range"],
  ["ink", "endMarker", TEXT, "\"end\" on the end marker"],
  ["muted", "endMarker", TEXT, "the end marker's value"],
  ["outline", "ground", GRAPHIC, "outlines"],
  ["edge", "ground", GRAPHIC, "links and bin outlines"],
  ["mark", "ground", GRAPHIC, "the marked ring, outline or bar"],
  ["mark", "node", GRAPHIC, "the marked ring on a node's fill"],
  ["undo", "ground", GRAPHIC, "the outline of a placement taken back"],
  ["democrat", "ground", GRAPHIC, "a bar"],
  ["republican", "ground", GRAPHIC, "a bar"],
  ["otherParty", "ground", GRAPHIC, "a bar"],
  ["pivot", "ground", GRAPHIC, "the pivot's outline"],
  ["red", "ground", GRAPHIC, "a red node"],
  ["black", "ground", GRAPHIC, "a black node"],
  ["cellLine", "ground", GRAPHIC, "a matrix cell's outline"],
  ["window", "ground", GRAPHIC, "the window outlined on an overview"],
  ["chosen", "ground", GRAPHIC, "Practice: the frame of an element picked"],
  ["answer", "ground", GRAPHIC, "Practice: the frame of the right answer"],
];
for (let i = 0; i < P.bands.length; i++) {
  CONTRAST.push(["ink", ["bands", i], TEXT, "a letter in the matrix"]);
  CONTRAST.push(["muted", ["bands", i], TEXT, "a value in the matrix"]);
  CONTRAST.push(["mark", ["bands", i], GRAPHIC, "the marked cell's outline"]);
  CONTRAST.push(["cellLine", ["bands", i], GRAPHIC, "a cell's outline"]);
}

test("picture text and marks keep their contrast with what they are drawn on", () => {
  const failures = [];
  for (const [fg, bg, least, what] of CONTRAST) {
    const ratio = Colour.contrast(colour(fg), colour(bg));
    if (ratio < least) {
      failures.push(
          label(fg) + " on " + label(bg) + " (" + what + "): " + ratio.toFixed(2) + " < " + least);
    }
  }
  assert.deepStrictEqual(failures, []);
});

test("the pictures take their colours from the palette alone", () => {
  const found = [];
  const files = fs.readdirSync(path.join(SITE, "beds")).map((f) => path.join("beds", f));
  for (const file of files) {
    const text = fs.readFileSync(path.join(SITE, file), "utf8");
    for (const m of text.matchAll(/["']#[0-9a-fA-F]{3,8}["']|\b(?:rgb|hsl)a?\(/g))
      found.push(file + ": " + m[0]);
  }
  assert.deepStrictEqual(found, []);
  for (const [key, value] of Object.entries(P)) {
    for (const hex of [].concat(value)) assert.doesNotThrow(() => Colour.parseHex(hex), key);
  }
});

// ----- the page's own colours, read from style.css -------------------------------------------

// The rules of a style sheet: each selector's declarations, the dark theme's apart.
function readRules(css) {
  css = css.replace(/\/\*[\s\S]*?\*\//g, "");
  const rules = [];
  const re = /([^{}]+)\{([^{}]*)\}|(@media[^{]*)\{|\}/g;
  let media = "";
  let m;
  while ((m = re.exec(css))) {
    if (m[3] !== undefined) {
      media = m[3].trim();
    } else if (m[1] === undefined) {
      media = "";
    } else {
      const declarations = {};
      for (const d of m[2].split(";")) {
        const at = d.indexOf(":");
        if (at > 0) declarations[d.slice(0, at).trim()] = d.slice(at + 1).trim();
      }
      for (const selector of m[1].split(","))
        rules.push({media: media, selector: selector.trim(), declarations: declarations});
    }
  }
  return rules;
}

const RULES = readRules(fs.readFileSync(path.join(SITE, "style.css"), "utf8"));
const DARK = "@media (prefers-color-scheme: dark)";

// A colour the style sheet gives the first of selectors that has one, in a theme (the dark
// theme's own rules first).
function cssColour(theme, selectors, property) {
  const media = theme === "dark" ? [DARK, ""] : [""];
  for (const selector of [].concat(selectors)) {
    for (const wanted of media) {
      for (const rule of RULES.slice().reverse()) {
        if (rule.media !== wanted || rule.selector !== selector) continue;
        const value = rule.declarations[property] ||
            (property === "background-color" ? rule.declarations.background : undefined);
        const hex = value && /#[0-9a-fA-F]{3,6}\b/.exec(value);
        if (hex) return hex[0];
      }
    }
  }
  throw new Error("style.css gives " + selectors + " no " + property + " (" + theme + ")");
}

// [text's selectors (the first that sets a colour), ground's selector, least contrast], in
// each theme.
const PAGE_TEXT = [
  ["body", "body", TEXT],
  ["body", ".panel", TEXT],
  ["header", "header", TEXT],
  [".about", "header", TEXT],
  [".hint", ".panel", TEXT],
  ["#notes", ".panel", TEXT],
  ["#source-where", ".panel", TEXT],
  ["#source-lines li::before", ".panel", TEXT],
  [
    ["#source-lines li[aria-current=\"true\"]::before", "#source-lines li::before"],
    "#source-lines li[aria-current=\"true\"]", TEXT
  ],
  [".file .note", ".panel", TEXT],
  ["#problems", ".panel", TEXT],
  ["a", ".panel", TEXT],
  ["button.primary", "button.primary", TEXT],
  [["#trace .current", "body"], "#trace .current", TEXT],
];

test("the page's text keeps its contrast in the light and the dark theme", () => {
  const failures = [];
  for (const theme of ["light", "dark"]) {
    for (const [text, ground, least] of PAGE_TEXT) {
      let ink;
      try {
        ink = cssColour(theme, text, "color");
      } catch (e) {
        // Links keep the browser's colour in the light theme.
        if (text === "a" && theme === "light") continue;
        throw e;
      }
      const bg = cssColour(theme, ground, "background-color");
      const ratio = Colour.contrast(ink, bg);
      if (ratio < least) {
        failures.push(
            theme + ": " + text + " " + ink + " on " + ground + " " + bg + ": " + ratio.toFixed(2));
      }
    }
    // The current trace line stands out from the rest of the trace.
    const close = tooClose(
        cssColour(theme, "#trace .current", "background-color"),
        cssColour(theme, ".panel", "background-color"));
    if (close) failures.push(theme + ": the current line's ground: " + close);
  }
  assert.deepStrictEqual(failures, []);
});

test("the style sheet reader finds what it is asked for, and says when it is not there", () => {
  assert.strictEqual(cssColour("light", "body", "background-color"), "#f4f4f2");
  assert.strictEqual(cssColour("dark", "body", "background-color"), "#15171c");
  // The header keeps its light-theme colours in the dark theme.
  assert.strictEqual(cssColour("dark", "header", "color"), "#fff");
  assert.throws(() => cssColour("light", "#no-such-thing", "color"), /no color/);
});
