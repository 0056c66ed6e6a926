// The WASM FFI, telemetry and GPF lab's actions over its module: presets, the copy of the three summaries into the
// group, the summary and column lines, the stage, the payload, sync and the GPF route.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/wasm_ffi_gpf_telemetry_tab.h"
#include "editor/labs/wasm_ffi_gpf_telemetry_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// The fixture reaches one module and one workspace record from several sides. Tests edit the
// inputs in the module's director, run an action, then look at the group and the shown values in
// the workspace, which change only when an action copies them. Comparing the two sides shows
// whether that copy took place.
class WasmFfiGpfTab : public testing::LabPageTest {
protected:
    labs::WasmFfiGpfTelemetryModule& module() { return LabPageTest::lab<labs::WasmFfiGpfTelemetryModule>(); }
    // Builds a light view over the module and the workspace on each call. Its parts refer to the
    // real objects, so a change made through one temporary lab is seen by the next.
    WasmFfiGpfLab lab() {
        return WasmFfiGpfLab{module().director, features->jov_workspace.wasm_ffi_gpf.config,
                             features->jov_workspace.wasm_ffi_gpf.shown};
    }
    // The values the tab's controls edit. They may hold numbers out of range or unknown roles,
    // which are dealt with only when the group is written.
    jov::WasmFfiGpfTelemetryConfig& inputs() { return module().director.config; }
    WasmFfiGpfTabState& tab() { return module().tab; }
    // Constant on purpose of use here: tests read the group and leave writing it to the actions
    // under test.
    const jov::WasmFfiGpfTelemetryConfig& group() { return features->jov_workspace.wasm_ffi_gpf.config; }
    const jov::WasmFfiGpfShown& shown() { return features->jov_workspace.wasm_ffi_gpf.shown; }
};

TEST_F(WasmFfiGpfTab, SyncFromTheStartSendsTheDefaultPresetsSixteenKeysInByteOrder) {
    RecordedLink rec;
    // No action runs before this, so the sync itself has to copy the default preset into the group
    // before it builds the payload.
    ASSERT_TRUE(lab::sync_column_lab(wasm_ffi_gpf_steps(lab()),
                                     tab().status, rec.link(), Language::English));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_wasm_ffi_gpf");
    // Tired 0.2, physical velocity 0.75: 8 × (1 − 0.3 × 0.2) × (0.9 + 0.2 × 0.75) = 7.896 m/s. Role CM → "mid" with
    // its trap: raw 19.2 against the line 18 − 2 → 16 + 2 × 0.8 = 17.6. Force field |0.35 − 0.85| / 1.2 × 8.
    EXPECT_EQ(rec.commands[0].second,
              R"({"activeRunnerCount":2,"compressedXM":17.600000381469727,"exactReplayRestore":true,)"
              R"("forceFieldSpeedMps":3.3333332538604736,"gfrVersion":5,"maxVelocityMps":7.895999908447266,)"
              R"("mindset":0.5,"needDefendMove":true,"offsideShadowEnabled":true,"offsideTrapXM":18.0,)"
              R"("physicalVelocity":0.75,"presetId":"v3-telemetry-full-ffi","role":"CM","strategyKind":"mid",)"
              R"("tiredFactor":0.20000000298023224,"usualTimeMs":1234.1146240234375})");
    EXPECT_EQ(tab().status.text, "[09:05:03] Synced Sub-Tab 54 (WASM FFI/Telemetry/GPF) to live QuorJOV");
    EXPECT_TRUE(tab().status.ok);

    // A failed save is reported, in the failure colour, and the command still goes out.
    rec.save_ok = false;
    // The result is false in both languages, and the status line gains a leading "! " beside the
    // failure colour.
    for (const bool tr : {false, true}) {
        EXPECT_FALSE(lab::sync_column_lab(wasm_ffi_gpf_steps(lab()),
                                          tab().status, rec.link(), language_of(tr)));
        EXPECT_EQ(*lab::page_status_line(tab().status),
                  (lab::StatusLine{tr ? "! [09:05:03] Workspace diske yazılamadı" : "! [09:05:03] Failed to save workspace",
                                   lab::kStatusFailColour}));
    }
    // One command from the first sync and one from each of the two failed saves make 3.
    EXPECT_EQ(rec.commands.size(), 3u);
    // A queue that refuses the command says so.
    rec.save_ok = true;
    rec.queue_ok = false;
    // The return value follows the save alone, so it is true here even though the status is marked
    // as failed because the command was not queued.
    EXPECT_TRUE(lab::sync_column_lab(wasm_ffi_gpf_steps(lab()),
                                     tab().status, rec.link(), Language::English));
    EXPECT_FALSE(tab().status.ok);
    EXPECT_EQ(tab().status.text,
              "[09:05:03] Synced Sub-Tab 54 (WASM FFI/Telemetry/GPF) to live QuorJOV · command not queued");
}

