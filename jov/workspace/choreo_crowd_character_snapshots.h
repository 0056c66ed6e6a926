// The choreography preview's state, the crowd's card stunt and the preview player's look, as workspace
// records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// The sequence loaded in the choreography player and how it plays.
struct ChoreographyWorkspaceSnapshot {
    std::string active_id = "ball_place_freekick";  ///< at most 64 bytes of [A-Za-z0-9_-]
    std::string type = "scene";                     ///< "scene" or "anim"
    std::string ball_mode = "ground";
    float speed_scale = 1.0f;  ///< 0.25..2.5
    std::int32_t side_sign = 1;  ///< 1 or -1
    bool loop = false;
    bool retime_enabled = true;
    std::uint32_t phase_count = 3;  ///< 1..32
    float duration_sec = 2.95f;     ///< 0.1..60

    /// Where the ball is held while the sequence plays.
    static constexpr std::string_view kBallModes[] = {"free",   "ground", "hand_r", "hand_l", "both_hands",
                                                      "foot_r", "foot_l", "head",   "chest"};

    /// One of kBallModes.
    static bool is_valid_ball_mode(std::string_view mode);
    /// 1..64 ASCII letters, digits, "-" and "_".
    static bool is_valid_id(std::string_view id);
    /// "anim", or "scene" for any other text.
    static std::string anim_or_scene(std::string_view type);
    /// -1 for a negative number, else 1.
    static int side_of(int sign);
    /// A ball mode of the list as it is, the older "hands" as the right hand, nothing for any other text.
    static std::string listed_ball_mode(std::string_view mode);

    friend bool operator==(const ChoreographyWorkspaceSnapshot&, const ChoreographyWorkspaceSnapshot&) = default;
};

/// The crowd's card stunt: lettering, pattern, wave mode, density and colours.
struct CrowdTifoSnapshot {
    std::string banner_code = "CAS";  ///< the first sample club's code; 1 to 6 upper-case letters and digits
    std::string pattern = "club_lettering";
    std::string wave_mode = "cheer_random";
    float density = 0.92f;  ///< 0.35..1
    std::string primary_hex = "#f5f5fa";
    std::string secondary_hex = "#1e3a8a";
    std::string accent_hex = "#f5cc38";
    std::string away_hex = "#dc242e";

    /// The card patterns.
    static constexpr std::string_view kPatterns[] = {"club_lettering", "vertical_stripes", "horizontal_bands",
                                                     "checker_mosaic", "center_crest",     "mexican_wave"};
    /// How the crowd waves the cards.
    static constexpr std::string_view kWaveModes[] = {"cheer_random", "mexican_wave", "synchronized", "calm"};

    /// One of kPatterns.
    static bool is_valid_pattern(std::string_view pattern);
    /// One of kWaveModes.
    static bool is_valid_wave_mode(std::string_view mode);

    friend bool operator==(const CrowdTifoSnapshot&, const CrowdTifoSnapshot&) = default;
};

/// Letters and digits of the text, upper-cased, at most six (empty when there are none).
std::string sanitize_banner_code(std::string_view text);

/// The preview player's look.
struct CharacterAppearanceSnapshot {
    std::string hair_style = "short";
    std::string beard_style = "none";
    std::string hair_hex = "#241914";
    std::string skin_hex = "#d8a47f";
    std::string boots_hex = "#18d4ff";
    float height_m = 1.81f;    ///< 1.65..2.06
    float build_width = 1.0f;  ///< 0.85..1.18
    std::uint32_t shirt_number = 10;  ///< 1..99

    /// The hair cuts. One more seven-letter cut of the web game is left out until its id is known (see the
    /// README).
    static constexpr std::string_view kHairStyles[] = {
        "bun",   "long",   "bald",   "buzz",   "fade",   "afro",    "short",    "crest",    "spiky",    "curly",
        "braid", "mohawk", "dreads", "mullet", "custom", "topknot", "ponytail", "receding", "curtains", "horseshoe"};
    /// The beards.
    static constexpr std::string_view kBeardStyles[] = {"none", "full", "heavy", "goatee", "stubble", "mustache"};

    /// One of kHairStyles.
    static bool is_valid_hair_style(std::string_view style);
    /// One of kBeardStyles.
    static bool is_valid_beard_style(std::string_view style);
    /// "character-studio.html?hair=…&beard=…&shirt=…" with the styles percent-encoded as stored.
    std::string build_character_studio_route() const;

    friend bool operator==(const CharacterAppearanceSnapshot&, const CharacterAppearanceSnapshot&) = default;
};

}  // namespace quor::jov
