// The table of the programs, as the page reads it.

// The programs and their sample runs (programs.js, from tools/programs.tsv): one entry per program,
// its first run; a second run whose arguments add -v gives the program its -v switch.
export function readPrograms(table) {
  const programs = {};
  // A field is a list, or words separated by blanks or commas ("-" or nothing: none).
  const words = (value) => (Array.isArray(value) ? value : String(value || "").split(/[ ,]+/))
                               .filter((w) => w !== "" && w !== "-");
  for (const run of table) {
    const args = words(run.args);
    if (programs[run.name]) {
      if (args.includes("-v")) programs[run.name].verbose = true;
      continue;
    }
    programs[run.name] = {
      about: run.about,
      files: words(run.inputs),
      stdin: run.answers && run.answers !== "-" ? run.answers : "",
      args: args,
      verbose: false
    };
  }
  return programs;
}

// This page's programs, by name (filled when the page starts).
export const PROGRAMS = {};

export function usePrograms(table) {
  Object.assign(PROGRAMS, readPrograms(table));
  return PROGRAMS;
}
