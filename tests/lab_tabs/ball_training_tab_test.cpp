// The ball, drills and venues tab headless: the match ball restyled in the 3D scene, the style buttons and the
// arena apply, the preview drawn into a recording sink, the venue sizer's line, the drill list, the drill buttons
// against the session, staging, launch and sync with their payload, statuses and page call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/ball_training_tab.h"
#include "editor/labs/ball_training_lab.h"
#include "editor/shell/studio_lab_link.h"
#include "engine/assets/match_balls.h"
#include "engine/world/scene_templates.h"
#include "jov/workspace/gameplay_training_snapshots.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::LabPageTest;
using testing::RecordedLink;

class BallTrainingTab : public LabPageTest {
protected:
    jov::BallTrainingWorkspaceSnapshot& group() { return features->jov_workspace.ball_training; }
    // The base class is named because the lab() below hides the base's template of the same name.
    BallTrainingTabState& tab() { return LabPageTest::lab<labs::BallTrainingModule>().tab; }
    /// The tab over the fixture's parts, counting the ball rebuilds.
    BallTrainingLab lab() {
        // The callback stands where the tab asks for a ball rebuild. It counts the call and then
        // restyles the real scene, so a test can check both that the rebuild ran and what it did.
        return BallTrainingLab{group(), features->workspace_revision, [this] {
                                   ++rebuilds_;
                                   apply_match_ball_style_3d(football_stage(), nullptr);
                               }};
    }
    // The pointer leads into the scene's entity list and is good only until that list changes, so
    // look the entity up again after loading or clearing a scene. Null means that no entity has
    // exactly this name.
    const Entity* named(const std::string& name) const {
        for (const Entity& e : document.scene.entities)
            if (e.name == name) return &e;
        return nullptr;
    }

    // Runs on through a whole test; the tests compare it with its value before a call and do not
    // expect it to start at zero.
    int rebuilds_ = 0;
    lab::LabStatus status_;
};

