// A lab player's short-lived mood (confidence, stress, focus, momentum, anger) pushed by match events
// and team talks, fading over time, folded into the five decision channels before each decision.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// One decision channel handed to a rule: level 0..1 and how much it may count.
struct MindSignal {
    float level = 0.0f;
    float weight = 0.0f;
    friend bool operator==(const MindSignal&, const MindSignal&) = default;
};

/// The five decision channels: 0 shot, 1 through ball, 2 (computed, unread), 3 foul risk, 4 dribble.
struct PlayerMindChannels {
    std::array<MindSignal, 5> channels{};
    friend bool operator==(const PlayerMindChannels&, const PlayerMindChannels&) = default;
};

/// Largest share of a utility that channels 0..4 may shift.
struct MindChannelCaps {
    std::array<float, 5> caps{};
};

/// Team talks of the modular lab.
enum class TeamTalkKind : std::uint8_t { Encourage = 0, DemandMore = 1, CalmDown = 2 };

/// Match events that move a mind; values above 13 are ignored.
enum class JovMindEvent : std::uint8_t {
    GoalScored = 0,
    PositiveSmall = 1,
    GoalConceded = 2,
    PositiveStrong = 3,
    ShotMissed = 4,
    NegativeMinor = 5,
    PositiveMinor = 6,
    NegativeSetback = 7,
    PositiveTackle = 8,
    NegativeDuel = 9,
    FoulCommitted = 10,
    Fouled = 11,
    CaughtOffside = 12,
    PassCompleted = 13,
};

/// The mood and its dampers; every value stays within its range after every change.
struct PlayerMindState {
    float confidence = 0.0f;   ///< -0.2..0.2
    float stress = 0.0f;       ///< -0.1..0.25
    float focus = 0.0f;        ///< -0.15..0.15
    float momentum = 0.0f;     ///< -0.15..0.15
    float anger = 0.0f;        ///< 0..0.3
    float resilience = 0.55f;  ///< 0..1
    std::uint16_t experience_caps = 25;
    std::uint16_t positive_memories = 0;
    std::uint16_t negative_memories = 0;

    /// Mood values and memory counts back to 0; resilience and experience stay.
    void reset_match();
    /// Applies event 0..13 (any larger value changes nothing).
    void apply_event(int event);
    /// Encourage, demand more, or calm down (any other value).
    void apply_team_talk(int kind);
    /// Fades the mood by dt seconds; nothing for dt <= 0.
    void step_decay(float dt);
    /// The base channels adjusted by the mood.
    PlayerMindChannels compile_effective_channels(const PlayerMindChannels& base) const;
    /// The "QUORMIND1" document (sorted keys, two-space indentation, no final newline).
    std::string to_json_pretty() const;
    /// Reads "QUORMIND1": a missing mood value reads 0, resilience 0.55, caps 25; the memory counts are
    /// not read. False without change for a wrong tag; false after a key of the wrong type.
    bool apply_json(std::string_view text);

    friend bool operator==(const PlayerMindState&, const PlayerMindState&) = default;
};

/// English or Turkish label of a team talk; any other value gives "Encourage".
std::string_view team_talk_label(int kind, bool turkish);

}  // namespace quor::jov
