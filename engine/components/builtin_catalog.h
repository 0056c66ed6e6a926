// The 24 built-in component types that present an entity's own parts, and the process-wide registry that
// holds them from its creation on.
#pragma once

#include <array>
#include <string_view>

#include "engine/components/component_registry.h"
#include "engine/components/component_type.h"

namespace quor {

/// Id, display names, category and entity-document key of one built-in component type.
struct BuiltinComponentInfo {
    const char* id;
    const char* label_en;
    const char* label_tr;
    const char* category;
    /// Key of the part's object in the entity document; "" for the entity record, whose fields sit in the
    /// entity object itself; null for a part the document does not keep.
    const char* document_key;
};

/// The built-in types in registration order: core (4), rendering (6), physics (3), gameplay (6), AI (5).
inline constexpr std::array<BuiltinComponentInfo, 24> kBuiltinComponents{{
    {"quor.Entity", "Entity", "Varlık", "Core", ""},
    {"quor.Transform", "Transform", "Dönüşüm", "Core", "transform"},
    {"quor.Material", "Material", "Malzeme", "Rendering", "material"},
    {"quor.Mesh", "Mesh", "Mesh", "Rendering", "mesh"},
    {"quor.PointLight", "Point Light", "Nokta Işık", "Rendering", "point_light"},
    {"quor.Camera", "Camera", "Kamera", "Rendering", "camera"},
    {"quor.ParticleEmitter", "Particle Emitter", "Parçacık Yayıcı", "Rendering", "particle_emitter"},
    {"quor.Animation", "Animation Player", "Animasyon Oynatıcı", "Animation", "animation"},
    {"quor.Animator", "Animator State Machine", "Animatör Durum Makinesi", "Animation", "animator"},
    {"quor.AudioEmitter", "Audio Emitter", "Ses Yayıcı", "Audio", "audio_emitter"},
    {"quor.Physics", "Physics Body", "Fizik Gövdesi", "Physics", "physics"},
    {"quor.Joint", "Physics Joint", "Fizik Eklemi", "Physics", "joint"},
    {"quor.Destructible", "Destructible", "Kırılabilir", "Physics", "destructible"},
    {"quor.Vehicle", "Vehicle", "Araç", "Gameplay", "vehicle"},
    {"quor.Character", "Character", "Karakter", "Gameplay", "character"},
    {"quor.Behavior", "Behavior", "Davranış", "Gameplay", "behavior"},
    {"quor.TriggerVolume", "Trigger Volume", "Tetikleyici Hacim", "Gameplay", "trigger_volume"},
    {"quor.Pickup", "Pickup", "Toplanabilir", "Gameplay", "pickup"},
    {"quor.DialogueTrigger", "Dialogue Trigger", "Diyalog Tetikleyici", "Gameplay", "dialogue_trigger"},
    {"quor.AiBrain", "AI Brain", "Yapay Zekâ Beyni", "AI", "ai_brain"},
    {"quor.NavAgent", "Nav Agent", "Navigasyon Ajanı", "AI", "nav_agent"},
    {"quor.NpcTraffic", "NPC Traffic", "NPC Trafik", "AI", nullptr},
    {"quor.NpcPedestrian", "NPC Pedestrian", "NPC Yaya", "AI", nullptr},
    {"quor.PolicePursuit", "Police Pursuit", "Polis Takibi", "AI", "police_pursuit"},
}};

/// The catalogue row of a built-in id; null for any other id.
const BuiltinComponentInfo* find_builtin_component(std::string_view id);

/// Installs the five groups in order (core, rendering, physics, gameplay, AI). Ids the registry already
/// holds keep their registered type; running it twice changes nothing.
void register_builtin_components(ComponentRegistry& registry);

/// The process-wide registry: created with the built-in types on first use (safe under concurrent first
/// calls), never destroyed. Never null.
ComponentRegistry* component_registry();

/// Registers a finished built-in description unless its id is already registered; the registry's verdict
/// is not reported.
void install(ComponentRegistry& registry, ComponentTypeDesc desc);

/// Registration groups, in catalogue order; each installs its types one at a time.
void register_core(ComponentRegistry& registry);
void register_rendering(ComponentRegistry& registry);
void register_physics(ComponentRegistry& registry);
void register_gameplay(ComponentRegistry& registry);
void register_ai(ComponentRegistry& registry);

}  // namespace quor