TEST_F(BallTrainingTab, TheMatchBallTakesTheStyleMeshMaterialDragAndBounce) {
    struct Row {
        const char* selected;
        const char* canonical;
        float drag;
        float restitution;
    };
    // The physics values are the base drag 0.22 and the base bounce 0.54 times the style's
    // factors: neon has 0.22 * 0.98 = 0.2156 and 0.54 * 1.03 = 0.5562. An id outside the table
    // gets the values of the classic ball.
    const Row rows[] = {
        {"classic", "classic", 0.22f, 0.54f},          {"orange", "orange", 0.22f, 0.54f},
        {"yellow", "yellow", 0.22f, 0.54f},            {"pink", "pink", 0.2156f, 0.5508f},
        {"neon", "neon", 0.2156f, 0.5562f},            {"retro-leather", "retro-leather", 0.2552f, 0.4752f},
        {"futsal", "futsal", 0.231f, 0.3888f},         {"training-light", "training-light", 0.2464f, 0.6048f},
        {"power-heavy", "power-heavy", 0.198f, 0.4968f}, {"no-such-ball", "classic", 0.22f, 0.54f},
        {"", "classic", 0.22f, 0.54f},
    };
    load_template(ProjectTemplate::BlankSandbox);
    // The template's own entities go, so the three balls made here are the only ones the lookup
    // can find.
    document.scene.entities.clear();
    for (const char* name : {"MatchBall", "Ball", "ball"}) {
        Entity e;
        e.id = document.scene.entities.size() + 1;
        e.name = name;
        e.transform.position = DVec3{1.0, 2.0, 3.0};
        // Values unlike the ones a restyle writes. The emissive colour and the position must come
        // through unchanged, while the base colour must turn white on the two real match balls.
        e.material.emissive = Rgb{0.5f, 0.25f, 0.125f};
        e.material.base_color = Rgba{0.2f, 0.3f, 0.4f, 1.0f};
        document.scene.entities.push_back(e);
    }
    // The same scene serves every row. Factors applied to the previous result instead of the base
    // would show at neon, which follows pink: 0.2156 * 0.98 is 0.2113, not 0.2156.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.selected);
        group().ball_style = row.selected;
        apply_match_ball_style_3d(football_stage(), nullptr);  // no renderer: nothing to notify
        // The canonical id is written back to the workspace, so after this call the group no
        // longer holds an unknown id.
        EXPECT_EQ(group().ball_style, row.canonical);
        EXPECT_NEAR(features->jov_workspace.ball.drag_coeff_base, row.drag, 1e-6f);
        EXPECT_NEAR(features->jov_workspace.ball.turf_restitution, row.restitution, 1e-6f);
        // The asset is fetched again in each row, because restyling replaces it under the same
        // name. The entities refer to it by that name.
        const MeshAsset* mesh = services->assets.get("soccer_ball");
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->vertices, generate_truncated_icosahedron_ball_mesh(row.canonical, 0.5f, "soccer_ball").vertices);
        for (const char* name : {"MatchBall", "Ball"}) {
            const Entity* ball = named(name);
            ASSERT_TRUE(ball && ball->mesh);
            EXPECT_EQ(ball->mesh->asset_id, "soccer_ball");
            EXPECT_EQ(ball->material.base_color, (Rgba{1.0f, 1.0f, 1.0f, 1.0f}));
            EXPECT_FLOAT_EQ(ball->material.metallic, 0.02f);
            // The roughness is the style's second value, roughness_b, the one that the info line
            // prints after the slash.
            EXPECT_FLOAT_EQ(ball->material.roughness, ball_style_spec(row.canonical).roughness_b);
            EXPECT_EQ(ball->material.emissive, (Rgb{0.5f, 0.25f, 0.125f}));  // the rest stays
            EXPECT_EQ(ball->transform.position.y, 2.0);
        }
        const Entity* other = named("ball");  // the name is compared exactly
        ASSERT_NE(other, nullptr);
        EXPECT_FALSE(other->mesh);
        EXPECT_EQ(other->material.base_color, (Rgba{0.2f, 0.3f, 0.4f, 1.0f}));
    }
    // A scene without a ball still gets the asset and the physics values; a second call replaces the first.
    document.scene.entities.clear();
    group().ball_style = "futsal";
    apply_match_ball_style_3d(football_stage(), nullptr);
    group().ball_style = "power-heavy";
    apply_match_ball_style_3d(football_stage(), nullptr);
    // The bounce comes from the base, 0.54 * 0.92 = 0.4968. Building on the futsal value before it
    // would give 0.3888 * 0.92, about 0.358.
    EXPECT_NEAR(features->jov_workspace.ball.turf_restitution, 0.4968f, 1e-6f);
    EXPECT_EQ(services->assets.get("soccer_ball")->vertices,
              generate_truncated_icosahedron_ball_mesh("power-heavy", 0.5f, "soccer_ball").vertices);
}

TEST_F(BallTrainingTab, StyleButtonsRebuildTheBallAndNameTheLabel) {
    struct Row {
        const char* id;
        bool turkish;
        const char* text;
    };
    // The text shows the style's label in the chosen language and not its id. In the row for
    // "power-heavy" the two have nothing in common, so a mix-up would be plain.
    const Row rows[] = {
        {"neon", false, "✓ Updated 32-panel 3D match ball: Neon Night (09:05:03)"},
        {"neon", true, "✓ 32-panelli 3B top güncellendi: Neon (09:05:03)"},
        {"power-heavy", true, "✓ 32-panelli 3B top güncellendi: Ağır Güç Topu (09:05:03)"},
        {"futsal", false, "✓ Updated 32-panel 3D match ball: Futsal Low-Bnc (09:05:03)"},
    };
    for (const Row& row : rows) {
        const int before = rebuilds_;
        // The toast is remembered and not cleared, so the check below shows that the button left
        // it as it was.
        const std::string toast = services->log.toast_text;
        EXPECT_EQ(press_ball_style(lab(), row.id, status_, language_of(row.turkish)), row.text);
        EXPECT_EQ(status_.text, row.text);
        EXPECT_TRUE(status_.ok);
        EXPECT_EQ(group().ball_style, row.id);
        // Exactly one rebuild for each press; a second would only generate the same mesh again.
        EXPECT_EQ(rebuilds_, before + 1);
        EXPECT_EQ(services->log.toast_text, toast);  // no toast
    }
    // The last row chose futsal, so its drag 0.22 * 1.05 = 0.231 remains, which shows that the
    // callback used the id just set.
    EXPECT_NEAR(features->jov_workspace.ball.drag_coeff_base, 0.231f, 1e-6f);
}

