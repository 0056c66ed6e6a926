/*
 * Byte-level checks that the field rows use to accept emblem words and colours from the workspace
 * group; both look at ASCII values only, independent of locale.
 */
#include "jov/rules/presentation/camera_emblem_life_config.h"

namespace quor::jov {

bool is_camera_emblem_word(std::string_view text) {
    if (text.empty() || text.size() > 28) return false;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '-') return false;
    }
    return true;
}

bool is_camera_emblem_colour(std::string_view text) { return text.size() == 7 && text[0] == '#'; }

}  // namespace quor::jov
