#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need. Safe to run again.
set -euo pipefail
packages=(
  build-essential clang libclang-rt-14-dev cmake ninja-build pkg-config git
  libsdl2-dev libbullet-dev libharfbuzz-dev libfreetype-dev libfribidi-dev libstb-dev
  fonts-noto-core fonts-noto-cjk xvfb xauth xdotool imagemagick
  libcurl4-openssl-dev libpugixml-dev libicu-dev nlohmann-json3-dev libsqlite3-dev libpq-dev
  libboost-dev libboost-system-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev ffmpeg
  postgresql curl
  nginx-light wrk
  redis-server  # the own-rank benchmark compares with it; the server never uses it
  emscripten dpkg-dev chromium  # the browser build (its libraries from Debian's sources) and its test
)
# The browser test's driver comes from npm: any node with its npm will do, Debian's or another.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
