// The code editor tab, the component types tab and the inspector's dynamic component section drawn in headless UI
// frames (display size and fonts, no back end), with the mouse and keys fed through the UI's input queue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "editor/app/code_editor_tab.h"
#include "editor/app/component_types_window.h"
#include "editor/app/dynamic_components_section.h"
#include "editor/operations/component_types.h"
#include "editor/editor_state.h"
#include "editor/commands/studio_keys.h"
#include "editor/shell/studio_shell.h"
#include "engine/components/builtin_catalog.h"
#include "engine/project/build_runner.h"
#include "engine/project/football_project_index.h"
#include "imgui.h"
#include "tests/document_setup.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

class CodeAndComponentPanels : public HeadlessUiTest {
protected:
    void SetUp() override {
        HeadlessUiTest::SetUp();
        state_ = english_state_with_empty_scene();
        root_ = fresh_temp_folder("quor-code-panels-project");
        ASSERT_FALSE(root_.empty());
        fs::create_directories(root_ / "src");
        state_->session.project_root = root_;
        shell_ = std::make_unique<StudioShell>();
        shell_->projects.index = jov::inspect_project_directory(root_, 3000);
        component_types_reset_ui();
        code_editor_tab_reset_ui();
    }
    void TearDown() override {
        component_types_reset_ui();
        code_editor_tab_reset_ui();
        shell_.reset();
        state_.reset();
        HeadlessUiTest::TearDown();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void open_file(const std::string& rel, const std::string& text) {
        std::ofstream(root_ / rel, std::ios::binary) << text;
        ASSERT_TRUE(select_project_file(*state_, *shell_, rel));
    }

    /// The tools window with the code editor and component types tabs, or the dynamic section of `entity_` in an
    /// inspector-like window.
    void draw() override {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(tools_size_);
        ImGui::Begin("Tools");
        if (entity_ != 0) {
            draw_dynamic_components_section(*state_, entity_);
        } else if (ImGui::BeginTabBar("##Tools")) {
            if (ImGui::BeginTabItem("Code###project_code")) {
                draw_project_preview_tab(CodeEditorTabContext{state_.get(), shell_.get(), runner_, {}});
                ImGui::EndTabItem();
            }
            draw_component_types_window(*state_);
            ImGui::EndTabBar();
        }
        ImGui::End();
        // Another window beside it, like the project panel the user may have clicked last.
        ImGui::SetNextWindowPos(ImVec2(1215, 10));
        ImGui::SetNextWindowSize(ImVec2(60, 200));
        ImGui::Begin("Other");
        ImGui::TextUnformatted("x");
        ImGui::End();
    }
    /// Presses on `from` and drags `dx` to the side in five steps.
    void drag_by(ImVec2 from, float dx) { drag(from, ImVec2(from.x + dx, from.y), 5); }
    /// Clicks a text field, selects all it holds and types over it.
    void retype(ImVec2 field, const std::string& text) {
        click(field);
        keys({ImGuiMod_Ctrl, ImGuiKey_A});
        type(text);
    }
    const std::unordered_map<std::string, UiRect>& code() const { return last_code_editor_tab_layout(); }
    const std::unordered_map<std::string, UiRect>& types() const { return last_component_types_layout(); }
    const std::unordered_map<std::string, UiRect>& section() const { return last_dynamic_components_layout(); }

    std::unique_ptr<EditorState> state_;
    std::unique_ptr<StudioShell> shell_;
    fs::path root_;
    std::uint64_t entity_ = 0;
    ProjectBuildRunner* runner_ = nullptr;
    ImVec2 tools_size_{1200, 760};
};

TEST_F(CodeAndComponentPanels, TypingInTheCodeMarksTheFileModified) {
    for (bool turkish : {false, true}) {
        SCOPED_TRACE(turkish);
        state_->language = language_of(turkish);
        const std::string rel = turkish ? "src/menu_tr.ts" : "src/menu.ts";
        open_file(rel, "let a = 1;\n");
        frame();
        frame();
        EXPECT_FALSE(active_code_tab_ptr(*shell_)->modified);
        click(at(code(), "code"));
        keys({ImGuiMod_Ctrl, ImGuiKey_End});
        type("// typed ğ");
        const OpenCodeTab* tab = active_code_tab_ptr(*shell_);
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->modified);
        EXPECT_EQ(tab->text, "let a = 1;\n// typed ğ");
        EXPECT_TRUE(shell_->code.legacy.modified);
        // Save through the header's button.
        click(at(code(), "save"));
        EXPECT_FALSE(active_code_tab_ptr(*shell_)->modified);
        std::ifstream in(root_ / rel, std::ios::binary);
        std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(saved, "let a = 1;\n// typed ğ");
    }
}

