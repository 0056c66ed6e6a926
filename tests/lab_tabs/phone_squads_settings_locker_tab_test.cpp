// The phone, squads, settings and locker room tab headless: the ready note, mark-read twice, the pep talk's cap,
// the palette's alternating messages, the written group's ranges over the config as it is (no action needed),
// controls that wait for an action to reach the record, combo fallbacks, the teammates the locker rules know, the
// payload order and the stage, route and audit texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/phone_squads_settings_locker_tab.h"
#include "editor/labs/phone_squads_settings_locker_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/phone_squads_settings_locker_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Runs the tab's actions on the live module and follows the values through three stages: the
// director's config, the record in the workspace, and the JSON written from it. The record has the
// config's own type and takes its numbers as they are; the ranges are applied on the way to JSON.
// Combos are checked as controls of a built page, the rest through the action functions. Actions
// share one status text, so it is compared before the next action replaces it.
class PhoneLockerTab : public testing::LabPageTest {
public:
    labs::PhoneSquadsSettingsLockerModule& module() {
        return LabPageTest::lab<labs::PhoneSquadsSettingsLockerModule>();
    }
    PhoneLockerTabState& tab() { return module().tab; }
    // A short-lived pair of director and record. `config()` hands out a reference reached through
    // it, so it has to refer to the module's director; a director held by value would die with the
    // temporary.
    PhoneLockerLab lab() { return PhoneLockerLab{module().director, group()}; }
    jov::PhoneSquadsSettingsLockerConfig& config() { return lab().director.config; }
    // The same type as `config()` but a separate object: an edit to one does not show in the other
    // until a copy is made.
    jov::PhoneSquadsSettingsLockerConfig& group() { return features->jov_workspace.phone_squads_settings_locker; }
    std::string& status() { return tab().status.text; }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        // Returns the JSON by value, so a test has to call again after changing the config; an
        // earlier result does not follow the change.
        return copied_group("phoneSquadsSettingsLocker");
    }
};

TEST_F(PhoneLockerTab, MarkReadTwiceThenPepTalkAndPaletteReportTheirOutcomes) {
    // Holds only while no action has run, so it comes first in the test.
    EXPECT_EQ(status(), "✓ Hazir — TARIHI WAVE 116 · 71. Alt Sekme ★ · 200/200 TS Testi ★ · 98/98 WASM · 313/313 CTest · "
                        "3.238L Port!");
    config().phone_unread = 12;
    EXPECT_TRUE(mark_phone_read(lab(), tab()));
    EXPECT_EQ(status(), "✓ Tum telefon bildirimleri okundu [09:05:03]");
    EXPECT_EQ(group().phone_unread, 0);
    // With the count already at 0 the call returns false, yet it replaces the status with the
    // message for nothing left to read.
    EXPECT_FALSE(mark_phone_read(lab(), tab()));
    EXPECT_EQ(status(), "✓ Zaten 0 okunmamis bildirim [09:05:03]");

    struct Row {
        std::int32_t chemistry, morale, chemistry_after, morale_after;
    };
    // Both numbers rise by 5 with a ceiling of 100. The first row caps chemistry alone (98 to 100,
    // 40 to 45), the second starts at the ceiling, and the third caps neither: 84 gives 89 and 95
    // gives exactly 100.
    for (const Row row : {Row{98, 40, 100, 45}, Row{100, 100, 100, 100}, Row{84, 95, 89, 100}}) {
        config().team_chemistry = row.chemistry;
        config().team_morale = row.morale;
        deliver_pep_talk(lab(), tab());
        EXPECT_EQ(config().team_chemistry, row.chemistry_after);
        EXPECT_EQ(config().team_morale, row.morale_after);
        EXPECT_EQ(status(), "✓ Soyunma odasi motivasyon konusmasi yapildi [09:05:03] kimya=" +
                                std::to_string(row.chemistry_after) + "% moral=" + std::to_string(row.morale_after) + "%");
    }
    // The flag is cleared first because the outcome depends on it: from false the press sets it
    // and returns true, from true it keeps the kit and returns false.
    config().kit_palette_changed = false;
    EXPECT_TRUE(toggle_kit_palette(lab(), tab()));
    EXPECT_EQ(status(), "✓ Oto 3. Forma tetiklendi [09:05:03]");
    EXPECT_TRUE(group().kit_palette_changed);
    EXPECT_FALSE(toggle_kit_palette(lab(), tab()));
    EXPECT_EQ(status(), "✓ Mevcut 3. Forma korunuyor [09:05:03]");
}

