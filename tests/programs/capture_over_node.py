#!/usr/bin/env python3
"""Runs bench_render_frame's capture over a FIFO and a socket (and, as root, a device node of its own) in a
temporary folder: each run fails with one line naming the node, and the node stays what it was. Exit 77 (skipped)
when the machine has no WebGPU device."""
import os
import socket
import stat
import subprocess
import sys
import tempfile


def make_fifo(path):
    os.mkfifo(path, 0o600)
    return True


def make_socket(path):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.bind(path)
    s.close()
    return True


def make_device(path):
    if os.geteuid() != 0:
        return False
    os.mknod(path, 0o600 | stat.S_IFCHR, os.makedev(1, 7))  # the full device's numbers, in our own folder
    return True


NODES = (("a FIFO", make_fifo), ("a socket", make_socket), ("a device node", make_device))


def main():
    program = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory(prefix="capture-node-") as folder:
        for name, make in NODES:
            path = os.path.join(folder, "capture.png")
            if not make(path):
                continue
            before = os.lstat(path)
            run = subprocess.run([program, "1", path], capture_output=True, text=True, timeout=600)
            if "no WebGPU device" in run.stderr or "renderer not valid" in run.stderr:
                print("skipped: " + run.stderr.strip())
                return 77
            after = os.lstat(path)
            lines = run.stderr.strip().splitlines()
            if run.returncode == 0:
                failures.append(name + ": the capture answered success")
            if (after.st_mode, after.st_rdev, after.st_ino) != (before.st_mode, before.st_rdev, before.st_ino):
                failures.append(name + ": the node was replaced")
            if len(lines) != 1 or not lines[0].endswith("capture.png: not a regular file"):
                failures.append(name + ": not one line naming the node: " + run.stderr)
            if sorted(os.listdir(folder)) != ["capture.png"]:
                failures.append(name + ": left beside it: " + ", ".join(sorted(os.listdir(folder))))
            os.unlink(path)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
