// The play styles and affinity adapter tab's actions: the focused player and its fallback, the sample profile, the
// copy's defaults, colour packing and the appearance lines, formations, the squad button, the playing style combo,
// the play style boxes, sync and the squad route.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/play_style_adapter_tab.h"
#include "editor/labs/play_style_adapter_lab.h"
#include "engine/scene/scene.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/tactics/play_style_adapter_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// Exercises the adapter tab from the director's squad to the text sent to the game. An action
// changes the director, copies the focused player and the formation into the workspace record, and
// in most cases writes a status; the payload is made from that record. The focus is an index into
// the squad kept in the tab's state, so the tests set it or the squad first and then look at
// director, record and status together.
class PlayStyleAdapterTab : public testing::LabPageTest {
protected:
    labs::PlayStyleAdapterModule& module() { return LabPageTest::lab<labs::PlayStyleAdapterModule>(); }
    // Pairs the module's director with the workspace record. `director()` and `group()` return
    // references reached through this temporary, so both members have to refer to the live
    // objects.
    PlayStyleAdapterLab lab() { return PlayStyleAdapterLab{module().director, features->jov_workspace.play_style_adapter}; }
    jov::PlayerPlayStyleAdapterDirector& director() { return lab().director; }
    jov::PlayStyleAdapterRecord& group() { return lab().record; }
    PlayStyleAdapterTabState& tab() { return module().tab; }
};

TEST_F(PlayStyleAdapterTab, TheSeventhPlayerIsFocusedUntilTheSquadIsTooShort) {
    struct Row {
        std::size_t squad, focus, focused;
    };
    // An index inside the squad is kept and one outside falls back to 0. Seven players are the
    // fewest that keep index 6; with six it becomes 0. In a squad of 11, index 10 is the last kept
    // and 11 the first to fall back.
    const Row rows[] = {{11, 6, 6}, {7, 6, 6}, {6, 6, 0}, {11, 10, 10}, {11, 11, 0}, {11, 400, 0}, {1, 6, 0}};
    for (const Row& row : rows) {
        // The previous row shortened the squad, so it is filled again before being cut to this
        // row's size.
        director().reset_default_squad();
        ASSERT_EQ(director().squad.size(), 11u);
        director().squad.resize(row.squad);
        tab().focus = row.focus;
        const jov::SquadAdapterPlayer* p = focus_adapter_player(director(), tab());
        ASSERT_NE(p, nullptr);
        // The fallback is written back to the tab's state, not just used for this call, so later
        // actions see the corrected index.
        EXPECT_EQ(tab().focus, row.focused) << row.squad << " " << row.focus;
        // Compares addresses: the result points into the director's squad, not at a copy. It is
        // valid until the squad is resized or cleared, so each row asks again.
        EXPECT_EQ(p, &director().squad[row.focused]);
    }
    // With nobody left there is no player 0 to fall back to, and the answer is null.
    director().squad.clear();
    EXPECT_EQ(focus_adapter_player(director(), tab()), nullptr);
    copy_playstyle_adapter(lab(), 0);  // an empty squad still copies the defaults
    EXPECT_EQ(group().focus_play_style, "Dead Ball");
}

