// The club builder and store tab headless: the clash guard and readable text colour, the colour editors' texts and
// the automatic third kit, name and code edits that wait for a button or the push, the four credit packs, the draft within the
// budget and the 32-player cap, the reset, the payload's sorted keys, sync whatever the save did, the screen
// buttons that never save, and the identity handed to the club match-up behind the unsaved-changes guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/club_builder_tab.h"
#include "editor/labs/club_builder_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/lab_squads.h"
#include "jov/rules/club/club_builder.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/studio_club_snapshots.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Shared ground for the tests below. The accessors hand out references into the fixture's live
// features, so an edit made through one is seen by the next call. Two stores matter: the director
// holds the working identity, draft and budget, while the record holds what is saved with the
// workspace. The tests follow when the first is copied into the second.
class ClubBuilderTab : public testing::LabPageTest {
public:
    // Built afresh on each call around the same director and record, so a temporary passed to one
    // button still leaves its changes for the next.
    ClubBuilderLab lab() {
        return ClubBuilderLab{features->shared->club_builder_director, features->jov_workspace.club_builder};
    }
    jov::ClubBuilderDirector& director() { return features->shared->club_builder_director; }
    jov::ClubIdentitySettings& identity() { return director().identity; }
    jov::ClubBuilderRecord& group() { return features->jov_workspace.club_builder; }
    // The base class has to be named here: this fixture's own lab() hides the inherited template
    // of the same name.
    ClubBuilderTabState& tab() { return LabPageTest::lab<labs::ClubBuilderModule>().tab; }
    lab::LabStatus& status() { return tab().status; }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        // Fetches the group as JSON, so tests can check the written keys and value types as well
        // as the record's fields.
        return copied_group("clubBuilder");
    }
};

TEST_F(ClubBuilderTab, OnlyEqualNonWhiteShirtAndShortsClashAndTheTextColourFollowsTheShirtsLuminance) {
    struct Row {
        const char* shirt;
        const char* shorts;
        bool clash;
        const char* text;  ///< the readable text colour named when there is no clash
    };
    // Texts are compared after trimming and without regard to case, so " #16a34a" clashes with
    // "#16A34A ". White on white is exempt, however it is typed. A grey with three equal channels
    // has that channel as its luminance (a2 is 162, 9e is 158), so the two grey rows pin the
    // switch from white to dark text between those values.
    const Row rows[] = {
        {"#ffffff", "#ffffff", false, "#111827"},   {"#FFFFFF", "#ffffff", false, "#111827"},
        {" #FfFfFf ", "#FFFFFF", false, "#111827"}, {"#16a34a", "#16a34a", true, ""},
        {"#16A34A", "#16a34a", true, ""},           {" #16a34a", "#16A34A ", true, ""},
        {"#111111", "#111111", true, ""},           {"#16a34a", "#ffffff", false, "#ffffff"},
        {"#a2a2a2", "#000000", false, "#111827"},  // luminance 162
        {"#9e9e9e", "#000000", false, "#ffffff"},  // luminance 158
    };
    for (const Row& row : rows) {
        for (const bool tr : {false, true}) {
            // Written straight into the identity, past the colour editor, so odd spacing and
            // capitals reach the check as typed.
            identity().home_shirt_hex = row.shirt;
            identity().home_shorts_hex = row.shorts;
            const lab::StatusLine line = club_builder_clash_line(director(), language_of(tr));
            if (row.clash) {
                EXPECT_EQ(line.text, tr ? "⚠ Çakışma: Beyaz hariç Ev Forma & Şort aynı renk olamaz!"
                                        : "⚠ Clash: Non-white Home Shirt & Shorts cannot share the same hex!")
                    << row.shirt << " " << row.shorts;
                EXPECT_EQ(line.colour, (lab::LabColour{1.0f, 0.42f, 0.35f, 1.0f}));
            } else {
                // The third kit is read from the identity instead of a literal, because this test
                // is about the line's wording and not about how that colour is worked out.
                const std::string third = identity().third_shirt_hex;
                EXPECT_EQ(line.text, (tr ? "✓ Forma kontrastı geçerli · Yazı: " : "✓ Kit contrast valid · Text: ") +
                                         std::string(row.text) + (tr ? " · Oto 3. Forma: " : " · Auto 3rd Kit: ") +
                                         third)
                    << row.shirt << " " << row.shorts;
                EXPECT_EQ(line.colour, (lab::LabColour{0.40f, 0.94f, 0.65f, 1.0f}));
            }
        }
    }
}

