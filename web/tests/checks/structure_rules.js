// The rules each program's structure keeps, checked on the "state" lines its Explore driver
// reports (its folder's <Program>_States.cpp writes them). Each program's rules are its folder's
// part, FOLDER/tests/web/structure_rules.js, found through tools/programs.tsv; this module puts
// them together (the helpers they share are state_lines.js). Each check reads the line its own way
// and returns a list of problems, empty when the structure is sound. Runs under node.
//
//   checkState(program, line, answer)  the structure's rules; with the operation's answer, also
//                                      the sizes and counts the answer states
//   checkSorted(program, sort, line)   a sort table in the order of the sort just run
//   sortOf(program, command)           the order a command of the program sorts in, or undefined
//   fieldRules(program, kind, fields, command, answer)
//                                      the browser tests' own rules, on a state's decoded values
//
// A program's part exports check(state, answer) (state as parseStateLine reads it) and, where it
// has them, fieldRules(kind, fields, command, answer), its sorts (command -> {field, falling,
// follows: the sort it must follow to hold}) with table(state, problems) (its records), and the
// cases of the unit test (cases, sortCases, functionCases).
"use strict";
const fs = require("fs");
const path = require("path");
const Lines = require("./state_lines.js");
const {readPrograms} = require("../support/programs.js");

const TOP = path.join(__dirname, "..", "..", "..");

// The part of each program of the table whose folder has one, by name, in the table's order.
function loadRules(top) {
  const parts = {};
  for (const program of readPrograms(top)) {
    const file = path.join(top, program.folder, "tests", "web", "structure_rules.js");
    if (!(program.name in parts) && fs.existsSync(file))
      parts[program.name] = require(file).default;
  }
  return parts;
}

const RULES = loadRules(TOP);

// The problems of one state line of program; answer (optional) is the answer of the operation
// that the state follows.
function checkState(program, line, answer) {
  const part = RULES[program];
  if (part === undefined) return [`no rules for ${Lines.show(program)}`];
  const state = Lines.parseStateLine(line);
  if (state === null) return [`not a state line: ${Lines.show(line)}`];
  return part.check(state, answer);
}

function sortOf(program, command) {
  const sorts = (RULES[program] && RULES[program].sorts) || {};
  return Object.prototype.hasOwnProperty.call(sorts, command) ? sorts[command] : undefined;
}

// The table of the state in the order of the named sort; a list of problems.
function checkSorted(program, sort, line) {
  const problems = [];
  const order = sortOf(program, sort);
  const state = Lines.parseStateLine(line);
  if (order === undefined) return [`no sort named ${Lines.show(sort)}`];
  if (state === null) return ["no state line"];
  const records = RULES[program].table(state, problems).records;
  problems.push(...Lines.checkRecordOrder(records, sort, order));
  return problems;
}

// The browser tests' own rules of one state of program, on its decoded values (numbers, names,
// null for "."), after the command; problems, "" among them for a rule that holds.
function fieldRules(program, kind, fields, command, answer) {
  const part = RULES[program];
  return part && part.fieldRules ? part.fieldRules(kind, fields, command, answer) : [];
}

module.exports = {
  parseStateLine : Lines.parseStateLine,
  checkState : checkState,
  checkSorted : checkSorted,
  sortOf : sortOf,
  fieldRules : fieldRules,
  part : (program) => RULES[program],
  PROGRAMS : Object.keys(RULES)
};
