#!/usr/bin/env bash
# Builds SquareSortBed twice with a wrong copy of the I/O library's fixed-point printing
# (io_utility/IO_Shared_Utility.cpp, privateFormatShortFixed), which rounds an exact half to even
# as printf does:
#   up    an exact half is rounded up, away from zero      (1.125 -> 1.13, -1.125 -> -1.13)
#   down  an exact half is rounded down, toward zero       (1.375 -> 1.37)
# SquareSortBed prints each growth * 100.0 with 2 decimals through that printing. It shows that
# each wrong build passes every golden case (none of their growths lands on a tie) and that
# tools/check_program.sh with generated cases catches it: grader/generators.py puts some growths
# exactly on a tie of growth * 100.0 and some one ulp beside one.
#
#   rounding_builds_test.sh BIN_DIR [CASES]   BIN_DIR holds the suite's own builds (build/bin);
#                                             CASES generated cases (default 200)
. "$(dirname "$0")/check_builds_setup.sh"
cases=${2:-200}
program=SquareSortBed
folder=square_sort_bed
the_line='rest > half || (rest == half && (whole & 1) != 0)'

[ -x "$bin/$program" ] || { echo "FAILED: no $bin/$program"; exit 1; }

# check_rounding_build NAME: the golden cases pass the wrong build; the generated ones catch it.
check_rounding_build() {
  local name=$1 log="$scratch/$1.log"
  local golden="$scratch/$1.golden.log"
  if bash "$top/tools/check_program.sh" "$program" "$scratch/$name" >"$golden" 2>&1; then
    echo "--- $name: passes every golden case: $(tail -n 1 "$golden")"
  else
    fail "$name: the wrong rounding fails a golden case, so it shows nothing the golden cases miss"
    grep '^FAIL  ' "$golden" | head -n 5
  fi
  caught "$log" --shrink 1 --reference "$bin/$program" --failures "$scratch/kept_$name" \
    "$program" "$scratch/$name" || return
  echo "--- $name: caught in $cases generated cases: $(tail -n 1 "$log"); the first failure:"
  awk '/^FAIL  case /{n++} n==1' "$log" | sed -n '1,/^ *actual:/p' | head -n 16
}

# An exact half rounded up (away from zero), then down (toward zero), in place of to even.
for way in 'up|rest >= half' 'down|rest > half'; do
  patched_build "$scratch/${way%%|*}" "$folder" io_utility/IO_Shared_Utility.cpp \
    "s/$the_line/${way#*|}/" && check_rounding_build "${way%%|*}"
done

finish "both wrong roundings caught by the generated cases"
