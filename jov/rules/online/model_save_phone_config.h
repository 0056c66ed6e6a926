// Open settings record of the model viewer, save and phone lab. The default member values are the preset
// "luxury-bus-showcase"; no field is checked on assignment (the evaluations fall back where a value is outside
// their tables). The record is also the lab's workspace group record: the table names each setting's group key
// (the web game's names), its read and write rules, the payload's keys and the page's editor hints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/president_phone.h"
#include "jov/rules/common/sample_names.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kModelSavePhonePresetIds{"luxury-bus-showcase", "match-player-back",
                                                                          "save-backup-recovery", "president-phone-zh"};
/// The model catalogue's categories.
inline constexpr std::string_view kModelViewerCategories[] = {"players", "goalkeepers", "referees",    "managers",
                                                              "goals",   "goalNets",    "clubVehicles"};
inline constexpr std::string_view kModelViewerViews[] = {"front", "back"};
/// The controls whose glyph the pre-match screen shows.
inline constexpr std::string_view kPreMatchGlyphControls[] = {"cross", "circle", "triangle", "square",
                                                              "start", "dpad",   "key"};

/// A model id: 1..36 ASCII letters, digits, "-" or "_".
bool is_model_viewer_id(std::string_view text);
/// A squad's team or player id: 1..32 ASCII letters, digits, "-" or "_".
bool is_squad_archive_id(std::string_view text);
/// A save slot: 1..28 ASCII letters, digits, "-" or "_".
bool is_save_slot_id(std::string_view text);

struct ModelViewerSavePhoneConfig {
    std::string preset_id = "luxury-bus-showcase";
    std::string model_category = "clubVehicles";
    std::string model_id = "club-bus-luxury";
    std::string model_view = "front";
    std::string squad_team_id{kSampleClubSquadId};
    std::string squad_player_id = "p10";
    std::string save_slot = "career";
    std::int32_t save_schema_version = 5;
    bool simulate_corrupt_primary = false;
    std::string phone_locale = "tr";
    std::string phone_app = "home";
    std::string contact_name = "Anka Spor";
    std::string pre_match_glyph = "cross";

    friend bool operator==(const ModelViewerSavePhoneConfig&, const ModelViewerSavePhoneConfig&) = default;
};

/// The settings' rows. The save audit recovers from the backup exactly when the primary is corrupted (every slot
/// and schema version writes a valid envelope first), so the group's "backupRecovered" is that switch, shown to
/// the game and never pulled back.
inline constexpr Field<ModelViewerSavePhoneConfig> kModelViewerSavePhoneConfigFields[] = {
    field<&ModelViewerSavePhoneConfig::preset_id>("presetId")
        .in_group("presetId", word(kModelSavePhonePresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&ModelViewerSavePhoneConfig::model_category>("modelCategory")
        .in_group("modelCategory", word(kModelViewerCategories))
        .in_payload(),
    field<&ModelViewerSavePhoneConfig::model_id>("modelId").in_group("modelId", word(&is_model_viewer_id)).in_payload(),
    field<&ModelViewerSavePhoneConfig::model_view>("modelView")
        .in_group("modelView", word(kModelViewerViews))
        .in_payload(),
    field<&ModelViewerSavePhoneConfig::squad_team_id>("squadTeamId")
        .in_group("squadTeamId", word(&is_squad_archive_id))
        .in_payload(),
    field<&ModelViewerSavePhoneConfig::squad_player_id>("squadPlayerId")
        .in_group("squadPlayerId", word(&is_squad_archive_id))
        .in_payload(),
    field<&ModelViewerSavePhoneConfig::save_slot>("saveSlot").in_group("saveSlot", word(&is_save_slot_id)).in_payload(),
    field<&ModelViewerSavePhoneConfig::save_schema_version>("saveSchemaVersion", limits(1, 99))
        .in_group("saveSchemaVersion", truncated_to_limits(), held_to_range())
        .in_payload(),
    field<&ModelViewerSavePhoneConfig::simulate_corrupt_primary>("simulateCorruptPrimary")
        .in_group("backupRecovered", on_off())
        .not_taken()
        .in_payload()
        .edited(check_box_hint("Simulate Corrupt Primary -> Backup Self-Heal",
                               "Bozuk Birincil Kayıt Yedekten Kurtarma Testi")),
    field<&ModelViewerSavePhoneConfig::phone_locale>("phoneLocale")
        .in_group("phoneLocale", word(kPhoneLocales))
        .in_payload()
        .edited(combo_hint("Phone Locale (4)", "Telefon Dili (4)")),
    field<&ModelViewerSavePhoneConfig::phone_app>("phoneApp")
        .in_group("phoneApp", word(kPresidentPhoneApps))
        .in_payload()
        .edited(combo_hint("Phone App (7)", "Telefon Uygulaması (7)")),
    field<&ModelViewerSavePhoneConfig::contact_name>("contactName"),
    field<&ModelViewerSavePhoneConfig::pre_match_glyph>("preMatchGlyph")
        .in_group("preMatchGlyph", word(kPreMatchGlyphControls))
        .in_payload(),
};

}  // namespace quor::jov
