/*
 * Gives the panel tests a throwaway HOME and a Dear ImGui context they can draw in, and turns
 * mouse and key actions into whole frames. The folder is made during static initialisation and
 * deleted by a global test environment. The input helpers all end in frame(), which queues events,
 * starts the frame, calls the fixture's draw() and renders. Tests therefore read results after a
 * helper returns, with SetUp() having created the context first.
 */
#include "tests/studio_panels/headless_ui.h"

#include <algorithm>
#include <iterator>

#include <cstdlib>
#include <system_error>

#include <unistd.h>

#include "editor/editor_state.h"
#include "imgui_internal.h"

namespace quor::editor {
namespace {

/// Removes the tests' home folder after the last test.
class PanelsHomeCleanup : public ::testing::Environment {
public:
    void TearDown() override {
        std::error_code ec;
        if (!panels_home().empty()) std::filesystem::remove_all(panels_home(), ec);
    }
};

// HOME is set while the program starts, before anything of the studio can read it.
[[maybe_unused]] const bool kPanelsHomeSet = !panels_home().empty();
// GoogleTest takes ownership of the environment, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const kPanelsHomeCleanup =
    ::testing::AddGlobalTestEnvironment(new PanelsHomeCleanup);

}  // namespace

std::filesystem::path fresh_temp_folder(const std::string& prefix) {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    // mkdtemp() replaces the six X's in place, so it needs this writable copy. Its result points
    // into the same buffer and is copied into a path before the string goes.
    std::string pattern = (temp / (prefix + "-XXXXXX")).string();
    const char* made = ::mkdtemp(pattern.data());
    return made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

const std::filesystem::path& panels_home() {
    // A local static is built on the first call, whichever source file makes it, so the result
    // doesn't depend on the order in which globals are initialised.
    static const std::filesystem::path home = [] {
        std::filesystem::path made = fresh_temp_folder("quor-panels-home");
        if (!made.empty()) ::setenv("HOME", made.c_str(), 1);
        return made;
    }();
    return home;
}

void expect_items_inside_and_apart(const std::map<std::string, UiRect>& items, float right_edge) {
    for (auto a = items.begin(); a != items.end(); ++a) {
        const UiRect& r = a->second;
        EXPECT_LE(r.x + r.width, right_edge) << a->first;
        // Starting after `a` compares each pair once and no item with itself.
        for (auto b = std::next(a); b != items.end(); ++b) {
            const UiRect& q = b->second;
            // Width of the overlap, negative when the items are apart: spans 10 to 60 and 55 to 95
            // give 60 - 55 = 5. Both directions must exceed one pixel, so touching edges pass.
            const float w = std::min(r.x + r.width, q.x + q.width) - std::max(r.x, q.x);
            const float h = std::min(r.y + r.height, q.y + q.height) - std::max(r.y, q.y);
            EXPECT_FALSE(w > 1.0f && h > 1.0f) << a->first << " covers " << b->first;
        }
    }
}

void expect_ui_stacks_balanced() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    // Holds only between NewFrame() and Render(), because rendering ends the fallback window too.
    EXPECT_EQ(g.CurrentWindowStack.Size, 1);
    EXPECT_EQ(g.ColorStack.Size, 0);
    EXPECT_EQ(g.StyleVarStack.Size, 0);
    EXPECT_EQ(g.BeginPopupStack.Size, 0);
    EXPECT_EQ(g.CurrentWindow->IDStack.Size, 1);
}

void draw_modal_over_panels(bool open) {
    constexpr const char* kTitle = "Over the panels";
    if (open && !ImGui::IsPopupOpen(kTitle)) ImGui::OpenPopup(kTitle);
    if (!ImGui::BeginPopupModal(kTitle, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    ImGui::TextUnformatted("A modal");
    // Closing works only from inside the popup, so it is begun once more after `open` turns false.
    if (!open) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
}

std::unique_ptr<EditorState> english_state_with_empty_scene() {
    auto state = std::make_unique<EditorState>();
    state->document.scene = Scene{};
    state->language = Language::English;
    return state;
}

void HeadlessUiTest::SetUp() {
    // Comes before the context is created. TearDown() still runs after a failure here, which is
    // why it checks for a context.
    ASSERT_FALSE(panels_home().empty()) << "no home folder for the panel tests";
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = display_size_;
    io.DeltaTime = 1.0f / 60.0f;
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Called for its side effect: without a back end the font atlas must be built before
    // NewFrame(). The pixels aren't used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
}

void HeadlessUiTest::TearDown() {
    if (ImGui::GetCurrentContext() != nullptr) ImGui::DestroyContext();
}

void HeadlessUiTest::frame(const std::function<void(ImGuiIO&)>& input) {
    ImGuiIO& io = ImGui::GetIO();
    if (input) input(io);
    ImGui::NewFrame();
    draw();
    ImGui::Render();
}

void HeadlessUiTest::move_to(ImVec2 at) {
    frame([&](ImGuiIO& io) { io.AddMousePosEvent(at.x, at.y); });
}

void HeadlessUiTest::button(int which, bool down) {
    frame([&](ImGuiIO& io) { io.AddMouseButtonEvent(which, down); });
}

void HeadlessUiTest::press_and_release(ImVec2 at, int which) {
    move_to(at);
    button(which, true);
    button(which, false);
}

void HeadlessUiTest::click(ImVec2 at, int which) {
    press_and_release(at, which);
    frame();
}

void HeadlessUiTest::drag(ImVec2 from, ImVec2 to, int steps) {
    move_to(from);
    button(0, true);
    // Going from x 100 to 160 in six steps visits 110, 120 and so on up to 160, so the release
    // lands exactly on `to`.
    for (int k = 1; k <= steps; ++k) {
        const float t = float(k) / float(steps);
        move_to(ImVec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
    }
    button(0, false);
    frame();
}

void HeadlessUiTest::keys(std::initializer_list<ImGuiKey> chord) {
    frame([&](ImGuiIO& io) {
        for (ImGuiKey k : chord) io.AddKeyEvent(k, true);
    });
    frame([&](ImGuiIO& io) {
        // Released in reverse, so a modifier listed first is held until the other keys are up.
        for (auto k = chord.end(); k != chord.begin();) io.AddKeyEvent(*--k, false);
    });
}

void HeadlessUiTest::type(const std::string& text) {
    // The characters reach only a text field that already has the keyboard; they aren't kept for a
    // later frame.
    frame([&](ImGuiIO& io) { io.AddInputCharactersUTF8(text.c_str()); });
    frame();
}

}  // namespace quor::editor
