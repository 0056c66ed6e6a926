// The lab's teams (eleven rated player profiles with decision channels and minds, three built-in
// sample squads) and the explainable ball-carrier decision with its "QUORAICFG1" weights.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "jov/lab/player_mind.h"

namespace quor::jov {

/// Position group: 0 goalkeeper, 1 defender, 2 midfielder, 3 forward.
enum class PlayerRole : std::uint8_t { Goalkeeper = 0, Defender = 1, Midfielder = 2, Forward = 3 };

/// One lab player.
struct PlayerProfile {
    std::string name;
    std::uint8_t shirt = 10;
    std::uint8_t role = 2;  ///< PlayerRole value
    std::uint8_t overall = 75;
    std::uint8_t pace = 75;
    std::uint8_t shooting = 72;
    std::uint8_t passing = 75;
    std::uint8_t defending = 68;  ///< carried; the lab rules do not read it
    PlayerMindChannels channels = default_channels();
    PlayerMindState mind;

    /// Every level 0.5 with weight 0.
    static PlayerMindChannels default_channels();
};

/// A club's eleven in line-up order.
struct ClubSquad {
    std::string name;
    std::string short_code;
    std::uint8_t stars = 3;
    Vec3 kit_color{0.96f, 0.96f, 0.98f};
    Vec3 gk_kit_color{0.18f, 0.36f, 0.88f};
    std::array<PlayerProfile, 11> players{};

    /// Mean overall rating of the eleven.
    float average_overall() const;

    /// The first five-star sample squad.
    static ClubSquad castelmar_5star();
    /// The second five-star sample squad.
    static ClubSquad fc_corvana_5star();
    /// The one-star lower-division sample squad.
    static ClubSquad lowmere_1star();
    /// The sample squad of that exact name ("Castelmar", "FC Corvana", "Lowmere"), or none.
    static std::optional<ClubSquad> sample_named(std::string_view name);
};

/// A squad player's label: the club code, " #" and the shirt number ("KRT #9").
std::string squad_player_label(std::string_view short_code, std::uint8_t shirt);

/// How a scene names a squad's player: the label, then a space and the player's own name when there is one. A label
/// of the club's at the front of the name (a catalogue club's players are named by their label) is not repeated,
/// however often it stands there, so a name read back from a workspace that already shows it is not shown twice.
std::string squad_player_display_name(std::string_view short_code, const PlayerProfile& player);

/// Tunable weights of the carrier decision.
struct AiDecisionWeights {
    float shot_max_dist_m = 28.0f;
    float shot_base_bias = 0.52f;
    float pass_progress_weight = 0.45f;
    float pass_openness_weight = 0.38f;
    float dribble_space_weight = 0.42f;
    float through_ball_bonus = 0.14f;
    float mind_influence_scale = 1.0f;

    /// The "QUORAICFG1" document (sorted keys, two-space indentation, no final newline).
    std::string to_json_pretty() const;
    /// Reads "QUORAICFG1", each key clamped, a missing key keeping its value; false without change for a
    /// wrong tag, false after a key of the wrong type with the keys before it applied.
    bool apply_json(std::string_view text);

    friend bool operator==(const AiDecisionWeights&, const AiDecisionWeights&) = default;
};

/// What the carrier does.
enum class AiActionKind : std::uint8_t { Shoot = 0, Pass = 1, ThroughBall = 2, Dribble = 3, Clear = 4 };

/// "SHOOT", "PASS", "THROUGH BALL", "DRIBBLE", "CLEAR"; any other value gives "PASS".
std::string_view ai_action_label(int action);

/// The chosen option with its score and explanation.
struct CarrierDecision {
    std::uint8_t action = 1;  ///< AiActionKind value
    std::int32_t carrier = 0;
    std::int32_t target = -1;
    Vec3 aim;
    float utility = 0.0f;
    float mind_delta = 0.0f;
    std::string explanation;  ///< at most 195 bytes
};

/// Scores shot, passes and dribble for the carrier from the 22 positions; reads only.
CarrierDecision evaluate_carrier_decision(int carrier, bool carrier_home, const PlayerProfile& profile,
                                          const std::array<Vec3, 22>& positions, const AiDecisionWeights& weights,
                                          const MindChannelCaps& caps);

}  // namespace quor::jov
