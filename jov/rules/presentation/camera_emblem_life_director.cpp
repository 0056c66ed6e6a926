/*
 * Turns one open config record into a camera shot, a training outcome, an emblem drawing, a staged
 * preview and an audit document. The constructor and apply_preset fill config from a fixed table.
 * The evaluations are const and read config again on each call, so an edit shows in the next
 * result without a refresh step. The preview and the audit document build on those same
 * evaluations, and session results are not written back, so config keeps the values from before
 * the session.
 */
#include "jov/rules/presentation/camera_emblem_life_director.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/presentation/ordered_clamp.h"

namespace quor::jov {
namespace {

// One preset row. Rows are initialised by position, so the member order must match the values in
// kPresets; swapping two neighbouring doubles would still compile.
struct CameraEmblemColumn {
    std::string_view id;
    const char* camera_mode_id;
    double ball_x_m;
    double ball_wing_z_m;
    double ball_velocity_x_mps;
    double field_scale;
    const char* shape;
    const char* symbol;
    const char* primary;
    const char* secondary;
    std::string_view club_name;
    std::int32_t life_stat;
    std::int32_t life_mastery;
    std::int32_t monthly_stat_points;
    std::int32_t session_mastery_points;
    bool coach_hired;
    bool doctor_hired;
};

// The first column is the default.
constexpr CameraEmblemColumn kPresets[] = {
    {"tele-derby", "broadcast", 18, 24, 18, 1.0, "crown-shield", "lion", "#dc2626", "#fbbf24", kSampleClubName, 78, 85,
     1, 150, true, true},
    {"player-cam-street", "player", 12, 8, 14, 0.58, "star-badge", "lightning", "#06b6d4", "#f43f5e",
     "Mahalle Kartallari", 74, 65, 0, 60, false, false},
    {"analyst-tactics", "analyst", -8, 18, 22, 1.0, "royal-crest", "eagle", "#1d4ed8", "#ffffff",
     "Bo\xc4\x9f" "az G\xc3\xbc" "c\xc3\xbc", 83, 40, 1, 80, true, true},
    {"life-rpg-cap", "wide", 26, 27, 28, 1.0, "omega-crest", "crown-prince", "#7e22ce", "#fbbf24",
     "Y\xc4\xb1ld\xc4\xb1z Akademi", 86, 90, 1, 240, true, true},
};

// Copies the whole row, so nothing it covers survives from the preset applied before. A column
// added to the struct needs its line here too, or that setting would keep its old value.
void apply_column(CameraEmblemLifeConfig& c, const CameraEmblemColumn& p) {
    c.preset_id = std::string(p.id);
    c.camera_mode_id = p.camera_mode_id;
    c.ball_x_m = p.ball_x_m;
    c.ball_wing_z_m = p.ball_wing_z_m;
    c.ball_velocity_x_mps = p.ball_velocity_x_mps;
    c.field_scale = p.field_scale;
    c.emblem = {p.shape, p.symbol, p.primary, p.secondary};
    c.club_name = std::string(p.club_name);
    c.life_stat = p.life_stat;
    c.life_mastery = p.life_mastery;
    c.monthly_stat_points = p.monthly_stat_points;
    c.session_mastery_points = p.session_mastery_points;
    c.coach_hired = p.coach_hired;
    c.doctor_hired = p.doctor_hired;
}

Rgba opaque(const std::array<float, 3>& c) { return {c[0], c[1], c[2], 1.0f}; }
Rgb scaled(const std::array<float, 3>& c, float k) { return {k * c[0], k * c[1], k * c[2]}; }

}  // namespace

// Gathers hex digits and skips other bytes, so a leading "#" needs no special case. "#dc2626"
// gives 220/255, 38/255 and 38/255, about (0.863, 0.149, 0.149).
std::array<float, 3> parse_hex_rgb_f(std::string_view text) {
    int digits[6];
    std::size_t count = 0;
    for (char c : text) {
        const int v = hex_digit_value(c);
        if (v < 0) continue;
        // A seventh digit has to leave here, because the store below would write past the
        // six-element array.
        if (count == 6) return {0.02f, 0.59f, 0.41f};
        digits[count++] = v;
    }
    // Too few digits end here, such as an empty string or the three of "#fff"; short forms are not
    // expanded.
    if (count != 6) return {0.02f, 0.59f, 0.41f};
    std::array<float, 3> out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    return out;
}

CameraGeometryEmblemLifeDirector::CameraGeometryEmblemLifeDirector() { apply_preset(kPresets[0].id); }

bool CameraGeometryEmblemLifeDirector::apply_preset(std::string_view id) {
    for (std::size_t i = 1; i < std::size(kPresets); ++i) {
        if (id == kPresets[i].id) {
            apply_column(config, kPresets[i]);
            return true;
        }
    }
    apply_column(config, kPresets[0]);
    // Both the default's own id and unknown ids get here, and the comparison tells them apart.
    // After an unknown id, config.preset_id reads "tele-derby", not the text passed in.
    return id == kPresets[0].id;
}

CameraEmblemLifeShown CameraGeometryEmblemLifeDirector::shown() const {
    const CameraShotSpec shot = evaluate_camera_shot();
    const ZuzadereViviDevelopmentAward award = evaluate_development_award();
    return CameraEmblemLifeShown{static_cast<float>(shot.fov_deg), static_cast<float>(shot.radar_clearance_m),
                                 award.monthly_stat_points, award.monthly_cap_reached};
}

CameraShotSpec CameraGeometryEmblemLifeDirector::evaluate_camera_shot() const {
    const CameraModeSpec mode = canonical_camera_mode(config.camera_mode_id);
    const double k = hold_upper_first(config.field_scale, 0.4, 1.0);
    double half_length = 52.5;
    double half_width = 34.0;
    // The pitch shrinks only below 0.99: a scale of 0.58 gives half sizes of 30.45 by 19.72 m,
    // while 0.995 keeps 52.5 by 34. The snapshot receives the scale itself either way.
    if (k < 0.99) {
        half_length *= k;
        half_width *= k;
    }
    CameraSnapshotSpec s;
    s.ball_position = {config.ball_x_m, 0.22, config.ball_wing_z_m};
    s.ball_velocity = {config.ball_velocity_x_mps, 0, 0};
    s.has_carrier = true;
    // The carrier is derived from the ball, so the config needs no player position: a ball at (18,
    // 24) puts him at (16.8, 23.5). He stands still but faces +x, which gives the player rig its
    // heading.
    s.carrier_position = {config.ball_x_m - 1.2, 0, config.ball_wing_z_m - 0.5};
    s.carrier_facing = {1, 0, 0};
    s.carrier_velocity = {0, 0, 0};
    s.attack_dir_x = 1;
    s.carrier_focus = true;
    s.action_point = {config.ball_x_m, 0.22, config.ball_wing_z_m};
    s.lock_subject = false;
    s.half_length_m = half_length;
    s.half_width_m = half_width;
    s.field_scale = k;
    return resolve_ideal_camera_shot(mode, config.tuning, s);
}

ZuzadereViviDevelopmentAward CameraGeometryEmblemLifeDirector::evaluate_development_award() const {
    return award_football_life_development(config.life_stat, config.life_mastery, config.monthly_stat_points,
                                           config.session_mastery_points);
}

ZuzadereViviSessionResult CameraGeometryEmblemLifeDirector::evaluate_life_session() const {
    return simulate_football_life_session(config);
}

std::string CameraGeometryEmblemLifeDirector::render_active_emblem_svg(std::int32_t size) const {
    return render_team_logo_svg(config.emblem, size);
}

StagingPlan CameraGeometryEmblemLifeDirector::staging_plan() const {
    StagingPlan plan;
    // Clearing comes first so that staging again replaces the earlier preview instead of adding a
    // second copy. This relies on each spawn below carrying the same tag.
    plan.clear_tag(kCamEmblemSceneTag);
    const CameraShotSpec shot = evaluate_camera_shot();
    const auto primary = parse_hex_rgb_f(config.emblem.primary);
    const auto secondary = parse_hex_rgb_f(config.emblem.secondary);
    const CameraVec3& e = shot.eye;
    const CameraVec3& t = shot.target;
    const Rgb none{0.0f, 0.0f, 0.0f};

    const auto spawn = [&](std::string name, MeshKind mesh, DVec3 pos, Vec3 scale, const Rgba& base, float roughness,
                           const Rgb& emissive) {
        plan.add(std::move(name), staging_transform(pos, scale), builtin_mesh(mesh),
                     staging_material(base, 0.1f, roughness, emissive), kCamEmblemSceneTag);
    };
    spawn("JovCamEmblem_EyeRig", MeshKind::Cube, {e.x, e.y, e.z}, {1.2f, 0.7f, 1.5f}, {0.24f, 0.88f, 1.0f, 1.0f}, 0.25f,
          {0.384f, 1.408f, 1.6f});
    // The marker sits 0.5 above the real aim point; the sight line below runs to the unraised
    // target.
    spawn("JovCamEmblem_Target", MeshKind::Sphere, {t.x, t.y + 0.5, t.z}, {0.9f, 0.9f, 0.9f}, {1.0f, 0.84f, 0.22f, 1.0f},
          0.25f, {1.7f, 1.428f, 0.374f});
    for (int i = 1; i <= 4; ++i) {
        // Fifths 1 to 4 leave out both ends, so no bead is centred on the eye or the target. An
        // eye at z 40 and a target at z 10 put beads at 34, 28, 22 and 16.
        const double f = static_cast<double>(i) / 5.0;
        const DVec3 pos{e.x + (t.x - e.x) * f, e.y + (t.y - e.y) * f, e.z + (t.z - e.z) * f};
        spawn("JovCamEmblem_Ray_" + std::to_string(i), MeshKind::Sphere, pos, {0.35f, 0.35f, 0.35f},
              {0.32f, 0.96f, 0.68f, 1.0f}, 0.25f, {0.384f, 1.152f, 0.816f});
    }
    // The crest stands at the origin wherever the camera is. Only the two emblem colours reach it;
    // the configured shape and symbol do not change these meshes.
    spawn("JovCamEmblem_Pedestal", MeshKind::Cylinder, {0, 0.25, 0}, {3.2f, 0.5f, 3.2f}, opaque(primary), 0.55f, none);
    spawn("JovCamEmblem_ShieldBody", MeshKind::Cube, {0, 2.2, 0}, {2.4f, 2.8f, 0.35f}, opaque(primary), 0.55f, none);
    spawn("JovCamEmblem_SymbolCore", MeshKind::Sphere, {0, 2.3, 0.32}, {1.1f, 1.1f, 0.4f}, opaque(secondary), 0.25f,
          scaled(secondary, 1.5f));
    spawn("JovCamEmblem_CrestHalo", MeshKind::Cylinder, {0, 4.1, 0}, {1.4f, 0.2f, 1.4f}, opaque(secondary), 0.25f,
          scaled(secondary, 1.3f));
    return plan;
}

std::string CameraGeometryEmblemLifeDirector::to_camera_emblem_audit_json() const {
    using nlohmann::json;
    const CameraShotSpec shot = evaluate_camera_shot();
    const ZuzadereViviDevelopmentAward award = evaluate_development_award();
    const ZuzadereViviSessionResult session = evaluate_life_session();
    const TeamLogoSpec fallback =
        create_fallback_team_logo(config.club_name, config.emblem.primary, config.emblem.secondary);
    const std::string svg = render_team_logo_svg(config.emblem, 48);

    // nlohmann::json keeps object keys sorted by name, so the order of the assignments below does
    // not affect the output.
    json doc = json::object();
    doc["format"] = "QUORCAMEMBLEM1";
    doc["presetId"] = config.preset_id;
    // fieldScale and modeId are the configured values, not those the shot used: a scale of 0.2 is
    // written as 0.2 though the shot was held to 0.4. finite_or is needed because JSON has no
    // number for infinity or NaN.
    doc["cameraGeometry"] = {
        {"eye", json::array({shot.eye.x, shot.eye.y, shot.eye.z})},
        {"eyeToTargetDistM", shot.eye_to_target_m},
        {"fieldScale", finite_or(config.field_scale, 1.0)},
        {"modeCount", static_cast<std::uint64_t>(all_canonical_camera_modes().size())},
        {"modeId", config.camera_mode_id},
        {"radarClearanceM", shot.radar_clearance_m},
        {"resolvedFovDeg", shot.fov_deg},
        {"target", json::array({shot.target.x, shot.target.y, shot.target.z})},
        {"trackingScale", shot.tracking_scale},
    };
    doc["clubEmblem"] = {
        {"fallbackShape", fallback.shape},
        {"fallbackSymbol", fallback.symbol},
        {"primary", config.emblem.primary},
        {"secondary", config.emblem.secondary},
        {"shape", config.emblem.shape},
        {"shapeCount", static_cast<std::uint64_t>(all_team_logo_shapes().size())},
        {"svgBytes", static_cast<std::uint64_t>(svg.size())},
        {"symbol", config.emblem.symbol},
        {"symbolCount", static_cast<std::uint64_t>(all_team_logo_symbols().size())},
    };
    // Joins two calculations: stat, mastery and month values come from the award, while fatigue,
    // mood, experience and receipts come from the simulated session.
    doc["zuzadereViviRpg"] = {
        {"distanceReceipts", session.distance_receipts},
        {"fatigueAfterSession", session.fatigue_after},
        {"finalMastery", award.final_mastery},
        {"finalStat", award.final_stat},
        {"girlfriendMood", session.girlfriend_mood},
        {"initialStat", award.initial_stat},
        {"masteryGain", award.mastery_gain},
        {"monthlyCapReached", award.monthly_cap_reached},
        {"monthlyStatPoints", award.monthly_stat_points},
        {"sprintReceipts", session.sprint_receipts},
        {"statGain", award.stat_gain},
        {"xpGain", session.xp_gain},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
