// The camera geometry, emblem and training-session tab headless: presets, picks and the copy into the workspace
// group, its payload, the stage into the stadium, and the sync and open reports.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "editor/lab_tabs/camera_emblem_life_tab.h"
#include "editor/labs/camera_emblem_life_lab.h"
#include "editor/labs/lab_set.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/presentation/camera_emblem_life_director.h"
#include "jov/workspace_groups/camera_emblem_life_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Holds both sides that the copy links: the director in the lab set, which the tests edit directly
// or drive through presets and picks, and the workspace record with its config and shown results.
// The bundle from lab() refers to these same objects, so a change made through it is visible
// through director(), group() and shown(). An edit written straight to the director reaches the
// record once lab::copy_config runs, while presets and picks copy by themselves. The payload is
// built from the record, not from the director.
class CameraEmblemTab : public testing::LabPageTest {
public:
    CameraEmblemLab lab() {
        return CameraEmblemLab{labs->director<jov::CameraGeometryEmblemLifeDirector>(),
                               features->jov_workspace.camera_emblem_life};
    }
    jov::CameraGeometryEmblemLifeDirector& director() { return labs->director<jov::CameraGeometryEmblemLifeDirector>(); }
    jov::CameraEmblemLifeConfig& group() { return features->jov_workspace.camera_emblem_life.config; }
    jov::CameraEmblemLifeShown& shown() { return features->jov_workspace.camera_emblem_life.shown; }
    jov::CameraEmblemLifeGroupRecord& record() { return features->jov_workspace.camera_emblem_life; }
    // The base class has to be named: the lab() declared above hides the base's lab template, so a
    // bare lab<...>() would not find it.
    CameraEmblemTabState& tab() { return LabPageTest::lab<labs::CameraEmblemLifeModule>().tab; }
};

TEST_F(CameraEmblemTab, PresetsFillTheGroupAndACappedMonthShowsInTheLineAndThePayload) {
    ASSERT_EQ(camera_emblem_presets().size(), 4u);
    EXPECT_EQ(camera_emblem_presets()[0], "tele-derby");
    EXPECT_TRUE(tab().status.text.empty());  // no line before the first action
    struct Row {
        std::size_t row;
        const char* id;
    };
    // Row 0 comes last so that the loop ends on "tele-derby", the id the final check expects to
    // find untouched.
    const Row rows[] = {{1, "player-cam-street"}, {2, "analyst-tactics"}, {3, "life-rpg-cap"}, {0, "tele-derby"}};
    for (const Row& row : rows) {
        // Although lab() is a member here, lab:: still finds the namespace, since lookup of a name
        // before :: ignores functions.
        lab::press_column_preset(camera_emblem_steps(lab()), tab().status, row.row, Language::English);
        EXPECT_EQ(director().config.preset_id, row.id);
        EXPECT_EQ(group().preset_id, row.id);
        EXPECT_EQ(group().camera_mode_id, director().config.camera_mode_id);
        EXPECT_EQ(group().emblem.shape, director().config.emblem.shape);
        // The group holds the field of view as a float, so the director's value is narrowed the
        // same way before the exact comparison.
        EXPECT_EQ(shown().resolved_fov_deg, static_cast<float>(director().evaluate_camera_shot().fov_deg));
        EXPECT_EQ(tab().status.text, std::string("[09:05:03] Applied camera/emblem/RPG preset: ") + row.id);
        // Taken from the director's own evaluation, so the shown flag, the end of the summary line
        // and the payload are all held to one answer.
        const bool capped = director().evaluate_development_award().monthly_cap_reached;
        EXPECT_EQ(shown().monthly_cap_reached, capped);
        const std::string summary = camera_emblem_summary(director());
        // rfind with position 0 can match at the start alone, so a result of 0 means the line
        // begins with this text.
        EXPECT_EQ(summary.rfind("Cam:" + director().config.camera_mode_id + " FOV ", 0), 0u);
        const std::string ending = capped ? "(Cap 2/2)" : "(Active)";
        // Compares the tail by the length of the expected ending: nine characters for "(Cap 2/2)",
        // eight for "(Active)".
        EXPECT_EQ(summary.substr(summary.size() - ending.size()), ending) << row.id;
        EXPECT_NE(camera_emblem_payload(record()).find(capped ? "\"monthlyCapReached\":true" : "\"monthlyCapReached\":false"),
                  std::string::npos);
    }
    // A month at its cap.
    director().config.monthly_stat_points = 2;
    // The edit above went to the director alone; without this copy the shown flag would still
    // describe the settings from before it.
    lab::copy_config(lab().director, lab().record);
    EXPECT_TRUE(shown().monthly_cap_reached);
    const std::string summary = camera_emblem_summary(director());
    EXPECT_EQ(summary.substr(summary.size() - 9), "(Cap 2/2)");
    // The valid rows are 0 to 3, so 9 must leave the preset chosen by the last pass of the loop in
    // place.
    lab::press_column_preset(camera_emblem_steps(lab()), tab().status, 9, Language::English);  // past the row: nothing
    EXPECT_EQ(director().config.preset_id, "tele-derby");
}

