#!/usr/bin/env bash
# Builds the suite for the browser: the ten programs and the I/O library, from the same sources as
# the native build, compiled with Emscripten into build-web/site/ beside the page (web/site/) and the
# sample data (data/), and the table of the programs (tools/programs.tsv) as programs.js.
#
#   tools/web_build.sh            (what `make web` runs)
#
# The modules' observation marks are recorded (TESTBED_OBSERVE), the sources they name are written
# beside the page as sources.js, and the table of the marks as marks.js (tools/web_marks.py).
#
# Each program becomes one self-contained JavaScript module (WebAssembly inlined) whose factory,
# createTestBed, runs the program's main once per instance; the page starts a fresh worker and a
# fresh instance for every run.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/programs.sh
. "$top/tools/programs.sh"
out="$top/build-web"
site="$out/site"

if ! command -v emcc >/dev/null 2>&1; then
  echo "emcc not found: install Debian's emscripten package (apt-get install emscripten)" >&2
  exit 1
fi
# Debian's Emscripten loads acorn and friends from Debian's own Node module folder; a node that is
# not Debian's does not look there.
if [ -d /usr/share/nodejs ]; then
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
fi
jobs=${JOBS:-2}

link_flags=(
  -sMODULARIZE=1 -sEXPORT_NAME=createTestBed
  -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=worker,node -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','ENV']" "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['\$ENV']"
)

# TESTBED_OBSERVE: every observation mark of the modules is recorded, with the drivers' state
# reports, and the log is written to /observe.log when the program ends (observe/).
emcmake cmake -S "$top" -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release -DTESTBED_TESTS=OFF \
  -DTESTBED_OBSERVE=ON -DCMAKE_EXE_LINKER_FLAGS="${link_flags[*]}" >/dev/null
cmake --build "$out/cmake" -j "$jobs"

rm -rf "$site"
mkdir -p "$site/programs" "$site/data"
cp -R "$top"/web/site/. "$site/"
for program in $(program_names); do
  cp "$out/cmake/bin/$program.js" "$site/programs/"
done
# Explore: one long-lived module per program, <Program>Explore.js (explore/README.md).
cp "$out"/cmake/bin/*Explore.js "$site/programs/"
# Each folder's own page modules (FOLDER/web/: a program's bed and Explore operations, or what two
# programs share), at programs/FOLDER/web/, where the page's import map finds "#programs/FOLDER/..".
for parts in "$top"/*/web; do
  [ -f "$(dirname "$parts")/CMakeLists.txt" ] || continue  # a source folder, not a build
  folder=$(basename "$(dirname "$parts")")
  [ "$folder" = web ] && continue
  mkdir -p "$site/programs/$folder"
  cp -R "$parts" "$site/programs/$folder/"
done
python3 "$top/tools/web_program_folders.py" "$top" >"$site/program_folders.js"
cp -R "$top/data/." "$site/data/"
python3 "$top/tools/web_sample_data.py" "$top/data" >"$site/sample-data.js"
python3 "$top/tools/web_sources.py" "$top" >"$site/sources.js"
# The table of the marks, from their one list in the C++ (observe/Observe_Marks.h): written afresh
# over the checked-in copy, so the page knows the marks the modules were built with.
python3 "$top/tools/web_marks.py" "$top" >"$site/marks.js"
# The table of the programs and their sample runs, for the page: the module's PROGRAMS_TABLE.
programs_as_js | sed 's/^var PROGRAMS_TABLE = /export const PROGRAMS_TABLE = /' >"$site/programs.js"
grep -q '^export const PROGRAMS_TABLE = ' "$site/programs.js"
# The build's name for the service worker's store (sw.js): a hash of every file of the site, so
# that a new build replaces the store an old one left in the browser.
build_id=$(cd "$site" && find . -type f ! -name build.js -print0 | LC_ALL=C sort -z |
  xargs -0 sha256sum | sha256sum | cut -c1-16)
# The page's own files (every script and style sheet but the programs' compiled modules, the
# programs' own page modules included) go with it: the service worker keeps them on install, the
# modules the page and its workers import included.
page_files=$(cd "$site" && find . -type f \( -name '*.js' -o -name '*.css' \) ! -path './data/*' \
  ! -regex '\./programs/[^/]*' \
  ! -name build.js ! -name sw.js | sed 's|^\./||' | LC_ALL=C sort | sed 's/.*/"&"/' | paste -sd, -)
{
  printf '// Written by tools/web_build.sh: the name of this build and the page'"'"'s own files.\n'
  printf 'self.TESTBED_BUILD = "%s";\n' "$build_id"
  printf 'self.TESTBED_FILES = [%s];\n' "$page_files"
} >"$site/build.js"
echo "Site ready in $site"
