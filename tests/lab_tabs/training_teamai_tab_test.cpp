// The training stations, team AI and authority tab's actions: presets, the authority lock and its fixed frame,
// the knobs as the director holds them, the summary and result lines, the stage, the payload, sync and the route.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "jov/rules/match_ai/training_teamai_director.h"
#include "jov/workspace/jov_workspace.h"
#include "editor/lab_tabs/training_teamai_tab.h"
#include "editor/labs/training_teamai_lab.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

class TrainingTeamAiTab : public testing::LabPageTest {
protected:
    // The lab ties together the director, the saved config and the results shown beside it. The
    // director is a reference, so config edits made through a temporary lab last after that lab is
    // gone.
    TrainingTeamAiLab training() {
        return TrainingTeamAiLab{labs->director<jov::TrainingTeamAiFlReplayDirector>(),
                                 features->jov_workspace.training_team_ai_fl.config,
                                 features->jov_workspace.training_team_ai_fl.shown};
    }
    const jov::TrainingTeamAiFlResults& results() const { return features->jov_workspace.training_team_ai_fl.shown; }
    /// The config's row of that name (every row the page draws is one).
    static consteval const jov::Field<jov::TrainingTeamAiFlConfig>& row(std::string_view name) {
        // As the function is consteval, the lookup is done while compiling, and the name has to be
        // a constant such as a literal.
        return jov::row_named(jov::kTrainingTeamAiFlConfigFields, name);
    }
};

TEST_F(TrainingTeamAiTab, TheAuthorityLockSendsAFixedFrameOfZeroAndBooleansAsBooleans) {
    struct Row {
        bool locked;
        int fixed_frame;  // the director's requested frame; typed values past its range too
        int sent;
        const char* summary;
    };
    // The requested frame is held to 0 through 100 ms and then forced to 0 by the lock. So 250
    // goes out as 100 when open and as 0 when locked, and -5 goes out as 0 in either case.
    const Row rows[] = {{true, 16, 0, "(LOCK,FF:0ms)"},    {false, 16, 16, "(OPEN,FF:16ms)"},
                        {true, 250, 0, "(LOCK,FF:0ms)"},   {false, 250, 100, "(OPEN,FF:100ms)"},
                        {false, -5, 0, "(OPEN,FF:0ms)"},   {false, 0, 0, "(OPEN,FF:0ms)"}};
    for (const Row& row : rows) {
        auto& config = training().director.config;
        config.authority_locked = row.locked;
        config.fixed_frame_ms = row.fixed_frame;
        // Writing to the director's config does not reach the workspace by itself. This call
        // copies the input over and refreshes the results; without it the checks below would read
        // the previous row's values.
        change_training_teamai_input(training());
        const auto& s = features->jov_workspace.training_team_ai_fl.config;
        EXPECT_EQ(s.authority_locked, row.locked);
        EXPECT_EQ(results().effective_fixed_frame_ms, row.sent) << row.fixed_frame;
        EXPECT_TRUE(contains(training_teamai_summary(training().director), row.summary))
            << training_teamai_summary(training().director);
        const auto doc = nlohmann::json::parse(training_teamai_payload(s, results()));
        // The type is checked apart from the value, since a flag sent as 0 or 1 is a number in
        // JSON and not a boolean.
        EXPECT_TRUE(doc["authorityLocked"].is_boolean());
        EXPECT_EQ(doc["authorityLocked"], row.locked);
        EXPECT_TRUE(doc["effectiveFixedFrameMs"].is_number_integer());
        EXPECT_EQ(doc["effectiveFixedFrameMs"], row.sent);
        EXPECT_TRUE(doc["trackingReplayActive"].is_boolean());
        // Counts have to be written as JSON integers; a value such as 180.0 would be parsed as a
        // float and fail.
        for (const char* count : {"shotInputBufferMs", "zavoniKicksVersion", "forcedShotType", "savedReplaySlots",
                                  "crowdSpectators"})
            EXPECT_TRUE(doc[count].is_number_integer()) << count;
    }
}

