/*
 * Builds the display lines of a three-column match lab and carries out its button actions on
 * FootballFeatures. The line functions only read that state and return finished strings, while
 * most actions in the first column write a snapshot into jov_workspace and, where an applier
 * exists, hand it on to the studio. The lab squads, ball config, AI weights and referee config
 * feed the JSON export, the carrier decision and the simulated match. Order matters where a text
 * is derived from a snapshot: the snapshot has to be written before the tally or headline is
 * formatted.
 */
#include "editor/rules/modular_lab_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/rules/workspace_appliers.h"
#include "editor/services/studio_folders.h"
#include "editor/services/studio_services.h"
#include "engine/audio/sfx.h"
#include "engine/core/atomic_file.h"
#include "jov/lab/lab_match.h"
#include "jov/lab/lab_referee.h"
#include "jov/lab/lab_squads.h"
#include "jov/lab/player_mind.h"
#include "jov/match/penalty_shootout.h"
#include "jov/match/tactics_simulator.h"

namespace quor::editor {
namespace {

using LabKey = ModularLabText;
// Button texts end in "##" plus an id in the manner of Dear ImGui labels: the part after "##" is
// not drawn but keeps equal words in different groups apart. Texts that are embedded in the
// formatted lines below carry no such suffix, since it would show up there.
constexpr auto kModularLabTexts = text_table<ModularLabText>({
    {LabKey::MatchupsTitle, "1. Club Matchups & Live Tuners", "1. Kulüp Eşleşmeleri & Canlı Parametreler"},
    {LabKey::ExportConfigs, "Export Ball/AI/Ref JSONs", "Tüm JSON Ayarlarını Dışa Aktar"},
    {LabKey::SyncTitle, "QuorJOV Live Sync (v4-v34 & Tactics V3)", "QuorJOV Canlı Köprü (v4-v34 & Taktik V3)"},
    {LabKey::BroadcastSky, "Broadcast Cam & Sky", "Yayın Kamera & Stadyum"},
    {LabKey::Day, "Day", "Gündüz"},
    {LabKey::Sunset, "Sunset", "Gün Batımı"},
    {LabKey::Night, "Night", "Gece"},
    {LabKey::Rain, "Rain", "Yağmur"},
    {LabKey::SetPiece, "3D Set Piece", "3B Duran Top"},
    {LabKey::FreeKick, "Free Kick##JovSp", "Frikik##JovSp"},
    {LabKey::Corner, "Corner##JovSp", "Korner##JovSp"},
    {LabKey::Penalty, "Penalty##JovSp", "Penaltı##JovSp"},
    {LabKey::StartingXi, "Starting XI", "İlk 11 Diziliş"},
    {LabKey::Audio, "5-Bus Audio", "5-Kanal Ses"},
    {LabKey::Muted, "Muted", "Sessiz"},
    {LabKey::AudioBroadcast, "Broadcast##JovAud", "Yayın##JovAud"},
    {LabKey::AudioStadium, "Stadium##JovAud", "Stadyum##JovAud"},
    {LabKey::AudioCinematic, "Cinematic##JovAud", "Sinematik##JovAud"},
    {LabKey::AudioSilent, "Silent##JovAud", "Sessiz##JovAud"},
    {LabKey::Replay, "Replay Moment", "Tekrar & An"},
    {LabKey::ReplayGoal, "Goal##JovRep", "Gol##JovRep"},
    {LabKey::ReplayOffside, "Offside##JovRep", "Ofsayt##JovRep"},
    {LabKey::ReplayFoul, "Foul##JovRep", "Faul##JovRep"},
    {LabKey::ReplayNearMiss, "Near Miss##JovRep", "Kıl Payı##JovRep"},
    {LabKey::Shootout, "FIFA Shootout", "FIFA Penaltı Serisi"},
    {LabKey::Idle, "Idle", "Hazır Değil"},
    {LabKey::ShootoutStart, "Start##JovPen", "Seri Başlat##JovPen"},
    {LabKey::ShootoutKick, "Kick##JovPen", "Şut Çek##JovPen"},
    {LabKey::Shootout44, "4-4 SD##JovPen", "4-4 Ani Ölüm##JovPen"},
    {LabKey::Momentum, "Momentum", "Maç Momentumu"},
    {LabKey::Swings, "swings", "dönüş"},
    {LabKey::HomeSurge, "Home Surge##JovMom", "Ev Baskısı##JovMom"},
    {LabKey::Comeback, "Comeback##JovMom", "Geri Dönüş##JovMom"},
    {LabKey::Derby, "Derby##JovMom", "Derbi##JovMom"},
    {LabKey::HomeKit, "Home Kit RGB##JovKit", "Ev Forma Rengi##JovKit"},
    {LabKey::MindTitle, "2. Player Mind Signals & Psychology", "2. Oyuncu Zihin Sinyali & Psikoloji"},
    {LabKey::EventGoal, "+ Event: Goal", "+ Olay: Gol"},
    {LabKey::EventFouled, "+ Event: Fouled (+Anger)", "+ Olay: Faul Yapıldı"},
    {LabKey::AiTitle, "3. Explainable AI & Modular Match Lab", "3. Açıklanabilir AI Kararı & Modüler Maç Lab"},
    {LabKey::InspectDecision, "Inspect Live Carrier Decision", "Anlık AI Kararını İncele"},
    {LabKey::RunMatch, "Run 900-Tick Modular Match", "900-Tick Modüler Maç Koş"},
    {LabKey::PhasePrefix, "Phase: ", "Evre: "},
    {LabKey::PhaseSuffix, " | Click Run 900-Tick Match to test current tuners.",
     " | Modüler maç testi için butona tıklayın."},
    // The keys a pull works out again from another group: shown with their source, never edited here.
    {LabKey::SkyFromStadium, "(from the stadium environment)", "(stadyum ortamından)"},
    {LabKey::MixFromStudioAudio, "(from the studio audio profile)", "(stüdyo ses profilinden)"},
    {LabKey::MixFromStudioAudioTip,
     "Mute and the master, effects, crowd and commentary gains: from the studio audio profile (set on every pull)",
     "Sessiz ve ana, efekt, tribün ve spiker seviyeleri: stüdyo ses profilinden (her çekişte yeniden ayarlanır)"},
});

/// printf into a string; the formats are this file's own.
template <typename... Args>
std::string lab_format(const char* format, Args... args) {
    // The first pass writes nothing and only measures the length. The arguments pass through C
    // varargs, so each must match its conversion: std::string has to go in as c_str(), and %zu
    // needs a std::size_t.
    const int n = std::snprintf(nullptr, 0, format, args...);
    // Zero is an empty result and a negative value an encoding error; both give an empty string.
    if (n <= 0) return {};
    // One extra byte is reserved because snprintf also writes a terminating zero; pop_back removes
    // it again. For "#7 A" n is 4, the buffer holds 5 bytes and the returned string has length 4.
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), format, args...);
    out.pop_back();
    return out;
}

