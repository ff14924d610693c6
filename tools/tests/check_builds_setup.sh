# Sourced by the tests that run the generated cases on the suite's builds (generated_cases_test.sh,
# wrong_builds_test.sh), both called as NAME BIN_DIR [CASES]. Sets:
#   top       the repository
#   bin       BIN_DIR, as an absolute path
#   scratch   a folder of their own, removed when the test ends
#   failures  0, counted up by fail
# and defines
#   fail MESSAGE...   prints "FAILED: MESSAGE" (and the last lines of $scratch/log, when there is
#                     one), counting the failure
#   finish TEXT       exits 1 after a count of the failures, if any; prints TEXT otherwise
set -u
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bin=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  [ ! -f "$scratch/log" ] || tail -n 15 "$scratch/log"
  failures=$((failures + 1))
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "$1"
}
