// The AI V3 decision audit tab's actions: presets, the copy of the derived and clamped values into the group,
// the summary and result lines, the stage, the payload, sync and the audit route.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/ai_v3_decision_audit_tab.h"
#include "editor/labs/ai_v3_decision_audit_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_director.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Pairs the director, which holds the inputs, with the workspace record that the group is written
// from. The tests change one side and check when the other follows: a preset press and copy_config
// update the record at once, while a bare change to the director does not.
class AiV3AuditTab : public testing::LabPageTest {
protected:
    // Built anew on each call, yet it must refer to the same director and record each time. The
    // tests write through one call and read through another, and several keep a reference to the
    // director after the temporary has gone.
    AiV3AuditLab ai_v3_audit() {
        return AiV3AuditLab{labs->director<jov::AiV3TacticalDecisionAuditDirector>(),
                            features->jov_workspace.ai_v3_decision_audit};
    }
    AiV3AuditTabState& ai_v3_audit_tab() { return lab<labs::AiV3DecisionAuditModule>().tab; }
    /// The value the group writes under `key` for the config the record holds.
    jov::GroupValue written(std::string_view key) {
        // Searches the field table by key and converts through group_value, so a test sees the
        // value in the form the group sends, not the raw config member. An unknown key records a
        // failure and returns a default-constructed value, on which the caller's std::get may then
        // throw.
        for (const auto& row : jov::kAiV3DecisionAuditConfigFields)
            if (row.group.key == key) return jov::group_value(row, features->jov_workspace.ai_v3_decision_audit.config);
        ADD_FAILURE() << "no row " << key;
        return {};
    }
};

// No preset is pressed first, so the values must come from the director's starting config. The
// sync has to copy them into the record before it builds the payload.
TEST_F(AiV3AuditTab, SyncFromTheStartSendsTheDefaultPresetsDerivedValues) {
    RecordedLink rec;
    ASSERT_TRUE(lab::sync_column_lab(ai_v3_audit_steps(ai_v3_audit()),
                                     ai_v3_audit_tab().status, rec.link(), Language::English));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_ai_v3_decision_audit");
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // fixes the first eight keys and their order. The radius is typed as the double 0.14 but sent
    // as a float, which widens to 0.14000000059604645; printing the double directly would give
    // 0.14.
    const std::string& payload = rec.commands[0].second;
    // Keys in byte order, narrowed numbers widened, the grade as a one-character string.
    EXPECT_EQ(payload.rfind(R"({"anchorAuthority":0.7200000286102295,"anchorRadius":0.14000000059604645,)"
                            R"("assignmentDuty":"runner","assignmentLane":-0.6499999761581421,)"
                            R"("carryPressureReachM":0.699999988079071,"conditionGrade":"B","controllerMode":2,)"
                            R"("drillRejectReason":0,)",
                            0),
              0u)
        << payload;
    const auto doc = nlohmann::json::parse(payload);
    EXPECT_EQ(doc["presetId"], "v3-box-threat-override");
    EXPECT_EQ(doc["formValue"], 6);
    EXPECT_EQ(doc["overrideReasonCode"], 3);
    EXPECT_EQ(doc["throughAimConeDeg"], 8.0);
    EXPECT_EQ(doc["tacticalDelivery"], "near");
    EXPECT_EQ(doc["zavoniKickContext"], "match-history");
    EXPECT_EQ(doc["shotReactionRole"], "shooter");
    EXPECT_EQ(doc["runnerCount"], 3);
    // The number of keys in the whole payload; a field added to the group changes it.
    EXPECT_EQ(doc.size(), 20u);
    EXPECT_TRUE(doc["conditionGrade"].is_string());
    EXPECT_TRUE(doc["matchPhase"].is_number_integer());
    // A parsed number counts as floating point when its text has a decimal point or an exponent,
    // so the energy must be printed that way even when it is a whole number.
    EXPECT_TRUE(doc["initialEnergy"].is_number_float());
    // Building the payload again from the record gives the same text, which shows that the record
    // was updated by the sync and not just read.
    EXPECT_EQ(payload, ai_v3_audit_payload(features->jov_workspace.ai_v3_decision_audit));
    EXPECT_EQ(ai_v3_audit_tab().status.text,
              "[09:05:03] Synced Sub-Tab 53 (AI V3/Decision/Tactical Adapter) to live QuorJOV");

    // The save now fails. The sync reports false and the status line gets its "! " prefix and
    // failure colour, but the command count still rises from one to two.
    rec.save_ok = false;
    EXPECT_FALSE(lab::sync_column_lab(ai_v3_audit_steps(ai_v3_audit()),
                                      ai_v3_audit_tab().status, rec.link(), Language::Turkish));
    EXPECT_EQ(rec.commands.size(), 2u);  // queued whatever the save did
    EXPECT_EQ(*lab::page_status_line(ai_v3_audit_tab().status),
              (lab::StatusLine{"! [09:05:03] Workspace diske yazılamadı", lab::kStatusFailColour}));
}

