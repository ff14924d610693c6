#!/usr/bin/env bash
# Runs every program's Explore script through its WebAssembly module and its console runner and
# compares them (web/tests/browser/explore_wasm_test.js), then counts the marks of each program's
# small session against the counts worked out by hand (counters_test.js); part of `make web-test`,
# after `make web`. The console runners come from build/ (built by `make test`); any that is
# missing is built here, so the test never skips a program.
#
#   tools/explore_test.sh
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/programs.sh
. "$top/tools/programs.sh"
build="$top/build"

missing=()
for program in $(program_names); do
  [ -x "$build/bin/${program}Explore" ] || missing+=(--target "${program}Explore")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Building the Explore console runners that build/bin lacks:" "${missing[@]}"
  [ -f "$build/CMakeCache.txt" ] || cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "${JOBS:-2}" "${missing[@]}"
fi
for program in $(program_names); do
  if [ ! -f "$top/build-web/site/programs/${program}Explore.js" ]; then
    echo "build-web/site/programs/${program}Explore.js is missing: run make web first" >&2
    exit 1
  fi
done
node "$top/web/tests/browser/explore_wasm_test.js" "$top" "$top/build-web/site" "$build/bin"
# Each program's small session against the counts worked out by hand (FOLDER/tests/web/counts.js).
node "$top/web/tests/browser/counters_test.js" "$top" "$top/build-web/site"
