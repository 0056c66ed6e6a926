// Every lab button that loads a football venue before it stages, dresses or plays: away from a venue with unsaved
// scene work, the load goes to the studio's unsaved-changes guard (which asks, and loads when told to), the scene
// and the view stay as they were, and the tab says why, in its own status form. On a football venue nothing needs
// loading, so the same buttons work over unsaved work.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/features/football_stage.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/anim_tuning_tab.h"
#include "editor/lab_tabs/ball_training_tab.h"
#include "editor/lab_tabs/calendar_replay_tab.h"
#include "editor/lab_tabs/camera_assist_tab.h"
#include "editor/lab_tabs/character_motion_tab.h"
#include "editor/lab_tabs/choreo_tab.h"
#include "editor/lab_tabs/competition_kit_tab.h"
#include "editor/lab_tabs/crowd_char_tab.h"
#include "editor/lab_tabs/football_life_online_session_tab.h"
#include "editor/lab_tabs/gamepad_settlement_tab.h"
#include "editor/lab_tabs/manager_discipline_tab.h"
#include "editor/lab_tabs/match_audio_control_palette_tab.h"
#include "editor/lab_tabs/morale_tutorial_clock_tab.h"
#include "editor/lab_tabs/play_style_adapter_tab.h"
#include "editor/lab_tabs/realism_replay_tab.h"
#include "editor/lab_tabs/route_menu_pad_dialogue_tab.h"
#include "editor/lab_tabs/stadium_architect_tab.h"
#include "editor/lab_tabs/stadium_tab.h"
#include "editor/lab_tabs/tactics_board_tab.h"
#include "editor/lab_tabs/tactics_v3_tab.h"
#include "editor/labs/anim_tuning_lab.h"
#include "editor/labs/character_motion_lab.h"
#include "editor/labs/football_life_online_session_lab.h"
#include "editor/labs/gamepad_settlement_lab.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/manager_discipline_lab.h"
#include "editor/labs/match_audio_control_palette_lab.h"
#include "editor/labs/morale_tutorial_clock_lab.h"
#include "editor/labs/play_style_adapter_lab.h"
#include "editor/labs/realism_replay_lab.h"
#include "editor/labs/route_menu_pad_dialogue_lab.h"
#include "editor/labs/tactics_v3_lab.h"
#include "editor/shell/cockpit_operations.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_shell.h"
#include "engine/world/scene_templates.h"
#include "jov/motion/choreography_player.h"
#include "tests/document_setup.h"
#include "tests/lab_tabs/lab_tabs_fixture.h"

namespace quor::editor {
namespace {

using testing::LabTabTest;

// The English sentence without its clock stamp. Tabs put the stamp in front, as "[09:05:03] Save
// or discard...", or behind, as "... first (09:05:03)", so each test builds the full text it
// expects and compares all of it. The Turkish wording is spelled out where it is checked.
constexpr const char* kHeld = "Save or discard scene changes first";

/// One button: what it does with the guarded stage target (its own target or the studio's parts), and the status
/// it reports into.
struct GuardRow {
    // Goes into the failure trace, so a failed check in the shared loop names the button it came
    // from.
    const char* name;
    // Run once away from a venue and, unless the caller opts out, a second time on the cage. The
    // target is a new local object for each press, so a row must not hold on to it.
    std::function<void(lab::LabStageTarget&)> press;
    // Called after the press instead of being read when the table is built, because some tabs keep
    // their status in their lab module and others write into a variable of the test.
    std::function<lab::LabStatus()> status;
    // A bare pointer: the string behind it has to outlive the expect_guarded call, which is why
    // the tests keep the full text in a local variable. The comparison is by content.
    const char* held_text;  ///< the status after a held load
};

// Fixture for the guard tests. The rows of a test share one studio state from the base class, so
// leave_scene puts back the scene and the flags before a press, while directors, workspace groups
// and tab statuses carry over from row to row.
class StageGuard : public LabTabTest {
protected:
    /// The scene as a user left it: a venue (or not), an entity of their own, unsaved, the live game shown.
    void leave_scene(ProjectTemplate loaded) {
        // The load has to come first: it puts a template's scene in the document and leaves it
        // without unsaved changes, so an entity or an unsaved flag set earlier would not survive
        // it.
        state.load_template(loaded, nullptr);
        state.document.scene.spawn("my-unsaved-work", Transform64{});
        // Set by hand, so the precondition does not depend on whether a direct spawn into the
        // scene counts as an edit.
        set_unsaved(state.document, true);
        // Starts as true so that a press which switches the view away is noticed by the check
        // after it.
        state.session.live_view = true;
        // The state outlives the row, and a held press leaves this flag raised. Without clearing
        // it, the cage half would find the question left by the city half and fail.
        state.modals.show_unsaved_guard = false;
    }
    // Looks for the marker entity by name. A template load that went through would replace the
    // scene and lose it, so finding it shows that the user's scene is still there; other entities
    // may have been added by a stage.
    bool work_kept() const {
        for (const Entity& e : state.document.scene.entities)
            if (e.name == "my-unsaved-work") return true;
        return false;
    }

