// ArrayListBed's picture checks: the list beds' own (list_layer/tests/web/picture_checks.js).
"use strict";
module.exports = require("../../../list_layer/tests/web/picture_checks.js");
