// The match result, hand-off and generation authority lab's actions over its module: the two check boxes with their
// side effects, the group's held fatigue, the summary and column lines, presets, stage, sync and route.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/match_handoff_auth_tab.h"
#include "editor/labs/match_handoff_auth_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/online/match_handoff_auth_director.h"
#include "jov/rules/online/match_handoff_auth_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// Runs the hand-off lab's input setters, text lines and column buttons over the module's director
// and the matching group in the workspace. The usual path is to edit config(), call
// change_match_handoff_input to copy it into the group and shown values, then compare group(),
// shown() and the summary. The summary is computed from the director, so it follows an edit even
// before the copy. The column buttons for presets, sync and opening are run through the shared lab
// steps instead.
class MatchHandoffTab : public testing::LabPageTest {
protected:
    // The base class is named because this fixture's own lab() hides the template it inherits.
    labs::MatchHandoffAuthModule& module() { return LabPageTest::lab<labs::MatchHandoffAuthModule>(); }
    MatchHandoffLab lab() {
        return MatchHandoffLab{module().director, features->jov_workspace.match_handoff_auth.config,
                               features->jov_workspace.match_handoff_auth.shown};
    }
    jov::MatchResultHandoffGenAuthDirector& director() { return module().director; }
    jov::MatchHandoffAuthDirectorConfig& config() { return director().config; }
    const jov::MatchHandoffAuthDirectorConfig& group() const { return features->jov_workspace.match_handoff_auth.config; }
    const jov::MatchHandoffAuthShown& shown() const { return features->jov_workspace.match_handoff_auth.shown; }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        // The capture writes into a copy, so looking at the written form leaves the fixture's
        // workspace, and so group(), untouched.
        jov::JovProjectWorkspace copy = features->jov_workspace;
        capture_workspace_labs(*labs, *features->shared, copy);
        // Going through the JSON text shows a value as it is saved, with any clamping or narrowing
        // already applied.
        return nlohmann::json::parse(copy.to_json_pretty())["matchHandoffAuth"];
    }
    MatchHandoffTabState& tab() { return module().tab; }
};

TEST_F(MatchHandoffTab, TheCareerIdCheckBoxKeepsTheIdAndTheCreationIntentApart) {
    // The generation and the id before the change go in; the id and the creation intent after it
    // are expected out.
    struct Row {
        bool existing;
        int generation;
        int id_before;
        int id_after;
        const char* intent;
    };
    const Row rows[] = {
        {false, 3, 104, 0, "intent-gen-3"},  // cleared: the intent of the generation, no id
        {true, 3, 0, 104, ""},               // set again with no id: the fallback id, no intent
        {true, 5, 57, 57, ""},               // set with an id: the id stays
        {false, 12, 57, 0, "intent-gen-12"},
    };
    for (const Row& row : rows) {
        // The generation has to be set before the check box is changed, because the intent is
        // built from it: generation 12 gives "intent-gen-12".
        config().career_generation = row.generation;
        config().career_id = row.id_before;
        // A leftover intent proves that the setter writes the field in both directions: it is
        // replaced when the id is cleared and emptied when the id is set.
        config().create_intent = "stale";
        set_match_handoff_career_id(config(), row.existing);
        // The setter changes only the config it is given; this call carries the result to the
        // group and the shown values.
        change_match_handoff_input(lab());
        EXPECT_EQ(config().has_career_id, row.existing);
        EXPECT_EQ(config().career_id, row.id_after);
        EXPECT_EQ(config().create_intent, row.intent);
        EXPECT_EQ(group().has_career_id, row.existing);
        EXPECT_EQ(group().career_generation, row.generation);
        // The group and the summary take the authority verdict of the record as it now is.
        const bool valid = director().active_authority_report().ok;
        EXPECT_EQ(shown().authority_valid, valid);
        EXPECT_TRUE(contains(match_handoff_summary(director()),
                             " · Gen:" + std::to_string(row.generation) + (valid ? " (VALID)" : " (INVALID)")));
    }
}

