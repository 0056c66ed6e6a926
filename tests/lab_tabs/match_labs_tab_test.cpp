// The match labs tab's actions: lab kinds, audit cases and run contexts, the regulation steps and gate in the
// summary, the measurement that only the defensive mode changes, the gameplay presets by display name, the keeper
// and input lines, the stage, the payload, sync and the native lab route.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/match_labs_tab.h"
#include "editor/labs/match_labs_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_ai/match_labs_diagnostics_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// Exercises the match labs tab through its press and choose functions, its text lines and its
// shared column steps, over the module's director and the match labs record in the workspace.
// Buttons and preset choices update the director and the record together, while a direct edit of
// the director needs change_match_labs_input before the record shows it. The summary, measurement,
// input and keeper lines are computed from the director, whereas the payload is built from the
// record. The measured slot stays in the tab state.
class MatchLabsTab : public testing::LabPageTest {
protected:
    // This fixture's lab() hides the inherited template, so the call names the base class.
    labs::MatchLabsModule& module() { return LabPageTest::lab<labs::MatchLabsModule>(); }
    MatchLabsLab lab() { return MatchLabsLab{module().director, features->jov_workspace.match_labs}; }
    /// The template's scene in the document, as a template load leaves it.
    void load(ProjectTemplate tpl) {
        // The template id and the scene are replaced together, so the document never names one
        // template while holding another's scene.
        document.current_template = static_cast<std::uint8_t>(tpl);
        document.scene = build_project_template(tpl, streamer);
    }
    jov::MatchLabsDiagnosticsDirector& director() { return module().director; }
    const jov::MatchLabsRecord& group() const { return features->jov_workspace.match_labs; }
    MatchLabsTabState& tab() { return module().tab; }
};

TEST_F(MatchLabsTab, TheSummaryCountsRegulationStepsByAuditSpeedAndTheGateIsReadyInEveryContext) {
    struct Row {
        int speed;
        const char* steps;
    };
    // The expected counts fit 7200 divided by the speed with a ceiling of 2400: speed 4 gives
    // 1800, speed 24 gives 300, speed 3 gives exactly 2400, and speeds 1 and 2 would go over it
    // and stay at 2400.
    for (const Row row : {Row{1, "Steps: 2400"}, Row{2, "Steps: 2400"}, Row{3, "Steps: 2400"}, Row{4, "Steps: 1800"},
                          Row{24, "Steps: 300"}}) {
        director().target_speed = row.speed;
        change_match_labs_input(lab());
        EXPECT_EQ(group().target_speed, row.speed);
        // The separators on both sides make the match cover the whole number, so "Steps: 300"
        // cannot be found inside a longer count.
        EXPECT_TRUE(contains(match_labs_summary(director(), 8, Language::English), std::string(" · ") + row.steps + " · "))
            << match_labs_summary(director(), 8, Language::English);
    }
    // All three run contexts are pressed in turn. The last word of the summary stays "READY" in
    // Turkish as well, so one check serves both languages.
    for (std::size_t context = 0; context < 3; ++context) {
        press_match_labs_context(lab(), tab(), context, Language::English);
        for (const bool tr : {false, true}) {
            const std::string summary = match_labs_summary(director(), 8, language_of(tr));
            EXPECT_EQ(summary.substr(summary.size() - 5), "READY") << summary;
        }
    }
    // The 300 steps come from speed 24, which the last row above left in the director. The role
    // delta of 18.12m is the one measured without the defensive mode.
    EXPECT_EQ(match_labs_summary(director(), 8, Language::English),
              "Lab: tactical-phase · Case: settled · Steps: 300 · Shot k=0.35 sigma=1.00 · Role Delta: 18.12m · "
              "Gate: READY");
    // Only the labels are translated and sigma becomes its symbol; the slugs and numbers are the
    // same as in the English line.
    EXPECT_EQ(match_labs_summary(director(), 8, Language::Turkish),
              "Lab: tactical-phase · Senaryo: settled · Adım: 300 · Şut k=0.35 σ=1.00 · Rol Delta: 18.12m · "
              "Kapı: READY");
}

