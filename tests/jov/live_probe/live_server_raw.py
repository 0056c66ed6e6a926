#!/usr/bin/env python3
"""Raw-socket clients against the live-game server: what curl cannot send. Prints "ok NAME" or
"FAIL NAME: detail" per check and exits 1 when any failed.

  live_server_raw.py PORT HEAD_DEADLINE_SECONDS CAP
"""
import socket
import sys
import time

PORT = int(sys.argv[1])
HEAD_DEADLINE = float(sys.argv[2])
CAP = int(sys.argv[3])
failures = 0


def report(name, ok, detail=""):
    global failures
    if ok:
        print("ok " + name)
    else:
        failures += 1
        print("FAIL %s: %s" % (name, detail))


def connect():
    s = socket.create_connection(("127.0.0.1", PORT), timeout=10)
    return s


def read_all(s, limit=10.0):
    s.settimeout(limit)
    data = b""
    try:
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
    except socket.timeout:
        data += b"<timeout>"
    except ConnectionResetError:
        data += b"<reset>"
    return data


def exchange(raw, half_close=True):
    s = connect()
    try:
        s.sendall(raw)
        if half_close:
            s.shutdown(socket.SHUT_WR)
    except OSError:  # the server closed first (a head it would not read to the end)
        pass
    data = read_all(s)
    s.close()
    return data


def body_of(resp):
    return resp.split(b"\r\n\r\n", 1)[1] if b"\r\n\r\n" in resp else b""


def status_of(resp):
    return resp.split(b"\r\n", 1)[0].decode("latin-1")


host = ("Host: 127.0.0.1:%d\r\n" % PORT).encode()

# A body announced as 100 bytes of which 50 arrive before the client stops sending.
r = exchange(b"PUT /quor-studio/workspace.json HTTP/1.1\r\n" + host + b"Content-Length: 100\r\n\r\n" + b"{" * 50)
report("put_truncated", body_of(r) == b'{"ok":false,"error":"truncated"}', r[:200])

# More bytes than announced: the body is the announced ten (no JSON object), the rest is not read as body.
r = exchange(b"POST /quor-studio/commands.json HTTP/1.1\r\n" + host + b"Content-Length: 10\r\n\r\n" +
             b'{"type":"t","payload":1}')
report("post_longer_than_announced", body_of(r) == b'{"ok":false,"error":"invalid_json"}', r[:200])
r = exchange(b"POST /quor-studio/telemetry.json HTTP/1.1\r\n" + host + b"Content-Length: 2\r\n\r\n" +
             b"{}\r\nGET / HTTP/1.1\r\n" + host + b"\r\n")
report("post_then_pipelined_get", body_of(r) == b'{"ok":true,"format":"QUORJOV_TELEMETRY_V1"}', r[:200])

# A 21-digit Content-Length saturates instead of wrapping into the limit.
for path, code in ((b"/quor-studio/commands.json", b"invalid_length"),
                   (b"/quor-studio/workspace.json", b"invalid_length"),
                   (b"/quor-studio/telemetry.json", b"invalid_telemetry")):
    method = b"PUT" if b"workspace" in path else b"POST"
    r = exchange(method + b" " + path + b" HTTP/1.1\r\n" + host + b"Content-Length: 18446744073709551617\r\n\r\n{}")
    report("huge_content_length " + path.decode(), body_of(r) == b'{"ok":false,"error":"' + code + b'"}', r[:200])

# Without Content-Length.
r = exchange(b"POST /quor-studio/commands.json HTTP/1.1\r\n" + host + b"\r\n")
report("post_without_length", body_of(r) == b'{"ok":false,"error":"invalid_length"}', r[:200])
r = exchange(b"POST /quor-studio/telemetry.json HTTP/1.1\r\n" + host + b"\r\n")
report("telemetry_without_length", body_of(r) == b'{"ok":false,"error":"invalid_telemetry"}', r[:200])

# Malformed heads are closed without an answer.
for name, raw in (("no_target", b"GET\r\n\r\n"), ("empty_line", b"\r\n\r\n"),
                  ("oversized_head", b"GET / HTTP/1.1\r\nX: " + b"a" * 70000)):
    r = exchange(raw)
    report("silent_close " + name, r in (b"", b"<reset>"), r[:100])

