// The set-piece and kick probe tab's actions: the presets and sliders re-staging only on a football venue, the
// support-sole probe and its doubly marked status, the held contact frame, the summary and result lines, the
// stage, the payload, sync and the native lab route.
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/set_piece_probe_tab.h"
#include "editor/labs/set_piece_probe_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_ai/set_piece_kick_probe_director.h"
#include "jov/rules/match_ai/set_piece_probe_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// The fixture of this tab. Director and tab state both live in the module, the record lives in the
// workspace, and the scene in `document` shows what was staged. Most tests compare these with an
// arc computed afresh from the director.
class SetPieceProbeTab : public testing::LabPageTest {
protected:
    labs::SetPieceProbeModule& module() { return LabPageTest::lab<labs::SetPieceProbeModule>(); }
    // Refers to the module's director and the workspace's record, so labs made by separate calls
    // work on the same data.
    SetPieceProbeLab lab() { return SetPieceProbeLab{module().director, features->jov_workspace.set_piece_probe}; }
    /// The template's scene in the document, as a template load leaves it.
    void load(ProjectTemplate tpl) {
        // Writes the document directly and does not go through the stage target's load hook. The
        // scene is built anew, which removes the arc markers of an earlier row.
        document.current_template = static_cast<std::uint8_t>(tpl);
        document.scene = build_project_template(tpl, streamer);
    }
    jov::SetPieceKickProbeDirector& director() { return module().director; }
    const jov::SetPieceProbeRecord& group() const { return features->jov_workspace.set_piece_probe; }
    SetPieceProbeTabState& tab() { return module().tab; }

    // Gives the first entity of that name, or null. The pointer leads into the scene's entity
    // list, so it must not be kept across a stage or a load.
    const Entity* named(const std::string& name) const {
        for (const Entity& e : document.scene.entities)
            if (e.name == name) return &e;
        return nullptr;
    }
    /// Whether the scene's last arc marker sits on the end of the director's current arc.
    bool arc_follows_director() {
        // The arc has 24 markers, numbered 0 to 23, and its end moves with the kick's settings.
        // Comparing the last marker with a newly computed arc therefore tells a current arc from
        // one left by older settings.
        const Entity* last = named("SetPieceArc_23");
        // The null test comes first, so a scene without markers gives false. The positions are
        // compared exactly, which works because both come from the same computation.
        return last != nullptr && last->transform.position == director().compute_arc().samples[23];
    }
};

// A preset always reaches the director, the group and the status. The scene changes only when the
// stadium or the cage is loaded; the city and the sandbox keep theirs.
TEST_F(SetPieceProbeTab, APresetReStagesTheArcOnlyOnAFootballVenueAndNeverLoadsOne) {
    struct Row {
        ProjectTemplate loaded;
        std::size_t row;
        bool turkish;
        const char* kind;
        bool staged;
        const char* status;
    };
    const Row rows[] = {
        {ProjectTemplate::OpenWorldCity, 1, false, "corner", false, "[09:05:03] Loaded set-piece preset: corner"},
        {ProjectTemplate::FootballStadium, 1, false, "corner", true, "[09:05:03] Loaded set-piece preset: corner"},
        {ProjectTemplate::FiveVsFiveCage, 2, true, "penalty", true, "[09:05:03] Duran top şablonu yüklendi: penalty"},
        {ProjectTemplate::BlankSandbox, 5, true, "kickoff", false, "[09:05:03] Duran top şablonu yüklendi: kickoff"},
        {ProjectTemplate::FootballStadium, 3, false, "goal-kick", true, "[09:05:03] Loaded set-piece preset: goal-kick"},
    };
    for (const Row& row : rows) {
        load(row.loaded);
        live_view = true;
        // Zeroed after the row's own load, so anything counted later was caused by the press.
        template_loads = 0;
        lab::LabStageTarget t = stage_target();
        press_setpiece_preset(lab(), tab(), t, row.row, language_of(row.turkish));
        EXPECT_EQ(group().kind, row.kind);
        // The band is not a setting but follows from the arc, so the copy has to work it out again
        // after the preset has changed the kick.
        EXPECT_EQ(group().wall_band, jov::wall_band_id(director().compute_arc().wall_band)) << row.kind;
        EXPECT_EQ(tab().status.text, row.status);
        EXPECT_TRUE(tab().status.ok);
        EXPECT_EQ(template_loads, 0) << row.kind;
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(row.loaded));
        EXPECT_TRUE(live_view) << row.kind;  // the re-stage leaves the live view alone
        EXPECT_EQ(arc_follows_director(), row.staged) << row.kind;
    }
    // A row past the buttons changes nothing.
    const jov::SetPieceProbeRecord before = group();
    lab::LabStageTarget t = stage_target();
    // The preset rows are 0 to 5, which makes 6 the first one past the end. Comparing whole
    // records catches a change to any field, not only the kind.
    press_setpiece_preset(lab(), tab(), t, 6, Language::English);
    EXPECT_EQ(group(), before);
}