TEST_F(ClubBuilderTab, ColourEditorsShowTheGreenForBadTextsWriteLowerCaseHexAndRedoTheThirdKit) {
    struct Shown {
        const char* text;
        std::array<float, 3> rgb;
    };
    // The hash is optional and outer spaces are ignored: hex 80 is 128, hence 128/255. A text that
    // is not six hex digits, such as the four-digit "#ff80" or a colour word, shows the default
    // home green #16a34a, which is 22, 163, 74.
    const Shown shown[] = {{"#FF8000", {1.0f, 128.0f / 255.0f, 0.0f}},
                           {" ff8000 ", {1.0f, 128.0f / 255.0f, 0.0f}},
                           {"#ff80", {22.0f / 255.0f, 163.0f / 255.0f, 74.0f / 255.0f}},
                           {"green", {22.0f / 255.0f, 163.0f / 255.0f, 74.0f / 255.0f}},
                           {"", {22.0f / 255.0f, 163.0f / 255.0f, 74.0f / 255.0f}}};
    for (const Shown& s : shown) {
        const std::array<float, 3> rgb = builder_colour_channels(s.text);
        for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(rgb[c], s.rgb[c]) << s.text << " channel " << c;
    }
    struct Written {
        std::array<float, 3> rgb;
        const char* hex;
    };
    // Channels are clamped to 0..1 and then rounded: 0.5 * 255 = 127.5 gives 128, or 80 in hex,
    // while -0.4 becomes 00 and 1.7 becomes ff. A NaN channel must come out as 00, since
    // converting NaN to an integer is undefined in C++. The last row returns the green's channels
    // to its own hex, so showing and writing a colour does not drift.
    const Written written[] = {{{1.0f, 0.5f, 0.0f}, "#ff8000"},
                               {{-0.4f, 1.7f, 0.0f}, "#00ff00"},
                               {{0.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()}, "#000000"},
                               {{22.0f / 255.0f, 163.0f / 255.0f, 74.0f / 255.0f}, "#16a34a"}};
    for (const Written& w : written) EXPECT_EQ(builder_colour_hex(w.rgb), w.hex);

    // Each of the three editors writes its own colour and the third kit is worked out again from both shirts.
    const jov::ClubBuilderRecord before = group();
    struct Edit {
        std::size_t editor;
        std::array<float, 3> rgb;
        // Pointer to member, so one loop can check a different identity field for each editor
        // index.
        std::string jov::ClubIdentitySettings::*field;
        const char* hex;
    };
    // The rows build on each other: by the time the away shirt turns white, the home shirt is
    // still the black of the first row, and the third kit is expected from that pair.
    const Edit edits[] = {{0, {0.0f, 0.0f, 0.0f}, &jov::ClubIdentitySettings::home_shirt_hex, "#000000"},
                          {1, {1.0f, 1.0f, 0.0f}, &jov::ClubIdentitySettings::home_shorts_hex, "#ffff00"},
                          {2, {1.0f, 1.0f, 1.0f}, &jov::ClubIdentitySettings::away_shirt_hex, "#ffffff"}};
    for (const Edit& e : edits) {
        // A marker that is no colour shows that the third kit was written again even when the
        // result equals the earlier one. The shorts edit must replace it too, although shorts are
        // not an input to the calculation.
        identity().third_shirt_hex = "stale";
        edit_club_builder_colour(lab(), e.editor, e.rgb);
        EXPECT_EQ(identity().*e.field, e.hex);
        EXPECT_EQ(identity().third_shirt_hex,
                  jov::compute_auto_third_kit_hex(identity().home_shirt_hex, identity().away_shirt_hex));
    }
    // Taken after the valid edits, so the out-of-range index is measured against their result and
    // not against the defaults.
    const jov::ClubIdentitySettings kept = identity();
    edit_club_builder_colour(lab(), 3, {0.5f, 0.5f, 0.5f});  // no such editor
    EXPECT_EQ(identity().home_shirt_hex, kept.home_shirt_hex);
    EXPECT_EQ(identity().away_shirt_hex, kept.away_shirt_hex);
    EXPECT_EQ(group(), before);  // edits reach the group only with a button
}

