// Telemetry and command queue, the live-game roots and the static file helpers, without sockets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "jov/live/live_bridge_state.h"
#include "jov/live/live_game_server.h"
#include "jov/live/live_static_files.h"

namespace quor::jov {
namespace {
namespace fs = std::filesystem;

// All posts go to one state object and merge into it, so each expected value also depends on the
// posts before it; the steps cannot be reordered.
TEST(LiveBridgeState, TelemetryPostsAreBoundedAndMerged) {
    LiveBridgeSharedState s;
    // An empty object is still a valid post: it marks the game connected and takes sequence number
    // 1.
    EXPECT_TRUE(s.ingest_telemetry_json("{}"));
    EXPECT_TRUE(s.telemetry().connected);
    EXPECT_EQ(s.telemetry().seq, 1u);
    // Anything but one complete JSON object is refused: other value types, a cut-off text,
    // trailing characters, comments. A refusal does not use up a sequence number.
    for (const char* refused : {"[]", "\"x\"", "{", "{} x", "{/*c*/}", "3"}) {
        EXPECT_FALSE(s.ingest_telemetry_json(refused)) << refused;
    }
    EXPECT_EQ(s.telemetry().seq, 1u);

    // Out-of-range numbers are clamped: fps to 0..500, the average to 0..1000, dropped frames to
    // 0..2147483647. Fractions are cut, so 59.9 gives 59. An errorCount that is negative or not
    // written as an integer keeps the old value, which is why 7 survives two rows; 4294967301 is
    // 2^32 + 5 and keeps its low 32 bits, 5. In the last row every field has an unusable type and
    // nothing changes.
    const struct {
        const char* post;
        std::int32_t fps;
        float avg;
        std::int32_t dropped;
        std::uint32_t errors;
    } rows[] = {
        {R"({"fps":900,"avgFrameMs":-1,"droppedFrames":-5,"errorCount":7})", 500, 0.0f, 0, 7},
        {R"({"fps":-3,"avgFrameMs":5000,"droppedFrames":1e300,"errorCount":-1})", 0, 1000.0f, 2147483647, 7},
        {R"({"fps":59.9,"avgFrameMs":1e300,"droppedFrames":-1e300,"errorCount":2.5})", 59, 1000.0f, 0, 7},
        {R"({"fps":1e300,"errorCount":4294967301})", 500, 1000.0f, 0, 5},
        {R"({"fps":"60","avgFrameMs":null,"errorCount":1e1})", 500, 1000.0f, 0, 5},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(s.ingest_telemetry_json(row.post)) << row.post;
        const LiveGameTelemetry t = s.telemetry();
        EXPECT_EQ(t.fps, row.fps) << row.post;
        EXPECT_EQ(t.avg_frame_ms, row.avg) << row.post;
        EXPECT_EQ(t.dropped_frames, row.dropped) << row.post;
        EXPECT_EQ(t.error_count, row.errors) << row.post;
    }

    std::string logs = R"({"recentLogs":[)";
    for (int i = 0; i < 20; ++i) logs += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
    logs += "]}";
    ASSERT_TRUE(s.ingest_telemetry_json(logs));
    EXPECT_EQ(s.telemetry().recent_logs.size(), 16u);
    // Of 20 lines the first 16 stay, so the last is "15"; the surplus is cut at the end, not at
    // the front.
    EXPECT_EQ(s.telemetry().recent_logs.back(), "15");
    // A value that is not an array leaves the old list alone, unlike the empty array further down,
    // which clears it.
    ASSERT_TRUE(s.ingest_telemetry_json(R"({"recentLogs":"x"})"));
    EXPECT_EQ(s.telemetry().recent_logs.size(), 16u);
    // An array replaces the list as a whole, and elements that are not strings are skipped.
    ASSERT_TRUE(s.ingest_telemetry_json(R"({"recentLogs":["a",3,"b"]})"));
    EXPECT_EQ(s.telemetry().recent_logs, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(s.ingest_telemetry_json(R"({"recentLogs":[]})"));
    EXPECT_TRUE(s.telemetry().recent_logs.empty());

    // Texts are cut by bytes, back to a whole UTF-8 character: "page" keeps at most 32 bytes.
    ASSERT_TRUE(s.ingest_telemetry_json(R"({"page":"0123456789012345678901234567890ü"})"));
    // 31 digits and a two-byte letter make 33 bytes. A cut at 32 would split the letter, so it
    // goes entirely and 31 bytes remain.
    EXPECT_EQ(s.telemetry().page, "0123456789012345678901234567890");
    ASSERT_TRUE(s.ingest_telemetry_json(R"({"page":"0123456789012345678901234567890123456789","format":"x","seq":99})"));
    EXPECT_EQ(s.telemetry().page, "01234567890123456789012345678901");
    // The sequence number counts accepted posts and ignores the posted 99: the empty object, five
    // rows, four log posts and two pages make 12.
    EXPECT_EQ(s.telemetry().seq, 12u);
}

TEST(LiveBridgeState, TelemetryDocument) {
    LiveBridgeSharedState s;
    ASSERT_TRUE(s.ingest_telemetry_json(R"({"avgFrameMs":0.9,"venue":"arena","recentLogs":["x"]})"));
    // The whole text is compared, so key order, defaults and number format are all fixed here. The
    // average is stored as a float, and 0.9 shows its rounding once it is written as a double.
    EXPECT_EQ(s.telemetry_json(),
              R"({"avgFrameMs":0.8999999761581421,"connected":true,"dribblingProfile":"v29","droppedFrames":0,)"
              R"("errorCount":0,"format":"QUORJOV_TELEMETRY_V1","fps":0,"gpu":"—","graphicsProfile":"normal",)"
              R"("matchup":"—","p95FrameMs":0.0,"page":"menu","recentLogs":["x"],"renderStyle":"broadcast2027",)"
              R"("seq":1,"url":"","venue":"arena"})");
}

TEST(LiveBridgeState, CommandQueue) {
    LiveBridgeSharedState s;
    // Ids start at 1 and rise by one. The queue holds 64, so the 65th push drops the oldest
    // command, id 1.
    for (int i = 1; i <= 65; ++i) EXPECT_EQ(s.push_command("t", std::to_string(i)), static_cast<std::uint64_t>(i));
    EXPECT_EQ(s.pending_command_count(), 64u);
    const std::string all = s.commands_json_after(0);
    EXPECT_EQ(all.find(R"({"id":1,)"), std::string::npos);
    // The payload is parsed as JSON: the text "2" goes out as a number, not as a string.
    EXPECT_NE(all.find(R"({"id":2,"payload":2,"type":"t"})"), std::string::npos);
    // The id passed in is the last one already seen, so 65 returns nothing and 64 returns only 65.
    EXPECT_EQ(s.commands_json_after(65), R"({"commands":[],"format":"QUORJOV_COMMANDS_V1"})");
    EXPECT_EQ(s.commands_json_after(64), R"({"commands":[{"id":65,"payload":65,"type":"t"}],"format":"QUORJOV_COMMANDS_V1"})");
    s.clear_commands();
    EXPECT_EQ(s.pending_command_count(), 0u);
    // Clearing empties the queue but does not restart the ids. A reader that remembers 65 would
    // otherwise miss the new commands.
    EXPECT_EQ(s.push_command("t", ""), 66u);
    // The type is cut to 64 bytes, and a payload that is not JSON goes out as an empty object,
    // like an empty one.
    EXPECT_EQ(s.push_command(std::string(70, 'y'), "not json"), 67u);
    // One byte over the payload limit of 4096 is refused with 0 and uses no id: the next push gets
    // 68.
    EXPECT_EQ(s.push_command("big", std::string(4097, ' ')), 0u);
    EXPECT_EQ(s.push_command("fits", std::string(4096, ' ')), 68u);
    const std::string doc = s.commands_json_after(65);
    EXPECT_NE(doc.find(R"({"id":66,"payload":{},"type":"t"})"), std::string::npos);
    EXPECT_NE(doc.find(R"({"id":67,"payload":{},"type":")" + std::string(64, 'y') + "\"}"), std::string::npos);

    JovLiveGameServer server;  // not running: the studio side queues all the same
    // A command needs a type; the refusal takes no id, so the next one is 1.
    EXPECT_EQ(server.enqueue_command("", "{}"), 0u);
    EXPECT_EQ(server.enqueue_command("a", "{}"), 1u);
    EXPECT_EQ(server.pending_command_count(), 1u);
    // Without a running server there is no address, and route_url must not return half of one.
    EXPECT_EQ(server.base_url(), "");
    EXPECT_EQ(server.route_url("index.html"), "");
    EXPECT_EQ(server.port(), 0);
}

TEST(LiveStaticFiles, RangesMimeAndDecoding) {
    using Kind = LiveByteRange::Kind;
    constexpr LiveByteRange kWhole{};
    // Kept apart from a whole answer, since a start beyond the file is a valid request that cannot
    // be met.
    constexpr LiveByteRange kPastTheEnd{Kind::unsatisfiable, 0, 0};
    // Of a 10-byte file.
    const struct {
        // Both ends are inclusive. "-4" means the last four bytes, 10 - 4 = 6 to 9, and a suffix
        // longer than the file starts at 0. An end beyond the file is pulled back to 9, even with
        // more digits than 64 bits hold. Reversed numbers count as no range at all, so 12-11 gives
        // the whole file although 12 lies past the end, while 10-20 is unsatisfiable.
        const char* text;
        LiveByteRange range;
    } rows[] = {
        {"bytes=0-", {Kind::part, 0, 9}},
        {"bytes=-4", {Kind::part, 6, 9}},
        {"bytes=-0", kWhole},
        {"bytes=-20", {Kind::part, 0, 9}},
        {"bytes=9-", {Kind::part, 9, 9}},
        {"bytes=4-4", {Kind::part, 4, 4}},
        {"bytes=1-99999999999999999999999", {Kind::part, 1, 9}},
        {"bytes= 3 - 4 ", {Kind::part, 3, 4}},
        // A start at or past the end: nothing the file holds.
        {"bytes=10-", kPastTheEnd},
        {"bytes=1000-", kPastTheEnd},
        {"bytes=10-20", kPastTheEnd},
        {"bytes=99999999999999999999999-", kPastTheEnd},
        // No valid range, another unit or several ranges: the whole file.
        {"bytes=7-3", kWhole},
        {"bytes=12-11", kWhole},
        {"bytes=2-3,5-6", kWhole},
        {"bytes=0-1,", kWhole},
        {"bytes=5", kWhole},
        {"Bytes=0-1", kWhole},
        {"bytes=-", kWhole},
        {"bytes=a-3", kWhole},
        {"bytes=3-b", kWhole},
        {"bytes=+1-2", kWhole},
        {"bytes=-x", kWhole},
        {"", kWhole},
        // Spaces and tabs beside a number, nothing else: a vertical tab, form feed, CR or LF spoils it.
        {"bytes=\t2\t-\t3\t", {Kind::part, 2, 3}},
        {"bytes=1\v-2", kWhole},
        {"bytes=\f1-2", kWhole},
        {"bytes=1-2\r", kWhole},
        {"bytes=1-\n2", kWhole},
        {"bytes=-\v4", kWhole},
    };
    for (const auto& row : rows) EXPECT_EQ(parse_live_byte_range(row.text, 10), row.range) << row.text;
    // An empty file is always answered whole.
    EXPECT_EQ(parse_live_byte_range("bytes=0-", 0), kWhole);
    EXPECT_EQ(parse_decimal_saturating("18446744073709551615"), 18446744073709551615ull);
    // One above the largest 64-bit value stays at that value instead of wrapping to 0.
    EXPECT_EQ(parse_decimal_saturating("18446744073709551616"), 18446744073709551615ull);
    // Reading stops at the first character that is not a digit; with no digit at all the result is
    // 0.
    EXPECT_EQ(parse_decimal_saturating("12ab"), 12u);
    EXPECT_EQ(parse_decimal_saturating("x"), 0u);

    // The extension may come with or without one leading dot and in either case. A second dot is
    // not stripped, so "..js" gets the fallback type.
    const struct {
        const char* ext;
        const char* type;
    } mimes[] = {{"MP3", "audio/mpeg"},  {".html", "text/html; charset=utf-8"}, {"", "application/octet-stream"},
                 {".GLB", "model/gltf-binary"}, {"wasm", "application/wasm"}, {"exe", "application/octet-stream"},
                 {"..js", "application/octet-stream"}};
    for (const auto& row : mimes) EXPECT_STREQ(mime_type_for_ext(row.ext), row.type) << row.ext;

    // An escaped slash becomes a real separator, so a path has to be judged after decoding.
    // Escapes that are broken or cut short stay as they are.
    EXPECT_EQ(percent_decode_path("/a%2Fb%2ec%zz%4"), "/a/b.c%zz%4");
    // A plus sign stays a plus: this is path decoding, not form decoding.
    EXPECT_EQ(percent_decode_path("/a+b%20c%"), "/a+b c%");
    // The lengths are given because the result holds a zero byte, at which a plain C string
    // comparison would stop.
    EXPECT_EQ(percent_decode_path(std::string_view("/x%00y", 6)), std::string("/x\0y", 4));
}

void write_file(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller goes on.
    std::ofstream(p) << text;
}

TEST(LiveGameRoots, LayoutsAndConfinement) {
    const fs::path t = fs::path(::testing::TempDir()) / "live_roots";
    // Clears what an earlier run left; create_symlink below would fail on an existing link.
    fs::remove_all(t);
    ::setenv("HOME", (t / "home").c_str(), 1);  // no app bundle there
    EXPECT_TRUE(resolve_live_game_roots("").web_dist.empty());
    EXPECT_EQ(resolve_live_game_roots("").workspace_file,
              t / "home" / "Documents" / "QuorGameStudio" / "jov_workspace" / "quor_jov_project.json");

    // Both client/dist and dist hold an index, and both assets/public and public exist, so the
    // checks below show which one is preferred.
    const fs::path a = t / "a";
    write_file(a / "client" / "dist" / "index.html", "c");
    write_file(a / "dist" / "index.html", "d");
    write_file(a / "assets" / "public" / "engine" / "e.js", "e");
    write_file(a / "public" / "p.txt", "p");
    write_file(a / "engine" / "top.js", "t");
    JovLiveGameRoots r = resolve_live_game_roots(a);
    EXPECT_EQ(r.web_dist, fs::weakly_canonical(a / "client" / "dist"));
    EXPECT_EQ(r.public_dir, fs::weakly_canonical(a / "assets" / "public"));
    // The engine folder is the one under the chosen public folder, not the engine folder at the
    // top of the project.
    EXPECT_EQ(r.engine_dir, r.public_dir / "engine");
    EXPECT_TRUE(r.legacy_media_dir.empty());  // assets layout without legacy-media: dist is not consulted

    const fs::path b = t / "b";
    // With the index at the top and none in dist, the project root itself becomes the web folder
    // and dist serves only as legacy media.
    write_file(b / "index.html", "top");
    fs::create_directories(b / "dist");  // no index.html: not a build folder
    write_file(b / "public" / "x.txt", "x");
    r = resolve_live_game_roots(b);
    EXPECT_EQ(r.web_dist, fs::weakly_canonical(b));
    EXPECT_EQ(r.public_dir, fs::weakly_canonical(b / "public"));
    EXPECT_TRUE(r.engine_dir.empty());
    EXPECT_EQ(r.legacy_media_dir, fs::weakly_canonical(b / "dist"));

    // The project root served as the build folder: dot elements stay private.
    write_file(b / ".git" / "config", "secret");
    write_file(b / ".env", "secret");
    write_file(b / "ok.js", "ok");
    write_file(b / "licenses" / "L.txt", "web");
    write_file(b / "dist" / "licenses" / "M.txt", "legacy");
    write_file(b / "dist" / "other" / "o.txt", "legacy");
    write_file(t / "outside.txt", "out");
    // The link lies inside the root but points out of it. It must be judged by its target, which
    // is why the paths are compared in canonical form.
    fs::create_symlink(t / "outside.txt", b / "link.txt");
    // "/x.txt" is found in the public folder and "/licenses/M.txt" in the legacy one, but
    // "/other/o.txt" is not served although it exists there. "/x/../ok.js" is refused even though
    // it would lead to a served file, and a path must start with a slash. A directory such as
    // "/public" is no asset, while "/" gives the index.
    const struct {
        const char* path;
        bool served;
    } rows[] = {{"/ok.js", true},         {"/", true},           {"/.env", false},
                {"/.git/config", false},  {"/x/../ok.js", false}, {"/a..b", false},
                {"/link.txt", false},     {"ok.js", false},      {"/licenses/L.txt", true},
                {"/licenses/M.txt", true}, {"/other/o.txt", false}, {"/public", false},
                {"/x.txt", true}};
    for (const auto& row : rows) EXPECT_EQ(resolve_safe_asset(r, row.path).has_value(), row.served) << row.path;
    EXPECT_EQ(*resolve_safe_asset(r, "/licenses/M.txt"), fs::weakly_canonical(b / "dist" / "licenses" / "M.txt"));
    // An empty root, an empty relative path and a root that does not exist each give no file.
    EXPECT_FALSE(contained_file("", "ok.js"));
    EXPECT_FALSE(contained_file(b, ""));
    EXPECT_FALSE(contained_file(t / "missing", "ok.js"));

    JovLiveGameServer server;
    std::string error;
    JovLiveGameRoots none;
    // Empty roots fail before any serving starts, and the reason is returned as text.
    EXPECT_FALSE(server.start(none, 0, &error));
    EXPECT_EQ(error, "Primary web dist directory not found");
    ASSERT_TRUE(server.start_for_project(b, 0, &error)) << error;
    EXPECT_EQ(server.roots().web_dist, r.web_dist);
    // Leading slashes shrink to one, so the route cannot be read as another host.
    EXPECT_EQ(server.route_url("///"), server.base_url() + "/");
    EXPECT_EQ(server.route_url("/index.html#menu"), server.base_url() + "/index.html#menu");
    EXPECT_EQ(server.base_url(), "http://127.0.0.1:" + std::to_string(server.port()));
    // The requested port taken: the next one is used; a second start stops the first.
    JovLiveGameServer other;
    // The first server must still be running here, otherwise its port would be free and the two
    // numbers could match.
    ASSERT_TRUE(other.start(r, server.port(), &error)) << error;
    EXPECT_NE(other.port(), server.port());
    server.stop();
    // Stopping clears the address as well, so a stopped server looks like one that never ran.
    EXPECT_EQ(server.base_url(), "");
    EXPECT_EQ(server.port(), 0);
    EXPECT_FALSE(server.is_running());
}

}  // namespace
}  // namespace quor::jov
