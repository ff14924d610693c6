#!/usr/bin/env bash
# Names every hook a program of tools/programs.tsv lacks, one line each ("BstBed: no state report
# bst_bed/BstBed_States.cpp"), and fails if any is missing. A program's hooks, by name:
#   its folder                 FOLDER
#   its main source            FOLDER/NAME_Main.cpp
#   its tests                  FOLDER/tests/, with at least one case in FOLDER/tests/golden/
#   its state report           BASE_States.cpp
#   its Explore driver         BASE_Explore.cpp and BASE_Explore.h
#   its Explore test           BASE_DIR/tests/BASE_NAME_Explore_test.cpp
#   its case generator         FOLDER/tests/case_generator.py (make check RANDOM=N)
#   its generator layout       FOLDER/tests/generator_layout.py (what its generated cases show,
#                              grader/tests/generators_test.py)
#   its structure rules        FOLDER/tests/web/structure_rules.js (web/tests/checks/)
#   its picture checks         FOLDER/tests/web/picture_checks.js (web/tests/checks/)
#   its Explore script         FOLDER/tests/web/explore_script.js (web/tests/fixtures/)
#   its counts by hand         FOLDER/tests/web/counts.js (web/tests/browser/counters_test.js)
#   its page bed               FOLDER/web/bed.js (tools/web_program_folders.py lists it)
#   its Explore operations     FOLDER/web/explore.js
# where BASE is FOLDER/NAME, or list_layer/ListBed for a program its folder builds with
# add_list_program() (the two list programs share the list layer's), as cmake/TestBed.cmake
# finds them.
#
#   check_program_hooks.sh REPOSITORY
set -u -o pipefail
root=$1
# shellcheck source=tools/programs.sh
. "$(dirname "${BASH_SOURCE[0]}")/programs.sh"
PROGRAMS_TABLE_FILE=$root/tools/programs.tsv
names=$(program_names) || { echo "programs.tsv cannot be read"; exit 1; }
missing=0
lacks() {
  echo "$name: no $*"
  missing=$((missing + 1))
}
for name in $names; do
  folder=$(program_folder "$name")
  if [ ! -d "$root/$folder" ]; then
    lacks "folder $folder"  # nor anything in it
    continue
  fi
  base=$folder/$name
  if grep -q "add_list_program($name " "$root/$folder/CMakeLists.txt" 2>/dev/null; then
    base=list_layer/ListBed
  fi
  [ -f "$root/$folder/${name}_Main.cpp" ] || lacks "main source $folder/${name}_Main.cpp"
  [ -d "$root/$folder/tests" ] || lacks "tests folder $folder/tests"
  cases=$(find "$root/$folder/tests/golden" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n 1)
  [ -n "$cases" ] || lacks "golden case in $folder/tests/golden"
  [ -f "$root/${base}_States.cpp" ] || lacks "state report ${base}_States.cpp"
  for driver in "${base}_Explore.cpp" "${base}_Explore.h"; do
    [ -f "$root/$driver" ] || lacks "Explore driver $driver"
  done
  test=$(dirname "$base")/tests/$(basename "$base")_Explore_test.cpp
  [ -f "$root/$test" ] || lacks "Explore test $test"
  generator=$folder/tests/case_generator.py
  [ -f "$root/$generator" ] || lacks "case generator $generator"
  layout=$folder/tests/generator_layout.py
  [ -f "$root/$layout" ] || lacks "generator layout $layout"
  for hook in "structure rules:structure_rules.js" "picture checks:picture_checks.js" \
    "Explore script:explore_script.js" "counts by hand:counts.js"; do
    file=$folder/tests/web/${hook#*:}
    [ -f "$root/$file" ] || lacks "${hook%%:*} $file"
  done
  [ -f "$root/$folder/web/bed.js" ] || lacks "page bed $folder/web/bed.js"
  [ -f "$root/$folder/web/explore.js" ] || lacks "Explore operations $folder/web/explore.js"
done
[ "$missing" -eq 0 ] || exit 1
echo "$(echo "$names" | wc -l) programs, each with its folder, main source, tests, golden cases," \
  "state report, Explore driver, Explore test, case generator, generator layout, structure rules," \
  "picture checks, Explore script, counts by hand, page bed and Explore operations"
