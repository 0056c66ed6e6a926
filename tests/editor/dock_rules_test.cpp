// The dock's tools: the world map drawn through the recording draw interface, the studio's telemetry file and the
// content browser. The dialogue box's rules: dialogue_box_rules_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/tools_dock/console_profiler_model.h"
#include "editor/tools_dock/content_browser_model.h"
#include "engine/assets/asset_registry.h"
#include "editor/tools_dock/world_bridge_model.h"
#include "engine/scene/scene.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// The expected numbers come from a map 280 wide and 170 high with its corner at (10, 20), so a
// fraction (u, v) of the map lands at (10 + 280u, 20 + 170v). World x gives u and world z gives v.
TEST(WorldMapDrawing, MapRectangleThenOneDotPerEntityHeldInsideTheMap) {
    Scene scene;
    const auto put = [&scene](const char* tag, double x, double z) {
        const std::uint64_t id = scene.spawn(tag, Transform64{});
        scene.get(id)->tag = tag;
        scene.get(id)->transform.position = DVec3{x, 0.0, z};
    };
    put("Ball", 0.0, 0.0);
    put("HomePlayer", 700.0, -900.0);  // beyond the map: held to the edge band
    put("Prop", -300.0, 300.0);
    RecordingDrawSink sink;
    draw_world_map(sink, Vec2{10.0f, 20.0f}, scene);
    const auto& cmds = sink.commands();
    // A wrong count has to stop the test, because the indexing below reads one fill, one outline
    // and three dots.
    ASSERT_EQ(cmds.size(), 5u);
    EXPECT_EQ(cmds[0].op, DrawOp::RectFilled);
    EXPECT_EQ(cmds[0].colour, (Rgba8{8, 16, 28, 255}));
    EXPECT_FLOAT_EQ(cmds[0].rounding, 6.0f);
    EXPECT_FLOAT_EQ(cmds[0].points[1].x, 290.0f);
    EXPECT_FLOAT_EQ(cmds[0].points[1].y, 190.0f);
    EXPECT_EQ(cmds[1].op, DrawOp::Rect);
    EXPECT_EQ(cmds[1].colour, (Rgba8{56, 189, 248, 160}));
    EXPECT_FLOAT_EQ(cmds[1].thickness, 1.0f);
    struct Dot {
        float x, y, radius;
        Rgba8 colour;
    };
    // The rows fit a fraction of 0.5 + position / 1200: 0 gives 0.5, -300 gives 0.25 and 300 gives
    // 0.75. By the same rule 700 would give about 1.08 and -900 would give -0.25, both off the
    // map, so they are held to 0.98 and 0.02. Radius and colour differ for each of the three tags.
    const Dot dots[] = {{10.0f + 140.0f, 20.0f + 85.0f, 4.0f, Rgba8{255, 230, 80, 255}},
                        {10.0f + 0.98f * 280.0f, 20.0f + 0.02f * 170.0f, 3.0f, Rgba8{250, 250, 255, 240}},
                        {10.0f + 0.25f * 280.0f, 20.0f + 0.75f * 170.0f, 2.0f, Rgba8{120, 150, 190, 120}}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Dots start at index 2, after the fill and the outline, and keep the order in which the
        // entities were spawned.
        const DrawCommand& c = cmds[2 + i];
        EXPECT_EQ(c.op, DrawOp::CircleFilled) << i;
        EXPECT_NEAR(c.points[0].x, dots[i].x, 1e-3) << i;
        EXPECT_NEAR(c.points[0].y, dots[i].y, 1e-3) << i;
        EXPECT_FLOAT_EQ(c.radius, dots[i].radius) << i;
        EXPECT_EQ(c.colour, dots[i].colour) << i;
    }
}

