// The stadium environment and the two cloth goal nets on the real football templates: the nets' shape per venue
// and goal style, the frames' finish, the meshes they write, impacts and frames, the pitch and line materials,
// the turf bake, and an environment applied twice leaving the scene as once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/features/shared_directors.h"
#include "editor/services/renderer_link.h"
#include "engine/physics/cloth_net_solver.h"
#include "engine/world/pitch_surface.h"
#include "engine/world/scene_templates.h"
#include "engine/world/stadium_architect.h"
#include "tests/editor/upload_recorder.h"

namespace quor::editor {
namespace {

using testing::UploadRecorder;

// GoogleTest builds a new fixture for each test, so the EditorState, its nets and its assets start
// fresh every time. Inside one test the table rows share that state, which is why the loops load a
// template again at the top of each row.
class StadiumScene : public ::testing::Test {
protected:
    StadiumScene() { state.language = Language::English; }

    // This is a reference into the workspace, so assigning through it changes the settings but not
    // the scene. The nets, the pitch and the lines follow only once rebuild_goal_nets or
    // apply_stadium_environment_3d runs. Tests that load a template write their settings after the
    // load.
    jov::StadiumEnvironmentSnapshot& env() { return state.features.jov_workspace.stadium_environment; }

    /// How many entities carry each tag.
    std::map<std::string, std::size_t> tag_counts() const {
        // A tag seen for the first time starts at zero. Comparing two of these maps catches a tag
        // gained or lost as well as a changed count, so pieces spawned twice show up even when the
        // set of tags stays the same.
        std::map<std::string, std::size_t> counts;
        for (const Entity& e : state.document.scene.entities) ++counts[e.tag];
        return counts;
    }

