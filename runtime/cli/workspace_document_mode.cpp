#include "runtime/cli/workspace_document_mode.h"

#include <ostream>
#include <string_view>
#include <vector>

#include "jov/lab/lab_match.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/rules/common/text_cut.h"
#include "runtime/cli/runtime_options.h"
#include "runtime/cli/runtime_program.h"

namespace quor::runtime {
namespace {

using jov::BroadcastAtmosphereSnapshot;

/// Fingerprint of the squad's starting eleven as the line-up records it: "shirt:name" tokens joined by "|".
std::uint32_t starting_eleven_fingerprint(const jov::ClubSquad& squad) {
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < squad.players.size(); ++i) {
        const jov::PlayerProfile& p = squad.players[i];
        const unsigned shirt = p.shirt == 0 ? 1u : (p.shirt > 99 ? 99u : p.shirt);
        const std::string name = p.name.empty() ? "Player " + std::to_string(i + 1) : jov::utf8_cut_copy(p.name, 40);
        tokens.push_back(std::to_string(shirt) + ":" + name);
    }
    return jov::TacticsV3Snapshot::compute_roster_fingerprint(tokens);
}

}  // namespace

std::string workspace_document_text(const RuntimeOptions& o) {
    jov::JovProjectWorkspace doc;
    doc.source_app = "QuorGameStudio";
    doc.dribbling = jov::DribblingTuningSnapshot::preset_by_id(o.workspace_version);
    if (BroadcastAtmosphereSnapshot::is_valid_time_of_day(o.atmosphere)) doc.broadcast_atmosphere.time_of_day = o.atmosphere;
    if (BroadcastAtmosphereSnapshot::is_valid_weather(o.weather)) {
        doc.broadcast_atmosphere.weather = o.weather;
        if (o.weather == "rain") doc.broadcast_atmosphere.pitch_wetness = 0.82f;
    }
    if (BroadcastAtmosphereSnapshot::is_valid_camera_preset(o.camera)) doc.broadcast_atmosphere.camera_preset = o.camera;
    const jov::ClubSquad home = jov::ClubSquad::castelmar_5star();
    doc.tactics_v3.formation = jov::is_known_formation(o.formation) ? o.formation : "4-3-3";
    doc.tactics_v3.roster_fingerprint = starting_eleven_fingerprint(home);
    if (o.run_match) {
        const jov::ModularLabMatchReport report =
            jov::run_modular_lab_match(home, jov::ClubSquad::fc_corvana_5star(), doc.ball, doc.ai, doc.referee,
                                       jov::kLabMatchTicks, jov::kLabMatchSeed);
        doc.match_telemetry = jov::MatchTelemetrySnapshot::from_lab_report(report);
    }
    return doc.to_json_pretty();
}

int run_workspace_document_mode(const RuntimeOptions& o, std::ostream& out, std::ostream& err) {
    const auto warn_value = [&err](std::string_view option, std::string_view value, std::string_view kept) {
        err << "Warning: unknown " << option << " value " << quote_path(one_line(value)) << "; keeping " << kept
            << "\n";
    };
    if (!jov::DribblingTuningSnapshot::is_valid_profile_id(o.workspace_version))
        warn_value("--jov-workspace-json", o.workspace_version, "the v29 dribbling profile");
    if (!BroadcastAtmosphereSnapshot::is_valid_time_of_day(o.atmosphere)) warn_value("--atmosphere", o.atmosphere, "day");
    if (!BroadcastAtmosphereSnapshot::is_valid_weather(o.weather)) warn_value("--weather", o.weather, "clear");
    if (!BroadcastAtmosphereSnapshot::is_valid_camera_preset(o.camera)) warn_value("--camera", o.camera, "broadcast");
    if (!jov::is_known_formation(o.formation)) warn_value("--formation", o.formation, "4-3-3");
    // Choices for groups whose records this build does not hold yet.
    const RuntimeOptions defaults;
    const std::pair<std::string_view, bool> pending[] = {
        {"--set-piece", o.set_piece != defaults.set_piece},       {"--audio-preset", o.audio_preset != defaults.audio_preset},
        {"--replay-moment", o.replay_moment != defaults.replay_moment}, {"--shootout", o.shootout != defaults.shootout},
        {"--momentum", o.momentum != defaults.momentum}};
    for (const auto& [option, given] : pending)
        if (given) err << "Warning: " << option << " is ignored: its workspace group is not in this build\n";
    err.flush();
    out << workspace_document_text(o) << '\n';
    out.flush();
    return kExitOk;
}

}  // namespace quor::runtime
