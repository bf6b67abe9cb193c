#!/usr/bin/env bash
# Installs the Debian packages Gravewatch builds, runs and tests with.
# Packages already present are skipped; with nothing missing, apt is not touched.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libstb-dev fonts-dejavu-core
  libgl-dev libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0 xvfb xauth xdotool
  librecast-dev libbullet-dev libsqlite3-dev sqlite3 libcurl4-openssl-dev libcpp-httplib-dev
  nlohmann-json3-dev libspdlog-dev libfmt-dev libglm-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
