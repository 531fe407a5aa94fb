#!/usr/bin/env bash
# Builds and runs every test. --sanitize builds them with ASan+UBSan in a build folder of their own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build/release"; opts=(-DCMAKE_BUILD_TYPE=Release)
if [[ "${1:-}" == "--sanitize" ]]; then
    dir="$root/build/asan"; opts=(-DCMAKE_BUILD_TYPE=Debug -DWALLOP_SANITIZE=ON -DWALLOP_BENCH=OFF)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # Mesa's software rasteriser draws on worker threads that come and go; the leak checker's
    # stop-the-world then fails now and then ("LeakSanitizer has encountered a fatal error").
    export LP_NUM_THREADS=0
fi
bash "$root/scripts/build.sh" "$dir" "${opts[@]}"
cd "$dir" && ctest --output-on-failure -j "$(nproc)"
