// The tournaments and kits tab drawn in headless UI frames in both languages: balanced stacks and unique ids for
// every competition format, the format and count buttons as the group's format allows them, the edited side
// switched in the frame of the press, and clicks that reach the group, the director and the studio's status line.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/lab_tabs/competition_kit_tab.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/studio_shell.h"
#include "engine/world/team_kit.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "jov/rules/career/competition.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

// Each frame draws the tab into one fixed window, measures the ImGui stacks around it and copies
// the id ledger's records into items_. The tests change the group or the language, draw, then find
// widgets by label in items_ and click their centres. Results are read back from the editor state
// and the shell. Since items_ holds the last drawn frame only, a test must draw once before its
// first lookup and again after changing what the tab shows.
class CompetitionKitFrames : public HeadlessUiTest {
protected:
    CompetitionKitFrames() : HeadlessUiTest(ImVec2(1480.0f, 920.0f)) {}
    void SetUp() override {
        HeadlessUiTest::SetUp();
        state_ = english_state_with_empty_scene();
        state_->features.jov_club_catalog.clubs.clear();
        // The tab's state and the id ledger live outside the fixture, so an edited side left by
        // one test would otherwise carry into the next.
        competition_kit_tab_state() = CompetitionKitTabState{};
        lab::ui::id_ledger().on = true;
    }
    void TearDown() override {
        // A default ledger drops the records and also undoes the `on` flag set in SetUp.
        lab::ui::id_ledger() = lab::ui::IdLedger{};
        state_.reset();
        HeadlessUiTest::TearDown();
    }

    void draw() override {
        // The ledger must hold one frame only: a widget drawn in two frames would otherwise record
        // its id twice and count as a duplicate.
        lab::ui::id_ledger().ids.clear();
        lab::ui::id_ledger().items.clear();
        ImGuiContext& g = *ImGui::GetCurrentContext();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(1460, 900));
        ImGui::Begin("Tournaments");
        // Read after Begin, which makes "Tournaments" the current window; read earlier, the id
        // stack depth would belong to another window.
        const int colours = g.ColorStack.Size, vars = g.StyleVarStack.Size, ids = g.CurrentWindow->IDStack.Size;
        LabTabContext ctx{*state_, shell_, nullptr, nullptr};
        draw_jov_competition_kit_lab_subtab(ctx);
        // Compared before End, while that window is still current. A missing pop leaves a depth
        // larger and an extra pop smaller; a table or columns left open shows as a non-null
        // pointer.
        balanced_ = g.ColorStack.Size == colours && g.StyleVarStack.Size == vars &&
                    g.CurrentWindow->IDStack.Size == ids && g.CurrentTable == nullptr &&
                    g.CurrentWindow->DC.CurrentColumns == nullptr;
        ImGui::End();
        items_ = lab::ui::id_ledger().items;
        // Sorting a copy brings equal ids together, so comparing neighbours is enough: 7, 3, 7
        // becomes 3, 7, 7.
        std::vector<std::uint32_t> seen = lab::ui::id_ledger().ids;
        std::sort(seen.begin(), seen.end());
        duplicates_ = std::adjacent_find(seen.begin(), seen.end()) != seen.end();
    }

    bool drawn(const std::string& label) const {
        return std::any_of(items_.begin(), items_.end(), [&](const lab::ui::LedgerItem& i) { return i.label == label; });
    }
    // Gives the centre of the first item with exactly this label: x0 100 and x1 140 give x 120. A
    // missing label fails the test without stopping it, and the returned point lies outside the
    // window.
    ImVec2 widget(const std::string& label) const {
        for (const lab::ui::LedgerItem& item : items_)
            if (item.label == label) return ImVec2((item.x0 + item.x1) * 0.5f, (item.y0 + item.y1) * 0.5f);
        ADD_FAILURE() << "nothing drawn for " << label;
        return ImVec2(-100.0f, -100.0f);
    }
    jov::CompetitionKitWorkspaceSnapshot& group() { return state_->features.jov_workspace.competition_kit; }

    std::unique_ptr<EditorState> state_;
    StudioShell shell_;
    std::vector<lab::ui::LedgerItem> items_;
    // Both start at the failing value, so a test that checks them without drawing a frame cannot
    // pass.
    bool balanced_ = false, duplicates_ = true;
};

