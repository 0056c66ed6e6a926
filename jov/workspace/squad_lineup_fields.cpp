/*
 * Moves a line-up's starters between the record and the JSON list in its document group. Writing
 * builds a whole new list; reading fills a separate list, giving each starter the defaults of its
 * place before the keys present replace them, and hands it to the record only if it holds someone.
 * The formation must already be in the record when reading starts, since missing positions depend
 * on it.
 */
#include "jov/workspace/squad_lineup_fields.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "jov/rules/common/group_read.h"
#include "jov/rules/common/text_cut.h"

namespace quor::jov {

namespace {

using nlohmann::json;

/// A shirt number: an unsigned integer's low 32 bits held at 99, 0 stored as 1.
void read_shirt(const json& starter, std::uint32_t& shirt) {
    const auto it = starter.find("shirtNumber");
    if (it == starter.end() || !it->is_number_unsigned()) return;
    // Narrowed before the limits apply, so 4294967296 becomes 0 and is stored as shirt 1.
    const auto n = static_cast<std::uint32_t>(it->get<std::uint64_t>());
    shirt = n == 0 ? 1 : (n > 99 ? 99 : n);
}

/// An unsigned integer's low 32 bits held at 99, then raised to 40.
void read_overall(const json& starter, std::uint32_t& overall) {
    const auto it = starter.find("overall");
    if (it == starter.end() || !it->is_number_unsigned()) return;
    const auto n = static_cast<std::uint32_t>(it->get<std::uint64_t>());
    overall = n > 99 ? 99 : n;
}

// Points into the JSON value itself, so use it while that value lives unchanged. Null means
// missing or not a string, which callers treat differently from an empty text.
const std::string* text_of(const json& starter, const char* key) {
    const auto it = starter.find(key);
    return it != starter.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

}  // namespace

void write_squad_starters(const SquadLineupSnapshot& lineup, json& group) {
    json starters = json::array();
    for (const SquadStarterSlotSnapshot& s : lineup.starters) {
        json e = json::object();
        e["shirtNumber"] = s.shirt_number;
        e["name"] = s.name;
        e["role"] = s.role;
        e["overall"] = s.overall;
        // JSON has no NaN or infinity; the fallbacks here are the lowest positions the reader
        // accepts.
        e["xNorm"] = detail::finite_or(s.x_norm, 0.04f);
        e["yNorm"] = detail::finite_or(s.y_norm, 0.06f);
        starters.push_back(std::move(e));
    }
    group[std::string(kSquadStartersRow.group.key)] = std::move(starters);
}

void read_squad_starters(const json& group, SquadLineupSnapshot& lineup) {
    const auto list = group.find(std::string(kSquadStartersRow.group.key));
    if (list == group.end() || !list->is_array()) return;
    // Positions a starter leaves out come from the formation just read.
    const auto& slots = SquadLineupSnapshot::formation_slots_norm(lineup.formation);
    std::vector<SquadStarterSlotSnapshot> starters;
    for (std::size_t i = 0; i < list->size() && i < 11; ++i) {
        const json& e = (*list)[i];
        // Ends the list instead of skipping, so later starters never shift: object, object, 5,
        // object gives two starters.
        if (!e.is_object()) break;
        SquadStarterSlotSnapshot s;
        s.shirt_number = static_cast<std::uint32_t>(i + 1);
        read_shirt(e, s.shirt_number);
        s.name = "Player";
        if (const std::string* n = text_of(e, "name"))
            s.name = n->empty() ? "Player " + std::to_string(i + 1) : utf8_cut_copy(*n, 40);
        s.role = i == 0 ? "GK" : "MF";
        if (const std::string* r = text_of(e, "role"); r && SquadLineupSnapshot::is_valid_role(*r)) s.role = *r;
        s.overall = 75;
        read_overall(e, s.overall);
        // Done here because read_overall limits only the top: 12 becomes 40.
        if (s.overall < 40) s.overall = 40;
        s.x_norm = slots[i].first;
        s.y_norm = slots[i].second;
        detail::read_fraction(e, "xNorm", s.x_norm, 0.04f, 0.96f);
        detail::read_fraction(e, "yNorm", s.y_norm, 0.06f, 0.94f);
        starters.push_back(std::move(s));
    }
    if (!starters.empty()) lineup.starters = std::move(starters);
}

}  // namespace quor::jov
