// The headless UI the studio panel tests draw in: a UI context with a display size and its fonts built but no
// back end, a fresh home folder, and the mouse and keys fed through the UI's input queue one frame at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "editor/rules/studio_layout.h"
#include "imgui.h"

namespace quor::editor {

class EditorState;

/// The font the studio's texts are drawn in; tests that measure text skip without it.
inline constexpr const char* kStudioFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// The home folder of the panel tests (HOME points at it before the first test runs), so the studio folder and
/// preferences never go to the user's; removed after the last test.
const std::filesystem::path& panels_home();

/// A new empty folder in the temporary folder, its name starting with `prefix`; empty when none can be made.
std::filesystem::path fresh_temp_folder(const std::string& prefix);

/// After a frame's windows: only the implicit fallback window is open, and every colour, style variable, popup
/// and id pushed was popped again.
void expect_ui_stacks_balanced();

/// The recorded items of a frame each end left of `right_edge` and none covers another (a row that ran past its
/// column would lie under the next column's items).
void expect_items_inside_and_apart(const std::map<std::string, UiRect>& items, float right_edge);

/// Draws a small modal window over the frame's windows while `open`; once `open` is false it closes on the next
/// frame, as a modal's Cancel closes it. Call it after the windows it lies over.
void draw_modal_over_panels(bool open);

/// A new editor state in English with an empty scene.
std::unique_ptr<EditorState> english_state_with_empty_scene();

class HeadlessUiTest : public ::testing::Test {
protected:
    explicit HeadlessUiTest(ImVec2 display_size = ImVec2(1280.0f, 800.0f)) : display_size_(display_size) {}

    /// A fresh UI context of the display size, fonts built, no settings file; frames last 1/60 s.
    void SetUp() override;
    void TearDown() override;

    /// The windows of one frame, between its start and its render.
    virtual void draw() = 0;

    /// One UI frame; `input` queues events before it.
    void frame(const std::function<void(ImGuiIO&)>& input = {});

    void move_to(ImVec2 at);
    void button(int which, bool down);
    /// Moves to `at`, presses and releases `which`, a frame each.
    void press_and_release(ImVec2 at, int which = 0);
    /// A press and release and one more frame for what the click opened.
    void click(ImVec2 at, int which = 0);
    /// Presses on `from`, moves to `to` in `steps` equal steps and releases there (a frame each), then one more
    /// frame.
    void drag(ImVec2 from, ImVec2 to, int steps = 6);
    /// Presses the keys of `chord` in order in one frame and releases them in the next.
    void keys(std::initializer_list<ImGuiKey> chord);
    /// Types `text` in one frame, then one more frame.
    void type(const std::string& text);

    static ImVec2 centre_of(const UiRect& r) { return ImVec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f); }
    /// The centre of what `rects` holds for `key` (a map of recorded items); off screen, and a failure, when
    /// nothing was drawn for it.
    template <typename Rects, typename Key>
    static ImVec2 at(const Rects& rects, const Key& key) {
        const auto it = rects.find(key);
        if (it != rects.end()) return centre_of(it->second);
        std::ostringstream name;
        name << key;
        ADD_FAILURE() << "nothing drawn for " << name.str();
        return ImVec2(-100.0f, -100.0f);
    }

private:
    ImVec2 display_size_;
};

}  // namespace quor::editor
