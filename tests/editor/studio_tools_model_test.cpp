// The small dock tabs' rules as tables: console statistics and lines, the telemetry document, the mesh auditor's
// mesh and OBJ file, the export request and CI file, the world map and the live bridge's test pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/tools_dock/console_profiler_model.h"
#include "editor/tools_dock/export_studio_model.h"
#include "editor/tools_dock/world_bridge_model.h"
#include "engine/assets/mesh_asset.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_audit.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// Feeds plain values to the dock models' functions and compares the numbers, lines and paths that
// come back. The cases share no objects, so they can run in any order. Inside a case one object is
// often changed step by step and asked again, so moving a step changes what the later checks mean.
// Two kinds of result come back through a second channel: a failed OBJ path fills an error string,
// and the CI writer leaves a file on disk, which read_file loads byte for byte for comparison.
std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The profiler's plots reach from zero to a fifth above their largest sample, whatever the frame time: a studio at
// 3 ms a frame shows its line across the plot, not flat along the bottom of a 33 ms scale.
TEST(ConsoleProfilerModel, APlotScalesToItsSamples) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        std::vector<float> samples;
        float least;
        float top;
    };
    // The top is 1.2 times the largest finite sample, but not below least: 3.0 gives 3.6 and 40.0
    // gives 48.0. In the last row 0.2 gives 0.24, which already exceeds the least top of 0.1.
    const Row rows[] = {
        {{2.5f, 3.0f, 2.0f}, 1.0f, 3.6f},
        {{40.0f, 16.0f}, 1.0f, 48.0f},       // past the old fixed 33.3
        {{0.0f, 0.0f}, 1.0f, 1.0f},          // all zero: the least top
        {{}, 0.5f, 0.5f},                    // no samples
        {{0.1f, nan, inf, 0.2f}, 0.1f, 0.24f},  // what is not a number is left out
    };
    for (const Row& row : rows) EXPECT_FLOAT_EQ(plot_ceiling_ms(row.samples, row.least), row.top) << row.samples.size();
}

TEST(ConsoleProfilerModel, FrameStatisticsAndDrawBudget) {
    std::array<float, 120> flat{};
    flat.fill(16.0f);
    EXPECT_EQ(frame_time_stats(flat).average_ms, 16.0f);
    EXPECT_EQ(frame_time_stats(flat).p99_ms, 16.0f);
    std::array<float, 120> ramp{};
    // 7 and 120 share no factor, so each slot is written exactly once and the values are a true
    // shuffle. Slot 118 holds 34 (34 * 7 = 238, less 120), so reading that slot without sorting
    // would give 34 where the check below wants 118.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[(i * 7) % 120] = static_cast<float>(i);  // shuffled 0..119
    EXPECT_EQ(frame_time_stats(ramp).p99_ms, 118.0f);  // the second largest
    // The values 0 to 119 sum to 7140, and 7140 / 120 = 59.5. The shuffle must not matter here.
    EXPECT_FLOAT_EQ(frame_time_stats(ramp).average_ms, 59.5f);
    struct Row { std::uint64_t draws; float fraction; };
    // 2000 draws fill the budget, so 500 is a quarter. 2500 would be 1.25 and is held at 1. These
    // fractions are exact in a float, hence the plain EXPECT_EQ.
    for (const Row& r : {Row{0, 0.0f}, Row{500, 0.25f}, Row{2000, 1.0f}, Row{2500, 1.0f}})
        EXPECT_EQ(draw_budget_fraction(r.draws), r.fraction) << r.draws;
    EXPECT_EQ(draw_budget_label(TargetPlatform::LinuxX64), "Draw Budget (linux-x64 / 120 FPS)");
    // The frame rate and both frame times print with one decimal and the physics time with two, so
    // 1.234 shows as 1.23.
    EXPECT_EQ(profiler_line(60.0f, {16.0f, 16.0f}, 1.234f, 8, 42),
              "FPS: 60.0 (Avg 16.0 ms | P99 16.0 ms) | Bullet: 1.23 ms | Jobs: 8 cores (42 batches)");
    // The four arguments fill the counts; the text from CSM onward takes no value from the caller.
    EXPECT_EQ(draw_stats_line(1, 2, 3, 4), "Draws: 1 | Tris: 2 | Instanced: 3 | Skinned: 4 | CSM 3x2048 | SSAO | HDR");
    SceneAuditReport audit;
    audit.health_score = 85;
    audit.dynamic_lights = 3;
    audit.physics_bodies = 12;
    EXPECT_EQ(scene_health_line(audit), "Health: 85/100 | Lights: 3 | Bodies: 12");
    // 85 is the lowest score that counts as good; 84 just below pins the edge.
    EXPECT_TRUE(scene_health_good(audit));
    audit.health_score = 84;
    EXPECT_FALSE(scene_health_good(audit));
    // The percentage is passed in beside the counts and printed without decimals, so 8.3 shows as
    // 8.
    EXPECT_EQ(gameplay_counters_line(1, 12, 8.3f, 3, 40, 2),
              "Achievements: 1/12 (8%) | Inventory: 3 items (40 cr) | Bullet Joints: 2");
}

