#!/usr/bin/env bash
# Usage: web-deps.sh [--check]  Makes sure the browser build's pinned sources are in $WALLOP_WEB_DEPS
# (default ~/.cache/wallop/web-deps), each as an unpacked tree whose checksum matches the pin below.
# A missing tree is downloaded where the internet is reachable, as emscripten's own ports are; no
# source is ever committed. --check only says whether they are all there (exit 0) or what is missing.
set -euo pipefail
deps=${WALLOP_WEB_DEPS:-$HOME/.cache/wallop/web-deps}
check_only=0
[[ "${1:-}" == "--check" ]] && check_only=1

# folder | address of the release archive | the part that is checked | a file left out of the check
# | sha256 of that part's file list with each file's sha256 (tree_sum below).
# SDL's one left-out file (Vulkan's C++ header, 4 MiB) is unused in the browser and absent from
# snapshots of the repository; Bullet is checked on src/, the only part the build reads.
pins=(
  "bullet3-3.24|https://github.com/bulletphysics/bullet3/archive/refs/tags/3.24.tar.gz|src|-|9e8e96ad03f4040d4ab7b880f41f54d4f8c3ed4ab6d711d191b7371eb99209b2"
  "SDL-release-2.26.5|https://github.com/libsdl-org/SDL/archive/refs/tags/release-2.26.5.tar.gz|.|./src/video/khronos/vulkan/vulkan_structs.hpp|4b123c8c0b694787a653bdfd0dcc01f094cc1d6b7bc00ce09003c6d84780a395"
  "sqlite-autoconf-3440200|https://www.sqlite.org/2023/sqlite-autoconf-3440200.tar.gz|.|-|f639309dec7b2863b7264b7906e4084da708c5141408775d0ae80ded859be914"
)

tree_sum() {  # folder, a path to leave out
    (cd "$1" && find . -type f ! -path "$2" -print0 | LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum | cut -d' ' -f1)
}

missing=()
for pin in "${pins[@]}"; do
    IFS='|' read -r name url part skip sum <<<"$pin"
    tree="$deps/$name"
    if [[ ! -d "$tree/$part" ]]; then
        if [[ $check_only == 1 ]]; then missing+=("$name"); continue; fi
        echo "web-deps: $name is not in $deps; downloading $url"
        mkdir -p "$deps"
        tmp=$(mktemp -d)
        if ! curl -fsSL --connect-timeout 10 --max-time 600 -o "$tmp/archive.tar.gz" "$url"; then
            rm -rf "$tmp"
            echo "web-deps: cannot download $url; put the unpacked $name tree in $deps (WALLOP_WEB_DEPS)" >&2
            exit 1
        fi
        tar xzf "$tmp/archive.tar.gz" -C "$tmp" && rm "$tmp/archive.tar.gz"
        if [[ ! -d "$tmp/$name" ]]; then
            rm -rf "$tmp"
            echo "web-deps: $url did not unpack to $name/" >&2
            exit 1
        fi
        mv "$tmp/$name" "$tree" && rm -rf "$tmp"
    fi
    [[ $check_only == 1 ]] && continue
    actual=$(tree_sum "$tree/$part" "$skip")
    if [[ "$actual" != "$sum" ]]; then
        echo "web-deps: $tree does not match its pin (checksum $actual, expected $sum); remove it to fetch it again" >&2
        exit 1
    fi
done
if [[ $check_only == 1 && ${#missing[@]} -gt 0 ]]; then
    echo "${missing[*]} not in $deps"
    exit 1
fi
exit 0
