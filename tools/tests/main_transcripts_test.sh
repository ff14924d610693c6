#!/usr/bin/env bash
# Checks that the run each main source quotes in its opening comment is still what the program
# prints: the block of "//   |" lines must stand, line after line, in the golden case's expected
# output that the comment names (tests/golden/CASE/expected_stdout), trailing blanks aside, which
# the formatter strips from comments. Every main source of a program must quote one.
#
#   main_transcripts_test.sh REPOSITORY
set -u
root=$1
failures=0
for main in "$root"/*/*_Main.cpp; do
  folder=$(dirname "$main")
  [ -d "$folder/tests/golden" ] || continue  # not one of the ten programs
  golden=$(sed -n '/^\/\//!q; s|.*\(tests/golden/[^ ]*/expected_stdout\).*|\1|p' "$main" | head -n 1)
  if [ -z "$golden" ] || [ ! -f "$folder/$golden" ]; then
    echo "${main#"$root"/}: quotes no run of an existing golden case"; failures=$((failures + 1))
    continue
  fi
  # The quoted lines, without their "//   | " prefix, must appear in a row in the golden file.
  quoted=$(sed -n 's/^\/\/   | \{0,1\}//p' "$main" | sed 's/[ ]*$//')
  if [ -z "$quoted" ]; then
    echo "${main#"$root"/}: quotes no lines of $golden"; failures=$((failures + 1))
    continue
  fi
  if ! awk -v quoted="$quoted" '
      { sub(/[ \r]*$/, ""); lines[NR] = $0 }
      END {
        n = split(quoted, want, "\n")
        for (start = 1; start + n - 1 <= NR; start++) {
          for (k = 1; k <= n && lines[start + k - 1] == want[k]; k++) {}
          if (k > n) exit 0
        }
        exit 1
      }' "$folder/$golden"; then
    echo "${main#"$root"/}: the quoted run is not in $golden"; failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "every main source quotes its golden case exactly"
exit $((failures > 0))
