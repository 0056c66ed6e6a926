/*
 * Builds the live match address from the palette, whistle cue and announcer language, running each
 * through one local lookup with its own list and fallback.
 */
#include "jov/workspace_groups/match_audio_control_palette_route.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/presentation/match_audio_control_palette_fields.h"

namespace quor::jov {

std::string build_audio_palette_route(const MatchAudioControlPaletteConfig& group) {
    // Taking the words as a span lets the same lambda serve lists of different lengths. The
    // comparison is exact, so a word in another letter case gives the fallback.
    const auto listed_or = [](std::span<const std::string_view> words, const std::string& value,
                              std::string_view fallback) {
        return std::find(words.begin(), words.end(), value) != words.end() ? std::string_view(value) : fallback;
    };
    return "index.html#game?palette=" + detail::percent_encode(listed_or(kAudioPaletteIds, group.palette_id, "emerald")) +
           "&whistle=" + detail::percent_encode(listed_or(kRefereeWhistleCueIds, group.whistle_cue, "foul")) +
           "&lang=" + detail::percent_encode(listed_or(kAudioAnnouncerLangs, group.announcer_lang, "tr"));
}

}  // namespace quor::jov
