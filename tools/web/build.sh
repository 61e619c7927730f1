#!/usr/bin/env bash
# tools/web/build.sh [--test]: the browser build. Installs what it needs (Debian packages; npm only for
# the test's driver), builds the libraries once into a cache outside the clone (tools/web/deps.sh),
# builds the game with emscripten in build-web/ and writes build-web/site/, a folder any static web
# server can serve. With --test, also plays it in headless Chromium (tools/web/test/).
set -euo pipefail
cd "$(dirname "$0")/../.."
test=0
for a in "$@"; do
  case "$a" in
    --test) test=1 ;;
    *) echo "usage: tools/web/build.sh [--test]" >&2; exit 2 ;;
  esac
done
jobs="${ST_WEB_JOBS:-4}"
export ST_WEB_JOBS="$jobs"

packages=(emscripten dpkg-dev fonts-dejavu-core libsdl2-dev libbullet-dev libimgui-dev libstb-dev
          libglm-dev nlohmann-json3-dev cmake ninja-build pkg-config)
if [[ $test -eq 1 ]]; then
  packages+=(chromium)
  # Any node of 18 or later will do; Debian's only when there is none.
  command -v npm >/dev/null || packages+=(nodejs npm)
fi
tools/setup.sh "${packages[@]}"

# emscripten keeps its system libraries in a cache, and writes there when it needs another kind.
# Where that cache is not ours to write (a package's files, another user), use our own, started as
# a copy: Debian's package carries the libraries prebuilt.
cache="${XDG_CACHE_HOME:-$HOME/.cache}/stoppage-time"
system_cache="$(em-config CACHE)"
if [[ ! -w "$system_cache" ]]; then
  export EM_CACHE="$cache/emscripten/$(emcc --version | head -n 1 | tr -c 'A-Za-z0-9.\n' _)"
  if [[ ! -d "$EM_CACHE" ]]; then
    mkdir -p "$(dirname "$EM_CACHE")"
    cp -r "$system_cache" "$EM_CACHE.partial" && mv "$EM_CACHE.partial" "$EM_CACHE"
  fi
fi

# emscripten's JavaScript optimiser needs Debian's acorn, which Debian's node finds by itself and
# other builds of node (e.g. NodeSource's) do not.
if [[ -d /usr/share/nodejs ]]; then
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
fi

prefix="$(tools/web/deps.sh)"

build=build-web
if [[ ! -f "$build/build.ninja" ]] || ! grep -qx "ST_WEB_DEPS:PATH=$prefix" "$build/CMakeCache.txt"; then
  # -O2: the size and the link time of -O3 without its speed.
  emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DST_WEB_DEPS="$prefix" \
    -DST_BUILD_TESTS=OFF -DST_BUILD_BENCH=OFF -DST_THREADS=OFF \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-O2 >/dev/null
fi
nice -n 10 cmake --build "$build" -j "$jobs" --target stoppage-time

site="$build/site"
rm -rf "$site"
mkdir -p "$site"
cp "$build/app/stoppage-time.html" "$site/index.html"
cp "$build/app/stoppage-time."{js,wasm,data} "$site/"
echo "web build: $site ($(du -sh "$site" | cut -f1); serve it with: python3 -m http.server -d $site)"

if [[ $test -eq 1 ]]; then
  # The driver's packages exactly as locked, with their hashes checked, and none of their scripts run.
  (cd tools/web/test && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  node tools/web/test/browser-test.mjs "$site" "$build/browser-test"
fi
