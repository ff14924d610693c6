#!/usr/bin/env bash
# Runs the suite's benchmarks (bench/) from a CMake build folder configured with TESTBED_BENCH=ON.
#
#   run_bench.sh BUILD_DIR           every kernel beside its peer at full sizes, the summary
#                                    table, docs/sort-growth.svg (gnuplot), and the end-to-end
#                                    times and peak memory of the programs
#   run_bench.sh BUILD_DIR --short   one pass at tiny sizes, the summary table only (CI)
#
# gnuplot is installed from Debian's gnuplot-nox package when it is missing (full runs only).
set -euo pipefail

usage="usage: run_bench.sh BUILD_DIR [--short]"
[ $# -ge 1 ] || { echo "$usage" >&2; exit 2; }
build=$(realpath "$1")
mode=${2:-}
[ -z "$mode" ] || [ "$mode" = --short ] || { echo "$usage" >&2; exit 2; }
top=$(cd "$(dirname "$0")/.." && pwd)
bench="$build/bench/testbed_bench"
if [ ! -x "$bench" ]; then
  echo "No $bench: configure the build with -DTESTBED_BENCH=ON and build it first." >&2
  exit 1
fi

if [ "$mode" = --short ]; then
  exec "$bench" --short --benchmark_color=false
fi

# Installs gnuplot-nox with apt-get when gnuplot is missing.
ensure_gnuplot() {
  command -v gnuplot >/dev/null 2>&1 && return 0
  echo "Installing gnuplot-nox"
  local sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
    gnuplot-nox >/dev/null
}

# Draws the time per sort of the five sorts against n, log-log, from the benchmark's growth data.
plot_growth() {
  local data=$1 picture=$2
  gnuplot <<GNUPLOT
set terminal svg size 820,580 dynamic noenhanced font "sans,12" background rgb "white"
set output "$picture"
set title "Sort time against the number of records (log-log)"
set logscale xy
set xtics ("100" 100, "1,000" 1000, "10,000" 10000, "100,000" 100000, "1,000,000" 1000000)
set format y "%g"
set xlabel "records n"
set ylabel "seconds per sort"
set grid
set key left top
titles = "runBubbleSortByName runInsertionSortByPopulation runSelectionSortByGrowth runMergeSortByName runQuickSortByPopulation"
plot for [i=0:4] "$data" index i using 1:2 with linespoints linewidth 2 pointtype 7 title word(titles, i + 1)
GNUPLOT
}

# measure STDIN_FILE RUNS PROGRAM [ARGS...]: prints "wall-ms cpu-ms peak-KB worst-status".
measure() { "$build/bench/bench_run_measure" "$@"; }

# One row of the end-to-end table.
row() { printf '%-28s %-24s %10s %10s %10s %7s\n' "$@"; }

# Times every program end to end: LogSortBed on a million records, SquareSortBed on its 50, and
# each program on its sample data beside a C++ program that does nothing.
end_to_end() {
  local work=$1 bin="$build/bin" runs=5
  cp -R "$top/data/." "$work/"
  cd "$work"
  export TESTBED_SEED=2026
  awk 'BEGIN {
    srand(2026); print "State,Population,Growth,Majority"
    for (i = 0; i < 1000000; i++) {
      len = 6 + int(rand() * 9); name = sprintf("%c", 65 + int(rand() * 26))
      for (j = 1; j < len; j++) name = name sprintf("%c", 97 + int(rand() * 26))
      printf "%s,%d,%.3f,%s\n", name, int(rand() * 40000000), rand() * 0.15 - 0.05, (rand() < 0.5 ? "D" : "R")
    }
  }' >States1M.csv
  echo States1M.csv >answers/LogSortBed1M.txt

  echo
  echo "End to end: wall and CPU (user + system) time, median of $runs runs (one run for the"
  echo "million records), and the peak resident memory"
  echo
  row "program" "input" "wall ms" "CPU ms" "peak KB" "status"
  if [ -x "$bin/LogSortBed" ]; then
    read -r wall cpu kb status < <(measure answers/LogSortBed1M.txt 1 "$bin/LogSortBed")
    row LogSortBed "1,000,000 records" "$wall" "$cpu" "$kb" "$status"
  fi
  read -r wall cpu kb status < <(measure /dev/null "$runs" "$build/bench/bench_empty_program")
  row "empty C++ program" "-" "$wall" "$cpu" "$kb" "$status"
  local entry name args answers input
  for entry in CipherBed SquareSortBed LogSortBed RoomFitBed ArrayListBed LinkedListBed BstBed \
    RbTreeBed "HeapBed StudentData.txt" "HeapBed StudentData.txt -v" HashBed; do
    read -r name args <<<"$entry"
    [ -x "$bin/$name" ] || continue
    answers=/dev/null
    [ -f "answers/$name.txt" ] && answers="answers/$name.txt"
    # shellcheck disable=SC2086  # args is a word list on purpose
    read -r wall cpu kb status < <(measure "$answers" "$runs" "$bin/$name" $args)
    input="sample data"
    [ "$name" = SquareSortBed ] && input="sample data, 50 records"
    row "$name${args:+ $args}" "$input" "$wall" "$cpu" "$kb" "$status"
  done
}

ensure_gnuplot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"

# The end-to-end figures first, so that the run ends with the benchmarks' summary table.
(end_to_end "$work/run")
echo
echo "Benchmarks (the growth picture of the sorts goes to docs/sort-growth.svg)"
echo
"$bench" --benchmark_color=false --growth_data="$work/growth.dat"
plot_growth "$work/growth.dat" "$top/docs/sort-growth.svg"
