#!/usr/bin/env bash
# Configures and builds the project into build/ (or $BUILD_DIR). Assumes the dependencies are installed.
set -euo pipefail
cd "$(dirname "$0")/.."
ENV_FILE=/usr/local/share/quor-deps/env.sh
[ -f "$ENV_FILE" ] && source "$ENV_FILE"
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} ${CMAKE_ARGS:-} >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"
