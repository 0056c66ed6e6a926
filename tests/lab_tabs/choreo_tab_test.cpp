// The choreography lab's rules: the frame's start, the catalogue filter and lines, the timeline strip drawn on the
// recording sink, the scrub and retime mapping, phase buttons and "+", the transport, the inspector's clip combo,
// and the outward actions (push, editor page, file). Then the choreography launched from the tab and stepped with
// the studio frame's choreography step, its phases in order, and the push carrying what played back to the web game.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/features/choreography_scene.h"
#include "editor/features/football_operations.h"
#include "editor/lab_tabs/choreo_tab.h"
#include "editor/labs/choreo_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/choreo_catalog.h"
#include "jov/motion/choreography.h"
#include "jov/motion/choreography_player.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "jov/workspace/choreography_fields.h"
#include "tests/editor/editor_test_home.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class ChoreoLabTab : public testing::LabPageTest {
protected:
    ChoreoLabTabState& choreo_tab() { return lab<labs::ChoreoModule>().tab; }
    jov::ChoreographyPlayer& player() { return features->choreo_player; }
    jov::ChoreographyWorkspaceSnapshot& snap() { return features->jov_workspace.choreography; }
};

TEST_F(ChoreoLabTab, TheFrameRefillsAnEmptySequenceAloneAndHoldsTheSelectedPhase) {
    jov::ChoreographyPlayer& p = player();
    p.sequence = jov::ChoreoSequence{};
    p.sequence.id = "emptied";
    p.time_sec = 0.7f;
    p.playing = true;
    p.speed_scale = 1.5f;
    ChoreoLabTabState& tab = choreo_tab();
    tab.selected_phase = 9;
    prepare_choreo_frame(p, tab);
    EXPECT_EQ(p.sequence, jov::ChoreoSequence::preset_by_id("ball_place_freekick"));
    EXPECT_EQ(p.time_sec, 0.7f);
    EXPECT_TRUE(p.playing);
    EXPECT_EQ(p.speed_scale, 1.5f);
    EXPECT_EQ(tab.selected_phase, static_cast<int>(p.sequence.phases.size()) - 1);
    tab.selected_phase = -4;
    prepare_choreo_frame(p, tab);
    EXPECT_EQ(tab.selected_phase, 0);
}

TEST_F(ChoreoLabTab, TheCatalogueFiltersByExactKindAndSearchesTheIdOnly) {
    const std::vector<jov::JovChoreoCatalogEntry> entries = {
        {"pose_SWING_high", "anim", {"swing"}, 0.4f, 0},
        {"swing_scene", "scene", {"a"}, 1.0f, 0},
        {"SwingLoose", "Anim", {"a"}, 1.0f, 0},  // not exactly "anim"
        {"wall_build", "scene", {"swing"}, 1.0f, 0},  // a phase name is never searched
    };
    struct Row {
        const char* search;
        int kind;
        std::vector<std::string> ids;
    };
    const Row rows[] = {
        {"", 0, {"pose_SWING_high", "swing_scene", "SwingLoose", "wall_build"}},
        {"", 1, {"swing_scene", "wall_build"}},
        {"", 2, {"pose_SWING_high"}},
        {"SWING", 2, {"pose_SWING_high"}},
        {"swing", 0, {"pose_SWING_high", "swing_scene", "SwingLoose"}},
        {"sWiNg", 1, {"swing_scene"}},
    };
    for (const Row& row : rows) {
        ChoreoLabTabState tab;
        tab.search = row.search;
        tab.kind_filter = row.kind;
        std::vector<std::string> shown;
        for (const auto& e : entries)
            if (choreo_entry_shown(e, tab)) shown.push_back(e.id);
        EXPECT_EQ(shown, row.ids) << row.search << " / " << row.kind;
    }
}

TEST_F(ChoreoLabTab, TheCatalogueLineCountsPhasesSecondsAndBones) {
    struct Row {
        jov::JovChoreoCatalogEntry entry;
        bool turkish;
        const char* line;
    };
    const Row rows[] = {
        {{"a", "scene", {}, 0.8f, 0}, false, "  1 phases · 0.80s"},
        {{"b", "anim", {"one"}, 0.48f, 12}, false, "  1 phases · 0.48s · 12 bone"},
        {{"c", "scene", {"x", "y", "z"}, 2.95f, 0}, true, "  3 faz · 2.95s"},
    };
    for (const Row& row : rows) EXPECT_EQ(choreo_entry_line(row.entry, language_of(row.turkish)), row.line);
}

