#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset) and runs each one on a copy of its seed corpus
# (fuzz/corpus/<target>/ copied to build/fuzz/corpus/<target>/, so the kept corpus stays small), for
# MINUTES minutes or for N executions. Prints each target's executions and any crash; exits non-zero
# when a target crashed or has no seeds.
#   scripts/fuzz.sh MINUTES [TARGET...]     e.g. scripts/fuzz.sh 5, scripts/fuzz.sh 30 nrbf_fuzz
#   scripts/fuzz.sh --runs N [TARGET...]    e.g. scripts/fuzz.sh --runs 10000 (what scripts/test.sh runs)
# FUZZ_JOBS=N runs N fuzzing processes per target (libFuzzer's fork mode; MINUTES only); BUILD_JOBS=N
# sets the build's parallelism (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/fuzz.sh MINUTES [TARGET...] | scripts/fuzz.sh --runs N [TARGET...]" >&2
  exit 2
}
[ $# -ge 1 ] || usage
jobs=${FUZZ_JOBS:-1}
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "fuzz.sh: FUZZ_JOBS must be a positive number" >&2; exit 2; }
if [ "$1" = "--runs" ]; then
  [ $# -ge 2 ] && [[ "$2" =~ ^[1-9][0-9]*$ ]] || usage
  [ "$jobs" -eq 1 ] || { echo "fuzz.sh: FUZZ_JOBS applies to MINUTES only" >&2; exit 2; }
  limit=(-runs="$2")
  budget="$2 executions"
  shift 2
else
  [[ "$1" =~ ^[0-9]+([.][0-9]+)?$ ]] || usage
  seconds=$(awk -v m="$1" 'BEGIN { s = int(m * 60); print (s < 1 ? 1 : s) }')
  limit=(-max_total_time="$seconds")
  budget="${seconds}s"
  shift
fi

# clang with its libFuzzer and sanitizer runtimes; install-deps.sh brings whatever is missing.
fuzzer_toolchain_works() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local probe
  probe=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/probe.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1
  local status=$?
  rm -rf "$probe"
  return $status
}
if ! fuzzer_toolchain_works; then
  scripts/install-deps.sh
  fuzzer_toolchain_works || { echo "fuzz.sh: clang cannot build a libFuzzer target" >&2; exit 1; }
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${BUILD_JOBS:-$(nproc)}"

build=build/fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

failed=()
for target in "${targets[@]}"; do
  binary=$build/$target
  [ -x "$binary" ] || { echo "fuzz.sh: no fuzz target $target" >&2; exit 2; }
  corpus=$build/corpus/$target
  artifacts=$build/artifacts/$target
  log=$build/logs/$target.log
  rm -rf "$corpus" "$artifacts"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  [ -d "fuzz/corpus/$target" ] && cp -R "fuzz/corpus/$target/." "$corpus/"
  seeds=$(find "$corpus" -type f | wc -l)
  [ "$seeds" -gt 0 ] || { echo "fuzz.sh: $target has no seeds in fuzz/corpus/$target/" >&2; exit 2; }
  echo "== $target: $budget, $jobs job(s), $seeds seed(s)"

  options=("${limit[@]}" -timeout=25 -print_final_stats=1 -artifact_prefix="$artifacts/")
  [ "$jobs" -gt 1 ] && options+=(-fork="$jobs")
  status=0
  "$binary" "${options[@]}" "$corpus" >"$log" 2>&1 || status=$?

  # The last status line ("#N ..." or, in fork mode, "#N: ...") holds the executions so far.
  executions=$(grep -oE '^#[0-9]+' "$log" | tail -n 1 | tr -d '#' || true)
  executed=$(grep -oE '^stat::number_of_executed_units: [0-9]+' "$log" | awk '{print $2}' | tail -n 1 || true)
  [ -n "$executed" ] && executions=$executed
  inputs=$(find "$corpus" -type f | wc -l)
  echo "   executions: ${executions:-0}, corpus: $inputs input(s), exit status: $status"
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    echo "   CRASH in $target (log: $log). Report:"
    grep -E -A 40 '^==[0-9]+==ERROR|^SUMMARY|runtime error|deadly signal|ALARM|out-of-memory' "$log" | head -n 60 | sed 's/^/     /' || true
    find "$artifacts" -type f | sed 's/^/   input: /'
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: crashes in ${failed[*]}"
  exit 1
fi
echo "fuzz.sh: no crash in ${targets[*]}"