// In the tools strip of the studio's window the code shows more than a few lines, in both languages, and the
// status line is still in view.
TEST_F(CodeAndComponentPanels, TheCodeShowsMoreThanFourLinesInTheToolsStrip) {
    const float frame_height = ImGui::GetFontSize() + 2 * ImGui::GetStyle().FramePadding.y;
    const UiRect strip =
        build_default_dock_layout(dock_host_rect(UiRect{0, 0, 1480, 920}, frame_height))[std::size_t(DockArea::Tools)];
    tools_size_ = ImVec2(strip.width, strip.height);
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "const line" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
    for (bool turkish : {false, true}) {
        SCOPED_TRACE(turkish);
        state_->language = language_of(turkish);
        open_file(turkish ? "src/uzun.ts" : "src/long.ts", text);
        frame();
        frame();
        ASSERT_TRUE(code().count("code"));
        const UiRect c = code().at("code");
        const float bottom = 10.0f + strip.height;  // the window's top is at 10
        const float shown = std::min(c.y + c.height, bottom) - c.y;
        EXPECT_GT(shown, 5.0f * ImGui::GetTextLineHeight()) << c.y << " " << c.height << " strip " << strip.height;
        ASSERT_TRUE(code().count("status"));
        EXPECT_LT(code().at("status").y + code().at("status").height, bottom);
    }
}

TEST_F(CodeAndComponentPanels, CtrlFOpensTheFindBarWithTheKeyboardInTheFindField) {
    open_file("src/menu.ts", "foo\nbar foo\nfoo");
    frame();
    EXPECT_EQ(code().count("find"), 0u);
    click(ImVec2(1240, 100));  // the keyboard is elsewhere first
    StudioKeyPress ctrl_f;
    ctrl_f.name = "F";
    ctrl_f.command = true;
    apply_studio_key(*state_, *shell_, ctrl_f, nullptr);
    EXPECT_EQ(state_->dock.requested_tool_tab, "project_code");
    frame();
    frame();
    EXPECT_FALSE(shell_->code.view.find_focus_request);
    type("foo");
    EXPECT_EQ(text_of(shell_->code.view.find_text), "foo");
    EXPECT_EQ(code().count("count"), 1u);  // "1/3 (L1)"
    // The header's button closes it again.
    click(at(code(), "find_toggle"));
    EXPECT_FALSE(shell_->code.view.find_open);
    EXPECT_EQ(code().count("find"), 0u);
}

