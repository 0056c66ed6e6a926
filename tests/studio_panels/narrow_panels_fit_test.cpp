// The inspector and every tab of the Studio Tools dock drawn 250 px wide in the studio's own font, in both
// languages: every item the panels record (buttons, fields with their labels, value lines) lies inside the
// content region of the window it is drawn in, none cut at the right edge.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/inspector_panel.h"
#include "editor/app/panel_items.h"
#include "editor/app/studio_ui.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "editor/rules/inspector_rules.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_shell.h"
#include "engine/assets/asset_registry.h"
#include "engine/components/builtin_catalog.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

constexpr const char* kStudioFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kNarrowest = 250.0f;

/// The content region of a window on screen, in x.
struct Span {
    float left = 0.0f;
    float right = 0.0f;
};

Span content_span(const ImGuiWindow& w) { return Span{w.ContentRegionRect.Min.x, w.ContentRegionRect.Max.x}; }

/// One failure per recorded item that starts left of the span or ends right of it (half a pixel of rounding).
void expect_inside(const std::map<std::string, UiRect>& items, Span span, const std::string& where) {
    for (const auto& [label, r] : items) {
        EXPECT_GE(r.x + 0.5f, span.left) << where << ": " << label;
        EXPECT_LE(r.x + r.width, span.right + 0.5f) << where << ": " << label << " ends at " << r.x + r.width
                                                    << ", the region at " << span.right;
    }
}

class NarrowPanels : public HeadlessUiTest {
protected:
    NarrowPanels() : HeadlessUiTest(ImVec2(1000.0f, 4200.0f)) {}  // tall: every inspector section on screen

    void SetUp() override {
        if (!std::filesystem::is_regular_file(kStudioFont)) GTEST_SKIP() << "needs the studio's font";
        HeadlessUiTest::SetUp();
        ImGuiIO& io = ImGui::GetIO();
        io.Fonts->Clear();
        setup_studio_fonts_and_style(1.0f);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        state_ = english_state_with_empty_scene();
    }
    void TearDown() override {
        state_.reset();
        HeadlessUiTest::TearDown();
    }

    std::unique_ptr<EditorState> state_;
    StudioShell shell_;
};

class NarrowInspector : public NarrowPanels {
protected:
    void draw() override {
        inspector_items().clear();
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(ImVec2(kNarrowest, 4150));
        ImGui::Begin("Inspector", nullptr, ImGuiWindowFlags_NoSavedSettings);
        draw_inspector_panel_body(*state_, shell_);
        ImGui::End();
        expect_ui_stacks_balanced();
    }

    /// Every part at once on one new selected entity (an imported rig, a spot light, a following camera).
    std::uint64_t select_entity_with_every_part() {
        const std::string rig = state_->services.assets.insert(make_humanoid_demo());
        const std::uint64_t id = state_->document.scene.spawn("Everything", Transform64{});
        Entity& e = *state_->document.scene.get(id);
        e.mesh = MeshRef{MeshKind::Imported, rig};
        e.physics = PhysicsBodyComponent{};
        e.animation = AnimationPlayerComponent{};
        e.animator = AnimatorStateMachineComponent{};
        e.behavior = BehaviorComponent{};
        e.point_light = PointLightComponent{};
        e.point_light->is_spot = true;
        e.trigger_volume = TriggerVolumeComponent{};
        e.destructible = DestructibleComponent{};
        e.pickup = PickupComponent{};
        e.ai_brain = AiBrainComponent{};
        e.joint = PhysicsJointComponent{};
        e.camera = CameraComponent{};
        e.camera->follow_player = true;
        e.audio_emitter = AudioEmitterComponent{};
        e.particle_emitter = ParticleEmitterComponent{};
        state_->select_single(id);
        return id;
    }
    /// Opens the sections that start closed by clicking their headers.
    void open_closed_sections() {
        frame();
        frame();
        for (std::size_t i = 0; i < inspector_section_headers().size(); ++i) {
            if (inspector_section_headers()[i].open != SectionOpen::No) continue;
            const std::string title = inspector_section_title(i, Language::English);
            const std::string label = title.substr(0, title.find("##"));
            if (!inspector_items().has(label)) continue;
            click(centre_of(inspector_items().rect(label)));
        }
    }
};