TEST_F(BallTrainingTab, ApplyToArenaLoadsTheStadiumOffAFootballVenueAndNamesTheId) {
    struct Row {
        ProjectTemplate before;
        ProjectTemplate after;
        bool turkish;
        const char* text;
    };
    // The city and the drift track are swapped for the stadium, while the cage already is a
    // football venue and stays. Unlike the style buttons, this text gives the id, "neon", and not
    // the label.
    const Row rows[] = {
        {ProjectTemplate::NeonDriftTrack, ProjectTemplate::FootballStadium, false,
         "✓ Rebuilt 32-panel ball in 3D WebGPU scene: neon (09:05:03)"},
        {ProjectTemplate::OpenWorldCity, ProjectTemplate::FootballStadium, true,
         "✓ 32-panelli top 3B WebGPU sahnesine işlendi: neon (09:05:03)"},
        {ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage, false,
         "✓ Rebuilt 32-panel ball in 3D WebGPU scene: neon (09:05:03)"},
    };
    for (const Row& row : rows) {
        load_template(row.before);
        // Applying has to switch the live view off, so it is put on again in every row.
        live_view = true;
        group().ball_style = "neon";
        lab::LabStageTarget target = stage_target();
        EXPECT_EQ(apply_ball_to_arena(lab(), target, status_, language_of(row.turkish)), row.text);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(row.after));
        EXPECT_FALSE(live_view);
        // The stadium's and the cage's ball carry the new mesh.
        const auto ball = std::find_if(document.scene.entities.begin(), document.scene.entities.end(),
                                       [](const Entity& e) { return e.mesh && e.mesh->asset_id == "soccer_ball"; });
        EXPECT_NE(ball, document.scene.entities.end());
    }
    // An id outside the table is shown as the classic ball.
    group().ball_style = "glitter";
    // The document still holds the cage from the last row, so only the ball is rebuilt here and no
    // template is loaded.
    lab::LabStageTarget target = stage_target();
    EXPECT_EQ(apply_ball_to_arena(lab(), target, status_, Language::English),
              "✓ Rebuilt 32-panel ball in 3D WebGPU scene: classic (09:05:03)");
}

TEST_F(BallTrainingTab, InfoLinesShowTheStyleValues) {
    // The factors printed here are the ones behind the physics values of the match ball: 0.98 on
    // the drag and 1.03 on the bounce.
    EXPECT_EQ(ball_style_info_lines(ball_style_spec("neon")),
              (std::vector<std::string>{"Roughness: 0.56 / 0.44 · Seam Inset: 0.070",
                                        "Drag x0.98 · Bounce x1.03 · Mass x0.98"}));
    EXPECT_EQ(ball_style_info_lines(ball_style_spec("whatever")), ball_style_info_lines(ball_style_spec("classic")));
}

