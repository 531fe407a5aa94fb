#!/usr/bin/env bash
# Builds the game alone (Release) and starts it; arguments go to the game (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" "$root/build/release" --target wallop -DCMAKE_BUILD_TYPE=Release
exec "$root/build/release/app/wallop" "$@"