// With one entity holding every part and every section open, and with an entity holding none (the add buttons),
// each recorded item of the inspector lies inside its content region at 250 px.
TEST_F(NarrowInspector, EveryItemLiesInsideTheWindowAt250Px) {
    const std::uint64_t bare = state_->document.scene.spawn("Bare", Transform64{});
    const std::uint64_t every = select_entity_with_every_part();
    open_closed_sections();
    std::size_t checked = 0;
    for (const std::uint64_t id : {every, bare}) {
        state_->select_single(id);
        for (const bool turkish : {false, true}) {
            state_->language = language_of(turkish);
            frame();
            frame();
            const ImGuiWindow* window = ImGui::FindWindowByName("Inspector");
            ASSERT_NE(window, nullptr);
            Span span = content_span(*window);
            // Section headers span the window's whole width and shorten their own titles.
            std::map<std::string, UiRect> items;
            for (const auto& [label, r] : inspector_items().all())
                if (r.x + 0.5f >= span.left) items.emplace(label, r);
            const std::string where = std::string(id == bare ? "bare " : "every part ") + (turkish ? "tr" : "en");
            expect_inside(items, span, where);
            // Nor does any text line run past the edge: the right end of everything drawn.
            EXPECT_LE(window->DC.CursorMaxPos.x, span.right + 0.5f) << where;
            checked += items.size();
        }
    }
    EXPECT_GT(checked, 150u);
}

class NarrowDock : public NarrowPanels {
protected:
    void SetUp() override {
        NarrowPanels::SetUp();
        if (IsSkipped()) return;
        tools_dock_state().view = ToolDockView{};
        tools_dock_state().last_export = ExportResults{};
        state_->dock.workspace_mode = 2;  // every tab
        state_->plugins.manager.set_enabled(kGameManagerPluginId, true);
    }
    void draw() override {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(ImVec2(kNarrowest, 700));
        if (ImGui::Begin("Studio Tools", nullptr, ImGuiWindowFlags_NoSavedSettings)) {
            ToolsDockContext ctx{state_.get(), &shell_, nullptr, &link_, &stats_, {}, ""};
            draw_bottom_tools_panel(ctx);
        }
        ImGui::End();
        expect_ui_stacks_balanced();
    }

    RenderFrameStats stats_;
    RenderSettings settings_;
    RendererLink link_{nullptr, &settings_, nullptr};
};

/// The open tab's body: the child window below the dock's tab bar.
const ImGuiWindow* open_tab_body() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    for (const ImGuiWindow* w : g.Windows)
        if (w->Active && std::string_view(w->Name).rfind("Studio Tools/", 0) == 0 &&
            std::string_view(w->Name).find("##ToolTabBody") != std::string_view::npos)
            return w;
    return nullptr;
}

// Each tab of the dock, opened in turn at 250 px: its recorded items (buttons, fields) lie inside the tab's body.
TEST_F(NarrowDock, EveryTabsItemsLieInsideTheDockAt250Px) {
    frame();
    frame();
    const ImGuiWindow* dock = ImGui::FindWindowByName("Studio Tools");
    ASSERT_NE(dock, nullptr);
    const ImGuiTabBar* bar = ImGui::GetCurrentContext()->TabBars.GetByKey(ImHashStr("##ToolTabs", 0, dock->ID));
    ASSERT_NE(bar, nullptr);
    std::vector<ImGuiID> tabs;
    for (const ImGuiTabItem& t : bar->Tabs) tabs.push_back(t.ID);
    ASSERT_EQ(tabs.size(), 21u);
    std::size_t checked = 0;
    for (const bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        for (const ImGuiID tab : tabs) {
            ImGui::GetCurrentContext()->TabBars.GetByKey(ImHashStr("##ToolTabs", 0, dock->ID))->NextSelectedTabId = tab;
            for (int i = 0; i < 3; ++i) frame();
            const ImGuiWindow* body = open_tab_body();
            ASSERT_NE(body, nullptr);
            const std::string open(tool_tab_row(tools_dock_state().open_tab).english);
            std::map<std::string, UiRect> items;
            for (const auto& [label, r] : tools_dock_items().all()) {
                bool tab_label = false;
                for (const ToolTabRow& row : tool_tab_rows()) tab_label = tab_label || label == row.english;
                // The world map and the heat panel are pictures of a fixed size, not labels or buttons.
                if (!tab_label && label != "world_map" && label != "heat_panel") items.emplace(label, r);
            }
            expect_inside(items, content_span(*body), open + (turkish ? " tr" : " en"));
            checked += items.size();
        }
    }
    EXPECT_GT(checked, 200u);
}

}  // namespace
}  // namespace quor::editor
