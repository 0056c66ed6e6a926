/*
 * Checks the registry of built-in meshes and the scan for animation events. The tests read one
 * shared registry through builtins(); the one that inserts builds its own, so the shared one stays
 * unchanged and test order does not matter. Exact counts, indices and float values pin the
 * generated meshes down, so a change in vertex or face order fails here. The last two tests run
 * collect_crossed_anim_events, first on the built-in run clip and then on a handmade one.
 */
#include "engine/assets/asset_registry.h"
#include "engine/assets/bone_box.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/assets/anim_events.h"

namespace quor {
namespace {

const AssetRegistry& builtins() {
    static const AssetRegistry registry = AssetRegistry::with_builtin_primitives();
    return registry;
}

TEST(AssetRegistryBuiltins, TwentyFourKeysInByteOrder) {
    const std::vector<std::string> keys = builtins().keys();
    const std::vector<std::string> expected = {
        "capsule",     "concrete_barrier", "cube",          "cyber_billboard", "cylinder",         "drone_pad",
        "floodlight_tower", "goal_net_away", "goal_net_home", "humanoid_demo", "jov_humanoid",     "jump_pad",
        "neon_archway", "plane",            "portal_gate",   "soccer_ball",     "sphere",           "stadium_arch",
        "street_lamp", "stylized_tree",    "terrain_basin", "vehicle_body",    "watchtower",       "wheel"};
    // Comparing whole vectors checks the order as well as the names.
    EXPECT_EQ(keys, expected);
    for (const std::string& k : keys) EXPECT_EQ(builtins().get(k)->name, k);
    // Lookup is case-sensitive, and an unknown key gives null.
    EXPECT_EQ(builtins().get("Cube"), nullptr);
}

// Inserting under an existing name replaces the whole asset and merges nothing: the new cube has
// no vertices, so none of the old ones may remain. The count stays at 24.
TEST(AssetRegistryBuiltins, InsertingANamesakeKeepsTheCount) {
    AssetRegistry r = AssetRegistry::with_builtin_primitives();
    MeshAsset replacement;
    replacement.name = "cube";
    replacement.source_name = "Custom";
    EXPECT_EQ(r.insert(std::move(replacement)), "cube");
    EXPECT_EQ(r.keys().size(), 24u);
    EXPECT_EQ(r.get("cube")->source_name, "Custom");
    EXPECT_TRUE(r.get("cube")->vertices.empty());
    ASSERT_NE(r.get_mut("terrain_basin"), nullptr);
    EXPECT_EQ(r.get_mut("Terrain_basin"), nullptr);
}

// One row of expected values; lods set means exactly two detail levels, unset means none.
struct Expect {
    const char* key;
    const char* source_name;
    std::size_t vertices;
    std::size_t indices;
    bool lods;
};

TEST(AssetRegistryBuiltins, GeometryCountsLabelsAndLods) {
    // The counts can be checked by hand. The terrain has 65 x 65 = 4225 vertices and 64 x 64 quads
    // of 6 indices = 24576. The sphere has 15 x 21 = 315 vertices and 14 x 20 x 6 = 1680 indices.
    // The demo humanoid's 144 and 216 are six boxes of 24 vertices and 36 indices.
    const Expect table[] = {
        {"cube", "Unit Cube", 24, 36, false},
        {"plane", "Unit Plane", 4, 6, false},
        {"sphere", "UV Sphere", 315, 1680, true},
        {"cylinder", "Cylinder", 38, 108, false},
        {"capsule", "Capsule", 34, 96, false},
        {"wheel", "Wheel", 34, 96, false},
        {"vehicle_body", "GT Sports Car", 168, 252, true},
        {"humanoid_demo", "QuorRunner Humanoid (7-Bone Rig)", 144, 216, false},
        {"jov_humanoid", "JOV 2027 Player (14-Joint Match Rig)", 528, 792, false},
        {"soccer_ball", "32-Panel Soccer Ball (Classic)", 459, 1836, false},
        {"goal_net_home", "Home Cloth Goal Net", 16, 48, false},
        {"goal_net_away", "Away Cloth Goal Net", 16, 48, false},
        {"stylized_tree", "Stylized Pine Tree", 100, 276, true},
        {"terrain_basin", "Coastal Mountain Basin", 4225, 24576, false},
    };
    for (const Expect& e : table) {
        SCOPED_TRACE(e.key);
        const MeshAsset* m = builtins().get(e.key);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->source_name, e.source_name);
        EXPECT_EQ(m->vertices.size(), e.vertices);
        EXPECT_EQ(m->indices.size(), e.indices);
        EXPECT_EQ(m->lods.size(), e.lods ? 2u : 0u);
        // An index at or past the vertex count would read outside the vertex data; ASSERT stops at
        // the first one.
        for (const std::uint32_t i : m->indices) ASSERT_LT(i, m->vertices.size());
    }
}

TEST(AssetRegistryBuiltins, CapsuleAndWheelShareGeometry) {
    const MeshAsset* capsule = builtins().get("capsule");
    const MeshAsset* wheel = builtins().get("wheel");
    // The sizes must match before memcmp, which would otherwise read past the shorter array.
    ASSERT_EQ(capsule->vertices.size(), wheel->vertices.size());
    EXPECT_EQ(std::memcmp(capsule->vertices.data(), wheel->vertices.data(), capsule->vertices.size() * sizeof(Vertex)),
              0);
    EXPECT_EQ(capsule->indices, wheel->indices);
    const MeshAsset* cyl = builtins().get("cylinder");
    EXPECT_EQ(cyl->indices[0], 0u);
    EXPECT_EQ(cyl->indices[1], 2u);
    EXPECT_EQ(cyl->indices[2], 3u);
    EXPECT_EQ(cyl->indices[5], 1u);
    EXPECT_EQ(cyl->vertices[0].uv, (Vec2{0, 1}));
    EXPECT_EQ(cyl->vertices[1].uv, (Vec2{0, 0}));
    EXPECT_EQ(cyl->bounds.min.y, -0.5);
    EXPECT_EQ(cyl->bounds.max.y, 0.5);
}

TEST(AssetRegistryBuiltins, BoxHelperLayout) {
    std::vector<Vertex> v;
    std::vector<std::uint32_t> i;
    // The box has its centre at (0, 1, 0) and half sizes (1, 2, 3), so the first corner is (0 - 1,
    // 1 - 2, 0 + 3) = (-1, -1, 3). Six faces of 4 vertices give 24, and of 6 indices give 36.
    push_box_bone(v, i, Vec3{0, 1, 0}, Vec3{1, 2, 3}, {0.5f, 0.5f, 0.5f, 1}, 7);
    ASSERT_EQ(v.size(), 24u);
    ASSERT_EQ(i.size(), 36u);
    EXPECT_EQ(v[0].position, (Vec3{-1, -1, 3}));  // +z face first
    EXPECT_EQ(v[0].normal, (Vec3{0, 0, 1}));
    EXPECT_EQ(v[0].uv, (Vec2{0, 1}));
    EXPECT_EQ(v[2].uv, (Vec2{1, 0}));
    EXPECT_EQ(v[8].normal, (Vec3{1, 0, 0}));
    EXPECT_EQ(v[16].normal, (Vec3{0, 1, 0}));
    // The last argument, 7, becomes the first joint of the vertex with full weight, so the box
    // moves rigidly with one bone.
    EXPECT_EQ(v[5].joints, (std::array<std::uint32_t, 4>{7, 0, 0, 0}));
    EXPECT_EQ(v[5].weights, (std::array<float, 4>{1, 0, 0, 0}));
    // The second face starts at index 6 and at vertex 4, as each face has its own four vertices.
    EXPECT_EQ(i[6], 4u);
    EXPECT_EQ(i[8], 6u);
}

TEST(AssetRegistryBuiltins, DemoHumanoidRigAndClips) {
    const MeshAsset* m = builtins().get("humanoid_demo");
    ASSERT_EQ(m->skeleton.bones.size(), 7u);
    ASSERT_EQ(m->skeleton.clips.size(), 3u);
    EXPECT_EQ(m->skeleton.bones[3].name, "LeftArm");
    EXPECT_EQ(m->skeleton.bones[3].parent, 1);
    // Elements 12 and 13 are the x and y translation. For an unrotated bone at x = -0.34, y = 1.32
    // the inverse is 0.34 and -1.32.
    EXPECT_EQ(m->skeleton.bones[3].inverse_bind.m[12], 0.34f);
    EXPECT_EQ(m->skeleton.bones[3].inverse_bind.m[13], -1.32f);
    const AnimationClip& run = m->skeleton.clips[1];
    EXPECT_EQ(run.name, "Run");
    EXPECT_EQ(run.duration, 0.64f);
    ASSERT_EQ(run.channels.size(), 6u);
    EXPECT_EQ(run.channels[1].rotation_times, (std::vector<float>{0.0f, 0.64f}));
    ASSERT_EQ(run.events.size(), 2u);
    EXPECT_EQ(run.events[1].name, "foot_plant_r");
    EXPECT_EQ(m->skeleton.clips[2].events[1].kind, "impact");
    // With 24 vertices to a box, vertex 30 lies in the second one (24..47).
    EXPECT_EQ(m->vertices[30].joints[0], 2u);  // second box is the head
    // The rest pose skins to identity: every palette entry is model x inverse bind.
    SkinPalette palette;
    evaluate_skeleton_pose(m->skeleton, "NoSuchClip", 0.0f, palette);  // falls back to Idle at t = 0
    EXPECT_NEAR(palette[6].m[13], 0.0f, 1e-6f);
}

TEST(AssetRegistryBuiltins, GoalNetsSitBehindTheirLines) {
    const MeshAsset* home = builtins().get("goal_net_home");
    const MeshAsset* away = builtins().get("goal_net_away");
    EXPECT_EQ(home->vertices[0].position.x, -2.38f);
    EXPECT_EQ(away->vertices[0].position.x, 2.38f);
    EXPECT_EQ(home->vertices[0].normal, (Vec3{1, 0.25f, 0}));
    // The bounds are doubles, and -2.38f widened to double is -2.380000114440918; the plain
    // literal -2.38 would not compare equal.
    EXPECT_EQ(home->bounds.min.x, -2.380000114440918);
    EXPECT_EQ(home->bounds.max.x, 0.0);
    EXPECT_EQ(away->bounds.max.x, 2.380000114440918);
    EXPECT_EQ(home->vertices[0].color[3], 0.55f);
    const std::vector<std::uint32_t> first(home->indices.begin(), home->indices.begin() + 12);
    // Each quad is listed twice, the second time with reversed winding, so the net shows from both
    // sides. That makes 12 indices a quad, and 48 for the four quads.
    EXPECT_EQ(first, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2}));
}

