// Lab director of camera geometry, club emblems and the Zuzadere Vivi training session.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/presentation/camera_emblem_life_config.h"
#include "jov/rules/presentation/camera_emblem_life_fields.h"
#include "jov/rules/presentation/camera_shot.h"
#include "jov/rules/presentation/team_logo.h"
#include "jov/rules/presentation/zuzadere_vivi.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Scene tag of the staged preview entities.
inline constexpr std::string_view kCamEmblemSceneTag = "JovCamEmblem3D";

/// Red, green and blue 0..1 of exactly six hex digits (other bytes skipped); (0.02, 0.59, 0.41) otherwise.
std::array<float, 3> parse_hex_rgb_f(std::string_view text);

class CameraGeometryEmblemLifeDirector {
public:
    using ConfigType = CameraEmblemLifeConfig;
    using ShownType = CameraEmblemLifeShown;
    /// The config's rows and the shown values' rows: the workspace group, the pull, the payload and the page.
    static constexpr const auto& kConfigFields = kCameraEmblemLifeConfigFields;
    static constexpr const auto& kShownFields = kCameraEmblemLifeShownFields;

    /// The "tele-derby" preset.
    CameraGeometryEmblemLifeDirector();

    /// Sets the preset's camera, emblem, club and life fields (tuning, fatigue, rating and mood inputs
    /// stay); an unknown id sets "tele-derby" and returns false.
    bool apply_preset(std::string_view id);

    /// Ideal shot of the configured mode and ball situation (field scale held to [0.4, 1]).
    CameraShotSpec evaluate_camera_shot() const;
    /// Development award of the configured session.
    ZuzadereViviDevelopmentAward evaluate_development_award() const;
    /// Outcome of the configured session.
    ZuzadereViviSessionResult evaluate_life_session() const;
    /// What the lab shows beside its config now: the shot's field of view and radar clearance, the month's points
    /// and cap after the session, each evaluated afresh.
    CameraEmblemLifeShown shown() const;
    /// SVG of the configured emblem at `size` (held to 1..1024).
    std::string render_active_emblem_svg(std::int32_t size) const;

    /// Plan: replaces the tagged preview (camera eye, target, sight line and crest showcase).
    StagingPlan staging_plan() const;
    /// The QUORCAMEMBLEM1 document (no final line break).
    std::string to_camera_emblem_audit_json() const;

    CameraEmblemLifeConfig config;  ///< open configuration record
};

/// The QUORCAMEMBLEM1 document of a fresh director after applying `preset_id`.
inline std::string camera_emblem_audit_document(std::string_view preset_id) {
    using D = CameraGeometryEmblemLifeDirector;
    return audit_document<D, &D::to_camera_emblem_audit_json>(preset_id);
}

}  // namespace quor::jov
