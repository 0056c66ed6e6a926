/*
 * Builds a football workspace document from command-line options and prints it as formatted JSON.
 * The mode function first compares the options with the accepted values and writes a warning for
 * those it does not know; it then calls the text function, which makes its own fallback choices.
 * The two pass no result of these checks between them, only the options, so a newly accepted value
 * has to be known to both. When a match is asked for, its report replaces some parts that the
 * options had filled before.
 */
#include "runtime/cli/workspace_document_mode.h"

#include <ostream>
#include <string_view>

#include "jov/lab/lab_match.h"
#include "jov/workspace/jov_workspace.h"
#include "runtime/cli/runtime_options.h"
#include "runtime/cli/cli_output.h"

namespace quor::runtime {
namespace {

using jov::BroadcastAtmosphereSnapshot;

}  // namespace

std::string workspace_document_text(const RuntimeOptions& o) {
    jov::JovProjectWorkspace doc;
    doc.source_app = "QuorGameStudio";
    // The workspace version doubles as the id of the dribbling profile and is passed on unchecked,
    // so preset_by_id settles an unknown id.
    doc.dribbling = jov::DribblingTuningSnapshot::preset_by_id(o.workspace_version);
    // An unknown value skips the assignment and the field keeps its default; weather, camera, set
    // piece and replay moment follow the same rule.
    if (BroadcastAtmosphereSnapshot::is_valid_time_of_day(o.atmosphere)) doc.broadcast_atmosphere.time_of_day = o.atmosphere;
    if (BroadcastAtmosphereSnapshot::is_valid_weather(o.weather)) {
        doc.broadcast_atmosphere.weather = o.weather;
        // Rain alone changes the wetness here; another accepted weather keeps the default.
        if (o.weather == "rain") doc.broadcast_atmosphere.pitch_wetness = 0.82f;
    }
    if (BroadcastAtmosphereSnapshot::is_valid_camera_preset(o.camera)) doc.broadcast_atmosphere.camera_preset = o.camera;
    if (jov::SetPieceScenarioSnapshot::is_valid_kind(o.set_piece))
        doc.set_piece_scenario = jov::SetPieceScenarioSnapshot::preset_for_kind(o.set_piece, true);
    doc.audio_mix = jov::AudioMixSnapshot::preset_by_name(o.audio_preset);
    if (jov::ReplayMomentSnapshot::is_valid_kind(o.replay_moment))
        doc.replay_moment = jov::ReplayMomentSnapshot::preset_for_kind(o.replay_moment);
    doc.penalty_shootout = jov::PenaltyShootoutSnapshot::preset_by_name(o.shootout);
    doc.match_momentum = jov::MatchMomentumSnapshot::preset_by_name(o.momentum);
    const jov::ClubSquad home = jov::ClubSquad::castelmar_5star();
    doc.club_override.club_name = home.name;
    doc.club_override.short_code = home.short_code;
    doc.club_override.primary_hex =
        jov::ClubOverrideSnapshot::rgb01_to_hex({home.kit_color.x, home.kit_color.y, home.kit_color.z});
    // The club's second colour travels under "secondaryHex"; the accent keeps its default.
    doc.club_override.secondary_hex =
        jov::ClubOverrideSnapshot::rgb01_to_hex({home.gk_kit_color.x, home.gk_kit_color.y, home.gk_kit_color.z});
    // One checked name feeds both the tactics and the line-up, so the two cannot name different
    // formations.
    const std::string formation = jov::SquadLineupSnapshot::is_valid_formation(o.formation) ? o.formation : "4-3-3";
    doc.tactics_v3.formation = formation;
    doc.squad_lineup = jov::SquadLineupSnapshot::from_club_squad(home, formation);
    // Computed from the line-up stored just above, so that has to be filled first.
    doc.tactics_v3.roster_fingerprint = doc.squad_lineup.compute_fingerprint();
    if (o.run_match) {
        // No option reaches the ball, AI and referee settings; the match runs on the new
        // document's own, with a constant tick count and seed.
        const jov::ModularLabMatchReport report =
            jov::run_modular_lab_match(home, jov::ClubSquad::fc_corvana_5star(), doc.ball, doc.ai, doc.referee,
                                       jov::kLabMatchTicks, jov::kLabMatchSeed);
        doc.match_telemetry = jov::MatchTelemetrySnapshot::from_lab_report(report);
        // Only the text "balanced" gives way to the match's own curve; a choice such as
        // "home_surge" stays even after a match.
        if (o.momentum == "balanced") doc.match_momentum = jov::MatchMomentumSnapshot::from_lab_report(report);
        // The preset's minute and playhead are overwritten so that the replay moment points into
        // the match just played. Both come from the telemetry, which must be set before.
        doc.replay_moment.match_minute = doc.match_telemetry.match_minute;
        doc.replay_moment.playhead_sec = doc.match_telemetry.replay_bookmark_sec;
    }
    return doc.to_json_pretty();
}

int run_workspace_document_mode(const RuntimeOptions& o, std::ostream& out, std::ostream& err) {
    // The kept text is only wording for the warning; the fallback itself happens in
    // workspace_document_text, so a changed default has to be changed in both places.
    const auto warn_value = [&err](std::string_view option, std::string_view value, std::string_view kept) {
        err << "Warning: unknown " << option << " value " << echoed_value(value) << "; keeping " << kept
            << "\n";
    };
    if (!jov::DribblingTuningSnapshot::is_valid_profile_id(o.workspace_version))
        warn_value("--jov-workspace-json", o.workspace_version, "the v29 dribbling profile");
    if (!BroadcastAtmosphereSnapshot::is_valid_time_of_day(o.atmosphere)) warn_value("--atmosphere", o.atmosphere, "day");
    if (!BroadcastAtmosphereSnapshot::is_valid_weather(o.weather)) warn_value("--weather", o.weather, "clear");
    if (!BroadcastAtmosphereSnapshot::is_valid_camera_preset(o.camera)) warn_value("--camera", o.camera, "broadcast");
    if (!jov::is_known_formation(o.formation)) warn_value("--formation", o.formation, "4-3-3");
    if (!jov::SetPieceScenarioSnapshot::is_valid_kind(o.set_piece)) warn_value("--set-piece", o.set_piece, "free_kick");
    // The accepted names are spelled out here, as for the shoot-out and momentum below; a new
    // preset missing from the list would be reported as unknown.
    if (o.audio_preset != "broadcast" && o.audio_preset != "stadium_roar" && o.audio_preset != "cinematic" &&
        o.audio_preset != "silent")
        warn_value("--audio-preset", o.audio_preset, "the broadcast mix");
    if (!jov::ReplayMomentSnapshot::is_valid_kind(o.replay_moment)) warn_value("--replay-moment", o.replay_moment, "goal");
    if (o.shootout != "off" && o.shootout != "ready" && o.shootout != "dramatic_4_4" && o.shootout != "clinched_win")
        warn_value("--shootout", o.shootout, "no shoot-out");
    if (o.momentum != "balanced" && o.momentum != "home_surge" && o.momentum != "away_comeback" &&
        o.momentum != "derby_seesaw")
        warn_value("--momentum", o.momentum, "the balanced curve");
    // Flushed before the document is written, so the warnings come first when both streams end in
    // the same terminal.
    err.flush();
    out << workspace_document_text(o) << '\n';
    out.flush();
    // An unknown value is only a warning, so the exit code stays the same when defaults were used.
    return kExitOk;
}

}  // namespace quor::runtime
