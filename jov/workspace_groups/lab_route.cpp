/*
 * Supplies the checked words and numbers from which route builders assemble addresses; route_word
 * is route_word_as_is plus percent-encoding.
 */
#include "jov/workspace_groups/lab_route.h"

#include <algorithm>

#include "engine/core/text_util.h"

namespace quor::jov {

std::string route_word_as_is(const std::string& value, std::span<const std::string_view> words,
                             std::string_view fallback) {
    // The chosen view is copied into the returned string, so the result outlives both arguments.
    return std::string(std::find(words.begin(), words.end(), value) != words.end() ? std::string_view(value) : fallback);
}

std::string route_word(const std::string& value, std::span<const std::string_view> words, std::string_view fallback) {
    return detail::percent_encode(route_word_as_is(value, words, fallback));
}

// Needs lo <= hi, as std::clamp does.
std::string route_number(int value, int lo, int hi) { return std::to_string(std::clamp(value, lo, hi)); }

}  // namespace quor::jov
