#!/usr/bin/env python3
"""The live-game server at its connection cap, on loopback: for each pattern of other clients and each
flood rate, two paced downloads (64 KB taken every 25 ms and every 100 ms) and a real GET every 100 ms.
Prints one table row per pattern, rate and build (the builds in turns, so the machine's load falls on all
alike): how far each download got, the real GETs answered (each waits up to 30 s, its connect included),
those answered within 5 s, the 99th-percentile time of all and that of the page's poll (the telemetry GETs,
half of them). With --nofiles, each cell once per descriptor limit of the server process (the probe's
--nofile), the builds in turns at each. Then the requests per second of each build next to Python's
http.server, as bench_live_link measures them in the same run (the server must stay at 5x or more).
With --puts N, instead: N workspace PUTs of a 100 KB document from clients that reset their connection
2 ms after the server's side has taken every byte of it, without reading an answer (4 clients at once),
and the server process's resident memory before, right after and once the writes are done, per 1,000 PUTs.
With --small N, instead: N rounds of wrk (keep-alive, 2 threads, 32 connections) GETting a 36-byte file from each
build in turn, its requests per second each round and the medians, beside the load average.
Not a test: the figures depend on the machine.

  live_server_flood.py [--seconds S] [--size MIB] [--patterns P,..] [--rates R,..] [--keep N]
                       [--nofiles N,..] [--puts N] [--small N] NAME=PROBE[:BENCH][@ARGS] ...
    PROBE: a jov_live_server_probe binary (tests/jov/live_probe), run with its default limits or ARGS
           (space-separated probe options, such as "--stall-ms 1000")
    BENCH: the bench_live_link binary of the same build (optional)
"""
import argparse
import fcntl
import os
import resource
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

PATTERNS = ["idle", "half", "stalled", "unread", "slow", "mixed"]
RATES = ["50", "max"]  # clients a second, as fast as connects go, or "held": --keep of them at once, held
CHUNK = 65536


def opener(kind, port):
    host = b"Host: 127.0.0.1:%d\r\n" % port
    return {
        "idle": b"",
        "half": b"GET /ten.txt HTTP/1.1\r\n" + host,
        "stalled": b"PUT /quor-studio/workspace.json HTTP/1.1\r\n" + host + b"Content-Length: 100\r\n\r\n{",
        "unread": b"GET /big.bin HTTP/1.1\r\n" + host + b"\r\n",
        "slow": b"GET /big.bin HTTP/1.1\r\n" + host + b"\r\n",
    }[kind]


class Flood:
    """Opens clients of one pattern at a rate (or as fast as connects go) and holds them open."""

    def __init__(self, port, pattern, rate, keep):
        self.port, self.pattern, self.keep = port, pattern, keep
        self.gap = 0.0 if rate in ("max", "held") else 1.0 / float(rate)
        self.held_once = rate == "held"  # `keep` clients opened as fast as connects go, then only held
        self.stop = threading.Event()
        self.held = []
        self.opened = 0
        self.thread = threading.Thread(target=self.run, daemon=True)

    def run(self):
        kinds = ["idle", "half", "stalled", "unread"] if self.pattern == "mixed" else [self.pattern]
        next_at = time.monotonic()
        last_read = time.monotonic()
        while not self.stop.is_set():
            if self.held_once and self.opened >= self.keep:
                self.stop.wait(0.05)
                continue
            kind = kinds[self.opened % len(kinds)]
            try:
                s = socket.socket()
                s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
                s.settimeout(2)
                s.connect(("127.0.0.1", self.port))
                s.setblocking(False)
                if opener(kind, self.port):
                    s.send(opener(kind, self.port))
                self.held.append(s)
                self.opened += 1
            except OSError:
                pass
            while len(self.held) > self.keep:
                self.held.pop(0).close()
            if self.pattern == "slow" and time.monotonic() - last_read > 1.0:  # a kilobyte a second each
                last_read = time.monotonic()
                for s in self.held:
                    try:
                        s.recv(1024)
                    except OSError:
                        pass
            if self.gap:
                next_at += self.gap
                delay = next_at - time.monotonic()
                if delay > 0:
                    time.sleep(delay)

    def finish(self):
        self.stop.set()
        self.thread.join()
        for s in self.held:
            s.close()


