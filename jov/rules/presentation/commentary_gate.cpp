/*
 * Decides whether a commentary cue may be spoken, using a fixed cue table and the clock readings
 * the caller passes in. The table is converted once into a list of owned strings, the lookup scans
 * that list by id, and the gate takes the cue's priority and cooldown from the row it finds.
 * Nothing is remembered between calls, so the caller has to record when lines and goals happened
 * and how many lines fall in the window.
 */
#include "jov/rules/presentation/commentary_gate.h"

namespace quor::jov {
namespace {

struct CueRow {
    const char* id;
    std::int32_t priority;
    std::int32_t cooldown_ms;
    std::int32_t duration_ms;
    const char* line_key;
};

// Ids have to stay unique, because the lookup stops at the first match and a later duplicate would
// never be reached. Rows are not sorted by priority.
constexpr CueRow kCueRows[] = {
    {"penaltyMissed", 9, 3000, 2500, "failed_to_score_the_penalty_kick"},
    {"save", 8, 5000, 1500, "goalkeeper_made_the_save"},
    {"nearPost", 7, 6000, 1500, "ball_went_out_of_bounds_right_next_to_the_goalpost"},
    {"substitution", 7, 3000, 8000, "new_player_substitution_in_the_match"},
    {"oneMinuteTied", 7, 600000, 10000, "one_minute_left_and_the_score_remains_tied"},
    {"longShot", 6, 8000, 900, "took_a_long_shot"},
    {"shot", 5, 6000, 900, "shot"},
    {"boxEntryExciting", 6, 12000, 900, "entered_the_penalty_area_with_the_ball_exciting"},
    {"freeKickClose", 6, 8000, 4000, "take_a_free_kick_from_very_close_range"},
    {"freeKickLong", 6, 8000, 4000, "will_take_a_long_range_free_kick"},
    {"cross", 5, 9000, 800, "opens_a_cross"},
    {"boxEntry", 5, 12000, 900, "entered_the_penalty_area_with_the_ball"},
    {"longPass", 4, 15000, 800, "long_pass"},
    {"wingLeft", 4, 18000, 1200, "attacking_from_the_left_wing"},
    {"wingRight", 4, 18000, 1200, "attacking_from_the_right_wing"},
    {"interception", 4, 16000, 900, "opponent_intercepted_the_ball"},
    {"misplacedPass", 4, 20000, 900, "pass_was_inaccurate_it_went_to_the_opponent"},
    {"attackStarter", 4, 22000, 1200, "attack_starter"},
    {"backPass", 3, 30000, 900, "back_pass"},
};

}  // namespace

const std::vector<CommentaryCueSpecCpp>& all_commentary_w12_cues() {
    // Built on the first call and kept until program exit, so callers may hold the reference.
    static const std::vector<CommentaryCueSpecCpp> kCues = [] {
        std::vector<CommentaryCueSpecCpp> out;
        for (const auto& r : kCueRows) out.push_back({r.id, r.priority, r.cooldown_ms, r.duration_ms, r.line_key});
        return out;
    }();
    return kCues;
}

std::optional<CommentaryCueSpecCpp> find_commentary_w12_cue(std::string_view id) {
    for (const auto& c : all_commentary_w12_cues())
        if (c.id == id) return c;
    return std::nullopt;
}

// For example "save" (8) waits 2000 ms after any line, "cross" (5) 4000 ms and "backPass" (3) 6000
// ms.
std::int32_t commentary_w12_global_gap_ms(std::int32_t priority) {
    if (priority >= 8) return 2000;
    if (priority < 5) return 6000;
    return 4000;
}

CommentaryW12GateResult evaluate_commentary_w12_gate(std::string_view cue_id, std::int32_t now_ms,
                                                     std::int32_t last_any_ms, std::int32_t last_same_kind_ms,
                                                     std::int32_t last_goal_ms, std::int32_t window_count,
                                                     bool enabled) {
    CommentaryW12GateResult r;
    const auto cue = find_commentary_w12_cue(cue_id);
    // An unknown id is reported before the mute check, with all figures left at 0.
    if (!cue) {
        r.reason = "unknown_cue";
        return r;
    }
    // The figures are filled in before the checks, so a refusal carries them too.
    r.priority = cue->priority;
    r.cooldown_ms = cue->cooldown_ms;
    r.global_gap_ms = commentary_w12_global_gap_ms(cue->priority);
    // Differences of two 32-bit clock values are taken in 64 bits: the clock fields are open.
    const std::int64_t now = now_ms;
    // The first matching refusal gives the reason, so the order of the branches is part of the
    // result.
    if (!enabled) {
        r.reason = "muted";
    } else if (last_goal_ms >= 0 && now - last_goal_ms <= kCommentaryPostGoalSilenceMs - 1) {
        // A goal at 10000 silences cues up to 16999; at 17000 this check passes.
        r.reason = "post_goal_silence";
    } else if (window_count >= kCommentaryWindowMax) {
        r.reason = "window_saturated";
    } else if (last_same_kind_ms >= 0 && now - last_same_kind_ms < cue->cooldown_ms) {
        r.reason = "kind_cooldown";
    } else if (last_any_ms < 0 || now - last_any_ms >= r.global_gap_ms) {
        // Reached with no earlier line, or once the gap has fully passed; a gap exactly met is
        // enough.
        r.allowed = true;
        r.reason = "emit_ok";
    } else {
        r.reason = "global_gap";
    }
    return r;
}

}  // namespace quor::jov
