/*
 * Two constant tables hold the goal styles and the net systems, and lookups search them linearly
 * by exact id. An id that matches no row falls back to a fixed default row, so callers have no
 * failure to handle. The depth function builds on the style lookup, while the transfer function is
 * plain branching on panel names and height. Nothing here keeps mutable state, so results depend
 * on the arguments alone.
 */
#include "jov/rules/match_physics/goal_frames.h"

#include <algorithm>
#include <array>

#include "jov/rules/match_physics/goal_net_physics_config.h"

namespace quor::jov {
namespace {

// clang-format off
constexpr std::array<GoalStyleSpec, 11> kStyles = {{
    {"classic", "round", "classic-sloped", 0xFFFFFF, 0.26, 0.76, 0.88, 2.25},
    {"broadcast", "round", "broadcast-tower", 0xFFFFFF, 0.26, 0.76, 1.08, 2.38},
    {"slim", "round", "minimal-cable", 0xFFFFFF, 0.26, 0.76, 0.66, 2.18},
    {"box", "square", "rigid-box", 0xFFFFFF, 0.26, 0.76, 2.16, 2.16},
    {"continental", "round", "continental-curve", 0xFFFFFF, 0.26, 0.76, 0.72, 2.42},
    {"training", "round", "portable-wheel", 0xFFFFFF, 0.26, 0.76, 0.76, 2.02},
    {"retro", "square", "retro-a-frame", 0xFFFFFF, 0.26, 0.76, 0.94, 2.34},
    {"championship", "round", "championship-suspended", 0xFFFFFF, 0.26, 0.76, 1.18, 2.48},
    {"night", "square", "foldaway", 0xFFFFFF, 0.26, 0.76, 0.86, 2.16},
    {"jov", "square", "jov-trapezoid", 0xFFFFFF, 0.26, 0.76, 0.54, 2.46},
    {"street", "round", "neighborhood-scrap", 0xD8D1BB, 0.94, 0.16, 0.70, 2.30},
}};

// The rows differ in pattern and cell size; the cloth constants from impulse_gain onwards are the
// same in all six.
constexpr std::array<GoalNetSystemSpec, 6> kNets = {{
    {"balanced", "square", 0.12, 0.94, 0.98, 1.16, 31.0, 2.55, 11.2, 0.047},
    {"loose", "square", 0.14, 0.94, 0.98, 1.16, 31.0, 2.55, 11.2, 0.047},
    {"tight", "square", 0.10, 0.94, 0.98, 1.16, 31.0, 2.55, 11.2, 0.047},
    {"hex", "hex", 0.13, 0.94, 0.98, 1.16, 31.0, 2.55, 11.2, 0.047},
    {"diamond", "diamond", 0.13, 0.94, 0.98, 1.16, 31.0, 2.55, 11.2, 0.047},
    {"heavy", "braided", 0.12, 0.94, 0.98, 1.16, 31.0, 2.55, 11.2, 0.047},
}};
// clang-format on

// The catalogues name the goal-net lab's goal styles and net systems, in the order its lists give them.
template <typename Row, std::size_t N, std::size_t M>
constexpr bool ids_follow(const std::array<Row, N>& rows, const std::string_view (&ids)[M]) {
    if (N != M) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].id != ids[i]) return false;
    return true;
}
// Reordering, adding or renaming a row without the same change to the id list stops the build
// here. The fallbacks below pick rows by index, so they rely on this order.
static_assert(ids_follow(kStyles, kGoalNetGoalStyles));
static_assert(ids_follow(kNets, kGoalNetSystems));

// Returns a pointer into the constant table, or null when no id matches. The comparison is
// case-sensitive.
template <typename Row, std::size_t N>
const Row* find_row(const std::array<Row, N>& rows, std::string_view id) {
    for (const Row& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace

std::span<const GoalStyleSpec> all_goal_styles() { return kStyles; }
std::span<const GoalNetSystemSpec> all_goal_net_systems() { return kNets; }

std::string normalize_goal_style_id(std::string_view id) {
    return find_row(kStyles, id) != nullptr ? std::string(id) : std::string("broadcast");
}

std::string normalize_goal_net_system_id(std::string_view id) {
    return find_row(kNets, id) != nullptr ? std::string(id) : std::string("balanced");
}

GoalStyleSpec goal_style_spec(std::string_view id) {
    const GoalStyleSpec* row = find_row(kStyles, id);
    // Row 1 is "broadcast", the default that normalize_goal_style_id gives by name, so the two
    // must change together.
    return row != nullptr ? *row : kStyles[1];
}

GoalNetSystemSpec goal_net_system_spec(std::string_view id) {
    const GoalNetSystemSpec* row = find_row(kNets, id);
    return row != nullptr ? *row : kNets[0];
}

double goal_net_depth_at_height(double height_m, std::string_view style_id) {
    const GoalStyleSpec style = goal_style_spec(style_id);
    // The fraction is 0 at the net's lower edge and 1 at the bar. For "classic" at 1.2178 m it is
    // 0.5, so the depth is 2.25 + (0.88 - 2.25) * 0.5 = 1.565 m.
    const double n = std::clamp((height_m + 0.14) / kNetSpanM, 0.0, 1.0);
    return style.bottom_depth_m + (style.top_depth_m - style.bottom_depth_m) * n;
}

// The shares are not symmetric: a back hit passes 0.27 to a side, but a side hit passes 0.5 to the
// back.
double goal_net_panel_transfer(std::string_view contact_panel, std::string_view panel_kind, double y) {
    if (contact_panel == panel_kind) return 1.0;
    if (contact_panel == "back") {
        if (panel_kind == "side") return 0.27;
        if (panel_kind == "top") return y > kGoalHeightM - 0.7 ? 0.30 : 0.16;
        if (panel_kind == "bottom") return y < 0.8 ? 0.32 : 0.15;
        return 0.27;
    }
    if (contact_panel == "side") {
        if (panel_kind == "back") return 0.5;
        if (panel_kind == "bottom") return y < 0.8 ? 0.28 : 0.14;
        return 0.24;
    }
    // A top contact ends up here, as does any contact name other than "back" or "side".
    if (panel_kind == "back") return 0.42;
    if (panel_kind == "side") return 0.28;
    return 0.12;
}

}  // namespace quor::jov
