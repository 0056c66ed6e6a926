/*
 * Gathers stateless helpers for the tutorial and match input: a strict check of the tutorial's
 * start route, conversions between engine time and football time, and shaping of stick input. The
 * route check splits the query text and decodes each piece before comparing it. The clock
 * functions all pass their length through normalize_match_length_minutes, so they agree on the
 * same five match lengths. Results depend only on the arguments and on constant tables, so calls
 * need no order.
 */
#include "jov/rules/tactics/tutorial_clock_input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numeric.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/tactics/morale_tutorial_clock_config.h"

namespace quor::jov {

namespace {

// The step ids stand once, beside the lab's settings (the workspace group reads them too).
constexpr const auto& kSteps = kGameTutorialSteps;
// The step loop and the returned array type both rely on this count, so a step added in the
// settings must change the constant too.
static_assert(kSteps.size() == kTutorialStepCount);

constexpr std::array<HeavyRainPuddleSpot, 10> kPuddles = {{
    {-43.0f, -31.8f, 4.6f, 1.18f, 0.05f},
    {-24.0f, -32.4f, 3.3f, 0.94f, -0.09f},
    {-5.0f, -31.7f, 5.2f, 1.24f, 0.04f},
    {18.0f, -32.5f, 3.8f, 1.02f, 0.10f},
    {40.0f, -31.9f, 4.1f, 1.12f, -0.06f},
    {-39.0f, 31.8f, 4.0f, 1.08f, -0.05f},
    {-18.0f, 32.5f, 4.7f, 1.16f, 0.08f},
    {4.0f, 31.7f, 3.4f, 0.96f, -0.04f},
    {25.0f, 32.4f, 5.0f, 1.20f, -0.08f},
    {43.0f, 31.9f, 3.1f, 0.92f, 0.06f},
}};

// The order here is the order in which next_match_length_minutes cycles. The values must match
// those normalize_match_length_minutes can return, or the lookup falls through to 4.
constexpr int kLengths[] = {4, 6, 8, 10, 12};

// A single one of these names, even with an empty value, makes the route be refused.
constexpr std::string_view kForeignRouteParams[] = {"draft",        "flRun",         "friendly",       "flSession",
                                                    "lifePlayer",   "onlineCareer",  "careerFixtureId"};

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string tutorial_audit_route() {
    return "#training?type=tutorial&tutorial=1&club=" + std::string(kSampleClubUrlEncoded);
}

const std::array<std::string_view, kTutorialStepCount>& all_game_tutorial_steps() { return kSteps; }

int game_tutorial_step_index(std::string_view id) {
    for (int i = 0; i < kTutorialStepCount; ++i)
        if (kSteps[i] == id) return i;
    return -1;
}

// Decodes in one pass, so "%41" gives A (4 * 16 + 1 = 65) and "%2B" gives a plus that is not
// turned into a space. A percent sign without two hex digits after it is kept as it stands.
std::string url_decode_simple(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
            out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Parameters may come in any order and unlisted names are ignored, but type=tutorial and
// tutorial=1 must each appear exactly once. The club may be missing; if given, it must appear once
// and match the sample club after trimming and lowercasing.
bool is_native_tutorial_bootstrap_route(std::string_view route) {
    constexpr std::string_view kPrefix = "#training?";
    if (route.size() < 10 || route.substr(0, kPrefix.size()) != kPrefix) return false;
    std::string_view rest = route.substr(kPrefix.size());
    // Counting the names, not just keeping the last value, is what lets repeated parameters be
    // refused.
    int type_count = 0, tutorial_count = 0, club_count = 0;
    std::string type_value, tutorial_value, club_value;
    while (true) {
        const std::size_t amp = rest.find('&');
        const std::string_view param = rest.substr(0, amp);
        if (!param.empty()) {
            const std::size_t eq = param.find('=');
            // Decoding follows the split, so an encoded & or = stays part of its text. Names are
            // decoded too: "ty%70e" counts as type.
            const std::string name = url_decode_simple(param.substr(0, eq));
            const std::string value = eq == std::string_view::npos ? std::string() : url_decode_simple(param.substr(eq + 1));
            for (const std::string_view foreign : kForeignRouteParams)
                if (name == foreign) return false;
            if (name == "type") {
                ++type_count;
                type_value = value;
            } else if (name == "tutorial") {
                ++tutorial_count;
                tutorial_value = value;
            } else if (name == "club") {
                ++club_count;
                club_value = value;
            }
        }
        // This exit must precede the removal below: npos + 1 wraps to 0, which would remove
        // nothing and loop forever.
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    if (type_count != 1 || type_value != "tutorial") return false;
    if (tutorial_count != 1 || tutorial_value != "1") return false;
    if (club_count > 1) return false;
    if (club_count == 1 && to_lower_ascii(trim_copy(club_value)) != kSampleClubFolded) return false;
    return true;
}

// Picks the nearest of 4, 6, 8, 10 and 12. The strict comparisons keep the earlier choice on a
// tie, and the search starts from 4 or 8, so 5 gives 4, 7 and 9 give 8, and 11 gives 10. Values
// out of range end at 4 or 12.
int normalize_match_length_minutes(double minutes) {
    if (!std::isfinite(minutes)) return 8;
    int choice = std::fabs(minutes - 4.0) < std::fabs(minutes - 8.0) ? 4 : 8;
    for (const int c : {6, 8, 10, 12})
        if (std::fabs(minutes - c) < std::fabs(minutes - choice)) choice = c;
    return choice;
}

// The input is normalised first, so 7 counts as 8 and moves on to 10; 12 wraps round to 4.
int next_match_length_minutes(int minutes) {
    const int m = normalize_match_length_minutes(minutes);
    for (std::size_t i = 0; i < std::size(kLengths); ++i)
        if (kLengths[i] == m) return kLengths[(i + 1) % std::size(kLengths)];
    return 4;
}

// Half of the match length in seconds: 8 minutes gives 240 per half, which makes a football minute
// last about 5.33 seconds.
double match_half_duration_seconds(int minutes) { return 30.0 * normalize_match_length_minutes(minutes); }

double simulation_seconds_per_football_minute(int minutes) { return match_half_duration_seconds(minutes) / 45.0; }

bool should_advance_match_clock(std::string_view match_state, bool paused) {
    if (match_state == "replay" || match_state == "halftime") return false;
    return !paused;
}

// A half covers 2700 football seconds, so at 8 minutes the rate is 11.25 and 120 engine seconds
// show 1350, or 22:30. The first half has no upper limit and runs past 2700 in added time; the
// second restarts from exactly 2700 at its own start time.
double football_clock_seconds(double engine_elapsed, int minutes, std::optional<double> second_half_start,
                              bool second_half) {
    const double half = match_half_duration_seconds(minutes);
    const double rate = 2700.0 / half;
    if (!second_half) return std::max(engine_elapsed, 0.0) * rate;
    // Without a recorded start, the second half is taken to begin after one nominal half, with no
    // added time.
    const double start = second_half_start.value_or(half);
    return std::fma(std::max(engine_elapsed - start, 0.0), rate, 2700.0);
}

// Works on the stick's length and scales both axes alike, so the direction is kept. Output grows
// from 0 at the deadzone's edge to 1 at full tilt: length 0.6 with deadzone 0.2 gives 0.4 / 0.8 =
// 0.5. Lengths above 1 come out as 1.
PlanarStickInput remap_radial_deadzone(float x, float y, float deadzone) {
    const float m = std::hypot(x, y);
    // The 0.95 ceiling keeps the divisor 1 - d above zero.
    const float d = clamp_non_finite_low_f(deadzone, 0.0f, 0.95f);
    if (m <= d || m < 0.000001f || !std::isfinite(m)) return {};
    const float k = ((std::min(m, 1.0f) - d) / (1.0f - d)) / m;
    return {x * k, y * k};
}

// Exponential easing: with a fixed target, two half steps land where one full step does, so the
// feel does not depend on frame rate. Rate 10 and dt 0.1 cover about 63% of the gap; a zero or
// negative rate or dt covers none.
PlanarStickInput smooth_planar_input(PlanarStickInput current, PlanarStickInput target, float rate, float dt) {
    const float a = 1.0f - std::exp(-std::max(rate, 0.0f) * std::max(dt, 0.0f));
    PlanarStickInput out{std::fma(target.x - current.x, a, current.x), std::fma(target.y - current.y, a, current.y)};
    // The easing only approaches zero, so tiny remainders are cut to let a released stick come
    // fully to rest.
    if (std::fabs(out.x) < 0.00001f) out.x = 0.0f;
    if (std::fabs(out.y) < 0.00001f) out.y = 0.0f;
    return out;
}

// Two keys held together give (1, 1), of length 1.41, which becomes about (0.71, 0.71) so
// diagonals are no faster. Shorter input passes unchanged.
PlanarStickInput normalize_digital_diagonal(float x, float y) {
    const float m = std::hypot(x, y);
    if (m <= 1.0f || m < 0.000001f) return {x, y};
    return {x / m, y / m};
}

const std::array<HeavyRainPuddleSpot, 10>& all_heavy_rain_puddles() { return kPuddles; }

}  // namespace quor::jov
