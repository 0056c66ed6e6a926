// Facial morph rig: the 122 engine morph channels, one weight per channel and four face presets.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quor::jov {

/// Number of engine morph channels.
inline constexpr int kMorphChannelCount = 122;
/// Morph basis version reported by the audits.
inline constexpr int kMorphBasisVersion = 23;

/// The 122 channel names in index order.
const std::array<std::string_view, kMorphChannelCount>& all_engine_morph_channels();
/// Index of the channel with exactly that name, or −1.
int engine_morph_channel_index(std::string_view name);

/// Channel weights and the facial preset that produced them.
struct FacialMorphRigState {
    std::string preset = "neutral";                 ///< facial preset last applied
    std::array<float, kMorphChannelCount> weights{};  ///< weights in table order

    /// All weights 0, preset "neutral".
    void reset();
    /// Stores min(value, 1) then max(…, −1) (NaN → 1) for a known name; false for an unknown one.
    bool set_channel(std::string_view name, float value);
    /// The weight, or 0 for an unknown name.
    float get_channel(std::string_view name) const;
    /// Channels whose absolute weight is at least threshold.
    int active_channel_count(float threshold) const;
    /// Resets, then applies "goal_roar", "veteran_jaw", "youth_prodigy" or "focused_athlete".
    void apply_preset(std::string_view id);
};

}  // namespace quor::jov