TEST_F(ChoreoLabTab, PhaseButtonsKeepTheirIdsWhateverTheNamesLength) {
    struct Row {
        std::size_t index;
        std::string name;
        std::string label;
    };
    const std::string long_name(80, 'a');
    // 63 bytes in all: "1:" + 54 bytes of name + "###ChPh0" (8 bytes, 1 digit) -- 2 + 53 + 8 = 63.
    const Row rows[] = {
        {0, "carry_to_spot", "1:carry_to_spot###ChPh0"},
        {11, "phase_12", "12:phase_12###ChPh11"},
        {0, long_name, "1:" + std::string(53, 'a') + "###ChPh0"},
        {11, long_name, "12:" + std::string(51, 'a') + "###ChPh11"},
        // "ş" is two bytes: a cut through it drops the whole character.
        {0, std::string(52, 'b') + "şx", "1:" + std::string(52, 'b') + "###ChPh0"},
    };
    for (const Row& row : rows) {
        const std::string label = choreo_phase_button_label(row.index, row.name);
        EXPECT_EQ(label, row.label);
        EXPECT_LE(label.size(), 63u);
    }
    // Two long names with one prefix stay two buttons.
    EXPECT_NE(choreo_phase_button_label(0, long_name), choreo_phase_button_label(1, long_name));
}

TEST_F(ChoreoLabTab, PlusAddsTheDefaultPhaseUpToTwelve) {
    jov::ChoreoSequence seq = jov::ChoreoSequence::preset_by_id("corner_flag_setup");
    ChoreoLabTabState& tab = choreo_tab();
    while (seq.phases.size() < 11) seq.phases.push_back(seq.phases.front());
    ASSERT_TRUE(add_choreo_phase(seq, tab));
    ASSERT_EQ(seq.phases.size(), 12u);
    EXPECT_EQ(tab.selected_phase, 11);
    const jov::ChoreoPhase& p = seq.phases.back();
    EXPECT_EQ(p.name, "phase_12");
    EXPECT_EQ(p.anim, "Idle");
    EXPECT_EQ(p.seconds, 0.85f);
    EXPECT_EQ(p.speed, 1.0f);
    EXPECT_FALSE(p.loop);
    EXPECT_FALSE(p.disabled);
    EXPECT_EQ(p.move_back, (jov::ChoreoMoveTween{false, 0.0f, 0.0f, jov::ChoreoEase::Smooth}));
    EXPECT_EQ(p.move_side, (jov::ChoreoMoveTween{false, 0.0f, 0.0f, jov::ChoreoEase::Smooth}));
    EXPECT_EQ(p.ball, jov::ChoreoBallMode::Ground);
    EXPECT_EQ(p.ball_offset, jov::ChoreoBallOffset{});
    EXPECT_TRUE(p.face_aim);
    EXPECT_TRUE(p.channels.empty());
    EXPECT_FALSE(add_choreo_phase(seq, tab));
    EXPECT_EQ(seq.phases.size(), 12u);
}

TEST_F(ChoreoLabTab, ScrubAndRetimeMapTheStripsPixels) {
    struct Scrub {
        float mouse_x;
        float fraction;
    };
    for (const Scrub& s : {Scrub{100.0f, 0.0f}, Scrub{50.0f, 0.0f}, Scrub{210.0f, 0.5f}, Scrub{320.0f, 1.0f},
                           Scrub{900.0f, 1.0f}, Scrub{std::nanf(""), 0.0f}})
        EXPECT_FLOAT_EQ(choreo_scrub_fraction(s.mouse_x, 100.0f, 220.0f), s.fraction) << s.mouse_x;
    struct Retime {
        float m;
        float y;
    };
    for (const Retime& r : {Retime{0.2f, 182.0f}, Retime{0.0f, 182.0f}, Retime{2.0f, 140.0f}, Retime{5.0f, 140.0f},
                            Retime{1.1f, 161.0f}})
        EXPECT_NEAR(choreo_retime_y(r.m, 182.0f, 42.0f), r.y, 1e-4) << r.m;
    EXPECT_EQ(choreo_timeline_width(100.0f), 94.0f);
    EXPECT_EQ(choreo_timeline_width(4.0f), 1.0f);
    EXPECT_EQ(choreo_timeline_width(606.0f), 600.0f);
}

