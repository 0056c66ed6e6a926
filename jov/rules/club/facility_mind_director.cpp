/*
 * Turns one settings record into opening hours and lighting, a pet block, player scores, business
 * figures and a focus target. The evaluate methods are const and work from config on each call;
 * nothing is cached, so a changed setting shows in the next result. They feed three outputs: the
 * workspace values, the scene preview and the audit document. Hours, pet, business and focus are
 * decided by the shared rule functions, while the player scores are combined here.
 */
#include "jov/rules/club/facility_mind_director.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/club/facility_mind_summaries.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {

namespace {

using Mind = FacilityMindBusinessFocusDirector;

// The presets as rows of the settings record, in button order (the first is the default preset).
const std::array<FacilityMindBusinessFocusConfig, 4>& facility_mind_presets() {
    // Rows are filled by position, so the values must follow the member order of
    // FacilityMindBusinessFocusConfig; a member inserted in the middle shifts the later ones. The
    // static is built on first use and lives until the program ends, which keeps the span from
    // preset_rows() valid.
    static const std::array<FacilityMindBusinessFocusConfig, 4> rows{{
        {std::string(Mind::kPresetIds[0]), 9.5, 64, 3, 0, "\xE2\x82\xAC" "45.5M", 24, 'A', 74, 78, 52, "club-market", true,
         true, 450, 0.65, "right"},
        {std::string(Mind::kPresetIds[1]), 19.25, 82, 1, 0, "$12.5m", 29, 'B', 68, 71, 44, "club-restaurant", true, true,
         620, 0.9, "down"},
        {std::string(Mind::kPresetIds[2]), 23.0, 75, 2, 420, "7,500,000", 33, 'C', 64, 67, 31, "youth-center", true, true,
         15, 0.4, "left"},
        {std::string(Mind::kPresetIds[3]), 14.0, 100, 2, 0, "\xE2\x82\xAC" "110M", 21, 'A', 80, 84, 61, "sponsorships", true,
         true, 0, 1.0, "up"},
    }};
    return rows;
}

const std::vector<SpatialFocusRect>& focus_candidates() {
    // btn-center must stay first, because evaluate_spatial_focus() takes front() as the origin.
    // The ids are repeated in the node table of staging_plan(), which finds the target by id.
    static const std::vector<SpatialFocusRect> rects = {
        {"btn-center", 200, 200, 120, 48}, {"btn-left", 40, 200, 120, 48}, {"btn-right", 360, 200, 120, 48},
        {"btn-up", 200, 90, 120, 48},      {"btn-down", 200, 310, 120, 48},
    };
    return rects;
}

// Splits a 0xRRGGBB value into floats from 0 to 1, ignoring the bits above the low 24: 0xFF8000
// gives 1.0, about 0.502 and 0.0.
Rgb channels(std::uint32_t packed) {
    return {static_cast<float>((packed >> 16) & 0xFF) / 255.0f, static_cast<float>((packed >> 8) & 0xFF) / 255.0f,
            static_cast<float>(packed & 0xFF) / 255.0f};
}

// The result is not clamped, so an emissive channel can pass 1: 0.96 becomes 1.92.
Rgb twice(const Rgb& c) { return {c[0] * 2.0f, c[1] * 2.0f, c[2] * 2.0f}; }

// Puts each entity under kSceneTag, the tag staging_plan() clears. An entity added under another
// tag would stay behind when the preview is rebuilt.
void spawn_facility_mind(StagingPlan& plan, std::string name, const DVec3& position, const Vec3& scale, MeshKind mesh,
                         const Rgb& base, float metallic, float roughness, const Rgb& emissive) {
    plan.add(std::move(name), staging_transform(position, scale),
                 builtin_mesh(mesh), staging_material({base[0], base[1], base[2], 1.0f}, metallic, roughness, emissive),
                 FacilityMindBusinessFocusDirector::kSceneTag);
}

}  // namespace

FacilityMindBusinessFocusDirector::FacilityMindBusinessFocusDirector() { config = facility_mind_presets()[0]; }

std::span<const FacilityMindBusinessFocusConfig> FacilityMindBusinessFocusDirector::preset_rows() {
    return facility_mind_presets();
}

FacilityOperatingState FacilityMindBusinessFocusDirector::evaluate_schedule() const {
    return evaluate_facility_operating_state(config.facility_hour);
}

// The hour matters only through its period, so two hours in the same period get the same palette.
FacilityLightPalette FacilityMindBusinessFocusDirector::evaluate_lighting() const {
    return facility_light_palette_for_period(evaluate_schedule().period);
}

FacilityPetBlockResult FacilityMindBusinessFocusDirector::evaluate_pet_policy() const {
    return evaluate_facility_pet_block(config.pet_loyalty, 100, config.pet_daily_interactions_left,
                                       config.pet_cooldown_seconds);
}