TEST_F(PlayStyleAdapterTab, TheSampleProfileAndTheSummaryOfTheFocusedPlayer) {
    // A player with no attributes and no styles set: the view takes the sample profile, and both
    // bonuses stay at exactly 0.
    jov::SquadAdapterPlayer plain;
    plain.display_name = "Test";
    plain.position = "CB";
    plain.overall = 70;
    const PlayStyleFocusView none = evaluate_playstyle_focus(plain);
    EXPECT_EQ(none.profile, sample_attribute_profile());
    EXPECT_EQ(playstyle_profile_line(none.profile), "Shot 0.74 · Pass 0.76 · Vision 0.74 · Drib 0.75 · Def 0.68 · Pace 0.76");
    EXPECT_EQ(none.curl_bonus, 0.0);
    EXPECT_EQ(none.dead_ball_bonus, 0.0);
    const jov::SquadAdapterPlayer& p = *focus_adapter_player(director(), tab());
    const PlayStyleFocusView view = evaluate_playstyle_focus(p);
    // Only the words change with the language. Formation, name, position, cost and bonuses are the
    // same in both lines.
    EXPECT_EQ(playstyle_adapter_summary(director(), p, view, Language::English),
              "Formation: 4-3-3 · Affinity Cost: 6 · E. Gurel (AMF OVR 87) · Curl +0.09 / DeadBall +0.14");
    EXPECT_EQ(playstyle_adapter_summary(director(), p, view, Language::Turkish),
              "Diziliş: 4-3-3 · Toplam Yakınlık Maliyeti: 6 · E. Gurel (AMF OVR 87) · Falso +0.09 / Duran Top +0.14");
}

TEST_F(PlayStyleAdapterTab, TheCopySendsTheDefaultsForAPlayerWithoutStyles) {
    struct Row {
        std::vector<std::string> styles;
        std::string playing;
        const char* sent_style;
        const char* sent_playing;
        int count;
    };
    // Missing values are replaced one by one: the first row takes both defaults, the second keeps
    // its styles and sends the first of them, the third keeps its playing style. The count is of
    // the player's own styles, so a defaulted \"Dead Ball\" still goes with 0.
    const Row rows[] = {{{}, "", "Dead Ball", "Creative Playmaker", 0},
                        {{"Chip Shot", "Finesse Shot"}, "", "Chip Shot", "Creative Playmaker", 2},
                        {{}, "Box Crasher", "Dead Ball", "Box Crasher", 0}};
    for (const Row& row : rows) {
        director().squad[6].play_styles = row.styles;
        director().squad[6].playing_style = row.playing;
        // Set to true beforehand so that the false in the payload cannot be a value left over from
        // the start.
        group().preserve_squad_order = true;
        copy_playstyle_adapter(lab(), 6);
        EXPECT_EQ(group().focus_play_style, row.sent_style);
        EXPECT_EQ(group().focus_playing_style, row.sent_playing);
        EXPECT_EQ(group().active_play_style_count, row.count);
        // The cost belongs to the whole squad and comes from the director, so it is copied
        // whichever player is in focus.
        EXPECT_EQ(group().total_affinity_cost, director().total_affinity_cost());
        // Parsed and not compared as text, so the check does not depend on key order or spacing.
        const auto doc = nlohmann::json::parse(playstyle_adapter_payload(group()));
        EXPECT_EQ(doc["preserveSquadOrder"], false);
        EXPECT_EQ(doc["focusPlayStyle"], row.sent_style);
        EXPECT_EQ(doc["activePlayStyleCount"], row.count);
    }
}

TEST_F(PlayStyleAdapterTab, ColoursArePackedWithEachChannelHeldTo0Through1) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Row {
        std::array<float, 3> rgb;
        std::uint32_t packed;
    };
    // Red is the highest byte. A channel is held to 0-1, multiplied by 255 and cut, not rounded:
    // 0.5 gives 127.5 and so 7F, and 0.78 gives 198.9 and so C6. NaN and minus infinity count as 0
    // and infinity as 1, so {-0.5, 2, NaN} packs to 00FF00.
    const Row rows[] = {{{1.0f, 1.0f, 1.0f}, 0xFFFFFFu}, {{0.0f, 0.0f, 0.0f}, 0x000000u},
                        {{0.5f, 0.5f, 0.5f}, 0x7F7F7Fu}, {{-0.5f, 2.0f, nan}, 0x00FF00u},
                        {{inf, -inf, 0.2f}, 0xFF0033u},  {{0.78f, 0.61f, 0.53f}, 0xC69B87u}};
    for (const Row& row : rows) EXPECT_EQ(pack_colour_rgb(row.rgb), row.packed) << std::hex << row.packed;

    EXPECT_TRUE(skin_atlas_line({1.0f, 1.0f, 1.0f}).starts_with("Tier 1/4 · Hair:")) << skin_atlas_line({1, 1, 1});
    // The text is chosen to stand out from the kit: dark on white, white on black. NaN channels
    // give the same result as black.
    EXPECT_EQ(kit_text_line({1.0f, 1.0f, 1.0f}), "Text: #141414");
    EXPECT_EQ(kit_text_line({0.0f, 0.0f, 0.0f}), "Text: #FFFFFF");
    EXPECT_EQ(kit_text_line({nan, nan, nan}), "Text: #FFFFFF");
    // The tab's starting skin colour, not set by this test, falls in the second tier.
    EXPECT_EQ(skin_atlas_line(tab().skin), "Tier 2/4 · Hair:blonde");
}

