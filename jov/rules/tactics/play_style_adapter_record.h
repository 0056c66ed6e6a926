// The play style adapter lab's workspace group record: the formation, the focused squad player's playing style,
// first play style and play style count, the lineup's affinity cost and the squad order switch, one member and one
// row each, with the formations the lab offers. The director keeps the formation and the squad; the two steps below
// fill the record's formation and cost from it and give the formation back (the focused player is the tab's).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

class PlayerPlayStyleAdapterDirector;

/// The formations of the adapter, in the order of the lab's buttons.
inline constexpr std::string_view kPlayStyleAdapterFormations[] = {"4-3-3", "4-4-2", "3-5-2"};
/// What the group holds while the focused player has no playing style / no play style.
inline constexpr std::string_view kNoFocusPlayingStyle = "Creative Playmaker";
inline constexpr std::string_view kNoFocusPlayStyle = "Dead Ball";

struct PlayStyleAdapterRecord {
    std::string formation = "4-3-3";
    std::string focus_playing_style = std::string(kNoFocusPlayingStyle);
    std::string focus_play_style = std::string(kNoFocusPlayStyle);
    std::int32_t active_play_style_count = 3;
    std::int32_t total_affinity_cost = 0;
    bool preserve_squad_order = false;

    friend bool operator==(const PlayStyleAdapterRecord&, const PlayStyleAdapterRecord&) = default;
};

/// The record takes the director's formation and its lineup's affinity cost; the focused player's values and the
/// squad order switch stay.
void capture_play_style_adapter_record(const PlayerPlayStyleAdapterDirector& director, PlayStyleAdapterRecord& record);
/// The director takes the record's formation (one it does not offer leaves its own).
void take_play_style_adapter_record(const PlayStyleAdapterRecord& record, PlayerPlayStyleAdapterDirector& director);

}  // namespace quor::jov
