#!/usr/bin/env bash
# Checks tools/check_program.sh on BstBed: the real program passes every case; a build that adds
# a tab to one line, or drops the last line break, fails with that line shown, invisible
# characters made visible.
#
#   check_program_test.sh CHECK_SCRIPT BSTBED
set -u
. "$(dirname "$0")/embedded_build.sh"
check=$1
real=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
cases=$(find "$(dirname "$check")/../bst_bed/tests/golden" -mindepth 1 -maxdepth 1 -type d | wc -l)

# fail MESSAGE: records a failure and shows the checker's report (once per report).
fail() {
  echo "$1"
  if ! cmp -s "$scratch/log" "$scratch/log.shown" 2>/dev/null; then
    cat "$scratch/log"
  fi
  cp "$scratch/log" "$scratch/log.shown"
  failures=$((failures + 1))
}

# expect_lines PATTERN...: each fixed text must be a whole line of the report.
expect_lines() {
  for line in "$@"; do
    grep -qxF -- "$line" "$scratch/log" || fail "report lacks the line '$line'"
  done
}

bash "$check" BstBed "$real" >"$scratch/log" 2>&1 || fail "the real BstBed did not pass"
expect_lines "$cases passed, 0 failed"
[ "$(grep -c '^PASS  ' "$scratch/log")" -eq "$cases" ] || fail "not one PASS line per case"

# A build whose fifth line of output ends in a tab (the real build carried inside: the sandbox
# shows a run only its own folder).
embedded_build "$scratch/TabBstBed" "$real" "awk 'NR == 5 { \$0 = \$0 \"\\t\" } { print }'"
if bash "$check" BstBed "$scratch/TabBstBed" sample_file records_100000 >"$scratch/log" 2>&1; then
  fail "a build with a stray tab passed"
fi
expect_lines "0 passed, 2 failed" "FAIL  records_100000" "      check.sh rejected the standard output"
expect_lines "FAIL  sample_file" "      standard output differs" \
  "      line 5, column 29:" \
  "        expected: Begin Loading Data From File$" \
  "        actual:   Begin Loading Data From File^I$"

# A build whose output lacks its last line break.
embedded_build "$scratch/ShortBstBed" "$real" "awk '{ if (NR > 1) printf \"\\n\"; printf \"%s\", \$0 }'"
if bash "$check" BstBed "$scratch/ShortBstBed" sample_file >"$scratch/log" 2>&1; then
  fail "a build without the last line break passed"
fi
expect_lines "FAIL  sample_file" "        expected: End Program$" "        actual:   End Program"

# A build that prints exactly what the suite's prints but exits with another status fails, on the
# golden and on the generated cases, naming both statuses.
embedded_build "$scratch/StatusBstBed" "$real"
sed -i 's/^exit \${PIPESTATUS\[0\]}$/exit 3/' "$scratch/StatusBstBed"
grep -qx 'exit 3' "$scratch/StatusBstBed" || fail "the status build was not made"
if bash "$check" --random 3 --seed 2 --shrink 0 --failures "$scratch/kept" BstBed \
  "$scratch/StatusBstBed" sample_file >"$scratch/log" 2>&1; then
  fail "a build with another exit status passed"
fi
expect_lines "FAIL  sample_file" "      exit status 3, expected 0" "0 passed, 3 failed"
[ "$(grep -c '^FAIL  case [0-9]* ([a-z]*): exit status 3, expected 0$' "$scratch/log")" -eq 3 ] ||
  fail "not three generated cases failing on the exit status alone"
! grep -q 'standard output differs' "$scratch/log" || fail "the same output was said to differ"

# Mistakes in the call are refused with the usage.
bash "$check" NoSuchBed "$real" >"$scratch/log" 2>&1
[ $? -eq 2 ] || fail "an unknown program was not refused"
bash "$check" BstBed "$scratch/missing" >"$scratch/log" 2>&1
[ $? -eq 2 ] || fail "a missing executable was not refused"
bash "$check" BstBed "$real" no_such_case >"$scratch/log" 2>&1
[ $? -eq 2 ] || fail "an unknown case was not refused"

# Without a sandbox (a bubblewrap that is not there) a build is not run, unless it is trusted.
TESTBED_BWRAP=/no/such/bwrap bash "$check" BstBed "$real" sample_file >"$scratch/log" 2>&1
[ $? -eq 2 ] || fail "a build ran without a sandbox"
grep -q "no sandbox for the submitted build: bubblewrap (bwrap) is not installed" "$scratch/log" ||
  fail "no word on why there is no sandbox"
! grep -q '^PASS\|^FAIL' "$scratch/log" || fail "cases ran without a sandbox"
TESTBED_BWRAP=/no/such/bwrap bash "$check" --trusted BstBed "$real" sample_file \
  stdout_to_full_disk >"$scratch/log" 2>&1 || fail "a trusted build did not pass without a sandbox"
expect_lines "2 passed, 0 failed"

[ "$failures" -eq 0 ] && echo "check_program.sh: all checks passed"
[ "$failures" -eq 0 ]
