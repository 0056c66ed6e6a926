/*
 * Replaces a formation or tutorial step id that has no exact, case-sensitive match in the header's
 * lists with a fixed fallback, so callers get a listed word back.
 */
#include "jov/rules/match_flow/live_match_runtime_config.h"

#include <algorithm>
#include <span>

namespace quor::jov {
namespace {

std::string listed_or(std::span<const std::string_view> words, std::string_view text, std::string_view fallback) {
    return std::string(std::find(words.begin(), words.end(), text) != words.end() ? text : fallback);
}

}  // namespace

std::string normalize_live_match_formation(std::string_view formation) {
    return listed_or(kLiveMatchRuntimeFormations, formation, "4-3-3");
}

std::string normalize_tutorial_step_id(std::string_view step_id) {
    return listed_or(kLiveMatchTutorialStepIds, step_id, "beat_defender");
}

}  // namespace quor::jov