// A press needs no separate copy step: the group and the shown values are checked straight after
// it. Each row starts from the preset of the row before, so a field that a preset left alone would
// show up as an old value.
TEST_F(WasmFfiGpfTab, APresetSetsEveryInputAndTheGroupFollowsAtOnce) {
    struct Row {
        std::size_t row;
        bool turkish;
        const char* id;
        const char* role;
        const char* kind;
        int gfr;
        int runners;
        bool shadow;
        float trap_line;
        float compressed;
        const char* status;
    };
    // The support preset first, then the default: two status lines naming the ids.
    const Row rows[] = {
        {3, false, "force-field-support-mid", "AM", "off", 5, 2, false, 16.0f, 15.0f,
         "[09:05:03] Applied Sub-Tab 54 preset: force-field-support-mid"},
        {0, false, "v3-telemetry-full-ffi", "CM", "mid", 5, 2, true, 18.0f, 17.6f,
         "[09:05:03] Applied Sub-Tab 54 preset: v3-telemetry-full-ffi"},
        {2, true, "offside-trap-high-line", "CB", "def", 4, 1, true, 12.0f, 11.9f,
         "[09:05:03] 54. Alt Sekme profili uygulandı: offside-trap-high-line"},
        {1, true, "gpf-sprint-intercept", "CF", "off", 5, 3, true, 22.0f, 23.4f,
         "[09:05:03] 54. Alt Sekme profili uygulandı: gpf-sprint-intercept"},
    };
    // Guards the direct indexing below and makes 4 the first row past the end, which the last
    // press uses.
    ASSERT_EQ(wasm_ffi_gpf_presets().size(), 4u);
    for (const Row& row : rows) {
        EXPECT_EQ(wasm_ffi_gpf_presets()[row.row], row.id);
        press_wasm_ffi_gpf_preset(lab(), tab(), row.row, language_of(row.turkish));
        EXPECT_EQ(inputs().preset_id, row.id);
        EXPECT_EQ(group().preset_id, row.id);
        EXPECT_EQ(group().role, row.role) << row.id;
        EXPECT_EQ(shown().strategy_kind, row.kind) << row.id;
        EXPECT_EQ(group().gfr_replay_version, row.gfr) << row.id;
        EXPECT_EQ(group().active_runner_count, row.runners) << row.id;
        EXPECT_EQ(group().offside_shadow_enabled, row.shadow) << row.id;
        EXPECT_TRUE(group().exact_replay_restore) << row.id;
        // Whole metres are exact in a float, so plain equality works here; the compressed position
        // has values such as 17.6 and needs a tolerance.
        EXPECT_EQ(group().offside_trap_line_x_m, row.trap_line) << row.id;
        EXPECT_FLOAT_EQ(shown().compressed_xm, row.compressed) << row.id;
        EXPECT_EQ(tab().status.text, row.status);
        EXPECT_TRUE(tab().status.ok);
    }
    // A row past the buttons changes nothing.
    press_wasm_ffi_gpf_preset(lab(), tab(), 4, Language::English);
    // Still the preset of the last row in the table, so the press outside the range was ignored.
    EXPECT_EQ(inputs().preset_id, "gpf-sprint-intercept");
}