TEST_F(CompetitionKitFrames, EveryFormatDrawsBalancedWithUniqueIdsInBothLanguages) {
    struct Row {
        const char* format;
        bool turkish;
        std::vector<std::string> counts;  // the team-count buttons drawn
    };
    const Row rows[] = {{"league", false, {"8", "16"}},         {"league", true, {"8", "16"}},
                        {"cup", false, {"4", "8", "16", "32"}}, {"cup", true, {"4", "8", "16", "32"}},
                        {"nations", false, {}},                 {"nations", true, {}},
                        {"knockout", false, {}},                {"nations-cup", true, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.format) + (row.turkish ? " tr" : " en"));
        state_->language = language_of(row.turkish);
        group().format = row.format;
        state_->features.directors.competition_director = jov::CompetitionDirector{};  // rebuilt by the first frame
        frame();
        frame();
        EXPECT_FALSE(state_->features.directors.competition_director.teams.empty());
        EXPECT_TRUE(balanced_);
        EXPECT_FALSE(duplicates_);
        EXPECT_TRUE(drawn("Seed"));  // the same word in both languages
        for (const char* count : {"4", "8", "16", "32"}) {
            // Checked both ways: for "league", 8 and 16 must be drawn while 4 and 32 must not. An
            // empty list requires all four to be absent.
            const bool wanted = std::find(row.counts.begin(), row.counts.end(), count) != row.counts.end();
            EXPECT_EQ(drawn(count), wanted) << count;
        }
        // The next fixture's button shows while a fixture is ready.
        EXPECT_TRUE(drawn(row.turkish ? "⚽ Sıradaki Maçı Oyna" : "⚽ Play Next Fixture"));
    }
    // After the whole competition is played no fixture is ready: the button is gone.
    state_->language = Language::English;
    // The last row left the tab in Turkish; this frame refills items_ with the English labels
    // looked up next.
    frame();
    click(widget("🏆 Sim To Champion"));
    EXPECT_FALSE(drawn("⚽ Play Next Fixture"));
    // rfind from position 0 is a prefix test, so the champion's name, which follows, is left open.
    EXPECT_EQ(shell_.build_status.rfind("🏆 Champion: ", 0), 0u);
    EXPECT_TRUE(balanced_);
}

TEST_F(CompetitionKitFrames, TheEditedSideSwitchesInTheFrameOfThePress) {
    frame();
    // A copy, so the later comparison shows that the preset changed the away side alone.
    const std::string home_before = group().home_shirt_hex;
    click(widget("Edit Away"));
    EXPECT_TRUE(competition_kit_tab_state().edit_away);
    const JovKitPreset& first = all_jov_kit_presets()[0];
    click(widget(std::string(first.label_en)));
    EXPECT_EQ(group().away_shirt_hex, format_kit_hex(first.shirt_hex));
    EXPECT_EQ(group().home_shirt_hex, home_before);
    click(widget("Edit Home"));
    EXPECT_FALSE(competition_kit_tab_state().edit_away);
}

TEST_F(CompetitionKitFrames, ClicksReachTheGroupTheDirectorAndTheStatusLine) {
    frame();
    click(widget("Knockout Cup"));
    EXPECT_EQ(group().format, "cup");
    EXPECT_EQ(group().competition_label, "JOV KUPASI");
    EXPECT_EQ(state_->features.directors.competition_director.format, jov::CompetitionFormat::Cup);
    click(widget("16"));
    EXPECT_EQ(state_->features.directors.competition_director.teams.size(), 16u);
    const std::uint32_t seed = group().seed;
    click(widget("New Draw"));
    EXPECT_EQ(group().seed, seed + 1);
    // Sixteen teams in a knockout need 8 + 4 + 2 + 1 = 15 fixtures, so this also shows that the
    // new draw kept the chosen count.
    EXPECT_EQ(shell_.build_status.rfind("✓ Drew new tournament bracket (15 fixtures · ", 0), 0u) << shell_.build_status;
    EXPECT_TRUE(shell_.build_status_ok);
    // A non-zero pattern first, so that the 0 expected after the click is a real change.
    group().away_pattern = 7;
    click(widget("Gen 3rd Kit"));
    EXPECT_EQ(group().away_pattern, 0);
    click(widget("▶ Sim 1 Match"));
    EXPECT_EQ(state_->features.directors.competition_director.completed_fixture_count(), 1u);
    // Starts from another template with the live view on, so both the stadium load and the return
    // from live view are visible changes.
    state_->load_template(ProjectTemplate::OpenWorldCity);
    state_->session.live_view = true;
    click(widget("👕 Dress 3D Squad (WebGPU PBR)"));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(state_->session.live_view);
    EXPECT_EQ(shell_.build_status.rfind("✓ Uploaded 14-pattern PBR kits to GPU (", 0), 0u) << shell_.build_status;
    EXPECT_TRUE(balanced_);
    EXPECT_FALSE(duplicates_);
}

}  // namespace
}  // namespace quor::editor
