// The studio's wishes for the running game and the home club's look, as workspace records; the clip counts' record
// is the catalogue's own (jov/lab/animation_bank_snapshot.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/lab/animation_bank_snapshot.h"

namespace quor::jov {

/// How the studio wants the running game to play.
struct StudioBridgeSnapshot {
    std::int32_t game_speed_gear = 2;  ///< 1..4
    bool watch_mode = false;           ///< an AI-against-AI match
    bool skip_ceremony = false;
    std::string active_zavoni_category = "all";  ///< at most 32 bytes

    friend bool operator==(const StudioBridgeSnapshot&, const StudioBridgeSnapshot&) = default;
};

/// The home club's name, short code and colours ("#" and six hexadecimal digits).
struct ClubOverrideSnapshot {
    std::string club_name = "Castelmar";  ///< the first five-star sample club; at most 48 bytes
    std::string short_code = "CAS";       ///< its short code; 2 to 4 upper-case letters or digits
    std::string primary_hex = "#f5f5fa";
    std::string secondary_hex = "#1e3a8a";
    std::string accent_hex = "#2e5ce0";

    /// Exactly "#" and six hexadecimal digits of either case.
    static bool is_valid_hex_color(std::string_view text);
    /// Red, green and blue in 0..1; an invalid text gives (0.96, 0.96, 0.98).
    static std::array<float, 3> hex_to_rgb01(std::string_view text);
    /// Lower-case colour text; channels held to 0..1 (not finite: 0), rounded half away from zero.
    static std::string rgb01_to_hex(const std::array<float, 3>& rgb);

    friend bool operator==(const ClubOverrideSnapshot&, const ClubOverrideSnapshot&) = default;
};

/// ASCII letters and digits of the text, upper-cased, at most four; "JOV" when fewer than two remain.
std::string sanitize_short_code(std::string_view text);

}  // namespace quor::jov
