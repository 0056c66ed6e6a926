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
#include "jov/rules/common/field_table.h"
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

/// Every field in snapshot order, with the ranges the snapshot reader holds the numbers to.
// The group rows carry the web game's keys; the group holds the unread count, the rating, the chemistry and the
// trust to their ranges.
inline constexpr Field<PhoneSquadsSettingsLockerConfig> kPhoneSquadsSettingsLockerConfigFields[] = {
    field<&phone_locker_fields::C::preset_id>("presetId")
        .in_group("presetId", word(kPhoneSquadsSettingsLockerPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&phone_locker_fields::C::phone_locale>("phoneLocale")
        .in_group("phoneLocale", word(kPhoneLocales))
        .in_payload()
        .edited(combo_hint("Phone language", "Telefon Dili", 0)),
    field<&phone_locker_fields::C::phone_active_app>("phoneActiveApp")
        .in_group("phoneActiveApp", word(kPresidentPhoneApps))
        .in_payload()
        .edited(combo_hint("Active app", "Aktif Uygulama", 0)),
    field<&phone_locker_fields::C::club_name>("clubName"),
    field<&phone_locker_fields::C::phone_unread>("phoneUnread", limits(0, 999))
        .in_group("phoneUnread", truncated_to_limits(), held_to_range())
        .edited(slider_hint("Unread notifications (>99 = 99+)", "Okunmamis Bildirim (>99 = 99+)", 0, 150)),
    field<&phone_locker_fields::C::phone_extra_count_1>("phoneExtraCount1", limits(0, 64)),
    field<&phone_locker_fields::C::phone_extra_count_2>("phoneExtraCount2", limits(0, 64)),
    field<&phone_locker_fields::C::phone_social_available>("phoneSocialAvailable").in_group("phoneSocialAvailable", on_off()),
    field<&phone_locker_fields::C::post_is_player>("postIsPlayer"),
    field<&phone_locker_fields::C::post_is_match>("postIsMatch"),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::tactical_identity>("squadsTacticalIdentity")
        .in_group("squadsTacticalIdentity", word(kTacticalIdentities))
        .in_payload()
        .edited(combo_hint("Opponent tactical identity", "Rakip Taktik Kimlik", 0)),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::player_name>("squadsPlayerName"),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::player_position>("squadsPlayerPosition")
        .in_group("squadsPlayerPosition", word(&is_squad_position_code)),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::player_ovr>("squadsPlayerOvr", limits(40, 99))
        .in_group("squadsPlayerOvr", truncated_to_limits(), held_to_range())
        .edited(slider_hint("Opponent player OVR", "Rakip Oyuncu OVR", 40, 99)),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::view_mode>("squadsViewMode").in_group("squadsViewMode", word(kSquadViewModes)),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::sort_key>("squadsSortKey"),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::extra_flag>("squadsExtraFlag"),
    field<&phone_locker_fields::C::settings_club_name>("settingsClubName"),
    field<&phone_locker_fields::C::home_shirt_hex>("homeShirtHex").in_group("settingsHomeShirtHex", hex_color_lowered()),
    field<&phone_locker_fields::C::home_shorts_hex>("homeShortsHex").in_group("settingsHomeShortsHex", hex_color_lowered()),
    field<&phone_locker_fields::C::settings_extra_hex>("settingsExtraHex"),
    field<&phone_locker_fields::C::kit_palette_changed>("kitPaletteChanged")
        .in_group("settingsPaletteChanged", on_off())
        .edited(check_box_hint("Kit palette changed (auto third kit)", "Forma Paleti Degisti (Oto 3. Forma)")),
    field<&phone_locker_fields::C::offline_ai_friendly>("offlineAiFriendly")
        .in_group("settingsOfflineAi", on_off())
        .edited(check_box_hint("Offline AI friendly", "Cevrimdisi AI Dostluk")),
    field<&phone_locker_fields::C::locker_extra_count>("lockerExtraCount", limits(0, 13)),
    field<&phone_locker_fields::C::team_chemistry>("teamChemistry", limits(0, 100))
        .in_group("lockerTeamChemistry", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Locker room chemistry (%)", "Soyunma Odasi Kimyasi (%)", 0, 100)),
    field<&phone_locker_fields::C::coach_trust>("coachTrust", limits(0, 100))
        .in_group("lockerCoachTrust", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Coach trust index (%)", "Hoca Guven Indeksi (%)", 0, 100)),
    field<&phone_locker_fields::C::team_morale>("teamMorale", limits(0, 100)),
    field<&phone_locker_fields::C::teammate_id>("teammateId")
        .in_group("lockerTeammateId", word(kLockerTeammateIds))
        .edited(combo_hint("Locker room teammate", "Soyunma Odasi Arkadasi", 0)),
    field<&phone_locker_fields::C::pep_talk_delivered>("pepTalkDelivered"),
};

}  // namespace quor::jov
