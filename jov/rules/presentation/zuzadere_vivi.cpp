/*
 * Works out what a training session yields. The award treats mastery as a bar of 100 points:
 * filling it buys one attribute point and the surplus starts the next bar, until the month holds
 * two points or the attribute reaches 99. The session outcome is separate: it derives fatigue and
 * experience from the configuration and calls the mood roll for the text. The functions keep no
 * state, so equal inputs give equal results.
 */
#include "jov/rules/presentation/zuzadere_vivi.h"

#include <algorithm>

namespace quor::jov {

ZuzadereViviDevelopmentAward award_football_life_development(std::int32_t s, std::int32_t m, std::int32_t p,
                                                             std::int32_t g) {
    const std::int32_t s0 = std::clamp(s, 40, 99);
    const std::int32_t m0 = std::clamp(m, 0, 99);
    const std::int32_t p0 = std::max(p, 0);
    ZuzadereViviDevelopmentAward a{s0, s0, m0, m0, 0, 0, p0, false};
    if (g <= 0) {
        a.monthly_cap_reached = p > 1;
        return a;
    }
    if (p > 1 || s > 98) {
        // With no further point allowed, mastery stops at 99 and the rest of the session is
        // dropped: 90 with 30 more stores only 9.
        const std::int32_t add = m0 < 99 ? std::min(g, 99 - m0) : 0;
        a.final_mastery = m0 + add;
        a.mastery_gain = add;
        a.monthly_cap_reached = p0 > 1;
        return a;
    }
    // From here p <= 1 and s <= 98, so the sums below stay small.
    const std::int32_t need = 100 - m0;
    if (g < need) {
        a.final_mastery = m0 + g;
        a.mastery_gain = g;
        a.monthly_cap_reached = false;
        return a;
    }
    a.stat_gain = 1;
    a.final_stat = s0 + 1;
    a.monthly_stat_points = p0 + 1;
    if (g == need) {
        a.final_mastery = 0;
        a.mastery_gain = need;
        a.monthly_cap_reached = p0 + 1 > 1;
        return a;
    }
    const std::int32_t r = g - need;
    // One point has just been paid for, so an earlier monthly point or an attribute of 98 rules
    // out a second.
    if (p > 0 || s > 97) {
        const std::int32_t add = std::min(r, 99);
        a.final_mastery = add;
        a.mastery_gain = need + add;
        a.monthly_cap_reached = p0 + 1 > 1;
    } else if (r > 99) {
        a.stat_gain = 2;
        a.final_stat = s0 + 2;
        a.monthly_stat_points = p0 + 2;
        // The second point costs another 100: mastery 70 with 150 gained pays 30, then 100, and
        // leaves 20.
        const std::int32_t add = std::min(r - 100, 99);
        a.final_mastery = add;
        a.mastery_gain = (200 - m0) + add;
        a.monthly_cap_reached = true;
    } else {
        a.final_mastery = r;
        a.mastery_gain = g;
        a.monthly_cap_reached = p0 + 1 > 1;
    }
    return a;
}

std::string resolve_girlfriend_mood_roll(std::int32_t a, std::int32_t b, std::int32_t c) {
    // 64-bit sum: three 32-bit inputs cannot overflow it, and |INT32_MIN| is representable.
    const std::int64_t v = static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b) / 100 + c;
    const std::int64_t roll = (v < 0 ? -v : v) % 5;
    if (roll == 0) return "upset";
    if (roll <= 2) return "supportive";
    return "neutral";
}

ZuzadereViviSessionResult simulate_football_life_session(const CameraEmblemLifeConfig& config) {
    ZuzadereViviSessionResult r;
    // The 64-bit sum keeps an extreme fatigue from overflowing before the clamp.
    const std::int64_t fatigue = static_cast<std::int64_t>(config.fatigue) + (config.doctor_hired ? 7 : 18);
    r.fatigue_after = static_cast<std::int32_t>(std::clamp<std::int64_t>(fatigue, 0, 100));
    const std::int32_t bonus = config.session_rating >= 75 ? 25 : (config.session_rating < 36 ? -20 : 0);
    r.xp_gain = (config.coach_hired ? 150 : 100) + bonus;
    r.girlfriend_mood = resolve_girlfriend_mood_roll(config.mood_roll_a, config.mood_roll_b, config.mood_roll_c);
    return r;
}

}  // namespace quor::jov
