// The facility building's floors and desk decor, line-up re-ordering after a tactical plan, the person
// name guard (folded key and FNV-1a fingerprint), the morale arrow and the euro number locale.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/club/facility_decor_config.h"

namespace quor::jov {

/// One desk accessory.
struct FacilityDeskAccessorySpec {
    std::string id;
    std::string facility_item_id;
    std::string decor_item_id;
    int price_eur = 0;
    double footprint_width = 0.0;
    double footprint_depth = 0.0;
    std::vector<std::string> categories;
};

/// One desk surface.
struct FacilityDeskSurfaceSpec {
    std::string id;
    std::string room_id;
    double x = 0.0, z = 0.0, floor_y = 0.0, top_y = 0.0;
    double width = 0.0, depth = 0.0;
    std::vector<std::string> categories;
};

/// Owned player ids re-ordered after a plan's starting eleven.
struct LineupAlignmentReport {
    bool modified = false;
    int matched_slots = 0;
    std::vector<std::string> aligned_ids;
};

/// Five-band morale arrow.
struct FacilityMoraleArrowSpec {
    int value = 0;
    std::string arrow;
    std::string glyph;
    std::string tone;
    std::string hex_color;
};

/// Floor heights, ground floor first: 0, 3.46, 7.76, 11.76 (kFacilityFloorElevations; nearest_facility_floor_y
/// finds the nearest).
const std::array<double, 4>& facility_floor_elevations();
const std::vector<FacilityDeskAccessorySpec>& all_facility_desk_accessories();
const std::vector<FacilityDeskSurfaceSpec>& all_facility_desk_surfaces();
bool can_place_desk_accessory_on_surface(const FacilityDeskAccessorySpec& accessory,
                                         const FacilityDeskSurfaceSpec& surface);
/// Owned ids with the plan's first eleven owned ids in their slots; no owned id is lost.
LineupAlignmentReport align_owned_player_ids_with_tactical_plan(std::vector<std::string> owned_ids,
                                                                const std::vector<std::string>& plan_ids);
/// Folded, lower-case, single-spaced ASCII key of a person name.
std::string normalize_person_name_key(std::string_view name);
/// "%08x" of the FNV-1a hash of the name key.
std::string generated_name_fingerprint_hex(std::string_view name);
FacilityMoraleArrowSpec evaluate_facility_morale_arrow(int morale);
/// "en-US", "es-ES", "zh-CN", else "tr-TR".
std::string resolve_career_euro_locale(std::string_view language);

}  // namespace quor::jov