TEST_F(MatchLabsTab, ButtonsSetTheLabCaseAndContextAndReportTheirSlugs) {
    struct Row {
        // The three press functions share this signature, so one table can hold presses of
        // different kinds.
        void (*press)(const MatchLabsLab&, MatchLabsTabState&, std::size_t, Language);
        std::size_t row;
        bool turkish;
        const char* lab_kind;
        const char* audit_case;
        const char* run_context;
        const char* status;
    };
    // The rows build on each other: a press changes one of the three settings and the other two
    // carry over, so their order matters. The last two rows are past lists of three contexts and
    // five kinds. They change nothing and leave the earlier status text, which is why an English
    // press still expects the Turkish line.
    const Row rows[] = {
        {press_match_lab_kind, 1, false, "role-profile", "settled", "wide", "[09:05:03] Active diagnostic lab: role-profile"},
        {press_match_lab_kind, 4, true, "set-piece", "settled", "wide", "[09:05:03] Aktif teşhis laboratuvarı: set-piece"},
        {press_match_labs_case, 3, false, "set-piece", "offside-line", "wide",
         "[09:05:03] Tactical audit case: offside-line"},
        {press_match_labs_case, 1, true, "set-piece", "wide", "wide", "[09:05:03] Taktik denetim vakası: wide"},
        {press_match_labs_context, 2, false, "set-piece", "wide", "central", "[09:05:03] Run-context gate: central"},
        {press_match_labs_context, 0, true, "set-piece", "wide", "wide", "[09:05:03] Koşu bağlamı kapısı: wide"},
        {press_match_labs_context, 3, true, "set-piece", "wide", "wide", "[09:05:03] Koşu bağlamı kapısı: wide"},  // past
        {press_match_lab_kind, 5, false, "set-piece", "wide", "wide", "[09:05:03] Koşu bağlamı kapısı: wide"},     // past
    };
    for (const Row& row : rows) {
        row.press(lab(), tab(), row.row, language_of(row.turkish));
        // The slugs are taken from the group and not the director, so the press itself must have
        // copied the setting, with no input call in between.
        EXPECT_EQ(jov::native_match_lab_slug(group().lab_kind), row.lab_kind) << row.status;
        EXPECT_EQ(jov::tactical_audit_case_slug(group().audit_case), row.audit_case) << row.status;
        EXPECT_EQ(jov::tactical_run_context_slug(group().run_context), row.run_context) << row.status;
        EXPECT_EQ(tab().status.text, row.status);
    }
    EXPECT_EQ(match_lab_kind_slugs().size(), 5u);
    // The presses choose by position, so the order of this list is part of what the buttons mean.
    EXPECT_EQ(match_lab_kind_slugs()[2], "goalkeeper-press");
}

TEST_F(MatchLabsTab, TheMeasurementDependsOnlyOnTheDefensiveModeAndTheSlotIsNeverCopied) {
    struct Row {
        bool defensive;
        int slot;
        const char* line;
    };
    // Each mode is tried with two different slots and must give the same line. Even slot 50 reads
    // the same as slot 10.
    const Row rows[] = {
        {false, 8, "inside-forward -> touchline-winger | Delta 18.12m | PassBias +0.32 | Rev 2"},
        {false, 0, "inside-forward -> touchline-winger | Delta 18.12m | PassBias +0.32 | Rev 2"},
        {true, 10, "balanced-block -> counter-outlet | Delta 22.45m | PassBias +0.33 | Rev 2"},
        {true, 50, "balanced-block -> counter-outlet | Delta 22.45m | PassBias +0.33 | Rev 2"},
    };
    for (const Row& row : rows) {
        director().role_profile_defensive = row.defensive;
        change_match_labs_input(lab());
        // Taken after the mode has been copied, so the comparison below sees only what the slot
        // change does.
        const jov::MatchLabsRecord before = group();
        tab().measured_slot = row.slot;
        EXPECT_EQ(match_labs_measurement_line(director(), tab().measured_slot), row.line);
        EXPECT_EQ(group().role_profile_defensive, row.defensive);
        // The copy runs again after the slot changes; without it the comparison could not show
        // that the copy leaves the slot out.
        change_match_labs_input(lab());
        EXPECT_EQ(group(), before);  // a slot change leaves the group as it was
        RecordedLink rec;
        lab::sync_column_lab(match_labs_steps(lab()), tab().status, rec.link(), Language::English);
        // Searching for "lot" without its first letter catches both "slot" and "Slot", so a key
        // such as measuredSlot would be found too.
        EXPECT_FALSE(contains(rec.commands.at(0).second, "lot")) << rec.commands.at(0).second;
    }
    // The tab starts on slot 8, the same slot the summary tests pass in.
    EXPECT_EQ(MatchLabsTabState{}.measured_slot, 8);
}

