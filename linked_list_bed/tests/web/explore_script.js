// LinkedListBed's Explore script: the list beds' own (list_layer/tests/web/explore_script.js).
"use strict";
module.exports = require("../../../list_layer/tests/web/explore_script.js");