TEST_F(ChoreoLabTab, TheTimelineDrawsBarsByEffectiveLengthTheCurveAndThePlayHead) {
    jov::ChoreographyPlayer p;
    p.sequence = jov::ChoreoSequence::preset_by_id("corner_flag_setup");
    p.sequence.retime.clear();
    ASSERT_EQ(p.sequence.phases.size(), 2u);
    p.sequence.phases[0].seconds = 1.5f;
    p.sequence.phases[0].speed = -2.0f;  // 0.75 s
    p.sequence.phases[1].seconds = 1.5f;
    p.sequence.phases[1].speed = 0.0f;  // 15 s
    p.sequence.phases[1].name = "long_phase";
    p.scrub_to_norm(0.5f);
    const Vec2 origin{10.0f, 20.0f};
    const float w = 315.0f;
    RecordingDrawSink sink;
    draw_choreo_timeline(sink, origin, w, p, 1);

    const float total = 15.75f;
    EXPECT_FLOAT_EQ(choreo_timeline_length(p.sequence), total);
    const auto fills = sink.of(DrawOp::RectFilled);
    ASSERT_EQ(fills.size(), 3u);  // the background and two bars
    EXPECT_EQ(fills[0].colour, (Rgba8{14, 22, 34, 240}));
    const float x1 = origin.x + 0.75f / total * w;
    EXPECT_FLOAT_EQ(fills[1].points[0].x, origin.x + 1.0f);
    EXPECT_FLOAT_EQ(fills[1].points[1].x, std::max(origin.x + 4.0f, x1 - 1.0f));
    EXPECT_FLOAT_EQ(fills[2].points[0].x, x1 + 1.0f);
    EXPECT_FLOAT_EQ(fills[2].points[1].x, origin.x + w - 1.0f);
    EXPECT_EQ(fills[2].colour, (Rgba8{34, 168, 118, 210}));
    // The selected phase is outlined; only the wide bar carries its name.
    const auto outlines = sink.in_colour(Rgba8{255, 255, 255, 240});
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].points, fills[2].points);
    EXPECT_EQ(sink.texts(), std::vector<std::string>{"long_phase"});
    // Retime off (no keys) is flat on the 1.0 line; the play head stands halfway.
    const auto curve = sink.of(DrawOp::Polyline);
    ASSERT_EQ(curve.size(), 1u);
    ASSERT_EQ(curve[0].points.size(), 41u);
    const float one = origin.y + 82.0f - 42.0f * 4.0f / 9.0f;
    for (const Vec2& pt : curve[0].points) EXPECT_NEAR(pt.y, one, 1e-4);
    const auto lines = sink.of(DrawOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].points[0].y, one, 1e-4);
    EXPECT_NEAR(lines[1].points[0].x, origin.x + 0.5f * w, 1e-3);
    EXPECT_EQ(lines[1].colour, (Rgba8{255, 212, 64, 255}));

    // Every phase disabled: 0.05 s, no bars, the play head at the start.
    for (jov::ChoreoPhase& phase : p.sequence.phases) phase.disabled = true;
    sink.clear();
    draw_choreo_timeline(sink, origin, w, p, 0);
    EXPECT_FLOAT_EQ(choreo_timeline_length(p.sequence), 0.05f);
    EXPECT_EQ(sink.count(DrawOp::RectFilled), 1u);
    EXPECT_FLOAT_EQ(sink.of(DrawOp::Line).back().points[0].x, origin.x);

    // Retime on with keys bends the curve: a multiplier of 2 at the end reaches the top.
    p.sequence = jov::ChoreoSequence::preset_by_id("corner_flag_setup");
    p.sequence.retime = {{0.0f, 1.0f}, {1.0f, 2.0f}};
    p.retime_enabled = true;
    sink.clear();
    draw_choreo_timeline(sink, origin, w, p, 0);
    EXPECT_NEAR(sink.of(DrawOp::Polyline)[0].points.back().y, origin.y + 82.0f - 42.0f, 1e-4);
    p.retime_enabled = false;
    sink.clear();
    draw_choreo_timeline(sink, origin, w, p, 0);
    EXPECT_NEAR(sink.of(DrawOp::Polyline)[0].points.back().y, one, 1e-4);
}

