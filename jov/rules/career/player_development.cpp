/*
 * Turns training days and matches into changes of wellbeing, progress and overall rating for a
 * list of squad slots. For each day and slot, advance_training_days steps the wellbeing first,
 * then passes the updated slot through coached_development_rate_input to
 * compute_daily_development_rate, and converts 100 progress into one overall point. Matches and
 * workload decisions change the same wellbeing values, so they affect the rate of later days. The
 * director's slots and two counters carry all state between calls, and equal inputs give equal
 * results.
 */
#include "jov/rules/career/player_development.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "jov/rules/common/fnv1a.h"
#include "jov/rules/common/rounding.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/saturating.h"

namespace quor::jov {

namespace {

double round2(double x) { return round_half_away_to(x, 2); }

// Brings a wellbeing value back to 0..100 with two decimals. NaN and both infinities become 0, not
// the nearer limit.
double settle(double x) {
    if (!std::isfinite(x) || x < 0.0) return 0.0;
    return round2(std::min(x, 100.0));
}

// The enum can hold any byte value, so values past 3 fall back to Attack to keep the table lookups
// in bounds.
std::size_t focus_index(DevelopmentFocus f) {
    const auto v = static_cast<std::size_t>(f);
    return v <= 3 ? v : 0;
}
// Falls back to Balanced, whose multiplier of 1.0 leaves the rate unchanged.
std::size_t intensity_index(TrainingIntensity i) {
    const auto v = static_cast<std::size_t>(i);
    return v <= 3 ? v : 2;
}

// The tables are indexed by enumerator value, so their order must follow the enums. The focus ids
// also enter the hash key in choose_next_development_stat, so respelling one changes the picks.
constexpr const char* kFocusIds[4] = {"attack", "defense", "physical", "goalkeeper"};
constexpr const char* kFocusTr[4] = {"Hücum", "Savunma", "Fiziksel", "Kaleci"};
constexpr const char* kFocusEn[4] = {"Attack", "Defense", "Physical", "Goalkeeper"};
constexpr const char* kIntensityIds[4] = {"rest", "light", "balanced", "intense"};
constexpr const char* kIntensityTr[4] = {"Dinlenme", "Hafif", "Dengeli", "Yoğun"};
constexpr const char* kIntensityEn[4] = {"Rest", "Light", "Balanced", "Intense"};
constexpr double kIntensityMultiplier[4] = {0.18, 0.72, 1.0, 1.16};
constexpr const char* kStageTr[4] = {"Temel", "Gelişim", "Pekiştirme", "Ustalık"};
constexpr const char* kStageEn[4] = {"Foundation", "Development", "Consolidation", "Mastery"};

double finite_held(double v, double lo, double hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : 0.0; }

}  // namespace

// Derived on each call, so it can't drift from the breakthrough count.
DevelopmentStage SquadDevelopmentSlot::stage() const { return resolve_development_stage(breakthroughs); }

std::uint32_t hash_development_string(std::string_view text) { return fnv1a_u32(text); }

// Divides by 2^32 - 1, so the largest hash gives exactly 1.0 and both ends of 0..1 can occur.
double stable_development_unit(std::string_view text) { return fnv1a_u32(text) / 4294967295.0; }

double compute_age_growth_multiplier(int age) {
    if (age <= 20) return 1.22;
    if (age <= 23) return 1.12;
    if (age <= 27) return 1.0;
    if (age <= 30) return 0.86;
    if (age <= 33) return 0.72;
    return 0.62;
}

double training_intensity_multiplier(TrainingIntensity intensity) {
    return kIntensityMultiplier[intensity_index(intensity)];
}

// Tests run from specific to general. The specialist for the focus wins with 1.12, then the named
// general roles apply. A role that matches nothing, such as a fitness-coach with Attack focus, is
// judged by age: 1.05 at 21, 0.92 at 22.
double compute_coach_role_fit(std::string_view role_id, DevelopmentFocus focus, int age) {
    std::string_view own = "goalkeeper-coach";
    switch (focus) {
        case DevelopmentFocus::Attack: own = "attacking-coach"; break;
        case DevelopmentFocus::Defense: own = "defensive-coach"; break;
        case DevelopmentFocus::Physical: own = "fitness-coach"; break;
        default: own = "goalkeeper-coach"; break;
    }
    if (role_id == own) return 1.12;
    if (focus == DevelopmentFocus::Physical && role_id == "athletic-performance-coach") return 1.05;
    if (role_id == "head-coach") return 1.0;
    if (role_id == "assistant-coach") return 0.96;
    if (role_id == "individual-development-coach") return 1.05;
    return age < 22 ? 1.05 : 0.92;
}

DevelopmentStage resolve_development_stage(int breakthroughs) {
    if (breakthroughs <= 0) return DevelopmentStage::Foundation;
    if (breakthroughs <= 2) return DevelopmentStage::Development;
    if (breakthroughs <= 5) return DevelopmentStage::Consolidation;
    return DevelopmentStage::Mastery;
}

DailyDevelopmentRate compute_daily_development_rate(const DailyDevelopmentRateInput& in) {
    DailyDevelopmentRate r;
    r.age_multiplier = compute_age_growth_multiplier(in.age);
    // Returns the defaults, rate 0, days -1 and wellbeing 1.0, with just the age multiplier filled
    // in. Past this point the gap to the potential is at least 1.
    if (!in.training_enabled || !in.coach_assigned || in.current_overall >= in.potential_overall) return r;
    const double physical = 0.2 * (100.0 - in.physical.fatigue) + 0.44 * in.physical.fitness + 0.36 * in.physical.sharpness;
    const double psych = 0.24 * in.psych.loyalty + 0.42 * in.psych.confidence + 0.34 * (100.0 - in.psych.stress);
    // The weights of both scores sum to 1, so inputs of 0..100 give scores of 0..100 and a raw
    // factor between 0.72 and about 1.07. For such inputs only the lower limit of 0.78 takes
    // effect.
    const double w_raw = physical / 500.0 + 0.72 + psych / 650.0;
    const double w = std::isfinite(w_raw) ? std::clamp(w_raw, 0.78, 1.1) : 0.78;
    r.wellbeing_multiplier = w;
    // A personal factor of 0.93..1.07; hashing the id keeps it the same each day without storing
    // it.
    const double v = 0.93 + 0.14 * stable_development_unit(in.player_id + "|learning");
    // A wider gap speeds growth: 4 points give 0.92, and from 12 points on the capped bonus gives
    // 1.10. The cast keeps the subtraction from overflowing.
    const double h = std::min(0.025 * (static_cast<double>(in.potential_overall) - in.current_overall), 0.28) + 0.82;
    double temperament = 1.0;
    if (in.coach.temperament == "specialist") temperament = 1.04;
    else if (in.coach.temperament == "mentor") temperament = 1.02;
    else if (in.coach.temperament == "disciplinarian") temperament = in.psych.stress > 62.0 ? 0.94 : 1.0;
    const double y = in.age <= 21 ? finite_held(in.development_bonus, 0.0, 0.18) : 0.0;
    const double youth = 1.0 + 0.05 * y / 0.18;
    const double f = (in.training_ground ? 1.1 : 1.0) + (in.gym && in.focus == DevelopmentFocus::Physical ? 0.12 : 0.0);
    const double raw = r.age_multiplier * 1.1904761904761905 * h * std::max(in.coach.development_multiplier, 0.5) *
                       compute_coach_role_fit(in.coach.role_id, in.focus, in.age) * f * w * v * temperament * youth *
                       training_intensity_multiplier(in.intensity);
    // A non-finite product takes the floor too. The rate now lies in 0.71..2.38, so even Rest
    // makes progress and the division below can't be by zero.
    r.daily_rate = (!std::isfinite(raw) || raw < 0.7142857142857143) ? 0.71 : round2(std::min(raw, 2.380952380952381));
    // Progress 46 at rate 2.0 gives 54 / 2.0 = 27 days. The clamp comes before the cast because
    // converting an out-of-range double to int is undefined.
    r.days_to_next_point = std::max(1, static_cast<int>(std::clamp(std::ceil((100.0 - in.progress) / r.daily_rate),
                                                                   -2147483648.0, 2147483647.0)));
    return r;
}

// Works out the targets from the input alone, then moves each value a small fraction of its
// remaining distance. No target depends on a current value, so the order of the moves is free.
void step_player_wellbeing(PlayerPhysicalWellbeing& physical, PlayerPsychWellbeing& psych,
                           const WellbeingStepInput& in) {
    const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(in.intensity), 3);
    const double r = finite_held(in.injury_recovery_bonus, 0.0, 0.18);
    static constexpr double kFitness[4] = {72, 75, 78, 81};
    static constexpr double kFatigue[4] = {10, 20, 28, 40};
    static constexpr double kSharp[4] = {52, 66, 76, 84};
    // Targets aren't clamped; settle holds the moved value instead. Intense with gym and support
    // 0.08 aims at 81 + 5 + 3.6 = 89.6.
    const double fitness_target =
        (in.developing ? kFitness[k] : 68.0) + (in.gym ? 5.0 : 0.0) + 45.0 * in.physical_support;
    // The recovery bonus acts twice, on the target here and on the speed in fatigue_rate. At 0.18
    // the target drops by 3.6 and the rate rises from 0.08 to 0.0908.
    const double fatigue_target =
        (in.developing ? kFatigue[k] + (in.focus == DevelopmentFocus::Physical ? 4.0 : 0.0) : 18.0) - 20.0 * r;
    const double sharp_target = in.developing ? kSharp[k] + 30.0 * in.development_bonus : 48.0;
    const double fitness_rate = in.developing ? 0.018 : 0.012;
    const double fatigue_rate = 0.08 * (1.0 + 0.75 * r);
    const double sharp_rate = in.developing ? 0.028 : 0.016;
    const double confidence_target =
        54.0 + in.coach_psych_influence * (in.developing ? 12.0 : 3.0) + 45.0 * in.psych_support;
    const double stress_target = (in.coach_temperament == "disciplinarian" ? 44.0 : 37.0) - 50.0 * in.psych_support;
    const double loyalty_target =
        51.0 + in.coach_psych_influence * (in.developing ? 11.0 : 2.0) + 0.12 * (in.coach_loyalty_anchor - 50.0);
    // Rounding in settle drops steps under 0.005, so values stop short of their targets. At
    // loyalty's rate of 0.006 this happens once the gap is below about 0.83.
    auto move = [](double& value, double rate, double target) { value = settle(value + rate * (target - value)); };
    move(physical.fitness, fitness_rate, fitness_target);
    move(physical.fatigue, fatigue_rate, fatigue_target);
    move(physical.sharpness, sharp_rate, sharp_target);
    move(psych.confidence, 0.015, confidence_target);
    move(psych.stress, 0.018, stress_target);
    move(psych.loyalty, 0.006, loyalty_target);
}

