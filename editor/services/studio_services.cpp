/*
 * Sets up the four services that need starting values; the other members use their defaults.
 */
#include "editor/services/studio_services.h"

namespace quor::editor {

StudioServices::StudioServices()
    : assets(AssetRegistry::with_builtin_primitives()),
      missions(MissionTracker::city_circuit()),
      scheduler(make_default_gameplay_pipeline()),
      spatial_grid(16.0f) {}

}  // namespace quor::editor
