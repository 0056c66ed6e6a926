// Shared by the group tests: the hand-written golden texts and the document print they are compared with.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "jov/workspace/jov_workspace.h"
#include "tests/jov/workspace_groups/json_text.h"

namespace quor::jov::group_test {

/// The text of a file under tests/jov/workspace_groups/golden/ (empty when it is missing).
std::string golden(const std::string& name);

/// Two-space pretty print with a final newline, as the golden files are written.
std::string print(const nlohmann::json& document);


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
/// Its copies and destruction are compiled once (lab_blocks.cpp); it compares as the document does.
template <int Block>
struct LabBlock : JovProjectWorkspace {
    LabBlock();
    LabBlock(const LabBlock& other);
    LabBlock& operator=(const LabBlock& other);
    ~LabBlock();
    friend bool operator==(const LabBlock& a, const LabBlock& b) {
        return static_cast<const JovProjectWorkspace&>(a) == static_cast<const JovProjectWorkspace&>(b);
    }
};
using CareerClubBlock = LabBlock<0>;
using MatchControlFacilityBlock = LabBlock<1>;
using MindTrainingPresentationBlock = LabBlock<2>;
using RuntimeHostDevtoolsBlock = LabBlock<3>;
using MenuHubClubScreenBlock = LabBlock<4>;
extern template struct LabBlock<0>;
extern template struct LabBlock<1>;
extern template struct LabBlock<2>;
extern template struct LabBlock<3>;
extern template struct LabBlock<4>;

/// Stores the workspace's groups of `keys` under their keys in the document object, replacing what was there.
void write_keys(nlohmann::json& document, const JovProjectWorkspace& workspace, std::span<const std::string_view> keys);

/// Applies the document's groups of `keys` (present and an object) onto the workspace; anything else is left alone.
void read_keys(const nlohmann::json& document, JovProjectWorkspace& workspace, std::span<const std::string_view> keys);

void write_career_club_groups(nlohmann::json& document, const JovProjectWorkspace& workspace);
void read_career_club_groups(const nlohmann::json& document, JovProjectWorkspace& workspace);
void write_match_control_facility_groups(nlohmann::json& document, const JovProjectWorkspace& workspace);
void read_match_control_facility_groups(const nlohmann::json& document, JovProjectWorkspace& workspace);
void write_mind_training_presentation_groups(nlohmann::json& document, const JovProjectWorkspace& workspace);
void read_mind_training_presentation_groups(const nlohmann::json& document, JovProjectWorkspace& workspace);
void write_runtime_host_devtools_groups(nlohmann::json& document, const JovProjectWorkspace& workspace);
void read_runtime_host_devtools_groups(const nlohmann::json& document, JovProjectWorkspace& workspace);
void write_menu_hub_club_screen_groups(nlohmann::json& document, const JovProjectWorkspace& workspace);
void read_menu_hub_club_screen_groups(const nlohmann::json& document, JovProjectWorkspace& workspace);

}  // namespace quor::jov::group_test

namespace quor::jov {
using group_test::CareerClubBlock;
using group_test::MatchControlFacilityBlock;
using group_test::MenuHubClubScreenBlock;
using group_test::MindTrainingPresentationBlock;
using group_test::RuntimeHostDevtoolsBlock;
}  // namespace quor::jov