TEST_F(ChoreoLabTab, TheInfoLineAndTheClipComboReadThePose) {
    jov::ChoreographyPlayer p;
    p.sequence = jov::ChoreoSequence::preset_by_id("corner_flag_setup");
    p.retime_enabled = false;
    p.scrub_to_norm(1.0f);
    const jov::ChoreoSamplePose pose = p.evaluate();
    const jov::ChoreoPhase& last = p.sequence.phases.back();
    EXPECT_EQ(choreo_info_line(pose, p.sequence, Language::English),
              "Phase: " + last.name + " (2/2) · Clip: " + last.anim + " · Retime: 1.00x · Ball: " +
                  std::string(jov::choreo_ball_mode_label(last.ball, false)));
    EXPECT_EQ(choreo_info_line(pose, p.sequence, Language::Turkish).rfind("Faz: " + last.name + " (2/2) · Klip: ", 0), 0u);

    struct Row {
        const char* anim;
        std::size_t item;
    };
    for (const Row& row : {Row{"Run", 1}, Row{"Kick", 2}, Row{"Idle", 0}, Row{"Celebrate", 0}, Row{"run", 0}})
        EXPECT_EQ(choreo_clip_item(row.anim), row.item) << row.anim;
}

TEST_F(ChoreoLabTab, TheEditorPageOpensWithAnyIdAndTheScanFallsBack) {
    struct Row {
        const char* id;
        const char* route;
        const char* payload;
    };
    const Row rows[] = {
        {"corner_flag_setup", "choreoedit.html?choreo=corner_flag_setup", R"({"choreoId":"corner_flag_setup"})"},
        {"bad id!", "choreoedit.html", R"({"choreoId":"bad id!"})"},
        {"club/derby", "choreoedit.html", R"({"choreoId":"club/derby"})"},
    };
    for (const Row& row : rows) {
        testing::RecordedLink rec;
        const lab::LabStatus status = open_choreo_editor(row.id, rec.link(), Language::English);
        EXPECT_EQ(status.text, std::string("✓ Opened ChoreoEdit: ") + row.route + " (09:05:03)");
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0], (std::pair<std::string, std::string>{"open_choreo_def", row.payload}));
        EXPECT_EQ(rec.routes, std::vector<std::string>{row.route});
    }
    jov::JovChoreoCatalog catalog;
    catalog.entries.clear();
    const lab::LabStatus scanned = scan_choreo_catalog(catalog, testing::test_home() / "no-game-here", Language::Turkish);
    EXPECT_EQ(scanned.text, "✓ Koreografi kataloğu tarandı: 12 (09:05:03)");
    EXPECT_EQ(catalog.entries.size(), 12u);
}