TEST_F(CameraEmblemTab, TheModeListIsTheCameraTableInOrder) {
    const auto& modes = jov::all_canonical_camera_modes();
    // Has to stop the test on a mismatch, because the loop below uses one index for both tables
    // and could run past the shorter one.
    ASSERT_EQ(modes.size(), std::size(jov::kCameraEmblemModeIds));
    for (std::size_t i = 0; i < modes.size(); ++i) EXPECT_EQ(modes[i].id, jov::kCameraEmblemModeIds[i]) << i;
}

TEST_F(CameraEmblemTab, ThePayloadHoldsThirteenKeysWithFloatsWidened) {
    // Uses a default record instead of the fixture's, so this text also pins the default settings.
    // Floats are widened to double before printing: 6.4f comes out as 6.400000095367432 and 28.3f
    // as 28.299999237060547, while 1.0 is exact and keeps its short form.
    EXPECT_EQ(camera_emblem_payload(jov::CameraEmblemLifeGroupRecord{}),
              R"({"cameraModeId":"broadcast","coachHired":true,"doctorHired":true,"emblemPrimary":"#dc2626",)"
              R"("emblemSecondary":"#fbbf24","emblemShape":"crown-shield","emblemSymbol":"lion","fieldScale":1.0,)"
              R"("monthlyCapReached":false,"monthlyStatPoints":1,"presetId":"tele-derby",)"
              R"("radarClearanceM":6.400000095367432,"resolvedFovDeg":28.299999237060547})");
}

TEST_F(CameraEmblemTab, PicksMoveTheDirectorAndTheGroupButNotTheColoursOrStaff) {
    // Colours and staff have no control: whatever the director holds goes out.
    director().config.emblem.primary = "#101010";
    // Both edits differ from the defaults, "#dc2626" and true, so finding them in the group later
    // proves that they were carried over.
    director().config.coach_hired = false;
    const std::string mode = jov::all_canonical_camera_modes().back().id;
    // No copy is called around the picks: each has to change the director and bring the group up
    // to date itself, taking the settings without a control along.
    pick_camera_mode(lab(), mode);
    pick_emblem_shape(lab(), jov::all_team_logo_shapes().back());
    pick_emblem_symbol(lab(), jov::all_team_logo_symbols().front());
    EXPECT_EQ(director().config.camera_mode_id, mode);
    EXPECT_EQ(group().camera_mode_id, mode);
    EXPECT_EQ(group().emblem.shape, jov::all_team_logo_shapes().back());
    EXPECT_EQ(group().emblem.symbol, jov::all_team_logo_symbols().front());
    EXPECT_EQ(group().emblem.primary, "#101010");
    EXPECT_FALSE(group().coach_hired);
    // Shown results are recomputed with the copy, so the clearance has to belong to the mode just
    // picked.
    EXPECT_EQ(shown().radar_clearance_m, static_cast<float>(director().evaluate_camera_shot().radar_clearance_m));

    // The ball's wing position reaches the shot the group holds in the same copy.
    director().config.ball_wing_z_m = 1.25;
    lab::copy_config(lab().director, lab().record);
    EXPECT_EQ(director().config.ball_wing_z_m, 1.25);
    EXPECT_EQ(shown().resolved_fov_deg, static_cast<float>(director().evaluate_camera_shot().fov_deg));
    // The three lines are checked by their opening words, as the figures after them depend on the
    // current settings.
    EXPECT_EQ(camera_emblem_target_line(director()).rfind("Target(", 0), 0u);
    EXPECT_EQ(camera_emblem_receipts_line(director()).rfind("Tracker Receipts: Sprint ", 0), 0u);
    EXPECT_EQ(camera_emblem_development_line(director()).rfind("Dev: +", 0), 0u);
}

