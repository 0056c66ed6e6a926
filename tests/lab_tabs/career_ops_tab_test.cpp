// The career operations tab headless: the copy into its workspace group (the upfront share above all), the payload's
// key order and widened floats, the summary and column lines, presets, staging on the club campus, sync whatever the
// save did, and the career hub route with unknown focuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "editor/lab_tabs/career_ops_tab.h"
#include "editor/labs/career_ops_lab.h"
#include "editor/labs/lab_set.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/club/career_ops_director.h"
#include "jov/rules/club/career_ops_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Keeps two sets of settings apart: config() is the director's, edited by the tests, and group()
// with shown() is the workspace's, filled by the copy. The copy runs through
// change_career_ops_input or as part of a preset, a staging, a sync or an open. The text lines and
// the director's evaluations follow config() at once, but the payload follows group() and shown(),
// so it stays behind until a copy has run. status() holds the message of the latest action.
class CareerOpsTab : public testing::LabPageTest {
public:
    // Cheap to build for every call: it refers to the director and the workspace values, so
    // results written through a temporary bundle stay in the fixture.
    CareerOpsLab lab() {
        return CareerOpsLab{labs->director<jov::CareerOpsStaffTicketSessionDirector>(),
                            features->jov_workspace.career_ops_staff_ticket.config,
                            features->jov_workspace.career_ops_staff_ticket.shown};
    }
    jov::CareerOpsStaffTicketSessionConfig& config() { return lab().director.config; }
    // A live reference, unlike a formatted copy: tests write to it to plant a stale value or to
    // reset the group.
    jov::CareerOpsStaffTicketSessionConfig& group() { return features->jov_workspace.career_ops_staff_ticket.config; }
    jov::CareerOpsShown& shown() { return features->jov_workspace.career_ops_staff_ticket.shown; }
    // The base class is named because the lab() above hides its lab template.
    CareerOpsTabState& career_ops_tab() { return LabPageTest::lab<labs::CareerOpsModule>().tab; }
    lab::LabStatus& status() { return career_ops_tab().status; }
    /// The document shows template `tpl`, built afresh.
    void career_ops_load(ProjectTemplate tpl) {
        // The id and the scene are set together, since staging looks at the current template to
        // decide whether to reload; a mismatch would make it judge the wrong scene.
        document.current_template = static_cast<std::uint8_t>(tpl);
        document.scene = build_project_template(tpl, streamer);
    }
};

// The document stores the template as a byte, so the expected value is brought to the same type.
constexpr std::uint8_t ops_tpl(ProjectTemplate t) { return static_cast<std::uint8_t>(t); }

TEST_F(CareerOpsTab, TheCopyTakesTheUpfrontShareHeldTo25Through100) {
    struct Row {
        std::int32_t fee, upfront, pct;
    };
    // The share is upfront over fee in percent, held to 25 through 100: 420000 of 4200000 is 10
    // and becomes 25, 3150000 is 75 and stays, 5000 of 1000 is 500 and becomes 100. A fee of zero
    // or less gives 100, even with nothing paid upfront.
    const Row rows[] = {{0, 500, 100},           {-7, 0, 100},           {4200000, 2100000, 50},
                        {4200000, 420000, 25},   {4200000, 3150000, 75}, {1000, 5000, 100},
                        {4200000, 0, 25}};
    for (const Row& row : rows) {
        config().transfer_fee_eur = row.fee;
        config().upfront_eur = row.upfront;
        // The share is worked out during the copy, so it has to run after both amounts are set.
        change_career_ops_input(lab());
        EXPECT_EQ(shown().upfront_pct, row.pct) << row.fee << " " << row.upfront;
    }
    // The other values follow the settings and the director's evaluations; nothing else of the group moves.
    config().dev_focus = "goalkeeper";
    // These edits use values other than the defaults seen elsewhere in the tests, so an unchanged
    // group field would be noticed.
    config().training_focus = "stamina";
    config().ticket_price = 17;
    config().negotiation_round = 3;
    config().preset_id = "custom";
    change_career_ops_input(lab());
    const jov::CareerOpsStaffTicketSessionDirector& d = lab().director;
    // Evaluated from the same settings that were just copied, so its figures must equal those the
    // group received.
    const jov::HomeTicketEstimate ticket = d.active_ticket_estimate();
    EXPECT_EQ(group().preset_id, "custom");
    EXPECT_EQ(group().dev_focus, "goalkeeper");
    EXPECT_EQ(group().training_focus, "stamina");
    EXPECT_EQ(group().ticket_price, 17);
    EXPECT_EQ(group().negotiation_round, 3);
    EXPECT_EQ(shown().recommended_ticket_price, ticket.recommended_price);
    EXPECT_EQ(shown().projected_attendance, ticket.attendance);
    EXPECT_EQ(shown().projected_revenue, ticket.revenue);
    // The director's factors are narrowed to float before comparing, as the shown values are
    // stored with that precision.
    EXPECT_FLOAT_EQ(shown().role_fit, static_cast<float>(d.active_role_fit()));
    EXPECT_FLOAT_EQ(shown().attack_strength_mult, static_cast<float>(d.active_attack_strength_mult()));
    EXPECT_EQ(shown().refresh_mode, d.active_refresh_mode());
}

