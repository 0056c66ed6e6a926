#!/usr/bin/env bash
# The live-game server under real clients: curl for every endpoint and for static files, Python for raw
# requests, and a load of 10,000 requests with 64 in parallel. Usage: live_server_clients.sh PROBE
set -uo pipefail
PROBE=$1
HERE=$(cd "$(dirname "$0")" && pwd)
T=$(mktemp -d)
export HOME=$T/home TZ=UTC
mkdir -p "$HOME"
FAILS=0
PROBE_PID=
cleanup() {
  [ -n "$PROBE_PID" ] && kill "$PROBE_PID" 2>/dev/null
  rm -rf "$T"
}
trap cleanup EXIT

fail() { echo "FAIL $*"; FAILS=$((FAILS + 1)); }
expect() {  # expect NAME ACTUAL EXPECTED
  if [ "$2" != "$3" ]; then fail "$1"; printf '  got:      %q\n  expected: %q\n' "$2" "$3"; fi
}

# --- fixture: a project with client/dist, a top-level public folder and dist as legacy media ---------
P=$T/project
mkdir -p "$P/client/dist/assets" "$P/public/engine" "$P/dist/licenses" "$P/dist/avatars" "$T/outside" \
         "$P/client/dist/.git"
printf '<!doctype html><title>live</title>\n' > "$P/client/dist/index.html"
printf '0123456789' > "$P/client/dist/ten.txt"
: > "$P/client/dist/empty.bin"
printf 'console.log(1)\n' > "$P/client/dist/assets/app.js"
printf 'x' > "$P/client/dist/a..b.js"
printf 'abc' > "$P/client/dist/SONG.MP3"
printf 'noext' > "$P/client/dist/noext"
printf 'SECRET=1\n' > "$P/client/dist/.env"
printf '[core]\n' > "$P/client/dist/.git/config"
printf 'outside secret' > "$T/outside/secret.txt"
ln -s "$T/outside/secret.txt" "$P/client/dist/leak.txt"
ln -s "$T/outside" "$P/client/dist/leakdir"
printf 'engine-public' > "$P/public/engine/x.js"
printf 'MIT' > "$P/dist/licenses/LICENSE.txt"
printf 'glb' > "$P/dist/avatars/a.glb"
printf 'legacy' > "$P/dist/other.txt"
head -c 8388608 /dev/zero > "$P/client/dist/big.bin"
WS=$T/ws/quor_jov_project.json

