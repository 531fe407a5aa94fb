#!/usr/bin/env bash
# Usage: web.sh [--test]  Builds the browser version into build/web/ (static files; serve them with
# `python3 -m http.server -d build/web`), installing what is missing: the Debian packages of
# packages.txt and web-packages.txt, and the pinned sources (web-deps.sh). --test then runs the
# browser test (ctest label "browser"): headless Chromium on the page, served on 127.0.0.1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
run_test=0
[[ "${1:-}" == "--test" ]] && run_test=1

bash "$root/scripts/deps.sh"
bash "$root/scripts/deps.sh" "$root/scripts/web-packages.txt"
[[ $run_test == 1 ]] && bash "$root/scripts/deps.sh" "$root/scripts/web-test-packages.txt"
bash "$root/scripts/web-deps.sh"
deps=${WALLOP_WEB_DEPS:-$HOME/.cache/wallop/web-deps}

# Debian's emscripten: its tools run under Debian's python3 and find their node modules there.
export PATH="/usr/bin:$PATH" NODE_PATH=/usr/share/nodejs
# Its cache of compiled system libraries is the package's own where it can be written, else ours.
[[ -w /usr/share/emscripten/cache ]] || export EM_CACHE="$HOME/.cache/wallop/emscripten-cache"
jobs=$(nproc)

# SDL 2 once, with its own CMake; a rebuild of the game does not redo it.
sdl_build="$root/build/web-deps/sdl"
sdl_prefix="$root/build/web-deps/sdl-install"
if [[ ! -f "$sdl_prefix/lib/libSDL2.a" ]]; then
    echo "web: building SDL 2 for the browser (once; a few minutes)"
    mkdir -p "$root/build/web-deps"
    emcmake cmake -S "$deps/SDL-release-2.26.5" -B "$sdl_build" -DCMAKE_BUILD_TYPE=Release \
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >"$root/build/web-deps/sdl-configure.log" 2>&1 ||
        { tail -20 "$root/build/web-deps/sdl-configure.log"; exit 1; }
    cmake --build "$sdl_build" -j "$jobs" >/dev/null
    cmake --install "$sdl_build" --prefix "$sdl_prefix" >/dev/null
fi

build="$root/build/web-build"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DWALLOP_WEB_DEPS="$deps" \
    -DWALLOP_WEB_SDL_PREFIX="$sdl_prefix" >/dev/null
cmake --build "$build" -j "$jobs" --target wallop

# The page: the game, its packed files, and what makes it an installable app that starts offline.
out="$root/build/web"
rm -rf "$out" && mkdir -p "$out"
cp "$build"/app/wallop.{js,wasm,data} "$out/"
cp "$root"/web/{index.html,wallop-page.js,manifest.webmanifest} "$out/"
python3 "$root/tools/web_icon.py" "$out"
# The offline copy is named after the files it keeps, so a new build replaces the old one.
stamp=$(cd "$out" && cat wallop.js wallop.wasm wallop.data index.html wallop-page.js | sha256sum | cut -c1-12)
sed "s/@BUILD@/$stamp/" "$root/web/sw.js" >"$out/sw.js"
echo "web: built $out (serve it: python3 -m http.server -d $out)"

if [[ $run_test == 1 ]]; then
    test_build="$root/build/web-test"
    # puppeteer-core at the version the lock file pins, drives Debian's chromium (it downloads no browser).
    mkdir -p "$test_build/npm"
    cp "$root"/web/test/package{,-lock}.json "$test_build/npm/"
    (cd "$test_build/npm" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    cmake -S "$root/web/test" -B "$test_build" -DWALLOP_WEB_SITE="$out" \
        -DWALLOP_WEB_NODE_MODULES="$test_build/npm/node_modules" >/dev/null
    cd "$test_build" && ctest -L browser --output-on-failure -j 3
fi