    /// Each row pressed over unsaved work away from a venue: the guard asks for the stadium, nothing changes, the
    /// tab says so; then each row pressed over unsaved work on the 5v5 cage: no question, the work stays.
    void expect_guarded(const std::vector<GuardRow>& rows, bool kept_on_venue = true) {
        // The rows run in order on the same state. The trace, the two shells and the two targets
        // belong to one pass of the loop.
        for (const GuardRow& row : rows) {
            SCOPED_TRACE(row.name);
            // The city is the scene that is not a football venue, so the buttons under test have
            // to ask for a load here.
            leave_scene(ProjectTemplate::OpenWorldCity);
            // A new shell per press starts with no request from an earlier row, so the pending
            // action and template checked below must come from this press.
            StudioShell shell;
            lab::LabStageTarget target = lab::studio_stage_target(state, &shell, nullptr);
            // Set before the press because the venue scene row hands this shell to the button, and
            // its status is read from the same shell afterwards.
            shell_ = &shell;
            row.press(target);
            // The document stores the template as a byte, hence the cast. This check and the
            // marker entity together show that the load was put off: the first catches a changed
            // template, the second a replaced scene.
            EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity));
            EXPECT_TRUE(work_kept());
            EXPECT_TRUE(state.session.live_view);
            EXPECT_TRUE(state.modals.show_unsaved_guard);
            // Raising the question is not enough. The guard must also remember what to do once it
            // is answered: a template load, and of the stadium, not the cage, even though the cage
            // would also serve many of these buttons.
            EXPECT_EQ(shell.guard.pending_action, PendingDirtyAction::LoadTemplate);
            EXPECT_EQ(shell.guard.pending_template, ProjectTemplate::FootballStadium);
            // Taken as a copy, so the flag and the text are checked from the same report.
            const lab::LabStatus status = row.status();
            EXPECT_FALSE(status.ok);
            EXPECT_EQ(status.text, row.held_text);

            // Buttons that need the stadium itself, or that load whatever the scene is, stop here,
            // as the cage does not spare them the load.
            if (!kept_on_venue) continue;
            // Second half: the same unsaved work, but on a venue. The scene, the flags and the
            // shell are all set up again, so nothing of the held press reaches it.
            leave_scene(ProjectTemplate::FiveVsFiveCage);
            StudioShell venue_shell;
            lab::LabStageTarget venue = lab::studio_stage_target(state, &venue_shell, nullptr);
            shell_ = &venue_shell;
            row.press(venue);
            // The button has to work with the cage as it stands; swapping it for the stadium would
            // be a load over unsaved work.
            EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
            EXPECT_TRUE(work_kept());
            EXPECT_FALSE(state.modals.show_unsaved_guard);
            // The text of a normal press differs from tab to tab, so the shared loop rules out the
            // held text and leaves the exact words open.
            EXPECT_NE(row.status().text, row.held_text);
        }
    }