// Takes off one 0.06 step however large the day count is, so a daily decay needs one call per day.
// Progress 50 with peak 58 gives 49.94, and the floor is 48. Progress already under the floor is
// lifted to it.
double compute_uncoached_regression(double progress, double progress_peak, int uncoached_days) {
    if (uncoached_days < 15) return progress;
    return round2(std::max(progress - 0.06, std::max(progress_peak - 10.0, 0.0)));
}

// Confidence and stress keep a fixed part at 0 minutes: a win gives an unused player 3.2 * 0.45 =
// 1.44 confidence, and 3.2 after 90 minutes. Fatigue and fitness scale purely with time.
// Non-finite minutes count as 0.
MatchDevelopmentDeltas compute_match_development_deltas(MatchOutcomeKind kind, double minutes) {
    MatchDevelopmentDeltas d;
    const double m = std::isfinite(minutes) ? std::clamp(minutes, 0.0, 120.0) : 0.0;
    const double s = m / 90.0;
    d.minutes = m;
    const bool win = kind == MatchOutcomeKind::Win, draw = kind == MatchOutcomeKind::Draw,
               loss = kind == MatchOutcomeKind::Loss;
    d.confidence_delta = (win ? 3.2 : (draw ? 0.7 : -2.8)) * (0.45 + 0.55 * s);
    d.stress_delta = (win ? -1.5 : (loss ? 2.4 : -0.2)) * (0.5 + 0.5 * s);
    d.loyalty_delta = m >= 45.0 ? 0.35 : (m == 0.0 ? -0.18 : 0.1);
    d.fatigue_delta = 10.0 * s;
    d.fitness_delta = -1.4 * s;
    d.sharpness_delta = m > 0.0 ? std::min(1.0 + 2.5 * s, 4.0) : -0.5;
    d.outcome_delta = win ? 2.0 : (draw ? 0.5 : -2.0);
    return d;
}

