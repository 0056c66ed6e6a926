// Director of the cup, replay, bridge and choreography lab: cup setup, restart and replay presentation, the
// engine/visual bridge and the choreography runner; four presets, three actions, four summaries, the
// "QUORCRBC1" audit, the "CRBC1" snapshot and a scene preview.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/config_director.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_config.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_fields.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_summaries.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

struct CupReplayBridgeChoreoAuditReport {
    std::string format = "QUORCRBC1";
    std::int32_t wave = 119;
    std::int32_t total_source_lines_ported = 2597;
    std::string preset_id;
    CrbcCupSetupSummary cup;
    CrbcReplaySummary replay;
    CrbcBridgeSummary bridge;
    ChoreoRunnerSummary choreo;
    bool all_checks_passed = false;
};

class CupReplayBridgeChoreoDirector
    : public ConfigDirector<CupReplayBridgeChoreoDirector, CupReplayBridgeChoreoConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovCupReplayBridgeChoreo3D";

    /// On the default preset.
    CupReplayBridgeChoreoDirector() = default;

    /// The presets in button order; the first is the default.
    static std::span<const CupReplayBridgeChoreoConfig> preset_rows();
    /// The preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kCupReplayBridgeChoreoPresetIds;
    /// The config's rows (its workspace group, the pull, the page's hints; the snapshot is written by hand).
    static constexpr const auto& kConfigFields = kCupReplayBridgeChoreoConfigFields;

    // The cup size, human count and sliding version normalisers are the config's (its header).
    /// 75 for a non-finite rating, else rounded half away from zero and held to 1..100.
    static std::int32_t clamp_cup_rating(double rating);
    /// 1.0..5.0 in half steps.
    static double compute_cup_star_rating(std::int32_t rating);
    static std::string cup_round_label(std::int32_t matches);
    static std::int32_t league_double_round_weeks(std::int32_t teams);
    static bool restart_stinger_enabled(std::string_view mode);
    static bool restart_wants_curtain(std::string_view mode, bool transition, bool position_stop);
    static std::string restart_transition_kind(std::string_view mode, bool transition, bool position_stop);
    static bool halftime_card_suppressed(bool overridable, bool qa_override, bool flag_1, bool flag_2, bool flag_3,
                                         std::int32_t count);
    static std::int32_t clamp_banner_duration_ms(std::int32_t ms);
    static std::int32_t next_restart_cut_style(std::int32_t style);
    static double normalize_speed_scale(double x);
    static double normalize_fixed_frame_ms(double x);
    static double clamp_possession_percent(double x);
    static double apply_choreo_ease(double t, std::string_view ease);
    static double compute_choreo_phase_duration(bool disabled, bool explicit_duration, double explicit_sec,
                                                std::int32_t start_frame, std::int32_t end_frame, std::int32_t fps,
                                                double speed);
    static bool is_choreo_ball_attached(std::string_view mode);
    static std::string resolve_choreo_element_kind(std::string_view kind, std::string_view element_id);
    static double clamp_choreo_player_y(double y);
    static std::string resolve_choreo_def_source(bool local_storage, bool server, bool builtin);

    /// Steps the team count to the next cup size (4→8→16→32→4, an unknown one from 8), lowering the selected count to it; returns the new count.
    std::int32_t cycle_cup_team_count();
    /// Stores the next restart cut style; returns it.
    std::int32_t advance_restart_cut_style();
    /// Inverts the left-foot mirror; returns the new value.
    bool toggle_choreo_left_foot_mirror();

    CrbcCupSetupSummary active_cup_summary() const;
    CrbcReplaySummary active_replay_summary() const;
    CrbcBridgeSummary active_bridge_summary() const;
    ChoreoRunnerSummary active_choreo_summary() const;

    CupReplayBridgeChoreoAuditReport run_audit() const;
    /// The "QUORCRBC1" document (no final line break).
    std::string run_audit_json() const;
    /// "CRBC1", version 1, then every field; texts cut to 128 bytes.
    std::vector<std::uint8_t> serialize_binary() const;
    /// Replaces the settings only when the whole snapshot reads; false otherwise, nothing changed.
    bool deserialize_binary(const std::uint8_t* data, std::size_t size);

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;


    friend bool operator==(const CupReplayBridgeChoreoDirector&, const CupReplayBridgeChoreoDirector&) = default;
};

/// The audit document of a fresh director after applying the preset (an unknown id keeps the default).
inline std::string cup_replay_bridge_choreo_audit_document(std::string_view preset_id) {
    return audit_document<CupReplayBridgeChoreoDirector>(preset_id);
}

}  // namespace quor::jov
