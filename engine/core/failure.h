// Failures reported as results: the one-line reason goes to the caller's error text (when it passed one) and the
// function returns its empty result.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace quor {

/// Stores the reason in *error when error is not null; std::nullopt, so that `return fail(error, "...");` ends a
/// function that returns an optional.
inline std::nullopt_t fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

/// The same for a function that answers false on failure.
inline bool fail_false(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

}  // namespace quor
