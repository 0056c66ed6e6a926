// Director of the model/save/phone lab: the 24-model viewer with its route hash, the squad browser hash,
// the save envelope with its backup, and the club president's phone; four presets, a scene preview and
// the "QUORMODELPHONE1" audit document.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/online/model_catalogue.h"
#include "jov/rules/online/model_save_phone_config.h"
#include "jov/rules/online/model_save_phone_fields.h"
#include "jov/rules/online/save_envelope.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// The audit's "modelViewer" block.
struct ModelViewerSummary {
    std::string canonical_hash;
    std::uint32_t catalog_count = 0;
    std::string category;
    std::uint32_t category_count = 0;
    std::string category_slug;
    std::string model_id;
    std::string view;
};

/// The audit's "presidentPhone" block.
struct PresidentPhoneSummary {
    std::string app;
    std::uint32_t app_count = 0;
    std::string contact_initials;
    std::string intl_locale;
    std::string locale;
    std::uint32_t locale_count = 0;
    std::string phone_title;
    std::string pre_match_glyph;
    std::string pre_match_glyph_symbol;
};

inline constexpr Field<ModelViewerSummary> kModelViewerSummaryFields[] = {
    field<&ModelViewerSummary::canonical_hash>("canonicalHash"),
    field<&ModelViewerSummary::catalog_count>("catalogCount"),
    field<&ModelViewerSummary::category>("category"),
    field<&ModelViewerSummary::category_count>("categoryCount"),
    field<&ModelViewerSummary::category_slug>("categorySlug"),
    field<&ModelViewerSummary::model_id>("modelId"),
    field<&ModelViewerSummary::view>("view"),
};

inline constexpr Field<PresidentPhoneSummary> kPresidentPhoneSummaryFields[] = {
    field<&PresidentPhoneSummary::app>("app"),
    field<&PresidentPhoneSummary::app_count>("appCount"),
    field<&PresidentPhoneSummary::contact_initials>("contactInitials"),
    field<&PresidentPhoneSummary::intl_locale>("intlLocale"),
    field<&PresidentPhoneSummary::locale>("locale"),
    field<&PresidentPhoneSummary::locale_count>("localeCount"),
    field<&PresidentPhoneSummary::phone_title>("phoneTitle"),
    field<&PresidentPhoneSummary::pre_match_glyph>("preMatchGlyph"),
    field<&PresidentPhoneSummary::pre_match_glyph_symbol>("preMatchGlyphSymbol"),
};

inline constexpr Field<SaveRepositoryAuditResult> kSaveRepositoryFields[] = {
    field<&SaveRepositoryAuditResult::backup_key>("backupKey"),
    field<&SaveRepositoryAuditResult::primary_key>("primaryKey"),
    field<&SaveRepositoryAuditResult::recovered_from_backup>("recoveredFromBackup"),
    field<&SaveRepositoryAuditResult::restored_rejected_command>("restoredRejectedCommand"),
    field<&SaveRepositoryAuditResult::rotated_backup>("rotatedBackup"),
    field<&SaveRepositoryAuditResult::schema_version>("schemaVersion"),
    field<&SaveRepositoryAuditResult::wrote_primary>("wrotePrimary"),
};

class ModelViewerSavePhoneDirector : public ConfigDirector<ModelViewerSavePhoneDirector, ModelViewerSavePhoneConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovModelPhone3D";
    /// Preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kModelSavePhonePresetIds;
    /// The settings' rows (group keys, rules, payload and page hints).
    static constexpr const auto& kConfigFields = kModelViewerSavePhoneConfigFields;

    /// On the default preset.
    ModelViewerSavePhoneDirector() = default;

    /// The presets in button order; the first is the default.
    static std::span<const ModelViewerSavePhoneConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;

    /// The route of the requested category, model and view.
    ModelViewerRouteResolution evaluate_model_route() const;
    /// The squad browser hash of the team and player.
    std::string evaluate_squad_hash() const;
    /// The save lifecycle of the slot, schema version and corrupt-primary flag.
    SaveRepositoryAuditResult evaluate_save_audit() const;

    ModelViewerSummary model_viewer_summary() const;
    PresidentPhoneSummary president_phone_summary() const;

    /// Plan: replaces the lab's tagged preview entities with a turntable, the model's body, seven app pillars and the
    /// save beacon.
    StagingPlan staging_plan() const;

    /// The "QUORMODELPHONE1" document of the current settings (no final line break).
    std::string to_model_save_phone_audit_json() const;


    friend bool operator==(const ModelViewerSavePhoneDirector&, const ModelViewerSavePhoneDirector&) = default;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string model_save_phone_audit_document(std::string_view preset_id) {
    using D = ModelViewerSavePhoneDirector;
    return audit_document<D, &D::to_model_save_phone_audit_json>(preset_id);
}

}  // namespace quor::jov