// Returns an owning string because %s needs zero-terminated text, which a string_view does not
// promise. A temporary from here lives until the end of the full expression, so its c_str() is
// valid inside a lab_format call.
std::string lab_text(ModularLabText key, Language language) { return std::string(modular_lab_text(key, language)); }

/// The squads' short codes as the tally and the headline label them.
std::string lab_shootout_tally(const FootballFeatures& f) {
    // Reads the workspace snapshot, not the running f.shootout, so after a kick the snapshot must
    // be synced before this is called.
    return f.jov_workspace.penalty_shootout.format_tally(f.lab_home_squad.short_code, f.lab_away_squad.short_code);
}

/// The mind-channel caps the carrier decision is taken with.
constexpr jov::MindChannelCaps kLabDecisionCaps{{0.16f, 0.14f, 0.15f, 0.22f, 0.18f}};

}  // namespace

std::string_view modular_lab_text(ModularLabText key, Language language) { return kModularLabTexts(key, language); }

// --- column 1 ---------------------------------------------------------------------------------------------

std::string lab_matchup_line(const jov::ClubSquad& home, const jov::ClubSquad& away) {
    return lab_format("%s (OVR %.1f) vs %s (OVR %.1f)", home.name.c_str(), static_cast<double>(home.average_overall()),
                      away.name.c_str(), static_cast<double>(away.average_overall()));
}

// Names the current model first and then the one a click switches to, so the text has to follow
// the model's state.
std::string_view lab_ball_button_label(bool classic) {
    return classic ? "Ball: Classic Arcade -> Switch Realistic" : "Ball: Realistic Aero -> Switch Classic";
}