TEST_F(PlayStyleAdapterTab, TurkishNamesTheStylesButKeepsStoredIdsAndCategories) {
    const auto playing = jov::all_playing_styles();
    for (const bool tr : {false, true}) {
        const std::vector<std::string> items = playing_style_items(language_of(tr));
        // Ten playing styles plus the entry for none at the top, which is why style `k` is found
        // at item `k + 1`.
        ASSERT_EQ(items.size(), 11u);
        EXPECT_EQ(items[0], tr ? "(Yok)" : "(None)");
        for (std::size_t k = 0; k < playing.size(); ++k)
            EXPECT_EQ(items[k + 1], tr ? playing[k].label_tr : playing[k].name);
    }
    jov::SquadAdapterPlayer p;
    // A new player has an empty playing style, which is shown as the translated entry for none.
    EXPECT_EQ(playing_style_preview(p, Language::English), "(None)");
    EXPECT_EQ(playing_style_preview(p, Language::Turkish), "(Yok)");
    p.playing_style = playing[3].name;
    EXPECT_EQ(playing_style_preview(p, Language::Turkish), playing[3].name);  // the stored id, not its Turkish name

    const jov::PlayStyleDef& style = jov::all_play_styles()[0];
    EXPECT_EQ(play_style_box_label(style, Language::English), std::string(style.name) + " [" + style.category + "]");
    EXPECT_EQ(play_style_box_label(style, Language::Turkish), std::string(style.label_tr) + " [" + style.category + "]");
    // Makes the two label checks above meaningful: if both names were equal, the Turkish label
    // could not be told from the English one. `EXPECT_STRNE` compares the characters, not the
    // pointers.
    EXPECT_STRNE(style.label_tr, style.name);
}

TEST_F(PlayStyleAdapterTab, FormationsAreReportedEvenWhenAlreadyHeld) {
    struct Row {
        std::size_t row;
        bool turkish;
        const char* formation;
        const char* status;
    };
    // The first two rows press the same formation. The second press changes nothing in the
    // director, yet it has to report again.
    const Row rows[] = {
        {1, false, "4-4-2", "[09:05:03] Updated adapter formation (3-CB preserved): 4-4-2"},
        {1, false, "4-4-2", "[09:05:03] Updated adapter formation (3-CB preserved): 4-4-2"},
        {2, true, "3-5-2", "[09:05:03] Adaptör dizilişi güncellendi (3-CB korumalı): 3-5-2"},
        {0, false, "4-3-3", "[09:05:03] Updated adapter formation (3-CB preserved): 4-3-3"},
    };
    for (const Row& row : rows) {
        // Without this the repeated row would pass on the message of the press before it.
        tab().status = {};
        press_adapter_formation(lab(), tab(), row.row, language_of(row.turkish));
        EXPECT_EQ(director().formation, row.formation);
        EXPECT_EQ(group().formation, row.formation);
        // Compared with the director's own figure after the press, so the record cannot keep the
        // cost of the former formation.
        EXPECT_EQ(group().total_affinity_cost, director().total_affinity_cost());
        EXPECT_EQ(tab().status.text, row.status);
    }
    tab().status = {};
    // Row 3 leaves the formation from the last press in place and writes no status.
    press_adapter_formation(lab(), tab(), 3, Language::English);
    EXPECT_EQ(director().formation, "4-3-3");
    EXPECT_EQ(tab().status.text, "");
}