TEST_F(BallTrainingTab, ThePreviewDrawsTheBallSeamAndSixPentagonsCornerUp) {
    const Vec2 corner{200.0f, 100.0f};
    // The geometry is the same for every style; only the three colours depend on it.
    for (const BallStyleSpec& style : all_ball_styles()) {
        SCOPED_TRACE(style.id);
        RecordingDrawSink sink;
        draw_ball_preview(sink, corner, style);
        // Splits a packed colour into its bytes, red in the highest, and makes it opaque: 0x38C6F8
        // becomes 56, 198, 248 and 255. The casts drop the higher bits.
        const auto bytes = [](std::uint32_t hex) {
            return Rgba8{std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), 255};
        };
        const auto fills = sink.of(DrawOp::CircleFilled);
        ASSERT_EQ(fills.size(), 1u);
        // The ball's centre lies 34 to the right of the corner handed in and 34 below it, so (200,
        // 100) gives (234, 134).
        EXPECT_EQ(fills[0].points[0], (Vec2{234.0f, 134.0f}));
        EXPECT_EQ(fills[0].radius, 28.0f);
        EXPECT_EQ(fills[0].segments, 32);
        EXPECT_EQ(fills[0].colour, bytes(style.hexagon_hex));
        const auto outlines = sink.of(DrawOp::Circle);
        ASSERT_EQ(outlines.size(), 1u);
        EXPECT_EQ(outlines[0].radius, 28.0f);
        EXPECT_EQ(outlines[0].thickness, 2.0f);
        EXPECT_EQ(outlines[0].colour, bytes(style.seam_hex));
        const auto panels = sink.of(DrawOp::ConvexPolyFilled);
        ASSERT_EQ(panels.size(), 6u);
        // One pentagon in the middle and five on a ring of radius 19.5, 72 degrees apart, the
        // first straight up at 134 - 19.5 = 114.5. The next lies at 234 + 19.5 * sin 72° =
        // 252.5456, and the order goes on clockwise as seen on screen.
        const Vec2 centres[] = {{234.0f, 134.0f},           {234.0f, 114.5f},           {252.5456f, 127.9742f},
                                {245.4618f, 149.7758f},     {222.5382f, 149.7758f},     {215.4544f, 127.9742f}};
        for (std::size_t i = 0; i < panels.size(); ++i) {
            // The middle pentagon is larger than the five on the ring, 9 against 6.2 from centre
            // to corner.
            const float r = i == 0 ? 9.0f : 6.2f;
            ASSERT_EQ(panels[i].points.size(), 5u);
            EXPECT_EQ(panels[i].colour, bytes(style.pentagon_hex));
            // The first corner straight up, the rest on the circumcircle.
            EXPECT_NEAR(panels[i].points[0].x, centres[i].x, 1e-3f);
            // Screen y grows downwards, so the corner that points up has the smaller y.
            EXPECT_NEAR(panels[i].points[0].y, centres[i].y - r, 1e-3f);
            for (const Vec2 p : panels[i].points)
                EXPECT_NEAR(std::hypot(p.x - centres[i].x, p.y - centres[i].y), r, 1e-3f);
            // 1.2566371 is 72 degrees in radians, the step between two corners. The y value is the
            // same whether the corners run left or right, so the drawing direction is left open.
            EXPECT_NEAR(panels[i].points[1].y, centres[i].y - r * std::cos(1.2566371f), 1e-3f);
        }
    }
}

TEST_F(BallTrainingTab, TheVenueLineSizesCourtGoalAndBox) {
    struct Row {
        const char* venue;
        const char* goal;
        int side;
        bool turkish;
        const char* line;
    };
    // The last two rows repeat earlier settings in Turkish: the numbers must stay the same while
    // the captions, the box's name and the surface change.
    const Row rows[] = {
        {"street-stadium", "standard", 6, false, "Court: 72.0×46.0m · Goal: 6.60×2.22m · Box: 9.2×26.7m (Natural)"},
        {"small-field", "mini", 1, false, "Court: 39.7×28.0m · Goal: 3.10×1.25m · Box: 5.5×16.2m (Natural)"},
        {"turf-court", "small", 5, false, "Court: 44.5×26.3m · Goal: 4.70×1.78m · Box: 6.6×15.3m (Artificial)"},
        {"turf-court", "small", 5, true,
         "Saha: 44.5×26.3m · Kale: 4.70×1.78m · Ceza Sahası: 6.6×15.3m (Sentetik)"},
        {"street-stadium", "standard", 6, true,
         "Saha: 72.0×46.0m · Kale: 6.60×2.22m · Ceza Sahası: 9.2×26.7m (Doğal Çim)"},
    };
    for (const Row& row : rows) {
        // The line is worked out from these three fields of the group on each call, so changing
        // them is enough and nothing has to be rebuilt.
        group().street_venue = row.venue;
        group().street_goal_size = row.goal;
        group().street_side_size = row.side;
        EXPECT_EQ(street_venue_line(group(), language_of(row.turkish)), row.line);
    }
    EXPECT_EQ(side_size_text(3), "3v3");
    EXPECT_EQ(side_size_text(6), "6v6");
}

