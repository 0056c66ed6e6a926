// The registry of directors and the golden documents of every director it holds: one harness for all.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "jov/directors/director_registry.h"
#include "jov/rules/career_labs/career_dev_sim_staff_director.h"
#include "jov/rules/career_labs/career_tactics_fl_training_director.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_director.h"
#include "jov/rules/career_labs/workforce_contracts_director.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_director.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_director.h"
#include "jov/rules/match_ai/mind_manager_tactical_director.h"
#include "jov/rules/match_ai/set_piece_kick_probe_director.h"
#include "jov/rules/match_ai/street_match_surface_director.h"
#include "jov/rules/match_ai/training_teamai_director.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_director.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"
#include "jov/rules/match_flow/live_match_runtime_director.h"
#include "jov/rules/match_flow/match_loop_lab_pause_director.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"
#include "jov/rules/match_physics/goal_net_atmosphere_director.h"
#include "jov/rules/match_physics/pad_trace_realism_director.h"
#include "jov/rules/match_physics/player_motor_director.h"
#include "jov/rules/match_physics/realism_replay_haptics_director.h"
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"
#include "jov/rules/online/football_life_online_session_director.h"
#include "jov/rules/online/gamepad_settlement_director.h"
#include "jov/rules/online/master_host_orchestrator_director.h"
#include "jov/rules/online/match_handoff_auth_director.h"
#include "jov/rules/online/model_save_phone_director.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_director.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_director.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_director.h"
#include "tests/jov/golden_file.h"