TEST_F(WasmFfiGpfTab, TheSummaryAndColumnLinesFollowTheInputs) {
    // Stays bound to the module's own director after the temporary lab is gone, so each line built
    // from it below shows the latest inputs.
    const auto& d = lab().director;
    // The optimised time is about 83 ms below the usual one: 1234 gives 1151, and in the rows
    // below 6219 gives 6136. At 20 ms the difference would be negative, so the result is held at
    // 0.
    EXPECT_EQ(wasm_ffi_gpf_summary(d),
              "FFI:548(101 opt) · Telem:277ch · GFR5 · MaxV:7.90m/s · T:1234ms(opt 1151ms) · CM/mid(M=0.50) · "
              "TrapX:18.0→17.6m");
    EXPECT_EQ(wasm_ffi_gpf_left_line(d), "Readers:10 (Run:129 Phase:90 Press:19 Mark:39) · DefendMove:YES");
    EXPECT_EQ(wasm_ffi_gpf_right_line(d), "ForceField:3.33m/s · StaticMul:0.9 · DefBase:1.5 · Trap:ON");

    // An empty part is found in any text and so checks nothing; a null right line skips that
    // comparison. The edits capture nothing, which is what lets the lambdas convert to plain
    // function pointers.
    struct Row {
        const char* what;
        void (*edit)(jov::WasmFfiGpfTelemetryConfig&);
        const char* summary_part;
        const char* left_part;
        const char* right_line;
    };
    // A replay version of 9 shows as 5 and 0 shows as 1, so the summary holds it to 1..5. An
    // unknown role reads as CM with the mid strategy. With both powers at 0 the difference between
    // them is 0, and so is the force field speed.
    const Row rows[] = {
        // The slider's lowest distance: the player is all but at the ball.
        {"distance 0.5", [](auto& c) { c.distance_to_ball_m = 0.5; }, "T:20ms(opt 0ms)", "DefendMove:YES",
         "ForceField:3.33m/s · StaticMul:0.9 · DefBase:1.5 · Trap:ON"},
        {"distance 45", [](auto& c) { c.distance_to_ball_m = 45.0; }, "T:6219ms(opt 6136ms)", "DefendMove:YES", nullptr},
        {"no defending offset", [](auto& c) { c.defend_offset_m = 0.0; }, "", "DefendMove:HOLD", nullptr},
        // An attacking role has no trap: the raw position stays.
        {"role CF", [](auto& c) { c.role = "CF"; }, "CF/off(M=1.00) · TrapX:18.0→19.2m", "",
         "ForceField:3.33m/s · StaticMul:0.8 · DefBase:1.3 · Trap:OFF"},
        {"unknown role", [](auto& c) { c.role = "XX"; }, "CM/mid(M=0.50)", "", nullptr},
        {"replay version 9", [](auto& c) { c.gfr_replay_version = 9; }, "GFR5 ·", "", nullptr},
        {"replay version 0", [](auto& c) { c.gfr_replay_version = 0; }, "GFR1 ·", "", nullptr},
        {"no forces", [](auto& c) { c.attractor_power = c.repeller_power = 0.0; }, "", "",
         "ForceField:0.00m/s · StaticMul:0.9 · DefBase:1.5 · Trap:ON"},
    };
    for (const Row& row : rows) {
        // Puts the inputs back before each edit, since all rows share one director and the changes
        // would otherwise pile up.
        lab().director.apply_preset("v3-telemetry-full-ffi");
        row.edit(inputs());
        EXPECT_NE(wasm_ffi_gpf_summary(d).find(row.summary_part), std::string::npos) << row.what << ": "
                                                                                      << wasm_ffi_gpf_summary(d);
        EXPECT_NE(wasm_ffi_gpf_left_line(d).find(row.left_part), std::string::npos) << row.what;
        // Compares the full line where one is given, so the static multiplier, the base and the
        // trap state are checked together with the speed.
        if (row.right_line) {
            EXPECT_EQ(wasm_ffi_gpf_right_line(d), row.right_line) << row.what;
        }
    }
}

// The JSON library writes a number that is not finite as null, so a NaN typed into an input has to
// be replaced before the payload is built.
TEST_F(WasmFfiGpfTab, TheGroupCarriesTheSummariesHeldValuesAndNeverANull) {
    struct Row {
        const char* what;
        void (*edit)(jov::WasmFfiGpfTelemetryConfig&);
        int gfr;
        int runners;
        const char* role;
        float max_velocity;
    };
    // Fresh legs give 8 × (1 − 0.3 × 0) × (0.9 + 0.2 × 1) = 8.8 m/s. With NaN in both inputs the
    // result is 7.2 = 8 × 1 × 0.9, so each counts as 0. Runners are held to 0..3 and the replay
    // version to 1..5: 7 becomes 3, and -4 becomes 1.
    const Row rows[] = {
        {"as preset", [](auto&) {}, 5, 2, "CM", 7.896f},
        {"past the ends", [](auto& c) { c.gfr_replay_version = 12; c.active_runner_count = 7; }, 5, 3, "CM", 7.896f},
        {"below the ends", [](auto& c) { c.gfr_replay_version = -4; c.active_runner_count = -1; }, 1, 0, "CM", 7.896f},
        {"fresh legs", [](auto& c) { c.tired_factor = 0.0; c.physical_velocity = 1.0; }, 5, 2, "CM", 8.8f},
        {"unknown role", [](auto& c) { c.role = "sweeper"; }, 5, 2, "CM", 7.896f},
        {"not a number", [](auto& c) { c.tired_factor = c.physical_velocity = c.distance_to_ball_m = c.raw_player_x_m =
                                            std::numeric_limits<double>::quiet_NaN(); }, 5, 2, "CM", 7.2f},
    };
    for (const Row& row : rows) {
        lab().director.apply_preset("v3-telemetry-full-ffi");
        row.edit(inputs());
        // Edits made directly on the inputs do not reach the group until this call copies them, so
        // the checks have to come after it.
        change_wasm_ffi_gpf_input(lab());
        EXPECT_FLOAT_EQ(shown().max_velocity_mps, row.max_velocity) << row.what;
        // The group (and the payload, which carries it as written) holds the version, runners and role held.
        const std::string payload = wasm_ffi_gpf_payload(group(), shown());
        // Searches the raw text, which covers all fields at once, including those the rows do not
        // name.
        EXPECT_EQ(payload.find("null"), std::string::npos) << row.what << ": " << payload;
        const auto doc = nlohmann::json::parse(payload);
        EXPECT_EQ(doc.size(), 16u);
        EXPECT_EQ(doc["gfrVersion"], row.gfr) << row.what;
        EXPECT_EQ(doc["activeRunnerCount"], row.runners) << row.what;
        EXPECT_EQ(doc["role"], row.role) << row.what;
        EXPECT_TRUE(doc["needDefendMove"].is_boolean());
        // The JSON type matters as well as the value: the version must stay an integer and the
        // mindset a float.
        EXPECT_TRUE(doc["gfrVersion"].is_number_integer());
        EXPECT_TRUE(doc["mindset"].is_number_float());
    }
    // The director and the record keep what was typed; only the written group is held.
    EXPECT_TRUE(std::isnan(inputs().tired_factor));
    EXPECT_EQ(lab().director.config.role, "CM");
}

