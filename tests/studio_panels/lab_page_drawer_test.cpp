// The one drawer of lab pages in headless UI frames with the studio's font: two sections stand side by side in a
// wide window and one under the other at the dock's narrowest, every widget lies inside the window either way, a
// click reaches its button's action once and only after the whole page was drawn, a drawing wider than its
// region is scaled down to it (a drawing in its own units through a scaling sink, the pointer scaled back), a drag
// that ends off a canvas is seen to end, and a table's rows of controls keep apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/app/lab_page_drawer.h"
#include "editor/app/studio_ui.h"
#include "editor/draw_kit/draw_sink.h"
#include "editor/app/item_ledger.h"
#include "editor/lab_tabs/lab_page.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

class LabPageDrawer : public HeadlessUiTest {
protected:
    LabPageDrawer() : HeadlessUiTest(ImVec2(1400.0f, 1000.0f)) {}

    void SetUp() override {
        if (!std::filesystem::is_regular_file(kStudioFont)) GTEST_SKIP() << "needs the studio's font";
        HeadlessUiTest::SetUp();
        ImGuiIO& io = ImGui::GetIO();
        io.Fonts->Clear();
        setup_studio_fonts_and_style(1.0f);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        lab::ui::id_ledger() = lab::ui::IdLedger{};
        lab::ui::id_ledger().on = true;
    }
    void TearDown() override {
        lab::ui::id_ledger() = lab::ui::IdLedger{};
        HeadlessUiTest::TearDown();
    }

    /// A page like a lab's: long labels in both sections, a row of buttons, a combo, a slider and an action row.
    lab::LabPage sample_page() {
        lab::LabPage page;
        page.header = {"Kupa Kurulumu, Yayın/Tekrar Rejisi, Motor Köprüsü & Koreografi Runner", lab::LineStyle::Coloured,
                       {0.46f, 0.98f, 0.84f, 1.0f}};
        page.status = lab::LabStatus{true, "✓ Hazir — TARIHI WAVE 119 · 120K+ SUB-1K BARAJI ★ · 74. Alt Sekme"};
        page.presets = {{"cup-replay-bridge-choreo-ok", "cup-32-pad-limit-online-lockstep-blocked"}, 0,
                        [this](std::size_t row) { picked_preset = static_cast<int>(row); }};
        lab::PageItems& left = page.section("1. Kupa Kurulumu (4/8/16/32) & Yayın/Tekrar Rejisi", {0.98f, 0.82f, 0.34f, 1});
        left.button("Kupa Boyutunu Degistir (4->8->16->32)", [this] { log.push_back("cup"); });
        left.same_line().button("Kesme Stilini Ilerlet (0..2)", [this] { log.push_back("cut"); });
        left.check("Pozisyon Durdurma Perdesi", flag, [this] { log.push_back(flag ? "flag on" : "flag off"); });
        left.slider_int("Insan Oyuncu (1-4)", humans, 1, 4);
        lab::PageItems& right = page.section("2. Motor Gorsel/Ses Koprusu & Koreografi Runner", {0.54f, 0.86f, 0.98f, 1});
        right.combo("Top Modu", mode, {"free", "head", "hand_r"});
        right.line("Kopru: Mutasyon=ACIK · Lab=KILITLI · Tuning=ON · Slide=v2 · RNG=OK | Koreo: 1.500s · Top=BAGLI");
        page.action("3B Kupa/Tekrar/Kopru/Koreo Sahnele (12 Varlik)", [this] { log.push_back("stage"); });
        page.action("QUORCRBC1 Denetimi Kos & Workspace Esitle", [this] {
            // Runs after the page: every widget of this frame is already drawn and noted.
            log.push_back("audit after " + std::to_string(lab::ui::id_ledger().items.size()) + " items");
        });
        return page;
    }

    void draw() override {
        lab::ui::id_ledger().items.clear();
        lab::ui::id_ledger().ids.clear();
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(ImVec2(width, 900));
        ImGui::Begin("Lab", nullptr, ImGuiWindowFlags_NoSavedSettings);
        const lab::LabPage page = custom ? custom() : sample_page();
        ran = draw_lab_page(page);
        items.clear();
        for (const lab::ui::LedgerItem& item : lab::ui::id_ledger().items)
            items[item.label] = UiRect{item.x0, item.y0, item.x1 - item.x0, item.y1 - item.y0};
        drawn = lab::ui::id_ledger().items.size();
        const ImGuiWindow* window = ImGui::GetCurrentWindow();
        content_left = window->ContentRegionRect.Min.x;
        content_right = window->ContentRegionRect.Max.x;
        ImGui::End();
        expect_ui_stacks_balanced();
    }