    // Points at a local of expect_guarded, so it is valid inside a row's press and status
    // functions and must not be read once the call has returned.
    StudioShell* shell_ = nullptr;  ///< the shell of the press under way
};

// Covers the buttons that report into the status kept in their own lab module. Nine rows go
// through stage_column_lab, which takes the steps of the lab, the status and the target; the
// adapter and tactics rows call their tab's own function. All of them must end in the same held
// text.
TEST_F(StageGuard, TheColumnAndCollapsingTabsOwnStageButtonsAsk) {
    LabSet& labs = *state.labs;
    auto& w = state.features.jov_workspace;
    // A lab joins the module's director with the matching group in the workspace. These are built
    // once and used for both presses of a row, so changes made by the first press are still there
    // at the second.
    const RealismReplayLab realism{labs.director<jov::MatchRealismReplayHapticsDirector>(), w.realism_replay};
    const AudioPaletteLab palette{labs.director<jov::MatchAudioControlPaletteDirector>(), w.audio_control_palette};
    const GamepadSettlementLab gamepad{labs.director<jov::GamepadFriendlySettlementDirector>(), w.gamepad_friendly_settlement};
    GamepadSettlementTabState& gamepad_tab = labs.get<labs::GamepadSettlementModule>().tab;
    const AnimTuningLab rig{labs.director<jov::SkeletalAnimTuningDirector>(), w.anim_tuning};
    AnimTuningTabState& rig_tab = labs.get<labs::AnimTuningModule>().tab;
    const CharacterMotionLab motion{labs.director<jov::CharacterMotionMorphDirector>(), w.character_motion_morph};
    const MoraleTutorialLab morale{labs.director<jov::MoraleTutorialClockDirector>(), w.morale_tutorial_clock};
    MoraleTutorialTabState& morale_tab = labs.get<labs::MoraleTutorialClockModule>().tab;
    // This lab takes two parts of its group, the config and what is shown, where the others here
    // take the group as a whole.
    const FootballLifeSessionLab session{labs.director<jov::ZuzadereViviStorageOnlineSessionDirector>(), w.zuzadere_vivi_online_session.config,
                                         w.zuzadere_vivi_online_session.shown};
    const RouteMenuPadLab route{labs.director<jov::RouteMenuPadDialogueDirector>(), w.route_menu_pad_dialogue};
    const PlayStyleAdapterLab adapter{labs.director<jov::PlayerPlayStyleAdapterDirector>(), w.play_style_adapter};
    PlayStyleAdapterTabState& adapter_tab = labs.get<labs::PlayStyleAdapterModule>().tab;
    // These tabs put the clock in front. The time is compared literally, so the test relies on a
    // clock that stands at 09:05:03.
    const std::string held = std::string("[09:05:03] ") + kHeld;
    // Borrowed from the string above, which lives until the end of the test and so outlasts the
    // rows that point at it.
    const char* text = held.c_str();
    // The functions capture by reference. That holds because the whole table is used up inside
    // this call, while the labs and tab states are still in scope.
    expect_guarded({
        {"realism", [&](lab::LabStageTarget& t) { lab::stage_column_lab(realism_replay_steps(realism),
                                                                        labs.get<labs::RealismReplayModule>().tab.status, t, Language::English); },
         [&] { return labs.get<labs::RealismReplayModule>().tab.status; }, text},
        {"audio palette", [&](lab::LabStageTarget& t) { lab::stage_column_lab(audio_palette_steps(palette),
                                                                              state.labs->get<labs::MatchAudioControlPaletteModule>().tab.status, t, Language::English); },
         [&] { return state.labs->get<labs::MatchAudioControlPaletteModule>().tab.status; }, text},
        {"gamepad",
         [&](lab::LabStageTarget& t) {
             // The steps are made anew for each press, while the status they report into stays the
             // module's own, which is what the row's second function reads.
             lab::stage_column_lab(gamepad_settlement_steps(gamepad), gamepad_tab.status, t, Language::English);
         },
         [&] { return gamepad_tab.status; }, text},
        {"rig", [&](lab::LabStageTarget& t) { lab::stage_column_lab(anim_tuning_steps(rig, rig_tab), rig_tab.status, t,
                                                                    Language::English); },
         [&] { return rig_tab.status; }, text},
        {"character motion",
         [&](lab::LabStageTarget& t) { lab::stage_column_lab(character_motion_steps(motion),
                                                             labs.get<labs::CharacterMotionModule>().tab.status, t, Language::English); },
         [&] { return labs.get<labs::CharacterMotionModule>().tab.status; }, text},
        {"morale", [&](lab::LabStageTarget& t) { lab::stage_column_lab(morale_tutorial_steps(morale),
                                                                       morale_tab.status, t, Language::English); },
         [&] { return morale_tab.status; }, text},
        {"session", [&](lab::LabStageTarget& t) { lab::stage_column_lab(fl_session_steps(session),
                                                                        state.labs->get<labs::FootballLifeOnlineSessionModule>().tab.status, t, Language::English); },
         [&] { return state.labs->get<labs::FootballLifeOnlineSessionModule>().tab.status; }, text},
        {"route menu", [&](lab::LabStageTarget& t) { lab::stage_column_lab(route_menu_pad_steps(route),
                                                                           state.labs->get<labs::RouteMenuPadDialogueModule>().tab.status, t, Language::English); },
         [&] { return state.labs->get<labs::RouteMenuPadDialogueModule>().tab.status; }, text},
        {"manager", [&](lab::LabStageTarget& t) { lab::stage_column_lab(manager_brain_steps(manager(), state.labs->get<labs::ManagerDisciplineModule>().tab),
                                                                        state.labs->get<labs::ManagerDisciplineModule>().tab.status, t, Language::English); },
         [&] { return state.labs->get<labs::ManagerDisciplineModule>().tab.status; }, text},
        {"adapter", [&](lab::LabStageTarget& t) { apply_adapter_squad(adapter, adapter_tab, t, Language::English); },
         [&] { return adapter_tab.status; }, text},
        {"tactics v3",
         [&](lab::LabStageTarget& t) {
             // The tactics button also needs a match moment to stage. The load is held before any
             // of it is placed, so the same moment serves both halves of the row.
             stage_tactics_v3(tactics(), state.labs->get<labs::TacticsV3Module>().tab, t, jov::TacticalMacroMomentV3::SettledAttack, Language::English);
         },
         [&] { return state.labs->get<labs::TacticsV3Module>().tab.status; }, text},
    });
    // The message follows the language.
    leave_scene(ProjectTemplate::OpenWorldCity);
    // A separate shell and target are enough here, since the press below does not go through
    // shell_.
    StudioShell shell;
    lab::LabStageTarget target = lab::studio_stage_target(state, &shell, nullptr);
    // The module's status still holds the text of the English rows, so the check below passes only
    // if this press writes it again.
    lab::stage_column_lab(realism_replay_steps(realism), labs.get<labs::RealismReplayModule>().tab.status, target, Language::Turkish);
    // The stamp keeps its form and place in both languages; the sentence behind it is what
    // changes.
    EXPECT_EQ(labs.get<labs::RealismReplayModule>().tab.status.text, "[09:05:03] Önce sahnedeki değişiklikleri kaydedin ya da atın");
}