TEST_F(CodeAndComponentPanels, FindStepReplaceAllAndGoToLineThroughTheBar) {
    for (bool turkish : {false, true}) {
        SCOPED_TRACE(turkish);
        state_->language = language_of(turkish);
        shell_->code.view = CodeEditorView{};
        open_file("src/menu.ts", "foo\nbar foo\nfoo");
        revert_active_project_file(*state_, *shell_);
        frame();
        click(at(code(), "find_toggle"));
        ASSERT_TRUE(shell_->code.view.find_open);
        type("foo");
        click(at(code(), "next"));
        EXPECT_EQ(shell_->code.view.current_match, 1);
        EXPECT_EQ(shell_->code.view.go_to_line, 2);
        click(at(code(), "prev"));
        click(at(code(), "prev"));  // from the first back to the last
        EXPECT_EQ(shell_->code.view.current_match, 2);
        EXPECT_EQ(shell_->code.view.go_to_line, 3);

        // Go-to line: 0 becomes 1.
        retype(at(code(), "line"), "0");
        EXPECT_EQ(shell_->code.view.go_to_line, 1);
        retype(at(code(), "line"), "2");
        keys({ImGuiKey_Enter});
        EXPECT_EQ(shell_->code.view.go_to_line, 2);

        click(at(code(), "replace"));
        type("baz");
        click(at(code(), "replace_all"));
        const OpenCodeTab* tab = active_code_tab_ptr(*shell_);
        EXPECT_EQ(tab->text, "baz\nbar baz\nbaz");
        EXPECT_TRUE(tab->modified);
        EXPECT_EQ(state_->services.log.toast_text, turkish ? "3 eşleşme değiştirildi" : "3 matches replaced");
        frame();
        EXPECT_EQ(code().count("no_matches"), 1u);
        // The coloured view draws the same file.
        click(at(code(), "syntax_toggle"));
        EXPECT_TRUE(shell_->code.view.syntax_view);
        EXPECT_EQ(code().count("syntax"), 1u);
        EXPECT_EQ(code().count("code"), 0u);
        click(at(code(), "syntax_toggle"));
        revert_active_project_file(*state_, *shell_);
    }
}

TEST_F(CodeAndComponentPanels, LargeFileShowsTheColouredViewWithoutSaveRevertOrReplace) {
    std::string big(600 * 1024, 'a');
    for (std::size_t i = 80; i < big.size(); i += 81) big[i] = '\n';
    open_file("src/big.json", big);
    shell_->code.view.find_open = true;
    frame();
    frame();
    EXPECT_EQ(code().count("syntax"), 1u);
    for (const char* absent : {"save", "revert", "replace", "replace_all", "code"})
        EXPECT_EQ(code().count(absent), 0u) << absent;
    EXPECT_EQ(code().count("find"), 1u);
}

TEST_F(CodeAndComponentPanels, NoProjectAndNoFileDrawTheirHints) {
    shell_->projects.index = jov::StudioProjectIndex{};
    frame();
    EXPECT_TRUE(code().empty());
    shell_->projects.index = jov::inspect_project_directory(root_, 3000);
    frame();
    EXPECT_EQ(code().count("new_file"), 1u);
    // New file through the popup.
    click(at(code(), "new_file"));
    retype(at(code(), "new_file_input"), "src/fresh.ts");
    keys({ImGuiKey_Enter});
    frame();
    EXPECT_TRUE(fs::exists(root_ / "src" / "fresh.ts"));
    ASSERT_NE(active_code_tab_ptr(*shell_), nullptr);
    EXPECT_EQ(active_code_tab_ptr(*shell_)->path, "src/fresh.ts");
}

TEST_F(CodeAndComponentPanels, ClosingAModifiedTabAsksBeforeDiscarding) {
    open_file("src/a.ts", "a");
    open_file("src/b.ts", "b");
    frame();
    frame();
    active_code_tab_ptr(*shell_)->modified = true;
    frame();
    frame();  // the tab bar lays the longer label out a frame later
    frame();
    // The close box sits at the right end of the active tab.
    const UiRect tab = code().at("tab1");
    click(ImVec2(tab.x + tab.width - 15.0f, tab.y + tab.height * 0.5f));
    EXPECT_EQ(shell_->code.tabs.size(), 2u);  // still open: the question shows
    click(at(code(), "discard"));
    ASSERT_EQ(shell_->code.tabs.size(), 1u);
    EXPECT_EQ(shell_->code.tabs[0].path, "src/a.ts");
}

