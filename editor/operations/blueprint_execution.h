// What the actions of a visual-script graph do in the studio: sparks, positioned sounds, scene lights, shockwaves,
// the sun hour, toasts and edits of the scene's entities, found by name, tag, selection, player or scene order.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sfx.h"
#include "engine/gameplay/blueprint.h"

namespace quor {
struct Entity;
}

namespace quor::editor {

class EditorState;
struct RendererLink;
struct StudioDocument;

/// Carries out the commands in order. A non-empty list first records the "blueprint_pro" achievement; an empty
/// one does nothing. Kinds without an effect are skipped; entity edits mark the scene unsaved (no undo step).
void execute_blueprint_commands(EditorState& state, const RendererLink* renderer,
                                const std::vector<BlueprintCommand>& commands);

/// The entity an entity command acts on: the first in scene order whose name, else tag, equals a non-empty
/// text; else the selected entity, the player, the first entity; null in an empty scene.
Entity* find_blueprint_target(StudioDocument& document, std::string_view text);

/// The sound a "Play 3D SFX" text names: "Explosion", "Siren", "Nitro" exactly, else Mission Passed.
SfxPreset blueprint_sound_preset(std::string_view text);

}  // namespace quor::editor
