#!/usr/bin/env bash
# Checks that tools/check_program_hooks.sh names the very hook a program lacks: on a scratch copy of
# the tree's listing (the table, and every file of the program folders and of list_layer/, empty),
# it must pass whole, then, with one hook taken away at a time, print exactly the lines below and
# fail.
#
#   program_hooks_test.sh REPOSITORY
set -u
root=$1
checker=$root/tools/check_program_hooks.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# A fresh copy of the listing in $scratch/tree.
copy_listing() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree/tools"
  cp "$root/tools/programs.tsv" "$scratch/tree/tools/"
  local folders
  folders=$(awk -F '\t' '!/^#/ && NF { print $2 }' "$root/tools/programs.tsv" | sort -u)
  for folder in $folders list_layer; do
    (cd "$root" && find "$folder" -type d -print0) | (cd "$scratch/tree" && xargs -0 mkdir -p)
    (cd "$root" && find "$folder" -type f -print0) | (cd "$scratch/tree" && xargs -0 touch)
    # Its CMakeLists.txt whole: the checker reads it to tell a list program.
    cp "$root/$folder/CMakeLists.txt" "$scratch/tree/$folder/"
  done
}

# expect CHANGE EXPECTED: after the shell command CHANGE in the copy, the checker prints EXPECTED
# (lines separated by "|") and fails.
expect() {
  copy_listing
  (cd "$scratch/tree" && eval "$1")
  local wanted status
  wanted=$(printf '%s' "$2" | tr '|' '\n')
  bash "$checker" "$scratch/tree" >"$scratch/out" 2>&1
  status=$?
  if [ "$status" -ne 1 ] || [ "$(cat "$scratch/out")" != "$wanted" ]; then
    echo "after '$1': status $status, printed:"
    sed 's/^/  /' "$scratch/out"
    echo "expected status 1 and:"
    printf '%s\n' "$wanted" | sed 's/^/  /'
    failures=$((failures + 1))
  fi
}

copy_listing
if ! bash "$checker" "$scratch/tree" >"$scratch/out" 2>&1; then
  echo "the whole listing fails:"
  cat "$scratch/out"
  failures=$((failures + 1))
fi

expect "printf 'NewBed\tnew_bed\t-\t-\t-\ta new program\n' >>tools/programs.tsv" \
  "NewBed: no folder new_bed"
expect "rm cipher_bed/CipherBed_Main.cpp" "CipherBed: no main source cipher_bed/CipherBed_Main.cpp"
expect "rm -r hash_bed/tests" \
  "HashBed: no tests folder hash_bed/tests|HashBed: no golden case in hash_bed/tests/golden|HashBed: no Explore test hash_bed/tests/HashBed_Explore_test.cpp|HashBed: no case generator hash_bed/tests/case_generator.py|HashBed: no generator layout hash_bed/tests/generator_layout.py|HashBed: no structure rules hash_bed/tests/web/structure_rules.js|HashBed: no picture checks hash_bed/tests/web/picture_checks.js|HashBed: no Explore script hash_bed/tests/web/explore_script.js|HashBed: no counts by hand hash_bed/tests/web/counts.js"
# HeapBed has two sample runs, and is named once; a file is no case.
expect "rm -r heap_bed/tests/golden/* && touch heap_bed/tests/golden/notes.txt" \
  "HeapBed: no golden case in heap_bed/tests/golden"
expect "rm bst_bed/BstBed_States.cpp" "BstBed: no state report bst_bed/BstBed_States.cpp"
expect "rm log_sort_bed/tests/case_generator.py" \
  "LogSortBed: no case generator log_sort_bed/tests/case_generator.py"
expect "rm cipher_bed/tests/generator_layout.py" \
  "CipherBed: no generator layout cipher_bed/tests/generator_layout.py"
# The page tests' parts of a program, each named; a list program's own (which the list layer's
# serve) are its folder's.
expect "rm bst_bed/tests/web/structure_rules.js" \
  "BstBed: no structure rules bst_bed/tests/web/structure_rules.js"
expect "rm heap_bed/tests/web/picture_checks.js" \
  "HeapBed: no picture checks heap_bed/tests/web/picture_checks.js"
expect "rm log_sort_bed/tests/web/explore_script.js" \
  "LogSortBed: no Explore script log_sort_bed/tests/web/explore_script.js"
expect "rm -r linked_list_bed/tests/web" \
  "LinkedListBed: no structure rules linked_list_bed/tests/web/structure_rules.js|LinkedListBed: no picture checks linked_list_bed/tests/web/picture_checks.js|LinkedListBed: no Explore script linked_list_bed/tests/web/explore_script.js|LinkedListBed: no counts by hand linked_list_bed/tests/web/counts.js"
expect "rm room_fit_bed/RoomFitBed_Explore.h" \
  "RoomFitBed: no Explore driver room_fit_bed/RoomFitBed_Explore.h"
expect "rm rb_tree_bed/tests/RbTreeBed_Explore_test.cpp" \
  "RbTreeBed: no Explore test rb_tree_bed/tests/RbTreeBed_Explore_test.cpp"
# The list programs' hooks are the list layer's, shared.
expect "rm list_layer/ListBed_Explore.cpp" \
  "ArrayListBed: no Explore driver list_layer/ListBed_Explore.cpp|LinkedListBed: no Explore driver list_layer/ListBed_Explore.cpp"
expect "rm list_layer/tests/ListBed_Explore_test.cpp linked_list_bed/LinkedListBed_Main.cpp" \
  "ArrayListBed: no Explore test list_layer/tests/ListBed_Explore_test.cpp|LinkedListBed: no main source linked_list_bed/LinkedListBed_Main.cpp|LinkedListBed: no Explore test list_layer/tests/ListBed_Explore_test.cpp"
expect "rm heap_bed/web/bed.js" "HeapBed: no page bed heap_bed/web/bed.js"
expect "rm -r cipher_bed/web" \
  "CipherBed: no page bed cipher_bed/web/bed.js|CipherBed: no Explore operations cipher_bed/web/explore.js"
# A program its folder does not build over the list layer has hooks of its own.
expect "printf '# no list program\n' >array_list_bed/CMakeLists.txt" \
  "ArrayListBed: no state report array_list_bed/ArrayListBed_States.cpp|ArrayListBed: no Explore driver array_list_bed/ArrayListBed_Explore.cpp|ArrayListBed: no Explore driver array_list_bed/ArrayListBed_Explore.h|ArrayListBed: no Explore test array_list_bed/tests/ArrayListBed_Explore_test.cpp"

echo "program hook checks: $failures failure(s)"
[ "$failures" -eq 0 ]
