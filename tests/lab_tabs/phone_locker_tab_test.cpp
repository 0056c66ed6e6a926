// The phone, squads, settings and locker room tab headless: the ready note, mark-read twice, the pep talk's cap,
// the palette's alternating messages, the copy's ranges, controls that wait for an action, combo fallbacks, the
// teammates the locker rules know, the payload order and the stage, route and audit texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/lab_tabs/phone_locker_tab.h"
#include "editor/labs/phone_locker_lab.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"
#include "jov/workspace_groups/menu_hub_club_screen_groups.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Drives the phone locker tab's action functions directly and checks what they leave in three
// places: the director's config, the workspace group and the tab's status text. The config is what
// the controls edit; an action or `sync_pssl_to_workspace` carries it into the group with each
// number held to its range. The accessors reach the same live objects on each call, so a test can
// write through `config()` and read the result through `group()`.
class PhoneLockerTab : public testing::LabPageTest {
public:
    labs::PhoneSquadsSettingsLockerModule& module() {
        return LabPageTest::lab<labs::PhoneSquadsSettingsLockerModule>();
    }
    PhoneLockerTabState& tab() { return module().tab; }
    // Built anew on each call, yet it has to refer to the module's director and not hold a copy:
    // `config()` returns a reference reached through this temporary, which must stay valid once
    // the temporary is gone.
    PhoneLockerLab lab() { return PhoneLockerLab{module().director, group()}; }
    jov::PhoneSquadsSettingsLockerConfig& config() { return lab().director.config; }
    jov::PhoneSquadsSettingsLockerWorkspaceSnapshot& group() {
        return features->jov_workspace.phone_squads_settings_locker;
    }
    std::string& status() { return tab().status.text; }
};

TEST_F(PhoneLockerTab, MarkReadTwiceThenPepTalkAndPaletteReportTheirOutcomes) {
    // Read before the first action, because the actions below overwrite this same status text.
    EXPECT_EQ(status(), "✓ Hazir — TARIHI WAVE 116 · 71. Alt Sekme ★ · 200/200 TS Testi ★ · 98/98 WASM · 313/313 CTest · "
                        "3.238L Port!");
    config().phone_unread = 12;
    EXPECT_TRUE(mark_phone_read(lab(), tab()));
    EXPECT_EQ(status(), "✓ Tum telefon bildirimleri okundu [09:05:03]");
    EXPECT_EQ(group().phone_unread, 0);
    // The first call left the count at 0, so the second has nothing to mark: it returns false but
    // still writes a status of its own.
    EXPECT_FALSE(mark_phone_read(lab(), tab()));
    EXPECT_EQ(status(), "✓ Zaten 0 okunmamis bildirim [09:05:03]");

    struct Row {
        std::int32_t chemistry, morale, chemistry_after, morale_after;
    };
    // A talk adds 5 to both numbers and stops at 100: 98 becomes 100 and not 103 while 40 becomes
    // 45, a full 100 stays, and 95 lands on 100 exactly.
    for (const Row row : {Row{98, 40, 100, 45}, Row{100, 100, 100, 100}, Row{84, 95, 89, 100}}) {
        config().team_chemistry = row.chemistry;
        config().team_morale = row.morale;
        deliver_pep_talk(lab(), tab());
        EXPECT_EQ(config().team_chemistry, row.chemistry_after);
        EXPECT_EQ(config().team_morale, row.morale_after);
        EXPECT_EQ(status(), "✓ Soyunma odasi motivasyon konusmasi yapildi [09:05:03] kimya=" +
                                std::to_string(row.chemistry_after) + "% moral=" + std::to_string(row.morale_after) + "%");
    }
    // Starting from false makes the first press the one that changes the palette; the second finds
    // it changed, returns false and reports the kept kit.
    config().kit_palette_changed = false;
    EXPECT_TRUE(toggle_kit_palette(lab(), tab()));
    EXPECT_EQ(status(), "✓ Oto 3. Forma tetiklendi [09:05:03]");
    EXPECT_TRUE(group().settings_palette_changed);
    EXPECT_FALSE(toggle_kit_palette(lab(), tab()));
    EXPECT_EQ(status(), "✓ Mevcut 3. Forma korunuyor [09:05:03]");
}

