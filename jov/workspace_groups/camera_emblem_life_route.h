// The route builder of the camera emblem life lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/presentation/camera_emblem_life_config.h"

namespace quor::jov {

/// The web game's address of the camera, emblem and life lab for its config as the group holds it (`group_form` of
/// the config's table): the role-play screen with the camera mode (unlisted: "broadcast") and the emblem shape
/// (empty: "crown-shield"; any other shape as it is).
std::string build_camera_emblem_route(const CameraEmblemLifeConfig& group);

}  // namespace quor::jov