TEST_F(BallTrainingTab, TheCategoryFilterListsItsDrillsInTableOrder) {
    // Copies the ids out of the listed specs, so that whole lists can be compared, order included.
    const auto ids = [](std::string_view category) {
        std::vector<std::string> out;
        for (const jov::TrainingScenarioSpec* s : listed_drills(category)) out.emplace_back(s->id);
        return out;
    };
    EXPECT_EQ(tab().category, "all");  // first draw
    // The four categories below hold 4, 2, 4 and 5 drills, which add up to these 15, so no drill
    // sits outside a category.
    EXPECT_EQ(ids("all").size(), 15u);
    EXPECT_EQ(ids("setpieces"), (std::vector<std::string>{"freekick", "corner", "penalty", "goalkick"}));
    EXPECT_EQ(ids("foundation"), (std::vector<std::string>{"free-practice", "tutorial"}));
    EXPECT_EQ(ids("situations"), (std::vector<std::string>{"1v1", "wing-right", "wing-left", "target"}));
    EXPECT_EQ(ids("advanced"),
              (std::vector<std::string>{"dribbling", "goalkeeper", "defending", "long-shot", "ground-shot"}));
    // An unknown category gives an empty list and does not fall back to all drills.
    EXPECT_TRUE(ids("nothing").empty());
}

TEST_F(BallTrainingTab, DrillButtonsDriveTheSessionByScenario) {
    struct Row {
        const char* scenario;
        int presses;
        std::uint32_t attempts;
        std::uint32_t gate;
        bool success_counts;
        std::uint32_t successes_after;
    };
    // A press means something different in each kind of drill. Dribbling opens one attempt and
    // then counts gates, so three presses make one attempt and three gates; the shooting drills
    // open an attempt with each shot; penalty and free practice open none.
    const Row rows[] = {
        {"dribbling", 1, 1, 1, true, 1},    // the first press opens the attempt and passes a gate
        {"dribbling", 3, 1, 3, true, 1},    // later presses only pass gates
        {"penalty", 2, 0, 0, true, 1},      // attempts only open; the credit still counts
        {"goalkeeper", 1, 1, 0, true, 1},   // a saved shot
        {"long-shot", 1, 1, 0, true, 1},    // 26.5 qualifies as long
        {"ground-shot", 2, 2, 0, true, 1},  // a low shot
        {"free-practice", 1, 0, 0, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scenario + std::string(" x") + std::to_string(row.presses));
        // Choosing the drill starts its session from zero, which the absolute counts below rely
        // on, since the tab's state is kept from row to row.
        choose_drill(group(), tab(), row.scenario);
        // Read after the choice, so that the check below sees only what the presses of this row
        // added.
        const std::int32_t shots = tab().shot_counter;
        for (int i = 0; i < row.presses; ++i) press_drill_attempt(group(), tab());
        EXPECT_EQ(tab().session.attempts, row.attempts);
        EXPECT_EQ(tab().session.gate, row.gate);
        const bool shooting = row.scenario == std::string("goalkeeper") || row.scenario == std::string("long-shot") ||
                              row.scenario == std::string("ground-shot");
        EXPECT_EQ(tab().shot_counter, shots + (shooting ? row.presses : 0));
        int horns = 0;
        // The result tells whether the success was credited. The horn is handed in as a callback,
        // so the test can count it apart from the credit.
        EXPECT_EQ(press_drill_success(tab(), [&] { ++horns; }), row.success_counts);
        EXPECT_EQ(tab().session.successes, row.successes_after);
        EXPECT_EQ(press_drill_success(tab(), [&] { ++horns; }), false);  // credited once
        EXPECT_EQ(horns, 2);  // the horn plays whether it counted or not
    }
    // The first shot event of the process carries 2.
    tab() = BallTrainingTabState{};
    // Choosing the drill again is necessary because the new state above also threw away the
    // session.
    choose_drill(group(), tab(), "goalkeeper");
    press_drill_attempt(group(), tab());
    EXPECT_EQ(tab().session.last_shot_id, 2u);
}

