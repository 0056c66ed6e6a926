/*
 * Keeps one player's five stats, their mastery, fatigue and xp, and derives stat changes from
 * height and weight. A training session adds fatigue and xp, then hands its amount to
 * award_mastery, which turns each 100 mastery into a stat point until the stat is 99 or the
 * monthly cap is reached. The physique functions share one integer BMI in tenths, so their limits
 * agree.
 */
#include "jov/rules/career/player_rpg.h"

#include <algorithm>

#include "jov/rules/common/saturating.h"

namespace quor::jov {

// Returns a reference so award_mastery can change the field in place. An unknown focus selects
// dribbling.
std::int32_t& PlayerRpgStats::by_focus(std::string_view focus) {
    if (focus == "finishing") return finishing;
    if (focus == "passing") return passing;
    if (focus == "pace") return pace;
    if (focus == "stamina") return stamina;
    return dribbling;
}

std::int32_t PlayerRpgStats::by_focus(std::string_view focus) const {
    return const_cast<PlayerRpgStats*>(this)->by_focus(focus);
}

// Adding 2 before dividing by 5 rounds a non-negative sum to nearest: 352 gives 70, 353 gives 71.
// The 64-bit sum can't overflow.
std::int32_t PlayerRpgStats::average_overall() const {
    const std::int64_t sum = static_cast<std::int64_t>(dribbling) + finishing + passing + pace + stamina + 2;
    return saturate_i32(sum / 5);
}

// Truncates to tenths: 180 cm and 75 kg give 7500000 / 32400 = 231, a BMI of 23.1.
std::int32_t compute_physique_bmi_tenths(int height_cm, int weight_kg) {
    if (height_cm < 1 || weight_kg < 1) return 0;
    const auto h = static_cast<std::uint32_t>(height_cm);
    const std::uint32_t square = h * h;
    // The unsigned square wraps at 2^32, so a height of 65536 gives 0 and would divide by zero.
    if (square == 0) return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(weight_kg) * 100000u / square);
}

bool is_valid_physique(int height_cm, int weight_kg) {
    const std::int32_t b = compute_physique_bmi_tenths(height_cm, weight_kg);
    return height_cm >= 168 && height_cm <= 198 && weight_kg >= 60 && weight_kg <= 95 && b >= 190 && b <= 270;
}

// BMI grows with weight, so the first and last matches bound one unbroken range: 180 cm gives
// 62..87 kg.
std::pair<std::int32_t, std::int32_t> physique_weight_range_for_height(int height_cm) {
    if (height_cm < 168 || height_cm > 198) return {60, 95};
    int lo = -1, hi = -1;
    for (int w = 60; w <= 95; ++w) {
        const std::int32_t b = compute_physique_bmi_tenths(height_cm, w);
        if (b >= 190 && b <= 270) {
            if (lo < 0) lo = w;
            hi = w;
        }
    }
    if (lo < 0) return {60, 95};
    return {lo, hi};
}

// Height and BMI effects add up: 192 cm and 95 kg (BMI 25.7) give pace -2 - 1 = -3. Heights
// 176..184 have no height effect.
PlayerRpgStats evaluate_physique_stat_deltas(int height_cm, int weight_kg) {
    PlayerRpgStats d;
    const int h = height_cm;
    if (h >= 168 && h <= 171) d.dribbling = 2, d.pace = 2;
    else if (h >= 172 && h <= 175) d.dribbling = 1, d.pace = 1;
    else if (h >= 185 && h <= 189) d.dribbling = -1, d.pace = -1;
    else if (h >= 190 && h <= 194) d.dribbling = -1, d.pace = -2;
    else if (h >= 195 && h <= 198) d.dribbling = -2, d.pace = -3;
    if (height_cm < 1 || weight_kg < 1) return d;
    const std::int32_t b = compute_physique_bmi_tenths(height_cm, weight_kg);
    if (b >= 190 && b <= 209) {
        d.stamina += 1;
    } else if (b >= 251 && b <= 270) {
        d.stamina -= 1;
        d.pace -= 1;
    }
    return d;
}

PlayerRpgStats apply_physique_deltas_to_stats(const PlayerRpgStats& base, int height_cm, int weight_kg) {
    const PlayerRpgStats d = evaluate_physique_stat_deltas(height_cm, weight_kg);
    // The clamp also applies when the delta is 0, so results lie in 1..99.
    auto add = [](std::int32_t v, std::int32_t delta) { return std::clamp(add_sat_i32(v, delta), 1, 99); };
    return {add(base.dribbling, d.dribbling), add(base.finishing, d.finishing), add(base.passing, d.passing),
            add(base.pace, d.pace), add(base.stamina, d.stamina)};
}

// Mastery 90 plus 30 on a stat of 70 uses 10 for the point, giving 71, and keeps 20. When the stat
// or month is capped, mastery fills up to 99 and the rest is lost, uncounted in mastery_gained.
MasteryAwardResult PlayerRpgProfile::award_mastery(std::string_view focus, int amount) {
    MasteryAwardResult r;
    if (amount >= 1) {
        std::int32_t& s = stats.by_focus(focus);
        std::int32_t& m = mastery.by_focus(focus);
        auto fill = [&](std::int64_t want) {
            const std::int64_t add = std::min<std::int64_t>(want, std::max<std::int64_t>(0, 99 - m));
            m = saturate_i32(m + add);
            r.mastery_gained = saturate_i32(r.mastery_gained + add);
        };
        if (monthly_stat_gains >= kMonthlyStatGainCap) {
            fill(amount);
        } else {
            std::int64_t rest = amount;
            while (true) {
                if (s >= 99) {
                    fill(rest);
                    break;
                }
                const std::int64_t need = 100 - static_cast<std::int64_t>(m);
                if (rest < need) {
                    m = saturate_i32(m + rest);
                    r.mastery_gained = saturate_i32(r.mastery_gained + rest);
                    break;
                }
                m = 0;
                s += 1;
                monthly_stat_gains = add_sat_i32(monthly_stat_gains, 1);
                r.permanent_points_gained += 1;
                r.mastery_gained = saturate_i32(r.mastery_gained + need);
                rest -= need;
                if (rest == 0) break;
                // The check before the loop covers only the state on entry; without this one a
                // large amount could pass the cap.
                if (monthly_stat_gains >= kMonthlyStatGainCap) {
                    const std::int64_t add = std::min<std::int64_t>(rest, 99);
                    m = saturate_i32(add);
                    r.mastery_gained = saturate_i32(r.mastery_gained + add);
                    break;
                }
            }
        }
    }
    r.monthly_stat_gains = monthly_stat_gains;
    r.monthly_cap_reached = monthly_stat_gains >= kMonthlyStatGainCap;
    return r;
}

// The xp is added in full even when mastery is capped.
MasteryAwardResult PlayerRpgProfile::run_training_session(std::string_view focus) {
    const int amount = has_coach ? 30 : 20;
    fatigue = std::clamp(add_sat_i32(fatigue, has_physician ? 7 : 18), 0, 100);
    xp = add_sat_i32(xp, amount);
    return award_mastery(focus, amount);
}

// A negative amount counts as 0, so resting can't raise fatigue.
void PlayerRpgProfile::rest_recovery(int amount) {
    fatigue = std::clamp(sub_sat_i32(fatigue, std::max(amount, 0)), 0, 100);
}

}  // namespace quor::jov
