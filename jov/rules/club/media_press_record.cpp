/*
 * Accepts handles by explicit ASCII ranges, independent of locale, so UTF-8 letters fail; the size
 * test rejects a lone "@".
 */
#include "jov/rules/club/media_press_record.h"

namespace quor::jov {

bool is_club_handle(std::string_view text) {
    if (text.size() < 2 || text[0] != '@') return false;
    for (const char ch : text.substr(1)) {
        const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                        ch == '.' || ch == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace quor::jov
