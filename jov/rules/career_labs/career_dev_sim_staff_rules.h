// Rules of the career development, match simulation and staff lab: development speed and regression, a
// career match's possession, shots, injury and rating, a staff member's capacity, influence, salary and
// severance, and a staff candidate's contribution under the 18 % cap on the combined staff effect. Pure
// functions; where a rule fuses a multiply-add the order of the operations is part of the rule.
#pragma once

#include <string>
#include <string_view>

namespace quor::jov {

std::string cdss_stage_for_points(int points);
double cdss_age_growth_multiplier(int age);
double cdss_training_intensity_multiplier(std::string_view intensity);
/// 0 when the coach cannot develop the player, else 0.92..1.12.
double cdss_coach_role_fit(std::string_view role, std::string_view focus, int age);
/// At most 0.06 lost per evaluation after 14 grace days, never below ten points under the peak or below 0.
double cdss_uncoached_regression_delta(double progress, double peak, int days);
double cdss_wellbeing_morale_sync_delta(double a, double b, double c, double morale);
double cdss_staff_match_multiplier(double effect);
double cdss_home_possession_base(double possession_delta, double possession_bias);
double cdss_expected_shots(double possession, double attack_delta, double possession_delta, bool home,
                           std::string_view style);
double cdss_injury_risk(double resilience, double medical);
std::string cdss_injury_severity_tier(double roll);
int cdss_injury_expected_days(double roll);
double cdss_player_match_rating(int team_goals, int conceded, int minutes, int goals, int assists, int shots,
                                int on_target, int key_actions, int errors, bool red_card, bool goalkeeper,
                                bool defender, double form);
int cdss_staff_role_base_capacity(std::string_view role);
int cdss_staff_role_capacity(std::string_view role, int quality, int adjustment);
double cdss_staff_work_influence(int quality, double rapport, double familiarity, double offer);
double cdss_staff_weekly_target_salary(int quality, int steps);
double cdss_severance_weeks(std::string_view period, int reputation, double weeks_left, double pressure,
                            double rapport);
double cdss_effective_headroom_delta(double current, double raw);
double cdss_u21_relative_speed_pct(double before, double after);
double cdss_injury_return_reduction_pct(double delta);
double cdss_transfer_fee_reduction_pct(double before, double after);
int cdss_projected_dev_cycle_days(double influence, double rate, std::string_view temperament);

/// Rounded to `decimals` places, halves away from zero; 0 for a non-finite value.
double cdss_round(double value, int decimals);

}  // namespace quor::jov
