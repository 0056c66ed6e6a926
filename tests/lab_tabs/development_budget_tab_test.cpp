// The development and GPU budget tab's rules: the club's inputs and the coach profile, the rate estimate's input,
// the held selection, the texts, focus and intensity, the camp, the matches and the concern, the LOD bias, the audit's
// aspect, grade and lines, the payload, the push and the two screens.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "editor/lab_tabs/development_budget_tab.h"
#include "engine/assets/asset_registry.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/workspace_groups/development_budget_record.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using jov::ConcernActionKind;
using jov::MatchOutcomeKind;

/// Whether the text is well-formed UTF-8 (no sequence cut short).
bool whole_utf8(const std::string& text) {
    // The index steps from one lead byte to the next, so each pass starts at the first byte of a
    // sequence. An empty text skips the loop and counts as whole.
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain char may be signed, and a negative byte would shift to a negative number and match
        // none of the patterns below.
        const auto c = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the sequence length. For "ş" (0xC5 0x9F), 0xC5 >> 5
        // is 6, so n is 2. A stray continuation byte such as 0x9F matches no pattern and gives 0.
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // This has to come before the inner loop: it keeps text[i + k] inside the string, and
        // refusing n == 0 keeps the outer loop from standing still on a bad lead byte.
        if (n == 0 || i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        // Skips the continuation bytes just checked; 0x9F passed because 0x9F >> 6 is 2.
        i += n;
    }
    return true;
}

// Holds the state that the tab's functions work on. gtest builds a new fixture object for each
// test, so hires, camps and settings do not carry over from one test to the next.
class DevelopmentTab : public testing::LabPageTest {
protected:
    // Empties the individual development coach role by firing until the director reports nobody
    // left to fire. The tests can then rely on a count of zero, and on exactly one after a single
    // hire, whatever staff the club starts with.
    DevelopmentTab() {
        while (club.fire_last_in_role("individual-development-coach")) {
        }
    }
    // Built anew at each call, yet it refers to the members below: what a tab function changes
    // through it shows up in dev, snapshot and render, which is how the tests read results.
    DevelopmentLab lab() { return DevelopmentLab{dev, club, snapshot, render}; }

    jov::PlayerDevelopmentDirector dev;
    jov::ClubManagementDirector club;
    jov::PlayerDevelopmentWorkspaceSnapshot snapshot;
    RenderSettings render;
};

TEST_F(DevelopmentTab, TheCoachIsTheHeadCoachUntilAnIndividualDevelopmentCoachIsHired) {
    // The role hangs on the coach count alone, while the temperament passes through unchanged,
    // even when empty.
    struct Row {
        int coaches;
        const char* temperament;
        const char* role;
    };
    // A count above zero picks the specialist role and further coaches add nothing: 3 gives the
    // same rating and multiplier as 1. A negative count falls back to the head coach like zero.
    const Row rows[] = {{0, "mentor", "head-coach"},
                        {1, "specialist", "individual-development-coach"},
                        {3, "disciplinarian", "individual-development-coach"},
                        {-1, "", "head-coach"}};
    for (const Row& row : rows) {
        const jov::DevCoachProfile coach = development_coach_profile(row.coaches, row.temperament);
        EXPECT_EQ(coach.role_id, row.role) << row.coaches;
        EXPECT_EQ(coach.rating, 78);
        EXPECT_DOUBLE_EQ(coach.development_multiplier, 1.06);
        EXPECT_EQ(coach.temperament, row.temperament);
        EXPECT_DOUBLE_EQ(coach.psych_influence, 0.74);
        EXPECT_DOUBLE_EQ(coach.loyalty_anchor, 78.0);
    }
    // Checked before the hire, so the count of 1 below can come from that hire alone.
    EXPECT_EQ(development_club_inputs(club).development_coaches, 0);
    ASSERT_TRUE(club.hire_staff("individual-development-coach", 80, 2));
    const DevelopmentClubInputs in = development_club_inputs(club);
    EXPECT_EQ(in.development_coaches, 1);
    // Compared with the club's own sum instead of a literal, so the test holds the mapping of
    // effect names to fields and not the size of the bonuses.
    EXPECT_DOUBLE_EQ(in.development_bonus, club.aggregated_effect_bonus("playerDevelopment"));
    EXPECT_DOUBLE_EQ(in.recovery_bonus, club.aggregated_effect_bonus("injuryRecovery"));
}