TEST_F(PlayStyleAdapterTab, TheSquadButtonCountsTheHomePlayersItMoved) {
    // Switched on first so that the check below sees the action switch it off.
    live_view = true;
    lab::LabStageTarget target = stage_target();
    const std::size_t moved = apply_adapter_squad(lab(), tab(), target, Language::Turkish);
    // The action also brings up the stadium template, and the 11 players it counts are in that
    // scene.
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(live_view);
    EXPECT_EQ(moved, 11u);
    EXPECT_EQ(tab().status.text, "[09:05:03] Adaptör dizilişi & PlayStyle yıldız aurası 3B sahaya işlendi (11 HomePlayer)");

    Scene empty;
    lab::LabStageTarget bare;
    // The template is already the stadium here, so the count runs over the empty scene as it is: 0
    // players moved, and the status is still written.
    bare.current_template = static_cast<std::uint8_t>(ProjectTemplate::FootballStadium);
    // Hands out `empty` by reference; it is declared before the target and so outlives it.
    bare.scene = [&]() -> Scene& { return empty; };
    EXPECT_EQ(apply_adapter_squad(lab(), tab(), bare, Language::English), 0u);
    EXPECT_EQ(tab().status.text, "[09:05:03] Applied affinity squad & PlayStyle aura in 3D (0 HomePlayer)");
}

TEST_F(PlayStyleAdapterTab, ThePlayingStyleComboAndThePlayStyleBoxesActOnTheFocusedPlayer) {
    const auto playing = jov::all_playing_styles();
    ASSERT_EQ(playing.size(), 10u);
    tab().focus = 6;
    // Row 0 of the combo is the entry for none, so the styles sit at rows 1 to 10 and row r stands
    // for `playing[r - 1]`.
    for (std::size_t row = 1; row <= playing.size(); ++row) {
        choose_adapter_playing_style(lab(), tab(), row, Language::Turkish);
        EXPECT_EQ(director().squad[6].playing_style, playing[row - 1].name);
        EXPECT_EQ(group().focus_playing_style, playing[row - 1].name);
        // The id in the status stays English in Turkish.
        EXPECT_EQ(tab().status.text, std::string("[09:05:03] Oyun stili atandı: ") + playing[row - 1].name);
    }
    // Emptied so that the check after clearing can tell silence from the last message of the loop.
    tab().status = {};
    choose_adapter_playing_style(lab(), tab(), 0, Language::English);
    EXPECT_EQ(director().squad[6].playing_style, "");
    // The director keeps the empty value while the record receives the default, so the two differ
    // on purpose after clearing.
    EXPECT_EQ(group().focus_playing_style, "Creative Playmaker");
    EXPECT_EQ(tab().status.text, "");  // clearing reports nothing
    // Row 11 is one past the last style and is ignored: the player stays without a playing style.
    choose_adapter_playing_style(lab(), tab(), 11, Language::English);
    EXPECT_EQ(director().squad[6].playing_style, "");

    const auto styles = jov::all_play_styles();
    ASSERT_EQ(styles.size(), 30u);
    // The default player may bring styles along; starting from none makes the counts below follow
    // from the toggles alone.
    director().squad[6].play_styles.clear();
    toggle_adapter_play_style(lab(), tab(), 4);
    EXPECT_EQ(director().squad[6].play_styles, std::vector<std::string>{styles[4].name});
    EXPECT_EQ(group().active_play_style_count, 1);
    EXPECT_EQ(tab().status.text, std::string("[09:05:03] ") + styles[4].name + " +ON");
    // 29 is the last valid index, since there are 30 styles.
    toggle_adapter_play_style(lab(), tab(), 29);
    EXPECT_EQ(group().active_play_style_count, 2);
    // A second toggle of the same style removes it and leaves the other in place. Style 29 is then
    // first in the list and becomes the one the record sends.
    toggle_adapter_play_style(lab(), tab(), 4);
    EXPECT_EQ(director().squad[6].play_styles, std::vector<std::string>{styles[29].name});
    EXPECT_EQ(group().focus_play_style, styles[29].name);
    EXPECT_EQ(tab().status.text, std::string("[09:05:03] ") + styles[4].name + " -OFF");
    // Index 30 is past the end, so the count stays at 1.
    toggle_adapter_play_style(lab(), tab(), 30);
    EXPECT_EQ(group().active_play_style_count, 1);

    // Choosing a player also copies the record, so the count becomes that of player 2 at once.
    choose_adapter_player(lab(), tab(), 2);
    EXPECT_EQ(tab().focus, 2u);
    EXPECT_EQ(group().active_play_style_count, static_cast<int>(director().squad[2].play_styles.size()));
    // 11 is one past the last of the eleven players; the focus stays on 2 and does not fall back
    // to 0.
    choose_adapter_player(lab(), tab(), 11);
    EXPECT_EQ(tab().focus, 2u);
}

