#!/usr/bin/env bash
# Runs another build of one of the suite's programs (your own BstBed, say) through every golden
# case of that program, and shows for each failure the first line that differs, with invisible
# characters made visible (cat -vet: "^I" a tab, "^M" a carriage return, "$" the line's end,
# no "$" on a last line without its line break). With --random N it then runs N generated cases
# through the suite's own build and the given one (tools/check_random.py) and shows each
# difference on the smallest input that still shows it.
#
#   check_program.sh [OPTIONS] PROGRAM EXECUTABLE [CASE...]
#                          e.g. check_program.sh --random 200 BstBed ~/mine/BstBed
#
#   --random N           N generated cases after the golden ones (default 0)
#   --seed S             which generated cases (default 1); the same N and S give the same cases
#   --reference FILE     the suite's own build to compare with (default build/bin/PROGRAM)
#   --failures DIR       where failing generated cases are kept as golden-case folders
#                        (default check-failures/)
#   --shrink N           how many failing generated cases to shrink (default 5; the rest are shown
#                        as generated)
#   --max-failures N     stop the generated cases after N failing ones
#   --time-limit S       seconds a generated run may take (default 10)
#   --output-cap BYTES   bytes a generated run may write (default 16 MB)
#   --junit FILE         JUnit XML: one test per golden case and one per family of generated cases
#   --results-json FILE  the results file of course autograders: tests with scores, and the total
#
# Names of cases (folders in the program's tests/golden/) limit the run to those.
# Each case runs as the suite's own tests run it (tools/run_golden_case.sh: its input files in a
# fresh folder, its typed input, arguments and environment, its setup.sh and check.sh).
# Prints one line per case, then "N passed, M failed"; with --random, one line per failing
# generated case and "N passed, M failed" for those last. Exits 0 when every case passed, 2 on a
# wrong command line or a build of another program.
set -u

usage="usage: check_program.sh [OPTIONS] PROGRAM EXECUTABLE [CASE...]"
usage="$usage   (make check PROGRAM=BstBed BIN=path [RANDOM=N])"
top=$(cd "$(dirname "$0")/.." && pwd)
# The programs and their folders, from the table of the programs.
. "$top/tools/programs.sh"
programs=$(program_names | tr '\n' ' ')
programs=${programs% }
random=0
random_options=()
reports=0
while [ $# -gt 0 ]; do
  case $1 in
    --*) [ $# -ge 2 ] || { echo "check_program.sh: $1 needs a value" >&2; exit 2; } ;;
  esac
  case $1 in
    --random) random=${2:-}; shift 2 ;;
    --seed | --reference | --failures | --shrink | --max-failures | --time-limit | --output-cap)
      random_options+=("$1" "${2:-}"); shift 2 ;;
    --junit | --results-json) random_options+=("$1" "${2:-}"); reports=1; shift 2 ;;
    --*) echo "check_program.sh: unknown option $1" >&2; echo "$usage" >&2; exit 2 ;;
    *) break ;;
  esac
done
case $random in
  '' | *[!0-9]*) echo "check_program.sh: --random takes a number of cases, not '$random'" >&2; exit 2 ;;
esac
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
folder=$(program_folder "$program")
cases="$top/$folder/tests/golden"
if [ ! -f "$executable" ] || [ ! -x "$executable" ]; then
  echo "check_program.sh: $executable is not an executable file" >&2
  exit 2
fi
executable=$(cd "$(dirname "$executable")" && pwd)/$(basename "$executable")
shift 2
# A build of another program (HashBed given as BstBed) stops here, before any case runs.
python3 "$top/tools/check_random.py" "$program" "$executable" --probe \
  ${random_options[@]+"${random_options[@]}"} --default-reference "$top/build/bin/$program" || exit 2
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
# One line a case for the reports: PASS or FAIL, the name, seconds, the file with what was shown.
golden_results="$scratch/golden_results"
: >"$golden_results"
echo "Checking $executable against the golden cases of $program (${cases#"$top/"})"
for case_dir in "${case_dirs[@]}"; do
  name=$(basename "$case_dir")
  output="$scratch/$name.stdout"
  shown="$scratch/$name.shown"
  began=$(date +%s.%N)
  # A case that sends standard output elsewhere (stdout_to: a full disk, a closed pipe) checks
  # the status and standard error only, so the program runs there without the wrapper.
  wrapper="sh $scratch/keep_output.sh $output"
  [ ! -f "$case_dir/stdout_to" ] || wrapper=""
  if GOLDEN_WRAPPER="$wrapper" \
    bash "$top/tools/run_golden_case.sh" "$executable" "$case_dir" >"$scratch/report" 2>&1; then
    echo "PASS  $name" | tee "$shown"
    passed=$((passed + 1))
    result=PASS
  else
    failed=$((failed + 1))
    result=FAIL
    {
      echo "FAIL  $name"
      # The runner's reasons, one a line; for a differing standard output the first differing
      # line is worked out here, for a differing file the runner shows it.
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
    } >"$shown"
    cat "$shown"
  fi
  seconds=$(awk -v from="$began" -v to="$(date +%s.%N)" 'BEGIN { printf "%.3f", to - from }')
  printf '%s\t%s\t%s\t%s\n' "$result" "$name" "$seconds" "$shown" >>"$golden_results"
done
echo
echo "$passed passed, $failed failed"
generated=0
if [ "$random" -gt 0 ] || [ "$reports" -eq 1 ]; then
  python3 "$top/tools/check_random.py" "$program" "$executable" --random "$random" \
    --golden-results "$golden_results" \
    ${random_options[@]+"${random_options[@]}"} --default-reference "$top/build/bin/$program" ||
    generated=$?
fi
[ "$failed" -eq 0 ] && [ "$generated" -eq 0 ]
