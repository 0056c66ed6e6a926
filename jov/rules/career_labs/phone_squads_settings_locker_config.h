// Open settings record of the president phone, opponent squads, career settings and locker room lab. The
// default member values are the preset "phone-squads-settings-locker-ok"; the field table gives the ranges
// the snapshot reader holds the numbers to (the record itself keeps whatever it is given). The record is also the
// lab's workspace group record: the table names each setting's group key (the web game's names), its read and write
// rules, the payload's keys and the page's editor hints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/club_words.h"
#include "jov/rules/common/president_phone.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kPhoneSquadsSettingsLockerPresetIds{
    "phone-squads-settings-locker-ok", "phone-badge99-kit-clash-blocked", "all-white-classic-auto-third-kit",
    "locker-risk-pep-talk-es-phone"};
inline constexpr std::string_view kSquadViewModes[] = {"list", "pitch"};
/// The teammates the locker rules know: the captain, the winger, the goalkeeper and the playmaker.
inline constexpr std::string_view kLockerTeammateIds[] = {"captain_tessun", "winger_ostav", "keeper_quendo",
                                                          "playmaker_lirbo"};

/// True for a squad position code: two or three ASCII capital letters ("CF", "CDM").
constexpr bool is_squad_position_code(std::string_view code) {
    if (code.size() < 2 || code.size() > 3) return false;
    for (const char c : code)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

/// The opponent squads screen.
struct OpponentSquadsConfig {
    std::string tactical_identity = "pressing";
    std::string player_name = "Emirhan Jr";  ///< the selected opponent player
    std::string player_position = "CF";
    std::int32_t player_ovr = 82;
    std::string view_mode = "pitch";    ///< "pitch" or "list"; carried only
    std::string sort_key = "ovr-desc";  ///< carried only
    bool extra_flag = true;             ///< carried only

    friend bool operator==(const OpponentSquadsConfig&, const OpponentSquadsConfig&) = default;
};

struct PhoneSquadsSettingsLockerConfig {
    std::string preset_id = "phone-squads-settings-locker-ok";  ///< id of the preset last applied
    std::string phone_locale = "tr";                            ///< "tr", "en", "es" or "zh"
    std::string phone_active_app = "home";
    std::string club_name = "Anadolu SK";  ///< whose initials the phone shows
    std::int32_t phone_unread = 12;
    std::int32_t phone_extra_count_1 = 14;  ///< carried only
    std::int32_t phone_extra_count_2 = 10;  ///< carried only
    bool phone_social_available = true;     ///< carried only
    bool post_is_player = false;
    bool post_is_match = false;
    OpponentSquadsConfig squads;
    std::string settings_club_name = "Anadolu SK";
    std::string home_shirt_hex = "#1e3a8a";
    std::string home_shorts_hex = "#ffffff";
    std::string settings_extra_hex = "#f8fafc";  ///< carried only
    bool kit_palette_changed = false;            ///< triggers the automatic third kit
    bool offline_ai_friendly = false;            ///< carried only
    std::int32_t locker_extra_count = 0;         ///< carried only
    std::int32_t team_chemistry = 84;
    std::int32_t coach_trust = 92;
    std::int32_t team_morale = 80;
    std::string teammate_id = "captain_tessun";
    bool pep_talk_delivered = false;

    friend bool operator==(const PhoneSquadsSettingsLockerConfig&, const PhoneSquadsSettingsLockerConfig&) = default;
};

namespace phone_locker_fields {
using C = PhoneSquadsSettingsLockerConfig;
using S = OpponentSquadsConfig;
}  // namespace phone_locker_fields

}  // namespace quor::jov