TEST_F(TrainingTeamAiTab, APresetSetsTheStationTheRoleAndTheKnobs) {
    struct Row {
        std::size_t row;
        bool turkish;
        const char* id;
        const char* station;
        const char* role;
        const char* model;
        bool locked;
        int fixed_frame;
        int buffer;
        int slots;
        int crowd;
        bool tracking;
        const char* status;
    };
    // The fixed_frame column holds the effective frame, so the locked preset has 0. That preset
    // comes last, and the summary check after the loop relies on its 180 ms buffer and crowd of
    // 28000.
    const Row rows[] = {
        {1, false, "freekick-teamai-offside-trap", "freekick", "CB", "jov", false, 16, 220, 3, 38500, false,
         "[09:05:03] Applied Wave 101 preset: freekick-teamai-offside-trap"},
        {2, true, "wing-cross-dribble-lab", "wing-right", "LB", "jov", false, 10, 160, 5, 31200, false,
         "[09:05:03] Wave 101 profili uygulandı: wing-cross-dribble-lab"},
        {3, false, "tracking-replay-crowd-audit", "tutorial", "AM", "fullbody", false, 16, 180, 6, 42000, true,
         "[09:05:03] Applied Wave 101 preset: tracking-replay-crowd-audit"},
        {0, false, "target-drill-fl-authority", "target", "CF", "jov", true, 0, 180, 4, 28000, false,
         "[09:05:03] Applied Wave 101 preset: target-drill-fl-authority"},
    };
    for (const Row& row : rows) {
        press_training_teamai_preset(training(), LabPageTest::lab<labs::TrainingTeamaiModule>().tab, row.row, language_of(row.turkish));
        const auto& s = features->jov_workspace.training_team_ai_fl.config;
        EXPECT_EQ(s.preset_id, row.id);
        EXPECT_EQ(s.station_id, row.station) << row.id;
        EXPECT_EQ(s.role, row.role) << row.id;
        EXPECT_EQ(s.player_model, row.model) << row.id;
        EXPECT_EQ(s.authority_locked, row.locked) << row.id;
        // The effective frame is a computed result and is read from the results; the other columns
        // are read from the config.
        EXPECT_EQ(results().effective_fixed_frame_ms, row.fixed_frame) << row.id;
        EXPECT_EQ(s.shot_input_buffer_ms, row.buffer) << row.id;
        EXPECT_EQ(s.saved_replay_slots, row.slots) << row.id;
        EXPECT_EQ(s.crowd_spectators, row.crowd) << row.id;
        EXPECT_EQ(s.tracking_replay_active, row.tracking) << row.id;
        EXPECT_EQ(LabPageTest::lab<labs::TrainingTeamaiModule>().tab.status.text, row.status);
        // The fields above come from the workspace group and the summary from the director, so a
        // press that updated only one of them would fail.
        EXPECT_TRUE(contains(training_teamai_summary(training().director), std::string("Stn:") + row.station + "("))
            << training_teamai_summary(training().director);
    }
    EXPECT_TRUE(contains(training_teamai_summary(training().director), " · Lab:102Knobs(Buf:180ms K:2 Crowd:28000)"))
        << training_teamai_summary(training().director);
}

