// The pictures' building blocks: the smallest text of a picture, which the readable zoom brings up
// to the legible size, found through the font sizes the text inherits.
import assert from "node:assert";
import test from "node:test";

import {Svg, Trees} from "../support/site.js";

test("a picture's smallest text: its own size, else its nearest group's, else the page's", () => {
  const g = (attributes, ...children) => Svg.el("g", attributes, ...children);
  const t = (size) => Svg.text(0, 0, "x", size === undefined ? {} : {"font-size": size});
  const cases = [
    // [what, children of the picture, the page's font size, smallest]
    ["each text its own size", [t(18), t(12), t(15)], 15, 12],
    ["a group's size for text without one", [g({"font-size": 9}, t(), t(20)), t(14)], 15, 9],
    [
      "the nearest group's, not an outer one", [g({"font-size": 30}, g({"font-size": 10}, t()))],
      15, 10
    ],
    [
      "an inner group's larger size over an outer small one",
      [g({"font-size": 8}, g({"font-size": 20}, t()))], 15, 20
    ],
    ["no size anywhere: the page's", [t(), g({}, t())], 15, 15],
    ["a size in pixels", [t("11px"), t(12)], 15, 11],
    ["no text", [Svg.el("rect", {width: 5, height: 5, "font-size": 3})], 15, Infinity],
  ];
  for (const [what, children, page, want] of cases) {
    const svg = Svg.picture(100, 100, "test");
    for (const child of children) svg.appendChild(child);
    assert.strictEqual(Svg.smallestText(svg, page), want, what);
  }
});

test("a tree's smallest text is its keys' size, under the note's", () => {
  const root = {key: "M", left: {key: "B", left: null, right: null}, right: null};
  for (const [fontSize, want] of [[13, 13], [22, 15]]) {
    const svg = Trees.draw(root, {fontSize: fontSize, note: "after the insert", kind: "bst"}, []);
    assert.strictEqual(Svg.smallestText(svg, 16), want, "keys at " + fontSize);
  }
});