TEST_F(AiV3AuditTab, APresetSetsTheInputsAndTheGroupAtOnce) {
    struct Row {
        std::size_t row;
        bool turkish;
        const char* id;
        int form;
        const char* grade;
        const char* delivery;
        const char* duty;
        int runners;
        float radius;
        const char* status;
    };
    // The default preset comes last, so pressing it must undo the three before it, and the
    // out-of-range press after the loop finds a known id to leave alone. Turkish is used for one
    // row to cover the other wording.
    const Row rows[] = {
        {1, false, "wonderkid-decision-profile", 8, "A", "central", "runner", 4, 0.18f,
         "[09:05:03] Applied Sub-Tab 53 preset: wonderkid-decision-profile"},
        {3, true, "drill-throughball-debug", 3, "D", "short", "safety", 2, 0.08f,
         "[09:05:03] 53. Alt Sekme profili uygulandı: drill-throughball-debug"},
        {2, false, "schema5-corner-routine", 5, "C", "far", "defender", 5, 0.28f,
         "[09:05:03] Applied Sub-Tab 53 preset: schema5-corner-routine"},
        {0, false, "v3-box-threat-override", 6, "B", "near", "runner", 3, 0.14f,
         "[09:05:03] Applied Sub-Tab 53 preset: v3-box-threat-override"},
    };
    ASSERT_EQ(ai_v3_audit_presets().size(), 4u);
    for (const Row& row : rows) {
        AiV3AuditTabState& tab = ai_v3_audit_tab();
        EXPECT_EQ(ai_v3_audit_presets()[row.row], row.id);
        // One press must change both the director's config and the record. No sync runs before the
        // checks below, so a press that changed the director alone would fail on the record's
        // preset_id.
        press_ai_v3_audit_preset(ai_v3_audit(), tab, row.row, language_of(row.turkish));
        const auto& s = features->jov_workspace.ai_v3_decision_audit.config;
        EXPECT_EQ(ai_v3_audit().director.config.preset_id, row.id);
        EXPECT_EQ(s.preset_id, row.id);
        EXPECT_EQ(s.form_value, row.form) << row.id;
        EXPECT_EQ(std::get<std::string>(written("conditionGrade")), row.grade) << row.id;
        EXPECT_EQ(std::get<std::string>(written("tacticalDelivery")), row.delivery) << row.id;
        EXPECT_EQ(std::get<std::string>(written("assignmentDuty")), row.duty) << row.id;
        EXPECT_EQ(std::get<std::int64_t>(written("runnerCount")), row.runners) << row.id;
        // The expected float is widened to double because the group sends the narrowed value;
        // comparing with the double 0.18 would fail.
        EXPECT_EQ(std::get<double>(written("anchorRadius")), static_cast<double>(row.radius)) << row.id;
        EXPECT_EQ(tab.status.text, row.status);
        RecordedLink rec;
        // A sync straight after the press copies the director again, so the payload must still
        // carry the pressed preset's form value.
        lab::sync_column_lab(ai_v3_audit_steps(ai_v3_audit()), tab.status, rec.link(), Language::English);
        EXPECT_EQ(nlohmann::json::parse(rec.commands.at(0).second)["formValue"], row.form) << row.id;
    }
    // A row past the buttons changes nothing.
    press_ai_v3_audit_preset(ai_v3_audit(), ai_v3_audit_tab(), 4, Language::English);
    // There are four presets, so index 4 is the first one out of range.
    EXPECT_EQ(ai_v3_audit().director.config.preset_id, "v3-box-threat-override");
}

