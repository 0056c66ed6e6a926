#include "engine/core/json_util.h"

#include <cmath>
#include <limits>

namespace quor::detail {

void json_replace_non_finite(nlohmann::json& j) {
    if (j.is_number_float()) {
        if (!std::isfinite(j.get<double>())) j = 0;
    } else if (j.is_structured()) {
        for (auto& child : j) json_replace_non_finite(child);
    }
}

namespace {
bool has_non_finite(const nlohmann::json& j) {
    if (j.is_number_float()) return !std::isfinite(j.get<double>());
    if (j.is_structured()) {
        for (const auto& child : j)
            if (has_non_finite(child)) return true;
    }
    return false;
}

std::string dump_clean(const nlohmann::json& j, int indent) {
    if (!has_non_finite(j)) return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    nlohmann::json copy = j;
    json_replace_non_finite(copy);
    return copy.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

std::string json_dump_pretty(const nlohmann::json& j) { return dump_clean(j, 2); }

std::string json_dump_compact(const nlohmann::json& j) { return dump_clean(j, -1); }

std::optional<nlohmann::json> json_parse(const std::string& text, std::string* error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<std::int64_t> json_to_i64_saturating(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>() ? 1 : 0;
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::numeric_limits<std::int64_t>::max();
        return static_cast<std::int64_t>(u);
    }
    if (j.is_number_integer()) return j.get<std::int64_t>();
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (std::isnan(d)) return 0;
        if (d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
        if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

std::optional<std::uint64_t> json_to_u64_saturating(const nlohmann::json& j) {
    if (j.is_number_unsigned()) return j.get<std::uint64_t>();
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (std::isnan(d) || d <= 0.0) return 0;
        if (d >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
        return static_cast<std::uint64_t>(d);
    }
    const auto i = json_to_i64_saturating(j);
    if (!i) return std::nullopt;
    return *i < 0 ? 0 : static_cast<std::uint64_t>(*i);
}

std::optional<double> json_to_double(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>() ? 1.0 : 0.0;
    if (j.is_number()) return j.get<double>();
    return std::nullopt;
}

}  // namespace quor::detail
