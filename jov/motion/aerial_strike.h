// Procedural aerial strike frames (volleys, scissor and bicycle kicks, headers), in 32-bit floats.
#pragma once

#include <cstdint>
#include <string_view>

namespace quor::jov {

/// Kind of aerial strike; values outside 0..4 read as a volley for ids.
enum class AerialStrikeKind : std::uint8_t { Volley = 0, HalfVolley = 1, Scissor = 2, Bicycle = 3, Header = 4 };

/// Shape weights w1..w5, each meant for 0..1.
struct AerialStrikeShape {
    float w1 = 0.5f;   ///< volley/header weight 1
    float w2 = 0.5f;   ///< volley weight 2
    float w3 = 0.5f;   ///< header weight 3
    float w4 = 0.25f;  ///< unused by the evaluation
    float w5 = 0.25f;  ///< volley/header weight 5
};

/// One evaluated frame of a strike.
struct AerialStrikeFrame {
    AerialStrikeKind kind = AerialStrikeKind::Volley;  ///< kind evaluated
    float progress = 0.0f;          ///< progress after limiting to 0..1
    float contact_progress = 0.0f;  ///< contact point of the kind
    float hip_lift_ratio = 0.0f;    ///< hip lift, dimensionless
    float neck_pitch = 0.0f;        ///< degrees
    float torso_pitch = 0.0f;       ///< degrees
    float thigh_lift = 0.0f;        ///< degrees
    std::int32_t active_bone_count = 0;  ///< 13, 10 or 15
};

/// Id of a kind; values outside 0..4 give "volley".
std::string_view aerial_strike_kind_id(AerialStrikeKind kind);
/// Kind of an id; any other text (including "volley") gives Volley.
AerialStrikeKind aerial_strike_kind_from_id(std::string_view id);
/// Contact progress of a kind (0.39 outside 0..4).
float aerial_strike_contact_progress(AerialStrikeKind kind);
/// The frame at progress (NaN → 1) with power (volleys only) and shape.
AerialStrikeFrame evaluate_aerial_strike_frame(AerialStrikeKind kind, float progress, float power,
                                               const AerialStrikeShape& shape);

}  // namespace quor::jov
