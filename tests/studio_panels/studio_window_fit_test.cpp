// What the studio draws with its own font (DejaVu Sans 15 px, Turkish letters): labels whose leading symbols the
// font lacks, the guard's buttons holding their Turkish texts, and the code editor's header row staying inside
// the tools window.
#include <cfloat>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "editor/app/code_editor_tab.h"
#include "editor/app/font_text.h"
#include "editor/app/hierarchy_panel.h"
#include "editor/app/inspector_panel.h"
#include "editor/app/panel_items.h"
#include "editor/app/main_menu_bar.h"
#include "editor/app/project_panel.h"
#include "editor/app/studio_ui.h"
#include "editor/app/top_toolbar.h"
#include "editor/editor_state.h"
#include "editor/shell/studio_files.h"
#include "editor/rules/studio_layout.h"
#include "editor/rules/toolbar_rules.h"
#include "editor/shell/studio_shell.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "quor_source_dir.h"
#include "tests/document_setup.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

class StudioFont : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        if (!fs::is_regular_file(kStudioFont, ec)) GTEST_SKIP() << "needs the studio's font";
        char pattern[] = "/tmp/quor-fit-XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        home_ = made;
        ::setenv("HOME", made, 1);
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(1480.0f, 920.0f);
        io.DeltaTime = 1.0f / 60.0f;
        io.IniFilename = nullptr;
        setup_studio_fonts_and_style(1.0f);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        state_ = std::make_unique<EditorState>();
        state_->document.scene = Scene{};
        set_unsaved(state_->document, false);
        shell_ = std::make_unique<StudioShell>();
    }
    void TearDown() override {
        shell_.reset();
        state_.reset();
        if (ImGui::GetCurrentContext() != nullptr) ImGui::DestroyContext();
        std::error_code ec;
        if (!home_.empty()) fs::remove_all(home_, ec);
    }

    void frame(const std::function<void()>& draw) {
        ImGui::NewFrame();
        draw();
        ImGui::Render();
    }

    fs::path home_;
    std::unique_ptr<EditorState> state_;
    std::unique_ptr<StudioShell> shell_;
};

