// What every director offers whoever holds it: its config, a preset applied by id, and the plain-data staging
// plan of its current state. The studio stages any registered director through this, with no code of its own
// per director.
#pragma once

#include <concepts>
#include <string_view>

#include "engine/scene/staging_plan.h"

namespace quor::jov {

/// What staging needs of a director: a preset applied by id and its staging plan computed without a scene.
template <class D>
concept StagedDirector = requires(D& director, const D& held, std::string_view preset_id) {
    director.apply_preset(preset_id);
    { held.staging_plan() } -> std::convertible_to<StagingPlan>;
};

/// A director whose settings are one `config` value (the older directors hold their fields flat and are only
/// staged directors).
template <class D>
concept Director = StagedDirector<D> && requires(D& director) { director.config; };

}  // namespace quor::jov
