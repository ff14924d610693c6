# The table of the suite's programs (tools/programs.tsv) for shell scripts: source this file,
# then call the functions below. Every field is printed as the table holds it, with "-" (empty)
# printed as nothing.
#
#   . tools/programs.sh
#   program_names                 each program's name once, in the table's order
#   program_runs                  each sample run, one a line: NAME|ARGUMENTS|ANSWERS (read it with
#                                 IFS='|': a tab would merge empty fields)
#   program_run_count             the number of sample runs
#   program_folder NAME           the program's source folder (nothing, status 1, for no such name)
#   programs_as_js                the table as JavaScript (web_build.sh makes it the module programs.js)

PROGRAMS_TABLE_FILE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/programs.tsv"

# The table's rows without the comments, the "-" fields emptied; one row a line, tab-separated.
programs_rows() {
  awk -F '\t' -v OFS='\t' '
    /^#/ || NF == 0 { next }
    NF != 6 { printf "programs.tsv line %d: %d fields, not 6\n", NR, NF > "/dev/stderr"; exit 1 }
    { for (i = 1; i <= NF; i++) if ($i == "-") $i = ""; print }
  ' "$PROGRAMS_TABLE_FILE"
}

program_names() { programs_rows | awk -F '\t' '!seen[$1]++ { print $1 }'; }

program_runs() { programs_rows | awk -F '\t' -v OFS='|' '{ print $1, $3, $5 }'; }

program_run_count() { programs_rows | awk 'END { print NR }'; }

program_folder() {
  programs_rows | awk -F '\t' -v name="$1" '$1 == name { print $2; found = 1; exit }
    END { exit found ? 0 : 1 }'
}

# Writes one object per sample run: {name, folder, args: [...], inputs: [...], answers, about}.
# The fields hold no quote or backslash (names, paths and a few words), which the table's reader
# refuses rather than escapes.
programs_as_js() {
  programs_rows | awk -F '\t' '
    function list(text, separator,   n, parts, i, out) {
      n = split(text, parts, separator)
      out = ""
      for (i = 1; i <= n; i++) if (parts[i] != "") out = out (out == "" ? "" : ", ") "\"" parts[i] "\""
      return "[" out "]"
    }
    BEGIN { print "// Written by tools/web_build.sh from tools/programs.tsv: one entry per sample run."
            print "var PROGRAMS_TABLE = [" }
    /["\\]/ { printf "programs.tsv: a quote or backslash in: %s\n", $0 > "/dev/stderr"; failed = 1; exit 1 }
    { printf "  {name: \"%s\", folder: \"%s\", args: %s, inputs: %s, answers: \"%s\", about: \"%s\"},\n",
        $1, $2, list($3, " "), list($4, ","), $5, $6 }
    END { if (!failed) print "];" }
  '
}