// Model 0 is the realistic one and any other value counts as classic, so a stored 2 goes back to 0
// just as 1 does. The toast names the model after the switch, behind the caller's own heading.
void toggle_modular_lab_ball_model(FootballFeatures& features, StudioServices& services, std::string_view toast_head) {
    std::uint8_t& model = features.lab_ball_config.model;
    model = model == 0 ? 1 : 0;
    std::string line(toast_head);
    line += model != 0 ? "Classic Arcade" : "Realistic Aero";
    services.log.toast(line);
}

std::filesystem::path lab_configs_folder() { return default_projects_dir() / "jov_configs"; }

bool export_lab_configs(FootballFeatures& features, StudioServices& services) {
    const std::filesystem::path folder = lab_configs_folder();
    // With an error code the call does not throw on a file system error. The code is not read
    // afterwards; success is judged by the three writes alone.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const FootballFeatures& f = features;
    bool ok = atomic_write_text(folder / "jov_ball.json", f.lab_ball_config.to_json_pretty());
    // The write stands to the left of "&& ok" so that it runs even when an earlier one failed.
    // Swapping the operands would skip the remaining files after the first failure.
    ok = atomic_write_text(folder / "jov_ai.json", f.lab_ai_weights.to_json_pretty()) && ok;
    ok = atomic_write_text(folder / "jov_referee.json", f.lab_referee.config.to_json_pretty()) && ok;
    services.log.toast(ok ? "Exported JOV JSON configs -> Documents/QuorGameStudio/jov_configs" : "Config export failed");
    return ok;
}

std::string lab_sync_header(const FootballFeatures& f, Language language) {
    return lab_format("%s (%s · rev %u)", lab_text(LabKey::SyncTitle, language).c_str(),
                      f.jov_workspace.dribbling.profile_id.c_str(), f.workspace_revision);
}

void apply_lab_dribbling_profile(FootballFeatures& f, std::string_view id) {
    f.jov_workspace.dribbling = jov::DribblingTuningSnapshot::preset_by_id(id);
}

// A bank without clips gives an empty string instead of a row of zeros.
std::string lab_bank_line(const FootballFeatures& f) {
    const jov::AnimationBankSnapshot& b = f.jov_workspace.animation_bank;
    if (b.total_clips == 0) return {};
    return lab_format("Zavoni Bank: %u clips · %u loops · %u contact · %u GK", b.total_clips, b.looped_clips,
                      b.contact_marked_clips, b.goalkeeper_clips);
}

std::string lab_atmosphere_line(const FootballFeatures& f, Language language) {
    const jov::BroadcastAtmosphereSnapshot& a = f.jov_workspace.broadcast_atmosphere;
    return lab_format("%s: %s · %s / %s", lab_text(LabKey::BroadcastSky, language).c_str(), a.camera_preset.c_str(),
                      a.time_of_day.c_str(), a.weather.c_str());
}

void set_lab_camera_preset(FootballFeatures& features, StudioDocument& document, ViewportView& viewport, std::string_view preset) {
    // The preset is stored first because the applier takes no preset argument and is handed only
    // the features that hold it.
    features.jov_workspace.broadcast_atmosphere.camera_preset = std::string(preset);
    apply_broadcast_atmosphere_to_studio(features, document, viewport);
}

std::string lab_set_piece_line(const FootballFeatures& f, Language language) {
    const jov::SetPieceScenarioSnapshot& sp = f.jov_workspace.set_piece_scenario;
    return lab_format("%s: %s (%.1fm · #%u)", lab_text(LabKey::SetPiece, language).c_str(), sp.kind.c_str(),
                      static_cast<double>(sp.compute_shot_distance_m()), sp.taker_shirt_number);
}

// The formation comes from the tactics snapshot and the rating and count from the lineup snapshot;
// choose_lab_formation updates both together. With nine starters the end reads "(9/11)".
std::string lab_starting_xi_line(const FootballFeatures& f, Language language) {
    const jov::SquadLineupSnapshot& lineup = f.jov_workspace.squad_lineup;
    return lab_format("%s: %s · OVR %.1f (%zu/11)", lab_text(LabKey::StartingXi, language).c_str(),
                      f.jov_workspace.tactics_v3.formation.c_str(), static_cast<double>(lineup.average_overall()),
                      lineup.starters.size());
}

