#include "editor/lab_tabs/camera_emblem_life_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/camera_emblem_life_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/render/camera.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/presentation/camera_emblem_life_director.h"
#include "jov/rules/presentation/camera_emblem_life_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/camera_emblem_life_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;
constexpr const auto& kCameraEmblemLifeFields = jov::kCameraEmblemLifeConfigFields;
constexpr const auto& kCameraEmblemLifeShownFields = jov::kCameraEmblemLifeShownFields;

constexpr struct {
    LabText header{"JOV 2027 Camera Geometry (13 Modes), 40x40 Emblem SVG & Zuzadere Vivi RPG (Sub-Tab 42)",
                   "JOV 2027 Kamera Geometrisi (13 Mod), 40×40 Arma SVG & Zuzadere Vivi RPG (Alt Sekme 42)"};
    const char* summary = "Cam:%s FOV %.1f° · Eye(%.1f,%.1f,%.1f) · RadarClr %.2fm · Crest %s/%s · Life Stat %d->%d (%s)";
    LabText stage{"Stage 3D Camera Frustum & Crest", "3B Kamera Frustum & Kulüp Arması Kur"};
    LabText section1{"1) 13-Mode Single-Source Camera Geometry", "1) 13-Mod Tek-Kaynak Kamera Geometrisi"};
    const char* target_line = "Target(%.1f, %.1f, %.1f) · Dist %.1fm · TrackScale %.2fx";
    LabText section2{"2) 40x40 Emblem SVG & Zuzadere Vivi +2 Cap", "2) 40×40 Arma SVG & Zuzadere Vivi +2 Aylık Sınır"};
    LabText shape{"Badge Shape (40)", "Kalkan Şekli (40)"};
    LabText symbol{"Badge Symbol (40)", "Arma Sembolü (40)"};
    const char* development = "Dev: +%d stat · Mastery %d->%d · Monthly %d/2 · XP +%d · Fat %d";
    const char* receipts = "Tracker Receipts: Sprint %d (20m) · Dist %d (100m) · Mood: %s";
    LabText open{"Open Camera & Life Screen", "Kamera & Zuzadere Vivi Ekranını Aç"};
} kCameraEmblemLifeText;

constexpr lab::ColumnReports kCameraEmblemLifeReports{
    {"Applied camera/emblem/RPG preset: ", "Kamera/Arma/RPG profili yüklendi: "},
    {"Staged 3D camera eye/target sightline & 3D club emblem showcase (",
     "3B stadyuma kamera göz/hedef ışınları ve 3B kulüp arması kuruldu ("},
    {"Synced Camera Geometry, 40x40 Crest & Zuzadere Vivi RPG to live QuorJOV",
     "Kamera geometrisi, 40×40 arma & Zuzadere Vivi RPG canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened camera/life screen: ", "Kamera/Life ekranı açıldı: "},
};

constexpr lab::LabColour kCameraEmblemLifeHeaderColour{0.30f, 0.88f, 1.0f, 1.0f};

/// A list of ids as views into texts that live for the whole process.
std::vector<std::string_view> id_views(const std::vector<std::string>& ids) { return {ids.begin(), ids.end()}; }

const std::vector<std::string_view>& shape_ids() {
    static const std::vector<std::string_view> ids = id_views(jov::all_team_logo_shapes());
    return ids;
}
const std::vector<std::string_view>& symbol_ids() {
    static const std::vector<std::string_view> ids = id_views(jov::all_team_logo_symbols());
    return ids;
}

}  // namespace

lab::ColumnLabSteps camera_emblem_steps(const CameraEmblemLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { lab::copy_config(lab.director, lab.record); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return camera_emblem_payload(lab.record); };
    s.route = [lab] {
        return jov::build_camera_emblem_route(jov::group_form(kCameraEmblemLifeFields, lab.record.config));
    };
    s.command = "apply_camera_emblem_life";
    s.reports = &kCameraEmblemLifeReports;
    s.presets = jov::kCameraEmblemPresetIds;
    return s;
}

std::span<const std::string_view> camera_emblem_presets() { return jov::kCameraEmblemPresetIds; }

std::string camera_emblem_payload(const jov::CameraEmblemLifeGroupRecord& record) {
    return lab::rows_payload(kCameraEmblemLifeFields, kCameraEmblemLifeShownFields, record);
}

