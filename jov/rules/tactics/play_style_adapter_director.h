// The "PlayStyles & Affinity" lab model: a sample squad with editable play styles, a formation, the
// greedy affinity lineup, home-player staging and the QUORADAPTER1 audit document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/tactics/formation_affinity.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

class PlayerPlayStyleAdapterDirector {
public:
    /// Formation "4-3-3" and the default eleven.
    PlayerPlayStyleAdapterDirector();

    /// Formation "4-3-3" and the default eleven again.
    void reset_default_squad();
    /// Stores exactly "3-5-2", "4-4-2" or "4-3-3"; ignores any other text.
    void set_formation(std::string_view formation_text);
    /// Removes the play style from the player's list when present, else appends it. False (no change)
    /// for an index outside the squad or a name outside the play-style catalogue.
    bool toggle_player_playstyle(std::size_t index, std::string_view name);
    /// Stores a catalogue playing style, or clears it with the empty name. False (no change) for an
    /// index outside the squad or an unknown name.
    bool set_player_playing_style(std::size_t index, std::string_view name);

    /// The affinity lineup of the squad in the stored formation (solved afresh on every call).
    std::vector<SquadSlotAssignment> solve_current_lineup() const;
    /// Sum of the lineup's costs; 0 for an empty lineup.
    std::int32_t total_affinity_cost() const;
    /// Plan: moves the first 11 "HomePlayer" entities onto the slots and lights players with two or more play styles.
    /// Adds and removes nothing.
    StagingPlan staging_plan() const;
    /// The QUORADAPTER1 document, without a final newline.
    std::string to_adapter_audit_json() const;

    std::string formation = "4-3-3";
    std::vector<SquadAdapterPlayer> squad;
};

/// Audit document for the runtime: a fresh director with the formation argument applied.
std::string squad_adapter_audit_document(std::string_view formation_argument);

}  // namespace quor::jov
