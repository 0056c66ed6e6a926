// The group tests' JSON text in and out, compiled once (json_text.cpp) rather than in every test file.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quor::jov::group_test {

/// The document a JSON text holds (throws on text that is not JSON, as nlohmann::json::parse does).
nlohmann::json parse(std::string_view text);

/// The document's one-line text (nlohmann::json::dump with no indentation; throws on invalid UTF-8).
std::string dumped(const nlohmann::json& document);

}  // namespace quor::jov::group_test

namespace nlohmann {
/// How a failed expectation prints a document: its one-line text (the test framework's element-by-element printer
/// would otherwise be compiled in every test file that compares documents).
void PrintTo(const json& document, std::ostream* out);
}  // namespace nlohmann