TEST_F(MatchHandoffTab, ClearingTelemetryClearsTheStatisticsButNotTheEvents) {
    struct Row {
        bool valid;
        bool stats_before, events_before;
        bool stats_after;
    };
    // Turning telemetry off clears the statistics flag, and turning it on sets the flag even where
    // it was missing, as in the second row. The events flag starts both true and false across the
    // rows and must come out unchanged.
    for (const Row row : {Row{false, true, true, false}, Row{true, false, true, false}, Row{true, true, false, true},
                          Row{false, false, false, false}}) {
        config().stats_present = row.stats_before;
        config().events_present = row.events_before;
        set_match_handoff_telemetry(config(), row.valid);
        change_match_handoff_input(lab());
        EXPECT_EQ(config().telemetry_valid, row.valid);
        EXPECT_EQ(config().stats_present, row.stats_after);
        EXPECT_EQ(config().events_present, row.events_before);
        EXPECT_EQ(group().telemetry_valid, row.valid);
    }
}

TEST_F(MatchHandoffTab, TheGroupHoldsTheFatigueAndTheSummaryShowsTheMinutes) {
    // NaN fails every ordered comparison, so a plain range check may let it through; the rows
    // below require it to be held as 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double fatigue;
        float written;  // the setting held to 0..1 as a 32-bit float; the stamina is rounded from it
        const char* stamina;
    };
    // The summary shows one minus the held fatigue to three places: 0.12345 leaves 0.87655, shown
    // as 0.877. Values outside the range go to the nearer end, so 1.7 gives no stamina and -0.4
    // gives full stamina.
    for (const Row row : {Row{0.32, 0.32f, "Stam:0.680"}, Row{0.12345, 0.12345f, "Stam:0.877"},
                          Row{1.7, 1.0f, "Stam:0.000"}, Row{-0.4, 0.0f, "Stam:1.000"}, Row{nan, 0.0f, "Stam:1.000"}}) {
        config().final_fatigue = row.fatigue;
        // Checked before the input call below, so the capture alone must bring the setting over.
        // Exact equality works because both sides are the same 32-bit value widened to a double;
        // 0.32 itself would not match.
        EXPECT_EQ(written_group()["finalFatigue"].get<double>(), static_cast<double>(row.written)) << row.fatigue;
        change_match_handoff_input(lab());
        // The group is read through group_form with the lab's field table, and this form must
        // carry the same held value as the written JSON.
        EXPECT_EQ(jov::group_form(jov::kMatchHandoffAuthConfigFields, group()).final_fatigue,
                  static_cast<double>(row.written));
        EXPECT_TRUE(contains(match_handoff_summary(director()), row.stamina)) << match_handoff_summary(director());
    }
    // Played steps are shown as a share of a 90-minute match: 5400 of 5400 is 90.0, and 2700 of
    // 5400 is 45.0.
    config().played_steps = 5400;
    config().game_duration_steps = 5400;
    EXPECT_EQ(match_handoff_summary(director()).rfind("Mode:Normal · Clip:1 · Min:90.0 · ", 0), 0u)
        << match_handoff_summary(director());
    config().played_steps = 2700;
    EXPECT_TRUE(contains(match_handoff_summary(director()), " · Min:45.0 · "));
    // The left line is fixed; the right one follows the path.
    EXPECT_EQ(match_handoff_left_line(), "Schema:v1 · Rating:[3.5..10.0] · Engine:cpp");
    // The mode is a number in the config and a name in the summary, where 6 reads as Penalty. The
    // left line takes no director, so it must stay the same.
    config().game_mode = 6;
    EXPECT_EQ(match_handoff_left_line(), "Schema:v1 · Rating:[3.5..10.0] · Engine:cpp");
    EXPECT_TRUE(contains(match_handoff_summary(director()), "Mode:Penalty · "));
    EXPECT_EQ(match_handoff_right_line(director()).rfind("Cache:16/4096c · Credits:", 0), 0u);
    EXPECT_TRUE(contains(match_handoff_right_line(director()), " · Path:/api/online-career/match/start"));
    // Each comparison adds 0 or 1, so this counts the fields whose editor hint is a slider. Adding
    // a slider to the field table, or removing one, changes the expected number.
    std::size_t sliders = 0;
    for (const auto& row : jov::kMatchHandoffAuthConfigFields) sliders += row.hint.widget == jov::EditorWidget::kSlider;
    EXPECT_EQ(sliders, 4u);
}

