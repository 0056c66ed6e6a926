// Library-written audit documents: the one way rule models dump a JSON tree (include from .cpp files).
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace quor::jov {

/// Two-space pretty print, sorted keys, invalid UTF-8 replaced, no final newline; never throws.
/// A non-finite number left in the tree is written as 0 (callers store field defaults first).
std::string audit_dump(const nlohmann::json& document);
/// Replaces every non-finite number in the tree with `fallback`, recursively.
void sanitise_non_finite(nlohmann::json& tree, double fallback = 0.0);
/// The value a reader would store: `value` when finite, otherwise `fallback` (the field's default).
double finite_or(double value, double fallback = 0.0);
/// 32-bit float widened to double, non-finite mapped to `fallback` (0.48f is stored 0.47999998927116394).
double widened_or(float value, double fallback = 0.0);

}  // namespace quor::jov