TEST(ConsoleProfilerModel, TelemetryDocumentKeepsItsLayoutAndAlwaysParses) {
    StudioTelemetry t;
    t.scene = "Stadium";
    t.health_score = 92;
    t.entities = 80;
    t.draw_calls = 140;
    t.triangles = 52000;
    t.instanced = 6;
    t.joints = 2;
    // Rounded to one decimal 59.96 becomes 60.0, and the zero after the point must stay in the
    // text.
    t.fps = 59.96f;
    // Comparing the whole text pins the key order, the two-space indent and the final newline,
    // which a parsed comparison would miss. The joints field is written under the key jolt_joints.
    EXPECT_EQ(studio_telemetry_json(t), "{\n  \"format\": \"QUORTEL1\",\n  \"scene\": \"Stadium\",\n"
                                        "  \"health_score\": 92,\n  \"entities\": 80,\n  \"draw_calls\": 140,\n"
                                        "  \"triangles\": 52000,\n  \"instanced\": 6,\n  \"jolt_joints\": 2,\n"
                                        "  \"fps\": 60.0\n}\n");
    // Quotes, backslashes, control bytes, invalid UTF-8 and a long name; a frame rate that is not a number.
    for (const std::string& name : {std::string("A \"quoted\" \\ name"), std::string("tab\there\x01\n"),
                                   std::string("bad \xC3 utf8 \xFF"), std::string(5000, 'x')}) {
        t.scene = name;
        // JSON has no way to write NaN, so the document must carry 0.0 in its place or the parse
        // below fails.
        t.fps = std::numeric_limits<float>::quiet_NaN();
        const std::string text = studio_telemetry_json(t);
        // With false as the third argument the parser returns a discarded value instead of
        // throwing, so a failure can be reported together with the text that caused it.
        const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << text;
        EXPECT_EQ(j.at("format"), "QUORTEL1");
        EXPECT_EQ(j.at("fps").get<double>(), 0.0);
        // The expected tail is 13 characters long, counting both newlines. It shows that the zero
        // keeps its decimal and that the frame rate stays the last key.
        EXPECT_EQ(text.substr(text.size() - 13), "\"fps\": 0.0\n}\n");
        // A name with invalid UTF-8 cannot come back unchanged from valid JSON, so for that one it
        // is enough that the document parses. The others must survive escaping exactly, including
        // the 5000-character name, which may not be cut.
        if (name.find('\xFF') == std::string::npos) {
            EXPECT_EQ(j.at("scene"), name);
        }
    }
    // Analytics is a sibling of the export folder: the last path component is replaced, not
    // extended.
    EXPECT_EQ(studio_telemetry_path("/home/u/Documents/QuorGameStudio/Exports"),
              std::filesystem::path("/home/u/Documents/QuorGameStudio/Analytics/studio_telemetry.json"));
}