FacilityMindEvidence FacilityMindBusinessFocusDirector::evaluate_mind_evidence() const {
    FacilityMindEvidence e;
    // Only the stored age is clamped; the experience function on the next line receives the
    // configured value.
    e.age = std::clamp(config.player_age, 15, 45);
    e.experience = facility_career_experience(config.player_age);
    e.condition_score = facility_condition_metric(config.condition_grade);
    const std::optional<double> value = parse_football_market_value(config.market_value_text);
    // Text that does not parse gives an empty optional, and the reputation then takes a fixed 40
    // so that the scores below can still be computed.
    e.market_reputation = value ? compute_market_reputation_100(*value) : 40;
    // Each raw value has its own pair of constants, so a and b are not interchangeable. The mean
    // drops any fraction: 78 and 79 give 78.
    e.keeper_handling_100 = (keeper_population_z_100(config.keeper_handling_raw_b, 66.6, 8.1) +
                             keeper_population_z_100(config.keeper_handling_raw_a, 63.8, 7.3)) /
                            2;
    e.keeper_distribution_100 = keeper_population_z_100(config.keeper_distribution_raw, 30.1, 12.7);
    // Integer divisions drop the fraction. With condition 90 and reputation 79, the blended score
    // is 169 / 2 = 84, the condition index 30 + 48 = 78 and the reputation index 45 + 39 = 84.
    // With experience 70, the experience index is 50 + 23 = 73 and the inexperience index 65 - 35
    // = 30.
    e.blended_score = std::clamp((e.condition_score + e.market_reputation) / 2, 55, 96);
    e.condition_index = e.condition_score / 3 + 48;
    e.experience_index = 50 + e.experience / 3;
    e.reputation_index = 45 + e.market_reputation / 2;
    e.inexperience_index = 65 - e.experience / 2;
    // The tests are strict and run in order: reputation 80 wins whatever the experience, while
    // reputation 79 with experience 70 gives "veteran-anchor".
    e.archetype = e.market_reputation > 79 ? "marquee-leader"
                  : e.experience > 69      ? "veteran-anchor"
                                           : "steady-professional";
    return e;
}

ClubBusinessAudit FacilityMindBusinessFocusDirector::evaluate_business() const {
    return evaluate_club_business(config.business_id, config.business_open, config.business_staffed,
                                  config.business_stock_units, config.business_demand);
}

SpatialFocusResolution FacilityMindBusinessFocusDirector::evaluate_spatial_focus() const {
    // The origin is the centre button on every call; a target is not fed back, so repeated moves
    // do not add up.
    return select_spatial_focus_target(focus_candidates().front(), focus_candidates(), config.focus_direction);
}

FacilityMindShown FacilityMindBusinessFocusDirector::shown() const {
    const FacilityOperatingState schedule = evaluate_schedule();
    const FacilityMindEvidence mind = evaluate_mind_evidence();
    const ClubBusinessAudit business = evaluate_business();
    // Values are given by position, in the member order of FacilityMindShown. The cast is needed
    // because brace initialization rejects a narrowing conversion to float.
    return FacilityMindShown{schedule.period,
                             schedule.open,
                             evaluate_pet_policy().reason,
                             mind.market_reputation,
                             mind.keeper_handling_100,
                             business.status,
                             static_cast<float>(business.net_weekly),
                             evaluate_spatial_focus().target_id};
}