// Hashes a key such as dev-1|attack|2 and takes it modulo the list length, so a pick is repeatable
// without stored state. Reordering or resizing a list changes the picks for that focus.
std::string choose_next_development_stat(std::string_view player_id, DevelopmentFocus focus, int breakthrough) {
    static const std::array<std::vector<const char*>, 4> kLists = {{
        {"offensiveAwareness", "finishing", "ballControl", "dribbling", "tightPossession", "lowPass", "loftedPass",
         "kickingPower", "curl"},
        {"defensiveAwareness", "ballWinning", "aggression", "heading", "jump", "physicalContact"},
        {"stamina", "speed", "acceleration", "physicalContact", "balance", "jump"},
        {"gkAwareness", "gkCatching", "gkReflexes", "gkReach", "gkClearing"},
    }};
    const auto v = static_cast<std::size_t>(focus);
    if (v > 3) return "finishing";
    const std::string key = std::string(player_id) + "|" + kFocusIds[v] + "|" + std::to_string(breakthrough);
    const auto& list = kLists[v];
    return list[fnv1a_u32(key) % static_cast<std::uint32_t>(list.size())];
}

const char* development_focus_id(DevelopmentFocus focus) { return kFocusIds[focus_index(focus)]; }
const char* development_focus_label_tr(DevelopmentFocus focus) { return kFocusTr[focus_index(focus)]; }
const char* development_focus_label_en(DevelopmentFocus focus) { return kFocusEn[focus_index(focus)]; }
const char* training_intensity_id(TrainingIntensity intensity) { return kIntensityIds[intensity_index(intensity)]; }
const char* training_intensity_label_tr(TrainingIntensity intensity) { return kIntensityTr[intensity_index(intensity)]; }
const char* training_intensity_label_en(TrainingIntensity intensity) { return kIntensityEn[intensity_index(intensity)]; }
const char* development_stage_label_tr(DevelopmentStage stage) {
    const auto v = static_cast<std::size_t>(stage);
    return kStageTr[v >= 1 && v <= 3 ? v : 0];
}
const char* development_stage_label_en(DevelopmentStage stage) {
    const auto v = static_cast<std::size_t>(stage);
    return kStageEn[v >= 1 && v <= 3 ? v : 0];
}