TEST_F(CodeAndComponentPanels, ComponentTypesTabAddsATypeAndWritesTheFile) {
    for (bool turkish : {false, true}) {
        SCOPED_TRACE(turkish);
        state_->language = language_of(turkish);
        state_->dock.show_component_types = true;
        frame();
        frame();
        click(at(types(), "new_type"));
        ASSERT_TRUE(component_types_ui().selected_editable);
        click(at(types(), "add_field"));
        ASSERT_EQ(component_types_ui().draft.fields.size(), 2u);
        EXPECT_EQ(text_of(component_types_ui().draft.fields[1].name), "field_2");
        const std::string id = turkish ? "ui.Stamina" : "ui.Mana";
        retype(at(types(), "id"), id);
        EXPECT_EQ(text_of(component_types_ui().draft.id), id);
        click(at(types(), "apply"));
        const ResultBanner banner = component_types_last_result();
        EXPECT_TRUE(banner.ok) << banner.text;
        EXPECT_EQ(banner.text.rfind(turkish ? "✓ Uygulandı — tip kullanıma hazır · dosyaya kaydedildi"
                                            : "✓ Applied — the type is ready to use · saved to file",
                                    0),
                  0u)
            << banner.text;
        const fs::path file = root_ / "Components" / "components.quorcomponents.json";
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("\"" + id + "\""), std::string::npos);
        EXPECT_NE(text.find("\"field_2\""), std::string::npos);
        const ComponentTypeDesc* t = component_registry()->find(id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->fields.size(), 2u);
        // The new type is in the list; selecting it loads it back.
        frame();
        click(at(types(), "type:" + id));
        EXPECT_EQ(component_types_ui().selected_id, id);
        EXPECT_FALSE(component_types_ui().draft.is_new);
        // Delete it again (so the second language starts clean).
        click(at(types(), "delete"));
        click(at(types(), "delete_confirm"));
        EXPECT_EQ(component_registry()->find(id), nullptr);
    }
}

// With the football game's own folder open, Apply clicked in the Component Types tab writes the studio folder's
// definitions file: the game's folder stays as it is.
TEST_F(CodeAndComponentPanels, ComponentTypesApplyKeepsTheFootballGamesFolderAsItIs) {
    fs::create_directories(root_ / "client" / "src" / "quor");
    shell_->projects.index = jov::inspect_project_directory(root_, 3000);
    ASSERT_EQ(shell_->projects.index.summary.kind, jov::StudioProjectKind::QuorJovGame);
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    const fs::path studio_file =
        fs::path(home) / "Documents" / "QuorGameStudio" / "Components" / "components.quorcomponents.json";
    state_->dock.show_component_types = false;  // the tab comes to the front on the frame it opens
    frame();
    state_->dock.show_component_types = true;
    frame();
    frame();
    click(at(types(), "new_type"));
    frame();
    retype(at(types(), "id"), "ui.KeptAway");
    click(at(types(), "apply"));
    EXPECT_TRUE(component_types_last_result().ok) << component_types_last_result().text;
    EXPECT_FALSE(fs::exists(root_ / "Components"));
    std::ifstream in(studio_file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"ui.KeptAway\""), std::string::npos) << studio_file;
    frame();
    click(at(types(), "type:ui.KeptAway"));
    click(at(types(), "delete"));
    click(at(types(), "delete_confirm"));
}

