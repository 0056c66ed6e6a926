/*
 * Turns one settings record into three results: the values shown beside the settings, a staging
 * plan for the scene preview, and a pretty-printed audit document. Each result is computed anew
 * from `config` by const methods, so no derived value can lag behind an edited setting. The
 * accessory and surface ids are first resolved to catalogue entries, and the fit, price and
 * preview geometry work from those entries. The tables and pure calculations come from the rules
 * functions; this code picks their inputs and lays out their answers.
 */
#include "jov/rules/club/facility_decor_director.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/club/facility_decor_summaries.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {

namespace {

using Decor = FacilityDecorLineupGuardDirector;

// The presets as rows of the settings record, in button order (the first is the default preset).
const std::array<FacilityDecorLineupConfig, 4>& facility_decor_presets() {
    // Built on the first call and kept for the rest of the program, so spans and references to the
    // rows stay valid. Values are matched to the record by position, so reordering the record's
    // members means reordering every row. The four rows cover different floors and morale bands:
    // 7.9 snaps to 7.76 with 88 as strong_up, while 11.4 snaps to 11.76 with 20 as strong_down.
    static const std::array<FacilityDecorLineupConfig, 4> rows{{
        {std::string(Decor::kPresetIds[0]), 7.9, "luxury-executive-computer", "president-executive", 88, "tr",
         std::string(kSampleDecorNameExecutive)},
        {std::string(Decor::kPresetIds[1]), 0.25, "professional-dual-monitor", "media-workstation", 72, "en",
         std::string(kSampleDecorNameMedia)},
        {std::string(Decor::kPresetIds[2]), 3.6, "tablet", "tactics-meeting-table", 54, "es",
         std::string(kSampleDecorNameTactical)},
        {std::string(Decor::kPresetIds[3]), 11.4, "mini-pc-monitor", "finance-consultation", 20, "zh",
         std::string(kSampleDecorNameGuard)},
    }};
    return rows;
}

// "#rrggbb" (either case) as 0..1 channels; anything else gives the neutral grey-blue.
Rgb hex_colour(std::string_view hex) {
    // Returns -1 for a character that is no hex digit; the caller's `>= 0` test relies on that.
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // The length test comes first, so `hex[0]` and the six digits after it are known to exist.
    if (hex.size() == 7 && hex[0] == '#') {
        int v[6];
        bool ok = true;
        // The `&&` stops converting at the first bad digit and leaves the rest of `v` unset, so
        // `v` may be read only when `ok` holds. "#65d86e" gives 101, 216 and 110, or about 0.40,
        // 0.85 and 0.43.
        for (int i = 0; i < 6; ++i) ok = ok && (v[i] = nibble(hex[1 + i])) >= 0;
        if (ok)
            return {static_cast<float>(v[0] * 16 + v[1]) / 255.0f, static_cast<float>(v[2] * 16 + v[3]) / 255.0f,
                    static_cast<float>(v[4] * 16 + v[5]) / 255.0f};
    }
    return {0.6f, 0.7f, 0.75f};
}

// Adds one opaque entity under the director's scene tag. The plan's opening `clear_tag` uses the
// same tag, so an entity added without it would not be covered by that clearing.
void spawn_decor(StagingPlan& plan, std::string name, const DVec3& position, const Vec3& scale, MeshKind mesh,
                 const Rgb& base, float metallic, float roughness, const Rgb& emissive) {
    plan.add(std::move(name), staging_transform(position, scale), builtin_mesh(mesh),
                 staging_material({base[0], base[1], base[2], 1.0f}, metallic, roughness, emissive),
                 FacilityDecorLineupGuardDirector::kSceneTag);
}

}  // namespace

// Assigns the whole row, preset id included, so the id and the settings agree from the start.
FacilityDecorLineupGuardDirector::FacilityDecorLineupGuardDirector() { config = facility_decor_presets()[0]; }

// The span views the static preset array and owns nothing.
std::span<const FacilityDecorLineupConfig> FacilityDecorLineupGuardDirector::preset_rows() {
    return facility_decor_presets();
}

// Linear search by exact id. An unknown id yields the first row, the laptop, while
// `config.accessory_id` keeps its unknown text. The reference points into a static table, so it
// outlives the director.
const FacilityDeskAccessorySpec& FacilityDecorLineupGuardDirector::active_accessory() const {
    const auto& rows = all_facility_desk_accessories();
    for (const FacilityDeskAccessorySpec& a : rows)
        if (a.id == config.accessory_id) return a;
    return rows.front();
}

// Follows the same rule as the accessory lookup; the fallback row here is owner-executive-desk.
const FacilityDeskSurfaceSpec& FacilityDecorLineupGuardDirector::active_surface() const {
    const auto& rows = all_facility_desk_surfaces();
    for (const FacilityDeskSurfaceSpec& s : rows)
        if (s.id == config.surface_id) return s;
    return rows.front();
}

