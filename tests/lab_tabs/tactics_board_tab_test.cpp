// The tactics board tab headless: the line-up guard, picking and dragging markers on the board, the tactical
// role labels, the formation presets, the demo match's tempo and pressing, apply, push and reset, and the board
// drawn into a recording sink.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/lab_tabs/tactics_board_tab.h"
#include "editor/labs/tactics_board_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/match/tactics_simulator.h"
#include "jov/workspace/match_tuning_snapshots.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::LabPageTest;
using testing::RecordedLink;

// The two offsets are non-zero and differ, so code that ignored the origin or swapped the axes
// would miss the expected pixel positions below.
constexpr Vec2 kOrigin{100.0f, 50.0f};

class TacticsBoardTab : public LabPageTest {
protected:
    // The guard runs before each test body, as it would on a first draw, so the tests can rely on
    // eleven starters and a selection of 9 without setting them up.
    TacticsBoardTab() { guard_tactics_board_lineup(board(), tab()); }
    labs::TacticsBoardModule& module() { return lab<labs::TacticsBoardModule>(); }
    TacticsBoardTabState& tab() { return module().tab; }
    // A new lab is built at each call, but it refers to the fixture's own line-up, tactics group
    // and simulator. What the tab functions change through the temporary can therefore be read
    // back from lineup() and features after the call.
    TacticsBoardLab board() {
        return TacticsBoardLab{features->jov_workspace.squad_lineup, features->jov_workspace.tactics_v3,
                               module().home_squad, features->tactics_sim, features->workspace_revision};
    }
    jov::SquadLineupSnapshot& lineup() { return features->jov_workspace.squad_lineup; }
    /// Puts starter `i` at a board position.
    void place(std::size_t i, float x, float y) {
        // This writes straight to the line-up and skips the limits that a drag applies. Both
        // values are fractions of the board, with 0.5, 0.5 at its centre.
        lineup().starters[i].x_norm = x;
        lineup().starters[i].y_norm = y;
    }
    // Uses the tab's own mapping from fractions to pixels: a starter at 0.5, 0.5 lies 193 px right
    // of and 116 px below the origin, which is 293, 166 here.
    Vec2 marker(std::size_t i) { return board_marker_point(kOrigin, lineup().starters[i]); }

    lab::LabStatus status_;  ///< the studio status the tab reports to
};

TEST_F(TacticsBoardTab, TheGuardRebuildsShortLineUpsAndHoldsTheSelection) {
    EXPECT_EQ(tab().selected, 9);  // first draw: the tenth starter, nothing dragged
    EXPECT_EQ(tab().dragged, -1);
    ASSERT_EQ(lineup().starters.size(), 11u);
    // The whole snapshot is compared, so the first draw must give exactly what the home squad
    // yields in 4-3-3, names and ratings as well as places.
    EXPECT_EQ(lineup(), jov::SquadLineupSnapshot::from_club_squad(module().home_squad, "4-3-3"));

    // The first two fields are the state put in before the guard runs; the last two say whether
    // the line-up is replaced and where the selection ends up.
    struct Row {
        std::size_t starters;
        int selected;
        bool rebuilt;
        int selected_after;
    };
    const Row rows[] = {
        {11, 9, false, 9},  // a full eleven stays as edited
        {10, 9, true, 9},   // ten starters are rebuilt from the home squad
        {0, 9, true, 9},
        {12, 11, false, 11},  // more than eleven are kept; the selection stays on a starter
        {11, 40, false, 10},
        {11, -3, false, 0},
    };
    for (const Row& row : rows) {
        // The edited line-up is in 3-5-2 while the group below asks for 5-3-2. A rebuild in the
        // wrong one of the two would fail the comparison further down.
        jov::SquadLineupSnapshot l = jov::SquadLineupSnapshot::from_club_squad(module().home_squad, "3-5-2");
        // The name marks the edited line-up: a rebuild from the home squad replaces it, so its
        // survival tells whether the guard left the snapshot alone.
        l.team_name = "Edited";
        // Sizes under eleven cut the list, and twelve appends a copy of the first starter. The
        // empty check keeps starters[0] from being read when there is none, and the conditional
        // yields a copy, so the resize does not take its filler from the vector it is changing.
        l.starters.resize(row.starters, l.starters.empty() ? jov::SquadStarterSlotSnapshot{} : l.starters[0]);
        lineup() = l;
        features->jov_workspace.tactics_v3.formation = "5-3-2";
        tab().selected = row.selected;
        guard_tactics_board_lineup(board(), tab());
        EXPECT_EQ(lineup().team_name == "Edited", !row.rebuilt) << row.starters;
        if (row.rebuilt) { EXPECT_EQ(lineup(), jov::SquadLineupSnapshot::from_club_squad(module().home_squad, "5-3-2")); }
        // The selection is held to 0 through size minus one: with eleven starters 40 becomes 10
        // and -3 becomes 0, while with twelve starters 11 is still a valid index and stays.
        EXPECT_EQ(tab().selected, row.selected_after) << row.starters << " " << row.selected;
    }
}