TEST_F(CodeAndComponentPanels, DynamicSectionEditsAFieldOfEveryKind) {
    ComponentTypeDesc d;
    d.id = "ui.everykind";
    d.labels = {{"en", "Every Kind"}, {"tr", "Her Tür"}};
    auto field = [](const char* name, FieldKind kind) {
        FieldDesc f;
        f.name = name;
        f.kind = kind;
        f.default_value = default_field_value(kind);
        return f;
    };
    FieldDesc level = field("level", FieldKind::Int);
    level.min = 0.6;
    level.max = 9.4;
    FieldDesc mode = field("mode", FieldKind::Enum);
    mode.options = {"Idle", "Walk", "Run"};
    d.fields = {field("flag", FieldKind::Bool), level, field("speed", FieldKind::Float), field("title", FieldKind::String),
                field("offset", FieldKind::Vec3), field("tint", FieldKind::Color), field("target", FieldKind::Entity),
                mode, field("mesh", FieldKind::Asset)};
    ASSERT_TRUE(component_registry()->register_type(d).ok);
    for (bool turkish : {false, true}) {
        SCOPED_TRACE(turkish);
        state_->language = language_of(turkish);
        state_->document.scene = Scene{};
        const std::uint64_t target = state_->document.scene.spawn("Target", Transform64{});
        entity_ = state_->document.scene.spawn("Holder", Transform64{});
        ASSERT_TRUE(state_->document.scene.add_component(entity_, d.id));
        forget_undo_steps(state_->document);
        set_unsaved(state_->document, false);
        frame();
        frame();
        const auto value = [&](const char* name) { return *state_->document.scene.get_field(entity_, d.id, name); };
        const auto where = [&](const char* name) { return at(section(), "field:" + d.id + "/" + name); };

        click(where("flag"));
        EXPECT_EQ(value("flag"), FieldValue(true));
        EXPECT_EQ(undo_steps(state_->document), 1u);  // the undo step comes before the change
        EXPECT_TRUE(unsaved(state_->document));

        // Slider from 1 to 9: its left end gives 1, its right end 9.
        const UiRect lv = section().at("field:" + d.id + "/level");
        click(ImVec2(lv.x + 4.0f, lv.y + lv.height * 0.5f));
        EXPECT_EQ(value("level"), FieldValue(std::int64_t{1}));
        drag_by(ImVec2(lv.x + 4.0f, lv.y + lv.height * 0.5f), 1500.0f);  // held at the right end
        EXPECT_EQ(value("level"), FieldValue(std::int64_t{9}));

        drag_by(where("speed"), 40.0f);
        EXPECT_GT(std::get<double>(value("speed")), 0.5);

        click(where("title"));
        type("Kale ğ");
        EXPECT_EQ(value("title"), FieldValue(std::string("Kale ğ")));

        const UiRect off = section().at("field:" + d.id + "/offset");
        drag_by(ImVec2(off.x + 20.0f, off.y + off.height * 0.5f), 30.0f);
        EXPECT_GT(std::get<FieldVec3>(value("offset"))[0], 0.5);

        const UiRect tint = section().at("field:" + d.id + "/tint");
        drag_by(ImVec2(tint.x + 20.0f, tint.y + tint.height * 0.5f), -60.0f);
        EXPECT_LT(std::get<FieldColor>(value("tint"))[0], 1.0f);

        click(where("target"));
        click(at(section(), "item:Target  #" + std::to_string(target)));
        EXPECT_EQ(value("target"), FieldValue(EntityRef{target}));

        click(where("mode"));
        click(at(section(), "item:Run"));
        EXPECT_EQ(value("mode"), FieldValue(std::int64_t{2}));

        click(where("mesh"));
        type("meshes/ball.glb");
        EXPECT_EQ(value("mesh"), FieldValue(std::string("meshes/ball.glb")));

        // One step for each field that changed (the level's click at its left end left it as it was); the field still
        // typed in records its step when it lets go.
        EXPECT_EQ(undo_steps(state_->document), 8u);

        // Remove the component through its button; the section then offers it in the add combo.
        click(at(section(), "remove:" + d.id));
        EXPECT_FALSE(state_->document.scene.has_component(entity_, d.id));
        EXPECT_EQ(undo_steps(state_->document), 10u) << "the mesh field's typing, then the removal";
        click(at(section(), "add"));
        click(at(section(), std::string("item:") + (turkish ? "Her Tür" : "Every Kind") + "   " + d.id));
        EXPECT_TRUE(state_->document.scene.has_component(entity_, d.id));
        // The types button opens the component types tab.
        state_->dock.show_component_types = false;
        click(at(section(), "types_button"));
        EXPECT_TRUE(state_->dock.show_component_types);
        entity_ = 0;
    }
    component_registry()->unregister_type(d.id);
}