// A slider change copies to the group everywhere but moves the arc only on a venue, and it never
// loads a template to get one.
TEST_F(SetPieceProbeTab, SliderChangesReStageOnEveryChangeOnlyWithAVenueLoaded) {
    struct Row {
        ProjectTemplate loaded;
        bool staged;
    };
    for (const Row row : {Row{ProjectTemplate::FiveVsFiveCage, true}, Row{ProjectTemplate::FootballStadium, true},
                          Row{ProjectTemplate::OpenWorldCity, false}}) {
        load(row.loaded);
        template_loads = 0;
        // Several values in a row show that each change stages again; an arc placed only for the
        // first one would not match the next. All three are exact as floats, so the cast in the
        // check loses nothing.
        for (const double spin : {-60.0, 0.0, 44.5}) {
            // Writes the setting straight into the director, as the slider would. The call after
            // it does the copy and the staging.
            director().config.sidespin_rad_s = spin;
            lab::LabStageTarget t = stage_target();
            change_setpiece_config(lab(), tab(), t);
            EXPECT_EQ(group().sidespin_rad_s, static_cast<float>(spin));
            EXPECT_EQ(arc_follows_director(), row.staged) << spin;
        }
        EXPECT_EQ(template_loads, 0);
    }
    // The integer slider of the wall is one of the eight.
    EXPECT_EQ(std::size(jov::kSetPieceBallisticFields), 8u);
    // The rows are looked up by key, so this check does not depend on their order in the table.
    EXPECT_EQ(jov::row_named(jov::kSetPieceBallisticFields, "wallCount").hint.tr, "Baraj Oyuncu (0-6)");
    EXPECT_EQ(jov::row_named(jov::kSetPieceBallisticFields, "wallCount").hint.format, "%d");
    EXPECT_EQ(lab::pick(setpiece_probe_preset_labels()[3], Language::Turkish), "Kale Vuruşu (2)");
}