// Each row is a single pointer call with the button just pressed. A pick shows in two places, the
// selection and the dragged index, and a miss must leave both at their defaults of 9 and -1.
TEST_F(TacticsBoardTab, AClickPicksTheNearestMarkerWithin22PixelsTheEarlierOnATie) {
    // The others in a corner; two one above the other, 29 px apart, at places the board maps to whole pixels.
    for (std::size_t i = 0; i < 11; ++i) place(i, 0.05f, 0.1f);
    // With the board 232 px high, the step from 0.5 to 0.625 is 29 px, so the two markers' 22 px
    // pick circles overlap and the nearest-marker rule decides between them.
    place(3, 0.5f, 0.5f);
    place(4, 0.5f, 0.625f);
    // Both points are taken once, before the loop, because a successful pick moves the marker to
    // the mouse. They come to 293, 166 and 293, 195.
    const Vec2 m3 = marker(3), m4 = marker(4);
    struct Row {
        const char* what;
        Vec2 mouse;
        bool hovered;
        int selected;  // after the click
        int dragged;
    };
    // Halfway is y 180.5, which is 14.5 px from both markers, so the lower index 3 wins. One pixel
    // lower the distances are 15.5 and 13.5, and marker 4 wins. In the last row the mouse is
    // exactly on marker 4, but the hovered flag is false, so nothing is picked.
    const Row rows[] = {
        {"21 px from a marker", {m3.x, m3.y - 21.0f}, true, 3, 3},
        {"23 px from every marker", {m3.x, m3.y - 23.0f}, true, 9, -1},
        {"halfway between two markers", {m3.x, (m3.y + m4.y) * 0.5f}, true, 3, 3},
        {"nearer the later marker", {m3.x, (m3.y + m4.y) * 0.5f + 1.0f}, true, 4, 4},
        {"on a marker but off the board", m4, false, 9, -1},
    };
    for (const Row& row : rows) {
        // A fresh state clears the previous row's drag and selection; without it a miss could pass
        // or fail on what an earlier row had picked.
        tab() = TacticsBoardTabState{};
        place(3, 0.5f, 0.5f);  // back where they were before the last row's drag
        place(4, 0.5f, 0.625f);
        // The button goes down: the picked marker is selected and follows the mouse.
        board_pointer(board(), tab(), kOrigin, row.mouse, row.hovered, true, true);
        EXPECT_EQ(tab().selected, row.selected) << row.what;
        EXPECT_EQ(tab().dragged, row.dragged) << row.what;
    }
    // The picking function gives the same answer when called directly, without the pointer
    // handling around it.
    EXPECT_EQ(pick_board_starter(lineup(), kOrigin, Vec2{m3.x, m3.y - 21.0f}), 3);
    // With no starters there is no index to give, so the result is an empty optional and not 0 or
    // -1.
    EXPECT_EQ(pick_board_starter(jov::SquadLineupSnapshot{}, kOrigin, m3), std::nullopt);
}

