// The football workspace bridge: the push that writes the studio's workspace groups to the file the web game
// reads, and the pull that takes a saved workspace back into the studio and its lab directors.
#include "editor/workspace_bridge.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/operations/club_matchup.h"
#include "editor/editor_state.h"
#include "editor/features/shared_directors.h"
#include "editor/labs/registered_labs.h"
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

jov::JovProjectWorkspace workspace_push_document(EditorState& state) {
    jov::JovProjectWorkspace& ws = state.features.jov_workspace;
    const jov::ClubSquad& home = state.features.lab_home_squad;

    // The groups the push refreshes from the studio objects they summarise.
    std::vector<std::string> names;
    names.reserve(home.players.size());
    for (const jov::PlayerProfile& p : home.players) names.push_back(p.name);
    ws.tactics_v3.roster_fingerprint = jov::TacticsV3Snapshot::compute_roster_fingerprint(names);
    ws.club_override.club_name = home.name;
    ws.club_override.short_code = home.short_code;
    ws.club_override.primary_hex = jov::ClubOverrideSnapshot::rgb01_to_hex(rgb_of(home.kit_color));
    ws.club_override.accent_hex = jov::ClubOverrideSnapshot::rgb01_to_hex(rgb_of(home.gk_kit_color));
    if (ws.squad_lineup.starters.size() > 10) {
        ws.squad_lineup.formation = ws.tactics_v3.formation;
        ws.squad_lineup.team_name = home.name;
    } else {
        const jov::SquadLineupSnapshot rebuilt = jov::SquadLineupSnapshot::from_club_squad(home, ws.tactics_v3.formation);
        ws.squad_lineup.team_name = rebuilt.team_name;
        ws.squad_lineup.formation = rebuilt.formation;
        ws.squad_lineup.starters = rebuilt.starters;
    }
    ws.audio_mix.commentary_lang = std::string(kWorkspaceBridgeTexts(WorkspaceBridgeText::En, state.language));
    ws.replay_moment.ball_cam = state.features.replay_ball_cam;
    if (state.features.replay.playing) ws.replay_moment.playback_speed = state.features.replay.speed;
    if (state.features.shootout.active) sync_shootout_snapshot_from_engine(state.features);
    sync_momentum_from_studio_analytics(state.features);
    // The lab groups are written as the studio holds them: a lab copies its director into its group with its own
    // buttons before it pushes, and a value the group read from the file or took from the game stays.

    // The document is built whole from the state: every group, a fresh header.
    jov::JovProjectWorkspace document = ws;
    document.project_name = jov::JovProjectWorkspace{}.project_name;
    document.source_app = "QuorGameStudio";
    const auto& bank = state.features.animation_bank_summary;
    document.animation_bank = jov::AnimationBankSnapshot{bank.total_clips,      bank.looped_clips,
                                                         bank.contact_marked_clips, bank.families_count,
                                                         bank.goalkeeper_clips, bank.celebration_clips,
                                                         bank.locomotion_clips};
    document.v3_flags = state.features.v3_flag_overrides_snapshot;
    return document;
}

bool sync_push_jov_workspace(EditorState& state) {
    jov::JovProjectWorkspace document = workspace_push_document(state);
    // The counter saturates: a wrap to 0 would read back as revision 1. The push goes above the file's own
    // revision too (the game may have saved since the last pull), and the studio counts on from there.
    document.revision = state.features.workspace_revision < UINT32_MAX ? state.features.workspace_revision + 1 : UINT32_MAX;
    const std::uint32_t written = jov::push_jov_workspace_atomic(jov::default_jov_workspace_file(), document);
    const bool saved = written != 0;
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
    state.features.workspace_pull_problem_en.clear();
    state.features.workspace_pull_problem_tr.clear();
    take_workspace_document(state, *load.document, renderer);
    state.toast("Loaded DUDUDER_IZIVOVEZO_V1 from " + load.document->source_app + " (rev " +
                std::to_string(load.document->revision) + ")");
    return true;
}

