#!/bin/sh
# Runs one compile through ccache. A precompiled header is written fresh: while an earlier .gch
# of it lies beside its header, the preprocessor would read that one instead of the header's text,
# so the cache would be asked by a key that no longer says what the header holds and could hand
# back another checkout's header, compiled from other sources.
ccache=$1
shift
header=0 out=
prev=
for arg in "$@"; do
  case "$prev" in
    -x) [ "$arg" = c++-header ] && header=1 ;;
    -o) out=$arg ;;
  esac
  prev=$arg
done
if [ "$header" = 1 ] && [ -n "$out" ]; then
  rm -f "$out"
  # Keyed by the bytes of the files it reads, as the compiler lists them: a key from the preprocessed text
  # would leave out a change to comments alone, and a header compiled before it would come back recording the
  # old file, which the compiler then no longer takes for the one included again (its "#pragma once" fails).
  export CCACHE_DEPEND=1
fi
CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_NOHASHDIR=1 \
  exec "$ccache" "$@"
