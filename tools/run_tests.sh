#!/usr/bin/env bash
# Runs every test of a build folder with CTest and prints, in place of CTest's line per test, a
# progress line at every tenth of the tests, then each failed test with its output, then CTest's
# summary. VERBOSE=1 in the environment prints CTest's full listing instead. The exit status is
# CTest's.
#
#   run_tests.sh BUILD_DIR [JOBS [CTEST_ARGUMENTS...]]
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: run_tests.sh BUILD_DIR [JOBS [CTEST_ARGUMENTS...]]" >&2; exit 2; }
build=$1
jobs=${2:-2}
shift $(($# >= 2 ? 2 : 1))
cd "$build" || exit 1
if [ -n "${VERBOSE:-}" ]; then
  exec ctest --output-on-failure -j "$jobs" "$@"
fi
echo "Testing in $build"
ctest --output-on-failure -j "$jobs" "$@" 2>&1 | awk '
  # "12/688 Test  #12: name ....   Passed    0.01 sec": a test has ended.
  /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
    split($1, counts, "/")
    done = counts[1] + 0; total = counts[2] + 0
    failing = $0 !~ / Passed +[0-9.]+ sec$/
    if (failing) { failed++; failures = failures "\n" $0 "\n" }
    if (done * 10 >= (step + 1) * total) {
      while (done * 10 >= (step + 1) * total) step++
      printf "  %d/%d tests done, %d failed\n", done, total, failed
      fflush()
    }
    next
  }
  /^ *Start +[0-9]+: / { failing = 0; next }
  /tests passed, [0-9]+ tests? failed out of/ { summary = 1 }
  summary { tail = tail $0 "\n"; next }
  failing { failures = failures $0 "\n"; next }
  # anything else that CTest says (a note, an error before the tests start) comes through
  !/^Test project / && !/^ *$/ { print; fflush() }
  END {
    if (failures != "") printf "\nFailed tests and their output:\n%s", failures
    printf "\n%s", tail
  }
'
