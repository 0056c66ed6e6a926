/*
 * Answers timing and fallback questions about animation states purely from their names, through
 * exact-name tables, prefix tests and a default for names that match neither. No call changes any
 * state. Some rules first strip a final "__M" and others compare the name as given, so the same
 * clip can get a table value from one function and a default from another. Tests run from top to
 * bottom and the first match wins, which makes their order part of the policy.
 */
#include "jov/motion/animation_state_policy.h"

#include <initializer_list>

namespace quor::jov {

namespace {

bool one_of(std::string_view s, std::initializer_list<std::string_view> names) {
    for (const std::string_view n : names)
        if (s == n) return true;
    return false;
}

bool starts_with_any(std::string_view s, std::initializer_list<std::string_view> prefixes) {
    for (const std::string_view p : prefixes)
        if (s.starts_with(p)) return true;
    return false;
}

// The number is not always a duration: the time scale table keeps playback factors in the same
// field.
struct NamedSeconds {
    std::string_view name;
    float seconds;
};

constexpr NamedSeconds kExactTimeScales[] = {
    {"header", 1.75f},       {"volley", 1.72f},       {"gk_block", 2.2f},     {"jump_header", 2.05f},
    {"half_volley", 1.08f},  {"dive", 1.55f},         {"gk_dive_save", 1.85f}, {"header_drive", 2.15f},
    {"bicycle_kick", 1.55f}, {"scissor_kick", 1.72f},
};

constexpr NamedSeconds kOnceFades[] = {
    {"pass", 0.05f},         {"shot", 0.05f},          {"jvo_shot", 0.05f},     {"long_pass", 0.05f},
    {"shot_power", 0.05f},   {"jvo_pass", 0.05f},      {"jvo_penalty", 0.05f},  {"jump_header", 0.05f},
    {"header", 0.05f},       {"header_drive", 0.05f},  {"bicycle_kick", 0.06f}, {"scissor_kick", 0.06f},
    {"volley", 0.06f},       {"half_volley", 0.06f},   {"slide", 0.06f},        {"dive", 0.06f},
    {"gk_dive_save", 0.06f}, {"gk_block", 0.06f},      {"gk_action_pose", 0.06f}, {"gk_hanging", 0.06f},
    {"gk_kick", 0.08f},      {"gk_throw", 0.08f},      {"penalty_kick", 0.08f}, {"penalty_kick_hard", 0.08f},
    {"receive", 0.1f},
};

constexpr NamedSeconds kOnceLocks[] = {
    {"pass", 0.32f},         {"gk_throw", 0.32f},     {"jvo_pass", 0.32f},     {"receive", 0.3f},
    {"long_pass", 0.42f},    {"shot", 0.46f},         {"freekick", 0.46f},     {"gk_kick", 0.46f},
    {"penalty_kick", 0.46f}, {"jvo_shot", 0.46f},     {"half_volley", 0.46f},  {"penalty_kick_hard", 0.52f},
    {"jvo_penalty", 0.54f},  {"shot_power", 0.54f},   {"gk_roll", 0.62f},      {"header", 0.62f},
    {"header_drive", 0.66f}, {"fall", 0.66f},         {"scissor_kick", 0.68f}, {"volley", 0.68f},
    {"slide", 0.68f},        {"dive", 0.68f},         {"gk_dive_save", 0.68f}, {"gk_block", 0.68f},
    {"gk_overarm", 0.7f},    {"jump_header", 0.78f},  {"bicycle_kick", 0.86f},
};

// Linear search in which the first matching row wins; on a miss out is left untouched, so callers
// rely on the returned flag.
bool lookup(std::string_view name, const NamedSeconds* rows, std::size_t n, float& out) {
    for (std::size_t i = 0; i < n; ++i)
        if (rows[i].name == name) {
            out = rows[i].seconds;
            return true;
        }
    return false;
}

}  // namespace

// Removes one suffix only: "run__M" gives "run", "run__M__M" gives "run__M", and "__M" alone gives
// an empty string.
std::string base_animation_state(std::string_view state) {
    if (state.size() >= 3 && state.substr(state.size() - 3) == "__M") return std::string(state.substr(0, state.size() - 3));
    return std::string(state);
}

// The listed names have to match in full while the prefixes accept any ending, so "sprint__M"
// counts as locomotion but "run__M" does not.
bool is_locomotion_state(std::string_view s) {
    return one_of(s, {"run", "walk", "run2", "jvo_run", "jvo_walk", "jvo_sprint", "jvo_dribble", "run_noball",
                      "walk_noball", "run_noball2", "gk_side", "shield_ball", "jog_back"}) ||
           starts_with_any(s, {"sprint", "fast_run", "defending_", "walk_opp", "goal_run"});
}

// This start and the end frame below trim the same clip, so the name and the range 131 to 229 have
// to be kept in step across both functions.
int animation_start_frame(std::string_view state) {
    return base_animation_state(state) == "coming_and_kicking_2" ? 131 : 0;
}

int animation_end_frame(std::string_view state) {
    return base_animation_state(state) == "coming_and_kicking_2" ? 229 : -1;
}

// The table is searched with the full name, so "volley" gives 1.72 but "volley__M" falls through
// to 1.
float state_time_scale(std::string_view s, std::string_view r) {
    if (s == "idle") return r == "idle" ? 1.0f : 0.35f;
    if (starts_with_any(s, {"sprint", "fast_run"})) return starts_with_any(r, {"sprint", "fast_run"}) ? 0.98f : 1.0f;
    // Has to come before the plain "run" test, whose prefix also covers "run_noball". A mixed pair
    // such as "run" against "run_noball" gets 0.9 from that next test.
    if (s.starts_with("run_noball") && r.starts_with("run_noball")) return 0.92f;
    if (s.starts_with("run") && r.starts_with("run")) return 0.9f;
    if (s == "walk" && r.starts_with("run")) return 0.6f;
    float v = 0.0f;
    if (lookup(s, kExactTimeScales, std::size(kExactTimeScales), v)) return v;
    if (s.starts_with("defending_fast") && r.starts_with("defending_fast")) return 0.98f;
    if (s.starts_with("defending_run") && r.starts_with("defending_run")) return 0.9f;
    return 1.0f;
}

float state_fade_seconds(std::string_view s, std::string_view from, bool once) {
    if (once) {
        float v = 0.0f;
        // One-shots ignore the state being left; "pass__M" is looked up as "pass" and gets 0.05.
        const std::string b = base_animation_state(s);
        return lookup(b, kOnceFades, std::size(kOnceFades), v) ? v : 0.12f;
    }
    // Leaving a grounded, keeper-save or sad state is tested first, so the long blend applies
    // whatever comes next: "fall" to "run" takes 0.45, not the 0.16 default.
    if (one_of(from, {"fall", "dive", "slide", "gk_block", "gk_hanging", "gk_dive_save"}) || from.starts_with("sad"))
        return 0.45f;
    const bool s_loco = is_locomotion_state(s), f_loco = is_locomotion_state(from);
    // The shorter fade needs the exact names "sprint" or "fast_run" on either side; "jvo_sprint"
    // to "run" gets 0.14.
    if (s_loco && f_loco) return one_of(s, {"sprint", "fast_run"}) || one_of(from, {"sprint", "fast_run"}) ? 0.12f : 0.14f;
    if (s_loco && starts_with_any(from, {"idle", "player_wait"})) return 0.24f;
    if ((starts_with_any(s, {"idle", "player_wait"}) || s == "gk_idle") && f_loco) return 0.22f;
    // Reached only when the earlier pairs did not match, because "goal_run" names are locomotion
    // too: from "run" the fade is 0.14, from "shot_power" it is 0.2.
    if (s.starts_with("goal_run")) return 0.2f;
    if (s.starts_with("sad")) return 0.18f;
    return 0.16f;
}

// Full names are compared, so "run2" and "run__M" are not in the first list and hold for the
// default 0.12.
float state_min_hold_seconds(std::string_view s) {
    if (one_of(s, {"run", "jvo_run", "jvo_dribble", "run_noball"})) return 0.38f;
    if (one_of(s, {"walk", "jvo_walk", "walk_noball"})) return 0.24f;
    if (one_of(s, {"sprint", "fast_run", "jvo_sprint"})) return 0.42f;
    if (starts_with_any(s, {"idle", "player_wait"}) || one_of(s, {"gk_idle", "jvo_idle"})) return 0.16f;
    if (s.starts_with("sad")) return 0.5f;
    return 0.12f;
}

float animation_once_lock_seconds(std::string_view state) {
    const std::string b = base_animation_state(state);
    float v = 0.0f;
    if (lookup(b, kOnceLocks, std::size(kOnceLocks), v)) return v;
    if (b.starts_with("sad")) return 0.5f;
    if (b == "stand_up") return 0.44f;
    return 0.36f;
}

// Works on the base name, so a mirrored state yields unmirrored candidates. The first entry is not
// always the state itself: aerial kicks go straight to idles, and "dive" comes third in its own
// chain.
std::vector<std::string> resolve_animation_fallback_chain(std::string_view state) {
    const std::string b = base_animation_state(state);
    if (one_of(b, {"bicycle_kick", "scissor_kick", "volley", "half_volley"})) return {"offensive_idle", "idle"};
    if (one_of(b, {"gk_overarm", "gk_roll"})) return {"gk_idle", "idle"};
    if (b == "dive") return {"gk_hanging", "gk_action_pose", "dive", "gk_block", "fall", "idle"};
    if (b == "gk_dive_save") return {"gk_dive_save", "gk_block", "gk_action_pose", "dive", "fall", "idle"};
    if (one_of(b, {"shot", "shot_power"})) return {b, "freekick", "pass", "run", "idle"};
    if (b == "pass") return {"pass", "freekick", "run", "idle"};
    // A name can occur twice here: "header" yields "header", "header", "jump_header", "shot",
    // "pass". This chain also has no idle at its end.
    if (one_of(b, {"header", "jump_header", "header_drive"})) return {b, "header", "jump_header", "shot", "pass"};
    if (b == "shield_ball") return {"shield_ball", "jvo_walk", "walk", "offensive_idle", "idle"};
    if (b == "sprint") return {"sprint", "fast_run", "run", "run_noball", "idle"};
    if (b == "gk_idle") return {"gk_idle", "idle", "idle1", "walk_noball"};
    return {b, "idle"};
}

}  // namespace quor::jov
