#!/usr/bin/env python3
"""Reads one CMake target's sources with clang++ -fsyntax-only, from the compile commands CMake wrote.

usage: clang-syntax-check.py COMPILE_COMMANDS TARGET SOURCE_DIR

Each of the target's commands (its unity batches, or its files) runs again with clang++ in place of the compiler,
no output file and the shared precompiled header's text included as plain source (g++'s precompiled form is
not clang's). Runs through ccache when it is installed, so a rerun reads only what changed. Prints clang's
errors and exits 1 when clang refuses a source; exits 77 (a skip for CTest) without clang++.
"""
import json
import os
import shlex
import shutil
import subprocess
import sys

CLANG_NAMES = ["clang++", "clang++-19", "clang++-18", "clang++-17", "clang++-16", "clang++-15", "clang++-14"]


def clang_command(command, clang):
    """The compile command `command` (a list) as a clang++ syntax check."""
    out = [clang]
    args = iter(command[1:])
    for arg in args:
        if arg in ("-o", "-c"):
            if arg == "-o":
                next(args, None)
            continue
        if arg == "-include":
            out += ["-Xclang", "-include", "-Xclang", next(args, "")]
            continue
        if arg == "-Winvalid-pch":
            continue
        out.append(arg)
    return out + ["-fsyntax-only", "-Wno-unknown-warning-option", "-w"]


def main(argv):
    if len(argv) == 2 and argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0
    if len(argv) != 4 or not all(argv[1:]):
        print("clang-syntax-check: expected COMPILE_COMMANDS TARGET SOURCE_DIR, none empty (see --help)", file=sys.stderr)
        return 2
    commands_path, target, source_dir = argv[1:]
    clang = next((p for p in map(shutil.which, CLANG_NAMES) if p), None)
    if clang is None:
        print("clang++ not found: install clang (scripts/setup-deps.sh) to run the clang syntax check")
        return 77
    try:
        with open(commands_path, encoding="utf-8") as f:
            entries = json.load(f)
    except (OSError, ValueError) as e:
        print(f"clang-syntax-check: cannot read {commands_path}: {e}; configure the build first", file=sys.stderr)
        return 2
    marker = f"CMakeFiles/{target}.dir/"
    mine = []
    for entry in entries:
        command = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        output = entry.get("output") or next((b for a, b in zip(command, command[1:]) if a == "-o"), "")
        if marker in output:
            mine.append((entry, command))
    if not mine:
        print(f"clang-syntax-check: no compile commands of {target} in {commands_path}; reconfigure the build",
              file=sys.stderr)
        return 2
    env = dict(os.environ)
    launcher = []
    ccache = shutil.which("ccache")
    if ccache:
        launcher = [ccache]
        env.update({"CCACHE_SLOPPINESS": "pch_defines,time_macros,include_file_mtime,include_file_ctime",
                    "CCACHE_BASEDIR": source_dir, "CCACHE_NOHASHDIR": "1"})
    failed = 0
    for entry, command in mine:
        run = subprocess.run(launcher + clang_command(command, clang), cwd=entry["directory"], env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            failed += 1
            print(f"clang++ refuses {entry['file']} (of {target}):")
            print("\n".join(run.stdout.splitlines()[:80]))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