// Covers buttons that write into a status handed to them by the caller. Besides the usual checks,
// two counters watch the callbacks of the ball and camera labs, so a held press that skipped the
// load but still did its side work would be found.
TEST_F(StageGuard, TheSelfDrawnTabsBallBoardCameraAndReplayButtonsAsk) {
    FootballFeatures& f = state.features;
    // Runs across both halves of the rows that use the ball lab. Four presses reach it, two held
    // and two on the cage, so a rebuild during a held press would push the total past the two
    // expected.
    int ball_rebuilds = 0;
    const BallTrainingLab ball{f.jov_workspace.ball_training, f.workspace_revision, [&] { ++ball_rebuilds; }};
    int framed = 0;
    // The last argument is the framing callback. Its flag is ignored, as the test counts calls and
    // not the kind of framing.
    const CameraAssistLab camera{f.jov_workspace.camera_rig, f.jov_workspace.gameplay_control,
                                 f.jov_workspace.studio_bridge.game_speed_gear, f.broadcast_camera_live_follow,
                                 f.workspace_revision, [&](bool) { ++framed; }};
    // The replay lab draws on several directors that are shared between features, so they are
    // taken from the studio's own set and not from a lab module.
    SharedDirectors& d = *f.shared;
    const CalendarReplayLab replay{d.career_calendar,        f.replay,          f.jov_workspace.calendar_replay,
                                   f.jov_workspace.replay_moment, d.player_development, f.jov_workspace.player_development,
                                   d.stadium_architect_director, d.career_match_sim};
    // One variable serves all five rows, which is why a press is preceded by a reset.
    lab::LabStatus status;
    const std::string end = std::string(kHeld) + " (09:05:03)";
    // Among these rows the replay tab alone puts the clock in front; the other four put it behind.
    const std::string front = std::string("[09:05:03] ") + kHeld;
    // Starts from success with a text of its own. A held press that reported nothing would leave
    // ok at true and "before" as the text, and both checks would fail, instead of passing on what
    // an earlier row had left.
    const auto reset = [&] { status = lab::LabStatus{true, "before"}; };
    expect_guarded({
        {"ball style", [&](lab::LabStageTarget& t) { reset(); apply_ball_to_arena(ball, t, status, Language::English); },
         [&] { return status; }, end.c_str()},
        {"drill", [&](lab::LabStageTarget& t) { reset(); stage_drill(ball, t, status, Language::English); }, [&] { return status; },
         end.c_str()},
        {"board", [&](lab::LabStageTarget& t) { reset(); apply_tactics_board_shape(board(), t, status, Language::English); },
         [&] { return status; }, end.c_str()},
        {"camera", [&](lab::LabStageTarget& t) { reset(); snap_camera_assist(camera, t, 42.0f, status, Language::English); },
         [&] { return status; }, end.c_str()},
        {"replay",
         [&](lab::LabStageTarget& t) {
             // Has to run before the capture, since afterwards it would wipe the report under
             // test.
             reset();
             capture_replay_clip(replay, t, state.viewport.camera, status, Language::English);
         },
         [&] { return status; }, front.c_str()},
    });
    // Held presses neither rebuilt the ball away from the venue nor framed the camera there.
    EXPECT_EQ(ball_rebuilds, 2);  // the style and the drill on the cage only
    // The camera row is pressed twice and the cage press is the one that may frame: 0 from the
    // city plus 1 from the cage.
    EXPECT_EQ(framed, 1);         // the snap on the cage only
}