TEST_F(DevelopmentTab, TheRateInputTakesThePlayerTheGroupsFacilitiesTheBonusAndTheCoach) {
    const jov::SquadDevelopmentSlot& s = dev.slots[1];
    // The two facilities are given opposite values, so an input that swapped them would fail the
    // checks below.
    snapshot.has_training_ground = false;
    snapshot.has_gym = true;
    const jov::DevCoachProfile coach = development_coach_profile(1, "specialist");
    const jov::DailyDevelopmentRateInput in = development_rate_input(s, snapshot, 0.12, coach);
    EXPECT_EQ(in.player_id, s.id);
    EXPECT_EQ(in.age, s.age);
    EXPECT_EQ(in.current_overall, s.current_overall);
    EXPECT_EQ(in.potential_overall, s.potential_overall);
    // Nothing passed to the call sets this flag; the function turns training on itself, as it does
    // with coach_assigned below.
    EXPECT_TRUE(in.training_enabled);
    EXPECT_EQ(in.focus, s.focus);
    EXPECT_EQ(in.progress, s.progress);
    EXPECT_EQ(in.intensity, s.intensity);
    EXPECT_EQ(in.physical.fitness, s.physical.fitness);
    EXPECT_EQ(in.physical.fatigue, s.physical.fatigue);
    EXPECT_EQ(in.physical.sharpness, s.physical.sharpness);
    EXPECT_EQ(in.psych.confidence, s.psych.confidence);
    EXPECT_EQ(in.psych.stress, s.psych.stress);
    EXPECT_EQ(in.psych.loyalty, s.psych.loyalty);
    EXPECT_FALSE(in.training_ground);
    EXPECT_TRUE(in.gym);
    EXPECT_DOUBLE_EQ(in.development_bonus, 0.12);
    EXPECT_TRUE(in.coach_assigned);
    EXPECT_EQ(in.coach.role_id, "individual-development-coach");
    EXPECT_EQ(in.coach.temperament, "specialist");
}

