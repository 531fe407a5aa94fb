#!/usr/bin/env bash
# Installs what building and playing need (packages.txt), builds the game alone (Release) and starts
# it; arguments go to the game (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" "$root/scripts/packages.txt"
# Where the test libraries are missing (test.sh installs them), the build folder leaves the tests and
# benchmarks out; where they are installed it keeps them, so the folder stays test.sh's too.
options=(-DCMAKE_BUILD_TYPE=Release)
for pkg in libgtest-dev libgmock-dev libbenchmark-dev; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
        options=(-DCMAKE_BUILD_TYPE=Release -DWALLOP_TESTS=OFF -DWALLOP_BENCH=OFF)
done
bash "$root/scripts/build.sh" "$root/build/release" --target wallop "${options[@]}"
[[ $# -eq 0 ]] && echo "Starting wallop: drag anywhere to aim and let go to throw; Escape pauses (options: bash scripts/play.sh --help)"
exec "$root/build/release/app/wallop" "$@"
