#!/usr/bin/env bash
# Runs the suite's benchmarks (bench/) from a CMake build folder configured with TESTBED_BENCH=ON.
#
#   run_bench.sh BUILD_DIR           every kernel beside its peer at full sizes, the summary
#                                    table, docs/sort-growth.svg (gnuplot), and the end-to-end
#                                    times and peak memory of the programs
#   run_bench.sh BUILD_DIR --short   one pass at tiny sizes, the summary table only (CI)
#
# Both modes first check that bench/Module_Prelude.h includes every header the measured modules
# reach (tools/check_bench_prelude.sh), and stop when it does not.
# gnuplot is installed from Debian's gnuplot-nox package when it is missing (full runs only).
set -euo pipefail

usage="usage: run_bench.sh BUILD_DIR [--short]"
[ $# -ge 1 ] || { echo "$usage" >&2; exit 2; }
build=$(realpath "$1")
mode=${2:-}
[ -z "$mode" ] || [ "$mode" = --short ] || { echo "$usage" >&2; exit 2; }
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/programs.sh
. "$top/tools/programs.sh"
bench="$build/bench/testbed_bench"
if [ ! -x "$bench" ]; then
  echo "No $bench: configure the build with -DTESTBED_BENCH=ON and build it first." >&2
  exit 1
fi

# A measured module that includes a header the benchmark's prelude lacks fails the run.
bash "$top/tools/check_bench_prelude.sh" "$top"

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

# Draws the time per sort of the five sorts and of std::stable_sort and std::sort against n,
# log-log, from the benchmark's growth data.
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
titles = "runBubbleSortByName runInsertionSortByPopulation runSelectionSortByGrowth runMergeSortByName runQuickSortByPopulation std::stable_sort_by_name std::sort_by_population"
plot for [i=0:4] "$data" index i using 1:2 with linespoints linewidth 2 pointtype 7 title word(titles, i + 1), \
     for [i=5:6] "$data" index i using 1:2 with linespoints linewidth 2 dashtype 2 pointtype 6 title word(titles, i + 1)
GNUPLOT
}

# measure STDIN_FILE RUNS PROGRAM [ARGS...]: prints "wall-ms cpu-ms peak-KB worst-status".
measure() { "$build/bench/bench_run_measure" "$@"; }

# One row of the end-to-end table.
row() { printf '%-28s %-24s %10s %10s %10s %7s\n' "$@"; }

# median VALUE...: prints the median of the values (the upper one of an even count).
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int(NR / 2) + 1] }'; }

# LogSortBed on the million records beside `sort -t, -k1,1` of the same file, run alternately
# (runs of each), both writing to /dev/null. Prints the two rows of the end-to-end table and
# writes the summary row (median wall times) and a note on memory to the file $1.
logsort_beside_sort() {
  local rows_file=$1 runs=3 sort_cmd
  sort_cmd=$(command -v sort)
  local -a lw lc lk sw sc sk
  local run wall cpu kb status worst=0
  for run in $(seq "$runs"); do
    read -r wall cpu kb status < <(measure answers/LogSortBed1M.txt 1 "$bin/LogSortBed")
    lw+=("$wall"); lc+=("$cpu"); lk+=("$kb"); [ "$status" -eq 0 ] || worst=$status
    read -r wall cpu kb status < <(measure /dev/null 1 "$sort_cmd" -t, -k1,1 States1M.csv)
    sw+=("$wall"); sc+=("$cpu"); sk+=("$kb")
  done
  local l_wall l_cpu l_kb s_wall s_cpu s_kb
  l_wall=$(median "${lw[@]}"); l_cpu=$(median "${lc[@]}"); l_kb=$(median "${lk[@]}")
  s_wall=$(median "${sw[@]}"); s_cpu=$(median "${sc[@]}"); s_kb=$(median "${sk[@]}")
  row LogSortBed "1,000,000 records" "$l_wall" "$l_cpu" "$l_kb" "$worst"
  row "sort -t, -k1,1" "the same file" "$s_wall" "$s_cpu" "$s_kb" 0
  echo "LogSortBed end to end, wall|sort -t, -k1,1 of the file, wall|1000000|$l_wall|$s_wall" >"$rows_file"
  echo "LogSortBed end to end, CPU|sort -t, -k1,1 of the file, CPU|1000000|$l_cpu|$s_cpu" >>"$rows_file"
  echo "note|" >>"$rows_file"
  echo "note|LogSortBed on 1,000,000 records: peak memory $l_kb KB (sort -t, -k1,1: $s_kb KB);" \
    "end-to-end rows: median of $runs alternate runs, ns per record" >>"$rows_file"
}

# Times every program end to end: LogSortBed on a million records beside sort, SquareSortBed on
# its 50, and each program on its sample data beside a C++ program that does nothing. The row of
# LogSortBed beside sort goes to the file $2 for the summary table.
end_to_end() {
  local work=$1 rows_file=$2 bin="$build/bin" runs=5
  cp -R "$top/data/." "$work/"
  cd "$work"
  export TESTBED_SEED=2026
  bash "$top/tools/million_states.sh" States1M.csv
  echo States1M.csv >answers/LogSortBed1M.txt

  echo
  echo "End to end: wall and CPU (user + system) time, median of $runs runs (3 alternate runs for"
  echo "the million records and sort), and the peak resident memory (median for the million records)"
  echo
  row "program" "input" "wall ms" "CPU ms" "peak KB" "status"
  : >"$rows_file"
  if [ -x "$bin/LogSortBed" ]; then
    logsort_beside_sort "$rows_file"
  fi
  read -r wall cpu kb status < <(measure /dev/null "$runs" "$build/bench/bench_empty_program")
  row "empty C++ program" "-" "$wall" "$cpu" "$kb" "$status"
  local name args answers input
  # The sample runs of tools/programs.tsv.
  while IFS='|' read -r name args answers; do
    [ -x "$bin/$name" ] || continue
    # shellcheck disable=SC2086  # args is a word list on purpose
    read -r wall cpu kb status < <(measure "${answers:-/dev/null}" "$runs" "$bin/$name" $args)
    input="sample data"
    [ "$name" = SquareSortBed ] && input="sample data, 50 records"
    row "$name${args:+ $args}" "$input" "$wall" "$cpu" "$kb" "$status"
  done < <(program_runs)
}

ensure_gnuplot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"

# The end-to-end figures first, so that the run ends with the benchmarks' summary table.
(end_to_end "$work/run" "$work/end_to_end.txt")
echo
echo "Benchmarks (the growth picture of the sorts goes to docs/sort-growth.svg)"
echo
"$bench" --benchmark_color=false --growth_data="$work/growth.dat" \
  --end_to_end="$work/end_to_end.txt"
plot_growth "$work/growth.dat" "$top/docs/sort-growth.svg"