TEST_F(TrainingTeamAiTab, TheKnobsGoOutAsTheDirectorHoldsThem) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        int buffer;
        double touch, gap;
        int sent_buffer;
        float sent_touch, sent_gap;
    };
    // The buffer is held to 0 through 600 ms, the touch scale to 1.0 through 1.125 and the jockey
    // gap to 0.5 through 4.0 m. The second row goes over all three upper limits and the third goes
    // under all three lower ones. NaN has no order, so an ordinary comparison could let it
    // through; the last row requires the lower limit for it.
    const Row rows[] = {{200, 1.05, 2.0, 200, 1.05f, 2.0f},
                        {900, 2.0, 9.0, 600, 1.125f, 4.0f},
                        {-40, 0.5, 0.1, 0, 1.0f, 0.5f},
                        {0, nan, nan, 0, 1.0f, 0.5f}};
    for (const Row& row : rows) {
        auto& config = training().director.config;
        config.shot_input_buffer_ms = row.buffer;
        config.full_sprint_touch_scale = row.touch;
        config.defence_jockey_gap_m = row.gap;
        change_training_teamai_input(training());
        // The group holds the knobs as the director's summaries see them: clamped, a non-finite value at its floor.
        const auto& s = features->jov_workspace.training_team_ai_fl.config;
        // The check reads the config in the form its field table gives it, which is where the
        // limits and the rounding to float show.
        const jov::TrainingTeamAiFlConfig held = jov::group_form(jov::kTrainingTeamAiFlConfigFields, s);
        EXPECT_EQ(held.shot_input_buffer_ms, row.sent_buffer) << row.buffer;
        // The knob is a double that has been through a float. 1.05f widened to double is slightly
        // below 1.05, so a comparison with the plain double 1.05 would fail.
        EXPECT_EQ(held.full_sprint_touch_scale, static_cast<double>(row.sent_touch)) << row.touch;
        EXPECT_EQ(held.defence_jockey_gap_m, static_cast<double>(row.sent_gap)) << row.gap;
        const auto doc = nlohmann::json::parse(training_teamai_payload(s, results()));
        EXPECT_EQ(doc["shotInputBufferMs"], row.sent_buffer);
        // The payload must carry the same rounded value as the group, so that the game and the
        // saved workspace agree to the last bit.
        EXPECT_EQ(doc["fullSprintTouchScale"], static_cast<double>(row.sent_touch));
        EXPECT_EQ(doc["defenceJockeyGapM"], static_cast<double>(row.sent_gap));
    }
}

TEST_F(TrainingTeamAiTab, TheResultLinesNameTheAuthorityAndTheReplay) {
    // This reference stays good through the whole test, and the lines below see the preset and the
    // edit made after it was taken.
    const auto& d = training().director;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the number of ids after it is left open.
    EXPECT_EQ(training_teamai_right_line(d).rfind("FL:PAIR_OK(IDs ", 0), 0u) << training_teamai_right_line(d);
    EXPECT_TRUE(contains(training_teamai_right_line(d), " keys) · Tracking:OFF(0f) · Slots:4 · Pose:ACT"))
        << training_teamai_right_line(d);
    press_training_teamai_preset(training(), LabPageTest::lab<labs::TrainingTeamaiModule>().tab, 3, Language::English);
    EXPECT_TRUE(contains(training_teamai_right_line(d), " · Tracking:ON(1800f) · Slots:6 · Pose:ACT"))
        << training_teamai_right_line(d);
    // No copy into the group follows this edit, and none is needed: the line is composed from the
    // director at each call. A weight as low as 0.05 turns the pose from ACT to IDLE.
    training().director.config.pose_weight = 0.05;
    EXPECT_TRUE(contains(training_teamai_right_line(d), "Pose:IDLE"));
    EXPECT_EQ(training_teamai_left_line(d).rfind("Trainee:(", 0), 0u);
    EXPECT_TRUE(contains(training_teamai_left_line(d), ") · Width:"));
    // The labels the page's controls show.
    EXPECT_EQ(row("shotInputBufferMs").hint.en, "Shot Input Buffer (ms)");
    EXPECT_EQ(row("possessionBalance60s").hint.tr, "60sn Top Sahipliği");
    EXPECT_EQ(row("authorityLocked").hint.en, "FL Runtime Authority Lock (FF=0ms)");
}

TEST_F(TrainingTeamAiTab, ARefusedCommandIsReportedBesideTheSave) {
    struct Row {
        bool saved, queued, turkish;
        bool ok;
        const char* text;
    };
    // The save picks the main text, and a refused command adds its own ending in the same
    // language. The status is ok only in the first row, where both succeeded.
    const Row rows[] = {
        {true, true, false, true, "[09:05:03] Synced Wave 101 (Sub-Tab 56) to live QuorJOV"},
        {true, false, false, false, "[09:05:03] Synced Wave 101 (Sub-Tab 56) to live QuorJOV · command not queued"},
        {false, true, true, false, "[09:05:03] Workspace diske yazılamadı"},
        {false, false, true, false, "[09:05:03] Workspace diske yazılamadı · komut kuyruğa alınmadı"},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.saved;
        lab::LabLiveLink link = rec.link();
        // Replaces the recorder's callback with one that gives the row's answer, as this is the
        // only way here to have a command refused.
        link.offer_command = [&](std::string_view, std::string) { return row.queued; };
        // The return value follows the save and not the status. In the second row the sync returns
        // true although the status is marked as failed, so a caller that needs to know about the
        // command must look at the status.
        EXPECT_EQ(lab::sync_column_lab(training_teamai_steps(training()),
                                       LabPageTest::lab<labs::TrainingTeamaiModule>().tab.status, link, language_of(row.turkish)), row.saved);
        EXPECT_EQ(LabPageTest::lab<labs::TrainingTeamaiModule>().tab.status.ok, row.ok) << row.text;
        EXPECT_EQ(LabPageTest::lab<labs::TrainingTeamaiModule>().tab.status.text, row.text);
    }
}

