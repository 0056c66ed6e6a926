// The pad roster, action trace and replay authority tab's actions: the keyboard mode from the seats, the authority
// schema in the summary and the group, the fixed lines, the payload, presets, staging, sync and the match route.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/pad_trace_realism_tab.h"
#include "editor/labs/pad_trace_realism_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_physics/pad_trace_realism_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// Fixture over three linked objects: the director's config, which the tests edit; the group's
// record, which is saved and sent; and the shown values, which are derived from the director.
// change_pad_trace_input brings the last two up to date, so a test that edits the config directly
// must call it, or another action that does the same, before reading them.
class PadTraceTab : public testing::LabPageTest {
protected:
    // Each accessor below goes through a new aggregate and returns a reference taken from it. That
    // works only while the aggregate refers to the director, record and shown values instead of
    // copying them.
    PadTraceLab lab() {
        return PadTraceLab{labs->director<jov::PadTraceRealismAuthorityDirector>(),
                           features->jov_workspace.pad_trace_realism.config, features->jov_workspace.pad_trace_realism.shown};
    }
    jov::PadTraceRealismAuthorityDirector& director() { return lab().director; }
    jov::PadTraceRealismAuthorityConfig& group() { return lab().record; }
    jov::PadTraceShown& shown() { return lab().shown; }
    PadTraceTabState& tab() { return LabPageTest::lab<labs::PadTraceRealismModule>().tab; }
};

TEST_F(PadTraceTab, TheKeyboardModeFollowsTheSeats) {
    struct Row {
        bool human, pad0, pad1;
        const char* mode;
    };
    // Without a human in the second seat the mode is "solo", whatever pads are present. With one,
    // no pads means the two share the keyboard, "split", and a pad on seat 0 leaves the keyboard
    // to the second player, "p2-full".
    const Row rows[] = {{false, false, false, "solo"}, {false, true, false, "solo"}, {false, false, true, "solo"},
                        {false, true, true, "solo"},   {true, false, false, "split"}, {true, true, false, "p2-full"}};
    for (const Row& row : rows) {
        auto& c = director().config;
        c.second_seat_human = row.human;
        c.seat0_has_pad = row.pad0;
        c.seat1_has_pad = row.pad1;
        // The edits above touch only the director; this call copies them to the group and works
        // out the mode again.
        change_pad_trace_input(lab());
        EXPECT_EQ(shown().keyboard_mode, row.mode) << row.human << row.pad0 << row.pad1;
        EXPECT_EQ(group().second_seat_human, row.human);
        // The summary takes the mode from the director, while the payload below takes it from the
        // shown values. Checking both keeps the two paths in agreement.
        EXPECT_TRUE(pad_trace_summary(director()).starts_with(std::string("KB:") + row.mode + " · "))
            << pad_trace_summary(director());
        EXPECT_EQ(nlohmann::json::parse(pad_trace_payload(group(), shown()))["keyboardMode"], row.mode);
    }
}

TEST_F(PadTraceTab, TheAuthoritySchemaNamesThePlayerModel) {
    struct Row {
        int schema;
        const char* ending;
        const char* model;
    };
    // The schema goes from 2 to 1 and back, so the model must be worked out at each change and not
    // set once. The final row also leaves schema 2 in place for the full summary checked after the
    // loop.
    const Row rows[] = {{2, "(jov/jov_player)", "jov"}, {1, "(fullbody/player)", "fullbody"}, {2, "(jov/jov_player)", "jov"}};
    for (const Row& row : rows) {
        director().config.replay_schema_version = row.schema;
        change_pad_trace_input(lab());
        EXPECT_EQ(shown().replay_player_model, row.model);
        EXPECT_EQ(group().replay_schema_version, row.schema);
        EXPECT_TRUE(pad_trace_summary(director()).ends_with(std::string("Replay:v") + std::to_string(row.schema) + " " +
                                                            row.ending))
            << pad_trace_summary(director());
    }
    // Apart from the schema, these are the config's starting values, so a changed default shows up
    // here.
    EXPECT_EQ(pad_trace_summary(director()), "KB:p2-full · Watchdog:STALLED (500ms) · Trace:v2/first_1v1 (Aim:OK) · "
                                           "Lit.v0:99.0/100 · Replay:v2 (jov/jov_player)");
}

