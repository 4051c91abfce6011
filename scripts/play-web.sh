#!/usr/bin/env bash
# Builds the web game and serves it on 127.0.0.1 (scripts/serve.sh, in the foreground; Ctrl-C stops it),
# printing the address to open in a browser. BRINEWICK_SERVE_PORT picks another port than 8080.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
port="${BRINEWICK_SERVE_PORT:-8080}"
echo
echo "Open http://127.0.0.1:$port/web/ (add ?speed=0.5 for slow motion, ?autoplay=capable to watch a bot)"
exec scripts/serve.sh --port "$port"