// Three values have to agree: the formation, the lineup built for it from the home squad, and the
// fingerprint of that lineup. The fingerprint comes last because it is computed from the new
// lineup. The view is read again after the formation string has been replaced, so it must not
// point into that string.
void choose_lab_formation(FootballFeatures& f, std::string_view formation) {
    jov::JovProjectWorkspace& ws = f.jov_workspace;
    ws.tactics_v3.formation = std::string(formation);
    ws.squad_lineup = jov::SquadLineupSnapshot::from_club_squad(f.lab_home_squad, formation);
    ws.tactics_v3.roster_fingerprint = ws.squad_lineup.compute_fingerprint();
}

std::string lab_audio_line(const FootballFeatures& f, Language language) {
    const jov::AudioMixSnapshot& m = f.jov_workspace.audio_mix;
    // While muted, the word for muted takes the place of the music theme; the language and the
    // gain are still shown. A gain of 0.75 prints as "75%".
    const std::string theme = m.muted ? lab_text(LabKey::Muted, language) : m.music_theme;
    return lab_format("%s: %s · %s (%.0f%%)", lab_text(LabKey::Audio, language).c_str(), theme.c_str(),
                      m.commentary_lang.c_str(), static_cast<double>(m.master_gain * 100.0f));
}

std::string lab_replay_line(const FootballFeatures& f, Language language) {
    const jov::ReplayMomentSnapshot& r = f.jov_workspace.replay_moment;
    return lab_format("%s: %s · %.2fx (%.1fs)", lab_text(LabKey::Replay, language).c_str(), r.kind.c_str(),
                      static_cast<double>(r.playback_speed), static_cast<double>(r.effective_duration_sec()));
}

void apply_lab_replay_preset(FootballFeatures& features, std::string_view kind) {
    // Replaces the whole snapshot, so earlier edits to single replay values are lost, and then
    // passes it on to the studio.
    features.jov_workspace.replay_moment = jov::ReplayMomentSnapshot::preset_for_kind(kind);
    apply_replay_moment_to_studio(features);
}

std::string lab_shootout_line(const FootballFeatures& f, Language language) {
    // The tally is shown only while the snapshot is active; otherwise the idle text stands in its
    // place.
    const std::string state =
        f.jov_workspace.penalty_shootout.active ? lab_shootout_tally(f) : lab_text(LabKey::Idle, language);
    return lab_text(LabKey::Shootout, language) + ": " + state;
}

void apply_lab_shootout_preset(FootballFeatures& features, std::string_view preset) {
    features.jov_workspace.penalty_shootout = jov::PenaltyShootoutSnapshot::preset_by_name(preset);
    apply_shootout_snapshot_to_studio(features);
}

void kick_lab_shootout(FootballFeatures& features) {
    FootballFeatures& f = features;
    // Start, kick, sync and tally must stay in this order. A press on an inactive shootout starts
    // it and goes straight on to the first kick. Once the series is decided no further kick is
    // launched, but the snapshot and the lower third are still refreshed.
    if (!f.shootout.active) f.shootout.start();
    if (!f.shootout.decided) (void)f.shootout.launch_next_kick(f.tactics_sim);
    sync_shootout_snapshot_from_engine(features);
    f.broadcast_hud.lower_third_text = lab_shootout_tally(f);
}

std::string lab_momentum_line(const FootballFeatures& f, Language language) {
    const jov::MatchMomentumSnapshot& m = f.jov_workspace.match_momentum;
    // The sign is always printed, so a balance of 0.25 reads "+0.25". The side label is copied
    // into a string to give %s its terminating zero.
    return lab_format("%s: %s (%+.2f · %u %s)", lab_text(LabKey::Momentum, language).c_str(),
                      std::string(m.dominant_side_label()).c_str(), static_cast<double>(m.current_balance),
                      m.swing_count, lab_text(LabKey::Swings, language).c_str());
}

void apply_lab_momentum_preset(FootballFeatures& f, std::string_view preset) {
    f.jov_workspace.match_momentum = jov::MatchMomentumSnapshot::preset_by_name(preset);
}

