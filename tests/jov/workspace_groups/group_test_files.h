// Shared by the group tests: the hand-written golden texts and the document print they are compared with.
#pragma once

#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include "quor_source_dir.h"

#include "jov/workspace/jov_workspace.h"

namespace quor::jov::group_test {

/// The text of a file under tests/jov/workspace_groups/golden/ (empty when it is missing).
inline std::string golden(const std::string& name) {
    std::ifstream in(std::string(QUOR_SOURCE_DIR) + "/tests/jov/workspace_groups/golden/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Two-space pretty print with a final newline, as the golden files are written.
inline std::string print(const nlohmann::json& document) {
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// The lab groups in the blocks the golden files were written in: each block's keys, and its groups written from and
// read into a workspace (a block's golden document holds only its own groups).
inline constexpr std::string_view kCareerClubKeys[] = {
    "competitionKit",
    "facilityCampus",
    "zuzadereVivi",
    "clubEconomy",
    "broadcastAnalytics",
    "onlineNetcode",
    "transferScout",
    "stadiumArchitect",
    "mediaPress",
    "playerDevelopment",
    "careerSim",
    "calendarReplay",
    "clubBuilder",
    "tacticsPlanV3",
    "managerDiscipline",
    "animTuning",
    "setPieceProbe",
    "playStyleAdapter",
    "matchLabs",
    "streetMatch",
    "characterMotionMorph",
};

inline constexpr std::string_view kMatchControlFacilityKeys[] = {
    "moraleTutorialClock",
    "coachCoverage",
    "realismReplay",
    "playerSkillSetPiece",
    "goalNetPhysics",
    "audioControlPalette",
    "cameraEmblemLife",
    "gamepadFriendlySettlement",
    "modelSavePhone",
    "playerMotorPerf",
    "facilityMindFocus",
    "facilityDecorLineup",
    "matchBroadcastOffside",
    "careerOpsStaffTicket",
    "padTraceRealism",
    "matchHandoffAuth",
    "workforceContracts",
    "aiV3DecisionAudit",
    "wasmFfiGpf",
};

inline constexpr std::string_view kMindTrainingPresentationKeys[] = {
    "mindManagerTactical",
    "trainingTeamAiFl",
    "gfxAnimTacticalAudio",
    "careerDevSimStaff",
    "soundStadiumMudPet",
    "zuzadereViviOnlineSession",
    "crowdCharNetGlobe",
};

inline constexpr std::string_view kRuntimeHostDevtoolsKeys[] = {
    "routeMenuPadDialogue",
    "liveMatchRuntime",
    "matchLoopLabPause",
    "devtoolsDiagAnimEditor",
    "masterHostOrchestrator",
    "careerTacticsFlTraining",
};

inline constexpr std::string_view kMenuHubClubScreenKeys[] = {
    "choreoZavoniMenuApi",
    "figureHubBuilderFacilities",
    "milestonesTacticsBootProbe",
    "phoneSquadsSettingsLocker",
    "contractHairLaunchPenalty",
    "trophiesFinancesFriendlyMedia",
    "cupReplayBridgeChoreo",
};

/// A workspace whose groups of one block a test writes and reads (a type of its own, so a test can name the block's
/// writer and reader by overload).
template <int Block>
struct LabBlock : JovProjectWorkspace {
    bool operator==(const LabBlock&) const = default;
};
using CareerClubBlock = LabBlock<0>;
using MatchControlFacilityBlock = LabBlock<1>;
using MindTrainingPresentationBlock = LabBlock<2>;
using RuntimeHostDevtoolsBlock = LabBlock<3>;
using MenuHubClubScreenBlock = LabBlock<4>;

/// Stores the workspace's groups of `keys` under their keys in the document object, replacing what was there.
inline void write_keys(nlohmann::json& document, const JovProjectWorkspace& workspace,
                       std::span<const std::string_view> keys) {
    nlohmann::json all = nlohmann::json::object();
    detail::write_workspace_groups(all, workspace);
    for (std::string_view key : keys) document[std::string(key)] = all.at(std::string(key));
}

/// Applies the document's groups of `keys` (present and an object) onto the workspace; anything else is left alone.
inline void read_keys(const nlohmann::json& document, JovProjectWorkspace& workspace,
                      std::span<const std::string_view> keys) {
    nlohmann::json part = nlohmann::json::object();
    if (document.is_object())
        for (std::string_view key : keys)
            if (const auto it = document.find(std::string(key)); it != document.end()) part[std::string(key)] = *it;
    detail::read_workspace_groups(part, workspace);
}

inline void write_career_club_groups(nlohmann::json& document, const JovProjectWorkspace& workspace) {
    write_keys(document, workspace, kCareerClubKeys);
}
inline void read_career_club_groups(const nlohmann::json& document, JovProjectWorkspace& workspace) {
    read_keys(document, workspace, kCareerClubKeys);
}

inline void write_match_control_facility_groups(nlohmann::json& document, const JovProjectWorkspace& workspace) {
    write_keys(document, workspace, kMatchControlFacilityKeys);
}
inline void read_match_control_facility_groups(const nlohmann::json& document, JovProjectWorkspace& workspace) {
    read_keys(document, workspace, kMatchControlFacilityKeys);
}

inline void write_mind_training_presentation_groups(nlohmann::json& document, const JovProjectWorkspace& workspace) {
    write_keys(document, workspace, kMindTrainingPresentationKeys);
}
inline void read_mind_training_presentation_groups(const nlohmann::json& document, JovProjectWorkspace& workspace) {
    read_keys(document, workspace, kMindTrainingPresentationKeys);
}

inline void write_runtime_host_devtools_groups(nlohmann::json& document, const JovProjectWorkspace& workspace) {
    write_keys(document, workspace, kRuntimeHostDevtoolsKeys);
}
inline void read_runtime_host_devtools_groups(const nlohmann::json& document, JovProjectWorkspace& workspace) {
    read_keys(document, workspace, kRuntimeHostDevtoolsKeys);
}

inline void write_menu_hub_club_screen_groups(nlohmann::json& document, const JovProjectWorkspace& workspace) {
    write_keys(document, workspace, kMenuHubClubScreenKeys);
}
inline void read_menu_hub_club_screen_groups(const nlohmann::json& document, JovProjectWorkspace& workspace) {
    read_keys(document, workspace, kMenuHubClubScreenKeys);
}

}  // namespace quor::jov::group_test

namespace quor::jov {
using group_test::CareerClubBlock;
using group_test::MatchControlFacilityBlock;
using group_test::MenuHubClubScreenBlock;
using group_test::MindTrainingPresentationBlock;
using group_test::RuntimeHostDevtoolsBlock;
}  // namespace quor::jov
