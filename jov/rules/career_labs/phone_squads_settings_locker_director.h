// Director of the president phone, opponent squads, career settings and locker room lab: one open settings
// record, four presets, its rules and three actions, four summaries, the "QUORPSSL1" audit, the "PSSL1"
// snapshot and the scene preview.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/career_labs/phone_squads_settings_locker_config.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_fields.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_summaries.h"
#include "jov/rules/common/config_director.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// The audit: the four summaries and whether they pass the lab's checks.
struct PhoneSquadsSettingsLockerAuditReport {
    std::string format = "QUORPSSL1";
    std::int32_t wave = 116;
    std::int32_t total_source_lines_ported = 3238;
    std::string preset_id;
    PhoneSummary phone;
    OpponentSquadsSummary squads;
    PsslSettingsSummary settings;
    PsslLockerSummary locker;
    bool all_checks_passed = false;
};

class PhoneSquadsSettingsLockerDirector
    : public ConfigDirector<PhoneSquadsSettingsLockerDirector, PhoneSquadsSettingsLockerConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovPhoneSquadsSettingsLocker3D";
    /// Magic tag of the binary snapshot.
    static constexpr std::string_view kSnapshotMagic = "PSSL1";

    /// On the default preset.
    PhoneSquadsSettingsLockerDirector() = default;

    /// The presets in button order; the first is the default.
    static std::span<const PhoneSquadsSettingsLockerConfig> preset_rows();

    // Rules.
    /// "tr", "en", "es", "zh-CN" for the four phone locales; "tr" for anything else.
    static std::string resolve_phone_intl_locale(std::string_view locale);
    /// Up to two upper-cased initials of the blank-separated words; "JOV" without words.
    static std::string format_phone_initials(std::string_view name);
    /// "" for none, the count up to 99, "99+" above.
    static std::string format_phone_badge(std::int32_t unread);
    static std::string classify_phone_post_kind(bool player_post, bool match_post);
    static std::string default_formation_for_identity(std::string_view identity);
    static std::string format_opponent_short_name(std::string_view name);
    static std::string classify_position_group(std::string_view position);
    static std::string classify_ovr_tier(std::int32_t ovr);
    /// "#RRGGBB" or "RRGGBB" (blanks around allowed) as 0xRRGGBB; `fallback` for anything else.
    static std::uint32_t parse_hex_color_to_u32(std::string_view text, std::uint32_t fallback);
    static bool has_home_kit_color_clash(std::string_view shirt, std::string_view shorts);
    static std::string classify_locker_chemistry_tier(std::int32_t chemistry);
    static std::int32_t compute_teammate_bond_level(std::string_view teammate_id, std::int32_t chemistry);

    // Actions.
    /// Clears the unread count; false when there was none.
    bool mark_all_phone_notifications_read();
    /// Chemistry and morale +5 (at most 100), pep talk delivered; always true.
    bool deliver_locker_pep_talk();
    /// Flips the kit palette change and returns its new value.
    bool toggle_settings_kit_palette_change();

    PhoneSummary active_phone_summary() const;
    OpponentSquadsSummary active_squads_summary() const;
    PsslSettingsSummary active_settings_summary() const;
    PsslLockerSummary active_locker_summary() const;

    PhoneSquadsSettingsLockerAuditReport run_audit() const;
    /// The "QUORPSSL1" document (keys sorted, no final line break).
    std::string run_audit_json() const;

    /// The config's snapshot: its field table and tag.
    static constexpr const auto& kConfigFields = kPhoneSquadsSettingsLockerConfigFields;
    static constexpr ConfigSnapshot kSnapshot = tagged_snapshot(kSnapshotMagic, 256);

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string phone_squads_settings_locker_audit_document(std::string_view preset_id) {
    return audit_document<PhoneSquadsSettingsLockerDirector>(preset_id);
}

}  // namespace quor::jov