std::string camera_emblem_summary(const jov::CameraGeometryEmblemLifeDirector& d) {
    const jov::CameraShotSpec shot = d.evaluate_camera_shot();
    const jov::ZuzadereViviDevelopmentAward award = d.evaluate_development_award();
    return lab::format_text(kCameraEmblemLifeText.summary, d.config.camera_mode_id.c_str(), shot.fov_deg, shot.eye.x,
                            shot.eye.y, shot.eye.z, shot.radar_clearance_m, d.config.emblem.shape.c_str(),
                            d.config.emblem.symbol.c_str(), award.initial_stat, award.final_stat,
                            award.monthly_cap_reached ? "Cap 2/2" : "Active");
}

std::string camera_emblem_target_line(const jov::CameraGeometryEmblemLifeDirector& d) {
    const jov::CameraShotSpec shot = d.evaluate_camera_shot();
    return lab::format_text(kCameraEmblemLifeText.target_line, shot.target.x, shot.target.y, shot.target.z,
                            shot.eye_to_target_m, shot.tracking_scale);
}

std::string camera_emblem_development_line(const jov::CameraGeometryEmblemLifeDirector& d) {
    const jov::ZuzadereViviDevelopmentAward award = d.evaluate_development_award();
    const jov::ZuzadereViviSessionResult session = d.evaluate_life_session();
    return lab::format_text(kCameraEmblemLifeText.development, award.stat_gain, award.initial_mastery,
                            award.final_mastery, award.monthly_stat_points, session.xp_gain, session.fatigue_after);
}

std::string camera_emblem_receipts_line(const jov::CameraGeometryEmblemLifeDirector& d) {
    const jov::ZuzadereViviSessionResult session = d.evaluate_life_session();
    return lab::format_text(kCameraEmblemLifeText.receipts, session.sprint_receipts, session.distance_receipts,
                            session.girlfriend_mood.c_str());
}

void pick_camera_mode(const CameraEmblemLab& lab, std::string_view mode) {
    lab.director.config.camera_mode_id = std::string(mode);
    lab::copy_config(lab.director, lab.record);
}

void pick_emblem_shape(const CameraEmblemLab& lab, std::string_view shape) {
    lab.director.config.emblem.shape = std::string(shape);
    lab::copy_config(lab.director, lab.record);
}

void pick_emblem_symbol(const CameraEmblemLab& lab, std::string_view symbol) {
    lab.director.config.emblem.symbol = std::string(symbol);
    lab::copy_config(lab.director, lab.record);
}

lab::LabPage camera_emblem_page(const CameraEmblemLab& lab, CameraEmblemTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target, Language tr) {
    jov::CameraEmblemLifeConfig& config = lab.director.config;
    const lab::ColumnLabSteps steps = camera_emblem_steps(lab);
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    lab::column_page(page,
                     {std::string(pick(kCameraEmblemLifeText.header, tr)), kCameraEmblemLifeHeaderColour,
                      camera_emblem_summary(lab.director), std::string(pick(kCameraEmblemLifeText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kCameraEmblemLifeText.open, tr))},
                     steps, tab.status, target, link, tr);

    lab::PageItems& camera =
        page.section(std::string(pick(kCameraEmblemLifeText.section1, tr)), lab::kFirstHeadingColour);
    for (const std::string_view name : {"cameraModeId", "ballWingZM", "fieldScale"})
        camera.width(175.0f).controls(kCameraEmblemLifeFields, config, tr, {name}, copy);
    camera.dim(camera_emblem_target_line(lab.director));

    lab::PageItems& emblem =
        page.section(std::string(pick(kCameraEmblemLifeText.section2, tr)), lab::kSecondHeadingColour);
    emblem.width(165.0f).choice_combo(std::string(pick(kCameraEmblemLifeText.shape, tr)), config.emblem.shape,
                                      shape_ids(),
                                      [lab](std::size_t row) { pick_emblem_shape(lab, shape_ids()[row]); });
    emblem.width(165.0f).choice_combo(std::string(pick(kCameraEmblemLifeText.symbol, tr)), config.emblem.symbol,
                                      symbol_ids(),
                                      [lab](std::size_t row) { pick_emblem_symbol(lab, symbol_ids()[row]); });
    emblem.line(camera_emblem_development_line(lab.director));
    emblem.dim(camera_emblem_receipts_line(lab.director));
    return page;
}

void labs::CameraEmblemLifeModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const CameraEmblemLab lab{director, ctx.workspace.camera_emblem_life};
    page = camera_emblem_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