// The three flags after the mouse position tell whether it is over the board, whether the button
// went down in this call, and whether it is held. A drag starts with all three set and needs only
// the last to go on.
TEST_F(TacticsBoardTab, ADragFollowsTheMouseHeldInsideThePitchUntilTheButtonIsUp) {
    place(9, 0.5f, 0.5f);
    const Vec2 m = marker(9);
    board_pointer(board(), tab(), kOrigin, m, true, true, true);
    // The rows below are meaningless unless the drag has begun, so the test stops here if the
    // press on the marker picked nothing.
    ASSERT_EQ(tab().dragged, 9);
    struct Row {
        const char* what;
        Vec2 mouse;
        float x, y;
    };
    // The mouse position becomes a fraction of the board and is then held to 0.04 through 0.96
    // across and 0.06 through 0.94 down. For example, 900 px right of the origin is 900 / 386,
    // about 2.33, and is held to 0.96. A NaN coordinate ends at the lower limit, so it never gets
    // into the line-up.
    const Row rows[] = {
        {"inside", {kOrigin.x + 0.25f * kBoardWidth, kOrigin.y + 0.75f * kBoardHeight}, 0.25f, 0.75f},
        {"beyond the right edge", {kOrigin.x + 900.0f, m.y}, 0.96f, 0.5f},
        {"beyond the top", {m.x, kOrigin.y - 300.0f}, 0.5f, 0.06f},
        {"beyond the left and bottom", {kOrigin.x - 5.0f, kOrigin.y + 400.0f}, 0.04f, 0.94f},
        {"no mouse at all", {NAN, NAN}, 0.04f, 0.06f},
    };
    // All rows belong to one drag: the button is never released between them, and each position
    // replaces the one before.
    for (const Row& row : rows) {
        // Off the board the drag goes on: the pointer is not over the canvas any more.
        board_pointer(board(), tab(), kOrigin, row.mouse, false, false, true);
        EXPECT_FLOAT_EQ(lineup().starters[9].x_norm, row.x) << row.what;
        EXPECT_FLOAT_EQ(lineup().starters[9].y_norm, row.y) << row.what;
        EXPECT_EQ(tab().dragged, 9);
    }
    // Released outside the board: the drag ends and the marker stays where it was.
    board_pointer(board(), tab(), kOrigin, Vec2{kOrigin.x + 900.0f, m.y}, false, false, false);
    // Releasing the button clears the dragged index even though the mouse is outside the board.
    EXPECT_EQ(tab().dragged, -1);
    // The 0.04 is left from the last row. The release came with the mouse past the right edge,
    // which would have given 0.96, so the releasing call must not move the marker.
    EXPECT_FLOAT_EQ(lineup().starters[9].x_norm, 0.04f);
    // A drag of a starter that a shorter line-up no longer holds just ends.
    tab().dragged = 10;
    // Index 10 is now past the end of five starters. The button is still held in the next call, so
    // the drag ends because the starter is missing and must do so before the line-up is indexed.
    lineup().starters.resize(5);
    board_pointer(board(), tab(), kOrigin, m, false, false, true);
    EXPECT_EQ(tab().dragged, -1);
}

// The same role text gets different labels depending on where the starter stands, so dragging a
// marker can change its label without touching the role.
TEST_F(TacticsBoardTab, RoleLabelsFollowThePlaceOnTheBoard) {
    struct Row {
        const char* role;
        float x, y;
        const char* label;
    };
    // The rows sit close to the borders. For a defender y 0.24 is wide and 0.25 is already
    // central, with 0.76 wide on the other side. For a forward x 0.75 is support and 0.76 is
    // striker. A forward far up the pitch but at y 0.24 is wide, so width comes before depth
    // there. The unknown role at 0.80 gets the same label as a forward at that place.
    const Row rows[] = {
        {"GK", 0.05f, 0.10f, "goalkeeper"},
        {"DF", 0.20f, 0.50f, "central-defender"},
        {"DF", 0.20f, 0.24f, "wide-defender"},
        {"DF", 0.20f, 0.76f, "wide-defender"},
        {"DF", 0.20f, 0.25f, "central-defender"},
        {"MF", 0.43f, 0.50f, "holding-midfielder"},
        {"MF", 0.50f, 0.50f, "central-midfielder"},
        {"MF", 0.56f, 0.50f, "attacking-midfielder"},
        {"MF", 0.50f, 0.24f, "wide-midfielder"},
        {"FW", 0.80f, 0.50f, "striker"},
        {"FW", 0.76f, 0.50f, "striker"},
        {"FW", 0.75f, 0.50f, "support-forward"},
        {"FW", 0.80f, 0.24f, "wide-forward"},
        {"XX", 0.80f, 0.50f, "striker"},
    };
    for (const Row& row : rows) {
        jov::SquadStarterSlotSnapshot s;
        s.role = row.role;
        s.x_norm = row.x;
        s.y_norm = row.y;
        EXPECT_EQ(tactics_board_v3_role(s), row.label) << row.role << " " << row.x << "," << row.y;
    }
}