HEAD_S=1.5
coproc PROBE_IO { exec "$PROBE" --root "$P" --workspace "$WS" --head-ms 1500 --body-ms 1500 --send-ms 1500 --cap 64; }
PROBE_PID=$PROBE_IO_PID
read -r -t 10 B <&"${PROBE_IO[0]}" || { echo "FAIL probe did not start"; exit 1; }
PORT=${B##*:}
probe() { echo "$1" >&"${PROBE_IO[1]}"; read -r -t 10 REPLY <&"${PROBE_IO[0]}"; echo "$REPLY"; }
BASE_STATS=$(probe stats)
base_fds() { echo "$1" | sed 's/.*fds=\([0-9]*\).*/\1/'; }
base_threads() { echo "$1" | sed 's/.*threads=\([0-9]*\).*/\1/'; }
FDS0=$(base_fds "$BASE_STATS"); THREADS0=$(base_threads "$BASE_STATS")

C=(curl -s --max-time 10)
code() { "${C[@]}" -o /dev/null -w '%{http_code}' "$@"; }

# --- static files --------------------------------------------------------------------------------------
expect "root" "$("${C[@]}" -o /dev/null -w '%{http_code} %{content_type}' "$B/")" "200 text/html; charset=utf-8"
expect "root body" "$("${C[@]}" "$B/")" "$(cat "$P/client/dist/index.html")"
expect "head headers" "$("${C[@]}" -I "$B/ten.txt" | tr -d '\r')" "HTTP/1.1 200 OK
Content-Type: text/plain; charset=utf-8
Content-Length: 10
Accept-Ranges: bytes
Cache-Control: no-store, no-cache, must-revalidate
Pragma: no-cache
Connection: close"
expect "assets cache" "$("${C[@]}" -I "$B/assets/app.js" | tr -d '\r' | grep -E '^(Cache-Control|Pragma|Content-Type)')" \
  "Content-Type: application/javascript; charset=utf-8
Cache-Control: public, max-age=31536000, immutable"
while IFS='|' read -r range want_code want_body want_cr; do
  out=$("${C[@]}" -H "Range: $range" -D "$T/h" -w '|%{http_code}' "$B/ten.txt")
  cr=$(tr -d '\r' < "$T/h" | sed -n 's/^Content-Range: //p')
  expect "range [$range]" "$out|$cr" "$want_body|$want_code|$want_cr"
done <<'ROWS'
bytes=0-|206|0123456789|bytes 0-9/10
bytes=-4|206|6789|bytes 6-9/10
bytes=-0|200|0123456789|
bytes=7-3|200|0123456789|
bytes=9-|206|9|bytes 9-9/10
bytes=10-|416|Range Not Satisfiable|bytes */10
bytes=1000-|416|Range Not Satisfiable|bytes */10
bytes=2-3,5-6|200|0123456789|
bytes=5|200|0123456789|
Bytes=0-1|200|0123456789|
bytes=99999999999999999999999-|416|Range Not Satisfiable|bytes */10
bytes= 3 - 4 |206|34|bytes 3-4/10
ROWS
expect "empty file with range" "$("${C[@]}" -H 'Range: bytes=0-' -D - -o /dev/null "$B/empty.bin" | tr -d '\r' | grep -E '^(HTTP|Content-Length)')" \
  "HTTP/1.1 200 OK
Content-Length: 0"
# Resuming a download that is already whole: the server says nothing is left, and curl keeps the file.
"${C[@]}" -o "$T/ten.dl" "$B/ten.txt"
"${C[@]}" -C - -o "$T/ten.dl" "$B/ten.txt"
expect "resume a whole download" "$?:$(cat "$T/ten.dl")" "0:0123456789"
expect "mp3 capitals" "$("${C[@]}" -o /dev/null -w '%{content_type}' "$B/SONG.MP3")" "audio/mpeg"
expect "no extension" "$("${C[@]}" -o /dev/null -w '%{content_type}' "$B/noext")" "application/octet-stream"
expect "engine folder" "$("${C[@]}" "$B/engine/x.js")" "engine-public"
expect "licenses from legacy media" "$("${C[@]}" "$B/licenses/LICENSE.txt")" "MIT"
expect "avatars from legacy media" "$("${C[@]}" -w ' %{content_type}' "$B/avatars/a.glb")" "glb model/gltf-binary"
for path in /other.txt /x/../index.html /%2e%2e/index.html /a..b.js /leak.txt /leakdir/secret.txt /.env \
            /.git/config /%2eenv /%2Egit/config /assets /missing.js /client/dist/index.html; do
  expect "404 $path" "$(code --path-as-is "$B$path")" "404"
done
expect "404 body" "$("${C[@]}" "$B/a..b.js")" "Not Found: /a..b.js"
expect "404 head" "$("${C[@]}" -I "$B/missing" | tr -d '\r' | grep -E '^(HTTP|Content-Length|Content-Type)')" \
  "HTTP/1.1 404 Not Found
Content-Type: text/plain; charset=utf-8
Content-Length: 19"
expect "no secret served" "$("${C[@]}" --path-as-is "$B/leak.txt" "$B/leakdir/secret.txt" "$B/.env" "$B/.git/config" | grep -c -e 'outside secret' -e 'SECRET=' -e core)" "0"

# --- Host and Origin ---------------------------------------------------------------------------------
expect "foreign host" "$(code -H 'Host: evil.example' "$B/")" "403"
expect "foreign host json" "$("${C[@]}" -H "Host: evil.example:$PORT" "$B/quor-studio/telemetry.json")" \
  '{"ok":false,"error":"forbidden"}'
expect "localhost host" "$(code -H "Host: localhost:$PORT" "$B/")" "200"
expect "foreign origin post" "$(code -H 'Origin: http://evil.example' -X POST -H 'Content-Type: text/plain' \
  --data '{"type":"t"}' "$B/quor-studio/commands.json")" "403"
expect "null origin" "$(code -H 'Origin: null' "$B/quor-studio/workspace.json")" "403"
expect "own origin" "$(code -H "Origin: http://localhost:$PORT" "$B/quor-studio/telemetry.json")" "200"
expect "options" "$(code -X OPTIONS "$B/quor-studio/commands.json")" "405"
expect "trace" "$("${C[@]}" -X TRACE "$B/")" "Method Not Allowed"

# --- commands ----------------------------------------------------------------------------------------
CMD=$B/quor-studio/commands.json
post() { "${C[@]}" -X POST -H 'Content-Type: application/json' --data-binary "$1" "$CMD"; }
expect "post 1" "$(post '{"type":"t","payload":{"a":1}}')" '{"ok":true,"id":1}'
expect "post without payload" "$(post '{"type":"u"}')" '{"ok":true,"id":2}'
expect "post null payload" "$(post '{"type":"v","payload":null}')" '{"ok":true,"id":3}'
expect "post array" "$(post '[1,2]')" '{"ok":false,"error":"invalid_json"}'
expect "post numeric type" "$(post '{"type":5}')" '{"ok":false,"error":"invalid_json"}'
expect "post broken json" "$(post '{"type":')" '{"ok":false,"error":"invalid_json"}'
expect "post empty type" "$(post '{"type":""}')" '{"ok":false,"error":"missing_type"}'
expect "post too deep" "$(post "{\"type\":\"t\",\"payload\":$(printf '[%.0s' $(seq 300))$(printf ']%.0s' $(seq 300))}")" \
  '{"ok":false,"error":"invalid_json"}'
BIG=$(head -c 5000 /dev/zero | tr '\0' 'x')
expect "post payload too large" "$(post "{\"type\":\"t\",\"payload\":\"$BIG\"}")" '{"ok":false,"error":"payload_too_large"}'
ALL='{"commands":[{"id":1,"payload":{"a":1},"type":"t"},{"id":2,"payload":{},"type":"u"},{"id":3,"payload":null,"type":"v"}],"format":"QUORJOV_COMMANDS_V1"}'
expect "get after 0" "$("${C[@]}" "$CMD?after=0")" "$ALL"
expect "get after abc" "$("${C[@]}" "$CMD?after=abc")" "$ALL"
expect "get x_after 2" "$("${C[@]}" "$CMD?x_after=2")" '{"commands":[{"id":3,"payload":null,"type":"v"}],"format":"QUORJOV_COMMANDS_V1"}'
expect "get after 99" "$("${C[@]}" "$CMD?after=99")" '{"commands":[],"format":"QUORJOV_COMMANDS_V1"}'
expect "studio enqueue" "$(probe 'enqueue studio {"x":2}')" "4"
expect "delete" "$("${C[@]}" -X DELETE "$CMD")" '{"ok":true,"cleared":true}'
expect "after delete" "$("${C[@]}" "$CMD")" '{"commands":[],"format":"QUORJOV_COMMANDS_V1"}'
expect "id continues" "$(post '{"type":"w"}')" '{"ok":true,"id":5}'

# --- telemetry ---------------------------------------------------------------------------------------
TEL=$B/quor-studio/telemetry.json
expect "telemetry default" "$("${C[@]}" "$TEL")" \
  '{"avgFrameMs":0.0,"connected":false,"dribblingProfile":"v29","droppedFrames":0,"errorCount":0,"format":"QUORJOV_TELEMETRY_V1","fps":0,"gpu":"—","graphicsProfile":"normal","matchup":"—","p95FrameMs":0.0,"page":"menu","recentLogs":[],"renderStyle":"broadcast2027","seq":0,"url":"","venue":"stadium"}'
expect "telemetry post {}" "$("${C[@]}" -X POST --data-binary '{}' "$TEL")" '{"ok":true,"format":"QUORJOV_TELEMETRY_V1"}'
expect "telemetry post array" "$("${C[@]}" -X POST --data-binary '[]' "$TEL")" '{"ok":false,"error":"invalid_telemetry"}'
expect "telemetry put" "$("${C[@]}" -X PUT --data-binary '{"fps":900,"avgFrameMs":0.9,"p95FrameMs":5000,"droppedFrames":-4,"errorCount":7,"page":"match-0123456789-0123456789-0123456789","recentLogs":["a",1,"b"]}' "$TEL")" \
  '{"ok":true,"format":"QUORJOV_TELEMETRY_V1"}'
expect "telemetry merged" "$("${C[@]}" "$TEL?t=1")" \
  '{"avgFrameMs":0.8999999761581421,"connected":true,"dribblingProfile":"v29","droppedFrames":0,"errorCount":7,"format":"QUORJOV_TELEMETRY_V1","fps":500,"gpu":"—","graphicsProfile":"normal","matchup":"—","p95FrameMs":1000.0,"page":"match-0123456789-0123456789-0123","recentLogs":["a","b"],"renderStyle":"broadcast2027","seq":2,"url":"","venue":"stadium"}'
expect "telemetry percent-encoded path" "$(code "$B/quor-studio/telemetry%2Ejson?t=2")" "200"
expect "telemetry delete" "$(code -X DELETE "$TEL")" "405"

# --- workspace ---------------------------------------------------------------------------------------
WSU=$B/quor-studio/workspace.json
expect "workspace missing" "$("${C[@]}" "$WSU")" '{"format":"DUDUDER_IZIVOVEZO_V1","exists":false}'
printf '{"format":"DUDUDER_IZIVOVEZO_V1","club":{"name":"Test"}}' > "$T/ws.json"
expect "workspace put" "$("${C[@]}" -X PUT --data-binary @"$T/ws.json" "$WSU")" '{"ok":true,"format":"DUDUDER_IZIVOVEZO_V1"}'
"${C[@]}" -v -H 'Expect: 100-continue' -X PUT --data-binary @"$T/ws.json" "$WSU" > "$T/ws-put.out" 2> "$T/ws-put.err"
expect "workspace put expecting continue" "$(grep -c '^< HTTP/1.1 100 Continue' "$T/ws-put.err"):$(cat "$T/ws-put.out")" \
  '1:{"ok":true,"format":"DUDUDER_IZIVOVEZO_V1"}'
expect "workspace put chunked" "$("${C[@]}" -w ' %{http_code}' -X PUT -H 'Transfer-Encoding: chunked' --data-binary @"$T/ws.json" "$WSU")" \
  '{"ok":false,"error":"length_required"} 411'
expect "options allow" "$("${C[@]}" -X OPTIONS -D - -o /dev/null "$WSU" | tr -d '\r' | sed -n 's/^Allow: //p')" "GET, HEAD, PUT"
"${C[@]}" "$WSU" > "$T/ws-get.json"
cmp -s "$T/ws-get.json" "$WS" || fail "workspace get differs from the written file"
python3 -c "import json,sys; d=json.load(open(sys.argv[1])); sys.exit(0 if d['club']['name']=='Test' else 1)" "$WS" \
  || fail "workspace written wrongly"
expect "workspace put empty" "$("${C[@]}" -X PUT -H 'Content-Length: 0' "$WSU")" '{"ok":false,"error":"invalid_length"}'
head -c 131073 /dev/zero | tr '\0' ' ' > "$T/big.json"
expect "workspace put too large" "$("${C[@]}" -X PUT --data-binary @"$T/big.json" "$WSU")" '{"ok":false,"error":"invalid_length"}'
expect "workspace put not json" "$("${C[@]}" -X PUT --data-binary 'nope' "$WSU")" '{"ok":false,"error":"invalid_schema"}'
expect "workspace put other format" "$("${C[@]}" -X PUT --data-binary '{"format":"X"}' "$WSU")" '{"ok":false,"error":"invalid_schema"}'
cmp -s "$T/ws-get.json" "$WS" || fail "a refused put changed the workspace"
cp "$WS" "$T/ws-keep.json"
head -c 140000 /dev/zero | tr '\0' ' ' > "$WS"
expect "workspace too large to serve" "$("${C[@]}" -w ' %{http_code}' "$WSU")" '{"ok":false,"error":"read_failed"} 500'
cp "$T/ws-keep.json" "$WS"

# --- raw clients (Python) ----------------------------------------------------------------------------
python3 "$HERE/live_server_raw.py" "$PORT" "$HEAD_S" 64 > "$T/raw.log" 2>&1 || true
grep -v '^ok ' "$T/raw.log" | while read -r line; do echo "$line"; done
RAW_FAILS=$(grep -c -v '^ok ' "$T/raw.log")
[ "$RAW_FAILS" = 0 ] || fail "raw clients ($RAW_FAILS)"

# --- load: 10,000 requests, 64 at a time -------------------------------------------------------------
{
  for i in $(seq 2000); do
    echo "url = \"$B/index.html\""; echo 'output = "/dev/null"'
    echo "url = \"$B/ten.txt\""; echo 'output = "/dev/null"'
    echo "url = \"$TEL\""; echo 'output = "/dev/null"'
    echo "url = \"$CMD?after=$i\""; echo 'output = "/dev/null"'
    echo "url = \"$B/a..b.js\""; echo 'output = "/dev/null"'
  done
} > "$T/load.cfg"
curl -s --no-progress-meter --parallel --parallel-max 64 --max-time 20 -w '%{http_code}\n' --config "$T/load.cfg" \
  > "$T/load.out" 2> "$T/load.err"
expect "load 200s" "$(grep -c '^200$' "$T/load.out")" "8000"
expect "load 404s" "$(grep -c '^404$' "$T/load.out")" "2000"
# Descriptors come back once the last connections are closed; workers stay within the cap.
for _ in $(seq 50); do
  S=$(probe stats)
  [ "$(base_fds "$S")" = "$FDS0" ] && break
  sleep 0.1
done
expect "fds after load" "$(base_fds "$S")" "$FDS0"
[ "$(base_threads "$S")" -le $((THREADS0 + 64)) ] || fail "threads after load: $S (start $BASE_STATS)"
S=$(probe stop)
expect "threads after stop" "$(base_threads "$S")" "$((THREADS0 - 1))"
# The stop closes the listening socket and the four served folders the server kept open.
expect "fds after stop" "$(base_fds "$S")" "$((FDS0 - 5))"
B=$(probe start)
expect "served after restart" "$("${C[@]}" "$B/ten.txt")" "0123456789"
expect "commands survive restart" "$("${C[@]}" "$B/quor-studio/commands.json")" \
  '{"commands":[{"id":5,"payload":{},"type":"w"}],"format":"QUORJOV_COMMANDS_V1"}'

eval "exec ${PROBE_IO[1]}>&-"
wait "$PROBE_PID" || fail "probe exit status $?"
PROBE_PID=
if [ "$FAILS" -ne 0 ]; then echo "$FAILS check(s) failed"; exit 1; fi
echo "all checks passed"