// Sets training_enabled and coach_assigned to true, so a zero rate from this input means the
// overall has reached the potential.
DailyDevelopmentRateInput coached_development_rate_input(const SquadDevelopmentSlot& s, bool training_ground, bool gym,
                                                         double development_bonus, const DevCoachProfile& coach) {
    DailyDevelopmentRateInput in;
    in.player_id = s.id;
    in.age = s.age;
    in.current_overall = s.current_overall;
    in.potential_overall = s.potential_overall;
    in.training_enabled = true;
    in.focus = s.focus;
    in.progress = s.progress;
    in.intensity = s.intensity;
    in.physical = s.physical;
    in.psych = s.psych;
    in.training_ground = training_ground;
    in.gym = gym;
    in.development_bonus = development_bonus;
    in.coach_assigned = true;
    in.coach = coach;
    return in;
}

PlayerDevelopmentDirector::PlayerDevelopmentDirector() { reset_default_squad(); }

void PlayerDevelopmentDirector::reset_default_squad() {
    struct Row {
        const char* id;
        const char* position;
        int age, ovr, potential;
        DevelopmentFocus focus;
        TrainingIntensity intensity;
        double progress;
        int breakthroughs;
        double fitness, fatigue, sharpness, confidence, stress, loyalty;
        bool concern;
        const char* last;
    };
    // Values follow the member order of Row. The loop below counts to four for both the rows and
    // the sample names, so change them together.
    static const Row kRows[] = {
        {"dev-1", "FW", 19, 75, 89, DevelopmentFocus::Attack, TrainingIntensity::Balanced, 46, 1, 81, 20, 78, 72, 26, 70,
         false, "dribbling"},
        {"dev-2", "MF", 24, 79, 86, DevelopmentFocus::Physical, TrainingIntensity::Intense, 64, 3, 84, 38, 82, 74, 34,
         68, true, "stamina"},
        {"dev-3", "DF", 21, 74, 85, DevelopmentFocus::Defense, TrainingIntensity::Balanced, 28, 0, 78, 24, 72, 66, 30,
         72, false, "ballWinning"},
        {"dev-4", "GK", 20, 72, 84, DevelopmentFocus::Goalkeeper, TrainingIntensity::Light, 52, 1, 76, 16, 74, 68, 22,
         74, false, "gkReflexes"},
    };
    slots.clear();
    for (std::size_t i = 0; i < 4; ++i) {
        const Row& r = kRows[i];
        SquadDevelopmentSlot s;
        s.id = r.id;
        s.display_name = std::string(kSampleDevelopmentSquadNames[i]) + " (" + std::to_string(r.age) + ")";
        s.position = r.position;
        s.age = r.age;
        s.current_overall = r.ovr;
        s.potential_overall = r.potential;
        s.focus = r.focus;
        s.intensity = r.intensity;
        s.progress = s.progress_peak = r.progress;
        s.breakthroughs = r.breakthroughs;
        s.physical = {r.fitness, r.fatigue, r.sharpness};
        s.psych = {r.confidence, r.stress, r.loyalty};
        s.workload_concern = r.concern;
        s.last_developed_stat = r.last;
        slots.push_back(std::move(s));
    }
    total_breakthroughs = 0;
    days_simulated = 0;
}

