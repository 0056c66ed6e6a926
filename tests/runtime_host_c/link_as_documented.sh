#!/usr/bin/env bash
# Links the C host test as the README shows a host program outside the build: through pkg-config, once
# with the static archive and once with the shared library, and runs both without LD_LIBRARY_PATH.
# Usage: link_as_documented.sh CC PKG_CONFIG_DIR HOST_SOURCE ARCHIVE OUT_DIR
set -euo pipefail
cc=$1 pc_dir=$2 source=$3 archive=$4 out=$5
export PKG_CONFIG_PATH=$pc_dir
unset LD_LIBRARY_PATH
mkdir -p "$out"
rm -f "$out/host_static" "$out/host_shared"

# The two link lines of the README.
"$cc" "$source" -o "$out/host_static" $(pkg-config --cflags --libs quor-runtime-host-static)
"$cc" "$source" -o "$out/host_shared" $(pkg-config --cflags --libs quor-runtime-host)

"$out/host_static" "$archive"
"$out/host_shared" "$archive"

# The static host carries the library; the shared one needs it by its versioned soname.
if readelf -d "$out/host_static" | grep -q 'libquor_runtime_host'; then
  echo "the static host depends on the shared library" >&2
  exit 1
fi
readelf -d "$out/host_shared" | grep -q 'NEEDED.*\[libquor_runtime_host\.so\.2\]' || {
  echo "the shared host does not name libquor_runtime_host.so.2" >&2
  exit 1
}
readelf -d "$pc_dir/libquor_runtime_host.so" | grep -q 'SONAME.*\[libquor_runtime_host\.so\.2\]' || {
  echo "the shared library has no versioned soname" >&2
  exit 1
}
echo "linked and ran the static and the shared host"
