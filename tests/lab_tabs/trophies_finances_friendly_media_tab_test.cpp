// The trophies, finances, friendlies and media tab headless: the ready note, the written group's clamps and
// normalisers over the config as it is (no action needed), the send's copy and payload, the route over the group's
// form, the unlock, lock, post, stage, send, route and audit messages, combo fallbacks, the preset highlight and the
// payload's key order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/trophies_finances_friendly_media_tab.h"
#include "editor/labs/trophies_finances_friendly_media_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/trophies_finances_friendly_media_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

class TrophiesMediaTab : public testing::LabPageTest {
public:
    TrophiesMediaTabState& trophies_media_tab() { return LabPageTest::lab<labs::TrophiesFinancesFriendlyMediaModule>().tab; }
    TrophiesMediaLab lab() {
        return TrophiesMediaLab{labs->director<jov::TrophiesFinancesFriendlyMediaDirector>(),
                                features->jov_workspace.trophies_finances_friendly_media};
    }
    jov::TrophiesFinancesFriendlyMediaConfig& config() { return lab().director.config; }
    jov::TrophiesFinancesFriendlyMediaConfig& group() { return features->jov_workspace.trophies_finances_friendly_media; }
    std::string& status() { return trophies_media_tab().status.text; }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        return copied_group("trophiesFinancesFriendlyMedia");
    }
    /// The route the open button shows for the record: over the record as the group holds it.
    std::string group_route() {
        return jov::build_trophies_finances_friendly_media_route(
            jov::group_form(jov::kTrophiesFinancesFriendlyMediaConfigFields, group()));
    }
};

TEST_F(TrophiesMediaTab, TheReadyNoteShowsInFullBeforeAnyAction) {
    EXPECT_EQ(status(), "✓ Hazir — TARIHI WAVE 118 · 100/100 WASM BARAJI ★ · 73. Alt Sekme ★ · 319/319 CTest · "
                        "202/202 TS Testi · 2.917L Port!");
    const auto line = lab::page_status_line(trophies_media_tab().status);  // the page's line: the text as it is
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->text, kTrophiesMediaReadyNote);
}

// What the group writes is the config as it is when the workspace is written, through the rows' write rules.
TEST_F(TrophiesMediaTab, TheWrittenGroupHoldsNumbersToTheirRangesAndNormalisesTheFriendly) {
    struct Numbers {
        std::int32_t gross, http, trophies, rank, fee, love;
        std::int32_t gross_after, http_after, trophies_after, rank_after, fee_after, love_after;
    };
    const Numbers rows[] = {
        {60000000, 650, 9, 0, 20000, 140, 50000000, 599, 7, 1, 10000, 100},
        {-5, 100, -1, 9, -3, -8, 0, 200, 0, 5, 0, 0},
        {92000, 404, 5, 2, 50, 72, 92000, 404, 5, 2, 50, 72},
    };
    for (const Numbers& r : rows) {
        config().season_gross = r.gross;
        config().friendly_status_code = r.http;
        config().trophies_unlocked = r.trophies;
        config().ballon_dor_rank = r.rank;
        config().friendly_entry_fee = r.fee;
        config().fan_reputation = r.love;
        const nlohmann::json written = written_group();
        EXPECT_EQ(written["financesSeasonGross"], r.gross_after);
        EXPECT_EQ(written["friendlyHttpStatus"], r.http_after);
        EXPECT_EQ(written["trophiesUnlocked"], r.trophies_after);
        EXPECT_EQ(written["trophiesBallonDorRank"], r.rank_after);
        EXPECT_EQ(written["friendlyEntryFee"], r.fee_after);
        EXPECT_EQ(written["mediaFanReputation"], r.love_after);
        // The settings keep what they were given.
        EXPECT_EQ(config().season_gross, r.gross);
    }
    struct Friendly {
        const char* status;
        const char* role;
        const char* status_after;
        const char* role_after;
    };
    const Friendly friendlies[] = {{"Started", "home", "in_progress", "host"},  {"playing", "creator", "in_progress", "host"},
                                   {"finished", "away", "settled", "guest"},    {"pending", "opponent", "waiting", "guest"},
                                   {"exploded", "referee", "waiting", "none"}};
    for (const Friendly& f : friendlies) {
        config().friendly_status = f.status;
        config().friendly_role = f.role;
        const nlohmann::json written = written_group();
        EXPECT_EQ(written["friendlyStatus"], f.status_after) << f.status;
        EXPECT_EQ(written["friendlyRole"], f.role_after) << f.role;
    }
    config().season_expense_2 = 70000000;
    config().expense_409_pending = true;
    config().server_tour_lock = true;
    const nlohmann::json written = written_group();
    EXPECT_EQ(written["financesOpDue"], 50000000);
    EXPECT_EQ(written["financesOpWaiting"], true);
    EXPECT_EQ(written["financesSimLocked"], true);
}

