#!/usr/bin/env bash
# Sets up the dependencies, builds the programs, the tests and the benchmarks, and runs every test.
# SANITIZE=1 builds and tests with ASan+UBSan instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then bash scripts/setup-deps.sh; else sudo bash scripts/setup-deps.sh; fi
source /usr/local/share/quor-deps/env.sh
if [ "${SANITIZE:-0}" = 1 ]; then
  export BUILD_DIR=${BUILD_DIR:-build-asan} CMAKE_ARGS="${CMAKE_ARGS:-} -DQUOR_SANITIZE=ON"
fi
CMAKE_ARGS="${CMAKE_ARGS:-} -DBUILD_TESTING=ON" bash scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
