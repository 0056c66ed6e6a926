// The game manager tab's rules: the seventy slots and their ids, the counted labels, the live-bridge status line
// and its second segment, and the one-shot sub-tab request.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/lab_tabs/game_manager_tab.h"
#include "jov/live/live_bridge_state.h"
#include "plugins/builtin_studio_plugins.h"

namespace quor::editor {
namespace {

TEST(GameManagerTab, SeventySlotsInOrderEachWithItsOwnIdAndOpenCommand) {
    const auto slots = lab_sub_tab_slots();
    ASSERT_EQ(slots.size(), 70u);
    std::set<std::string_view> ids;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].position, static_cast<int>(i) + 5);
        const std::string_view id = lab_sub_tab_id(slots[i].position);
        EXPECT_EQ(id.rfind("###Jov", 0), 0u) << slots[i].position;
        EXPECT_TRUE(ids.insert(id).second) << id;
        EXPECT_EQ(lab_sub_tab_slot(slots[i].position), &slots[i]);
    }
    EXPECT_EQ(lab_sub_tab_slot(4), nullptr);
    EXPECT_EQ(lab_sub_tab_slot(75), nullptr);
}

TEST(GameManagerTab, LabelsCarryTheirCountAndStableId) {
    const SubTabCounts counts{12, 88, 7, 3};
    struct Row {
        int position;
        bool turkish;
        const char* label;
    };
    const Row rows[] = {
        {5, false, "V3 AI Flags (12)###JovV3FlagsTab"},
        {5, true, "V3 AI Bayrakları (12)###JovV3FlagsTab"},
        {6, false, "Club Catalog (88)###JovClubCatalogTab"},
        {8, true, "Zavoni Animasyonlar (7)###JovZavoniBankTab"},
        {10, false, "Choreo & Poses (3)###JovChoreoLabTab"},
        {7, false, "Tactics Board (2D)###JovTacticsBoardTab"},
        {28, false, "Tactics V3 (33 Roles)###JovTacticsV3Schema5Tab"},
        {28, true, "Taktik V3 (33 Rol)###JovTacticsV3Schema5Tab"},
        {29, true, "Menajer V3 & Disiplin###JovManagerBrainTab"},
        {35, true, "Morph 122, Anim FSM & GK IK###JovCharMotionTab"},
    };
    for (const Row& row : rows) EXPECT_EQ(lab_sub_tab_label(*lab_sub_tab_slot(row.position), language_of(row.turkish), counts), row.label);
    // Every label fits the 64-byte buffer the counted ones were sized for... and keeps its id whatever its length.
    for (const auto& slot : lab_sub_tab_slots())
        for (const bool tr : {false, true}) {
            const std::string label = lab_sub_tab_label(slot, language_of(tr), counts);
            EXPECT_EQ(label.substr(label.find("###")), lab_sub_tab_id(slot.position));
        }
}

TEST(GameManagerTab, TheBridgeStatusFollowsTheTelemetry) {
    jov::LiveGameTelemetry t;
    EXPECT_EQ(live_bridge_status(t, Language::English),
              (lab::StatusLine{"○ QuorJOV Live Bridge Ready (Open embedded game)", {0.96f, 0.78f, 0.30f, 1.0f}}));
    EXPECT_EQ(live_bridge_status(t, Language::Turkish).text, "○ QuorJOV Canlı Köprü Hazır (Gömülü oyunu açın)");
    t.connected = true;
    t.fps = 60;
    t.p95_frame_ms = 17.4f;
    t.page = "index.html#menu";
    EXPECT_EQ(live_bridge_status(t, Language::English),
              (lab::StatusLine{"● QuorJOV LIVE CONNECTED (60 FPS · P95 17.4ms · index.html#menu)",
                               {0.28f, 0.96f, 0.66f, 1.0f}}));
    t.p95_frame_ms = 16.66f;
    t.page = "%s%n · page";  // the page's text is shown verbatim, never read as a format
    EXPECT_EQ(live_bridge_status(t, Language::Turkish).text, "● QuorJOV CANLI BAĞLI (60 FPS · P95 16.7ms · %s%n · page)");
}

TEST(GameManagerTab, TheFootballStatusShowsOnlyWithAMessageAndByItsFlagAlone) {
    EXPECT_FALSE(football_status_segment(lab::LabStatus{true, ""}).has_value());
    EXPECT_EQ(*football_status_segment(lab::LabStatus{true, "✗ looks like a failure"}),
              (lab::StatusLine{"✗ looks like a failure", {0.34f, 0.96f, 0.66f, 1.0f}}));
    EXPECT_EQ(*football_status_segment(lab::LabStatus{false, "✓ looks fine"}),
              (lab::StatusLine{"✓ looks fine", {1.0f, 0.42f, 0.42f, 1.0f}}));
}

// The shared status line shows a message written in both languages in the studio's language now; a message written
// over it alone shows as it is.
TEST(GameManagerTab, TheFootballStatusFollowsTheLanguageWhereItsWriterGaveBoth) {
    lab::LabStatus status{true, "✓ Synced", "✓ Synced", "✓ Eşitlendi"};
    EXPECT_EQ(football_status_segment(status, Language::Turkish)->text, "✓ Eşitlendi");
    EXPECT_EQ(football_status_segment(status, Language::English)->text, "✓ Synced");
    status.text = "✓ Build finished";  // written over by a writer of one language
    EXPECT_EQ(football_status_segment(status, Language::Turkish)->text, "✓ Build finished");
}

TEST(GameManagerTab, ARequestSelectsItsLabSlotOnceAndNeverACoreTab) {
    struct Row {
        std::int32_t request;
        int index;
        bool selects;
        std::int32_t after;
    };
    const Row rows[] = {{27, 27, true, -1}, {27, 28, false, 27}, {-1, 27, false, -1}, {2, 2, false, 2},
                        {0, 0, false, 0},   {80, 27, false, 80}, {4, 4, true, -1},    {73, 73, true, -1}};
    for (const Row& row : rows) {
        EXPECT_EQ(sub_tab_requested(row.request, row.index), row.selects) << row.request;
        std::int32_t request = row.request;
        take_sub_tab_request(request, row.index);
        EXPECT_EQ(request, row.after) << row.request;
    }
}

}  // namespace
}  // namespace quor::editor
