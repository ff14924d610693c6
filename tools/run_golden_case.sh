#!/usr/bin/env bash
# Runs one golden case of a program and compares what it did with what the case expects.
#
#   run_golden_case.sh PROGRAM CASE_DIR
#
# A case folder holds:
#   input/          files copied into a fresh scratch folder, which becomes the working folder
#   setup.sh        optional: run in the scratch folder first (for inputs too large to keep)
#   args            optional: the command-line arguments, one a line
#   stdin           optional: the typed input (standard input is empty without it)
#   env             optional: NAME=VALUE lines added to the environment (TESTBED_SEED, ...)
#   expected_stdout the exact standard output
#   stdout_to       optional: where standard output goes in place of being kept: a path such as
#                   /dev/full (a full disk), or the words closed pipe (a pipe nobody reads, with
#                   SIGPIPE ignored so that a write fails as it does under such a parent)
#   expected_stderr optional: the exact standard error
#   check.sh        optional, for outputs too large to keep: run in the scratch folder with the
#                   path of the standard output as its argument; it must exit 0. A case needs
#                   expected_stdout, check.sh or expected_stderr.
#   expected_status optional: the exit status (0 without it)
#   expected_files/ optional: files the run must leave in the scratch folder, byte for byte
#   timeout         optional: the time limit in seconds for this case (default 30)
#   native_only     optional: a line on why the case needs the host system (/dev/full, /proc);
#                   the browser tests leave such a case out, this runner ignores the file
#
# GOLDEN_TIMEOUT (seconds), when set, bounds the run in place of the case's own limit;
# GOLDEN_WRAPPER, when set, is a command put
# before the program (valgrind, for instance). Exits 0 when everything matches, 1 otherwise.
set -u

program=$(realpath "$1")
case_dir=$(realpath "$2")
case_name=$(basename "$case_dir")

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
work="$root/work"
mkdir -p "$work"

fail() {
  echo "FAIL [$case_name]: $*"
  exit 1
}

# Shows line $1 of file $2 with invisible characters made visible.
show_line() {
  sed -n "$1p" "$2" | cat -A | cut -c1-200
}

# Compares file $2 (actual) with $1 (expected); on a difference names the first differing line.
compare() {
  local expected=$1 actual=$2 label=$3
  if cmp -s "$expected" "$actual"; then
    return 0
  fi
  local where line
  where=$(cmp "$expected" "$actual" 2>&1 | head -n 1)
  line=$(echo "$where" | sed -n 's/.*line \([0-9]*\).*/\1/p')
  echo "FAIL [$case_name]: $label differs: $where"
  if [ -n "$line" ]; then
    echo "  expected line $line: $(show_line "$line" "$expected")"
    echo "  actual   line $line: $(show_line "$line" "$actual")"
  fi
  diff -u "$expected" "$actual" | head -n 40
  return 1
}

[ -x "$program" ] || fail "program $program is missing"
[ -f "$case_dir/expected_stdout" ] || [ -f "$case_dir/check.sh" ] ||
  [ -f "$case_dir/expected_stderr" ] || fail "no expected_stdout, check.sh or expected_stderr"

if [ -d "$case_dir/input" ]; then
  cp -R "$case_dir/input/." "$work/"
fi
if [ -f "$case_dir/setup.sh" ]; then
  (cd "$work" && bash "$case_dir/setup.sh") || fail "setup.sh failed"
fi

args=()
if [ -f "$case_dir/args" ]; then
  mapfile -t args <"$case_dir/args"
fi
env_vars=()
if [ -f "$case_dir/env" ]; then
  mapfile -t env_vars < <(grep -v '^[[:space:]]*$' "$case_dir/env")
fi
stdin_file=/dev/null
[ -f "$case_dir/stdin" ] && stdin_file="$case_dir/stdin"
wrapper=()
if [ -n "${GOLDEN_WRAPPER:-}" ]; then
  read -r -a wrapper <<<"$GOLDEN_WRAPPER"
fi

limit=30
[ -f "$case_dir/timeout" ] && limit=$(tr -d '[:space:]' <"$case_dir/timeout")
limit=${GOLDEN_TIMEOUT:-$limit}

stdout_to="$root/stdout"
[ -f "$case_dir/stdout_to" ] && stdout_to=$(head -n 1 "$case_dir/stdout_to")
if [ "$stdout_to" = "closed pipe" ]; then
  mkfifo "$root/pipe"
  # shellcheck disable=SC2094  # opened twice on purpose: the only reader is gone before the run
  exec 3<>"$root/pipe" 5>"$root/pipe" 3<&-
  trap '' PIPE
else
  exec 5>"$stdout_to"
fi

status=0
(
  cd "$work" &&
    exec env -u TESTBED_SEED LC_ALL=C "${env_vars[@]}" \
      timeout --kill-after=5 "$limit" "${wrapper[@]}" "$program" "${args[@]}"
) <"$stdin_file" >&5 2>"$root/stderr" || status=$?
exec 5>&-

if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  fail "timed out after $limit s"
fi

ok=1
expected_status=0
[ -f "$case_dir/expected_status" ] && expected_status=$(tr -d '[:space:]' <"$case_dir/expected_status")
if [ "$status" != "$expected_status" ]; then
  echo "FAIL [$case_name]: exit status $status, expected $expected_status"
  ok=0
fi
if [ -f "$case_dir/expected_stdout" ]; then
  compare "$case_dir/expected_stdout" "$root/stdout" "standard output" || ok=0
fi
if [ -f "$case_dir/expected_stderr" ]; then
  compare "$case_dir/expected_stderr" "$root/stderr" "standard error" || ok=0
fi
if [ -f "$case_dir/check.sh" ]; then
  if ! (cd "$work" && bash "$case_dir/check.sh" "$root/stdout"); then
    echo "FAIL [$case_name]: check.sh rejected the standard output"
    ok=0
  fi
fi
if [ -d "$case_dir/expected_files" ]; then
  while IFS= read -r -d '' expected; do
    rel=${expected#"$case_dir/expected_files/"}
    if [ ! -f "$work/$rel" ]; then
      echo "FAIL [$case_name]: the run left no file $rel"
      ok=0
    else
      compare "$expected" "$work/$rel" "file $rel" || ok=0
    fi
  done < <(find "$case_dir/expected_files" -type f -print0)
fi
if [ -s "$root/stderr" ]; then
  echo "--- standard error ---"
  head -n 40 "$root/stderr"
fi

if [ "$ok" -eq 1 ]; then
  echo "PASS [$case_name]"
  exit 0
fi
exit 1
