// Formation slots of the squad adapter and the greedy position-affinity lineup.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// One engine slot: x from -1 (own goal line) to +1, y across (negative on the left), two-letter role.
struct FormationEngineSlot {
    double x = 0.0;
    double y = 0.0;
    std::string slot_role;
};

/// One squad player in web-game terms.
struct SquadAdapterPlayer {
    std::string player_id;
    std::string display_name;
    std::string position;  ///< "GK", "LB", "CB", "RB", "DMF", "CMF", "AMF", "LMF", "RMF", "LWF", "RWF", "SS", "CF"
    std::int32_t overall = 0;
    std::vector<std::string> play_styles;
    std::string playing_style;  ///< empty for none
};

/// One lineup entry.
struct SquadSlotAssignment {
    std::string player_id;
    std::string display_name;
    std::string position;
    std::int32_t overall = 0;
    std::int32_t slot_index = 0;
    std::string slot_role;
    std::int32_t cost = 0;
};

/// The 11 slots of "3-5-2" or "4-4-2" (exact text); any other text gives 4-3-3.
std::vector<FormationEngineSlot> build_engine_formation_slots(std::string_view formation);
/// 0 for the best fit; the list length + 2 for a position the role does not list; 6 for an unknown role.
std::int32_t position_affinity_cost(std::string_view slot_role, std::string_view position);
/// Greedy slot-by-slot assignment (score = cost x 100 - overall, earlier player wins ties); goalkeepers
/// only in "GK" slots and outfield players only elsewhere. At most one entry per slot, in slot order.
std::vector<SquadSlotAssignment> solve_formation_affinity_order(const std::vector<SquadAdapterPlayer>& squad,
                                                                const std::vector<FormationEngineSlot>& slots);

}  // namespace quor::jov
