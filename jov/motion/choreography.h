// Scripted player-and-ball choreographies: value types, eases, ball modes, retime curve and durations.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// Shaping of a 0..1 progress value.
enum class ChoreoEase : std::uint8_t { Linear = 0, Smooth = 1, Out = 2 };

/// Where the ball is during a phase; values above Ground carry it at a body-relative offset.
enum class ChoreoBallMode : std::uint8_t {
    Free = 0, Ground = 1, HandR = 2, HandL = 3, BothHands = 4, FootR = 5, FootL = 6, Head = 7, Chest = 8
};

/// One point of the retime curve.
struct ChoreoRetimeKey {
    float t = 0.0f;    ///< normalised position in the sequence, 0..1
    float mul = 1.0f;  ///< speed multiplier there
    friend bool operator==(const ChoreoRetimeKey&, const ChoreoRetimeKey&) = default;
};

/// Rotation offset of one skeleton bone, degrees.
struct ChoreoBoneOffsetDeg {
    float x = 0.0f;  ///< about x
    float y = 0.0f;  ///< about y
    float z = 0.0f;  ///< about z
    friend bool operator==(const ChoreoBoneOffsetDeg&, const ChoreoBoneOffsetDeg&) = default;
};

/// One key of a channel; every value is optional and the key says only what it changes.
struct ChoreoChannelKey {
    float t = 0.0f;                ///< position inside the phase, 0..1
    std::optional<float> back;     ///< metres against the facing
    std::optional<float> side;     ///< metres along the (mirrored) right
    std::optional<float> y;        ///< metres above the anchor
    std::optional<float> rot;      ///< extra yaw, degrees
    std::optional<float> tilt;     ///< about the player's x axis, degrees
    std::optional<float> roll;     ///< about the player's z axis, degrees
    ChoreoEase ease = ChoreoEase::Linear;  ///< shaping of the segment ending here
    std::map<std::string, ChoreoBoneOffsetDeg> bones;  ///< bone offsets by bone name
    friend bool operator==(const ChoreoChannelKey&, const ChoreoChannelKey&) = default;
};

/// A keyed track of one scene element ("player", "ball" or any other name).
struct ChoreoChannel {
    std::string element = "player";     ///< element moved
    std::vector<ChoreoChannelKey> keys;  ///< any order; sorted by t when sampled
    friend bool operator==(const ChoreoChannel&, const ChoreoChannel&) = default;
};

/// Tween of one displacement over a phase.
struct ChoreoMoveTween {
    bool enabled = false;                  ///< whether it applies
    float from = 0.0f;                     ///< value at the phase start, metres
    float to = 0.0f;                       ///< value at the phase end, metres
    ChoreoEase ease = ChoreoEase::Smooth;  ///< shaping
    friend bool operator==(const ChoreoMoveTween&, const ChoreoMoveTween&) = default;
};

/// Extra offset of an attached ball in the player's frame, metres.
struct ChoreoBallOffset {
    float forward = 0.0f;  ///< along the facing
    float up = 0.0f;       ///< height
    float side = 0.0f;     ///< along the mirrored right
    friend bool operator==(const ChoreoBallOffset&, const ChoreoBallOffset&) = default;
};

/// One timed step of a sequence.
struct ChoreoPhase {
    std::string name = "phase_1";  ///< lab name
    std::string anim = "Idle";     ///< clip played
    float seconds = 1.0f;          ///< authored length at clip speed 1
    float speed = 1.0f;            ///< clip speed; its magnitude scales the duration
    bool loop = false;             ///< clip loops (data only)
    bool disabled = false;         ///< skipped: no time, never current
    ChoreoMoveTween move_back;     ///< backwards displacement from the anchor
    ChoreoMoveTween move_side;     ///< sideways displacement from the anchor
    ChoreoBallMode ball = ChoreoBallMode::Free;  ///< ball placement
    ChoreoBallOffset ball_offset;  ///< added to an attached ball's offset
    bool face_aim = true;          ///< data only
    std::vector<ChoreoChannel> channels;  ///< keyed tracks

    /// Duration in sequence seconds: 0 when disabled, else seconds / max(|speed|, 0.1) within 0.05..30.
    float effective_duration_sec() const;
    friend bool operator==(const ChoreoPhase&, const ChoreoPhase&) = default;
};

/// A whole choreography.
struct ChoreoSequence {
    std::string id = "ball_place_freekick";      ///< stable id
    std::string label = "Freekick Ball Placement";  ///< display title
    std::string type = "scene";                  ///< "scene" or "anim"
    std::vector<ChoreoPhase> phases;             ///< played in order
    std::vector<ChoreoRetimeKey> retime;         ///< retime curve in any order; empty = 1

    /// Sum of the phases' effective durations in phase order (32-bit).
    float total_duration_sec() const;
    /// Number of phases that are not disabled.
    std::size_t active_phase_count() const;
    /// Number of bone entries over all keys of all channels of all phases.
    std::size_t total_bone_keys() const;

    /// Ids of the five built-ins, in their fixed order.
    static std::vector<std::string> builtin_preset_ids();
    /// The built-in with that exact id; any other id gives "ball_place_freekick".
    static ChoreoSequence preset_by_id(std::string_view id);

    /// The QUORCHOREO1 document (sorted keys, two-space indent, no final newline); never throws.
    std::string to_json_pretty() const;
    /// The sequence read from a QUORCHOREO1 document; empty when the text is not accepted.
    static std::optional<ChoreoSequence> from_json(std::string_view text);

    friend bool operator==(const ChoreoSequence&, const ChoreoSequence&) = default;
};

/// Text id of an ease; values other than Smooth and Out give "linear".
std::string_view choreo_ease_id(ChoreoEase ease);
/// "smooth" → Smooth, "out" → Out, anything else Linear (exact, case-sensitive).
ChoreoEase choreo_ease_from_id(std::string_view id);
/// x clamped to 0..1 (NaN → 0), then shaped.
float apply_choreo_ease(float x, ChoreoEase ease);
/// Text id of a ball mode; values outside 1..8 give "free".
std::string_view choreo_ball_mode_id(ChoreoBallMode mode);
/// English or Turkish label; values outside 0..8 give "Free".
std::string_view choreo_ball_mode_label(ChoreoBallMode mode, bool turkish);
/// Ball mode of a text id ("hands" reads as HandR); anything else Free.
ChoreoBallMode choreo_ball_mode_from_id(std::string_view id);
/// True for the hand, foot, head and chest modes.
bool is_choreo_ball_attached(ChoreoBallMode mode);
/// Retime multiplier at normalised x: 1 without keys, else smoothstep segments clamped to 0.15..3.
float sample_choreo_retime_multiplier(const std::vector<ChoreoRetimeKey>& keys, float x);

/// File stem for a choreography id: bytes outside [A-Za-z0-9._-] become '_'; an empty or all-dot stem
/// becomes "custom_choreo". The id itself is never used as a path.
std::string choreo_file_stem(std::string_view id);
/// choreo_file_stem(id) + ".quorchoreo.json".
std::string choreo_file_name(std::string_view id);

}  // namespace quor::jov
