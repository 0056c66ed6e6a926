/*
 * Derives what the skill lab shows, stages and audits from one config record and a roster. A
 * preset fills the config; after that each accessor computes its result afresh from the current
 * config, so there is no cache to refresh after an edit. shown(), staging_plan() and the audit
 * document all draw on these accessors, which keeps their figures in agreement. Applying a preset
 * overwrites earlier edits to stats, PlayStyles and routine, so edits have to follow it.
 */
#include "jov/rules/tactics/player_skill_director.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/fma_sum.h"
#include "jov/rules/common/preset_table.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {

using Skill = PlayerSkillSetPieceDirector;

// The presets as whole records in button order (the first is the default preset). Stats in field order:
// offensive_awareness .. stamina, the five keeper stats, then the four grades. A preset leaves the takers
// alone, so each row keeps the record's default takers.
const std::array<PlayerSkillSetPieceConfig, 4>& skill_presets() {
    // Built once, on the first call, since the rows hold strings and vectors. The stats are
    // positional: a field inserted into CanonicalPlayerStats shifts each later number here and in
    // default_stats(). Keep the rows in the order of kPresetIds, because the first one also serves
    // unknown ids.
    static const std::array<PlayerSkillSetPieceConfig, 4> rows{{
        {std::string(Skill::kPresetIds[0]), "FW", "CF",
         CanonicalPlayerStats{91, 86, 85, 84, 82, 50, 84, 83, 72, 78, 72, 82, 84, 92, 87, 86, 88, 81, 52, 82, 42, 42, 42,
                              42, 42, 3, 4, 7, 3},
         {"Finesse Shot+", "Power Shot", "Quick Step", "Technical"}, "free-kick-near"},
        {std::string(Skill::kPresetIds[1]), "MF", "CMF",
         CanonicalPlayerStats{84, 90, 86, 91, 86, 74, 65, 70, 72, 92, 88, 86, 87, 76, 78, 77, 80, 71, 74, 88, 42, 42, 42,
                              42, 42, 4, 4, 7, 3},
         {"Tiki Taka+", "Incisive Pass+", "Press Proven", "Technical"}, "corner-left-attack"},
        {std::string(Skill::kPresetIds[2]), "DF", "CB",
         CanonicalPlayerStats{62, 70, 64, 66, 72, 90, 88, 89, 87, 74, 72, 58, 55, 52, 76, 81, 78, 91, 90, 83, 44, 44, 44,
                              44, 44, 2, 2, 6, 3},
         {"Anticipate+", "Bruiser", "Power Header"}, "free-kick-long"},
        {std::string(Skill::kPresetIds[3]), "GK", "GK",
         CanonicalPlayerStats{46, 62, 52, 55, 70, 60, 56, 86, 64, 72, 78, 52, 48, 44, 78, 58, 62, 80, 50, 68, 90, 88, 86,
                              92, 89, 2, 2, 7, 3},
         {"Footwork+", "Cross Claimer", "Rush Out"}, "penalty"},
    }};
    return rows;
}

constexpr std::string_view kRadarTag = "SkillRadar3D";
constexpr double kTwoPi = 6.283185307179586;
constexpr double kRingRadius = 4.2;

// One radar pillar: its entity name, its base colour and the radar category that sets its height.
struct PillarRow {
    const char* name;
    Rgb base;
    int SkillCategoryRadar::* value;
};

// The index of a row sets its place on the ring, so reordering rows moves pillars. Attack, at
// index 0, stands at x = 4.2, and Defend, at index 3, stands opposite at x = -4.2.
constexpr std::array<PillarRow, 6> kPillars{{
    {"SkillRadar_Attack", {1.0f, 0.3f, 0.28f}, &SkillCategoryRadar::attacking},
    {"SkillRadar_Dribble", {0.98f, 0.78f, 0.22f}, &SkillCategoryRadar::dribbling},
    {"SkillRadar_Pass", {0.26f, 0.92f, 0.58f}, &SkillCategoryRadar::passing},
    {"SkillRadar_Defend", {0.26f, 0.68f, 1.0f}, &SkillCategoryRadar::defending},
    {"SkillRadar_Phys", {0.86f, 0.44f, 1.0f}, &SkillCategoryRadar::physicality},
    {"SkillRadar_GK", {0.24f, 0.92f, 0.92f}, &SkillCategoryRadar::goalkeeping},
}};

// One set-piece marker on the ground plane. The routine text must match an entry of
// kPlayerSetPieceRoutines exactly, or the marker never lights up for that routine.
struct BeaconRow {
    const char* routine;
    const char* name;
    double x;
    double z;
};

constexpr std::array<BeaconRow, 6> kBeacons{{
    {"corner-left-attack", "SetPiece_CornerLeft", 52.0, -33.5},
    {"corner-right-attack", "SetPiece_CornerRight", 52.0, 33.5},
    {"free-kick-near", "SetPiece_FKNear", 31.0, 4.5},
    {"free-kick-long", "SetPiece_FKLong", 16.0, -8.0},
    {"penalty", "SetPiece_Penalty", 41.5, 0.0},
    {"throw-in", "SetPiece_ThrowIn", 20.0, 33.8},
}};