TEST_F(TacticsBoardTab, AFormationMovesTheElevenAndAResetRebuildsInIt) {
    // These two edits are there to be kept: a formation press may move this starter but must not
    // rewrite the rating or the role to suit the new slot.
    lineup().starters[2].overall = 51;
    lineup().starters[2].role = "FW";
    // One press has to update the formation in both the tactics group and the line-up, since the
    // guard and the reset rebuild from the formation chosen here.
    press_tactics_board_formation(board(), "4-4-2", status_, Language::English);
    EXPECT_EQ(features->jov_workspace.tactics_v3.formation, "4-4-2");
    EXPECT_EQ(lineup().formation, "4-4-2");
    // The anchors are pairs of x and y fractions, in the same order as the starters, so slot i
    // belongs to starter i.
    const auto& anchors = jov::SquadLineupSnapshot::formation_slots_norm("4-4-2");
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(lineup().starters[i].x_norm, anchors[i].first) << i;
        EXPECT_EQ(lineup().starters[i].y_norm, anchors[i].second) << i;
    }
    EXPECT_EQ(lineup().starters[2].overall, 51u);  // nothing else of a starter changes
    EXPECT_EQ(lineup().starters[2].role, "FW");
    EXPECT_EQ(status_.text, "✓ Formation updated: 4-4-2 (09:05:03)");
    press_tactics_board_formation(board(), "3-5-2", status_, Language::Turkish);
    EXPECT_EQ(status_.text, "✓ Diziliş güncellendi: 3-5-2 (09:05:03)");

    // The reset takes the custom shape off the demo match and rebuilds the line-up in the chosen formation.
    features->tactics_sim.home_custom_active = true;
    reset_tactics_board(board(), status_, Language::English);
    EXPECT_FALSE(features->tactics_sim.home_custom_active);
    // The reset keeps the formation pressed last and nothing else: the rating of 51 and the role
    // set at the start are gone, because the line-up is rebuilt whole from the home squad.
    EXPECT_EQ(lineup(), jov::SquadLineupSnapshot::from_club_squad(module().home_squad, "3-5-2"));
    EXPECT_EQ(status_.text, "✓ Tactics board reset (09:05:03)");
    reset_tactics_board(board(), status_, Language::Turkish);
    EXPECT_EQ(status_.text, "✓ Taktik tahtası varsayılana döndürüldü (09:05:03)");

    // Every button's formation is one the line-up knows.
    ASSERT_EQ(tactics_board_formations().size(), 8u);
    EXPECT_EQ(tactics_board_formations()[1], "4-4-2");
    for (const std::string_view f : tactics_board_formations())
        EXPECT_TRUE(jov::SquadLineupSnapshot::is_valid_formation(f)) << f;
}

TEST_F(TacticsBoardTab, TheDemoMatchTakesTempoAndPressingHeldToTheirRanges) {
    struct Row {
        int value;
        float tempo, pressing;
    };
    // Tempo is 0.65 plus the value divided by 110, held to 0.5 through 1.8. So 10 gives 0.65 +
    // 0.0909 = 0.7409, 200 would give 2.47 and is cut to 1.8, and -100 is raised to 0.5. Pressing
    // is the value divided by 100, held to 0.10 through 1.0, which is why 0 and 10 give the same
    // result.
    const Row rows[] = {{10, 0.7409091f, 0.10f}, {95, 1.5136364f, 0.95f}, {0, 0.65f, 0.10f},
                        {200, 1.8f, 1.0f},       {-100, 0.5f, 0.10f}};
    for (const Row& row : rows) {
        EXPECT_NEAR(tactics_board_sim_tempo(row.value), row.tempo, 1e-6f) << row.value;
        EXPECT_NEAR(tactics_board_sim_pressing(row.value), row.pressing, 1e-6f) << row.value;
    }
}