TEST_F(TrainingTeamAiTab, SyncStageAndOpen) {
    RecordedLink rec;
    ASSERT_TRUE(lab::sync_column_lab(training_teamai_steps(training()),
                                     LabPageTest::lab<labs::TrainingTeamaiModule>().tab.status, rec.link(), Language::English));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_training_teamai_fl");
    const auto doc = nlohmann::json::parse(rec.commands[0].second);
    // The exact number of keys is fixed, so a field added to or dropped from the payload fails
    // here even if no check names it.
    EXPECT_EQ(doc.size(), 18u);
    EXPECT_EQ(doc["presetId"], "target-drill-fl-authority");
    EXPECT_EQ(doc["authorityLocked"], true);
    EXPECT_EQ(doc["effectiveFixedFrameMs"], 0);
    // The default touch scale also passes through float, so the expected number is 1.075f widened
    // to double.
    EXPECT_EQ(doc["fullSprintTouchScale"], static_cast<double>(1.075f));
    EXPECT_EQ(LabPageTest::lab<labs::TrainingTeamaiModule>().tab.status.text, "[09:05:03] Synced Wave 101 (Sub-Tab 56) to live QuorJOV");
    rec.save_ok = false;
    EXPECT_FALSE(lab::sync_column_lab(training_teamai_steps(training()),
                                      LabPageTest::lab<labs::TrainingTeamaiModule>().tab.status, rec.link(), Language::English));
    // The second sync could not save and still sent its command, which brings the count to two.
    EXPECT_EQ(rec.commands.size(), 2u);
    EXPECT_EQ(LabPageTest::lab<labs::TrainingTeamaiModule>().tab.status.text, "[09:05:03] Failed to save workspace");

    // The stage is built twice, once in each language. The second pass must also report 12
    // objects, so the count neither grows nor drops when the lab is staged again.
    for (const bool tr : {false, true}) {
        lab::LabStageTarget target = stage_target();
        EXPECT_EQ(lab::stage_column_lab(training_teamai_steps(training()),
                                        LabPageTest::lab<labs::TrainingTeamaiModule>().tab.status, target, language_of(tr)), 12u);
        EXPECT_EQ(LabPageTest::lab<labs::TrainingTeamaiModule>().tab.status.text,
                  tr ? "[09:05:03] 3B sahaya 15-istasyon antrenman feneri, GPF ofsayt tuzağı, FL otorite kapısı & "
                       "102-ayarlı konsol kuruldu (12 objs)"
                     : "[09:05:03] Staged 3D training beacon, GPF offside trap, FL authority gate & 102-knob console "
                       "(12 objs)");
    }

    // The preset goes straight to the director, without the press that copies it into the group.
    // The route below still has to name its station, role and model.
    training().director.apply_preset("wing-cross-dribble-lab");
    // The recording link is still set to fail its saves, and opening works all the same.
    const std::string route = lab::open_column_lab(training_teamai_steps(training()),
                                                   LabPageTest::lab<labs::TrainingTeamaiModule>().tab.status, rec.link(), Language::Turkish);
    EXPECT_EQ(route, "index.html#game?from=studio&trAiFl=1&station=wing-right&role=LB&model=jov");
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
    EXPECT_EQ(LabPageTest::lab<labs::TrainingTeamaiModule>().tab.status.text, "[09:05:03] Rota açıldı: " + route);
}

}  // namespace
}  // namespace quor::editor
