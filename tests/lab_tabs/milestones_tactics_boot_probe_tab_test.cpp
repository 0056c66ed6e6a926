// The milestones, tactics overlay, boot and roster probe tab's actions: the written group that holds numbers to
// its ranges over the config as it is (no action needed) and leaves the director alone, the four weekly drills,
// medical treatments and a short balance, the cadence write and its digest, the payload, send, the route, staging
// and the audit line.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/milestones_tactics_boot_probe_tab.h"
#include "editor/labs/milestones_tactics_boot_probe_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Drives the tab's actions over one director and the workspace record beside it, then reads what
// each action left behind. The usual path is an edit to the director's config, a call to an
// action, and checks on the record, the tab's status line and whatever the recorded link received.
// The config and the record are separate copies, so the tests also pin down which actions carry
// values across and which do not. The expected lines hold the literal time 09:05:03, so they match
// only while the fixture's clock reads that time.
class MilestonesProbeTab : public testing::LabPageTest {
protected:
    // Builds a new handle on each call, yet the tests keep references to `lab().director.config`
    // after the handle is gone. That works only while the handle refers to the fixture's director
    // instead of holding a copy.
    MilestonesProbeLab lab() {
        return MilestonesProbeLab{labs->director<jov::MilestonesTacticsBootProbeDirector>(),
                                  features->jov_workspace.milestones_tactics_boot_probe};
    }
    // The base call is qualified because this class's own `lab()` hides the base's template of the
    // same name.
    MilestonesProbeTabState& tab() { return LabPageTest::lab<labs::MilestonesTacticsBootProbeModule>().tab; }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        return copied_group("milestonesTacticsBootProbe");
    }
};

TEST_F(MilestonesProbeTab, StartsOnTheReadyNote) {
    EXPECT_EQ(tab().status.text, "✓ Hazir — TARIHI 70. ALT SEKME ★ (Wave 115 · 115K+ Sub-1K · 97/97 WASM · 310/310 "
                                 "CTest · 4.187L Port!)");
    // The starting config already counts as the first preset, with no button pressed.
    EXPECT_EQ(milestones_probe_current_preset(lab().director), 0u);
}

// What the group writes is the config as it is when the workspace is written, through the rows' write rules.
TEST_F(MilestonesProbeTab, TheWrittenGroupHoldsNumbersToItsRangesAndLeavesTheDirector) {
    auto& c = lab().director.config;
    // Inputs come first and the expected written values follow in the same order. The last two
    // outputs are floats because the group stores those figures at float precision.
    struct Row {
        int fatigue, balance, depth, ovr, frames, mismatches, ticks;
        double fov, rain;
        int fatigue_out, balance_out, depth_out, ovr_out, frames_out, mismatches_out, ticks_out;
        float fov_out, rain_out;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The first two rows step over both ends of the ranges: fatigue 150 becomes 100 and -4 becomes
    // 0, depth 0 becomes 1 and 101 becomes 100, frames 50 become 128 and 9000 become 7200. The
    // third row lies inside the ranges and passes unchanged. In the last row NaN, which no
    // ordinary comparison would catch, has to come out as the low end: 10 for the field of view
    // and 0 for rain.
    const Row rows[] = {
        {150, 2000000, 0, 120, 50, 20, 120000, 5.0, 1.25, 100, 1000000, 1, 99, 128, 16, 100000, 10.0f, 1.25f},
        {-4, -1, 101, -3, 9000, -2, -5, 120.0, 3.0, 0, 0, 100, 0, 7200, 0, 0, 90.0f, 2.0f},
        {60, 450, 71, 82, 1200, 3, 130, 45.0, 0.35, 60, 450, 71, 82, 1200, 3, 130, 45.0f, 0.35f},
        {28, 450, 71, 82, 1200, 0, 120, nan, nan, 28, 450, 71, 82, 1200, 0, 120, 10.0f, 0.0f},
    };
    for (const Row& row : rows) {
        // The fields are set directly, with no action in between, so the limits seen below can
        // come only from writing the group.
        c.fatigue_pct = row.fatigue;
        c.balance = row.balance;
        c.defensive_depth = row.depth;
        c.player_ovr = row.ovr;
        c.frame_perf_frames = row.frames;
        c.roster_mismatches = row.mismatches;
        c.cadence_ticks = row.ticks;
        c.inspect_fov_deg = row.fov;
        c.rain_intensity = row.rain;
        // A copy, not a reference, so that a change made to the config during the write would
        // show.
        const jov::MilestonesTacticsBootProbeConfig before = c;
        const nlohmann::json s = written_group();
        EXPECT_EQ(s["flFatiguePct"], row.fatigue_out);
        EXPECT_EQ(s["flBalance"], row.balance_out);
        EXPECT_EQ(s["tacticsDefensiveDepth"], row.depth_out);
        EXPECT_EQ(s["tacticsPlayerStat"], row.ovr_out);
        EXPECT_EQ(s["bootFramePerfFrames"], row.frames_out);
        EXPECT_EQ(s["probeRosterMismatches"], row.mismatches_out);
        EXPECT_EQ(s["probeCadenceTicks"], row.ticks_out);
        // The expected float is widened to double before comparing. For 0.35 this matters: 0.35f
        // widened is about 0.34999999, which is not equal to the double 0.35.
        EXPECT_EQ(s["probeInspectFov"].get<double>(), static_cast<double>(row.fov_out));
        EXPECT_EQ(s["probeRainIntensity"].get<double>(), static_cast<double>(row.rain_out));
        // In the first row the config must still say 150 while the group says 100.
        EXPECT_EQ(c.fatigue_pct, before.fatigue_pct);  // the director keeps what it was given
        EXPECT_EQ(c.cadence_ticks, before.cadence_ticks);
    }
    // The payload keeps to the same limit as the group: the config holds 120000 ticks and the text
    // carries 100000. The whole string is compared, so a change in key order or an added key fails
    // here too.
    c.cadence_ticks = 120000;
    EXPECT_EQ(milestones_probe_payload(c),
              R"({"bootRouteMode":"game","flMedicalTreatmentId":"ice_bath","flWeeklyDrillId":"drill_freekick",)"
              R"("presetId":"fl-drill-tactics-boot-ok","probeCadenceTicks":100000,"tacticsFormation":"4-3-3"})");
}

TEST_F(MilestonesProbeTab, FourWeeklyDrillsThenTheWarningWithTheFiguresUnchanged) {
    auto& c = lab().director.config;
    // Starts with no drills done and the stat two below its ceiling, so the run reaches the stat's
    // cap before it reaches the limit on drills.
    c.weekly_drills_done = 0;
    c.xp = 1200;
    c.drill_stat = 97;
    // The stat gains one per drill and stops at 99, so 97 gives 98, 99, 99, 99, while xp keeps
    // rising by 100 each time from 1300 to 1600.
    const int stats[] = {98, 99, 99, 99};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(complete_milestones_drill(lab(), tab()));
        EXPECT_EQ(tab().status.text, "✓ Haftalik idman tamamlandi [09:05:03] xp=" + std::to_string(1300 + 100 * i) +
                                         " stat=" + std::to_string(stats[i]));
    }
    // The fifth call is refused. The xp of 1600 is the 1200 start plus four drills, so the refused
    // call added nothing.
    EXPECT_FALSE(complete_milestones_drill(lab(), tab()));
    EXPECT_FALSE(tab().status.ok);
    EXPECT_EQ(tab().status.text, "! Tum 4 haftalik idman tamamlandi [09:05:03] xp=1600 stat=99");
}

