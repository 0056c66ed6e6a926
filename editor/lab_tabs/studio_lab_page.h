// A lab's page as the game manager shows it: built over the studio's context, every control passing the scene's
// one door, so that whatever a press does to the scene is one undo step back to the scene before it.
#pragma once

#include <functional>

#include "editor/document/studio_document.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"

namespace quor::editor::lab {

/// The gesture of the document's door for a page's dragged controls (none without a document).
inline std::function<void(bool)> page_gesture(StudioDocument* document) {
    if (document == nullptr) return {};
    return [document](bool begin) {
        if (begin) begin_gesture(*document);
        else end_gesture(*document);
    };
}

/// Passes the controls of a page built over `ctx` through the context's door (its stage target's).
inline void pass_through_studio_door(LabPageContext& ctx, LabPage& page) {
    pass_page_through_door(page, ctx.stage.change, page_gesture(ctx.document));
}

}  // namespace quor::editor::lab
