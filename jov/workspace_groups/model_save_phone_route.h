// The route builder of the model save phone lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/online/model_save_phone_config.h"

namespace quor::jov {

/// The model viewer at the category (the two camel-case ones hyphenated, one outside the list giving
/// "club-vehicles"), the model (empty: "club-bus-luxury") and the view ("back" or "front"), from the model viewer,
/// save and phone lab's record as its group holds it.
std::string build_model_viewer_route(const ModelViewerSavePhoneConfig& group);

}  // namespace quor::jov
