// Person-name folding (Turkish and Latin accents, case, punctuation) and fuzzy resolution of a typed
// name to one roster entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// One squad member as the set-piece rules see it.
struct SetPieceRosterEntry {
    std::string id;          ///< stable player id, e.g. "p_9"
    std::string short_name;  ///< display name with an initial
    std::string full_name;
};

/// Lower-case ASCII letters and digits separated by single spaces; empty without any letter or digit.
std::string fold_person_name_tr(std::string_view name);
/// Byte edit distance; 0 for equal texts, 99 when the lengths differ by more than 2.
int levenshtein_distance_capped(std::string_view a, std::string_view b);
/// Id of the roster entry the typed name means, or "" when none is clear (exact, token, substring,
/// then scored passes; roster order breaks ties).
std::string resolve_player_id_for_name(std::string_view name, const std::vector<SetPieceRosterEntry>& roster);

}  // namespace quor::jov
