#!/usr/bin/env bash
# Sets everything up, builds the game and starts it, with the game's own server (scripts/serve.sh) running
# in the background on 127.0.0.1 for the wheel's clock and the web language tables; the server stops when
# the game ends. Extra arguments go to the game. BRINEWICK_SERVE_PORT picks the port (default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target brinewick

port="${BRINEWICK_SERVE_PORT:-8080}"
server_log="$(mktemp -t brinewick-server.XXXXXX.log)"
scripts/serve.sh --port "$port" >"$server_log" 2>&1 &
server_pid=$!
stop_server() {
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
}
trap stop_server EXIT

# Wait for it to answer (installing php-cli the first time takes a while).
for _ in $(seq 1 600); do
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "the game's server did not start (is port $port taken?):" >&2
    cat "$server_log" >&2
    exit 1
  fi
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.2
done

# The game takes both server hosts from this variable instead of assets/config.json.
BRINEWICK_SERVER="http://127.0.0.1:$port" build/default/brinewick "$@"