TEST(AnimEventScan, RunClipWrapRules) {
    const AnimationClip& run = builtins().get("humanoid_demo")->skeleton.clips[1];
    const auto names = [&](float t0, float t1) {
        std::vector<std::string> out;
        for (const AnimEventMarker& m : collect_crossed_anim_events(run, t0, t1)) out.push_back(m.name);
        return out;
    };
    EXPECT_EQ(names(0.1f, 0.2f), (std::vector<std::string>{"foot_plant_l"}));
    // The clip lasts 0.64 s, so this span wraps to 0.06 s; neither foot plant lies after 0.6 or up
    // to 0.06.
    EXPECT_TRUE(names(0.6f, 0.7f).empty());
    EXPECT_EQ(names(0.0f, 0.64f), (std::vector<std::string>{"foot_plant_l", "foot_plant_r"}));
    EXPECT_EQ(names(0.3f, 0.5f), (std::vector<std::string>{"foot_plant_r"}));
    // Wrapping from 0.703 to 0.25: both fire, reported in clip order.
    EXPECT_EQ(names(0.45f, 0.8f), (std::vector<std::string>{"foot_plant_l", "foot_plant_r"}));
    // An empty span and one that runs backwards fire nothing.
    EXPECT_TRUE(names(0.2f, 0.2f).empty());
    EXPECT_TRUE(names(0.3f, 0.1f).empty());
}

