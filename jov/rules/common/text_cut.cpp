/*
 * Forwards to the engine's text helpers; utf8_cut hands back a view, so the text passed in has to
 * outlive it, while the other functions return owned strings.
 */
#include "jov/rules/common/text_cut.h"

#include "engine/core/text_util.h"

namespace quor::jov {

std::string_view utf8_cut(std::string_view text, std::size_t max_bytes) {
    return quor::detail::utf8_truncate(text, max_bytes);
}

std::string utf8_cut_copy(std::string_view text, std::size_t max_bytes) {
    return std::string(utf8_cut(text, max_bytes));
}

std::string trim_copy(std::string_view text) { return std::string(quor::detail::ascii_trim(text)); }

std::string to_lower_ascii(std::string_view text) { return quor::detail::ascii_lower(text); }

}  // namespace quor::jov