TEST_F(MilestonesProbeTab, ATreatmentIsPaidFromTheBalanceAndAShortBalanceChangesNothing) {
    auto& c = lab().director.config;
    // Cost and reduction are asked of the director, so the test follows its table instead of
    // repeating the numbers.
    const int cost = jov::MilestonesTacticsBootProbeDirector::medical_treatment_cost("ice_bath");
    const int reduction = jov::MilestonesTacticsBootProbeDirector::medical_fatigue_reduction("ice_bath");
    // With a cost of zero the second treatment would still be affordable at balance 0, and the
    // refusal below could not be reached.
    ASSERT_GT(cost, 0);
    // A balance equal to the cost is the boundary: it must be enough, and it leaves exactly $0.
    c.balance = cost;
    c.fatigue_pct = 70;
    EXPECT_TRUE(apply_milestones_treatment(lab(), tab()));
    EXPECT_EQ(tab().status.text, "✓ Medikal tedavi uygulandi [09:05:03] yorgunluk=" +
                                     std::to_string(std::max(0, 70 - reduction)) + "% bakiye=$0");
    EXPECT_EQ(lab().record.balance, 0);
    // Taken after the paid treatment, so the comparison covers the refused call alone, across the
    // whole config.
    const auto before = c;
    EXPECT_FALSE(apply_milestones_treatment(lab(), tab()));
    EXPECT_EQ(c, before);
    // The fatigue figure sits between the two checked ends of the line, so the text before it and
    // after it is matched separately.
    EXPECT_EQ(tab().status.text.rfind("! Yetersiz FL bakiyesi [09:05:03] yorgunluk=", 0), 0u);
    EXPECT_TRUE(tab().status.text.ends_with("% bakiye=$0"));
}

TEST_F(MilestonesProbeTab, TwoCadenceWritesAddTwentyTicksWithOneDigest) {
    // Copied as a number, because a reference would move along with the config and the +20 check
    // would lose its starting point.
    const int start = lab().director.config.cadence_ticks;
    EXPECT_EQ(record_milestones_cadence(lab(), tab()), 0x2a52e5d8u);
    // The first write has already moved the tick count by the time of this one, so an equal digest
    // shows that it does not depend on the running count.
    EXPECT_EQ(record_milestones_cadence(lab(), tab()), 0x2a52e5d8u);
    EXPECT_EQ(lab().director.config.cadence_ticks, start + 20);
    EXPECT_EQ(lab().record.cadence_ticks, start + 20);
    EXPECT_EQ(tab().status.text, "✓ FNV-1a tempo yazimi kaydedildi [09:05:03] ticks=" + std::to_string(start + 20) +
                                     " hash=#2a52e5d8");
}