// The window reaches six frames to each side of the contact frame: 24 gives 18 to 30, which is 13
// samples with both ends counted. Near the start it is moved and not cut, so frame 3 gives 0 to 12
// and still has 13 samples.
TEST_F(SetPieceProbeTab, TheProbeReportsItsWindowAndFootWithTwoMarks) {
    struct Row {
        std::int32_t typed;
        bool mirrored;
        bool turkish;
        std::int32_t held;
        const char* status;
        const char* result;
    };
    // Typed frames are held between 0 and 100000: -5 becomes 0, and the largest 32-bit value
    // becomes 100000. Without the upper limit, adding six to that largest value would overflow.
    // The mirrored row changes only the foot, from left to right.
    const Row rows[] = {
        {24, false, false, 24, "[09:05:03] ✓ Support sole [18..30] (left) · err 1.2mm/0.9mm <= 3.0mm",
         "VERIFIED [18..30] (13 samples · foot=left · corr=0.04m)"},
        {24, true, false, 24, "[09:05:03] ✓ Support sole [18..30] (right) · err 1.2mm/0.9mm <= 3.0mm",
         "VERIFIED [18..30] (13 samples · foot=right · corr=0.04m)"},
        {3, false, true, 3, "[09:05:03] ✓ Destek tabanı [0..12] (left) · err 1.2mm/0.9mm <= 3.0mm",
         "VERIFIED [0..12] (13 samples · foot=left · corr=0.04m)"},
        {-5, false, false, 0, "[09:05:03] ✓ Support sole [0..12] (left) · err 1.2mm/0.9mm <= 3.0mm",
         "VERIFIED [0..12] (13 samples · foot=left · corr=0.04m)"},
        {std::numeric_limits<std::int32_t>::max(), false, false, 100000,
         "[09:05:03] ✓ Support sole [99994..100006] (left) · err 1.2mm/0.9mm <= 3.0mm",
         "VERIFIED [99994..100006] (13 samples · foot=left · corr=0.04m)"},
    };
    for (const Row& row : rows) {
        set_setpiece_contact_frame(tab(), row.typed);
        EXPECT_EQ(tab().contact_frame, row.held);
        tab().mirrored = row.mirrored;
        verify_setpiece_support(lab(), tab(), language_of(row.turkish));
        EXPECT_EQ(tab().status.text, row.status);
        EXPECT_TRUE(tab().status.ok);
        EXPECT_EQ(group().contact_frame, row.held);  // the probe copies
        // Reads the probe from the director, so it also shows that the press stored its result
        // there and did not only write a status.
        const lab::StatusLine result = setpiece_probe_result_line(director().probe);
        EXPECT_EQ(result.text, row.result);
        EXPECT_EQ(result.colour, lab::kStatusOkColour);
    }
    // The status line of the column layout carries both marks.
    EXPECT_EQ(lab::page_status_line(tab().status)->text,
              "✓ [09:05:03] ✓ Support sole [99994..100006] (left) · err 1.2mm/0.9mm <= 3.0mm");
}

// Before any press the status is empty and gives no line, but the result line is already there,
// because the director starts with a probe of its own for frame 24.
TEST_F(SetPieceProbeTab, TheFirstDrawShowsTheDirectorsProbeAndAFailedProbeIsRed) {
    EXPECT_TRUE(tab().status.text.empty());
    EXPECT_FALSE(lab::page_status_line(tab().status).has_value());
    EXPECT_EQ(tab().contact_frame, 24);
    EXPECT_FALSE(tab().mirrored);
    const lab::StatusLine first = setpiece_probe_result_line(director().probe);
    EXPECT_EQ(first.text, "VERIFIED [18..30] (13 samples · foot=left · corr=0.04m)");
    // A sole error over 3 mm fails the window.
    director().run_support_probe(40, true, 0.04, 0.0045, 0.0009);
    // The arguments are in metres, so 0.0045 is 4.5 mm and breaks the limit, while 0.0009 is 0.9
    // mm and keeps it. One error over the limit is enough to fail. The window and the foot still
    // follow from frame 40 and the mirrored flag.
    const lab::StatusLine failed = setpiece_probe_result_line(director().probe);
    EXPECT_EQ(failed.text, "FAILED [34..46] (13 samples · foot=right · corr=0.04m)");
    EXPECT_EQ(failed.colour, lab::kStatusFailColour);
}

