#!/usr/bin/env bash
# Builds three deliberately wrong versions of programs from patched copies of their sources and
# checks that tools/check_program.sh with generated cases catches each one and shrinks what it
# finds to a few lines:
#   BstBed        a removal of a node with two children whose right child has no left child
#                 takes the left child (not the right one) as the replacement
#   SquareSortBed the bubble sort does one pass fewer when the table holds an even number of rows
#   HeapBed       a removal sifts the moved record down one level short of the leaves
# The sorting fault passes every golden case (checked below): only the generated cases see it.
#
#   wrong_builds_test.sh BIN_DIR [CASES]     BIN_DIR holds the suite's own builds (build/bin)
. "$(dirname "$0")/check_builds_setup.sh"
cases=${2:-200}

# check_caught PROGRAM GOLDEN: the wrong build fails some generated cases, and the first one is
# shrunk to at most 4 lines of data and typed input. GOLDEN, one golden case of the program, is
# the only one run before the generated cases.
check_caught() {
  local program=$1 golden=$2 log="$scratch/$1.log"
  caught "$log" --reference "$bin/$program" --max-failures 1 --failures "$scratch/failures" \
    "$program" "$scratch/$program" "$golden" || return
  local lines
  lines=$(sed -n 's/^      shrunk in [0-9]* runs from [0-9]* lines to \([0-9]*\):$/\1/p' "$log" | head -n 1)
  if [ -z "$lines" ] || [ "$lines" -gt 4 ]; then
    fail "$program: the first failing case was shrunk to '${lines:-nothing}' lines, more than 4"
  fi
  echo "--- $program: $(tail -n 1 "$log"); the first failure:"
  awk '/^FAIL  case /{n++} n==1' "$log" | sed -n '1,/^      again: /p'
  # The kept case replays with the golden runner: the wrong build fails it, the suite's passes.
  local kept
  kept=$(find "$scratch/failures/$program" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  bash "$top/tools/run_golden_case.sh" "$scratch/$program" "$kept" >/dev/null 2>&1 &&
    fail "$program: the kept case passes the wrong build"
  bash "$top/tools/run_golden_case.sh" "$bin/$program" "$kept" >/dev/null 2>&1 ||
    fail "$program: the kept case fails the suite's own build"
}

patched_build "$scratch/BstBed" bst_bed bst_bed/BST_Utility.cpp \
  's/node->rightChildPtr = successor->rightChildPtr;/successor = node->leftChildPtr; node->leftChildPtr = successor->leftChildPtr;/' &&
  check_caught BstBed sample_file
patched_build "$scratch/SquareSortBed" square_sort_bed square_sort_bed/StateUtilities.cpp \
  's/for (int pass = 0; pass < size - 1; pass++)/for (int pass = 0; pass < size - 1 - (size % 2 == 0); pass++)/' &&
  {
    bash "$top/tools/check_program.sh" SquareSortBed "$scratch/SquareSortBed" >"$scratch/golden.log" 2>&1 ||
      { fail "the wrong bubble sort fails a golden case, so it shows nothing the golden cases miss"; tail -n 5 "$scratch/golden.log"; }
    check_caught SquareSortBed sample_50_states
  }
patched_build "$scratch/HeapBed" heap_bed heap_bed/HeapUtility.cpp \
  's/child >= 0;$/child >= 0 \&\& 2 * child + 1 < heap->size;/; s/if (child < 0) {/if (child < 0 || 2 * child + 1 >= heap->size) {/' &&
  check_caught HeapBed plain_sample

finish "all three wrong builds caught"
