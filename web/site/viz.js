// The pictures beside the trace. Every picture comes from the run itself: from what the trace
// prints (tree drawings, bin dumps, tables, lists) or, where the trace prints no shape (BstBed's
// tree, HeapBed's array), from the state reports of the web build's probes, which read the C++
// structure right after the driver's call. Nothing here decides where a key goes.
"use strict";

var Viz = (function () {
  const FONT = "font-family=\"DejaVu Sans, Liberation Sans, Arial, sans-serif\"";

  function esc(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
      .replace(/"/g, "&quot;");
  }

  function svgOpen(width, height, kind) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + width + " " + height +
      "\" data-kind=\"" + kind + "\" " + FONT + ">";
  }

  function shortLabel(name, max) {
    return name.length > max ? name.slice(0, max - 1) + "…" : name;
  }

  // ----- probe reports -----------------------------------------------------------------------

  function decodeName(word) {
    const bytes = [];
    for (let i = 1; i < word.length; i++) {
      if (word[i] === "%") {
        bytes.push(parseInt(word.substr(i + 1, 2), 16));
        i += 2;
      } else {
        bytes.push(word.charCodeAt(i));
      }
    }
    return new TextDecoder().decode(Uint8Array.from(bytes));
  }

  // Each report with the trace line it falls on (the line that was being printed, or the next one
  // when it came at a line's start), its kind and its fields.
  function placeReports(bytes, reports) {
    const placed = [];
    let line = 0;
    let at = 0;
    for (const report of reports) {
      while (at < report.offset && at < bytes.length) {
        if (bytes[at] === 10) line++;
        at++;
      }
      const words = report.text.split(" ");
      const fields = words.slice(1).map((w) => (w === "." ? null : w[0] === "=" ? decodeName(w) : Number(w)));
      placed.push({ line: line, kind: words[0], fields: fields });
    }
    return placed;
  }

  // ----- step ranges -------------------------------------------------------------------------

  // Steps whose states come at the given lines: each step runs from the end of the one before to
  // the line before the next state, except that lines heading the next operation (headerRe, with
  // blank lines among them) go with the next step.
  function rangesFromMarks(marks, lines, headerRe) {
    const ranges = [];
    let start = 0;
    for (let i = 0; i < marks.length; i++) {
      let end = i + 1 < marks.length ? marks[i + 1] - 1 : lines.length - 1;
      if (i + 1 < marks.length && headerRe) {
        let k = end;
        let header = -1;
        while (k > marks[i] && (lines[k].trim() === "" || headerRe.test(lines[k]))) {
          if (lines[k].trim() !== "") header = k;
          k--;
        }
        if (header >= 0) end = k;
      }
      end = Math.max(end, Math.max(start, marks[i]));
      ranges.push({ first: start, last: end });
      start = end + 1;
    }
    return ranges;
  }

  // Steps whose states are reported after the lines of their operation: each step runs from the
  // end of the one before through the lines that follow its state, up to the next line that
  // heads an operation (headerRe) or the next state.
  function rangesAfterMarks(marks, lines, headerRe) {
    const ranges = [];
    let start = 0;
    for (let i = 0; i < marks.length; i++) {
      const limit = i + 1 < marks.length ? marks[i + 1] : lines.length;
      let end = Math.max(marks[i], start);
      while (end + 1 < limit && !headerRe.test(lines[end + 1])) end++;
      if (i + 1 === marks.length) end = lines.length - 1;
      ranges.push({ first: start, last: end });
      start = end + 1;
    }
    return ranges;
  }

  // ----- binary trees ------------------------------------------------------------------------

  // Lays out a tree given as nested { key, color, left, right } and draws it.
  function drawTree(root, options) {
    const nodes = [];
    let column = 0;
    let depth = 0;
    (function place(node, level, parent) {
      if (!node) return;
      place(node.left, level + 1, node);
      node.x = column++;
      node.level = level;
      node.parent = parent;
      depth = Math.max(depth, level);
      node.id = nodes.length;
      nodes.push(node);
      place(node.right, level + 1, node);
    })(root, 0, null);
    const r = options.radius || 22;
    const gapX = Math.max(2 * r + 6, options.gapX || 0);
    const gapY = 70;
    const width = Math.max(200, column * gapX + 20);
    const height = (depth + 1) * gapY + 30;
    const px = (n) => 10 + n.x * gapX + gapX / 2;
    const py = (n) => 20 + r + n.level * gapY;
    let out = svgOpen(width, height, options.kind);
    for (const n of nodes) {
      if (n.parent) {
        out += "<line x1=\"" + px(n.parent) + "\" y1=\"" + py(n.parent) + "\" x2=\"" + px(n) + "\" y2=\"" +
          py(n) + "\" stroke=\"#555\" stroke-width=\"2\"/>";
      }
    }
    for (const n of nodes) {
      const fill = n.color === "R" ? "#c62828" : n.color === "B" ? "#111" : n.fill || "#dde6f3";
      const text = n.color === "R" || n.color === "B" ? "#fff" : "#111";
      const stroke = n.highlight ? "#f9a825" : "#333";
      out += "<g class=\"node\" data-id=\"" + n.id + "\" data-key=\"" + esc(n.key) + "\" data-color=\"" +
        esc(n.color || "") + "\" data-parent=\"" + (n.parent ? n.parent.id : "") + "\" data-side=\"" +
        (n.parent ? (n.parent.left === n ? "L" : "R") : "") + "\"" + (n.highlight ? " data-hot=\"1\"" : "") + ">";
      if (options.box) {
        const w = gapX - 6;
        out += "<rect x=\"" + (px(n) - w / 2) + "\" y=\"" + (py(n) - r) + "\" width=\"" + w + "\" height=\"" +
          2 * r + "\" rx=\"6\" fill=\"" + fill + "\" stroke=\"" + stroke + "\" stroke-width=\"" +
          (n.highlight ? 5 : 2) + "\"/>";
      } else {
        out += "<circle cx=\"" + px(n) + "\" cy=\"" + py(n) + "\" r=\"" + r + "\" fill=\"" + fill +
          "\" stroke=\"" + stroke + "\" stroke-width=\"" + (n.highlight ? 5 : 2) + "\"/>";
      }
      out += "<text x=\"" + px(n) + "\" y=\"" + (py(n) + 7) + "\" text-anchor=\"middle\" font-size=\"" +
        (options.fontSize || 22) + "\" font-weight=\"bold\" fill=\"" + text + "\">" +
        esc(options.label ? options.label(n) : n.key) + "</text></g>";
    }
    return out + "</svg>";
  }

  // ----- RbTreeBed: the drawings in the trace ------------------------------------------------

  // Reads a drawn tree: rows of keys, level by level, where row k has 2^k slots across the
  // drawing's width; "-" is an empty link. colorRows, when given, hold each node's colour at the
  // same place.
  function readDrawing(keyRows, colorRows, width) {
    const slots = [];
    keyRows.forEach((row, level) => {
      const count = 1 << level;
      slots.push(new Array(count).fill(null));
      for (let col = 0; col < row.length; col++) {
        const ch = row[col];
        if (ch === " " || ch === "-") continue;
        const slot = Math.floor((col * count) / width);
        const color = colorRows ? (colorRows[level] || "")[col] || "" : "";
        slots[level][slot] = { key: ch, color: color, left: null, right: null };
      }
    });
    for (let level = 1; level < slots.length; level++) {
      slots[level].forEach((node, slot) => {
        const parent = slots[level - 1][slot >> 1];
        if (node && parent) parent[slot & 1 ? "right" : "left"] = node;
      });
    }
    return slots.length ? slots[0][0] : null;
  }

  function rbSteps(lines) {
    const steps = [];
    let start = 0;
    let inserting = "";
    let messages = [];
    let drawingsThisInsert = 0;
    let lastRoot = null;
    for (let i = 0; i < lines.length; i++) {
      const line = lines[i];
      const m = /^Inserting (.) and resolving/.exec(line);
      if (m) {
        // An insertion that drew nothing (the first one) only says the root turned black.
        if (inserting && drawingsThisInsert === 0 && lastRoot === null &&
          messages.some((t) => /Root color set to black/.test(t))) {
          lastRoot = { key: inserting, color: "B", left: null, right: null };
          steps.push(makeRbStep(start, i - 1, "Inserting " + inserting + ": the root turns black", lastRoot));
          start = i;
        }
        inserting = m[1];
        messages = [];
        drawingsThisInsert = 0;
        continue;
      }
      if (/^\s+- [A-Za-z]{2}/.test(line)) messages.push(line.trim().slice(2));
      if (/^-+$/.test(line) && lines[i + 1] === "" && /^=+$/.test(lines[i + 1 + Math.log2(line.length) + 1] || "")) {
        const width = line.length;
        const levels = Math.round(Math.log2(width));
        const keyRows = lines.slice(i - levels, i);
        const colorRows = lines.slice(i + 2, i + 2 + levels);
        const end = i + 2 + levels;
        drawingsThisInsert++;
        lastRoot = readDrawing(keyRows, colorRows, width);
        let title = "Inserting " + inserting;
        if (messages.length) title += " — " + messages.join(", ") + " — drawing " + drawingsThisInsert;
        steps.push(makeRbStep(start, end, title, lastRoot));
        start = end + 1;
        i = end;
      } else if (line === "Copying Tree") {
        let j = i + 1;
        while (j < lines.length && lines[j] !== "") j++;
        const keyRows = lines.slice(i + 1, j);
        const width = keyRows.length ? keyRows[keyRows.length - 1].length : 1;
        steps.push(makeRbStep(start, j - 1, "The copy (the trace draws its letters only)",
          readDrawing(keyRows, null, width)));
        start = j;
        i = j;
      }
    }
    if (steps.length) steps[steps.length - 1].last = lines.length - 1;
    return steps;
  }

  function makeRbStep(first, last, title, root) {
    return { first: first, last: last, title: title,
      svg: () => drawTree(root, { kind: "rbtree", radius: 24 }) };
  }

  // ----- BstBed: the probe's preorder of the tree --------------------------------------------

  function treeFromPreorder(fields) {
    let at = 0;
    function build() {
      const name = fields[at++];
      if (name === null || name === undefined) return null;
      const node = { key: name, left: null, right: null };
      node.left = build();
      node.right = build();
      return node;
    }
    return build();
  }

  function bstSteps(lines, reports) {
    const states = reports.filter((r) => r.kind === "tree" || r.kind === "copy");
    const ranges = rangesFromMarks(states.map((r) => r.line), lines, /^Removing |^Creating duplicate/);
    return states.map((report, i) => {
      const range = ranges[i];
      const text = lines.slice(range.first, range.last + 1);
      const removing = text.map((t) => /^Removing (.*)$/.exec(t)).find((m) => m);
      const loading = /^\s*\d+\) State name: /.test(lines[report.line] || "");
      const title = report.kind === "copy" ? "The duplicate tree" :
        removing ? "After removing " + removing[1] :
        loading ? "After inserting record " + lines[report.line].trim().split(")")[0] : "The tree";
      const root = treeFromPreorder(report.fields);
      const loadedName = loading ? /State name: (.*), Avg Temp: /.exec(lines[report.line]) : null;
      if (loadedName) {
        (function mark(node) {
          if (!node) return;
          if (node.key === loadedName[1]) node.highlight = true;
          mark(node.left);
          mark(node.right);
        })(root);
      }
      return { first: range.first, last: range.last, title: title,
        svg: () => drawTree(root, { kind: "bst", box: true, radius: 18, gapX: 96, fontSize: 13,
          label: (n) => shortLabel(n.key, 12) }) };
    });
  }

  // ----- HeapBed: the probe's array, the swaps of the -v trace between ------------------------

  function drawHeap(array, marked) {
    const n = array.length;
    const levels = n ? Math.floor(Math.log2(n)) + 1 : 1;
    const leaves = 1 << (levels - 1);
    const cell = 64;
    const width = Math.max(leaves * cell, n * 58) + 40;
    const treeHeight = levels * 78 + 20;
    const height = treeHeight + 110;
    const pos = (i) => {
      const level = Math.floor(Math.log2(i + 1));
      const first = (1 << level) - 1;
      const slots = 1 << level;
      return { x: 20 + ((i - first + 0.5) * (width - 40)) / slots, y: 40 + level * 78 };
    };
    let out = svgOpen(width, height, "heap");
    for (let i = 1; i < n; i++) {
      const a = pos(i);
      const b = pos((i - 1) >> 1);
      out += "<line x1=\"" + a.x + "\" y1=\"" + a.y + "\" x2=\"" + b.x + "\" y2=\"" + b.y +
        "\" stroke=\"#555\" stroke-width=\"2\"/>";
    }
    for (let i = 0; i < n; i++) {
      const p = pos(i);
      const hot = marked.includes(array[i].priority);
      out += "<g class=\"node\" data-index=\"" + i + "\" data-key=\"" + array[i].priority + "\" data-name=\"" +
        esc(array[i].name) + "\"><circle cx=\"" + p.x + "\" cy=\"" + p.y + "\" r=\"24\" fill=\"" +
        (hot ? "#ffd54f" : "#dde6f3") + "\" stroke=\"#333\" stroke-width=\"2\"/><text x=\"" + p.x + "\" y=\"" +
        (p.y + 7) + "\" text-anchor=\"middle\" font-size=\"20\" font-weight=\"bold\">" + array[i].priority +
        "</text><text x=\"" + p.x + "\" y=\"" + (p.y + 40) + "\" text-anchor=\"middle\" font-size=\"11\">" +
        esc(shortLabel(array[i].name.split(" ")[0], 9)) + "</text></g>";
    }
    const cw = Math.min(58, (width - 40) / Math.max(n, 1));
    for (let i = 0; i < n; i++) {
      const x = 20 + i * cw;
      const hot = marked.includes(array[i].priority);
      out += "<g class=\"cell\" data-index=\"" + i + "\" data-key=\"" + array[i].priority + "\"><rect x=\"" + x +
        "\" y=\"" + (treeHeight + 20) + "\" width=\"" + cw + "\" height=\"44\" fill=\"" +
        (hot ? "#ffd54f" : "#fff") + "\" stroke=\"#333\"/><text x=\"" + (x + cw / 2) + "\" y=\"" +
        (treeHeight + 49) + "\" text-anchor=\"middle\" font-size=\"18\">" + array[i].priority +
        "</text><text x=\"" + (x + cw / 2) + "\" y=\"" + (treeHeight + 82) +
        "\" text-anchor=\"middle\" font-size=\"12\" fill=\"#555\">" + i + "</text></g>";
    }
    return out + "</svg>";
  }

  function heapFromReport(report) {
    const array = [];
    for (let i = 0; i + 1 < report.fields.length; i += 2) {
      array.push({ priority: report.fields[i], name: report.fields[i + 1] });
    }
    return array;
  }

  function samePriorities(a, b) {
    return a.length === b.length && a.every((x, i) => x.priority === b[i].priority);
  }

  const PRIORITY = /Priority: (-?\d+)\s*$/;

  // The moves the -v trace lists within lines [first, last], applied to the heap before them; each
  // move is one step. Returns null when they do not lead to the probe's state (then only the state
  // after the operation is shown).
  function heapMoves(lines, first, last, before, after) {
    let array = before.map((x) => Object.assign({}, x));
    const steps = [];
    let start = first;
    for (let i = first; i <= last; i++) {
      const add = /^Adding new student: Nm: (.*), Id: .*Priority: (-?\d+)\s*$/.exec(lines[i]);
      const removal = /^Removing student: .*Priority: (-?\d+)\s*$/.exec(lines[i]);
      if (add) {
        array.push({ priority: Number(add[2]), name: add[1] });
        steps.push({ first: start, last: i, array: array.slice(), marked: [Number(add[2])],
          title: "Added " + add[1] + " (priority " + add[2] + ") at the end" });
        start = i + 1;
      } else if (removal) {
        if (!array.length || array[0].priority !== Number(removal[1])) return null;
        const lastItem = array.pop();
        if (array.length) array[0] = lastItem;
        steps.push({ first: start, last: i, array: array.slice(), marked: array.length ? [lastItem.priority] : [],
          title: "Removed the top (priority " + removal[1] + "); the last record moves to the top" });
        start = i + 1;
      } else if (/moving/.test(lines[i]) && /moving/.test(lines[i + 1] || "") && PRIORITY.test(lines[i]) &&
        PRIORITY.test(lines[i + 1])) {
        const a = Number(PRIORITY.exec(lines[i])[1]);
        const b = Number(PRIORITY.exec(lines[i + 1])[1]);
        const ia = array.findIndex((x) => x.priority === a);
        const ib = array.findIndex((x) => x.priority === b);
        if (ia < 0 || ib < 0) return null;
        array = array.slice();
        [array[ia], array[ib]] = [array[ib], array[ia]];
        steps.push({ first: start, last: i + 1, array: array, marked: [a, b],
          title: "Swap " + a + " and " + b });
        i++;
        start = i + 1;
      }
    }
    if (!steps.length || !samePriorities(array, after)) return null;
    steps[steps.length - 1].last = last;
    return steps;
  }

  function heapSteps(lines, reports) {
    const states = reports.filter((r) => r.kind === "heap");
    const ranges = rangesAfterMarks(states.map((r) => r.line), lines,
      /^\s*\d+\) Uploading |^=+$|^Removing student/);
    const steps = [];
    let before = [];
    states.forEach((report, i) => {
      const after = heapFromReport(report);
      const range = ranges[i];
      const moves = heapMoves(lines, range.first, range.last, before, after);
      const text = lines.slice(range.first, range.last + 1).join("\n");
      const up = /Uploading (.*)/.exec(text);
      const removed = /(Nm: .*) removed/.exec(text);
      if (moves) {
        moves.forEach((m, k) => {
          const array = k === moves.length - 1 ? after : m.array;
          steps.push({ first: m.first, last: m.last, title: m.title, svg: () => drawHeap(array, m.marked) });
        });
      } else {
        const title = up ? "After adding " + up[1] : removed ? "After removing the top record" : "The heap";
        steps.push({ first: range.first, last: range.last, title: title, svg: () => drawHeap(after, []) });
      }
      before = after;
    });
    return steps;
  }

  // ----- HashBed: the dumps in the trace -----------------------------------------------------

  function drawBins(bins, marked, note) {
    const perRow = 12;
    const cw = 104;
    const ch = 58;
    const rows = Math.ceil(bins.length / perRow) || 1;
    const width = perRow * cw + 20;
    const height = rows * (ch + 26) + 60;
    let out = svgOpen(width, height, "hash");
    bins.forEach((bin, i) => {
      const x = 10 + (i % perRow) * cw;
      const y = 10 + Math.floor(i / perRow) * (ch + 26);
      const fill = bin.state === "used" ? "#c8e6c9" : bin.state === "removed" ? "#ffcdd2" : "#f5f5f5";
      const hot = marked[i];
      out += "<g class=\"bin\" data-index=\"" + (i + 1) + "\" data-state=\"" + bin.state + "\" data-name=\"" +
        esc(bin.name || "") + "\" data-mark=\"" + (hot || "") + "\"><rect x=\"" + x + "\" y=\"" + y + "\" width=\"" +
        (cw - 4) + "\" height=\"" + ch + "\" fill=\"" + fill + "\" stroke=\"" +
        (hot === "found" ? "#e65100" : hot === "probe" ? "#f9a825" : "#555") + "\" stroke-width=\"" +
        (hot ? 5 : 1.5) + "\"/><text x=\"" + (x + (cw - 4) / 2) + "\" y=\"" + (y + 24) +
        "\" text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\">" +
        esc(bin.state === "used" ? shortLabel(bin.name, 11) : bin.state === "removed" ? "removed" : "") +
        "</text><text x=\"" + (x + (cw - 4) / 2) + "\" y=\"" + (y + ch + 16) +
        "\" text-anchor=\"middle\" font-size=\"12\" fill=\"#555\">" + (i + 1) + "</text></g>";
    });
    const ly = height - 24;
    out += "<g font-size=\"15\"><rect x=\"10\" y=\"" + (ly - 14) + "\" width=\"18\" height=\"18\" fill=\"#c8e6c9\" stroke=\"#555\"/>" +
      "<text x=\"34\" y=\"" + ly + "\">in use</text><rect x=\"110\" y=\"" + (ly - 14) +
      "\" width=\"18\" height=\"18\" fill=\"#ffcdd2\" stroke=\"#555\"/><text x=\"134\" y=\"" + ly +
      "\">removed</text><rect x=\"220\" y=\"" + (ly - 14) + "\" width=\"18\" height=\"18\" fill=\"#f5f5f5\" stroke=\"#555\"/>" +
      "<text x=\"244\" y=\"" + ly + "\">empty</text><text x=\"330\" y=\"" + ly + "\">" + esc(note || "") +
      "</text></g>";
    return out + "</svg>";
  }

  function hashSteps(lines, reports) {
    const steps = [];
    let bins = null;
    let removedNames = new Set();
    let start = 0;
    const probes = reports.filter((r) => r.kind === "probe");
    for (let i = 0; i < lines.length; i++) {
      const line = lines[i];
      if (line === "HASH TABLE ARRAY DUMP:") {
        let j = i + 1;
        const next = [];
        let m;
        while (j < lines.length && (m = /^\s*(\d+)\) (.*)$/.exec(lines[j]))) {
          const body = m[2];
          if (body === "Unused") next.push({ state: "empty", name: "" });
          else next.push({ state: "used", name: body.replace(/, Avg: .*$/, "") });
          j++;
        }
        // A bin that held a record the trace removed since the last dump is a removed bin.
        if (bins) {
          next.forEach((bin, k) => {
            if (bin.state === "empty" && bins[k] && (bins[k].state === "removed" ||
              (bins[k].state === "used" && removedNames.has(bins[k].name)))) {
              bin.state = "removed";
              bin.name = bins[k].name;
            }
          });
        }
        removedNames = new Set();
        bins = next;
        let end = j;
        while (end + 1 < lines.length && !/^(Finding|Removing|HASH TABLE)/.test(lines[end + 1]) &&
          !/^End Program/.test(lines[end + 1])) end++;
        const snapshot = bins.map((b) => Object.assign({}, b));
        steps.push({ first: start, last: end, title: "The bins as the dump lists them",
          svg: () => drawBins(snapshot, {}, "") });
        start = end + 1;
        i = end;
        continue;
      }
      const found = /^Found: (.*), Avg: /.exec(line);
      const removed = /^---Removed: (.*), Avg: /.exec(line);
      const failed = /^---Failed to remove (.*)$/.exec(line);
      if (bins && (found || removed || failed)) {
        const name = (found || removed || failed)[1];
        const marked = {};
        const probe = probes.find((p) => p.line === i);
        if (probe) for (const bin of probe.fields.slice(1)) marked[bin] = "probe";
        const index = bins.findIndex((b) => b.state === "used" && b.name === name);
        if (index >= 0 && !failed) marked[index] = "found";
        let note = found ? "Find " + name : removed ? "Remove " + name : "Remove " + name + ": not there";
        if (probe) note += ": the search visits " + (probe.fields.length - 1) + " bin(s)";
        if (removed && index >= 0) {
          bins = bins.map((b) => Object.assign({}, b));
          bins[index].state = "removed";
        }
        if (removed) removedNames.add(name);
        const snapshot = bins.map((b) => Object.assign({}, b));
        steps.push({ first: start, last: i, title: note, svg: () => drawBins(snapshot, marked, note) });
        start = i + 1;
      }
    }
    if (steps.length) steps[steps.length - 1].last = lines.length - 1;
    return steps;
  }

  // ----- the sort beds: the tables in the trace ----------------------------------------------

  function drawBars(rows, key, caption) {
    const n = rows.length;
    const bw = Math.max(14, Math.min(40, 1100 / Math.max(n, 1)));
    const width = n * bw + 80;
    const height = 420;
    const max = Math.max(1e-9, ...rows.map((r) => Math.abs(r[key])));
    let out = svgOpen(width, height, "bars");
    out += "<text x=\"10\" y=\"24\" font-size=\"18\" font-weight=\"bold\">" + esc(caption) + "</text>";
    rows.forEach((row, i) => {
      const h = (Math.abs(row[key]) / max) * 250;
      const x = 40 + i * bw;
      out += "<g class=\"bar\" data-name=\"" + esc(row.name) + "\" data-value=\"" + esc(row[key + "Text"]) +
        "\"><rect x=\"" + x + "\" y=\"" + (290 - h) + "\" width=\"" + (bw - 3) + "\" height=\"" + h +
        "\" fill=\"" + (row.majority === "D" ? "#1565c0" : row.majority === "R" ? "#c62828" : "#757575") +
        "\"/><text transform=\"translate(" + (x + bw / 2 + 4) + ",298) rotate(60)\" font-size=\"13\">" +
        esc(shortLabel(row.name, 16)) + "</text></g>";
    });
    out += "<line x1=\"36\" y1=\"290\" x2=\"" + (width - 20) + "\" y2=\"290\" stroke=\"#333\"/>";
    return out + "</svg>";
  }

  function tableSteps(lines) {
    const steps = [];
    let start = 0;
    for (let i = 0; i < lines.length; i++) {
      const heading = /^Display Data - (.*)$/.exec(lines[i]);
      if (!heading) continue;
      const rows = [];
      let j = i + 1;
      for (; j < lines.length; j++) {
        const m = /^\|\s*(\d+)\|(.*)\|\s*(-?\d+)\|\s*(\S+)%\s*\|\s*(.)\s*\|$/.exec(lines[j]);
        if (m) {
          rows.push({ name: m[2].trim(), population: Number(m[3]), populationText: m[3],
            growth: Number(m[4]), growthText: m[4], majority: m[5] });
        } else if (!/^\|[-=|+ A-Za-z]*\|$/.test(lines[j]) && lines[j] !== "") {
          break;
        }
      }
      const key = /growth/.test(heading[1]) ? "growth" : "population";
      const caption = heading[1] + " — bars: " + key + (key === "growth" ? " (%)" : "");
      const end = j - 1;
      steps.push({ first: start, last: end, title: heading[1],
        svg: () => drawBars(rows, key, caption) });
      start = end + 1;
      i = end;
    }
    if (steps.length) steps[steps.length - 1].last = lines.length - 1;
    return steps;
  }

  // ----- the list beds: the list after each operation ----------------------------------------

  function drawItems(items, caption, endLabels) {
    const bw = 150;
    const perRow = 8;
    const rows = Math.max(1, Math.ceil(items.length / perRow));
    const width = perRow * bw + 40;
    const height = rows * 70 + 70;
    let out = svgOpen(width, height, "list");
    out += "<text x=\"10\" y=\"24\" font-size=\"18\" font-weight=\"bold\">" + esc(caption) + "</text>";
    items.forEach((item, i) => {
      const x = 20 + (i % perRow) * bw;
      const y = 44 + Math.floor(i / perRow) * 70;
      out += "<g class=\"item\" data-name=\"" + esc(item) + "\"><rect x=\"" + x + "\" y=\"" + y + "\" width=\"" +
        (bw - 14) + "\" height=\"40\" rx=\"5\" fill=\"#dde6f3\" stroke=\"#333\"/><text x=\"" + (x + (bw - 14) / 2) +
        "\" y=\"" + (y + 26) + "\" text-anchor=\"middle\" font-size=\"15\">" + esc(shortLabel(item, 15)) +
        "</text>" + (i % perRow !== perRow - 1 && i < items.length - 1 ? "<text x=\"" + (x + bw - 13) + "\" y=\"" +
        (y + 26) + "\" font-size=\"14\">→</text>" : "") + "</g>";
    });
    if (!items.length) out += "<text x=\"20\" y=\"70\" font-size=\"16\" fill=\"#555\">(empty)</text>";
    out += "<text x=\"20\" y=\"" + (height - 8) + "\" font-size=\"14\" fill=\"#555\">" + esc(endLabels) + "</text>";
    return out + "</svg>";
  }

  // The stack and queue test beds: the items after each push, pop, enqueue and dequeue, checked
  // against every "Current stack" or "Current queue" line; the iterator bed's walks as listed.
  function listSteps(lines) {
    const steps = [];
    let start = 0;
    let items = [];
    let kind = "";
    let walk = null;
    const push = (last, title, shown, ends) => {
      const copy = shown.slice();
      steps.push({ first: start, last: last, title: title, svg: () => drawItems(copy, title, ends) });
      start = last + 1;
    };
    for (let i = 0; i < lines.length; i++) {
      const line = lines[i];
      if (/^Stack Test Bed/.test(line)) { kind = "stack"; items = []; }
      if (/^Queue Test Bed/.test(line)) { kind = "queue"; items = []; }
      const first = /^(First|Last) name: (.*)$/.exec(line);
      const next = /^(Next|Prior) name: (.*)$/.exec(line);
      if (first) walk = { from: first[1], names: [first[2]] };
      else if (next && walk) walk.names.push(next[2]);
      if (walk && !/^(Next|Prior) name: /.test(lines[i + 1] || "")) {
        push(i, "The list as the iterator walks it, " + (walk.from === "First" ? "first to last" : "last to first"),
          walk.names, walk.from === "First" ? "first … last" : "last … first");
        walk = null;
        continue;
      }
      let m;
      const ends = kind === "stack" ? "bottom … top" : "front … rear";
      if ((m = /^Pushing: (.*)$/.exec(line))) { items.push(m[1]); push(i, "Push " + m[1], items, ends); }
      else if ((m = /^Popping: (.*)$/.exec(line))) {
        if (items[items.length - 1] === m[1]) items.pop();
        push(i, "Pop " + m[1], items, ends);
      } else if ((m = /^Enqueueing: (.*)$/.exec(line))) { items.push(m[1]); push(i, "Enqueue " + m[1], items, ends); }
      else if ((m = /^Dequeueing: (.*)$/.exec(line))) {
        if (items[0] === m[1]) items.shift();
        push(i, "Dequeue " + m[1], items, ends);
      } else if ((m = /^Current stack: (.*?)\s*<- Top$/.exec(line))) {
        items = m[1].split(" | ").map((t) => t.trim()).filter((t, k, all) => t !== "" || k < all.length - 1);
        if (items.length && items[items.length - 1] === "") items.pop();
        push(i, "The stack as listed", items, ends);
      } else if ((m = /^Current queue: Rear -> (.*?)\s*<- Front$/.exec(line))) {
        items = m[1].split(" | ").map((t) => t.trim());
        if (items.length && items[items.length - 1] === "") items.pop();
        items.reverse();
        push(i, "The queue as listed", items, ends);
      }
    }
    if (steps.length) steps[steps.length - 1].last = lines.length - 1;
    return steps;
  }

  // ----- RoomFitBed: the rooms with the courses placed ---------------------------------------

  function roomSteps(lines) {
    const rooms = [];
    const courses = [];
    let uploadEnd = -1;
    const placed = [];
    for (let i = 0; i < lines.length; i++) {
      let m;
      if ((m = /^Nm: (.*), Num: (-?\d+), cap: (-?\d+)$/.exec(lines[i]))) rooms.push({ name: m[1], num: m[2], cap: Number(m[3]) });
      else if ((m = /^Nm: (.*), sz: (-?\d+)$/.exec(lines[i]))) courses.push({ name: m[1], size: Number(m[2]) });
      else if (/^=+Upload end/.test(lines[i])) uploadEnd = i;
      else if ((m = /^Building Name: (.*), Room Number: (-?\d+), Room Capacity:\s*(-?\d+) - Course Name: (.*), Course Size:\s*(-?\d+)$/.exec(lines[i]))) {
        placed.push({ name: m[1], num: m[2], cap: Number(m[3]), course: m[4], size: Number(m[5]) });
      }
    }
    if (uploadEnd < 0) return [];
    const draw = (list, title) => {
      const max = Math.max(1, ...list.map((r) => r.cap));
      const height = list.length * 56 + 60;
      let out = svgOpen(1000, height, "rooms");
      out += "<text x=\"10\" y=\"24\" font-size=\"18\" font-weight=\"bold\">" + esc(title) + "</text>";
      list.forEach((r, i) => {
        const y = 40 + i * 56;
        const w = (Math.max(r.cap, 0) / max) * 560;
        out += "<g class=\"item\" data-name=\"" + esc(r.name) + "\" data-course=\"" + esc(r.course || "") +
          "\"><text x=\"10\" y=\"" + (y + 27) + "\" font-size=\"15\">" + esc(shortLabel(r.name + " " + r.num, 30)) +
          "</text><rect x=\"300\" y=\"" + (y + 6) + "\" width=\"" + w + "\" height=\"36\" fill=\"#eee\" stroke=\"#333\"/>";
        if (r.course) {
          const cw = (Math.max(r.size, 0) / max) * 560;
          out += "<rect x=\"300\" y=\"" + (y + 6) + "\" width=\"" + cw + "\" height=\"36\" fill=\"#81c784\"/>" +
            "<text x=\"306\" y=\"" + (y + 30) + "\" font-size=\"16\" font-weight=\"bold\">" + esc(r.course) + " (" + r.size + ")</text>";
        }
        out += "<text x=\"" + (306 + w) + "\" y=\"" + (y + 30) + "\" font-size=\"14\" fill=\"#555\">cap " + r.cap + "</text></g>";
      });
      return out + "</svg>";
    };
    const steps = [{ first: 0, last: uploadEnd, title: "Rooms loaded; " + courses.length + " course(s) to place",
      svg: () => draw(rooms, "Rooms and their capacities; courses: " + courses.map((c) => c.name + " (" + c.size + ")").join(", ")) }];
    steps.push({ first: uploadEnd + 1, last: lines.length - 1,
      title: placed.length ? "The courses placed" : "No placement listed",
      svg: () => draw(placed.length ? placed : rooms, placed.length ? "Each room with its course (green: course size)" : "No solution") });
    return steps;
  }

  // ----- CipherBed: the matrices in the trace ------------------------------------------------

  function drawMatrix(values, chars) {
    const n = values.length;
    const cell = Math.max(30, Math.min(64, 640 / Math.max(n, 1)));
    const size = n * cell + 40;
    let out = svgOpen(size, size + 30, "matrix");
    const band = ["#e3f2fd", "#fff3e0", "#e8f5e9", "#fce4ec"];
    values.forEach((row, r) => row.forEach((v, c) => {
      const x = 20 + c * cell;
      const y = 20 + r * cell;
      const marker = v === 127;
      out += "<g class=\"item\" data-name=\"" + v + "\" data-diagonal=\"" + (r + c) + "\"><rect x=\"" + x + "\" y=\"" + y +
        "\" width=\"" + cell + "\" height=\"" + cell + "\" fill=\"" + (marker ? "#ffd54f" : band[(r + c) % 4]) +
        "\" stroke=\"#777\"/><text x=\"" + (x + cell / 2) + "\" y=\"" + (y + cell / 2 + 2) +
        "\" text-anchor=\"middle\" font-size=\"" + Math.round(cell * 0.42) + "\" font-weight=\"bold\">" +
        esc(marker ? "end" : chars && chars[r] ? chars[r][c] : String.fromCharCode(v)) + "</text><text x=\"" +
        (x + cell - 3) + "\" y=\"" + (y + cell - 4) + "\" text-anchor=\"end\" font-size=\"" + Math.round(cell * 0.2) +
        "\" fill=\"#555\">" + v + "</text></g>";
    }));
    out += "<text x=\"20\" y=\"" + (size + 16) + "\" font-size=\"14\" fill=\"#333\">Bands: anti-diagonals" +
      " (row + column equal); yellow: end marker 127</text>";
    return out + "</svg>";
  }

  function cipherSteps(lines) {
    const steps = [];
    let start = 0;
    for (let i = 0; i < lines.length; i++) {
      if (!/^Display (encryption as values|uploaded data):$/.test(lines[i])) continue;
      const values = [];
      let j = i + 1;
      while (j < lines.length && /^(-?\d+ )+$/.test(lines[j])) {
        values.push(lines[j].trim().split(" ").map(Number));
        j++;
      }
      if (!values.length) continue;
      const title = /uploaded/.test(lines[i]) ? "The matrix read back from the file" : "The matrix holding the text";
      steps.push({ first: start, last: j - 1, title: title, svg: () => drawMatrix(values, null) });
      start = j;
      i = j - 1;
    }
    if (steps.length) steps[steps.length - 1].last = lines.length - 1;
    return steps;
  }

  // ----- entry points ------------------------------------------------------------------------

  const PARSERS = {
    RbTreeBed: rbSteps,
    BstBed: bstSteps,
    HeapBed: heapSteps,
    HashBed: hashSteps,
    SquareSortBed: tableSteps,
    LogSortBed: tableSteps,
    ArrayListBed: listSteps,
    LinkedListBed: listSteps,
    RoomFitBed: roomSteps,
    CipherBed: cipherSteps,
  };

  function steps(program, lines, reports) {
    const parser = PARSERS[program];
    return parser ? parser(lines, reports || []) : [];
  }

  // What a picture shows, read back from the drawing (for the browser tests).
  function describe(svg) {
    if (!svg) return null;
    const read = (selector) => Array.from(svg.querySelectorAll(selector)).map((el) => Object.assign({}, el.dataset));
    return { kind: svg.dataset.kind, nodes: read("g.node"), cells: read("g.cell"), bins: read("g.bin"),
      bars: read("g.bar"), items: read("g.item") };
  }

  return { steps: steps, describe: describe, placeReports: placeReports };
})();
