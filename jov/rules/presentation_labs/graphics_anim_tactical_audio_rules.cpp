/*
 * Free functions turn raw lab settings into bounded figures for graphics, animation, tactics and
 * the announcer. They keep no state between calls, so they can be called in any sequence; the
 * shared data is a set of constant tables searched from the top. Row order in those tables is
 * therefore part of the rules. Unknown words mostly fall through to a neutral result instead of an
 * error, and non-finite numbers are replaced in the sharpening and joint offset rules but pass
 * through the two pitch conversions.
 */
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "jov/rules/common/rounding.h"

namespace quor::jov {
namespace {

double thousandths(double v) { return jov::round_half_away_to(v, 3); }

// Position codes that can fill a target role, best first; the first one matches the role.
struct FamiliarityRow {
    // Role codes and position codes are separate vocabularies: "DM" is a role, "DMF" a position.
    // Count marks how many of the five slots are used, so the empty slots behind it are not
    // searched.
    std::string_view role;
    std::array<std::string_view, 5> positions;
    std::size_t count;
};

constexpr std::array<FamiliarityRow, 10> kFamiliarity{{
    {"GK", {"GK"}, 1},
    {"LB", {"LB", "LMF", "CB"}, 3},
    {"CB", {"CB", "DMF", "LB", "RB"}, 4},
    {"RB", {"RB", "RMF", "CB"}, 3},
    {"DM", {"DMF", "CMF", "CB"}, 3},
    {"CM", {"CMF", "DMF", "AMF", "LMF", "RMF"}, 5},
    {"LM", {"LMF", "LWF", "LB", "CMF"}, 4},
    {"RM", {"RMF", "RWF", "RB", "CMF"}, 4},
    {"AM", {"AMF", "SS", "CMF", "LWF", "RWF"}, 5},
    {"CF", {"CF", "SS", "LWF", "RWF", "AMF"}, 5},
}};

// Indexed by the place of the position in its row, so it needs as many entries as FamiliarityRow
// has position slots.
constexpr std::array<double, 5> kFamiliarityByIndex{1.0, 0.84, 0.70, 0.58, 0.50};
constexpr double kFamiliarityUnlisted = 0.42;

// Lowest familiarity for floor indices up to `last_index`; 21 and above use the last row.
struct FloorRow {
    int last_index;
    double lowest;
};
// Ascending by last_index, because the first row that reaches the index wins. The final row holds
// the largest int, so each non-negative index finds a row.
constexpr std::array<FloorRow, 6> kFamiliarityFloor{{
    {2, 0.96}, {5, 0.90}, {9, 0.84}, {14, 0.76}, {20, 0.64}, {2147483647, 0.50},
}};

struct SuitabilityRow {
    std::string_view style;
    std::array<std::string_view, 3> roles;
    std::size_t count;
};

// Only the first role of a row scores 1.0; the order of the later ones does not matter. A style
// belongs in one row, since the search stops at its first match.
constexpr std::array<SuitabilityRow, 11> kSuitability{{
    {"Goal Poacher", {"box-striker", "channel-runner"}, 2},
    {"Fox in the Box", {"box-striker"}, 1},
    {"Deep-Lying Forward", {"link-forward", "deep-distributor"}, 2},
    {"Creative Playmaker", {"half-space-creator", "deep-distributor", "link-forward"}, 3},
    {"Orchestrator", {"deep-distributor", "holding-pivot"}, 2},
    {"Hole Player", {"box-runner", "half-space-creator", "inside-attacker"}, 3},
    {"Prolific Winger", {"touchline-winger", "channel-runner"}, 2},
    {"Roaming Flank", {"inside-attacker", "touchline-winger"}, 2},
    {"Anchor Man", {"holding-pivot", "deep-distributor"}, 2},
    {"Build Up", {"build-up-defender", "wide-build-up-defender", "deep-distributor"}, 3},
    {"Offensive Goalkeeper", {"sweeper-support", "keeper-distributor"}, 2},
}};

// Announcer rows by lowest priority, highest first.
struct AnnouncerRow {
    int min_priority;
    int min_gap_ms;
    int quiet_window_ms;
};
// The higher threshold must come first: with the rows swapped, priority 9 would already match the
// row for 5 and get 2200 ms instead of 700.
constexpr std::array<AnnouncerRow, 2> kAnnouncerRows{{{8, 700, 900}, {5, 2200, 1600}}};
// The smallest int is written as a subtraction because 2147483648 does not fit an int.
// announcer_row returns this row without testing its min_priority.
constexpr AnnouncerRow kAnnouncerLowest{-2147483647 - 1, 6000, 3200};

const AnnouncerRow& announcer_row(int priority) {
    for (const AnnouncerRow& row : kAnnouncerRows) {
        if (priority >= row.min_priority) return row;
    }
    return kAnnouncerLowest;
}

bool starts_with(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

bool ends_with(std::string_view s, std::string_view suffix) {
    // The size test must run first; otherwise the unsigned subtraction would wrap for a short
    // string and substr would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

bool gata_is_broadcast120_target(std::string_view render_style, int target_fps) {
    return render_style == "broadcast2027" && target_fps == 120;
}

double gata_effective_sharpening(double sharpening, double upscale_ratio) {
    const double s = std::isfinite(sharpening) ? sharpening : 0.0;
    double factor = 1.0;
    if (std::isfinite(upscale_ratio)) {
        // The line meets the fixed 0.8 at ratio 0.5 (0.6 + 0.2), so there is no jump. Ratio 1.0
        // gives 1.0, and the cap at 2.5 gives 1.6. Sharpening 0.5 at ratio 1.5 becomes 0.5 x 1.2 =
        // 0.6. A non-finite ratio leaves the factor at 1.0.
        factor = upscale_ratio < 0.5 ? 0.8 : 0.6 + 0.4 * std::min(upscale_ratio, 2.5);
    }
    const double product = s * factor;
    if (product < 0.0) return 0.0;
    return thousandths(std::min(product, 1.0));
}

int gata_crowd_render_count(int crowd_count, std::string_view crowd_style) {
    if (crowd_count < 1) return 0;
    if (crowd_style == "reduced") {
        // Rounds down, so 5 figures become 4; a single figure would become 0 without the lower
        // bound of 1.
        return std::max(static_cast<int>(std::floor(0.9 * static_cast<double>(crowd_count))), 1);
    }
    if (crowd_style == "off") return 0;
    return crowd_count;
}

bool gata_is_valid_anim_clip_key(std::string_view key) {
    if (key.empty() || key.size() > 256) return false;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (blank(key.front()) || blank(key.back())) return false;
    for (const char c : key) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters; the cast lets UTF-8 text through.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) return false;
    }
    constexpr std::string_view kAuthored = "authored:";
    constexpr std::string_view kGenerated = "autogen:";
    bool authored = false;
    std::string_view rest;
    if (starts_with(key, kAuthored)) {
        authored = true;
        rest = key.substr(kAuthored.size());
    } else if (starts_with(key, kGenerated)) {
        rest = key.substr(kGenerated.size());
    } else {
        return false;
    }
    if (rest.empty()) return false;
    if (rest.find('\\') != std::string_view::npos) return false;
    if (ends_with(rest, "_mirror")) return false;
    // Generated names are done here; the remaining checks concern relative paths and apply to
    // authored keys only.
    if (!authored) return true;
    if (rest.front() == '/') return false;
    if (rest == "media/animations" || starts_with(rest, "media/animations/")) return false;
    std::size_t begin = 0;
    while (true) {
        const std::size_t slash = rest.find('/', begin);
        const std::string_view piece =
            rest.substr(begin, slash == std::string_view::npos ? std::string_view::npos : slash - begin);
        // Only a whole piece counts: "authored:run/../walk" is refused, "authored:run..fast"
        // passes. A trailing slash leaves an empty last piece, which substr allows because begin
        // then equals the size.
        if (piece == "..") return false;
        if (slash == std::string_view::npos) break;
        begin = slash + 1;
    }
    return true;
}

double gata_clamp_anim_degrees(double degrees) {
    // Infinity also gives 0, not the nearer limit, so this test has to precede the clamping.
    if (!std::isfinite(degrees)) return 0.0;
    if (degrees < -18.0) return -18.0;
    return thousandths(std::min(degrees, 18.0));
}

double gata_press_trigger_norm(int press_trigger_mask) {
    // Higher bits are dropped, not clamped: 5 gives 0.333, 15 gives 1.0, and 16 gives 0.
    return static_cast<double>(press_trigger_mask & 15) / 15.0;
}

double gata_engine_pos_x(double pitch_x) {
    if (pitch_x < 0.0) return -1.0;
    return 2.0 * std::min(pitch_x, 1.0) - 1.0;
}

double gata_engine_pos_y(double pitch_y) {
    constexpr double kHalfSpan = 0.42372881355932207;  // 1 / 2.36
    if (pitch_y < 0.0) return -kHalfSpan;
    if (pitch_y > 1.0) return kHalfSpan;
    // The ends agree with the clamped values: 0 gives -1/2.36 and 1 gives +1/2.36. The negative
    // divisor makes y grow with the pitch value.
    return (1.0 - 2.0 * pitch_y) / -2.36;
}

double gata_position_familiarity(std::string_view target_role, std::string_view player_position,
                                 int floor_index) {
    const FamiliarityRow* row = nullptr;
    for (const FamiliarityRow& r : kFamiliarity) {
        if (r.role == target_role) {
            row = &r;
            break;
        }
    }
    if (row == nullptr) return 1.0;
    if (player_position.empty()) return 1.0;
    // Starting at count means "not listed" until the loop finds a place.
    std::size_t index = row->count;
    for (std::size_t i = 0; i < row->count; ++i) {
        if (row->positions[i] == player_position) {
            index = i;
            break;
        }
    }
    // An exact match must return before the goalkeeper test, or a goalkeeper in goal would get
    // 0.2.
    if (index == 0) return 1.0;
    if (target_role == "GK" || player_position == "GK") return 0.2;
    // For role "CM", position "LMF" is at index 3 and scores 0.58; floor index 4 falls in the row
    // up to 5 and raises it to 0.90. The floor can only raise: at index 30 its 0.50 leaves 0.58
    // alone but lifts an unlisted 0.42.
    double value = index < row->count ? kFamiliarityByIndex[index] : kFamiliarityUnlisted;
    if (floor_index >= 0) {
        for (const FloorRow& f : kFamiliarityFloor) {
            if (floor_index <= f.last_index) {
                value = std::max(value, f.lowest);
                break;
            }
        }
    }
    return value;
}

double gata_playing_style_suitability(std::string_view playing_style, std::string_view role_id) {
    for (const SuitabilityRow& row : kSuitability) {
        if (row.style != playing_style) continue;
        for (std::size_t i = 0; i < row.count; ++i) {
            if (row.roles[i] == role_id) return i == 0 ? 1.0 : 0.96;
        }
        return 0.88;
    }
    return 1.0;
}

// The threshold 8 is repeated from kAnnouncerRows; a change there does not move the volume step.
double gata_announcer_priority_volume(int priority) { return priority >= 8 ? 0.95 : 0.85; }

int gata_announcer_min_gap_ms(int priority) { return announcer_row(priority).min_gap_ms; }

int gata_announcer_quiet_window_ms(int priority) { return announcer_row(priority).quiet_window_ms; }

}  // namespace quor::jov