def paced_download(port, path, pause, size, result, key):
    """Takes the answer CHUNK bytes at a time with a pause after each; records the body bytes that came and
    whether they were the whole file, unchanged."""
    got = b""
    try:
        s = socket.create_connection(("127.0.0.1", port), timeout=10)
        s.sendall(b"GET " + path + b" HTTP/1.1\r\nHost: 127.0.0.1:%d\r\n\r\n" % port)
        s.settimeout(30)
        while True:
            chunk = s.recv(CHUNK)
            if not chunk:
                break
            got += chunk
            time.sleep(pause)
        s.close()
    except OSError as e:
        got += b"<" + type(e).__name__.encode() + b">"
    head, _, body = got.partition(b"\r\n\r\n")
    whole = head.startswith(b"HTTP/1.1 200") and len(body) == size and body == expected_bytes(size)
    result[key] = (whole, len(body))


_expected = {}


def expected_bytes(size):
    if size not in _expected:
        _expected[size] = bytes((i * 131 + i // 65521) & 0xFF for i in range(size))
    return _expected[size]


REAL_BOUND = 30.0


def p99_of(times):
    answered = sorted(t for t in times if t is not None)
    if len(answered) < len(times) * 0.99 or not answered:
        return "> %.0f s" % REAL_BOUND
    return "%.0f ms" % (1000 * answered[min(len(answered) - 1, int(len(times) * 0.99))])


def real_get(port, path, expect, times):
    start = time.monotonic()
    try:
        s = socket.create_connection(("127.0.0.1", port), timeout=REAL_BOUND)
        s.sendall(b"GET " + path + b" HTTP/1.1\r\nHost: 127.0.0.1:%d\r\n\r\n" % port)
        deadline = start + REAL_BOUND
        data = b""
        while time.monotonic() < deadline:
            s.settimeout(max(0.01, deadline - time.monotonic()))
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
        s.close()
        head, _, body = data.partition(b"\r\n\r\n")
        if head.startswith(b"HTTP/1.1 200 OK") and (expect is None or body == expect):
            times.append(time.monotonic() - start)
            return
    except OSError:
        pass
    times.append(None)


def one_cell(probe, extra, root, pattern, rate, seconds, size, keep):
    proc = subprocess.Popen([probe, "--root", root, "--web-dist", os.path.join(root, "dist")] + extra,
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    base = proc.stdout.readline().strip()
    port = int(base.rsplit(":", 1)[1])
    flood = Flood(port, pattern, rate, keep)
    flood.thread.start()
    time.sleep(1.0)  # the flood first fills every place
    downloads = {}
    threads = [threading.Thread(target=paced_download, args=(port, b"/paced.bin", pause, size, downloads, key))
               for key, pause in (("25ms", 0.025), ("100ms", 0.1))]
    for t in threads:
        t.start()
    times, polls = [], []
    getters = []
    start = time.monotonic()
    i = 0
    while time.monotonic() - start < seconds or any(t.is_alive() for t in threads):
        path, expect = ((b"/quor-studio/telemetry.json", None), (b"/ten.txt", b"0123456789"))[i % 2]
        g = threading.Thread(target=real_get, args=(port, path, expect, polls if i % 2 == 0 else times))
        g.start()
        getters.append(g)
        i += 1
        time.sleep(max(0.0, start + i * 0.1 - time.monotonic()))
        if time.monotonic() - start > 120:
            break
    for t in threads + getters:
        t.join()
    flood.finish()
    proc.stdin.close()
    proc.wait(timeout=30)
    poll_p99 = p99_of(polls)
    times += polls
    answered = [t for t in times if t is not None]
    quick = sum(1 for t in answered if t <= 5.0)
    return downloads, len(answered), quick, len(times), p99_of(times), poll_p99, flood.opened


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def resetting_puts(probe, extra, root, count):
    """RSS of the probe (KiB) before, right after `count` resetting PUTs, and once its writer is idle."""
    workspace = os.path.join(root, "ws", "w.json")
    proc = subprocess.Popen([probe, "--root", root, "--web-dist", os.path.join(root, "dist"), "--workspace",
                             workspace] + extra, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    port = int(proc.stdout.readline().strip().rsplit(":", 1)[1])
    notes = ",".join('"note %05d %s"' % (i, "x" * 40) for i in range(1800))
    sent = [0]
    lock = threading.Lock()

    def one(i):
        doc = ('{"format":"DUDUDER_IZIVOVEZO_V1","i":%d,"notes":[%s]}' % (i, notes)).encode()
        head = b"PUT /quor-studio/workspace.json HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nContent-Length: %d\r\n\r\n" % (
            port, len(doc))
        try:
            s = socket.create_connection(("127.0.0.1", port), timeout=10)
            s.sendall(head + doc)
            # The server has the document once nothing it was sent is left unread: the client waits for its
            # own bytes to be taken, then resets (no answer read).
            for _ in range(2000):
                if struct.unpack("i", fcntl.ioctl(s.fileno(), 0x5411, b"\0" * 4))[0] == 0:
                    break
                time.sleep(0.0005)
            time.sleep(0.002)
            s.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            s.close()
            with lock:
                sent[0] += 1
        except OSError:
            pass

    def worker(k):
        for i in range(k, count, 4):
            one(i)

    before = rss_kib(proc.pid)
    threads = [threading.Thread(target=worker, args=(k,)) for k in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    right_after = rss_kib(proc.pid)
    time.sleep(3.0)  # the writer stores what is left
    settled = rss_kib(proc.pid)
    proc.stdin.close()
    proc.wait(timeout=120)
    return before, right_after, settled, sent[0]


def small_rate(probe, extra, root, seconds):
    """wrk's requests per second on the 36-byte file, and its socket errors."""
    proc = subprocess.Popen([probe, "--root", root, "--web-dist", os.path.join(root, "dist")] + extra,
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    port = int(proc.stdout.readline().strip().rsplit(":", 1)[1])
    out = subprocess.run(["wrk", "-t2", "-c32", "-d%gs" % seconds, "http://127.0.0.1:%d/small.txt" % port],
                         capture_output=True, text=True, timeout=seconds + 60).stdout
    proc.stdin.close()
    proc.wait(timeout=30)
    rate, errors = 0.0, ""
    for line in out.splitlines():
        if line.startswith("Requests/sec:"):
            rate = float(line.split()[1])
        if "Socket errors" in line or "Non-2xx" in line:
            errors += line.strip() + " "
    return rate, errors.strip()


def small_rounds(builds, root, rounds, seconds):
    if not shutil.which("wrk"):
        sys.exit("live_server_flood.py: --small needs wrk (the Debian package wrk; scripts/setup-deps.sh installs it)")
    with open(os.path.join(root, "dist", "small.txt"), "wb") as f:
        f.write(b"x" * 35 + b"\n")
    names = [b.partition("=")[0] for b in builds]
    rates = {n: [] for n in names}
    print("| round | load | " + " | ".join("%s req/s" % n for n in names) + " |")
    print("|---" * (len(names) + 2) + "|")
    for i in range(rounds):
        row = []
        for build, name in zip(builds, names):
            paths, _, extra = build.partition("=")[2].partition("@")
            rate, errors = small_rate(paths.split(":")[0], extra.split(), root, seconds)
            rates[name].append(rate)
            row.append("%.0f%s" % (rate, " (%s)" % errors if errors else ""))
        print("| %d | %.1f | %s |" % (i + 1, os.getloadavg()[0], " | ".join(row)), flush=True)
    median = {n: sorted(v)[len(v) // 2] for n, v in rates.items()}
    first = median[names[0]]
    print("| median | | " + " | ".join("%.0f (%.2fx)" % (median[n], median[n] / first if first else 0) for n in names)
          + " |")


def describe(download, size):
    whole, got = download
    return "whole" if whole else "cut at %d KiB" % (got // 1024)


def throughput(bench):
    out = subprocess.run([bench, "2"], capture_output=True, text=True, timeout=300).stdout
    ours = python = None
    for line in out.splitlines():
        words = line.split()
        if line.strip().startswith("live-game server"):
            ours = float(words[2])
        if line.strip().startswith("python3 http.server") and len(words) > 3:
            python = float(words[2])
    return ours, python


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seconds", type=float, default=5.0, help="real GETs at least this long per cell")
    ap.add_argument("--size", type=int, default=4, help="MiB of each paced download")
    ap.add_argument("--patterns", default=",".join(PATTERNS))
    ap.add_argument("--rates", default=",".join(RATES))
    ap.add_argument("--keep", type=int, default=0, help="flood clients held open (default: all the limit allows)")
    ap.add_argument("--nofiles", default="", help="descriptor limits of the server process, each a row")
    ap.add_argument("--puts", type=int, default=0, help="measure memory under this many resetting PUTs instead")
    ap.add_argument("--small", type=int, default=0, help="time this many rounds of wrk on a 36-byte file instead")
    ap.add_argument("builds", nargs="+")
    args = ap.parse_args()
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    keep = args.keep or min(hard, 4096) - 200
    root = tempfile.mkdtemp(prefix="live_flood_")
    try:
        os.makedirs(os.path.join(root, "dist"))
        with open(os.path.join(root, "dist", "ten.txt"), "wb") as f:
            f.write(b"0123456789")
        with open(os.path.join(root, "dist", "index.html"), "wb") as f:
            f.write(b"<!doctype html>")
        with open(os.path.join(root, "dist", "big.bin"), "wb") as f:
            f.write(b"\0" * (32 << 20))
        if args.small:
            return small_rounds(args.builds, root, args.small, args.seconds)
        if args.puts:
            print("| build | PUTs sent | RSS before | right after | writes done | growth per 1,000 PUTs |")
            print("|---|---|---|---|---|---|")
            for build in args.builds:
                name, _, rest = build.partition("=")
                paths, _, extra = rest.partition("@")
                before, after, settled, sent = resetting_puts(paths.split(":")[0], extra.split(), root, args.puts)
                print("| %s | %d | %.1f MB | %.1f MB | %.1f MB | %.1f MB |" % (
                    name, sent, before / 1024, after / 1024, settled / 1024,
                    (max(after, settled) - before) / 1024 * 1000 / max(1, sent)), flush=True)
            return
        size = args.size << 20
        with open(os.path.join(root, "dist", "paced.bin"), "wb") as f:
            f.write(expected_bytes(size))
        print("| build | pattern | rate | descriptor limit | flood clients | 64 KB / 25 ms | 64 KB / 100 ms "
              "| real GETs answered | within 5 s | p99 | poll p99 |")
        print("|---|---|---|---|---|---|---|---|---|---|---|")
        nofiles = [n for n in args.nofiles.split(",") if n] or [""]
        for pattern in args.patterns.split(","):
            for rate in args.rates.split(","):
                for nofile in nofiles:
                    for build in args.builds:
                        name, _, rest = build.partition("=")
                        paths, _, extra = rest.partition("@")
                        probe = paths.split(":")[0]
                        extra = extra.split() + (["--nofile", nofile] if nofile else [])
                        downloads, ok, quick, asked, p99, poll_p99, opened = one_cell(
                            probe, extra, root, pattern, rate, args.seconds, size, keep)
                        print("| %s | %s | %s | %s | %d | %s | %s | %d/%d | %d/%d | %s | %s |" % (
                            name, pattern, rate + ("/s" if rate.isdigit() else ""), nofile or "as given", opened,
                            describe(downloads["25ms"], size), describe(downloads["100ms"], size), ok, asked,
                            quick, asked, p99, poll_p99), flush=True)
        print()
        for build in args.builds:
            name, _, rest = build.partition("=")
            parts = rest.partition("@")[0].split(":")
            if len(parts) > 1:
                ours, python = throughput(parts[1])
                if ours and python:
                    print("%s: %.0f req/s, python3 http.server %.0f req/s, ratio %.2fx" % (name, ours, python, ours / python))
                else:
                    print("%s: throughput not measured" % name)
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
