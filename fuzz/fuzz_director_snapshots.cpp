// libFuzzer entry for every director's binary snapshot reader, one table row each: the first input byte
// picks the row, the rest is a snapshot (raw, or a truncated or edited snapshot of one of its presets).
// A refused snapshot leaves the settings as they were; an accepted one writes a snapshot that reads back
// to the same bytes; the audit document computed from what was read holds only finite numbers, the
// staging plan builds, and no arithmetic on the values read overflows (UndefinedBehaviorSanitizer).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/staging_plan.h"
#include "fuzz/fuzz_edits.h"
#include "jov/rules/career_labs/career_tactics_fl_training_director.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_director.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_director.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"
#include "jov/rules/match_flow/live_match_runtime_director.h"
#include "jov/rules/match_flow/match_loop_lab_pause_director.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"
#include "jov/rules/online/master_host_orchestrator_director.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"

namespace {

using namespace quor::jov;

[[noreturn]] void fail(const char* director, const char* what) {
    std::fprintf(stderr, "director_snapshots: %s: %s\n", director, what);
    std::abort();
}

std::string text_of(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Every number of the audit document is finite; a value the writer could not write as a number (a NaN or
// an infinity) comes out as null.
void check_numbers(const char* director, const nlohmann::json& j) {
    if (j.is_null()) fail(director, "the audit holds a null (a number that is not finite)");
    if (j.is_number_float() && !std::isfinite(j.get<double>())) fail(director, "the audit holds a number that is not finite");
    if (j.is_structured())
        for (const auto& item : j) check_numbers(director, item);
}

// Extra range checks of rows whose summaries index into what they read.
void check_figure_hub(const FigureHubBuilderFacilitiesDirector& d) {
    const auto builder = d.active_builder_summary();
    const std::int32_t count = d.config.builder_kit_count;
    if (count > 0 && (builder.resolved_secondary_kit_index < 0 || builder.resolved_secondary_kit_index >= count))
        fail("figure_hub", "the secondary kit index lies outside the kit list");
}

template <class Director>
void check_director(const char* name, const std::uint8_t* data, std::size_t size,
                    void (*extra)(const Director&) = nullptr) {
    const auto& presets = Director::available_presets();
    const std::size_t n = std::size(presets);
    // The base document: the snapshot of the preset the second input byte names.
    Director base;
    base.apply_preset(std::string_view(presets[size > 1 ? data[1] % n : 0]));
    const std::string doc = quor::fuzz::edited_document(text_of(base.serialize_binary()), data + (size > 1 ? 2 : size),
                                                        size > 1 ? size - 2 : 0);

    Director d;
    d.apply_preset(std::string_view(presets[n > 1 ? 1 : 0]));
    const std::vector<std::uint8_t> before = d.serialize_binary();
    if (!d.deserialize_binary(reinterpret_cast<const std::uint8_t*>(doc.data()), doc.size())) {
        if (d.serialize_binary() != before) fail(name, "a refused snapshot changed the settings");
        return;
    }
    const std::vector<std::uint8_t> written = d.serialize_binary();
    Director again;
    if (!again.deserialize_binary(written.data(), written.size())) fail(name, "the written snapshot was refused");
    if (again.serialize_binary() != written) fail(name, "the written snapshot does not read back to the same bytes");

    const nlohmann::json audit = nlohmann::json::parse(d.run_audit_json(), nullptr, false);
    if (audit.is_discarded()) fail(name, "the audit document is not JSON");
    check_numbers(name, audit);
    const quor::StagingPlan plan = d.staging_plan();
    (void)plan;
    if (extra != nullptr) extra(d);
}

struct Row {
    const char* name;
    void (*run)(const char* name, const std::uint8_t* data, std::size_t size);
};

template <class Director>
constexpr auto run_of() {
    return [](const char* name, const std::uint8_t* data, std::size_t size) { check_director<Director>(name, data, size); };
}

const Row kRows[] = {
    {"devtools_diag_anim_editor", run_of<DevtoolsDiagAnimEditorDirector>()},
    {"career_tactics_fl_training", run_of<CareerTacticsFlTrainingDirector>()},
    {"figure_hub", [](const char* name, const std::uint8_t* data, std::size_t size) {
         check_director<FigureHubBuilderFacilitiesDirector>(name, data, size, check_figure_hub);
     }},
    {"master_host_orchestrator", run_of<MasterHostOrchestratorDirector>()},
    {"choreo_zavoni_menu_api", run_of<ChoreoZavoniMenuApiDirector>()},
    {"cup_replay_bridge_choreo", run_of<CupReplayBridgeChoreoDirector>()},
    {"route_menu_pad_dialogue", run_of<RouteMenuPadDialogueDirector>()},
    {"live_match_runtime", run_of<LiveMatchRuntimeDirector>()},
    {"match_loop_lab_pause", run_of<MatchLoopLabPauseDirector>()},
    {"trophies_finances_friendly_media", run_of<TrophiesFinancesFriendlyMediaDirector>()},
    {"phone_squads_settings_locker", run_of<PhoneSquadsSettingsLockerDirector>()},
    {"contract_hair_launch_penalty", run_of<ContractHairLaunchPenaltyDirector>()},
    {"milestones_tactics_boot_probe", run_of<MilestonesTacticsBootProbeDirector>()},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Row& row = kRows[data[0] % std::size(kRows)];
    row.run(row.name, data + 1, size - 1);
    return 0;
}
