// Named save slots of the game in progress: quick save and quick load.
#include <algorithm>
#include <string>

#include "editor/editor_state.h"

namespace quor::editor {

void EditorState::refresh_save_slots() {
    gameplay.save_slots = SaveSlotManager::list_slots(SaveSlotManager::default_saves_dir());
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
    payload.scene_json = document.scene.to_json_pretty();
    payload.inventory_json = gameplay.inventory.to_json_pretty();
    payload.quests_json = gameplay.quests.to_json_pretty();
    payload.achievements_json = gameplay.achievements.to_json_pretty();
    std::string error;
    if (!SaveSlotManager::save_slot(SaveSlotManager::default_saves_dir(), payload, &error)) {
        toast((is_turkish(language) ? "Kay\xC4\xB1t hatas\xC4\xB1: " : "Save error: ") + error);
        return false;
    }
    refresh_save_slots();
    play_sound(SfxPreset::GlassUiClick, 0.75f);
    toast((is_turkish(language) ? "Slot kaydedildi: " : "Saved slot: ") + payload.slot_name);
    return true;
}

bool EditorState::quick_load_slot(std::string_view slot_name) {
    std::string error;
    const auto payload = SaveSlotManager::load_slot(SaveSlotManager::default_saves_dir(), slot_name, &error);
    if (!payload) {
        toast((is_turkish(language) ? "Y\xC3\xBCkleme hatas\xC4\xB1: " : "Load error: ") + error);
        return false;
    }
    auto loaded = Scene::from_json(payload->scene_json, &error);
    if (!loaded) {
        toast((is_turkish(language) ? "Sahne \xC3\xA7\xC3\xB6z\xC3\xBClenemedi: " : "Scene parse error: ") + error);
        return false;
    }
    document.scene = std::move(*loaded);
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
    document.selected_entity.reset();
    document.multi_selection.clear();
    play_sound(SfxPreset::MissionPassed, 0.75f);
    toast((is_turkish(language) ? "Slot y\xC3\xBCklendi: " : "Loaded slot: ") + payload->slot_name);
    return true;
}

}  // namespace quor::editor
