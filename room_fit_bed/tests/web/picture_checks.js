// RoomFitBed's picture checks (web/tests/checks/picture_checks.js says what each does and puts
// them together): the rooms the upload lists and each placement, each room tried, filled or
// emptied.
export default function(core) {
  "use strict";

  // The rooms as the upload lists them (name, number, capacity, in order), then each placement
  // the trace lists, room by room with its course.
  function printed(lines, picture) {
    const items = picture.items;
    const rooms =
        lines.map((l) => /^Nm: (.*), Num: (-?\d+), cap: (-?\d+)$/.exec(l)).filter((m) => m);
    const placed =
        lines
            .map(
                (l) =>
                    /^Building Name: (.*), Room Number: (-?\d+), Room Capacity:\s*(-?\d+) - Course Name: (.*), Course Size:/
                        .exec(l))
            .filter((m) => m);
    const listed = placed.length ? placed : rooms;
    if (!listed.length) return "";
    if (listed.length !== items.length)
      return listed.length + " rooms listed, " + items.length + " drawn";
    for (let i = 0; i < listed.length; i++) {
      if (items[i].name !== listed[i][1])
        return "room " + (i + 1) + " is " + items[i].name + ", the trace lists " + listed[i][1];
      const course = placed.length ? listed[i][4] : "";
      if (items[i].course !== course)
        return listed[i][1] + " holds " + JSON.stringify(items[i].course) + ", the trace " +
            JSON.stringify(course);
    }
    return "";
  }

  // Each room tried, filled or emptied is marked and holds what the mark says; before a C++
  // state every room holds the course it reports.
  function frame() {
    return (frame, picture, next) => {
      const rooms = picture.items;
      const room = rooms[frame.values[0]];
      if (["try", "placement", "undo"].includes(frame.operation)) {
        if (!room || room.hot !== "1") return "room " + frame.values[0] + " is not marked";
        if (frame.operation === "placement" && room.course !== frame.values[1])
          return room.name + " does not hold " + frame.values[1];
        if (frame.operation === "undo" && room.course !== "")
          return room.name + " still holds " + room.course;
      }
      for (const state of next) {
        for (let i = 0; i < state.fields[0]; i++) {
          const course = state.fields[1 + 4 * i + 3];
          if (!rooms[i] || rooms[i].course !== (course === null ? "" : course))
            return "room " + i + " is not the C++ search's";
        }
      }
      return "";
    };
  }

  // Every room drawn holds the state's course.
  function explored(kind, fields, picture) {
    for (let i = 0; i < fields[0]; i++) {
      const course = fields[1 + 4 * i + 3];
      if (!picture.items[i] || picture.items[i].course !== (course === null ? "" : course))
        return ["room " + i + " drawn does not hold the C++ course"];
    }
    return [];
  }

  return {printed, prints: /^=+Upload end/m, frame, explored};
};