TEST_F(ClubBuilderTab, NameAndCodeEditsTakeOnlyTextsAndReachTheGroupWithTheNextButtonOrThePush) {
    // References into the director's identity: the edit function writes through them, and the
    // later reads see the stored value without fetching it again.
    std::string& name = identity().club_name;
    std::string& code = identity().club_code;
    EXPECT_FALSE(edit_club_builder_text(name, ""));
    EXPECT_FALSE(edit_club_builder_text(code, ""));
    // A refused edit returns false and leaves the stored text as it was, so the defaults are still
    // in place here.
    EXPECT_EQ(name, "Quor Athletic FC");
    EXPECT_EQ(code, "QUO");
    EXPECT_TRUE(edit_club_builder_text(name, "Kuzey Yıldızı SK"));
    EXPECT_TRUE(edit_club_builder_text(code, "KYS"));
    EXPECT_EQ(group().club_name, "Quor Athletic FC");  // not yet
    // Set on the record itself, because the screen is not part of the director's state. The copy
    // must leave this value alone, or a push would send the user back to another screen.
    group().target_screen = "store";
    // The push copies the director at once: name, colours, budget and draft; the screen is the record's own.
    const nlohmann::json written = written_group();
    EXPECT_EQ(written["clubName"], "Kuzey Yıldızı SK");
    // The count is derived from the director's draft, which at this point is the four starter
    // picks.
    EXPECT_EQ(written["ownedCount"], 4);
    EXPECT_EQ(written["startingBudget"], 120000);
    EXPECT_EQ(written["targetScreen"], "store");
    claim_club_builder_pack(lab(), tab(), "no-such-pack", Language::English);  // any button copies first
    EXPECT_EQ(group().club_name, "Kuzey Yıldızı SK");
}