TEST_F(CodeAndComponentPanels, DynamicSectionWithoutTypesAndWithALostDefinition) {
    // The scene's components over a registry of their own: nothing else registered in it.
    ComponentRegistry registry;
    state_->document.scene.component_store = ComponentStore(&registry);
    entity_ = state_->document.scene.spawn("Holder", Transform64{});
    for (bool turkish : {false, true}) {
        SCOPED_TRACE(turkish);
        state_->language = language_of(turkish);
        frame();
        frame();
        EXPECT_EQ(section().count("add"), 0u);  // the hint instead of the add combo
        EXPECT_EQ(section().count("types_button"), 1u);
    }
    ComponentTypeDesc d;
    d.id = "lost.type";
    FieldDesc f;
    f.name = "power";
    f.kind = FieldKind::Float;
    f.min = 0.0;
    f.max = 1.0;
    d.fields = {f};
    ASSERT_TRUE(registry.register_type(d).ok);
    ASSERT_TRUE(state_->document.scene.add_component(entity_, d.id));
    frame();
    EXPECT_EQ(section().count("add"), 1u);
    // The definition goes away; the stored field is still listed and edited, without its limits.
    ASSERT_TRUE(registry.unregister_type(d.id));
    frame();
    frame();
    ASSERT_EQ(section().count("field:lost.type/power"), 1u);
    drag_by(at(section(), "field:lost.type/power"), 100.0f);
    const auto stored = state_->document.scene.component_store.get(entity_, d.id, "power");
    ASSERT_TRUE(stored.has_value());
    EXPECT_GT(std::get<double>(*stored), 1.0);  // a drag without bounds, beyond the old maximum
    entity_ = 0;
}

TEST_F(CodeAndComponentPanels, BuildButtonsByProjectAndLayerAndTheBuildOutputColumn) {
    ProjectBuildRunner runner;
    runner_ = &runner;
    // A plain folder: no build buttons, no output column.
    open_file("src/menu.ts", "let a = 1;");
    frame();
    frame();
    for (const char* absent : {"build_ts", "build_cpp", "build_wasm", "build_stop", "build_log"})
        EXPECT_EQ(code().count(absent), 0u) << absent;
    // The football game's source layout: the menu file builds the web menu, an in-game file C++ and WASM.
    fs::create_directories(root_ / "client" / "src" / "quor");
    fs::create_directories(root_ / "engine");
    std::ofstream(root_ / "client" / "src" / "quor" / "menu.ts") << "export {};\n";
    std::ofstream(root_ / "engine" / "match.cpp") << "int main() {}\n";
    shell_->projects.index = jov::inspect_project_directory(root_, 3000);
    ASSERT_EQ(shell_->projects.index.summary.kind, jov::StudioProjectKind::QuorJovGame);
    struct Row {
        const char* file;
        std::vector<const char*> shown, absent;
    };
    const Row rows[] = {
        {"client/src/quor/menu.ts", {"build_ts"}, {"build_cpp", "build_wasm"}},
        {"engine/match.cpp", {"build_cpp", "build_wasm"}, {"build_ts"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        ASSERT_TRUE(select_project_file(*state_, *shell_, r.file));
        frame();
        frame();
        for (const char* name : r.shown) EXPECT_EQ(code().count(name), 1u) << name;
        for (const char* name : r.absent) EXPECT_EQ(code().count(name), 0u) << name;
    }
    // A log beside the code once the runner has lines.
    runner.append_log("[build] step one");
    frame();
    frame();
    EXPECT_EQ(code().count("build_log"), 1u);
    EXPECT_EQ(code().count("code"), 1u);
    runner_ = nullptr;
}

}  // namespace
}  // namespace quor::editor
