#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds and prints, per target, the runs made
# and whether anything was found. Each target starts from a corpus of seed files: the files that
# fuzz/seeds/<target>.txt names (paths or globs relative to the repository, one a line).
# A finding is kept in fuzz/findings/ and makes the script exit 1.
#
#   run_fuzz.sh BIN_DIR [SECONDS]
set -u
bin=$(realpath "$1")
seconds=${2:-60}
top=$(cd "$(dirname "$0")/.." && pwd)
findings="$top/fuzz/findings"
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

found_any=0
printf '%-28s %12s  %s\n' "target" "runs" "result"
for target in "$bin"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$work/$name"
  mkdir -p "$corpus"
  if [ -f "$top/fuzz/seeds/$name.txt" ]; then
    while IFS= read -r pattern; do
      [ -z "$pattern" ] && continue
      # shellcheck disable=SC2086
      for seed in $top/$pattern; do
        [ -f "$seed" ] && cp "$seed" "$corpus/$(echo "${seed#"$top/"}" | tr '/' '_')"
      done
    done <"$top/fuzz/seeds/$name.txt"
  fi
  (cd "$work" && "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$findings/$name-" "$corpus" >"$work/$name.log" 2>&1)
  status=$?
  runs=$(grep -oE 'Done [0-9]+ runs' "$work/$name.log" | grep -oE '[0-9]+' | tail -n 1)
  if [ "$status" -eq 0 ]; then
    printf '%-28s %12s  %s\n' "$name" "${runs:-?}" "nothing found"
  else
    found_any=1
    printf '%-28s %12s  %s\n' "$name" "${runs:-?}" "FOUND a failure (status $status), see below"
    grep -E 'ERROR|SUMMARY|Test unit written|==[0-9]+==' "$work/$name.log" | head -n 20
  fi
done
exit "$found_any"
