#!/usr/bin/env bash
# The browser test: the web build (scripts/build-web.sh) in headless Chromium, served by zorvik-server.
# Skips, saying why, when Chromium, the web build or the server binary is missing; never touches the
# native build. playwright-core comes from npm into the web cache, outside the clone.
#   ZORVIK_SHOTS=DIR bash scripts/test-web.sh   (also saves the menu and run screenshots in DIR)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${ZORVIK_WEB_CACHE:-$HOME/.cache/zorvik-web}"
chromium="${CHROMIUM:-$(command -v chromium || true)}"
server="${ZORVIK_SERVER_BIN:-$root/build/server/zorvik-server}"
web="${ZORVIK_WEB_DIR:-$root/build-web/web}"

skip() { echo "test-web: SKIPPED: $1"; exit 0; }
[ -n "$chromium" ] && [ -x "$chromium" ] || skip "no Chromium (apt-get install chromium)"
[ -f "$web/index.html" ] || skip "no web build in $web (bash scripts/build-web.sh)"
[ -x "$server" ] || skip "no zorvik-server at $server (ninja -C build zorvik-server)"
command -v node >/dev/null || skip "no node"

if [ ! -d "$cache/node/node_modules/playwright-core" ]; then
  mkdir -p "$cache/node"
  npm install --silent --no-audit --no-fund --prefix "$cache/node" playwright-core@1 >/dev/null
fi
export ZORVIK_NODE_MODULES="$cache/node/node_modules" CHROMIUM="$chromium" ZORVIK_SERVER_BIN="$server" ZORVIK_WEB_DIR="$web"
exec node --test-reporter=tap --test "$root/tests/web/browser.test.mjs"
