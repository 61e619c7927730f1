#!/usr/bin/env bash
# tools/setup.sh [PACKAGE...]: installs the Debian packages the game and its tests need, or the
# ones named. Quick no-op when they are all present.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config python3
  libsdl2-dev libepoxy-dev libglm-dev libbullet-dev libimgui-dev libstb-dev
  libespeak-ng-dev flite1-dev nlohmann-json3-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  mono-mcs mono-runtime
  clang-14 libclang-rt-14-dev
  xvfb xauth libgl1-mesa-dri
)
if [[ $# -gt 0 ]]; then packages=("$@"); fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "setup: missing packages (${missing[*]}) and no sudo; install them as root" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq "${missing[@]}"