    float width = 900.0f;
    std::function<lab::LabPage()> custom;
    std::map<std::string, UiRect> items;
    std::size_t drawn = 0, ran = 0;
    float content_left = 0.0f, content_right = 0.0f;
    std::vector<std::string> log;
    int picked_preset = -1;
    bool flag = false;
    int humans = 2;
    std::size_t mode = 2;
};

TEST_F(LabPageDrawer, SectionsStandSideBySideWhenWideAndStackAtTheDocksNarrowestWithEveryWidgetInside) {
    for (const float w : {900.0f, 250.0f}) {
        width = w;
        frame();
        frame();
        const UiRect cup = items.at("Kupa Boyutunu Degistir (4->8->16->32)");
        const UiRect mode_box = items.at("Top Modu");
        if (w > 600.0f) {
            EXPECT_GT(mode_box.x, cup.x + 200.0f) << "the second section stands beside the first";
            EXPECT_LT(mode_box.y, items.at("Insan Oyuncu (1-4)").y);
        } else {
            EXPECT_GT(mode_box.y, items.at("Insan Oyuncu (1-4)").y) << "the second section stands under the first";
            // At 250 px the second button of the row starts the next line.
            EXPECT_GT(items.at("Kesme Stilini Ilerlet (0..2)").y, cup.y);
        }
        for (const auto& [label, r] : items) {
            EXPECT_GE(r.x + 0.5f, content_left) << w << ": " << label;
            EXPECT_LE(r.x + r.width, content_right + 0.5f) << w << ": " << label;
        }
    }
}

TEST_F(LabPageDrawer, AClickRunsItsActionOnceAfterTheWholePageWasDrawn) {
    frame();
    frame();
    const std::size_t per_frame = drawn;
    click(centre_of(items.at("QUORCRBC1 Denetimi Kos & Workspace Esitle")));
    EXPECT_EQ(log, (std::vector<std::string>{"audit after " + std::to_string(per_frame) + " items"}));

    click(centre_of(items.at("Pozisyon Durdurma Perdesi")));
    EXPECT_TRUE(flag);
    click(centre_of(items.at("cup-32-pad-limit-online-lockstep-blocked")));
    EXPECT_EQ(picked_preset, 1);
    EXPECT_EQ(log.back(), "flag on");
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(ran, 0u);  // the last frame asked for nothing
}

TEST_F(LabPageDrawer, ADrawingWiderThanItsRegionIsScaledDownKeepingItsAspect) {
    width = 250.0f;
    std::vector<lab::CanvasPlace> places;
    custom = [&] {
        lab::LabPage page;
        lab::PageItems& s = page.section("pitch", {});
        s.canvas(lab::PageCanvas{"##pitch", 420.0f, 210.0f,
                                 [&](DrawSink&, const lab::CanvasPlace& place) { places.push_back(place); }, {}});
        return page;
    };
    frame();
    frame();
    ASSERT_FALSE(places.empty());
    const lab::CanvasPlace& place = places.back();
    EXPECT_LE(place.origin.x + place.size.x, content_right + 0.5f);
    EXPECT_NEAR(place.size.x / place.size.y, 2.0f, 0.01f);
    EXPECT_LT(place.size.x, 250.0f);
}

// A field's text longer than its buffer is cut before a whole character, never inside one: a typed letter follows the
// whole characters kept, and the owner's change receives that text.
TEST_F(LabPageDrawer, ATextFieldCutsALongTextBeforeAWholeCharacterAndATypedLetterFollows) {
    std::string name = std::string(62, 'a') + "\xC4\xB1" + "b";  // its 64th byte falls inside the dotless i
    custom = [&] {
        lab::LabPage page;
        lab::PageItems& s = page.section("club", {});
        s.text_input("Club Name", "", name, 64, [&](std::string typed) { name = std::move(typed); });
        return page;
    };
    frame();
    frame();
    click(centre_of(items.at("Club Name")));
    keys({ImGuiKey_End});
    type("z");
    EXPECT_EQ(name, std::string(62, 'a') + "z");
    keys({ImGuiKey_Escape});
}

