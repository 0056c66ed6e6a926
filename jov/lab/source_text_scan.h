// Byte-level scanning helpers shared by the web game source catalogues (ASCII rules, no decoding).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quor::jov::source_scan {

/// Space, tab, line feed, vertical tab, form feed or carriage return.
bool is_blank(char c);
/// Index of the first byte at or after `pos` that is not a blank (text.size() when none).
std::size_t skip_blanks(std::string_view text, std::size_t pos);
/// Length of the longest prefix of `text` that forms a decimal floating-point number (optional sign,
/// digits with an optional point, optional exponent); 0 when none.
std::size_t number_prefix_length(std::string_view text);
/// The number that prefix spells, or none when there is no prefix or it is not finite.
std::optional<double> read_number_prefix(std::string_view text);

}  // namespace quor::jov::source_scan