TEST_F(MatchHandoffTab, ThePayloadCarriesFourteenKeysInByteOrderWithTheFatigueWidened) {
    // The preset fills the config and copies it to the group, so the payload below needs no
    // separate input call.
    lab::press_column_preset(match_handoff_steps(lab()), tab().status, 0, Language::English);
    EXPECT_EQ(tab().status.text, "[09:05:03] Applied Sub-Tab 51 preset: fulltime-derby-events");
    const std::string payload = match_handoff_payload(group(), shown());
    // The authority verdict is spliced in from the shown values, so the text fixes the other
    // thirteen. The mode travels as its name, and the fatigue of 0.32 appears as
    // 0.3199999928474426 because a 32-bit float was widened to a double.
    EXPECT_EQ(payload,
              R"({"authorityValid":)" + std::string(shown().authority_valid ? "true" : "false") +
                  R"(,"careerGeneration":2,"clipSource":1,"finalFatigue":0.3199999928474426,"gameDurationSteps":5400,)"
                  R"("gameMode":"Normal","handoffMode":"match","hasCareerId":true,"matchOutcome":"completed",)"
                  R"("mutationPath":"/api/online-career/match/start","playedSteps":5400,"postMatchAction":"menu",)"
                  R"("presetId":"fulltime-derby-events","telemetryValid":true})");
}

TEST_F(MatchHandoffTab, PresetsStageSyncAndOpen) {
    // The buttons must follow the order of kPresetIds. Only row 2 is pressed in Turkish, so the
    // status left by the last row is in English.
    for (std::size_t row = 0; row < 4; ++row) {
        lab::press_column_preset(match_handoff_steps(lab()), tab().status, row, language_of(row == 2));
        EXPECT_EQ(group().preset_id, jov::MatchResultHandoffGenAuthDirector::kPresetIds[row]);
    }
    EXPECT_EQ(tab().status.text, "[09:05:03] Applied Sub-Tab 51 preset: online-career-live-auth");

    for (const bool tr : {false, true}) {
        // Each pass starts from another template, so finding the stadium afterwards proves that
        // staging switched it, in the second pass too.
        load(ProjectTemplate::OpenWorldCity);
        lab::LabStageTarget target = stage_target();
        const std::size_t placed = lab::stage_column_lab(match_handoff_steps(lab()),
                                                         tab().status, target, language_of(tr));
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
        EXPECT_EQ(placed, 12u);
        EXPECT_EQ(tab().status.text,
                  tr ? "[09:05:03] 3B sahneye 7 oyun modu feneri, devir kapısı, dayanıklılık sütunu & nesil otoritesi "
                       "obeliski kuruldu (12 objs)"
                     : "[09:05:03] Staged 3D 7 game-mode beacons, handoff gate, stamina pillar & generation authority "
                       "obelisk (12 objs)");
    }

    struct Row {
        // Saving and queueing can fail independently of each other, so the rows set them
        // separately.
        bool saved, queued, turkish;
        const char* text;
    };
    const Row rows[] = {
        {true, true, false, "[09:05:03] Synced Sub-Tab 51 (Match Handoff & Career Gen Authority) to live QuorJOV"},
        {true, true, true, "[09:05:03] 51. Alt Sekme (Sonuç/Devir/Nesil Otoritesi) canlı QuorJOV'ye gönderildi"},
        {false, true, false, "[09:05:03] Failed to save workspace"},
        {true, false, false,
         "[09:05:03] Synced Sub-Tab 51 (Match Handoff & Career Gen Authority) to live QuorJOV · command not queued"},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.saved;
        rec.queue_ok = row.queued;
        // The return value follows the save alone. In the last row the save succeeds and the
        // command is refused, so the call returns true while the status is not ok.
        EXPECT_EQ(lab::sync_column_lab(match_handoff_steps(lab()),
                                       tab().status, rec.link(), language_of(row.turkish)), row.saved);
        EXPECT_EQ(tab().status.text, row.text);
        EXPECT_EQ(tab().status.ok, row.saved && row.queued);
        // A refused command is not recorded, so the first entry exists only in the rows that queue
        // one.
        if (row.queued) { EXPECT_EQ(rec.commands.at(0).first, "apply_match_handoff_auth"); }
    }

    RecordedLink rec;
    lab::press_column_preset(match_handoff_steps(lab()), tab().status, 1, Language::English);  // the training hand-off
    const std::string route = lab::open_column_lab(match_handoff_steps(lab()),
                                                   tab().status, rec.link(), Language::Turkish);
    // The word after the hash depends on the group's hand-off mode, and only the start of the
    // route is fixed here. The whole route is then expected in the status line.
    EXPECT_EQ(route.rfind("index.html#" + std::string(group().handoff_mode == "training" ? "training" : "game") +
                              "?from=studio&gameMode=",
                          0),
              0u)
        << route;
    EXPECT_EQ(tab().status.text, "[09:05:03] Rota açıldı: " + route);
}

}  // namespace
}  // namespace quor::editor
