#!/usr/bin/env bash
# Sets everything up and runs the whole test suite: the optimised build, the web build in a browser, then
# the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

# The whole test binary once more in a single process (ctest gives each test its own): a static that one
# test leaves set fails a later one here.
build/default/brinewick_tests --gtest_brief=1

# The web build, and the browser test against it (Debian's Chromium, playwright-core from npm).
scripts/build-web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/browser-test.mjs

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# The libFuzzer targets (clang, optimised, ASan + UBSan): built, and each run for 10,000 executions from
# its seeds, so that they keep building and running (scripts/fuzz.sh MINUTES fuzzes for longer).
scripts/fuzz.sh --runs 10000