TEST_F(BallTrainingTab, TheSessionFollowsTheSelectedDrillAndKeepsItsCountsForAnUnknownId) {
    choose_drill(group(), tab(), "penalty");
    // A count set by hand that only a restart of the session would wipe out.
    tab().session.successes = 3;
    follow_selected_drill(group(), tab());
    EXPECT_EQ(tab().session.successes, 3u);
    // The group is changed directly, without choose_drill, so the tab has to notice the new drill
    // by itself at the next follow call. The restart brings the successes back to 0.
    group().training_scenario = "corner";  // a workspace pull
    follow_selected_drill(group(), tab());
    EXPECT_EQ(tab().session.scenario_id, "corner");
    EXPECT_EQ(tab().session.successes, 0u);
    group().training_scenario = "no-such-drill";
    follow_selected_drill(group(), tab());
    // An unknown id runs as free practice, so from here on the session's id differs from the one
    // selected.
    EXPECT_EQ(tab().session.scenario_id, "free-practice");
    tab().session.successes = 2;
    // Comparing the selected id directly with the session's would find a difference at every call
    // and restart each time. The 2 surviving shows that the unknown id is resolved before the
    // comparison.
    follow_selected_drill(group(), tab());
    EXPECT_EQ(tab().session.successes, 2u);
    // Finding the counts exactly at the label's length puts them right after it with nothing in
    // between. The 2 is the number of successes set above.
    EXPECT_EQ(drill_hud_line(tab().session, Language::English).find(": 2 - 0  |  "), tab().session.hud(false).primary_label.size());
}

TEST_F(BallTrainingTab, StagingLoadsTheStadiumRestylesTheBallAndPlacesTheProps) {
    struct Row {
        ProjectTemplate before;
        const char* scenario;
        bool turkish;
        ProjectTemplate after;
        const char* text;
    };
    // As with the arena button, the city gives way to the stadium and the cage stays. The number
    // of props depends on the drill, 10 for dribbling and 3 for the penalty.
    const Row rows[] = {
        {ProjectTemplate::OpenWorldCity, "dribbling", false, ProjectTemplate::FootballStadium,
         "✓ Staged 3D drill props: dribbling (10 props · 09:05:03)"},
        {ProjectTemplate::FiveVsFiveCage, "penalty", true, ProjectTemplate::FiveVsFiveCage,
         "✓ 3B antrenman parkuru kuruldu: penalty (3 props · 09:05:03)"},
    };
    for (const Row& row : rows) {
        // Loading a template for each row also removes the props of the row before, which the
        // count by tag would otherwise include.
        load_template(row.before);
        live_view = true;
        group().training_scenario = row.scenario;
        // A style with a drag of its own, 0.22 * 1.16 = 0.2552, so the check below can tell that
        // staging restyled the ball.
        group().ball_style = "retro-leather";
        const int before = rebuilds_;
        // Made after the template is loaded and the live view is set, so that staging works on
        // this row's scene.
        lab::LabStageTarget target = stage_target();
        EXPECT_EQ(stage_drill(lab(), target, status_, language_of(row.turkish)), row.text);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(row.after));
        EXPECT_FALSE(live_view);
        EXPECT_EQ(rebuilds_, before + 1);
        EXPECT_NEAR(features->jov_workspace.ball.drag_coeff_base, 0.2552f, 1e-6f);
        // The props are counted in the scene by their tag, so the number in the status text is
        // compared with what really stands there.
        EXPECT_EQ(std::count_if(document.scene.entities.begin(), document.scene.entities.end(),
                                [](const Entity& e) { return e.tag == "TrainingProp"; }),
                  row.scenario == std::string("dribbling") ? 10 : 3);
    }
}

TEST_F(BallTrainingTab, LaunchOpensTheDrillRouteAndQueuesTheFiveKeys) {
    group().training_scenario = "1v1";
    group().ball_style = "futsal";
    // The text, the status and the command are expected to be the same for both results of the
    // save.
    for (const bool save_ok : {true, false}) {
        RecordedLink rec;
        rec.save_ok = save_ok;  // a failed save is not the launch's concern
        const std::string text = launch_drill(lab(), rec.link(), status_, Language::English);
        EXPECT_EQ(rec.saves, 1);
        ASSERT_EQ(rec.routes.size(), 1u);
        // The route carries only the scenario and the ball. The venue, goal size and side size
        // travel in the command below.
        EXPECT_EQ(rec.routes[0], "index.html#game?training=1&scenario=1v1&ball=futsal&skip=1");
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "launch_training_scenario");
        // All five keys are sent in alphabetical order, although the test set only two of them;
        // the street values are the group's defaults.
        EXPECT_EQ(rec.commands[0].second, R"({"ballStyle":"futsal","streetGoalSize":"small","streetSideSize":5,)"
                                          R"("streetVenue":"turf-court","trainingScenario":"1v1"})");
        EXPECT_EQ(text, "✓ Launched live training: index.html#game?training=1&scenario=1v1&ball=futsal&skip=1 (09:05:03)");
        EXPECT_TRUE(status_.ok);
    }
    RecordedLink rec;
    launch_drill(lab(), rec.link(), status_, Language::Turkish);
    EXPECT_EQ(status_.text,
              "✓ Canlı antrenman başlatıldı: index.html#game?training=1&scenario=1v1&ball=futsal&skip=1 (09:05:03)");
}