TEST_F(StudioFont, SymbolsTheFontLacksAreLeftOutOfLabels) {
    frame([] {});
    struct Row {
        const char* text;
        const char* shown;
    };
    const Row rows[] = {
        {"\xF0\x9F\x8F\x99 QuorCity Open World (Action Sandbox)", "\xF0\x9F\x8F\x99 QuorCity Open World (Action Sandbox)"},
        {"\xF0\x9F\xA7\x8D 3B Karakter Vitrini", "\xF0\x9F\xA7\x8D 3B Karakter Vitrini"},  // a stand-in glyph
        {"Pro 3G/4G Hal\xC4\xB1 Saha", "Pro 3G/4G Hal\xC4\xB1 Saha"},     // Turkish letters stay
        {"a \xE2\x80\x94 b \xE2\x86\x92 c", "a \xE2\x80\x94 b \xE2\x86\x92 c"},  // dash and arrow stay
        {"\xE2\x8F\xAD Step \xE2\x9A\xBD", "\xE2\x8F\xAD Step \xE2\x9A\xBD"},  // from the symbol font
        {"x \xD0\x96 y", "x y"},  // no font of the studio has Cyrillic
        {"x \xEE\x80\x80 y", "x y"},  // nor a private-use character
        {"", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(drawable_text(row.text), row.shown) << row.text;
    // Every template's label keeps its words and loses nothing the font can draw.
    for (std::uint8_t t = 0; t < kProjectTemplateCount; ++t)
        for (const bool turkish : {false, true}) {
            const std::string label(template_label(static_cast<ProjectTemplate>(t), turkish));
            const std::string shown = drawable_text(label);
            EXPECT_FALSE(shown.empty()) << label;
            EXPECT_EQ(shown, label) << label;
        }
}

/// The characters of the string literals in one source file, escapes decoded (character literals skipped).
std::string literal_text(const std::string& source) {
    std::string out;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '\'') {  // a character literal such as '"' or '\\'
            const std::size_t close = source.find('\'', i + (i + 1 < source.size() && source[i + 1] == '\\' ? 3 : 2));
            if (close != std::string::npos && close - i <= 6) i = close;
            continue;
        }
        if (source.compare(i, 2, "//") == 0) {  // comments are not texts
            i = source.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        if (source[i] != '"') continue;
        for (++i; i < source.size() && source[i] != '"' && source[i] != '\n'; ++i) {
            if (source[i] != '\\' || i + 1 >= source.size()) {
                out += source[i];
                continue;
            }
            const char e = source[++i];
            if (e == 'x') {
                unsigned value = 0;
                int digits = 0;
                while (digits < 2 && i + 1 < source.size() && std::isxdigit(static_cast<unsigned char>(source[i + 1]))) {
                    value = value * 16 + std::stoi(std::string(1, source[++i]), nullptr, 16);
                    ++digits;
                }
                out += static_cast<char>(value);
            } else {
                out += e == 'n' ? '\n' : e;
            }
        }
        out += '\n';
    }
    return out;
}

// Every character of the texts the studio shows (the studio's and the engine's sources, whose templates, toasts
// and labels it draws) has a glyph in the fonts it loads: none is drawn as "?" or left out.
TEST_F(StudioFont, EveryCharacterOfTheStudioTextsHasAGlyph) {
    const ImFont* font = ImGui::GetIO().Fonts->Fonts.front();
    std::map<unsigned, std::string> missing;
    std::size_t files = 0;
    for (const char* folder : {"editor", "engine"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(QUOR_SOURCE_DIR) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++files;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string text = literal_text(source);
            const char* p = text.data();
            const char* end = p + text.size();
            while (p < end) {
                unsigned int c = 0;
                const int n = ImTextCharFromUtf8(&c, p, end);
                if (n <= 0) break;
                p += n;
                if (c < 0x80 || c == IM_UNICODE_CODEPOINT_INVALID) continue;  // ASCII; bytes of binary data
                if (font->FindGlyphNoFallback(static_cast<ImWchar>(c)) == nullptr)
                    missing.emplace(c, entry.path().lexically_relative(QUOR_SOURCE_DIR).string());
            }
        }
    }
    EXPECT_GT(files, 100u);
    for (const auto& [c, where] : missing) ADD_FAILURE() << "U+" << std::hex << std::uppercase << c << " in " << where;
}

// The emoji variation selector after a symbol takes no room and draws nothing: a label holding it is as wide as
// the same label without it.
TEST_F(StudioFont, TheEmojiVariationSelectorTakesNoRoom) {
    const ImFont* font = ImGui::GetIO().Fonts->Fonts.front();
    const ImFontGlyph* mark = font->FindGlyphNoFallback(0xFE0F);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->Visible);
    EXPECT_EQ(mark->AdvanceX, 0.0f);
    const float with = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0.0f, "\xE2\x9C\x8D\xEF\xB8\x8F Sign").x;
    const float without = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0.0f, "\xE2\x9C\x8D Sign").x;
    EXPECT_EQ(with, without);
    EXPECT_GT(without, 0.0f);
    // The stand-ins still hold after the lookup table was rebuilt for the mark.
    EXPECT_NE(font->FindGlyphNoFallback(0x1F9EA), nullptr);
}

// A text too wide for its room loses its parenthesised end first, else is cut at a character with "...".
TEST(FitText, DropsTheParenthesisedPartThenCutsAtACharacter) {
    const auto bytes = [](std::string_view t) { return static_cast<float>(t.size()); };
    struct Row {
        const char* text;
        float width;
        const char* fitted;
    };
    const Row rows[] = {
        {"Collider", 8, "Collider"},
        {"Ebeveyn Hiyerarşisi (Parent-Child)", 40, "Ebeveyn Hiyerarşisi (Parent-Child)"},
        {"Ebeveyn Hiyerarşisi (Parent-Child)", 30, "Ebeveyn Hiyerarşisi"},
        {"Bullet Physics 3.24 Collider", 19, "Bullet Physics 3..."},
        {"Hiyerarşi", 8, "Hiyer..."},     // never half a letter: "ş" is two bytes
        {"Hiyerarşi", 9, "Hiyera..."},
        {"Hiyerarşi", 10, "Hiyerarşi"},
        {"abc", 2, "..."},
        {"", 0, ""},
    };
    for (const Row& r : rows) EXPECT_EQ(fit_text(r.text, r.width, bytes), r.fitted) << r.text << " " << r.width;
}

