// Director of the live-match runtime lab: the manager brain's V3 cadence, the broadcast camera, live tactics
// with the W12 substitution board and the 16-step match tutorial; four presets, four summaries, the audit
// report with its "QUORLMRT1" document, the binary snapshot and a scene preview.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/config_director.h"
#include "jov/rules/match_flow/live_match_runtime_config.h"
#include "jov/rules/match_flow/live_match_runtime_fields.h"
#include "jov/rules/match_flow/live_match_runtime_summaries.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Number of tutorial steps.
inline constexpr std::int32_t kLmrtTutorialStepCount = 16;
/// Head of the snapshot and of the audit document.
inline constexpr std::string_view kLmrtMagic = "QUORLMRT1";

struct LiveMatchRuntimeAuditReport {
    std::string preset_id;
    LmrtManagerSummary manager;
    CameraSummary camera;
    TacticsSubsSummary tactics;
    LmrtTutorialSummary tutorial;
    std::int32_t total_source_lines_ported = 3780;
    bool all_checks_passed = false;
    std::vector<std::string> notes;
};

class LiveMatchRuntimeDirector : public ConfigDirector<LiveMatchRuntimeDirector, LiveMatchRuntimeConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovLiveMatchRuntime3D";

    /// On the default preset.
    LiveMatchRuntimeDirector() = default;

    void reset();
    /// The presets in button order; the first is the default.
    static std::span<const LiveMatchRuntimeConfig> preset_rows();
    /// The preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kLiveMatchRuntimePresetIds;
    /// The config's rows: its workspace group, the studio's pull and the lab page.
    static constexpr const auto& kConfigFields = kLiveMatchRuntimeConfigFields;

    /// "1".."99", else "--".
    static std::string format_sub_board_number(std::int32_t number);
    /// Target count of an action step; 0 for movement steps and unknown ids.
    static std::int32_t tutorial_action_target(std::string_view step_id);
    /// Target distance of a movement step in metres; 0 for action steps and unknown ids.
    static double tutorial_movement_target_m(std::string_view step_id);
    /// |round(fma(a, 7.3, b × 13.1))| mod 3.
    static std::int32_t celebration_seed_for(double a, double b);

    /// match_step + delta, at least 0.
    void advance_manager_step(std::int32_t delta);
    /// Shows the substitution on the board unless the owner lock is on (false then, nothing changed).
    bool trigger_w12_substitution(std::int32_t off_number, std::int32_t on_number);

    LmrtManagerSummary active_manager_summary() const;
    CameraSummary active_camera_summary() const;
    TacticsSubsSummary active_tactics_summary() const;
    LmrtTutorialSummary active_tutorial_summary() const;

    LiveMatchRuntimeAuditReport run_audit() const;
    /// The "QUORLMRT1" document (no final line break).
    std::string run_audit_json() const;
    /// Magic, version 1, then the stored fields; texts cut to 256 bytes, durations in ms and cm.
    std::vector<std::uint8_t> serialize_binary() const;
    /// Replaces the settings (unstored fields at their defaults) only when the whole snapshot reads.
    bool deserialize_binary(const std::uint8_t* data, std::size_t size);

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;


    friend bool operator==(const LiveMatchRuntimeDirector&, const LiveMatchRuntimeDirector&) = default;
};

/// The audit document of a fresh director after applying the preset (an unknown id keeps the default).
inline std::string live_match_runtime_audit_document(std::string_view preset_id) {
    return audit_document<LiveMatchRuntimeDirector>(preset_id);
}

}  // namespace quor::jov
