#!/usr/bin/env bash
# Builds the browser version of the game into build-web/: an HTML page, the wasm and its data.
# Every library the game links is compiled for the browser from Debian's source packages, once, into a
# cache outside the clone (ZORVIK_WEB_CACHE, default ~/.cache/zorvik-web); later runs only rebuild the game.
#   bash scripts/build-web.sh [--libraries-only] [-jN]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${ZORVIK_WEB_CACHE:-$HOME/.cache/zorvik-web}"
jobs=6
libraries_only=0
for arg in "$@"; do
  case "$arg" in
    --libraries-only) libraries_only=1 ;;
    -j*) jobs="${arg#-j}" ;;
    *) echo "build-web: unknown argument $arg" >&2; exit 2 ;;
  esac
done

SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
need=()
for p in emscripten dpkg-dev cmake ninja-build fonts-noto-core fonts-noto-cjk nlohmann-json3-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

mkdir -p "$cache"/{src,build,prefix,apt/lists/partial}
prefix="$cache/prefix"
# Debian's emscripten ships its system libraries prebuilt in a frozen cache: use it as it is.

# A private source list: the machine's own apt sources stay as they are.
apt_opts=(-o "Dir::Etc::SourceList=$cache/apt/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
          -o "Dir::State::Lists=$cache/apt/lists" -o "Debug::NoLocking=1")
fetch_source() {  # package → unpacked source folder under $cache/src
  local package="$1"
  local found
  found="$(find "$cache/src/$package" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -1 || true)"
  if [ -z "$found" ]; then
    if [ ! -s "$cache/apt/sources.list" ]; then
      echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
        > "$cache/apt/sources.list"
      apt-get "${apt_opts[@]}" update -qq
    fi
    mkdir -p "$cache/src/$package"
    (cd "$cache/src/$package" && apt-get "${apt_opts[@]}" source -qq "$package" >/dev/null)
    found="$(find "$cache/src/$package" -mindepth 1 -maxdepth 1 -type d | head -1)"
  fi
  echo "$found"
}

cmake_library() {  # name source-dir cmake-args...
  local name="$1" src="$2"; shift 2
  [ -f "$cache/build/$name.done" ] && return 0
  echo "build-web: $name"
  local t0; t0=$(date +%s)
  rm -rf "$cache/build/$name"
  emcmake cmake -S "$src" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build/$name.log" 2>&1
  ninja -C "$cache/build/$name" -j"$jobs" install >>"$cache/build/$name.log" 2>&1 ||
    { tail -30 "$cache/build/$name.log"; exit 1; }
  touch "$cache/build/$name.done"
  echo "build-web: $name built in $(( $(date +%s) - t0 )) s"
}

