// Rules of the inspector as plain functions: particle presets, text field cuts and commits, labels of the
// batch line and the delete button, parent choices, transform and collider edits, the defaults every "add" button
// gives a part, the preview labels of the kind combos and the choices of the sound test.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/texts/ui_texts.h"
#include "engine/audio/sfx.h"
#include "engine/core/entity.h"

namespace quor {

class Scene;

/// Display name of a particle preset; "Fire" for any value outside 0..5.
std::string_view particle_preset_label(ParticlePresetKind preset);

}  // namespace quor

namespace quor::editor {

struct StudioDocument;
struct ViewportView;

/// The values a particle preset writes into an emitter.
struct ParticlePresetValues {
    float emit_rate = 0.0f;
    float speed = 0.0f;
    float spread_radius = 0.0f;
    float particle_size = 0.0f;
    float lifetime = 0.0f;
    Rgba colour{};
    friend bool operator==(const ParticlePresetValues&, const ParticlePresetValues&) = default;
};
/// The preset's values; those of preset 0 for a value outside 0..5.
ParticlePresetValues particle_preset_values(ParticlePresetKind preset);
/// Writes the preset and its values, enables the emitter and empties its emission accumulator.
void apply_particle_preset(ParticleEmitterComponent& emitter, ParticlePresetKind preset);

/// The text cut to at most `max_bytes` bytes, never inside a UTF-8 sequence.
std::string utf8_cut(std::string_view text, std::size_t max_bytes);
/// Size of the name and tag fields' buffers (terminating zero included).
inline constexpr std::size_t kNameFieldBytes = 128;
inline constexpr std::size_t kTagFieldBytes = 64;
/// The name an edited name field writes: the text unless it is empty.
std::optional<std::string> inspector_name_commit(std::string_view field_text);

/// "%zu entities selected (Batch)" / "varlık seçili (Toplu İşlem)".
std::string batch_line_text(std::size_t count, Language language);
/// "Delete" / "Sil" for one entity, "Delete (N)" / "Sil (N)" with two or more in the multi-selection.
std::string delete_button_label(std::size_t multi_selection_count, Language language);
/// Sets the visible flag of every listed entity to the opposite of `inspected_visible`; returns how many exist.
std::size_t toggle_visibility_of(Scene& scene, const std::vector<std::uint64_t>& ids, bool inspected_visible);

/// Entities offered as the parent, in scene order: every other entity outside a streaming chunk.
std::vector<std::uint64_t> parent_candidates(const Scene& scene, std::uint64_t id);

/// Rotation to the identity and scale to one; the position stays.
void reset_transform_keep_position(Transform64& transform);
/// Each scale component held to 0.05..500.
Vec3 clamp_inspector_scale(Vec3 scale);

/// Box collider of "+ Add Static Box" / "+ Add Dynamic Box": half extents are half the scale.
PhysicsBodyComponent make_box_collider(Vec3 scale, bool dynamic);
/// "Fit Bounds": half extents become half the scale, each at least 0.1.
void fit_collider_bounds(PhysicsBodyComponent& body, Vec3 scale);

/// Animation player of "+ Enable Animation Player": the component's own defaults ("Idle", playing and looping).
AnimationPlayerComponent default_animation_player();
/// "+ Add Animator State Machine": the default animator, and a default player when the entity has none.
void add_animator_state_machine(Entity& entity);
/// "Trigger Action Clip": the action timer becomes at least 0.65 s.
void trigger_animator_action(AnimatorStateMachineComponent& animator);

/// Rows of the kind combos and the preview each value shows (the fallback for values outside the rows).
inline constexpr std::array<const char*, 5> kBehaviorKindRows = {
    "Rotate Y (Turntable)", "Bob Float (Hover)", "Proximity Neon Beacon", "Patrol Ping-Pong",
    "Stadium Celebration Strobe"};
std::string_view behavior_kind_preview(BehaviorKind kind);
inline constexpr std::array<const char*, 5> kTriggerKindRows = {
    "Speed Boost Pad", "Goal / Checkpoint Zone", "Teleport Portal", "3D Audio Cue Zone", "Physics Shockwave Trap"};
std::string_view trigger_kind_preview(TriggerVolumeKind kind);
inline constexpr std::array<const char*, 3> kJointKindRows = {
    "Hinge Y (Swinging Gate)", "Distance Spring (Pendulum/Tether)", "Fixed Weld"};
std::string_view joint_kind_preview(JointKind kind);
/// "PATROL", "ALERT?", "CHASE!", "FLEE!" for 1..4, "IDLE" otherwise.
std::string_view ai_state_label(AiBrainState state);
inline constexpr std::array<const char*, 4> kCatalogItems = {"repair_kit", "nitro_cell", "syndicate_chip",
                                                             "golden_trophy"};

/// Joint of "+ Add 3D Physics Joint": a distance spring to the world, anchored 5 m above the local position.
PhysicsJointComponent default_joint(const Transform64& local);
/// Particle emitter of "+ Add 3D Particle Emitter": preset 0 with its values.
ParticleEmitterComponent default_particle_emitter();

/// What "Test 3D" plays.
struct AudioTestChoice {
    bool use_clip = false;  ///< the clip id (set and known to the audio engine)
    SfxPreset preset = SfxPreset::V8EngineRev;
    friend bool operator==(const AudioTestChoice&, const AudioTestChoice&) = default;
};
AudioTestChoice audio_test_choice(const AudioEmitterComponent& emitter, bool clip_known);
/// A preset index above 9 counts as 9.
SfxPreset clamp_sfx_preset(std::uint8_t index);

/// "+ Add Scene Camera": undo snapshot, the default camera, debug gizmos on. False for an unknown id.
bool add_scene_camera(StudioDocument& document, ViewportView& viewport, std::uint64_t id);
/// "Remove Camera": undo snapshot; a viewport piloting this camera stops; the part is removed.
bool remove_scene_camera(StudioDocument& document, ViewportView& viewport, std::uint64_t id);

/// One inspector section header: English and Turkish titles and whether it starts open (always, never, or only
/// while its part exists).
enum class SectionOpen : std::uint8_t { Yes, No, WhilePresent };
/// Whether the title starts with the name and version of the physics library linked.
enum class NamesPhysicsLibrary : std::uint8_t { No, Yes };
struct InspectorSectionHeader {
    const char* english;
    const char* turkish;
    SectionOpen open;
    NamesPhysicsLibrary physics = NamesPhysicsLibrary::No;
};
/// The sixteen headers in drawing order.
const std::array<InspectorSectionHeader, 16>& inspector_section_headers();
/// The header's title in the language, with a hidden id that keeps its open state across languages.
std::string inspector_section_title(std::size_t index, Language language);

}  // namespace quor::editor
