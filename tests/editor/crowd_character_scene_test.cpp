// The crowd tifo and the character appearance on real studio scenes: the stadium loaded (never the cage), one crowd
// batch however often it is rebuilt, the request made from the workspace group, and the player chosen and scaled.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "engine/world/crowd_tifo.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {
namespace {

constexpr std::uint8_t crowd_tpl(ProjectTemplate t) { return static_cast<std::uint8_t>(t); }

std::size_t crowd_batches(const Scene& scene) {
    std::size_t n = 0;
    for (const InstanceBatch& b : scene.instance_batches) n += b.name.find("Stadium Crowd") != std::string::npos;
    return n;
}

class CrowdScene : public ::testing::Test {
protected:
    jov::CrowdTifoSnapshot& tifo() { return state.features.jov_workspace.crowd_tifo; }
    jov::CharacterAppearanceSnapshot& look() { return state.features.jov_workspace.character_studio; }
    /// An empty scene holding the tagged entities, in order.
    std::vector<std::uint64_t> players(std::initializer_list<const char*> tags) {
        state.document.scene = Scene{};
        state.features.appearance_entity.reset();
        std::vector<std::uint64_t> ids;
        for (const char* tag : tags) {
            ids.push_back(state.document.scene.spawn(std::string(tag) + " " + std::to_string(ids.size()), Transform64{}));
            state.document.scene.get(ids.back())->tag = tag;
        }
        return ids;
    }
    Vec3 scale_of(std::uint64_t id) { return state.document.scene.get(id)->transform.scale; }

