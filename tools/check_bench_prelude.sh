#!/usr/bin/env bash
# Checks that bench/Module_Prelude.h includes every header that a measured module reaches outside
# its own program: the benchmark compiles each module inside a namespace (bench/modules/), and a
# standard or io_utility header first included there would be declared inside that namespace
# (or fail to compile). Follows the module source and the headers of its own folder (and of
# list_layer/, for the list engines), which are meant to land in the namespace.
#
#   check_bench_prelude.sh [REPOSITORY]     prints each missing header; exits 1 when one is missing
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
prelude="$root/bench/Module_Prelude.h"
missing=0

# The headers a file includes, one a line, as written: <cstdio> or "Name.h".
includes_of() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\([<"][^>"]*[>"]\).*/\1/p' "$1"; }

# check FILE: checks FILE's includes, following the headers of the module's own folder ($folder)
# and of list_layer/.
check() {
  local file=$1 header name
  while read -r header; do
    name=${header:1:${#header}-2}
    if [ "${header:0:1}" = '"' ] && [ -f "$(dirname "$file")/$name" ]; then
      followed "$(dirname "$file")/$name"
    elif [ "${header:0:1}" = '"' ] && [ -f "$folder/$name" ]; then
      followed "$folder/$name"
    elif [ "${header:0:1}" = '"' ] && [ -f "$root/list_layer/$name" ]; then
      followed "$root/list_layer/$name"
    elif ! includes_of "$prelude" | grep -qxF "$header"; then
      echo "${file#"$root"/} includes $header, which bench/Module_Prelude.h does not"
      missing=1
    fi
  done < <(includes_of "$file")
}

seen=" "
followed() {
  case $seen in *" $1 "*) return ;; esac
  seen="$seen$1 "
  check "$1"
}

for module in "$root"/bench/modules/*.cpp; do
  while read -r source; do
    folder=$(dirname "$root/${source:1:${#source}-2}")
    followed "$root/${source:1:${#source}-2}"
  done < <(includes_of "$module" | grep '\.cpp"$')
done
[ "$missing" -eq 0 ] || exit 1
echo "bench/Module_Prelude.h includes every header the measured modules reach"
