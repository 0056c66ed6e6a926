#!/usr/bin/env python3
"""The live-game server in a process that may open 256 descriptors at once, flooded by clients that hold
places, sockets and files (idle ones, half heads, answers nobody reads): every real GET asked meanwhile (30
downloads and 60 small files) is answered 200 whole or 503 with a Retry-After, never 404 and never left
waiting; once the flood is gone, GETs are answered 200 again. Twice: with few other descriptors in the
process, and with it holding so many that accepts and opens fail for want of descriptors below the cap.

  live_server_descriptors.py PROBE
"""
import os
import resource
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

PROBE = sys.argv[1]
FLOOD = 300
DOWNLOADS = 30
SMALL = 60
WAIT_S = 30.0  # a hang guard only: a real GET left waiting this long fails the test


def ask(port, path):
    """One GET on a fresh connection: (status line, head, body), or ("<time-out>" or the error, "", b"").
    At the cap a connection whose head the server has not read yet may be cut to make room for an answer,
    however lately it connected, and a loaded machine can hold a client between its connect and its send:
    a connection reset before any byte of an answer is asked again once, as a browser does."""
    for attempt in range(2):
        got = bytearray()
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=WAIT_S) as s:
                s.settimeout(WAIT_S)
                s.sendall(b"GET %s HTTP/1.1\r\nHost: 127.0.0.1:%d\r\n\r\n" % (path.encode(), port))
                while True:
                    chunk = s.recv(65536)
                    if not chunk:
                        break
                    got += chunk
            break
        except socket.timeout:
            return "<time-out>", "", b""
        except ConnectionResetError as e:
            if got or attempt == 1:
                return "<%s>" % e, "", b""
        except OSError as e:
            return "<%s>" % e, "", b""
    head, _, body = bytes(got).partition(b"\r\n\r\n")
    text = head.decode("latin-1")
    return text.split("\r\n", 1)[0], text, body


def run(project, hold):
    failures = []
    # The flood's unread answers make room after 3 s without a byte taken; a real download held up that long
    # on a loaded machine is not what the test is about.
    probe = subprocess.Popen(
        [PROBE, "--root", project, "--workspace", os.path.join(project, "ws", "w.json"), "--nofile", "256",
         "--hold-fds", str(hold), "--stall-ms", "3000", "--send-ms", "20000", "--rate", "1"],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        base = probe.stdout.readline().strip()
        if not base.startswith("http://"):
            return ["hold %d: the probe did not start" % hold]
        port = int(base.rsplit(":", 1)[1])
        host = b"Host: 127.0.0.1:%d\r\n" % port
        openers = [b"", b"GET /ten.txt HTTP/1.1\r\n" + host, b"GET /big.bin HTTP/1.1\r\n" + host + b"\r\n"]
        flood = []
        stop = threading.Event()

        def flood_loop():
            i = 0
            while not stop.is_set() and i < FLOOD:
                try:
                    s = socket.socket()
                    s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
                    s.settimeout(5)
                    s.connect(("127.0.0.1", port))
                    s.setblocking(False)
                    if openers[i % 3]:
                        s.send(openers[i % 3])
                    flood.append(s)
                except OSError:
                    pass
                i += 1

        results = []
        lock = threading.Lock()

        def real(path, expected):
            status, head, body = ask(port, path)
            with lock:
                results.append((path, status, head, body, expected))

        flooder = threading.Thread(target=flood_loop)
        flooder.start()
        reals = [threading.Thread(target=real, args=("/f%d.bin" % i, files[i])) for i in range(DOWNLOADS)]
        reals += [threading.Thread(target=real, args=("/ten.txt", b"0123456789")) for _ in range(SMALL)]
        for t in reals:
            t.start()
        for t in reals:
            t.join()
        stop.set()
        flooder.join()
        counts = {}
        for path, status, head, body, expected in results:
            counts[status] = counts.get(status, 0) + 1
            if status == "HTTP/1.1 200 OK":
                if body != expected:
                    failures.append("hold %d: %s answered 200 with %d bytes of %d" % (hold, path, len(body), len(expected)))
            elif status == "HTTP/1.1 503 Service Unavailable":
                if "\r\nRetry-After: 1" not in head:
                    failures.append("hold %d: %s answered 503 without a Retry-After" % (hold, path))
            else:
                failures.append("hold %d: %s answered %s" % (hold, path, status))
        if counts.get("HTTP/1.1 200 OK", 0) == 0:
            failures.append("hold %d: no real GET answered 200 (%s)" % (hold, counts))
        for s in flood:
            s.close()
        # The flood gone, the server answers in full again (a 503 only while the closes are still on their way).
        for i in range(10):
            for attempt in range(50):
                status, _, body = ask(port, "/ten.txt")
                if status != "HTTP/1.1 503 Service Unavailable":
                    break
                time.sleep(0.1)
            if status != "HTTP/1.1 200 OK" or body != b"0123456789":
                failures.append("hold %d: after the flood, GET %d answered %s" % (hold, i, status))
        print("hold %d: %s" % (hold, ", ".join("%s x%d" % kv for kv in sorted(counts.items()))))
    finally:
        probe.stdin.close()
        try:
            probe.wait(timeout=20)
        except subprocess.TimeoutExpired:
            probe.kill()
            failures.append("hold %d: the probe did not stop" % hold)
    if probe.returncode not in (0, None):
        failures.append("hold %d: probe exit status %s" % (hold, probe.returncode))
    return failures


soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
if hard != resource.RLIM_INFINITY and hard < FLOOD + DOWNLOADS + SMALL + 64:
    print("skipped: this process may open only %d descriptors" % hard)
    sys.exit(0)
resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
work = tempfile.mkdtemp()
try:
    dist = os.path.join(work, "client", "dist")
    os.makedirs(dist)
    with open(os.path.join(dist, "index.html"), "w") as f:
        f.write("<!doctype html>")
    with open(os.path.join(dist, "ten.txt"), "w") as f:
        f.write("0123456789")
    with open(os.path.join(dist, "big.bin"), "wb") as f:
        f.write(b"x" * (8 << 20))
    files = []
    for i in range(DOWNLOADS):
        data = bytes((i * 7 + k * 131) & 0xFF for k in range(256 * 1024))
        files.append(data)
        with open(os.path.join(dist, "f%d.bin" % i), "wb") as f:
            f.write(data)
    failures = run(work, 0) + run(work, 200)
finally:
    shutil.rmtree(work, ignore_errors=True)
for line in failures:
    print("FAIL " + line)
sys.exit(1 if failures else 0)
