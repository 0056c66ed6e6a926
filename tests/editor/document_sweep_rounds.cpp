// The sweep's rounds and changed groups, compiled once for the studio's tests.
#include "tests/editor/document_sweep.h"

namespace quor::editor::testing {

using jov::leaf_sweep::Round;
using jov::leaf_sweep::SweptCase;

std::vector<Round> document_sweep_rounds(const std::vector<SweptCase>& cases) { return jov::leaf_sweep::rounds_of(cases); }

nlohmann::json document_of_round(const nlohmann::json& defaults, const Round& round) {
    return jov::leaf_sweep::round_document(defaults, round);
}

std::string fault_of_round(const nlohmann::json& written, const nlohmann::json& base, const Round& round,
                           const std::set<std::string>& exempt) {
    return jov::leaf_sweep::round_fault(written, base, round, exempt);
}

// The document is taken by value, so the caller's defaults stay as they were and can be reused for
// the next group.
nlohmann::json with_every_leaf_changed(nlohmann::json doc, const std::vector<SweptCase>& cases, std::string_view group,
                                       std::set<std::string>& changed, const std::function<bool(const SweptCase&)>& skip) {
    for (const SweptCase& s : cases) {
        // Once a key is in the changed set its later cases are passed over, so the first differing
        // value stays.
        if (s.group != group || changed.count(s.key) != 0 || (skip && skip(s))) continue;
        nlohmann::json* at = jov::leaf_sweep::leaf_at(doc[s.group], s.key);
        // The comparison uses the expected value, not the input, because an input may read back as
        // the default. Such a case is not recorded, which leaves the key open for its next case.
        if (at == nullptr || s.c.expected == *at) continue;
        *at = s.c.input;
        changed.insert(s.key);
    }
    return doc;
}

}  // namespace quor::editor::testing
