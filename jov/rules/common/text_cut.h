// Text cuts and trims of the rule models: byte limits that never split a UTF-8 character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quor::jov {

/// The text cut to at most `max_bytes`, backed off to a UTF-8 character boundary.
std::string_view utf8_cut(std::string_view text, std::size_t max_bytes);
/// Owning copy of utf8_cut.
std::string utf8_cut_copy(std::string_view text, std::size_t max_bytes);
/// Copy without leading and trailing blank, tab, LF, VT, FF and CR; inner ones stay.
std::string trim_copy(std::string_view text);
/// ASCII letters lower-cased, other bytes unchanged.
std::string to_lower_ascii(std::string_view text);

}  // namespace quor::jov
