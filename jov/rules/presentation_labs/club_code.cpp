/*
 * Reduces free text to a code of one to three capitals, skipping other characters and stopping at
 * the third letter.
 */
#include "jov/rules/presentation_labs/club_code.h"

#include "engine/core/text_util.h"

namespace quor::jov {

std::string sanitize_club_code(std::string_view text) {
    std::string code;
    for (const char c : text) {
        if (!detail::ascii_alpha(c)) continue;
        code.push_back(detail::ascii_upper(c));
        if (code.size() == 3) break;
    }
    if (code.empty()) return "JOV";
    return code;
}

}  // namespace quor::jov