// Wellbeing is stepped before the rate is computed, so each day's progress already reflects that
// day's fatigue and stress. Swapping the two would delay the effect by a day.
int PlayerDevelopmentDirector::advance_training_days(int days, bool training_ground, bool gym,
                                                     const DevCoachProfile& coach, double development_bonus,
                                                     double injury_recovery_bonus) {
    // Zero or negative days still run one day.
    const int n = std::clamp(days, 1, 90);
    int count = 0;
    for (int day = 0; day < n; ++day) {
        days_simulated = add_sat_i32(days_simulated, 1);
        for (SquadDevelopmentSlot& s : slots) {
            const bool developing = s.current_overall < s.potential_overall;
            WellbeingStepInput w;
            w.developing = developing;
            w.focus = s.focus;
            w.intensity = s.intensity;
            w.gym = gym;
            w.physical_support = 0.08;
            w.injury_recovery_bonus = injury_recovery_bonus;
            w.development_bonus = development_bonus;
            w.psych_support = 0.08;
            w.coach_psych_influence = coach.psych_influence;
            w.coach_temperament = coach.temperament;
            w.coach_loyalty_anchor = coach.loyalty_anchor;
            step_player_wellbeing(s.physical, s.psych, w);
            // Only sets the flag. It stays on when fatigue falls again, until
            // resolve_workload_concern or a reset clears it.
            if (s.physical.fatigue >= 68.0) s.workload_concern = true;
            const DailyDevelopmentRate rate = compute_daily_development_rate(
                coached_development_rate_input(s, training_ground, gym, development_bonus, coach));
            s.progress = round2(s.progress + rate.daily_rate);
            if (s.progress > s.progress_peak) s.progress_peak = s.progress;
            // From 99.2, a rate of 1.6 gives 100.8: the overall rises by one and 0.8 carries over.
            // The second condition stops the overall at the potential, where the leftover progress
            // then stays, as the rate is 0.
            while (s.progress >= 100.0 && s.current_overall < s.potential_overall) {
                s.progress = round2(s.progress - 100.0);
                // An old peak of 99 would put the floor in compute_uncoached_regression at 89, far
                // above the new progress.
                s.progress_peak = s.progress;
                s.current_overall += 1;
                s.breakthroughs += 1;
                s.last_developed_stat = choose_next_development_stat(s.id, s.focus, s.breakthroughs);
                total_breakthroughs = add_sat_i32(total_breakthroughs, 1);
                ++count;
            }
        }
    }
    return count;
}

