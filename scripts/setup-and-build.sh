#!/usr/bin/env bash
# Sets up the dependencies and builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then bash scripts/setup-deps.sh; else sudo bash scripts/setup-deps.sh; fi
bash scripts/build.sh