TEST_F(PlayStyleAdapterTab, SyncQueuesWhateverTheSaveDidAndOpenShowsTheSquadScreen) {
    struct Row {
        bool saved, queued, turkish;
        bool ok;
        const char* text;
    };
    // The result and the status follow the save, not the queue: in the third row the command is
    // queued although saving failed, and the outcome is still a failure. In the last row the queue
    // refuses too, and the text adds that.
    const Row rows[] = {
        {true, true, false, true, "[09:05:03] Synced PlayStyle & Adapter to live QuorJOV"},
        {true, true, true, true, "[09:05:03] PlayStyle & Adaptör ayarları canlı QuorJOV'ye gönderildi"},
        {false, true, false, false, "[09:05:03] Failed to save workspace"},
        {false, false, true, false, "[09:05:03] Workspace diske yazılamadı · komut kuyruğa alınmadı"},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.saved;
        rec.queue_ok = row.queued;
        // Set on the director alone. The payload can carry 3-5-2 only if the sync copies the
        // director into the record before it builds the command.
        director().set_formation("3-5-2");
        EXPECT_EQ(lab::sync_column_lab(playstyle_adapter_steps(lab(), tab()),
                                       tab().status, rec.link(), language_of(row.turkish)), row.saved);
        EXPECT_EQ(tab().status.ok, row.ok) << row.text;
        EXPECT_EQ(tab().status.text, row.text);
        ASSERT_EQ(rec.commands.size(), row.queued ? 1u : 0u);
        // Nothing was recorded in this case, so there is no `commands[0]` to look at.
        if (!row.queued) continue;
        EXPECT_EQ(rec.commands[0].first, "apply_playstyle_adapter");
        EXPECT_EQ(rec.commands[0].second, playstyle_adapter_payload(group()));
        EXPECT_EQ(nlohmann::json::parse(rec.commands[0].second)["formation"], "3-5-2");
    }
    RecordedLink rec;
    const std::string route = lab::open_column_lab(playstyle_adapter_steps(lab(), tab()),
                                                   tab().status, rec.link(), Language::Turkish);
    // The formation is still 3-5-2 from the loop above and ends up in the route's query.
    EXPECT_EQ(route, "index.html#career-squad?formation=3-5-2");
    // Comparing the whole list also shows that the route was opened exactly once.
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
    EXPECT_EQ(tab().status.text, "[09:05:03] Kadro ekranı açıldı: " + route);
}

}  // namespace
}  // namespace quor::editor
