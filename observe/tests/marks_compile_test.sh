#!/usr/bin/env bash
# The marks' list checked by the compiler (observe/Observe.h over observe/Observe_Marks.h): a mark
# the list lacks and a macro passing other than its entry's arguments do not compile, in the console
# build and in the recorded one, each refused with the error that names what is wrong; a mark as
# the list has it compiles in both, and in the console build its arguments are never evaluated.
#
#   observe/tests/marks_compile_test.sh CXX OBSERVE_DIR
set -u
cxx=$1
observe=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# compile NAME FLAGS... < source: compiles the source into $scratch/NAME, errors in $scratch/NAME.err.
compile() {
  local name=$1
  shift
  cat >"$scratch/$name.cpp"
  "$cxx" -std=c++17 -I "$observe" "$@" -c "$scratch/$name.cpp" -o "$scratch/$name.o" \
    2>"$scratch/$name.err"
}

# refused NAME WORDS FLAGS... < source: the source must not compile, and its errors must say WORDS.
refused() {
  local name=$1 words=$2
  shift 2
  if compile "$name" "$@"; then
    fail "$name ($*) compiles"
  elif ! grep -qF -- "$words" "$scratch/$name.err"; then
    fail "$name ($*): the errors do not say \"$words\":"
    head -5 "$scratch/$name.err"
  fi
}

for mode in console recorded; do
  flags=()
  [ "$mode" = recorded ] && flags=(-DTESTBED_OBSERVE)

  refused "unknown_$mode" "TWIRL_arguments" "${flags[@]}" <<'SOURCE'
#include "Observe.h"
#define OBSERVE_TWIRL(key) OBSERVE_MARK(TWIRL, key)
void twirl(const char* key) { OBSERVE_TWIRL(key); }
SOURCE

  refused "arguments_$mode" "a mark takes the arguments its entry in Observe_Marks.h lists" \
    "${flags[@]}" <<'SOURCE'
#include "Observe.h"
#define OBSERVE_SWAP_THREE(first, second, third) OBSERVE_MARK(SWAP, first, second, third)
void swapThree(int first) { OBSERVE_SWAP_THREE(first, first + 1, first + 2); }
SOURCE

  compile "listed_$mode" "${flags[@]}" <<'SOURCE' || { fail "listed_$mode does not compile:"; head -5 "$scratch/listed_$mode.err"; }
#include "Observe.h"
void marks(int position, const char* key, char letter) {
  OBSERVE_SWAP(position, position + 1);
  OBSERVE_PLACEMENT(position, key);
  OBSERVE_ATTACH(nullptr, letter);
  OBSERVE_VISIT(key);
}
SOURCE
done

# The console build: a mark's arguments are not evaluated.
cat >"$scratch/unevaluated.cpp" <<'SOURCE'
#include "Observe.h"
static int calls = 0;
static int counted() { return ++calls; }
int main() {
  OBSERVE_SWAP(counted(), counted());
  OBSERVE_VISIT(counted());
  return calls;
}
SOURCE
if ! "$cxx" -std=c++17 -I "$observe" "$scratch/unevaluated.cpp" -o "$scratch/unevaluated" \
  2>"$scratch/unevaluated.err"; then
  fail "unevaluated does not compile:"
  head -5 "$scratch/unevaluated.err"
else
  "$scratch/unevaluated"
  calls=$?
  [ "$calls" -eq 0 ] || fail "the console build evaluated a mark's arguments ($calls calls)"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "PASS: unknown marks and wrong arguments refused in both builds; listed marks compile; console arguments unevaluated"