// The colour follows `on_target` alone and the bracketed word follows `clears_wall` alone. The
// test takes both from the computed arc, so it keeps working if the presets are tuned.
TEST_F(SetPieceProbeTab, TheSummaryIsGreenOnlyOnTargetAndSaysWhetherTheWallIsCleared) {
    struct Row {
        const char* preset;
        double elevation;  // a low kick into the wall, or the preset's own
        bool turkish;
    };
    const Row rows[] = {{"free-kick", -1.0, false}, {"free-kick", 3.0, false}, {"free-kick", 3.0, true},
                        {"penalty", -1.0, true},    {"kickoff", -1.0, false}};
    // These collect which cases the table has reached, since the expected values are read from the
    // arc and could all turn out alike.
    bool seen_on = false, seen_off = false, seen_blocked = false;
    for (const Row& row : rows) {
        director().apply_preset(row.preset);
        // Elevation -1 marks a row that keeps the preset's own angle. The change has to come after
        // the preset, which would overwrite it.
        if (row.elevation > 0.0) director().config.launch_elevation_deg = row.elevation;
        const jov::SetPieceArcSolution arc = director().compute_arc();
        const lab::StatusLine line = setpiece_probe_summary(arc, language_of(row.turkish));
        // The colour stands in its own brackets because the macro would otherwise split its
        // arguments at the commas between the braces.
        EXPECT_EQ(line.colour, arc.on_target ? lab::kSummaryColour : (lab::LabColour{0.98f, 0.78f, 0.34f, 1.0f}))
            << line.text;
        const std::string wall = arc.clears_wall ? (row.turkish ? "(GEÇTİ)" : "(CLEARS)")
                                                 : (row.turkish ? "(BARAJDA)" : "(BLOCKED)");
        EXPECT_TRUE(contains(line.text, wall)) << line.text;
        EXPECT_TRUE(contains(line.text, std::string(row.turkish ? "Sonuç: " : "Verdict: ") + arc.verdict)) << line.text;
        EXPECT_TRUE(contains(line.text, lab::format_text("(%s)", std::string(jov::wall_band_id(arc.wall_band)).c_str())));
        seen_on |= arc.on_target;
        seen_off |= !arc.on_target;
        seen_blocked |= !arc.clears_wall;
    }
    // If a change to the ballistics made every kick land on target or clear the wall, the loop
    // would still pass with cases untested; this line would then fail.
    EXPECT_TRUE(seen_on && seen_off && seen_blocked);  // the table reaches every colour and the blocked word

    director().apply_preset("corner");
    const jov::SetPieceArcSolution arc = director().compute_arc();
    // The heights depend on the ballistics, so only the fixed words around them are compared,
    // together with the corner's native mode 4.
    EXPECT_EQ(setpiece_peak_line(arc, director(), Language::English).rfind("Peak Height: ", 0), 0u);
    EXPECT_TRUE(contains(setpiece_peak_line(arc, director(), Language::English), " · Native Mode: 4 · Wall Band: "));
    EXPECT_TRUE(contains(setpiece_peak_line(arc, director(), Language::Turkish), " · Native Mod: 4 · Baraj Bandı: "));
    EXPECT_TRUE(contains(setpiece_goal_plane_line(arc, Language::English), " (bar 2.44m) · Z="));
    EXPECT_TRUE(contains(setpiece_goal_plane_line(arc, Language::Turkish), " (üst direk 2.44m) · Z="));
}

// The payload is built from the group and not from the director, so the changes made here show in
// it only after the copy inside `change_setpiece_config`.
TEST_F(SetPieceProbeTab, ThePayloadCarriesTheNineKeysInByteOrderAndEveryCopyClearsTheHold) {
    features->jov_workspace.set_piece_probe.hold = true;  // as a workspace pull may leave it
    // Goes into the tab's state alone. It reaches the group with the copy below and appears as
    // `contactFrame` 31.
    set_setpiece_contact_frame(tab(), 31);
    // The side is derived from this flag: false gives `away`.
    director().config.attacks_positive_x = false;
    director().config.launch_speed_mps = 0.1;
    lab::LabStageTarget t = stage_target();
    change_setpiece_config(lab(), tab(), t);
    EXPECT_FALSE(group().hold);
    // The band depends on the arc, so it is computed and set into the expected text. The other
    // values are fixed, with 0.1 printed as the widened float 0.10000000149011612.
    const std::string band(jov::wall_band_id(director().compute_arc().wall_band));
    EXPECT_EQ(setpiece_probe_payload(group()),
              R"({"contactFrame":31,"hold":false,"keeperRestart":"mixed","kind":"free-kick",)"
              R"("launchSpeedMps":0.10000000149011612,"side":"away","sidespinRadS":38.0,"wallBand":")" +
                  band + R"(","wallCount":4})");
}

