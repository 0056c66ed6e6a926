// The club's training facility: opening hours and lighting palettes, the pet companion's block, the
// numbers behind a player's mind evidence, the four club businesses and gamepad focus moves on a 2D menu.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// Opening state at one time of day (open 07:00 to 22:00).
struct FacilityOperatingState {
    bool open = false;
    int hour = 0;
    int minute = 0;
    double decimal_hour = 0.0;
    std::string period;  ///< "night", "morning", "day", "evening"
    std::string opens_at = "07:00";
    std::string closes_at = "22:00";
    std::string time_label;
};

/// Lighting of one period of the day.
struct FacilityLightPalette {
    std::array<std::uint32_t, 4> palette_colors{};
    double intensity_a = 0.0;
    std::uint32_t beacon_color = 0;
    double intensity_b = 0.0;
    std::uint32_t accent_color = 0;
    double intensity_c = 0.0;
    double exposure = 0.0;
    double ceiling_intensity = 0.0;
};

/// Whether the pet companion takes an interaction now.
struct FacilityPetBlockResult {
    bool blocked = false;
    std::string reason;  ///< "max_loyalty", "daily_limit", "cooldown", "ready"
    int cooldown_seconds = 0;
};

/// One club business.
struct ClubBusinessSpec {
    std::string id;
    std::string name_tr;
    int build_cost = 0;
    int base_weekly_gross = 0;
    int weekly_fixed_expense = 0;
    double variable_cost_ratio = 0.0;
    int launch_cost = 0;
    std::vector<std::string> staff_roles;
    std::vector<std::string> required_facilities;
};

/// Weekly figures of a business evaluation.
struct ClubBusinessAudit {
    std::string business_id = "club-market";
    std::string status = "active";  ///< "active", "closed", "understaffed", "out-of-stock"
    int opening_cost = 4100;
    double gross_weekly = 120.0;
    double expense_weekly = 96.0;
    double net_weekly = 24.0;
    int missing_requirement_count = 0;
};

/// A focusable rectangle (top-left corner, y down).
struct SpatialFocusRect {
    std::string id;
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
};

/// The next focused rectangle of a gamepad move.
struct SpatialFocusResolution {
    std::string origin_id;
    std::string direction;
    std::string target_id;
    double best_score = 0.0;
    bool found = false;
};

/// Opening state at an hour (non-finite → 9, held to 0..23.999).
FacilityOperatingState evaluate_facility_operating_state(double hour);
/// The period's palette; any other text (also "day") gives the day palette.
FacilityLightPalette facility_light_palette_for_period(std::string_view period);
/// First block that applies: max loyalty, daily limit, cooldown, else ready.
FacilityPetBlockResult evaluate_facility_pet_block(int loyalty, int max_loyalty, int daily_interactions_left,
                                                   int cooldown_seconds);
/// "€45.5M" → 45.5e6, "7,500,000" → 7.5e6; empty when the text holds no number; always finite (a value
/// scaled past the largest double reads as the largest).
std::optional<double> parse_football_market_value(std::string_view text);
/// Reputation 0..100 of a market value (0 unless finite and above 0).
int compute_market_reputation_100(double value_eur);
/// Score of a condition grade A..E (60 for any other character).
int facility_condition_metric(char grade);
/// Experience 0..100 of an age.
int facility_career_experience(int age);
/// Population score 0..100 (sd at least 0.1).
int keeper_population_z_100(double value, double mean, double sd);
/// The four businesses in table order.
const std::vector<ClubBusinessSpec>& all_club_business_specs();
/// Unknown ids are evaluated as the first row; a non-finite demand counts as 0.
ClubBusinessAudit evaluate_club_business(std::string_view business_id, bool open, bool staffed, int stock_units,
                                         double demand);
/// Best-scored rectangle in the direction (never the origin itself).
SpatialFocusResolution select_spatial_focus_target(const SpatialFocusRect& origin,
                                                   const std::vector<SpatialFocusRect>& candidates,
                                                   std::string_view direction);

}  // namespace quor::jov
