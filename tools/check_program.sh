#!/usr/bin/env bash
# Grades another build of one of the suite's programs (a student's BstBed, say): every golden case
# of that program, then with --random N as many generated cases run through the suite's own build
# and the given one. Every run of the given build is sandboxed (grader/README.md): it sees only
# its own case folder, within limits, and nothing it does reaches the reference, the golden cases
# or the reports.
#
#   check_program.sh [OPTIONS] PROGRAM EXECUTABLE [CASE...]
#                          e.g. check_program.sh --random 200 BstBed ~/mine/BstBed
#   check_program.sh [OPTIONS] --module FILE [--module FILE...] PROGRAM [CASE...]
#                          the program compiled again (sandboxed) with each FILE in place of its
#                          module of the same name, e.g. --module ~/mine/BST_Utility.cpp BstBed
#
#   --random N           N generated cases after the golden ones (default 0)
#   --seed S             which generated cases (default 1); the same N and S give the same cases
#   --reference FILE     the suite's own build to compare with (default build/bin/PROGRAM)
#   --failures DIR       where failing generated cases are kept (default check-failures/)
#   --shrink N           how many failing generated cases to shrink (default 5)
#   --max-failures N     stop the generated cases after N failing ones
#   --jobs N             cases at once (default: the number of cores)
#   --max-timeouts N     after N time-outs in a row the other cases fail at once (default 3)
#   --time-limit S       seconds a run may take (default 10)
#   --memory-limit M     memory in use, every process together (default 512M)
#   --process-limit N    processes at once (default 16)
#   --cpu-limit S        CPU seconds of each process (default: the time limit)
#   --file-size-limit M  bytes of each file written (default 16M)
#   --folder-limit M     bytes the case folder holds, and /tmp (default 64M)
#   --output-cap M       bytes of standard output (default 64M)
#   --folder-entries N   files and folders in the case folder, and in /tmp (default 10000)
#   --cache DIR          where the reference's results are kept (default build/grader-cache)
#   --trusted            the build is trusted: on a machine without a sandbox, run it anyway
#   --junit FILE         JUnit XML: one test per golden case and one per family of generated cases
#   --results-json FILE  the results file of course autograders: tests with scores, and the total
#
# A CASE is the name of a golden case (a folder in the program's tests/golden/) or the path of a
# case folder (a kept failing case). Prints one line per case, then "N passed, M failed"; with
# --random, one report per failing generated case and "N passed, M failed" for those last.
# Exits 0 when every case passed, 1 when some failed, 2 on a wrong command line, a build of
# another program, or a machine that cannot give a sandbox.
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] || {
  echo "usage: check_program.sh [OPTIONS] PROGRAM EXECUTABLE|--module FILE [CASE...]   (make check PROGRAM=BstBed BIN=path|MODULE=file [RANDOM=N])" >&2
  exit 2
}
exec python3 "$top/grader/check.py" "$@"