TEST_F(ChoreoLabTab, ThePushCopiesThePlayerSavesQueuesAndScriptsWhateverTheSave) {
    load_template(ProjectTemplate::FootballStadium);
    launch_choreo_from_tab(football_stage(), nullptr, "penalty_runup_ritual", choreo_tab());
    player().side_sign = -1.0f;  // "Mirror Left Foot" ticked after the launch
    player().speed_scale = 1.25f;
    player().loop = true;
    player().scrub_to_norm(0.9f);
    const std::string ball(jov::choreo_ball_mode_id(player().evaluate().ball_mode));

    for (const bool save_ok : {true, false}) {
        testing::RecordedLink rec;
        rec.save_ok = save_ok;
        rec.game_shown = true;
        const lab::LabStatus status =
            push_choreo_live(player(), snap(), rec.link(), [] { return 7u; }, Language::English);
        EXPECT_EQ(status.ok, save_ok);
        EXPECT_EQ(status.text, save_ok ? "✓ Synced choreography to QuorJOV: penalty_runup_ritual (rev 7 · 09:05:03)"
                                       : "✗ Failed to persist workspace");
        EXPECT_EQ(snap().side_sign, -1);
        EXPECT_EQ(snap().ball_mode, ball);
        EXPECT_EQ(rec.saves, 1);
        const std::string payload = R"({"activeId":"penalty_runup_ritual","ballMode":")" + ball +
                                    R"(","loop":true,"retimeEnabled":true,"sideSign":-1,"speedScale":1.25,"type":"scene"})";
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0], (std::pair<std::string, std::string>{"apply_choreo_preview", payload}));
        EXPECT_EQ(rec.scripts, std::vector<std::string>{lab::studio_control_script("apply_choreo_preview", payload)});
    }
    testing::RecordedLink rec;
    EXPECT_EQ(push_choreo_live(player(), snap(), rec.link(), [] { return 8u; }, Language::Turkish).text,
              "✓ Koreografi canlı QuorJOV'ye eşitlendi: penalty_runup_ritual (rev 8 · 09:05:03)");
    EXPECT_TRUE(rec.scripts.empty());  // the game is not shown
}

// The preview payload is the group as the document writes it, from the same rows (without the phase count and the
// duration), a speed that is not a number too; the speed slider runs over the row's range.
TEST_F(ChoreoLabTab, ThePayloadIsTheGroupAsTheDocumentWritesItAndTheSpeedSlidesOverItsRow) {
    snap().active_id = "penalty_runup_ritual";
    snap().side_sign = -1;
    for (const float speed : {1.1f, std::numeric_limits<float>::quiet_NaN()}) {
        snap().speed_scale = speed;
        nlohmann::json group = nlohmann::json::parse(features->jov_workspace.to_json_pretty())["choreography"];
        group.erase("phaseCount");
        group.erase("durationSec");
        EXPECT_EQ(nlohmann::json::parse(choreo_preview_payload(snap())), group) << speed;
    }
    const lab::LabPage built = page<labs::ChoreoModule>();
    const auto* slider = lab::testing::find_control<lab::PageSlider>(built, "Speed");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->lo, jov::kChoreographySpeedRow.group.read.lo);
    EXPECT_EQ(slider->hi, jov::kChoreographySpeedRow.group.read.hi);
}

TEST_F(ChoreoLabTab, SaveWritesTheDocumentUnderASafeNameAndReplacesIt) {
    const fs::path folder = testing::test_home() / "choreo-save";
    fs::remove_all(folder);
    jov::ChoreoSequence seq = jov::ChoreoSequence::preset_by_id("corner_flag_setup");
    lab::LabStatus status = save_choreo_json(seq, folder, Language::English);
    EXPECT_TRUE(status.ok);
    EXPECT_EQ(status.text, "✓ Saved QUORCHOREO1: corner_flag_setup.quorchoreo.json (09:05:03)");
    EXPECT_EQ(read_text(folder / "corner_flag_setup.quorchoreo.json"), seq.to_json_pretty() + "\n");

    seq.id = "club/derby";
    EXPECT_EQ(save_choreo_json(seq, folder, Language::Turkish).text, "✓ QUORCHOREO1 kaydedildi: club_derby.quorchoreo.json (09:05:03)");
    seq.phases[0].seconds = 3.0f;
    ASSERT_TRUE(save_choreo_json(seq, folder, Language::English).ok);
    EXPECT_EQ(read_text(folder / "club_derby.quorchoreo.json"), seq.to_json_pretty() + "\n");
    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(folder)) files += e.is_regular_file();
    EXPECT_EQ(files, 2u);
    EXPECT_FALSE(fs::exists(folder / "club"));

    // A folder that cannot be made: the writer's reason, no ".part" left behind.
    const fs::path blocked = testing::test_home() / "choreo-blocked";
    fs::remove_all(blocked);
    std::ofstream(blocked) << "a file where the folder should be";
    status = save_choreo_json(seq, blocked / "inner", Language::English);
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.text.rfind("✗ ", 0), 0u);
    EXPECT_GT(status.text.size(), 5u);
    EXPECT_FALSE(fs::exists(blocked / "inner" / "club_derby.quorchoreo.json.part"));
    fs::remove(blocked);
}