namespace quor::jov {
namespace {

std::string folder_of(const DirectorEntry& entry) { return std::string(entry.option.substr(2)); }

// Documents whose last digits come from the maths library's sin, acos and exp: their own tests compare them
// with a tolerance, so the harness leaves them out.
bool compared_with_tolerance(const DirectorEntry& entry) { return entry.option == "--character-motion-audit"; }

TEST(DirectorRegistry, HoldsFortySixOptionsOnceEachWithAtLeastTwentyFiveDirectorsBuilt) {
    std::set<std::string_view> options;
    std::size_t built = 0;
    for (const DirectorEntry& entry : director_registry()) {
        EXPECT_TRUE(options.insert(entry.option).second) << entry.option;
        EXPECT_EQ(entry.option.substr(0, 2), "--") << entry.option;
        EXPECT_EQ(entry.usage.find("  quor-runtime " + std::string(entry.option) + " ["), 0u) << entry.option;
        EXPECT_EQ(entry.usage.back(), ')') << entry.option;
        EXPECT_FALSE(entry.default_preset.empty()) << entry.option;
        if (entry.audit != nullptr) ++built;
    }
    EXPECT_EQ(options.size(), kDirectorCount);
    EXPECT_GE(built, 25u);
    EXPECT_EQ(find_director("--goal-net-audit"), &director_registry()[11]);
    EXPECT_EQ(find_director("--GOAL-NET-AUDIT"), nullptr);
    EXPECT_EQ(find_director("--goal-net"), nullptr);
}

TEST(DirectorRegistry, IdsAndStagingCommandsAreUniqueAndStagingGoesToItsVenue) {
    std::set<std::string_view> ids;
    std::set<std::string_view> commands;
    std::set<std::string_view> campus;
    for (const DirectorEntry& entry : director_registry()) {
        EXPECT_FALSE(entry.id.empty()) << entry.option;
        EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
        EXPECT_EQ(find_director_by_id(entry.id), &entry) << entry.id;
        if (entry.staging_command.empty()) {
            EXPECT_EQ(entry.venue, StagingVenue::Stadium) << entry.id << ": a venue without staging";
            continue;
        }
        EXPECT_TRUE(commands.insert(entry.staging_command).second) << entry.staging_command;
        EXPECT_TRUE(entry.staging_command.starts_with("stage_") && entry.staging_command.ends_with("_3d"))
            << entry.staging_command;
        if (entry.venue == StagingVenue::ClubCampus) campus.insert(entry.staging_command);
    }
    EXPECT_EQ(commands.size(), 39u);
    EXPECT_EQ(campus, (std::set<std::string_view>{"stage_career_ops_3d", "stage_facility_decor_3d",
                                                   "stage_facility_mind_3d", "stage_workforce_contracts_3d"}));
    const struct {
        std::string_view option;
        std::string_view id;
        std::string_view staging;
    } rows[] = {
        {"--manager-audit", "ManagerBrainV3Discipline", ""},
        {"--setpiece-audit", "SetPieceBallisticsKickProbe", "stage_freekick_arc_3d"},
        {"--morale-tutorial-audit", "MoraleTutorialClockPuddles", "stage_heavy_rain_puddles_3d"},
        {"--model-save-phone-audit", "ModelViewerSavePhone", "stage_model_viewer_phone_3d"},
        {"--wasm-ffi-gpf-audit", "WasmFfiGpfTelemetry", "stage_wasm_ffi_gpf_3d"},
        {"--football-life-online-session-audit", "ZuzadereViviStorageOnlineSession",
         "stage_football_life_online_session_3d"},
        {"--cup-replay-bridge-choreo-audit", "CupReplayBridgeChoreo", "stage_cup_replay_bridge_choreo_3d"},
    };
    for (const auto& row : rows) {
        const DirectorEntry* entry = find_director(row.option);
        ASSERT_NE(entry, nullptr) << row.option;
        EXPECT_EQ(entry->id, row.id);
        EXPECT_EQ(entry->staging_command, row.staging) << row.option;
    }
    EXPECT_EQ(find_director_by_id("wasmffigpftelemetry"), nullptr);
    EXPECT_EQ(find_director_by_id(""), nullptr);
}

TEST(DirectorRegistry, EveryRowCarriesItsLabAndTheTextsOfItsPluginCommands) {
    std::set<std::string_view> commands;
    std::set<std::string_view> windows;
    // The game manager's sub-tabs before the directors' are its own labs; then the directors' labs follow registry
    // order, and a lab of the game manager's own added after them takes the next sub-tab between two directors'.
    ASSERT_FALSE(director_registry().empty());
    EXPECT_EQ(director_registry().front().lab.sub_tab, 29);
    int sub_tab = 28;
    for (const DirectorEntry& entry : director_registry()) {
        const DirectorLab& lab = entry.lab;
        EXPECT_GT(lab.sub_tab, sub_tab) << entry.id << ": sub-tabs follow registry order";
        sub_tab = lab.sub_tab;
        EXPECT_TRUE(lab.command.starts_with("open_") && lab.command.ends_with("_lab")) << lab.command;
        EXPECT_TRUE(commands.insert(lab.command).second) << lab.command;
        EXPECT_TRUE(lab.window_id.starts_with("###Jov") && lab.window_id.ends_with("Tab")) << lab.window_id;
        EXPECT_TRUE(windows.insert(lab.window_id).second) << lab.window_id;
        for (std::string_view text : {lab.palette.title_tr, lab.palette.title_en, lab.palette.description_tr,
                                      lab.palette.description_en, lab.opened.en, lab.opened.tr})
            EXPECT_FALSE(text.empty()) << entry.id;
        EXPECT_TRUE(lab.palette.title_en.starts_with("Open ")) << entry.id;
        EXPECT_TRUE(lab.opened.en.starts_with("Opened ")) << entry.id;
        const DirectorStagingTexts& staging = entry.staging;
        const std::string_view texts[] = {staging.palette.title_tr, staging.palette.title_en,
                                          staging.palette.description_tr, staging.palette.description_en,
                                          staging.staged.en, staging.staged.tr};
        for (std::string_view text : texts)
            EXPECT_EQ(text.empty(), entry.staging_command.empty()) << entry.id << ": staging texts without a command";
        if (entry.staging_command.empty()) continue;
        EXPECT_TRUE(staging.staged.en.starts_with("Staged ") && staging.staged.en.ends_with("(")) << entry.id;
        EXPECT_TRUE(staging.staged.tr.ends_with("(")) << entry.id;
    }
    EXPECT_EQ(sub_tab, 74) << "the last director's lab";
    EXPECT_EQ(find_director_by(&DirectorEntry::staging_command, ""), nullptr) << "an empty value names no row";
    const DirectorEntry* wasm = find_director_by(&DirectorEntry::staging_command, "stage_wasm_ffi_gpf_3d");
    ASSERT_NE(wasm, nullptr);
    EXPECT_EQ(wasm->lab.sub_tab, 54);
    EXPECT_EQ(wasm->lab.command, "open_wasm_ffi_gpf_lab");
    EXPECT_EQ(wasm->lab.window_id, "###JovWasmFfiGpfTab");
}

TEST(DirectorRegistry, ListedPresetsComeFromTheUsageLine) {
    const struct {
        std::string_view option;
        std::vector<std::string_view> presets;
    } rows[] = {
        {"--manager-audit", {"chase", "protect", "threat", "fatigue", "formation"}},
        {"--anim-rig-audit", {"neutral", "strike", "gk_dive", "sprint"}},
        {"--squad-adapter-audit", {"4-3-3", "4-4-2", "3-5-2"}},
        {"--route-menu-pad-dialogue-audit",
         {"home-matches-dual-pad", "street-3v3-live-pad-test", "cup-knockout-4pad-swap", "career-facility-staff-fire"}},
    };
    for (const auto& row : rows) {
        const DirectorEntry* entry = find_director(row.option);
        ASSERT_NE(entry, nullptr) << row.option;
        EXPECT_EQ(listed_presets(*entry), row.presets) << row.option;
    }
    EXPECT_TRUE(listed_presets(DirectorEntry{"X", {}, StagingVenue::Stadium, "--x", "a", nullptr, "no brackets", {}, {}}).empty());
    EXPECT_EQ(listed_presets(DirectorEntry{"X", {}, StagingVenue::Stadium, "--x", "a", nullptr, "  quor-runtime --x [a] (y)", {}, {}}),
              std::vector<std::string_view>{"a"});
}

TEST(DirectorRegistry, EveryDefaultPresetIsListed) {
    for (const DirectorEntry& entry : director_registry()) {
        const auto presets = listed_presets(entry);
        EXPECT_NE(std::find(presets.begin(), presets.end(), entry.default_preset), presets.end()) << entry.option;
    }
}

// Directors that publish their preset ids: the usage line lists exactly those, the first is the default.
TEST(DirectorRegistry, UsageListsAgreeWithTheDirectorsPresetIds) {
    const auto ids = [](const auto& list) { return std::vector<std::string_view>(list.begin(), list.end()); };
    const struct {
        std::string_view option;
        std::vector<std::string_view> ids;
    } rows[] = {
        {"--setpiece-audit", ids(kSetPiecePresetNames)},
        {"--street-match-audit", ids(kStreetMatchPresetNames)},
        {"--ai-v3-decision-audit", ids(kAiV3DecisionAuditPresetIds)},
        {"--wasm-ffi-gpf-audit", ids(kWasmFfiGpfPresetIds)},
        {"--mind-manager-tactical-audit", ids(kMindManagerTacticalPresetIds)},
        {"--training-teamai-fl-audit", ids(kTrainingTeamAiFlPresetIds)},
        {"--realism-score-audit", ids(kRealismPresetIds)},
        {"--goal-net-audit", ids(kGoalNetPresetIds)},
        {"--player-motor-audit", ids(kPlayerMotorPresetIds)},
        {"--pad-trace-realism-audit", ids(kPadTracePresetIds)},
        {"--gfx-anim-tactical-audio-audit", ids(GraphicsAnimTacticalAudioDirector::kPresetIds)},
        {"--sound-stadium-mud-pet-audit", ids(SoundStadiumMudPetDirector::kPresetIds)},
        {"--crowd-char-net-globe-audit", ids(CrowdCharNetGlobeDirector::kPresetIds)},
        {"--devtools-diag-anim-editor-audit", ids(DevtoolsDiagAnimEditorDirector::available_presets())},
        {"--match-loop-lab-pause-audit", ids(MatchLoopLabPauseDirector::available_presets())},
        {"--live-match-runtime-audit", ids(LiveMatchRuntimeDirector::available_presets())},
        {"--route-menu-pad-dialogue-audit", ids(RouteMenuPadDialogueDirector::available_presets())},
        {"--cup-replay-bridge-choreo-audit", ids(CupReplayBridgeChoreoDirector::available_presets())},
        {"--model-save-phone-audit", ids(ModelViewerSavePhoneDirector::kPresetIds)},
        {"--master-host-orchestrator-audit", ids(MasterHostOrchestratorDirector::available_presets())},
        {"--choreo-zavoni-menu-api-audit", ids(ChoreoZavoniMenuApiDirector::available_presets())},
        {"--gamepad-settlement-audit", ids(GamepadFriendlySettlementDirector::kPresetIds)},
        {"--match-handoff-auth-audit", ids(MatchResultHandoffGenAuthDirector::kPresetIds)},
        {"--football-life-online-session-audit", ids(ZuzadereViviStorageOnlineSessionDirector::kPresetIds)},
        {"--trophies-finances-friendly-media-audit", ids(TrophiesFinancesFriendlyMediaDirector::available_presets())},
        {"--milestones-tactics-boot-probe-audit", ids(MilestonesTacticsBootProbeDirector::available_presets())},
        {"--contract-hair-launch-penalty-audit", ids(ContractHairLaunchPenaltyDirector::available_presets())},
        {"--figure-hub-builder-facilities-audit", ids(FigureHubBuilderFacilitiesDirector::available_presets())},
        {"--career-tactics-fl-training-audit", ids(CareerTacticsFlTrainingDirector::available_presets())},
        {"--workforce-contracts-audit", ids(WorkforceContractsProcgenDirector::kPresetIds)},
        {"--career-dev-sim-staff-audit", ids(CareerDevSimStaffDirector::kPresetIds)},
        {"--phone-squads-settings-locker-audit", ids(PhoneSquadsSettingsLockerDirector::available_presets())},
    };
    for (const auto& row : rows) {
        const DirectorEntry* entry = find_director(row.option);
        ASSERT_NE(entry, nullptr) << row.option;
        EXPECT_EQ(listed_presets(*entry), row.ids) << row.option;
        EXPECT_EQ(entry->default_preset, row.ids.front()) << row.option;
    }
}

// The lab directors answer an unknown or empty preset with their default preset's document.
TEST(DirectorRegistry, LabsPrintTheDefaultDocumentForAnUnknownPreset) {
    for (const std::string_view option : {"--gfx-anim-tactical-audio-audit", "--sound-stadium-mud-pet-audit",
                                          "--crowd-char-net-globe-audit", "--devtools-diag-anim-editor-audit",
                                          "--trophies-finances-friendly-media-audit",
                                          "--milestones-tactics-boot-probe-audit",
                                          "--contract-hair-launch-penalty-audit",
                                          "--figure-hub-builder-facilities-audit",
                                          "--career-tactics-fl-training-audit",
                                          "--workforce-contracts-audit", "--career-dev-sim-staff-audit",
                                          "--phone-squads-settings-locker-audit"}) {
        const DirectorEntry* entry = find_director(option);
        ASSERT_NE(entry, nullptr) << option;
        ASSERT_NE(entry->audit, nullptr) << option;
        EXPECT_EQ(entry->audit(entry->default_preset), entry->audit("Unknown-Preset")) << option;
        EXPECT_EQ(entry->audit(entry->default_preset), entry->audit("")) << option;
    }
}

// Every listed preset of every director of this build, its default and an unknown preset, against the
// golden documents of tests/jov/golden/<option>/.
TEST(DirectorGoldenDocuments, EveryPresetOfEveryBuiltDirectorMatches) {
    std::size_t compared = 0;
    for (const DirectorEntry& entry : director_registry()) {
        if (entry.audit == nullptr || compared_with_tolerance(entry)) continue;
        const std::string folder = folder_of(entry);
        for (const std::string_view preset : listed_presets(entry)) {
            const std::string doc = entry.audit(preset);
            testing::expect_matches_golden(folder, preset, doc);
            ASSERT_FALSE(doc.empty()) << entry.option;
            EXPECT_NE(doc.back(), '\n') << entry.option;
            EXPECT_TRUE(nlohmann::json::accept(doc)) << entry.option << " " << preset;
            ++compared;
        }
        testing::expect_matches_golden(folder, "unknown", entry.audit("no-such-preset"));
        EXPECT_EQ(entry.audit(entry.default_preset), testing::read_golden(folder, entry.default_preset))
            << entry.option;
    }
    EXPECT_GE(compared, 99u);
}

// Each folder under tests/jov/golden belongs to a director of the registry (or to the choreography
// documents), and each of its files is a listed preset, the unknown-preset document or one of the named
// extra documents its director's own tests read.
TEST(DirectorGoldenDocuments, EveryGoldenFileBelongsToARegistryRow) {
    const std::set<std::string> extras = {"fresh", "fresh-neutral", "baseline", "defensive", "unknown"};
    for (const auto& dir : std::filesystem::directory_iterator(testing::golden_root())) {
        const std::string folder = dir.path().filename().string();
        if (folder == "choreography") continue;
        const DirectorEntry* entry = find_director("--" + folder);
        ASSERT_NE(entry, nullptr) << "golden folder without a director: " << folder;
        const auto presets = listed_presets(*entry);
        for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = file.path().stem().string();
            EXPECT_EQ(file.path().extension(), ".json") << file.path();
            const bool listed = std::find(presets.begin(), presets.end(), name) != presets.end();
            EXPECT_TRUE(listed || extras.count(name) == 1) << file.path();
        }
    }
}

}  // namespace
}  // namespace quor::jov
