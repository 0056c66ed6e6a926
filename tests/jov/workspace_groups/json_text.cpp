/*
 * Parses JSON text and prints documents on one line, both for the tests and for their failure
 * messages.
 */
#include "tests/jov/workspace_groups/json_text.h"

#include <ostream>

namespace quor::jov::group_test {

nlohmann::json parse(std::string_view text) { return nlohmann::json::parse(text); }

std::string dumped(const nlohmann::json& document) { return document.dump(); }

}  // namespace quor::jov::group_test

namespace nlohmann {
// GoogleTest finds this by argument-dependent lookup, hence the library's namespace.
void PrintTo(const json& document, std::ostream* out) { *out << document.dump(); }
}  // namespace nlohmann