// A corner has no wall, so it sends a count of 0 and its route has no `wall` part. The band is
// sent all the same, as the arc always has one.
TEST_F(SetPieceProbeTab, SyncAfterACornerSendsTheArcsBandAndTheRouteHasNoWall) {
    load(ProjectTemplate::OpenWorldCity);
    lab::LabStageTarget t = stage_target();
    press_setpiece_preset(lab(), tab(), t, 1, Language::English);
    RecordedLink rec;
    ASSERT_TRUE(lab::sync_column_lab(setpiece_probe_steps(lab(), tab()), tab().status, rec.link(), Language::English));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_setpiece_probe");
    // Parsed here without the no-throw flag, so a broken payload ends the test with an exception.
    // Counting the keys also catches one added by mistake, which the lookups below would not
    // notice.
    const auto doc = nlohmann::json::parse(rec.commands[0].second);
    EXPECT_EQ(doc.size(), 9u);
    EXPECT_EQ(doc["kind"], "corner");
    EXPECT_EQ(doc["wallBand"], jov::wall_band_id(director().compute_arc().wall_band));
    EXPECT_EQ(doc["wallCount"], 0);
    EXPECT_EQ(doc["contactFrame"], 24);
    EXPECT_EQ(tab().status.text, "[09:05:03] Synced Set-Piece Probe to live QuorJOV");
    EXPECT_EQ(lab::open_column_lab(setpiece_probe_steps(lab(), tab()),
                                   tab().status, rec.link(), Language::English), "cppmatch.html?lab=set-piece&kind=corner");
    EXPECT_EQ(tab().status.text, "[09:05:03] Opened Native Set-Piece Lab: cppmatch.html?lab=set-piece&kind=corner");

    // A free kick carries its wall, the away side its side.
    press_setpiece_preset(lab(), tab(), t, 0, Language::Turkish);
    // Set after the preset and on the director only. The route must still say `side=away`, so
    // opening works from the current settings without a copy made by the test.
    director().config.attacks_positive_x = false;
    const std::string band(jov::wall_band_id(director().compute_arc().wall_band));
    EXPECT_EQ(lab::open_column_lab(setpiece_probe_steps(lab(), tab()), tab().status, rec.link(), Language::Turkish),
              "cppmatch.html?lab=set-piece&kind=free-kick&side=away&wall=" + band);
    EXPECT_EQ(tab().status.text,
              "[09:05:03] Canlı Duran Top Labı açıldı: cppmatch.html?lab=set-piece&kind=free-kick&side=away&wall=" + band);
    // The link is shared by both opens, so two routes mean exactly one navigation for each.
    EXPECT_EQ(rec.routes.size(), 2u);
}

// The returned value and the status differ on purpose in the second row: the save worked, so sync
// returns true, but the refused command makes the status a failure. When both fail, the text
// carries both messages.
TEST_F(SetPieceProbeTab, ASyncReportsTheSaveAndARefusedCommand) {
    struct Row {
        bool saved, queued, turkish;
        bool ok;
        const char* text;
    };
    const Row rows[] = {
        {true, true, true, true, "[09:05:03] Duran Top & Vuruş Probu canlı QuorJOV'ye gönderildi"},
        {true, false, false, false, "[09:05:03] Synced Set-Piece Probe to live QuorJOV · command not queued"},
        {false, true, false, false, "[09:05:03] Failed to save workspace"},
        {false, false, true, false, "[09:05:03] Workspace diske yazılamadı · komut kuyruğa alınmadı"},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.saved;
        rec.queue_ok = row.queued;
        EXPECT_EQ(lab::sync_column_lab(setpiece_probe_steps(lab(), tab()),
                                       tab().status, rec.link(), language_of(row.turkish)), row.saved);
        // There is one save in every row: a failed one is not tried again and a refused command
        // does not start another.
        EXPECT_EQ(rec.saves, 1);
        EXPECT_EQ(tab().status.ok, row.ok) << row.text;
        EXPECT_EQ(tab().status.text, row.text);
    }
}

