#!/usr/bin/env python3
"""What one edit costs to rebuild: for each source file named, the file is touched and a copy of a build brings
itself up to date with `ninja -jN`, the compiler cache off. Prints one row per file: the CPU seconds (user + sys) and
wall seconds of its own compiles run again alone (the unit or unity batch that holds it, in every target that
compiles it), and of the whole rebuild (compiles and links), with the number of links, and the load average before
the rebuild. Not a test: the figures depend on the machine and its load.

  edit_rebuild.py [--build DIR] [--copy DIR] [--jobs N] [--keep] FILE ...
    --build DIR   the build to copy (default build/, already up to date)
    --copy DIR    where the copy goes, beside the build (default a fresh folder there, removed afterwards unless
                  --keep); a folder that already holds a copy is used as it is
    --jobs N      ninja's jobs for each rebuild (default 5)

The copy keeps every object and its time stamps, so only what the edit reaches is built again; each file's time
stamp is put back after its rebuild, so the build copied from does not rebuild it.
"""
import argparse
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time


def fail(message, code=1):
    print(f"edit_rebuild: {message}", file=sys.stderr)
    sys.exit(code)


def run_timed(args, cwd, env):
    """Runs a command to its end; returns (CPU seconds of it and its children, wall seconds, its output)."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    done = subprocess.run(args, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return cpu, wall, done.returncode, done.stdout


def keep_configuration(copy):
    """Takes the steps that configure the build again out of the copy's build.ninja: they name the build it was
    copied from by its absolute path, so the copy would configure that one, and the copy keeps the configuration it
    was copied with. Every other step is kept as it is, so nothing else is built again."""
    path = os.path.join(copy, "build.ninja")
    with open(path) as f:
        blocks = f.read().split("\n\n")
    kept = [b for b in blocks if not re.match(r"build \S*(build\.ninja|cmake\.verify_globs)\b[^\n]*: (RERUN_CMAKE|VERIFY_GLOBS)",
                                                b.strip())]
    if len(kept) == len(blocks):
        fail(f"{path} has no step that configures the build; is it a CMake build?")
    with open(path, "w") as f:
        f.write("\n\n".join(kept))


def main():
    parser = argparse.ArgumentParser(add_help=True, description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--copy")
    parser.add_argument("--jobs", type=int, default=5)
    parser.add_argument("--keep", action="store_true")
    parser.add_argument("files", nargs="+")
    opts = parser.parse_args()
    build = os.path.abspath(opts.build)
    if not os.path.isfile(os.path.join(build, "build.ninja")):
        fail(f"{opts.build} holds no build.ninja; build the project first (scripts/build.sh)", 2)
    sources = []
    for name in opts.files:
        path = os.path.abspath(name)
        if not os.path.isfile(path):
            fail(f"no file {name}; name source files from the source folder", 2)
        sources.append((name, path))

    env = dict(os.environ, CCACHE_DISABLE="1")
    # Beside the build it copies: the build names the sources by paths relative to its own folder.
    copy = os.path.abspath(opts.copy) if opts.copy else tempfile.mkdtemp(
        prefix=os.path.basename(build) + "-edit-rebuild-", dir=os.path.dirname(build))
    if os.path.dirname(copy) != os.path.dirname(build):
        fail(f"--copy {opts.copy} is not beside {opts.build}: the copy must sit in the same folder", 2)
    if not os.path.isfile(os.path.join(copy, "build.ninja")):
        # Time stamps kept: the copy is as up to date as the build it comes from.
        shutil.copytree(build, copy, symlinks=True, dirs_exist_ok=True)
        keep_configuration(copy)
    try:
        # The copy brought up to date first, the compiler cache allowed: nothing of it is measured.
        cpu, wall, code, out = run_timed(["ninja", "-C", copy, f"-j{opts.jobs}"], None, os.environ)
        if code != 0:
            fail(f"the copy of {opts.build} does not build:\n{out[-2000:]}")
        print(f"{'file':52} {'compile cpu':>11} {'wall':>6} {'rebuild cpu':>11} {'wall':>6} {'links':>5} {'load':>5}")
        for name, path in sources:
            stamp = os.stat(path)
            os.utime(path)
            try:
                load = os.getloadavg()[0]
                cpu, wall, code, out = run_timed(["ninja", "-C", copy, "-v", f"-j{opts.jobs}"], None, env)
                if code != 0:
                    fail(f"rebuild after touching {name} failed:\n{out[-2000:]}")
                ran = [line.split("] ", 1)[1] for line in out.splitlines() if line.startswith("[") and "] " in line]
                links = sum(1 for command in ran if " -c " not in command and " -o " in command)
                # The compiles that hold the file, again alone into a scratch object: the copy's own objects and
                # their time stamps stay as the rebuild left them.
                compile_cpu = compile_wall = 0.0
                scratch = os.path.join(copy, "edit_rebuild_scratch")
                for command in ran:
                    if " -c " not in command or " -o " not in command:
                        continue
                    alone = re.sub(r" -o \S+", f" -o {scratch}.o", command)
                    alone = re.sub(r" -MF \S+", f" -MF {scratch}.d", alone)
                    c_cpu, c_wall, c_code, c_out = run_timed(["sh", "-c", alone], copy, env)
                    if c_code != 0:
                        fail(f"compiling {name} alone failed:\n{c_out[-2000:]}")
                    compile_cpu += c_cpu
                    compile_wall += c_wall
                print(f"{name:52} {compile_cpu:11.1f} {compile_wall:6.1f} {cpu:11.1f} {wall:6.1f} {links:5} {load:5.1f}",
                      flush=True)
            finally:
                os.utime(path, ns=(stamp.st_atime_ns, stamp.st_mtime_ns))
    finally:
        if not opts.keep and not opts.copy:
            shutil.rmtree(copy, ignore_errors=True)


if __name__ == "__main__":
    main()
