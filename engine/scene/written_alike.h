// Whether two values of what a scene's document is written from write the same text: compared member by member
// like their own `==`, but a floating-point member by its bits, so that 0 and -0 (written "0.0" and "-0.0") differ
// and a NaN equals the same NaN. Equal bits are the same text; every other pair that `==` calls equal is too.
#pragma once

#include "engine/components/component_store.h"
#include "engine/core/entity.h"
#include "engine/scene/environment.h"
#include "engine/scene/hud_canvas.h"

namespace quor {

bool written_alike(const Entity& a, const Entity& b);
bool written_alike(const EnvironmentSettings& a, const EnvironmentSettings& b);
bool written_alike(const HudCanvasLayout& a, const HudCanvasLayout& b);
/// Two columns of data components: the same kind of value and the same values, numbers by their bits.
bool written_alike(const ComponentStore::Column& a, const ComponentStore::Column& b);

}  // namespace quor