TEST(ConsoleProfilerModel, MeshNameAndObjFile) {
    Scene scene;
    const std::uint64_t cube = scene.spawn_mesh("Box", Transform64{}, MeshRef{MeshKind::Cube, ""}, MaterialPbr{});
    const std::uint64_t sphere = scene.spawn_mesh("S", Transform64{}, MeshRef{MeshKind::Sphere, ""}, MaterialPbr{});
    const std::uint64_t imported =
        scene.spawn_mesh("Gate", Transform64{}, MeshRef{MeshKind::Imported, "portal_gate"}, MaterialPbr{});
    // No selection and an id that no entity has both fall back to the cube. For built-in meshes
    // the name comes from the mesh kind, not the entity, so the entity called Box gives cube; an
    // imported mesh gives its asset name.
    EXPECT_EQ(mesh_audit_name(scene, std::nullopt), "cube");
    EXPECT_EQ(mesh_audit_name(scene, 999), "cube");
    EXPECT_EQ(mesh_audit_name(scene, cube), "cube");
    EXPECT_EQ(mesh_audit_name(scene, sphere), "sphere");
    EXPECT_EQ(mesh_audit_name(scene, imported), "portal_gate");

    const std::filesystem::path dir = "/exports";
    struct Row { std::string name; std::string file; };
    // Separators, NUL bytes and leading dots each become one underscore, so ../x turns into three
    // underscores and an x, while the inner dot of v1.2 stays. The NUL row passes its length of 4,
    // since a string built from the bare literal would end after the n.
    const Row rows[] = {{"cube", "cube.obj"},         {"portal_gate", "portal_gate.obj"}, {"../x", "___x.obj"},
                        {"/etc/passwd", "_etc_passwd.obj"}, {"..", "__.obj"},            {"a\\b", "a_b.obj"},
                        {std::string("n\0ul", 4), "n_ul.obj"},  {".hidden", "_hidden.obj"},   {"v1.2", "v1.2.obj"}};
    for (const Row& r : rows) {
        const auto path = obj_export_path(dir, r.name);
        ASSERT_TRUE(path.has_value()) << r.name;
        EXPECT_EQ(*path, dir / r.file) << r.name;
        // Joining a folder with an absolute path such as /etc/passwd replaces the folder in
        // std::filesystem, so the name has to be cleaned before the join. This check holds the
        // file directly inside the export folder.
        EXPECT_EQ(path->parent_path(), dir) << r.name;
    }
    // The error pointer is optional: the loop above leaves it out, and here it receives the reason
    // for the empty result.
    std::string error;
    EXPECT_FALSE(obj_export_path(dir, "", &error).has_value());
    EXPECT_EQ(error, "Mesh name is empty");

    MeshAuditReport report;
    report.health = 97;
    report.vertex_count = 24;
    report.triangle_count = 12;
    report.material_count = 1;
    // Submeshes, bones and clips are not set above, so their 1, 0 and 0 are what the line shows
    // for a report with just these four values filled in.
    EXPECT_EQ(mesh_audit_line("cube", report),
              "Mesh: cube | Health: 97/100 | Verts: 24 | Tris: 12 | Submeshes: 1 | Materials: 1 | Bones: 0 (0 clips)");
}

TEST(ExportStudioModel, RequestTakesTheStudioValues) {
    ExportRequestSource src;
    src.game_name = "Arena";
    src.bundle_id = "com.example.arena";
    src.platform = TargetPlatform::WebWasm;
    src.export_dir = "/x/Exports";
    src.shader_dir = "/x/shaders";
    src.project_root = "/x/Arena";
    src.blueprint_json = "{}";
    src.runtime_binary = "/x/quor-runtime";
    ExportRequest r = make_export_request(src);
    EXPECT_EQ(r.project_name, "Arena");
    // The version is not part of the source; make_export_request supplies it. The CI file in the
    // next case is expected to carry the same one, so a version change touches both cases.
    EXPECT_EQ(r.version, "4.29.0");
    EXPECT_EQ(r.bundle_id, "com.example.arena");
    EXPECT_EQ(r.platform, TargetPlatform::WebWasm);
    // The platform's name is appended to the export folder, which keeps builds for different
    // platforms apart.
    EXPECT_EQ(r.output_dir, std::filesystem::path("/x/Exports/web-wasm"));
    EXPECT_EQ(r.shader_dir, std::filesystem::path("/x/shaders"));
    EXPECT_EQ(r.project_root, std::filesystem::path("/x/Arena"));
    EXPECT_EQ(r.blueprint_json, "{}");
    EXPECT_EQ(r.runtime_binary, std::filesystem::path("/x/quor-runtime"));
    src.project_read_only = true;  // the reference project: nothing of it is copied
    EXPECT_TRUE(make_export_request(src).project_root.empty());
    // rfind with start position 0 can match at the very beginning and nowhere else, so comparing
    // it with 0 is a starts-with test.
    EXPECT_EQ(platform_quality_line(TargetPlatform::LinuxX64).rfind("Triple: ", 0), 0u);
}

