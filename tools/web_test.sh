#!/usr/bin/env bash
# Runs the browser tests of the web page (what `make web-test` runs after `make web`): first the
# Explore modules against their console runners (tools/explore_test.sh, in node), then installs the
# pinned test driver from web/tests/package-lock.json and drives Debian's Chromium over the site.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/explore_test.sh"
if [ ! -x "${CHROMIUM:-/usr/bin/chromium}" ]; then
  echo "chromium not found: install Debian's chromium package (apt-get install chromium)" >&2
  exit 1
fi
cd "$top/web/tests"
if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
node browser/web.js "$top" "$top/build-web/site" "$top/build-web/screenshots"