StagingPlan FacilityMindBusinessFocusDirector::staging_plan() const {
    StagingPlan plan;
    // The clear comes before the spawns, so applying the plan drops the old preview and keeps the
    // new one.
    plan.clear_tag(kSceneTag);
    const FacilityLightPalette light = evaluate_lighting();
    const FacilityPetBlockResult pet = evaluate_pet_policy();
    const ClubBusinessAudit business = evaluate_business();
    const SpatialFocusResolution focus = evaluate_spatial_focus();
    const Rgb none{0.0f, 0.0f, 0.0f};

    const Rgb beacon = channels(light.beacon_color);
    spawn_facility_mind(plan, "FacilityMind_ClockBeacon", {0.0, 4.2, -5.0}, {0.65f, 0.65f, 0.65f}, MeshKind::Sphere,
                        beacon, 0.1f, 0.25f, twice(beacon));
    // Both branches spawn the same name, place and size, so at 0.1 or below the fixture stays in
    // the scene and only stops glowing.
    if (light.ceiling_intensity > 0.1)
        spawn_facility_mind(plan, "FacilityMind_CeilingLight", {0.0, 3.1, 0.0}, {3.8f, 0.14f, 0.35f}, MeshKind::Cube,
                            {0.98f, 0.9f, 0.65f}, 0.1f, 0.25f, {1.96f, 1.8f, 1.3f});
    else
        spawn_facility_mind(plan, "FacilityMind_CeilingLight", {0.0, 3.1, 0.0}, {3.8f, 0.14f, 0.35f}, MeshKind::Cube,
                            {0.35f, 0.42f, 0.48f}, 0.85f, 0.25f, none);
    const auto& rows = all_club_business_specs();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // The id comes from the audit rather than from config, so the raised block is the business
        // that was evaluated.
        const bool selected = rows[k].id == business.business_id;
        // Four rows land at x -3.6, -1.2, 1.2 and 3.6, centred on 0; a fifth would sit at 6.0 and
        // break the symmetry. The y position is half the y scale (1.1 of 2.2, 0.75 of 1.5), so a
        // unit cube centred on its origin rests on y 0.
        const DVec3 position{-3.6 + 2.4 * static_cast<double>(k), selected ? 1.1 : 0.75, 2.2};
        const Vec3 scale{1.1f, selected ? 2.2f : 1.5f, 1.1f};
        const std::string name = "FacilityMind_Biz_" + rows[k].id;
        if (!selected)
            spawn_facility_mind(plan, name, position, scale, MeshKind::Cube, {0.28f, 0.4f, 0.52f}, 0.1f, 0.55f, none);
        else if (business.status == "active")
            spawn_facility_mind(plan, name, position, scale, MeshKind::Cube, {0.24f, 0.94f, 0.62f}, 0.1f, 0.25f,
                                {0.48f, 1.88f, 1.24f});
        else
            spawn_facility_mind(plan, name, position, scale, MeshKind::Cube, {0.98f, 0.62f, 0.2f}, 0.1f, 0.25f,
                                {1.96f, 1.24f, 0.4f});
    }
    // The last colour covers both "daily_limit" and "cooldown", and would also cover a reason
    // added later.
    const Rgb pet_color = pet.reason == "ready"         ? Rgb{0.32f, 0.96f, 0.68f}
                          : pet.reason == "max_loyalty" ? Rgb{1.0f, 0.84f, 0.24f}
                                                        : Rgb{0.96f, 0.48f, 0.24f};
    spawn_facility_mind(plan, "FacilityMind_PetCompanion", {-2.8, 0.45, -1.6}, {0.55f, 0.75f, 0.55f},
                        MeshKind::Capsule, pet_color, 0.1f, 0.25f, twice(pet_color));
    const struct {
        std::string_view id;
        double x, z;
    } nodes[] = {{"btn-center", 2.8, -1.6}, {"btn-left", 1.7, -1.6}, {"btn-right", 3.9, -1.6},
                 {"btn-up", 2.8, -2.7},     {"btn-down", 2.8, -0.5}};
    for (const auto& node : nodes) {
        // target_id counts only when found is set; without a hit no node is raised or highlighted.
        const bool targeted = focus.found && node.id == focus.target_id;
        const DVec3 position{node.x, targeted ? 0.45 : 0.25, node.z};
        const Vec3 scale{0.48f, 0.2f, 0.48f};
        const std::string name = "FacilityMind_Focus_" + std::string(node.id);
        if (targeted)
            spawn_facility_mind(plan, name, position, scale, MeshKind::Cylinder, {0.24f, 0.9f, 1.0f}, 0.1f, 0.25f,
                                {0.48f, 1.8f, 2.0f});
        else if (node.id == "btn-center")
            spawn_facility_mind(plan, name, position, scale, MeshKind::Cylinder, {0.92f, 0.95f, 0.98f}, 0.1f, 0.55f,
                                none);
        else
            spawn_facility_mind(plan, name, position, scale, MeshKind::Cylinder, {0.24f, 0.3f, 0.38f}, 0.85f, 0.25f,
                                none);
    }
    return plan;
}

std::string FacilityMindBusinessFocusDirector::to_facility_mind_audit_json() const {
    const FacilityLightPalette light = evaluate_lighting();
    const FacilityMindScheduleSummary schedule{evaluate_schedule(), light.exposure, light.ceiling_intensity};
    const FacilityMindBusinessSummary business{evaluate_business(),
                                               static_cast<int>(all_club_business_specs().size())};
    nlohmann::json schedule_json = nlohmann::json::object(), pet_json = nlohmann::json::object(),
                   evidence_json = nlohmann::json::object(), business_json = nlohmann::json::object(),
                   focus_json = nlohmann::json::object();
    put_fields(kFacilityMindScheduleFields, schedule, schedule_json);
    put_fields(kFacilityPetPolicyFields, evaluate_pet_policy(), pet_json);
    put_fields(kFacilityMindEvidenceFields, evaluate_mind_evidence(), evidence_json);
    put_fields(kFacilityMindBusinessFields, business, business_json);
    put_fields(kFacilitySpatialFocusFields, evaluate_spatial_focus(), focus_json);
    // nlohmann::json keeps object keys sorted by default, so the order of these entries does not
    // set the order of the stored keys.
    nlohmann::json doc = {
        {"schema", "QUORFACILITYMIND1"},
        {"presetId", config.preset_id},
        {"schedule", std::move(schedule_json)},
        {"petPolicy", std::move(pet_json)},
        {"mindEvidence", std::move(evidence_json)},
        {"business", std::move(business_json)},
        {"spatialFocus", std::move(focus_json)},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
