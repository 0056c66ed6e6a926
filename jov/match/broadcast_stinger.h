// Timing core of the broadcast wipe played over a cut to or from a replay: four wipe shapes, the cover,
// hold and reveal phases against frame time, the overlay's cover opacity, and transition counts by kind.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quor::jov {

/// Wipe shapes: 0 slash, 1 split, 2 shutter, 3 diamond.
enum class StingerVariant : std::uint8_t { Slash = 0, Split = 1, Shutter = 2, Diamond = 3 };
/// 0 idle, 1 cover, 2 reveal.
enum class StingerPhase : std::uint8_t { Idle = 0, Cover = 1, Reveal = 2 };

std::string_view stinger_variant_id(std::uint8_t variant);
std::string_view stinger_variant_label_en(std::uint8_t variant);
std::string_view stinger_variant_label_tr(std::uint8_t variant);
/// 1 "split", 2 "shutter", 3 "diamond", 0 for anything else (case-sensitive).
std::uint8_t stinger_variant_from_id(std::string_view id);
/// "idle", "cover", "reveal" ("idle" for any other value).
std::string_view stinger_phase_id(std::uint8_t phase);

/// Cover-in 0.3 s, hold, reveal 0.38 s; frame time capped at 0.1 s per step.
struct BroadcastStingerDirector {
    std::uint8_t phase = 0;
    std::uint8_t active_variant = 0;
    std::int32_t selected_variant = 0;
    std::int32_t cover_ahead_id = -1;
    float phase_elapsed_sec = 0.0f;
    float hold_sec = 0.0f;
    float progress = 0.0f;
    bool holding = false;
    std::array<std::int32_t, 5> transition_counts{};

    /// Idle, both variants = seed AND 3.
    explicit BroadcastStingerDirector(std::int32_t seed = 0);
    /// Opacity of the cover for this frame, 0..1.
    float cover_alpha() const;
    /// Picks the following variant, skipping the one named by `avoid_id`; shown at once only when idle.
    std::uint8_t next_variant(std::string_view avoid_id);
    /// Chooses a variant (only when idle).
    void use_variant(std::uint8_t variant);
    /// Counts a transition of kind 0..4 (others are not counted).
    void note_transition(std::int32_t kind);
    /// Cover, hold for `hold` seconds (held to 0..2), reveal.
    void trigger_cover_then_reveal(float hold, std::int32_t kind);
    /// Covered at once, held 0.18 s (0.14 s when a cover was already running), then revealed.
    void trigger_instant_cut(std::int32_t kind);
    /// Cover with a 1.5 s hold ahead of a known cut; counts kind 4.
    void trigger_cover_ahead(std::int32_t id);
    /// Back to idle; variants, the cover-ahead id and the counters stay.
    void reset_idle();
    /// Advances one phase by dt (capped at 0.1 s).
    void step(float dt);
};

}  // namespace quor::jov
