#!/usr/bin/env bash
# Writes a state data file of 1,000,000 random records (the layout of data/StateData.csv: names
# of 6 to 14 letters, a capital first), the same file on every run (awk's generator seeded 2026).
#
#   million_states.sh FILE
set -eu
[ $# -eq 1 ] || { echo "usage: million_states.sh FILE" >&2; exit 2; }
awk 'BEGIN {
  srand(2026); print "State,Population,Growth,Majority"
  for (i = 0; i < 1000000; i++) {
    len = 6 + int(rand() * 9); name = sprintf("%c", 65 + int(rand() * 26))
    for (j = 1; j < len; j++) name = name sprintf("%c", 97 + int(rand() * 26))
    printf "%s,%d,%.3f,%s\n", name, int(rand() * 40000000), rand() * 0.15 - 0.05, (rand() < 0.5 ? "D" : "R")
  }
}' >"$1"
