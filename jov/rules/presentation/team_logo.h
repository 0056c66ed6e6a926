// Club emblems: a badge shape and a symbol from two catalogues of forty, their SVG path data, the
// one-line SVG text and the fallback emblem of a club name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/team_emblem.h"

namespace quor::jov {

/// The two path texts of an emblem.
struct TeamLogoSvgPaths {
    std::string shape_path;
    std::string symbol_path;
};

/// The forty shape ids in catalogue order.
const std::vector<std::string>& all_team_logo_shapes();
/// The forty symbol ids in catalogue order.
const std::vector<std::string>& all_team_logo_symbols();
/// Path data of the emblem's shape and symbol, falling back to "shield" and "ball".
TeamLogoSvgPaths resolve_team_logo_svg_paths(const TeamLogoSpec& emblem);
/// One-line SVG ("0 0 32 32" view box) at a size held to 1..1024, colours escaped for attributes.
std::string render_team_logo_svg(const TeamLogoSpec& emblem, std::int32_t size);
/// Emblem chosen from the byte sum of the club name, with the given colours unchanged.
TeamLogoSpec create_fallback_team_logo(std::string_view club_name, std::string_view primary,
                                       std::string_view secondary);

}  // namespace quor::jov
