/*
 * Carries out one-shot studio commands as free functions that change the document, viewport,
 * gameplay or football state passed in and mostly report through the toast log in the services.
 * Scene edits take their ids from palette_selection, are checked and applied by
 * apply_scene_operation, and get their toast in run_scene_operation. Exports and captures derive a
 * path from the session's export folder and toast either success or the error text. Where a
 * variant without a toast exists, as for the nav bake and the loot roll, the toasting function
 * calls it, so both do the same work. Nothing is kept here between calls.
 */
#include "editor/rules/palette_operations.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_gameplay.h"
#include "editor/services/studio_services.h"
#include "editor/session/project_session.h"
#include "editor/texts/palette_texts.h"
#include "editor/tools_dock/console_profiler_model.h"
#include "editor/views/viewport_view.h"
#include "engine/assets/obj_io.h"
#include "engine/audio/sfx.h"
#include "engine/core/atomic_file.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_tools.h"

namespace quor::editor {
namespace {

// The JSON exports go beside the export folder, in "Analytics".
bool write_analytics_file(StudioServices& services, ProjectSession& session, std::string_view file_name, const std::string& text,
                          std::string_view saved_toast, std::string_view what) {
    // The folder is a sibling of the export folder: "/work/Exports" gives
    // "/work/Analytics/<file_name>". An export folder path ending in a separator would have itself
    // as parent_path, which would put "Analytics" inside it.
    const std::filesystem::path path = session.export_dir.parent_path() / "Analytics" / std::string(file_name);
    std::string error;
    if (atomic_write_text(path, text, &error)) {
        services.log.toast(std::string(saved_toast));
        return true;
    }
    services.log.toast(std::string(what) + " export error: " + error);
    return false;
}

}  // namespace

// --- operations ----------------------------------------------------------------------------------------

void toggle_level_brush(StudioServices& services, ViewportView& viewport) {
    // Zero means no brush. Any other value counts as on, so a brush of 3 goes to 0 here and not to
    // the next stamp.
    if (viewport.level_brush == 0) {
        viewport.level_brush = 1;
        services.log.toast("Level Brush -> Stamp: 3D Pine Tree");
    } else {
        viewport.level_brush = 0;
        services.log.toast("Level Brush -> Off (Select)");
    }
}

void apply_weather_row(StudioDocument& document, WeatherKind kind) {
    change_scene(document, [&] { document.scene.environment.apply_weather_preset(kind); });
}

std::vector<std::uint64_t> palette_selection(const StudioDocument& document) {
    // A non-empty multi-selection wins even when a primary entity is also set; the two are not
    // merged. The ids are returned by value, so the caller's list stays as it was if the selection
    // changes during the operation.
    if (!document.multi_selection.empty()) return document.multi_selection;
    if (document.selected_entity) return {*document.selected_entity};
    return {};
}

std::optional<std::size_t> apply_scene_operation(StudioDocument& document, SceneOperation op, float grid_step,
                                                 const DVec3& centre) {
    const std::vector<std::uint64_t> ids = palette_selection(document);
    // The minimum sizes are 3 for distribute, 2 for the circle and 1 for the rest. Two selected
    // entities can therefore form a ring but are refused for an even line.
    const std::size_t needed = op == SceneOperation::DistributeLinear ? 3 : op == SceneOperation::ArrangeCircle ? 2 : 1;
    if (ids.size() < needed) return std::nullopt;
    // Opened after the size check, so a refused operation records nothing. It lives until the
    // function returns, so the edit made in the switch below falls wholly inside it.
    const SceneChangeScope change(document);
    Scene& scene = document.scene;
    switch (op) {
        case SceneOperation::AlignToGrid: return align_entities_to_grid(scene, ids, grid_step);
        case SceneOperation::DropToGround: return drop_entities_to_ground(scene, ids, 0.0);
        case SceneOperation::DistributeLinear: return distribute_entities_linear(scene, ids);
        case SceneOperation::ArrangeCircle: return arrange_entities_circle(scene, ids, centre, 14.0f, true);
    }
    // Reached when op holds a value outside the enum. It yields a present count of zero, which
    // callers see as a completed operation, unlike nullopt.
    return std::size_t{0};
}

bool run_scene_operation(StudioDocument& document, StudioServices& services, ViewportView& viewport, SceneOperation op) {
    // This tests whether a count is present, not its size. An operation that ran and reported 0
    // still gets its toast and returns true; nullopt alone, from a selection that is too small,
    // ends here.
    if (!apply_scene_operation(document, op, viewport.snap_translate, viewport.camera.target)) return false;
    switch (op) {
        case SceneOperation::AlignToGrid: services.log.toast("Aligned to grid"); break;
        case SceneOperation::DropToGround: services.log.toast("Dropped to ground"); break;
        case SceneOperation::DistributeLinear: services.log.toast("Distributed evenly"); break;
        case SceneOperation::ArrangeCircle: services.log.toast("Arranged in circle"); break;
    }
    return true;
}

void capture_diff_baseline(StudioDocument& document, StudioServices& services) {
    document.diff_snapshot = document.scene;
    services.log.toast("Captured diff snapshot");
}

bool export_selected_mesh_obj(StudioDocument& document, StudioServices& services, ProjectSession& session) {
    const std::string name = mesh_audit_name(document.scene, document.selected_entity);
    const MeshAsset* mesh = services.assets.get(name);
    // Leaves without a toast, so a caller that wants to tell the user about an unregistered mesh
    // has to act on the false result.
    if (mesh == nullptr) return false;
    std::string error;
    const auto path = obj_export_path(session.export_dir, name, &error);
    std::error_code ec;
    // The error_code overload keeps a folder failure from throwing. The code itself is not read:
    // what decides the outcome is whether save_mesh_obj can write the file. Without a path both
    // steps are skipped and the toast below carries the error text handed to obj_export_path.
    if (path) std::filesystem::create_directories(path->parent_path(), ec);
    if (path && save_mesh_obj(*mesh, *path, &error)) {
        services.log.toast("Exported OBJ: " + path->filename().string());
        return true;
    }
    services.log.toast("OBJ error: " + error);
    return false;
}

void cycle_vision_mode(StudioServices& services, RenderSettings& settings) {
    // The remainder keeps the mode in 0..2, which is also the index range of kNames: mode 2
    // becomes 3 % 3 = 0. A further mode needs a larger divisor and a matching name together, or
    // the lookup below runs past the array.
    settings.vision_mode = static_cast<std::uint8_t>((settings.vision_mode + 1) % 3);
    static constexpr const char* kNames[] = {"Standard Optics", "Night Vision (NVG)", "Thermal (FLIR)"};
    services.log.toast(std::string("Vision -> ") + kNames[settings.vision_mode]);
}

void cycle_music_theme(StudioServices& services, StudioGameplay& gameplay) {
    // The divisor 4 must match the number of MusicTheme values, since the result is cast straight
    // to that enum. Theme 3 wraps to 0.
    gameplay.music_theme = static_cast<std::uint8_t>((gameplay.music_theme + 1) % 4);
    const auto theme = static_cast<MusicTheme>(gameplay.music_theme);
    services.audio.set_music_theme(theme, 0.65f);
    services.log.toast("Music -> " + std::string(music_theme_label(theme)));
}

void toggle_bullet_time(StudioServices& services, StudioGameplay& gameplay) {
    // A threshold is used rather than an exact comparison, so a scale set elsewhere also toggles:
    // 0.3 goes to 1.0, while 0.5 or 2.0 goes to 0.25. The earlier scale is not remembered.
    if (gameplay.time_scale < 0.5f) {
        gameplay.time_scale = 1.0f;
        services.log.toast("Normal Speed 1.0x");
    } else {
        gameplay.time_scale = 0.25f;
        services.log.toast("Bullet-Time 0.25x ON");
    }
}

void add_camera_trauma(ViewportView& viewport) {
    // Repeated calls add up until the cap: from 0 the first gives 0.65, and a second before any
    // decay gives 1.3, held to 1.0.
    viewport.camera.trauma = std::clamp(viewport.camera.trauma + 0.65f, 0.0f, 1.0f);
}

bool capture_viewport_png(StudioServices& services, ProjectSession& session, IRenderDevice* device) {
    const std::filesystem::path path = session.export_dir.parent_path() / "Screenshots" / "QuorCapture.png";
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Filled in beforehand because a null device short-circuits the condition below, and the save
    // call that could supply a reason is then not made.
    std::string error = "Renderer is not initialized";
    if (device != nullptr && device->save_viewport_png(path, &width, &height, &error)) {
        services.log.toast("Saved PNG " + std::to_string(width) + "x" + std::to_string(height));
        return true;
    }
    services.log.toast("PNG error: " + error);
    return false;
}

NavBakeReport bake_studio_nav_grid(StudioDocument& document, StudioServices& services, ViewportView& viewport) {
    // The area is centred on the camera's target at the moment of the call, so the same scene
    // baked from another view covers different ground. A half extent of 96 with cells of 2 spans
    // 192 units, or about 96 cells a side.
    return services.nav_grid.bake_from_scene(document.scene, viewport.camera.target, 96.0f, 2.0f, 0.85f);
}

void bake_nav_grid(StudioDocument& document, StudioServices& services, ViewportView& viewport) {
    const NavBakeReport report = bake_studio_nav_grid(document, services, viewport);
    services.log.toast("NavGrid2D baked (" + std::to_string(report.obstacles) + " obstacles)");
}

std::string_view loot_rarity_word(std::uint8_t rarity) {
    static constexpr std::string_view kRarity[] = {"COMMON", "RARE", "EPIC", "LEGENDARY"};
    // The range check comes before the index, so a rarity of 4 or more cannot read past the four
    // words.
    return rarity < 4 ? kRarity[rarity] : kRarity[0];
}

LootDropEntry roll_and_grant_loot(StudioGameplay& gameplay) {
    // The roll moves loot_seed on, and the item and credits are granted in the same call. It is
    // therefore unsuited to a preview, and a caller must not grant the returned drop again, or the
    // player is paid twice.
    const LootDropEntry drop = gameplay.loot_table.roll(gameplay.loot_seed);
    gameplay.inventory.grant_catalog_item(drop.item_id, drop.quantity);
    gameplay.economy.add_credits(drop.credits);
    return drop;
}

void roll_palette_loot(StudioServices& services, StudioGameplay& gameplay) {
    const LootDropEntry drop = roll_and_grant_loot(gameplay);
    services.log.toast("[" + std::string(loot_rarity_word(drop.rarity)) + "] +" + std::to_string(drop.credits) + " CR");
}

bool export_match_analytics_json(FootballFeatures& features, StudioServices& services, ProjectSession& session, std::string_view saved_toast) {
    const FootballFeatures& f = features;
    // The score, overlay and clock are passed in as they stand at this moment, so an export during
    // a match gives an interim report. The file name is fixed, so each export targets the same
    // path.
    return write_analytics_file(services, session, "jov2027_match_report.json",
                                f.tactics_sim.analytics.to_json_pretty(f.match_score.home, f.match_score.away,
                                                                       f.tactics_sim.overlay, f.match_clock),
                                saved_toast, "Analytics");
}

bool export_commentary_json(FootballFeatures& features, StudioServices& services, ProjectSession& session, std::string_view saved_toast) {
    return write_analytics_file(services, session, "jov2027_commentary_log.json", features.commentary.to_json_pretty(), saved_toast,
                                "Commentary");
}

void run_palette_lab_match(FootballFeatures& features, StudioServices& services) {
    FootballFeatures& f = features;
    // The reference points to the report kept by the lab, so it should be read before another lab
    // match is run. Unlike run_lab_tab_match, this function adds just a score toast to the stored
    // run.
    const jov::ModularLabMatchReport& report = run_stored_lab_match(f);
    services.log.toast("Modular JOV Match -> " + std::to_string(report.home_goals) + "-" + std::to_string(report.away_goals));
}


}  // namespace quor::editor
