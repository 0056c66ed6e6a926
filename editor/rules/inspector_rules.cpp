/*
 * Holds the inspector's default components, value limits, labels and the edits behind some of its
 * buttons. The default makers return a filled component for the caller to attach, while functions
 * taking a non-const reference change that object in place. Particle numbers live in
 * particle_preset_values, reach an emitter through apply_particle_preset, and give the default
 * emitter its Fire look the same way. Adding or removing a scene camera opens a SceneChangeScope
 * here; the other edits open none.
 */
#include "editor/rules/inspector_rules.h"

#include <algorithm>
#include <cstdio>

#include "editor/document/studio_document.h"
#include "editor/views/viewport_view.h"
#include "engine/physics/physics_simulation.h"
#include "engine/physics/rigid_body_world.h"
#include "engine/scene/scene.h"

namespace quor {

// The final return serves values outside the enumeration, which a cast from a stored number can
// produce.
std::string_view particle_preset_label(ParticlePresetKind preset) {
    switch (preset) {
        case ParticlePresetKind::Fire: return "Fire / Torch";
        case ParticlePresetKind::Smoke: return "Smoke Plume";
        case ParticlePresetKind::Sparks: return "Electric Sparks";
        case ParticlePresetKind::MagicRing: return "Magic Aura Ring";
        case ParticlePresetKind::Snow: return "Snowfall Cloud";
        case ParticlePresetKind::Fountain: return "Energy Fountain";
    }
    return "Fire";
}

}  // namespace quor

