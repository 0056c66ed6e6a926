// The words and numbers of a lab's route: what a route builder puts in the web game's address for a value of its
// group, a value outside what the page takes giving the page's default.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quor::jov {

/// The value when it is one of the words, else the fallback, percent-encoded.
std::string route_word(const std::string& value, std::span<const std::string_view> words, std::string_view fallback);

/// The value when it is one of the words, else the fallback, as it is (every candidate is a fixed word).
std::string route_word_as_is(const std::string& value, std::span<const std::string_view> words,
                             std::string_view fallback);

/// The number held to lo..hi, in decimal.
std::string route_number(int value, int lo, int hi);

}  // namespace quor::jov
