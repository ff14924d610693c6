#!/usr/bin/env bash
# Runs LogSortBed on a file of 1,000,000 records and checks every row of its four displays:
# the table grows to hold them all, the merge sort, the quick sort and the reversal each leave
# the order they promise, and every record comes through each step whole.
#
#   million_records_test.sh PROGRAM [RECORD_COUNT]
#
# Record i (0-based) of the file is named "State NNNNNNN" with NNNNNNN = 7919 * i modulo the
# count (all names different, in no order). Population, growth and majority letter are functions
# of that number k: population 48271 * k modulo 1000003 (all different, in no order), growth
# ((k mod 2001) - 1000) / 10000, majority "D" or "R". The output goes through a pipe into awk,
# which rebuilds every row from its name, so nothing of the 500 MB trace is kept.
set -euo pipefail

program=$(realpath "$1")
count=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

awk -v n="$count" 'BEGIN {
  print "State,Population,Growth,Majority"
  for (i = 0; i < n; i++) {
    k = (7919 * i) % n
    printf "State %07d,%d,%.4f,%s\n", k, (48271 * k) % 1000003, ((k % 2001) - 1000) / 10000, (k % 2 ? "R" : "D")
  }
}' >states.csv

set +e
echo states.csv | "$program" | LC_ALL=C awk -v n="$count" '
  function fail(message) { print "FAIL: " message " (line " NR ")"; failed = 1; exit 1 }
  /^Display Data - / {
    if (display > 0 && (row != n || rules != n)) fail("display " display " shows " row " rows")
    display++
    row = 0
    rules = 0
    title[display] = substr($0, 16)
    next
  }
  /^\| *[0-9]+\|/ {
    # cells by their separators: an item number of 7 digits overflows its column and shifts the row
    split($0, cell, "|")
    row++
    if (cell[2] + 0 != row) fail("item number out of sequence")
    name = cell[3]
    if (name !~ /^State [0-9][0-9][0-9][0-9][0-9][0-9][0-9]   $/) fail("unexpected name cell [" name "]")
    k = substr(name, 7, 7) + 0
    population = cell[4] + 0
    if (cell[4] !~ /^ *[0-9]+$/ || length(cell[4]) != 12) fail("bad population cell")
    if (population != (48271 * k) % 1000003) fail("population does not belong to " name)
    growth = substr(cell[5], 1, 8) + 0
    expected = ((k % 2001) - 1000) / 100
    if (growth - expected > 0.001 || expected - growth > 0.001) fail("growth does not belong to " name)
    if (substr(cell[5], 9) != "% " || cell[6] != "     " (k % 2 ? "R" : "D") "    ") {
      fail("bad growth or majority cell")
    }
    if (display == 1 && k != (7919 * (row - 1)) % n) fail("upload changed the file order")
    if (display == 2 && k != row - 1) fail("merge sort: name order broken")
    if (display == 3 && row > 1 && population <= last) fail("quick sort: population order broken")
    if (display == 4 && row > 1 && population >= last) fail("reversal: population order broken")
    last = population
    next
  }
  $0 == "|------+----------------+------------+----------+----------|" { rules++ }
  END {
    if (failed) exit 1
    if (display != 4) { print "FAIL: " display " displays instead of 4"; exit 1 }
    if (row != n || rules != n) { print "FAIL: last display shows " row " rows"; exit 1 }
    if (title[3] != "Full list sorted by population using quick sort - lowest to highest") {
      print "FAIL: third title is " title[3]; exit 1
    }
    if ($0 != "Program End") { print "FAIL: last line is " $0; exit 1 }
    print "PASS: " n " records loaded, sorted, reversed and shown"
  }'
statuses=("${PIPESTATUS[@]}")
set -e
if [ "${statuses[2]}" -ne 0 ]; then
  exit 1
fi
if [ "${statuses[1]}" -ne 0 ]; then
  echo "FAIL: LogSortBed ended with status ${statuses[1]}"
  exit 1
fi
