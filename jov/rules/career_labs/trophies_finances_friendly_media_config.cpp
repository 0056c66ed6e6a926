/*
 * Turns loosely worded friendly statuses and roles into canonical words: synonyms are tried first,
 * then the canonical list, then a fixed fallback.
 */
#include "jov/rules/career_labs/trophies_finances_friendly_media_config.h"

#include <algorithm>
#include <span>

#include "jov/rules/common/text_cut.h"

namespace quor::jov {
namespace {

bool friendly_word_listed(std::span<const std::string_view> words, std::string_view text) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

}  // namespace

std::string normalize_friendly_status(std::string_view text) {
    const std::string s = to_lower_ascii(text);
    if (s == "started" || s == "playing") return "in_progress";
    if (s == "finished" || s == "completed") return "settled";
    // Every result is itself in the list, so normalising twice changes nothing: "Started" gives
    // "in_progress", which then maps to itself.
    return friendly_word_listed(kFriendlyStatuses, s) ? s : "waiting";
}

std::string normalize_friendly_role(std::string_view text) {
    const std::string s = to_lower_ascii(text);
    if (s == "home" || s == "creator") return "host";
    if (s == "away" || s == "opponent") return "guest";
    return friendly_word_listed(kFriendlyRoles, s) ? s : "none";
}

}  // namespace quor::jov
