// The route builder of the milestones tactics boot probe lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/career_labs/milestones_tactics_boot_probe_config.h"

namespace quor::jov {

/// The web game's address of the milestones, tactics, boot and probe lab for its config as the group holds it
/// (`group_form` of the config's table): the page the boot route mode names (the preset plays no part); a value
/// outside what the group accepts gives the page's default.
std::string build_milestones_tactics_boot_probe_route(const MilestonesTacticsBootProbeConfig& group);

}  // namespace quor::jov