TEST_F(ChoreoLabTab, TransportPlaysOverTheStadiumResetsAndScrubsWithoutTouchingPlaying) {
    load_template(ProjectTemplate::BlankSandbox);
    live_view = true;
    prepare_choreo_frame(player(), choreo_tab());  // the frame's start fills the studio's empty player
    player().finished = true;
    player().time_sec = player().sequence.total_duration_sec();
    features->match_demo_enabled = true;  // the user's switch for the match, on
    play_choreo_3d(football_stage(), nullptr);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(live_view);
    EXPECT_TRUE(features->match_demo_enabled) << "the match stays the user's to switch";
    EXPECT_TRUE(demo_match_held(*features));
    EXPECT_TRUE(player().playing);
    EXPECT_EQ(player().time_sec, 0.0f);  // finished: from the start again

    // Scrubbing past the end holds the head at the end and keeps playing as it was.
    const std::uint64_t actor = *find_choreo_actor_entity(document);
    scrub_choreo(*features, document, 1.7f);
    EXPECT_EQ(player().time_sec, player().sequence.total_duration_sec());
    EXPECT_TRUE(player().playing);
    EXPECT_NEAR(document.scene.get(actor)->transform.position.x, player().evaluate().position.x, 1e-9);

    reset_choreo(*features, document);
    EXPECT_EQ(player().time_sec, 0.0f);
    EXPECT_FALSE(player().playing);
    EXPECT_NEAR(document.scene.get(actor)->transform.position.x, player().evaluate().position.x, 1e-9);
}

// The choreography launched by a preset button plays through the studio frames: the current phase walks the enabled
// phases in order, the finished choreography stays on its last pose, and the push carries it back to the web game.
TEST_F(ChoreoLabTab, ALaunchedChoreographyStepsThroughItsPhasesInOrderAndSyncsBack) {
    load_template(ProjectTemplate::FootballStadium);
    ChoreoLabTabState& tab = choreo_tab();
    tab.selected_phase = 2;
    const std::string id = "goal_celebration_knee_slide";
    launch_choreo_from_tab(football_stage(), nullptr, id, tab);
    EXPECT_EQ(tab.selected_phase, 0);
    const lab::LabStatus playing = choreo_playing_status(id, features->choreo_launches, Language::English);
    EXPECT_EQ(playing.text, "✓ Playing 3D choreography: " + id + " (09:05:03)");
    EXPECT_EQ(playing.choreography_launch, std::optional<std::uint64_t>(features->choreo_launches));
    features->match_demo_enabled = false;
    const std::uint64_t actor = *document.selected_entity;

    std::vector<std::uint64_t> visited;
    for (int frame = 0; frame < 600 && player().playing; ++frame) {
        step_choreography_3d(*features, document, 1.0f / 30.0f);  // the studio frame's step
        const jov::ChoreoSamplePose pose = player().evaluate();
        if (visited.empty() || visited.back() != pose.phase_index) visited.push_back(pose.phase_index);
        EXPECT_NEAR(document.scene.get(actor)->transform.position.x, pose.position.x, 1e-9);
    }
    std::vector<std::uint64_t> expected;
    for (std::size_t i = 0; i < player().sequence.phases.size(); ++i)
        if (!player().sequence.phases[i].disabled) expected.push_back(i);
    EXPECT_EQ(visited, expected);
    EXPECT_FALSE(player().playing);
    EXPECT_TRUE(player().finished);
    EXPECT_EQ(player().evaluate().progress, 1.0f);

    testing::RecordedLink rec;
    ASSERT_TRUE(push_choreo_live(player(), snap(), rec.link(), [] { return 2u; }, Language::English).ok);
    EXPECT_EQ(snap().active_id, id);
    EXPECT_EQ(snap().phase_count, expected.size());
    EXPECT_EQ(snap().duration_sec, player().sequence.total_duration_sec());
    EXPECT_EQ(snap().ball_mode, jov::choreo_ball_mode_id(player().sequence.phases[expected.back()].ball));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_NE(rec.commands[0].second.find(R"("activeId":")" + id + "\""), std::string::npos);
}

}  // namespace
}  // namespace quor::editor
