#!/bin/sh
# Checks what a part of the build needs and installs what is missing: with apt-get on Debian and
# Ubuntu (through sudo when not run as root); elsewhere it names what is missing and stops.
# Silent when nothing is missing.
#
#   install_deps.sh [GROUP...]     (no group: programs tests fuzz check)
#
#   programs   CMake 3.22+, a C++17 compiler, make, bash: all that make run needs
#   tests      + GoogleTest, Google Benchmark, clang with its sanitizer runtime, valgrind,
#              clang-format, bubblewrap: make test, make memcheck, make bench, make format-check
#   fuzz       + clang with libFuzzer: make fuzz
#   web        + Emscripten, Chromium, Node.js and npm: the browser build and its tests
#   check      + bubblewrap, Python 3 and a C compiler: make check's sandbox for submitted builds
#
# A group is a shell function below: one line per need, naming the Debian package that brings it.
# Exits 0 when everything is there (after installing), 1 otherwise.
set -u

missing_labels=""
missing_packages=""

# missing LABEL PACKAGE: records one missing need.
missing() {
  missing_labels="${missing_labels:+$missing_labels, }$1"
  case " $missing_packages " in
    *" $2 "*) ;;
    *) missing_packages="${missing_packages:+$missing_packages }$2" ;;
  esac
}

have() { command -v "$1" >/dev/null 2>&1; }

# need_command COMMAND PACKAGE: the command must be on PATH.
need_command() {
  have "$1" || missing "$1" "$2"
}

# need_header HEADER PACKAGE LABEL: a library's header in one of the usual include folders.
need_header() {
  for include_dir in /usr/include /usr/local/include /opt/homebrew/include /opt/local/include; do
    [ -f "$include_dir/$1" ] && return 0
  done
  missing "$3" "$2"
}

# need_cmake: CMake 3.22 or newer.
need_cmake() {
  if ! have cmake; then
    missing "cmake (3.22 or newer)" cmake
    return
  fi
  version=$(cmake --version | sed -n '1s/[^0-9]*\([0-9][0-9]*\)\.\([0-9][0-9]*\).*/\1 \2/p')
  set -- $version
  if [ "${1:-0}" -lt 3 ] || { [ "${1:-0}" -eq 3 ] && [ "${2:-0}" -lt 22 ]; }; then
    missing "cmake 3.22 or newer (found ${1:-?}.${2:-?})" cmake
  fi
}

# need_cxx: the compiler CMake will pick, $CXX or the system's c++, g++ or clang++.
need_cxx() {
  if [ -n "${CXX:-}" ]; then
    have "$CXX" || missing "the C++ compiler CXX=$CXX" g++
  elif ! have c++ && ! have g++ && ! have clang++; then
    missing "a C++17 compiler (c++, g++ or clang++)" g++
  fi
}

# clang_package: the Debian package of clang's sanitizer and libFuzzer runtimes, which has
# changed name between releases (libclang-rt-N-dev, earlier within libclang-common-N-dev).
clang_runtime_package() {
  major=$(clang++ --version 2>/dev/null | sed -n '1s/.*clang version \([0-9][0-9]*\).*/\1/p')
  [ -n "$major" ] || major=14
  if have apt-cache && apt-cache show "libclang-rt-$major-dev" >/dev/null 2>&1; then
    echo "libclang-rt-$major-dev"
  else
    echo "libclang-common-$major-dev"
  fi
}

# need_clang_link LABEL FLAGS SOURCE: clang++ must compile and link SOURCE with FLAGS.
need_clang_link() {
  if ! have clang++; then
    missing clang++ clang
    return
  fi
  probe_dir=$(mktemp -d)
  printf '%s\n' "$3" >"$probe_dir/probe.cpp"
  # shellcheck disable=SC2086
  if ! clang++ $2 "$probe_dir/probe.cpp" -o "$probe_dir/probe" >/dev/null 2>&1; then
    missing "$1" "$(clang_runtime_package)"
  fi
  rm -rf "$probe_dir"
}

group_programs() {
  need_cmake
  need_cxx
  need_command make make
  need_command bash bash
}

group_tests() {
  group_programs
  need_header gtest/gtest.h libgtest-dev GoogleTest
  need_header benchmark/benchmark.h libbenchmark-dev "Google Benchmark"
  need_command clang-format clang-format
  need_command valgrind valgrind
  need_command python3 python3
  need_command bwrap bubblewrap
  need_clang_link "clang's AddressSanitizer runtime" "-fsanitize=address,undefined" \
    'int main() { return 0; }'
}

group_fuzz() {
  group_programs
  need_clang_link "clang's libFuzzer" "-fsanitize=fuzzer,address,undefined" \
    'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }'
}

group_check() {
  group_programs
  need_command bwrap bubblewrap
  need_command python3 python3
  need_command cc gcc
}

group_web() {
  group_programs
  need_command emcc emscripten
  need_command chromium chromium
  need_command node nodejs
  need_command npm npm
  need_command python3 python3
}

check_groups() {
  missing_labels=""
  missing_packages=""
  for group in "$@"; do
    case $group in
      programs | tests | fuzz | web | check) "group_$group" ;;
      *) echo "install_deps.sh: unknown group '$group' (programs, tests, fuzz, web, check)" >&2; exit 2 ;;
    esac
  done
}

[ $# -gt 0 ] || set -- programs tests fuzz check
check_groups "$@"
[ -n "$missing_labels" ] || exit 0

if ! have apt-get; then
  echo "Missing: $missing_labels. Install them with your system's package manager, then try again."
  exit 1
fi

sudo_command=""
if [ "$(id -u)" -ne 0 ]; then
  if ! have sudo; then
    echo "Missing: $missing_labels. As root: apt-get install $missing_packages"
    exit 1
  fi
  sudo_command=sudo
fi

# Again while new needs show up once the first packages are in (clang's runtime needs clang).
installed=""
while [ "$missing_packages" != "$installed" ]; do
  installed=$missing_packages
  echo "Installing with apt-get (may take a few minutes): $missing_packages"
  log=$(mktemp)
  # shellcheck disable=SC2086
  if ! { $sudo_command apt-get update -qq &&
    $sudo_command env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing_packages; } \
    >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    echo "Missing: $missing_labels. apt-get could not install $missing_packages (see above)."
    exit 1
  fi
  rm -f "$log"
  check_groups "$@"
  [ -n "$missing_labels" ] || exit 0
done

# Whatever the packages did not bring (an old release's cmake, say) is still missing.
echo "Still missing after installing: $missing_labels. Install them by hand, then try again."
exit 1
