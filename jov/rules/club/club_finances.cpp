/*
 * Prices a club's daily running costs and settles the money of one match day.
 * project_operating_expenses multiplies the tier, base, facility, business, season and match load
 * factors into one line per category, then totals the rounded lines. simulate_match_finances is
 * independent of it: it clamps its input, derives attendance and gate for a home match, adds
 * merchandise, league money and bonus, and subtracts the cost. Nothing is kept between calls. A
 * category's enum value doubles as its index into the texts and factor rows.
 */
#include "jov/rules/club/club_finances.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "jov/rules/common/rounding.h"
#include "jov/rules/common/saturating.h"

namespace quor::jov {

namespace {

struct CategoryText {
    const char* key;
    const char* tr;
    const char* en;
};

// Rows must follow the OperatingExpenseCategory values, because the lookups and the projection
// loop index by number; a moved row would give a cost the wrong key and labels.
constexpr CategoryText kCategoryTexts[9] = {
    {"electricity", "Elektrik", "Electricity"},
    {"water", "Su", "Water"},
    {"heating_fuel", "Doğalgaz / Isıtma", "Heating & Fuel"},
    {"team_transport", "Takım Ulaşımı", "Team Transport"},
    {"food_catering", "Yemek & Catering", "Food & Catering"},
    {"training_kit_equipment", "Antrenman & Malzeme", "Training & Kits"},
    {"cleaning_waste", "Temizlik & Atık", "Cleaning & Waste"},
    {"communications_software", "İletişim & Yazılım", "Comms & Software"},
    {"security_insurance", "Güvenlik & Sigorta", "Security & Insurance"},
};

std::size_t category_index(OperatingExpenseCategory category) {
    const auto v = static_cast<std::size_t>(category);
    return v <= 8 ? v : 0;
}

struct FactorRow {
    std::string_view id;
    double add[9];
};

constexpr FactorRow kFacilityRows[] = {
    {"starter-ground-floor", {0.05, 0.08, 0.07, 0, 0, 0, 0.06, 0, 0.03}},
    {"stadium", {0.38, 0.22, 0.15, 0.04, 0.1, 0.05, 0.35, 0.08, 0.45}},
    {"training-ground", {0.1, 0.32, 0.08, 0.04, 0.08, 0.3, 0.14, 0, 0.08}},
    {"gym", {0.18, 0.16, 0.2, 0, 0.03, 0.15, 0.1, 0, 0}},
    {"basic-gym", {0.08, 0.06, 0.08, 0, 0, 0.08, 0, 0, 0}},
    {"analysis-room", {0.05, 0, 0, 0, 0, 0, 0, 0.09, 0}},
    {"pitch-lighting", {0.1, 0, 0, 0, 0, 0.02, 0, 0, 0.02}},
    {"performance-lab", {0.1, 0.03, 0, 0, 0, 0.1, 0, 0.08, 0}},
    {"nutrition-kitchen", {0.05, 0.07, 0.05, 0, 0.14, 0, 0.06, 0, 0}},
    {"media-press-suite", {0.06, 0, 0, 0, 0, 0, 0, 0.12, 0.02}},
    {"basic-medical-room", {0.03, 0.04, 0, 0, 0, 0.05, 0.03, 0, 0}},
    {"third-floor-residence", {0.1, 0.09, 0.12, 0, 0.05, 0, 0.1, 0, 0.06}},
};

constexpr FactorRow kBusinessRows[] = {
    {"club-market", {0.04, 0, 0, 0, 0, 0.12, 0.04, 0.03, 0.02}},
    {"club-restaurant", {0.12, 0.14, 0.1, 0, 0.2, 0, 0.12, 0, 0.04}},
    {"sponsorships", {0, 0, 0, 0, 0, 0, 0, 0.12, 0}},
    {"youth-center", {0.08, 0.12, 0.08, 0.04, 0.15, 0.2, 0.08, 0, 0.04}},
};

template <std::size_t N>
double factor_for(const FactorRow (&rows)[N], const std::vector<std::string>& ids, std::size_t column) {
    double factor = 1.0;
    for (const std::string& id : ids)
        for (const FactorRow& row : rows)
            if (row.id == id) factor += row.add[column];
    return factor;
}

double cents(double v) { return round_half_away(v * 100.0) / 100.0; }

}  // namespace

const char* operating_expense_key(OperatingExpenseCategory category) { return kCategoryTexts[category_index(category)].key; }
const char* operating_expense_label_tr(OperatingExpenseCategory category) {
    return kCategoryTexts[category_index(category)].tr;
}
const char* operating_expense_label_en(OperatingExpenseCategory category) {
    return kCategoryTexts[category_index(category)].en;
}

OperatingExpenseDivisionTier operating_expense_division_tier(int division_level) {
    if (division_level <= 1) return {1, "elite", 4.8};
    if (division_level == 2) return {2, "national_pro", 2.8};
    if (division_level == 3) return {3, "regional_pro", 1.7};
    if (division_level == 4) return {4, "semi_pro", 1.15};
    return {5, "amateur", 0.9};
}

// Each case has a fixed part, so a club without people still pays. For security, 25 players, 1000
// seats and an insured value of 10000 give 4.8 + 1.8 + 5.5 + 1.2 = 13.3.
double operating_expense_base_amount(OperatingExpenseCategory category, int players, int staff, int capacity,
                                     double insured_value) {
    const double p = std::max(players, 0), s = std::max(staff, 0), c = std::max(capacity, 0);
    const double v = std::max(insured_value, 0.0);
    switch (category) {
        case OperatingExpenseCategory::Electricity: return 2.6 + 0.075 * (p + s);
        case OperatingExpenseCategory::Water: return 1.0 + 0.048 * (p + s);
        case OperatingExpenseCategory::HeatingFuel: return 1.8 + 0.05 * (p + s);
        case OperatingExpenseCategory::TeamTransport: return 3.4 + 0.065 * p + 0.035 * s;
        case OperatingExpenseCategory::FoodCatering: return 2.4 + 0.52 * p + 0.18 * s;
        case OperatingExpenseCategory::TrainingKitEquipment: return 3.1 + 0.28 * p;
        case OperatingExpenseCategory::CleaningWaste: return 2.0 + 0.085 * (p + s);
        case OperatingExpenseCategory::CommunicationsSoftware: return 2.5 + 0.12 * s;
        case OperatingExpenseCategory::SecurityInsurance: return 4.8 + 0.0018 * c + 0.22 * p + 0.00012 * v;
    }
    return 0.0;
}

// Heating swings most, from 0.45 in May to September up to 1.65 in winter; categories without a
// case stay at 1 all year.
double operating_expense_season_multiplier(OperatingExpenseCategory category, int month) {
    const int m = std::clamp(month, 1, 12);
    const bool winter = m == 1 || m == 2 || m == 12;
    switch (category) {
        case OperatingExpenseCategory::Electricity: return (m == 7 || m == 8) ? 1.18 : (winter ? 1.12 : 1.0);
        case OperatingExpenseCategory::Water:
            return (m >= 6 && m <= 8) ? 1.18 : ((m == 5 || m == 9) ? 1.08 : 1.0);
        case OperatingExpenseCategory::HeatingFuel:
            if (winter) return 1.65;
            if (m == 3 || m == 11) return 1.25;
            if (m == 4 || m == 10) return 0.9;
            return 0.45;
        case OperatingExpenseCategory::TeamTransport: return winter ? 1.08 : 1.0;
        case OperatingExpenseCategory::CleaningWaste: return winter ? 1.06 : 1.0;
        default: return 1.0;
    }
}

// One home and one away match give transport 1 + 0.32 + 0.05 = 1.37. The total is not compared
// with home plus away, so the caller has to keep the three counts consistent.
double operating_expense_match_load_multiplier(OperatingExpenseCategory category, int matches, int home_matches,
                                               int away_matches) {
    const double n = std::max(matches, 0), h = std::max(home_matches, 0), a = std::max(away_matches, 0);
    switch (category) {
        case OperatingExpenseCategory::Electricity: return 1.0 + 0.08 * h;
        case OperatingExpenseCategory::Water: return 1.0 + 0.05 * h;
        case OperatingExpenseCategory::HeatingFuel: return 1.0 + 0.04 * h;
        case OperatingExpenseCategory::TeamTransport: return 1.0 + 0.32 * a + 0.05 * h;
        case OperatingExpenseCategory::FoodCatering: return 1.0 + 0.1 * n;
        case OperatingExpenseCategory::TrainingKitEquipment: return 1.0 + 0.12 * n;
        case OperatingExpenseCategory::CleaningWaste: return 1.0 + 0.25 * h + 0.03 * a;
        case OperatingExpenseCategory::CommunicationsSoftware: return 1.0 + 0.04 * n;
        case OperatingExpenseCategory::SecurityInsurance: return 1.0 + 0.4 * h + 0.02 * a;
    }
    return 1.0;
}

OperatingExpenseProjection project_operating_expenses(const OperatingExpenseInput& input) {
    OperatingExpenseProjection p;
    const OperatingExpenseDivisionTier tier = operating_expense_division_tier(input.division_level);
    p.tier = tier.tier;
    p.tier_key = tier.key;
    p.tier_multiplier = tier.multiplier;
    double sum = 0.0;
    for (std::size_t i = 0; i < 9; ++i) {
        const auto category = static_cast<OperatingExpenseCategory>(i);
        // Surcharges add within a table, but the two tables multiply: a stadium and a
        // club-restaurant make electricity 1.38 * 1.12 = 1.5456. At level 5 in January, with all
        // counts and lists empty, electricity costs 0.9 * 2.6 * 1.12 = 2.6208.
        const double cost = tier.multiplier *
                            operating_expense_base_amount(category, input.player_count, input.staff_count,
                                                          input.stadium_capacity, input.insured_value) *
                            factor_for(kFacilityRows, input.facility_ids, i) *
                            factor_for(kBusinessRows, input.business_ids, i) *
                            operating_expense_season_multiplier(category, input.month) *
                            operating_expense_match_load_multiplier(category, input.match_count,
                                                                    input.home_match_count, input.away_match_count);
        OperatingExpenseLine line;
        line.category = category;
        line.key = kCategoryTexts[i].key;
        line.label_tr = kCategoryTexts[i].tr;
        line.label_en = kCategoryTexts[i].en;
        line.daily_cost = cents(cost);
        // Built from the rounded daily cost so that it matches the figure shown: 2.62 gives 78.60,
        // where 2.6208 would give 78.62.
        line.cost_30_days = cents(line.daily_cost * 30.0);
        sum += line.daily_cost;
        p.lines.push_back(line);
    }
    p.total_daily = cents(sum);
    p.total_30_days = cents(p.total_daily * 30.0);
    // Shares need the finished total, hence a second pass; without a positive total they stay at 0
    // instead of dividing by it.
    if (p.total_daily > 0.0)
        for (OperatingExpenseLine& line : p.lines) line.share = line.daily_cost / p.total_daily;
    return p;
}

int career_league_distribution_per_match(int division_level) {
    if (division_level <= 1) return 2900;
    if (division_level == 2) return 2350;
    if (division_level == 3) return 2100;
    if (division_level == 4) return 2000;
    return 1900;
}

MatchFinanceResult simulate_match_finances(const MatchFinanceInput& in) {
    MatchFinanceResult r;
    r.home = in.home;
    // Goals arrive by venue and are turned to the club's own view first, so an away match ending
    // 1-2 is a win.
    const int own = in.home ? in.home_goals : in.away_goals;
    const int other = in.home ? in.away_goals : in.home_goals;
    const bool win = own > other, draw = own == other;
    r.result_bonus = win ? 220 : (draw ? 70 : 0);
    r.capacity = std::clamp(in.stadium_capacity, 600, 2000);
    const double x = std::clamp(in.team_overall, 40, 99);
    // A price of zero or less becomes 7, which also keeps the price ratio below from dividing by
    // zero.
    r.ticket_price = in.ticket_price > 0 ? in.ticket_price : 7;
    const int mascots = std::max(in.mascot_count, 0);
    if (in.home) {
        // The lift is capped at 5 percent: two mascots and two events give 0.034, while five
        // mascots reach 0.06 and are cut to 0.05.
        const double boost = std::min(0.012 * mascots + 0.005 * std::max(in.fan_events, 0), 0.05);
        // Compares a reference price, which rises with team strength, to the price asked. Overall
        // 70 gives a reference of 6.8, so asking 12 yields (6.8 / 12) to the power 1.25, about
        // 0.49; asking less than the reference draws more people.
        const double price_factor =
            std::pow(std::max(std::max(5.0 + 0.18 * (x - 60.0), 1.0) / r.ticket_price, 0.01), 1.25);
        const double g = std::clamp(in.opponent_strength, 1, 5);
        const double opponent_factor = (0.6 * x + 0.4 * (5.0 * g + 65.0)) / 72.0;
        // With 1200 seats, overall 70, opponent strength 3, price 12 and no boost: 1200 * 0.58 *
        // 1.028 * 0.492 gives 352 people and a gate of 4224.
        const std::int64_t attendance =
            round_to_i64(r.capacity * 0.58 * opponent_factor * price_factor * (1.0 + boost));
        r.attendance = static_cast<int>(std::clamp<std::int64_t>(attendance, 0, r.capacity));
        r.gate_revenue = saturate_i32(static_cast<std::int64_t>(r.attendance) * r.ticket_price);
        r.occupancy = static_cast<double>(r.attendance) / r.capacity;
    }
    const double home_factor = in.home ? 1.0 : 0.12;
    const double market_factor = in.has_club_market ? 1.0 : 0.18;
    // NaN would pass through clamp because its comparisons are false, so a non-finite factor takes
    // the lower bound instead.
    const double merch = std::isfinite(in.merch_factor) ? std::clamp(in.merch_factor, 0.9, 1.1) : 0.9;
    const double result_factor = win ? 1.35 : (draw ? 1.0 : 0.75);
    const double form = x / 72.0;
    auto count = [&](double amount) {
        return std::max<std::int64_t>(0, round_to_i64(form * amount * result_factor * merch * home_factor * market_factor));
    };
    // Items are rounded to whole pieces before their price applies. A home win at overall 72 with
    // a club market and a merch factor of 1 sells 4, 10, 15 and 24 pieces: 320 + 150 + 375 + 120 =
    // 965.
    r.merch_revenue = saturate_i32(80 * count(3.0) + 15 * count(7.2) + 25 * count(10.8) + 5 * count(18.0));
    r.league_distribution = career_league_distribution_per_match(in.division_level);
    r.total_revenue = saturate_i32(static_cast<std::int64_t>(r.gate_revenue) + r.league_distribution +
                                   r.result_bonus + r.merch_revenue);
    // Mascots add cost at home, while an away match has a flat rate. A home match with 1200 seats,
    // two mascots and both helpers costs 50 + 520 - 35 - 35 = 500.
    std::int64_t cost = in.home ? 25LL * mascots + (in.stadium_capacity <= 600 ? 320 : 520) : 260;
    if (in.has_security_officer) cost -= 35;
    if (in.has_groundskeeper) cost -= 35;
    r.matchday_cost = saturate_i32(std::max<std::int64_t>(cost, 180));
    r.net = saturate_i32(static_cast<std::int64_t>(r.total_revenue) - r.matchday_cost);
    return r;
}

}  // namespace quor::jov