# Compiles a library from a list of sources with emcc, for the ones whose own build runs host tools.
plain_library() {  # name output-lib cflags -- sources...
  local name="$1" out="$2" cflags="$3"; shift 3
  [ -f "$cache/build/$name.done" ] && return 0
  echo "build-web: $name"
  local dir="$cache/build/$name" t0; t0=$(date +%s)
  rm -rf "$dir"; mkdir -p "$dir"
  # One object per source, named by its path so equal file names in two folders do not collide.
  printf '%s\n' "$@" | CFLAGS="$cflags" DIR="$dir" xargs -P "$jobs" -I{} sh -c \
    'o="$DIR/$(echo "{}" | tr / _).o"; emcc -O2 -w $CFLAGS -c "{}" -o "$o"' ||
    { echo "build-web: $name failed" >&2; exit 1; }
  rm -f "$prefix/lib/$out"
  emar rcs "$prefix/lib/$out" "$dir"/*.o
  touch "$cache/build/$name.done"
  echo "build-web: $name built in $(( $(date +%s) - t0 )) s"
}

# emscripten's JavaScript tools need Debian's node modules (node-acorn) even when another node is first.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# em++ runs its clang through ccache where there is one: a clean game build then costs a cache lookup.
if [ -z "${EM_COMPILER_WRAPPER:-}" ] && command -v ccache >/dev/null; then export EM_COMPILER_WRAPPER=ccache; fi

started=$(date +%s)
mkdir -p "$prefix/lib" "$prefix/include"

# SDL2 with the configuration it ships for emscripten (include/SDL_config_emscripten.h): its own CMake
# run probes the compiler for minutes, one em++ start per check, to reach the same answers. Sources
# of other platforms compile to nothing under that configuration.
sdl="$(fetch_source libsdl2)"
if [ ! -f "$cache/build/sdl2.done" ]; then
  mkdir -p "$prefix/include/SDL2"
  cp "$sdl"/include/*.h "$prefix/include/SDL2/"
fi
sdl_sources=("$sdl"/src/*.c)
for d in atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file filesystem/emscripten \
         haptic haptic/dummy hidapi joystick joystick/emscripten joystick/virtual libm loadso/dlopen locale \
         locale/emscripten misc misc/emscripten power power/emscripten render render/opengles2 render/software \
         sensor sensor/dummy stdlib thread thread/generic timer timer/unix video video/dummy video/emscripten \
         video/yuv2rgb; do
  sdl_sources+=("$sdl/src/$d"/*.c)
done
plain_library sdl2 libSDL2.a "-fno-strict-aliasing -I$sdl/include -idirafter $sdl/src/video/khronos" "${sdl_sources[@]}"

bullet="$(fetch_source bullet)"
cmake_library bullet "$bullet" -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF \
  -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_PYBULLET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
  -DINSTALL_LIBS=ON -DBUILD_BULLET3=OFF -DUSE_DOUBLE_PRECISION=OFF

freetype="$(fetch_source freetype)"
cmake_library freetype "$freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

pugixml="$(fetch_source pugixml)"
cmake_library pugixml "$pugixml" -DPUGIXML_BUILD_TESTS=OFF

# HarfBuzz as its one-file build, against our FreeType.
harfbuzz="$(fetch_source harfbuzz)"
if [ ! -f "$cache/build/harfbuzz.done" ]; then
  mkdir -p "$prefix/include/harfbuzz"
  cp "$harfbuzz"/src/hb*.h "$prefix/include/harfbuzz/"
fi
plain_library harfbuzz libharfbuzz.a "-std=c++17 -x c++ -DHAVE_FREETYPE=1 -DHB_NO_MT -fno-exceptions -I$prefix/include/freetype2" \
  "$harfbuzz/src/harfbuzz.cc"

# FriBidi: its Unicode tables ship generated in the release, so the library is just its C files.
fribidi="$(fetch_source fribidi)"
if [ ! -f "$cache/build/fribidi.done" ]; then
  mkdir -p "$prefix/include/fribidi" "$cache/build/fribidi-config"
  version="${fribidi##*-}"
  IFS=. read -r major minor micro <<<"$version"
  cat >"$cache/build/fribidi-config/fribidi-config.h" <<EOF
#ifndef FRIBIDI_CONFIG_H
#define FRIBIDI_CONFIG_H
#define FRIBIDI "fribidi"
#define FRIBIDI_NAME "GNU FriBidi"
#define FRIBIDI_BUGREPORT "https://github.com/fribidi/fribidi/issues/new"
#define FRIBIDI_VERSION "$version"
#define FRIBIDI_MAJOR_VERSION $major
#define FRIBIDI_MINOR_VERSION $minor
#define FRIBIDI_MICRO_VERSION $micro
#define FRIBIDI_INTERFACE_VERSION 4
#define FRIBIDI_INTERFACE_VERSION_STRING "4"
#define FRIBIDI_SIZEOF_INT 4
#endif
EOF
  cp "$fribidi"/lib/fribidi*.h "$cache/build/fribidi-config/fribidi-config.h" "$prefix/include/fribidi/"
fi
plain_library fribidi libfribidi.a "-DFRIBIDI_LIB_STATIC -DHAVE_STDLIB_H=1 -DHAVE_STRING_H=1 -DHAVE_STRINGIZE=1 -I$cache/build/fribidi-config -I$fribidi/lib" \
  "$fribidi"/lib/fribidi*.c

# stb: only the two parts the game uses (image load and write), compiled as Debian's libstb does.
stb="$(fetch_source libstb)"
if [ ! -f "$cache/build/stb.done" ]; then
  mkdir -p "$prefix/include/stb"
  cp "$stb"/stb_image.h "$stb"/stb_image_write.h "$prefix/include/stb/"
  printf '#define STB_IMAGE_IMPLEMENTATION\n#include "stb_image.h"\n' >"$cache/build/stb_image.c"
  printf '#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include "stb_image_write.h"\n' >"$cache/build/stb_image_write.c"
fi
plain_library stb libstb.a "-I$stb" "$cache/build/stb_image.c" "$cache/build/stb_image_write.c"

# ICU's common library only: upper-casing by language and the East Asian Width property read tables
# compiled into it, so no data file ships (the stub data library stands in for it).
icu="$(fetch_source icu)/source"
if [ ! -f "$cache/build/icu.done" ]; then
  mkdir -p "$prefix/include/unicode"
  cp "$icu"/common/unicode/*.h "$prefix/include/unicode/"
fi
plain_library icu libicuuc.a "-std=c++17 -x c++ -DU_COMMON_IMPLEMENTATION -DU_STATIC_IMPLEMENTATION -DU_USING_ICU_NAMESPACE=0 -I$icu/common" \
  "$icu"/common/*.cpp "$icu"/stubdata/stubdata.cpp

# nlohmann-json is headers only: the Debian package's headers serve as they are.
mkdir -p "$prefix/include"
[ -d "$prefix/include/nlohmann" ] || cp -r /usr/include/nlohmann "$prefix/include/"

# pkg-config files for the libraries built without their own build system, so the game's CMake finds
# every library the same way on the desktop and in the browser.
mkdir -p "$prefix/lib/pkgconfig"
pc() {  # name cflags libs [requires]
  printf 'Name: %s\nDescription: %s for the browser\nVersion: 0\nRequires: %s\nCflags: %s\nLibs: %s\n' \
    "$1" "$1" "${4:-}" "$2" "$3" >"$prefix/lib/pkgconfig/$1.pc"
}
pc harfbuzz "-I$prefix/include/harfbuzz" "-L$prefix/lib -lharfbuzz" freetype2
pc fribidi "-I$prefix/include/fribidi -DFRIBIDI_LIB_STATIC" "-L$prefix/lib -lfribidi"
pc stb "-I$prefix/include" "-L$prefix/lib -lstb"
pc icu-uc "-I$prefix/include" "-L$prefix/lib -licuuc"
pc sdl2 "-I$prefix/include/SDL2 -D_REENTRANT" "-L$prefix/lib -lSDL2"

echo "build-web: libraries ready in $prefix ($(( $(date +%s) - started )) s)"
[ "$libraries_only" = 1 ] && exit 0

# -O2 and no debug info: a shorter build and a smaller wasm than the -O3 of a plain Release.
emcmake cmake -S "$root" -B "$root/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DZORVIK_WEB_PREFIX="$prefix" >"$cache/build/game-configure.log" 2>&1 ||
  { tail -30 "$cache/build/game-configure.log"; exit 1; }
ninja -C "$root/build-web" -j"$jobs" zorvik
echo "build-web: $root/build-web/web/index.html"
