#!/usr/bin/env bash
# Measures the page in headless Chromium (what `make web-bench` runs after `make web`): installs
# the browser tests' pinned driver from web/tests/package-lock.json when it is missing, then runs
# web/bench/page_bench.js over build-web/site with the arguments given (--rounds N, --json FILE).
# Take the figures on a quiet machine: the script prints the load average before and after.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -x "${CHROMIUM:-/usr/bin/chromium}" ]; then
  echo "chromium not found: install Debian's chromium package (apt-get install chromium)" >&2
  exit 1
fi
(
  cd "$top/web/tests"
  if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
  fi
)
node "$top/web/bench/page_bench.js" "$top/build-web/site" "$@"
