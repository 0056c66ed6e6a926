#!/usr/bin/env bash
# Sets up the dependencies, builds the programs and libraries (the tests and benchmarks are built by
# scripts/test.sh) and runs the main job: quor-runtime's build information,
# the stadium template's scene audit, one rule-model audit and the stadium template exported into a game
# archive; then, when a display is there, the studio opens on the stadium template (closing its window ends
# it), else the archive plays as a headless smoke run.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then bash scripts/setup-deps.sh; else sudo bash scripts/setup-deps.sh; fi
CMAKE_ARGS="${CMAKE_ARGS:-} -DBUILD_TESTING=OFF" bash scripts/build.sh
runtime="${BUILD_DIR:-build}/runtime/quor-runtime"
"$runtime" --info-json
status=0
"$runtime" --audit-template stadium || status=$?
# 8: the mode is not in this build yet; 10: the audit found problems (it printed them above).
case $status in 0|8|10) ;; *) exit "$status" ;; esac
"$runtime" --setpiece-audit free-kick

# The software Vulkan driver (no GPU needed) and the libraries the setup installed under /usr/local.
[ -f /usr/local/share/quor-deps/env.sh ] && source /usr/local/share/quor-deps/env.sh
archive=$("${BUILD_DIR:-build}/runtime/quor-export-template" stadium "${BUILD_DIR:-build}/stadium-export")
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "${BUILD_DIR:-build}/editor/QuorGameStudio"
else
  "$runtime" --pak "$archive" --platform linux-x64 --smoke-frames 120
fi