void recolour_lab_home_kit(FootballFeatures& features, StudioDocument& document) {
    const Vec3 kit = features.lab_home_squad.kit_color;
    // The override keeps the colour as hex text for the workspace, while the loop below writes the
    // same colour as floats into the player materials. Both come from the one squad colour, so
    // they stay in step.
    features.jov_workspace.club_override.primary_hex =
        jov::ClubOverrideSnapshot::rgb01_to_hex({kit.x, kit.y, kit.z});
    // The kit is saved with the scene.
    change_scene(document, [&] {
        for (Entity& e : document.scene.entities) {
            // Home players whose name contains "#1 " keep their colour. The space after the digit
            // matters: without it "#10 " and "#11 " would match too and be left out.
            if (e.tag != "HomePlayer" || e.name.find("#1 ") != std::string::npos) continue;
            e.material.base_color = Rgba{kit.x, kit.y, kit.z, 1.0f};
        }
    });
}

// --- column 2 ---------------------------------------------------------------------------------------------

int held_lab_mind_player(FootballFeatures& f) {
    // The held index is written back, so a stored 14 becomes 10 for later readers too, not just
    // for this call.
    f.lab_mind_player = std::clamp(f.lab_mind_player, 0, 10);
    return f.lab_mind_player;
}

// Wraps within 0..10 in both directions. In C++ the remainder of a negative number is negative,
// hence the added 11: index 0 with step -1 gives -1, then 10, and index 10 with step 1 gives 0.
int stepped_lab_mind_player(int index, int step) { return ((index + step) % 11 + 11) % 11; }

std::string lab_mind_player_line(const jov::PlayerProfile& p) {
    return lab_format("#%u %s (OVR %u | Caps %u)", static_cast<unsigned>(p.shirt), p.name.c_str(),
                      static_cast<unsigned>(p.overall), static_cast<unsigned>(p.mind.experience_caps));
}

std::array<LabMindBar, 5> lab_mind_bars(const jov::PlayerMindState& m, Language language) {
    struct Row {
        const char* english;
        const char* turkish;
        float value;
        float offset;
        float span;
        std::array<float, 4> colour;
    };
    // Offset and span map each signal's own range onto a bar: empty at minus the offset, full at
    // span minus offset. Confidence runs from -0.2 to 0.2, so 0 fills half of it; stress runs from
    // -0.1 to 0.25; anger starts at 0 and is full at 0.3.
    const std::array<Row, 5> rows = {
        Row{"Confidence", "Özgüven", m.confidence, 0.2f, 0.4f, {0.22f, 0.85f, 0.56f, 1.0f}},
        Row{"Focus", "Odak", m.focus, 0.15f, 0.3f, {0.26f, 0.78f, 1.0f, 1.0f}},
        Row{"Momentum", "Momentum", m.momentum, 0.15f, 0.3f, {0.98f, 0.82f, 0.26f, 1.0f}},
        Row{"Stress", "Stres", m.stress, 0.1f, 0.35f, {0.96f, 0.52f, 0.22f, 1.0f}},
        Row{"Anger", "Öfke (Faul)", m.anger, 0.0f, 0.3f, {0.96f, 0.22f, 0.26f, 1.0f}},
    };
    std::array<LabMindBar, 5> bars;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const float fraction = (r.value + r.offset) / r.span;
        bars[i].text = lab_format("%s: %+.2f", is_turkish(language) ? r.turkish : r.english, static_cast<double>(r.value));
        // The NaN test is needed because std::clamp hands a NaN back unchanged. Values beyond the
        // range only pin the bar at empty or full; the text still prints the true number.
        bars[i].fraction = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
        bars[i].colour = r.colour;
    }
    return bars;
}

void lab_team_talk(FootballFeatures& features, StudioServices& services, int kind) {
    // The kind goes unchanged to every player of the home squad; the away squad is not touched.
    // The toast treats 2 as calming and words any other kind as encouragement.
    for (jov::PlayerProfile& p : features.lab_home_squad.players) p.mind.apply_team_talk(kind);
    services.log.toast(kind == 2 ? "Team Talk -> Calm Down" : "Team Talk -> Encourage");
}

void lab_mind_event(FootballFeatures& features, int event) {
    FootballFeatures& f = features;
    // The selection is held to 0..10 right before it is used as an index, which also corrects the
    // stored value.
    f.lab_home_squad.players[static_cast<std::size_t>(held_lab_mind_player(f))].mind.apply_event(event);
}