// The suffix "(12 objs)" is the same in both languages, so the Turkish text keeps the English
// word.
TEST_F(WasmFfiGpfTab, StagingKeepsTheCageLeavesTheCityAndKeepsTheEnglishSuffix) {
    struct Row {
        ProjectTemplate loaded;
        ProjectTemplate staged_in;
        bool turkish;
        const char* status;
    };
    // The cage and the stadium are suitable scenes and stay loaded. The city is not, so staging
    // there switches to the football stadium before placing the objects.
    const Row rows[] = {
        {ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage, false,
         "[09:05:03] Staged 3D 277-ch telemetry pillars, 3s ball predictor, offside trap & force field (12 objs)"},
        {ProjectTemplate::OpenWorldCity, ProjectTemplate::FootballStadium, true,
         "[09:05:03] 3B sahaya 277-kanal telemetri sütunları, 3sn top tahmini, ofsayt tuzağı & kuvvet alanı kuruldu "
         "(12 objs)"},
        {ProjectTemplate::FootballStadium, ProjectTemplate::FootballStadium, false,
         "[09:05:03] Staged 3D 277-ch telemetry pillars, 3s ball predictor, offside trap & force field (12 objs)"},
    };
    for (const Row& row : rows) {
        load(row.loaded);
        // Switched on before each stage, so finding it off afterwards shows that staging itself
        // leaves the live view.
        live_view = true;
        inputs().role = "CF";  // the group follows the stage's copy
        lab::LabStageTarget target = stage_target();
        EXPECT_EQ(stage_wasm_ffi_gpf(lab(), tab(), target, language_of(row.turkish)), 12u);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(row.staged_in));
        EXPECT_FALSE(live_view);
        EXPECT_EQ(tab().status.text, row.status);
        EXPECT_EQ(group().role, "CF");
        inputs().role = "CM";
    }
    // A second stage replaces the first preview.
    lab::LabStageTarget target = stage_target();
    stage_wasm_ffi_gpf(lab(), tab(), target, Language::English);
    std::size_t traps = 0;
    // Each comparison adds 0 or 1. No scene is loaded between the last row and the second stage,
    // so a preview that was not removed would bring the count to 2.
    for (const Entity& e : document.scene.entities) traps += e.name == "GpfOffsideTrapLine";
    EXPECT_EQ(traps, 1u);
}

// Opening has to copy the inputs first: the preset goes straight to the director, and a route
// built from the old group would name the wrong role and version.
TEST_F(WasmFfiGpfTab, OpenShowsTheRouteOfTheFreshCopy) {
    struct Row {
        const char* preset;
        const char* route;
    };
    const Row rows[] = {
        {"offside-trap-high-line", "index.html#game?from=studio&gpf=1&role=CB&strategy=def&gfr=4"},
        {"gpf-sprint-intercept", "index.html#game?from=studio&gpf=1&role=CF&strategy=off&gfr=5"},
    };
    for (const Row& row : rows) {
        lab().director.apply_preset(row.preset);  // the group has not followed yet
        // A new recorder for each row, so the list of routes must hold exactly the one just
        // opened.
        RecordedLink rec;
        const std::string route = lab::open_column_lab(wasm_ffi_gpf_steps(lab()),
                                                       tab().status, rec.link(), Language::Turkish);
        EXPECT_EQ(route, row.route);
        EXPECT_EQ(rec.routes, std::vector<std::string>{route});
        // Opening only follows a route; unlike the sync, it sends no command to the game.
        EXPECT_TRUE(rec.commands.empty());
        EXPECT_EQ(tab().status.text, "[09:05:03] Rota açıldı: " + route);
    }
}

}  // namespace
}  // namespace quor::editor
