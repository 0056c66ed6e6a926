// The clip catalogue's counts as the football workspace keeps them: what the catalogue sums up and the document's
// "animationBank" group, one record.
#pragma once

#include <cstdint>

namespace quor::jov {

/// Counts that summarise the clip catalogue, in the document's order.
struct AnimationBankSnapshot {
    std::uint32_t total_clips = 0;           ///< at most 100000
    std::uint32_t looped_clips = 0;          ///< at most 100000
    std::uint32_t contact_marked_clips = 0;  ///< at most 100000
    std::uint32_t families_count = 0;        ///< at most 10000
    std::uint32_t goalkeeper_clips = 0;      ///< at most 100000
    std::uint32_t celebration_clips = 0;     ///< at most 100000
    std::uint32_t locomotion_clips = 0;      ///< at most 100000

    friend bool operator==(const AnimationBankSnapshot&, const AnimationBankSnapshot&) = default;
};

}  // namespace quor::jov
