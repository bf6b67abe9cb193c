#!/usr/bin/env bash
# Installs what is missing, builds Gravewatch and plays it in a window.
# With no display it says so and runs the game for a few seconds off screen,
# then prints where the screenshot of its last frame was written.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target gravewatch

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/src/gravewatch "$@"
fi

shot="${TMPDIR:-/tmp}/gravewatch-$(date +%Y%m%d-%H%M%S).png"
echo "play: no display found (DISPLAY and WAYLAND_DISPLAY are unset); running the game off screen for 5 seconds instead."
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./build/src/gravewatch --frames 300 --screenshot "$shot" "$@"
echo "play: screenshot of the last frame: $shot"