TEST_F(AiV3AuditTab, TheGroupCarriesTheAdaptersClampedValuesNotTheRawInputs) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The expected values show the ranges: radius 0.02 to 0.35, runners 1 to 5, reach 0.3 to 1.1
    // and cone 2 to 24 degrees. The cone is 8 degrees times its scale, so 3.0 gives 24, and 10.0
    // would give 80 but is held at 24. The reach fits 0.3 plus 0.8 times the factor, so 0.5 gives
    // 0.7. A NaN ends at the lower bound.
    struct Row {
        double radius;
        int runners;
        double carry;
        double cone;
        float sent_radius;
        int sent_runners;
        float sent_reach;
        float sent_cone;
    };
    // Typed past the sliders' ends (a ctrl+click lets a value through): held by the director's evaluators.
    const Row rows[] = {
        {0.2, 3, 0.5, 1.0, 0.2f, 3, 0.7f, 8.0f},
        {0.5, 9, 1.0, 3.0, 0.35f, 5, 1.1f, 24.0f},
        {0.01, 0, 0.0, 0.25, 0.02f, 1, 0.3f, 2.0f},
        {-3.0, -7, -1.0, 10.0, 0.02f, 1, 0.3f, 24.0f},
        {nan, 5, nan, nan, 0.02f, 5, 0.3f, 2.0f},
    };
    for (const Row& row : rows) {
        auto& config = ai_v3_audit().director.config;
        config.anchor_radius = row.radius;
        config.runner_count = row.runners;
        config.carry_pressure_factor = row.carry;
        config.through_aim_cone_scale = row.cone;
        // Brings the record and its derived shown values up to date with the inputs just set;
        // without it the checks below would read the previous row.
        lab::copy_config(ai_v3_audit().director, ai_v3_audit().record);
        const auto& s = features->jov_workspace.ai_v3_decision_audit;
        EXPECT_EQ(std::get<double>(written("anchorRadius")), static_cast<double>(row.sent_radius)) << row.radius;
        EXPECT_EQ(std::get<std::int64_t>(written("runnerCount")), row.sent_runners) << row.runners;
        // The reach and the cone are computed, so a few units of rounding are allowed. The radius
        // and the runner count are compared exactly.
        EXPECT_FLOAT_EQ(s.shown.carry_pressure_reach_m, row.sent_reach) << row.carry;
        EXPECT_FLOAT_EQ(s.shown.through_aim_cone_deg, row.sent_cone) << row.cone;
        // NaN is not equal to itself, so the as-typed checks would fail on the last row whatever
        // the code did.
        if (!std::isnan(row.radius)) {
            EXPECT_EQ(config.anchor_radius, row.radius);  // the input stays as typed
            EXPECT_EQ(s.config.anchor_radius, row.radius);  // and so does the record; the group writes it clamped
        }
        // The payload is checked separately from the single fields, so the clamping must also hold
        // in the text that is sent, including the NaN row, which has to yield a valid number.
        const auto doc = nlohmann::json::parse(ai_v3_audit_payload(s));
        EXPECT_EQ(doc["anchorRadius"], static_cast<double>(row.sent_radius));
        EXPECT_EQ(doc["runnerCount"], row.sent_runners);
    }
}

