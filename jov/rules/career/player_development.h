// Player development: the daily development rate, the wellbeing step toward training targets, uncoached
// regression, match effects, the next developed attribute and a four-player development squad.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

enum class DevelopmentFocus : std::uint8_t { Attack = 0, Defense = 1, Physical = 2, Goalkeeper = 3 };
enum class TrainingIntensity : std::uint8_t { Rest = 0, Light = 1, Balanced = 2, Intense = 3 };
enum class DevelopmentStage : std::uint8_t { Foundation = 0, Development = 1, Consolidation = 2, Mastery = 3 };
enum class MatchOutcomeKind : std::uint8_t { Win = 0, Draw = 1, Loss = 2 };
enum class ConcernActionKind : std::uint8_t { Protect = 0, Monitor = 1, Reject = 2 };

struct PlayerPhysicalWellbeing {
    double fitness = 0.0, fatigue = 0.0, sharpness = 0.0;
};
struct PlayerPsychWellbeing {
    double confidence = 0.0, stress = 0.0, loyalty = 0.0;
};

struct DevCoachProfile {
    std::string role_id = "head-coach";
    std::int32_t rating = 78;
    double development_multiplier = 1.06;
    std::string temperament = "mentor";
    double psych_influence = 0.74;
    double loyalty_anchor = 78.0;
};

struct WellbeingStepInput {
    bool developing = true;
    DevelopmentFocus focus = DevelopmentFocus::Attack;
    TrainingIntensity intensity = TrainingIntensity::Balanced;
    bool gym = false;
    double physical_support = 0.0;
    double injury_recovery_bonus = 0.0;
    double development_bonus = 0.0;
    double psych_support = 0.0;
    double coach_psych_influence = 0.0;
    std::string coach_temperament;
    double coach_loyalty_anchor = 50.0;
};

struct DailyDevelopmentRateInput {
    std::string player_id;
    std::int32_t age = 20;
    std::int32_t current_overall = 70;
    std::int32_t potential_overall = 80;
    bool training_enabled = true;
    DevelopmentFocus focus = DevelopmentFocus::Attack;
    double progress = 0.0;
    TrainingIntensity intensity = TrainingIntensity::Balanced;
    PlayerPhysicalWellbeing physical;
    PlayerPsychWellbeing psych;
    bool training_ground = false;
    bool gym = false;
    double development_bonus = 0.0;
    bool coach_assigned = true;
    DevCoachProfile coach;
};

struct DailyDevelopmentRate {
    double daily_rate = 0.0;
    std::int32_t days_to_next_point = -1;
    double wellbeing_multiplier = 1.0;
    double age_multiplier = 1.0;
};

struct MatchDevelopmentDeltas {
    double minutes = 0.0, confidence_delta = 0.0, stress_delta = 0.0, loyalty_delta = 0.0, fatigue_delta = 0.0,
           fitness_delta = 0.0, sharpness_delta = 0.0, outcome_delta = 0.0;
};

struct SquadDevelopmentSlot {
    std::string id;
    std::string display_name;
    std::string position;
    std::int32_t age = 0;
    std::int32_t current_overall = 0;
    std::int32_t potential_overall = 0;
    DevelopmentFocus focus = DevelopmentFocus::Attack;
    TrainingIntensity intensity = TrainingIntensity::Balanced;
    double progress = 0.0;
    double progress_peak = 0.0;
    std::int32_t breakthroughs = 0;
    PlayerPhysicalWellbeing physical;
    PlayerPsychWellbeing psych;
    bool workload_concern = false;
    std::string concern_status;
    std::string last_developed_stat;

    DevelopmentStage stage() const;
};

std::uint32_t hash_development_string(std::string_view text);
double stable_development_unit(std::string_view text);
/// Growth factor of an age (1.22 up to 20 … 0.62 from 34).
double compute_age_growth_multiplier(int age);
/// Rate factor of the intensity (1.0 for unknown values).
double training_intensity_multiplier(TrainingIntensity intensity);
/// Fit of a coach role to the focus and the player's age.
double compute_coach_role_fit(std::string_view role_id, DevelopmentFocus focus, int age);
/// Stage of a breakthrough count.
DevelopmentStage resolve_development_stage(int breakthroughs);
/// Progress per day (0.71..2.38 when developing) and days to the next point.
DailyDevelopmentRate compute_daily_development_rate(const DailyDevelopmentRateInput& input);
/// Moves the six wellbeing values one training day toward their targets.
void step_player_wellbeing(PlayerPhysicalWellbeing& physical, PlayerPsychWellbeing& psych,
                           const WellbeingStepInput& input);
/// Progress after uncoached days (decays from 15 days, never below peak − 10).
double compute_uncoached_regression(double progress, double progress_peak, int uncoached_days);
/// Wellbeing changes of a match (minutes held to 0..120).
MatchDevelopmentDeltas compute_match_development_deltas(MatchOutcomeKind kind, double minutes);
/// Attribute id picked by the FNV-1a hash of id, focus and number.
std::string choose_next_development_stat(std::string_view player_id, DevelopmentFocus focus, int breakthrough);
/// The rate input of a squad player in active, coached training with the facilities and the bonus.
DailyDevelopmentRateInput coached_development_rate_input(const SquadDevelopmentSlot& slot, bool training_ground, bool gym,
                                                         double development_bonus, const DevCoachProfile& coach);
const char* development_focus_id(DevelopmentFocus focus);
const char* development_focus_label_tr(DevelopmentFocus focus);
const char* development_focus_label_en(DevelopmentFocus focus);
const char* training_intensity_id(TrainingIntensity intensity);
const char* training_intensity_label_tr(TrainingIntensity intensity);
const char* training_intensity_label_en(TrainingIntensity intensity);
const char* development_stage_label_tr(DevelopmentStage stage);
const char* development_stage_label_en(DevelopmentStage stage);

class PlayerDevelopmentDirector {
public:
    std::vector<SquadDevelopmentSlot> slots;
    std::int32_t total_breakthroughs = 0;
    std::int32_t days_simulated = 0;

    PlayerDevelopmentDirector();
    /// The four default players and zero counters.
    void reset_default_squad();
    /// Simulates 1..90 training days; returns the breakthroughs reached.
    int advance_training_days(int days, bool training_ground, bool gym, const DevCoachProfile& coach,
                              double development_bonus, double injury_recovery_bonus);
    /// Applies a match's deltas to a slot; an index past the end does nothing.
    void apply_match_result_to_player(std::size_t index, MatchOutcomeKind kind, double minutes);
    /// The new concern status, or "invalid" for an index past the end.
    std::string resolve_workload_concern(std::size_t index, ConcernActionKind action);
};

}  // namespace quor::jov
