// Director of the match-loop lab: the tick loop, the Broadcast120 presented-frame scheduler, the native lab
// runner and the unified pause menu; four presets, two actions, four summaries, the audit report with its
// "QUORMLLP1" document, the binary snapshot and a scene preview.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/config_director.h"
#include "jov/rules/match_flow/match_loop_lab_pause_config.h"
#include "jov/rules/match_flow/match_loop_lab_pause_fields.h"
#include "jov/rules/match_flow/match_loop_lab_pause_summaries.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Upper bound of the high-refresh confidence counter.
inline constexpr std::int32_t kMllpHighRefreshConfidenceMax = 8;
/// Head of the snapshot and of the audit document.
inline constexpr std::string_view kMllpMagic = "QUORMLLP1";

/// The audit report: the four summaries, the checks' verdict and their notes.
struct MatchLoopLabPauseAuditReport {
    std::string preset_id;
    MllpTickSummary tick;
    MllpSchedulerSummary scheduler;
    LabRunnerSummary lab;
    PauseMenuSummary pause;
    std::int32_t total_source_lines_ported = 4699;
    bool all_checks_passed = false;
    std::vector<std::string> notes;
};

class MatchLoopLabPauseDirector : public ConfigDirector<MatchLoopLabPauseDirector, MatchLoopLabPauseConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovMatchLoopLabPause3D";

    /// On the default preset.
    MatchLoopLabPauseDirector();

    /// The record default with the default preset applied.
    void reset();
    /// The presets in button order; the first is the default.
    static std::span<const MatchLoopLabPauseConfig> preset_rows();
    /// The preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kMatchLoopLabPausePresetIds;

    /// 1 − max_fps / 500 floored at 0; 0 for max_fps below 1.
    static double presentation_frame_token_threshold(std::int32_t max_fps);
    /// Token level after the time since the last frame (at most 3; 1 after a reset of the bucket).
    static double refill_presentation_frame_tokens(double now_ms, double last_ms, double tokens,
                                                   std::int32_t max_fps);
    /// The next point of the previous deadline's grid; false (output untouched) for a non-finite clock or a
    /// frame more than 2 ms before the previous deadline.
    static bool phase_preserving_frame_deadline(double now_ms, double last_ms, double previous_deadline_ms,
                                                std::int32_t max_fps, double& out_deadline_ms);
    /// Confidence held to 0..8, then +3 for an interval up to 8 ms, −1 for a longer one or when not probing.
    static std::int32_t next_high_refresh_raf_confidence(std::int32_t confidence, bool probing,
                                                         double raf_interval_ms);
    /// The device id without its "(vendor…)", "(standard…)" and "(product…)" groups, trimmed, cut to 27
    /// bytes + "..." when longer than 28.
    static std::string short_gamepad_device_name(std::string_view device_id);
    /// round(frames × 0.1) × 0.1 (halves away from zero): 640 → 6.4, 5 → 0.1; 0 below 1 frame.
    static double format_saved_replay_seconds(std::int32_t frames);

    /// Advances the scheduler by one compositor frame (held to 1..100 ms).
    void step_compositor_frame(double frame_ms);
    /// Opens the pause menu and stores the binding; a "split:" binding opens the split section.
    void toggle_pause_split_binding(std::string_view binding);

    MllpTickSummary active_tick_summary() const;
    MllpSchedulerSummary active_scheduler_summary() const;
    LabRunnerSummary active_lab_summary() const;
    PauseMenuSummary active_pause_summary() const;

    MatchLoopLabPauseAuditReport run_audit() const;
    /// The "QUORMLLP1" document (no final line break).
    std::string run_audit_json() const;
    /// The config's snapshot: its field table and tag.
    static constexpr const auto& kConfigFields = kMatchLoopLabPauseConfigFields;
    static constexpr ConfigSnapshot kSnapshot = word_snapshot(kMllpMagic, 13, 512);

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;

    friend bool operator==(const MatchLoopLabPauseDirector&, const MatchLoopLabPauseDirector&) = default;
};

/// The audit document of a fresh director after applying the preset (an unknown id keeps the default).
inline std::string match_loop_lab_pause_audit_document(std::string_view preset_id) {
    return audit_document<MatchLoopLabPauseDirector>(preset_id);
}

}  // namespace quor::jov