TEST(ExportStudioModel, SizeMapAndCiFile) {
    BundleVerification v;
    EXPECT_EQ(size_map_shares(v).scene, 0.0f);  // a total of 0 counts as 1
    v.total_bytes = 1000;
    v.scene_bytes = 500;
    v.audio_bytes = 250;
    v.texture_bytes = 50;
    v.material_bytes = 25;
    v.other_bytes = 25;
    v.script_bytes = 812;
    v.custom_assets = 3;
    v.audio_clips = 2;
    const SizeMapShares s = size_map_shares(v);
    EXPECT_FLOAT_EQ(s.scene, 0.5f);
    EXPECT_FLOAT_EQ(s.audio, 0.25f);
    // The custom share adds textures, materials and other bytes: (50 + 25 + 25) / 1000 = 0.1. The
    // 812 script bytes enter none of these three shares and appear in the counts line as the
    // blueprint size.
    EXPECT_FLOAT_EQ(s.custom, 0.1f);
    EXPECT_EQ(size_map_counts_line(v), "Custom Assets: 3 | Audio Clips: 2 | Blueprint: 812 B");

    const std::filesystem::path dir = quor::editor::testing::test_home() / "ci-yml";
    // The Exports folder is not created here first, so the writer has to make it.
    EXPECT_EQ(write_ci_workflow(dir / "Exports", "Arena"), "CI YAML written: quor-ci.yml");
    const std::string first = read_file(dir / "Exports" / "quor-ci.yml");
    EXPECT_EQ(write_ci_workflow(dir / "Exports", "Arena"), "CI YAML written: quor-ci.yml");
    EXPECT_EQ(read_file(dir / "Exports" / "quor-ci.yml"), first);  // replaced with the same text
    // The file must hold exactly the generator's text, with nothing added by the write. The line
    // count and first line below then pin the generator itself.
    EXPECT_EQ(first, generate_ci_workflow_yaml("Arena", "4.29.0"));
    std::size_t lines = 0;
    for (char c : first) lines += c == '\n' ? 1 : 0;
    EXPECT_EQ(lines, 18u);
    EXPECT_EQ(first.rfind("name: QuorGameStudio C++20 Multi-Platform Build (Arena v4.29.0)\n", 0), 0u);
    // A folder where the file should be: the write fails with a reason.
    std::filesystem::create_directories(dir / "Blocked" / "quor-ci.yml");
    // Just the prefix is compared, because the reason after it may differ between systems.
    EXPECT_EQ(write_ci_workflow(dir / "Blocked", "Arena").rfind("CI YAML error: ", 0), 0u);
    std::error_code ec;
    // The overload with an error code does not throw, so a failed cleanup cannot fail the case.
    std::filesystem::remove_all(dir, ec);
}

