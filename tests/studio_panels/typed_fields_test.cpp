// What the user types into the fields of the scene, drawn in headless UI frames with the keys of the studio's key
// table: for every field, the hierarchy's rename (which the scene takes only on Enter or a click away) as much as the
// ones that write the scene as they change, a save writes the typed text and leaves the scene saved, and the
// unsaved-changes guard asks before a quit or another guarded action goes on without it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "editor/app/blueprint_tab.h"
#include "editor/app/hierarchy_panel.h"
#include "editor/app/inspector_panel.h"
#include "editor/app/panel_items.h"
#include "editor/commands/studio_keys.h"
#include "editor/editor_state.h"
#include "editor/field_edits.h"
#include "editor/operations/blueprint_canvas_model.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_shell.h"
#include "imgui.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

class TypedFields : public HeadlessUiTest {
protected:
    TypedFields() : HeadlessUiTest(ImVec2(1700.0f, 1300.0f)) {}

    void SetUp() override {
        HeadlessUiTest::SetUp();
        folder_ = fresh_temp_folder("typed-fields");
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override {
        state_.reset();
        shell_.reset();
        blueprint_view_state() = BlueprintView{};
        std::error_code ec;
        fs::remove_all(folder_, ec);
        HeadlessUiTest::TearDown();
    }

    /// The hierarchy, the inspector and the visual-script tab side by side.
    void draw() override {
        if (!state_) return;
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(340, 700));
        ImGui::Begin("Hierarchy", nullptr, ImGuiWindowFlags_NoSavedSettings);
        draw_hierarchy_panel_body(*state_);
        ImGui::End();
        ImGui::SetNextWindowPos(ImVec2(350, 0));
        ImGui::SetNextWindowSize(ImVec2(460, 1250));
        ImGui::Begin("Inspector", nullptr, ImGuiWindowFlags_NoSavedSettings);
        draw_inspector_panel_body(*state_, *shell_);
        ImGui::End();
        ImGui::SetNextWindowPos(ImVec2(820, 0));
        ImGui::SetNextWindowSize(ImVec2(860, 700));
        ImGui::Begin("Tools", nullptr, ImGuiWindowFlags_NoSavedSettings);
        draw_blueprint_tab(*state_, nullptr);
        ImGui::End();
        // The guard's question lies over them while it asks, and takes the keyboard from the field.
        draw_modal_over_panels(state_->modals.show_unsaved_guard);
    }

    /// A scene of one selected stand, a node of the visual script with a text, saved to its file.
    void fresh_scene() {
        state_ = english_state_with_empty_scene();
        shell_ = std::make_unique<StudioShell>();
        state_->document.scene.name = "Typed";
        stand_ = state_->document.scene.spawn("North Stand", Transform64{});
        state_->document.scene.get(stand_)->tag = "stand";
        state_->gameplay.blueprint = BlueprintGraph{};
        const std::uint32_t node = state_->gameplay.blueprint.add_node(BlueprintNodeKind::BroadcastToast, 40.0f, 60.0f,
                                                                       1.0f, 0.0f, "Hi");
        state_->gameplay.blueprint.set_variable("score", 2.0f);
        blueprint_view_state() = BlueprintView{};
        blueprint_view_state().selected_node = node;
        state_->select_single(stand_);
        file_ = folder_ / "typed.quorscene";
        ASSERT_TRUE(save_project_file(*state_, file_));
        frame();
        frame();
    }

    /// A key through the studio's key table as the window hands it on: with the keyboard of a text field that has it.
    void press(std::string_view key, bool command) {
        StudioKeyPress k;
        k.name = key;
        k.command = command;
        k.text_input = ImGui::GetIO().WantTextInput;
        EXPECT_EQ(apply_studio_key(*state_, *shell_, k, nullptr), StudioKeyEffect::None) << key;
        frame();
        frame();
    }
    /// Clicks the item and selects its whole text.
    void click_and_select_all(const UiRect& r) {
        click(centre_of(r));
        keys({ImGuiMod_Ctrl, ImGuiKey_A});
    }
    /// A double click, which turns a number's field into a text field with its text selected.
    void double_click(ImVec2 at) {
        press_and_release(at);
        press_and_release(at);
        frame();
    }
    /// A click on an empty part of the hierarchy: a field with the keyboard lets it go.
    void click_away() { click(ImVec2(170.0f, 650.0f)); }
    /// The scene as its file holds it, opened as the studio opens it.
    std::unique_ptr<EditorState> reopened() const {
        auto opened = english_state_with_empty_scene();
        EXPECT_TRUE(load_project_file(*opened, file_));
        return opened;
    }
    bool title_unsaved() const {
        const std::string title = window_title_string(*state_, *shell_);
        return title.size() >= 2 && title.compare(title.size() - 2, 2, " *") == 0;
    }

