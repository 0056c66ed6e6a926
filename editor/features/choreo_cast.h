// Who acts the studio's choreography: the actor and the ball, by id, taken from the scene it was launched on.
#pragma once

#include <cstdint>
#include <optional>

namespace quor::editor {

/// Who acts the choreography, taken from the scene it was launched on: the actor and the ball by id (none when that
/// scene had none). Stepping, scrubbing and resetting pose these ids only; an id the scene no longer holds is left.
struct ChoreoCast {
    bool cast = false;  ///< taken from a scene (a launch, or a press of the lab's transport on the scene shown)
    std::optional<std::uint64_t> actor;
    std::optional<std::uint64_t> ball;
};

}  // namespace quor::editor
