// Named save slots of the game in progress (quick save and quick load) and the time-trial course.
#include <algorithm>
#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/texts/ui_texts.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {

namespace {

enum class SaveSlotText : std::uint8_t {
    SaveError, SavedSlot, LoadError, SceneParseError, LoadedSlot, DeletedSlot, Spawned5Gate3d
};
constexpr auto kSaveSlotTexts = text_table<SaveSlotText>({
    {SaveSlotText::SaveError, "Save error: ", "Kay\xC4\xB1t hatas\xC4\xB1: "},
    {SaveSlotText::SavedSlot, "Saved slot: ", "Slot kaydedildi: "},
    {SaveSlotText::LoadError, "Load error: ", "Y\xC3\xBCkleme hatas\xC4\xB1: "},
    {SaveSlotText::SceneParseError, "Scene parse error: ", "Sahne \xC3\xA7\xC3\xB6z\xC3\xBClenemedi: "},
    {SaveSlotText::LoadedSlot, "Loaded slot: ", "Slot y\xC3\xBCklendi: "},
    {SaveSlotText::DeletedSlot, "Deleted slot: ", "Slot silindi: "},
    {SaveSlotText::Spawned5Gate3d, "Spawned 5-Gate 3D Time-Trial Circuit! (Press Play to race)",
     "5 Kap\xC4\xB1l\xC4\xB1 3B Zamana Kar\xC5\x9F\xC4\xB1 Parkur kuruldu! (Play Mode'da yar\xC4\xB1\xC5\x9F)"},
});

}  // namespace

void EditorState::refresh_save_slots() {
    gameplay.save_slots = SaveSlotManager::list_slots(SaveSlotManager::default_saves_dir(), SaveSlotManager::legacy_saves_dir());
}

bool EditorState::quick_save_slot(std::string_view slot_name) {
    SaveSlotPayload payload;
    payload.slot_name = SaveSlotManager::sanitize_slot_name(slot_name);
    payload.scene_name = document.scene.name;
    payload.template_id = document.current_template;
    payload.saved_unix_sec = 0;
    payload.elapsed_sec = services.editor_clock;
    payload.mission_score = services.missions.score;
    payload.health_hp = gameplay.player_health.hp;
    payload.health_shield = gameplay.player_health.shield;
    payload.combo_score = gameplay.combo.total_score;
    payload.combo_best = gameplay.combo.best;
    payload.weather_director_enabled = gameplay.dynamic_weather;
    payload.weather_cycle_sec = 0.0f;
    payload.camera_target = viewport.camera.target;
    payload.camera_distance = viewport.camera.distance;
    payload.camera_yaw = viewport.camera.yaw;
    payload.camera_pitch = viewport.camera.pitch;
    payload.scene_json = scene_text_as_user_left(features, document.scene);  // what a celebration lent, given back
    payload.inventory_json = gameplay.inventory.to_json_pretty();
    payload.quests_json = gameplay.quests.to_json_pretty();
    payload.achievements_json = gameplay.achievements.to_json_pretty();
    std::string error;
    if (!SaveSlotManager::save_slot(SaveSlotManager::default_saves_dir(), payload, &error)) {
        toast(std::string(kSaveSlotTexts(SaveSlotText::SaveError, language)) + error);
        return false;
    }
    refresh_save_slots();
    play_sound(SfxPreset::GlassUiClick, 0.75f);
    toast(std::string(kSaveSlotTexts(SaveSlotText::SavedSlot, language)) + payload.slot_name);
    return true;
}

