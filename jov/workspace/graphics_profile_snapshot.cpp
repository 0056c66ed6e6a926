/*
 * Checks names against the record's fixed lists and builds a whole record for a profile name.
 */
#include "jov/workspace/graphics_profile_snapshot.h"

#include "jov/rules/common/group_read.h"

namespace quor::jov {

bool GraphicsProfileSnapshot::is_valid_profile(std::string_view n) { return detail::is_listed(kProfiles, n); }

bool GraphicsProfileSnapshot::is_valid_render_style(std::string_view s) {
    return detail::is_listed(kRenderStyles, s);
}

GraphicsProfileSnapshot GraphicsProfileSnapshot::preset_by_name(std::string_view name) {
    using G = GraphicsProfileSnapshot;
    // The values follow the record's member order, so a member added or moved there must be
    // matched in each row here.
    if (name == "low") return G{"low", "classic", 60, "off", 512, false, 0.0f, 0.0f, false, false, true};
    if (name == "normal") return G{"normal", "broadcast2027", 60, "soft", 2048, true, 0.28f, 0.72f, true, true, true};
    if (name == "high") return G{"high", "broadcast2027", 60, "soft", 2048, true, 0.34f, 0.88f, true, true, true};
    if (name == "ultra") return G{"ultra", "broadcast2027", 60, "soft", 4096, true, 0.42f, 1.0f, true, true, true};
    // "custom" keeps the record's defaults, 120 fps and 0.35 sharpening among them, under its own
    // name.
    G g;
    if (name == "custom") g.profile = "custom";
    return g;
}

}  // namespace quor::jov
