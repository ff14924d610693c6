# Sourced by the grader's tests. A test build that wraps a real build must carry it inside: the
# sandbox shows a run nothing but its own folder, so a script that calls build/bin/BstBed by its
# path finds nothing there.
#
#   embedded_build OUT REAL [FILTER]
#
# writes OUT, a bash script holding REAL (base64) that unpacks it into the run's private /tmp,
# runs it with the script's arguments and standard input, pipes its standard output through
# FILTER (a shell command; none by default) and exits with its status.
embedded_build() {
  local out=$1 real=$2 filter=${3:-cat}
  {
    echo '#!/usr/bin/env bash'
    echo 'build=$(mktemp /tmp/build.XXXXXX)'
    echo 'base64 -d >"$build" <<'"'"'BUILD'"'"
    base64 "$real"
    echo 'BUILD'
    echo 'chmod +x "$build"'
    echo "\"\$build\" \"\$@\" | $filter"
    echo 'exit ${PIPESTATUS[0]}'
  } >"$out"
  chmod +x "$out"
}
