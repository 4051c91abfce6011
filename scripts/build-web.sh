#!/usr/bin/env bash
# Builds the web game into build/web (index.html, brinewick-web.js, .wasm and .data, and size-report.txt),
# installing what is missing first: Debian's emscripten, and the host build's picture atlas it packages.
# build/web is served at /web/ by scripts/serve.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)

# The atlas is made on this machine (rsvg-convert and the packer), as for the desktop, and so is the list
# of every text the game shows, which the web build cuts its fonts to.
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target art_atlas sound_clips shown_text

cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
ln -sfn ../../build/web server/www/web
cat build/web/size-report.txt