// The deltas are fixed before any value changes, so the order is free. Fatigue 95 after 90 minutes
// settles at 100, not 105. outcome_delta isn't applied to the slot.
void PlayerDevelopmentDirector::apply_match_result_to_player(std::size_t index, MatchOutcomeKind kind, double minutes) {
    if (index >= slots.size()) return;
    SquadDevelopmentSlot& s = slots[index];
    const MatchDevelopmentDeltas d = compute_match_development_deltas(kind, minutes);
    s.psych.stress = settle(s.psych.stress + d.stress_delta);
    s.psych.loyalty = settle(s.psych.loyalty + d.loyalty_delta);
    s.physical.fitness = settle(s.physical.fitness + d.fitness_delta);
    s.physical.fatigue = settle(s.physical.fatigue + d.fatigue_delta);
    s.physical.sharpness = settle(s.physical.sharpness + d.sharpness_delta);
    s.psych.confidence = settle(s.psych.confidence + d.confidence_delta);
    if (s.physical.fatigue >= 68.0) s.workload_concern = true;
}

// Each action clears the flag, but only Protect lowers fatigue. After the others, fatigue that is
// still at 68 or more raises the flag again on the next training day or match.
std::string PlayerDevelopmentDirector::resolve_workload_concern(std::size_t index, ConcernActionKind action) {
    if (index >= slots.size()) return "invalid";
    SquadDevelopmentSlot& s = slots[index];
    s.workload_concern = false;
    if (action == ConcernActionKind::Protect) {
        s.physical.fatigue = round2(std::max(s.physical.fatigue - 14.0, 12.0));
        s.intensity = TrainingIntensity::Light;
        // Written as a comparison, a NaN stress takes the limit 10 instead of staying NaN.
        s.psych.stress = s.psych.stress - 10.0 > 10.0 ? round2(s.psych.stress - 10.0) : 10.0;
        s.psych.loyalty = s.psych.loyalty + 4.0 < 100.0 ? round2(s.psych.loyalty + 4.0) : 100.0;
        s.concern_status = "player-recovered";
    } else if (action == ConcernActionKind::Monitor) {
        s.intensity = TrainingIntensity::Balanced;
        s.psych.stress = round2(std::max(s.psych.stress - 4.0, 10.0));
        s.concern_status = "escalated-to-protection";
    } else {
        // Reject and values outside the enum end here; intensity and fatigue stay unchanged.
        s.psych.stress = s.psych.stress + 8.0 < 100.0 ? round2(s.psych.stress + 8.0) : 100.0;
        s.psych.loyalty = s.psych.loyalty - 5.0 > 0.0 ? round2(s.psych.loyalty - 5.0) : 0.0;
        s.concern_status = "player-agent-escalation";
    }
    return s.concern_status;
}

}  // namespace quor::jov