TEST_F(DevelopmentTab, TheSelectionIsHeldToTheSquad) {
    // The selection is signed and the squad size unsigned, so the order of clamping and converting
    // matters: -2 turned unsigned first would become huge and land on the last player instead of
    // 0.
    struct Row {
        std::int32_t selection;
        std::size_t squad;
        std::int32_t held;
    };
    // The held index stays within 0 and squad - 1, so 9 in a squad of 2 becomes 1. An empty squad
    // has no last index and gives 0, so a caller must still check the squad before using the
    // result as an index.
    const Row rows[] = {{0, 4, 0},  {3, 4, 3},  {4, 4, 3},  {9, 2, 1},  {-2, 4, 0},
                        {0, 1, 0},  {5, 1, 0},  {7, 0, 0},  {std::numeric_limits<std::int32_t>::max(), 4, 3},
                        {std::numeric_limits<std::int32_t>::min(), 4, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(held_development_selection(row.selection, row.squad), row.held) << row.selection << " of " << row.squad;
}

TEST_F(DevelopmentTab, TextsInBothLanguages) {
    EXPECT_EQ(development_header(dev, Language::English), "1. Player Development & Sports Science (0 days · +0 OVR)");
    // The header's two numbers come straight from these fields: days_simulated is the day count
    // and total_breakthroughs is the figure shown as "+3 OVR".
    dev.days_simulated = 28;
    dev.total_breakthroughs = 3;
    EXPECT_EQ(development_header(dev, Language::Turkish), "1. Futbolcu Gelişim & Spor Bilimi (28 gün · +3 OVR)");

    // A copy, so the edits below leave the director's own squad as it was.
    jov::SquadDevelopmentSlot s = dev.slots[0];
    s.display_name = "Ayaz (19)";
    s.last_developed_stat = "dribbling";
    struct Stage {
        int breakthroughs;
        const char* en;
        const char* tr;
    };
    // One sample count for each stage name. The stage follows the player's own breakthroughs, not
    // the director's total set above.
    const Stage stages[] = {{0, "Foundation", "Temel"},
                            {1, "Development", "Gelişim"},
                            {3, "Consolidation", "Pekiştirme"},
                            {6, "Mastery", "Ustalık"}};
    for (const Stage& st : stages) {
        s.breakthroughs = st.breakthroughs;
        EXPECT_EQ(development_player_line(s, Language::English),
                  std::string("Ayaz (19) · OVR 75 / 89 (") + st.en + ") · Last Stat: dribbling");
        EXPECT_EQ(development_player_line(s, Language::Turkish),
                  std::string("Ayaz (19) · OVR 75 / 89 (") + st.tr + ") · Son Gelişen: dribbling");
    }
    // The part from "##" on is the button's id and carries the index, so two players with the same
    // name and ratings still get different labels.
    EXPECT_EQ(development_player_button_label(s, 0), "Ayaz (19) [75/89]##DevPl0");

    // The percentage is rounded to one decimal and the daily rate to two, so 1.234 shows as +1.23.
    EXPECT_EQ(development_rate_overlay(46.0, jov::DailyDevelopmentRate{1.234, 44}, Language::English), "46.0% (+1.23/g · ~44 d)");
    // Two edges at once: 99.95 rounds up to 100.0%, and a negative day estimate is shown as 0
    // instead of -1.
    EXPECT_EQ(development_rate_overlay(99.95, jov::DailyDevelopmentRate{0.0, -1}, Language::Turkish), "100.0% (+0.00/g · ~0 gün)");

    // The initialiser order is fitness, fatigue, sharpness, but the line prints sharpness before
    // fatigue; three different numbers make a mix-up visible. The psych values run confidence,
    // stress, loyalty, as printed.
    s.physical = {81, 20, 78};
    s.psych = {72, 26, 70};
    EXPECT_EQ(development_wellbeing_line(s, Language::English),
              "Fitness: 81 · Sharp: 78 · Fatigue: 20 | Conf: 72 · Stress: 26 · Loyalty: 70");
    EXPECT_EQ(development_wellbeing_line(s, Language::Turkish),
              "Kondisyon: 81 · Keskinlik: 78 · Yorgunluk: 20 | Özgüven: 72 · Stres: 26 · Sadakat: 70");
}

TEST_F(DevelopmentTab, ALongNameIsShortenedSoThePlayerButtonKeepsItsIdWholeAndItsTextWhole) {
    jov::SquadDevelopmentSlot s = dev.slots[0];
    std::string name;
    for (int i = 0; i < 40; ++i) name += "ş";  // 80 bytes of two-byte letters
    // The leading "x" shifts the two-byte letters by one byte, so a cut at a fixed byte offset
    // would split a letter in one of the first two names. The last name has one-byte letters and
    // can be cut anywhere.
    for (const std::string& n : {name, "x" + name, std::string(100, 'a')}) {
        s.display_name = n;
        // One and two digits change the tail's length and with it the room for the name. "
        // [75/89]##DevPl3" takes 16 bytes and leaves 47 of 63, while index 12 leaves 46. With 47
        // bytes, 23 whole "ş" fit in 46 and the odd byte must stay unused.
        for (const std::size_t index : {std::size_t{3}, std::size_t{12}}) {
            const std::string label = development_player_button_label(s, index);
            // The limit counts bytes, not letters, and covers the id tail as well as the visible
            // text.
            EXPECT_LE(label.size(), 63u);
            const std::string tail = " [75/89]##DevPl" + std::to_string(index);
            // The tail must survive in full, so the shortening has to come out of the name.
            // Cutting the finished label at its end would lose the index that tells the buttons
            // apart.
            EXPECT_EQ(label.substr(label.size() - tail.size()), tail) << label;
            EXPECT_TRUE(whole_utf8(label)) << label;
        }
    }
}

TEST_F(DevelopmentTab, FocusAndIntensityButtonsSetThePlayerAndTheGroup) {
    // The position in these lists must match the enum values, since the loop casts the same v to
    // the enum for the player and uses it here for the group's text id.
    const char* focus_ids[] = {"attack", "defense", "physical", "goalkeeper"};
    const char* intensity_ids[] = {"rest", "light", "balanced", "intense"};
    for (int v = 0; v < 4; ++v) {
        press_development_focus(lab(), 2, v);
        // One press writes two places: the chosen player's slot takes the enum and the shared
        // snapshot takes the id string.
        EXPECT_EQ(dev.slots[2].focus, static_cast<jov::DevelopmentFocus>(v));
        EXPECT_EQ(snapshot.focus, focus_ids[v]);
        press_development_intensity(lab(), 2, v);
        EXPECT_EQ(dev.slots[2].intensity, static_cast<jov::TrainingIntensity>(v));
        EXPECT_EQ(snapshot.intensity, intensity_ids[v]);
    }
    // The loop ended on value 3, so a press that leaked to the whole squad would have left player
    // 0 on the goalkeeper focus.
    EXPECT_EQ(dev.slots[0].focus, jov::DevelopmentFocus::Attack);  // only the chosen player
    // A player past the squad changes nothing.
    const jov::PlayerDevelopmentWorkspaceSnapshot before = snapshot;
    // The snapshot still holds "goalkeeper" and "intense" from the loop, so value 0 would show as
    // a change if the index were checked after the group is written.
    press_development_focus(lab(), 9, 0);
    press_development_intensity(lab(), 9, 0);
    EXPECT_EQ(snapshot, before);
}

TEST_F(DevelopmentTab, TheCampAdvancesFourteenDaysWithTheGroupsFacilitiesTheCoachAndTheBonuses) {
    // Brings the coach count to 1, which is why the twin below is given the specialist profile and
    // not the head coach.
    ASSERT_TRUE(club.hire_staff("individual-development-coach", 80, 2));
    snapshot.has_training_ground = false;
    snapshot.has_gym = true;
    snapshot.coach_temperament = "specialist";
    // Read after the hire, so the bonuses include the new coach, as the camp itself will see them.
    const DevelopmentClubInputs in = development_club_inputs(club);
    // A second director from the same default state serves as the reference. It is driven directly
    // while dev goes through the tab, so equal results show that the tab passes the right
    // arguments.
    jov::PlayerDevelopmentDirector twin;
    // Neither director is reset between presses, so the camps add up and dev reaches 14, 28 and 42
    // days.
    for (int press = 1; press <= 3; ++press) {
        const int expected = twin.advance_training_days(14, false, true, development_coach_profile(1, "specialist"),
                                                        in.development_bonus, in.recovery_bonus);
        const lab::LabStatus status = run_development_camp(lab(), Language::English);
        EXPECT_TRUE(status.ok);
        EXPECT_EQ(status.text, "✓ Simulated +14d camp · Breakthroughs: " + std::to_string(expected) + " (09:05:03)");
        EXPECT_EQ(dev.days_simulated, 14 * press);
        // A hard stop, because the loop below indexes both squads with the same i.
        ASSERT_EQ(dev.slots.size(), twin.slots.size());
        for (std::size_t i = 0; i < dev.slots.size(); ++i) {
            EXPECT_EQ(dev.slots[i].progress, twin.slots[i].progress) << i;
            EXPECT_EQ(dev.slots[i].current_overall, twin.slots[i].current_overall) << i;
            EXPECT_EQ(dev.slots[i].physical.fatigue, twin.slots[i].physical.fatigue) << i;
        }
    }
    // rfind with position 0 tests only how the text begins. The twin is not advanced for this
    // fourth camp, so there is no expected breakthrough count to compare.
    EXPECT_EQ(run_development_camp(lab(), Language::Turkish).text.rfind("✓ +14 gün idman simüle edildi · +OVR atılımı: ", 0), 0u);
    // A squad that cannot grow reports no breakthrough.
    for (jov::SquadDevelopmentSlot& s : dev.slots) s.potential_overall = s.current_overall;
    // With potential equal to current overall no player has room to grow. The camp still runs and
    // reports success with a count of 0.
    EXPECT_EQ(run_development_camp(lab(), Language::English).text, "✓ Simulated +14d camp · Breakthroughs: 0 (09:05:03)");
}

TEST_F(DevelopmentTab, MatchesApplyNinetyMinutesToTheChosenPlayer) {
    struct Row {
        MatchOutcomeKind outcome;
        bool turkish;
        const char* text;
    };
    const Row rows[] = {{MatchOutcomeKind::Win, false, "✓ Applied 90' Win deltas (09:05:03)"},
                        {MatchOutcomeKind::Loss, false, "✓ Applied 90' Loss deltas (09:05:03)"},
                        {MatchOutcomeKind::Win, true, "✓ 90' galibiyet etkisi uygulandı (09:05:03)"},
                        {MatchOutcomeKind::Loss, true, "✓ 90' mağlubiyet etkisi uygulandı (09:05:03)"}};
    // Declared outside the loop and never reset, like dev, so the win, loss, win and loss build up
    // on both sides and each comparison covers the matches so far.
    jov::PlayerDevelopmentDirector twin;
    for (const Row& row : rows) {
        // The 90.0 is the minutes played, which the tab's function does not take as an argument
        // and has to supply itself.
        twin.apply_match_result_to_player(1, row.outcome, 90.0);
        const lab::LabStatus status = apply_development_match(lab(), 1, row.outcome, language_of(row.turkish));
        EXPECT_TRUE(status.ok);
        EXPECT_EQ(status.text, row.text);
        EXPECT_EQ(dev.slots[1].psych.confidence, twin.slots[1].psych.confidence);
        EXPECT_EQ(dev.slots[1].physical.fatigue, twin.slots[1].physical.fatigue);
        EXPECT_EQ(dev.slots[0].psych.confidence, twin.slots[0].psych.confidence);  // the others untouched
    }
}

TEST_F(DevelopmentTab, TheConcernButtonsReportTheDirectorsOutcomeAndRejectTurnsTheStatusRed) {
    // The flag ok belongs to the action, not to whether the call worked: Reject settles the
    // concern like the others but returns false.
    struct Row {
        ConcernActionKind action;
        bool turkish;
        bool ok;
        const char* opening;
    };
    const Row rows[] = {{ConcernActionKind::Protect, false, true, "✓ Protected player: "},
                        {ConcernActionKind::Monitor, false, true, "✓ Monitoring player: "},
                        {ConcernActionKind::Reject, false, false, "⚠ Rejected concern: "},
                        {ConcernActionKind::Protect, true, true, "✓ Koruyucu program uygulandı: "},
                        {ConcernActionKind::Monitor, true, true, "✓ İzleme kararı verildi: "},
                        {ConcernActionKind::Reject, true, false, "⚠ Talep reddedildi: "}};
    for (const Row& row : rows) {
        // Resolving clears the concern, so each row needs the default squad back; it also puts dev
        // level with the new twin.
        dev.reset_default_squad();
        jov::PlayerDevelopmentDirector twin;
        ASSERT_TRUE(dev.slots[1].workload_concern);
        // The outcome is taken from the twin, since asking dev for it would use up the concern
        // before the tab's call.
        const std::string outcome = twin.resolve_workload_concern(1, row.action);
        const lab::LabStatus status = resolve_development_concern(lab(), 1, row.action, language_of(row.turkish));
        EXPECT_EQ(status.ok, row.ok);
        EXPECT_EQ(status.text, row.opening + outcome + " (09:05:03)");
        EXPECT_FALSE(dev.slots[1].workload_concern);  // resolved: the buttons go away
    }
    // Index 7 is past the squad. The director's answer "invalid" goes into the text as it comes,
    // and the opening still follows the action.
    EXPECT_EQ(resolve_development_concern(lab(), 7, ConcernActionKind::Protect, Language::English).text,
              "✓ Protected player: invalid (09:05:03)");
}

TEST_F(DevelopmentTab, TheAuditUsesSixteenNinthsWhileTheHeightIsZeroAndGradeCIsNotOk) {
    struct Aspect {
        std::uint32_t width, height;
        float aspect;
    };
    // The fallback depends on the height, the divisor: 1920 by 0 gives 16/9, while 0 by 600 is an
    // ordinary division and gives 0.
    const Aspect aspects[] = {{0, 0, 1.7777778f}, {1920, 0, 1.7777778f}, {1920, 1080, 1920.0f / 1080.0f},
                              {800, 600, 800.0f / 600.0f}, {0, 600, 0.0f}};
    for (const Aspect& a : aspects) EXPECT_FLOAT_EQ(render_budget_aspect(a.width, a.height), a.aspect);

    const AssetRegistry assets = AssetRegistry::with_builtin_primitives();
    const ViewportCamera camera;
    // Empty until the first audit; the audit stores its report here through the target, and a
    // later one overwrites it.
    std::optional<RenderBudgetReport> last;
    Scene scene;
    // The target refers to the scene and to last, so the batch added further down is seen by the
    // second audit without building a new target.
    const RenderBudgetTarget target{scene, assets, camera, DVec3{}, last};
    lab::LabStatus status = audit_render_budget_3d(target, render, Language::English);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->grade, 'S');
    EXPECT_TRUE(status.ok);
    EXPECT_EQ(status.text, "✓ Render Budget [S]: 0 draws · 0 tris · 0 culled · 0 LOD saved (09:05:03)");

    // 30000 instanced cubes: 360000 triangles, grade C; the text still opens with "✓".
    InstanceBatch crowd;
    crowd.name = "crowd";
    // The id has to name a mesh in the registry, here one of the built-in primitives, whose 12
    // triangles give 30000 x 12 = 360000.
    crowd.mesh_id = "cube";
    crowd.items.resize(30000);
    scene.instance_batches.push_back(crowd);
    status = audit_render_budget_3d(target, render, Language::Turkish);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->grade, 'C');  // the new audit replaced the first
    // The grade decides the flag and not the wording, so code that needs the verdict must read ok
    // and not look for the tick.
    EXPECT_FALSE(status.ok);
    // The counts come from the report, so the test holds the format without fixing how draws are
    // estimated. The casts match %zu, which expects a size_t in a variable argument list.
    EXPECT_EQ(status.text, lab::format_text("✓ Render Bütçesi [C]: %zu draw · %zu üçgen · 0 elendi · 0 LOD tasarrufu "
                                            "(09:05:03)",
                                            static_cast<std::size_t>(last->estimated_draw_calls),
                                            static_cast<std::size_t>(last->estimated_triangles)));
}