// At the dock's narrowest a row too long for its region is shortened (and still picked by a click), so the page is laid
// out no wider than its window; a table whose fixed columns do not fit scrolls sideways, one that fits does not.
TEST_F(LabPageDrawer, AtTheNarrowestLongRowsAreShortenedAndATooWideTableScrollsSideways) {
    width = 250.0f;
    bool picked = false;
    custom = [&] {
        lab::LabPage page;
        lab::PageItems& s = page.section("episodes", {});
        s.selectable("#01 [Dialogue] First Pass, Old Friends And A Very Long Title##ep1", false, [&] { picked = true; });
        s.progress(0.5f, "Season progress: 50% (182 days of the season gone by)");
        lab::PageTableRow wide_row, narrow_row;
        wide_row.cells = {"2026-01-05", "Match", "Derby", "+0"};
        narrow_row.cells = {"1", "2"};
        s.table(lab::PageTable{"##wide", {{"Date", 92.0f}, {"Kind", 88.0f}, {"Title", 0.0f, 1.0f}, {"In", 54.0f}},
                               {wide_row}, 80.0f});
        s.table(lab::PageTable{"##narrow", {{"A", 30.0f}, {"B", 0.0f, 1.0f}}, {narrow_row}, 80.0f});
        return page;
    };
    frame();
    frame();
    EXPECT_LE(ImGui::FindWindowByName("Lab")->DC.CursorMaxPos.x, content_right + 0.5f);
    click(centre_of(items.at("#01 [Dialogue] First Pass, Old Friends And A Very Long Title##ep1")));
    EXPECT_TRUE(picked);
    bool wide = false, narrow = false;
    for (int i = 0; i < ImGui::GetCurrentContext()->Tables.GetMapSize(); ++i)
        if (const ImGuiTable* t = ImGui::GetCurrentContext()->Tables.TryGetMapData(i)) {
            const bool sideways = (t->Flags & ImGuiTableFlags_ScrollX) != 0;
            if (t->ColumnsCount == 4) wide = sideways;
            if (t->ColumnsCount == 2) narrow = sideways;
        }
    EXPECT_TRUE(wide);
    EXPECT_FALSE(narrow);
}

TEST_F(LabPageDrawer, ACanvasInItsOwnUnitsKeepsItsMeasuresAndGetsThePointerScaledBack) {
    width = 250.0f;
    std::vector<lab::CanvasPlace> drawn_at;
    std::vector<lab::CanvasInput> used;
    custom = [&] {
        lab::LabPage page;
        lab::PageCanvas c{"##board", 400.0f, 200.0f,
                          [&](DrawSink&, const lab::CanvasPlace& place) { drawn_at.push_back(place); },
                          [&](const lab::CanvasPlace&, const lab::CanvasInput& in) { used.push_back(in); }};
        c.own_units = true;
        page.section("board", {}).canvas(std::move(c));
        return page;
    };
    frame();
    frame();
    ASSERT_FALSE(drawn_at.empty());
    const lab::CanvasPlace place = drawn_at.back();
    EXPECT_EQ(place.size.x, 400.0f);
    EXPECT_EQ(place.size.y, 200.0f);
    const UiRect laid = items.at("##board");
    EXPECT_LT(laid.width, 250.0f);
    EXPECT_NEAR(laid.width / laid.height, 2.0f, 0.02f);
    // The pointer at three quarters of the laid-out width comes back at three quarters of the size asked for.
    used.clear();
    move_to(ImVec2(laid.x + laid.width * 0.75f, laid.y + laid.height * 0.5f));
    frame();
    ASSERT_FALSE(used.empty());
    EXPECT_NEAR(used.back().mouse.x - place.origin.x, 300.0f, 1.0f);
    EXPECT_NEAR(used.back().mouse.y - place.origin.y, 100.0f, 1.0f);
    EXPECT_TRUE(used.back().hovered);
}

TEST_F(LabPageDrawer, ADragThatEndsOffTheCanvasIsSeenToEnd) {
    std::vector<lab::CanvasInput> used;
    custom = [&] {
        lab::LabPage page;
        page.section("board", {}).canvas(lab::PageCanvas{
            "##board", 200.0f, 100.0f, {}, [&](const lab::CanvasPlace&, const lab::CanvasInput& in) { used.push_back(in); }});
        return page;
    };
    frame();
    frame();
    const UiRect board = items.at("##board");
    drag(centre_of(board), ImVec2(board.x + board.width + 300.0f, board.y + board.height + 200.0f));
    ASSERT_FALSE(used.empty());
    EXPECT_TRUE(std::any_of(used.begin(), used.end(), [](const lab::CanvasInput& in) { return in.clicked; }));
    // The last call is the let-go, off the canvas: not hovered and no longer held.
    EXPECT_FALSE(used.back().hovered);
    EXPECT_FALSE(used.back().down);
}