TEST_F(TacticsBoardTab, ApplyPutsTheShapeIntoTheDemoMatchAndLoadsTheStadiumOnlyOffAVenue) {
    struct Row {
        ProjectTemplate loaded;
        bool loads;
    };
    // The five-a-side cage counts as a football venue just as the stadium does, so applying there
    // keeps the loaded scene. Only the city row asks for a load.
    const Row rows[] = {{ProjectTemplate::OpenWorldCity, true},
                        {ProjectTemplate::FiveVsFiveCage, false},
                        {ProjectTemplate::FootballStadium, false}};
    for (const Row& row : rows) {
        std::vector<ProjectTemplate> loads;
        // Starts as true in every row, so the check after the call proves that applying switches
        // it off whether or not a template was loaded.
        bool live_view = true;
        lab::LabStageTarget target;
        target.current_template = static_cast<std::uint8_t>(row.loaded);
        // The callback only records the request, so the test sees how many loads were asked for
        // and which, without building a scene.
        target.load_template = [&](ProjectTemplate t) { loads.push_back(t); };
        target.live_view = &live_view;
        features->jov_workspace.tactics_v3.build_up_tempo = 10;
        features->jov_workspace.tactics_v3.pressing_intensity = 10;
        // Moves one marker off its 4-3-3 anchor, so that the shape handed to the simulator is a
        // custom one.
        place(9, 0.9f, 0.2f);
        const std::string toast = apply_tactics_board_shape(board(), target, status_, Language::English);
        EXPECT_EQ(loads.size(), row.loads ? 1u : 0u);
        if (row.loads) { EXPECT_EQ(loads[0], ProjectTemplate::FootballStadium); }
        EXPECT_FALSE(live_view);
        EXPECT_TRUE(features->tactics_sim.home_custom_active);
        EXPECT_NEAR(features->tactics_sim.tempo, 0.7409091f, 1e-6f);
        EXPECT_NEAR(features->tactics_sim.press_intensity, 0.10f, 1e-6f);
        // The text still names 4-3-3 although a marker has been moved: dragging changes the shape
        // and not the formation's name.
        EXPECT_EQ(toast, "✓ Custom anchors applied to 3D match AI (4-3-3 · 09:05:03)");
        EXPECT_EQ(status_.text, toast);
    }
    // The simulator took the board's shape: the same as painting it from those points directly.
    jov::JovTacticsSimulator expected;
    std::vector<Vec2> shape;
    for (const auto& s : lineup().starters) shape.push_back(Vec2{s.x_norm, s.y_norm});
    expected.set_custom_formation_from_norm(true, shape);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(features->tactics_sim.home_custom[i].x, expected.home_custom[i].x) << i;
        EXPECT_EQ(features->tactics_sim.home_custom[i].z, expected.home_custom[i].z) << i;
    }
    // This target is left at its defaults, with neither the load callback nor the live view flag
    // set above. Applying must still work and return its text.
    lab::LabStageTarget none;
    EXPECT_EQ(apply_tactics_board_shape(board(), none, status_, Language::Turkish),
              "✓ Özel diziliş 3B maç AI çapalarına uygulandı (4-3-3 · 09:05:03)");
}

