#!/bin/sh
# Start-up cost of the desktop game under a virtual display: runs `brinewick --stats` RUNS times (7 by
# default) on a level-1 match at 1080 x 1920, two seconds each, and prints the median time to the first
# frame and the median peak resident memory, with and without the software GL driver's code; then plays the match for CPU_SECONDS seconds (10 by default, after 2 s
# to start) at the display's rate, in a 540 x 960 window and at 1080 x 1920, and prints the cores it
# used and its frame rate. Several games (for example a build of main and this one)
# are measured in the same run, their starts interleaved.
# usage: bench/startup.sh [BRINEWICK...]      (default: build/default/brinewick)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || set -- "$here/build/default/brinewick"
runs=${RUNS:-7}
cpu_seconds=${CPU_SECONDS:-10}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
command -v xvfb-run >/dev/null || { echo "startup.sh: xvfb-run is missing (Debian xvfb)" >&2; exit 1; }
# SDL's disk driver stands in for a sound card, at a card's pace, so that the sound is loaded and mixed.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/sound.raw"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

n=0
for game in "$@"; do n=$((n + 1)); : >"$scratch/frame.$n"; : >"$scratch/rss.$n"; : >"$scratch/own.$n"; done
run=0
while [ $run -lt "$runs" ]; do
  run=$((run + 1))
  n=0
  for game in "$@"; do
    n=$((n + 1))
    rm -rf "$scratch/data"
    # Played as a player plays it, at the display's rate, for two seconds; the report comes at the quit.
    xvfb-run -a -s "-screen 0 1080x1920x24" sh -c '
      "$1" --stats --data-dir "$2" --scene Game --level 1 --screen 1080x1920 >"$3" 2>/dev/null &
      game=$!
      sleep 2
      kill -TERM $game
      wait $game || true' sh "$game" "$scratch/data" "$scratch/out"
    sed -n 's/^first frame: \([0-9.]*\) ms$/\1/p' "$scratch/out" >>"$scratch/frame.$n"
    sed -n 's/^peak resident memory: \([0-9.]*\) MB$/\1/p' "$scratch/out" >>"$scratch/rss.$n"
    # The peak less the software GL driver's code pages, which a phone's GPU driver keeps out of the game.
    awk '/^peak resident memory:/ { peak = $4 } /^of it the GL driver.s code:/ { code = $7 }
         END { if (peak != "" && code != "") printf "%.1f\n", peak - code }' "$scratch/out" >>"$scratch/own.$n"
  done
done

n=0
for game in "$@"; do
  n=$((n + 1))
  echo "$game"
  echo "  first frame, median of $runs: $(median <"$scratch/frame.$n") ms"
  echo "  peak resident memory, median of $runs: $(median <"$scratch/rss.$n") MB"
  echo "  the same without the GL driver's code, median of $runs: $(median <"$scratch/own.$n") MB"
  # A match at the display's rate, in the game's own window and full size: the CPU time of the game
  # (not the X server) over the wall time, and the frames it presented.
  for screen in 540x960 1080x1920; do
    rm -rf "$scratch/data"
    xvfb-run -a -s "-screen 0 1080x1920x24" sh -c '
      "$1" --stats --data-dir "$2" --scene Game --level 1 --screen "$5" >"$4.out" 2>/dev/null &
      game=$!
      sleep 2
      before=$(awk "{ print \$14 + \$15 }" /proc/$game/stat)
      sleep "$3"
      after=$(awk "{ print \$14 + \$15 }" /proc/$game/stat)
      kill -TERM $game  # SDL makes it a quit; a background job of sh ignores SIGINT
      wait $game || true
      echo "$((after - before)) $(getconf CLK_TCK) $3" >"$4"' sh "$game" "$scratch/data" "$cpu_seconds" "$scratch/cpu" "$screen"
    rate=$(sed -n 's/^frames: [0-9]* at \([0-9.]*\) per second$/\1/p' "$scratch/cpu.out")
    awk -v screen="$screen" -v rate="$rate" \
      '{ printf "  a match at %s, %d s: %.2f cores, %s frames per second\n", screen, $3, $1 / $2 / $3, rate }' "$scratch/cpu"
  done
done