TEST_F(AiV3AuditTab, TheGroupHoldsTheWordsAndTheGradeAsTheEvaluatorsReadThem) {
    // Each row pairs typed inputs with what must be sent. Words need an exact match:
    // "Fresh-reception", "Near" and "shooter " with its trailing space fall back to match-history,
    // near and shooter, and an empty duty becomes runner. The grade is more lenient: 'd' is read
    // as D, while 'Z' and the byte 0xC9 become C, which is not the default preset's B. That byte
    // alone is not valid UTF-8, so it must not reach the payload.
    struct Row {
        const char* kick;
        const char* role;
        const char* delivery;
        const char* duty;
        char grade;
        const char* sent_kick;
        const char* sent_role;
        const char* sent_delivery;
        const char* sent_duty;
        const char* sent_grade;
    };
    const Row rows[] = {
        {"fresh-reception", "teammate", "central", "safety", 'E', "fresh-reception", "teammate", "central", "safety", "E"},
        {"Fresh-reception", "keeper", "lob", "", 'd', "match-history", "shooter", "near", "runner", "D"},
        {"", "ignored-teammate", "shot", "defender", 'Z', "match-history", "ignored-teammate", "shot", "defender", "C"},
        {"match-history", "shooter ", "Near", "taker", '\xC9', "match-history", "shooter", "near", "taker", "C"},
    };
    for (const Row& row : rows) {
        auto& config = ai_v3_audit().director.config;
        config.kick_context = row.kick;
        config.shot_reaction_role = row.role;
        config.delivery = row.delivery;
        config.assignment_duty = row.duty;
        config.condition_grade = row.grade;
        lab::copy_config(ai_v3_audit().director, ai_v3_audit().record);
        EXPECT_EQ(std::get<std::string>(written("zavoniKickContext")), row.sent_kick) << row.kick;
        EXPECT_EQ(std::get<std::string>(written("shotReactionRole")), row.sent_role) << row.role;
        EXPECT_EQ(std::get<std::string>(written("tacticalDelivery")), row.sent_delivery) << row.delivery;
        EXPECT_EQ(std::get<std::string>(written("assignmentDuty")), row.sent_duty) << row.duty;
        EXPECT_EQ(std::get<std::string>(written("conditionGrade")), row.sent_grade) << row.grade;
        // The same words and grade the director's summaries read.
        const jov::AiV3AuditSummary ai = ai_v3_audit().director.active_ai_audit_summary();
        // The summaries must resolve the words just as the group does; otherwise the lines shown
        // on the page and the values sent would disagree about the same input.
        const jov::TacticalAdapterV3Summary adapter = ai_v3_audit().director.active_tactical_adapter_summary();
        EXPECT_EQ(ai.kick_context, row.sent_kick);
        EXPECT_EQ(ai.shot_reaction_role, row.sent_role);
        EXPECT_EQ(adapter.delivery, row.sent_delivery);
        EXPECT_EQ(adapter.assignment_duty, row.sent_duty);
        EXPECT_EQ(std::string(1, ai_v3_audit().director.active_decision_profile_summary().condition_grade), row.sent_grade);
        // The record keeps the inputs as typed.
        EXPECT_EQ(ai_v3_audit().record.config.condition_grade, row.grade);
    }
}

TEST_F(AiV3AuditTab, TheSummaryPrintsTheAssignmentIdInEightUpperCaseHexDigits) {
    const auto& d = ai_v3_audit().director;
    const jov::TacticalAdapterV3Summary adapter = d.active_tactical_adapter_summary();
    const std::string line = ai_v3_audit_summary(d);
    char id[16];
    // Eight digits and the terminating zero fit well within 16 bytes. The zero padding keeps the
    // width fixed, which the substr offsets below rely on.
    std::snprintf(id, sizeof id, "%08X", static_cast<unsigned>(adapter.stable_assignment_id));
    // The last 14 characters are the six of " ID:0x" followed by the eight digits.
    EXPECT_EQ(line.substr(line.size() - 14), std::string(" ID:0x") + id) << line;
    const std::string hex = line.substr(line.size() - 8);
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << line;
    // The override name is taken from the director, so rewording it does not break this test; the
    // code 3 and the number formats are fixed here. The prefix stops before the energy value.
    EXPECT_EQ(line.rfind("Override:" + d.active_ai_audit_summary().override_reason_name + "(3) · Reach:0.70m · "
                         "Cone:8.0° · Cond:B Energy:",
                         0),
              0u)
        << line;
    EXPECT_NE(line.find(" · Schema5 near Lane:-0.65 ID:0x"), std::string::npos) << line;

    // An assignment key hashing to a small id still prints eight digits.
    for (const char* key : {"", "a", "drill_safety_lane_1"}) {
        // d refers to this same director, so the summary built from d on the next line sees the
        // new key.
        ai_v3_audit().director.config.assignment_key = key;
        const std::string s = ai_v3_audit_summary(d);
        // 13 is the five characters of "ID:0x" plus eight digits; a missing leading zero would
        // make it shorter.
        EXPECT_EQ(s.size() - s.rfind("ID:0x"), 13u) << key;
    }
}

