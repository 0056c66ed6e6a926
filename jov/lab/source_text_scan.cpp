#include "jov/lab/source_text_scan.h"

#include <charconv>
#include <cmath>

#include "engine/core/text_util.h"

namespace quor::jov::source_scan {

bool is_blank(char c) { return detail::ascii_space(c); }

std::size_t skip_blanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && is_blank(text[pos])) ++pos;
    return pos;
}

std::size_t number_prefix_length(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && detail::ascii_digit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && detail::ascii_digit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exp_start = j;
        while (j < text.size() && detail::ascii_digit(text[j])) ++j;
        if (j > exp_start) i = j;
    }
    return i;
}

std::optional<double> read_number_prefix(std::string_view text) {
    const std::size_t n = number_prefix_length(text);
    if (n == 0) return std::nullopt;
    std::size_t start = text[0] == '+' ? 1 : 0;  // from_chars takes no leading '+'
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + n, value);
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace quor::jov::source_scan
