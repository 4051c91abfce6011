#!/usr/bin/env bash
# Serves the game's server on 127.0.0.1 in the foreground with PHP's built-in server: the time endpoint
# (/php/getDataFromServer.php), the language tables (/Glossaria_Languages/ENG.xml, ESP, ITA, from
# assets/Glossaria/Lang/) and the files under server/www/. Installs php-cli when it is missing.
#
#   scripts/serve.sh [--port N]     (default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."

port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port="${2:-}"; shift 2 || { echo "--port needs a number" >&2; exit 2; } ;;
    -h|--help) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown argument: $1 (usage: scripts/serve.sh [--port N])" >&2; exit 2 ;;
  esac
done
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "bad port: $port" >&2
  exit 2
fi

if ! command -v php >/dev/null 2>&1; then
  as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  echo "Installing: php-cli"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends php-cli
fi

echo "Serving server/ on http://127.0.0.1:$port"
exec php -S "127.0.0.1:$port" -t server/www server/router.php
