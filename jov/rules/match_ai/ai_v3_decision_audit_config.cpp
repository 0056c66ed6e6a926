/*
 * Maps free text from the config onto fixed words, with one fallback for each kind of setting.
 * Matching is exact and case-sensitive, so a delivery of "Far" becomes "near".
 */
#include "jov/rules/match_ai/ai_v3_decision_audit_config.h"

#include <algorithm>
#include <iterator>

namespace quor::jov {
namespace {

// N comes from the list's own length, so a word added to kAiV3Deliveries or kAiV3Duties is
// accepted with no change here.
template <std::size_t N>
std::string listed_or(const std::string_view (&words)[N], std::string_view text, std::string_view otherwise) {
    return std::string(std::find(std::begin(words), std::end(words), text) != std::end(words) ? text : otherwise);
}

}  // namespace

std::string normalize_ai_v3_kick_context(std::string_view context) {
    return std::string(context == "fresh-reception" ? context : std::string_view("match-history"));
}

std::string normalize_ai_v3_shot_role(std::string_view role) {
    return std::string(role == "teammate" || role == "ignored-teammate" ? role : std::string_view("shooter"));
}

std::string normalize_ai_v3_delivery(std::string_view delivery) { return listed_or(kAiV3Deliveries, delivery, "near"); }

std::string normalize_ai_v3_duty(std::string_view duty) { return listed_or(kAiV3Duties, duty, "runner"); }

}  // namespace quor::jov
