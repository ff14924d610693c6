#!/usr/bin/env bash
# Configures a CMake build folder and builds targets in it with one short line per build step
# ("  CXX  bst_bed/BST_Utility.cpp", "  LINK BstBed"). The compiler's messages and CMake's
# warnings and errors come through whole; a failed configure shows CMake's full output.
# VERBOSE=1 in the environment shows everything, compiler command lines included.
#
#   quiet_build.sh BUILD_DIR [-j JOBS] [--target TARGET]... [-- CMAKE_CONFIGURE_ARGUMENTS...]
#
# The folder is configured when it has no CMakeCache.txt yet or when configure arguments are
# given; after that the build itself re-runs CMake whenever a CMakeLists.txt changes. A new
# folder uses Ninja when it is installed (unless CMAKE_GENERATOR or -G says otherwise), make's
# Makefiles otherwise. Any compiler choice (CXX=clang++) takes effect only when the folder is
# first configured.
set -uo pipefail

usage="usage: quiet_build.sh BUILD_DIR [-j JOBS] [--target TARGET]... [-- CMAKE_ARGS...]"
[ $# -ge 1 ] || { echo "$usage" >&2; exit 2; }
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
jobs=2
targets=()
configure_args=()
while [ $# -gt 0 ]; do
  case $1 in
    -j) jobs=$2; shift 2 ;;
    --target) targets+=(--target "$2"); shift 2 ;;
    --) shift; configure_args=("$@"); break ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done

# A build started from make must not inherit make's job server or directory messages.
unset MAKEFLAGS MFLAGS MAKELEVEL

if [ ! -f "$dir/CMakeCache.txt" ]; then
  # Ninja, where it is installed and no generator is chosen, builds with half the overhead.
  case " ${configure_args[*]} " in
    *" -G"*) ;;
    *) [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null 2>&1 &&
      configure_args=(-G Ninja ${configure_args[@]+"${configure_args[@]}"}) ;;
  esac
fi
if [ ! -f "$dir/CMakeCache.txt" ] || [ ${#configure_args[@]} -gt 0 ]; then
  if [ -n "${VERBOSE:-}" ]; then
    cmake -S "$top" -B "$dir" ${configure_args[@]+"${configure_args[@]}"} || exit 1
  else
    echo "Configuring $dir"
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    if ! cmake -S "$top" -B "$dir" ${configure_args[@]+"${configure_args[@]}"} >"$log" 2>&1; then
      cat "$log"
      exit 1
    fi
    # CMake's progress lines are dropped; the suite's own one-line notes and any warning stay.
    grep -v -e '^-- ' "$log" | grep -v '^$'
    grep -e '^-- Tests:' "$log" | sed 's/^-- /  /'
  fi
fi

if [ -n "${VERBOSE:-}" ]; then
  exec cmake --build "$dir" -j "$jobs" ${targets[@]+"${targets[@]}"}
fi

# Each "Building CXX object <folder>/CMakeFiles/<target>.dir/<source>.o" becomes "  CXX  <source
# path>", each link one line naming what it makes; make's and ninja's bookkeeping is dropped.
cmake --build "$dir" -j "$jobs" ${targets[@]+"${targets[@]}"} 2>&1 | awk '
  /Building CXX object / {
    object = substr($0, index($0, "Building CXX object ") + 20)
    sub(/\.o(bj)?$/, "", object)
    folder = ""
    at = index(object, "CMakeFiles/")
    if (at > 1) folder = substr(object, 1, at - 1)
    source = object
    sub(/^.*\.dir\//, "", source)
    path = folder source
    # A source from another folder (list_layer/ compiled into each list program) names both.
    via = ""
    if (path ~ /__\//) via = " (for " substr(folder, 1, length(folder) - 1) ")"
    while (sub(/[^\/]+\/__\//, "", path)) {}
    print "  CXX  " path via
    fflush()
    next
  }
  /Linking CXX (executable|static library|shared library|shared module) / {
    n = split($NF, parts, "/")
    print "  LINK " parts[n]
    fflush()
    next
  }
  /Built target |Entering directory|Leaving directory|Scanning dependencies of target |^Consolidate compiler generated dependencies|^ninja: no work to do|Re-checking globbed directories|Re-running CMake/ {
    next
  }
  /^-- / && !/^-- Tests:/ {
    next
  }
  { print; fflush() }
'