// Fixed values that no preset or config field changes; here they go straight into the audit's
// setPieceAssignment.
constexpr double kGoalConfirmDelayS = 0.62;
constexpr double kPenaltyRunupM = 2.05;

// Keeps the alpha at 1 and the surface factors the same for pedestal, pillars and beacons, which
// then differ only in base and emissive colour.
MaterialPbr radar_material(const Rgb& base, const Rgb& emissive) {
    return staging_material({base[0], base[1], base[2], 1.0f}, 0.1f, 0.25f, emissive);
}

}  // namespace

// The values are positional, in the field order of PlayerSkillSetPieceShown. The emptiness tests
// must stay ahead of front(), which is undefined on an empty vector. Only the first PlayStyle is
// checked for "+", so one further down the list does not count.
PlayerSkillSetPieceShown PlayerSkillSetPieceDirector::shown() const {
    const std::vector<std::string> takers = active_routine_takers();
    return PlayerSkillSetPieceShown{overall_rating(), static_cast<float>(dribble_profile().touch_length_scale),
                                    takers.empty() ? std::string(kPlayerSkillNoTaker) : takers.front(),
                                    !config.playstyles.empty() && config.playstyles.front().ends_with('+')};
}

// The byte escapes in entry p_53 are UTF-8 for Turkish letters. A hex escape takes in all hex
// digits that follow it, which works here because the next letters, k and u, are not hex digits.
// The default throw-in taker is typed in plain ASCII, so the two spellings are not equal byte for
// byte.
std::vector<SetPieceRosterEntry> default_set_piece_roster() {
    return {{"p_1", "R. Valtiner", "Rodrigo Valtiner"},   {"p_9", "L. Brancati", "Lorenzo Brancati"},
            {"p_10", "K. Haverbeke", "Kobe Haverbeke"},   {"p_20", "N. Quirante", "Nahuel Quirante"},
            {"p_53", "T. Kuscu", "Tar\xC4\xB1k Emre Ku\xC5\x9F\xC3\xA7u"}, {"p_6", "K. Obiora", "Kelechi Obiora"}};
}

// The roster and the config defaults, including the takers, are set before the body runs, so the
// preset has takers to carry over.
PlayerSkillSetPieceDirector::PlayerSkillSetPieceDirector() : roster(default_set_piece_roster()) {
    apply_preset(kPresetIds[0]);
}

// Replaces the whole config with the preset's record except for the takers, which are carried over
// from the current config.
void PlayerSkillSetPieceDirector::apply_preset(std::string_view preset) {
    config = overlay_preset(preset_or_first(skill_presets(), preset, &PlayerSkillSetPieceConfig::preset), config,
                            &PlayerSkillSetPieceConfig::takers);
}

PlayerGameplayAttributes PlayerSkillSetPieceDirector::gameplay_attributes() const {
    return build_player_gameplay_attributes(config.stats);
}
SkillCategoryRadar PlayerSkillSetPieceDirector::category_radar() const { return compute_category_radar_6(config.stats); }
PositionRatings13 PlayerSkillSetPieceDirector::position_ratings() const { return build_position_ratings_13(config.stats); }
// Reads the role, so changing only primary_position leaves this number as it is.
int PlayerSkillSetPieceDirector::overall_rating() const { return overall_rating_of(config.stats, config.role); }
// Takes the raw stats and the attributes derived from those same stats, so the two inputs cannot
// disagree.
PlayerDribbleProfile PlayerSkillSetPieceDirector::dribble_profile() const {
    return build_player_dribble_profile(config.stats, gameplay_attributes(), config.playstyles);
}
PlayStyleIntent6 PlayerSkillSetPieceDirector::ai_intent() const {
    return compute_panel_ai_playstyle_intent(config.playstyles);
}
std::vector<std::string> PlayerSkillSetPieceDirector::derived_special_abilities() const {
    return derive_special_abilities_top2(config.stats, config.role);
}
std::vector<std::string> PlayerSkillSetPieceDirector::active_routine_takers() const {
    return resolve_set_piece_taker_priority(config.routine, config.takers, roster);
}