TEST(WorldBridgeModel, MapPlacesDotsAndClicksMoveTheCamera) {
    struct Row { double x, z; float u, v; };
    // Each axis maps -600..600 onto 0..1 as 0.5 + value / 1200, then keeps within 0.02..0.98. So
    // -300 gives 0.25, 600 would give 1 and stops at 0.98, and 700 ends at the same edge. NaN goes
    // to the centre.
    const Row rows[] = {{0, 0, 0.5f, 0.5f}, {600, -600, 0.98f, 0.02f}, {700, 0, 0.98f, 0.5f},
                        {-300, 300, 0.25f, 0.75f}, {std::nan(""), 0, 0.5f, 0.5f}};
    for (const Row& r : rows) {
        const Vec2 uv = world_map_uv(r.x, r.z);
        EXPECT_FLOAT_EQ(uv.x, r.u) << r.x;
        EXPECT_FLOAT_EQ(uv.y, r.v) << r.z;
    }
    // The click is in map pixels: the point (140, 85) is the world origin and (0, 0) is -600 on
    // both axes. Clicks are not held to the dots' 0.02 margin, so the full corner can be reached.
    const WorldMapTarget centre = world_map_click_target(Vec2{140.0f, 85.0f});
    EXPECT_EQ(centre.x, 0.0);
    EXPECT_EQ(centre.z, 0.0);
    EXPECT_EQ(world_map_teleport_toast(centre), "Camera teleported to (0, 0)");
    const WorldMapTarget corner = world_map_click_target(Vec2{0.0f, 0.0f});
    EXPECT_EQ(corner.x, -600.0);
    EXPECT_EQ(corner.z, -600.0);
    // The toast cuts toward zero: rounding would show -13 and 41, and a floor would show -13.
    EXPECT_EQ(world_map_teleport_toast(WorldMapTarget{-12.9, 40.7}), "Camera teleported to (-12, 40)");

    // The same entity gathers a tag, then a pursuit, then a vehicle, and nothing is taken away.
    // Each check therefore shows that the newest addition outranks those still present, so the
    // order of these steps is the point of the test.
    Entity e;
    EXPECT_EQ(world_map_dot(e).colour, (Rgba8{120, 150, 190, 120}));
    EXPECT_EQ(world_map_dot(e).radius, 2.0f);
    e.tag = "AwayPlayer";
    EXPECT_EQ(world_map_dot(e).colour, (Rgba8{235, 65, 85, 240}));
    e.tag = "MatchBall";
    EXPECT_EQ(world_map_dot(e).radius, 4.0f);
    e.police_pursuit = PolicePursuitComponent{};
    EXPECT_EQ(world_map_dot(e).colour, (Rgba8{255, 70, 90, 255}));  // police before the tag
    e.vehicle = VehicleComponent{};
    EXPECT_EQ(world_map_dot(e).radius, 4.5f);  // the player's vehicle first
    // A vehicle component starts out as the player's, so the flag has to be cleared to reach the
    // smaller dot of other vehicles.
    e.vehicle->is_player_controlled = false;
    EXPECT_EQ(world_map_dot(e).radius, 3.5f);
    EXPECT_EQ(weather_buttons()[3].label, "Harbor Fog");
}

TEST(WorldBridgeModel, TestPulseFrame) {
    const jov::JovMatchFrame f = live_bridge_test_pulse(61.5, 2, 1);
    // The pulse runs one second ahead of the clock it is given: 61.5 + 1 = 62.5. The scores pass
    // through unchanged.
    EXPECT_EQ(f.clock, 62.5);
    EXPECT_EQ(f.home_score, 2);
    EXPECT_EQ(f.away_score, 1);
    EXPECT_EQ(f.ball_position, (Vec3{15.0f, 1.2f, -4.0f}));
    EXPECT_EQ(f.ball_velocity, (Vec3{}));
    EXPECT_EQ(f.player_count, 22);
    // Indices 0 to 10 are team 0 and 11 to 21 are team 1, with shirts 1 to 11 in each. For i = 14
    // the shirt is 14 % 11 + 1 = 4, so x = 3 * 4 - 20 = -8 and z = 8.
    for (std::size_t i = 0; i < 22; ++i) {
        const jov::JovPlayerPose& p = f.players[i];
        const int shirt = static_cast<int>(i % 11) + 1;
        EXPECT_EQ(p.team, i < 11 ? 0 : 1) << i;
        EXPECT_EQ(p.shirt, shirt) << i;
        EXPECT_EQ(p.position, (Vec3{static_cast<float>((shirt - 1) * 4 - 20), 0.0f, i < 11 ? -8.0f : 8.0f})) << i;
        EXPECT_EQ(p.speed, 0.9f);
        // Index 9 is shirt 10 of team 0, standing at x = 16, z = -8. One holder in the whole frame
        // is expected, so the flag is checked for all 22 players.
        EXPECT_EQ(p.has_ball, i == 9) << i;
    }
}

}  // namespace
}  // namespace quor::editor