// A slider moved without a button reaches the written group at once; the send copies the config into the record
// before its payload reads the rows.
TEST_F(TrophiesMediaTab, TheWrittenGroupFollowsTheControlsAndTheSendCopiesFirst) {
    config().season_gross = 250000;  // a slider moved, no button
    EXPECT_EQ(written_group()["financesSeasonGross"], 250000);
    EXPECT_EQ(group().season_gross, 92000);  // the record itself waits for an action or the push
    EXPECT_NE(trophies_media_summary_lines(lab().director)[0].find("net=$"), std::string::npos);
    RecordedLink rec;
    send_trophies_media(lab(), trophies_media_tab(), rec.link());
    EXPECT_EQ(group(), config());
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_trophies_finances_friendly_media");
    EXPECT_EQ(rec.commands[0].second,
              "{\"financesSeasonGross\":250000,\"friendlyStatus\":\"in_progress\",\"mediaChapterId\":\"ch5_league_glory\","
              "\"mediaFanReputation\":72,\"presetId\":\"trophies-finances-friendly-media-ok\",\"trophiesUnlocked\":5}");
    EXPECT_EQ(status(), "✓ DUDUDER_IZIVOVEZO_V1.trophiesFinancesFriendlyMedia + apply_trophies_finances_friendly_media "
                        "gonderildi [09:05:03]");
    // A failed save still queues the command; the line says what did not happen.
    RecordedLink failing;
    failing.save_ok = false;
    send_trophies_media(lab(), trophies_media_tab(), failing.link());
    EXPECT_EQ(failing.commands.size(), 1u);
    EXPECT_EQ(status(), "! DUDUDER_IZIVOVEZO_V1.trophiesFinancesFriendlyMedia + apply_trophies_finances_friendly_media "
                        "gonderildi [09:05:03] · workspace yazilamadi");

    config().preset_id = "trophies-complete-hof-doc-premiere-national";
    const std::string route = open_trophies_media(lab(), trophies_media_tab(), rec.link());
    EXPECT_EQ(route, group_route());
    EXPECT_EQ(rec.routes, (std::vector<std::string>{route}));
    EXPECT_EQ(status(), "✓ Canli rota acildi [09:05:03] -> " + route);
    // The route reads the status as the group holds it: the preset's "pending" as "waiting".
    press_trophies_media_preset(lab(), trophies_media_tab(), 2);
    EXPECT_EQ(config().friendly_status, "pending");
    EXPECT_EQ(open_trophies_media(lab(), trophies_media_tab(), rec.link()),
              "index.html#career-online?from=studio&tffm=1&status=waiting&fee=100");
}

TEST_F(TrophiesMediaTab, UnlockLockAndPostReportTheirResults) {
    config().trophies_unlocked = 5;
    EXPECT_TRUE(unlock_trophies_media_trophy(lab(), trophies_media_tab()));
    EXPECT_EQ(status(), "✓ Yeni kupa muzeye eklendi [09:05:03] 6/7");
    EXPECT_EQ(group().trophies_unlocked, 6);
    config().trophies_unlocked = 7;
    const std::int32_t points = config().skill_points;
    EXPECT_FALSE(unlock_trophies_media_trophy(lab(), trophies_media_tab()));
    EXPECT_EQ(status(), "✓ Tum 7 kupa zaten acik [09:05:03] 7/7");
    EXPECT_EQ(config().skill_points, points);

    config().server_tour_lock = false;
    EXPECT_TRUE(toggle_trophies_media_lock(lab(), trophies_media_tab()));
    EXPECT_EQ(status(), "✓ Finans bilet duzenleme KILITLENDI [09:05:03]");
    EXPECT_TRUE(group().server_tour_lock);
    EXPECT_FALSE(toggle_trophies_media_lock(lab(), trophies_media_tab()));
    EXPECT_EQ(status(), "✓ Finans bilet duzenleme ACILDI [09:05:03]");

    const std::int32_t gain = publish_trophies_media_post(lab(), trophies_media_tab());
    EXPECT_EQ(status(), "✓ RodOzovi gonderisi paylasildi [09:05:03] +" + std::to_string(gain) +
                            " takipci · sevgi=" + std::to_string(config().fan_reputation) + "%");
    EXPECT_EQ(group().fan_reputation, config().fan_reputation);
}

TEST_F(TrophiesMediaTab, StageAuditPresetsAndCombosTakeTheirOwnRules) {
    stage_target().load_template(ProjectTemplate::OpenWorldCity);
    live_view = true;
    const std::size_t placed = stage_trophies_media(lab(), trophies_media_tab(), document.scene);
    EXPECT_EQ(status(), "✓ 3B WebGPU sahnesi kuruldu [09:05:03] -> JovTrophiesFinancesFriendlyMedia3D (" +
                            std::to_string(placed) + " nesne)");
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity));
    EXPECT_TRUE(live_view);  // staged as it is: no template, no view change

    EXPECT_TRUE(audit_trophies_media(lab(), trophies_media_tab()));
    EXPECT_EQ(status(), "✓ QUORTFFM1 GECTI [09:05:03] 2917 satir · 100/100 WASM ★ · dostluk=in_progress");

    const auto& ids = jov::TrophiesFinancesFriendlyMediaDirector::available_presets();
    for (std::size_t row = 0; row < ids.size(); ++row) {
        press_trophies_media_preset(lab(), trophies_media_tab(), row);
        EXPECT_EQ(status(), "✓ Profil uygulandi [09:05:03] -> " + std::string(ids[row]));
        EXPECT_EQ(trophies_media_current_preset(lab().director), row);
        EXPECT_EQ(group().preset_id, ids[row]);
    }
    config().preset_id = "Trophies-Finances-Friendly-Media-OK";  // exact match only
    EXPECT_FALSE(trophies_media_current_preset(lab().director).has_value());

    const auto combos = trophies_media_combos();
    ASSERT_EQ(combos.size(), 2u);
    config().media_chapter_id = "ch9_moon";
    config().fan_post_id = "post_unknown";
    EXPECT_EQ(combos[0].items[lab::shown_item(config().media_chapter_id, combos[0].items, combos[0].fallback)],
              "ch5_league_glory");
    EXPECT_EQ(combos[1].items[lab::shown_item(config().fan_post_id, combos[1].items, combos[1].fallback)],
              "post_celebration");
    EXPECT_EQ(combos[0].value(lab().director), "ch9_moon");  // kept until another item is chosen
    EXPECT_EQ(lab::shown_item("ch1_street", combos[0].items, combos[0].fallback), 0u);
}

}  // namespace
}  // namespace quor::editor
