#!/usr/bin/env bash
# Runs the fuzz targets one after another. Each starts from its kept corpus fuzz/corpus/<target>/,
# from what earlier runs found (fuzz/new/<target>/, not in git) and from the data files that
# fuzz/seeds/<target>.txt names (paths or globs relative to the repository, one a line). What a
# run finds that reaches new code goes to fuzz/new/<target>/; --merge folds it into the corpus.
#
#   run_fuzz.sh [--plateau P] BIN_DIR [SECONDS] [TARGET...]
#     each target (all of BIN_DIR without names) for SECONDS seconds (60), or, with --plateau,
#     until its coverage has not grown for P seconds, whichever comes first. Prints per target the
#     runs, the speed, the coverage (libFuzzer's cov: and ft:) and the seconds taken. A finding
#     is kept in fuzz/findings/ and makes the script exit 1.
#   run_fuzz.sh --merge BIN_DIR [TARGET...]
#     rebuilds fuzz/corpus/<target>/ as the smallest set of inputs that reaches all the coverage
#     of the corpus, the new finds and the seeds (libFuzzer -merge=1), then empties
#     fuzz/new/<target>/.
#
# Inputs are kept to MAX_LEN bytes, so the kept files stay small.
set -u
MAX_LEN=4096
plateau=0
merge=0
while [ $# -gt 0 ]; do
  case "$1" in
    --plateau) plateau=$2; shift 2 ;;
    --merge) merge=1; shift ;;
    *) break ;;
  esac
done
bin=$(realpath "$1")
shift
seconds=60
if [ "$merge" -eq 0 ] && [ $# -gt 0 ]; then
  seconds=$1
  shift
fi
top=$(cd "$(dirname "$0")/.." && pwd)
findings="$top/fuzz/findings"
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for target in "$bin"/fuzz_*; do
    [ -x "$target" ] && targets+=("$(basename "$target")")
  done
fi

# Copies the seed files of target $1 into folder $2.
copy_seeds() {
  local list="$top/fuzz/seeds/$1.txt" pattern seed
  mkdir -p "$2"
  [ -f "$list" ] || return 0
  while IFS= read -r pattern; do
    [ -z "$pattern" ] && continue
    # shellcheck disable=SC2086
    for seed in $top/$pattern; do
      [ -f "$seed" ] && cp "$seed" "$2/$(echo "${seed#"$top/"}" | tr '/' '_')"
    done
  done <"$list"
}

# Prints the last value of libFuzzer's field $1 (cov, ft, exec/s) in log $2.
last_field() {
  grep -oE "$1: [0-9]+" "$2" | tail -n 1 | grep -oE '[0-9]+'
}

# Removes the scratch folder that a fuzzer of process $1 left behind when it was interrupted.
remove_scratch() {
  rm -rf "/dev/shm/testbed_fuzz_$1.d" "/dev/shm/testbed_fuzz_$1.stdin" "/dev/shm/testbed_fuzz_$1.input" \
    "/tmp/testbed_fuzz_$1.d" "/tmp/testbed_fuzz_$1.stdin" "/tmp/testbed_fuzz_$1.input"
}

# Runs command $2... in the background with its output in log $1 and stops it (SIGINT, which
# libFuzzer ends with its final figures and status 72) once its coverage has not grown for
# $plateau seconds; returns its exit status, 0 for that stop.
run_watched() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  local pid=$! last_cov="" since=$SECONDS stopped=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 2
    local cov
    cov=$(last_field cov "$log")
    if [ "$cov" != "$last_cov" ]; then
      last_cov=$cov
      since=$SECONDS
    elif [ "$plateau" -gt 0 ] && [ $((SECONDS - since)) -ge "$plateau" ]; then
      kill -INT "$pid" 2>/dev/null && stopped=1
    fi
  done
  wait "$pid"
  local status=$?
  remove_scratch "$pid"
  if [ "$stopped" -eq 1 ] && [ "$status" -eq 72 ]; then
    status=0
  fi
  return "$status"
}

merge_target() {
  local name=$1 target="$bin/$1"
  local corpus="$top/fuzz/corpus/$name" new="$top/fuzz/new/$name" merged="$work/$name.merged"
  mkdir -p "$corpus" "$new" "$merged"
  copy_seeds "$name" "$work/$name.seeds"
  if ! (cd "$work" && "$target" -merge=1 -max_len=$MAX_LEN -rss_limit_mb=2048 -timeout=10 \
    "$merged" "$corpus" "$new" "$work/$name.seeds" >"$work/$name.log" 2>&1); then
    echo "$name: merge failed"
    tail -n 20 "$work/$name.log"
    return 1
  fi
  rm -rf "$corpus" && mv "$merged" "$corpus" && rm -rf "$new" && mkdir -p "$new"
  printf '%-28s %6s files %8s bytes\n' "$name" "$(find "$corpus" -type f | wc -l)" \
    "$(cat "$corpus"/* 2>/dev/null | wc -c)"
}

if [ "$merge" -eq 1 ]; then
  failed=0
  for name in "${targets[@]}"; do
    merge_target "$name" || failed=1
  done
  exit "$failed"
fi

found_any=0
printf '%-28s %10s %8s %6s %6s %6s  %s\n' target runs exec/s cov ft secs result
for name in "${targets[@]}"; do
  target="$bin/$name"
  corpus="$top/fuzz/corpus/$name"
  new="$top/fuzz/new/$name"
  mkdir -p "$corpus" "$new"
  copy_seeds "$name" "$work/$name.seeds"
  log="$work/$name.log"
  start=$SECONDS
  # shellcheck disable=SC2016  # the inner shell expands $1 and $@
  run_watched "$log" bash -c 'cd "$1" && shift && exec "$@"' _ "$work" \
    "$target" -max_total_time="$seconds" -max_len=$MAX_LEN -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$findings/$name-" "$new" "$corpus" "$work/$name.seeds"
  status=$?
  runs=$(grep -oE 'stat::number_of_executed_units: +[0-9]+' "$log" | grep -oE '[0-9]+$')
  result="nothing found"
  if [ "$status" -ne 0 ]; then
    found_any=1
    result="FOUND a failure (status $status), see below"
  fi
  printf '%-28s %10s %8s %6s %6s %6s  %s\n' "$name" "${runs:-?}" \
    "$(grep -oE 'stat::average_exec_per_sec: +[0-9]+' "$log" | grep -oE '[0-9]+$')" \
    "$(last_field cov "$log")" "$(last_field ft "$log")" "$((SECONDS - start))" "$result"
  if [ "$status" -ne 0 ]; then
    grep -E 'ERROR|SUMMARY|Test unit written|==[0-9]+==' "$log" | head -n 20
  fi
  if [ -n "${FUZZ_LOG_DIR:-}" ]; then
    mkdir -p "$FUZZ_LOG_DIR" && cp "$log" "$FUZZ_LOG_DIR/"
  fi
done
exit "$found_any"
