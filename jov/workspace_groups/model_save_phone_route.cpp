/*
 * Turns the lab's record into the address of the model viewer page. The category goes through a
 * list check, then a spelling change, while the model is replaced only when empty and the view is
 * reduced to two words. The local views borrow from the record or from literals, so nothing is
 * copied until the string is joined.
 */
#include "jov/workspace_groups/model_save_phone_route.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/online/model_save_phone_fields.h"

namespace quor::jov {

std::string build_model_viewer_route(const ModelViewerSavePhoneConfig& group) {
    const std::string_view listed = group.model_category;
    const bool known = std::find(std::begin(kModelViewerCategories), std::end(kModelViewerCategories), listed) !=
                       std::end(kModelViewerCategories);
    std::string_view category = known ? listed : "club-vehicles";
    // The list check above sees the record's own spelling, so these rewrites must stay after it:
    // "goalNets" passes the check and leaves as "goal-nets".
    if (category == "goalNets") category = "goal-nets";
    if (category == "clubVehicles") category = "club-vehicles";
    // No list limits the model, so an unknown id reaches the address, percent-encoded.
    const std::string_view model = group.model_id.empty() ? std::string_view("club-bus-luxury") : group.model_id;
    const std::string_view view = group.model_view == "back" ? "back" : "front";
    return "index.html#models?category=" + detail::percent_encode(category) +
           "&model=" + detail::percent_encode(model) + "&view=" + std::string(view);
}

}  // namespace quor::jov
