#!/usr/bin/env bash
# Sets up the dependencies, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then bash scripts/setup-deps.sh; else sudo bash scripts/setup-deps.sh; fi
source /usr/local/share/quor-deps/env.sh
bash scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
