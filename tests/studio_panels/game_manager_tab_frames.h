// The game manager tab drawn in headless UI frames: the tab's stacks, its widgets' ids and where each was drawn,
// and the requests, clicks and typing its tests drive it with.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/game_manager_panel.h"
#include "editor/app/item_ledger.h"
#include "editor/editor_state.h"
#include "editor/shell/studio_shell.h"
#include "editor/texts/ui_texts.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {

class GameManagerTabFrames : public HeadlessUiTest {
protected:
    GameManagerTabFrames() : HeadlessUiTest(ImVec2(1480.0f, 920.0f)) {}
    void SetUp() override {
        HeadlessUiTest::SetUp();
        state_ = english_state_with_empty_scene();
        lab::ui::id_ledger().on = true;
    }
    void TearDown() override {
        lab::ui::id_ledger() = lab::ui::IdLedger{};
        state_.reset();
        HeadlessUiTest::TearDown();
    }

    void draw() override {
        lab::ui::id_ledger().ids.clear();
        lab::ui::id_ledger().items.clear();
        ImGuiContext& g = *ImGui::GetCurrentContext();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(window_width_, window_height_));
        ImGui::Begin("Game Manager");
        const int colours = g.ColorStack.Size, vars = g.StyleVarStack.Size, ids = g.CurrentWindow->IDStack.Size;
        draw_jov_game_manager_tab(*state_, shell_, nullptr, nullptr);
        balanced_ = g.ColorStack.Size == colours && g.StyleVarStack.Size == vars &&
                    g.CurrentWindow->IDStack.Size == ids && g.CurrentTable == nullptr &&
                    g.CurrentWindow->DC.CurrentColumns == nullptr && g.CurrentTabBar == nullptr;
        ImGuiTabBar* bar = g.TabBars.GetByKey(ImGui::GetID("##JovManagerSubTabs"));
        selected_ = bar != nullptr ? bar->SelectedTabId : 0;
        tabs_ = bar != nullptr ? bar->Tabs.Size : -1;
        bar_id_ = bar != nullptr ? bar->ID : 0;
        ImGui::End();
        items_ = lab::ui::id_ledger().items;
        std::vector<std::uint32_t> seen = lab::ui::id_ledger().ids;
        std::sort(seen.begin(), seen.end());
        duplicates_ = std::adjacent_find(seen.begin(), seen.end()) != seen.end();
        widgets_ = seen.size();
    }

    ImGuiID tab_id(const char* stable) const { return ImHashStr(stable, 0, bar_id_); }

    /// Requests the slot in Turkish, then in English: each time the tab opens with more than `widgets` widgets,
    /// balanced stacks and no two widgets under one id.
    void expect_opens_in_both_languages(std::int32_t request, const char* id, std::size_t widgets) {
        for (const bool tr : {true, false}) {
            state_->language = language_of(tr);
            state_->plugins.requested_game_manager_subtab = request;
            frames_until_taken();
            EXPECT_EQ(selected_, tab_id(id)) << id << (tr ? " tr" : " en");
            EXPECT_TRUE(balanced_) << id << (tr ? " tr" : " en");
            EXPECT_FALSE(duplicates_) << id << (tr ? " tr" : " en");
            EXPECT_GT(widgets_, widgets) << id;
        }
    }
    /// Two frames in each language draw the open tab cleanly.
    void expect_draws_cleanly_in_both_languages(const char* id) {
        for (const bool tr : {true, false}) {
            state_->language = language_of(tr);
            frame();
            frame();
            EXPECT_EQ(selected_, tab_id(id));
            EXPECT_TRUE(balanced_) << id << (tr ? " tr" : " en");
            EXPECT_FALSE(duplicates_) << id << (tr ? " tr" : " en");
        }
    }

    /// Frames until the request was taken, at most a few.
    void frames_until_taken() {
        for (int i = 0; i < 4 && state_->plugins.requested_game_manager_subtab != -1; ++i) frame();
        frame();
    }

    /// Each requested tab brought up in Turkish and then English: balanced stacks, no two widgets under one id.
    void expect_drawn_cleanly(std::initializer_list<std::int32_t> requests) {
        for (const std::int32_t request : requests) {
            for (const bool tr : {true, false}) {
                state_->language = language_of(tr);
                state_->plugins.requested_game_manager_subtab = request;
                frames_until_taken();
                EXPECT_EQ(state_->plugins.requested_game_manager_subtab, -1) << request;
                EXPECT_TRUE(balanced_) << request;
                EXPECT_FALSE(duplicates_) << request << (tr ? " tr" : " en");
            }
        }
    }

    /// A point inside the left end of the widget drawn last frame under `label` (a slider's frame, not its label).
    ImVec2 widget_left(const std::string& label) const {
        for (const lab::ui::LedgerItem& item : items_)
            if (item.label == label) return ImVec2(item.x0 + 8.0f, (item.y0 + item.y1) * 0.5f);
        ADD_FAILURE() << "nothing drawn for " << label;
        return ImVec2(-100.0f, -100.0f);
    }

    /// The centre of the widget drawn last frame under `label`.
    ImVec2 widget(const std::string& label) const {
        for (const lab::ui::LedgerItem& item : items_)
            if (item.label == label) return ImVec2((item.x0 + item.x1) * 0.5f, (item.y0 + item.y1) * 0.5f);
        ADD_FAILURE() << "nothing drawn for " << label;
        return ImVec2(-100.0f, -100.0f);
    }

    /// Types the text into the slider drawn last frame under `label` (a click with Ctrl opens its text field), then
    /// Enter.
    void type_into_slider(const std::string& label, const std::string& text) {
        const ImVec2 at = widget(label);
        frame([&](ImGuiIO& io) {
            io.AddMousePosEvent(at.x, at.y);
            io.AddKeyEvent(ImGuiMod_Ctrl, true);
        });
        button(0, true);
        button(0, false);
        frame([](ImGuiIO& io) { io.AddKeyEvent(ImGuiMod_Ctrl, false); });
        type(text);
        keys({ImGuiKey_Enter});
    }

    float window_width_ = 1460.0f;
    float window_height_ = 900.0f;
    std::unique_ptr<EditorState> state_;
    StudioShell shell_;
    std::vector<lab::ui::LedgerItem> items_;
    bool balanced_ = false, duplicates_ = true;
    ImGuiID selected_ = 0, bar_id_ = 0;
    int tabs_ = 0;
    std::size_t widgets_ = 0;
};

}  // namespace quor::editor
