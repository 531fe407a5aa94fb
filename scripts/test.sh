#!/usr/bin/env bash
# Installs what building and testing need, builds and runs every test, and prints a summary: each
# failing test's output in full, the passes as a count, ctest's whole output in the build folder's
# ctest.log. --sanitize builds them with ASan+UBSan in a build folder of their own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build/release"; opts=(-DCMAKE_BUILD_TYPE=Release)
if [[ "${1:-}" == "--sanitize" ]]; then
    dir="$root/build/asan"; opts=(-DCMAKE_BUILD_TYPE=Debug -DWALLOP_SANITIZE=ON -DWALLOP_BENCH=OFF)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # Mesa's software rasteriser draws on worker threads that come and go; the leak checker's
    # stop-the-world then fails now and then ("LeakSanitizer has encountered a fatal error").
    export LP_NUM_THREADS=0
else
    opts+=(-DWALLOP_BENCH=ON)
fi
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$dir" "${opts[@]}" -DWALLOP_TESTS=ON
cd "$dir"
log="$dir/ctest.log"
status=0
ctest --output-on-failure -j "${WALLOP_JOBS:-$(nproc)}" >"$log" 2>&1 || status=$?
# Everything but the start lines and the passes: the failures with their output, skips, ctest's summary.
awk '/^ *Start +[0-9]+: / { next }
     /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$/ { next }
     /^Test project / { next }
     NF || shown { print; shown = NF }' "$log"
passed=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$' "$log" || true)
# ctest marks every other end with "***" (Failed, Exception, Timeout, Not Run), a skip with "***Skipped".
failed=$(grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*\*\*\*' "$log" | grep -cv '\*\*\*Skipped' || true)
echo "ctest's whole output: $log"
echo "$passed passed, $failed failed"
exit "$status"
