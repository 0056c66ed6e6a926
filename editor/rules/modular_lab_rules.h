// The JOV Modular Lab tab's rules: its texts, the lines it shows and what each of its buttons does to the studio:
// club match-ups, the ball, AI and referee tuners with their JSON export, the workspace group presets, the player
// minds, the live carrier decision and the quick lab match. No UI toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/texts/ui_texts.h"

namespace quor::jov {
struct ClubSquad;
struct PlayerProfile;
struct PlayerMindState;
struct ModularLabMatchReport;
struct RefereeEngine;
}  // namespace quor::jov

namespace quor::editor {

struct StudioDocument;
struct StudioGameplay;
struct StudioServices;
struct ViewportView;
struct FootballFeatures;

enum class ModularLabText : std::uint8_t {
    MatchupsTitle, ExportConfigs, SyncTitle, BroadcastSky, Day, Sunset, Night, Rain, SetPiece, FreeKick, Corner,
    Penalty, StartingXi, Audio, Muted, AudioBroadcast, AudioStadium, AudioCinematic, AudioSilent, Replay, ReplayGoal,
    ReplayOffside, ReplayFoul, ReplayNearMiss, Shootout, Idle, ShootoutStart, ShootoutKick, Shootout44, Momentum,
    Swings, HomeSurge, Comeback, Derby, HomeKit, MindTitle, EventGoal, EventFouled, AiTitle, InspectDecision,
    RunMatch, PhasePrefix, PhaseSuffix, SkyFromStadium, MixFromStudioAudio, MixFromStudioAudioTip,
};
std::string_view modular_lab_text(ModularLabText key, Language language);

// --- column 1: match-ups and tuners ------------------------------------------------------------------

/// The two match-up buttons: 0 Castelmar against Lowmere, 1 Castelmar against Corvana.
inline constexpr std::array<std::string_view, 2> kLabMatchupLabels = {"Castelmar (5*) vs Lowmere (1*)",
                                                                      "Castelmar (5*) vs Corvana (5*)"};
/// "<home> (OVR 84.5) vs <away> (OVR 61.2)".
std::string lab_matchup_line(const jov::ClubSquad& home, const jov::ClubSquad& away);

/// The ball button's label for the model in use.
std::string_view lab_ball_button_label(bool classic);
/// Switches the lab ball between the two flight models and toasts `toast_head` and the model now ("JOV Ball Model -> "
/// from the lab's button, "Ball Model -> " from the palette).
void toggle_modular_lab_ball_model(FootballFeatures& features, StudioServices& services,
                                   std::string_view toast_head = "JOV Ball Model -> ");

/// The folder the configurations go to: "jov_configs" in the studio folder.
std::filesystem::path lab_configs_folder();
/// Writes "jov_ball.json", "jov_ai.json" and "jov_referee.json" there (all three attempted) and toasts the
/// folder, or "Config export failed" when any write failed.
bool export_lab_configs(FootballFeatures& features, StudioServices& services);

/// "<title> (<dribbling profile> · rev <revision>)" in the language.
std::string lab_sync_header(const FootballFeatures& features, Language language);
/// The dribbling profile buttons; each replaces the dribbling group with that profile's preset.
inline constexpr std::array<std::string_view, 4> kLabDribblingProfiles = {"v29", "v25", "v34", "v4"};
void apply_lab_dribbling_profile(FootballFeatures& features, std::string_view id);
/// "Zavoni Bank: n clips · n loops · n contact · n GK", empty when the bank holds no clips.
std::string lab_bank_line(const FootballFeatures& features);

/// "<title>: <camera> · <time of day> / <weather>".
std::string lab_atmosphere_line(const FootballFeatures& features, Language language);
/// The camera buttons and the preset each sets.
struct LabChoice {
    std::string_view label;
    std::string_view id;
};
inline constexpr std::array<LabChoice, 4> kLabCameraPresets = {
    LabChoice{"Broadcast", "broadcast"}, {"Tele", "tele"}, {"Dynamic", "dynamic"}, {"Pro", "pro"}};
/// Sets the camera preset and applies the atmosphere to the studio.
void set_lab_camera_preset(FootballFeatures& features, StudioDocument& document, ViewportView& viewport, std::string_view preset);

/// "<title>: <kind> (<shot distance>m · #<taker>)".
std::string lab_set_piece_line(const FootballFeatures& features, Language language);

/// "<title>: <formation> · OVR <average> (<starters>/11)".
std::string lab_starting_xi_line(const FootballFeatures& features, Language language);
inline constexpr std::array<std::string_view, 4> kLabFormations = {"4-3-3", "4-4-2", "4-2-3-1", "3-5-2"};
/// The tactics group takes the formation, the line-up is rebuilt from the home squad on it, and the roster
/// fingerprint follows the new line-up.
void choose_lab_formation(FootballFeatures& features, std::string_view formation);

/// "<title>: <theme or Muted> · <commentary language> (<master>%)".
std::string lab_audio_line(const FootballFeatures& features, Language language);
/// The mix buttons' presets: "broadcast", "stadium_roar", "cinematic", "silent".
inline constexpr std::array<std::string_view, 4> kLabAudioPresets = {"broadcast", "stadium_roar", "cinematic", "silent"};

/// "<title>: <kind> · <speed>x (<duration>s)".
std::string lab_replay_line(const FootballFeatures& features, Language language);
inline constexpr std::array<std::string_view, 4> kLabReplayKinds = {"goal", "offside", "foul", "near_miss"};
void apply_lab_replay_preset(FootballFeatures& features, std::string_view kind);

/// "<title>: <tally>" while the shoot-out group is active, else "<title>: Idle".
std::string lab_shootout_line(const FootballFeatures& features, Language language);
/// The shoot-out group takes the named preset ("ready", "dramatic_4_4") and is replayed into the shoot-out.
void apply_lab_shootout_preset(FootballFeatures& features, std::string_view preset);
/// Starts the demo shoot-out when idle, plays the next kick unless it is decided, then copies it into the group and
/// puts its tally on the broadcast caption.
void kick_lab_shootout(FootballFeatures& features);

/// "<title>: <side> (+0.12 · 3 swings)".
std::string lab_momentum_line(const FootballFeatures& features, Language language);
inline constexpr std::array<std::string_view, 3> kLabMomentumPresets = {"home_surge", "away_comeback", "derby_seesaw"};
/// Only the momentum group changes.
void apply_lab_momentum_preset(FootballFeatures& features, std::string_view preset);

/// After the home kit colour changed: the club group's primary colour follows, and every "HomePlayer" whose name
/// lacks "#1 " (the goalkeeper as the match-up names him) wears it.
void recolour_lab_home_kit(FootballFeatures& features, StudioDocument& document);

// --- column 2: player minds ---------------------------------------------------------------------------

/// The shown home player, held to 0..10 and stored back.
int held_lab_mind_player(FootballFeatures& features);
/// The next index when stepping by `step` (-1 or +1), wrapping over the eleven.
int stepped_lab_mind_player(int index, int step);
/// "#<shirt> <name> (OVR <overall> | Caps <caps>)".
std::string lab_mind_player_line(const jov::PlayerProfile& player);
/// One mood bar: its overlay text, its fill held to 0..1 and its colour.
struct LabMindBar {
    std::string text;
    float fraction = 0.0f;
    std::array<float, 4> colour{};
};
std::array<LabMindBar, 5> lab_mind_bars(const jov::PlayerMindState& mind, Language language);
/// A team talk (0 encourage, 2 calm down) to all eleven home players, with its English toast.
void lab_team_talk(FootballFeatures& features, StudioServices& services, int kind);
/// A mind event on the shown player's mood.
void lab_mind_event(FootballFeatures& features, int event);

// --- column 3: the carrier decision and the lab match ----------------------------------------------------

/// Explains the demo match's ball carrier's decision (nobody or an out-of-range slot taken as the nearest slot),
/// keeps it and toasts its explanation.
void inspect_lab_carrier_decision(FootballFeatures& features, StudioServices& services);
/// Plays the 900-tick lab match on the lab's squads and tuners and keeps its report (the palette's lab match too).
const jov::ModularLabMatchReport& run_stored_lab_match(FootballFeatures& features);
/// The lab match, then the telemetry and momentum groups and the broadcast caption from its report, the mission
/// sound and the toast "Modular Lab Match -> <home> <goals>-<goals> <away>".
void run_lab_tab_match(FootballFeatures& features, StudioServices& services);
/// The report's three lines: the score with the ball model, the shots, xG and passes, the fouls and offsides.
std::array<std::string, 3> lab_report_lines(const jov::ModularLabMatchReport& report);
/// "Phase: <phase> | Click Run 900-Tick Match to test current tuners." in the language.
std::string lab_phase_line(const jov::RefereeEngine& referee, Language language);

}  // namespace quor::editor
