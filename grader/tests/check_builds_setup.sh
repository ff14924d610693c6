# Sourced by the tests that run the generated cases on the suite's builds (generated_cases_test.sh,
# wrong_builds_test.sh, rounding_builds_test.sh), each called as NAME BIN_DIR [CASES]. Sets:
#   top       the repository
#   bin       BIN_DIR, as an absolute path
#   scratch   a folder of their own, removed when the test ends
#   failures  0, counted up by fail
# and defines
#   fail MESSAGE...   prints "FAILED: MESSAGE" (and the last lines of $scratch/log, when there is
#                     one), counting the failure
#   finish TEXT       exits 1 after a count of the failures, if any; prints TEXT otherwise
#   caught LOG ARGUMENT...
#                     tools/check_program.sh --random $cases --seed 1 ARGUMENT... into LOG; answers
#                     0 when some generated case failed, else counts a failure and answers 1
#   patched_build OUT FOLDER FILE SED_SCRIPT
#                     the program of FOLDER compiled into OUT from copies of FOLDER and
#                     io_utility/, SED_SCRIPT applied to FILE (a path in the tree, such as
#                     bst_bed/BST_Utility.cpp, in one of the two); the patch must change the file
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

patched_build() {
  local out=$1 folder=$2 file=$3 script=$4 copy
  copy=$(mktemp -d "$scratch/source.XXXXXX")
  cp -R "$top/$folder" "$top/io_utility" "$copy/"
  sed -i "$script" "$copy/$file"
  if cmp -s "$top/$file" "$copy/$file"; then
    fail "the patch of $file changed nothing"
    return 1
  fi
  # The program's own sources: the folder's, but its state reports and its Explore driver.
  local sources=()
  for source in "$copy/$folder"/*.cpp; do
    case $source in *_States.cpp | *_Explore.cpp) ;; *) sources+=("$source") ;; esac
  done
  ${CXX:-c++} -std=c++17 -O1 -I"$copy/io_utility" -I"$top/observe" -I"$copy/$folder" \
    "${sources[@]}" "$copy"/io_utility/*.cpp -o "$out" ||
    { fail "$out did not compile"; return 1; }
}

caught() {
  local log=$1
  shift
  bash "$top/tools/check_program.sh" --random "$cases" --seed 1 "$@" >"$log" 2>&1
  local status=$?
  if [ "$status" -ne 1 ] || ! grep -q '^FAIL  case ' "$log"; then
    fail "$* was not caught in $cases generated cases (status $status)"
    tail -n 20 "$log"
    return 1
  fi
}
