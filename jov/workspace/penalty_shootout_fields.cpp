/*
 * Stores each side's kicks as a JSON list of booleans and reads them back. Both lists are read
 * before the record is asked whether the shoot-out is clinched, because the answer and the winner
 * must rest on the new kicks.
 */
#include "jov/workspace/penalty_shootout_fields.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quor::jov {

namespace {

using nlohmann::json;

json kicks_of(const std::vector<bool>& kicks) {
    json list = json::array();
    for (const bool k : kicks) list.push_back(k);
    return list;
}

void read_kicks(const json& group, std::string_view key, std::vector<bool>& out) {
    const auto list = group.find(std::string(key));
    // A missing or mistyped list leaves the old kicks, while an empty list clears them.
    if (list == group.end() || !list->is_array()) return;
    std::vector<bool> kicks;
    for (const json& e : *list) {
        // The limit counts accepted kicks, not entries: true, "x", false gives two kicks, and
        // skipped entries use up no room.
        if (kicks.size() == 20) break;
        if (e.is_boolean()) kicks.push_back(e.get<bool>());
    }
    out = std::move(kicks);
}

}  // namespace

void write_shootout_kicks(const PenaltyShootoutSnapshot& shootout, json& group) {
    group[std::string(kShootoutHomeKicksRow.group.key)] = kicks_of(shootout.home_kicks);
    group[std::string(kShootoutAwayKicksRow.group.key)] = kicks_of(shootout.away_kicks);
}

void read_shootout_kicks(const json& group, PenaltyShootoutSnapshot& shootout) {
    read_kicks(group, kShootoutHomeKicksRow.group.key, shootout.home_kicks);
    read_kicks(group, kShootoutAwayKicksRow.group.key, shootout.away_kicks);
    // A decided shoot-out is settled whatever the text said.
    if (shootout.is_clinched()) {
        shootout.finished = true;
        shootout.sudden_death = false;
        shootout.winner_team = shootout.home_goals() > shootout.away_goals() ? 0 : 1;
    }
}

}  // namespace quor::jov
