/*
 * Builds reproducible coaches from text seeds and converts between a coach's style numbers and the
 * team tactics selection. A personality row gives the base values, and a chain of 32-bit draws,
 * where each draw is computed from an earlier one, adds the variation; the same inputs therefore
 * give the same coach, and moving a draw changes everything after it. The two conversions are not
 * inverses: one sorts numbers into texts by thresholds, the other writes fixed numbers for each
 * text. The personality table is constant, so calls share no mutable state.
 */
#include "jov/rules/tactics/coach_profile.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/saturating.h"

namespace quor::jov {
namespace {

struct PersonalityRow {
    const char* slug;
    const char* label_tr;
    double attack_bias;
    double pressing;
    double risk_taking;
    double wing_play;
    double defensive_line_m;
    double tempo;
    std::int32_t tactical_offset;
    std::int32_t adaptability_offset;
    std::int32_t decisiveness_offset;
    std::int32_t patience_offset;
};

// Row order must match the CoachPersonality values, because the code casts between index and enum
// in both directions. Index 1 is also the fallback row in row_of, so "balanced" has to stay
// second.
constexpr std::array<PersonalityRow, 5> kPersonalities{{
    {"attacking", "Hücumcu", 1.2, 1.05, 1.22, 1.1, 3.5, 1.1, 1, 2, 6, -4},
    {"balanced", "Dengeli", 1.0, 1.0, 1.0, 1.0, 0.0, 1.0, 3, 3, 1, 3},
    {"defensive", "Savunmacı", 0.88, 0.92, 0.85, 0.95, -3.5, 0.92, 3, -1, -3, 8},
    {"press_maniac", "Pres Delisi", 1.08, 1.28, 1.05, 1.0, 2.5, 1.12, 1, 3, 8, -8},
    {"counter_master", "Kontra Ustası", 1.05, 0.9, 1.12, 1.22, -2.5, 1.05, 7, 5, 1, 4},
}};

const PersonalityRow& row_of(CoachPersonality p) {
    const auto i = static_cast<std::size_t>(p);
    return i < kPersonalities.size() ? kPersonalities[i] : kPersonalities[1];
}

// Unsigned arithmetic wraps modulo 2^32, and that wrap is part of the sequence.
constexpr std::uint32_t next(std::uint32_t v) { return v * 1664525u + 1013904223u; }
// The divisor is the largest 32-bit value, so the result covers 0.0 to 1.0 with 1.0 included.
// Callers that turn it into an index must handle that top value.
constexpr double unit(std::uint32_t v) { return v / 4294967295.0; }
// Maps 0..1 onto -amplitude..+amplitude; a unit value of 0.75 with amplitude 9 gives 4.5.
double jitter(std::uint32_t v, double amplitude) { return std::fma(unit(v), 2.0, -1.0) * amplitude; }

// Rounded half away from zero, then held to lo..hi (every lo here is positive, so NaN gives lo).
std::int32_t round_clamp(double v, std::int32_t lo, std::int32_t hi) { return std::clamp(round_to_i32(v), lo, hi); }

// The remainder handles a unit value of exactly 1.0, where the floor is 12 and would index one
// past a 12-entry list; it becomes 0.
std::size_t pick12(std::uint32_t v) { return static_cast<std::size_t>(std::floor(unit(v) * 12.0)) % 12; }

}  // namespace

const char* coach_personality_tr(CoachPersonality p) { return row_of(p).label_tr; }
const char* coach_personality_slug(CoachPersonality p) { return row_of(p).slug; }

CoachPersonality coach_personality_from_slug(std::string_view text) {
    // Slug and label are compared byte for byte, so a different letter case falls through to
    // balanced.
    for (std::size_t i = 0; i < kPersonalities.size(); ++i)
        if (text == kPersonalities[i].slug || text == kPersonalities[i].label_tr)
            return static_cast<CoachPersonality>(i);
    return CoachPersonality::balanced;
}

CoachProfile player_coach() {
    CoachProfile coach;
    coach.name = "Sen (Menajer)";
    return coach;
}

CoachProfile generate_coach(std::string_view seed_key, double level, std::string_view manager_name) {
    std::string seed(seed_key);
    // The separator keeps key "ab" with name "c" apart from key "a" with name "bc". Without a name
    // the seed is the key alone.
    if (!manager_name.empty()) {
        seed += '|';
        seed += manager_name;
    }
    std::uint32_t h = 7;
    // The cast to unsigned char gives bytes above 127, as in UTF-8 Turkish letters, the same hash
    // whether char is signed or not. The one-letter seed "A" gives 7 * 31 + 65 = 282.
    for (const char c : seed) h = h * 31u + static_cast<unsigned char>(c);
    const std::uint32_t r0 = next(h);

    CoachProfile coach;
    coach.personality = static_cast<CoachPersonality>(static_cast<std::uint32_t>(std::floor(unit(r0) * 5.0)) % 5);
    const PersonalityRow& base = row_of(coach.personality);

    const double lvl = std::isfinite(level) && level > 0.0 ? level : 0.0;  // negative or not finite: 0
    const std::uint32_t r1 = next(r0);
    // Level 3 centres on 8 * 3 + 38 = 62 and lands in 53..71. From level 8 the centre is already
    // 102, so the upper limit of 96 takes effect.
    coach.quality = round_clamp(std::fma(8.0, lvl, 38.0) + jitter(r1, 9.0), 20, 96);

    const std::uint32_t a = next(r1);
    const std::uint32_t b = next(a);
    const std::uint32_t c = next(b);
    const std::uint32_t d = next(c);

    // The style draws continue from the last draw used: d when a manager name is given, otherwise
    // the family name draw. A given name thus shifts the chain as well as changing the seed.
    std::uint32_t s = d;
    if (!manager_name.empty()) {
        coach.name = std::string(manager_name);
    } else {
        const std::uint32_t m = next(d);
        s = next(m);
        coach.name = std::string(kSampleCoachGivenNames[pick12(m)]) + " " + std::string(kSampleCoachFamilyNames[pick12(s)]);
    }

    // Level scales attack bias and pressing alone, by 0.4 percent per level; level 5 gives 1.02.
    const double g = std::fma(0.004, lvl, 1.0);
    const std::uint32_t t1 = next(s), t2 = next(t1), t3 = next(t2), t4 = next(t3), t5 = next(t4), t6 = next(t5);
    coach.attackBias = g * (base.attack_bias + jitter(t1, 0.06));
    coach.pressing = g * (base.pressing + jitter(t2, 0.06));
    coach.riskTaking = base.risk_taking + jitter(t3, 0.08);
    coach.wingPlay = base.wing_play + jitter(t4, 0.08);
    coach.defensiveLineM = base.defensive_line_m + jitter(t5, 1.2);
    coach.tempo = base.tempo + jitter(t6, 0.05);

    // The mind values centre on the already clamped quality and reuse draws a to d. With quality
    // 60 a defensive coach's patience centres on 68 and lands in 58..78.
    const double q = coach.quality;
    coach.tacticalIntelligence = round_clamp((q + base.tactical_offset) + jitter(a, 7.0), 20, 96);
    coach.adaptability = round_clamp((q + base.adaptability_offset) + jitter(b, 9.0), 20, 96);
    coach.decisiveness = round_clamp((q + base.decisiveness_offset) + jitter(c, 9.0), 20, 96);
    coach.patience = round_clamp((q + base.patience_offset) + jitter(d, 10.0), 20, 96);
    return coach;
}

CoachTacticsSelection coach_to_baseline_team_tactics(const CoachProfile& coach) {
    CoachTacticsSelection sel;
    sel.defensiveStyle = coach.pressing >= 1.14 ? "constant-pressure" : coach.pressing <= 0.95 ? "drop-back" : "balanced";
    // One depth point is 0.12 m of line height, the same factor apply_team_tactics_to_coach uses
    // in reverse. A line at -3.5 m gives 20.83, rounded to 21.
    sel.defensiveDepth = round_clamp(coach.defensiveLineM / 0.12 + 50.0, 20, 82);
    // Harder pressing narrows the block: 1.28 gives 50 - 9.52 = 40.48, rounded to 40.
    sel.defensiveWidth = round_clamp(std::fma(-34.0, coach.pressing - 1.0, 50.0), 40, 60);
    // Two personalities fix the build-up whatever their tempo; the rest are sorted by tempo.
    switch (coach.personality) {
        case CoachPersonality::defensive: sel.buildUpPlay = "slow"; break;
        case CoachPersonality::counter_master: sel.buildUpPlay = "long-ball"; break;
        default: sel.buildUpPlay = coach.tempo >= 1.07 ? "fast" : coach.tempo <= 0.95 ? "slow" : "balanced"; break;
    }
    switch (coach.personality) {
        case CoachPersonality::attacking:
        case CoachPersonality::press_maniac: sel.chanceCreation = "forward-runs"; break;
        case CoachPersonality::defensive: sel.chanceCreation = "possession"; break;
        case CoachPersonality::counter_master: sel.chanceCreation = "direct-passing"; break;
        default: sel.chanceCreation = coach.riskTaking >= 1.12 ? "direct-passing" : "balanced"; break;
    }
    sel.offensiveWidth = round_clamp(std::fma(70.0, coach.wingPlay - 1.0, 50.0), 36, 72);
    const double attack = coach.attackBias - 1.0;
    const double risk = coach.riskTaking - 1.0;
    // Attack bias 1.2 and risk 1.22 give 5 + 1.4 + 0.44 = 6.84, so 7 players in the box.
    sel.playersInBox = round_clamp(std::fma(2.0, risk, std::fma(7.0, attack, 5.0)), 3, 8);
    sel.attackSupportCount = round_clamp(std::fma(2.0, risk, std::fma(3.0, attack, 3.0)), 2, 4);
    sel.riskSupportCount = round_clamp(std::fma(3.0, risk, 3.0), 2, 4);
    return sel;
}

// The three choices are applied in sequence and later ones overwrite earlier ones, so the order of
// the blocks matters. "constant-pressure" with "possession" ends at riskTaking 0.72, not 1.15.
void apply_team_tactics_to_coach(CoachProfile& coach, const CoachTacticsSelection& selection) {
    if (selection.defensiveStyle == "drop-back") {
        coach.pressing = 0.8;
        coach.riskTaking = 0.82;
    } else if (selection.defensiveStyle == "constant-pressure") {
        coach.pressing = 1.35;
        coach.riskTaking = 1.15;
    } else {
        coach.pressing = 1.0;
        coach.riskTaking = 1.0;
    }
    // 64-bit so an extreme depth cannot overflow.
    coach.defensiveLineM = static_cast<double>(std::int64_t{selection.defensiveDepth} - 50) * 0.12;
    // "slow" and "fast" set tempo alone and leave attackBias as the coach had it.
    if (selection.buildUpPlay == "slow") {
        coach.tempo = 0.85;
    } else if (selection.buildUpPlay == "fast") {
        coach.tempo = 1.18;
    } else if (selection.buildUpPlay == "long-ball") {
        coach.tempo = 1.0;
        coach.attackBias = 1.25;
    } else {
        coach.tempo = 1.0;
        coach.attackBias = 1.0;
    }
    // Runs last so that chance creation wins: "long-ball" with "direct-passing" ends at attackBias
    // 1.28, not 1.25. "balanced" or an unlisted text matches no branch and keeps the values set
    // above.
    if (selection.chanceCreation == "direct-passing") {
        coach.attackBias = 1.28;
        coach.riskTaking = 1.28;
    } else if (selection.chanceCreation == "forward-runs") {
        coach.attackBias = 1.35;
        coach.riskTaking = 1.1;
    } else if (selection.chanceCreation == "possession") {
        coach.attackBias = 0.8;
        coach.riskTaking = 0.72;
        coach.tempo = 0.9;
    }
}

}  // namespace quor::jov