// Covers buttons whose lab carries the stage target as a pointer, along with the choreography
// player and the venue scene button. The rows are split over four calls by what the cage means to
// them: the first two calls run both halves, the last two stop after the city.
TEST_F(StageGuard, TheStadiumKitTifoArchitectChoreographyAndVenueSceneButtonsAsk) {
    // Reads shell_ when it is called, not when it is made, because expect_guarded points it at a
    // new shell for each press.
    const auto studio_line = [this] { return lab::studio_status(*shell_); };
    lab::LabStatus status;
    const std::string end = std::string(kHeld) + " (09:05:03)";
    expect_guarded({
        {"stadium bake",
         [&](lab::LabStageTarget& t) {
             // The lab is put together inside the press because it holds the address of the
             // target, which is different each time and gone after the row.
             bake_stadium_pitch(
                 StadiumLab{football_stage(state), state.features.jov_workspace.stadium_environment, nullptr, &t, {}},
                 status, Language::English);
         },
         [&] { return status; }, end.c_str()},
        {"stadium apply",
         [&](lab::LabStageTarget& t) {
             apply_stadium_to_scene(
                 StadiumLab{football_stage(state), state.features.jov_workspace.stadium_environment, nullptr, &t, {}},
                 status, Language::English);
         },
         [&] { return status; }, end.c_str()},
        {"test shot",
         [&](lab::LabStageTarget& t) {
             fire_stadium_test_shot(
                 StadiumLab{football_stage(state), state.features.jov_workspace.stadium_environment, nullptr, &t, {}},
                 status, Language::English);
         },
         [&] { return status; }, end.c_str()},
        {"kits",
         [&](lab::LabStageTarget& t) {
             // Kits are dressed through a smaller lab than the stadium rows, but the target inside
             // it leads to the same guard and the same held text.
             dress_3d_squad(CompetitionKitLab{football_stage(state), nullptr, &t}, status, Language::English);
         },
         [&] { return status; }, end.c_str()},
    });
    // The choreography plays only once the stadium is there.
    expect_guarded({{"choreography",
                     [&](lab::LabStageTarget& t) {
                         // The player belongs to the shared features and could still be running
                         // from an earlier press. After this stop, a player that is running must
                         // have been started by the press below.
                         state.features.choreo_player.stop();
                         // This call returns a bool and fills no status, so the row builds one.
                         // Away from a venue it must return false with the player idle, which
                         // gives the held text; on the cage the player must be running, since an
                         // idle one would give the held text again and fail the check.
                         status.ok = play_choreo_3d(football_stage(state), nullptr, &t);
                         status.text = state.features.choreo_player.playing ? "playing" : end;
                     },
                     [&] { return status; }, end.c_str()}});
    // The tifo and the stadium build need the stadium itself: over the 5v5 cage they ask as well.
    expect_guarded({{"tifo",
                     [&](lab::LabStageTarget& t) {
                         // The false passed at the end of this call keeps the four rows to the
                         // city press.
                         apply_tifo_to_stadium(CrowdCharLab{football_stage(state),
                                                            state.features.jov_workspace.crowd_tifo,
                                                            state.features.jov_workspace.character_studio,
                                                            nullptr,
                                                            &t,
                                                            {}},
                                               status, Language::English);
                     },
                     [&] { return status; }, end.c_str()},
                    {"wave",
                     [&](lab::LabStageTarget& t) {
                         // The wave goes through the same lab as the tifo but is a button of its
                         // own, so it needs its own proof that it asks before it starts.
                         start_tifo_mexican_wave(CrowdCharLab{football_stage(state),
                                                              state.features.jov_workspace.crowd_tifo,
                                                              state.features.jov_workspace.character_studio,
                                                              nullptr,
                                                              &t,
                                                              {}},
                                                 status, Language::English);
                     },
                     [&] { return status; }, end.c_str()},
                    {"architect build",
                     [&](lab::LabStageTarget& t) {
                         // The architect lab also takes the club economy group beside its own. A
                         // held build must leave the scene as it was and report through the
                         // status.
                         build_stadium_into_scene(
                             StadiumArchitectLab{football_stage(state), state.features.jov_workspace.stadium_architect,
                                                 state.features.jov_workspace.club_economy, nullptr, &t},
                             status, Language::English);
                     },
                     [&] { return status; }, end.c_str()},
                    {"elite preset",
                     [&](lab::LabStageTarget& t) {
                         // The preset changes a setup and builds from it, so it reaches the
                         // stadium by another way than the plain build and is checked separately.
                         apply_stadium_elite_preset(
                             StadiumArchitectLab{football_stage(state), state.features.jov_workspace.stadium_architect,
                                                 state.features.jov_workspace.club_economy, nullptr, &t},
                             status, Language::English);
                     },
                     [&] { return status; }, end.c_str()}},
                   false);
    // The venue scene button loads the scene whatever is loaded, so it asks on a venue too.
    expect_guarded({{"venue scene",
                     [&](lab::LabStageTarget& t) { open_venue_scene_3d(state, *shell_, t); }, studio_line,
                     end.c_str()}},
                   false);
}

