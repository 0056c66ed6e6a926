/*
 * Runs a screen wipe as a small state machine that goes idle, cover, reveal and back to idle, with
 * the hold being the cover phase while `holding` is set. The trigger methods rewrite the phase,
 * timer and hold length together, `step` advances them by frame time, and `cover_alpha` only reads
 * the result. Two variant fields are kept: `selected_variant` is the place in the rotation,
 * `active_variant` the shape being shown. The methods here change the active shape only while
 * idle, so a running wipe keeps its shape to the end.
 */
#include "jov/match/broadcast_stinger.h"

#include <algorithm>

#include "engine/core/numeric.h"

namespace quor::jov {
namespace {

struct StingerVariantRow {
    std::string_view id;
    std::string_view en;
    std::string_view tr;
};
constexpr StingerVariantRow kStingerVariants[4] = {
    {"slash", "Diagonal Slash", "Çapraz Kesik (Slash)"},
    {"split", "Center Split", "Çift Bölme (Split)"},
    {"shutter", "Shutter Wipe", "Perde Deklanşör (Shutter)"},
    {"diamond", "Diamond Iris", "Elmas Açılım (Diamond)"},
};
constexpr float kStingerCoverSec = 0.3f;
constexpr float kStingerRevealSec = 0.38f;

// Values above 3 fall back to row 0, so the array is never read out of range.
const StingerVariantRow& stinger_row(std::uint8_t v) { return kStingerVariants[v > 3 ? 0 : v]; }

}  // namespace

std::string_view stinger_variant_id(std::uint8_t variant) { return stinger_row(variant).id; }
std::string_view stinger_variant_label_en(std::uint8_t variant) { return stinger_row(variant).en; }
std::string_view stinger_variant_label_tr(std::uint8_t variant) { return stinger_row(variant).tr; }

std::uint8_t stinger_variant_from_id(std::string_view id) {
    // Starts at 1 because row 0 and an unknown name both give 0.
    for (std::uint8_t i = 1; i < 4; ++i)
        if (kStingerVariants[i].id == id) return i;
    return 0;
}

std::string_view stinger_phase_id(std::uint8_t phase) {
    if (phase == 1) return "cover";
    if (phase == 2) return "reveal";
    return "idle";
}

// The mask gives 0..3 for negative seeds too: -1 gives 3.
BroadcastStingerDirector::BroadcastStingerDirector(std::int32_t seed)
    : active_variant(static_cast<std::uint8_t>(seed & 3)), selected_variant(seed & 3) {}

float BroadcastStingerDirector::cover_alpha() const {
    if (phase == static_cast<std::uint8_t>(StingerPhase::Cover)) return holding ? 1.0f : clamp_non_finite_low_f(progress, 0.0f, 1.0f);
    if (phase == static_cast<std::uint8_t>(StingerPhase::Reveal)) return 1.0f - clamp_non_finite_low_f(progress, 0.0f, 1.0f);
    return 0.0f;
}

std::uint8_t BroadcastStingerDirector::next_variant(std::string_view avoid_id) {
    // Widened to 64 bits so that adding 1 to INT32_MAX cannot overflow. A negative selection keeps
    // a negative remainder, for example -3 gives -2, which is stored as is but reported as 0.
    std::int32_t n = static_cast<std::int32_t>((static_cast<std::int64_t>(selected_variant) + 1) % 4);
    // With selection 0 and "split" to avoid, 1 matches and 2 is taken.
    if (!avoid_id.empty() && n >= 0 && stinger_variant_id(static_cast<std::uint8_t>(n)) == avoid_id) n = (n + 1) % 4;
    selected_variant = n;
    const auto shown = static_cast<std::uint8_t>(n < 0 ? 0 : n);
    // During a wipe only the rotation moves on; the shape on screen stays.
    if (phase == static_cast<std::uint8_t>(StingerPhase::Idle)) active_variant = shown;
    return shown;
}

void BroadcastStingerDirector::use_variant(std::uint8_t variant) {
    if (phase != static_cast<std::uint8_t>(StingerPhase::Idle)) return;
    active_variant = variant;
    selected_variant = variant;
}

void BroadcastStingerDirector::note_transition(std::int32_t kind) {
    if (kind < 0 || kind > 4) return;
    auto& c = transition_counts[static_cast<std::size_t>(kind)];
    if (c < INT32_MAX) ++c;
}

void BroadcastStingerDirector::trigger_cover_then_reveal(float hold, std::int32_t kind) {
    note_transition(kind);
    phase = static_cast<std::uint8_t>(StingerPhase::Cover);
    phase_elapsed_sec = 0.0f;
    progress = 0.0f;
    holding = false;
    hold_sec = clamp_non_finite_low_f(hold, 0.0f, 2.0f);
}

void BroadcastStingerDirector::trigger_instant_cut(std::int32_t kind) {
    note_transition(kind);
    // Must read the phase before the next line overwrites it.
    hold_sec = phase == static_cast<std::uint8_t>(StingerPhase::Cover) ? 0.14f : 0.18f;
    phase = static_cast<std::uint8_t>(StingerPhase::Cover);
    // Elapsed time, progress and `holding` are set as if the cover-in had ended, so the next step
    // goes straight to counting down the hold.
    phase_elapsed_sec = kStingerCoverSec;
    progress = 1.0f;
    holding = true;
}

void BroadcastStingerDirector::trigger_cover_ahead(std::int32_t id) {
    cover_ahead_id = id;
    note_transition(4);
    phase = static_cast<std::uint8_t>(StingerPhase::Cover);
    phase_elapsed_sec = 0.0f;
    hold_sec = 1.5f;
    progress = 0.0f;
    holding = false;
}

void BroadcastStingerDirector::reset_idle() {
    phase = static_cast<std::uint8_t>(StingerPhase::Idle);
    phase_elapsed_sec = 0.0f;
    hold_sec = 0.0f;
    progress = 0.0f;
    holding = false;
}

void BroadcastStingerDirector::step(float dt) {
    // The negated test also turns away a NaN frame time.
    if (!(dt > 0.0f) || phase == static_cast<std::uint8_t>(StingerPhase::Idle)) return;
    dt = std::min(dt, 0.1f);
    if (phase == static_cast<std::uint8_t>(StingerPhase::Cover)) {
        if (!holding) {
            phase_elapsed_sec += dt;
            progress = clamp_non_finite_low_f(phase_elapsed_sec / kStingerCoverSec, 0.0f, 1.0f);
            // Time past the end of the cover-in is dropped, not taken from the hold: 0.28 s plus a
            // 0.05 s frame starts the hold at its full length.
            if (phase_elapsed_sec >= kStingerCoverSec) {
                holding = true;
                progress = 1.0f;
            }
        } else {
            hold_sec -= dt;
            if (hold_sec <= 0.0f) {
                phase = static_cast<std::uint8_t>(StingerPhase::Reveal);
                holding = false;
                phase_elapsed_sec = 0.0f;
                progress = 0.0f;
            }
        }
    } else if (phase == static_cast<std::uint8_t>(StingerPhase::Reveal)) {
        phase_elapsed_sec += dt;
        progress = clamp_non_finite_low_f(phase_elapsed_sec / kStingerRevealSec, 0.0f, 1.0f);
        if (phase_elapsed_sec >= kStingerRevealSec) reset_idle();
    } else {
        // A phase value outside the enum ends in idle instead of sticking.
        reset_idle();
    }
}

}  // namespace quor::jov