// From the city the stadium is loaded exactly once. On the cage nothing is loaded, so the arc is
// placed in the venue the user already has. Unlike a preset or a slider, staging turns the live
// view off.
TEST_F(SetPieceProbeTab, StageLoadsTheStadiumFromTheCityAndCountsTheArcAndWall) {
    struct Row {
        ProjectTemplate before, after;
        bool turkish;
        int loads;
    };
    const Row rows[] = {{ProjectTemplate::OpenWorldCity, ProjectTemplate::FootballStadium, false, 1},
                        {ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage, true, 0}};
    for (const Row& row : rows) {
        load(row.before);
        live_view = true;
        template_loads = 0;
        lab::LabStageTarget t = stage_target();
        const std::size_t placed = lab::stage_column_lab(setpiece_probe_steps(lab(), tab()),
                                                         tab().status, t, language_of(row.turkish));
        EXPECT_EQ(template_loads, row.loads);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(row.after));
        EXPECT_FALSE(live_view);
        EXPECT_TRUE(arc_follows_director());
        // 24 markers and 4 wall players make 28. The bound is a minimum, so more objects may be
        // placed without breaking the test, and the status has to give the true count.
        EXPECT_GE(placed, 24u + 4u);  // the arc and the free kick's four wall players at least
        EXPECT_EQ(tab().status.text,
                  (row.turkish ? "[09:05:03] 3B stadyuma 24-noktalı balistik yay + baraj yerleştirildi ("
                               : "[09:05:03] Staged 24-pt ballistic arc + 9.15m wall in 3D (") +
                      std::to_string(placed) + " objs)");
        // Staging copies as well, so the group's band belongs to the arc now in the scene.
        EXPECT_EQ(group().wall_band, jov::wall_band_id(director().compute_arc().wall_band));
    }
}

// The question is raised only when a template must be loaded and the scene has unsaved changes.
// The cage row has unsaved changes but needs no load, so it stages at once; the last row needs the
// load but has nothing to lose.
TEST_F(SetPieceProbeTab, AStageThatWouldLoadOverUnsavedWorkAsksTheGuardAndStagesNothing) {
    struct Row {
        ProjectTemplate loaded;
        bool dirty;
        bool turkish;
        bool staged;
        const char* status;  // the held report; empty: the staged one
    };
    const Row rows[] = {
        {ProjectTemplate::OpenWorldCity, true, false, false, "[09:05:03] Save or discard scene changes first"},
        {ProjectTemplate::OpenWorldCity, true, true, false, "[09:05:03] Önce sahnedeki değişiklikleri kaydedin ya da atın"},
        {ProjectTemplate::FiveVsFiveCage, true, false, true, ""},  // nothing to load, nothing lost
        {ProjectTemplate::OpenWorldCity, false, false, true, ""},
    };
    for (const Row& row : rows) {
        asked_loads.clear();  // the guard's question of the row before is answered
        load(row.loaded);
        // Set after the load and before the target is made, so the stage meets the row's state of
        // the document.
        unsaved_work = row.dirty;
        live_view = true;
        lab::LabStageTarget target = stage_target();
        lab::stage_column_lab(setpiece_probe_steps(lab(), tab()), tab().status, target, language_of(row.turkish));
        EXPECT_EQ(arc_follows_director(), row.staged);
        // The live view stays on exactly when nothing was staged: a stage that is held back must
        // not switch the user's view either.
        EXPECT_EQ(live_view, !row.staged);
        EXPECT_EQ(tab().status.ok, row.staged);
        if (!row.staged) {
            EXPECT_EQ(tab().status.text, row.status);
            // The template must still be the old one, because the load waits for the answer and
            // the stage does not go ahead by itself.
            EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(row.loaded));
            // The guard is asked for the stadium (it asks, and loads it when told to).
            EXPECT_EQ(asked_loads, std::vector<ProjectTemplate>{ProjectTemplate::FootballStadium});
        } else {
            // No question may be asked in these rows, not even one that would be answered with
            // yes.
            EXPECT_TRUE(asked_loads.empty());
        }
    }
}

}  // namespace
}  // namespace quor::editor