// The other side of the guard: with nothing unsaved the buttons stage at once. Each row loads a
// clean scene, presses, counts the undo steps, then undoes and compares the whole scene as text.
TEST_F(StageGuard, AStageIsOneUndoStepAndLeavesTheSceneUnsaved) {
    LabSet& labs = *state.labs;
    auto& w = state.features.jov_workspace;
    const RealismReplayLab realism{labs.director<jov::MatchRealismReplayHapticsDirector>(), w.realism_replay};
    const CharacterMotionLab motion{labs.director<jov::CharacterMotionMorphDirector>(), w.character_motion_morph};
    const AnimTuningLab rig{labs.director<jov::SkeletalAnimTuningDirector>(), w.anim_tuning};
    struct Row {
        // Goes into the failure trace, as the rows below share one loop.
        const char* name;
        // The template loaded before the press. The city row makes the button load its venue
        // first; the other rows start on a venue that already serves.
        ProjectTemplate loaded;
        std::function<void(lab::LabStageTarget&)> press;
        std::size_t undo_steps;  ///< a restage too is a step of its own (a dragged control's restages are one gesture)
    };
    const std::vector<Row> rows = {
        {"realism on the stadium", ProjectTemplate::FootballStadium,
         [&](lab::LabStageTarget& t) {
             lab::stage_column_lab(realism_replay_steps(realism), labs.get<labs::RealismReplayModule>().tab.status, t, Language::English);
         },
         1},
        {"motion on the cage", ProjectTemplate::FiveVsFiveCage,
         [&](lab::LabStageTarget& t) {
             lab::stage_column_lab(character_motion_steps(motion), labs.get<labs::CharacterMotionModule>().tab.status, t,
                                   Language::English);
         },
         1},
        {"realism away from a venue", ProjectTemplate::OpenWorldCity,
         [&](lab::LabStageTarget& t) {
             // Here the press both loads the stadium and stages on it, yet the count stays at 1:
             // the load adds no step of its own.
             lab::stage_column_lab(realism_replay_steps(realism), labs.get<labs::RealismReplayModule>().tab.status, t, Language::English);
         },
         1},
        {"tactics v3", ProjectTemplate::FootballStadium,
         [&](lab::LabStageTarget& t) {
             stage_tactics_v3(tactics(), state.labs->get<labs::TacticsV3Module>().tab, t, jov::TacticalMacroMomentV3::SettledAttack,
                              Language::English);
         },
         1},
        {"rig restage", ProjectTemplate::FootballStadium,
         [&](lab::LabStageTarget& t) { refresh_anim_mannequin(rig, labs.get<labs::AnimTuningModule>().tab, t); }, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Also gives the row a document with no unsaved changes, although the row before it ended
        // in edits and an undo.
        state.load_template(row.loaded, nullptr);
        // An ASSERT because the rest rests on it: with unsaved work the city row would be held by
        // the guard and stage nothing.
        ASSERT_FALSE(unsaved(state.document));
        StudioShell shell;
        lab::LabStageTarget target = lab::studio_stage_target(state, &shell, nullptr);
        row.press(target);
        // Holds for the city row too: a load over a saved scene has nothing to lose, so it goes
        // ahead without asking.
        EXPECT_FALSE(state.modals.show_unsaved_guard);
        EXPECT_TRUE(unsaved(state.document)) << "quitting now must ask";
        // The count is exact. Two steps would mean that one press takes two undos to take back,
        // and none that it cannot be taken back.
        EXPECT_EQ(undo_steps(state.document), row.undo_steps);
        if (row.undo_steps == 0) continue;
        // The one step goes back to the scene as it was before the stage (after any template load).
        const std::string staged = state.document.scene.to_json_pretty();
        // Copied before the undo, which uses the step up.
        const std::string before = last_undo_step(state.document)->scene;
        // Without this, a step that had recorded the scene after the stage would pass the
        // comparison below with nothing really undone.
        EXPECT_NE(staged, before);
        state.undo();
        EXPECT_EQ(state.document.scene.to_json_pretty(), before);
        // With its one step taken back, the document must have nothing further to undo. For the
        // city row this means undo ends at the freshly loaded venue and does not lead back to the
        // city.
        EXPECT_FALSE(can_undo(state.document));
    }
}

}  // namespace
}  // namespace quor::editor