// Judges the resolved entries, not the raw ids. Two unknown ids therefore test the laptop on
// owner-executive-desk, which fits.
bool FacilityDecorLineupGuardDirector::evaluate_placement_fit() const {
    return can_place_desk_accessory_on_surface(active_accessory(), active_surface());
}

// Runs a fixed example that does not depend on `config`: p1 to p13 are owned, and the plan puts
// p12 in the second slot and p13 in the ninth. All 11 slots match, p2 and p9 move to the end, and
// the order counts as modified.
LineupAlignmentReport FacilityDecorLineupGuardDirector::evaluate_lineup_alignment() const {
    std::vector<std::string> owned;
    for (int i = 1; i <= 13; ++i) owned.push_back("p" + std::to_string(i));
    static const std::vector<std::string> plan = {"p1", "p12", "p3", "p4",  "p5", "p6",
                                                  "p7", "p8",  "p13", "p10", "p11"};
    return align_owned_player_ids_with_tactical_plan(std::move(owned), plan);
}

// Passes the morale unclamped; the rule function limits the reported value itself.
FacilityMoraleArrowSpec FacilityDecorLineupGuardDirector::evaluate_morale_arrow() const {
    return evaluate_facility_morale_arrow(config.morale_value);
}

// Fills the record by position. The ids come from the resolved entries, so the id, price and fit
// describe the same accessory even when the config holds an unknown id.
FacilityDecorShown FacilityDecorLineupGuardDirector::shown() const {
    const FacilityDeskAccessorySpec& accessory = active_accessory();
    return FacilityDecorShown{accessory.id,
                              active_surface().id,
                              evaluate_placement_fit(),
                              accessory.price_eur,
                              evaluate_morale_arrow().arrow,
                              generated_name_fingerprint_hex(config.name_sample)};
}

// The clearing step goes in before any entity, so applying the plan again replaces the preview
// instead of piling up copies. The additions are four floors, a tabletop, an accessory, an arrow
// and five lineup slots.
StagingPlan FacilityDecorLineupGuardDirector::staging_plan() const {
    StagingPlan plan;
    plan.clear_tag(kSceneTag);
    const double nearest = nearest_facility_floor_y(config.probe_world_y);
    const FacilityDeskAccessorySpec& accessory = active_accessory();
    const FacilityDeskSurfaceSpec& surface = active_surface();
    const bool fits = evaluate_placement_fit();
    const Rgb arrow = hex_colour(evaluate_morale_arrow().hex_color);
    const Rgb none{0.0f, 0.0f, 0.0f};
    const auto& floors = facility_floor_elevations();
    // Floors are stacked at a quarter of their real height: 7.76 is drawn at 0.12 + 0.25 * 7.76 =
    // 2.06.
    for (std::size_t i = 0; i < floors.size(); ++i) {
        const double h = floors[i];
        const DVec3 position{-4.2, 0.12 + 0.25 * h, -2.5};
        const std::string name = "FacilityDecor_Floor_" + std::to_string(i);
        // `nearest` is taken from the same table as `h`, so exactly one floor passes and glows.
        // The tolerance is far below the smallest gap between floors.
        if (std::fabs(h - nearest) <= 0.001)
            spawn_decor(plan, name, position, {2.4f, 0.12f, 2.4f}, MeshKind::Cube, {0.22f, 0.88f, 0.98f}, 0.1f, 0.25f,
                        {0.44f, 1.76f, 1.96f});
        else
            spawn_decor(plan, name, position, {2.4f, 0.12f, 2.4f}, MeshKind::Cube, {0.22f, 0.28f, 0.36f}, 0.85f,
                        0.25f, none);
    }
    // Clamping affects only the drawing: the 6.15 wide tactics table is shown 4.5 wide, while the
    // fit test still uses 6.15.
    spawn_decor(plan, "FacilityDecor_DeskTabletop", {0.0, 0.78, 0.0},
                {static_cast<float>(std::clamp(surface.width, 1.0, 4.5)), 0.08f,
                 static_cast<float>(std::clamp(surface.depth, 0.5, 1.2))},
                MeshKind::Cube, {0.42f, 0.31f, 0.22f}, 0.1f, 0.55f, none);
    const Vec3 accessory_scale{static_cast<float>(accessory.footprint_width), 0.28f,
                               static_cast<float>(accessory.footprint_depth)};
    // Only the colour tells the outcomes apart, green for a fit and red for none; name, place and
    // size are the same.
    if (fits)
        spawn_decor(plan, "FacilityDecor_Accessory_" + accessory.id, {0.0, 0.96, 0.0}, accessory_scale,
                    MeshKind::Cube, {0.24f, 0.94f, 0.62f}, 0.1f, 0.25f, {0.48f, 1.88f, 1.24f});
    else
        spawn_decor(plan, "FacilityDecor_Accessory_" + accessory.id, {0.0, 0.96, 0.0}, accessory_scale,
                    MeshKind::Cube, {0.98f, 0.34f, 0.34f}, 0.1f, 0.25f, {1.96f, 0.68f, 0.68f});
    // The glow is twice the base colour, so a bright channel goes above 1: 0.85 becomes 1.70.
    spawn_decor(plan, "FacilityDecor_MoraleArrow", {3.2, 0.85, -1.2}, {0.55f, 1.7f, 0.55f}, MeshKind::Cylinder, arrow,
                0.1f, 0.25f, {arrow[0] * 2.0f, arrow[1] * 2.0f, arrow[2] * 2.0f});
    // Centres run from -2.4 to 2.4 in steps of 1.2. These markers do not reflect the alignment
    // report.
    for (int i = 1; i <= 5; ++i) {
        spawn_decor(plan, "FacilityDecor_LineupSlot_" + std::to_string(i), {-2.4 + 1.2 * (i - 1), 0.55, 2.8},
                    {0.38f, 1.1f, 0.38f}, MeshKind::Capsule, {0.18f, 0.72f, 0.96f}, 0.1f, 0.55f, none);
    }
    return plan;
}