TEST_F(DevelopmentTab, TheAuditLinesTakeTheGradesColour) {
    RenderBudgetReport r;
    r.total_mesh_entities = 9, r.visible_entities = 7, r.culled_entities = 2, r.instanced_objects = 40;
    r.lod0 = 4, r.lod1 = 2, r.lod2 = 1, r.estimated_draw_calls = 12, r.estimated_triangles = 5000;
    // The memory is kept in KB and shown in MB: 17000 / 1024 is 16.60, printed as 16.6.
    r.tris_saved_by_lod = 656, r.estimated_vram_kb = 17000;
    struct Row {
        char grade;
        lab::LabColour colour;
    };
    // A grade outside S, A and B, such as '?', gets the same red as C, so an unknown grade does
    // not look like a good one.
    const Row rows[] = {{'S', {0.28f, 0.96f, 0.66f, 1.0f}},
                        {'A', {0.34f, 0.84f, 1.0f, 1.0f}},
                        {'B', {0.98f, 0.80f, 0.30f, 1.0f}},
                        {'C', {1.0f, 0.42f, 0.42f, 1.0f}},
                        {'?', {1.0f, 0.42f, 0.42f, 1.0f}}};
    for (const Row& row : rows) {
        r.grade = row.grade;
        const std::vector<RenderBudgetLine> lines = render_budget_lines(r, Language::English);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].text, std::string("GPU Budget Grade: ") + row.grade + "  |  Draw Calls: 12  |  Triangles: 5000");
        EXPECT_EQ(lines[0].colour, row.colour);
    }
    // The grade is still '?' from the last row, which is why the Turkish first line below shows
    // it.
    const std::vector<RenderBudgetLine> en = render_budget_lines(r, Language::English);
    EXPECT_EQ(en[1].text, "Visible: 7 / 9 · Frustum Culled: 2 · GPU Instanced: 40");
    // Only the grade line is coloured here; the counts carry no colour, and the last line is
    // marked dim instead.
    EXPECT_FALSE(en[1].colour.has_value());
    EXPECT_EQ(en[2].text, "LOD0: 4 · LOD1: 2 · LOD2: 1 · LOD Tris Saved: 656 · VRAM ~16.6 MB");
    EXPECT_TRUE(en[2].dim);
    const std::vector<RenderBudgetLine> tr = render_budget_lines(r, Language::Turkish);
    EXPECT_EQ(tr[0].text, "GPU Bütçe Notu: ?  |  Draw Calls: 12  |  Triangles: 5000");  // the same format in Turkish
    EXPECT_EQ(tr[1].text, "Görünür: 7 / 9 · Frustum Elenen: 2 · GPU Instance: 40");
    EXPECT_EQ(tr[2].text, "LOD0: 4 · LOD1: 2 · LOD2: 1 · LOD Tasarrufu: 656 · VRAM ~16.6 MB");
}