// The tag is cleared first and each entity is added under it, so staging again replaces the old
// set instead of stacking a second one on top.
StagingPlan PlayerSkillSetPieceDirector::staging_plan() const {
    StagingPlan plan;
    plan.clear_tag(kRadarTag);
    const SkillCategoryRadar radar = category_radar();

    plan.add("SkillRadar_Pedestal", staging_transform({0.0, 0.12, 0.0}, {5.2f, 0.24f, 5.2f}),
                 builtin_mesh(MeshKind::Sphere), radar_material({0.18f, 0.72f, 0.96f}, {0.162f, 0.648f, 0.864f}),
                 kRadarTag);

    for (std::size_t i = 0; i < kPillars.size(); ++i) {
        const PillarRow& pillar = kPillars[i];
        const double value = radar.*(pillar.value);
        // Maps a rating of 40..99 to a height of 0.6..5.0: 40 gives 0.6, 69.5 gives 2.8 and 99
        // gives 5.0. Ratings outside that range stay at the nearer end, so a weak category still
        // shows a short pillar.
        const float h = static_cast<float>(mul_add(4.4, clamp01_non_finite_low((value - 40.0) / 59.0), 0.6));
        // The 6.0 stands for the number of pillars and must change with kPillars; a seventh row
        // would otherwise land on the first. Index 1 gives 60 degrees, which is about x = 2.1, z =
        // 3.64.
        const double angle = (static_cast<double>(i) / 6.0) * kTwoPi;
        const Rgb emissive{pillar.base[0] * 1.35f, pillar.base[1] * 1.35f, pillar.base[2] * 1.35f};
        plan.add(pillar.name,
                     staging_transform({kRingRadius * std::cos(angle), h / 2.0, kRingRadius * std::sin(angle)},
                                       {0.85f, h, 0.85f}),
                     builtin_mesh(MeshKind::Cube), radar_material(pillar.base, emissive), kRadarTag);
    }

    for (const BeaconRow& beacon : kBeacons) {
        // Compares text, so at most one beacon is tall and gold. A routine that matches no row
        // leaves all six small and blue.
        const bool active = config.routine == beacon.routine;
        // Each y is half of the vertical scale (1.15 of 2.3, 0.65 of 1.3), so change the two
        // together.
        const Transform64 transform = active ? staging_transform({beacon.x, 1.15, beacon.z}, {1.1f, 2.3f, 1.1f})
                                             : staging_transform({beacon.x, 0.65, beacon.z}, {0.65f, 1.3f, 0.65f});
        const MaterialPbr material = active ? radar_material({1.0f, 0.86f, 0.18f}, {1.85f, 1.591f, 0.333f})
                                            : radar_material({0.32f, 0.8f, 0.96f}, {0.304f, 0.76f, 0.912f});
        plan.add(beacon.name, transform, builtin_mesh(MeshKind::Sphere), material, kRadarTag);
    }
    return plan;
}

std::string PlayerSkillSetPieceDirector::to_player_skill_audit_json() const {
    const PlayerGameplayAttributes attrs = gameplay_attributes();
    const PositionRatings13 ratings = position_ratings();
    // Passes in the attributes already computed above; calling dribble_profile() would give the
    // same result but build them a second time.
    const PlayerDribbleProfile dribble = build_player_dribble_profile(config.stats, attrs, config.playstyles);
    const PlayStyleIntent6 intent = ai_intent();
    const SkillCategoryRadar radar = category_radar();

    // With nlohmann's default object type the keys are kept sorted, so the order of these
    // assignments does not set the order in the output.
    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = "QUORSKILL1";
    doc["preset"] = config.preset;
    doc["role"] = config.role;
    doc["primaryPosition"] = config.primary_position;
    doc["overall"] = overall_rating();
    // A braced list in which each element is a pair starting with a string becomes a JSON object;
    // an element of another shape would turn the whole list into an array.
    doc["categoryRadar6"] = {{"attacking", radar.attacking},     {"dribbling", radar.dribbling},
                             {"defending", radar.defending},     {"passing", radar.passing},
                             {"physicality", radar.physicality}, {"goalkeeping", radar.goalkeeping}};
    doc["positionRatings13"] = {{"CF", ratings.cf},   {"SS", ratings.ss},   {"LWF", ratings.lwf}, {"RWF", ratings.rwf},
                                {"AMF", ratings.amf}, {"CMF", ratings.cmf}, {"DMF", ratings.dmf}, {"LMF", ratings.lmf},
                                {"RMF", ratings.rmf}, {"LB", ratings.lb},   {"CB", ratings.cb},   {"RB", ratings.rb},
                                {"GK", ratings.gk}};
    doc["gameplayHighlights"] = {{"defensivePositioning", attrs.defensive_positioning},
                                 {"dribbleControl", attrs.dribble_control},
                                 {"finishing", attrs.finishing},
                                 {"keeperOverall", attrs.keeper_overall},
                                 {"shortPass", attrs.short_pass}};
    doc["dribbleMastery"] = {{"carrySpeedScale", dribble.carry_speed_scale},
                             {"contactRecoveryScale", dribble.contact_recovery_scale},
                             {"mastery", dribble.mastery},
                             {"sprintOpenScale", dribble.sprint_open_scale},
                             {"tightness", dribble.tightness},
                             {"touchIntervalScale", dribble.touch_interval_scale},
                             {"touchLengthScale", dribble.touch_length_scale}};
    doc["aiPlayStyleIntent6"] = {{"cross", intent.cross},         {"dribble", intent.dribble},
                                 {"finish", intent.finish},       {"longShot", intent.long_shot},
                                 {"pass", intent.pass},           {"through", intent.through}};
    doc["specialAbilitiesTop2"] = derived_special_abilities();
    doc["setPieceAssignment"] = {{"goalConfirmDelayS", kGoalConfirmDelayS},
                                 {"penaltyRunupM", kPenaltyRunupM},
                                 {"priorityPlayerIds", active_routine_takers()},
                                 {"routine", config.routine}};
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
