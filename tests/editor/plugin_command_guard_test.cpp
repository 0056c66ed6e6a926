// The unsaved-changes guard in front of every plugin command's template load.

#include <string>
#include <vector>

#include "editor/features/football_operations.h"
#include "editor/labs/lab_kit.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_live_game.h"
#include "editor/workspace_bridge.h"
#include "editor/commands/plugin_commands.h"
#include "editor/shell/studio_shell.h"
#include "engine/world/scene_templates.h"
#include "jov/directors/director_registry.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/document_setup.h"
#include "tests/editor/plugin_commands_fixture.h"

namespace quor::editor {
namespace {

using testing::PluginCommandsTest;

// --- the unsaved-changes guard in front of every command's template load --------------------------------

// The template a command loads when no football venue (or, for some, not exactly its venue) shows: every command
// that builds into or loads a scene, the directors' staging commands from the registry the dispatcher reads.
struct LoadingCommand {
    std::string_view plugin;
    std::string command;
    ProjectTemplate venue;
    bool changes_scene;  ///< on its venue the command changes the scene (one undo step), else it only shows it
};

std::vector<LoadingCommand> loading_commands() {
    std::vector<LoadingCommand> rows = {
        {kArenaBuilderPluginId, "load_stadium_3d", ProjectTemplate::FootballStadium, false},
        {kArenaBuilderPluginId, "load_hali_saha_3d", ProjectTemplate::FiveVsFiveCage, false},
        {kArenaBuilderPluginId, "load_facility_campus_3d", ProjectTemplate::ClubFacilityCampus, false},
        {kArenaBuilderPluginId, "upgrade_stadium_3d", ProjectTemplate::FootballStadium, true},
        {kArenaBuilderPluginId, "test_goal_net_shot", ProjectTemplate::FootballStadium, false},
        {kArenaBuilderPluginId, "apply_studio_kits_3d", ProjectTemplate::FootballStadium, true},
        // The wave moves the crowd's instances, which the scene's file does not hold: nothing to save.
        {kArenaBuilderPluginId, "trigger_mexican_wave", ProjectTemplate::FootballStadium, false},
        {kArenaBuilderPluginId, "capture_3d_replay_clip", ProjectTemplate::FootballStadium, false},
        {kArenaBuilderPluginId, "snap_tele_broadcast_cam", ProjectTemplate::FootballStadium, false},
        {kArticulationPluginId, "spawn_3d_rig_mannequin", ProjectTemplate::FootballStadium, true},
        {kArticulationPluginId, "stage_aerial_gk_pose_3d", ProjectTemplate::FootballStadium, true},
        {kArticulationPluginId, "play_freekick_choreo_3d", ProjectTemplate::FootballStadium, true},
    };
    for (const jov::DirectorEntry& entry : jov::director_registry()) {
        if (entry.staging_command.empty()) continue;
        const ProjectTemplate venue = entry.venue == jov::StagingVenue::ClubCampus ? ProjectTemplate::ClubFacilityCampus
                                                                                   : ProjectTemplate::FootballStadium;
        rows.push_back({kArenaBuilderPluginId, std::string(entry.staging_command), venue, true});
    }
    return rows;
}

const LoadingCommand* find_loading(const std::vector<LoadingCommand>& rows, std::string_view plugin, std::string_view command) {
    for (const LoadingCommand& row : rows)
        if (row.plugin == plugin && row.command == command) return &row;
    return nullptr;
}

class GuardedCommandsTest : public PluginCommandsTest {
protected:
    GuardedCommandsTest() {
        setup_plugin_command_dispatcher(state, plugins, nullptr,
                                        [this] { return lab::studio_stage_target(state, &shell, nullptr); });
    }
    // `tpl` loaded, then an edit of the user's that is not saved.
    void load_with_unsaved_edit(ProjectTemplate tpl) {
        state.load_template(tpl);
        change_scene(state.document, [&] { state.document.scene.spawn("Unsaved edit", Transform64{}); });
        ASSERT_TRUE(unsaved(state.document));
    }
    StudioShell shell;
};

// Over unsaved work every command that would load a template hands the load to the guard and does nothing else,
// answering the held text; every other declared command loads nothing and asks the guard nothing.
TEST_F(GuardedCommandsTest, OverUnsavedWorkNoCommandLoadsATemplatePastTheGuard) {
    const std::vector<LoadingCommand> loading = loading_commands();
    std::size_t held = 0;
    for (const ProjectTemplate before : {ProjectTemplate::BlankSandbox, ProjectTemplate::ClubFacilityCampus}) {
        for (const auto& record : std::vector<PluginRecord>(plugins.manager.plugins)) {
            for (const auto& command : record.manifest.commands) {
                for (const bool turkish : {false, true}) {
                    SCOPED_TRACE(command.id + " from template " + std::to_string(int(before)) + (turkish ? " tr" : " en"));
                    state.language = language_of(turkish);
                    load_with_unsaved_edit(before);
                    state.session.live_view = true;
                    const std::string scene = state.document.scene.to_json_pretty();
                    const std::size_t steps = undo_steps(state.document);
                    const std::uint64_t requests = shell.guard.requests;
                    const auto r = send(record.manifest.id, command.id);
                    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(before));
                    EXPECT_TRUE(unsaved(state.document));
                    // Neither template is a football venue, and a loaded campus is built afresh: every loading
                    // command asks from both.
                    const LoadingCommand* row = find_loading(loading, record.manifest.id, command.id);
                    if (row == nullptr) {
                        EXPECT_EQ(shell.guard.requests, requests);
                        EXPECT_FALSE(state.modals.show_unsaved_guard);
                        continue;
                    }
                    ++held;
                    EXPECT_FALSE(r.ok);
                    EXPECT_EQ(r.message, turkish ? lab::kStageHeld.tr : lab::kStageHeld.en);
                    EXPECT_EQ(state.document.scene.to_json_pretty(), scene);
                    EXPECT_EQ(undo_steps(state.document), steps);
                    EXPECT_TRUE(state.session.live_view);
                    EXPECT_EQ(shell.guard.requests, requests + 1);
                    EXPECT_TRUE(state.modals.show_unsaved_guard);
                    EXPECT_EQ(shell.guard.pending_action, PendingDirtyAction::LoadTemplate);
                    EXPECT_EQ(shell.guard.pending_template, row->venue);
                    cancel_pending_dirty_action(state.modals, shell.guard);
                }
            }
        }
    }
    EXPECT_EQ(held, 2u * 2u * loading.size());
}

// Without unsaved work the same commands load their venue at once; on it, one that changes the scene is one undo
// step that leaves the scene unsaved, and one undo brings back the scene from before it.
TEST_F(GuardedCommandsTest, WithoutUnsavedWorkEachCommandStagesAsOneUndoStep) {
    for (const LoadingCommand& row : loading_commands()) {
        SCOPED_TRACE(row.command);
        state.load_template(ProjectTemplate::BlankSandbox);
        ASSERT_FALSE(unsaved(state.document));
        auto r = send(row.plugin, row.command);
        EXPECT_TRUE(r.ok) << r.message;
        EXPECT_EQ(shell.guard.requests, 0u);
        EXPECT_FALSE(state.modals.show_unsaved_guard);
        EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(row.venue));

        // Again on the loaded venue, saved.
        state.load_template(row.venue);
        const std::string before = state.document.scene.to_json_pretty();
        r = send(row.plugin, row.command);
        EXPECT_TRUE(r.ok) << r.message;
        EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(row.venue));
        if (!row.changes_scene) {
            EXPECT_FALSE(can_undo(state.document));
            EXPECT_FALSE(unsaved(state.document));
            continue;
        }
        EXPECT_EQ(undo_steps(state.document), 1u);
        EXPECT_TRUE(unsaved(state.document));
        state.undo();
        EXPECT_EQ(state.document.scene.to_json_pretty(), before);
    }
    // The in-place restyles of what is loaded are undo steps too.
    state.load_template(ProjectTemplate::FootballStadium);
    const std::string stadium = state.document.scene.to_json_pretty();
    EXPECT_TRUE(send(kArenaBuilderPluginId, "cycle_match_ball_style").ok);
    EXPECT_EQ(undo_steps(state.document), 1u);
    EXPECT_TRUE(unsaved(state.document));
    state.undo();
    EXPECT_EQ(state.document.scene.to_json_pretty(), stadium);
}

// The guard's "continue without saving" runs the load it holds; the command, sent again, then stages.
TEST_F(GuardedCommandsTest, AHeldLoadRunsWhenTheGuardIsAnswered) {
    load_with_unsaved_edit(ProjectTemplate::OpenWorldCity);
    EXPECT_FALSE(send(kArticulationPluginId, "spawn_3d_rig_mannequin").ok);
    set_unsaved(state.document, false);  // discarded
    execute_pending_dirty_action(state, shell);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(state.modals.show_unsaved_guard);
    EXPECT_TRUE(send(kArticulationPluginId, "spawn_3d_rig_mannequin").ok);
}

}  // namespace
}  // namespace quor::editor