TEST_F(TacticsBoardTab, PushQueuesThePlanWhateverTheSaveDidAndScriptsOnlyWhileTheGameShows) {
    auto& t = features->jov_workspace.tactics_v3;
    // Four different numbers, so that a slider written under another slider's key would show in
    // the payload.
    t.build_up_tempo = 71;
    t.defensive_depth = 33;
    t.pressing_intensity = 88;
    t.defensive_width = 12;
    press_tactics_board_formation(board(), "4-2-3-1", status_, Language::English);
    // The expected text has its keys in alphabetical order and no spaces. It is put together after
    // the formation press, because the fingerprint must be that of the line-up as it is when
    // pushed.
    const std::string payload = "{\"buildUpTempo\":71,\"defensiveDepth\":33,\"formation\":\"4-2-3-1\","
                                "\"pressingIntensity\":88,\"rosterFingerprint\":" +
                                std::to_string(lineup().compute_fingerprint()) + "}";
    EXPECT_EQ(tactics_board_payload(board()), payload);  // no defensiveWidth

    struct Row {
        bool save_ok;
        bool shown;
        bool turkish;
        const char* status;
    };
    // The two conditions are crossed: the save decides the result and the status, while the game
    // being shown decides only whether the script runs. The third row therefore fails and still
    // runs the script.
    const Row rows[] = {
        {true, true, false, "✓ Tactics Board pushed live (rev 7 · 09:05:03)"},
        {true, false, true, "✓ Taktik Tahtası canlı QuorJOV'ye gönderildi (rev 7 · 09:05:03)"},
        {false, true, false, "✗ Workspace sync failed"},
        {false, false, true, "✗ Çalışma alanı yazılamadı"},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        rec.game_shown = row.shown;
        // The success texts quote this number as the revision; the failure texts leave it out.
        features->workspace_revision = 7;
        // The return value follows the save alone, so a caller cannot take false to mean that
        // nothing was sent to the game.
        EXPECT_EQ(push_tactics_board(board(), rec.link(), status_, language_of(row.turkish)), row.save_ok);
        EXPECT_EQ(rec.saves, 1);
        // The command is queued once in every row, including those where the save failed. The
        // assertion also guards the indexing below.
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_tactics_plan");
        EXPECT_EQ(rec.commands[0].second, payload);
        EXPECT_EQ(rec.scripts.size(), row.shown ? 1u : 0u);
        if (row.shown) { EXPECT_EQ(rec.scripts[0], kTacticsPlanScript); }
        EXPECT_EQ(status_.ok, row.save_ok);
        EXPECT_EQ(status_.text, row.status);
    }
}

// The payload's sliders are the tactics group as the document writes it, under the same rows' keys; the formation
// and the fingerprint are the line-up's under the group's keys.
TEST_F(TacticsBoardTab, ThePayloadsSlidersAreTheGroupAsTheDocumentWritesIt) {
    auto& t = features->jov_workspace.tactics_v3;
    t.build_up_tempo = 64;
    t.defensive_depth = 41;
    t.pressing_intensity = 90;
    press_tactics_board_formation(board(), "3-5-2", status_, Language::English);
    // Both sides are parsed and compared value by value, so the pretty printing and the key order
    // of the document do not matter.
    const nlohmann::json group = nlohmann::json::parse(features->jov_workspace.to_json_pretty())["tacticsV3"];
    const nlohmann::json payload = nlohmann::json::parse(tactics_board_payload(board()));
    for (const char* key : {"buildUpTempo", "defensiveDepth", "pressingIntensity", "formation"})
        EXPECT_EQ(payload.at(key), group.at(key)) << key;
    EXPECT_EQ(payload.at("rosterFingerprint"), lineup().compute_fingerprint());
    // The four keys of the loop and the fingerprint make five. Any further key, such as the
    // defensive width, would fail here.
    EXPECT_EQ(payload.size(), 5u);
}

