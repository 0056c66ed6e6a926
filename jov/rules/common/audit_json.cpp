/*
 * Turns a JSON tree into text that holds no NaN or infinity. The tree is searched first, and only
 * when such a number turns up is it deep-copied and cleaned.
 */
#include "jov/rules/common/audit_json.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace quor::jov {

namespace {
bool has_non_finite(const nlohmann::json& tree) {
    if (tree.is_number_float()) return !std::isfinite(tree.get<double>());
    if (tree.is_structured())
        for (const auto& child : tree)
            if (has_non_finite(child)) return true;
    return false;
}
}  // namespace

std::string audit_dump(const nlohmann::json& document) {
    constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
    if (!has_non_finite(document)) return document.dump(2, ' ', false, kReplace);
    // The zeros go into a copy because the caller's tree is const; dumped as it stands, the
    // library would write NaN and infinity as null.
    nlohmann::json copy = document;
    sanitise_non_finite(copy, 0.0);
    return copy.dump(2, ' ', false, kReplace);
}

void sanitise_non_finite(nlohmann::json& tree, double fallback) {
    if (tree.is_number_float()) {
        // Only floating-point nodes are tested, so integers keep their type.
        if (!std::isfinite(tree.get<double>())) tree = fallback;
    } else if (tree.is_structured()) {
        for (auto& child : tree) sanitise_non_finite(child, fallback);
    }
}

double finite_or(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

double widened_or(float value, double fallback) {
    return std::isfinite(value) ? static_cast<double>(value) : fallback;
}

}  // namespace quor::jov