# A request line ending in CR LF without a version still works; lower-case methods are not GET.
r = exchange(b"GET /\r\n" + host + b"\r\n")
report("crlf_request_line", status_of(r) == "HTTP/1.1 200 OK", r[:100])
r = exchange(b"get / HTTP/1.1\r\n" + host + b"\r\n")
report("lower_case_method", status_of(r) == "HTTP/1.1 405 Method Not Allowed" and body_of(r) == b"Method Not Allowed",
       r[:200])
# An absolute-form target is served as its path when it names this server (its host stands for Host).
r = exchange(b"GET http://127.0.0.1:%d/ten.txt HTTP/1.1\r\n" % PORT + host + b"\r\n")
report("absolute_form_target", status_of(r) == "HTTP/1.1 200 OK" and body_of(r) == b"0123456789", r[:100])
r = exchange(b"GET http://127.0.0.1/index.html HTTP/1.1\r\n" + host + b"\r\n")
report("absolute_form_other_host", status_of(r) == "HTTP/1.1 403 Forbidden", r[:100])
r = exchange(b"GET /ten.txt HTTP/1.1\r\n\r\n")
report("http11_without_host", status_of(r) == "HTTP/1.1 400 Bad Request", r[:100])
r = exchange(b"GET /index.html%00.png HTTP/1.1\r\n" + host + b"\r\n")
report("nul_in_path", status_of(r) == "HTTP/1.1 404 Not Found", r[:100])
r = exchange(b"GET / HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nHost: evil.example\r\n\r\n" % PORT)
report("second_host", status_of(r) == "HTTP/1.1 400 Bad Request", r[:100])

# A silent client and a slow one (a byte at a time, each well inside any per-read time-out) are both
# closed by the overall head deadline, without an answer.
start = time.monotonic()
s = connect()
r = read_all(s, HEAD_DEADLINE + 8)
elapsed = time.monotonic() - start
report("silent_client_closed", r == b"" and elapsed < HEAD_DEADLINE + 5, "%r after %.2fs" % (r[:50], elapsed))
s.close()

start = time.monotonic()
s = connect()
s.settimeout(0.2)
closed = False
answer = b""
for byte in b"GET /index.html HTTP/1.1\r\nX-Slow: " + b"z" * 200:
    try:
        s.send(bytes([byte]))
    except (BrokenPipeError, ConnectionResetError):
        closed = True
        break
    try:
        chunk = s.recv(100)
        if chunk == b"":
            closed = True
            break
        answer += chunk
    except socket.timeout:
        pass
    if time.monotonic() - start > HEAD_DEADLINE + 8:
        break
elapsed = time.monotonic() - start
report("slow_client_closed", closed and answer == b"" and elapsed < HEAD_DEADLINE + 5,
       "closed=%s after %.2fs" % (closed, elapsed))
s.close()

# Far more idle connections than the cap: none makes the server hang, and once the idle ones have run
# out of time the server answers again.
idle = []
for _ in range(CAP * 4):
    try:
        idle.append(connect())
    except OSError:
        break
probe = connect()
probe.sendall(b"GET /ten.txt HTTP/1.1\r\n" + host + b"\r\n")
start = time.monotonic()
r = read_all(probe, 5.0)
report("over_cap_not_hanging", not r.endswith(b"<timeout>"), r[:80])
probe.close()
time.sleep(HEAD_DEADLINE + 0.5)
start = time.monotonic()
r = exchange(b"GET /ten.txt HTTP/1.1\r\n" + host + b"\r\n")
report("served_after_idle_expired", body_of(r) == b"0123456789", r[:80])
for s in idle:
    s.close()

# A client that never reads a large answer is dropped by the send time-out; the server keeps serving.
s = connect()
s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
s.sendall(b"GET /big.bin HTTP/1.1\r\n" + host + b"\r\n")
time.sleep(0.3)
r = exchange(b"GET /ten.txt HTTP/1.1\r\n" + host + b"\r\n")
report("served_while_a_reader_stalls", body_of(r) == b"0123456789", r[:80])
s.close()

sys.exit(1 if failures else 0)
