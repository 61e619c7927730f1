#!/usr/bin/env bash
# tools/web/deps.sh: builds the libraries the web build links (SDL2, Bullet, Dear ImGui, stb, flite) with
# emscripten from Debian's source packages, once, into a prefix outside the clone, and prints the
# prefix. The prefix is keyed by the emscripten version, the Debian versions and this script, so a
# second run (or a second clone) reuses it.
# Debian's emscripten ships no ports, and nothing prebuilt is downloaded: the sources come through
# apt, which checks them against the archive's signed indexes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jobs="${ST_WEB_JOBS:-4}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/stoppage-time"

candidate() { apt-cache policy "$1" | awk '/Candidate:/ { print $2 }'; }
# The -dev packages stand for their source packages; the headers-only ones are copied as installed.
sources=(libsdl2-dev libbullet-dev libimgui-dev)
headers=(libstb-dev libglm-dev nlohmann-json3-dev)
versions="$(emcc --version | head -n 1)"
for p in "${sources[@]}" "${headers[@]}"; do versions+=" $p=$(candidate "$p")"; done
key="$( (echo "$versions"; cat "$0") | sha256sum | cut -c1-16)"
prefix="$cache/web-deps/$key"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

work="$cache/web-deps/$key.work"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"/{include,lib/pkgconfig,share}
log() { echo "web-deps: $*" >&2; }
log "building into $prefix ($versions)"

