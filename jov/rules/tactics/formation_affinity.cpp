/*
 * Produces the slots of a formation from fixed tables and fills them from a squad one slot at a
 * time. Slot roles are not stored in the tables but derived from line, position and number of
 * defenders; those roles then select the row of position preferences that prices each candidate.
 * The assignment is greedy, so slot order decides who gets first choice of the players.
 */
#include "jov/rules/tactics/formation_affinity.h"

#include <array>
#include <climits>
#include <cmath>

namespace quor::jov {
namespace {

// Both coordinates are fractions from 0 to 1: x runs from the own goal forward, y from left to
// right.
struct FormationRow {
    double x;
    double y;
    const char* line;
};

using FormationTable = std::array<FormationRow, 11>;

// Row order becomes slot order, and with it the order in which the lineup solver picks players.
constexpr FormationTable k433{{{0.07, 0.50, "GK"},
                               {0.24, 0.15, "DF"},
                               {0.22, 0.39, "DF"},
                               {0.22, 0.61, "DF"},
                               {0.24, 0.85, "DF"},
                               {0.42, 0.50, "MF"},
                               {0.52, 0.30, "MF"},
                               {0.65, 0.50, "MF"},
                               {0.78, 0.18, "FW"},
                               {0.84, 0.50, "FW"},
                               {0.78, 0.82, "FW"}}};
constexpr FormationTable k442{{{0.07, 0.50, "GK"},
                               {0.24, 0.16, "DF"},
                               {0.22, 0.39, "DF"},
                               {0.22, 0.61, "DF"},
                               {0.24, 0.84, "DF"},
                               {0.52, 0.14, "MF"},
                               {0.48, 0.39, "MF"},
                               {0.48, 0.61, "MF"},
                               {0.52, 0.86, "MF"},
                               {0.82, 0.38, "FW"},
                               {0.82, 0.62, "FW"}}};
constexpr FormationTable k352{{{0.07, 0.50, "GK"},
                               {0.23, 0.25, "DF"},
                               {0.21, 0.50, "DF"},
                               {0.23, 0.75, "DF"},
                               {0.52, 0.12, "MF"},
                               {0.47, 0.34, "MF"},
                               {0.42, 0.50, "MF"},
                               {0.47, 0.66, "MF"},
                               {0.52, 0.88, "MF"},
                               {0.82, 0.38, "FW"},
                               {0.82, 0.62, "FW"}}};

// Positions are listed best first, because the index of a match is its cost. Entries past count
// are null pointers, and building a string_view from one is undefined, so count must equal the
// number of texts given.
struct AffinityRow {
    const char* role;
    std::array<const char*, 4> positions;
    std::int32_t count;
};

constexpr std::array<AffinityRow, 10> kAffinity{{
    {"GK", {"GK"}, 1},
    {"LB", {"LB", "LMF", "CB"}, 3},
    {"CB", {"CB", "DMF", "RB"}, 3},
    {"RB", {"RB", "RMF", "CB"}, 3},
    {"DM", {"DMF", "CMF", "CB"}, 3},
    {"CM", {"CMF", "DMF", "AMF"}, 3},
    {"LM", {"LMF", "LWF", "CMF"}, 3},
    {"RM", {"RMF", "RWF", "CMF"}, 3},
    {"AM", {"AMF", "SS", "CMF"}, 3},
    {"CF", {"CF", "SS", "LWF", "RWF"}, 4},
}};

constexpr std::int32_t kUnknownRoleCost = 6;

// Takes a along the pitch and b across it, both from -1 to 1, with positive b on the left. A slot
// is wide when its y lies below 0.275 or above 0.725.
std::string slot_role_of(std::string_view line, double a, double b, int df_count) {
    if (line.size() != 2) return "CF";
    const bool wide = std::fabs(b) > 0.45;
    if (line == "GK") return "GK";
    // With three defenders the outer ones stay centre backs: in 3-5-2 y = 0.25 gives b = 0.5,
    // which is wide, yet the role is CB.
    if (line == "DF") {
        if (wide && b > 0 && df_count != 3) return "LB";
        if (wide && b < 0 && df_count != 3) return "RB";
        return "CB";
    }
    // Width is tested before depth, so a wide midfielder is LM or RM however far forward he
    // stands. In 4-3-3 the central x values 0.42 and 0.65 give a = -0.16 and 0.30, hence CM and
    // AM.
    if (line == "MF") {
        if (wide && b > 0) return "LM";
        if (wide && b < 0) return "RM";
        if (a < -0.35) return "DM";
        if (a > 0.25) return "AM";
        return "CM";
    }
    return "CF";
}

}  // namespace

std::vector<FormationEngineSlot> build_engine_formation_slots(std::string_view formation) {
    const FormationTable& table = formation == "3-5-2" ? k352 : formation == "4-4-2" ? k442 : k433;
    // Defenders are counted before any slot is built, since the role of the first defender already
    // depends on the total.
    int df_count = 0;
    for (const FormationRow& row : table)
        if (std::string_view(row.line) == "DF") ++df_count;
    std::vector<FormationEngineSlot> slots;
    slots.reserve(table.size());
    for (const FormationRow& row : table) {
        // The role test uses b, whose sign is opposite to the stored y. For y = 0.15, b is 0.7
        // (left), and dividing by -2.36 stores about -0.297, negative on the left.
        const double a = std::fma(row.x, 2.0, -1.0);
        const double b = std::fma(-row.y, 2.0, 1.0);
        slots.push_back({a, b / -2.36, slot_role_of(row.line, a, b, df_count)});
    }
    return slots;
}

std::int32_t position_affinity_cost(std::string_view slot_role, std::string_view position) {
    if (slot_role.size() != 2) return kUnknownRoleCost;
    for (const AffinityRow& row : kAffinity) {
        if (slot_role != row.role) continue;
        for (std::int32_t i = 0; i < row.count; ++i)
            if (position == row.positions[static_cast<std::size_t>(i)]) return i;
        // An unlisted position costs more than the last listed one: 5 for LB, 3 for GK and 6 for
        // CF.
        return row.count + 2;
    }
    return kUnknownRoleCost;
}

// A placed player is never moved again, so an early slot can take someone a later slot would have
// suited better.
std::vector<SquadSlotAssignment> solve_formation_affinity_order(const std::vector<SquadAdapterPlayer>& squad,
                                                                const std::vector<FormationEngineSlot>& slots) {
    std::vector<bool> placed(squad.size(), false);
    std::vector<SquadSlotAssignment> lineup;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const FormationEngineSlot& slot = slots[s];
        const bool gk_slot = slot.slot_role == "GK";
        std::int64_t best_score = INT32_MAX;
        // An index equal to the squad size means that no candidate has been found.
        std::size_t best = squad.size();
        std::int32_t best_cost = 0;
        for (std::size_t p = 0; p < squad.size(); ++p) {
            if (placed[p]) continue;
            const bool gk_player = squad[p].position == "GK";
            if (gk_player != gk_slot) continue;
            // A cost step weighs 100 rating points. A player rated 70 at cost 0 scores -70 and
            // beats one rated 85 at cost 1, who scores 15; lower is better.
            const std::int32_t cost = position_affinity_cost(slot.slot_role, squad[p].position);
            // 64-bit so an extreme rating cannot overflow the score.
            const std::int64_t score = std::int64_t{cost} * 100 - squad[p].overall;
            if (score < best_score) {
                best_score = score;
                best = p;
                best_cost = cost;
            }
        }
        // A slot without a suitable player adds no entry, so the lineup can be shorter than the
        // slot list. Use slot_index, not the place in the lineup, to find the slot.
        if (best == squad.size()) continue;
        placed[best] = true;
        const SquadAdapterPlayer& player = squad[best];
        lineup.push_back({player.player_id, player.display_name, player.position, player.overall,
                          static_cast<std::int32_t>(s), slot.slot_role, best_cost});
    }
    return lineup;
}

}  // namespace quor::jov
