#!/usr/bin/env bash
# Sets up the dependencies, builds everything and runs the main job: quor-runtime's build information,
# the stadium template's scene audit and one rule-model audit.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then bash scripts/setup-deps.sh; else sudo bash scripts/setup-deps.sh; fi
bash scripts/build.sh
runtime="${BUILD_DIR:-build}/runtime/quor-runtime"
"$runtime" --info-json
status=0
"$runtime" --audit-template stadium || status=$?
# 8: the mode is not in this build yet; 10: the audit found problems (it printed them above).
case $status in 0|8|10) ;; *) exit "$status" ;; esac
"$runtime" --setpiece-audit free-kick
