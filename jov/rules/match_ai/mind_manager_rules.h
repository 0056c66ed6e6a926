// Player mind signals, manager ability and squad readiness, team-adapter scales and the tactical plan
// revision upgrade to schema 5. Pure double-precision rules; bad input is clamped, never rejected.
#pragma once

#include <span>
#include <string_view>

namespace quor::jov {

/// One trait signal of the mind catalogue with its population centre and spread.
struct MindPopulationEntry {
    std::string_view name;
    double center;
    double spread;
};

inline constexpr double kMindTargetSpread = 0.105;
inline constexpr double kMindDefaultCenter = 0.5;
inline constexpr double kMindMaxStretch = 2.4;
inline constexpr int kMindCatalogCount = 33;

/// The 33 signals in alphabetical (search) order.
std::span<const MindPopulationEntry> mind_population_catalog();

/// 0.45 at 0.5, rising to 1 at 0 and 1.
double mind_trait_salience(double value);
/// Centre and spread of a signal; false (and 0.5, 0.105) when the name is not in the catalogue.
bool mind_population_params(std::string_view name, double& center, double& spread);
/// Stretches a raw trait against its population and weighs it by confidence and salience.
void mind_compile_signal(std::string_view name, double raw, double confidence, double scale, double& value,
                         double& strength, double& stretch);
/// The base decision value shifted by a compiled signal (not clamped).
double mind_apply_signal(double base, double value, double strength, double influence);

/// Normalised manager rating: 0.2 below 20, else min(r, 100) / 100.
double manager_rating_norm(double rating);
/// Ability 0..1 from four 0..100 ratings.
double manager_ability_score(double first, double second, double third, double fourth);
/// 0.68..1.32; above 1 when the side produces less than expected.
double manager_production_expectation_scale(double expected, double actual);
/// Squad readiness 0..1 from fatigue, strain and four mental terms; writes its parts and the pressure.
double manager_squad_readiness(double fatigue, double strain, double m1, double m2, double m3, double m4,
                               double& physical, double& mental, double& pressure);

/// A 0..99 stat as a 0.05..0.98 profile value.
double team_adapter_stat_to_profile(double stat);
/// A value between two ends on the 25..99 scale (25 when the ends are not in order).
double team_adapter_rescale(double value, double low, double high);
/// 0.94..1.06 from a 1..8 form.
double team_adapter_form_scale(double form);
/// Scale from the match state grade, the form and the match state factor.
double team_adapter_match_state_scale(char grade, double form, double factor);
/// Communication 0..1 from the first two manager ratings.
double team_adapter_manager_comm(double first, double second);

/// Upgrades a schema 3 or 4 plan revision to schema 5; out values are written only when true.
bool tactical_v3_upgrade_revision(int source_schema, int revision, int& target_schema, int& target_revision);
/// The plan revision that the upgrade from `source_schema` turns into `upgraded`: two less from schema 3, one less
/// from schema 4, the same from any other. A revision no plan of that schema upgrades to (the 1 a refused upgrade
/// reports) gives one the upgrade refuses again (below 1).
int tactical_v3_revision_before_upgrade(int source_schema, int upgraded);

}  // namespace quor::jov
