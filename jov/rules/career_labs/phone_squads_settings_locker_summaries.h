// What the phone, squads, settings and locker room lab shows: four records computed from its settings, and
// their field tables as the "QUORPSSL1" document writes them.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

// Filled by `active_phone_summary`, which leaves `app_count` at its initial value.
struct PhoneSummary {
    std::string intl_locale, badge_text, club_initials, post_kind;
    // True from 100 unread on, the point where the badge text becomes "99+".
    bool badge_capped = false;
    std::int32_t app_count = 7;
};

// `short_name` may be empty when the player has no name; the other three texts always get a value
// from their rules.
struct OpponentSquadsSummary {
    std::string default_formation, short_name, position_group, ovr_tier;
    std::int32_t search_debounce_ms = 150;
};

struct PsslSettingsSummary {
    // Packed as 0xRRGGBB; 0 stands both for black and for a text that could not be parsed.
    std::uint32_t home_shirt_rgb = 0;
    // `save_allowed` is true only with a valid name length and no clash; the third kit flag does
    // not affect it.
    bool home_kit_clash = false, name_length_valid = false, save_allowed = false, auto_third_kit_triggered = false;
    std::int32_t sidebar_links = 12;
};

struct PsslLockerSummary {
    std::string chemistry_tier;
    // The rule yields 30 to 100, so the initial 0 marks an unfilled record and would fail the
    // audit.
    std::int32_t captain_bond_level = 0;
    bool set_piece_perk_unlocked = false, vice_captain_perk_unlocked = false;
    std::int32_t teammate_count = 4;
};

// The audit adds "locale", "activeApp" and "unreadNotifications" to the same object, so no row
// here may use those keys.
inline constexpr Field<PhoneSummary> kPhoneSquadsSettingsLockerPhoneFields[] = {
    field<&PhoneSummary::intl_locale>("intlLocale"),
    field<&PhoneSummary::badge_text>("badgeText"),
    field<&PhoneSummary::club_initials>("clubInitials"),
    field<&PhoneSummary::post_kind>("postKind"),
    field<&PhoneSummary::badge_capped>("badgeCapped"),
    field<&PhoneSummary::app_count>("appCount"),
};

inline constexpr Field<OpponentSquadsSummary> kPhoneSquadsSettingsLockerSquadsFields[] = {
    field<&OpponentSquadsSummary::default_formation>("defaultFormation"),
    field<&OpponentSquadsSummary::short_name>("shortName"),
    field<&OpponentSquadsSummary::position_group>("positionGroup"),
    field<&OpponentSquadsSummary::ovr_tier>("ovrTier"),
    field<&OpponentSquadsSummary::search_debounce_ms>("searchDebounceMs"),
};

// The only one of the four tables whose object gets no extra settings in the audit.
inline constexpr Field<PsslSettingsSummary> kPhoneSquadsSettingsLockerSettingsFields[] = {
    field<&PsslSettingsSummary::home_shirt_rgb>("homeShirtRgb"),
    field<&PsslSettingsSummary::home_kit_clash>("homeKitClash"),
    field<&PsslSettingsSummary::name_length_valid>("nameLengthValid"),
    field<&PsslSettingsSummary::save_allowed>("saveAllowed"),
    field<&PsslSettingsSummary::auto_third_kit_triggered>("autoThirdKitTriggered"),
    field<&PsslSettingsSummary::sidebar_links>("sidebarLinks"),
};

// "teamChemistry" and "coachTrust" are added beside these rows from the settings.
inline constexpr Field<PsslLockerSummary> kPhoneSquadsSettingsLockerLockerFields[] = {
    field<&PsslLockerSummary::chemistry_tier>("chemistryTier"),
    field<&PsslLockerSummary::captain_bond_level>("captainBondLevel"),
    field<&PsslLockerSummary::set_piece_perk_unlocked>("setPiecePerkUnlocked"),
    field<&PsslLockerSummary::vice_captain_perk_unlocked>("viceCaptainPerkUnlocked"),
    field<&PsslLockerSummary::teammate_count>("teammateCount"),
};

}  // namespace quor::jov