TEST_F(ClubBuilderTab, EachPackAddsItsCreditsAndBonusAndAnUnknownOneNothing) {
    struct Row {
        const char* id;
        const char* en;
        const char* tr;
        int credits, bonus, price;
    };
    // A claim is worth credits plus bonus: 27500, 69000, 180000 and 440000 in this order, 716500
    // together. The display price is only compared with the table and never enters the budget.
    const Row rows[] = {{"starter-pack", "Starter Credit Pack", "Başlangıç Kredi Paketi", 25000, 2500, 79},
                        {"club-pack", "Club Boost Pack", "Kulüp Takviye Paketi", 60000, 9000, 179},
                        {"pro-pack", "Championship Pack", "Şampiyonluk Paketi", 150000, 30000, 399},
                        {"legend-pack", "Legend Chairman Pack", "Efsane Başkan Paketi", 350000, 90000, 849}};
    const auto packs = jov::all_store_credit_packages();
    // An assertion rather than an expectation, because the loop indexes rows by the pack's
    // position and a longer pack list would read past the table.
    ASSERT_EQ(packs.size(), std::size(rows));
    int approved = 0;
    int orders = 0;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const Row& row = rows[i];
        EXPECT_STREQ(packs[i].id, row.id);
        EXPECT_STREQ(packs[i].name_en, row.en);
        EXPECT_STREQ(packs[i].name_tr, row.tr);
        EXPECT_EQ(packs[i].display_price, row.price);
        // Read before the claim, so the check below measures this pack's own rise. The first claim
        // takes the default 87000 to 114500.
        const int available = director().available_budget();
        // Packs at odd positions are claimed in Turkish, which covers both status texts in a
        // single pass through the list.
        const bool tr = i % 2 == 1;
        EXPECT_EQ(claim_club_builder_pack(lab(), tab(), row.id, language_of(tr)), row.credits + row.bonus);
        approved += row.credits + row.bonus;
        ++orders;
        EXPECT_EQ(director().approved_credits, approved);
        EXPECT_EQ(director().credit_orders, orders);
        EXPECT_EQ(director().available_budget(), available + row.credits + row.bonus);
        EXPECT_TRUE(status().ok);
        EXPECT_EQ(status().text, (tr ? "[09:05:03] Kredi paketi bütçeye eklendi: +" : "[09:05:03] Claimed credit package: +") +
                                     std::to_string(row.credits + row.bonus));
    }
    // Ids are matched with their case, so the capitals name no pack. The claim then returns 0 and
    // counts no order, and the status is marked as failed although its text has the usual wording
    // with +0.
    EXPECT_EQ(claim_club_builder_pack(lab(), tab(), "LEGEND-PACK", Language::English), 0);
    EXPECT_EQ(director().approved_credits, approved);
    EXPECT_EQ(director().credit_orders, orders);
    EXPECT_FALSE(status().ok);
    EXPECT_EQ(status().text, "[09:05:03] Claimed credit package: +0");
    // The "! " in front of a failed status is added when the page line is made and is not stored
    // in the status text. Searching backwards from position 0 tests for a prefix.
    EXPECT_EQ(lab::page_status_line(status())->text.rfind("! [09:05:03]", 0), 0u);
}

