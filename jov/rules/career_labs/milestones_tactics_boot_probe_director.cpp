/*
 * Turns one shared settings record, `config`, into derived summaries, an audit, a JSON document
 * and a scene preview. The static rules are pure functions of their arguments. Three actions
 * change the record: completing a drill, paying for a treatment and recording a cadence write. The
 * four summaries are worked out afresh on every call, so they follow the record's current values
 * and need no refresh after an action. `run_audit` gathers all four, `run_audit_json` adds some
 * raw settings to that result, and `staging_plan` draws on two summaries plus the record itself.
 */
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/fnv1a.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {


// Rows in button order; the first is the default (the record's own default values).
const std::array<MilestonesTacticsBootProbeConfig, 4>& mtbp_presets() {
    // Values are matched to the record by position, so a field added or moved in the record's
    // middle means every filled row must be changed with it. The array is a function static: it is
    // built on the first call and lives on, which keeps the span from `preset_rows` valid.
    static const std::array<MilestonesTacticsBootProbeConfig, 4> rows{{
        MilestonesTacticsBootProbeConfig{},
        MilestonesTacticsBootProbeConfig{"fl-hyperbaric-oop-penalty", "drill_slalom", "hyperbaric_chamber", 72, 260, 64, 70, 81, 1850, 2,
               "4-2-3-1", "constant-pressure", 82, 7, 74, true, false, "game", "match-derby-70", "weekly_objective",
               "#111827", false, false, false, 2400, 0, 250, 12, 0x6023229C, 360, 38.0, 0.4, 3.8, 0.4, 0.5, 0.0},
        MilestonesTacticsBootProbeConfig{"fl-reload-fence-draft-corrupt", "drill_aerial", "nutrition_diet", 44, 180, 71, 68, 79, 2100, 3,
               "3-5-2", "drop-back", 48, 4, 65, false, false, "fl_recovery", "match-fallback-bad", "training",
               "#ffffff", true, true, false, 600, 2, 90, 6, 0xEE42A321, 120, 52.0, 0.35, 4.7, 0.0, 0.0, 0.8},
        MilestonesTacticsBootProbeConfig{"tactics-transient-rain-probe", "drill_rondo", "physio_therapy", 52, 90, 75, 82, 85, 2900, 4, "5-3-2",
               "pressure-on-heavy-touch", 71, 6, 58, true, true, "training", "match-rain-probe", "first_1v1",
               "#07110b", false, false, true, 7200, 0, 480, 26, 0x5D0D865E, 480, 42.0, 0.6, 5.5, 1.6, 0.9, 0.0},
    }};
    return rows;
}

struct MedicalTreatment {
    std::string_view id;
    std::int32_t cost, fatigue, morale, stamina;
};
// Columns are id, cost, fatigue taken off, morale added and stamina added. Every cost must stay
// above zero, because a cost of 0 is how callers recognise an unknown treatment.
constexpr MedicalTreatment kTreatments[] = {
    {"ice_bath", 50, 25, 3, 0},           {"sports_massage", 80, 35, 6, 0},    {"physio_therapy", 120, 45, 8, 0},
    {"hyperbaric_chamber", 200, 60, 10, 0}, {"nutrition_diet", 150, 15, 5, 1},
};

MedicalTreatment mtbp_treatment(std::string_view id) {
    for (const MedicalTreatment& t : kTreatments)
        if (t.id == id) return t;
    // An unknown id gives zeros rather than an error. The returned `id` then views the caller's
    // text, so it must not outlive that text.
    return MedicalTreatment{id, 0, 0, 0, 0};
}

// Gives 0 to 15 for a digit of either case and -1 for any other character; the result is signed so
// that -1 can stand apart from the digits.
int mtbp_hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::span<const MilestonesTacticsBootProbeConfig> MilestonesTacticsBootProbeDirector::preset_rows() {
    return mtbp_presets();
}

std::uint32_t MilestonesTacticsBootProbeDirector::fnv1a_cadence_digest(std::string_view text) {
    return fnv1a_u32(text);
}

std::string MilestonesTacticsBootProbeDirector::weekly_drill_stat_key(std::string_view drill_id) {
    if (drill_id == "drill_rondo") return "passing";
    if (drill_id == "drill_slalom") return "dribbling";
    if (drill_id == "drill_aerial") return "stamina";
    return "finishing";
}

std::int32_t MilestonesTacticsBootProbeDirector::medical_treatment_cost(std::string_view id) { return mtbp_treatment(id).cost; }
std::int32_t MilestonesTacticsBootProbeDirector::medical_fatigue_reduction(std::string_view id) {
    return mtbp_treatment(id).fatigue;
}
std::int32_t MilestonesTacticsBootProbeDirector::medical_morale_bonus(std::string_view id) {
    return mtbp_treatment(id).morale;
}
std::int32_t MilestonesTacticsBootProbeDirector::medical_permanent_stamina_bonus(std::string_view id) {
    return mtbp_treatment(id).stamina;
}

// Bands are tested from the top down, so each test needs only its lower bound: 80 gives the first
// colour, 79 the second, 60 the third and 59 the last.
std::string MilestonesTacticsBootProbeDirector::stat_color_hex(std::int32_t value) {
    if (value >= 80) return "#2e7d32";
    if (value >= 70) return "#f57f17";
    if (value >= 60) return "#ef6c00";
    return "#c62828";
}

std::int32_t MilestonesTacticsBootProbeDirector::effective_slot_overall(std::int32_t ovr, bool out_of_position) {
    // The rating is clamped before the penalty, and the floor of 46 keeps the result at 40 or
    // more. Out of position, 82 becomes 76, while 43 is raised to 46 and becomes 40.
    const std::int32_t held = std::clamp(ovr, 40, 99);
    return out_of_position ? std::max(held, 46) - 6 : held;
}

bool MilestonesTacticsBootProbeDirector::parse_kit_text_hex(std::string_view text, std::uint32_t& rgb) {
    if (text.size() != 7 || text[0] != '#') return false;
    std::uint32_t value = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        const int d = mtbp_hex_digit(text[i]);
        if (d < 0) return false;
        // Each digit shifts the earlier ones up four bits, leaving the low four clear for the new
        // one. "#07110b" thus ends as 0x07110B.
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    // Written only once all six digits have been read, so a bad digit halfway leaves no partial
    // colour in the caller's variable.
    rgb = value;
    return true;
}

std::string MilestonesTacticsBootProbeDirector::football_life_recovery_destination(std::string_view key,
                                                                                   bool training_cancelled) {
    // The cancelled flag matters for the "training" key alone. Any key not matched here or below,
    // the empty one included, falls through to the plain "#football-life" route.
    if (key == "training")
        return training_cancelled ? "#football-life?view=development&training=cancelled"
                                  : "#football-life?view=development";
    if (key == "weekly_objective") return "#football-life?view=development";
    return "#football-life";
}

std::int32_t MilestonesTacticsBootProbeDirector::clamp_frame_perf_frames(std::int32_t frames) {
    return std::clamp(frames, 128, 7200);
}

float MilestonesTacticsBootProbeDirector::native_roster_stat_round(double value) {
    // Narrowing to float first makes the result follow single precision input. A float's 24
    // significant bits times 1000000 fit in a double, so for ordinary values the product is exact
    // and a tie can be tested with ==.
    const double product = static_cast<double>(static_cast<float>(value)) * 1000000.0;
    const double f = std::floor(product);
    const double r = product - f;
    double rounded = f;
    if (r > 0.5)
        rounded = f + 1.0;
    else if (r == 0.5)
        rounded = std::fmod(f, 2.0) != 0.0 ? f + 1.0 : f;
    return static_cast<float>(rounded / 1000000.0);
}

double MilestonesTacticsBootProbeDirector::clamp_inspect_fov(double deg) {
    // The finite test comes first because a NaN compares false with both bounds and would pass
    // through the clamp. An infinity also takes the fallback of 45 instead of the nearer bound.
    if (!std::isfinite(deg)) return 45.0;
    return std::clamp(deg, 10.0, 90.0);
}

double MilestonesTacticsBootProbeDirector::clamp_zavoni_elevation(double elevation) {
    if (!std::isfinite(elevation)) return 0.25;
    return std::clamp(elevation, -0.25, 1.2);
}

double MilestonesTacticsBootProbeDirector::clamp_zavoni_distance(double metres) {
    if (!std::isfinite(metres)) return 4.7;
    return std::clamp(metres, 2.0, 8.0);
}

double MilestonesTacticsBootProbeDirector::clamp_weather_intensity(double intensity) {
    // Positive infinity gives 0 here, not the upper bound of 2: a reading that is not finite
    // counts as no weather.
    if (!std::isfinite(intensity) || intensity < 0.0) return 0.0;
    return std::min(intensity, 2.0);
}

double MilestonesTacticsBootProbeDirector::clamp_weather_detail(double detail) {
    if (!std::isfinite(detail) || detail < 0.0) return 0.0;
    return std::min(detail, 1.0);
}

bool MilestonesTacticsBootProbeDirector::complete_weekly_drill() {
    if (config.weekly_drills_done >= 4) return false;
    config.weekly_drills_done += 1;
    // Capping before adding keeps the sum within 99 and rules out overflow even for a huge stored
    // value: 98 and 99 both end at 99. Morale below uses the same pattern with 95 and 5.
    config.drill_stat = std::min(config.drill_stat, 98) + 1;
    config.xp = add_sat_i32(config.xp, 100);
    config.morale = std::min(config.morale, 95) + 5;
    return true;
}

bool MilestonesTacticsBootProbeDirector::apply_medical_treatment() {
    const MedicalTreatment t = mtbp_treatment(config.medical_treatment_id);
    // Both refusals come before the first write, so a failed call leaves the record untouched. A
    // cost of 0 marks an unknown id, and a balance equal to the cost is enough.
    if (t.cost == 0 || config.balance < t.cost) return false;
    // For example, "hyperbaric_chamber" with balance 260, fatigue 72 and morale 64 leaves balance
    // 60, fatigue 12 and morale 74. A second call is then refused, as 60 is below the cost of 200.
    config.balance -= t.cost;
    config.fatigue_pct = std::max(0, sub_sat_i32(config.fatigue_pct, t.fatigue));
    config.morale = std::min(config.morale, 100 - t.morale) + t.morale;
    config.drill_stat = std::min(config.drill_stat, 99 - t.stamina) + t.stamina;
    return true;
}

std::uint32_t MilestonesTacticsBootProbeDirector::record_cadence_write(std::string_view text) {
    const std::uint32_t digest = fnv1a_cadence_digest(text);
    // Ten ticks per write is tied to `active_probe_summary`, which divides the ticks by 10 to get
    // the sample count; change both together. Only the latest digest is kept, while both counters
    // accumulate.
    config.cadence_ticks = add_sat_i32(config.cadence_ticks, 10);
    config.cadence_writes = add_sat_i32(config.cadence_writes, 1);
    config.cadence_digest = digest;
    return digest;
}

MtbpMilestonesSummary MilestonesTacticsBootProbeDirector::active_milestones_summary() const {
    const MedicalTreatment t = mtbp_treatment(config.medical_treatment_id);
    MtbpMilestonesSummary s;
    s.treatment_cost = t.cost;
    s.fatigue_reduction = t.fatigue;
    s.morale_bonus = t.morale;
    s.permanent_stamina_bonus = t.stamina;
    // The same test as in `apply_medical_treatment`; keep the two alike, or the summary will
    // promise a treatment that the action refuses.
    s.can_afford_treatment = t.cost != 0 && config.balance >= t.cost;
    s.critical_fatigue_warning = config.fatigue_pct >= 60;
    s.drill_stat_key = weekly_drill_stat_key(config.weekly_drill_id);
    return s;
}

MtbpTacticsSummary MilestonesTacticsBootProbeDirector::active_tactics_summary() const {
    MtbpTacticsSummary s;
    // The colour follows the raw rating, not the one reduced for position: an 82 played out of
    // position keeps the top colour while its effective overall shows 76.
    s.stat_color_hex = stat_color_hex(config.player_ovr);
    s.effective_overall = effective_slot_overall(config.player_ovr, config.out_of_position);
    s.persists_to_storage = !config.tactics_transient;
    return s;
}

MtbpBootSummary MilestonesTacticsBootProbeDirector::active_boot_summary() const {
    MtbpBootSummary s;
    // Starts at 0 because the parser leaves it alone on failure. A reported 0 may therefore be
    // real black or unreadable text; `kit_text_valid` tells them apart.
    std::uint32_t rgb = 0;
    s.kit_text_valid = parse_kit_text_hex(config.kit_text_hex, rgb);
    s.kit_text_rgb = rgb;
    s.draft_save_allowed = !config.online_unavailable;
    // A corrupted draft is reported as purged on every route but "training". The flag is only
    // derived here; the record is not changed.
    s.draft_purged = config.draft_corrupted && config.route_mode != "training";
    s.fl_recovery_route = football_life_recovery_destination(config.recovery_destination, config.reload_fence);
    s.frame_perf_frames = clamp_frame_perf_frames(config.frame_perf_frames);
    return s;
}

MtbpProbeSummary MilestonesTacticsBootProbeDirector::active_probe_summary() const {
    MtbpProbeSummary s;
    s.roster_audit_passed = config.roster_mismatches == 0;
    // Negative ticks count as none, and the division drops any remainder: 360 and 365 both give 36
    // samples.
    s.rng_samples_recorded = std::max(0, config.cadence_ticks) / 10;
    // Due at frames 120, 240 and so on. Frame 0 is also a multiple of 120, so it has to be
    // excluded by the first test.
    s.presentation_probe_due = config.presentation_probe_frame > 0 && config.presentation_probe_frame % 120 == 0;
    s.inspect_fov_deg = clamp_inspect_fov(config.inspect_fov_deg);
    s.zavoni_elevation = clamp_zavoni_elevation(config.zavoni_elevation);
    s.zavoni_distance_m = clamp_zavoni_distance(config.zavoni_distance_m);
    s.rain_intensity = clamp_weather_intensity(config.rain_intensity);
    s.weather_detail = clamp_weather_detail(config.weather_detail);
    return s;
}

MilestonesTacticsBootProbeAuditReport MilestonesTacticsBootProbeDirector::run_audit() const {
    MilestonesTacticsBootProbeAuditReport r;
    r.preset_id = config.preset_id;
    r.milestones = active_milestones_summary();
    r.tactics = active_tactics_summary();
    r.boot = active_boot_summary();
    r.probe = active_probe_summary();
    // The clamps and fallbacks above already guarantee most of these conditions, so the result
    // turns on a known treatment and a readable kit colour. Roster mismatches, critical fatigue
    // and an unaffordable treatment are reported without failing the audit.
    r.all_checks_passed = r.milestones.treatment_cost > 0 && !r.milestones.drill_stat_key.empty() &&
                          !r.tactics.stat_color_hex.empty() && r.tactics.effective_overall >= 40 &&
                          r.boot.kit_text_valid && !r.boot.fl_recovery_route.empty() &&
                          r.boot.frame_perf_frames >= 128 && r.probe.inspect_fov_deg >= 10.0 &&
                          r.probe.inspect_fov_deg <= 90.0 && r.probe.zavoni_distance_m >= 2.0 &&
                          r.probe.zavoni_distance_m <= 8.0;
    return r;
}

std::string MilestonesTacticsBootProbeDirector::run_audit_json() const {
    const MilestonesTacticsBootProbeAuditReport r = run_audit();
    nlohmann::json milestones = nlohmann::json::object(), tactics = nlohmann::json::object(),
                   boot = nlohmann::json::object(), probe = nlohmann::json::object();
    // The field table fills each group first, then raw settings that the summaries do not carry
    // are added under their own keys.
    put_fields(kMilestonesTacticsBootProbeMilestonesFields, r.milestones, milestones);
    milestones["weeklyDrillId"] = config.weekly_drill_id;
    milestones["medicalTreatmentId"] = config.medical_treatment_id;
    put_fields(kMilestonesTacticsBootProbeTacticsFields, r.tactics, tactics);
    tactics["formation"] = config.formation;
    tactics["defensiveDepth"] = config.defensive_depth;
    put_fields(kMilestonesTacticsBootProbeBootFields, r.boot, boot);
    boot["routeMode"] = config.route_mode;
    put_fields(kMilestonesTacticsBootProbeProbeFields, r.probe, probe);
    probe["rosterMismatches"] = config.roster_mismatches;
    probe["cadenceTicks"] = config.cadence_ticks;
    probe["cadenceWrites"] = config.cadence_writes;
    const nlohmann::json doc = {
        {"allChecksPassed", r.all_checks_passed},
        {"boot", std::move(boot)},
        {"format", r.format},
        {"milestones", std::move(milestones)},
        {"presetId", r.preset_id},
        {"probe", std::move(probe)},
        {"tactics", std::move(tactics)},
        {"totalSourceLinesPorted", r.total_source_lines_ported},
        {"wave", r.wave},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

StagingPlan MilestonesTacticsBootProbeDirector::staging_plan() const {
    StagingPlan plan;
    // Clearing comes before the boxes are added under the same tag, so applying a new plan
    // replaces the old preview instead of piling up on it.
    plan.clear_tag(kSceneTag);
    const MilestonesTacticsBootProbeConfig& c = config;
    const MtbpMilestonesSummary m = active_milestones_summary();
    const MtbpBootSummary b = active_boot_summary();
    const float drill_h = 0.8f + 0.35f * static_cast<float>(c.weekly_drills_done);
    const float chamber_h = 0.5f + 0.025f * static_cast<float>(c.fatigue_pct);
    // Depth 50 puts the rail at z = 0, since 0.24 * 50 is 12. Depth 1 gives about -3.53 and depth
    // 100 gives 3.6.
    const float rail_z = 0.3f * (0.24f * static_cast<float>(c.defensive_depth) - 12.0f);
    const float pillar_h =
        0.6f + 0.025f * static_cast<float>(effective_slot_overall(c.player_ovr, c.out_of_position));
    // Height stops growing at 20 samples: 360 ticks are 36 samples, capped to 20, for a height of
    // 2.4.
    const float cadence_h = 0.8f + 0.08f * static_cast<float>(std::min(std::max(c.cadence_ticks, 0) / 10, 20));
    const float rain_h = 0.4f + 1.2f * static_cast<float>(clamp_weather_intensity(c.rain_intensity));
    struct Box {
        std::string_view name;
        DVec3 centre;
        Vec3 size;
        Rgb colour;
    };
    // Boxes of variable height are centred at half that height, so they stand on y = 0 and grow
    // upwards. The conditional colours show a state at a glance, such as critical fatigue or a
    // purged draft.
    const Box boxes[] = {
        {"MTBP_FL_WeeklyDrillTower", {-14.0, drill_h / 2.0f, -8.0}, {1.4f, drill_h, 1.4f}, {0.18f, 0.82f, 0.46f}},
        {"MTBP_FL_MedicalChamber", {-10.5, chamber_h / 2.0f, -8.0}, {1.6f, chamber_h, 1.6f},
         m.critical_fatigue_warning ? Rgb{0.95f, 0.22f, 0.22f} : Rgb{0.2f, 0.76f, 0.96f}},
        {"MTBP_FL_LockerPepPodium", {-7.0, 1.0, -8.0}, {1.4f, 2.0f, 1.4f}, {0.96f, 0.72f, 0.18f}},
        {"MTBP_Tactics_DefDepthRail", {-2.5, 0.35, rail_z}, {4.2f, 0.7f, 0.5f}, {0.16f, 0.65f, 0.94f}},
        {"MTBP_Tactics_SlotOvrPillar", {2.0, pillar_h / 2.0f, -6.0}, {1.3f, pillar_h, 1.3f},
         c.out_of_position ? Rgb{0.94f, 0.42f, 0.14f} : Rgb{0.18f, 0.5f, 0.2f}},
        {"MTBP_Tactics_TransientGate", {5.5, 1.2, -6.0}, {1.2f, 2.4f, 0.4f},
         c.tactics_transient ? Rgb{0.85f, 0.65f, 0.22f} : Rgb{0.25f, 0.86f, 0.54f}},
        {"MTBP_Boot_DraftStoreVault", {9.5, 1.1, -6.0}, {1.8f, 2.2f, 1.4f},
         b.draft_purged ? Rgb{0.9f, 0.24f, 0.24f} : Rgb{0.22f, 0.72f, 0.88f}},
        {"MTBP_Boot_ReloadFence", {13.0, 1.0, -6.0}, {0.6f, 2.0f, 2.6f},
         c.reload_fence ? Rgb{0.96f, 0.52f, 0.12f} : Rgb{0.3f, 0.82f, 0.56f}},
        {"MTBP_Probe_RosterAuditCore", {-8.0, 1.3, 6.0}, {1.8f, 2.6f, 1.8f},
         c.roster_mismatches != 0 ? Rgb{0.96f, 0.18f, 0.24f} : Rgb{0.18f, 0.88f, 0.52f}},
        {"MTBP_Probe_CadenceFnvTower", {-2.0, cadence_h / 2.0f, 6.0}, {1.4f, cadence_h, 1.4f},
         {0.58f, 0.42f, 0.96f}},
        {"MTBP_Probe_ZavoniCamOrb", {4.0, 1.5 + clamp_zavoni_elevation(c.zavoni_elevation), 6.0}, {1.1f, 1.1f, 1.1f},
         {0.22f, 0.86f, 0.96f}},
        {"MTBP_Probe_RainWeatherColumn", {10.0, rain_h / 2.0f, 6.0}, {1.6f, rain_h, 1.6f}, {0.28f, 0.58f, 0.92f}},
    };
    for (const Box& box : boxes)
        plan.add(std::string(box.name), staging_transform(box.centre, box.size), builtin_mesh(MeshKind::Cube),
                 staging_material(Rgba{box.colour[0], box.colour[1], box.colour[2], 1.0f}, 0.25f, 0.35f, Rgb{0, 0, 0}),
                 kSceneTag);
    return plan;
}

}  // namespace quor::jov
