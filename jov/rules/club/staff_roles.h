// The club staff catalogue (six departments, sixty roles), salary periods, contract offers and a staff
// member's effect contribution; and the club management director that hires against the catalogue.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

struct StaffDepartmentDef {
    const char* id;
    const char* label_tr;
    const char* label_en;
};

enum class StaffPayPeriod : std::uint8_t { Hourly = 0, Daily = 1, Weekly = 2, Monthly = 3, Annual = 4 };

struct StaffRoleDef {
    const char* id;
    const char* label_tr;
    const char* label_en;
    const char* department_id;
    const char* discipline;
    int level;
    const char* parent_role_id;
    int max_headcount;
    StaffPayPeriod pay_period;
    int units_per_week;
    int effect_count;
    std::array<const char*, 3> effect_keys;
};

/// What a candidate asks for.
struct StaffCandidateDemand {
    std::string role_id = "head-coach";
    int quality = 70;
    int experience_years = 8;
    int expectation_tier = 3;
    double salary = 450.0;
    StaffPayPeriod pay_period = StaffPayPeriod::Weekly;
    int units_per_week = 1;
    double signing_bonus = 1500.0;
    double club_affinity = 0.72;
    double flexibility = 0.64;
    double mobility = 0.58;
    double composure = 0.66;
    double money_focus = 0.5;
    double tolerance = 0.025;
};

/// An offer.
struct StaffOfferTerms {
    double salary = 0.0;
    StaffPayPeriod pay_period = StaffPayPeriod::Weekly;
    int units_per_week = 1;
    double signing_bonus = 0.0;
};

/// The verdict on an offer.
struct StaffContractEvaluation {
    bool accepted = false;
    std::uint8_t decision = 2;  ///< 0 accepted, 1 review, 2 rejected
    std::string reason = "invalid";
    int weekly_salary = 0;
    int annual_salary = 0;
    double package_ratio = 0.0;
    double min_package_ratio = 0.995;
    double min_salary_ratio = 0.985;
    double mood_multiplier = 1.0;
    int satisfaction_pct = 75;
    int contract_years = 1;
    bool counter_offer_possible = false;
};

/// The six departments in table order.
std::span<const StaffDepartmentDef> all_staff_departments();
/// The sixty roles in table order.
std::span<const StaffRoleDef> all_staff_roles();
/// The role with exactly that id, or null.
const StaffRoleDef* find_staff_role(std::string_view id);
/// Id of the pay period ("monthly" for values above 4).
const char* staff_pay_period_id(StaffPayPeriod period);
/// Turkish short label of the pay period.
const char* staff_pay_period_label_tr(StaffPayPeriod period);
/// English short label of the pay period.
const char* staff_pay_period_label_en(StaffPayPeriod period);
/// Salary per period as a weekly amount (negative and NaN amounts count as 0).
double weekly_equivalent_salary(double amount, StaffPayPeriod period, int units_per_week);
/// An offer at the percentages of the demand's salary and bonus, rounded to the period's step.
StaffOfferTerms build_staff_offer_from_percent(const StaffCandidateDemand& demand, int salary_percent,
                                               int signing_percent);
/// Verdict on an offer: accepted, review, or rejected with its reason ("invalid" for a salary that is not above 0).
StaffContractEvaluation evaluate_staff_contract_offer(const StaffCandidateDemand& demand, const StaffOfferTerms& terms);
/// One member's contribution to an effect, 0.0015..0.058.
double evaluate_staff_effect_contribution(int quality, int experience_years, int tier, double setting, bool boost,
                                          double factor_a, double factor_b);

/// One hired staff member.
struct HiredStaffMember {
    int member_id = 0;
    std::string role_id;
    std::string display_name;
    int quality = 65;
    int experience_years = 6;
    int tier = 2;
    double salary = 350.0;
    StaffPayPeriod pay_period = StaffPayPeriod::Weekly;
    int units_per_week = 1;
    double form = 1.0;
};

/// The club's hired staff.
class ClubManagementDirector {
public:
    std::vector<HiredStaffMember> members;
    int next_member_id = 1;

    /// Starts with the seven starter staff.
    ClubManagementDirector();
    /// Replaces the staff by the seven starters; the result of the last hire.
    bool reset_starter_staff();
    /// Hires within the role's headcount cap at the division-3 default demand's salary.
    bool hire_staff(std::string_view role_id, int quality, int tier);
    /// What a candidate for the role asks at the division level (unknown role: monthly, no level term).
    StaffCandidateDemand default_demand_for_role(std::string_view role_id, int division_level) const;
    /// Members hired into the role.
    int assigned_count(std::string_view role_id) const;
    /// Dismisses the most recent member of the role; false when there is none.
    bool fire_last_in_role(std::string_view role_id);
    /// Members whose role lies in the department.
    int department_staff_count(std::string_view department_id) const;
    /// Weekly payroll rounded to cents.
    double total_weekly_staff_payroll() const;
    /// Sum of the members' contributions to the effect, at most 0.25.
    double aggregated_effect_bonus(std::string_view effect_key) const;
};

}  // namespace quor::jov
