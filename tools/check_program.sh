#!/usr/bin/env bash
# Runs another build of one of the suite's programs (your own BstBed, say) through every golden
# case of that program, and shows for each failure the first line that differs, with invisible
# characters made visible (cat -vet: "^I" a tab, "^M" a carriage return, "$" the line's end,
# no "$" on a last line without its line break).
#
#   check_program.sh PROGRAM EXECUTABLE [CASE...]    e.g. check_program.sh BstBed ~/mine/BstBed
#
# Names of cases (folders in the program's tests/golden/) limit the run to those.
# Each case runs as the suite's own tests run it (tools/run_golden_case.sh: its input files in a
# fresh folder, its typed input, arguments and environment, its setup.sh and check.sh).
# Prints one line per case, then "N passed, M failed"; exits 0 when every case passed.
set -u

usage="usage: check_program.sh PROGRAM EXECUTABLE [CASE...]   (make check PROGRAM=BstBed BIN=path)"
top=$(cd "$(dirname "$0")/.." && pwd)
programs="CipherBed SquareSortBed LogSortBed RoomFitBed ArrayListBed LinkedListBed BstBed RbTreeBed"
programs="$programs HeapBed HashBed"
program=${1:-}
executable=${2:-}
if [ -z "$program" ] || [ -z "$executable" ]; then
  echo "$usage" >&2
  exit 2
fi
case " $programs " in
  *" $program "*) ;;
  *) echo "check_program.sh: no program $program; the programs: $programs" >&2; exit 2 ;;
esac
# BstBed's cases are in bst_bed/tests/golden/, RbTreeBed's in rb_tree_bed/tests/golden/, ...
folder=$(echo "$program" | sed 's/\([a-z]\)\([A-Z]\)/\1_\2/g' | tr '[:upper:]' '[:lower:]')
cases="$top/$folder/tests/golden"
if [ ! -f "$executable" ] || [ ! -x "$executable" ]; then
  echo "check_program.sh: $executable is not an executable file" >&2
  exit 2
fi
executable=$(cd "$(dirname "$executable")" && pwd)/$(basename "$executable")
shift 2
case_dirs=()
if [ $# -eq 0 ]; then
  for case_dir in "$cases"/*/; do
    case_dirs+=("${case_dir%/}")
  done
else
  for name in "$@"; do
    [ -d "$cases/$name" ] || { echo "check_program.sh: $program has no case $name" >&2; exit 2; }
    case_dirs+=("$cases/$name")
  done
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The program runs behind this wrapper, which keeps a copy of its standard output.
cat >"$scratch/keep_output.sh" <<'EOF'
out=$1
shift
"$@" >"$out"
status=$?
cat "$out"
exit $status
EOF

# visible FILE: the file with invisible characters shown, as cat -vet does.
visible() { cat -vet "$1"; }

# first_difference EXPECTED ACTUAL: where the two first differ, and both lines there.
first_difference() {
  visible "$1" >"$scratch/expected.vis"
  visible "$2" >"$scratch/actual.vis"
  awk -v width=150 '
    NR == FNR { expected[FNR] = $0; expectedLines = FNR; next }
    { actual[FNR] = $0; actualLines = FNR }
    function show(label, text, column,   start) {
      start = column > width - 40 ? column - 40 : 1
      if (start > 1) text = "..." substr(text, start)
      if (length(text) > width) text = substr(text, 1, width) "..."
      printf "        %-10s%s\n", label, text
    }
    END {
      last = expectedLines > actualLines ? expectedLines : actualLines
      for (n = 1; n <= last; n++) {
        if (n > actualLines) {
          printf "      line %d: the output ends before it\n", n
          show("expected:", expected[n], 1)
          exit
        }
        if (n > expectedLines) {
          printf "      line %d: the output goes on past the expected end\n", n
          show("actual:", actual[n], 1)
          exit
        }
        if (expected[n] != actual[n]) {
          e = expected[n]; a = actual[n]
          for (column = 1; substr(e, column, 1) == substr(a, column, 1); column++) {}
          printf "      line %d, column %d:\n", n, column
          show("expected:", e, column)
          show("actual:", a, column)
          exit
        }
      }
    }' "$scratch/expected.vis" "$scratch/actual.vis"
}

passed=0
failed=0
echo "Checking $executable against the golden cases of $program (${cases#"$top/"})"
for case_dir in "${case_dirs[@]}"; do
  name=$(basename "$case_dir")
  output="$scratch/$name.stdout"
  # A case that sends standard output elsewhere (stdout_to: a full disk, a closed pipe) checks
  # the status and standard error only, so the program runs there without the wrapper.
  wrapper="sh $scratch/keep_output.sh $output"
  [ ! -f "$case_dir/stdout_to" ] || wrapper=""
  if GOLDEN_WRAPPER="$wrapper" \
    bash "$top/tools/run_golden_case.sh" "$executable" "$case_dir" >"$scratch/report" 2>&1; then
    echo "PASS  $name"
    passed=$((passed + 1))
    continue
  fi
  failed=$((failed + 1))
  echo "FAIL  $name"
  # The runner's reasons, one a line; for a differing standard output the first differing line
  # is worked out here, for a differing file the runner shows it.
  awk -v skip_check_output="$([ -f "$case_dir/expected_stdout" ] && echo 1 || echo 0)" '
    /^FAIL \[/ {
      reason = substr($0, index($0, "]: ") + 3)
      if (reason ~ /^check\.sh rejected/ && !skip_check_output)
        for (i = 1; i <= kept && i <= 6; i++) print "      | " held[i]
      kept = 0
      if (reason !~ /^standard output differs/) print "      " reason
      showLines = reason ~ /^file .* differs/
      next
    }
    /^  (expected|actual  ) line / { if (showLines) print "    " $0; next }
    /^PASS \[/ { next }
    /^--- standard error ---$/ { errors = 1; next }
    errors && ++errorLines <= 3 { print "      standard error: " $0; next }
    { held[++kept] = $0 }
  ' "$scratch/report"
  if [ -f "$case_dir/expected_stdout" ] && [ -f "$output" ] &&
    ! cmp -s "$case_dir/expected_stdout" "$output"; then
    echo "      standard output differs"
    first_difference "$case_dir/expected_stdout" "$output"
  fi
done
echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
