#!/usr/bin/env bash
# tools/build.sh DIR [TARGET] [CMAKE_ARGS...]: configures DIR once (Release, Ninja) and builds.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"
target="${2:-all}"
shift $(( $# >= 2 ? 2 : 1 ))
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
fi
cmake --build "$dir" --target "$target"