TEST_F(CameraEmblemTab, StageLoadsTheStadiumOnceAndReplacesItsPreview) {
    // Starts on another template with the live view on, so that both the move to the stadium and
    // the switch out of the live view can be seen.
    document.current_template = static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity);
    document.scene = build_project_template(ProjectTemplate::OpenWorldCity, streamer);
    live_view = true;
    lab::LabStageTarget target = stage_target();
    // The returned count is the one quoted in the status text, so it is kept for both messages.
    const std::size_t n = lab::stage_column_lab(camera_emblem_steps(lab()), tab().status, target, Language::English);
    EXPECT_GT(n, 0u);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(live_view);
    EXPECT_EQ(tab().status.text, "[09:05:03] Staged 3D camera eye/target sightline & 3D club emblem showcase (" +
                                     std::to_string(n) + " objs)");
    // Counts by the preview's tag and reads the scene at the time of the call, so it can be used
    // again after the second staging.
    const auto tagged = [&] {
        std::size_t count = 0;
        for (const Entity& e : document.scene.entities) count += e.tag == jov::kCamEmblemSceneTag;
        return count;
    };
    const std::size_t once = tagged();
    // The total is kept beside the tagged count, so leftovers without the tag would show up too.
    const std::size_t entities = document.scene.entities.size();
    lab::LabStageTarget again = stage_target();
    lab::stage_column_lab(camera_emblem_steps(lab()), tab().status, again, Language::Turkish);
    EXPECT_EQ(tagged(), once);
    EXPECT_EQ(document.scene.entities.size(), entities);
    // The second message quotes the first count again: a repeated staging places the same number
    // of objects.
    EXPECT_EQ(tab().status.text, "[09:05:03] 3B stadyuma kamera göz/hedef ışınları ve 3B kulüp arması kuruldu (" +
                                     std::to_string(n) + " objs)");
}

TEST_F(CameraEmblemTab, SyncAndOpenReportWhatHappened) {
    struct Row {
        bool save_ok;
        bool tr;
        bool ok;
        const char* text;
    };
    const Row rows[] = {
        {true, false, true, "[09:05:03] Synced Camera Geometry, 40x40 Crest & Zuzadere Vivi RPG to live QuorJOV"},
        {false, false, false, "[09:05:03] Failed to save workspace"},
        {false, true, false, "[09:05:03] Workspace diske yazılamadı"},
    };
    for (const Row& row : rows) {
        // A new recorder per row keeps the command count below at one for each sync.
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        EXPECT_EQ(lab::sync_column_lab(camera_emblem_steps(lab()),
                                       tab().status, rec.link(), language_of(row.tr)), row.save_ok);
        ASSERT_EQ(rec.commands.size(), 1u);  // queued whatever the save did
        EXPECT_EQ(rec.commands[0].first, "apply_camera_emblem_life");
        // The expected text is built after the sync, from the record as the sync left it.
        EXPECT_EQ(rec.commands[0].second, camera_emblem_payload(record()));
        EXPECT_EQ(tab().status.ok, row.ok);
        EXPECT_EQ(tab().status.text, row.text);
    }
    RecordedLink rec;
    const std::string route = lab::open_column_lab(camera_emblem_steps(lab()),
                                                   tab().status, rec.link(), Language::English);
    EXPECT_EQ(route, jov::build_camera_emblem_route(group()));
    // The returned route must also have gone out over the link, exactly once.
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
    EXPECT_EQ(tab().status.text, "[09:05:03] Opened camera/life screen: " + route);
}

}  // namespace
}  // namespace quor::editor
