/*
 * Maps enum values to text ids and back, shapes 0..1 progress, and derives durations, retime
 * multipliers and file names from plain choreography data. The functions share no mutable state:
 * each works from its arguments or its object, plus one constant table of ball modes. Sequence
 * totals are built from the per-phase duration, so its limits carry through to them. Unknown ids
 * and out-of-range enum values end in a default instead of an error.
 */
#include "jov/motion/choreography.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numeric.h"

namespace quor::jov {

namespace {

struct BallModeRow {
    std::string_view id;
    std::string_view label_en;
    std::string_view label_tr;
};

// The row index is the numeric value of ChoreoBallMode, so rows stay in enum order and the bound 8
// used below moves with the last row.
constexpr BallModeRow kBallModes[] = {
    {"free", "Free (Channel)", "Serbest (Kanal)"},
    {"ground", "Ground (Anchor)", "Yerde (Nokta)"},
    {"hand_r", "Right Hand", "Sağ Elde"},
    {"hand_l", "Left Hand", "Sol Elde"},
    {"both_hands", "Both Hands", "İki Elde"},
    {"foot_r", "Right Foot", "Sağ Ayakta"},
    {"foot_l", "Left Foot", "Sol Ayakta"},
    {"head", "Head", "Kafada"},
    {"chest", "Chest", "Göğüste"},
};

}  // namespace

float ChoreoPhase::effective_duration_sec() const {
    if (disabled) return 0.0f;
    // Only the magnitude of speed counts: 1.2 s at -0.85 lasts about 1.41 s. The 0.1 floor avoids
    // a division by zero and limits the stretch to tenfold.
    const float d = seconds / std::max(std::fabs(speed), 0.1f);
    return clamp_non_finite_low_f(d, 0.05f, 30.0f);
}

float ChoreoSequence::total_duration_sec() const {
    float total = 0.0f;
    for (const ChoreoPhase& p : phases) total += p.effective_duration_sec();
    return total;
}

std::size_t ChoreoSequence::active_phase_count() const {
    return static_cast<std::size_t>(
        std::count_if(phases.begin(), phases.end(), [](const ChoreoPhase& p) { return !p.disabled; }));
}

// Counts bone entries, not channel keys: the built-in strike swing gives 0 + 2 + 5 + 5 = 12.
std::size_t ChoreoSequence::total_bone_keys() const {
    std::size_t n = 0;
    for (const ChoreoPhase& p : phases)
        for (const ChoreoChannel& c : p.channels)
            for (const ChoreoChannelKey& k : c.keys) n += k.bones.size();
    return n;
}

std::string_view choreo_ease_id(ChoreoEase ease) {
    switch (ease) {
        case ChoreoEase::Smooth: return "smooth";
        case ChoreoEase::Out: return "out";
        default: return "linear";
    }
}

ChoreoEase choreo_ease_from_id(std::string_view id) {
    if (id == "smooth") return ChoreoEase::Smooth;
    if (id == "out") return ChoreoEase::Out;
    return ChoreoEase::Linear;
}

float apply_choreo_ease(float x, ChoreoEase ease) {
    // Clamping first keeps both curves within 0..1. At x = 0.25, Smooth gives 0.15625 and Out
    // gives 0.4375.
    x = clamp_non_finite_low_f(x, 0.0f, 1.0f);
    switch (ease) {
        case ChoreoEase::Smooth: return x * x * (3.0f - 2.0f * x);
        case ChoreoEase::Out: return 1.0f - (1.0f - x) * (1.0f - x);
        default: return x;
    }
}

std::string_view choreo_ball_mode_id(ChoreoBallMode mode) {
    const auto v = static_cast<std::uint8_t>(mode);
    return v <= 8 ? kBallModes[v].id : kBallModes[0].id;
}

std::string_view choreo_ball_mode_label(ChoreoBallMode mode, bool turkish) {
    const auto v = static_cast<std::uint8_t>(mode);
    if (v > 8) return "Free";
    return turkish ? kBallModes[v].label_tr : kBallModes[v].label_en;
}

ChoreoBallMode choreo_ball_mode_from_id(std::string_view id) {
    // An alias for reading only: the mode it gives is written back as "hand_r".
    if (id == "hands") return ChoreoBallMode::HandR;
    for (std::uint8_t v = 1; v <= 8; ++v)
        if (kBallModes[v].id == id) return static_cast<ChoreoBallMode>(v);
    return ChoreoBallMode::Free;
}

bool is_choreo_ball_attached(ChoreoBallMode mode) { return static_cast<std::uint8_t>(mode) > 1; }

float sample_choreo_retime_multiplier(const std::vector<ChoreoRetimeKey>& keys, float x) {
    if (keys.empty()) return 1.0f;
    // Sorts a copy, since keys may come in any order and the caller's list stays untouched; keys
    // with equal t keep their given order.
    std::vector<ChoreoRetimeKey> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ChoreoRetimeKey& a, const ChoreoRetimeKey& b) { return a.t < b.t; });
    x = clamp_non_finite_low_f(x, 0.0f, 1.0f);
    float result = sorted.back().mul;
    if (sorted.front().t >= x) {
        result = sorted.front().mul;
    } else {
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            // Two keys at the same t make a jump: x exactly there ends on the earlier key, and a
            // larger x starts from the later one.
            if (x <= sorted[i].t) {
                const ChoreoRetimeKey& a = sorted[i - 1];
                const ChoreoRetimeKey& b = sorted[i];
                float u = (x - a.t) / std::max(b.t - a.t, 0.0001f);
                u = clamp_non_finite_low_f(u, 0.0f, 1.0f);
                // With keys (0, 1.15) and (0.42, 0.48), x = 0.21 gives u = 0.5, s = 0.5 and a
                // multiplier of 0.815.
                const float s = u * u * (3.0f - 2.0f * u);
                result = a.mul + (b.mul - a.mul) * s;
                break;
            }
        }
    }
    return clamp_non_finite_low_f(result, 0.15f, 3.0f);
}

std::string choreo_file_stem(std::string_view id) {
    std::string stem;
    stem.reserve(id.size());
    bool only_dots = true;
    for (const char c : id) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                          c == '_' || c == '-';
        stem += keep ? c : '_';
        if (c != '.') only_dots = false;
    }
    // Stems made only of dots are replaced because "." and ".." name directories.
    if (stem.empty() || only_dots) return "custom_choreo";
    return stem;
}

std::string choreo_file_name(std::string_view id) { return choreo_file_stem(id) + ".quorchoreo.json"; }

}  // namespace quor::jov