TEST_F(ClubBuilderTab, DraftsStayWithinBudgetAndTheCapAndLeaveTheMarketList) {
    // The default draft owns the four starter picks.
    EXPECT_EQ(director().owned_ids, (std::vector<std::string>{"bld-gk-2", "bld-def-5", "bld-mid-5", "bld-fwd-4"}));
    // The starter picks are paid for out of the starting budget: together they cost 33000, which
    // leaves 87000.
    EXPECT_EQ(director().available_budget(), 120000 - 33000);
    struct Row {
        const char* id;
        bool drafted;
        const char* text;
    };
    // The order of the rows matters, since each draft spends from what the earlier ones left. The
    // four accepted players cost 80900 in all, so 87000 falls to 6100 before the forward is tried.
    // Unknown id, owned player and missing money share one refusal text.
    const Row rows[] = {
        {"bld-mid-1", true, "[09:05:03] Drafted: "},  // 84 OVR for 24000
        {"bld-mid-1", false, "[09:05:03] Insufficient budget or 32-player squad cap!"},  // owned already
        {"bld-zzz-9", false, "[09:05:03] Insufficient budget or 32-player squad cap!"},  // not in the market
        {"bld-mid-4", true, "[09:05:03] Drafted: "},
        {"bld-def-2", true, "[09:05:03] Drafted: "},
        {"bld-mid-2", true, "[09:05:03] Drafted: "},
        {"bld-fwd-1", false, "[09:05:03] Insufficient budget or 32-player squad cap!"},  // 19800 over 6100 left
    };
    for (const Row& row : rows) {
        // Looked up for its name and price, which are read only in rows that expect a draft. The
        // id that is not in the market is therefore never dereferenced.
        const auto player = director().find_player(row.id);
        const std::size_t owned = director().owned_ids.size();
        EXPECT_EQ(draft_club_builder_player(lab(), tab(), row.id, Language::English), row.drafted) << row.id;
        EXPECT_EQ(director().owned_ids.size(), owned + (row.drafted ? 1 : 0));
        // The record must already count this player. A copy taken only before the draft would lag
        // behind by one.
        EXPECT_EQ(group().owned_count, static_cast<int>(director().owned_ids.size()));
        EXPECT_EQ(status().ok, row.drafted);
        // An accepted draft names the player and the price paid, so the first row ends in
        // "(-24000€)". A refusal has the fixed text alone.
        const std::string expected =
            row.drafted ? std::string(row.text) + player->name + " (-" + std::to_string(player->price) + "€)" : row.text;
        EXPECT_EQ(status().text, expected) << row.id;
        EXPECT_GE(director().available_budget(), 0);
    }
    EXPECT_EQ(director().available_budget(), 87000 - 24000 - 21500 - 18500 - 16900);
    // The same forward is still out of reach because the refusal above changed neither budget nor
    // draft, so this call shows the Turkish wording of that case.
    draft_club_builder_player(lab(), tab(), "bld-fwd-1", Language::Turkish);
    EXPECT_EQ(status().text, "[09:05:03] Yetersiz bütçe veya 32 kişi kadro sınırı!");

    // No filter and no sort ever lists an owned player; the lists keep their order.
    for (const std::string_view role : club_builder_roles()) {
        for (const auto sort : {jov::BuilderMarketSort::Overall, jov::BuilderMarketSort::Price, jov::BuilderMarketSort::Age}) {
            for (const jov::BuilderMarketPlayer& p : director().filtered_market(role, sort)) {
                EXPECT_FALSE(director().is_owned(p.id)) << role << " " << p.id;
                // "ALL" is a filter choice and not a position, so the position check has to skip
                // it.
                if (role != "ALL") {
                    EXPECT_EQ(p.position, role);
                }
            }
        }
    }
    const auto by_ovr = director().filtered_market("ALL", jov::BuilderMarketSort::Overall);
    ASSERT_FALSE(by_ovr.empty());
    // This is the forward refused above for lack of money; had that refusal still marked him as
    // owned, he would be gone from the list.
    EXPECT_EQ(by_ovr[0].id, "bld-fwd-1");  // 81, as the 84, 82, 81 and 80 are owned
    EXPECT_EQ(club_builder_roles().size(), 5u);
    EXPECT_EQ(club_builder_sort_labels(Language::English), (std::array<std::string, 3>{"OVR (High)", "Price (Low)", "Age (Young)"}));
    EXPECT_EQ(club_builder_sort_labels(Language::Turkish), (std::array<std::string, 3>{"OVR (Yüksek)", "Fiyat (Ucuz)", "Yaş (Genç)"}));
}

TEST_F(ClubBuilderTab, AThirtyThirdDraftIsRefusedEvenWithTheBudget) {
    // Forty cheap players are more than the 28 free places beside the four starters, so unowned
    // ones remain when the squad is full.
    for (int i = 0; i < 40; ++i)
        director().market.push_back({"extra-" + std::to_string(i), "Extra " + std::to_string(i), "MID", 60, 22, 100, 0, ""});
    // Adds 440000, so that money cannot be the reason for a refusal and the cap is tested by
    // itself.
    claim_club_builder_pack(lab(), tab(), "legend-pack", Language::English);
    int i = 0;
    // Drafts extra-0 to extra-27, taking the squad from 4 to 32. The assertion also ends the loop:
    // if a draft were refused below the cap, the squad might never reach it and the loop would not
    // finish.
    while (director().owned_ids.size() < jov::kBuilderSquadCap)
        ASSERT_TRUE(draft_club_builder_player(lab(), tab(), "extra-" + std::to_string(i++), Language::English));
    EXPECT_EQ(group().owned_count, 32);
    const int budget = director().available_budget();
    EXPECT_GT(budget, 100);
    // Here i is 28, a player who exists, is not owned and can be paid for, which leaves the cap as
    // the reason for the refusal.
    EXPECT_FALSE(draft_club_builder_player(lab(), tab(), "extra-" + std::to_string(i), Language::English));
    EXPECT_EQ(status().text, "[09:05:03] Insufficient budget or 32-player squad cap!");
    EXPECT_FALSE(status().ok);
    EXPECT_EQ(director().owned_ids.size(), 32u);
    EXPECT_EQ(director().available_budget(), budget);
}

