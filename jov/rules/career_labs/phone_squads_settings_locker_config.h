// Open settings record of the president phone, opponent squads, career settings and locker room lab. The
// default member values are the preset "phone-squads-settings-locker-ok"; the field table gives the ranges
// the snapshot reader holds the numbers to (the record itself keeps whatever it is given).
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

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

/// Every field in snapshot order, with the ranges the snapshot reader holds the numbers to.
inline constexpr Field<PhoneSquadsSettingsLockerConfig> kPhoneSquadsSettingsLockerConfigFields[] = {
    field<&phone_locker_fields::C::preset_id>("presetId"),
    field<&phone_locker_fields::C::phone_locale>("phoneLocale"),
    field<&phone_locker_fields::C::phone_active_app>("phoneActiveApp"),
    field<&phone_locker_fields::C::club_name>("clubName"),
    field<&phone_locker_fields::C::phone_unread>("phoneUnread", limits(0, 999)),
    field<&phone_locker_fields::C::phone_extra_count_1>("phoneExtraCount1", limits(0, 64)),
    field<&phone_locker_fields::C::phone_extra_count_2>("phoneExtraCount2", limits(0, 64)),
    field<&phone_locker_fields::C::phone_social_available>("phoneSocialAvailable"),
    field<&phone_locker_fields::C::post_is_player>("postIsPlayer"),
    field<&phone_locker_fields::C::post_is_match>("postIsMatch"),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::tactical_identity>("squadsTacticalIdentity"),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::player_name>("squadsPlayerName"),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::player_position>("squadsPlayerPosition"),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::player_ovr>("squadsPlayerOvr", limits(40, 99)),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::view_mode>("squadsViewMode"),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::sort_key>("squadsSortKey"),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::extra_flag>("squadsExtraFlag"),
    field<&phone_locker_fields::C::settings_club_name>("settingsClubName"),
    field<&phone_locker_fields::C::home_shirt_hex>("homeShirtHex"),
    field<&phone_locker_fields::C::home_shorts_hex>("homeShortsHex"),
    field<&phone_locker_fields::C::settings_extra_hex>("settingsExtraHex"),
    field<&phone_locker_fields::C::kit_palette_changed>("kitPaletteChanged"),
    field<&phone_locker_fields::C::offline_ai_friendly>("offlineAiFriendly"),
    field<&phone_locker_fields::C::locker_extra_count>("lockerExtraCount", limits(0, 13)),
    field<&phone_locker_fields::C::team_chemistry>("teamChemistry", limits(0, 100)),
    field<&phone_locker_fields::C::coach_trust>("coachTrust", limits(0, 100)),
    field<&phone_locker_fields::C::team_morale>("teamMorale", limits(0, 100)),
    field<&phone_locker_fields::C::teammate_id>("teammateId"),
    field<&phone_locker_fields::C::pep_talk_delivered>("pepTalkDelivered"),
};

}  // namespace quor::jov
