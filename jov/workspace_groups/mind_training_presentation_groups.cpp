/*
 * Builds one web address for each of seven labs and carries their configs, with the results shown
 * beside them, to and from the workspace document. Unlike a preset-driven route, each address here
 * has a fixed page, and only its parameters vary; they are matched against word lists, passed
 * through a sanitizer or clamped. The builders only read their arguments and keep no state. The
 * group functions share one table that pairs every lab's config fields with its result fields
 * under a JSON key, and the constructor brings some default configs into the form that table gives
 * them.
 */
#include "jov/workspace_groups/mind_training_presentation_groups.h"
#include "engine/core/text_util.h"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

#include "jov/rules/career_labs/career_dev_sim_staff_fields.h"
#include "jov/rules/match_ai/mind_manager_tactical_fields.h"
#include "jov/rules/match_ai/training_teamai_fields.h"
#include "jov/rules/online/football_life_online_session_fields.h"
#include "jov/rules/presentation_labs/club_code.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_fields.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_fields.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_fields.h"
#include "jov/workspace_groups/group_fields.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using namespace detail;

// A locked authority runs without a fixed frame, whatever the group says.
void finish_training_team_ai_fl(const json&, const TrainingTeamAiFlConfig& config, TrainingTeamAiFlResults& results) {
    // Only the locked case is touched; otherwise the results keep the frame time they already
    // hold. The JSON parameter is unnamed because the rule depends on the config alone, and the
    // signature is the one the training entry of the group table is given.
    if (config.authority_locked) results.effective_fixed_frame_ms = 0;
}

/// The value when it is one of the words, else the fallback, percent-encoded.
std::string presentation_route_word(const std::string& value, std::span<const std::string_view> words,
                                    std::string_view fallback) {
    // An exact match: a word in another case, or an empty one that is not listed, takes the
    // fallback.
    const bool listed = std::find(words.begin(), words.end(), value) != words.end();
    // The view into value is used within this same call, while value is still alive. The fallback
    // is encoded too, so both outcomes are in the same form.
    return detail::percent_encode(listed ? std::string_view(value) : fallback);
}

}  // namespace

// --- mind manager tactical ---------------------------------------------------------------------------------

std::string build_mind_manager_tactical_route(const MindManagerTacticalAdapterConfig& group,
                                              const MindManagerTacticalResults& results) {
    // The action and the schema are read from the results, so after a config change the address
    // shows the earlier outcome until the results are computed again. The schema is held to 3
    // through 5: 7 is written as 5 and 0 as 3.
    return "index.html#game?from=studio&centennial=1&action=" +
           presentation_route_word(results.manager_action, kMindManagerActions, "baseline") +
           "&formation=" + presentation_route_word(group.formation_id, kTacticalPlanFormations, "4-3-3") +
           "&schema=" + std::to_string(std::clamp(results.target_schema, 3, 5));
}

// --- training and team AI ----------------------------------------------------------------------------------

std::string build_training_teamai_fl_route(const TrainingTeamAiFlConfig& group) {
    // The three words are checked separately, so an unlisted station becomes target without
    // disturbing the role or the model.
    return "index.html#game?from=studio&trAiFl=1&station=" +
           presentation_route_word(group.station_id, kTrainingStationIds, "target") +
           "&role=" + presentation_route_word(group.role, kTeamRoleCodes, "CF") +
           "&model=" + presentation_route_word(group.player_model, kTrainingPlayerModels, "jov");
}

// --- graphics, animation, tactics and audio ----------------------------------------------------------------

std::string build_gfx_anim_tactical_audio_route(const GfxAnimTacticalAudioConfig& group) {
    // The role is checked against the same list and has the same CF fallback as in the training
    // address, so a change to kTeamRoleCodes affects both.
    return "index.html#game?from=studio&gata=1&gfx=" + presentation_route_word(group.profile_id, kGfxProfileIds, "broadcast120") +
           "&role=" + presentation_route_word(group.target_role, kTeamRoleCodes, "CF") +
           "&lang=" + presentation_route_word(group.language, kAnnouncerLanguages, "tr");
}

// --- career development, simulation and staff --------------------------------------------------------------

std::string build_career_dev_sim_staff_route(const CareerDevSimStaffConfig& group) {
    return "index.html#career-club?from=studio&cdss=1&focus=" + presentation_route_word(group.dev_focus, kDevelopmentFocuses, "attack") +
           "&style=" + presentation_route_word(group.tactical_identity, kTacticalIdentities, "pressing") +
           "&pay=" + presentation_route_word(group.pay_period, kStaffPayPeriods, "monthly");
}

// --- sound, stadium, mud and pet ---------------------------------------------------------------------------

std::string build_sound_stadium_mud_pet_route(const SoundStadiumMudPetConfig& group) {
    // The club code is not matched against a word list here: sanitize_club_code settles its form
    // first, and the result is then encoded. The order matters, since encoding first would hand
    // the sanitizer percent signs instead of the original characters.
    return "index.html#game?from=studio&ssmp=1&mud=" + presentation_route_word(group.mud_intensity, kMudIntensities, "heavy") +
           "&club=" + detail::percent_encode(sanitize_club_code(group.club_code)) +
           "&pet=" + presentation_route_word(group.pet_species, kPetSpecies, "dog");
}