TEST_F(DevelopmentTab, ThePayloadListsItsSevenKeysSortedWithTheBiasWidened) {
    snapshot.render_lod_bias = 1.35f;
    // The float nearest to 1.35 is slightly larger, and widening it to double makes the extra
    // digits visible. The remaining values are the snapshot's defaults, so changing a default
    // changes this text.
    EXPECT_EQ(player_development_payload(snapshot),
              "{\"coachTemperament\":\"mentor\",\"focus\":\"attack\",\"hasGym\":false,\"hasTrainingGround\":true,"
              "\"intensity\":\"balanced\",\"renderLodBias\":1.350000023841858,\"targetScreen\":\"training\"}");
    snapshot.render_lod_bias = std::numeric_limits<float>::quiet_NaN();
    // JSON has no NaN, so the payload writes 1.0 in its place. The comma in the pattern marks the
    // end of the number, so 1.05 would not match.
    EXPECT_NE(player_development_payload(snapshot).find("\"renderLodBias\":1.0,"), std::string::npos)
        << player_development_payload(snapshot);
}

TEST_F(DevelopmentTab, ThePushTakesTheRenderersBiasFirstAndQueuesWhateverTheSaveDid) {
    struct Row {
        bool save_ok;
        bool turkish;
        bool ok;
        const char* text;
    };
    const Row rows[] = {{true, false, true, "✓ Pushed development & LOD live (rev 4 · 09:05:03)"},
                        {true, true, true, "✓ Oyuncu gelişim & LOD planı gönderildi (rev 4 · 09:05:03)"},
                        {false, false, false, "✗ Workspace write failed"},
                        {false, true, false, "✗ Çalışma alanı yazılamadı"}};
    // The bias moves with each row (0.4, 0.9, 1.4, 1.9), so a value left from the row before
    // cannot pass for a fresh copy.
    float bias = 0.4f;
    for (const Row& row : rows) {
        // A new recorder for each row, so the counts below belong to a single push.
        testing::RecordedLink rec;
        rec.save_ok = row.save_ok;
        render.lod_bias = bias;
        bias += 0.5f;
        // The lambda supplies the revision number; its 4 appears in the success texts and is left
        // out when the save fails.
        const lab::LabStatus status = push_player_development(lab(), rec.link(), [] { return 4u; }, language_of(row.turkish));
        EXPECT_EQ(status.ok, row.ok);
        EXPECT_EQ(status.text, row.text);
        EXPECT_EQ(snapshot.render_lod_bias, render.lod_bias);
        EXPECT_EQ(rec.saves, 1);
        // Holds for the failed saves too: a false ok does not mean that nothing was queued. The
        // hard stop guards the access to commands[0].
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_player_development");
        // The snapshot already has the new bias here, so equality shows that the payload was built
        // after the bias was copied and not before.
        EXPECT_EQ(rec.commands[0].second, player_development_payload(snapshot));
    }
    // The slider's change reaches the group at once.
    render.lod_bias = 2.2f;
    // Copies the bias into the snapshot without a link, so this path neither saves nor queues a
    // command.
    store_render_lod_bias(lab());
    EXPECT_EQ(snapshot.render_lod_bias, 2.2f);
}