TEST_F(LabPageDrawer, TableRowsOfControlsKeepApartAndEachRunsItsOwnAction) {
    custom = [&] {
        lab::LabPage page;
        lab::PageTable table;
        table.id = "##rows";
        table.columns = {{"Name", 0.0f, 1.0f}, {"Act", 120.0f, 0.0f}};
        table.height = 200.0f;
        for (const char* name : {"first", "second"}) {
            lab::PageTableRow& row = table.rows.emplace_back();
            row.item_cells.resize(2);
            row.item_cells[0].coloured(name, {1, 1, 0, 1});
            row.item_cells[1].small_button("Go", [this, name] { log.push_back(name); });
        }
        page.results.table(std::move(table));
        return page;
    };
    frame();
    frame();
    std::vector<UiRect> goes;
    for (const lab::ui::LedgerItem& item : lab::ui::id_ledger().items)
        if (item.label == "Go") goes.push_back(UiRect{item.x0, item.y0, item.x1 - item.x0, item.y1 - item.y0});
    ASSERT_EQ(goes.size(), 2u);
    std::vector<std::uint32_t> ids = lab::ui::id_ledger().ids;
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "two widgets under one id";
    click(centre_of(goes[1]));
    EXPECT_EQ(log, std::vector<std::string>{"second"});
}

// The status line keeps its place while there is no message, and any message takes just that line: no control of
// the page moves when a message appears, grows or goes, at the dock's widest and narrowest, so a second click where
// a button was reaches that button again.
TEST_F(LabPageDrawer, AStatusMessageMovesNoControlOfThePage) {
    std::optional<lab::LabStatus> status = lab::LabStatus{};
    custom = [&] {
        lab::LabPage page = sample_page();
        page.status = status;
        page.actions.clear();
        page.action("Launch Match", [&] {
            log.push_back("launch");
            status = lab::LabStatus{true, "\xE2\x9C\x93 Live match launched with 3 forced flags and 2 side overrides; "
                                          "the web game opens on the route shown in the toolbar"};
        });
        page.action("Sync", [&] { log.push_back("sync"); });
        return page;
    };
    const lab::LabStatus statuses[] = {
        {true, "\xE2\x9C\x93 Saved"},
        {false, "Sync failed: the workspace file could not be written, check that the project folder is writable "
                "and try again"},
        {true, "first line\nsecond line"},
        {true, ""},
    };
    for (const float w : {900.0f, 250.0f}) {
        width = w;
        status = lab::LabStatus{};
        frame();
        frame();
        const std::map<std::string, UiRect> quiet = items;
        for (const lab::LabStatus& st : statuses) {
            status = st;
            frame();
            SCOPED_TRACE(std::to_string(int(w)) + " px, status \"" + st.text + "\"");
            for (const auto& [label, r] : quiet) {
                const auto it = items.find(label);
                ASSERT_NE(it, items.end()) << label;
                EXPECT_EQ(it->second.x, r.x) << label;
                EXPECT_EQ(it->second.y, r.y) << label;
            }
        }
        // Launch, then a second click at the same place: the same button, not what lay below it.
        status = lab::LabStatus{};
        log.clear();
        frame();
        const ImVec2 at_launch = centre_of(items.at("Launch Match"));
        click(at_launch);
        click(at_launch);
        EXPECT_EQ(log, (std::vector<std::string>{"launch", "launch"})) << w;
    }
    // A page without a status keeps no line for one.
    custom = [&] {
        lab::LabPage page = sample_page();
        page.status.reset();
        page.header = {};
        return page;
    };
    width = 900.0f;
    frame();
    frame();
    const float first_row = items.at("cup-replay-bridge-choreo-ok").y;
    custom = [&] {
        lab::LabPage page = sample_page();
        page.status = lab::LabStatus{};
        page.header = {};
        return page;
    };
    frame();
    EXPECT_GT(items.at("cup-replay-bridge-choreo-ok").y, first_row) << "an empty status slot keeps its line";
}

}  // namespace
}  // namespace quor::editor
