// Named save slots of the game in progress: quick save and quick load.
#include <algorithm>
#include <string>

#include "editor/editor_state.h"

namespace quor::editor {

void EditorState::refresh_save_slots() {
    save_slots = SaveSlotManager::list_slots(SaveSlotManager::default_saves_dir());
}

bool EditorState::quick_save_slot(std::string_view slot_name) {
    SaveSlotPayload payload;
    payload.slot_name = SaveSlotManager::sanitize_slot_name(slot_name);
    payload.scene_name = scene.name;
    payload.template_id = current_template;
    payload.saved_unix_sec = 0;
    payload.elapsed_sec = editor_clock;
    payload.mission_score = missions.score;
    payload.health_hp = player_health.hp;
    payload.health_shield = player_health.shield;
    payload.combo_score = combo.total_score;
    payload.combo_best = combo.best;
    payload.weather_director_enabled = dynamic_weather;
    payload.weather_cycle_sec = 0.0f;
    payload.camera_target = camera.target;
    payload.camera_distance = camera.distance;
    payload.camera_yaw = camera.yaw;
    payload.camera_pitch = camera.pitch;
    payload.scene_json = scene.to_json_pretty();
    payload.inventory_json = inventory.to_json_pretty();
    payload.quests_json = quests.to_json_pretty();
    payload.achievements_json = achievements.to_json_pretty();
    std::string error;
    if (!SaveSlotManager::save_slot(SaveSlotManager::default_saves_dir(), payload, &error)) {
        toast((turkish ? "Kay\xC4\xB1t hatas\xC4\xB1: " : "Save error: ") + error);
        return false;
    }
    refresh_save_slots();
    play_sound(SfxPreset::GlassUiClick, 0.75f);
    toast((turkish ? "Slot kaydedildi: " : "Saved slot: ") + payload.slot_name);
    return true;
}

bool EditorState::quick_load_slot(std::string_view slot_name) {
    std::string error;
    const auto payload = SaveSlotManager::load_slot(SaveSlotManager::default_saves_dir(), slot_name, &error);
    if (!payload) {
        toast((turkish ? "Y\xC3\xBCkleme hatas\xC4\xB1: " : "Load error: ") + error);
        return false;
    }
    auto loaded = Scene::from_json(payload->scene_json, &error);
    if (!loaded) {
        toast((turkish ? "Sahne \xC3\xA7\xC3\xB6z\xC3\xBClenemedi: " : "Scene parse error: ") + error);
        return false;
    }
    scene = std::move(*loaded);
    if (!payload->inventory_json.empty()) inventory.apply_json(payload->inventory_json);
    if (!payload->quests_json.empty()) quests.apply_json(payload->quests_json);
    if (!payload->achievements_json.empty()) achievements.apply_json(payload->achievements_json);
    missions.score = payload->mission_score;
    player_health.hp = payload->health_hp < 1.0f ? 1.0f : std::min(payload->health_hp, player_health.max_hp);
    player_health.shield =
        payload->health_shield < 0.0f ? 0.0f : std::min(payload->health_shield, player_health.max_shield);
    combo.count = 0;
    combo.timer = 0.0f;
    combo.last_label.clear();
    combo.best = payload->combo_best;
    combo.total_score = payload->combo_score;
    dynamic_weather = payload->weather_director_enabled;
    camera.target = payload->camera_target;
    camera.distance = payload->camera_distance;
    camera.yaw = payload->camera_yaw;
    camera.pitch = payload->camera_pitch;
    physics.reset();
    selected_entity.reset();
    multi_selection.clear();
    play_sound(SfxPreset::MissionPassed, 0.75f);
    toast((turkish ? "Slot y\xC3\xBCklendi: " : "Loaded slot: ") + payload->slot_name);
    return true;
}

}  // namespace quor::editor
