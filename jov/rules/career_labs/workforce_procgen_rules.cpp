/*
 * Turns plain codes and numbers of staff and generated players into ages, labels, weekly pay,
 * portrait paths, money values and style names. The functions keep no state between calls, so
 * equal inputs give equal results. Codes are matched by exact text, and an unknown one takes a
 * fallback instead of failing. The portrait path builds on three other functions here: the
 * nationality code picks the template count, and a hash of the player then picks one template or a
 * silhouette.
 */
#include "jov/rules/career_labs/workforce_procgen_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "jov/rules/common/fnv1a.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/text_cut.h"

namespace quor::jov {
namespace {

bool wf_one_of(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

// Lower-cases first, so "BR" and "br" share one lookup and one folder name. Running it on its own
// result changes nothing, which lets the portrait function pass on a code that is already
// normalised.
std::string wf_nationality_code(std::string_view nationality) {
    return nationality.empty() ? std::string("tr") : to_lower_ascii(nationality);
}

// Styles by hint column: pace, physical, defending, technical, finishing, other.
struct WorkforceStyleRow {
    // A view of the braced words, not a copy of them. The words live as long as the row they
    // initialise, so rows belong in static storage.
    std::initializer_list<std::string_view> positions;
    std::array<std::string_view, 6> styles;
};

}  // namespace

int workforce_domain_entry_age(std::string_view domain) {
    if (domain == "medical") return 24;
    if (domain == "management") return 22;
    if (domain == "analysis") return 21;
    if (domain == "football") return 20;
    return 19;
}

std::string workforce_career_stage_for_experience(int years) {
    if (years <= 4) return "emerging";
    if (years <= 11) return "established";
    if (years <= 21) return "experienced";
    return "veteran";
}

double workforce_weekly_equivalent(double amount, std::string_view pay_period, double multiplier) {
    // Infinity and NaN are caught before std::max, so a broken amount pays 0 in every period.
    const double a = std::isfinite(amount) ? std::max(amount, 0.0) : 0.0;
    const double m = std::isfinite(multiplier) ? multiplier : 1.0;
    if (pay_period == "annual") return a / 52.0;
    // Twelve months spread over 52 weeks: 5200 a month gives 1200 a week.
    if (pay_period == "monthly") return (a * 12.0) / 52.0;
    // The multiplier counts only here, as units worked per week: 100 a day times 5 gives 500. A
    // negative one gives 0.
    if (pay_period == "daily" || pay_period == "hourly") return a * std::max(m, 0.0);
    return a;
}

double workforce_clamp_effect_strength(double strength) {
    // Must come before the clamp, which would let NaN through and turn infinity into 1.3.
    if (!std::isfinite(strength)) return 1.0;
    return std::clamp(strength, 0.7, 1.3);
}

std::string proc_player_role_for_position(std::string_view position) {
    if (position == "GK") return "GK";
    if (wf_one_of(position, {"CB", "LB", "RB"})) return "DF";
    if (wf_one_of(position, {"DMF", "CMF", "AMF", "LMF", "RMF"})) return "MF";
    // Takes LWF, RWF, SS and CF, and also any unknown or empty code.
    return "FW";
}

int proc_player_template_count(std::string_view nationality) {
    const std::string code = wf_nationality_code(nationality);
    if (wf_one_of(code, {"br", "ng", "tr"})) return 2;
    if (wf_one_of(code, {"ar", "de", "en", "es", "fr", "gh", "it", "jp", "kr", "ma", "nl", "se", "sn"})) return 1;
    return 0;
}

std::uint32_t proc_player_portrait_fnv1a(std::string_view first, std::string_view second) {
    // The separator keeps the border between the texts in the hash: "ab" with "c" hashes "ab|c",
    // while "a" with "bc" hashes "a|bc".
    return fnv1a_u32_continue(fnv1a_u32_continue(fnv1a_u32(first), "|"), second);
}

std::string proc_player_assign_unique_portrait_url(std::string_view nationality, std::string_view player_name,
                                                   std::string_view player_id) {
    const std::string code = wf_nationality_code(nationality);
    // The id goes in before the name, the reverse of the parameter order. Swapping them would give
    // players other pictures.
    const std::uint32_t h = proc_player_portrait_fnv1a(player_id, player_name);
    const int n = proc_player_template_count(code);
    char buffer[96];
    if (n > 0)
        std::snprintf(buffer, sizeof buffer, "/portraits/%s/template_%02u.png", code.c_str(),
                      static_cast<unsigned>(h % static_cast<std::uint32_t>(n)) + 1u);
    else
        std::snprintf(buffer, sizeof buffer, "/portraits/silhouettes/male_%u.png", static_cast<unsigned>(h % 3u) + 1u);
    return buffer;
}

std::int64_t proc_player_market_value_eur(int overall, int age, int potential) {
    // An overall of 48 or less gives a base of 0, which also keeps std::pow away from a negative
    // number.
    const double base = std::pow(static_cast<double>(std::max(overall, 48)) - 48.0, 2.4) * 850.0;
    const double factor = age < 19 ? 1.6 : age <= 21 ? 1.4 : age <= 24 ? 1.15 : age <= 28 ? 1.0 : age <= 32 ? 0.65 : 0.35;
    // Widened to 64 bits before subtracting, so extreme ratings cannot overflow; a potential below
    // overall counts as no gap.
    const std::int64_t gap = std::max<std::int64_t>(static_cast<std::int64_t>(potential) - overall, 0);
    const double growth = age < 22 ? static_cast<double>(gap) * 35000.0 : 0.0;
    // Overall 58, potential 60, age 20: about 213510 × 1.4 + 70000 = 368915, which rounds to
    // 370000. At age 25 the factor is 1.0 and growth is 0, giving 210000.
    const std::int64_t value = mul_sat_i64(round_to_i64((base * factor + growth) / 10000.0), 10000);
    return std::max<std::int64_t>(value, 50000);
}

std::string proc_player_resolve_playing_style(std::string_view position, std::string_view style_hint) {
    static const WorkforceStyleRow rows[] = {
        {{"GK"},
         {"Sweeper Keeper", "Defensive Goalkeeper", "Defensive Goalkeeper", "Sweeper Keeper", "Defensive Goalkeeper",
          "Defensive Goalkeeper"}},
        {{"CB"}, {"Destroyer", "Extra Frontman", "Destroyer", "Build Up", "Destroyer", "Destroyer"}},
        {{"LB", "RB"},
         {"Offensive Fullback", "Fullback Finisher", "Defensive Fullback", "Offensive Fullback", "Fullback Finisher",
          "Fullback Finisher"}},
        {{"DMF"}, {"Orchestrator", "The Destroyer", "Anchor Man", "Orchestrator", "Orchestrator", "Orchestrator"}},
        {{"CMF"}, {"Box-to-Box", "Box-to-Box", "Anchor Man", "Orchestrator", "Orchestrator", "Orchestrator"}},
        {{"AMF"},
         {"Classic No. 10", "Creative Playmaker", "Creative Playmaker", "Creative Playmaker", "Hole Player",
          "Creative Playmaker"}},
        {{"LMF", "RMF"},
         {"Prolific Winger", "Cross Specialist", "Cross Specialist", "Cross Specialist", "Roaming Flank",
          "Cross Specialist"}},
        {{"LWF", "RWF"},
         {"Prolific Winger", "Prolific Winger", "Prolific Winger", "Creative Playmaker", "Roaming Flank",
          "Prolific Winger"}},
        {{"SS"}, {"Hole Player", "Hole Player", "Hole Player", "Creative Playmaker", "Goal Poacher", "Hole Player"}},
        {{"CF"}, {"Fox in the Box", "Target Man", "Goal Poacher", "Goal Poacher", "Goal Poacher", "Goal Poacher"}},
    };
    static constexpr std::array<std::string_view, 5> kHints{"pace", "physical", "defending", "technical", "finishing"};
    // Column 5 serves unknown and empty hints. The order of kHints must match the style columns:
    // "physical" is 1, so a CF becomes "Target Man".
    std::size_t column = 5;
    for (std::size_t i = 0; i < kHints.size(); ++i)
        if (kHints[i] == style_hint) column = i;
    for (const WorkforceStyleRow& row : rows)
        if (wf_one_of(position, row.positions)) return std::string(row.styles[column]);
    return "Balanced";
}

}  // namespace quor::jov
