#!/usr/bin/env bash
# LogSortBed on 1,000,000 records beside GNU sort of the same file (`sort -t, -k1,1`, and the same
# with --parallel=1), run in turn ROUNDS times (7 by default): LogSortBed, sort, sort
# --parallel=1, LogSortBed, ... each writing to /dev/null. Prints the median wall and CPU times,
# the ratios of LogSortBed's median wall time to each sort's, and the load average before and
# after, by which to tell whether the machine was quiet (take figures only when it was).
#
#   logsort_vs_sort.sh [BUILD_DIR [ROUNDS]]      (build by default, configured with
#                                                 TESTBED_BENCH=ON: it uses bench_run_measure)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$top/build}")
rounds=${2:-7}
measure="$build/bench/bench_run_measure"
program="$build/bin/LogSortBed"
for tool in "$measure" "$program"; do
  [ -x "$tool" ] || { echo "No $tool: make build first" >&2; exit 1; }
done
sort_cmd=$(command -v sort)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
bash "$top/tools/million_states.sh" States1M.csv
echo States1M.csv >answer.txt

# median VALUE...: the middle value (the upper one of an even count).
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int(NR / 2) + 1] }'; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)   $(nproc) cores   $rounds rounds" \
  "  LANG=${LANG:-} LC_ALL=${LC_ALL:-}"
declare -a lw lc sw sc pw pc
for round in $(seq "$rounds"); do
  read -r wall cpu _ status < <("$measure" answer.txt 1 "$program")
  [ "$status" -eq 0 ] || { echo "LogSortBed ended with status $status" >&2; exit 1; }
  lw+=("$wall"); lc+=("$cpu")
  read -r wall cpu _ _ < <("$measure" /dev/null 1 "$sort_cmd" -t, -k1,1 States1M.csv)
  sw+=("$wall"); sc+=("$cpu")
  read -r wall cpu _ _ < <("$measure" /dev/null 1 "$sort_cmd" --parallel=1 -t, -k1,1 States1M.csv)
  pw+=("$wall"); pc+=("$cpu")
  echo "round $round: LogSortBed ${lw[-1]} ms, sort ${sw[-1]} ms, sort --parallel=1 ${pw[-1]} ms (wall)"
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
l=$(median "${lw[@]}"); s=$(median "${sw[@]}"); p=$(median "${pw[@]}")
printf '%-28s %10s %10s\n' "median of $rounds" "wall ms" "CPU ms"
printf '%-28s %10s %10s\n' LogSortBed "$l" "$(median "${lc[@]}")"
printf '%-28s %10s %10s\n' "sort -t, -k1,1" "$s" "$(median "${sc[@]}")"
printf '%-28s %10s %10s\n' "sort --parallel=1 -t, -k1,1" "$p" "$(median "${pc[@]}")"
awk -v l="$l" -v s="$s" -v p="$p" 'BEGIN {
  printf "LogSortBed / sort: %.2f   LogSortBed / sort --parallel=1: %.2f (wall)\n", l / s, l / p }'