TEST_F(ClubBuilderTab, ResetRestoresTheBudgetIdentityAndStarterDraftAndClearsCredits) {
    // Together the two packs leave 249000 approved credits and two orders, so the zeros expected
    // after the reset cannot be mere starting values.
    claim_club_builder_pack(lab(), tab(), "pro-pack", Language::English);
    claim_club_builder_pack(lab(), tab(), "club-pack", Language::English);
    draft_club_builder_player(lab(), tab(), "bld-mid-1", Language::English);
    // Changed directly on the director, to show that the reset restores the starting budget itself
    // as well as undoing what was spent.
    director().starting_budget = 5;
    identity().club_name = "Renamed";
    identity().home_shirt_hex = "#000000";
    // The second pass resets a draft that is already reset, so it checks the Turkish text and also
    // that repeating the reset changes nothing.
    for (const bool tr : {false, true}) {
        reset_club_builder_draft(lab(), tab(), language_of(tr));
        EXPECT_EQ(director().starting_budget, 120000);
        EXPECT_EQ(director().approved_credits, 0);
        EXPECT_EQ(director().credit_orders, 0);
        EXPECT_EQ(director().owned_ids, (std::vector<std::string>{"bld-gk-2", "bld-def-5", "bld-mid-5", "bld-fwd-4"}));
        EXPECT_EQ(identity().club_name, "Quor Athletic FC");
        // The reset must reach the record in the same press; otherwise the workspace would keep
        // the old club until another button copied it.
        EXPECT_EQ(group().starting_budget, 120000);
        EXPECT_EQ(group().owned_count, 4);
        EXPECT_EQ(group().club_name, "Quor Athletic FC");
        EXPECT_EQ(group().home_shirt_hex, "#16a34a");
        EXPECT_TRUE(status().ok);
        EXPECT_EQ(status().text, tr ? "[09:05:03] Taslak kadro ve başlangıç bütçesi sıfırlandı."
                                    : "[09:05:03] Starter draft & budget reset.");
    }
}

