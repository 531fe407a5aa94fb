#!/usr/bin/env bash
# Builds the game alone (Release, no tests or benchmarks) in build/package and makes its .deb there
# with CPack: install it with `apt-get install ./build/package/wallop_*.deb`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build/package"
bash "$root/scripts/deps.sh" "$root/scripts/packages.txt"
bash "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DWALLOP_TESTS=OFF -DWALLOP_BENCH=OFF
cd "$dir" && cpack >cpack.log 2>&1 || { cat cpack.log; exit 1; }
ls "$dir"/wallop_*.deb
