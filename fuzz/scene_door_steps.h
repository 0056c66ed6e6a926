// The scene's door driven by bytes: each byte (with the ones after it) is one move a user or the running game makes
// on a small scene with data components (a coordinate, a light or a data field set to 0, -0 or another value, an
// entity left out of the document or written again, a spawn, a delete, the game moving an entity beside the door, an
// empty change, undo and redo). After every move the door's rules are held against the full serialisation of the
// scene (`to_json_pretty`): a change records one step exactly when the serialisation differs, with the unsaved mark,
// and that step is the serialisation the change found, byte for byte; an undo and a redo bring back the scene the step
// reads back as, and the next change's step is the serialisation of the scene they left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quor::fuzz {

/// Runs the moves `data` names; empty when every rule held, else what broke, with the move that broke it.
std::string scene_door_fault(const std::uint8_t* data, std::size_t size);

}  // namespace quor::fuzz