    EditorState state;
};

TEST_F(CrowdScene, TheCrowdGoesIntoTheStadiumOnlyOnceAndTheCageIsReplaced) {
    state.load_template(ProjectTemplate::FiveVsFiveCage);
    state.services.log.toast_text.clear();
    state.session.live_view = true;
    const std::size_t first = apply_crowd_tifo_3d(football_stage(state), nullptr);
    EXPECT_EQ(state.document.current_template, crowd_tpl(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(state.services.log.toast_text.empty());  // the load's own toast
    EXPECT_FALSE(state.session.live_view);
    EXPECT_GT(first, 0u);
    EXPECT_EQ(crowd_batches(state.document.scene), 1u);

    // Already the stadium: no reload (a marker entity survives), and the crowd is replaced, not stacked.
    const std::uint64_t marker = state.document.scene.spawn("Marker", Transform64{});
    const std::size_t entities = state.document.scene.entities.size();
    EXPECT_EQ(apply_crowd_tifo_3d(football_stage(state), nullptr), first);
    EXPECT_EQ(crowd_batches(state.document.scene), 1u);
    EXPECT_NE(state.document.scene.get(marker), nullptr);
    EXPECT_EQ(state.document.scene.entities.size(), entities);
}

TEST_F(CrowdScene, TheRequestIsMadeFromTheGroupAndTheBannerIsWrittenBack) {
    struct Banner {
        const char* typed;
        const char* kept;
    };
    for (const Banner& b : {Banner{"ab-cd 12345!", "ABCD12"}, Banner{"", "JOV"}, Banner{"-!? .", "JOV"},
                            Banner{"istanbul", "ISTANB"}}) {
        tifo().banner_code = b.typed;
        EXPECT_EQ(snapshot_to_tifo_spec(tifo()).banner_code, b.kept) << b.typed;
        apply_crowd_tifo_3d(football_stage(state), nullptr);
        EXPECT_EQ(tifo().banner_code, b.kept) << b.typed;
    }
    tifo().pattern = "center_crest";
    tifo().wave_mode = "mexican_wave";
    tifo().primary_hex = "#ff0000";
    tifo().accent_hex = "red";
    tifo().density = 0.1f;
    CrowdTifoSpec spec = snapshot_to_tifo_spec(tifo());
    EXPECT_EQ(spec.pattern, CrowdTifoPattern::CenterCrest);
    EXPECT_EQ(spec.wave_mode, CrowdWaveMode::MexicanWave);
    EXPECT_EQ(spec.primary_rgb, (TifoRgb{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(spec.accent_rgb, (TifoRgb{0.96f, 0.96f, 0.98f}));  // not a colour: a very light grey
    EXPECT_EQ(spec.density, 0.35f);
    EXPECT_EQ(spec.seed, 0x2027F00Du);
    tifo().pattern = "spiral";
    tifo().wave_mode = "Mexican_Wave";
    tifo().density = 4.0f;
    spec = snapshot_to_tifo_spec(tifo());
    EXPECT_EQ(spec.pattern, CrowdTifoPattern::ClubLettering);
    EXPECT_EQ(spec.wave_mode, CrowdWaveMode::CheerRandom);
    EXPECT_EQ(spec.density, 1.0f);

    // Occupancy 0.1 builds as 0.35 while the group keeps 0.1.
    tifo().density = 0.1f;
    const std::size_t low = apply_crowd_tifo_3d(football_stage(state), nullptr);
    EXPECT_EQ(tifo().density, 0.1f);
    tifo().density = 0.35f;
    EXPECT_EQ(apply_crowd_tifo_3d(football_stage(state), nullptr), low);
    tifo().density = 1.0f;
    EXPECT_GT(apply_crowd_tifo_3d(football_stage(state), nullptr), low);
}

TEST_F(CrowdScene, TheAppearanceScalesTheTenthHomePlayerElseTheFirstAndNeverAnAwayOneByTheWalk) {
    std::vector<const char*> twelve(12, "HomePlayer");
    struct Row {
        std::vector<const char*> tags;
        int scaled;  // index of the scaled entity, -1 for none
    };
    const std::vector<Row> rows = {
        {{"AwayPlayer", "HomePlayer", "HomePlayer", "HomePlayer", "HomePlayer", "HomePlayer", "HomePlayer",
          "HomePlayer", "HomePlayer", "HomePlayer", "HomePlayer", "HomePlayer", "HomePlayer"},
         10},  // the tenth home player, counted past the away one
        {{"Prop", "HomePlayer", "HomePlayer", "HomePlayer"}, 1},
        {{"AwayPlayer", "AwayPlayer", "Referee"}, -1},
        {{"homeplayer", "HomePlayer "}, -1},  // the tag must match exactly
    };
    look().height_m = 2.06f;
    look().build_width = 1.3f;
    for (const Row& row : rows) {
        std::vector<std::uint64_t> ids;
        state.document.scene = Scene{};
        state.features.appearance_entity.reset();
        for (const char* tag : row.tags) {
            ids.push_back(state.document.scene.spawn("P", Transform64{}));
            state.document.scene.get(ids.back())->tag = tag;
        }
        const bool ok = apply_character_appearance_3d(state.features, state.document.scene);
        EXPECT_EQ(ok, row.scaled >= 0) << row.tags.size();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const Vec3 s = scale_of(ids[i]);
            if (static_cast<int>(i) == row.scaled) {
                EXPECT_FLOAT_EQ(s.x, 1.18f);
                EXPECT_FLOAT_EQ(s.z, 1.18f);
                EXPECT_NEAR(s.y, 1.138f, 0.001f);
                EXPECT_EQ(state.features.appearance_entity, ids[i]);
            } else {
                EXPECT_EQ(s, (Vec3{1.0f, 1.0f, 1.0f})) << "entity " << i;
            }
        }
        if (row.scaled < 0) { EXPECT_FALSE(state.features.appearance_entity.has_value()); }
    }
}

TEST_F(CrowdScene, TheLastScaledPlayerIsReusedWhileItIsStillAPlayer) {
    const std::vector<std::uint64_t> ids = players({"HomePlayer", "AwayPlayer", "HomePlayer"});
    look().height_m = 1.5f;
    look().build_width = 0.7f;
    // A cached away player (as a pull or another lab left it) is reused.
    state.features.appearance_entity = ids[1];
    ASSERT_TRUE(apply_character_appearance_3d(state.features, state.document.scene));
    EXPECT_EQ(scale_of(ids[1]), (Vec3{0.85f, 0.88f, 0.85f}));
    EXPECT_EQ(scale_of(ids[0]), (Vec3{1.0f, 1.0f, 1.0f}));
    // Deleted: back to the walk (the first home player here).
    state.document.scene.remove(ids[1]);
    look().height_m = 1.81f;
    look().build_width = 1.0f;
    ASSERT_TRUE(apply_character_appearance_3d(state.features, state.document.scene));
    EXPECT_EQ(state.features.appearance_entity, ids[0]);
    // Retagged as a prop without an animation player: no longer a player, the walk again.
    state.document.scene.get(ids[0])->tag = "Prop";
    ASSERT_TRUE(apply_character_appearance_3d(state.features, state.document.scene));
    EXPECT_EQ(state.features.appearance_entity, ids[2]);
    // With no player left the answer is false and the cache stays.
    players({"Prop"});
    state.features.appearance_entity = ids[2];
    EXPECT_FALSE(apply_character_appearance_3d(state.features, state.document.scene));
    EXPECT_EQ(state.features.appearance_entity, ids[2]);
}

}  // namespace
}  // namespace quor::editor
