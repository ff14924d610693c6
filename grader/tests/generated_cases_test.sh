#!/usr/bin/env bash
# Checks tools/check_program.sh (grader/check.py) on the suite's own builds:
#   - every program passes generated cases against itself (a short run: CASES each);
#   - a build of another program stops at once with a message that names it;
#   - a run that crashes, hangs or writes without end fails, with the reason shown.
# Each run of generated cases names one golden case (the program's first), so that the golden
# part before them stays short; the generated cases' count is the report's last line.
#
#   generated_cases_test.sh BIN_DIR [CASES]      BIN_DIR holds the suite's builds (build/bin)
. "$(dirname "$0")/check_builds_setup.sh"
cases=${2:-10}

while read -r program folder; do
  golden=$(find "$top/$folder/tests/golden" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | head -n 1)
  bash "$top/tools/check_program.sh" --reference "$bin/$program" --random "$cases" --seed 7 \
    "$program" "$bin/$program" "$golden" >"$scratch/log" 2>&1 || fail "$program failed against itself"
  [ "$(tail -n 1 "$scratch/log")" = "$cases passed, 0 failed" ] ||
    fail "$program: the last line is not '$cases passed, 0 failed'"
done < <(awk -F '\t' '!/^#/ && NF && !seen[$1]++ { print $1, $2 }' "$top/tools/programs.tsv")

# Each line: the program claimed, the program whose build is given; the message must name it.
while read -r claimed given; do
  start=$(date +%s)
  status=0
  bash "$top/tools/check_program.sh" --random 100 --reference "$bin/$claimed" "$claimed" \
    "$bin/$given" >"$scratch/log" 2>&1 ||
    status=$?
  [ "$status" -eq 2 ] || fail "$given given as $claimed: status $status, expected 2"
  grep -qF "is a build of $given, not $claimed" "$scratch/log" ||
    fail "$given given as $claimed: no message naming $given"
  ! grep -q '^PASS\|^FAIL' "$scratch/log" || fail "$given given as $claimed: cases ran"
  [ $(($(date +%s) - start)) -le 10 ] || fail "$given given as $claimed: took over 10 s"
done <<'PAIRS'
BstBed HashBed
HeapBed RbTreeBed
ArrayListBed LinkedListBed
LinkedListBed ArrayListBed
PAIRS

# Builds that fail as no comparison of output can: each must fail every case with its reason.
make_build() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$scratch/$1"
  chmod +x "$scratch/$1"
}
make_build Crash 'kill -SEGV $$'
make_build Hang "exec sleep 30"
make_build Endless "exec yes 'Binary Search Tree Test Program'"
while IFS='|' read -r build options reason; do
  # shellcheck disable=SC2086  # the options are words
  bash "$top/tools/check_program.sh" --reference "$bin/BstBed" --random 2 --shrink 0 \
    --failures "$scratch/kept" $options BstBed "$scratch/$build" sample_file >"$scratch/log" 2>&1 &&
    fail "$build passed"
  [ "$(grep -c "^FAIL  case [0-9]* ([a-z ]*): $reason" "$scratch/log")" -eq 2 ] ||
    fail "$build: not two failing cases with '$reason'"
  grep -qx "0 passed, 2 failed" "$scratch/log" || fail "$build: no line '0 passed, 2 failed'"
done <<'BUILDS'
Crash||ended by signal 11 (SIGSEGV)
Hang|--time-limit 1|time limit 1 s: killed
Endless|--output-cap 100000|output limit 100000 bytes exceeded: killed
BUILDS

finish "generated cases: every program passes against itself; other programs, crashes, hangs and endless output caught"