# apt with its own lists and a deb-src twin of the machine's deb entries: no root needed, and the
# machine's apt setup is left as it is.
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
# Only Debian's own entries: a third-party archive may publish no sources.
for f in /etc/apt/sources.list.d/*.sources; do
  if [[ -f "$f" ]] && grep -q 'debian\.org' "$f"; then
    sed 's/^Types:.*$/Types: deb-src/' "$f" > "$apt_dir/sources.d/$(basename "$f")"
  fi
done
if [[ -f /etc/apt/sources.list ]]; then
  sed -n 's/^deb \(.*debian\.org.*\)$/deb-src \1/p' /etc/apt/sources.list > "$apt_dir/sources.d/machine.list"
fi
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources.d"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=)
apt-get "${apt_opts[@]}" -qq update >&2
src="$work/src"
mkdir -p "$src"
(cd "$src" && apt-get "${apt_opts[@]}" -qq source "${sources[@]}" >&2)
find_src() { find "$src" -maxdepth 1 -type d -name "$1-*" | head -n 1; }

# SDL2: compiled straight from its sources with its own emscripten configuration
# (include/SDL_config_emscripten.h), as emscripten's own packaging of it does: the CMake route spends
# minutes on checks whose answers that file already holds. A backend folder is taken only where the
# configuration names that backend; files of a driver it leaves off compile to nothing.
sdl="$(find_src libsdl2)"
log "SDL2 from $(basename "$sdl")"
sdl_folders=(. atomic audio cpuinfo dynapi events file haptic joystick libm locale misc power render
             render/software render/opengles2 sensor stdlib thread timer video video/yuv2rgb
             audio/emscripten audio/disk audio/dummy video/emscripten joystick/emscripten haptic/dummy
             sensor/dummy power/emscripten filesystem/emscripten timer/unix loadso/dlopen
             locale/emscripten misc/emscripten thread/generic)
mkdir -p "$work/build-sdl2" "$prefix/include/SDL2"
for folder in "${sdl_folders[@]}"; do
  for c in "$sdl/src/$folder"/*.c; do
    rel="${c#"$sdl/src/"}"
    echo "$c $work/build-sdl2/$(echo "${rel#./}" | tr / _).o"
  done
done | nice -n 10 xargs -P "$jobs" -n 2 sh -c 'emcc -O2 -w -I"$0" -c "$1" -o "$2"' "$sdl/include"
emar rcs "$prefix/lib/libSDL2.a" "$work"/build-sdl2/*.o
install -m 0644 "$sdl"/include/*.h "$prefix/include/SDL2/"
cat > "$prefix/lib/pkgconfig/sdl2.pc" <<EOF
prefix=$prefix
Name: sdl2
Description: SDL2 for the web build
Version: $(candidate libsdl2-dev)
Libs: -L\${prefix}/lib -lSDL2
Cflags: -I\${prefix}/include/SDL2
EOF

# Bullet: only the three libraries the physics module links.
bullet="$(find_src bullet)"
log "Bullet from $(basename "$bullet")"
emcmake cmake -S "$bullet" -B "$work/build-bullet" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DINSTALL_LIBS=ON \
  -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
  -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
  -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_BULLET3=OFF >&2
nice -n 10 cmake --build "$work/build-bullet" -j "$jobs" --target LinearMath BulletCollision BulletDynamics >&2
mkdir -p "$prefix/include/bullet"
(cd "$bullet/src" && find . -name '*.h' -exec install -D -m 0644 {} "$prefix/include/bullet/{}" \;)
find "$work/build-bullet" -name 'lib*.a' \( -name 'libLinearMath.a' -o -name 'libBulletCollision.a' \
  -o -name 'libBulletDynamics.a' \) -exec cp {} "$prefix/lib/" \;
cat > "$prefix/lib/pkgconfig/bullet.pc" <<EOF
prefix=$prefix
Name: bullet
Description: Bullet physics for the web build
Version: $(candidate libbullet-dev)
Libs: -L\${prefix}/lib -lBulletDynamics -lBulletCollision -lLinearMath
Cflags: -I\${prefix}/include/bullet
EOF

# stb: Debian ships headers and one library of their implementations; the same, for the web.
cp -r /usr/include/stb "$prefix/include/"
cat > "$work/stb.c" <<'EOF'
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
EOF
emcc -O2 -I"$prefix/include/stb" -c "$work/stb.c" -o "$work/stb.o"
emar rcs "$prefix/lib/libstb.a" "$work/stb.o"
cat > "$prefix/lib/pkgconfig/stb.pc" <<EOF
prefix=$prefix
Name: stb
Description: stb single-file libraries for the web build
Version: $(candidate libstb-dev)
Libs: -L\${prefix}/lib -lstb
Cflags: -I\${prefix}/include/stb -I\${prefix}/include
EOF

# Dear ImGui: the core files, built the way Debian builds them (stb from the library above).
imgui="$(find_src imgui)"
log "Dear ImGui from $(basename "$imgui")"
mkdir -p "$prefix/include/imgui" "$work/build-imgui"
for f in imgui imgui_demo imgui_draw imgui_tables imgui_widgets; do echo "$f"; done |
  nice -n 10 xargs -P "$jobs" -I{} em++ -O2 -I"$imgui" -I"$prefix/include" -DIMGUI_DISABLE_STB_RECT_PACK_IMPLEMENTATION \
    '-DIMGUI_STB_RECT_PACK_FILENAME=<stb/stb_rect_pack.h>' -DIMGUI_DISABLE_STB_TRUETYPE_IMPLEMENTATION \
    '-DIMGUI_STB_TRUETYPE_FILENAME=<stb/stb_truetype.h>' -c "$imgui/{}.cpp" -o "$work/build-imgui/{}.o"
emar rcs "$prefix/lib/libimgui.a" "$work"/build-imgui/*.o
install -m 0644 "$imgui"/*.h "$prefix/include/imgui/"
cat > "$prefix/lib/pkgconfig/imgui.pc" <<EOF
prefix=$prefix
Name: imgui
Description: Dear ImGui for the web build
Version: $(candidate libimgui-dev)
Requires: stb
Libs: -L\${prefix}/lib -limgui
Cflags: -I\${prefix}/include/imgui
EOF

# flite: the commentator's voice. The archive has lost the Debian half of flite's source package
# (its .debian.tar.xz is not served), so apt fetches the rest and reports failure; the original
# tarball it fetched is checked here against the hash in the .dsc, which apt checked against the
# signed index, and built as it is: the libraries and the four US voices, not the tools.
(cd "$src" && apt-get "${apt_opts[@]}" -qq source --download-only flite >&2) || true
flite_dsc="$(find "$src" -maxdepth 1 -name 'flite_*.dsc' | head -n 1)"
flite_tar="$(find "$src" -maxdepth 1 -name 'flite_*.orig.tar.*' | head -n 1)"
want="$(awk -v name="$(basename "$flite_tar")" '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 }
                                                 on && $3 == name { print $1 }' "$flite_dsc")"
if [[ -z "$want" || "$(sha256sum "$flite_tar" | cut -d ' ' -f 1)" != "$want" ]]; then
  log "flite's tarball does not match its .dsc; not building it"
  exit 1
fi
mkdir -p "$work/flite"
tar -xf "$flite_tar" -C "$work/flite" --strip-components=1
log "flite from $(basename "$flite_tar")"
# Its configure knows no wasm host; a 32-bit cross build is what it needs to hear.
(cd "$work/flite" && emconfigure ./configure --host=i686-pc-linux-gnu --build=x86_64-pc-linux-gnu \
  --disable-shared --with-audio=none CFLAGS=-O2 >&2)
for d in include src lang; do nice -n 10 emmake make -C "$work/flite/$d" -j "$jobs" >&2; done
mkdir -p "$prefix/include/flite"
install -m 0644 "$work/flite"/include/*.h "$prefix/include/flite/"
for lib in flite flite_usenglish flite_cmulex flite_cmu_us_rms flite_cmu_us_slt flite_cmu_us_awb flite_cmu_us_kal; do
  cp "$work/flite/build/"*/lib/lib$lib.a "$prefix/lib/"
done

# GLM and nlohmann-json are headers with CMake package files, found through the prefix.
cp -r /usr/include/glm /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/glm /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

rm -rf "$work"
echo "$versions" > "$prefix/.complete"
log "done"
echo "$prefix"