bool EditorState::quick_load_slot(std::string_view slot_name) {
    std::string error;
    const auto payload = SaveSlotManager::load_slot(SaveSlotManager::default_saves_dir(), SaveSlotManager::legacy_saves_dir(), slot_name, &error);
    if (!payload) {
        toast(std::string(kSaveSlotTexts(SaveSlotText::LoadError, language)) + error);
        return false;
    }
    auto loaded = Scene::from_json(payload->scene_json, &error);
    if (!loaded) {
        toast(std::string(kSaveSlotTexts(SaveSlotText::SceneParseError, language)) + error);
        return false;
    }
    // The slot's scene arrives on the template it was saved on (one the studio has, else the one its scene shows),
    // as every scene arrives: what the scene before ran and showed goes, and its venue's match starts from kick-off.
    // The scene the load replaces stays one undo away (with its template and the view the load moves), and the
    // loaded one counts as unsaved work; in play it is play's, and stop brings back the edit scene.
    // The scene the load takes away is kept in its step as its user left it: an edit under way ends first, as its own
    // step, and what a goal's celebration lent of the scene is given back before the load's step begins, as a step of
    // the history does.
    if (document.end_edits) document.end_edits();
    give_back_celebration_loans(features, document.scene);
    const SceneChangeScope change(document);
    document.scene = std::move(*loaded);
    document.current_template = payload->template_id < kProjectTemplateCount
                                    ? payload->template_id
                                    : static_cast<std::uint8_t>(scene_template_of(document.scene));
    arrive_at_venue();
    if (!payload->inventory_json.empty()) gameplay.inventory.apply_json(payload->inventory_json);
    if (!payload->quests_json.empty()) gameplay.quests.apply_json(payload->quests_json);
    if (!payload->achievements_json.empty()) gameplay.achievements.apply_json(payload->achievements_json);
    services.missions.score = payload->mission_score;
    gameplay.player_health.hp = payload->health_hp < 1.0f ? 1.0f : std::min(payload->health_hp, gameplay.player_health.max_hp);
    gameplay.player_health.shield =
        payload->health_shield < 0.0f ? 0.0f : std::min(payload->health_shield, gameplay.player_health.max_shield);
    gameplay.combo.count = 0;
    gameplay.combo.timer = 0.0f;
    gameplay.combo.last_label.clear();
    gameplay.combo.best = payload->combo_best;
    gameplay.combo.total_score = payload->combo_score;
    gameplay.dynamic_weather = payload->weather_director_enabled;
    viewport.camera.target = payload->camera_target;
    viewport.camera.distance = payload->camera_distance;
    viewport.camera.yaw = payload->camera_yaw;
    viewport.camera.pitch = payload->camera_pitch;
    services.physics.reset();
    // The selection is the user's: it stays on what the loaded scene still holds.
    keep_selection_in_scene();
    play_sound(SfxPreset::MissionPassed, 0.75f);
    toast(std::string(kSaveSlotTexts(SaveSlotText::LoadedSlot, language)) + payload->slot_name);
    return true;
}

bool EditorState::delete_save_slot(std::string_view slot_name) {
    const bool removed = SaveSlotManager::delete_slot(SaveSlotManager::default_saves_dir(), SaveSlotManager::legacy_saves_dir(),
                                                      slot_name);
    refresh_save_slots();
    if (removed) toast(std::string(kSaveSlotTexts(SaveSlotText::DeletedSlot, language)) + std::string(slot_name));
    return removed;
}

namespace {

struct CourseGateOffset {
    double dx;
    double dz;
};
constexpr CourseGateOffset kCourseGates[] = {{0.0, -28.0}, {36.0, -52.0}, {68.0, -14.0}, {42.0, 28.0}, {-12.0, 16.0}};

}  // namespace

void EditorState::spawn_time_trial_course() {
    const SceneChangeScope change(document);
    DVec3 centre = viewport.camera.target;
    if (const auto player = document.scene.active_player_entity(); player && document.scene.get(*player) != nullptr)
        centre = document.scene.world_transform(*player).position;
    std::vector<TimeTrialGate> gates;
    for (std::size_t i = 0; i < std::size(kCourseGates); ++i) {
        const bool first = i == 0;
        const std::string label = "Time-Trial Gate #" + std::to_string(i + 1);
        const double x = centre.x + kCourseGates[i].dx;
        const double z = centre.z + kCourseGates[i].dz;
        gates.push_back(TimeTrialGate{DVec3{x, 1.8, z}, 7.2f, label});
        MaterialPbr material;
        material.base_color = first ? Rgba{1.0f, 0.82f, 0.24f, 1.0f} : Rgba{0.2f, 0.9f, 1.0f, 1.0f};
        material.metallic = 0.1f;
        material.roughness = 0.25f;
        material.emissive = Rgb{1.35f * material.base_color[0], 1.35f * material.base_color[1], 1.35f * material.base_color[2]};
        Transform64 at;
        at.position = DVec3{x, 0.0, z};
        MeshRef mesh;
        mesh.kind = MeshKind::Imported;
        mesh.asset_id = "portal_gate";
        const std::uint64_t id = document.scene.spawn_mesh(label, at, mesh, material);
        if (Entity* e = document.scene.get(id)) {
            e->tag = "TimeTrialGate";
            PointLightComponent light;
            light.color = first ? Rgb{1.0f, 0.84f, 0.28f} : Rgb{0.2f, 0.9f, 1.0f};
            light.intensity = 14.0f;
            light.radius_m = 18.0f;
            e->point_light = light;
        }
    }
    gameplay.time_trial.configure_circuit(document.scene.name + " Sprint", std::move(gates), 2);
    gameplay.time_trial.start_run();
    viewport.show_debug_gizmos = true;
    play_sound(SfxPreset::MissionPassed, 0.85f);
    toast(std::string(kSaveSlotTexts(SaveSlotText::Spawned5Gate3d, language)));
}

}  // namespace quor::editor
