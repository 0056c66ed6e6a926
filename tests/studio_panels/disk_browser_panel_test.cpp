// The Content Browser's project files view drawn in headless UI frames over a temporary project folder: both
// languages, the folder cards and "<- ..", the search and kind filter, the new-folder popup, the card actions and
// the drag payload.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "editor/tools_dock/file_reveal.h"
#include "engine/render/render_device.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

class RecordingStarter final : public ProcessStarter {
public:
    void start(const std::vector<std::string>& argv) override { calls.push_back(argv); }
    std::vector<std::vector<std::string>> calls;
};

class DiskBrowser : public HeadlessUiTest {
protected:
    DiskBrowser() : HeadlessUiTest(ImVec2(1600.0f, 900.0f)) {}

    void SetUp() override {
        HeadlessUiTest::SetUp();
        state_ = english_state_with_empty_scene();
        tools_dock_state().view = ToolDockView{};
        tools_dock_state().open_tab = ToolTab::ContentBrowser;
        set_reveal_process_starter(&starter_);
        root_ = fresh_temp_folder("quor-disk-browser");
        ASSERT_FALSE(root_.empty());
        fs::create_directories(root_ / "textures");
        std::ofstream(root_ / "project.quorproj.json") << "{}";
        std::ofstream(root_ / "textures" / "grass.png") << "not an image";
        std::ofstream(root_ / "textures" / "Stone.PNG") << std::string(1024, 's');
        std::ofstream(root_ / "textures" / "grass.wav") << "";
        std::ofstream(root_ / "textures" / "empty.bin");
        state_->session.project_root = root_ / "project.quorproj.json";
        state_->session.game_name = "Demo";
    }
    void TearDown() override {
        set_reveal_process_starter(nullptr);
        state_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
        HeadlessUiTest::TearDown();
    }

    void draw() override {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(1600, 640));
        if (ImGui::Begin("Studio Tools")) {
            ToolsDockContext ctx{state_.get(), &shell_, nullptr, nullptr, nullptr, {}, ""};
            draw_bottom_tools_panel(ctx);
        }
        ImGui::End();
        expect_ui_stacks_balanced();
        EXPECT_TRUE(tools_dock_items().shared_ids().empty()) << tools_dock_items().shared_ids().front();
    }

    bool has(const std::string& label) const { return tools_dock_items().has(label); }
    void press(const std::string& label) {
        ASSERT_TRUE(has(label)) << label;
        click(centre_of(tools_dock_items().rect(label)));
    }
    void double_click(const std::string& label) {
        ASSERT_TRUE(has(label)) << label;
        const ImVec2 at = centre_of(tools_dock_items().rect(label));
        // A free spot of the card, below its text and beside its button.
        const ImVec2 spot(at.x + 70.0f, at.y + 24.0f);
        move_to(spot);
        button(0, true);
        button(0, false);
        button(0, true);
        button(0, false);
        frame();
    }
    /// The cards the last frame drew, by file name, in drawing order of the list.
    std::vector<std::string> cards() const {
        std::vector<std::string> out;
        for (const DiskAssetEntry& e : shell_.projects.workspace.disk_assets)
            if (has("card|" + e.file_name)) out.push_back(e.file_name);
        return out;
    }
    /// Opens the project files view and the root's folder "textures".
    void open_textures() {
        frame();
        frame();
        press("Project Files (Disk)");
        ASSERT_TRUE(has("card|textures"));
        press("Open|textures");
        ASSERT_EQ(shell_.projects.workspace.browser_subfolder, "textures");
        frame();
    }
    void search(const std::string& text) {
        set_text_buffer(shell_.projects.workspace.browser_search, text);
        frame();
    }

    std::unique_ptr<EditorState> state_;
    StudioShell shell_;
    RecordingStarter starter_;
    fs::path root_;
};

TEST_F(DiskBrowser, DrawsInBothLanguagesWithOrWithoutAProject) {
    for (const bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        state_->session.project_root = root_ / "project.quorproj.json";
        shell_.projects.workspace.browser_subfolder.clear();
        frame();
        frame();
        press(turkish ? "Proje Dosyalar\xC4\xB1 (Disk)" : "Project Files (Disk)");
        EXPECT_TRUE(shell_.projects.workspace.browser_shows_project_files);
        // The manifest as root browses its folder.
        EXPECT_EQ(cards(), (std::vector<std::string>{"textures", "project.quorproj.json"}));
        EXPECT_TRUE(has("path:Demo/"));
        EXPECT_FALSE(has("<- .."));
        EXPECT_TRUE(has(turkish ? "+ Klas\xC3\xB6r" : "+ Folder"));
        EXPECT_TRUE(has(turkish ? "Yenile" : "Refresh"));
        EXPECT_TRUE(has(turkish ? "A\xC3\xA7|textures" : "Open|textures"));
        // A root that does not exist shows the no-project text and its two buttons, nothing more.
        state_->session.project_root = root_ / "gone";
        frame();
        EXPECT_TRUE(has("no project"));
        EXPECT_TRUE(has(turkish ? "+ Yeni Proje Olu\xC5\x9Ftur" : "+ Create New Project"));
        EXPECT_TRUE(has(turkish ? "Proje Klas\xC3\xB6r\xC3\xBC A\xC3\xA7..." : "Open Folder..."));
        EXPECT_FALSE(has("search"));
        EXPECT_TRUE(cards().empty());
        press(turkish ? "+ Yeni Proje Olu\xC5\x9Ftur" : "+ Create New Project");
        EXPECT_TRUE(state_->modals.show_new_project_modal);
        state_->modals.show_new_project_modal = false;
        // The built-in views come back with their own button.
        press(turkish ? "Yerle\xC5\x9Fik Varl\xC4\xB1klar (Built-in)" : "Built-in Assets");
        EXPECT_FALSE(shell_.projects.workspace.browser_shows_project_files);
        EXPECT_TRUE(has("3D Meshes"));
    }
}