TEST_F(AiV3AuditTab, TheResultLinesNameTheLabelsAndTheFilters) {
    const auto& d = ai_v3_audit().director;
    // The drill and shot labels come from the engine-state summary, so this checks the layout and
    // order of the line and leaves the wording of those two labels free.
    EXPECT_EQ(ai_v3_audit_left_line(d), "KickCtx:match-history · ShotRole:shooter · DrillReject:" +
                                            d.active_engine_state_summary().drill_reject_label + " · ForcedShot:" +
                                            d.active_engine_state_summary().forced_shot_label);
    // The default preset's keeper style "cross_claimer" is filtered; the drill preset's "tiki_taka" is not.
    EXPECT_EQ(ai_v3_audit_right_line(d), "GK Filter:FILTERED · Budget:<=0.15 OK · Duty:runner(#0) · Auth:0.72");
    // The press changes the director that d refers to, so the same call now gives another line:
    // the duty goes from runner(#0) to safety(#1) and the authority from 0.72 to 0.55.
    press_ai_v3_audit_preset(ai_v3_audit(), ai_v3_audit_tab(), 3, Language::English);
    EXPECT_EQ(ai_v3_audit_right_line(d), "GK Filter:OUTFIELD · Budget:<=0.15 OK · Duty:safety(#1) · Auth:0.55");
}

TEST_F(AiV3AuditTab, StagingBuildsTheTwelveCubesInTheStadiumAndKeepsTheEnglishSuffix) {
    // Switched on first so that the check in the loop shows staging turning it off; in the second
    // pass it is off already.
    live_view = true;
    for (const bool tr : {false, true}) {
        // Made afresh for each language, while both passes stage into the same document, which is
        // what the count at the end depends on.
        lab::LabStageTarget target = stage_target();
        const std::size_t placed = lab::stage_column_lab(ai_v3_audit_steps(ai_v3_audit()),
                                                         ai_v3_audit_tab().status, target, language_of(tr));
        EXPECT_EQ(placed, 12u);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
        EXPECT_FALSE(live_view);
        EXPECT_EQ(ai_v3_audit_tab().status.text,
                  tr ? "[09:05:03] 3B sahaya AI V3 baskı fenerleri, ara pas konisi, karar sütunları & Şema-5 "
                       "şeritleri kuruldu (12 objs)"
                     : "[09:05:03] Staged 3D AI V3 override beacons, through-ball cone, decision pillars & Schema-5 "
                       "lanes (12 objs)");
    }
    // Counts entities whose name starts with the beacon prefix, adding 1 for each match. Two
    // passes have run, so beacons left behind by the first would give 6 instead of 3.
    std::size_t tagged = 0;
    for (const Entity& e : document.scene.entities) tagged += e.name.rfind("AiV3_OverrideBeacon_", 0) == 0;
    EXPECT_EQ(tagged, 3u);  // a second stage replaces the first
}

TEST_F(AiV3AuditTab, OpenShowsTheAuditRouteOfTheFreshCopy) {
    // Called on the director itself, not through the tab's press, so the record still holds the
    // starting preset. Opening must copy the config first, or the route would carry near, runner
    // and B instead of far, defender and C.
    ai_v3_audit().director.apply_preset("schema5-corner-routine");  // the group has not followed yet
    RecordedLink rec;
    const std::string route = lab::open_column_lab(ai_v3_audit_steps(ai_v3_audit()),
                                                   ai_v3_audit_tab().status, rec.link(), Language::Turkish);
    EXPECT_EQ(route, "index.html#game?from=studio&aiV3Audit=1&delivery=far&duty=defender&cond=C");
    // The link receives exactly the route that is returned, and opening it queues no command,
    // unlike a sync.
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
    EXPECT_TRUE(rec.commands.empty());
    EXPECT_EQ(ai_v3_audit_tab().status.text, "[09:05:03] Rota açıldı: " + route);
}

}  // namespace
}  // namespace quor::editor
