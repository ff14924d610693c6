// Where the parts of a picture go: plain functions that compute positions and nothing else (no
// drawing, no document), so that they run under node as well.

// A binary tree given as nested { left, right } nodes, laid out in order: each node gets its own
// column (left to right in key order) and a row by depth. Returns the nodes in order with x, y,
// their parent's index (-1 for the root) and side ("L", "R" or ""), and the drawing's size.
function tree(rootNode, options) {
  const gapX = options.gapX;
  const gapY = options.gapY || 70;
  const top = options.top || 20;
  const placed = [];
  let depth = 0;
  // An explicit stack: a tree as deep as its list of keys must not overflow the call stack.
  const stack = [];
  let node = rootNode;
  let level = 0;
  const parents = new Map();
  if (rootNode) parents.set(rootNode, {parent: null, side: ""});
  while (node || stack.length) {
    while (node) {
      stack.push({node: node, level: level});
      if (node.left) parents.set(node.left, {parent: node, side: "L"});
      node = node.left;
      level++;
    }
    const top2 = stack.pop();
    depth = Math.max(depth, top2.level);
    placed.push({node: top2.node, level: top2.level});
    node = top2.node.right;
    if (node) parents.set(node, {parent: top2.node, side: "R"});
    level = top2.level + 1;
  }
  const index = new Map(placed.map((p, i) => [p.node, i]));
  const out = placed.map((p, i) => {
    const link = parents.get(p.node);
    return {
      node: p.node,
      index: i,
      x: 10 + i * gapX + gapX / 2,
      y: top + options.radius + p.level * gapY,
      level: p.level,
      parent: link.parent ? index.get(link.parent) : -1,
      side: link.side
    };
  });
  return {
    nodes: out,
    width: Math.max(200, placed.length * gapX + 20),
    height: (depth + 1) * gapY + top + 10
  };
}

// The positions of an array heap's first n entries drawn as a tree of the given width: position
// i sits at level floor(log2(i + 1)), its children at 2i + 1 and 2i + 2.
function heapTree(n, width, gapY) {
  const positions = [];
  for (let i = 0; i < n; i++) {
    const level = Math.floor(Math.log2(i + 1));
    const first = (1 << level) - 1;
    const slots = 1 << level;
    positions.push({
      x: 20 + ((i - first + 0.5) * (width - 40)) / slots,
      y: 40 + level * gapY,
      level: level,
      parent: i === 0 ? -1 : (i - 1) >> 1
    });
  }
  return positions;
}

// Cells in rows of perRow, left to right, from (left, top).
function grid(count, perRow, cellWidth, cellHeight, left, top) {
  const cells = [];
  for (let i = 0; i < count; i++) {
    cells.push({
      x: left + (i % perRow) * cellWidth,
      y: top + Math.floor(i / perRow) * cellHeight,
      row: Math.floor(i / perRow),
      column: i % perRow
    });
  }
  return cells;
}

// Bars for values side by side: each bar's left edge and height, scaled so the largest magnitude
// reaches maxHeight.
function bars(values, barWidth, left, maxHeight) {
  let max = 1e-9;
  const size = (v) => (Number.isFinite(v) ? Math.abs(v) : 0);
  for (const v of values) max = Math.max(max, size(v));
  return values.map((v, i) => ({x: left + i * barWidth, height: (size(v) / max) * maxHeight}));
}

const Layout = {
  tree: tree,
  heapTree: heapTree,
  grid: grid,
  bars: bars
};
export default Layout;