    EditorState state;
};

// Each row loads the venue, writes the style, tension and damping, and then rebuilds both nets
// without a renderer. Goal size and column count follow the venue, while depths and frame finish
// follow the style. Tension 1.3 and damping 0.7 must arrive in the solver's parameters unscaled.
TEST_F(StadiumScene, NetsTakeTheVenuesGoalAndTheStylesDepthsAndPaintTheFrames) {
    struct Row {
        ProjectTemplate venue;
        const char* style;
        float width, height;
        std::uint32_t columns;
        float top, bottom;  // before the cage's 0.72
        float roughness, metallic;
        Rgba frame;
    };
    const Rgba white{0.98f, 0.99f, 1.0f, 1.0f};
    const GoalNetStyleProfile street = goal_net_profile_by_style("street");
    // The cage shortens only the depths: 1.08 * 0.72 gives 0.7776 at the top and 2.38 * 0.72 gives
    // 1.7136 at the bottom, with the broadcast finish unchanged. The street row reads its depths
    // and finish from the profile, so it follows a change there; its frame colour is written out
    // and must be kept in step by hand.
    const Row rows[] = {
        {ProjectTemplate::FootballStadium, "broadcast", 7.32f, 2.44f, 16, 1.08f, 2.38f, 0.26f, 0.76f, white},
        {ProjectTemplate::FiveVsFiveCage, "broadcast", 4.2f, 2.05f, 12, 1.08f * 0.72f, 2.38f * 0.72f, 0.26f, 0.76f, white},
        // An unknown style builds the broadcast profile.
        {ProjectTemplate::FootballStadium, "no-such-goal", 7.32f, 2.44f, 16, 1.08f, 2.38f, 0.26f, 0.76f, white},
        {ProjectTemplate::FootballStadium, "street", 7.32f, 2.44f, 16, street.top_depth, street.bottom_depth,
         street.frame_roughness, street.frame_metallic, Rgba{0.85f, 0.82f, 0.73f, 1.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        state.load_template(row.venue);
        env().goal_style = row.style;
        env().net_tension = 1.3f;
        env().net_damping = 0.7f;
        rebuild_goal_nets(football_stage(state), nullptr);
        for (const ClothNetSolver* net : {&state.features.home_goal_net, &state.features.away_goal_net}) {
            const ClothNetParams& p = net->params();
            EXPECT_FLOAT_EQ(p.width, row.width);
            EXPECT_FLOAT_EQ(p.height, row.height);
            EXPECT_EQ(p.columns, row.columns);
            EXPECT_EQ(p.rows, 8u);
            EXPECT_EQ(p.depth_segments, 5u);
            EXPECT_FLOAT_EQ(p.top_depth, row.top);
            EXPECT_FLOAT_EQ(p.bottom_depth, row.bottom);
            EXPECT_FLOAT_EQ(p.tension, 1.3f);
            EXPECT_FLOAT_EQ(p.damping_scale, 0.7f);
            // A rebuild has to hand back a net that needs no settling; the impact tests rely on
            // at_rest turning false only through a hit.
            EXPECT_TRUE(net->at_rest());
        }
        // The two nets are built from the same dimensions and differ in the direction they bulge:
        // the home net takes -1 and the away net +1. The balls fired at them below use the same
        // signs for their x velocity.
        EXPECT_EQ(state.features.home_goal_net.params().facing, -1.0f);
        EXPECT_EQ(state.features.away_goal_net.params().facing, 1.0f);
        std::size_t frames = 0;
        for (const Entity& e : state.document.scene.entities) {
            if (e.tag != "GoalFrame") continue;
            ++frames;
            EXPECT_EQ(e.material.base_color, row.frame) << e.name;
            EXPECT_FLOAT_EQ(e.material.roughness, row.roughness) << e.name;
            EXPECT_FLOAT_EQ(e.material.metallic, row.metallic) << e.name;
        }
        // Without this count the loop above would pass on a scene that has no goal frames at all.
        EXPECT_GT(frames, 0u);
    }
}

// Loading the stadium is enough to build the nets and register their meshes, so no rebuild is
// called here. Vertex i must belong to particle i, because the mesh takes over the solver's index
// list unchanged. The values are copied rather than computed again, hence the exact comparisons.
TEST_F(StadiumScene, NetMeshesCopyTheParticlesInThePaleNetColour) {
    state.load_template(ProjectTemplate::FootballStadium);
    struct Row {
        const char* name;
        const ClothNetSolver* net;
        const char* display;
    };
    const Row rows[] = {{"goal_net_home", &state.features.home_goal_net, "Home Cloth Goal Net"},
                        {"goal_net_away", &state.features.away_goal_net, "Away Cloth Goal Net"}};
    for (const Row& row : rows) {
        const MeshAsset* mesh = state.services.assets.get(row.name);
        ASSERT_NE(mesh, nullptr) << row.name;
        EXPECT_EQ(mesh->source_name, row.display);
        // The loop uses one index for the vertices, the particles and the normals, so a size
        // mismatch has to stop the test before it reads past an end.
        ASSERT_EQ(mesh->vertices.size(), row.net->particles().size());
        EXPECT_EQ(mesh->indices, row.net->indices());
        const std::vector<Vec3> normals = row.net->compute_normals();
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            const Vertex& v = mesh->vertices[i];
            const ClothParticle& p = row.net->particles()[i];
            ASSERT_EQ(v.position.x, p.position.x);
            ASSERT_EQ(v.position.z, p.position.z);
            ASSERT_EQ(v.normal.y, normals[i].y);
            ASSERT_EQ(v.uv.x, p.u);
            ASSERT_EQ(v.uv.y, p.v);
            ASSERT_EQ(v.color, (std::array<float, 4>{0.95f, 0.98f, 1.0f, 0.58f}));
            ASSERT_EQ(v.weights, (std::array<float, 4>{1.0f, 0.0f, 0.0f, 0.0f}));
        }
    }
}

// The three hits share one state and their order matters. The home net is hit first, the away net
// then gets a ball too slow to count, and only the last hit wakes the away net. Moving that last
// hit earlier would break the checks that the away net is at rest with no impacts.
TEST_F(StadiumScene, ImpactsWakeOnlyTheNetTheyHitAndSlowBallsChangeNothing) {
    // Any template: the impact acts on the nets the stadium built.
    state.load_template(ProjectTemplate::FootballStadium);
    state.load_template(ProjectTemplate::BlankSandbox);
    UploadRecorder device;
    // Only the device is set; the recorder behind it notes which meshes had their GPU copy
    // dropped. Its lists keep growing between calls, so they are cleared before the next case.
    RendererLink link{&device, nullptr, nullptr};
    // The flag picks the net: false is home, true is away. The velocity (-25, 2.5, 3.5) is a ball
    // of about 25.4 m/s.
    EXPECT_TRUE(trigger_goal_net_impact(football_stage(state), false, Vec3{-1.48f, 1.55f, 0.9f}, Vec3{-25.0f, 2.5f, 3.5f}, &link));
    EXPECT_TRUE(state.features.away_goal_net.at_rest());
    EXPECT_FALSE(state.features.home_goal_net.at_rest());
    EXPECT_EQ(state.features.home_goal_net.stats().impact_count, 1u);
    EXPECT_EQ(device.invalidated, (std::vector<std::string>{"goal_net_home"}));

    // 0.2 m/s does not reach the net: false, the mesh and the net stay as they were.
    device.invalidated.clear();
    // This is a copy on purpose: a reference would compare the mesh with itself after the call and
    // pass whatever was written.
    const std::vector<Vertex> before = state.services.assets.get("goal_net_away")->vertices;
    EXPECT_FALSE(trigger_goal_net_impact(football_stage(state), true, Vec3{1.48f, 1.55f, 0.9f}, Vec3{0.2f, 0.0f, 0.0f}, &link));
    EXPECT_TRUE(state.features.away_goal_net.at_rest());
    EXPECT_EQ(state.features.away_goal_net.stats().impact_count, 0u);
    EXPECT_EQ(state.services.assets.get("goal_net_away")->vertices, before);
    EXPECT_TRUE(device.invalidated.empty());

    // A net whose mesh is gone still moves; nothing is written or dropped for it.
    state.services.assets.meshes.erase("goal_net_away");
    // The away net receives its first real hit here. The true result reports that the net took the
    // ball, not that a mesh was updated, and the missing asset must not be created again.
    EXPECT_TRUE(trigger_goal_net_impact(football_stage(state), true, Vec3{1.48f, 1.55f, 0.9f}, Vec3{25.0f, 2.5f, 3.5f}, &link));
    EXPECT_FALSE(state.features.away_goal_net.at_rest());
    EXPECT_TRUE(device.invalidated.empty());
    EXPECT_EQ(state.services.assets.get("goal_net_away"), nullptr);
}

TEST_F(StadiumScene, FramesStepTheNetsOnFootballVenuesOnly) {
    const struct {
        ProjectTemplate venue;
        bool steps;
    } rows[] = {{ProjectTemplate::FootballStadium, true}, {ProjectTemplate::FiveVsFiveCage, true},
                {ProjectTemplate::ClubFacilityCampus, false}, {ProjectTemplate::OpenWorldCity, false}};
    for (const auto& row : rows) {
        // Loading the stadium first gives every row nets that can move. For the campus and the
        // city, unmoved particles then mean that the step was withheld, not that there was no net.
        state.load_template(ProjectTemplate::FootballStadium);
        state.load_template(row.venue);  // the nets of the stadium stay built under any other template
        state.features.match_demo_enabled = false;
        ASSERT_TRUE(trigger_goal_net_impact(football_stage(state), true, Vec3{1.0f, 1.2f, 0.5f}, Vec3{25.0f, 2.5f, 3.5f}, nullptr));
        // The copy is taken after the impact and before the step, so the comparison below measures
        // the step alone and not whatever the impact itself did to the particles.
        const std::vector<ClothParticle> hit = state.features.away_goal_net.particles();
        step_goal_nets(football_stage(state), 1.0f / 60.0f, nullptr);
        bool moved = false;
        // One particle with a different x is enough to count as moved. The comparison is exact
        // because a net that was not stepped must keep its positions to the last bit.
        for (std::size_t i = 0; i < hit.size(); ++i)
            moved = moved || state.features.away_goal_net.particles()[i].position.x != hit[i].position.x;
        EXPECT_EQ(moved, row.steps) << static_cast<int>(row.venue);
    }
}

TEST_F(StadiumScene, PitchSettingsComeFromTheGroupAsTheyAre) {
    // The values are given by position, and the texts checked below all differ, so two fields
    // exchanged in the conversion would fail. The weather is then overwritten with an unknown
    // name, which has to pass through unchecked. Grass feel comes from the second argument, while
    // texture size 256 and seed 2027 are set by the conversion itself.
    env() = jov::StadiumEnvironmentSnapshot{"rings", "fresh", "muddy", "sky", "snow-heavy", "night", "retro", "hex", 1.0f, 1.0f};
    env().weather = "not-a-weather";
    const PitchSurfaceParams p = to_pitch_surface_params(env(), 0.4f);
    EXPECT_EQ(p.mowing_style, "rings");
    EXPECT_EQ(p.grass_style, "fresh");
    EXPECT_EQ(p.condition, "muddy");
    EXPECT_EQ(p.line_color, "sky");
    EXPECT_EQ(p.weather, "not-a-weather");
    EXPECT_EQ(p.time_of_day, "night");
    EXPECT_EQ(p.grass_feel, 0.4f);
    EXPECT_EQ(p.texture_size, 256u);
    EXPECT_EQ(p.seed, 2027u);
}

// The expected values come from compute_pitch_physics_modifiers, fed with the same settings the
// apply call used. The test therefore holds the scene and the ball to those modifiers without
// fixing their wetness, drag or bounce in numbers.
TEST_F(StadiumScene, PitchAndLinesTakeTheSurfaceAndTheCageTilesItsTurf) {
    struct Row {
        ProjectTemplate venue;
        const char* condition;
        const char* weather;
        const char* line;
        float uv_scale;
    };
    const Row rows[] = {
        {ProjectTemplate::FootballStadium, "pristine", "sunny", "white", 1.0f},
        {ProjectTemplate::FootballStadium, "muddy-extreme", "rain-heavy", "ivory", 1.0f},
        {ProjectTemplate::FiveVsFiveCage, "muddy", "rain", "orange", 4.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.condition);
        state.load_template(row.venue);
        env().pitch_condition = row.condition;
        env().weather = row.weather;
        env().pitch_line_color = row.line;
        apply_stadium_environment_3d(football_stage(state), nullptr, false);
        const PitchPhysicsModifiers mods = compute_pitch_physics_modifiers(
            to_pitch_surface_params(env(), state.features.jov_workspace.graphics_profile.grass_feel));
        // Wetness 0 gives 0.84 and wetness 1 gives 0.42, so wetter ground is glossier. The clamp
        // only takes effect for wetness outside that span, for example above about 1.4, where the
        // floor of 0.25 holds.
        const float roughness = std::clamp(0.84f - 0.42f * mods.wetness, 0.25f, 0.92f);
        // The condition is a plain character pointer; without the string, == would compare
        // addresses instead of text.
        if (std::string(row.condition) == "pristine") {
            EXPECT_EQ(roughness, 0.84f);  // a dry pitch
        }
        // One set of modifiers feeds both the look and the play: wetness goes to the broadcast
        // atmosphere, drag and bounce go to the ball. Exact equality shows that they are passed on
        // without another scaling.
        EXPECT_EQ(state.features.jov_workspace.broadcast_atmosphere.pitch_wetness, mods.wetness);
        EXPECT_EQ(state.features.jov_workspace.ball.turf_roll_drag, mods.ball_drag);
        EXPECT_EQ(state.features.jov_workspace.ball.turf_restitution, mods.bounce);
        const PitchRgb01 ink = pitch_line_rgb01(row.line);
        std::size_t pitches = 0, lines = 0;
        for (const Entity& e : state.document.scene.entities) {
            if (e.tag == "Pitch") {
                ++pitches;
                EXPECT_EQ(e.material.roughness, roughness);
                EXPECT_EQ(e.material.uv_scale, row.uv_scale);
            } else if (e.tag == "PitchLine") {
                ++lines;
                EXPECT_EQ(e.material.base_color, (Rgba{ink.r, ink.g, ink.b, 1.0f}));
            }
        }
        EXPECT_GT(pitches, 0u);
        EXPECT_GT(lines, 0u);
    }
    // The roughness rule at its named points: wetness 0.92 gives 0.4536; it never leaves 0.25..0.92.
    EXPECT_NEAR(std::clamp(0.84f - 0.42f * 0.92f, 0.25f, 0.92f), 0.4536f, 1e-6f);
}

// An upload needs both the request and a renderer. The last row asks for a bake with a null link,
// which must be accepted and still rebuild the nets.
TEST_F(StadiumScene, TheBakeUploadsBothTurfsOnlyWhenAskedWithARenderer) {
    struct Row {
        bool bake;
        bool renderer;
        std::vector<std::string> uploads;
    };
    const Row rows[] = {{true, true, {"football_turf", "pro_artificial_turf_3g"}},
                        {false, true, {}},
                        {true, false, {}}};
    for (const Row& row : rows) {
        state.load_template(ProjectTemplate::FootballStadium);
        // A new recorder per row, made after the template load, keeps the lists limited to the one
        // apply call under test.
        UploadRecorder device;
        RendererLink link{&device, nullptr, nullptr};
        apply_stadium_environment_3d(football_stage(state), row.renderer ? &link : nullptr, row.bake);
        EXPECT_EQ(device.uploads, row.uploads);
        for (const std::uint32_t size : device.sizes) EXPECT_EQ(size, 256u);
        // The nets were rebuilt either way; with a renderer their GPU copies were dropped.
        if (row.renderer) {
            // The lists are compared with their order: home before away, each dropped once, also
            // in the row that bakes nothing.
            EXPECT_EQ(device.invalidated, (std::vector<std::string>{"goal_net_home", "goal_net_away"}));
        }
    }
}

TEST_F(StadiumScene, AnEnvironmentAppliedTwiceLeavesTheSceneAsOnce) {
    state.load_template(ProjectTemplate::FootballStadium);
    env() = jov::StadiumEnvironmentSnapshot::preset_by_name("derby_rain");
    apply_stadium_environment_3d(football_stage(state), nullptr, true);
    // The baseline is taken after the first apply, since that call may itself change the scene;
    // only the second one has to leave the counts alone.
    const std::size_t entities = state.document.scene.entities.size();
    const auto tags = tag_counts();
    const auto home_nodes = state.features.home_goal_net.particles().size();
    apply_stadium_environment_3d(football_stage(state), nullptr, true);
    EXPECT_EQ(state.document.scene.entities.size(), entities);
    EXPECT_EQ(tag_counts(), tags);
    EXPECT_EQ(state.features.home_goal_net.particles().size(), home_nodes);
    // Checked after the second apply, this also shows that the fog is set and not added to: an
    // accumulating density would have passed 0.0052 by now.
    EXPECT_EQ(state.document.scene.environment.fog_density, 0.0052f);
    EXPECT_TRUE(state.features.jov_workspace.venue_preset.night_floodlights);
}

}  // namespace
}  // namespace quor::editor

namespace quor::editor {
namespace {

TEST_F(StadiumScene, ArchitectBuildsTakeTheTierFromTheSeatsAndReplaceTheirOwnPieces) {
    struct Row {
        std::int32_t seats;
        std::int32_t tier;
    };
    // The rows sit on both sides of each step: 899 seats are still tier 1 and 900 are tier 2, 1199
    // and 1200 divide tiers 2 and 3, 1999 and 2000 divide tiers 3 and 4.
    const Row rows[] = {{600, 1}, {899, 1}, {900, 2}, {1199, 2}, {1200, 3}, {1999, 3}, {2000, 4}};
    // The reference is taken once and written after every template load, so it depends on
    // load_template keeping the shared director in place.
    StadiumBuildState& build = state.features.shared->stadium_architect_director.state;
    for (const Row& row : rows) {
        state.load_template(ProjectTemplate::FiveVsFiveCage);  // any other venue: the stadium is loaded first
        build.seat_capacity = row.seats;
        const StadiumSceneUpgradeResult first = apply_stadium_architect_3d(football_stage(state), nullptr);
        EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
        EXPECT_EQ(first.tier, row.tier) << row.seats;
        const auto tags = tag_counts();
        const StadiumSceneUpgradeResult second = apply_stadium_architect_3d(football_stage(state), nullptr);
        EXPECT_EQ(second.structures, first.structures);
        EXPECT_EQ(tag_counts(), tags) << "one set of upgrade pieces after two builds, " << row.seats;
        std::size_t pieces = 0;
        for (const auto& [tag, n] : tags) pieces += tag.starts_with("StadiumArch") ? n : 0;
        // The second result counts what that build spawned, and the sum counts what stands in the
        // scene. If the first build's pieces were left behind, the sum would exceed the count.
        EXPECT_EQ(pieces, second.spawned) << row.seats;
    }
}

// The sync works on local objects here, not on the fixture's state. Mascot slots 0 to 3 map to the
// north-west, north-east, south-west and south-east corners. The return value and the economy's
// count both give the live mascots, so a lion that is not live and a live eagle make 1, although
// both names are copied.
TEST_F(StadiumScene, TheArchitectSyncMirrorsTheBuildAndCountsLiveMascotsOnly) {
    StadiumArchitectDirector director;
    director.budget = 12345;
    director.state.seat_capacity = 1200;
    director.state.seat_paint_hex = "#c81e1e";
    director.state.line_visibility = 77;
    director.state.mascots[0] = StadiumMascotSlot{"static-lion", false};
    director.state.mascots[1] = StadiumMascotSlot{"live-eagle", true};
    jov::StadiumArchitectRecord arch;
    // The route is set before the sync so that the check below can tell a field left alone from
    // one overwritten with a default.
    arch.target_route = "career-stadium";
    jov::ClubEconomyWorkspaceSnapshot economy;
    EXPECT_EQ(sync_snapshot_from_architect(director, arch, economy), 1);
    EXPECT_EQ(arch.seat_capacity, 1200);
    EXPECT_EQ(arch.seat_color_hex, "#c81e1e");
    EXPECT_EQ(arch.line_quality, 77);
    EXPECT_EQ(arch.mascot_nw, "static-lion");
    EXPECT_EQ(arch.mascot_ne, "live-eagle");
    EXPECT_EQ(arch.mascot_sw, "");
    EXPECT_EQ(arch.mascot_se, "") << "a free corner clears the group's default mascot";
    EXPECT_EQ(arch.budget, 12345);
    EXPECT_EQ(arch.target_route, "career-stadium") << "the sync leaves the route alone";
    EXPECT_EQ(economy.stadium_capacity, 1200);
    EXPECT_EQ(economy.live_mascot_count, 1) << "the static statue does not count";
}

}  // namespace
}  // namespace quor::editor
