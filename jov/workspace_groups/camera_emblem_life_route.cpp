/*
 * Builds the role-play screen's address from the camera mode and the emblem shape, with a default
 * for each.
 */
#include "jov/workspace_groups/camera_emblem_life_route.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/presentation/camera_emblem_life_fields.h"

namespace quor::jov {

std::string build_camera_emblem_route(const CameraEmblemLifeConfig& group) {
    const std::string& shape = group.emblem.shape;
    const std::string& mode = group.camera_mode_id;
    const bool listed = std::find(std::begin(kCameraEmblemModeIds), std::end(kCameraEmblemModeIds), mode) !=
                        std::end(kCameraEmblemModeIds);
    // Both choices are views into `group` or of literals, so neither text is copied before
    // encoding; the explicit string_view gives both arms one type.
    return "index.html#football-life?camera=" + detail::percent_encode(listed ? std::string_view(mode) : "broadcast") +
           "&shape=" + detail::percent_encode(shape.empty() ? std::string_view("crown-shield") : std::string_view(shape));
}

}  // namespace quor::jov