TEST_F(DevelopmentTab, TheScreensSaveQueueTheLiteralScreenAndOpenTheRoute) {
    struct Row {
        const char* screen;
        bool turkish;
        const char* route;
        const char* text;
    };
    const Row rows[] = {
        {"training", false, "index.html#career-training",
         "✓ Opened Career Training: index.html#career-training (09:05:03)"},
        {"development", false, "index.html#career-development",
         "✓ Opened Development: index.html#career-development (09:05:03)"},
        {"training", true, "index.html#career-training", "✓ Kariyer Antrenman açıldı: index.html#career-training (09:05:03)"},
        {"development", true, "index.html#career-development",
         "✓ Gelişim ekranı açıldı: index.html#career-development (09:05:03)"}};
    for (const Row& row : rows) {
        testing::RecordedLink rec;
        rec.save_ok = false;  // the screens open whatever the save did
        const lab::LabStatus status = open_training_screen(lab(), rec.link(), row.screen, language_of(row.turkish));
        EXPECT_TRUE(status.ok);
        EXPECT_EQ(status.text, row.text);
        // The chosen screen stays in the group, so a later full payload carries it as
        // targetScreen.
        EXPECT_EQ(snapshot.target_screen, row.screen);
        EXPECT_EQ(rec.saves, 1);
        ASSERT_EQ(rec.commands.size(), 1u);
        // This command sends a single key, not the seven-key payload of the push.
        EXPECT_EQ(rec.commands[0],
                  (std::pair<std::string, std::string>{"open_training_screen",
                                                       std::string("{\"targetScreen\":\"") + row.screen + "\"}"}));
        // Comparing the whole list also shows that the route was opened exactly once, even though
        // the save failed.
        EXPECT_EQ(rec.routes, std::vector<std::string>{row.route});
    }
}

}  // namespace
}  // namespace quor::editor
