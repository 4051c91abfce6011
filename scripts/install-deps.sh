#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-dev llvm pkg-config dpkg-dev file
  libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev rapidjson-dev nlohmann-json3-dev libstb-dev libpng-dev
  mono-mcs mono-runtime
  librsvg2-bin fonts-dejavu-core fonts-nanum
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  xvfb xauth imagemagick sox strace
  python3
  php-cli
  emscripten nodejs terser chromium fonttools vorbis-tools
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
# npm installs the browser test's playwright-core; a node.js that brings its own npm needs no package.
command -v npm >/dev/null 2>&1 || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