TEST_F(PadTraceTab, TheFixedLinesAndTheHeaderColourNeverChange) {
    EXPECT_EQ(pad_trace_limits_line(), "MaxRec:20000 · MaxTicks:360000 · MaxBytes:1048576 · Trail:60t");
    EXPECT_EQ(pad_trace_metrics_line(), "Metrics:32 (29 scored) · Roles:11 · Stats:22 · Startup:6");
    EXPECT_EQ(kPadTraceHeaderColour, (lab::LabColour{0.30f, 0.92f, 1.00f, 1.0f}));
    // The tab has its own header colour, so it must not become equal to the one the other columns
    // share.
    EXPECT_NE(kPadTraceHeaderColour, lab::kColumnHeaderColour);
    // Presses each preset in turn, since a preset changes the config and these two lines must not
    // follow it.
    for (std::size_t row = 0; row < jov::kPadTracePresetIds.size(); ++row) {
        press_pad_trace_preset(lab(), tab(), row, Language::English);
        EXPECT_EQ(pad_trace_limits_line(), "MaxRec:20000 · MaxTicks:360000 · MaxBytes:1048576 · Trail:60t");
        EXPECT_EQ(pad_trace_metrics_line(), "Metrics:32 (29 scored) · Roles:11 · Stats:22 · Startup:6");
    }
    // The hints are found by field name, so the order of the table is free to change.
    for (const auto& row : jov::kPadTraceRealismConfigFields) {
        if (row.name == "traceVersion") {
            EXPECT_EQ(row.hint.tr, "İz Protokolü (v1/v2)");
        }
        if (row.name == "passCompletion") {
            EXPECT_EQ(row.hint.en, "Pass Completion");
        }
    }
}

TEST_F(PadTraceTab, ThePayloadIsTheGroupInKeyOrderWithTheScoreWidened) {
    // Fills the group and the shown values from the director first. The score is overwritten
    // afterwards because this call would compute it again.
    change_pad_trace_input(lab());
    shown().realism_score = 0.1f;
    // The score is a float written as a double, so 0.1f appears as 0.10000000149011612. The keys
    // are in sorted order.
    EXPECT_EQ(pad_trace_payload(group(), shown()),
              "{\"aimStickValid\":true,\"authorityValid\":true,\"keyboardMode\":\"p2-full\",\"padStalled\":true,"
              "\"presetId\":\"local-2p-split-watch\",\"realismScore\":0.10000000149011612,\"replayPlayerModel\":\"jov\","
              "\"replaySchemaVersion\":2,\"secondSeatHuman\":true,\"tracePurpose\":\"first_1v1\",\"traceShotMask\":10,"
              "\"traceVersion\":2}");
    shown().realism_score = std::numeric_limits<float>::quiet_NaN();
    // A score that is not finite goes out as the group writes it: the range's low end.
    EXPECT_EQ(nlohmann::json::parse(pad_trace_payload(group(), shown()))["realismScore"], 0.0);
    // Changing two inputs and calling the update must replace the NaN left in the shown score with
    // a value computed from the director.
    director().config.pass_completion = 0.9;
    director().config.goals_per_match = 4.0;
    change_pad_trace_input(lab());
    // The shown score is a float, so the director's result is narrowed before comparing. Most
    // decimals, such as 0.1, differ between the two widths and would not compare equal.
    EXPECT_EQ(shown().realism_score, static_cast<float>(director().active_realism_composite_score()));
}

TEST_F(PadTraceTab, PresetsReportTheirIdAndFillTheGroup) {
    struct Row {
        std::size_t row;
        bool turkish;
        const char* status;
    };
    // Row 0 is pressed last, which leaves "local-2p-split-watch" in the group for the check after
    // the loop.
    const Row rows[] = {{1, false, "[09:05:03] Applied Sub-Tab 50 preset: fl-trace-v2-aimstick"},
                        {2, true, "[09:05:03] 50. Alt Sekme profili yüklendi: realism-v0-derby-benchmark"},
                        {3, false, "[09:05:03] Applied Sub-Tab 50 preset: replay-authority-v1-legacy"},
                        {0, false, "[09:05:03] Applied Sub-Tab 50 preset: local-2p-split-watch"}};
    for (const Row& row : rows) {
        press_pad_trace_preset(lab(), tab(), row.row, language_of(row.turkish));
        EXPECT_EQ(group().preset_id, jov::kPadTracePresetIds[row.row]);
        // The purpose and the validity are compared with the director's own values, not with
        // literals, so this shows that a press updates the group and the shown values along with
        // the config.
        EXPECT_EQ(group().trace_purpose, director().config.trace_purpose);
        EXPECT_EQ(shown().authority_valid, director().active_authority_report().bounds_valid);
        EXPECT_EQ(tab().status.text, row.status);
    }
    // Index 4 lies past the four rows pressed above. The call must be harmless, and the group
    // still carries the first preset's id.
    press_pad_trace_preset(lab(), tab(), 4, Language::English);
    EXPECT_EQ(group().preset_id, "local-2p-split-watch");
}

