// RoomFitBed: the rooms with the courses placed. Printed steps are the rooms as loaded and the
// placement the trace lists; inner steps replay the search's marks: each room tried for a course,
// each placement and each undo, at its depth.
import Differing from "#site/beds/differing.js";
import Svg from "#site/svg.js";
const C = Svg.palette;

function steps(lines) {
  const rooms = [];
  const courses = [];
  let uploadEnd = -1;
  const placed = [];
  for (let i = 0; i < lines.length; i++) {
    let m;
    if ((m = /^Nm: (.*), Num: (-?\d+), cap: (-?\d+)$/.exec(lines[i]))) {
      rooms.push({name: m[1], num: m[2], cap: Number(m[3]), course: "", size: 0});
    } else if ((m = /^Nm: (.*), sz: (-?\d+)$/.exec(lines[i]))) {
      courses.push({name: m[1], size: Number(m[2])});
    } else if (/^=+Upload end/.test(lines[i])) {
      uploadEnd = i;
    } else if (
        (m = /^Building Name: (.*), Room Number: (-?\d+), Room Capacity:\s*(-?\d+) - Course Name: (.*), Course Size:\s*(-?\d+)$/
                 .exec(lines[i]))) {
      placed.push({name: m[1], num: m[2], cap: Number(m[3]), course: m[4], size: Number(m[5])});
    }
  }
  if (uploadEnd < 0) return [];
  const list = courses.map((c) => c.name + " (" + c.size + ")").join(", ");
  return [
    {
      first: 0,
      last: uploadEnd,
      title: "Rooms loaded; " + courses.length + " course(s) to place",
      model:
          {rooms: rooms, courses: courses, caption: "Rooms and their capacities; courses: " + list}
    },
    {
      first: uploadEnd + 1,
      last: lines.length - 1,
      title: placed.length ? "The courses placed" : "No placement listed",
      model: {
        rooms: placed.length ? placed : rooms,
        courses: courses,
        caption: placed.length ? "Each room with its course (green: course size)" : "No solution"
      }
    },
  ];
}

// ----- replay: the rooms and courses the C++ reports, with the courses the marks place and take
// back ------------------------------------------------------------------------------------------

// The state: the number of rooms, each room (building, number, capacity, its course or "."), then
// each course (name, size, whether it is still to place).
function fromState(state) {
  const f = state.fields;
  const count = f[0];
  const rooms = [];
  let at = 1;
  for (let i = 0; i < count; i++, at += 4) {
    rooms.push({
      name: String(f[at]),
      num: String(f[at + 1]),
      cap: f[at + 2],
      course: f[at + 3] === null ? "" : String(f[at + 3]),
      size: 0
    });
  }
  const courses = [];
  for (; at + 2 < f.length; at += 3)
    courses.push({name: String(f[at]), size: f[at + 1], available: f[at + 2] === 1});
  const sizes = new Map(courses.map((c) => [c.name, c.size]));
  for (const r of rooms) r.size = r.course ? sizes.get(r.course) || 0 : 0;
  return {rooms: rooms, courses: courses, sizes: sizes, depth: 0, caption: ""};
}

function apply(model, op, v) {
  const room = model.rooms[v[0]];
  const where = room ? room.name + " " + room.num : "room " + v[0];
  switch (op) {
    case "placement":
      if (room) {
        room.course = String(v[1]);
        room.size = model.sizes.get(room.course) || 0;
      }
      return {rooms: [v[0]], kind: "placement", note: "place " + v[1] + " in " + where};
    case "undo":
      if (room) {
        room.course = "";
        room.size = 0;
      }
      return {rooms: [v[0]], kind: "undo", note: "undo: take " + v[1] + " out of " + where};
    case "try":
      return {rooms: [v[0]], kind: "try", note: "try " + v[1] + " in " + where};
    case "call":
      model.depth = v[0];
      return {
        rooms: [v[0]],
        kind: "call",
        note: "fill the rooms from " + where + " on (depth " + v[0] + ")"
      };
    default:
      return {
        rooms: typeof v[1] === "number" ? [v[1]] : [],
        kind: op,
        note: op + " " + v.join(", ")
      };
  }
}

// The first room whose course differs, or "".
function differ(model, wanted) {
  for (let i = 0; i < wanted.rooms.length; i++) {
    const got = model.rooms[i] ? model.rooms[i].course : "";
    if (got !== wanted.rooms[i].course) {
      return "room " + i + " holds " + JSON.stringify(got) + ", the C++ search " +
          JSON.stringify(wanted.rooms[i].course);
    }
  }
  return "";
}

// The focus of the rooms whose course differs from other's (or that other lacks) marked, the
// first in words; null when none does.
function differing(model, other) {
  const same = (a, b) =>
      a.name === b.name && a.num === b.num && a.cap === b.cap && a.course === b.course;
  const show = (r) => r.name + " " + r.num + " with " + (r.course || "no course");
  const found =
      Differing.compare(model.rooms, other ? other.rooms : [], same, show, (i) => "room " + i);
  if (!found) return null;
  return {
    rooms: found.marked,
    kind: "differs",
    first: found.first,
    note: Differing.differ(found.marked.length, "room", "rooms") + " from the other run's"
  };
}

function view(model, focus) {
  const list = model.rooms;
  let max = 1;
  for (const r of list) max = Math.max(max, r.cap);
  const height = list.length * 56 + 60;
  const svg = Svg.picture(1000, height, "rooms");
  svg.appendChild(Svg.caption(
      focus && focus.note ?
          focus.note + (model.depth !== undefined ? " (depth " + model.depth + ")" : "") :
          model.caption));
  const hot = new Set(focus ? focus.rooms : []);
  list.forEach((r, i) => {
    const y = 40 + i * 56;
    const w = (Math.max(r.cap, 0) / max) * 560;
    const mark = hot.has(i) ? focus.kind : "";
    const g = Svg.el(
        "g",
        Object.assign(
            {
              class: "item",
              "data-index": i,
              "data-name": r.name,
              "data-course": r.course || "",
              "data-mark": mark,
              "data-hot": mark ? "1" : null
            },
            Svg.answerable(
                {position: i},
                "position " + i + ": room " + r.name + " " + r.num +
                    (r.course ? ", holding " + r.course : ""))));
    g.appendChild(
        Svg.text(10, y + 27, Svg.shortLabel(r.name + " " + r.num, 30), {"font-size": 15}));
    g.appendChild(Svg.el("rect", {
      x: 300,
      y: y + 6,
      width: w,
      height: 36,
      fill: C.room,
      stroke: mark === "undo" ? C.undo :
          mark                ? C.mark :
                                C.outline,
      "stroke-width": mark ? 4 : 1
    }));
    if (r.course) {
      g.appendChild(Svg.el("rect", {
        x: 300,
        y: y + 6,
        width: (Math.max(r.size, 0) / max) * 560,
        height: 36,
        fill: C.course
      }));
      g.appendChild(Svg.text(
          306, y + 30, r.course + " (" + r.size + ")", {"font-size": 16, "font-weight": "bold"}));
    }
    g.appendChild(Svg.text(306 + w, y + 30, "cap " + r.cap, {"font-size": 14, fill: C.muted}));
    svg.appendChild(g);
  });
  return svg;
}

export default {
  steps: steps,
  view: view,
  replay: {fromState: fromState, apply: apply, differ: differ, differing: differing}
};
