#!/usr/bin/env bash
# Checks that the golden-case runner passes a good case and fails loudly on a difference of one
# byte in the standard output, in a written file, and in the exit status.
#
#   golden_runner_test.sh RUNNER PROGRAM CASES_DIR
set -u
runner=$1 program=$2 cases=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

expect_pass() {
  if ! bash "$runner" "$program" "$1" >"$scratch/log" 2>&1; then
    echo "runner failed a good case:"; cat "$scratch/log"; failures=$((failures + 1))
  fi
}

# expect_fail CASE TEXT: the runner must fail and its report must contain TEXT.
expect_fail() {
  if bash "$runner" "$program" "$1" >"$scratch/log" 2>&1; then
    echo "runner passed a broken case ($2)"; failures=$((failures + 1))
  elif ! grep -qF -- "$2" "$scratch/log"; then
    echo "runner report lacks '$2':"; cat "$scratch/log"; failures=$((failures + 1))
  fi
}

expect_pass "$cases/records"

cp -R "$cases/records" "$scratch/stdout_case"
sed -i '2s/-7/-8/' "$scratch/stdout_case/expected_stdout"
expect_fail "$scratch/stdout_case" "expected line 2: Beta Gamma        -8$"

cp -R "$cases/records" "$scratch/file_case"
printf 'records: 3\n\n' >"$scratch/file_case/expected_files/out.txt"
expect_fail "$scratch/file_case" "file out.txt differs"

cp -R "$cases/records" "$scratch/missing_output_case"
printf 'x' >"$scratch/missing_output_case/expected_files/other.txt"
expect_fail "$scratch/missing_output_case" "left no file other.txt"

cp -R "$cases/no_arguments" "$scratch/status_case"
echo 0 >"$scratch/status_case/expected_status"
expect_fail "$scratch/status_case" "exit status 2, expected 0"

cp -R "$cases/records" "$scratch/check_case"
rm "$scratch/check_case/expected_stdout"
printf '[ "$(wc -l <"$1")" -eq 2 ]\n' >"$scratch/check_case/check.sh"
expect_pass "$scratch/check_case"
printf '[ "$(wc -l <"$1")" -eq 3 ]\n' >"$scratch/check_case/check.sh"
expect_fail "$scratch/check_case" "check.sh rejected"

printf '#!/bin/sh\nsleep 10\nexec "$@"\n' >"$scratch/slow.sh"
chmod +x "$scratch/slow.sh"
GOLDEN_TIMEOUT=1 GOLDEN_WRAPPER="$scratch/slow.sh" expect_fail "$cases/records" "timed out"

echo "golden runner checks: $failures failure(s)"
[ "$failures" -eq 0 ]