void take_workspace_document(EditorState& state, const jov::JovProjectWorkspace& doc, const RendererLink* renderer) {
    jov::JovProjectWorkspace& ws = state.features.jov_workspace;

    // Every group by its pull rule, then the studio objects that stand for the loaded groups.
    ws.take_groups(doc);
    const auto& bank = ws.animation_bank;
    state.features.animation_bank_summary = jov::ZavoniBankCounts{bank.total_clips,      bank.looped_clips,
                                                            bank.contact_marked_clips, bank.families_count,
                                                            bank.goalkeeper_clips, bank.celebration_clips,
                                                            bank.locomotion_clips};
    state.features.v3_flag_overrides_snapshot = ws.v3_flags;

    // Each lab's settings on its director.
    apply_workspace_labs(doc, ws, *state.labs, *state.features.shared);
    if (renderer != nullptr && renderer->settings != nullptr) {
        renderer->settings->lod_bias = ws.player_development.render_lod_bias;
    }
    state.features.replay.angle = jov::replay_camera_angle_from_id(ws.calendar_replay.replay_angle);
    state.features.replay.set_speed(ws.calendar_replay.replay_speed);

    // The Zuzadere Vivi story takes its place from the loaded group.
    const jov::ZuzadereViviWorkspaceSnapshot& story = ws.football_life;
    state.features.shared->story_campaign.set_state_from_workspace(
        story.chapter_id, story.episode_id, story.coach_trust, story.fan_reputation, story.team_chemistry,
        story.player_morale);
    sync_articulation_to_renderer(state.features, state.plugins, renderer);

    // A line-up that names starters (the pull took it) gives the tactics its formation and the home squad its players.
    if (!doc.squad_lineup.starters.empty()) {
        ws.tactics_v3.formation = ws.squad_lineup.formation;
        const std::size_t n = std::min<std::size_t>(ws.squad_lineup.starters.size(), 11);
        for (std::size_t i = 0; i < n; ++i) {
            const jov::SquadStarterSlotSnapshot& s = ws.squad_lineup.starters[i];
            jov::PlayerProfile& p = state.features.lab_home_squad.players[i];
            p.name = s.name;
            p.shirt = static_cast<std::uint8_t>(std::clamp<std::uint32_t>(s.shirt_number, 1, 99));
            p.overall = static_cast<std::uint8_t>(std::clamp<std::uint32_t>(s.overall, 40, 99));
        }
    }

    state.features.workspace_revision = doc.revision;

    // Home squad identity.
    jov::ClubSquad& home = state.features.lab_home_squad;
    home.name = doc.club_override.club_name;
    home.short_code = doc.club_override.short_code;
    home.kit_color = vec_of(jov::ClubOverrideSnapshot::hex_to_rgb01(doc.club_override.primary_hex));
    home.gk_kit_color = vec_of(jov::ClubOverrideSnapshot::hex_to_rgb01(doc.club_override.accent_hex));

    // The studio views that show the loaded groups, in this order: the later ones write the broadcast caption last.
    apply_jov_club_matchup(state, state.features.lab_home_squad, state.features.lab_away_squad, renderer);
    apply_broadcast_atmosphere_to_studio(state.features, state.document, state.viewport);
    apply_stadium_environment_3d(football_stage(state), renderer, false);
    apply_audio_mix_to_studio(state.features, state.services, state.gameplay, state.language);
    apply_studio_audio_to_engine(state.features, state.services.audio);
    apply_match_ball_style_3d(football_stage(state), renderer);
    apply_replay_moment_to_studio(state.features);
    apply_shootout_snapshot_to_studio(state.features);

    const jov::MatchTelemetrySnapshot& t = ws.match_telemetry;
    if (t.match_minute != 0 || t.home_shots != 0 || t.away_shots != 0) {
        state.features.broadcast_hud.scoreboard_headline =
            t.format_scoreboard_headline(home.short_code, state.features.lab_away_squad.short_code);
    }

}

}  // namespace quor::editor
