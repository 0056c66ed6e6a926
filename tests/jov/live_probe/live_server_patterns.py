#!/usr/bin/env python3
"""Real requests against the live-game server while other clients flood it in one pattern; run by hand
(not a test: the figures depend on the machine). Prints one line: the pattern, the flood rate, and the real
requests (one every 100 ms, the studio's telemetry GET and the page's file GET in turn) answered whole
within 5 s out of those sent.

  live_server_patterns.py PORT PATTERN RATE SECONDS
    PATTERN: idle | half | stalled | slow | unread | mixed
    RATE:    flood connections a second, or "max"
The server's web build must hold ten.txt ("0123456789") and big.bin (far larger than socket buffers).
"""
import collections
import resource
import socket
import sys
import threading
import time

PORT, PATTERN, RATE, SECONDS = int(sys.argv[1]), sys.argv[2], sys.argv[3], float(sys.argv[4])
HOST = b"Host: 127.0.0.1:%d\r\n" % PORT
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
KEEP = min(hard, 4096) - 100  # flood sockets held open at once; the oldest are closed beyond this

OPENERS = {
    "idle": b"",
    "half": b"GET /ten.txt HTTP/1.1\r\n" + HOST,
    "stalled": b"PUT /quor-studio/workspace.json HTTP/1.1\r\n" + HOST + b"Content-Length: 100\r\n\r\n{",
    "slow": b"GET /big.bin HTTP/1.1\r\n" + HOST + b"\r\n",
    "unread": b"GET /big.bin HTTP/1.1\r\n" + HOST + b"\r\n",
}
stop = threading.Event()
flood = collections.deque()
opened = 0


def flood_loop():
    global opened
    kinds = ["idle", "half", "stalled", "unread"] if PATTERN == "mixed" else [PATTERN]
    gap = 0.0 if RATE == "max" else 1.0 / float(RATE)
    next_at = time.monotonic()
    last_read = time.monotonic()
    while not stop.is_set():
        kind = kinds[opened % len(kinds)]
        try:
            s = socket.socket()
            s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
            s.settimeout(2)
            s.connect(("127.0.0.1", PORT))
            s.setblocking(False)
            if OPENERS[kind]:
                s.send(OPENERS[kind])
            flood.append((kind, s))
            opened += 1
        except OSError:
            pass
        while len(flood) > KEEP:
            flood.popleft()[1].close()
        if PATTERN == "slow" and time.monotonic() - last_read > 1.0:  # a kilobyte a second each
            last_read = time.monotonic()
            for _, s in list(flood):
                try:
                    s.recv(1024)
                except OSError:
                    pass
        if gap:
            next_at += gap
            delay = next_at - time.monotonic()
            if delay > 0:
                time.sleep(delay)


def real_request(path, expect):
    try:
        s = socket.create_connection(("127.0.0.1", PORT), timeout=5)
        s.sendall(b"GET " + path + b" HTTP/1.1\r\n" + HOST + b"\r\n")
        deadline = time.monotonic() + 5
        data = b""
        while time.monotonic() < deadline:
            s.settimeout(max(0.01, deadline - time.monotonic()))
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
        s.close()
        head, _, body = data.partition(b"\r\n\r\n")
        return head.startswith(b"HTTP/1.1 200 OK") and (expect is None or body == expect)
    except OSError:
        return False


results = []


def one(i):
    path, expect = ((b"/quor-studio/telemetry.json", None), (b"/ten.txt", b"0123456789"))[i % 2]
    results.append(real_request(path, expect))


flooder = threading.Thread(target=flood_loop, daemon=True)
flooder.start()
time.sleep(1.0)  # the flood first fills every place
threads = []
start = time.monotonic()
i = 0
while time.monotonic() - start < SECONDS:
    t = threading.Thread(target=one, args=(i,))
    t.start()
    threads.append(t)
    i += 1
    time.sleep(max(0.0, start + i * 0.1 - time.monotonic()))
for t in threads:
    t.join()
stop.set()
flooder.join()
print("%s rate=%s flood=%d real answered %d/%d" % (PATTERN, RATE, opened, sum(results), len(results)))
for _, s in flood:
    s.close()
