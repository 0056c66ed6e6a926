// The football workspace bridge: the push that writes the studio's workspace groups to the file the web game
// reads, and the pull that takes a saved workspace back into the studio and its lab directors.
#include "editor/workspace_bridge.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/club_matchup.h"
#include "editor/editor_state.h"
#include "editor/features/shared_directors.h"
#include "editor/labs/workspace_lab_settings.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_log.h"
#include "editor/texts/ui_texts.h"
#include "editor/rules/workspace_appliers.h"
#include "engine/render/render_settings.h"
#include "jov/workspace/workspace_file.h"

namespace quor::editor {

namespace {

enum class WorkspaceBridgeText : std::uint8_t {
    QuorjovWorkspaceNotLoaded, QuorjovWorkspaceNotLoaded2, QuorjovWorkspaceNotLoaded3, QuorjovWorkspaceNotLoaded4,
    NoSavedQuorjovWorkspace, En
};
constexpr auto kWorkspaceBridgeTexts = text_table<WorkspaceBridgeText>({
    {WorkspaceBridgeText::QuorjovWorkspaceNotLoaded, "QuorJOV workspace not loaded: not a regular file (folder or device)",
     "QuorJOV çalışma alanı okunmadı: dosya değil (klasör veya aygıt)"},
    {WorkspaceBridgeText::QuorjovWorkspaceNotLoaded2, "QuorJOV workspace not loaded: the file could not be read",
     "QuorJOV çalışma alanı okunmadı: dosya okunamadı"},
    {WorkspaceBridgeText::QuorjovWorkspaceNotLoaded3, "QuorJOV workspace not loaded: the file is larger than 131072 bytes",
     "QuorJOV çalışma alanı okunmadı: dosya 131072 bayttan büyük"},
    {WorkspaceBridgeText::QuorjovWorkspaceNotLoaded4, "QuorJOV workspace not loaded: not JSON or its format is not DUDUDER_IZIVOVEZO_V1",
     "QuorJOV çalışma alanı okunmadı: JSON değil veya biçimi DUDUDER_IZIVOVEZO_V1 değil"},
    {WorkspaceBridgeText::NoSavedQuorjovWorkspace, "No saved QuorJOV workspace yet.",
     "Henüz kayıtlı QuorJOV çalışma alanı yok."},
    {WorkspaceBridgeText::En, "en", "tr"},
});

std::array<float, 3> rgb_of(const Vec3& colour) { return {colour.x, colour.y, colour.z}; }
Vec3 vec_of(const std::array<float, 3>& rgb) { return Vec3{rgb[0], rgb[1], rgb[2]}; }

/// The refused file's reason for the studio's status line, in the interface language.
std::string load_problem_text(jov::JovWorkspaceLoadError error, Language language) {
    using E = jov::JovWorkspaceLoadError;
    switch (error) {
        case E::NotRegular:
            return std::string(kWorkspaceBridgeTexts(WorkspaceBridgeText::QuorjovWorkspaceNotLoaded, language));
        case E::Unreadable:
            return std::string(kWorkspaceBridgeTexts(WorkspaceBridgeText::QuorjovWorkspaceNotLoaded2, language));
        case E::TooLarge:
            return std::string(kWorkspaceBridgeTexts(WorkspaceBridgeText::QuorjovWorkspaceNotLoaded3, language));
        case E::NotWorkspace:
            return std::string(kWorkspaceBridgeTexts(WorkspaceBridgeText::QuorjovWorkspaceNotLoaded4, language));
        case E::None:
        case E::Missing:
            break;
    }
    return std::string(kWorkspaceBridgeTexts(WorkspaceBridgeText::NoSavedQuorjovWorkspace, language));
}

}  // namespace

namespace {

/// The push's refreshes: each writes groups the studio's objects summarise, as the studio holds them now.
struct PushSteps {
    static void refresh_roster_fingerprint(EditorState& state) {
        const jov::ClubSquad& home = state.features.lab_home_squad;
        std::vector<std::string> names;
        names.reserve(home.players.size());
        for (const jov::PlayerProfile& p : home.players) names.push_back(p.name);
        state.features.jov_workspace.tactics_v3.roster_fingerprint = jov::TacticsV3Snapshot::compute_roster_fingerprint(names);
    }
    static void refresh_club_identity(EditorState& state) {
        const jov::ClubSquad& home = state.features.lab_home_squad;
        jov::ClubOverrideSnapshot& club = state.features.jov_workspace.club_override;
        club.club_name = home.name;
        club.short_code = home.short_code;
        club.primary_hex = jov::ClubOverrideSnapshot::rgb01_to_hex(rgb_of(home.kit_color));
        club.accent_hex = jov::ClubOverrideSnapshot::rgb01_to_hex(rgb_of(home.gk_kit_color));
    }
    /// A full line-up keeps its starters and takes the tactics' formation and the home squad's name; a shorter one is
    /// rebuilt from the home squad.
    static void refresh_line_up(EditorState& state) {
        const jov::ClubSquad& home = state.features.lab_home_squad;
        jov::JovProjectWorkspace& ws = state.features.jov_workspace;
        if (ws.squad_lineup.starters.size() > 10) {
            ws.squad_lineup.formation = ws.tactics_v3.formation;
            ws.squad_lineup.team_name = home.name;
        } else {
            const jov::SquadLineupSnapshot rebuilt = jov::SquadLineupSnapshot::from_club_squad(home, ws.tactics_v3.formation);
            ws.squad_lineup.team_name = rebuilt.team_name;
            ws.squad_lineup.formation = rebuilt.formation;
            ws.squad_lineup.starters = rebuilt.starters;
        }
    }
    static void refresh_commentary_language(EditorState& state) {
        state.features.jov_workspace.audio_mix.commentary_lang =
            std::string(kWorkspaceBridgeTexts(WorkspaceBridgeText::En, state.language));
    }
    /// The ball camera always; the speed only while a replay plays.
    static void refresh_replay_moment(EditorState& state) {
        FootballFeatures& f = state.features;
        f.jov_workspace.replay_moment.ball_cam = f.replay_ball_cam;
        if (f.replay.playing) f.jov_workspace.replay_moment.playback_speed = f.replay.speed;
    }
    /// Only a running shoot-out: a group read from the file stays while none runs.
    static void refresh_shootout(EditorState& state) {
        if (state.features.shootout.active) sync_shootout_snapshot_from_engine(state.features);
    }
    static void refresh_momentum(EditorState& state) { sync_momentum_from_studio_analytics(state.features); }
};

// Each step writes its own groups from the studio's objects; a step that reads a group runs after every step that
// writes it (the line-up reads the tactics' formation after the roster's fingerprint went into the tactics), so each
// reads its groups as refreshed. The lab groups are written as the studio holds them: a lab copies its director into
// its group with its own buttons before it pushes, and a value the group read from the file or took from the game
// stays.
constexpr WorkspacePushStep kWorkspacePushSteps[] = {
    {"refresh the roster fingerprint", "", "tacticsV3", &PushSteps::refresh_roster_fingerprint},
    {"refresh the club identity", "", "clubOverride", &PushSteps::refresh_club_identity},
    {"refresh the line-up", "tacticsV3", "squadLineup", &PushSteps::refresh_line_up},
    {"refresh the commentary language", "", "audioMix", &PushSteps::refresh_commentary_language},
    {"refresh the replay moment", "", "replayMoment", &PushSteps::refresh_replay_moment},
    {"refresh the shoot-out", "", "penaltyShootout", &PushSteps::refresh_shootout},
    {"refresh the momentum", "", "matchMomentum", &PushSteps::refresh_momentum},
};

}  // namespace

std::span<const WorkspacePushStep> workspace_push_steps() { return kWorkspacePushSteps; }

jov::JovProjectWorkspace workspace_push_document(EditorState& state, std::span<const WorkspacePushStep> steps) {
    for (const WorkspacePushStep& step : steps) step.run(state);
    // The document is built whole from the state: every group, a fresh header.
    jov::JovProjectWorkspace document = state.features.jov_workspace;
    document.project_name = jov::JovProjectWorkspace{}.project_name;
    document.source_app = "QuorGameStudio";
    return document;
}

jov::JovProjectWorkspace workspace_push_document(EditorState& state) {
    return workspace_push_document(state, kWorkspacePushSteps);
}

bool sync_push_jov_workspace(EditorState& state) {
    jov::JovProjectWorkspace document = workspace_push_document(state);
    // The counter saturates: a wrap to 0 would read back as revision 1. The push goes above the file's own
    // revision too (the game may have saved since the last pull), and the studio counts on from there.
    document.revision = state.features.workspace_revision < UINT32_MAX ? state.features.workspace_revision + 1 : UINT32_MAX;
    std::string error;
    const std::uint32_t written = jov::push_jov_workspace_atomic(jov::default_jov_workspace_file(), document, &error);
    const bool saved = written != 0;
    // The toast stays short; the log keeps the line that names the file and why.
    if (!saved) state.services.log.add(error);
    state.features.workspace_revision = saved ? written : document.revision;
    // The hook runs the fixed page event only while the live game is shown.
    if (saved && state.plugins.hooks.run_live_game_script) {
        state.plugins.hooks.run_live_game_script("window.dispatchEvent(new CustomEvent('quor-studio-workspace-updated'));");
    }
    state.toast(saved ? "DUDUDER_IZIVOVEZO_V1 -> QuorJOV synced!" : "Workspace sync failed");
    return saved;
}

bool sync_pull_jov_workspace(EditorState& state, const RendererLink* renderer, bool quiet) {
    jov::JovWorkspaceLoad load = jov::read_jov_workspace(jov::default_jov_workspace_file());
    if (!load.document) {
        state.features.workspace_pull_problem_en = load_problem_text(load.error, Language::English);
        state.features.workspace_pull_problem_tr = load_problem_text(load.error, Language::Turkish);
        state.features.workspace_pull_problem = load_problem_text(load.error, state.language);
        // Only a missing file is quiet; a refused one always says why.
        if (!quiet || load.error != jov::JovWorkspaceLoadError::Missing)
            state.services.log.toast_in_both(state.features.workspace_pull_problem_en,
                                             state.features.workspace_pull_problem_tr, is_turkish(state.language));
        return false;
    }
    state.features.workspace_pull_problem.clear();
    // What the pull dresses on the scene (the match restarted, the clubs, the venue) is one change of it.
    const SceneChangeScope change(state.document);
    state.features.workspace_pull_problem_en.clear();
    state.features.workspace_pull_problem_tr.clear();
    take_workspace_document(state, *load.document, renderer);
    state.toast("Loaded DUDUDER_IZIVOVEZO_V1 from " + load.document->source_app + " (rev " +
                std::to_string(load.document->revision) + ")");
    return true;
}

/// What the pull's steps work on: the studio, the loaded document and the renderer (null for none).
struct WorkspacePullRun {
    EditorState& state;
    const jov::JovProjectWorkspace& doc;
    const RendererLink* renderer;
};

namespace {

struct PullSteps {
    static void take_every_group(WorkspacePullRun& run) { run.state.features.jov_workspace.take_groups(run.doc); }
    static void set_lab_directors(WorkspacePullRun& run) {
        EditorState& state = run.state;
        apply_workspace_labs(state.features.jov_workspace, *state.labs, *state.features.shared);
    }
    static void set_renderer_detail(WorkspacePullRun& run) {
        if (run.renderer != nullptr && run.renderer->settings != nullptr)
            run.renderer->settings->lod_bias = run.state.features.jov_workspace.player_development.render_lod_bias;
    }
    static void set_replay_from_calendar(WorkspacePullRun& run) {
        const jov::JovProjectWorkspace& ws = run.state.features.jov_workspace;
        run.state.features.replay.angle = jov::replay_camera_angle_from_id(ws.calendar_replay.replay_angle);
        run.state.features.replay.set_speed(ws.calendar_replay.replay_speed);
    }
    static void place_story(WorkspacePullRun& run) {
        const jov::ZuzadereViviWorkspaceSnapshot& story = run.state.features.jov_workspace.football_life;
        run.state.features.shared->story_campaign.set_state_from_workspace(
            story.chapter_id, story.episode_id, story.coach_trust, story.fan_reputation, story.team_chemistry,
            story.player_morale);
    }
    static void show_articulation(WorkspacePullRun& run) {
        sync_articulation_to_renderer(run.state.features, run.state.plugins, run.renderer);
    }
    /// A line-up that names starters (the pull took it) gives the tactics its formation and the home squad its
    /// players.
    static void take_line_up(WorkspacePullRun& run) {
        if (run.doc.squad_lineup.starters.empty()) return;
        jov::JovProjectWorkspace& ws = run.state.features.jov_workspace;
        ws.tactics_v3.formation = ws.squad_lineup.formation;
        const std::size_t n = std::min<std::size_t>(ws.squad_lineup.starters.size(), 11);
        for (std::size_t i = 0; i < n; ++i) {
            const jov::SquadStarterSlotSnapshot& s = ws.squad_lineup.starters[i];
            jov::PlayerProfile& p = run.state.features.lab_home_squad.players[i];
            p.name = s.name;
            p.shirt = static_cast<std::uint8_t>(std::clamp<std::uint32_t>(s.shirt_number, 1, 99));
            p.overall = static_cast<std::uint8_t>(std::clamp<std::uint32_t>(s.overall, 40, 99));
        }
    }
    static void take_revision(WorkspacePullRun& run) { run.state.features.workspace_revision = run.doc.revision; }
    static void name_home_squad(WorkspacePullRun& run) {
        const jov::ClubOverrideSnapshot& club = run.doc.club_override;
        jov::ClubSquad& home = run.state.features.lab_home_squad;
        home.name = club.club_name;
        home.short_code = club.short_code;
        home.kit_color = vec_of(jov::ClubOverrideSnapshot::hex_to_rgb01(club.primary_hex));
        home.gk_kit_color = vec_of(jov::ClubOverrideSnapshot::hex_to_rgb01(club.accent_hex));
    }
    /// The workspace keeps the away side only as the venue's away club: it plays as the catalogue's Apply dresses it.
    static void name_away_squad(WorkspacePullRun& run) {
        FootballFeatures& f = run.state.features;
        f.lab_away_squad = f.jov_club_catalog.squad_named(f.jov_workspace.venue_preset.away_club, f.lab_away_squad);
    }
    static void show_club_matchup(WorkspacePullRun& run) {
        EditorState& state = run.state;
        apply_jov_club_matchup(state, state.features.lab_home_squad, state.features.lab_away_squad, run.renderer);
    }
    static void show_broadcast_atmosphere(WorkspacePullRun& run) {
        apply_broadcast_atmosphere_to_studio(run.state.features, run.state.document, run.state.viewport);
    }
    static void show_stadium_environment(WorkspacePullRun& run) {
        apply_stadium_environment_3d(football_stage(run.state), run.renderer, false);
    }
    static void play_audio_mix(WorkspacePullRun& run) {
        EditorState& state = run.state;
        apply_audio_mix_to_studio(state.features, state.services, state.gameplay, state.language);
    }
    static void play_studio_audio(WorkspacePullRun& run) {
        apply_studio_audio_to_engine(run.state.features, run.state.services.audio);
    }
    static void show_match_ball(WorkspacePullRun& run) { apply_match_ball_style_3d(football_stage(run.state), run.renderer); }
    static void show_replay_moment(WorkspacePullRun& run) { apply_replay_moment_to_studio(run.state.features); }
    static void show_shootout(WorkspacePullRun& run) { apply_shootout_snapshot_to_studio(run.state.features); }
    /// A telemetry that has started gives the scoreboard its headline; otherwise the headline stays as the views
    /// left it.
    static void show_scoreboard_headline(WorkspacePullRun& run) {
        FootballFeatures& f = run.state.features;
        const jov::MatchTelemetrySnapshot& t = f.jov_workspace.match_telemetry;
        if (t.match_minute != 0 || t.home_shots != 0 || t.away_shots != 0)
            f.broadcast_hud.scoreboard_headline =
                t.format_scoreboard_headline(f.lab_home_squad.short_code, f.lab_away_squad.short_code);
    }
};

// The order is the pull's contract: every group is taken before a step reads it; the labs' directors take their
// groups before the studio views; the line-up and the club identity give the home squad its players and name, and the
// venue's away club the away squad, before the match-up dresses the scene with them; the views run in this order because the stadium environment rewrites the
// atmosphere's sky, the floodlights and the ball's turf after the atmosphere view, the studio audio rewrites the mix
// after the mix's view, and the replay moment and the shoot-out write the broadcast caption after the match-up; the
// scoreboard headline comes last, so a started telemetry's wins over what the views left.
constexpr WorkspacePullStep kWorkspacePullSteps[] = {
    {"take every group", "every group", "every group", &PullSteps::take_every_group},
    {"set the lab directors", "every lab group", "", &PullSteps::set_lab_directors},
    {"set the renderer's level of detail", "playerDevelopment", "", &PullSteps::set_renderer_detail},
    {"set the replay from the calendar", "calendarReplay", "", &PullSteps::set_replay_from_calendar},
    {"place the story", "zuzadereVivi", "", &PullSteps::place_story},
    {"show the articulation", "graphicsProfile", "", &PullSteps::show_articulation},
    {"take the line-up", "squadLineup", "tacticsV3", &PullSteps::take_line_up},
    {"take the revision", "revision", "", &PullSteps::take_revision},
    {"name the home squad", "clubOverride", "", &PullSteps::name_home_squad},
    {"name the away squad", "venuePreset", "", &PullSteps::name_away_squad},
    {"show the club match-up", "", "", &PullSteps::show_club_matchup},
    {"show the broadcast atmosphere", "broadcastAtmosphere", "", &PullSteps::show_broadcast_atmosphere},
    {"show the stadium environment", "stadiumEnvironment graphicsProfile", "ball broadcastAtmosphere venuePreset",
     &PullSteps::show_stadium_environment},
    {"play the audio mix", "audioMix", "", &PullSteps::play_audio_mix},
    {"play the studio audio", "studioAudio", "audioMix", &PullSteps::play_studio_audio},
    {"show the match ball", "ballTraining", "ball ballTraining", &PullSteps::show_match_ball},
    {"show the replay moment", "replayMoment", "matchTelemetry", &PullSteps::show_replay_moment},
    {"show the shoot-out", "penaltyShootout", "penaltyShootout", &PullSteps::show_shootout},
    {"show the scoreboard headline", "matchTelemetry", "", &PullSteps::show_scoreboard_headline},
};

}  // namespace

std::span<const WorkspacePullStep> workspace_pull_steps() { return kWorkspacePullSteps; }

void run_workspace_pull_steps(EditorState& state, const jov::JovProjectWorkspace& doc, const RendererLink* renderer,
                              std::span<const WorkspacePullStep> steps) {
    WorkspacePullRun run{state, doc, renderer};
    for (const WorkspacePullStep& step : steps) step.run(run);
}

void take_workspace_document(EditorState& state, const jov::JovProjectWorkspace& doc, const RendererLink* renderer) {
    run_workspace_pull_steps(state, doc, renderer, kWorkspacePullSteps);
}

}  // namespace quor::editor
