// The route builder of the play style adapter lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/tactics/play_style_adapter_record.h"

namespace quor::jov {

/// The squad screen at the record's formation (one the adapter does not offer giving "4-3-3").
std::string build_adapter_route(const PlayStyleAdapterRecord& group);

}  // namespace quor::jov
