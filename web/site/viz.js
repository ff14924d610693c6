var Viz = { steps: function () { return []; }, describe: function () { return null; } };