TEST_F(TacticsBoardTab, ThePitchAndMarkersDrawInTheirColoursAndPlaces) {
    RecordingDrawSink sink;
    draw_tactics_board_pitch(sink, kOrigin, Language::English);
    const auto fills = sink.of(DrawOp::RectFilled);
    // Ten stripes of 38.6 px fill the board's 386 px. The checks on the last stripe below confirm
    // that it ends exactly at the bottom right corner.
    ASSERT_EQ(fills.size(), 10u);
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(fills[k].colour, (k % 2 == 0 ? Rgba8{22, 92, 46, 255} : Rgba8{18, 80, 40, 255})) << k;
        EXPECT_FLOAT_EQ(fills[k].points[0].x, kOrigin.x + 38.6f * k);
    }
    EXPECT_FLOAT_EQ(fills[9].points[1].x, kOrigin.x + kBoardWidth);
    EXPECT_FLOAT_EQ(fills[9].points[1].y, kOrigin.y + kBoardHeight);
    const auto rects = sink.of(DrawOp::Rect);
    ASSERT_EQ(rects.size(), 5u);  // outline, two penalty areas, two goal areas
    EXPECT_FLOAT_EQ(rects[0].rounding, 4.0f);
    EXPECT_FLOAT_EQ(rects[0].thickness, 1.8f);
    // Indices 2 and 4 are the areas at the right-hand end, 54 and 18 px deep. The penalty area
    // begins 56 px above the middle line, at 116 - 56 = 60 px below the top.
    EXPECT_FLOAT_EQ(rects[2].points[0].x, kOrigin.x + kBoardWidth - 54.0f);
    EXPECT_FLOAT_EQ(rects[2].points[0].y, kOrigin.y + 116.0f - 56.0f);
    EXPECT_FLOAT_EQ(rects[4].points[0].x, kOrigin.x + kBoardWidth - 18.0f);
    const auto circles = sink.of(DrawOp::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles[0].radius, 30.0f);
    EXPECT_EQ(circles[0].segments, 32);
    EXPECT_EQ(sink.texts(), (std::vector<std::string>{"HOME GOAL", "ATTACK →"}));
    const DrawCommand* attack = sink.find_text("ATTACK →");
    // The label begins 76 px in from the right edge, at x 410 with this origin. It is read before
    // the sink is cleared for the Turkish drawing.
    EXPECT_FLOAT_EQ(attack->points[0].x, kOrigin.x + kBoardWidth - 76.0f);
    sink.clear();
    draw_tactics_board_pitch(sink, kOrigin, Language::Turkish);
    EXPECT_EQ(sink.texts(), (std::vector<std::string>{"KALE (EV)", "HÜCUM →"}));

    // Markers: role colour, radius by selection, outline, the shirt number centred on the marker.
    sink.clear();
    // A hand-made line-up of five, one for each role and one unknown. The markers share one place
    // and one shirt number, so whichever "10" the search below finds is at the expected point.
    jov::SquadLineupSnapshot l;
    for (const char* role : {"GK", "DF", "MF", "FW", "??"}) {
        jov::SquadStarterSlotSnapshot s;
        s.role = role;
        s.shirt_number = 10;
        s.x_norm = 0.5f;
        s.y_norm = 0.5f;
        l.starters.push_back(s);
    }
    // Index 3, the forward, is the selected marker.
    draw_tactics_board_markers(sink, kOrigin, l, 3);
    const auto filled = sink.of(DrawOp::CircleFilled);
    const auto outlines = sink.of(DrawOp::Circle);
    ASSERT_EQ(filled.size(), 5u);
    // The fifth colour repeats the third: an unknown role is drawn like a midfielder.
    const Rgba8 colours[] = {{238, 178, 38, 255}, {52, 162, 240, 255}, {46, 206, 134, 255}, {238, 86, 86, 255},
                             {46, 206, 134, 255}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(filled[i].colour, colours[i]) << i;
        EXPECT_FLOAT_EQ(filled[i].radius, i == 3 ? 14.0f : 11.5f) << i;
        // The ring lies 1.5 px outside the selected disc and 0.5 px outside the others, so the
        // selection stands out by its gap as well as by its size and white colour.
        EXPECT_FLOAT_EQ(outlines[i].radius, i == 3 ? 15.5f : 12.0f) << i;
        EXPECT_EQ(outlines[i].colour, (i == 3 ? Rgba8{255, 255, 255, 255} : Rgba8{12, 22, 34, 230})) << i;
        EXPECT_EQ(outlines[i].segments, 24);
    }
    const DrawCommand* number = sink.find_text("10");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->colour, (Rgba8{8, 14, 22, 255}));
    // Two characters of 7 px by a 13 px line: the top-left is the point minus half of that.
    EXPECT_FLOAT_EQ(number->points[0].x, kOrigin.x + 193.0f - 7.0f);
    EXPECT_FLOAT_EQ(number->points[0].y, kOrigin.y + 116.0f - 6.5f);
}

}  // namespace
}  // namespace quor::editor