TEST_F(StudioFont, GuardButtonsHoldTheirTextsInBothLanguages) {
    for (const bool turkish : {false, true}) {
        SCOPED_TRACE(turkish ? "tr" : "en");
        state_->language = language_of(turkish);
        state_->modals.show_unsaved_guard = true;
        const StudioMenuServices services;
        for (int i = 0; i < 3; ++i) {
            studio_item_rects().clear();
            frame([&] { draw_unsaved_guard_modal(*state_, *shell_, services); });
        }
        const ImGuiWindow* modal = ImGui::FindWindowByName("###UnsavedGuard");
        ASSERT_NE(modal, nullptr);
        const float right = modal->Pos.x + modal->Size.x - ImGui::GetStyle().WindowPadding.x + 0.5f;
        const struct {
            const char* key;
            const char* text;
        } buttons[] = {{"guard:save", turkish ? "Kaydet ve Devam Et" : "Save & Continue"},
                       {"guard:discard", turkish ? "Kaydetmeden Devam Et" : "Discard Changes"},
                       {"guard:cancel", turkish ? "\xC4\xB0ptal" : "Cancel"}};
        float last_right = 0.0f;
        for (const auto& b : buttons) {
            ASSERT_EQ(studio_item_rects().count(b.key), 1u) << b.key;
            const UiRect r = studio_item_rects()[b.key];
            EXPECT_GE(r.width, ImGui::CalcTextSize(b.text).x + 2 * ImGui::GetStyle().FramePadding.x) << b.key;
            EXPECT_LE(r.x + r.width, right) << b.key;
            EXPECT_GT(r.x, last_right) << b.key;
            last_right = r.x + r.width;
        }
        state_->modals.show_unsaved_guard = false;
        frame([&] { draw_unsaved_guard_modal(*state_, *shell_, services); });
    }
}

TEST_F(StudioFont, CodeEditorHeaderStaysInsideTheToolsWindow) {
    const fs::path root = home_ / "Fit Project";
    fs::create_directories(root / "scripts");
    std::ofstream(root / "scripts" / "main.ts") << "export const items = [1, 2];\n";
    ASSERT_TRUE(open_project_workspace(*state_, *shell_, root));
    ASSERT_FALSE(shell_->code.tabs.empty());
    shell_->code.view.find_open = true;
    for (const bool turkish : {false, true}) {
        SCOPED_TRACE(turkish ? "tr" : "en");
        state_->language = language_of(turkish);
        float right = 0.0f;
        for (int i = 0; i < 3; ++i)
            frame([&] {
                // The tools window's size in the studio's 1480 × 920 layout.
                ImGui::SetNextWindowPos(ImVec2(370, 700));
                ImGui::SetNextWindowSize(ImVec2(900, 260));
                ImGui::Begin("Tools");
                right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x + 0.5f;
                draw_project_preview_tab(CodeEditorTabContext{state_.get(), shell_.get(), nullptr, {}});
                ImGui::End();
            });
        const auto& items = last_code_editor_tab_layout();
        for (const char* key : {"save", "revert", "syntax_toggle", "find_toggle", "new_file", "finder", "ext_editor"}) {
            const auto it = items.find(key);
            ASSERT_NE(it, items.end()) << key;
            EXPECT_LE(it->second.x + it->second.width, right) << key;
        }
    }
}

// The hub's row of buttons stays inside the hub in both languages.
TEST_F(StudioFont, HubButtonsStayInsideTheHub) {
    for (const bool turkish : {false, true}) {
        SCOPED_TRACE(turkish ? "tr" : "en");
        state_->language = language_of(turkish);
        state_->modals.show_project_hub = true;
        const StudioMenuServices services;
        for (int i = 0; i < 3; ++i) {
            studio_item_rects().clear();
            frame([&] { draw_project_hub_modal(*state_, *shell_, services); });
        }
        const ImGuiWindow* hub = ImGui::FindWindowByName("###ProjectHub");
        ASSERT_NE(hub, nullptr);
        ASSERT_EQ(studio_item_rects().count("hub:rescan"), 1u);
        const UiRect r = studio_item_rects()["hub:rescan"];
        EXPECT_LE(r.x + r.width, hub->Pos.x + hub->Size.x - ImGui::GetStyle().WindowPadding.x + 0.5f);
        state_->modals.show_project_hub = false;
        frame([&] { draw_project_hub_modal(*state_, *shell_, services); });
    }
}

// The hierarchy's scene-root drop target keeps its whole text: two lines in Turkish at the layout's width.
TEST_F(StudioFont, SceneRootTargetWrapsItsText) {
    const float frame_height = 15.0f + 2 * 4.5f;
    const UiRect area = build_default_dock_layout(dock_host_rect(UiRect{0, 0, 1480, 920}, frame_height))
        [static_cast<std::size_t>(DockArea::Hierarchy)];
    for (const bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        for (int i = 0; i < 2; ++i)
            frame([&] {
                ImGui::SetNextWindowPos(ImVec2(area.x, area.y));
                ImGui::SetNextWindowSize(ImVec2(area.width, area.height));
                ImGui::Begin("Hierarchy");
                draw_hierarchy_panel_body(*state_);
                ImGui::End();
            });
        const UiRect r = last_hierarchy_layout().scene_root;
        const int lines = static_cast<int>(r.height / ImGui::GetFontSize() + 0.5f);
        EXPECT_EQ(lines, turkish ? 2 : 1) << r.height;
    }
}