TEST_F(DiskBrowser, FolderCardsOpenAndTheUpButtonReturnsToTheRoot) {
    open_textures();
    EXPECT_TRUE(has("path:Demo/textures"));
    EXPECT_EQ(cards(), (std::vector<std::string>{"empty.bin", "grass.png", "grass.wav", "Stone.PNG"}));
    press("<- ..");
    EXPECT_EQ(shell_.projects.workspace.browser_subfolder, "");
    frame();
    EXPECT_TRUE(has("path:Demo/"));
    EXPECT_FALSE(has("<- .."));
    // A double click on a folder card opens it as well.
    double_click("card|textures");
    EXPECT_EQ(shell_.projects.workspace.browser_subfolder, "textures");
}

TEST_F(DiskBrowser, SearchAndKindFilterWorkOnTheListedFolder) {
    open_textures();
    search("GRASS");
    EXPECT_EQ(cards(), (std::vector<std::string>{"grass.png", "grass.wav"}));
    EXPECT_FALSE(has("empty folder"));
    // "Texture" with the search: the sound goes too.
    press("kind filter");
    press("kind:Texture");
    EXPECT_EQ(shell_.projects.workspace.browser_kind_filter, 3);
    EXPECT_EQ(cards(), (std::vector<std::string>{"grass.png"}));
    search("");
    EXPECT_EQ(cards(), (std::vector<std::string>{"grass.png", "Stone.PNG"}));
    // A search that matches nothing shows the empty-folder text although the folder has entries.
    search("gravel");
    EXPECT_TRUE(cards().empty());
    EXPECT_TRUE(has("empty folder"));
    // The filter and the search stay while the built-in views are shown.
    press("Built-in Assets");
    press("Project Files (Disk)");
    EXPECT_EQ(shell_.projects.workspace.browser_kind_filter, 3);
    EXPECT_EQ(text_of(shell_.projects.workspace.browser_search), "gravel");
}

TEST_F(DiskBrowser, SizesOtherFilesRevealOrToastAndTexturesAreDragSources) {
    open_textures();
    // A file of kind other: its button reveals it, a double click toasts its path and size.
    EXPECT_TRUE(has("Finder|empty.bin"));
    press("Finder|empty.bin");
    ASSERT_EQ(starter_.calls.size(), 1u);
    EXPECT_EQ(starter_.calls[0].back(), (root_ / "textures").string());
    double_click("card|empty.bin");
    EXPECT_EQ(state_->services.log.toast_text, "textures/empty.bin (0 B)");
    EXPECT_EQ(starter_.calls.size(), 1u);
    // Drag a texture card: the payload is the full path with its zero byte.
    const ImVec2 at = centre_of(tools_dock_items().rect("card|grass.png"));
    move_to(ImVec2(at.x + 70.0f, at.y + 24.0f));
    button(0, true);
    for (int i = 1; i <= 4; ++i) move_to(ImVec2(at.x + 70.0f + 12.0f * i, at.y + 24.0f + 6.0f * i));
    const ImGuiPayload* payload = ImGui::GetDragDropPayload();
    ASSERT_NE(payload, nullptr);
    EXPECT_TRUE(payload->IsDataType("QUOR_DISK_ASSET"));
    const std::string full = (root_ / "textures" / "grass.png").string();
    ASSERT_EQ(payload->DataSize, static_cast<int>(full.size() + 1));
    EXPECT_EQ(std::memcmp(payload->Data, full.c_str(), full.size() + 1), 0);
    button(0, false);
    frame();
    // A sound card is no drag source.
    const ImVec2 wav = centre_of(tools_dock_items().rect("card|grass.wav"));
    move_to(ImVec2(wav.x + 70.0f, wav.y + 24.0f));
    button(0, true);
    for (int i = 1; i <= 4; ++i) move_to(ImVec2(wav.x + 70.0f + 12.0f * i, wav.y + 24.0f + 6.0f * i));
    EXPECT_EQ(ImGui::GetDragDropPayload(), nullptr);
    button(0, false);
    frame();
}

TEST_F(DiskBrowser, NewFolderPopupCreatesTheFolderOrToastsWhy) {
    open_textures();
    press("+ Folder");
    ASSERT_TRUE(has("new folder name"));
    press("Create");
    EXPECT_EQ(state_->services.log.toast_text, "Folder name is empty");
    EXPECT_FALSE(has("new folder name"));
    press("+ Folder");
    click(centre_of(tools_dock_items().rect("new folder name")));
    type("Models");
    keys({ImGuiKey_Enter});
    frame();
    EXPECT_EQ(state_->services.log.toast_text, "Created folder: Models");
    EXPECT_TRUE(fs::is_directory(root_ / "textures" / "Models"));
    EXPECT_TRUE(has("card|Models"));  // the listing was read again
    EXPECT_FALSE(has("new folder name"));
    // The popup starts empty every time.
    press("+ Folder");
    EXPECT_EQ(text_of(shell_.projects.workspace.browser_new_folder_name), "");
}

}  // namespace
}  // namespace quor::editor