TEST_F(ClubBuilderTab, ThePayloadListsItsEightKeysInSortedOrder) {
    group() = jov::ClubBuilderRecord{};
    // Compared as one string because parsing would hide key order and spacing. The identity's
    // short code is not among the keys.
    EXPECT_EQ(club_builder_payload(group()),
              R"({"awayShirtHex":"#f8fafc","clubName":"Quor Athletic FC","homeShirtHex":"#16a34a",)"
              R"("homeShortsHex":"#ffffff","ownedCount":4,"startingBudget":120000,"targetScreen":"builder",)"
              R"("thirdShirtHex":"#f59e0b"})");
    // Quotes inside the name must be escaped in the payload, or the parse below would throw.
    group().club_name = "Kuzey Yıldızı \"SK\"";
    group().starting_budget = -1;
    const auto doc = nlohmann::json::parse(club_builder_payload(group()));
    EXPECT_EQ(doc["clubName"], "Kuzey Yıldızı \"SK\"");
    EXPECT_TRUE(doc["startingBudget"].is_number_integer());
    EXPECT_TRUE(doc["ownedCount"].is_number_integer());
    EXPECT_EQ(doc.size(), 8u);
}

TEST_F(ClubBuilderTab, SyncCopiesFirstQueuesWhateverTheSaveDidAndReportsTheSave) {
    struct Row {
        bool save_ok;
        bool queue_ok;
        bool turkish;
        const char* text;
    };
    const Row rows[] = {
        {true, true, false, "[09:05:03] Synced Club Builder & Store state to live game."},
        {true, true, true, "[09:05:03] Kulüp Kurucu & Mağaza durumu canlı oyuna eşitlendi."},
        {false, true, false, "[09:05:03] Workspace sync failed."},
        {false, true, true, "[09:05:03] Çalışma alanı eşitlemesi başarısız."},
        {true, false, false, "[09:05:03] Synced Club Builder & Store state to live game. · command not queued"},
    };
    for (const Row& row : rows) {
        // A new recorder for each row, so the single save and the single command counted below
        // belong to this call.
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        rec.queue_ok = row.queue_ok;
        // The edit touches only the director, so finding the new name in the record and the
        // payload proves that the copy ran before the payload was built.
        edit_club_builder_text(identity().club_name, row.turkish ? "Türk Kulübü" : "Edited Club");
        group().target_screen = "store";
        // The return value reports the save alone. In the last row it is true although the command
        // was refused, and only the status shows that failure.
        EXPECT_EQ(sync_club_builder(lab(), tab(), rec.link(), language_of(row.turkish)), row.save_ok);
        EXPECT_EQ(rec.saves, 1);
        EXPECT_EQ(group().club_name, identity().club_name);  // copied before the payload
        EXPECT_EQ(group().target_screen, "store");           // the copy leaves the screen
        if (row.queue_ok) {
            ASSERT_EQ(rec.commands.size(), 1u);
            EXPECT_EQ(rec.commands[0].first, "apply_club_builder");
            // The payload is rebuilt from the record after the call, so this holds only if nothing
            // in the record changed once the command had been queued.
            EXPECT_EQ(rec.commands[0].second, club_builder_payload(group()));
        }
        EXPECT_EQ(status().ok, row.save_ok && row.queue_ok);
        EXPECT_EQ(status().text, row.text);
    }
}

TEST_F(ClubBuilderTab, ScreenButtonsOpenTheirRouteQueueTheScreenAndNeverSave) {
    struct Row {
        const char* screen;
        const char* route;
        bool turkish;
    };
    // Each screen name maps to its own route. The queued command carries the screen name, while
    // the caller and the link receive the route.
    const Row rows[] = {{"builder", "index.html#career-builder", false},
                        {"store", "index.html#career-store", true},
                        {"settings", "index.html#career-settings", false}};
    for (const Row& row : rows) {
        RecordedLink rec;
        // A different name in each row, so a copy left over from the previous screen cannot
        // satisfy the check on the record.
        edit_club_builder_text(identity().club_name, std::string("Club for ") + row.screen);
        EXPECT_EQ(open_club_builder_screen(lab(), tab(), rec.link(), row.screen, language_of(row.turkish)), row.route);
        EXPECT_EQ(rec.saves, 0);
        EXPECT_EQ(rec.routes, (std::vector<std::string>{row.route}));
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0],
                  (std::pair<std::string, std::string>{"open_club_builder_screen",
                                                       std::string(R"({"targetScreen":")") + row.screen + "\"}"}));
        // Unlike the sync, a screen button does change the record's target screen, to the screen
        // it opens.
        EXPECT_EQ(group().target_screen, row.screen);
        EXPECT_EQ(group().club_name, identity().club_name);
        EXPECT_TRUE(status().ok);
        EXPECT_EQ(status().text,
                  std::string(row.turkish ? "[09:05:03] Canlı rota açıldı: " : "[09:05:03] Opened live route: ") +
                      row.route);
    }
}

