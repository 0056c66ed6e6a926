// Rules of the club workforce (entry age, career stage, weekly pay, effect strength) and of the procedural
// player generator (role group, portrait templates and URL, market value, playing style). No state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// Age at which staff enter the domain: medical 24, management 22, analysis 21, football 20, other 19.
int workforce_domain_entry_age(std::string_view domain);
/// "emerging" (≤ 4 years), "established" (5..11), "experienced" (12..21) or "veteran" (22 and more).
std::string workforce_career_stage_for_experience(int years);
/// The amount per week for the pay period ("annual", "monthly", "daily"/"hourly" × multiplier, else as is);
/// a non-finite or negative amount counts as 0, a non-finite multiplier as 1.
double workforce_weekly_equivalent(double amount, std::string_view pay_period, double multiplier);
/// The strength held to 0.7..1.3; 1.0 when not finite.
double workforce_clamp_effect_strength(double strength);
/// "GK", "DF", "MF" or "FW" for a position code.
std::string proc_player_role_for_position(std::string_view position);
/// Portrait templates of the nationality (lower-cased; "tr" for an empty code): 2, 1 or 0.
int proc_player_template_count(std::string_view nationality);
/// FNV-1a over the first text, "|" and the second text.
std::uint32_t proc_player_portrait_fnv1a(std::string_view first, std::string_view second);
/// "/portraits/<code>/template_NN.png", or a silhouette path for a nationality without templates; at most
/// 95 characters.
std::string proc_player_assign_unique_portrait_url(std::string_view nationality, std::string_view player_name,
                                                   std::string_view player_id);
/// Market value in euros, rounded to 10000 and at least 50000.
std::int64_t proc_player_market_value_eur(int overall, int age, int potential);
/// The playing style of the position for the style hint.
std::string proc_player_resolve_playing_style(std::string_view position, std::string_view style_hint);

}  // namespace quor::jov