TEST_F(MilestonesProbeTab, SendOpenStageAndAuditReportTheirLines) {
    RecordedLink rec;
    send_milestones_probe(lab(), tab(), rec.link());
    EXPECT_EQ(tab().status.text, "✓ DUDUDER_IZIVOVEZO_V1.milestonesTacticsBootProbe + apply_milestones_tactics_boot_probe "
                                 "gonderildi [09:05:03]");
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_milestones_tactics_boot_probe");
    // With the save failing the command still goes out, which is why two commands are expected
    // below. Only the end of the status line tells the user that the workspace was not written.
    rec.save_ok = false;
    send_milestones_probe(lab(), tab(), rec.link());
    EXPECT_TRUE(tab().status.text.ends_with("gonderildi [09:05:03] · workspace yazilamadi")) << tab().status.text;
    EXPECT_EQ(rec.commands.size(), 2u);

    press_milestones_probe_preset(lab(), tab(), 3);
    EXPECT_EQ(tab().status.text, "✓ Profil uygulandi [09:05:03] -> tactics-transient-rain-probe");
    EXPECT_EQ(milestones_probe_current_preset(lab().director), 3u);
    // Changed in the director alone. Opening the route has to copy it into the record, which the
    // next check reads.
    lab().director.config.formation = "3-5-2";
    const std::string route = open_milestones_probe(lab(), tab(), rec.link());
    EXPECT_EQ(lab().record.formation, "3-5-2");
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
    EXPECT_EQ(tab().status.text, "✓ Canli rota acildi [09:05:03] -> " + route);

    // A second formation that the record has not seen, so that a copy made by staging would be
    // noticed.
    lab().director.config.formation = "5-3-2";
    // Staging here adds its objects to the scene that is open and must leave the document's
    // template as it was.
    const std::uint8_t template_before = document.current_template;
    EXPECT_EQ(stage_milestones_probe(lab(), tab(), document.scene), 12u);
    EXPECT_EQ(tab().status.text, "✓ 3B WebGPU sahnesi kuruldu [09:05:03] -> JovMilestonesTacticsBootProbe3D (12 nesne)");
    EXPECT_EQ(document.current_template, template_before);
    EXPECT_EQ(lab().record.formation, "3-5-2");  // staging copies nothing

    // Run once directly to get the expected figures, so the audit has to give the same result
    // twice for the same config. Either verdict is accepted: the test is about the line agreeing
    // with the audit, not about the audit passing.
    const auto audit = lab().director.run_audit();
    EXPECT_EQ(audit_milestones_probe(lab(), tab()), audit.all_checks_passed);
    EXPECT_EQ(tab().status.text, std::string(audit.all_checks_passed ? "✓ QUORMTBP1 GECTI" : "! QUORMTBP1 UYARI") +
                                     " [09:05:03] 4187 satir · ovr=" + std::to_string(audit.tactics.effective_overall) +
                                     " · rng=" + std::to_string(audit.probe.rng_samples_recorded));
}

TEST_F(MilestonesProbeTab, ACombosValueOutsideItsItemsShowsTheFirstAndStays) {
    // The three combos come from their rows: a value outside the items shows the first, and the config keeps it.
    auto& c = lab().director.config;
    // None of these three ids is the first item the combos are expected to fall back to. They are
    // set before the page is built, since the page takes its previews from the config at that
    // moment.
    c.weekly_drill_id = "drill_sprint";
    c.medical_treatment_id = "cryo";
    c.formation = "4-1-4-1";
    const lab::LabPage page = LabPageTest::page<labs::MilestonesTacticsBootProbeModule>();
    const std::pair<const char*, const char*> rows[] = {
        {"Haftalik Idman", "drill_freekick"}, {"Medikal Tedavi", "ice_bath"}, {"Taktik Dizilis", "4-3-3"}};
    for (const auto& [label, first] : rows) {
        const auto* combo = lab::testing::find_control<lab::PageCombo>(page, label);
        // Stops the test on a missing control, since the lines below dereference the pointer.
        ASSERT_NE(combo, nullptr) << label;
        EXPECT_EQ(combo->preview, first) << label;
        EXPECT_EQ(combo->selected, std::optional<std::size_t>(0)) << label;
    }
    // Building the page must not write the displayed fallback back, or merely looking at the tab
    // would change the config.
    EXPECT_EQ(c.weekly_drill_id, "drill_sprint");
    EXPECT_EQ(c.medical_treatment_id, "cryo");
    EXPECT_EQ(c.formation, "4-1-4-1");
}

}  // namespace
}  // namespace quor::editor
