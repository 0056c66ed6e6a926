// W12 commentary gate: whether a commentary cue may be spoken now, from per-cue priorities and
// cooldowns, a priority-dependent gap, a silence after goals and a cap per density window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// One commentary cue.
struct CommentaryCueSpecCpp {
    std::string id;
    std::int32_t priority = 0;     ///< higher is more important
    std::int32_t cooldown_ms = 0;  ///< minimum time between two lines of this kind
    std::int32_t duration_ms = 0;  ///< carried with the cue
    std::string line_key;          ///< key of the spoken line
};

/// The gate's answer.
struct CommentaryW12GateResult {
    bool allowed = false;
    std::string reason;            ///< "unknown_cue", "muted", "post_goal_silence", "window_saturated",
                                   ///< "kind_cooldown", "emit_ok" or "global_gap"
    std::int32_t priority = 0;     ///< 0 for an unknown cue
    std::int32_t cooldown_ms = 0;
    std::int32_t global_gap_ms = 0;
};

/// Fixed gate figures: silence after a goal, lines per window and the window length.
inline constexpr std::int32_t kCommentaryPostGoalSilenceMs = 7000;
inline constexpr std::int32_t kCommentaryWindowMax = 3;
inline constexpr std::int32_t kCommentaryWindowMs = 12000;

/// The nineteen cues in table order.
const std::vector<CommentaryCueSpecCpp>& all_commentary_w12_cues();
/// The cue with exactly this id, or none.
std::optional<CommentaryCueSpecCpp> find_commentary_w12_cue(std::string_view id);
/// 2000 ms for priority >= 8, 6000 ms below 5, else 4000 ms.
std::int32_t commentary_w12_global_gap_ms(std::int32_t priority);
/// Gate decision; times are match-clock milliseconds and a negative time means "never happened".
CommentaryW12GateResult evaluate_commentary_w12_gate(std::string_view cue_id, std::int32_t now_ms,
                                                     std::int32_t last_any_ms, std::int32_t last_same_kind_ms,
                                                     std::int32_t last_goal_ms, std::int32_t window_count,
                                                     bool enabled);

}  // namespace quor::jov
