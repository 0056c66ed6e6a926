// Records of the seven manager-mind, training and presentation labs and their workspace groups. Whole numbers are
// cut toward zero before their clamp or rule; a fraction that is not finite as a 32-bit float takes its lower
// bound. Each lab's group holds its director's config and, beside it, the results record computed from that config
// (what the game shows), both read and written through their field tables; free route builders give the web
// game's relative address of each lab.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/career_labs/career_dev_sim_staff_config.h"
#include "jov/rules/common/config_and_shown.h"
#include "jov/rules/match_ai/mind_manager_tactical_config.h"
#include "jov/rules/match_ai/training_teamai_config.h"
#include "jov/rules/online/football_life_online_session_config.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_config.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_config.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_config.h"

namespace quor::jov {

/// The web game's address of the mind, manager and tactical lab for its config as the group holds it
/// (`group_form` of the config's table) and its results: the match page with the manager's action, the formation and
/// the target schema; a value outside what the group accepts gives the page's default.
std::string build_mind_manager_tactical_route(const MindManagerTacticalAdapterConfig& group,
                                              const MindManagerTacticalResults& results);

/// The web game's address of the training and team-AI lab for its config as the group holds it (`group_form` of
/// the config's table): the match page with the station, the role and the player model; a value outside what the
/// group accepts gives the page's default.
std::string build_training_teamai_fl_route(const TrainingTeamAiFlConfig& group);

/// The web game's address of the graphics, animation, tactics and announcer lab for its config as the group holds
/// it (`group_form` of the config's table): the match page with the graphics profile, the tactical role and the
/// announcer language; a value outside what the group accepts gives the page's default.
std::string build_gfx_anim_tactical_audio_route(const GfxAnimTacticalAudioConfig& group);

/// The web game's address of the career development, simulation and staff lab for its config as the group holds
/// it (`group_form` of the config's table): the career club page with the development focus, the tactical style
/// and the pay period; a value outside what the group accepts gives the page's default.
std::string build_career_dev_sim_staff_route(const CareerDevSimStaffConfig& group);

/// The web game's address of the sound, stadium, mud and pet lab for its config as the group holds it
/// (`group_form` of the config's table): the match page with the mud intensity, the club code and the pet species;
/// a value outside what the group accepts gives the page's default.
std::string build_sound_stadium_mud_pet_route(const SoundStadiumMudPetConfig& group);

/// The web game's address of the life mode's storage and online session lab for its config as the group holds it
/// (`group_form` of the config's table): the life mode page with the position, the session purpose and the online
/// phase; a value outside what the group accepts gives the page's default.
std::string build_football_life_online_session_route(const ZuzadereViviStorageOnlineSessionConfig& group);

/// The web game's address of the crowd, character, net and globe lab for its config as the group holds it
/// (`group_form` of the config's table): the menu page with the crowd style, the goal architecture and the country
/// key; a value outside what the group accepts gives the page's default.
std::string build_crowd_char_net_globe_route(const CrowdCharNetGlobeConfig& group);

/// The seven labs' configs and results records, as the workspace document holds them.
struct MindTrainingPresentationLabWorkspaces {
    /// A fresh document's records: each group's defaults, but for the groups that have always started from other
    /// values than their record's own (set in the constructor, each with why).
    MindTrainingPresentationLabWorkspaces();

    // The mind lab's group holds its config's settings and, beside them, the results the lab computed.
    ConfigAndShown<MindManagerTacticalAdapterConfig, MindManagerTacticalResults> mind_manager_tactical;
    ConfigAndShown<TrainingTeamAiFlConfig, TrainingTeamAiFlResults> training_team_ai_fl;
    ConfigAndShown<GfxAnimTacticalAudioConfig, GfxAnimTacticalAudioResults> gfx_anim_tactical_audio;
    ConfigAndShown<CareerDevSimStaffConfig, CareerDevSimStaffResults> career_dev_sim_staff;
    ConfigAndShown<SoundStadiumMudPetConfig, SoundStadiumMudPetResults> sound_stadium_mud_pet;
    ConfigAndShown<ZuzadereViviStorageOnlineSessionConfig, ZuzadereViviOnlineSessionResults> zuzadere_vivi_online_session;
    ConfigAndShown<CrowdCharNetGlobeConfig, CrowdCharNetGlobeResults> crowd_char_net_globe;

    bool operator==(const MindTrainingPresentationLabWorkspaces&) const = default;
};

namespace detail {

/// Stores every one of these groups under its key in the document object, replacing what was there.
void write_mind_training_presentation_groups(nlohmann::json& document, const MindTrainingPresentationLabWorkspaces& records);
/// Applies every one of these groups that is present and an object onto its record; anything else is left alone.
void read_mind_training_presentation_groups(const nlohmann::json& document, MindTrainingPresentationLabWorkspaces& records);

}  // namespace detail
}  // namespace quor::jov
