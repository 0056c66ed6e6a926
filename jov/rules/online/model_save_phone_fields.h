// The field rows of the model save phone lab's settings record (`model_save_phone_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/online/model_save_phone_config.h"

namespace quor::jov {

/// The settings' rows. The save audit recovers from the backup exactly when the primary is corrupted (every slot
/// and schema version writes a valid envelope first), so the group's "backupRecovered" is that switch, shown to
/// the game and never pulled back.
inline constexpr Field<ModelViewerSavePhoneConfig> kModelViewerSavePhoneConfigFields[] = {
    field<&ModelViewerSavePhoneConfig::preset_id>("presetId")
        .in_group(word(kModelSavePhonePresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&ModelViewerSavePhoneConfig::model_category>("modelCategory")
        .in_group(word(kModelViewerCategories))
        .in_payload(),
    field<&ModelViewerSavePhoneConfig::model_id>("modelId").in_group(word(&is_model_viewer_id)).in_payload(),
    field<&ModelViewerSavePhoneConfig::model_view>("modelView")
        .in_group(word(kModelViewerViews))
        .in_payload(),
    field<&ModelViewerSavePhoneConfig::squad_team_id>("squadTeamId")
        .in_group(word(&is_squad_archive_id))
        .in_payload(),
    field<&ModelViewerSavePhoneConfig::squad_player_id>("squadPlayerId")
        .in_group(word(&is_squad_archive_id))
        .in_payload(),
    field<&ModelViewerSavePhoneConfig::save_slot>("saveSlot").in_group(word(&is_save_slot_id)).in_payload(),
    field<&ModelViewerSavePhoneConfig::save_schema_version>("saveSchemaVersion", limits(1, 99))
        .in_group(truncated_to_limits(), held_to_range())
        .in_payload(),
    field<&ModelViewerSavePhoneConfig::simulate_corrupt_primary>("simulateCorruptPrimary")
        .in_group("backupRecovered", on_off())  // the page picks the row as "simulateCorruptPrimary"
        .computed()
        .in_payload()
        .edited(check_box_hint("Simulate Corrupt Primary -> Backup Self-Heal",
                               "Bozuk Birincil Kayıt Yedekten Kurtarma Testi")),
    field<&ModelViewerSavePhoneConfig::phone_locale>("phoneLocale")
        .in_group(word(kPhoneLocales))
        .in_payload()
        .edited(combo_hint("Phone Locale (4)", "Telefon Dili (4)")),
    field<&ModelViewerSavePhoneConfig::phone_app>("phoneApp")
        .in_group(word(kPresidentPhoneApps))
        .in_payload()
        .edited(combo_hint("Phone App (7)", "Telefon Uygulaması (7)")),
    field<&ModelViewerSavePhoneConfig::contact_name>("contactName"),
    field<&ModelViewerSavePhoneConfig::pre_match_glyph>("preMatchGlyph")
        .in_group(word(kPreMatchGlyphControls))
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kModelSavePhoneGroup = document_group<kModelViewerSavePhoneConfigFields>("modelSavePhone");

}  // namespace quor::jov
