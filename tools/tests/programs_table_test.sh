#!/usr/bin/env bash
# Checks tools/programs.tsv against the tree: every program's folder builds it and has golden
# cases, and every data file a sample run names (inputs, typed answers) is in data/.
#
#   programs_table_test.sh REPOSITORY
set -u
root=$1
# shellcheck source=tools/programs.sh
. "$root/tools/programs.sh"
failures=0
fail() { echo "programs.tsv: $*"; failures=$((failures + 1)); }
rows=$(programs_rows) || { echo "programs.tsv cannot be read"; exit 1; }
[ -n "$rows" ] || fail "no program"
while IFS=$'\x1f' read -r name folder args inputs answers about; do
  [ -n "$about" ] || fail "$name has no description"
  grep -Eq "add_(testbed|list)_program\\($name " "$root/$folder/CMakeLists.txt" 2>/dev/null ||
    fail "$folder/CMakeLists.txt does not build $name"
  [ -d "$root/$folder/tests/golden" ] || fail "$name has no golden cases in $folder/tests/golden"
  for file in ${inputs//,/ } $answers; do
    [ -f "$root/data/$file" ] || fail "$name${args:+ $args}: no data/$file"
  done
done < <(printf '%s\n' "$rows" | tr '\t' '\037')
[ "$failures" -eq 0 ] && echo "$(program_run_count) sample runs of $(program_names | wc -l) programs, all in the tree"
exit $((failures > 0))
