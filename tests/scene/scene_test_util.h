// Small builders shared by the scene tests.
#pragma once

#include "engine/scene/scene.h"

namespace quor::test {

/// A transform placed at (x, y, z) with no rotation and unit scale.
inline Transform64 at(double x, double y = 0, double z = 0) {
    Transform64 t;
    t.position = {x, y, z};
    return t;
}

}  // namespace quor::test
