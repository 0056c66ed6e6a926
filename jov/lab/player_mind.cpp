/*
 * Keeps a player's mood as five small offsets around zero and turns it into adjusted decision
 * channels. Match events and team talks push the offsets within fixed ranges, and step_decay draws
 * them back towards zero as time passes. compile_effective_channels reads the current mood and
 * applies it to a copy of the base channels, so the base never accumulates mood. Resilience and
 * experience shape how hard events hit, and the state can be saved to and loaded from tagged JSON.
 */
#include "jov/lab/player_mind.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/lab/lab_config_reader.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"

namespace quor::jov {
namespace {

struct MindRange {
    float lo;
    float hi;
};
// All five ranges contain zero, which is why step_decay can shrink the values without clamping
// them again.
constexpr MindRange kConfidenceRange{-0.2f, 0.2f};
constexpr MindRange kStressRange{-0.1f, 0.25f};
constexpr MindRange kFocusRange{-0.15f, 0.15f};
constexpr MindRange kMomentumRange{-0.15f, 0.15f};
constexpr MindRange kAngerRange{0.0f, 0.3f};

float mind_clamp(float v, MindRange r) { return clamp_non_finite_low_f(v, r.lo, r.hi); }

// Stress has no column here, because apply_event derives its relief from the confidence gain.
struct PositiveMindRow {
    int event;
    float confidence;
    float focus;
    float momentum;
};
// No event number appears in both tables. Keep it so: the positive table is searched first and a
// match returns at once, so a shared number would never reach the negative one.
constexpr PositiveMindRow kPositiveMindRows[] = {
    {0, 0.11f, 0.05f, 0.10f}, {1, 0.05f, 0.03f, 0.06f}, {3, 0.09f, 0.06f, 0.07f},
    {6, 0.03f, 0.03f, 0.04f}, {8, 0.04f, 0.02f, 0.04f}, {13, 0.012f, 0.01f, 0.015f},
};

// There is no focus column; negative events leave focus as it is.
struct NegativeMindRow {
    int event;
    float confidence;
    float stress;
    float momentum;
    float anger;
};
constexpr NegativeMindRow kNegativeMindRows[] = {
    {2, -0.07f, 0.08f, -0.08f, 0.04f}, {4, -0.04f, 0.04f, -0.03f, 0.03f}, {5, -0.02f, 0.03f, -0.02f, 0.05f},
    {7, -0.03f, 0.04f, -0.04f, 0.03f}, {9, -0.03f, 0.03f, -0.03f, 0.05f}, {10, -0.02f, 0.05f, -0.02f, 0.07f},
    {11, 0.0f, 0.03f, -0.01f, 0.09f},  {12, -0.02f, 0.03f, -0.02f, 0.04f},
};

// Stops at 65535 instead of wrapping to 0.
std::uint16_t bump_memory(std::uint16_t count) { return count == UINT16_MAX ? count : static_cast<std::uint16_t>(count + 1); }

constexpr std::string_view kTeamTalkLabels[3][2] = {
    {"Encourage (+Confidence)", "Cesaretlendir (+Özgüven)"},
    {"Demand More (+Focus)", "Daha Fazlasını İste (+Odak)"},
    {"Calm Down (-Anger/Stress)", "Sakinleştir (-Öfke/Stres)"},
};

bool read_mind_number(const nlohmann::json& doc, const char* key, float& field, MindRange range, float missing) {
    return lab_detail::read_clamped_number(doc, key, field, range.lo, range.hi, missing);
}

}  // namespace

// Resilience and experience survive, as they describe the player and not the match.
void PlayerMindState::reset_match() {
    confidence = stress = focus = momentum = anger = 0.0f;
    positive_memories = negative_memories = 0;
}

// An event number found in neither table changes nothing. For resilience 0.8 and 60 caps, boost is
// 1.09 and vulnerability 1 - (0.125 + 0.28) = 0.595, so event 0 adds 0.12 confidence and event 2
// takes about 0.042. Caps stop helping at 120.
void PlayerMindState::apply_event(int event) {
    const float boost = 0.85f + 0.3f * resilience;
    const float vulnerability =
        1.0f - (0.25f * std::min(static_cast<float>(experience_caps) / 120.0f, 1.0f) + 0.35f * resilience);
    for (const auto& row : kPositiveMindRows) {
        if (row.event != event) continue;
        confidence = mind_clamp(confidence + row.confidence * boost, kConfidenceRange);
        // Relief uses the table value without the boost: event 0 lowers stress by 0.0385, so from
        // zero the third one in a row lands on the -0.1 floor.
        stress = mind_clamp(stress - 0.35f * row.confidence, kStressRange);
        focus = mind_clamp(focus + row.focus * boost, kFocusRange);
        momentum = mind_clamp(momentum + row.momentum * boost, kMomentumRange);
        positive_memories = bump_memory(positive_memories);
        return;
    }
    for (const auto& row : kNegativeMindRows) {
        if (row.event != event) continue;
        confidence = mind_clamp(confidence + row.confidence * vulnerability, kConfidenceRange);
        stress = mind_clamp(stress + row.stress * vulnerability, kStressRange);
        momentum = mind_clamp(momentum + row.momentum * vulnerability, kMomentumRange);
        anger = mind_clamp(anger + row.anger * vulnerability, kAngerRange);
        negative_memories = bump_memory(negative_memories);
        return;
    }
}

// The steps are fixed, unlike those of events, which scale with resilience and caps. Any kind
// other than 0 or 1 takes the calming branch.
void PlayerMindState::apply_team_talk(int kind) {
    if (kind == 0) {
        confidence = mind_clamp(confidence + 0.08f, kConfidenceRange);
        stress = mind_clamp(stress - 0.05f, kStressRange);
    } else if (kind == 1) {
        focus = mind_clamp(focus + 0.08f, kFocusRange);
        momentum = mind_clamp(momentum + 0.05f, kMomentumRange);
        stress = mind_clamp(stress + 0.04f, kStressRange);
    } else {
        anger = mind_clamp(anger - 0.14f, kAngerRange);
        stress = mind_clamp(stress - 0.09f, kStressRange);
        focus = mind_clamp(focus + 0.04f, kFocusRange);
    }
}

void PlayerMindState::step_decay(float dt) {
    // Rejects zero, negative and NaN steps; a negative one would make the mood grow.
    if (!(dt > 0.0f)) return;
    // Exponential decay makes the result independent of how time is split into steps, apart from
    // rounding. Confidence, stress and focus halve in about 15.4 units of dt, anger in 12.6 and
    // momentum in 10.7.
    const float slow = std::exp(-0.045f * dt);
    confidence *= slow;
    stress *= slow;
    focus *= slow;
    momentum *= std::exp(-0.065f * dt);
    anger *= std::exp(-0.055f * dt);
}

PlayerMindChannels PlayerMindState::compile_effective_channels(const PlayerMindChannels& base) const {
    PlayerMindChannels out = base;
    // Experience reaches its ceiling of 0.1 at 15 caps.
    const float xp = std::min(static_cast<float>(experience_caps) / 150.0f, 0.1f);
    const float c = confidence, s = stress, f = focus, m = momentum, a = anger;
    // Entry i belongs to channel i, so the order must match the channel order used by the carrier
    // decision. Experience raises channel 0 and, at half strength, lowers channel 3.
    const float deltas[5] = {
        0.9f * c - 0.8f * s + xp,
        0.7f * c + 0.6f * m - 0.4f * s,
        0.8f * f + 0.5f * m + 0.5f * a,
        1.45f * a + 0.35f * s - 0.5f * xp,
        0.6f * c + 0.5f * f - 0.5f * s,
    };
    constexpr float kWeightFloors[5] = {0.35f, 0.35f, 0.35f, 0.4f, 0.3f};
    for (int i = 0; i < 5; ++i) {
        MindSignal& ch = out.channels[static_cast<std::size_t>(i)];
        ch.level = clamp_non_finite_low_f(ch.level + deltas[i], 0.0f, 1.0f);
        // A channel with weight 0 would hide the mood, so a noticeable change lifts it to a floor;
        // larger weights stay. Confidence 0.2, no stress and 15 caps give channel 0 a change of
        // 0.28, turning level 0.5 with weight 0 into 0.78 with weight 0.35.
        if (std::fabs(deltas[i]) > 0.01f) ch.weight = std::max(ch.weight, kWeightFloors[i]);
    }
    return out;
}

std::string PlayerMindState::to_json_pretty() const {
    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = "QUORMIND1";
    doc["confidence"] = widened_or(confidence);
    doc["stress"] = widened_or(stress);
    doc["focus"] = widened_or(focus);
    doc["momentum"] = widened_or(momentum);
    doc["anger"] = widened_or(anger);
    doc["resilience"] = widened_or(resilience, 0.55);
    doc["experience_caps"] = experience_caps;
    doc["positive_memories"] = positive_memories;
    doc["negative_memories"] = negative_memories;
    return quor::detail::json_dump_pretty(doc, 0.0);
}

// Fields are written as they are read, so a failure part way leaves the earlier ones changed; load
// into a copy if that matters. A missing key takes the fixed value given here instead of keeping
// the current one. The memory counts are not read and stay as they are.
bool PlayerMindState::apply_json(std::string_view text) {
    const auto doc = lab_detail::parse_tagged_object(text, "QUORMIND1");
    if (!doc) return false;
    if (!read_mind_number(*doc, "confidence", confidence, kConfidenceRange, 0.0f)) return false;
    if (!read_mind_number(*doc, "stress", stress, kStressRange, 0.0f)) return false;
    if (!read_mind_number(*doc, "focus", focus, kFocusRange, 0.0f)) return false;
    if (!read_mind_number(*doc, "momentum", momentum, kMomentumRange, 0.0f)) return false;
    if (!read_mind_number(*doc, "anger", anger, kAngerRange, 0.0f)) return false;
    if (!read_mind_number(*doc, "resilience", resilience, MindRange{0.0f, 1.0f}, 0.55f)) return false;
    const auto caps = doc->find("experience_caps");
    if (caps == doc->end()) {
        experience_caps = 25;
    } else {
        if (!caps->is_number()) return false;
        const auto value = quor::detail::json_to_u64_saturating(*caps).value_or(0);
        // Limited before narrowing, so 70000 becomes 65535 instead of wrapping.
        experience_caps = static_cast<std::uint16_t>(std::min<std::uint64_t>(value, UINT16_MAX));
    }
    return true;
}

std::string_view team_talk_label(int kind, bool turkish) {
    // Must come before the table lookup, which has only three rows; the fallback is the same in
    // both languages.
    if (kind < 0 || kind > 2) return "Encourage";
    return kTeamTalkLabels[kind][turkish ? 1 : 0];
}

}  // namespace quor::jov
