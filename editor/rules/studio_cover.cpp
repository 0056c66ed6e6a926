#include "editor/rules/studio_cover.h"

#include "editor/views/palette_view.h"
#include "editor/views/project_modals_view.h"
#include "editor/views/viewport_view.h"

namespace quor::editor {

StudioCover studio_cover(const StudioOverlays& o) {
    // A modal asked for covers a popup drawn in it (a combo of the New Project window): its Escape is the modal's.
    if (o.modal_asked || o.drawn.modal) return StudioCover::Modal;
    if (o.drawn.popup) return StudioCover::Popup;
    if (o.palette) return StudioCover::Palette;
    if (o.dialogue) return StudioCover::Dialogue;
    return StudioCover::None;
}

StudioOverlays studio_overlays(const ProjectModalsView& m, const PaletteView& palette, const ViewportView& viewport,
                               bool dialogue_active, DrawnOverStudio drawn) {
    StudioOverlays o;
    o.drawn = drawn;
    o.modal_asked = m.show_unsaved_guard || m.show_new_project_modal || m.show_new_scene_modal || m.show_project_hub ||
                    viewport.show_shortcuts;
    o.palette = palette.open;
    o.dialogue = dialogue_active;
    return o;
}

bool keys_reach_studio(StudioCover cover) { return cover != StudioCover::Modal && cover != StudioCover::Popup; }

bool web_view_shows(StudioCover cover) { return cover == StudioCover::None; }

}  // namespace quor::editor