TEST_F(BallTrainingTab, SyncQueuesWhateverTheSaveDidAndCallsThePageOnlyWhenShown) {
    struct Row {
        bool save_ok;
        bool shown;
        bool turkish;
        const char* text;  ///< before the revision and the time, or the whole failure text
    };
    // Each result of the save is paired with a shown and a hidden game. The text follows the save
    // and the language, and the script follows only whether the game is shown.
    const Row rows[] = {
        {true, true, false, "✓ Synced Ball (neon) & Training (corner) (rev "},
        {true, false, true, "✓ Top (neon) & Antrenman (corner) eşitlendi (rev "},
        {false, true, false, "✗ Workspace save failed"},
        {false, false, true, "✗ Çalışma alanı yazılamadı"},
    };
    group().ball_style = "neon";
    group().training_scenario = "corner";
    group().street_venue = "small-field";
    group().street_goal_size = "mini";
    group().street_side_size = 3;
    const std::string payload = R"({"ballStyle":"neon","streetGoalSize":"mini","streetSideSize":3,)"
                                R"("streetVenue":"small-field","trainingScenario":"corner"})";
    // A known number for the status text: both rows with a good save have to print revision 41.
    features->workspace_revision = 41;
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        rec.game_shown = row.shown;
        const int before = rebuilds_;
        const std::string text = sync_ball_training(lab(), rec.link(), status_, language_of(row.turkish));
        // The ball is rebuilt in the rows with a failed save too, so the scene shows the chosen
        // style even when the workspace was not written.
        EXPECT_EQ(rebuilds_, before + 1);
        EXPECT_EQ(rec.saves, 1);
        // The whole list is compared, so a second command would fail as well. One command carries
        // both the ball and the training values.
        EXPECT_EQ(rec.commands, (std::vector<std::pair<std::string, std::string>>{{"apply_ball_style", payload}}));
        EXPECT_EQ(rec.scripts.size(), row.shown ? 1u : 0u);
        if (row.shown) {
            // Each object on the way to execute is tested first, so the script does nothing on a
            // page without the control. The payload sits in a single-quoted string, which is why
            // its double quotes are escaped.
            EXPECT_EQ(rec.scripts[0], "window.QuorJOV && window.QuorJOV.studioControl && "
                                      "window.QuorJOV.studioControl.execute('apply_ball_style', JSON.parse('"
                                      R"({\"ballStyle\":\"neon\",\"streetGoalSize\":\"mini\",\"streetSideSize\":3,)"
                                      R"(\"streetVenue\":\"small-field\",\"trainingScenario\":\"corner\"}'));)");
        }
        EXPECT_EQ(status_.ok, row.save_ok);
        // On success the revision and the time follow the row's text, while a failure is the row's
        // text alone.
        EXPECT_EQ(text, row.save_ok ? std::string(row.text) + "41 · 09:05:03)" : std::string(row.text));
    }
    // A hostile id travels as data: quoted in the JSON, escaped in the script.
    group().training_scenario = "x'); alert(1); ('\n";
    RecordedLink rec;
    rec.game_shown = true;
    sync_ball_training(lab(), rec.link(), status_, Language::English);
    ASSERT_EQ(rec.scripts.size(), 1u);
    // Two layers of escaping are at work. JSON turns the line break into a backslash and an n, and
    // the script doubles that backslash, so JSON.parse reads a line break again. The single quotes
    // are escaped only for the script's string, since JSON leaves them as they are.
    EXPECT_NE(rec.scripts[0].find(R"(\"trainingScenario\":\"x\'); alert(1); (\'\\n\"})"), std::string::npos)
        << rec.scripts[0];
}

}  // namespace
}  // namespace quor::editor
