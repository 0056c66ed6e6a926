// The field rows of the phone squads settings locker lab's settings record (`phone_squads_settings_locker_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_config.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// Every field in snapshot order, with the ranges the snapshot reader holds the numbers to.
// The group rows carry the web game's keys; the group holds the unread count, the rating, the chemistry and the
// trust to their ranges.
inline constexpr Field<PhoneSquadsSettingsLockerConfig> kPhoneSquadsSettingsLockerConfigFields[] = {
    field<&phone_locker_fields::C::preset_id>("presetId")
        .in_group(word(kPhoneSquadsSettingsLockerPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&phone_locker_fields::C::phone_locale>("phoneLocale")
        .in_group(word(kPhoneLocales))
        .in_payload()
        .edited(combo_hint("Phone language", "Telefon Dili", 0)),
    field<&phone_locker_fields::C::phone_active_app>("phoneActiveApp")
        .in_group(word(kPresidentPhoneApps))
        .in_payload()
        .edited(combo_hint("Active app", "Aktif Uygulama", 0)),
    field<&phone_locker_fields::C::club_name>("clubName"),
    field<&phone_locker_fields::C::phone_unread>("phoneUnread", limits(0, 999))
        .in_group(truncated_to_limits(), held_to_range())
        .edited(slider_hint("Unread notifications (>99 = 99+)", "Okunmamis Bildirim (>99 = 99+)", 0, 150)),
    field<&phone_locker_fields::C::phone_extra_count_1>("phoneExtraCount1", limits(0, 64)),
    field<&phone_locker_fields::C::phone_extra_count_2>("phoneExtraCount2", limits(0, 64)),
    field<&phone_locker_fields::C::phone_social_available>("phoneSocialAvailable").in_group(on_off()),
    field<&phone_locker_fields::C::post_is_player>("postIsPlayer"),
    field<&phone_locker_fields::C::post_is_match>("postIsMatch"),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::tactical_identity>("squadsTacticalIdentity")
        .in_group(word(kTacticalIdentities))
        .in_payload()
        .edited(combo_hint("Opponent tactical identity", "Rakip Taktik Kimlik", 0)),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::player_name>("squadsPlayerName"),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::player_position>("squadsPlayerPosition")
        .in_group(word(&is_squad_position_code)),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::player_ovr>("squadsPlayerOvr", limits(40, 99))
        .in_group(truncated_to_limits(), held_to_range())
        .edited(slider_hint("Opponent player OVR", "Rakip Oyuncu OVR", 40, 99)),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::view_mode>("squadsViewMode").in_group(word(kSquadViewModes)),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::sort_key>("squadsSortKey"),
    field<&phone_locker_fields::C::squads, &phone_locker_fields::S::extra_flag>("squadsExtraFlag"),
    field<&phone_locker_fields::C::settings_club_name>("settingsClubName"),
    field<&phone_locker_fields::C::home_shirt_hex>("settingsHomeShirtHex").in_group(hex_color_lowered()),
    field<&phone_locker_fields::C::home_shorts_hex>("settingsHomeShortsHex").in_group(hex_color_lowered()),
    field<&phone_locker_fields::C::settings_extra_hex>("settingsExtraHex"),
    field<&phone_locker_fields::C::kit_palette_changed>("kitPaletteChanged")
        .in_group("settingsPaletteChanged", on_off())  // the page picks the row as "kitPaletteChanged"
        .edited(check_box_hint("Kit palette changed (auto third kit)", "Forma Paleti Degisti (Oto 3. Forma)")),
    field<&phone_locker_fields::C::offline_ai_friendly>("offlineAiFriendly")
        .in_group("settingsOfflineAi", on_off())  // the page picks the row as "offlineAiFriendly"
        .edited(check_box_hint("Offline AI friendly", "Cevrimdisi AI Dostluk")),
    field<&phone_locker_fields::C::locker_extra_count>("lockerExtraCount", limits(0, 13)),
    // the page picks the row as "teamChemistry", the lab's audit document has locker.teamChemistry
    field<&phone_locker_fields::C::team_chemistry>("teamChemistry", limits(0, 100))
        .in_group("lockerTeamChemistry", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Locker room chemistry (%)", "Soyunma Odasi Kimyasi (%)", 0, 100)),
    // the page picks the row as "coachTrust", the lab's audit document has locker.coachTrust
    field<&phone_locker_fields::C::coach_trust>("coachTrust", limits(0, 100))
        .in_group("lockerCoachTrust", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Coach trust index (%)", "Hoca Guven Indeksi (%)", 0, 100)),
    field<&phone_locker_fields::C::team_morale>("teamMorale", limits(0, 100)),
    field<&phone_locker_fields::C::teammate_id>("teammateId")
        .in_group("lockerTeammateId", word(kLockerTeammateIds))  // the page picks the row as "teammateId"
        .edited(combo_hint("Locker room teammate", "Soyunma Odasi Arkadasi", 0)),
    field<&phone_locker_fields::C::pep_talk_delivered>("pepTalkDelivered"),
};

/// The lab's group in the workspace document.
inline constexpr auto kPhoneSquadsSettingsLockerGroup = document_group<kPhoneSquadsSettingsLockerConfigFields>("phoneSquadsSettingsLocker");

}  // namespace quor::jov