TEST_F(PhoneLockerTab, TheCopyHoldsItsRangesAndControlsWaitForAnAction) {
    struct Row {
        std::int32_t unread, ovr, chemistry, trust;
        std::int32_t unread_after, ovr_after, chemistry_after, trust_after;
    };
    // One row inside the ranges, one above, one below. The copy holds unread to 0-999, the rating
    // to 40-99, chemistry and trust to 0-100, so 1500 becomes 999 and a rating of 10 becomes 40,
    // not 0.
    for (const Row row : {Row{150, 82, 84, 92, 150, 82, 84, 92}, Row{1500, 120, 130, 101, 999, 99, 100, 100},
                          Row{-3, 10, -1, -50, 0, 40, 0, 0}}) {
        config().phone_unread = row.unread;
        config().squads.player_ovr = row.ovr;
        config().team_chemistry = row.chemistry;
        config().coach_trust = row.trust;
        sync_pssl_to_workspace(lab());
        EXPECT_EQ(group().phone_unread, row.unread_after);
        EXPECT_EQ(group().squads_player_ovr, row.ovr_after);
        EXPECT_EQ(group().locker_team_chemistry, row.chemistry_after);
        EXPECT_EQ(group().locker_coach_trust, row.trust_after);
    }
    // The config's chemistry is still -1 from the last row, so this copy leaves 0 in the group.
    // The 0 must survive the config's move to 33, which shows that editing the config alone does
    // not reach the group.
    sync_pssl_to_workspace(lab());
    config().team_chemistry = 33;  // a slider moved, no button
    EXPECT_EQ(group().locker_team_chemistry, 0);
    RecordedLink rec;
    // Sending has to copy the config first: the payload carries 33 although the group held 0 just
    // before.
    send_phone_locker(lab(), tab(), rec.link());
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_phone_squads_settings_locker");
    const std::string& payload = rec.commands[0].second;
    const char* keys[] = {"lockerCoachTrust", "lockerTeamChemistry", "phoneActiveApp", "phoneLocale", "presetId",
                          "squadsTacticalIdentity"};
    std::size_t previous = 0;
    for (const char* key : keys) {
        const std::size_t at = payload.find(std::string("\"") + key + "\":");
        // Must stop the test, because `npos` is the largest size value and would pass the order
        // check below as a later position.
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    // The comma closes the number, so a value such as 330 would not match.
    EXPECT_NE(payload.find("\"lockerTeamChemistry\":33,"), std::string::npos) << payload;
    EXPECT_EQ(status(), "✓ DUDUDER_IZIVOVEZO_V1.phoneSquadsSettingsLocker + apply_phone_squads_settings_locker gonderildi "
                        "[09:05:03]");
}

TEST_F(PhoneLockerTab, CombosShowTheirFirstChoiceAndTheTeammatesAreTheOnesTheRulesKnow) {
    const auto combos = phone_locker_combos();
    // The loop below indexes `shown`, which has four entries, by combo.
    ASSERT_EQ(combos.size(), 4u);
    // These four words are ones their combos do not offer, so `shown_item` has to settle on each
    // combo's fallback row.
    config().phone_locale = "de";
    config().phone_active_app = "maps";
    config().squads.tactical_identity = "chaos";
    config().teammate_id = "coach_x";
    const char* shown[] = {"tr", "home", "balanced", "captain_tessun"};
    for (std::size_t i = 0; i < combos.size(); ++i)
        EXPECT_EQ(combos[i].items[lab::shown_item(combos[i].value(lab().director), combos[i].items, combos[i].fallback)],
                  shown[i]);
    EXPECT_EQ(config().phone_locale, "de");  // kept until a pick
    EXPECT_EQ(std::vector<std::string_view>(combos[3].items.begin(), combos[3].items.end()),
              (std::vector<std::string_view>{"captain_tessun", "winger_ostav", "keeper_quendo", "playmaker_lirbo"}));
    for (const std::string_view teammate : combos[3].items)
        EXPECT_TRUE(jov::PhoneSquadsSettingsLockerWorkspaceSnapshot::is_valid_teammate_id(teammate)) << teammate;
}

TEST_F(PhoneLockerTab, PresetsStageRouteAndAudit) {
    const auto& ids = jov::PhoneSquadsSettingsLockerDirector::available_presets();
    for (std::size_t row = 0; row < ids.size(); ++row) {
        press_phone_locker_preset(lab(), tab(), row);
        EXPECT_EQ(status(), "✓ Profil uygulandi [09:05:03] -> " + ids[row]);
        // The row is read back from the director, so pressing a preset must leave a state from
        // which the same row is found again.
        EXPECT_EQ(phone_locker_current_preset(lab().director), row);
    }
    const std::size_t placed = stage_phone_locker(lab(), tab(), document.scene);
    EXPECT_EQ(status(), "✓ 3B WebGPU sahnesi kuruldu [09:05:03] -> JovPhoneSquadsSettingsLocker3D (" +
                            std::to_string(placed) + " nesne)");
    RecordedLink rec;
    const std::string route = open_phone_locker(lab(), tab(), rec.link());
    // The expected route is built after the call, from the group as the call left it.
    EXPECT_EQ(route, group().build_phone_squads_settings_locker_route());
    EXPECT_EQ(status(), "✓ Canli rota acildi [09:05:03] -> " + route);
    // Run on the same config before the tab's own audit, so its verdict, locale and tier are what
    // the status has to quote.
    const jov::PhoneSquadsSettingsLockerAuditReport report = lab().director.run_audit();
    audit_phone_locker(lab(), tab());
    EXPECT_EQ(status(), std::string(report.all_checks_passed ? "✓ QUORPSSL1 GECTI" : "! QUORPSSL1 UYARI") +
                            " [09:05:03] 3238 satir · tel=" + report.phone.intl_locale + " · soyunma=" +
                            report.locker.chemistry_tier);
    const auto lines = phone_locker_summary_lines(lab().director);
    // `rfind` with position 0 can match only at the start of the line, which makes this a prefix
    // check.
    EXPECT_EQ(lines[0].rfind("Telefon: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Ayarlar: cakisma=", 0), 0u);
}

}  // namespace
}  // namespace quor::editor
