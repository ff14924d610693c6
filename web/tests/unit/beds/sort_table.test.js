// The sort programs' bed: an inner step's picture is titled by the sort that runs (read from the
// heading of the table it leads to) and says what its colours mean.
import assert from "node:assert";
import test from "node:test";

import SortTable from "../../../site/beds/sort_table.js";
import {Svg} from "../../support/site.js";

test("the running sort is named from the heading of the table the steps lead to", () => {
  const cases = [
    ["Full list sorted by name using bubble sort", "Bubble sort (by name)"],
    [
      "Full list sorted by population using quick sort - lowest to highest",
      "Quick sort (by population)"
    ],
    ["Full list sorted by growth using selection sort", "Selection sort (by growth)"],
    ["Full list reversed to show population sorted highest to lowest", "Reversal"],
    ["Original data after upload", "Original data after upload"],
    [undefined, ""],
  ];
  for (const [heading, name] of cases) assert.strictEqual(SortTable.runningName(heading), name);
});

// The texts of a picture's elements of one class.
function texts(svg, cls) {
  const found = [];
  const walk = (node) => {
    if (!node.childNodes) return;
    if ((node.getAttribute("class") || "") === cls) found.push(node);
    node.childNodes.forEach(walk);
  };
  walk(svg);
  return found.map(
      (g) => g.childNodes.filter((c) => c.tagName === "text").map((c) => c.textContent));
}

test(
    "an inner step's picture names its sort and step; the legend lists the colours it uses", () => {
      const records = ["Iowa", "Ohio", "Utah"].map(
          (name, i) =>
              ({name: name, population: String(10 * (i + 1)), growth: "0.01", majority: "DRX"[i]}));
      const context = {
        rows: records,
        key: "population",
        heading: "Full list sorted by name using bubble sort"
      };
      const replayed = {records: records, range: [0, 2], pivot: 1};
      const svg = SortTable.view(replayed, {positions: [0, 1], note: "swap 0 and 1"}, context);
      const caption = svg.childNodes.find((c) => c.tagName === "text");
      assert.strictEqual(
          caption.textContent, "Bubble sort (by name): swap 0 and 1 — bars: population");
      assert.deepStrictEqual(texts(svg, "legend"), [[
                               "D majority", "R majority", "other", "this step's records",
                               "the range being sorted", "the pivot (outlined)"
                             ]]);
      // A printed table has no range or pivot to explain.
      const printed = SortTable.view(context, null, context);
      assert.deepStrictEqual(
          texts(printed, "legend"), [["D majority", "R majority", "other", "this step's records"]]);
      assert.strictEqual(Svg.describe(printed).kind, "bars");
    });
