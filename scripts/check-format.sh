#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the repository differs from the layout in .clang-format
# (Debian's clang-format 14, from test-packages.txt). `git clang-format main` mends what you changed.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror 2>/tmp/wallop-format.$$; then
    grep -o '^[^:]*:' /tmp/wallop-format.$$ | sort -u | sed 's/:$/: not formatted/'
    rm -f /tmp/wallop-format.$$
    echo "format: run clang-format-14 -i on the files above (or git clang-format main)"
    exit 1
fi
rm -f /tmp/wallop-format.$$
echo "format: every C++ file is formatted"
