// A widget's edit of a value the scene's file holds, passed through the scene's one door: a drag or a typed number
// is one gesture, one undo step when the widget reported a changed value and the scene ends elsewhere than it began;
// a click that changes nothing is none, whatever the running game moves meanwhile. Internal to the studio program.
#pragma once

#include <utility>

#include "editor/document/studio_document.h"
#include "imgui.h"

namespace quor::editor {

/// Runs one widget bound to `field` (drawn last, so that ImGui's last item is it). The frame it becomes active the
/// gesture starts from the value as it was before the widget (put back for the look when the widget changed it in
/// that frame, as a slider does on its first click); every frame it reports a changed value (ImGui's answer) marks
/// the scene unsaved and makes the gesture the user's edit; the frame it lets go the gesture ends. A change with no
/// gesture under way (a value set without the widget becoming active) is one change of its own.
template <class T, class Widget>
bool tracked_edit(StudioDocument& document, T& field, Widget&& widget) {
    const T before = field;
    const bool changed = widget();
    const auto with_before = [&](auto&& take) {
        T after = field;
        field = before;
        take();
        field = std::move(after);
    };
    if (ImGui::IsItemActivated()) {
        with_before([&] { begin_gesture(document); });
    } else if (changed && !gesture_under_way(document)) {
        ChangeStart start;
        with_before([&] { start = begin_change(document); });
        finish_change(document, std::move(start));
    }
    if (changed) gesture_moved(document);
    if (ImGui::IsItemDeactivated() || (changed && !ImGui::IsItemActive())) end_gesture(document);
    return changed;
}

/// The same for a widget that edits a copy of the value, which `store` writes back into the scene when the widget
/// changed it (`activated`: the widget became active this frame, the scene still holding the old value).
template <class Store>
void tracked_copy_edit(StudioDocument& document, bool activated, bool changed, Store&& store) {
    if (activated && !gesture_under_way(document)) begin_gesture(document);
    if (changed) {
        if (gesture_under_way(document)) {
            store();
            gesture_moved(document);
        } else {
            change_scene(document, store);
        }
    }
    if (ImGui::IsItemDeactivated() || (changed && !ImGui::IsItemActive())) end_gesture(document);
}

}  // namespace quor::editor
