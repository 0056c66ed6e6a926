/*
 * Carries out what the session's visual script and the player ask for between frames. Script
 * events leave commands in `pending_commands`; one pass empties that queue and applies each
 * command to the scene, physics, audio, HUD message or spark queue. A key press fires its graph
 * event first and then runs that same pass, so its effects are visible on return. Vehicle
 * switching, repair and quick-load act on the scene directly and report through `hud_message`,
 * where the latest text replaces the one before.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/vec_ops.h"
#include "engine/gameplay/blueprint_actions.h"
#include "engine/session/game_session.h"
#include "engine/world/game_save_snapshot.h"

namespace quor {

namespace {


double distance(const DVec3& a, const DVec3& b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// An empty text skips the search, since it would otherwise match the first entity without a name
// or tag. A player id that no longer resolves falls through to the first entity. The pointer
// refers into the scene's own entity list, so it is looked up afresh for each command.
Entity* find_bp_target_entity(Scene& scene, std::string_view text) {
    if (!text.empty()) {
        for (Entity& e : scene.entities) {
            if (e.name == text || e.tag == text) return &e;
        }
    }
    if (const auto player = scene.active_player_entity()) {
        if (Entity* e = scene.get(*player)) return e;
    }
    return scene.entities.empty() ? nullptr : &scene.entities.front();
}

std::uint64_t GameSession::execute_pending_blueprint_commands() {
    // The queue is moved to a local before any command runs, and cleared because a moved-from
    // vector has no guaranteed contents.
    std::vector<BlueprintCommand> commands = std::move(pending_commands);
    pending_commands.clear();
    if (commands.empty()) return 0;
    const bool hear = audible();
    using K = BlueprintNodeKind;
    for (const BlueprintCommand& c : commands) {
        switch (c.kind) {
            case K::EmitSparks:
                // Only queued here, 1.2 above the command's position; the particles appear once a
                // host drains `pending_sparks`.
                pending_sparks.push_back(DVec3{c.position.x, c.position.y + 1.2, c.position.z});
                break;
            case K::PlaySound3d:
                if (hear) {
                    const SfxPreset preset = c.text == "Explosion" ? SfxPreset::ExplosionBoom
                                             : c.text == "Siren"   ? SfxPreset::PoliceSiren
                                             : c.text == "Nitro"   ? SfxPreset::NitroBoost
                                                                   : SfxPreset::MissionPassed;
                    // A silent command is raised to 0.1, and a `param` below 30 becomes 30.
                    audio.play_preset_3d(preset, c.position, std::clamp(c.value, 0.1f, 1.0f), std::max(c.param, 30.0f));
                }
                break;
            case K::PulseSceneLights: {
                // The floor of 6 means a pulse cannot switch the lights off: a value of 0 sets
                // every point light to 6.
                const float intensity = std::clamp(c.value, 6.0f, 70.0f);
                for (Entity& e : scene.entities) {
                    if (e.point_light) e.point_light->intensity = intensity;
                }
                break;
            }
            case K::Shockwave:
                // Both settings are raised to a minimum, so a command with zero `param` and
                // `value` still pushes, with 8 and 4.
                physics.apply_radial_impulse(c.position, scene, streamer.origin, std::clamp(c.param, 8.0f, 60.0f),
                                             std::clamp(c.value, 4.0f, 45.0f));
                pending_sparks.push_back(DVec3{c.position.x, c.position.y + 1.0, c.position.z});
                break;
            case K::ShiftSunHour: {
                float& hours = scene.environment.time_of_day_hours;
                hours = blueprint_shifted_sun_hour(hours, c.value);
                break;
            }
            case K::BroadcastToast:
                if (!c.text.empty()) hud_message = c.text;
                break;
            case K::MoveOffset:
                if (Entity* e = find_bp_target_entity(scene, c.text)) {
                    e->transform.position.x += c.value;
                    e->transform.position.y += c.param;
                }
                break;
            case K::RotateYaw:
                if (Entity* e = find_bp_target_entity(scene, c.text)) e->transform.rotation = blueprint_turned_yaw(e->transform.rotation, c.value);
                break;
            case K::SpawnProp:
                spawn_blueprint_prop(scene, c);
                break;
            case K::ToggleVisibility:
                if (Entity* e = find_bp_target_entity(scene, c.text)) e->visible = !e->visible;
                break;
            case K::SetGlowTint:
                if (Entity* e = find_bp_target_entity(scene, c.text)) {
                    // The factor scales a fixed blue-cyan: 2 gives (0.44, 1.72, 2.0), 0 puts the
                    // glow out, and anything above 4 counts as 4.
                    const float g = std::clamp(c.value, 0.0f, 4.0f);
                    e->material.emissive = Rgb{0.22f * g, 0.86f * g, g};
                }
                break;
            default:
                break;
        }
    }
    blueprint_commands_run += commands.size();
    return commands.size();
}

// The event's origin is the active player's position; the primary camera serves only when there is
// no active player. The count covers everything the queue held, including commands left there
// before this key.
std::uint64_t GameSession::fire_blueprint_key(std::string_view key) {
    if (key.empty()) return 0;
    DVec3 origin;
    if (const auto player = scene.active_player_entity()) {
        if (const Entity* e = scene.get(*player)) origin = e->transform.position;
    } else if (const auto camera = scene.primary_camera_entity()) {
        origin = scene.world_transform(*camera).position;
    }
    fire_graph_event(BlueprintEventKind::KeyPressed, origin, 1.0f, key);
    return execute_pending_blueprint_commands();
}

// Id 0 stands for "not found" during the search. With both entities present the result is true
// even when the character is too far away to get in and nothing changes.
bool GameSession::toggle_vehicle_foot() {
    std::uint64_t vehicle_id = 0;
    std::uint64_t character_id = 0;
    for (const Entity& e : scene.entities) {
        if (vehicle_id == 0 && e.vehicle) vehicle_id = e.id;
        if (character_id == 0 && e.character) character_id = e.id;
    }
    if (vehicle_id == 0 || character_id == 0) return false;
    Entity* vehicle = scene.get(vehicle_id);
    Entity* character = scene.get(character_id);
    if (!vehicle || !character || !vehicle->vehicle || !character->character) return false;

    if (vehicle->vehicle->is_player_controlled) {
        vehicle->vehicle->is_player_controlled = false;
        character->character->is_player_controlled = true;
        character->visible = true;
        // The character steps out 3 units along the vehicle's local x axis and 0.6 up: an
        // unrotated vehicle at (10, 0, 5) puts it at (13, 0.6, 5). That is well inside the 9-unit
        // entry range, so the next toggle can get back in.
        const Vec3 side = detail::normalize_or_up(detail::quat_rotate(vehicle->transform.rotation, Vec3{1.0f, 0.0f, 0.0f}));
        const DVec3& base = vehicle->transform.position;
        character->transform.position = DVec3{base.x + side.x * 3.0, base.y + side.y * 3.0 + 0.6, base.z + side.z * 3.0};
        hud_message = "On Foot";
    } else if (distance(vehicle->transform.position, character->transform.position) < 9.0) {
        character->character->is_player_controlled = false;
        character->visible = false;
        vehicle->vehicle->is_player_controlled = true;
        hud_message = "Entered Vehicle";
    }
    return true;
}

bool GameSession::repair_player_vehicle() {
    for (Entity& e : scene.entities) {
        if (e.vehicle && e.vehicle->is_player_controlled) {
            // Health returns to the vehicle's own maximum, whatever that number is.
            e.vehicle->health = e.vehicle->max_health;
            e.vehicle->damage_flash = 0.0f;
            hud_message = "Vehicle Repaired (100%)";
            return true;
        }
    }
    return false;
}

std::string GameSession::capture_save_json() const {
    return GameSaveSnapshot::capture(scene, missions, wanted).to_json();
}

bool GameSession::apply_save_json(std::string_view text) {
    // Parsing completes before anything is written, which is what leaves the session untouched on
    // a bad document. The physics reset follows the restore, so the simulation starts again from
    // the loaded scene.
    const std::optional<GameSaveSnapshot> snapshot = GameSaveSnapshot::from_json(text);
    if (!snapshot) return false;
    snapshot->apply_to(scene, missions, wanted);
    physics.reset();
    hud_message = "Quick-Save Loaded";
    return true;
}

}  // namespace quor