namespace quor::editor {

// The rows are filled by position and must follow the field order of ParticlePresetValues. Fire
// leaves the switch to share the last row with any value that has no case.
ParticlePresetValues particle_preset_values(ParticlePresetKind preset) {
    switch (preset) {
        case ParticlePresetKind::Smoke: return {16, 2.0f, 0.85f, 0.48f, 1.85f, {0.58f, 0.62f, 0.68f, 0.52f}};
        case ParticlePresetKind::Sparks: return {36, 6.5f, 0.35f, 0.14f, 0.65f, {1.0f, 0.84f, 0.26f, 0.98f}};
        case ParticlePresetKind::MagicRing: return {34, 2.4f, 1.85f, 0.22f, 1.25f, {0.26f, 0.88f, 1.0f, 0.92f}};
        case ParticlePresetKind::Snow: return {28, 1.4f, 6.0f, 0.16f, 2.4f, {0.92f, 0.96f, 1.0f, 0.86f}};
        case ParticlePresetKind::Fountain: return {40, 7.8f, 0.45f, 0.22f, 1.3f, {0.22f, 0.96f, 0.72f, 0.9f}};
        case ParticlePresetKind::Fire: break;
    }
    return {30, 3.6f, 0.55f, 0.3f, 0.95f, {1.0f, 0.52f, 0.12f, 0.94f}};
}

// Overwrites the emitter's hand-tuned rate, speed, spread, size, lifetime and start colour, and
// switches a disabled emitter on.
void apply_particle_preset(ParticleEmitterComponent& emitter, ParticlePresetKind preset) {
    const ParticlePresetValues v = particle_preset_values(preset);
    emitter.preset = preset;
    emitter.emit_rate = v.emit_rate;
    emitter.speed_mps = v.speed;
    emitter.spread_radius = v.spread_radius;
    emitter.particle_size = v.particle_size;
    emitter.lifetime_sec = v.lifetime;
    emitter.color_start = v.colour;
    emitter.enabled = true;
    // Cleared so that nothing accumulated under the old rate carries over to the new one.
    emitter.emit_accum = 0.0f;
}

std::string utf8_cut(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) return std::string(text);
    // text[end] exists because the text is longer than max_bytes, and it is the first byte
    // dropped. With a limit of 4, three ASCII letters and a two-byte character are cut to the
    // three letters.
    std::size_t end = max_bytes;
    // Step back over continuation bytes to the start of the sequence that does not fit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

std::optional<std::string> inspector_name_commit(std::string_view field_text) {
    // An emptied field commits nothing, so the entity keeps its name. Unchanged text is still
    // returned; comparing it is left to the caller.
    if (field_text.empty()) return std::nullopt;
    return std::string(field_text);
}

namespace {

enum class InspectorText : std::uint8_t { BatchLine, Delete };
constexpr auto kInspectorTexts = text_table<InspectorText>({
    {InspectorText::BatchLine, "entities selected (Batch)", "varlık seçili (Toplu İşlem)"},
    {InspectorText::Delete, "Delete", "Sil"},
});

}  // namespace

std::string batch_line_text(std::size_t count, Language language) {
    return std::to_string(count) + " " + std::string(kInspectorTexts(InspectorText::BatchLine, language));
}

std::string delete_button_label(std::size_t multi_selection_count, Language language) {
    const std::string word(kInspectorTexts(InspectorText::Delete, language));
    // Counts 0 and 1 both mean a single deletion and show the bare word; 3 gives "Delete (3)".
    if (multi_selection_count < 2) return word;
    return word + " (" + std::to_string(multi_selection_count) + ")";
}

std::size_t toggle_visibility_of(Scene& scene, const std::vector<std::uint64_t>& ids, bool inspected_visible) {
    std::size_t found = 0;
    for (const std::uint64_t id : ids) {
        if (Entity* e = scene.get(id)) {
            // All entities take the opposite of the inspected one's state, not of their own, so a
            // mixed selection ends up uniform: with the inspected entity visible, every listed one
            // is hidden. Ids that are no longer in the scene are skipped and not counted.
            e->visible = !inspected_visible;
            ++found;
        }
    }
    return found;
}

// Lists ids in scene order, without the entity itself and without entities that carry a chunk.
std::vector<std::uint64_t> parent_candidates(const Scene& scene, std::uint64_t id) {
    std::vector<std::uint64_t> out;
    for (const Entity& e : scene.entities)
        if (e.id != id && !e.chunk.has_value()) out.push_back(e.id);
    return out;
}

void reset_transform_keep_position(Transform64& transform) {
    // Relies on a default-constructed Quat being the identity rotation.
    transform.rotation = Quat{};
    transform.scale = Vec3{1.0f, 1.0f, 1.0f};
}

Vec3 clamp_inspector_scale(Vec3 scale) {
    // The lower limit keeps every axis above zero, so an axis can be neither flattened nor
    // mirrored: 0 and -2 both give 0.05, and 900 gives 500.
    const auto c = [](float v) { return std::clamp(v, 0.05f, 500.0f); };
    return Vec3{c(scale.x), c(scale.y), c(scale.z)};
}

PhysicsBodyComponent make_box_collider(Vec3 scale, bool dynamic) {
    PhysicsBodyComponent body;
    body.kind = dynamic ? RigidBodyKind::Dynamic : RigidBodyKind::Static;
    body.shape = ColliderKind::Box;
    // Half the scale on each axis encloses a mesh of unit size: scale 2, 4, 1 gives 1, 2, 0.5.
    // radius and half_height are not needed by a box but are set as well, so a later change of
    // shape finds defined values.
    body.half_extents = Vec3{scale.x * 0.5f, scale.y * 0.5f, scale.z * 0.5f};
    body.radius = 0.5f;
    body.half_height = 0.5f;
    body.restitution = 0.08f;
    body.mass_kg = dynamic ? 120.0f : 0.0f;
    body.friction = dynamic ? 0.72f : 0.8f;
    return body;
}

void fit_collider_bounds(PhysicsBodyComponent& body, Vec3 scale) {
    // The floor of 0.1 keeps a thin object from getting a collider with almost no depth: a scale
    // of 0.02 would give 0.01 and is raised to 0.1. Kind, shape, radius and mass stay as they
    // were.
    const auto h = [](float v) { return std::max(v * 0.5f, 0.1f); };
    body.half_extents = Vec3{h(scale.x), h(scale.y), h(scale.z)};
}

AnimationPlayerComponent default_animation_player() { return AnimationPlayerComponent{}; }

void add_animator_state_machine(Entity& entity) {
    AnimatorStateMachineComponent a;
    a.idle_clip = "Idle";
    a.walk_clip = "Walk";
    a.run_clip = "Run";
    a.action_clip = "Kick";
    // The walk threshold has to stay below the run threshold, or no speed range would be left for
    // walking.
    a.walk_speed_threshold = 0.75f;
    a.run_speed_threshold = 4.5f;
    a.blend_duration_sec = 0.18f;
    a.current_speed_mps = 0.0f;
    a.action_timer_sec = 0.0f;
    a.enabled = true;
    // Replaces a state machine that is already there, along with its settings.
    entity.animator = a;
    // An existing animation player keeps its settings; one is created only where the entity has
    // none.
    if (!entity.animation) entity.animation = default_animation_player();
}

void trigger_animator_action(AnimatorStateMachineComponent& animator) {
    // Taking the larger value means that a click never shortens an action in progress and clicks
    // do not add up: 0.2 becomes 0.65, while 1.0 stays.
    animator.action_timer_sec = std::max(animator.action_timer_sec, 0.65f);
}

std::string_view behavior_kind_preview(BehaviorKind kind) {
    const auto k = static_cast<std::size_t>(kind);
    // The row is picked by the enum's number, so the table must keep the enum's order. A number
    // past its end falls back to a fixed text instead of reading outside the array; the trigger
    // and joint previews work alike.
    return k < kBehaviorKindRows.size() ? kBehaviorKindRows[k] : "Rotate Y";
}

std::string_view trigger_kind_preview(TriggerVolumeKind kind) {
    const auto k = static_cast<std::size_t>(kind);
    return k < kTriggerKindRows.size() ? kTriggerKindRows[k] : kTriggerKindRows[0];
}

std::string_view joint_kind_preview(JointKind kind) {
    const auto k = static_cast<std::size_t>(kind);
    return k < kJointKindRows.size() ? kJointKindRows[k] : "Hinge Y";
}

std::string_view ai_state_label(AiBrainState state) {
    switch (state) {
        case AiBrainState::Patrol: return "PATROL";
        case AiBrainState::Alert: return "ALERT?";
        case AiBrainState::Chase: return "CHASE!";
        case AiBrainState::Flee: return "FLEE!";
        case AiBrainState::Idle: break;
    }
    // Idle and any value without a case share this label.
    return "IDLE";
}

PhysicsJointComponent default_joint(const Transform64& local) {
    PhysicsJointComponent j;
    j.kind = JointKind::DistanceSpring;
    j.target_entity = 0;
    // The anchor is placed 5 above the given position while the longest distance is 6, which
    // leaves 1 of slack: a position with y 2 gets an anchor at y 7.
    j.world_anchor = DVec3{local.position.x, local.position.y + 5.0, local.position.z};
    j.min_dist_m = 0.0f;
    j.max_dist_m = 6.0f;
    j.spring_hz = 2.5f;
    j.damping = 0.25f;
    j.enabled = true;
    return j;
}

ParticleEmitterComponent default_particle_emitter() {
    ParticleEmitterComponent p;
    apply_particle_preset(p, ParticlePresetKind::Fire);
    return p;
}

// Limits the index before the cast, so 200 becomes 9 and no larger number reaches the enum.
SfxPreset clamp_sfx_preset(std::uint8_t index) { return static_cast<SfxPreset>(std::min<std::uint8_t>(index, 9)); }

AudioTestChoice audio_test_choice(const AudioEmitterComponent& emitter, bool clip_known) {
    AudioTestChoice c;
    // A clip is chosen only if one is named and the caller knows it. The preset is filled in
    // either way, so a usable choice remains when the clip is not.
    c.use_clip = !emitter.clip_id.empty() && clip_known;
    c.preset = clamp_sfx_preset(emitter.preset_index);
    return c;
}

bool add_scene_camera(StudioDocument& document, ViewportView& viewport, std::uint64_t id) {
    // Checked before the change scope opens, so an unknown id returns without having started a
    // change.
    if (document.scene.get(id) == nullptr) return false;
    // The scope must exist before the component is assigned and lasts until the function returns,
    // which places the whole edit inside it.
    const SceneChangeScope change(document);
    CameraComponent c;
    c.fov_y_deg = 60.0f;
    c.near_clip = 0.25f;
    c.far_clip = 1500.0f;
    c.is_primary = true;
    c.follow_player = false;
    c.follow_offset = Vec3{0.0f, 4.5f, 11.0f};
    c.enabled = true;
    // The entity is looked up again here instead of keeping a pointer from the check above. A
    // camera already on it is replaced.
    document.scene.get(id)->camera = c;
    viewport.show_debug_gizmos = true;
    return true;
}

bool remove_scene_camera(StudioDocument& document, ViewportView& viewport, std::uint64_t id) {
    if (document.scene.get(id) == nullptr) return false;
    // An empty camera_view_entity compares unequal to any id, so this is false when no camera is
    // being piloted.
    const bool piloted = viewport.camera_view_entity == id;
    const SceneChangeScope change(document);
    // The viewport lets go of the entity before its camera disappears, so that it is not left
    // looking through a camera that no longer exists.
    if (piloted) viewport.camera_view_entity.reset();
    document.scene.get(id)->camera.reset();
    return true;
}

const std::array<InspectorSectionHeader, 16>& inspector_section_headers() {
    // A row's position is its section number and ends up in the title's suffix, so inserting or
    // reordering rows renumbers the sections after them. The table is built once, and the returned
    // reference stays valid for the rest of the program.
    static const std::array<InspectorSectionHeader, 16> kHeaders = {{
        {"Parent-Child Hierarchy", "Ebeveyn Hiyerarşisi (Parent-Child)", SectionOpen::Yes},
        {"Transform (64-bit World)", "Transform (64-bit World)", SectionOpen::Yes},
        {"Material (PBR)", "Material (PBR)", SectionOpen::Yes},
        {"Collider", "Collider", SectionOpen::Yes, NamesPhysicsLibrary::Yes},
        {"GPU Skeletal Animation", "GPU Skeletal Animation", SectionOpen::Yes},
        {"Animator State Machine", "Animatör Durum Makinesi (State Machine)", SectionOpen::WhilePresent},
        {"C++20 Entity Behavior", "C++20 Entity Behavior", SectionOpen::No},
        {"Dynamic Point Light", "Dynamic Point Light", SectionOpen::No},
        {"Gameplay Trigger Volume", "Gameplay Trigger Volume", SectionOpen::No},
        {"Destructible Physics Prop", "Destructible Physics Prop", SectionOpen::No},
        {"3D World Loot Pickup", "3D World Loot Pickup", SectionOpen::No},
        {"AI Brain (Stealth/Action FSM)", "AI Brain (Stealth/Action FSM)", SectionOpen::No},
        {"3D Joint / Constraint", "3D Joint / Constraint", SectionOpen::No, NamesPhysicsLibrary::Yes},
        {"Scene Camera", "Sahne Kamerası (Camera)", SectionOpen::WhilePresent},
        {"3D Spatial Audio Emitter", "3D Spatial Audio Emitter", SectionOpen::No},
        {"3D Particle VFX Emitter", "3B Parçacık VFX Yayıcı (Particles)", SectionOpen::WhilePresent},
    }};
    return kHeaders;
}

std::string inspector_section_title(std::size_t index, Language language) {
    const auto& headers = inspector_section_headers();
    // An index past the table gives an empty title, not an error.
    if (index >= headers.size()) return {};
    const InspectorSectionHeader& h = headers[index];
    std::string title;
    if (h.physics == NamesPhysicsLibrary::Yes) title = std::string(physics_library_name()) + " ";
    // The suffix depends on the index alone and stays the same when the language or the physics
    // library name changes. In English, index 2 gives "Material (PBR)###InspSection2".
    return title + (is_turkish(language) ? h.turkish : h.english) + "###InspSection" + std::to_string(index);
}

}  // namespace quor::editor
