#!/usr/bin/env bash
# Builds the game and makes its Debian package, build/package/brinewick_<version>_amd64.deb: the three
# programs in /usr/bin, their data in /usr/share/brinewick, a menu entry and its icon.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
cpack --config build/default/CPackConfig.cmake -B build/package
ls build/package/brinewick_*_amd64.deb
