#!/usr/bin/env bash
# Runs every program that has been built on the sample data, each in a fresh copy of data/,
# answering the prompts of the interactive ones from data/answers/.
#
#   run_all.sh [BIN_DIR [DATA_DIR]]      (build/bin and the repository's data/ by default; an
#                                         installed suite: PREFIX/bin PREFIX/share/testbed-suite/data)
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$top/build/bin}" 2>/dev/null && pwd) ||
  { echo "run_all.sh: no folder ${1:-build/bin}" >&2; exit 1; }
data=${2:-$top/data}
[ -d "$data" ] || { echo "run_all.sh: no data folder $data" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -R "$data/." "$scratch/"
cd "$scratch" || exit 1

# Fixed seed so the random parts (filler letters, priorities) repeat from run to run.
export TESTBED_SEED=${TESTBED_SEED:-2026}

# run_one PROGRAM ANSWERS [ARGS...]: one heading line, then the program with its typed answers
# (ANSWERS: a file of data/, or empty for none).
run_one() {
  local name=$1 answers=${2:-/dev/null}
  shift 2
  [ -x "$bin/$name" ] || return 0
  echo "===== $name${*:+ $*} ====="
  "$bin/$name" "$@" <"$answers"
  local status=$?
  echo
  echo "===== $name ended with status $status ====="
  echo
}

# The sample runs of tools/programs.tsv, in its order.
# shellcheck source=tools/programs.sh
. "$top/tools/programs.sh"
while IFS='|' read -r name args answers; do
  # shellcheck disable=SC2086  # the arguments are a word list
  run_one "$name" "$answers" $args </dev/null
done < <(program_runs)
