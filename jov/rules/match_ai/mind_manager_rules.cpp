/*
 * Computes numeric rules for player traits, manager ratings, squad readiness, team scales and
 * tactic revisions, without state between calls. A raw trait is centred on its catalogue entry and
 * stretched, then weighted by confidence and salience, and the resulting value and strength are
 * what the apply step adds to a base number. The manager and team functions map ratings and form
 * onto bounded scales. The last two functions move a revision number up to schema 5 and back.
 */
#include "jov/rules/match_ai/mind_manager_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/text_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/fma_sum.h"

namespace quor::jov {
namespace {

// Centre and spread per trait name. Lookup is a linear, exact match, so a misspelt name falls to
// the defaults, and a new row needs the catalogue count raised too or the assertion below stops
// the build.
constexpr MindPopulationEntry kCatalog[] = {
    {"anticipationLead", 0.559, 0.075},        {"blameProjection", 0.4781, 0.0632},
    {"clearanceDiscipline", 0.532, 0.084},     {"coverDiscipline", 0.549, 0.093},
    {"dribbleCommitment", 0.5, 0.073},         {"duelAggression", 0.536, 0.061},
    {"favouriteAggression", 0.533, 0.069},     {"firstTimeFinishBias", 0.423, 0.087},
    {"friendPassBias", 0.59, 0.059},           {"frustrationBuildRate", 0.458, 0.075},
    {"frustrationRecovery", 0.621, 0.074},     {"holdUpPreference", 0.528, 0.064},
    {"keeperCatchPreference", 0.492, 0.153},   {"keeperDistributionAmbition", 0.49, 0.103},
    {"keeperLineDiscipline", 0.582, 0.118},    {"keeperRushOut", 0.484, 0.121},
    {"longRangeAmbition", 0.492, 0.056},       {"offBallGambleRate", 0.498, 0.051},
    {"offsideTrapTrust", 0.543, 0.092},        {"opponentReading", 0.6, 0.075},
    {"panicThreshold", 0.708, 0.06},           {"pressTriggerEagerness", 0.541, 0.099},
    {"reactionSharpness", 0.577, 0.078},       {"recoveryUrgency", 0.529, 0.126},
    {"refereeCaution", 0.579, 0.083},          {"retaliationUrge", 0.477, 0.054},
    {"runTimingDiscipline", 0.561, 0.082},     {"safePassPreference", 0.515, 0.095},
    {"setPieceComposure", 0.647, 0.09},        {"shotSelectionGreed", 0.491, 0.084},
    {"switchPlayVision", 0.56, 0.065},         {"tackleCommitment", 0.595, 0.049},
    {"throughBallPatience", 0.547, 0.079},
};
static_assert(std::size(kCatalog) == kMindCatalogCount);

double clamp(double x, double lo, double hi) { return clamp_non_finite_low(x, lo, hi); }

}  // namespace

std::span<const MindPopulationEntry> mind_population_catalog() { return kCatalog; }

// Equals 0.45 + 1.1 * |value - 0.5|: a neutral 0.5 keeps 0.45, 0.7 gives 0.67, and both extremes
// reach 1.0.
double mind_trait_salience(double value) { return clamp01_non_finite_low(std::fma(2.0, 0.55 * std::abs(value - 0.5), 0.45)); }

bool mind_population_params(std::string_view name, double& center, double& spread) {
    for (const MindPopulationEntry& e : kCatalog) {
        if (e.name == name) {
            center = e.center;
            spread = e.spread;
            return true;
        }
    }
    // The outputs are filled on a miss as well, so callers may use them without checking the
    // result.
    center = kMindDefaultCenter;
    spread = kMindTargetSpread;
    return false;
}

void mind_compile_signal(std::string_view name, double raw, double confidence, double scale, double& value,
                         double& strength, double& stretch) {
    const double c = clamp01_non_finite_low(scale);
    // A scale of zero or less switches the signal off: the neutral value and zero strength leave
    // the base unchanged in mind_apply_signal.
    if (c <= 0.0) {
        value = 0.5;
        strength = 0.0;
        stretch = 1.0;
        return;
    }
    double center = kMindDefaultCenter;
    double spread = kMindTargetSpread;
    double s = 1.0;
    if (mind_population_params(name, center, spread)) {
        // Traits with a narrow spread are widened toward the target spread; the lower limit of 1.0
        // means a wide one is not squeezed. The check on zero guards the division.
        s = spread <= 0.0 ? 1.0 : clamp(kMindTargetSpread / spread, 1.0, kMindMaxStretch);
    }
    // A raw value equal to the trait's centre becomes 0.5. For keeperRushOut, centre 0.484, a raw
    // 0.584 gives 0.6 at stretch 1, and with full confidence and scale its strength is 0.56.
    const double v = clamp01_non_finite_low(std::fma(clamp01_non_finite_low(raw) - center, s, 0.5));
    value = v;
    strength = clamp01_non_finite_low(c * (clamp01_non_finite_low(confidence) * mind_trait_salience(v)));
    stretch = s;
}

double mind_apply_signal(double base, double value, double strength, double influence) {
    // Doubling the offset turns 0..1 into -1..1, so influence is the largest shift at full
    // strength. Base 0.4, value 0.75, strength 0.5 and influence 0.2 give 0.45. The result is not
    // clamped.
    return std::fma(strength * ((value - 0.5) + (value - 0.5)), influence, base);
}

double manager_rating_norm(double rating) {
    if (rating < 20.0) return 0.2;
    return std::min(rating, 100.0) / 100.0;
}

double manager_ability_score(double first, double second, double third, double fourth) {
    // The weights add up to 1.0 but do not follow the parameter order: the second rating counts
    // most with 0.48. Four ratings of 60 give 0.6, and the 0.2 floor of the norm is the lowest
    // score.
    return clamp01_non_finite_low(weighted_sum_fma({{0.28, manager_rating_norm(third)},
                                     {0.48, manager_rating_norm(second)},
                                     {0.16, manager_rating_norm(fourth)},
                                     {0.08, manager_rating_norm(first)}}));
}

double manager_production_expectation_scale(double expected, double actual) {
    // Equal values give 1.0; expected 0.7 against actual 0.6 gives 1.135. The outer limits take
    // hold once the gap passes about 0.237.
    return clamp(std::fma(1.35, clamp(expected, 0.2, 1.0) - clamp(actual, 0.2, 1.0), 1.0), 0.68, 1.32);
}

double manager_squad_readiness(double fatigue, double strain, double m1, double m2, double m3, double m4,
                               double& physical, double& mental, double& pressure) {
    // NaN fails all three tests below and so keeps this value, the same as full fatigue.
    double base = 0.28;
    if (fatigue < 0.0) {
        base = 1.0;
    } else if (fatigue > 1.0) {
        base = 0.28;
    } else if (!std::isnan(fatigue)) {
        base = std::fma(-0.72, fatigue, 1.0);
    }
    physical = clamp01_non_finite_low(std::fma(-0.22, clamp01_non_finite_low(strain), base));
    // Starts from a neutral 0.5. The second input is the one that lowers the result as it grows,
    // and its range is lopsided: it can cost up to 0.297 but add no more than 0.135.
    double m = std::fma(1.1, clamp(m1, -0.18, 0.18), 0.5);
    m = std::fma(-1.35, clamp(m2, -0.10, 0.22), m);
    m = std::fma(1.25, clamp(m3, -0.15, 0.12), m);
    m = std::fma(0.75, clamp(m4, -0.15, 0.15), m);
    mental = clamp01_non_finite_low(m);
    const double squad = clamp01_non_finite_low(std::fma(0.32, mental, 0.68 * physical));
    // Pressure is 0 from a readiness of 0.82 up and full at 0.62 or below. No fatigue, no strain
    // and four zero inputs give 0.68 + 0.16 = 0.84, hence none.
    pressure = clamp01_non_finite_low((0.82 - squad) / 0.2);
    return squad;
}

double team_adapter_stat_to_profile(double stat) { return clamp((stat - 25.0) / 85.0, 0.05, 0.98); }

double team_adapter_rescale(double value, double low, double high) {
    // Written as a negation so that a NaN bound is caught along with an empty or reversed range. A
    // valid range maps onto 25..99, so 5 in 0..10 gives 62.
    if (!(high > low)) return 25.0;
    const double t = (value - low) / (high - low);
    if (t < 0.0 || std::isnan(t)) return 25.0;
    return std::fma(74.0, std::min(t, 1.0), 25.0);
}

double team_adapter_form_scale(double form) {
    // Form 4 to 8 covers the whole range, 0.94 to 1.06, with 6 at 1.0; the detour through 25..99
    // cancels out apart from rounding.
    const double t = (form - 4.0) * 0.25;
    if (t < 0.0 || std::isnan(t)) return 0.94;
    const double r = std::fma(74.0, std::min(t, 1.0), 25.0);
    return std::fma((r - 25.0) / 74.0, 0.12, 0.94);
}

double team_adapter_match_state_scale(char grade, double form, double factor) {
    const char g = detail::ascii_upper(grade);
    const double bonus = g == 'A' ? 0.035 : (g == 'B' ? 0.015 : 0.0);
    const double t = (form - 1.0) / 7.0;
    // Form 1 to 8 runs from 0.955 to 1.01 before the grade bonus. Grade A at form 8 with factor 1
    // gives 1.045; the factor has its own limits, and the product is not clamped again.
    const double base = (t < 0.0 || std::isnan(t)) ? 0.955 : std::fma(0.055, std::min(t, 1.0), 0.955);
    const double s = clamp(base + bonus, 0.92, 1.08);
    return clamp(factor, 0.9, 1.05) * s;
}

double team_adapter_manager_comm(double first, double second) {
    return std::fma(0.55, clamp01_non_finite_low(second / 100.0), 0.45 * clamp01_non_finite_low(first / 100.0));
}

bool tactical_v3_upgrade_revision(int source_schema, int revision, int& target_schema, int& target_revision) {
    // On false both outputs keep their old values. The tighter limits for schemas 3 and 4 leave
    // room for the added steps, so a result stays within 999999: from schema 3, revision 7 becomes
    // 9.
    if (revision < 1 || revision > 999999) return false;
    switch (source_schema) {
        case 3:
            if (revision > 999997) return false;
            target_schema = 5;
            target_revision = revision + 2;
            return true;
        case 4:
            if (revision > 999998) return false;
            target_schema = 5;
            target_revision = revision + 1;
            return true;
        case 5:
            target_schema = 5;
            target_revision = revision;
            return true;
        default:
            return false;
    }
}

int tactical_v3_revision_before_upgrade(int source_schema, int upgraded) {
    const int steps = source_schema == 3 ? 2 : source_schema == 4 ? 1 : 0;
    // Takes back the steps added above, so 9 from schema 3 is 7 again; other schemas subtract
    // nothing. A number too close to the lowest int is returned unchanged, since subtracting would
    // overflow.
    return upgraded < std::numeric_limits<int>::min() + steps ? upgraded : upgraded - steps;
}

}  // namespace quor::jov