    /// A field the user types into, how the user gives it the keyboard, what the scene holds for it and what the typing
    /// makes of it.
    struct Field {
        const char* name;
        std::function<void()> open;
        std::function<std::string(const EditorState&)> value;
        const char* typed;
        const char* becomes;
    };
    std::string stand_name(const EditorState& s) const {
        const Entity* e = s.document.scene.get(stand_);
        return e != nullptr ? e->name : "(gone)";
    }
    std::vector<Field> fields() {
        return {
            {"hierarchy rename (F2)",
             [this] {
                 press("F2", false);
                 frame();  // the field takes the keyboard with its whole text selected
             }, [this](const EditorState& s) { return stand_name(s); },
             "North StandVxgtp1", "North StandVxgtp1"},
            {"inspector name", [this] { click_and_select_all(inspector_items().rect("EntName")); },
             [this](const EditorState& s) { return stand_name(s); }, "Main Stand", "Main Stand"},
            {"inspector tag", [this] { click_and_select_all(inspector_items().rect("Tag")); },
             [this](const EditorState& s) {
                 const Entity* e = s.document.scene.get(stand_);
                 return e != nullptr ? e->tag : "(gone)";
             },
             "roof", "roof"},
            {"inspector number (double click)",
             [this] {
                 const UiRect r = inspector_items().rect("Position");
                 double_click(ImVec2(r.x + r.width / 6.0f, r.y + r.height / 2.0f));
             },
             [this](const EditorState& s) {
                 const Entity* e = s.document.scene.get(stand_);
                 char text[32] = "(gone)";
                 if (e != nullptr) std::snprintf(text, sizeof text, "%g", e->transform.position.x);
                 return std::string(text);
             },
             "3.5", "3.5"},
            {"visual script node text", [this] { click_and_select_all(blueprint_item_rects().at("text")); },
             [](const EditorState& s) {
                 const BlueprintNode* n = s.gameplay.blueprint.nodes.empty() ? nullptr : &s.gameplay.blueprint.nodes.front();
                 return n != nullptr ? n->text : "(gone)";
             },
             "GOAL", "GOAL"},
            {"visual script variable (double click)", [this] { double_click(centre_of(blueprint_item_rects().at("var:score"))); },
             [](const EditorState& s) {
                 char text[32];
                 std::snprintf(text, sizeof text, "%g", static_cast<double>(s.gameplay.blueprint.get_variable("score", -1.0f)));
                 return std::string(text);
             },
             "7", "7"},
        };
    }

    /// A fresh scene, the field given the keyboard and its text typed, not confirmed.
    void type_into(const Field& field) {
        fresh_scene();
        field.open();
        EXPECT_TRUE(ImGui::GetIO().WantTextInput) << "the field has the keyboard";
        type(field.typed);
    }

    std::unique_ptr<EditorState> state_;
    std::unique_ptr<StudioShell> shell_;
    fs::path folder_;
    fs::path file_;
    std::uint64_t stand_ = 0;
};

// Typed, not confirmed, then Ctrl+S: the file holds the typed text and the title says saved, also once the field lets
// go of the keyboard.
TEST_F(TypedFields, CtrlSWritesWhatTheFieldHoldsAndTheSceneStaysSaved) {
    for (const Field& field : fields()) {
        SCOPED_TRACE(field.name);
        type_into(field);
        EXPECT_TRUE(title_unsaved()) << "typed text is unsaved work";
        press("S", true);
        EXPECT_EQ(field.value(*reopened()), field.becomes);
        EXPECT_EQ(field.value(*state_), field.becomes);
        EXPECT_FALSE(title_unsaved());
        click_away();
        EXPECT_EQ(field.value(*state_), field.becomes);
        EXPECT_FALSE(title_unsaved()) << "letting go of the field after the save";
        EXPECT_FALSE(field_text_held(*state_));
    }
}

// Typed, not confirmed, then Ctrl+Q: the guard asks and the studio stays; its Save writes the typed text and quits.
TEST_F(TypedFields, CtrlQAsksTheGuardAndItsSaveWritesWhatTheFieldHolds) {
    for (const Field& field : fields()) {
        SCOPED_TRACE(field.name);
        type_into(field);
        press("Q", true);
        EXPECT_TRUE(state_->modals.show_unsaved_guard);
        EXPECT_FALSE(state_->session.quit_requested);
        ASSERT_TRUE(guard_save_all(*state_, *shell_));
        execute_pending_dirty_action(*state_, *shell_);
        EXPECT_TRUE(state_->session.quit_requested);
        EXPECT_EQ(field.value(*reopened()), field.becomes);
    }
}

// Typed, not confirmed, then another guarded action (the project hub): the guard asks, and only its discard drops
// the text (the scene as its file has it, the field closed).
TEST_F(TypedFields, AGuardedActionAsksAndOnlyTheDiscardDropsTheText) {
    for (const Field& field : fields()) {
        SCOPED_TRACE(field.name);
        type_into(field);
        request_guarded_action(*state_, *shell_, PendingDirtyAction::ProjectHub, {}, ProjectTemplate::OpenWorldCity);
        frame();
        frame();
        EXPECT_TRUE(state_->modals.show_unsaved_guard);
        EXPECT_FALSE(state_->modals.show_project_hub);
        discard_unsaved_work(*state_, *shell_);
        execute_pending_dirty_action(*state_, *shell_);
        EXPECT_TRUE(state_->modals.show_project_hub);
        state_->modals.show_project_hub = false;
        frame();
        frame();
        EXPECT_EQ(field.value(*state_), field.value(*reopened())) << "the scene as its file has it";
        EXPECT_NE(field.value(*state_), field.becomes);
        EXPECT_FALSE(title_unsaved());
    }
}

}  // namespace
}  // namespace quor::editor