TEST_F(ClubBuilderTab, TheIdentityGoesToTheClubMatchupOrWaitsForTheGuard) {
    struct Row {
        ProjectTemplate loaded;
        bool dirty;
        bool applied;
    };
    // Unsaved work alone does not block the match-up: the cage row is dirty and still goes
    // through, while the dirty blank sandbox has to wait. The two clean rows pass whichever of
    // their scenes is loaded.
    const Row rows[] = {{ProjectTemplate::OpenWorldCity, false, true},
                        {ProjectTemplate::FootballStadium, false, true},
                        {ProjectTemplate::FiveVsFiveCage, true, true},
                        {ProjectTemplate::BlankSandbox, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.loaded));
        // The features are put back for each row, so a club applied by an earlier row cannot pass
        // for this row's result. The director is not reset, but the edits below write the same
        // identity each time.
        features->jov_workspace.club_override = jov::ClubOverrideSnapshot{};
        group() = jov::ClubBuilderRecord{};
        features->lab_home_squad = jov::ClubSquad::castelmar_5star();
        document.current_template = static_cast<std::uint8_t>(row.loaded);
        unsaved_work = row.dirty;
        // Switched on beforehand so that both outcomes show: an applied club turns the live view
        // off, a waiting one leaves it on.
        live_view = true;
        matchups.clear();
        asked_loads.clear();
        edit_club_builder_text(identity().club_name, "Kuzey Yıldızı SK");
        edit_club_builder_text(identity().club_code, "KYS");
        edit_club_builder_colour(lab(), 0, {0.0f, 0.0f, 1.0f});
        edit_club_builder_colour(lab(), 1, {1.0f, 1.0f, 1.0f});
        // Read after the colour edits, because the home shirt edit works the third kit out again.
        const std::string third = identity().third_shirt_hex;
        LabPageContext ctx = context();
        ClubIdentityStage stage = club_identity_stage(ctx);
        EXPECT_EQ(apply_club_identity_3d(lab(), tab(), stage, Language::English), row.applied);
        const jov::ClubOverrideSnapshot& o = features->jov_workspace.club_override;
        const jov::ClubSquad& home = features->lab_home_squad;
        if (!row.applied) {
            // A waiting request must leave no half-applied club: override, home squad, live view
            // and match-up all stay as they were, and even the copy into the record has not run.
            EXPECT_EQ(o, jov::ClubOverrideSnapshot{});
            EXPECT_EQ(home.name, jov::ClubSquad::castelmar_5star().name);
            EXPECT_TRUE(live_view);
            EXPECT_TRUE(matchups.empty());
            EXPECT_FALSE(status().ok);
            EXPECT_EQ(status().text, "[09:05:03] Save or discard scene changes first");
            // The guard asks, and loads the stadium when told to.
            EXPECT_EQ(asked_loads, (std::vector<ProjectTemplate>{ProjectTemplate::FootballStadium}));
            EXPECT_EQ(group(), jov::ClubBuilderRecord{});
            continue;
        }
        EXPECT_EQ(o.club_name, "Kuzey Yıldızı SK");
        EXPECT_EQ(o.short_code, "KYS");
        // The home shirt becomes the primary colour, the shorts the secondary and the third kit
        // the accent.
        EXPECT_EQ(o.primary_hex, "#0000ff");
        EXPECT_EQ(o.secondary_hex, "#ffffff");
        EXPECT_EQ(o.accent_hex, third);
        EXPECT_EQ(home.name, "Kuzey Yıldızı SK");
        EXPECT_EQ(home.short_code, "KYS");
        // The squad takes its kit from the shirt as channels between 0 and 1, so #0000ff becomes
        // 0, 0, 1.
        EXPECT_EQ(home.kit_color, (Vec3{0.0f, 0.0f, 1.0f}));
        const auto third_rgb = jov::ClubOverrideSnapshot::hex_to_rgb01(third);
        // The goalkeeper wears the third kit's colour. The expected value goes through the
        // override's own hex conversion, so the floats can be compared exactly.
        EXPECT_EQ(home.gk_kit_color, (Vec3{third_rgb[0], third_rgb[1], third_rgb[2]}));
        EXPECT_FALSE(live_view);
        // The match-up dresses the scene for the club and the studio's away side (tests/editor/club_matchup_test.cpp).
        EXPECT_EQ(matchups, (std::vector<std::string>{"Kuzey Yıldızı SK vs " + features->lab_away_squad.name}));
        EXPECT_TRUE(asked_loads.empty());
        EXPECT_EQ(group().club_name, "Kuzey Yıldızı SK");  // the copy ran
        EXPECT_EQ(group().third_shirt_hex, third);
        EXPECT_TRUE(status().ok);
        EXPECT_EQ(status().text,
                  "[09:05:03] Applied club identity in 3D: Kuzey Yıldızı SK (#0000ff / 3rd " + third + ")");
    }
}

}  // namespace
}  // namespace quor::editor