// What the group writes is the config as it is when the workspace is written, through the rows' write rules; the
// record itself takes the config only when an action copies it.
TEST_F(PhoneLockerTab, TheWrittenGroupHoldsItsRangesAndControlsWaitForAnAction) {
    struct Row {
        std::int32_t unread, ovr, chemistry, trust;
        std::int32_t unread_after, ovr_after, chemistry_after, trust_after;
    };
    // The first row passes unchanged; the others go past both ends. Written values stay within
    // 0-999 for unread, 40-99 for the rating and 0-100 for chemistry and trust, so -3 is written
    // as 0 but a rating of 10 as 40.
    for (const Row row : {Row{150, 82, 84, 92, 150, 82, 84, 92}, Row{1500, 120, 130, 101, 999, 99, 100, 100},
                          Row{-3, 10, -1, -50, 0, 40, 0, 0}}) {
        config().phone_unread = row.unread;
        config().squads.player_ovr = row.ovr;
        config().team_chemistry = row.chemistry;
        config().coach_trust = row.trust;
        // Taken afresh for each row, after the four edits. It is const, and `operator[]` on const
        // JSON needs the key to exist, so the names below have to match the written ones exactly.
        const nlohmann::json written = written_group();
        EXPECT_EQ(written["phoneUnread"], row.unread_after);
        EXPECT_EQ(written["squadsPlayerOvr"], row.ovr_after);
        EXPECT_EQ(written["lockerTeamChemistry"], row.chemistry_after);
        EXPECT_EQ(written["lockerCoachTrust"], row.trust_after);
    }
    // A plain copy applies no range: the config still holds -1 from the last row, and the record
    // receives that -1, where the written JSON had 0.
    lab::copy_config(lab().director, group());
    config().team_chemistry = 33;  // a slider moved, no button
    EXPECT_EQ(group().team_chemistry, -1);
    RecordedLink rec;
    // The send makes its own copy before it builds the payload, which is how 33 gets out while the
    // record held -1 a moment earlier.
    send_phone_locker(lab(), tab(), rec.link());
    // Ends the test if nothing was queued, since `commands[0]` needs an element.
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_phone_squads_settings_locker");
    const std::string& payload = rec.commands[0].second;
    const char* keys[] = {"lockerCoachTrust", "lockerTeamChemistry", "phoneActiveApp", "phoneLocale", "presetId",
                          "squadsTacticalIdentity"};
    // Tracks where the previous key was found. Each key must start further right, which fixes the
    // alphabetical order of these six whatever other keys stand between them.
    std::size_t previous = 0;
    for (const char* key : keys) {
        const std::size_t at = payload.find(std::string("\"") + key + "\":");
        // A missing key gives `npos`, which is greater than any position and would satisfy the
        // order check, so the test stops here instead.
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    // Matching up to the comma keeps a longer number that begins with 33 from passing.
    EXPECT_NE(payload.find("\"lockerTeamChemistry\":33,"), std::string::npos) << payload;
    EXPECT_EQ(status(), "✓ DUDUDER_IZIVOVEZO_V1.phoneSquadsSettingsLocker + apply_phone_squads_settings_locker gonderildi "
                        "[09:05:03]");
}

TEST_F(PhoneLockerTab, CombosShowTheirFirstChoiceAndTheTeammatesAreTheOnesTheRulesKnow) {
    // The four combos come from their rows; the teammates' combo lists exactly the words its group accepts.
    config().phone_locale = "de";
    config().phone_active_app = "maps";
    config().squads.tactical_identity = "chaos";
    config().teammate_id = "coach_x";
    // Built after the four edits, so its combos have to show a choice for words that are not in
    // their lists.
    const lab::LabPage page = LabPageTest::page<labs::PhoneSquadsSettingsLockerModule>();
    const std::pair<const char*, const char*> shown[] = {{"Telefon Dili", "tr"},
                                                         {"Aktif Uygulama", "home"},
                                                         {"Rakip Taktik Kimlik", "balanced"},
                                                         {"Soyunma Odasi Arkadasi", "captain_tessun"}};
    for (const auto& [label, first] : shown) {
        const auto* combo = lab::testing::find_control<lab::PageCombo>(page, label);
        // `find_control` gives null when the page has no combo with that label, and the next line
        // dereferences it.
        ASSERT_NE(combo, nullptr) << label;
        EXPECT_EQ(combo->preview, first) << label;
    }
    EXPECT_EQ(config().phone_locale, "de");  // kept until a pick
    const auto* teammates = lab::testing::find_control<lab::PageCombo>(page, "Soyunma Odasi Arkadasi");
    ASSERT_NE(teammates, nullptr);
    // The comparison covers order as well as content: the first entry is the one shown above for
    // the unknown `coach_x`.
    EXPECT_EQ(teammates->items,
              (std::vector<std::string>{"captain_tessun", "winger_ostav", "keeper_quendo", "playmaker_lirbo"}));
    for (const std::string& teammate : teammates->items) {
        jov::PhoneSquadsSettingsLockerConfig read;
        // A start value that is none of the four teammates. If the read refused a word, this would
        // not turn into that word and the check below would fail.
        read.teammate_id = "none";
        // The braces make an object with one key, so this read offers the rules nothing but the
        // teammate.
        jov::read_group_fields(jov::kPhoneSquadsSettingsLockerConfigFields,
                               nlohmann::json{{"lockerTeammateId", teammate}}, read);
        EXPECT_EQ(read.teammate_id, teammate);
    }
}

TEST_F(PhoneLockerTab, PresetsStageRouteAndAudit) {
    const auto& ids = jov::PhoneSquadsSettingsLockerDirector::available_presets();
    for (std::size_t row = 0; row < ids.size(); ++row) {
        press_phone_locker_preset(lab(), tab(), row);
        EXPECT_EQ(status(), "✓ Profil uygulandi [09:05:03] -> " + ids[row]);
        // The status alone would not show that the preset took hold; the director must also be
        // recognised as being on the row just pressed.
        EXPECT_EQ(phone_locker_current_preset(lab().director), row);
    }
    // The returned count is also the number in the status, so the test does not depend on how many
    // objects the stage places.
    const std::size_t placed = stage_phone_locker(lab(), tab(), document.scene);
    EXPECT_EQ(status(), "✓ 3B WebGPU sahnesi kuruldu [09:05:03] -> JovPhoneSquadsSettingsLocker3D (" +
                            std::to_string(placed) + " nesne)");
    RecordedLink rec;
    const std::string route = open_phone_locker(lab(), tab(), rec.link());
    // Built from the record after the call, so the returned route has to agree with what the
    // action left there, in the group's written form.
    EXPECT_EQ(route, jov::build_phone_squads_settings_locker_route(
                         jov::group_form(jov::kPhoneSquadsSettingsLockerConfigFields, group())));
    EXPECT_EQ(status(), "✓ Canli rota acildi [09:05:03] -> " + route);
    // A separate run on the unchanged config supplies the expected verdict, locale and tier. The
    // two runs must agree, so the audit's result has to depend on the config and not on earlier
    // runs.
    const jov::PhoneSquadsSettingsLockerAuditReport report = lab().director.run_audit();
    audit_phone_locker(lab(), tab());
    EXPECT_EQ(status(), std::string(report.all_checks_passed ? "✓ QUORPSSL1 GECTI" : "! QUORPSSL1 UYARI") +
                            " [09:05:03] 3238 satir · tel=" + report.phone.intl_locale + " · soyunma=" +
                            report.locker.chemistry_tier);
    const auto lines = phone_locker_summary_lines(lab().director);
    // Searching backwards from position 0 leaves the start as the one possible match, so 0 means
    // that the line begins with this text.
    EXPECT_EQ(lines[0].rfind("Telefon: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Ayarlar: cakisma=", 0), 0u);
}

}  // namespace
}  // namespace quor::editor
