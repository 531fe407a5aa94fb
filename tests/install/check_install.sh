#!/usr/bin/env bash
# Usage: check_install.sh BUILD_DIR  Installs the build into a fresh prefix and checks what a desktop
# needs is there and valid, and that the installed game plays from its own levels, not the tree's.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix/usr" >/dev/null
share="$prefix/usr/share"
for file in bin/wallop share/wallop/levels/levels.json share/applications/org.wallop.wallop.desktop \
            share/metainfo/org.wallop.wallop.metainfo.xml share/man/man6/wallop.6 share/doc/wallop/CHANGELOG.md; do
    [[ -f "$prefix/usr/$file" ]] || { echo "not installed: $file"; exit 1; }
done
for size in 16 24 32 48 64 128 256 512; do
    icon="$share/icons/hicolor/${size}x${size}/apps/wallop.png"
    [[ -f "$icon" ]] || { echo "not installed: $icon"; exit 1; }
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    [[ $(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n') == $(printf '%08x%08x' "$size" "$size") ]] ||
        { echo "$icon is not ${size}x${size}"; exit 1; }
done
appstreamcli validate --no-net --pedantic "$share/metainfo/org.wallop.wallop.metainfo.xml"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$share/applications/org.wallop.wallop.desktop"
fi
levels=$("$prefix/usr/bin/wallop" --check-levels)
[[ "$levels" == "$share/wallop/levels/levels.json: all "* ]] ||
    { echo "the installed game did not check its installed levels: $levels"; exit 1; }
played=$("$prefix/usr/bin/wallop" --headless --autoplay --levels 1 --seed 1 --data-dir "$prefix/save")
[[ "$played" == "level 1: "* ]] || { echo "the installed game did not play a level: $played"; exit 1; }
echo "installed and played from $prefix/usr"