TEST_F(MatchLabsTab, GameplayPresetsTravelByDisplayNameWithTheirContract) {
    struct Row {
        std::size_t row;
        bool turkish;
        const char* name;
        const char* shot;
        const char* input;
        const char* keeper;
    };
    // The first two presets change the input timing, and the second also the shot and the ball's
    // drag and curve. The two keeper presets share one input line and differ in the catch and
    // distribution shares. They run after the arcade preset, so drag has to go from 0.88x back to
    // 1.00x: a preset must replace the values of the one before it and not add to them.
    const Row rows[] = {
        {1, false, "Hızlı tepki", "Shot k=0.35 sigma=1.00", "Buffer 280ms · Charge 520ms · Aim 0.86 · Pace 0.82 · Jockey 1.70m",
         "GK Catch: DENGELİ · GK Dist: DENGELİ · Drag 1.00x · Curve 1.00x"},
        {3, true, "Agresif / arcade", "Şut k=0.70 σ=0.85", "Buffer 340ms · Charge 440ms · Aim 0.92 · Pace 0.82 · Jockey 1.70m",
         "GK Catch: DENGELİ · GK Dist: DENGELİ · Drag 0.88x · Curve 1.18x"},
        {8, false, "Kaleci · süpürücü", "Shot k=0.35 sigma=1.00",
         "Buffer 180ms · Charge 750ms · Aim 1.00 · Pace 0.82 · Jockey 1.70m",
         "GK Catch: TUT 15% · GK Dist: UZUN 65% · Drag 1.00x · Curve 1.00x"},
        {9, true, "Kaleci · çizgi ve güven", "Şut k=0.35 σ=1.00",
         "Buffer 180ms · Charge 750ms · Aim 1.00 · Pace 0.82 · Jockey 1.70m",
         "GK Catch: TUT 65% · GK Dist: KISA 65% · Drag 1.00x · Curve 1.00x"},
    };
    for (const Row& row : rows) {
        choose_match_labs_preset(lab(), tab(), row.row, language_of(row.turkish));
        EXPECT_EQ(group().gameplay_preset, row.name);
        // The preset name is the same text in both languages; only the words before it are
        // translated.
        EXPECT_EQ(tab().status.text, std::string(row.turkish ? "[09:05:03] Oynanış profili uygulandı: "
                                                             : "[09:05:03] Applied gameplay preset: ") +
                                         row.name);
        EXPECT_TRUE(contains(match_labs_summary(director(), 8, language_of(row.turkish)), row.shot));
        EXPECT_EQ(match_labs_input_line(director()), row.input);
        EXPECT_EQ(match_labs_keeper_line(director()), row.keeper);
        // Parsing the payload compares the decoded name, so the check does not depend on how its
        // Turkish letters are written in the JSON text.
        const auto doc = nlohmann::json::parse(match_labs_payload(group()));
        EXPECT_EQ(doc["gameplayPreset"], row.name);  // the display name, not the slug
    }
    const std::string before = group().gameplay_preset;
    // Row 9 is accepted above, so row 10 is the first one past the end, and it must leave the
    // chosen preset in place.
    choose_match_labs_preset(lab(), tab(), 10, Language::English);  // past the list
    EXPECT_EQ(group().gameplay_preset, before);
}

TEST_F(MatchLabsTab, ThePayloadWidensTheKeeperLineBiasAndKeepsItsNineKeysInByteOrder) {
    choose_match_labs_preset(lab(), tab(), 1, Language::English);
    // These edits come after the preset, so nothing it sets can replace them.
    director().gk_line_distance_bias = 0.1;
    director().players_in_box = 7;
    // The payload reads the group, so without this copy it would miss both edits made on the
    // director.
    change_match_labs_input(lab());
    // The bias is held as a 32-bit float, so 0.1 is written as 0.10000000149011612. The keys are
    // compared as one text, which fixes their order as well as their values.
    EXPECT_EQ(match_labs_payload(group()),
              R"({"auditCase":"settled","auditSeed":2027,"gameplayPreset":"Hızlı tepki",)"
              R"("gkLineDistanceBias":0.10000000149011612,"labKind":"tactical-phase","playersInBox":7,)"
              R"("roleProfileDefensive":false,"runContext":"wide","targetSpeed":1})");
}

