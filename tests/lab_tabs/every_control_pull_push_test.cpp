// "Every setting back as given", from the page: every control of every registered lab's page (check boxes, sliders,
// combos, number and text fields, colours, radio buttons, selectable rows and table rows, the preset buttons) moved
// to another value its control allows, the lab's push pressed, the pushed document pulled into a fresh studio, the
// page built there and pushed again. Each control shows what it showed before the push, and the second push writes
// the document the first wrote, unless its page marks it as not read back (a value the pull does not take back, one the
// group does not keep, or one of which it keeps only what the director computes from it: then moving it changes the
// file), or it is the lab's own view of its work, kept for the life of the process and never saved; and a control its
// page marks does not come back. What the director computes from settings that all came back is computed the same
// again, and the file the pulled studio wrote, pulled and pushed twice more, keeps its bytes (but the revision each
// push raises). From the file: every key of every lab's group edited alone, pulled and pushed by the lab, comes back
// as its row says (as given, derived from its named source, or not, where the director computes it or it is not kept).
// The studio, the sweeps and the file's edits are in tests/lab_tabs/every_control_sweep.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/labs/calendar_replay_lab.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/manager_discipline_lab.h"
#include "editor/labs/match_broadcast_lab.h"
#include "editor/labs/match_loop_lab_pause_lab.h"
#include "editor/labs/player_motor_perf_lab.h"
#include "editor/labs/sound_stadium_mud_pet_lab.h"
#include "editor/labs/trophies_finances_friendly_media_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "tests/editor/editor_test_home.h"
#include "tests/lab_tabs/every_control_sweep.h"
#include "tests/lab_tabs/lab_refs.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing::sweep {
namespace {

using nlohmann::json;

// Every control of every lab's page, moved alone, pushed, pulled into a fresh studio, shown and pushed again: it
// shows what it showed before the push, and the second push writes what the first wrote, unless the control never
// reached the file (the lab's own view), its leaf's row says why not, or it is declared above.
TEST(EveryControlPullPush, EveryControlOfEveryLabComesBackOnThePageAndInTheFile) {
    (void)testing::test_home();
    Studio scratch;
    std::size_t labs = 0, controls = 0, moved = 0, faults = 0, not_saved = 0, declared = 0;
    std::set<std::string> leaves;
    for (const LabRef& ref : lab_refs()) {
        const LabSweep r = sweep_lab(ref, scratch);
        ++labs;
        controls += r.controls;
        moved += r.moved;
        not_saved += r.not_saved.size();
        declared += r.declared.size();
        leaves.insert(r.declared_leaves.begin(), r.declared_leaves.end());
        for (const std::string& f : r.page_faults)
            if (++faults <= 400) ADD_FAILURE() << r.lab << ": page: " << f;
        for (const std::string& f : r.file_faults)
            if (++faults <= 400) ADD_FAILURE() << r.lab << ": file: " << f;
        for (const std::string& s : r.stale)
            ADD_FAILURE() << r.lab << ": " << s << " is marked as not read back, but it comes back";
        if (std::getenv("QUOR_SWEEP_REPORT") != nullptr) {
            for (const std::string& d : r.declared) std::printf("declared  %s: %s\n", r.lab.c_str(), d.c_str());
            for (const std::string& n : r.not_saved) std::printf("not saved %s: %s\n", r.lab.c_str(), n.c_str());
        }
    }
    if (std::getenv("QUOR_SWEEP_REPORT") != nullptr)
        for (const std::string& l : leaves) std::printf("row says  %s\n", l.c_str());
    EXPECT_EQ(faults, 0u);
    EXPECT_EQ(labs, kLabCount);  // every registered lab builds its page and is swept
    EXPECT_GT(moved, 600u) << controls;
    std::printf("swept %zu labs, %zu controls, %zu moved: %zu declared, %zu never saved, %zu leaves their rows declare\n",
                labs, controls, moved, declared, not_saved, leaves.size());
}

// Every key of every lab's group, edited alone in the file, pulled and pushed by the lab: it comes back as the file
// gave it, as its source gives it, or as the director computes it, as its row says.
TEST(EveryControlPullPush, EveryKeyOfEveryLabsGroupEditedInTheFileComesBackAsItsRowSays) {
    (void)testing::test_home();
    std::size_t labs = 0, edited = 0, faults = 0;
    std::vector<std::string> unchanged;
    for (const LabRef& ref : lab_refs()) {
        if (ref.group.empty()) continue;
        ++labs;
        for (const std::string& f : edited_key_faults(ref, edited, unchanged))
            if (++faults <= 300) ADD_FAILURE() << ref.name << ": " << f;
    }
    EXPECT_EQ(faults, 0u);
    EXPECT_EQ(labs, workspace_lab_rows().size());  // every lab whose group the pull gives its director
    EXPECT_GT(edited, 700u);
    for (const std::string& u : unchanged) std::printf("no other value: %s\n", u.c_str());
    std::printf("edited %zu keys of %zu labs' groups\n", edited, labs);
}

/// One control of one lab, moved alone: the first control whose key starts with `key`, what its page shows once
/// moved, and the leaf of the file that must hold the value.
struct OneControl {
    std::string key;
    std::string shown;
    std::string group;
    std::string leaf;
    json value;
};

void expect_back_as_given(const LabRef& ref, const OneControl& want) {
    SCOPED_TRACE(std::string(ref.name) + ": " + want.key);
    Studio scratch;
    const std::optional<std::string> sync = push_button(ref, scratch);
    ASSERT_TRUE(sync.has_value());
    Studio a0;
    const std::vector<Control> controls = page_controls(a0.page(ref));
    const auto c = std::find_if(controls.begin(), controls.end(),
                                [&](const Control& k) { return k.key().rfind(want.key, 0) == 0; });
    ASSERT_NE(c, controls.end());
    push(ref, a0, sync);
    ASSERT_TRUE(a0.pushed.has_value());
    const ControlRound round = round_of(ref, *c, sync, *a0.pushed);
    ASSERT_TRUE(round.moved);
    EXPECT_TRUE(round.reached_the_file);
    EXPECT_EQ(round.before, want.shown);
    EXPECT_EQ(round.after, want.shown) << "the page after the pull";
    EXPECT_EQ(round.written[want.group][want.leaf], want.value) << "the file";
    for (const std::string& leaf : round.leaves) EXPECT_NE(why_a_leaf_may_differ(leaf), nullptr) << leaf;
}

// The controls the sweep once found going back on a pull, each moved alone: the trophies lab's finances lock and
// wait (the pull takes every row of its record), the match loop's frame cap (it offers only the caps the group
// keeps), the manager lab's owner lock (its box shows the director's lock) and the calendar lab's replay speed (both
// groups that name the recorder's speed hold it, so the pull's later step gives it back too); and the sliders over
// values the group keeps coarser than a slider sets, which now offer only what it keeps: the offside margin in whole
// centimetres, the crowd intensity and the pet's wander radius to hundredths.
TEST(EveryControlPullPush, TheControlsThatOnceWentBackComeBack) {
    (void)testing::test_home();
    expect_back_as_given(lab_ref<labs::TrophiesFinancesFriendlyMediaModule>(),
                         {"check \"Server tour lock\"", "on", "trophiesFinancesFriendlyMedia",
                          "financesSimLocked", true});
    expect_back_as_given(lab_ref<labs::TrophiesFinancesFriendlyMediaModule>(),
                         {"check \"Business expense waits on 409\"", "on", "trophiesFinancesFriendlyMedia",
                          "financesOpWaiting", true});
    expect_back_as_given(lab_ref<labs::MatchLoopLabPauseModule>(),
                         {"combo \"Max FPS Cap\"", "0", "matchLoopLabPause", "maxFps", 0});
    expect_back_as_given(lab_ref<labs::ManagerDisciplineModule>(),
                         {"check \"Zuzadere Vivi Owner Sub Lock", "on", "managerDiscipline", "ownerSubLocked", true});
    expect_back_as_given(lab_ref<labs::CalendarReplayModule>(),
                         {"slider \"Slow-Mo Speed\"", "0.803", "calendarReplay",
                          "replaySpeed", static_cast<double>(0.803f)});
    expect_back_as_given(lab_ref<labs::CalendarReplayModule>(),
                         {"slider \"Slow-Mo Speed\"", "0.803", "replayMoment",
                          "playbackSpeed", static_cast<double>(0.803f)});
    // 37% of -25..180 cm is 50.85 cm: the slider sets 51, as the group keeps it.
    expect_back_as_given(lab_ref<labs::MatchBroadcastModule>(),
                         {"slider \"Offside Margin (cm)\"", "51", "matchBroadcastOffside", "offsideMarginCm", 51});
    // 37% of 0.5..1.6 is 0.907 and of 0.5..20 m is 7.715 m: the sliders set 0.91 and 7.72.
    expect_back_as_given(lab_ref<labs::SoundStadiumMudPetModule>(),
                         {"slider \"Crowd Intensity (0.5..1.6)\"", "0.91", "soundStadiumMudPet",
                          "crowdIntensity", static_cast<double>(0.91f)});
    expect_back_as_given(lab_ref<labs::SoundStadiumMudPetModule>(),
                         {"slider \"Wander Radius (m)\"", "7.72", "soundStadiumMudPet",
                          "petWanderRadiusM", static_cast<double>(7.72f)});
}

// The player motor lab's frame target is an input of its frame probe: the group keeps the P95 the probe measures from
// it (the 19th of its 20 frames, 0.996 times the target), and the pull does not take that back as the target (which
// shrank it by 0.4 % on every round): the pull's preset gives the target, so the page shows the preset's and marks
// the slider, and a file pulled and pushed again keeps its P95 however often it goes round.
TEST(EveryControlPullPush, ThePlayerMotorFrameTargetDoesNotShrinkThroughPullAndPush) {
    (void)testing::test_home();
    const LabRef ref = lab_ref<labs::PlayerMotorPerfModule>();
    constexpr std::string_view kTarget = "Target P95 Frame (ms)";
    const auto target_slider = [&](Studio& studio) {
        std::optional<Control> found;
        for (const Control& c : page_controls(studio.page(ref)))
            if (c.kind == "slider" && c.label == kTarget) found = c;
        return found;
    };
    const auto p95_of = [](const json& document) { return document["playerMotorPerf"]["frameP95Ms"].get<double>(); };
    Studio scratch;
    const std::optional<std::string> sync = push_button(ref, scratch);
    ASSERT_TRUE(sync.has_value());

    Studio a;
    lab::testing::set_slider(a.page(ref), kTarget, 12.0);
    push(ref, a, sync);
    ASSERT_TRUE(a.pushed.has_value());
    EXPECT_NEAR(p95_of(*a.pushed), 11.952, 1e-5);  // measured from the target set

    // Pulled (here, or into a fresh studio), the target is the preset's and the P95 the one measured from it.
    Studio b;
    std::optional<json> pushed = a.pushed;
    std::optional<double> settled;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        Studio& studio = round == 1 ? b : a;
        studio.pull(*pushed);
        const std::optional<Control> shown = target_slider(studio);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->shown, "8.33");
        EXPECT_EQ(shown->mark, std::optional(lab::NotReadBack::Computed));
        push(ref, studio, sync);
        ASSERT_TRUE(studio.pushed.has_value());
        EXPECT_NEAR(p95_of(*studio.pushed), 8.29668, 1e-5);
        if (settled) {
            EXPECT_EQ(p95_of(*studio.pushed), *settled);
        }
        settled = p95_of(*studio.pushed);
        pushed = studio.pushed;
    }
}

}  // namespace
}  // namespace quor::editor::testing::sweep
