/*
 * Holds the constant tables of club departments and roles, the arithmetic that prices and judges a
 * staff contract, and the director that keeps the hired staff. Role ids tie these together: a
 * member stores its role id, and the department and effect totals look the role up again through
 * find_staff_role. Salaries quoted in five pay periods become comparable through
 * weekly_equivalent_salary. A demand from default_demand_for_role can be turned into an offer and
 * then judged, while hire_staff takes the demanded salary directly without that evaluation. The
 * member vector stays in hire order, which dismissal relies on.
 */
#include "jov/rules/club/staff_roles.h"

#include <algorithm>
#include <cmath>

#include "jov/rules/common/rounding.h"

namespace quor::jov {

namespace {

// The ids are join keys: each role row names one of them as its department, and
// department_staff_count compares the strings exactly, so an id has to be changed in both tables
// together.
constexpr StaffDepartmentDef kStaffDepartments[] = {
    {"technical", "Teknik Ekip", "Technical Staff"},
    {"recruitment", "Scout & Transfer", "Recruitment & Transfers"},
    {"medical", "Sağlık Ekibi", "Medical Staff"},
    {"operations", "Operasyon & Ticari", "Operations & Commercial"},
    {"communications", "İletişim & Sosyal Medya", "Communications & Media"},
    {"board", "Yönetim Kurulu", "Executive Board"},
};

// Columns are id, Turkish and English label, department, discipline, level, parent role, headcount
// cap, pay period, units per week, effect count and effect keys. Units are hours or days worked
// per week for hourly and daily roles and 1 elsewhere. The effect count equals the number of
// filled keys, and "" pads the rest. Level drives salary and quality in default_demand_for_role
// and is not the depth in the parent chain: club-doctor is level 0 under general-manager, which is
// level 1. An empty parent marks the top of a chain.
constexpr StaffRoleDef kStaffRoles[] = {
    {"head-coach", "Teknik direktör", "Head Coach", "technical", "football", 0, "", 1, StaffPayPeriod::Weekly, 1, 3, {"playerDevelopment", "morale", "tacticalAnalysis"}},
    {"assistant-coach", "Yardımcı antrenör", "Assistant Coach", "technical", "football", 1, "head-coach", 3, StaffPayPeriod::Weekly, 1, 2, {"playerDevelopment", "morale", ""}},
    {"goalkeeper-coach", "Kaleci antrenörü", "Goalkeeper Coach", "technical", "football", 1, "head-coach", 2, StaffPayPeriod::Weekly, 1, 2, {"goalkeeping", "playerDevelopment", ""}},
    {"fitness-coach", "Kondisyon antrenörü", "Fitness Coach", "technical", "football", 1, "head-coach", 2, StaffPayPeriod::Weekly, 1, 2, {"fitness", "injuryPrevention", ""}},
    {"athletic-performance-coach", "Atletik performans antrenörü", "Athletic Performance Coach", "technical", "football", 1, "head-coach", 2, StaffPayPeriod::Weekly, 1, 2, {"fitness", "playerDevelopment", ""}},
    {"individual-development-coach", "Bireysel gelişim antrenörü", "Individual Development Coach", "technical", "football", 1, "head-coach", 3, StaffPayPeriod::Weekly, 1, 2, {"playerDevelopment", "morale", ""}},
    {"attacking-coach", "Hücum antrenörü", "Attacking Coach", "technical", "football", 1, "head-coach", 2, StaffPayPeriod::Weekly, 1, 2, {"attack", "playerDevelopment", ""}},
    {"defensive-coach", "Savunma antrenörü", "Defensive Coach", "technical", "football", 1, "head-coach", 2, StaffPayPeriod::Weekly, 1, 2, {"defense", "playerDevelopment", ""}},
    {"set-piece-coach", "Duran top antrenörü", "Set-Piece Coach", "technical", "football", 1, "head-coach", 2, StaffPayPeriod::Weekly, 1, 2, {"setPieces", "tacticalAnalysis", ""}},
    {"youth-team-coach", "Genç takım antrenörü", "Youth Team Coach", "technical", "football", 1, "academy-director", 2, StaffPayPeriod::Weekly, 1, 2, {"youthDevelopment", "playerDevelopment", ""}},
    {"academy-coach", "Altyapı antrenörü", "Academy Coach", "technical", "football", 2, "youth-team-coach", 6, StaffPayPeriod::Weekly, 1, 2, {"youthDevelopment", "playerDevelopment", ""}},
    {"match-analyst", "Maç analisti", "Match Analyst", "technical", "analysis", 1, "head-coach", 3, StaffPayPeriod::Weekly, 1, 1, {"tacticalAnalysis", "", ""}},
    {"video-analyst", "Video analiz uzmanı", "Video Analyst", "technical", "analysis", 2, "match-analyst", 3, StaffPayPeriod::Weekly, 1, 1, {"tacticalAnalysis", "", ""}},
    {"tactical-analyst", "Taktik analisti", "Tactical Analyst", "technical", "analysis", 1, "head-coach", 2, StaffPayPeriod::Weekly, 1, 3, {"tacticalAnalysis", "attack", "defense"}},
    {"sporting-director", "Sportif direktör", "Sporting Director", "recruitment", "management", 0, "club-president", 1, StaffPayPeriod::Annual, 1, 2, {"transferNegotiation", "clubManagement", ""}},
    {"football-director", "Futbol direktörü", "Football Director", "recruitment", "management", 1, "sporting-director", 1, StaffPayPeriod::Annual, 1, 2, {"clubManagement", "transferNegotiation", ""}},
    {"transfer-manager", "Transfer sorumlusu", "Transfer Manager", "recruitment", "management", 1, "sporting-director", 2, StaffPayPeriod::Weekly, 1, 2, {"transferNegotiation", "scouting", ""}},
    {"chief-scout", "Baş scout", "Chief Scout", "recruitment", "analysis", 1, "sporting-director", 1, StaffPayPeriod::Weekly, 1, 1, {"scouting", "", ""}},
    {"youth-scout", "Genç yetenek avcısı", "Youth Scout", "recruitment", "analysis", 2, "chief-scout", 5, StaffPayPeriod::Weekly, 1, 2, {"scouting", "youthDevelopment", ""}},
    {"regional-scout", "Bölgesel scout", "Regional Scout", "recruitment", "analysis", 2, "chief-scout", 6, StaffPayPeriod::Weekly, 1, 1, {"scouting", "", ""}},
    {"international-scout", "Uluslararası scout", "International Scout", "recruitment", "analysis", 2, "chief-scout", 5, StaffPayPeriod::Weekly, 1, 1, {"scouting", "", ""}},
    {"opposition-analyst", "Rakip takım analisti", "Opposition Analyst", "recruitment", "analysis", 2, "chief-scout", 3, StaffPayPeriod::Weekly, 1, 2, {"tacticalAnalysis", "scouting", ""}},
    {"player-data-analyst", "Oyuncu veri analisti", "Player Data Analyst", "recruitment", "analysis", 2, "chief-scout", 4, StaffPayPeriod::Weekly, 1, 2, {"scouting", "playerDevelopment", ""}},
    {"club-doctor", "Kulüp doktoru", "Club Doctor", "medical", "medical", 0, "general-manager", 1, StaffPayPeriod::Monthly, 1, 2, {"injuryPrevention", "recovery", ""}},
    {"physiotherapist", "Fizyoterapist", "Physiotherapist", "medical", "medical", 1, "club-doctor", 4, StaffPayPeriod::Monthly, 1, 2, {"recovery", "injuryPrevention", ""}},
    {"masseur", "Masör", "Masseur", "medical", "medical", 2, "physiotherapist", 4, StaffPayPeriod::Monthly, 1, 2, {"recovery", "fitness", ""}},
    {"rehabilitation-specialist", "Rehabilitasyon uzmanı", "Rehabilitation Specialist", "medical", "medical", 1, "club-doctor", 2, StaffPayPeriod::Monthly, 1, 1, {"recovery", "", ""}},
    {"sports-psychologist", "Spor psikoloğu", "Sports Psychologist", "medical", "medical", 1, "club-doctor", 2, StaffPayPeriod::Hourly, 8, 2, {"morale", "playerDevelopment", ""}},
    {"nutritionist", "Beslenme uzmanı", "Nutritionist", "medical", "medical", 1, "club-doctor", 2, StaffPayPeriod::Hourly, 8, 2, {"fitness", "injuryPrevention", ""}},
    {"dietitian", "Diyetisyen", "Dietitian", "medical", "medical", 2, "nutritionist", 2, StaffPayPeriod::Hourly, 8, 2, {"fitness", "recovery", ""}},
    {"medical-officer", "Sağlık görevlisi", "Medical Officer", "medical", "medical", 2, "club-doctor", 3, StaffPayPeriod::Daily, 1, 1, {"recovery", "", ""}},
    {"pitch-first-aid-officer", "Saha içi ilk yardım görevlisi", "Pitch First-Aid Officer", "medical", "medical", 2, "medical-officer", 4, StaffPayPeriod::Daily, 1, 1, {"recovery", "", ""}},
    {"kit-manager", "Malzemeci", "Kit Manager", "operations", "operations", 1, "team-manager", 2, StaffPayPeriod::Monthly, 1, 1, {"morale", "", ""}},
    {"uniform-manager", "Forma sorumlusu", "Uniform Manager", "operations", "operations", 2, "kit-manager", 2, StaffPayPeriod::Monthly, 1, 1, {"morale", "", ""}},
    {"team-manager", "Takım menajeri", "Team Manager", "operations", "management", 0, "general-manager", 1, StaffPayPeriod::Weekly, 1, 2, {"clubManagement", "morale", ""}},
    {"administrative-manager", "İdari menajer", "Administrative Manager", "operations", "management", 1, "team-manager", 1, StaffPayPeriod::Monthly, 1, 1, {"clubManagement", "", ""}},
    {"interpreter", "Tercüman", "Interpreter", "operations", "operations", 1, "team-manager", 4, StaffPayPeriod::Hourly, 10, 1, {"morale", "", ""}},
    {"press-officer", "Basın sorumlusu", "Press Officer", "operations", "operations", 1, "team-manager", 2, StaffPayPeriod::Monthly, 1, 2, {"clubManagement", "morale", ""}},
    {"media-officer", "Medya sorumlusu", "Media Officer", "operations", "operations", 2, "press-officer", 2, StaffPayPeriod::Monthly, 1, 1, {"clubManagement", "", ""}},
    {"security-officer", "Güvenlik görevlisi", "Security Officer", "operations", "operations", 1, "team-manager", 8, StaffPayPeriod::Daily, 2, 1, {"clubManagement", "", ""}},
    {"groundskeeper", "Saha görevlisi", "Groundskeeper", "operations", "operations", 1, "team-manager", 6, StaffPayPeriod::Monthly, 1, 2, {"injuryPrevention", "clubManagement", ""}},
    {"commercial-director", "Ticari işletmeler sorumlusu", "Commercial Director", "operations", "management", 0, "general-manager", 1, StaffPayPeriod::Annual, 1, 3, {"clubManagement", "retailSales", "sponsorship"}},
    {"store-manager", "Kulüp mağazası işletmecisi", "Store Manager", "operations", "operations", 1, "commercial-director", 1, StaffPayPeriod::Monthly, 1, 2, {"retailSales", "inventoryEfficiency", ""}},
    {"inventory-officer", "Stok ve tedarik sorumlusu", "Inventory Officer", "operations", "operations", 2, "store-manager", 3, StaffPayPeriod::Monthly, 1, 1, {"inventoryEfficiency", "", ""}},
    {"restaurant-manager", "Restoran işletmecisi", "Restaurant Manager", "operations", "operations", 1, "commercial-director", 1, StaffPayPeriod::Monthly, 1, 2, {"hospitality", "clubManagement", ""}},
    {"chef", "Aşçı", "Chef", "operations", "operations", 2, "restaurant-manager", 4, StaffPayPeriod::Monthly, 1, 1, {"hospitality", "", ""}},
    {"service-attendant", "Servis görevlisi", "Service Attendant", "operations", "operations", 2, "restaurant-manager", 8, StaffPayPeriod::Daily, 3, 1, {"hospitality", "", ""}},
    {"sponsorship-manager", "Sponsorluk sorumlusu", "Sponsorship Manager", "operations", "management", 1, "commercial-director", 2, StaffPayPeriod::Monthly, 1, 2, {"sponsorship", "clubManagement", ""}},
    {"youth-program-coordinator", "Çocuk futbol merkezi koordinatörü", "Youth Program Coordinator", "operations", "football", 1, "academy-director", 3, StaffPayPeriod::Monthly, 1, 2, {"education", "youthDevelopment", ""}},
    {"social-media-manager", "Sosyal medya yöneticisi", "Social Media Manager", "communications", "operations", 0, "general-manager", 1, StaffPayPeriod::Monthly, 1, 3, {"mediaReach", "contentQuality", "fanEngagement"}},
    {"content-producer", "İçerik üreticisi", "Content Producer", "communications", "operations", 1, "social-media-manager", 3, StaffPayPeriod::Monthly, 1, 2, {"contentQuality", "mediaReach", ""}},
    {"photographer-videographer", "Fotoğrafçı / kameraman", "Photographer / Videographer", "communications", "operations", 2, "content-producer", 3, StaffPayPeriod::Monthly, 1, 1, {"contentQuality", "", ""}},
    {"community-manager", "Topluluk yöneticisi", "Community Manager", "communications", "operations", 1, "social-media-manager", 2, StaffPayPeriod::Monthly, 1, 2, {"fanEngagement", "mediaReach", ""}},
    {"graphic-designer", "Grafik tasarımcısı", "Graphic Designer", "communications", "operations", 2, "content-producer", 2, StaffPayPeriod::Monthly, 1, 2, {"contentQuality", "fanEngagement", ""}},
    {"club-president", "Kulüp başkanı", "Club President", "board", "management", 0, "", 1, StaffPayPeriod::Annual, 1, 2, {"clubManagement", "morale", ""}},
    {"vice-president", "Başkan yardımcısı", "Vice President", "board", "management", 1, "club-president", 1, StaffPayPeriod::Annual, 1, 1, {"clubManagement", "", ""}},
    {"general-manager", "Genel müdür", "General Manager", "board", "management", 1, "club-president", 1, StaffPayPeriod::Annual, 1, 1, {"clubManagement", "", ""}},
    {"football-branch-manager", "Futbol şube sorumlusu", "Football Branch Manager", "board", "management", 1, "club-president", 1, StaffPayPeriod::Annual, 1, 2, {"clubManagement", "transferNegotiation", ""}},
    {"youth-director", "Altyapı direktörü", "Youth Director", "board", "management", 1, "club-president", 1, StaffPayPeriod::Annual, 1, 2, {"youthDevelopment", "clubManagement", ""}},
    {"academy-director", "Akademi direktörü", "Academy Director", "board", "management", 2, "youth-director", 1, StaffPayPeriod::Annual, 1, 2, {"youthDevelopment", "playerDevelopment", ""}},
};

// Needs lo <= hi. A NaN passes through unchanged, because both comparisons inside the clamp are
// false for it.
double held(double v, double lo, double hi) { return std::clamp(v, lo, hi); }

}  // namespace

// Both spans view tables with static storage, so they stay valid for the whole run and callers
// need not copy the rows.
std::span<const StaffDepartmentDef> all_staff_departments() { return kStaffDepartments; }
std::span<const StaffRoleDef> all_staff_roles() { return kStaffRoles; }

// Linear search by content, case-sensitive. The returned pointer refers to the static table, so it
// is not owned by the caller and does not expire.
const StaffRoleDef* find_staff_role(std::string_view id) {
    // The parent id of a top role is "", so walking up a chain with this function ends in null
    // here.
    if (id.empty()) return nullptr;
    for (const StaffRoleDef& role : kStaffRoles)
        if (id == role.id) return &role;
    return nullptr;
}

const char* staff_pay_period_id(StaffPayPeriod period) {
    switch (period) {
        case StaffPayPeriod::Hourly: return "hourly";
        case StaffPayPeriod::Daily: return "daily";
        case StaffPayPeriod::Weekly: return "weekly";
        case StaffPayPeriod::Annual: return "annual";
        // Monthly shares the default branch with values outside the enum, so the result is never
        // null. The two label functions below follow the same pattern.
        default: return "monthly";
    }
}

const char* staff_pay_period_label_tr(StaffPayPeriod period) {
    switch (period) {
        case StaffPayPeriod::Hourly: return "saat";
        case StaffPayPeriod::Daily: return "gün";
        case StaffPayPeriod::Weekly: return "hafta";
        case StaffPayPeriod::Annual: return "yıl";
        default: return "ay";
    }
}

const char* staff_pay_period_label_en(StaffPayPeriod period) {
    switch (period) {
        case StaffPayPeriod::Hourly: return "hr";
        case StaffPayPeriod::Daily: return "day";
        case StaffPayPeriod::Weekly: return "wk";
        case StaffPayPeriod::Annual: return "yr";
        default: return "mo";
    }
}

// Common yardstick for payroll and offers. Units matter for hourly and daily pay alone: 50 an hour
// at 10 hours gives 500, whereas 1300 a month gives 1300 * 12 / 52 = 300 whatever the units are.
double weekly_equivalent_salary(double amount, StaffPayPeriod period, int units_per_week) {
    // NaN needs its own test, since std::max(NaN, 0.0) would return the NaN. Positive infinity is
    // let through, and evaluate_staff_contract_offer checks for it separately.
    const double a = std::isnan(amount) ? 0.0 : std::max(amount, 0.0);
    switch (period) {
        case StaffPayPeriod::Hourly:
        case StaffPayPeriod::Daily: return a * std::max(units_per_week, 0);
        case StaffPayPeriod::Monthly: return a * 12.0 / 52.0;
        case StaffPayPeriod::Annual: return a / 52.0;
        // Weekly pay is already in the target unit; a value outside the enum is treated as weekly
        // too.
        default: return a;
    }
}

// Scales salary and bonus separately and snaps each to a round figure. Pay period and units are
// copied from the demand, so judging the result against the same demand cannot end in
// "terms-changed".
StaffOfferTerms build_staff_offer_from_percent(const StaffCandidateDemand& demand, int salary_percent,
                                               int signing_percent) {
    // The step grows with the length of the pay period, from 5 for an hourly rate to 250 for an
    // annual one, so that rounding stays small in relation to the amount.
    double step = 250.0;
    switch (demand.pay_period) {
        case StaffPayPeriod::Hourly: step = 5.0; break;
        case StaffPayPeriod::Daily:
        case StaffPayPeriod::Weekly: step = 10.0; break;
        case StaffPayPeriod::Monthly: step = 25.0; break;
        default: step = 250.0;
    }
    StaffOfferTerms t;
    // Example: a weekly demand of 450 at 95 percent is 427.5, which is 42.75 steps of 10, rounded
    // to 43 and offered as 430. The lower bound of one step keeps the salary above 0 even at 0 or
    // negative percentages, as the evaluation calls a zero salary invalid.
    t.salary = std::max(step, step * round_half_away(demand.salary * salary_percent / 100.0 / step));
    t.pay_period = demand.pay_period;
    t.units_per_week = demand.units_per_week;
    // The bonus moves in steps of 50 for every pay period and, unlike the salary, may drop to 0. A
    // demand of 1500 at 92 percent is 1380, or 27.6 steps, and becomes 1400.
    t.signing_bonus = std::max(0.0, 50.0 * round_half_away(demand.signing_bonus * signing_percent / 100.0 / 50.0));
    return t;
}

// Compares the offer with the demand twice: by weekly salary alone, and as a package of 156 weeks
// of pay plus the signing bonus. The figures are filled in for rejected offers as well, so a
// caller can show why an offer failed.
StaffContractEvaluation evaluate_staff_contract_offer(const StaffCandidateDemand& demand, const StaffOfferTerms& terms) {
    StaffContractEvaluation e;
    // Zero units make the offer invalid even for weekly, monthly or annual pay, where the units do
    // not enter the amount.
    const bool invalid = !std::isfinite(terms.salary) || !(terms.salary > 0.0) || !std::isfinite(terms.signing_bonus) ||
                         terms.signing_bonus < 0.0 || terms.units_per_week < 1;
    // An invalid offer is scored as worth nothing instead of returning early. Its package ratio is
    // then 0, which with the default traits gives the lowest mood, 0.92, and the lowest
    // satisfaction, 55.
    const double g = invalid ? 0.0 : weekly_equivalent_salary(terms.salary, terms.pay_period, terms.units_per_week);
    const double h = weekly_equivalent_salary(demand.salary, demand.pay_period, demand.units_per_week);
    // A demand of zero has no meaningful ratio. Using 0 avoids the division and leads to
    // "salary-low" for an otherwise valid offer on unchanged terms.
    const double salary_ratio = h > 0.0 ? g / h : 0.0;
    const double offered_bonus = invalid ? 0.0 : terms.signing_bonus;
    // With the default demand of 450 a week and a 1500 bonus the package is 156 * 450 + 1500 =
    // 71700. An offer of 445 with the same bonus is 70920, so o is about 0.9891 and r about
    // -0.0109.
    const double denominator = 156.0 * h + demand.signing_bonus;
    const double o = denominator > 0.0 ? (156.0 * g + offered_bonus) / denominator : 0.0;
    const double r = o - 1.0;
    const int tier = std::clamp(demand.expectation_tier, 1, 5);
    // Higher expectation tiers leave less room: tier 1 accepts 0.975 of the salary and 0.993 of
    // the package, tier 5 needs 0.995 and 0.997.
    e.min_salary_ratio = 0.97 + 0.005 * tier;
    e.min_package_ratio = 0.992 + 0.001 * tier;
    const double m = demand.tolerance, f = demand.money_focus;
    double mood = 1.0;
    // Inside plus or minus the tolerance the mood stays at 1.0, and beyond it only the excess
    // counts. With tolerance 0.025 and money focus 0.5, r = 0.10 gives 1 + 0.075 * 0.85 * 0.75,
    // about 1.048, while r = -0.10 gives 1 - 0.075 * 0.95, about 0.929. A shortfall therefore
    // weighs more than an equal surplus.
    if (r > m) mood = 1.0 + std::min((r - m) * (f + 0.35) * 0.75, 0.08);
    else if (r < -m) mood = 1.0 - std::min((-r - m) * (f + 0.45), 0.08);
    // The std::min calls above cap the change in one direction only; this clamp also bounds the
    // result if a negative money focus flips the sign.
    e.mood_multiplier = held(mood, 0.92, 1.08);
    // An exact match with the default affinity of 0.72 gives 72 + 8.64 = 80.64, reported as 81.
    // The money term fades as money focus approaches 0.
    e.satisfaction_pct =
        static_cast<int>(round_half_away(held(260.0 * r * f + 12.0 * demand.club_affinity + 72.0, 55.0, 100.0)));
    std::string reason;
    // The order decides which reason is reported, as the first failing test wins. The second test
    // on g catches a finite salary that overflows to infinity when multiplied by the units.
    if (invalid || !std::isfinite(g)) reason = "invalid";
    else if (terms.pay_period != demand.pay_period || terms.units_per_week != demand.units_per_week)
        reason = "terms-changed";
    else if (salary_ratio < e.min_salary_ratio) reason = "salary-low";
    else if (o < e.min_package_ratio) reason = "offer-low";
    else reason = "accepted";
    // Lower edge of the review zone. Mobility and flexibility widen the zone and money focus
    // narrows it. At tier 3 with the default traits it is 0.995 - 0.00968 = 0.98532, so the offer
    // of 445 from above, at 0.9891, goes to review instead of being rejected.
    const double floor = e.min_package_ratio - (0.004 + 0.006 * demand.mobility + 0.005 * demand.flexibility - 0.002 * f);
    // Review can be reached from "offer-low" alone; the other failures stay rejections however
    // close they are.
    if (reason == "offer-low" && o >= floor) {
        reason = "review";
        e.decision = 1;
        // Being in the review zone is not always enough for a counter offer. The default traits
        // add 0.003 to o, which already covers the required 0.0015, but a candidate with little
        // flexibility and affinity must lie further above the edge.
        e.counter_offer_possible =
            o + 0.004 * demand.flexibility + 0.002 * demand.club_affinity - 0.002 * f >= floor + 0.0015;
    } else if (reason == "accepted") {
        e.accepted = true;
        e.decision = 0;
    } else {
        e.decision = 2;
    }
    e.reason = reason;
    // Converting an out-of-range double to int is undefined, hence the clamp first; an infinite g
    // ends at 2147483647.
    e.weekly_salary = static_cast<int>(std::clamp(round_half_away(g), -2147483648.0, 2147483647.0));
    // Computed from the unrounded weekly amount. A monthly 1000 gives 230.77 a week, shown as 231,
    // yet the annual figure is 12000 and not 52 * 231 = 12012.
    e.annual_salary = static_cast<int>(std::clamp(round_half_away(52.0 * g), -2147483648.0, 2147483647.0));
    e.package_ratio = o;
    // Mobility from 0 to 1 shortens the contract from 4 years to 1. The default 0.58 gives
    // floor(1.26) + 1 = 2.
    e.contract_years = static_cast<int>(std::floor(3.0 * (1.0 - demand.mobility))) + 1;
    return e;
}

double evaluate_staff_effect_contribution(int quality, int experience_years, int tier, double setting, bool boost,
                                          double factor_a, double factor_b) {
    // Grows linearly with quality, but the lower clamp makes all qualities up to 40 equal.
    const double q = held(0.006 + 0.00072 * (std::min(std::max(quality, 1), 99) - 45), 0.0025, 0.045);
    // Experience stops paying off at 28 years, where the factor reaches 1.03; no experience gives
    // 0.9.
    const double x = 0.9 + 0.13 * std::min(std::min(std::max(experience_years, 0), 50) / 28.0, 1.0);
    const double t = 0.96 + 0.02 * (std::min(std::max(tier, 1), 5) - 1);
    const double s = setting < 0.0 ? 0.92 : 0.92 + 0.12 * std::min(setting, 1.0);
    const double b = boost ? 1.035 : 0.985;
    const double result = held(factor_b, 0.85, 1.15) * held(factor_a, 0.7, 1.3) * b * s * t * q * x;
    // The upper bound is within reach: top quality, experience and tier with full setting, boost
    // and both outer factors at their maximum would give about 0.077.
    return held(result, 0.0015, 0.058);
}

ClubManagementDirector::ClubManagementDirector() { reset_starter_staff(); }

// Discards the current staff and restarts the ids at 1, so an id kept from before the reset may
// now belong to a different member. The starters take different roles, so the headcount caps do
// not get in the way.
bool ClubManagementDirector::reset_starter_staff() {
    members.clear();
    next_member_id = 1;
    static constexpr struct {
        std::string_view role;
        int quality, tier;
    } kStarters[] = {{"club-president", 74, 3}, {"head-coach", 72, 3},       {"assistant-coach", 66, 2},
                     {"club-doctor", 70, 2},    {"chief-scout", 68, 2},      {"security-officer", 62, 1},
                     {"groundskeeper", 64, 1}};
    bool last = false;
    for (const auto& s : kStarters) last = hire_staff(s.role, s.quality, s.tier);
    return last;
}

// All checks come before the first change, so a refused hire leaves the members and the id counter
// as they were.
bool ClubManagementDirector::hire_staff(std::string_view role_id, int quality, int tier) {
    const StaffRoleDef* role = find_staff_role(role_id);
    if (!role) return false;
    const int n = assigned_count(role_id);
    if (n >= role->max_headcount) return false;
    // Division 3 is fixed here. The salary thus depends on the role alone, not on the quality or
    // tier passed in.
    const StaffCandidateDemand demand = default_demand_for_role(role_id, 3);
    HiredStaffMember m;
    m.member_id = next_member_id++;
    m.role_id = std::string(role_id);
    // The number comes from the current headcount. It stays unique within the role because
    // fire_last_in_role removes the newest member; removing an older one would make the next hire
    // repeat a number in use.
    m.display_name = std::string(role->label_en) + " #" + std::to_string(n + 1);
    m.quality = std::clamp(quality, 1, 99);
    // Uses the tier as passed, before it is clamped below: 3 gives 14 years, 0 gives 2 although
    // tier 1 is stored, and 20 gives the cap of 45. The long long product keeps a huge tier from
    // overflowing.
    m.experience_years = tier < 0 ? 1 : static_cast<int>(std::min<long long>(4LL * tier + 2, 45));
    m.tier = std::clamp(tier, 1, 5);
    m.salary = demand.salary;
    m.pay_period = role->pay_period;
    m.units_per_week = role->units_per_week;
    m.form = 1.0;
    members.push_back(std::move(m));
    return true;
}

// Works out a weekly budget first and then expresses it in the role's own pay period, so roles of
// the same level cost about the same per week however they are paid.
StaffCandidateDemand ClubManagementDirector::default_demand_for_role(std::string_view role_id,
                                                                     int division_level) const {
    StaffCandidateDemand d;
    d.role_id = std::string(role_id);
    // Turns the division round so that a larger grade is better: division 1 becomes grade 5 and
    // division 5 becomes grade 1. Levels outside 1 to 5 count as the nearest end.
    const int grade = 6 - std::clamp(division_level, 1, 5);
    const StaffRoleDef* role = find_staff_role(role_id);
    int level = 0;
    double base = 170.0;
    if (role) {
        d.pay_period = role->pay_period;
        d.units_per_week = role->units_per_week;
        level = role->level;
        base = level == 0 ? 420.0 : (level == 1 ? 260.0 : 170.0);
    } else {
        // An unknown role keeps level 0 for the quality formula but the base of 170, the same
        // amount a level 2 role gets.
        d.pay_period = StaffPayPeriod::Monthly;
        d.units_per_week = 1;
    }
    // Integer division pairs the grades: grade 1 gives tier 1, grades 2 and 3 give tier 2, grades
    // 4 and 5 give tier 3. The experience below steps in the same way through 8, 12 and 16 years.
    d.expectation_tier = grade / 2 + 1;
    d.quality = std::clamp(6 * grade + 58 - 3 * level, 45, 92);
    d.experience_years = 4 * (grade / 2) + 8;
    // At grade 3 the factor is 2.0, so levels 0, 1 and 2 ask for 840, 520 and 340 a week.
    const double w = (0.65 + 0.45 * grade) * base;
    // Kept at 1 or more because the hourly and daily cases divide by it.
    const double units = std::max(d.units_per_week, 1);
    // Each period has its own rounding step and minimum. At division 3 an interpreter gets 520 /
    // 10 hours = 52, rounded to 50 an hour; a club doctor 840 * 52 / 12 = 3640, rounded to 3650 a
    // month; a club president 43680, rounded to 43750 a year.
    switch (d.pay_period) {
        case StaffPayPeriod::Hourly: d.salary = std::max(15.0, 5.0 * round_half_away(w / units / 5.0)); break;
        case StaffPayPeriod::Daily: d.salary = std::max(30.0, 10.0 * round_half_away(w / units / 10.0)); break;
        case StaffPayPeriod::Weekly: d.salary = std::max(50.0, 10.0 * round_half_away(w / 10.0)); break;
        case StaffPayPeriod::Monthly:
            d.salary = std::max(150.0, 25.0 * round_half_away(w * 52.0 / 12.0 / 25.0));
            break;
        case StaffPayPeriod::Annual: d.salary = std::max(2500.0, 250.0 * round_half_away(w * 52.0 / 250.0)); break;
        default: break;
    }
    // Three weeks of the unrounded budget in steps of 50: 840 a week gives 2520 and so 2500.
    d.signing_bonus = 50.0 * round_half_away(3.0 * w / 50.0);
    return d;
}

// Exact comparison with the stored ids, so an unknown role simply counts 0. hire_staff uses the
// result both for the cap and for the display number.
int ClubManagementDirector::assigned_count(std::string_view role_id) const {
    return static_cast<int>(std::count_if(members.begin(), members.end(),
                                          [&](const HiredStaffMember& m) { return m.role_id == role_id; }));
}

// Searches from the back, and since hires are appended the first match is the newest. The id
// counter is left alone, so a dismissed member's id is not given out again before a reset.
bool ClubManagementDirector::fire_last_in_role(std::string_view role_id) {
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->role_id == role_id) {
            // The base of a reverse iterator points one element past the one it refers to, and
            // erase needs a forward iterator; stepping on once before taking the base yields the
            // matched member itself.
            members.erase(std::next(it).base());
            return true;
        }
    return false;
}

