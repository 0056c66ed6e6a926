#include "editor/operations/blueprint_execution.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/services/renderer_link.h"
#include "engine/gameplay/blueprint_actions.h"
#include "engine/render/particles.h"

namespace quor::editor {
namespace {

// Spark bursts of an "Emit Sparks" action, left to right and rising, alternating in depth.
constexpr DVec3 kSparkOffsets[] = {{-2.1, 1.4, -1.2}, {-0.7, 1.8, 1.2}, {0.7, 2.2, -1.2}, {2.1, 2.6, 1.2}};

DVec3 offset(const DVec3& p, const DVec3& by) { return DVec3{p.x + by.x, p.y + by.y, p.z + by.z}; }

// Runs an entity command on its target; false when the scene has no entity to act on.
bool edit_target(EditorState& state, const BlueprintCommand& c) {
    Entity* e = find_blueprint_target(state.document, c.text);
    if (e == nullptr) return false;
    switch (c.kind) {
        case BlueprintNodeKind::MoveOffset:
            e->transform.position.x += c.value;
            e->transform.position.y += c.param;
            break;
        case BlueprintNodeKind::RotateYaw: e->transform.rotation = blueprint_turned_yaw(e->transform.rotation, c.value); break;
        case BlueprintNodeKind::ToggleVisibility: e->visible = !e->visible; break;
        case BlueprintNodeKind::SetGlowTint: {
            const float g = std::clamp(c.value, 0.0f, 4.0f);
            e->material.emissive = Rgb{0.22f * g, 0.86f * g, g};
            break;
        }
        default: return false;
    }
    return true;
}

}  // namespace

SfxPreset blueprint_sound_preset(std::string_view text) {
    if (text == "Explosion") return SfxPreset::ExplosionBoom;
    if (text == "Siren") return SfxPreset::PoliceSiren;
    if (text == "Nitro") return SfxPreset::NitroBoost;
    return SfxPreset::MissionPassed;
}

Entity* find_blueprint_target(StudioDocument& document, std::string_view text) {
    Scene& scene = document.scene;
    if (!text.empty()) {
        for (Entity& e : scene.entities)
            if (e.name == text || e.tag == text) return &e;
    }
    if (document.selected_entity) {
        if (Entity* e = scene.get(*document.selected_entity)) return e;
    }
    if (const auto player = scene.active_player_entity()) {
        if (Entity* e = scene.get(*player)) return e;
    }
    return scene.entities.empty() ? nullptr : &scene.entities.front();
}

void execute_blueprint_commands(EditorState& state, const RendererLink* renderer,
                                const std::vector<BlueprintCommand>& commands) {
    if (commands.empty()) return;
    (void)state.gameplay.achievements.record_progress("blueprint_pro", 999999);
    ParticleSystem* particles = renderer != nullptr ? renderer->particles : nullptr;
    // The commands are the game running (in edit as in play): they change the scene beside the history, and their
    // entity edits mark it unsaved. Fired by the user (the palette, the tab's button), they run inside the user's
    // change and are part of its step.
    run_game_change(state.document, [&] {
        Scene& scene = state.document.scene;
        bool edited = false;
        for (const BlueprintCommand& c : commands) {
            switch (c.kind) {
                case BlueprintNodeKind::EmitSparks:
                    if (particles == nullptr) break;
                    for (const DVec3& by : kSparkOffsets)
                        particles->emit_collision_sparks(offset(c.position, by), std::clamp(c.value, 0.5f, 3.0f));
                    break;
                case BlueprintNodeKind::PlaySound3d:
                    state.services.audio.play_preset_3d(blueprint_sound_preset(c.text), c.position,
                                                        std::clamp(c.value, 0.1f, 1.0f), std::max(c.param, 30.0f));
                    break;
                case BlueprintNodeKind::PulseSceneLights: {
                    // An entity edit like the others: a light it moves marks the scene unsaved. A light lent to a
                    // goal's celebration shows the celebration's, and gets back its own when it ends: no edit.
                    const float level = std::clamp(c.value, 6.0f, 70.0f);
                    for (Entity& e : scene.entities) {
                        if (!e.point_light || e.point_light->intensity == level) continue;
                        if (lent_to_celebration(state.features, e.id)) continue;
                        e.point_light->intensity = level;
                        edited = true;
                    }
                    break;
                }
                case BlueprintNodeKind::Shockwave: {
                    const std::uint64_t hit = state.services.physics.apply_radial_impulse(
                        c.position, scene, state.services.world_streamer.origin, std::clamp(c.param, 8.0f, 60.0f),
                        std::clamp(c.value, 4.0f, 45.0f));
                    if (particles != nullptr)
                        particles->emit_collision_sparks(offset(c.position, DVec3{0.0, 1.0, 0.0}), 1.8f);
                    state.log("Blueprint Shockwave hit " + std::to_string(hit) + " Bullet bodies");
                    break;
                }
                case BlueprintNodeKind::ShiftSunHour:
                    scene.environment.time_of_day_hours =
                        blueprint_shifted_sun_hour(scene.environment.time_of_day_hours, c.value);
                    break;
                case BlueprintNodeKind::BroadcastToast:
                    if (!c.text.empty()) state.toast(c.text);
                    break;
                case BlueprintNodeKind::SpawnProp:
                    spawn_blueprint_prop(scene, c);
                    edited = true;
                    break;
                case BlueprintNodeKind::MoveOffset:
                case BlueprintNodeKind::RotateYaw:
                case BlueprintNodeKind::ToggleVisibility:
                case BlueprintNodeKind::SetGlowTint:
                    edited = edit_target(state, c) || edited;
                    break;
                default: break;
            }
        }
        return edited;
    });
}

}  // namespace quor::editor
