// CipherBed's bed: before a cell holds a value, the picture shows its turn in the order the marks
// list the cells (along the anti-diagonals), so the first picture of a run says something.
import {Svg} from "#web-tests/support/site.js";
import assert from "node:assert";
import test from "node:test";

import Bed from "../../web/bed.js";

// The texts of each cell, row by row.
function cellTexts(svg) {
  return svg.childNodes.filter((c) => c.getAttribute && c.getAttribute("class") === "item")
      .map(
          (g) =>
              g.childNodes.filter((c) => c.tagName === "text").map((t) => t.textContent).join(" "));
}

test("the cells listed so far show their turn; written cells their character and code", () => {
  const model = {values: [], order: []};
  Bed.replay.apply(model, "cell", [1, 1]);
  Bed.replay.apply(model, "cell", [0, 1]);
  Bed.replay.apply(model, "cell", [1, 0]);
  // The matrix so far is two rows of two; row 0 column 0 is not listed yet.
  for (const row of model.values) row.length = 2;
  assert.deepStrictEqual(cellTexts(Bed.view(model, null)), ["", "2", "3", "1"]);
  Bed.replay.apply(model, "write", [0, 72]);  // the first cell listed gets "H"
  assert.deepStrictEqual(cellTexts(Bed.view(model, null)), ["", "2", "3", "H 72"]);
  assert.strictEqual(Svg.describe(Bed.view(model, null)).kind, "matrix");
});
