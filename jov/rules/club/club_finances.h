// Club economy: the daily running costs in nine categories and the account of one match day.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quor::jov {

enum class OperatingExpenseCategory : std::uint8_t {
    Electricity = 0,
    Water = 1,
    HeatingFuel = 2,
    TeamTransport = 3,
    FoodCatering = 4,
    TrainingKitEquipment = 5,
    CleaningWaste = 6,
    CommunicationsSoftware = 7,
    SecurityInsurance = 8,
};

/// Division tier of the running costs.
struct OperatingExpenseDivisionTier {
    int tier = 5;
    const char* key = "amateur";
    double multiplier = 0.9;
};

struct OperatingExpenseInput {
    int division_level = 5;
    int month = 1;
    int player_count = 0;
    int staff_count = 0;
    int stadium_capacity = 0;
    double insured_value = 0.0;
    int match_count = 0;
    int home_match_count = 0;
    int away_match_count = 0;
    std::vector<std::string> facility_ids;
    std::vector<std::string> business_ids;
};

struct OperatingExpenseLine {
    OperatingExpenseCategory category = OperatingExpenseCategory::Electricity;
    const char* key = "";
    const char* label_tr = "";
    const char* label_en = "";
    double daily_cost = 0.0;
    double cost_30_days = 0.0;
    double share = 0.0;
};

struct OperatingExpenseProjection {
    int tier = 5;
    const char* tier_key = "amateur";
    double tier_multiplier = 0.9;
    std::vector<OperatingExpenseLine> lines;
    double total_daily = 0.0;
    double total_30_days = 0.0;
};

struct MatchFinanceInput {
    int division_level = 5;
    bool home = true;
    int home_goals = 0;
    int away_goals = 0;
    int team_overall = 70;
    int opponent_strength = 3;
    int stadium_capacity = 1200;
    int ticket_price = 12;
    int mascot_count = 0;
    int fan_events = 0;
    bool has_club_market = false;
    bool has_security_officer = false;
    bool has_groundskeeper = false;
    double merch_factor = 1.0;
};

struct MatchFinanceResult {
    bool home = false;
    int ticket_price = 0;
    int attendance = 0;
    int capacity = 0;
    double occupancy = 0.0;
    int gate_revenue = 0;
    int result_bonus = 0;
    int league_distribution = 0;
    int merch_revenue = 0;
    int total_revenue = 0;
    int matchday_cost = 0;
    int net = 0;
};

/// Key of the category ("electricity" for values outside 0..8).
const char* operating_expense_key(OperatingExpenseCategory category);
/// Turkish label of the category.
const char* operating_expense_label_tr(OperatingExpenseCategory category);
/// English label of the category.
const char* operating_expense_label_en(OperatingExpenseCategory category);
/// Tier of a division level (1 or less elite, 5 or more amateur).
OperatingExpenseDivisionTier operating_expense_division_tier(int division_level);
/// Daily base of the category; negative counts count as 0.
double operating_expense_base_amount(OperatingExpenseCategory category, int players, int staff, int capacity,
                                     double insured_value);
/// Season factor of the category for the month (held to 1..12).
double operating_expense_season_multiplier(OperatingExpenseCategory category, int month);
/// Factor of the week's matches (negative counts as 0).
double operating_expense_match_load_multiplier(OperatingExpenseCategory category, int matches, int home_matches,
                                               int away_matches);
/// Nine lines rounded to cents, their rounded total and shares.
OperatingExpenseProjection project_operating_expenses(const OperatingExpenseInput& input);
/// League money per match for the division level.
int career_league_distribution_per_match(int division_level);
/// Account of one match day (home: attendance and gate; both: merchandise, bonus, cost).
MatchFinanceResult simulate_match_finances(const MatchFinanceInput& input);

}  // namespace quor::jov