// --- column 3 ---------------------------------------------------------------------------------------------

void inspect_lab_carrier_decision(FootballFeatures& features, StudioServices& services) {
    FootballFeatures& f = features;
    std::array<Vec3, 22> positions{};
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = f.tactics_sim.frame.players[i].position;
    // Slots 0..10 are the home side and 11..21 the away side. A negative carrier is held to slot 0
    // and counts as home; one above 21 becomes slot 21 and counts as away, so slot and side always
    // agree.
    const std::int32_t carrier = f.tactics_sim.overlay.carrier;
    const int slot = std::clamp(carrier, 0, 21);
    const bool home = carrier < 11;
    // The away squad has its own numbering from 0, so slot 14 is its player 3. Slot and positions
    // keep the shared numbering of 22.
    const jov::PlayerProfile& profile = home ? f.lab_home_squad.players[static_cast<std::size_t>(slot)]
                                             : f.lab_away_squad.players[static_cast<std::size_t>(slot - 11)];
    f.lab_last_decision =
        jov::evaluate_carrier_decision(slot, home, profile, positions, f.lab_ai_weights, kLabDecisionCaps);
    services.log.toast(f.lab_last_decision->explanation);
}

// Tick count and seed are constants, so the inputs of two runs differ only by the squads, ball
// config, AI weights and referee config. The reference points at the report stored in the
// features, which the next run overwrites; copy it to compare two runs.
const jov::ModularLabMatchReport& run_stored_lab_match(FootballFeatures& f) {
    f.lab_match_report = jov::run_modular_lab_match(f.lab_home_squad, f.lab_away_squad, f.lab_ball_config,
                                                    f.lab_ai_weights, f.lab_referee.config, jov::kLabMatchTicks,
                                                    jov::kLabMatchSeed);
    return *f.lab_match_report;
}

void run_lab_tab_match(FootballFeatures& features, StudioServices& services) {
    FootballFeatures& f = features;
    const jov::ModularLabMatchReport& r = run_stored_lab_match(f);
    // Telemetry and momentum are both rebuilt from the same report, replacing any momentum preset
    // chosen before. The headline is formatted from the new telemetry, so it has to follow this
    // line.
    f.jov_workspace.match_telemetry = jov::MatchTelemetrySnapshot::from_lab_report(r);
    f.jov_workspace.match_momentum = jov::MatchMomentumSnapshot::from_lab_report(r);
    f.broadcast_hud.lower_third_text = f.jov_workspace.match_telemetry.format_scoreboard_headline(
        f.lab_home_squad.short_code, f.lab_away_squad.short_code);
    services.audio.play_preset(SfxPreset::MissionPassed, 0.75f);
    services.log.toast("Modular Lab Match -> " + r.home_club + " " + std::to_string(r.home_goals) + "-" +
                std::to_string(r.away_goals) + " " + r.away_club);
}

std::array<std::string, 3> lab_report_lines(const jov::ModularLabMatchReport& r) {
    // Uses the same rule as the ball toggle: 0 is realistic, anything else classic. The model is
    // read from the report, so the line still names the ball that match was played with after the
    // tuner has been switched.
    const char* model = r.ball_model != 0 ? "Classic Arcade" : "Realistic Aero";
    return {lab_format("%s %u - %u %s (%s)", r.home_club.c_str(), static_cast<unsigned>(r.home_goals),
                       static_cast<unsigned>(r.away_goals), r.away_club.c_str(), model),
            lab_format("Shots: %u-%u | xG: %.2f-%.2f | Passes: %u-%u", r.home_shots, r.away_shots,
                       static_cast<double>(r.home_xg), static_cast<double>(r.away_xg), r.home_passes, r.away_passes),
            lab_format("Fouls: %u-%u | Offsides: %u | Avg |MindDelta|: %.3f", r.home_fouls, r.away_fouls, r.offsides,
                       static_cast<double>(r.avg_mind_delta))};
}

std::string lab_phase_line(const jov::RefereeEngine& referee, Language language) {
    // Prefix and suffix bring their own spaces and separator, so the parts are joined without
    // adding any.
    return lab_text(LabKey::PhasePrefix, language) + std::string(jov::match_phase_label(referee.phase, is_turkish(language))) +
           lab_text(LabKey::PhaseSuffix, language);
}

}  // namespace quor::editor