// --- online session of the life mode -----------------------------------------------------------------------

std::string build_football_life_online_session_route(const ZuzadereViviStorageOnlineSessionConfig& group) {
    // The position is checked against kLifePositions, not the team role codes used by the match
    // addresses, although both fall back to CF.
    return "index.html#football-life?from=studio&flos=1&pos=" + presentation_route_word(group.position, kLifePositions, "CF") +
           "&purpose=" + presentation_route_word(group.session_purpose, kLifeSessionPurposes, "training") +
           "&phase=" + presentation_route_word(group.online_phase, kOnlineSessionPhases, "connecting");
}

// --- crowd, character, net and globe -----------------------------------------------------------------------

std::string build_crowd_char_net_globe_route(const CrowdCharNetGlobeConfig& group) {
    // The country key follows the club code's path, sanitized and then encoded, while the crowd
    // style and goal architecture must be listed words.
    return "index.html#menu?from=studio&ccng=1&crowd=" + presentation_route_word(group.crowd_style, kCrowdStyles, "v2") +
           "&goal=" + presentation_route_word(group.goal_architecture, kGoalArchitectures, "broadcast-tower") +
           "&country=" + detail::percent_encode(sanitize_country_key(group.country_key));
}

namespace detail {

// Each entry names a member holding a config and its results, the field table of each half, and
// the document key. Only the training entry adds a finishing function, the one that zeroes the
// frame time under a locked authority. The four functions below all use this list, so a lab needs
// just one entry to take part in each, and changing a key cuts off documents saved under the old
// one.
constexpr GroupEntry<MindTrainingPresentationLabWorkspaces> kMindTrainingPresentationGroups[] = {
    group_with_shown<&MindTrainingPresentationLabWorkspaces::mind_manager_tactical, kMindManagerTacticalAdapterConfigFields, kMindManagerTacticalResultFields>("mindManagerTactical"),
    group_with_shown<&MindTrainingPresentationLabWorkspaces::training_team_ai_fl, kTrainingTeamAiFlConfigFields, kTrainingTeamAiFlResultFields, &finish_training_team_ai_fl>("trainingTeamAiFl"),
    group_with_shown<&MindTrainingPresentationLabWorkspaces::gfx_anim_tactical_audio, kGfxAnimTacticalAudioConfigFields, kGfxAnimTacticalAudioResultFields>("gfxAnimTacticalAudio"),
    group_with_shown<&MindTrainingPresentationLabWorkspaces::career_dev_sim_staff, kCareerDevSimStaffConfigFields, kCareerDevSimStaffResultFields>("careerDevSimStaff"),
    group_with_shown<&MindTrainingPresentationLabWorkspaces::sound_stadium_mud_pet, kSoundStadiumMudPetConfigFields, kSoundStadiumMudPetResultFields>("soundStadiumMudPet"),
    group_with_shown<&MindTrainingPresentationLabWorkspaces::zuzadere_vivi_online_session, kZuzadereViviOnlineSessionConfigFields, kZuzadereViviOnlineSessionResultFields>("zuzadereViviOnlineSession"),
    group_with_shown<&MindTrainingPresentationLabWorkspaces::crowd_char_net_globe, kCrowdCharNetGlobeConfigFields, kCrowdCharNetGlobeResultFields>("crowdCharNetGlobe"),
};

// Writes from the const records into the document, so the records stay as they are.
void write_mind_training_presentation_groups(json& document, const MindTrainingPresentationLabWorkspaces& records) {
    write_groups(kMindTrainingPresentationGroups, records, document);
}

// Groups absent from the document leave their records unchanged, so values already in records
// survive a partial document.
void read_mind_training_presentation_groups(const json& document, MindTrainingPresentationLabWorkspaces& records) {
    read_groups(kMindTrainingPresentationGroups, document, records);
}

// Works from the table alone; no record or document is involved.
void list_mind_training_presentation_groups(std::vector<GroupLeaves>& groups) { list_groups(kMindTrainingPresentationGroups, groups); }

// The direction is from document to studio, and as the two share a type, the const on the first is
// the main guide to their order.
void pull_mind_training_presentation_groups(const MindTrainingPresentationLabWorkspaces& document, MindTrainingPresentationLabWorkspaces& studio) { pull_groups(kMindTrainingPresentationGroups, document, studio); }

}  // namespace detail

// Only the config halves of three labs are reshaped; their results, and both halves of the other
// four labs, keep their declared defaults.
MindTrainingPresentationLabWorkspaces::MindTrainingPresentationLabWorkspaces() {
    // These hold their configs as their groups write them, so a fresh document reads back equal: the training
    // knobs as 32-bit floats, the sound lab's species normalised ("köpek" as "dog").
    training_team_ai_fl.config = group_form(kTrainingTeamAiFlConfigFields, training_team_ai_fl.config);
    sound_stadium_mud_pet.config = group_form(kSoundStadiumMudPetConfigFields, sound_stadium_mud_pet.config);
    // Must use the same config table as the crowd entry above, or the default could change on its
    // first trip through a document.
    crowd_char_net_globe.config = group_form(kCrowdCharNetGlobeConfigFields, crowd_char_net_globe.config);
}

}  // namespace quor::jov
