// The pull's steps once a document is loaded, as one table: their order, the groups they name, and for each step a
// case that a pull without that step fails.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/features/shared_directors.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/mind_manager_tactical_lab.h"
#include "editor/services/renderer_link.h"
#include "editor/workspace_bridge.h"
#include "engine/render/render_settings.h"
#include "jov/rules/match_ai/mind_manager_tactical_director.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/workspace_step_checks.h"

namespace quor::editor {
namespace {

using testing::step_words;

// The pull's order: the groups, the labs' directors (with the renderer's detail and the replay the calendar sets),
// the story and the articulation, the line-up, the revision, the home squad's identity, the away squad the venue
// names, then the studio views and the headline. A step left out, added or moved fails here.
TEST(WorkspacePullSteps, RunInTheOrderOfThePull) {
    testing::expect_step_order(workspace_pull_steps(), {
        "take every group",
        "set the lab directors",
        "set the renderer's level of detail",
        "set the replay from the calendar",
        "place the story",
        "show the articulation",
        "take the line-up",
        "take the revision",
        "name the home squad",
        "name the away squad",
        "show the club match-up",
        "show the broadcast atmosphere",
        "show the stadium environment",
        "play the audio mix",
        "play the studio audio",
        "show the match ball",
        "show the replay moment",
        "show the shoot-out",
        "show the scoreboard headline",
    });
}

// Every group a step says it reads or writes is a group of the document (or the header's revision, or the whole
// table), so the table cannot name a group that is not there.
TEST(WorkspacePullSteps, NameOnlyGroupsOfTheDocument) {
    std::set<std::string> groups;
    for (const jov::GroupLeaves& g : jov::workspace_group_leaves()) groups.insert(std::string(g.key));
    for (const WorkspacePullStep& step : workspace_pull_steps()) {
        for (std::string_view list : {step.reads, step.writes}) {
            if (list == "every group" || list == "every lab group") continue;
            for (const std::string& key : step_words(list))
                EXPECT_TRUE(groups.count(key) != 0 || key == "revision") << step.name << " names " << key;
        }
    }
}

/// One step's case: what the loaded document holds for it, and whether the studio shows that after the pull.
struct PullStepCase {
    std::string_view step;
    std::function<void(jov::JovProjectWorkspace&)> edit;
    std::function<bool(const EditorState&, const RenderSettings&)> took;
};

const std::vector<PullStepCase>& pull_step_cases() {
    static const std::vector<PullStepCase> cases = {
        // The studio reads the document's records themselves: the clip counts and the v3 flags have no copy beside.
        {"take every group",
         [](jov::JovProjectWorkspace& d) {
             d.club_override.secondary_hex = "#123456";
             d.animation_bank.total_clips = 120;
             d.v3_flags.home_off = {"press"};
         },
         [](const EditorState& s, const RenderSettings&) {
             const jov::JovProjectWorkspace& ws = s.features.jov_workspace;
             return ws.club_override.secondary_hex == "#123456" && ws.animation_bank.total_clips == 120 &&
                    ws.v3_flags.home_off == std::vector<std::string>{"press"};
         }},
        {"set the lab directors", [](jov::JovProjectWorkspace& d) { d.mind_manager_tactical.config.player_stat = 61; },
         [](const EditorState& s, const RenderSettings&) {
             return s.labs->director<jov::MindManagerTacticalAdapterDirector>().config.player_stat == 61;
         }},
        {"set the renderer's level of detail", [](jov::JovProjectWorkspace& d) { d.player_development.render_lod_bias = 1.75f; },
         [](const EditorState&, const RenderSettings& r) { return r.lod_bias == 1.75f; }},
        {"set the replay from the calendar", [](jov::JovProjectWorkspace& d) { d.calendar_replay.replay_angle = "spider_cam"; },
         [](const EditorState& s, const RenderSettings&) { return s.features.replay.angle == 4; }},
        {"place the story", [](jov::JovProjectWorkspace& d) { d.football_life.coach_trust = 77; },
         [](const EditorState& s, const RenderSettings&) { return s.features.shared->story_campaign.coach_trust == 77; }},
        {"show the articulation",
         [](jov::JovProjectWorkspace& d) { d.graphics_profile.secondary_articulation = !d.graphics_profile.secondary_articulation; },
         [](const EditorState& s, const RenderSettings&) {
             return s.plugins.secondary_articulation == !jov::JovProjectWorkspace{}.graphics_profile.secondary_articulation;
         }},
        {"take the line-up",
         [](jov::JovProjectWorkspace& d) {
             d.squad_lineup.formation = "3-5-2";
             d.squad_lineup.starters.assign(1, jov::SquadStarterSlotSnapshot{});
             d.squad_lineup.starters[0].name = "Ada Quill";
             d.tactics_v3.formation = "4-4-2";
         },
         [](const EditorState& s, const RenderSettings&) {
             return s.features.jov_workspace.tactics_v3.formation == "3-5-2" &&
                    s.features.lab_home_squad.players[0].name == "Ada Quill";
         }},
        {"take the revision", [](jov::JovProjectWorkspace& d) { d.revision = 7; },
         [](const EditorState& s, const RenderSettings&) { return s.features.workspace_revision == 7; }},
        {"name the home squad",
         [](jov::JovProjectWorkspace& d) {
             d.club_override.club_name = "Harbour FC";
             d.club_override.short_code = "HFC";
         },
         [](const EditorState& s, const RenderSettings&) { return s.features.lab_home_squad.name == "Harbour FC"; }},
        // The away side is the venue's away club, as the club catalogue's Apply dresses it.
        {"name the away squad", [](jov::JovProjectWorkspace& d) { d.venue_preset.away_club = "Northgate Harriers"; },
         [](const EditorState& s, const RenderSettings&) {
             return s.features.lab_away_squad.short_code == "NGH" && s.features.broadcast_hud.away_code == "NGH";
         }},
        {"show the club match-up", [](jov::JovProjectWorkspace&) {},
         [](const EditorState& s, const RenderSettings&) {
             return s.features.broadcast_hud.home_code == "HFC" && s.features.matchup_lower_third.starts_with("Harbour FC vs ");
         }},
        {"show the broadcast atmosphere", [](jov::JovProjectWorkspace& d) { d.broadcast_atmosphere.camera_preset = "pro"; },
         [](const EditorState& s, const RenderSettings&) {
             const jov::JovProjectWorkspace& ws = s.features.jov_workspace;
             const jov::BroadcastCameraRig rig = jov::BroadcastAtmosphereSnapshot::camera_rig_for_preset(
                 "pro", ws.broadcast_atmosphere.camera_zoom);
             return s.viewport.camera.distance == rig.distance_m && s.viewport.camera.fov_deg == rig.fov_deg;
         }},
        // The stadium environment comes after the atmosphere: the sky's fog is the environment's, and the atmosphere
        // group shows the environment's weather.
        {"show the stadium environment",
         [](jov::JovProjectWorkspace& d) {
             d.stadium_environment.weather = "snow-heavy";
             d.stadium_environment.time_of_day = "night";
             d.broadcast_atmosphere.weather = "rain";
         },
         [](const EditorState& s, const RenderSettings&) {
             const jov::JovProjectWorkspace& ws = s.features.jov_workspace;
             return s.document.scene.environment.fog_density == 0.0058f && ws.broadcast_atmosphere.weather == "snow" &&
                    ws.venue_preset.night_floodlights;
         }},
        // The studio audio comes after the mix: the language is the mix's as loaded, the mix then shows the
        // announcer's.
        {"play the audio mix",
         [](jov::JovProjectWorkspace& d) {
             d.audio_mix.music_theme = "synthwave";
             d.audio_mix.commentary_lang = "tr";
         },
         [](const EditorState& s, const RenderSettings&) {
             return s.gameplay.music_theme == 1 && s.language == Language::Turkish;
         }},
        {"play the studio audio",
         [](jov::JovProjectWorkspace& d) {
             d.studio_audio.announcer_language = "en";
             d.studio_audio.announcer_volume = 0.3f;
         },
         [](const EditorState& s, const RenderSettings&) {
             const jov::AudioMixSnapshot& mix = s.features.jov_workspace.audio_mix;
             return mix.commentary_lang == "en" && mix.commentary_gain == 0.3f;
         }},
        {"show the match ball", [](jov::JovProjectWorkspace& d) { d.ball.drag_coeff_base = 0.9f; },
         [](const EditorState& s, const RenderSettings&) {
             const float drag = s.features.jov_workspace.ball.drag_coeff_base;
             return drag != 0.9f && drag == s.features.lab_ball_config.drag_coeff_base;
         }},
        {"show the replay moment", [](jov::JovProjectWorkspace& d) { d.replay_moment.playhead_sec = 12.5f; },
         [](const EditorState& s, const RenderSettings&) {
             return s.features.jov_workspace.match_telemetry.replay_bookmark_sec == 12.5f;
         }},
        {"show the shoot-out",
         [](jov::JovProjectWorkspace& d) {
             d.penalty_shootout.active = true;
             d.penalty_shootout.home_kicks = {true};
             d.penalty_shootout.away_kicks = {false};
         },
         [](const EditorState& s, const RenderSettings&) {
             return s.features.shootout.active && s.features.shootout.home_kicks.size() == 1;
         }},
        {"show the scoreboard headline", [](jov::JovProjectWorkspace& d) { d.match_telemetry.home_shots = 4; },
         [](const EditorState& s, const RenderSettings&) {
             const FootballFeatures& f = s.features;
             return f.broadcast_hud.scoreboard_headline ==
                    f.jov_workspace.match_telemetry.format_scoreboard_headline("HFC", f.lab_away_squad.short_code);
         }},
    };
    return cases;
}

/// The document that holds every case's value.
jov::JovProjectWorkspace pull_case_document() {
    jov::JovProjectWorkspace doc;
    for (const PullStepCase& c : pull_step_cases()) c.edit(doc);
    return doc;
}

/// Whether each case holds after a pull of the case document through `steps`, in a fresh studio.
std::vector<bool> pull_cases_after(std::span<const WorkspacePullStep> steps) {
    (void)testing::test_home();
    const auto state = std::make_unique<EditorState>();
    RenderSettings settings;
    const RendererLink renderer{nullptr, &settings, nullptr};
    run_workspace_pull_steps(*state, pull_case_document(), &renderer, steps);
    std::vector<bool> held;
    for (const PullStepCase& c : pull_step_cases()) held.push_back(c.took(*state, settings));
    return held;
}

// Each step has its case, the whole pull gives every case, and the pull without a step loses that step's case:
// a step removed from the table, or one that stops doing its work, fails here.
TEST(WorkspacePullSteps, EachStepDoesItsWorkAndThePullWithoutItLosesIt) {
    std::vector<std::string_view> names;
    for (const PullStepCase& c : pull_step_cases()) names.push_back(c.step);
    testing::expect_each_step_does_its_work<WorkspacePullRun>(workspace_pull_steps(), names, &pull_cases_after);
}

}  // namespace
}  // namespace quor::editor