TEST_F(MatchLabsTab, StageSyncAndOpen) {
    for (const bool tr : {false, true}) {
        // Loading another template on both passes means the stadium found afterwards must come
        // from the staging itself.
        load(ProjectTemplate::OpenWorldCity);
        // Switched on beforehand, so the check below proves that staging turns the live view off.
        live_view = true;
        lab::LabStageTarget target = stage_target();
        const std::size_t placed = lab::stage_column_lab(match_labs_steps(lab()),
                                                         tab().status, target, language_of(tr));
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
        EXPECT_FALSE(live_view);
        EXPECT_GT(placed, 0u);
        // The marker count is only required to be above zero, but the status must repeat the
        // number returned. The closing word stays in English in both languages.
        EXPECT_EQ(tab().status.text, (tr ? "[09:05:03] 3B stadyumda teşhis laboratuvarı sahnelendi ("
                                         : "[09:05:03] Staged diagnostic lab in 3D stadium (") +
                                         std::to_string(placed) + " markers)");
    }

    struct Row {
        bool saved, queued, turkish;
        const char* text;
    };
    // The last row fails both ways: the status then names the failed save first and adds that the
    // command was not queued. The third shows that a failed save does not hold the command back.
    const Row rows[] = {{true, true, false, "[09:05:03] Synced Match Labs & Gameplay Preset to live QuorJOV"},
                        {true, true, true, "[09:05:03] Maç Lab & Oynanış Profili canlı QuorJOV'ye gönderildi"},
                        {false, true, false, "[09:05:03] Failed to save workspace"},
                        {false, false, true, "[09:05:03] Workspace diske yazılamadı · komut kuyruğa alınmadı"}};
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.saved;
        rec.queue_ok = row.queued;
        EXPECT_EQ(lab::sync_column_lab(match_labs_steps(lab()),
                                       tab().status, rec.link(), language_of(row.turkish)), row.saved);
        // A refused command leaves no entry, so the recorder's count follows the queue setting and
        // not the save.
        EXPECT_EQ(rec.commands.size(), row.queued ? 1u : 0u);
        if (row.queued) { EXPECT_EQ(rec.commands[0].first, "apply_match_labs"); }
        EXPECT_EQ(tab().status.ok, row.saved && row.queued);
        EXPECT_EQ(tab().status.text, row.text);
    }

    // One recorder is kept for both openings below, which is why two routes are expected at the
    // end.
    RecordedLink rec;
    press_match_labs_case(lab(), tab(), 2, Language::English);
    press_match_labs_context(lab(), tab(), 1, Language::English);
    // The tactical lab's route carries the case, context, players in the box and seed. The two
    // presses above supply "counter" and "wide-loose".
    EXPECT_EQ(lab::open_column_lab(match_labs_steps(lab()), tab().status, rec.link(), Language::English),
              "cppmatch.html?lab=tactical-phase&case=counter&run-context=wide-loose&players-in-box=5&seed=2027");
    // This preset switches to the role profile lab, whose route has a different shape: it names
    // the phase and leaves out the case, context, box and seed.
    lab::press_column_preset(match_labs_steps(lab()), tab().status, 1, Language::English);
    // Set on the director with no input call after it, so the defence phase in the route shows
    // that opening takes in the director's current settings.
    director().role_profile_defensive = true;
    EXPECT_EQ(lab::open_column_lab(match_labs_steps(lab()),
                                   tab().status, rec.link(), Language::Turkish), "cppmatch.html?lab=role-profile&phase=defense");
    EXPECT_EQ(tab().status.text, "[09:05:03] Native Maç Labı açıldı: cppmatch.html?lab=role-profile&phase=defense");
    EXPECT_EQ(rec.routes.size(), 2u);
}

}  // namespace
}  // namespace quor::editor
