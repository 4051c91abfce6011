#!/usr/bin/env bash
# The Debian package, unpacked into an empty folder with no source or build tree in reach, plays a level:
#   unpacked_package_test.sh BUILD_DIR SOURCE_DIR BUILD_TYPE
# Packs BUILD_DIR's programs with cpack, unpacks the package with dpkg -x, checks that no program holds
# the source or build folder's path (in an optimised build: a Debug build's assertions and sanitizers name
# their source files), then plays level 1 with the capable bot for 240 frames under a
# virtual display (a real picture saved, exit 0) and plays it with the simulator (the build's result).
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
build_type=$3
work=$(mktemp -d -t brinewick-package.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
debs=("$work"/cpack/brinewick_*_amd64.deb)
[ -f "${debs[0]}" ] || fail "no brinewick_<version>_amd64.deb in $(ls "$work/cpack")"
dpkg -x "${debs[0]}" "$work/root"
usr="$work/root/usr"

for file in bin/brinewick bin/brinewick-sim bin/brinewick-save share/applications/brinewick.desktop \
            share/icons/hicolor/256x256/apps/brinewick.png share/brinewick/assets/config.json \
            share/brinewick/assets/levels.json share/brinewick/art/atlas.json share/brinewick/sound/clips.txt \
            share/brinewick/fonts/DejaVuSans-Bold.ttf share/brinewick/fonts/NanumBarunGothicBold.ttf; do
  [ -s "$usr/$file" ] || fail "the package lacks /usr/$file"
done
grep -qx "Exec=brinewick" "$usr/share/applications/brinewick.desktop" || fail "the menu entry does not start brinewick"

if [ "$build_type" != Debug ]; then
  for program in "$usr"/bin/*; do
    for folder in "$source" "$build"; do
      ! grep -qF "$folder" "$program" || fail "$(basename "$program") holds the path $folder"
    done
  done
fi

# Run from an empty working folder, with a home of its own.
mkdir "$work/empty" "$work/home"
cd "$work/empty"
export HOME="$work/home" XDG_DATA_HOME= XDG_CACHE_HOME= XDG_CONFIG_HOME=
# Heard through SDL's file-writing driver, so that the clips are read and played with no sound card.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"
# A sanitizer build packs sanitized programs; the GL driver's allocations are not the game's leaks.
export ASAN_OPTIONS=detect_leaks=0
xvfb-run -a -s '-screen 0 540x960x24' "$usr/bin/brinewick" --data-dir "$work/data" --level 1 --autoplay capable \
  --seed 1 --frames 240 --screenshot "$work/level1.png" --screen 540x960 >"$work/game.log" 2>&1 ||
  { cat "$work/game.log" >&2; fail "brinewick exited $?"; }
# A real picture: the screen's size, and the many colours of the drawn scene (a blank or failed frame has few).
read -r width height colours < <(identify -format '%w %h %k\n' "$work/level1.png")
[ "$width" = 540 ] && [ "$height" = 960 ] || fail "the screenshot is ${width}x$height"
[ "$colours" -gt 1000 ] || fail "the screenshot has only $colours colours"
# Every piece of data found: the atlas, the fonts, the language tables and the clips.
! grep -i "cannot read\|cannot be read\|is missing\|no samples\|no sound device" "$work/game.log" ||
  fail "the game missed some of its data"
[ -s "$work/sound.raw" ] || fail "the game played no sound"

"$usr/bin/brinewick-sim" --level 1 --seed 1 --matches 2 --json >"$work/sim.json" || fail "brinewick-sim exited $?"
"$build/brinewick-sim" --level 1 --seed 1 --matches 2 --json >"$work/sim-build.json"
cmp -s "$work/sim.json" "$work/sim-build.json" || fail "the packaged simulator plays otherwise than the build's"
echo "the unpacked package plays level 1"
