// The facility campus lab's record as the workspace document holds it, the words its group accepts and the
// lab's route builder, which gives the web game's relative address of the lab.
#pragma once

#include <string>
#include <string_view>

namespace quor::jov {

/// The words the group accepts as the president tier.
inline constexpr std::string_view kFacilityPresidentTiers[] = {"normal", "basic", "ultra"};

/// Facility campus lab: floors, cutaway, training pitch, president's office, focused room and minigame.
struct FacilityCampusWorkspaceSnapshot {
    int unlocked_floors = 4;
    int active_floor = 0;
    int cutaway_floor = 4;
    bool show_roof = false;
    bool include_training_pitch = true;
    std::string president_office_tier = "normal";
    std::string focus_room_id = "lobby";
    std::string active_minigame_id = "lower-lounge-foosball";

    /// The facility tour, at the focused room when there is one, launching the minigame when
    /// `open_minigame` is set and there is one.
    std::string build_facility_tour_route(bool open_minigame) const;

    bool operator==(const FacilityCampusWorkspaceSnapshot&) const = default;
};

}  // namespace quor::jov