int ClubManagementDirector::department_staff_count(std::string_view department_id) const {
    int n = 0;
    // Members whose role id is not in the table are skipped rather than dereferenced as null.
    for (const HiredStaffMember& m : members)
        if (const StaffRoleDef* role = find_staff_role(m.role_id); role && department_id == role->department_id) ++n;
    return n;
}

// Adds the full-precision weekly amounts and rounds once at the end, so per-member rounding errors
// do not pile up. The seven starters come to 4602.88.
double ClubManagementDirector::total_weekly_staff_payroll() const {
    double sum = 0.0;
    for (const HiredStaffMember& m : members) sum += weekly_equivalent_salary(m.salary, m.pay_period, m.units_per_week);
    return round_half_away(sum * 100.0) / 100.0;
}

// A member counts once for an effect its role lists, whichever of the key slots holds it. For
// "morale" the starters contribute through the president, head coach and assistant coach, about
// 0.073 together.
double ClubManagementDirector::aggregated_effect_bonus(std::string_view effect_key) const {
    double sum = 0.0;
    for (const HiredStaffMember& m : members) {
        const StaffRoleDef* role = find_staff_role(m.role_id);
        if (!role) continue;
        bool listed = false;
        // Stopping at the effect count keeps the "" padding from matching an empty effect key, and
        // the bound of 3 keeps the index inside the array.
        for (int i = 0; i < role->effect_count && i < 3; ++i) listed = listed || effect_key == role->effect_keys[i];
        // The member's form is passed as the last factor, which the callee limits to 0.85..1.15.
        // Setting, boost and the other factor are the same for everyone, so members differ by
        // quality, experience, tier and form.
        if (listed) sum += evaluate_staff_effect_contribution(m.quality, m.experience_years, m.tier, 0.7, true, 1.0, m.form);
    }
    return std::min(sum, 0.25);
}

}  // namespace quor::jov
