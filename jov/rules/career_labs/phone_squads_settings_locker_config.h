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

namespace pssl_detail {
using C = PhoneSquadsSettingsLockerConfig;
using S = OpponentSquadsConfig;
}  // namespace pssl_detail

/// Every field in snapshot order, with the ranges the snapshot reader holds the numbers to.
inline constexpr Field<PhoneSquadsSettingsLockerConfig> kPsslConfigFields[] = {
    field<&pssl_detail::C::preset_id>("presetId"),
    field<&pssl_detail::C::phone_locale>("phoneLocale"),
    field<&pssl_detail::C::phone_active_app>("phoneActiveApp"),
    field<&pssl_detail::C::club_name>("clubName"),
    field<&pssl_detail::C::phone_unread>("phoneUnread", limits(0, 999)),
    field<&pssl_detail::C::phone_extra_count_1>("phoneExtraCount1", limits(0, 64)),
    field<&pssl_detail::C::phone_extra_count_2>("phoneExtraCount2", limits(0, 64)),
    field<&pssl_detail::C::phone_social_available>("phoneSocialAvailable"),
    field<&pssl_detail::C::post_is_player>("postIsPlayer"),
    field<&pssl_detail::C::post_is_match>("postIsMatch"),
    field<&pssl_detail::C::squads, &pssl_detail::S::tactical_identity>("squadsTacticalIdentity"),
    field<&pssl_detail::C::squads, &pssl_detail::S::player_name>("squadsPlayerName"),
    field<&pssl_detail::C::squads, &pssl_detail::S::player_position>("squadsPlayerPosition"),
    field<&pssl_detail::C::squads, &pssl_detail::S::player_ovr>("squadsPlayerOvr", limits(40, 99)),
    field<&pssl_detail::C::squads, &pssl_detail::S::view_mode>("squadsViewMode"),
    field<&pssl_detail::C::squads, &pssl_detail::S::sort_key>("squadsSortKey"),
    field<&pssl_detail::C::squads, &pssl_detail::S::extra_flag>("squadsExtraFlag"),
    field<&pssl_detail::C::settings_club_name>("settingsClubName"),
    field<&pssl_detail::C::home_shirt_hex>("homeShirtHex"),
    field<&pssl_detail::C::home_shorts_hex>("homeShortsHex"),
    field<&pssl_detail::C::settings_extra_hex>("settingsExtraHex"),
    field<&pssl_detail::C::kit_palette_changed>("kitPaletteChanged"),
    field<&pssl_detail::C::offline_ai_friendly>("offlineAiFriendly"),
    field<&pssl_detail::C::locker_extra_count>("lockerExtraCount", limits(0, 13)),
    field<&pssl_detail::C::team_chemistry>("teamChemistry", limits(0, 100)),
    field<&pssl_detail::C::coach_trust>("coachTrust", limits(0, 100)),
    field<&pssl_detail::C::team_morale>("teamMorale", limits(0, 100)),
    field<&pssl_detail::C::teammate_id>("teammateId"),
    field<&pssl_detail::C::pep_talk_delivered>("pepTalkDelivered"),
};

}  // namespace quor::jov
