#!/usr/bin/env bash
# Runs a command on a virtual X display of its own. The X server picks a free display number itself
# (-displayfd) and takes its lock before it answers, so any number of these start side by side without two
# racing for one number (as `xvfb-run -a` can). The server keeps its state between clients (-noreset) and
# stops with the command, whose exit status this returns.
# Usage: run-on-own-display.sh <width>x<height>x<depth> <command> [arguments...]
set -uo pipefail
if [ $# -lt 2 ]; then
  echo "usage: run-on-own-display.sh <width>x<height>x<depth> <command> [arguments...]" >&2
  exit 2
fi
screen=$1
shift
if ! command -v Xvfb >/dev/null; then
  echo "run-on-own-display.sh: Xvfb not found: install it (scripts/setup-deps.sh installs xvfb)" >&2
  exit 2
fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/quor-display.XXXXXX") || exit 1
Xvfb -displayfd 3 -screen 0 "$screen" -noreset -nolisten tcp 3>"$dir/display" 2>"$dir/server.log" &
server=$!
child=""
stop() {
  [ -n "$child" ] && kill "$child" 2>/dev/null
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap 'stop; exit 143' TERM INT HUP

# The server writes its display number once it takes connections; a loaded machine may take a while.
number=""
for ((i = 0; i < 1200; ++i)); do
  if [ -s "$dir/display" ]; then
    read -r number <"$dir/display"
    break
  fi
  if ! kill -0 "$server" 2>/dev/null; then
    break
  fi
  sleep 0.05
done
if [ -z "$number" ]; then
  echo "run-on-own-display.sh: the X server did not start: $(tail -n 3 "$dir/server.log" | tr '\n' ' ')" >&2
  stop
  exit 1
fi

DISPLAY=":$number" "$@" &
child=$!
wait "$child"
status=$?
child=""
stop
exit "$status"