// A wrapped line ends where its last character's picture ends, not where its advance does: a line whose advance just
// fits but whose last letter's picture reaches past the edge goes on two lines, and each line's picture stays inside.
TEST_F(StudioFont, AWrappedLineKeepsItsLastLettersPictureInside) {
    ImFont* font = nullptr;
    char overhanging = 0;
    frame([&] {
        font = ImGui::GetFont();
        for (char c = 'A'; c <= 'z' && overhanging == 0; ++c) {
            const ImFontGlyph* g = font->FindGlyph(static_cast<ImWchar>(c));
            if (g != nullptr && g->X1 > g->AdvanceX + 0.05f) overhanging = c;
        }
    });
    if (overhanging == 0) GTEST_SKIP() << "the font draws every letter within its advance";
    const std::string text = std::string("ab ") + overhanging;
    for (const float extra : {0.0f, 3.0f}) {  // just its advance, then room for the picture too
        float height = 0.0f;
        frame([&] {
            const float width = ImGui::CalcTextSize(text.c_str()).x + extra;
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(width + 2.0f * ImGui::GetStyle().WindowPadding.x, 200.0f));
            ImGui::Begin("wrapped", nullptr, ImGuiWindowFlags_NoDecoration);
            wrapped_text(text);
            height = ImGui::GetItemRectSize().y;
            ImGui::End();
        });
        const int lines = static_cast<int>(height / ImGui::GetTextLineHeight() + 0.25f);
        EXPECT_EQ(lines, extra == 0.0f ? 2 : 1) << overhanging << " " << height;
    }
}

// The toolbar's workspace combo shows the whole name of each mode.
TEST_F(StudioFont, WorkspaceComboHoldsEachModeName) {
    for (const bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        const ToolbarTexts texts = toolbar_texts(language_of(turkish));
        for (std::uint8_t mode = 0; mode < 3; ++mode) {
            state_->dock.workspace_mode = mode;
            frame([&] { draw_top_toolbar(*state_, *shell_, nullptr, 1.0f / 60.0f); });
            const UiRect r = toolbar_items().rect("WorkspaceMode");
            const float needed = ImGui::CalcTextSize(std::string(texts.workspaces[mode]).c_str()).x +
                                 ImGui::GetFrameHeight() + 2 * ImGui::GetStyle().FramePadding.x;
            EXPECT_GE(r.width + 0.5f, needed) << texts.workspaces[mode];
        }
    }
}

// Every field, label and button of the inspector stays inside its window at the studio's layout, for each entity
// of the stadium, in both languages.
TEST_F(StudioFont, InspectorItemsStayInsideTheWindow) {
    state_->load_template(ProjectTemplate::FootballStadium);
    const float frame_height = 15.0f + 2 * 4.5f;
    const UiRect area = build_default_dock_layout(dock_host_rect(UiRect{0, 0, 1480, 920}, frame_height))
        [static_cast<std::size_t>(DockArea::Inspector)];
    std::vector<std::uint64_t> ids;
    for (const Entity& e : state_->document.scene.entities) ids.push_back(e.id);
    for (const bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        for (const std::uint64_t id : ids) {
            state_->select_single(id);
            float left = 0.0f, right = 0.0f, widest = 0.0f;
            for (int i = 0; i < 2; ++i)
                frame([&] {
                    ImGui::SetNextWindowPos(ImVec2(area.x, area.y));
                    ImGui::SetNextWindowSize(ImVec2(area.width, 4000.0f));  // tall: every section on screen
                    ImGui::Begin("Inspector");
                    left = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMin().x - 0.5f;
                    right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x + 1.0f;
                    draw_inspector_panel_body(*state_, *shell_);
                    widest = ImGui::GetCurrentWindow()->DC.CursorMaxPos.x;  // the right end of everything drawn
                    ImGui::End();
                });
            // Section titles wider than the window are shortened to fit, in both languages.
            EXPECT_LE(widest, right) << (turkish ? "tr " : "en ") << state_->document.scene.get(id)->name;
            for (const auto& [label, r] : inspector_items().all()) {
                if (r.x < left) continue;  // section headers span the window's whole width and clip their own titles
                EXPECT_LE(r.x + r.width, right) << (turkish ? "tr " : "en ") << state_->document.scene.get(id)->name << ": " << label;
            }
        }
    }
}

}  // namespace
}  // namespace quor::editor
