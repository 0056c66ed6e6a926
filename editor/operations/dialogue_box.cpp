/*
 * Places the dialogue box, numbers its choices and carries out a chosen one: the dialogue returns
 * an outcome, which is then applied to score, wanted level, vehicle and inventory, with a sound
 * and a toast if it held a reward.
 */
#include "editor/operations/dialogue_box.h"

#include <algorithm>
#include <cstdint>

#include "editor/editor_state.h"

namespace quor::editor {

// For a 1280 by 720 area at the origin the anchor is (640, 682) and the width 680. An area 50 wide
// would give -10, which is raised to 0.
DialogueBoxPlacement dialogue_box_placement(Vec2 pos, Vec2 size) {
    return DialogueBoxPlacement{Vec2{pos.x + size.x * 0.5f, pos.y + size.y - 38.0f},
                                std::max(std::min(size.x - 60.0f, 680.0f), 0.0f)};
}

std::string dialogue_choice_label(std::size_t index, const DialogueChoice& choice, Language language) {
    return std::to_string(index + 1) + ". " + (is_turkish(language) ? choice.label_tr : choice.label_en);
}

void apply_dialogue_choice(EditorState& s, std::size_t index) {
    const DialogueChoiceResult outcome = s.gameplay.dialogue.choose(index);
    AudioEngine& audio = s.services.audio;
    audio.play_preset(SfxPreset::GlassUiClick, 0.75f);
    if (s.gameplay.achievements.record_progress("diplomat", 999999)) audio.play_preset(SfxPreset::MissionPassed, 0.8f);
    s.notify_quest_event(QuestObjectiveKind::TalkToNpc, 1);
    if (outcome.score_reward > 0) {
        // The score saturates instead of wrapping round to a small number.
        std::uint32_t& score = s.services.missions.score;
        const auto reward = static_cast<std::uint32_t>(outcome.score_reward);
        // Compares with the room left, so the sum cannot wrap: at 4294967290 the room is 5, and a
        // reward of 10 gives the maximum.
        score = reward > UINT32_MAX - score ? UINT32_MAX : score + reward;
    }
    if (outcome.clear_wanted) s.services.wanted.clear(s.document.scene);
    if (outcome.repair_vehicle) {
        for (Entity& e : s.document.scene.entities)
            if (e.vehicle && e.vehicle->is_player_controlled) e.vehicle->health = e.vehicle->max_health;
        s.gameplay.inventory.grant_catalog_item("nitro_cell", 1);
    }
    if (outcome.repair_vehicle || outcome.score_reward > 0 || outcome.clear_wanted) {
        // A score reward of 150 adds the chip; 149 brings only the sound and toast.
        if (outcome.score_reward >= 150) s.gameplay.inventory.grant_catalog_item("syndicate_chip", 1);
        audio.play_preset(SfxPreset::MissionPassed, 0.85f);
        s.toast("Dialogue Reward Applied: " + outcome.label);
    }
}

}  // namespace quor::editor