TEST(AnimEventScan, MarkerAtZeroFiresOnWrapOnly) {
    AnimationClip clip;
    clip.duration = 1.0f;
    clip.events = {{0.0f, "start", "contact"}, {1.5f, "clamped", "x"}};
    // The start of a span is excluded, so a marker at 0 does not fire when playback begins there.
    EXPECT_TRUE(collect_crossed_anim_events(clip, 0.0f, 0.5f).empty());
    const auto wrapped = collect_crossed_anim_events(clip, 0.8f, 1.1f);
    ASSERT_EQ(wrapped.size(), 2u);  // 0 is at or below u1; 1.5 clamps to 1, above u0
    EXPECT_EQ(wrapped[0].name, "start");
    // A clip this short yields no events, even though the span covers it many times over.
    clip.duration = 1e-4f;
    EXPECT_TRUE(collect_crossed_anim_events(clip, 0.0f, 5.0f).empty());
    // Negative times wrap into the clip.
    clip.duration = 1.0f;
    EXPECT_TRUE(collect_crossed_anim_events(clip, -0.3f, -0.1f).empty());  // 0.7 .. 0.9
    EXPECT_EQ(collect_crossed_anim_events(clip, -0.3f, 0.1f).size(), 2u);  // 0.7 .. 0.1 wraps
}

}  // namespace
}  // namespace quor