TEST(StudioTelemetryFile, WritesIntoANewAnalyticsFolderAndReplacesTheOldFile) {
    const auto root = testing::test_home() / "telemetry-run";
    // Clearing the folder makes the first write create its own target folder, even when an earlier
    // run left one behind.
    std::filesystem::remove_all(root);
    StudioTelemetry t;
    // Both characters need escaping in JSON; written raw, they would break the parse below or
    // change the scene name.
    t.scene = "Quote \" and \\ backslash";
    t.health_score = 92;
    ASSERT_TRUE(write_studio_telemetry(root / "Exports", t));
    // The second write must truncate: an appended second object would make the parse throw, and a
    // skipped write would leave 92.
    t.health_score = 40;
    ASSERT_TRUE(write_studio_telemetry(root / "Exports", t));
    // The path passed in ends in Exports, yet the file is read from Analytics beside it, so the
    // writer works from the parent of the folder it is given.
    std::ifstream in(root / "Analytics" / "studio_telemetry.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str());
    EXPECT_EQ(doc["scene"], t.scene);
    EXPECT_EQ(doc["health_score"], 40);
    // A folder where the file's folder should be: a reason, nothing written.
    const auto blocked = testing::test_home() / "telemetry-blocked";
    std::filesystem::create_directories(blocked);
    // The temporary stream closes at the end of this statement, so a plain file already holds the
    // folder's name when the write is tried.
    std::ofstream(blocked / "Analytics") << "a file";
    std::string error;
    EXPECT_FALSE(write_studio_telemetry(blocked / "Exports", t, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace quor::editor

namespace quor::editor {
namespace {

TEST(ContentBrowserModel, GridColumnsSwatchesAndMaterialPresets) {
    struct Case {
        float width;
        int columns;
    };
    // The count is the whole number of 195-wide cells that fit, and at least 1: 389 / 195 is just
    // under 2 and gives 1, 390 gives exactly 2, 1000 gives 5, and zero or negative widths still
    // give 1.
    for (const Case c : {Case{400.0f, 2}, Case{389.0f, 1}, Case{390.0f, 2}, Case{0.0f, 1}, Case{-50.0f, 1}, Case{1000.0f, 5}})
        EXPECT_EQ(browser_grid_columns(c.width, 195.0f), c.columns) << c.width;
    // The swatch index wraps instead of running off the end: 7 gives the same colour as 0, while 6
    // still has its own.
    EXPECT_EQ(pbr_preset_swatch(7), pbr_preset_swatch(0));
    EXPECT_EQ(pbr_preset_swatch(6), (Rgba{0.18f, 0.62f, 0.22f, 1.0f}));
    const auto& presets = browser_material_presets();
    EXPECT_EQ(presets[2].label, "Cyber Neon Cyan");
    // Emissive channels may exceed 1, so they must not be clamped like a surface colour.
    EXPECT_EQ(presets[2].material.emissive, (Rgb{0.308f, 1.98f, 2.2f}));
    EXPECT_EQ(presets[5].material.texture_id, "football_turf");
    for (const auto& p : presets) {
        EXPECT_FLOAT_EQ(p.material.uv_scale, 1.0f) << p.label;
        EXPECT_FALSE(p.material.is_water) << p.label;
    }
}

TEST(ContentBrowserModel, SpawnedMeshesTakeTheirReferenceAndSkinnedOnesRun) {
    struct Case {
        const char* name;
        MeshKind kind;
    };
    // Four names map to kinds of their own; other names, even plain shapes such as capsule, become
    // Imported. In both cases key() must return the name unchanged.
    for (const Case c : {Case{"cube", MeshKind::Cube}, Case{"sphere", MeshKind::Sphere}, Case{"plane", MeshKind::Plane},
                         Case{"vehicle_body", MeshKind::VehicleBody}, Case{"capsule", MeshKind::Imported},
                         Case{"wheel", MeshKind::Imported}}) {
        const MeshRef ref = browser_mesh_ref(c.name);
        EXPECT_EQ(ref.kind, c.kind) << c.name;
        EXPECT_STREQ(ref.key(), c.name);
    }
    const AssetRegistry assets = AssetRegistry::with_builtin_primitives();
    Scene scene;
    const DVec3 target{5.0, 0.0, -3.0};
    const std::uint64_t cube = spawn_browser_mesh(scene, assets, "cube", target);
    ASSERT_NE(cube, 0u);
    // The entity lands one unit above the target's y of 0, with x and z kept.
    EXPECT_EQ(scene.get(cube)->transform.position, (DVec3{5.0, 1.0, -3.0}));
    EXPECT_FALSE(scene.get(cube)->animation.has_value());
    // Id 0 means nothing was spawned, as for a key the registry lacks.
    EXPECT_EQ(spawn_browser_mesh(scene, assets, "no_such_mesh", target), 0u);
    std::string skinned;
    // The skinned mesh is found by its bones and not by name, so the test holds whichever key
    // carries one; with several, the last visited wins.
    for (const auto& [key, mesh] : assets.meshes)
        if (!mesh.skeleton.bones.empty()) skinned = key;
    ASSERT_FALSE(skinned.empty()) << "the registry holds no skinned mesh";
    const std::uint64_t rig = spawn_browser_mesh(scene, assets, skinned, target);
    // The optional must hold a value before the lines below dereference it.
    ASSERT_TRUE(scene.get(rig)->animation.has_value());
    EXPECT_EQ(scene.get(rig)->animation->active_clip, "Run");
    EXPECT_TRUE(scene.get(rig)->animation->looping);
    EXPECT_FLOAT_EQ(scene.get(rig)->animation->blend_duration, 0.18f);
}

}  // namespace
}  // namespace quor::editor