TEST_F(PadTraceTab, StagingSyncAndTheMatchRoute) {
    live_view = true;
    lab::LabStageTarget target = stage_target();
    // Staging also switches the project to the football stadium and leaves the live view, both
    // checked below. The count it returns is the one printed in the message.
    const std::size_t placed = stage_pad_trace(lab(), tab(), target, Language::Turkish);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(live_view);
    EXPECT_GT(placed, 0u);
    EXPECT_EQ(tab().status.text, "[09:05:03] 3B sahneye 2 kol rıhtımı, nabız bekçisi, nişan izi, 4 gerçekçilik sütunu & "
                                 "otorite kapısı kuruldu (" + std::to_string(placed) + " objs)");

    struct Row {
        bool saved, queued, turkish;
        bool ok;
        const char* text;
    };
    // ok follows the save and the queue together. When the save fails but the queue accepts, the
    // command still goes out and the text speaks only of the save; the last row adds that the
    // command was not queued.
    const Row rows[] = {
        {true, true, false, true, "[09:05:03] Synced 50th Sub-Tab (Pad/Trace/Realism/Authority) to live QuorJOV"},
        {true, true, true, true, "[09:05:03] 50. Alt Sekme (Kol/İz/Gerçekçilik/Otorite) canlı QuorJOV'ye gönderildi"},
        {false, true, false, false, "[09:05:03] Failed to save workspace"},
        {false, false, false, false, "[09:05:03] Failed to save workspace · command not queued"},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.saved;
        rec.queue_ok = row.queued;
        // Set on the director with no update call, so the 15 found in the payload below proves
        // that sync copies the config to the group before writing the command.
        director().config.shot_mask = 15;
        // The result is that of the save, not of the queue.
        EXPECT_EQ(lab::sync_column_lab(pad_trace_steps(lab()),
                                       tab().status, rec.link(), language_of(row.turkish)), row.saved);
        EXPECT_EQ(tab().status.ok, row.ok) << row.text;
        EXPECT_EQ(tab().status.text, row.text);
        // This recorder keeps only the commands it accepted, so a refused one leaves the list
        // empty, and the loop must move on before it reads the first entry.
        ASSERT_EQ(rec.commands.size(), row.queued ? 1u : 0u);
        if (!row.queued) continue;
        EXPECT_EQ(rec.commands[0].first, "apply_pad_trace_realism");
        EXPECT_EQ(nlohmann::json::parse(rec.commands[0].second)["traceShotMask"], 15);
    }

    struct Route {
        bool human;
        int trace, schema;
        const char* route;
    };
    // The route's parts are derived from the config: the seats give kb, and the replay schema
    // gives the model, 2 for "jov" and 1 for "fullbody".
    const Route routes[] = {{true, 2, 2, "index.html#game?from=studio&kb=p2-full&traceV=2&model=jov"},
                            {false, 1, 1, "index.html#game?from=studio&kb=solo&traceV=1&model=fullbody"}};
    for (const Route& row : routes) {
        RecordedLink rec;
        // Again only the director is edited, so opening the route must bring the group and the
        // shown values up to date first. Each input is set in both rows, because values from the
        // row before would otherwise carry over.
        director().config.second_seat_human = row.human;
        director().config.seat0_has_pad = true;
        director().config.seat1_has_pad = false;
        director().config.trace_version = row.trace;
        director().config.replay_schema_version = row.schema;
        EXPECT_EQ(lab::open_column_lab(pad_trace_steps(lab()), tab().status, rec.link(), Language::Turkish), row.route);
        EXPECT_EQ(rec.routes, std::vector<std::string>{row.route});
        EXPECT_EQ(tab().status.text, std::string("[09:05:03] Rota açıldı: ") + row.route);
    }
}

}  // namespace
}  // namespace quor::editor
