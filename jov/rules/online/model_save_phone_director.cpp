#include "jov/rules/online/model_save_phone_director.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/online/phone_rules.h"

namespace quor::jov {
namespace {

// Rows in button order; the first is the default (the record's own default values).
const std::array<ModelViewerSavePhoneConfig, 4>& msp_presets() {
    static const std::array<ModelViewerSavePhoneConfig, 4> rows{{
        ModelViewerSavePhoneConfig{},
        {"match-player-back", "players", "match-player", "back", "tessaro-sk", "p9", "football-life", 3, false, "en",
         "staff", "Tessaro FC", "triangle"},
        {"save-backup-recovery", "goals", "goal-championship", "front", "bosphorus", "p1", "career", 5, true, "es",
         "notifications", "Bosphorus Club", "start"},
        {"president-phone-zh", "managers", "match-manager", "front", "yildiz-fc", "p7", "league", 2, false, "zh",
         "stadium", "Yildiz Academy", "dpad"},
    }};
    return rows;
}

Rgb scaled(const Rgba& c, float k) { return Rgb{c[0] * k, c[1] * k, c[2] * k}; }

}  // namespace

std::span<const ModelViewerSavePhoneConfig> ModelViewerSavePhoneDirector::preset_rows() { return msp_presets(); }

ModelViewerRouteResolution ModelViewerSavePhoneDirector::evaluate_model_route() const {
    return resolve_model_viewer_route(config.model_category, config.model_id, config.model_view);
}

std::string ModelViewerSavePhoneDirector::evaluate_squad_hash() const {
    return build_squad_browser_hash(SquadBrowserRouteState{config.squad_team_id, config.squad_player_id});
}

SaveRepositoryAuditResult ModelViewerSavePhoneDirector::evaluate_save_audit() const {
    return simulate_save_envelope_lifecycle(config.save_slot, config.save_schema_version,
                                            config.simulate_corrupt_primary);
}

ModelViewerSummary ModelViewerSavePhoneDirector::model_viewer_summary() const {
    const ModelViewerRouteResolution route = evaluate_model_route();
    ModelViewerSummary s;
    s.canonical_hash = route.hash;
    s.catalog_count = static_cast<std::uint32_t>(all_game_model_catalog_entries().size());
    s.category = route.category;
    s.category_count = static_cast<std::uint32_t>(all_game_model_categories().size());
    s.category_slug = model_viewer_category_slug(route.category);
    s.model_id = route.model_id;
    s.view = route.view;
    return s;
}

PresidentPhoneSummary ModelViewerSavePhoneDirector::president_phone_summary() const {
    PresidentPhoneSummary s;
    s.app = config.phone_app;
    s.app_count = static_cast<std::uint32_t>(all_phone_apps().size());
    s.contact_initials = format_phone_initials(config.contact_name);
    s.intl_locale = resolve_phone_intl_locale(config.phone_locale);
    s.locale = config.phone_locale;
    s.locale_count = static_cast<std::uint32_t>(all_phone_locales().size());
    s.phone_title = phone_title_for_locale(config.phone_locale);
    s.pre_match_glyph = config.pre_match_glyph;
    s.pre_match_glyph_symbol = pre_match_glyph_symbol(config.pre_match_glyph);
    return s;
}

StagingPlan ModelViewerSavePhoneDirector::staging_plan() const {
    StagingPlan plan;
    plan.clear_tag(kSceneTag);
    const ModelViewerRouteResolution route = evaluate_model_route();
    const SaveRepositoryAuditResult save = evaluate_save_audit();
    constexpr Rgb kNoGlow{0.0f, 0.0f, 0.0f};
    const auto spawn = [&](std::string name, const DVec3& position, const Vec3& scale, MeshKind mesh,
                           const Rgba& color, float metallic, float roughness, const Rgb& emissive) {
        plan.add(std::move(name), staging_transform(position, scale), builtin_mesh(mesh),
                     staging_material(color, metallic, roughness, emissive), kSceneTag);
    };

    spawn("JovModelViewer_Turntable", {0.0, 0.25, 0.0}, {4.6f, 0.5f, 4.6f}, MeshKind::Cylinder,
          {0.18f, 0.24f, 0.32f, 1.0f}, 0.85f, 0.35f, kNoGlow);
    if (route.category == "goals" || route.category == "goalNets")
        spawn("JovModelViewer_GoalFrame", {0.0, 1.5, 0.0}, {5.2f, 2.44f, 1.6f}, MeshKind::Cube,
              {0.95f, 0.96f, 0.98f, 1.0f}, 0.1f, 0.55f, kNoGlow);
    else if (route.category == "clubVehicles")
        spawn("JovModelViewer_BusBody", {0.0, 1.8, 0.0}, {6.4f, 2.8f, 2.5f}, MeshKind::Cube,
              {0.08f, 0.45f, 0.88f, 1.0f}, 0.1f, 0.55f, kNoGlow);
    else
        spawn("JovModelViewer_Humanoid", {0.0, 1.4, 0.0}, {0.85f, 1.85f, 0.85f}, MeshKind::Capsule,
              {0.86f, 0.18f, 0.22f, 1.0f}, 0.1f, 0.55f, kNoGlow);

    const auto& apps = all_phone_apps();
    for (std::size_t i = 0; i < apps.size(); ++i) {
        const double x = 3.0 * static_cast<double>(i) - 9.0;
        if (apps[i] == config.phone_app) {
            constexpr Rgba kLit{0.24f, 0.92f, 1.0f, 1.0f};
            spawn("JovPhoneApp_" + apps[i], {x, 1.5, -9.0}, {0.9f, 2.4f, 0.45f}, MeshKind::Cube, kLit, 0.1f, 0.25f,
                  scaled(kLit, 1.7f));
        } else {
            spawn("JovPhoneApp_" + apps[i], {x, 0.9, -9.0}, {0.9f, 1.4f, 0.45f}, MeshKind::Cube,
                  {0.22f, 0.3f, 0.42f, 1.0f}, 0.1f, 0.55f, kNoGlow);
        }
    }

    if (save.recovered_from_backup) {
        constexpr Rgba kAmber{1.0f, 0.72f, 0.18f, 1.0f};
        spawn("JovSaveVault_Beacon", {7.5, 1.8, 0.0}, {1.1f, 1.1f, 1.1f}, MeshKind::Sphere, kAmber, 0.1f, 0.25f,
              scaled(kAmber, 1.7f));
    } else {
        constexpr Rgba kGreen{0.24f, 0.96f, 0.6f, 1.0f};
        spawn("JovSaveVault_Beacon", {7.5, 1.8, 0.0}, {1.1f, 1.1f, 1.1f}, MeshKind::Sphere, kGreen, 0.1f, 0.25f,
              scaled(kGreen, 1.6f));
    }
    return plan;
}

std::string ModelViewerSavePhoneDirector::to_model_save_phone_audit_json() const {
    nlohmann::json model = nlohmann::json::object(), phone = nlohmann::json::object(),
                   save = nlohmann::json::object();
    put_fields(kModelViewerSummaryFields, model_viewer_summary(), model);
    put_fields(kPresidentPhoneSummaryFields, president_phone_summary(), phone);
    put_fields(kSaveRepositoryFields, evaluate_save_audit(), save);
    const nlohmann::json doc = {
        {"format", "QUORMODELPHONE1"},
        {"modelViewer", model},
        {"presetId", config.preset_id},
        {"presidentPhone", phone},
        {"saveRepository", save},
        {"squadBrowser",
         {{"hash", evaluate_squad_hash()}, {"playerId", config.squad_player_id}, {"teamId", config.squad_team_id}}},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