// Scalars go through small summary records and their field tables; the two arrays, `floorYs` and
// `firstThreeIds`, are added by hand afterwards.
std::string FacilityDecorLineupGuardDirector::to_facility_decor_audit_json() const {
    const FacilityDeskAccessorySpec& accessory = active_accessory();
    const LineupAlignmentReport lineup = evaluate_lineup_alignment();
    const FacilityMoraleArrowSpec arrow = evaluate_morale_arrow();
    // The literal 4 is the number of entries in `kFacilityFloorElevations` and has to change with
    // it. The raw probe height is reported next to the snapped one.
    const FacilityDecorLevelsSummary levels{4, config.probe_world_y, nearest_facility_floor_y(config.probe_world_y)};
    const FacilityDecorDeskSummary desk{static_cast<int>(all_facility_desk_accessories().size()),
                                        static_cast<int>(all_facility_desk_surfaces().size()),
                                        7500,
                                        accessory.id,
                                        accessory.price_eur,
                                        active_surface().id,
                                        evaluate_placement_fit()};
    const FacilityDecorLineupSummary lineup_summary{lineup.modified, lineup.matched_slots};
    // The fingerprint function normalizes its input itself, so it is given the raw sample name and
    // still matches the key beside it.
    const FacilityDecorNameGuardSummary guard{config.name_sample, normalize_person_name_key(config.name_sample),
                                              generated_name_fingerprint_hex(config.name_sample)};
    const FacilityDecorMoraleSummary morale{arrow.value, arrow.arrow, arrow.tone, arrow.hex_color,
                                            resolve_career_euro_locale(config.language)};
    nlohmann::json levels_json = nlohmann::json::object(), desk_json = nlohmann::json::object(),
                   lineup_json = nlohmann::json::object(), guard_json = nlohmann::json::object(),
                   morale_json = nlohmann::json::object();
    put_fields(kFacilityDecorLevelsFields, levels, levels_json);
    put_fields(kFacilityDecorDeskFields, desk, desk_json);
    put_fields(kFacilityDecorLineupFields, lineup_summary, lineup_json);
    put_fields(kFacilityDecorNameGuardFields, guard, guard_json);
    put_fields(kFacilityDecorMoraleFields, morale, morale_json);
    nlohmann::json floor_ys = nlohmann::json::array();
    for (const double y : facility_floor_elevations()) floor_ys.push_back(y);
    levels_json["floorYs"] = std::move(floor_ys);
    // Starts as an explicit array, so fewer than three ids would give [] and not null. The fixed
    // lineup gives p1, p12, p3.
    nlohmann::json first_three = nlohmann::json::array();
    if (lineup.aligned_ids.size() >= 3)
        for (std::size_t i = 0; i < 3; ++i) first_three.push_back(lineup.aligned_ids[i]);
    lineup_json["firstThreeIds"] = std::move(first_three);
    // `nlohmann::json` keeps object keys sorted, so the order written here does not set the order
    // of the stored keys.
    nlohmann::json doc = {
        {"schema", "QUORFACILITYDECOR1"},
        {"presetId", config.preset_id},
        {"levels", std::move(levels_json)},
        {"deskDecor", std::move(desk_json)},
        {"lineupAlignment", std::move(lineup_json)},
        {"nameGuard", std::move(guard_json)},
        {"moraleAndMoney", std::move(morale_json)},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
