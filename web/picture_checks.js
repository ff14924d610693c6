// Checks of each picture against the trace lines of its step; filled in per program.
"use strict";
module.exports = {};