TEST_F(CareerOpsTab, ThePayloadSortsItsTwelveKeysAndWidensItsFloats) {
    // Both parts go back to their defaults, so the checks below do not depend on how the fixture
    // set up the workspace.
    group() = jov::CareerOpsStaffTicketSessionConfig{};
    shown() = jov::CareerOpsShown{};
    // 0.15 has no exact float form; widened to double it prints as 0.15000000596046448, which
    // shows that the payload is not rounded to a short decimal.
    shown().role_fit = 0.15f;
    const std::string payload = career_ops_payload(group(), shown());
    const char* keys[] = {"attackStrengthMult", "devFocus",        "negotiationRound", "presetId",
                          "projectedAttendance", "projectedRevenue", "recommendedTicketPrice", "refreshMode",
                          "roleFit",            "ticketPrice",      "trainingFocus",    "upfrontPct"};
    std::size_t previous = 0;
    for (const char* key : keys) {
        // Searching for the quoted name with its colon finds the key itself, not a value that
        // contains the same word.
        const std::size_t at = payload.find(std::string("\"") + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        // Strictly rising positions prove the order. The first key stands at index 1, after the
        // brace, so it passes against the initial 0.
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    EXPECT_EQ(payload.rfind("{\"attackStrengthMult\":", 0), 0u);
    EXPECT_NE(payload.find("\"roleFit\":0.15000000596046448,"), std::string::npos) << payload;
    // The expected ending is 16 characters long and includes the closing brace, so this key must
    // be the last one; 75 is the default share.
    EXPECT_EQ(payload.substr(payload.size() - 16), "\"upfrontPct\":75}");
    const auto doc = nlohmann::json::parse(payload);
    EXPECT_EQ(doc.size(), 12u);
    // The expected number is the float 1.0295f widened, because the double 1.0295 is a slightly
    // different value and would not compare equal.
    EXPECT_EQ(doc["attackStrengthMult"].get<double>(), static_cast<double>(1.0295f));
    EXPECT_TRUE(doc["projectedRevenue"].is_number_integer());
}

TEST_F(CareerOpsTab, LinesQuoteTheEstimateFillTemperamentClauseAndPoll) {
    // Refers to the module's director, so the edits to config() further down change what d returns
    // as well.
    const jov::CareerOpsStaffTicketSessionDirector& d = lab().director;
    const jov::HomeTicketEstimate ticket = d.active_ticket_estimate();
    // The ticket price, round and training focus are written out as literals and so pin the
    // starting settings; the other figures are taken from the director.
    EXPECT_EQ(career_ops_summary(d),
              lab::format_text("RoleFit:%.2f · AttMult:%.3fx · Ticket:€9 (Opt €%d -> %d fans / €%d) · Round:1/4 · "
                               "FL:dribbling · Refresh:%s",
                               d.active_role_fit(), d.active_attack_strength_mult(), ticket.recommended_price,
                               ticket.attendance, ticket.revenue, d.active_refresh_mode().c_str()));
    // With no seats a fill percentage has no divisor; the line must print 0% and still quote the
    // attendance over 0.
    config().capacity = 0;
    config().temperament = "specialist";
    const std::string left = career_ops_left_line(lab().director);
    EXPECT_NE(left.find("Fill:0% (" + std::to_string(d.active_ticket_estimate().attendance) + "/0)"), std::string::npos)
        << left;
    EXPECT_NE(left.find(lab::format_text("TempMult:%.2fx", jov::compute_temperament_dev_multiplier("specialist"))),
              std::string::npos);
    // One value below the lower bound, one between the bounds and one above the upper.
    for (const std::int32_t poll : {10, 1000, 99999}) {
        config().poll_after_ms = poll;
        const std::string right = career_ops_right_line(lab().director);
        EXPECT_NE(right.find(" · Poll:" + std::to_string(jov::bounded_verification_poll_after_ms(poll)) + "ms"),
                  std::string::npos)
            << right;
    }
    // The loop compares the line with this same function, so the bounds themselves are pinned here
    // as plain numbers.
    EXPECT_EQ(jov::bounded_verification_poll_after_ms(10), 250);
    EXPECT_EQ(jov::bounded_verification_poll_after_ms(99999), 5000);
    // The labels are looked up from the codes the settings hold at this point, so rewording a
    // label does not break the check, but a changed default code does.
    EXPECT_EQ(career_ops_right_line(lab().director).rfind(
                  "Clause:" + jov::transfer_clause_type_label_tr("sell_on_profit") + " (" +
                      jov::transfer_clause_status_label_tr("active") + ") · Reason:" +
                      jov::transfer_intention_reason_label_tr("career-ambition"),
                  0),
              0u);
}

TEST_F(CareerOpsTab, PresetsLoadTheDirectorAndTheGroupAndReportTheId) {
    // Copied into strings so that the list can be compared as a whole and joined to the status
    // text.
    const std::vector<std::string> ids(jov::CareerOpsStaffTicketSessionDirector::kPresetIds.begin(),
                                       jov::CareerOpsStaffTicketSessionDirector::kPresetIds.end());
    // Stops on a difference, because the rows below are pressed by position and their ids are
    // taken from this list.
    ASSERT_EQ(ids, (std::vector<std::string>{"champions-ticket-peak", "staff-specialist-attack", "transfer-round3-clause",
                                             "fl-session-verify-retry"}));
    for (std::size_t row = 0; row < ids.size(); ++row) {
        // The second press applies the preset that is already loaded and must give the same
        // settings, with the message in the other language.
        for (const bool tr : {false, true}) {
            lab::press_column_preset(career_ops_steps(lab()), career_ops_tab().status, row, language_of(tr));
            // A new director with the same preset is the reference: anything left over in the
            // tab's director from the preceding preset would make the configs differ.
            jov::CareerOpsStaffTicketSessionDirector fresh;
            fresh.apply_preset(ids[row]);
            EXPECT_EQ(config(), fresh.config);
            EXPECT_EQ(group().preset_id, ids[row]);
            EXPECT_TRUE(status().ok);
            EXPECT_EQ(status().text, (tr ? "[09:05:03] Kariyer Operasyonları profili yüklendi: "
                                         : "[09:05:03] Applied Career Ops preset: ") +
                                         ids[row]);
        }
    }
    const std::string before = status().text;
    // There are four presets, so 4 is the first index past the end; the previous message must
    // stay.
    lab::press_column_preset(career_ops_steps(lab()), career_ops_tab().status, 4, Language::English);  // past the row
    EXPECT_EQ(status().text, before);
}

TEST_F(CareerOpsTab, StagingReloadsTheCampusButKeepsAFootballVenue) {
    struct Row {
        ProjectTemplate before, after;
        bool marker_kept;
        bool turkish;
    };
    // The city gives way to the campus, and the campus itself is built again, so both lose the
    // marker. The stadium and the cage count as football venues and keep their scene with whatever
    // it holds.
    const Row rows[] = {{ProjectTemplate::OpenWorldCity, ProjectTemplate::ClubFacilityCampus, false, false},
                        {ProjectTemplate::ClubFacilityCampus, ProjectTemplate::ClubFacilityCampus, false, true},
                        {ProjectTemplate::FootballStadium, ProjectTemplate::FootballStadium, true, false},
                        {ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.before));
        career_ops_load(row.before);
        // An entity that no template builds, so its presence afterwards tells a kept scene from a
        // rebuilt one.
        document.scene.spawn("ops-marker", Transform64{});
        // Searches the document's scene when called, so it sees the scene that staging left
        // behind.
        const auto marked = [this] {
            for (const Entity& e : document.scene.entities)
                if (e.name == "ops-marker") return true;
            return false;
        };
        live_view = true;
        // Planted on the workspace side alone; it can disappear only if staging copies the
        // director's settings.
        group().preset_id = "stale";
        lab::LabStageTarget target = stage_target();
        const std::size_t placed = lab::stage_column_lab(career_ops_steps(lab()),
                                                         career_ops_tab().status, target, language_of(row.turkish));
        // The number itself is not fixed; it only has to be positive and to match the count in the
        // message.
        EXPECT_GT(placed, 0u);
        EXPECT_EQ(document.current_template, ops_tpl(row.after));
        EXPECT_EQ(marked(), row.marker_kept);  // a reload builds the scene afresh
        EXPECT_FALSE(live_view);
        EXPECT_EQ(group().preset_id, config().preset_id);  // the copy ran
        EXPECT_EQ(status().text,
                  (row.turkish ? "[09:05:03] 3B sahneye 5 personel gücü sütunu, bilet esneklik çubukları ve "
                                 "transfer/oturum fenerleri kuruldu ("
                               : "[09:05:03] Staged 3D 5 staff strength pillars, ticket elasticity bars & "
                                 "transfer/session beacons (") +
                      std::to_string(placed) + " objs)");
        // Staging again replaces the preview: the scene keeps its size.
        const std::size_t entities = document.scene.entities.size();
        lab::LabStageTarget again = stage_target();
        // The city row is on the campus by now, so it reloads like the campus row and the size
        // comes from a rebuilt scene. On the stadium and the cage nothing is rebuilt, so an equal
        // size means that the earlier preview was taken out first.
        lab::stage_column_lab(career_ops_steps(lab()), career_ops_tab().status, again, language_of(row.turkish));
        EXPECT_EQ(document.scene.entities.size(), entities);
    }
}

TEST_F(CareerOpsTab, SyncQueuesWhateverTheSaveDidAndReportsTheSave) {
    struct Row {
        bool save_ok;
        bool turkish;
        const char* text;
    };
    // Success and failure in both languages; on a failed save the message speaks of the workspace
    // file, not of the command.
    const Row rows[] = {
        {true, false, "[09:05:03] Synced Staff Impact, Ticket Elasticity & Transfer/Session policy to live QuorJOV"},
        {true, true, "[09:05:03] Personel etkisi, bilet esnekliği & transfer/oturum politikası canlı QuorJOV'ye gönderildi"},
        {false, false, "[09:05:03] Failed to save workspace"},
        {false, true, "[09:05:03] Workspace diske yazılamadı"},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        config().ticket_price = 21;  // edited without a copy: the sync copies first
        // The return value follows the save alone, so callers cannot read from it whether the
        // command was queued.
        EXPECT_EQ(lab::sync_column_lab(career_ops_steps(lab()),
                                       career_ops_tab().status, rec.link(), language_of(row.turkish)), row.save_ok);
        EXPECT_EQ(group().ticket_price, 21);
        // One command is expected on the failing rows too, which is why the count does not depend
        // on the save.
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_career_ops_staff_ticket");
        // Built after the sync, so it already contains the price of 21 that the sync copied.
        EXPECT_EQ(rec.commands[0].second, career_ops_payload(group(), shown()));
        EXPECT_EQ(status().ok, row.save_ok);
        EXPECT_EQ(status().text, row.text);
        // substr counts bytes: the check mark takes three in UTF-8 and the exclamation mark one,
        // hence the two lengths.
        EXPECT_EQ(lab::page_status_line(status())->text.substr(0, row.save_ok ? 3 : 1),
                  row.save_ok ? "✓" : "!");
    }
}

TEST_F(CareerOpsTab, TheHubRouteFallsBackForUnknownFocusesAndComboItemsAreFixed) {
    struct Row {
        const char* dev;
        const char* training;
        const char* route;
    };
    // The first row holds known words that go into the route as they are. In the second, "striker"
    // becomes attack and "juggling" becomes dribbling.
    const Row rows[] = {
        {"defense", "pace", "index.html#career?from=studio&focus=defense&flFocus=pace"},
        {"striker", "juggling", "index.html#career?from=studio&focus=attack&flFocus=dribbling"},
    };
    for (const Row& row : rows) {
        config().dev_focus = row.dev;
        config().training_focus = row.training;
        RecordedLink rec;
        EXPECT_EQ(lab::open_column_lab(career_ops_steps(lab()),
                                       career_ops_tab().status, rec.link(), Language::English), row.route);
        // The route given back to the caller and the one sent over the link have to be the same,
        // fallbacks included.
        EXPECT_EQ(rec.routes, (std::vector<std::string>{row.route}));
        EXPECT_EQ(group().dev_focus, row.dev);  // copied as it is; only the route falls back
        EXPECT_EQ(status().text, std::string("[09:05:03] Opened Career Hub: ") + row.route);
    }
    // The temporary recorder lives until the end of this statement, which is long enough for the
    // call; its contents are not needed, as only the status is read afterwards.
    lab::open_column_lab(career_ops_steps(lab()),
                         career_ops_tab().status, RecordedLink{}.link(), Language::Turkish);
    EXPECT_EQ(status().text.rfind("[09:05:03] Kariyer Hub açıldı: index.html#career?", 0), 0u);
    // The combos offer exactly the words the group reads.
    for (const auto& row : jov::kCareerOpsConfigFields) {
        // Fields with another kind of widget are skipped.
        if (row.hint.widget == jov::EditorWidget::kCombo) {
            // devFocus has four words and every other combo five, so a new combo with a different
            // number of words needs its own case here.
            EXPECT_EQ(row.group.read.words.size(), row.name == "devFocus" ? 4u : 5u) << row.name;
        }
    }
}

}  // namespace
}  // namespace quor::editor
