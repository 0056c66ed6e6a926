// The studio frame's phase profile: laps split the frame without gaps, measured parts move between phases, the
// mean covers the last 120 frames, and the table lists the phases largest first.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>

#include "editor/services/frame_phases.h"

namespace quor::editor {
namespace {

using PhaseClock = FramePhaseProfile::Clock;

// Builds a time point that lies ms milliseconds after the clock's epoch, so the tests hand in
// invented moments instead of waiting. The cast drops whatever is finer than one clock tick; the
// inputs in these tests are multiples of half a millisecond.
PhaseClock::time_point at_ms(double ms) {
    return PhaseClock::time_point{} + std::chrono::duration_cast<PhaseClock::duration>(std::chrono::duration<double, std::milli>(ms));
}

// The enumerator's value is the index into the times, so a phase must have a value inside the
// array.
double of(const FramePhaseTimes& times, FramePhase phase) { return times[static_cast<std::size_t>(phase)]; }

// Each phase has a name in both studio languages, no two phases share one, and each language's name is its own.
TEST(FramePhaseProfileTest, every_phase_is_named_in_both_languages_once) {
    // The sets hold views and own no text, so the rows' names must stay alive until the size
    // checks below.
    std::set<std::string_view> english, turkish;
    for (const FramePhaseRow& row : frame_phase_rows()) {
        EXPECT_FALSE(row.name.empty());
        EXPECT_FALSE(row.name_tr.empty()) << row.name;
        EXPECT_NE(row.name, row.name_tr);
        EXPECT_EQ(row.name_in(false), row.name);
        EXPECT_EQ(row.name_in(true), row.name_tr);
        // The lookup by phase must agree with the row, or the profile and its table would show
        // different names.
        EXPECT_EQ(frame_phase_name(row.phase), row.name);
        // insert reports false when the name is already in the set, which is how a name shared by
        // two phases shows up.
        EXPECT_TRUE(english.insert(row.name).second) << row.name;
        EXPECT_TRUE(turkish.insert(row.name_tr).second) << row.name_tr;
    }
    // With no duplicates the set size equals the number of rows, so a phase counted in
    // kFramePhaseCount but left without a row fails here.
    EXPECT_EQ(english.size(), kFramePhaseCount);
    // The Turkish names as written, letter for letter.
    const std::string_view turkish_names[] = {
        "olaylar", "web görünümü sayfası", "kare adımları (diğer)", "oyun geri bildirimi", "demo maç", "animasyon",
        "fizik", "görünüm kayıtları", "görünüm gölge geçişleri", "görünüm ana geçişi", "görünüm son işlem geçişi",
        "görünüm gönderimi", "katmanlar", "arayüz kurulumu", "arayüz çizimi", "sunum"};
    // This stops the test on a mismatch, because the loop below uses one index for both lists and
    // would read past the shorter one.
    ASSERT_EQ(std::size(turkish_names), frame_phase_rows().size());
    for (std::size_t i = 0; i < std::size(turkish_names); ++i) EXPECT_EQ(frame_phase_rows()[i].name_tr, turkish_names[i]);
}

TEST(FramePhaseProfileTest, every_moment_between_begin_and_end_lands_in_exactly_one_phase) {
    FramePhaseProfile profile;
    // The start is the first mark; a lap charges the time since the previous mark to its phase.
    // Events gets 1.0 + 0.5 = 1.5 ms and UiBuild 2.5 ms.
    profile.begin_frame(at_ms(100.0));
    profile.lap(FramePhase::Events, at_ms(101.0));
    profile.lap(FramePhase::UiBuild, at_ms(103.5));
    profile.lap(FramePhase::Events, at_ms(104.0));  // a phase met twice adds up
    // Closing the frame charges the remainder, 110 - 104 = 6 ms, to the phase given, so the phases
    // add up to the whole 10 ms.
    profile.end_frame(FramePhase::Present, at_ms(110.0));
    EXPECT_NEAR(of(profile.last(), FramePhase::Events), 1.5, 1e-9);
    EXPECT_NEAR(of(profile.last(), FramePhase::UiBuild), 2.5, 1e-9);
    EXPECT_NEAR(of(profile.last(), FramePhase::Present), 6.0, 1e-9);
    EXPECT_NEAR(profile.last_frame_ms(), 10.0, 1e-9);
    EXPECT_EQ(profile.frames(), 1u);
    EXPECT_FALSE(profile.in_frame());
    // Outside a frame nothing is counted.
    profile.lap(FramePhase::Events, at_ms(200.0));
    profile.end_frame(FramePhase::Present, at_ms(300.0));
    EXPECT_EQ(profile.frames(), 1u);
    EXPECT_NEAR(profile.last_frame_ms(), 10.0, 1e-9);
}

TEST(FramePhaseProfileTest, a_measured_part_moves_without_changing_the_frame_or_going_below_zero) {
    struct Row {
        // Milliseconds asked to move, then what the source and target phases hold afterwards.
        double asked, from_after, to_after;
    };
    const Row rows[] = {
        {2.0, 3.0, 2.0},
        {5.0, 0.0, 5.0},
        {9.0, 0.0, 5.0},  // more than the phase holds: all of it
        {0.0, 5.0, 0.0},
        {-1.0, 5.0, 0.0},
        {std::numeric_limits<double>::quiet_NaN(), 5.0, 0.0},
    };
    for (const Row& row : rows) {
        FramePhaseProfile profile;
        // All 5 ms of the frame go to ViewportRecords, so 5 is the most that can move: asking for
        // 2 leaves 3 + 2, asking for 9 leaves 0 + 5.
        profile.begin_frame(at_ms(0.0));
        profile.lap(FramePhase::ViewportRecords, at_ms(5.0));
        profile.move(FramePhase::ViewportRecords, FramePhase::ViewportMain, row.asked);
        // Ending at the moment of the last lap gives Present nothing, so the total can be compared
        // with exactly those 5 ms.
        profile.end_frame(FramePhase::Present, at_ms(5.0));
        EXPECT_NEAR(of(profile.last(), FramePhase::ViewportRecords), row.from_after, 1e-9) << row.asked;
        EXPECT_NEAR(of(profile.last(), FramePhase::ViewportMain), row.to_after, 1e-9) << row.asked;
        EXPECT_NEAR(profile.last_frame_ms(), 5.0, 1e-9) << row.asked;
    }
}

TEST(FramePhaseProfileTest, the_mean_covers_only_the_last_window_of_frames) {
    FramePhaseProfile profile;
    // With no frames recorded the mean is zero, not the NaN of 0 / 0.
    EXPECT_EQ(profile.mean_frame_ms(), 0.0);
    double t = 0.0;
    // Captures t by reference, so successive calls lay frames one after another on a single
    // timeline.
    const auto frame = [&](double events_ms, double present_ms) {
        profile.begin_frame(at_ms(t));
        profile.lap(FramePhase::Events, at_ms(t + events_ms));
        profile.end_frame(FramePhase::Present, at_ms(t + events_ms + present_ms));
        t += events_ms + present_ms + 1.0;  // time between frames counts nowhere
    };
    frame(4.0, 2.0);
    frame(2.0, 2.0);
    // A part-filled window divides by the frames it holds: (4 + 2) / 2 = 3 ms of events and (6 +
    // 4) / 2 = 5 ms a frame.
    EXPECT_NEAR(of(profile.mean(), FramePhase::Events), 3.0, 1e-9);
    EXPECT_NEAR(profile.mean_frame_ms(), 5.0, 1e-9);
    for (std::size_t i = 0; i < 10; ++i) frame(100.0, 0.0);
    // A full window of short frames must push out the ten slow ones. One 100 ms frame left among
    // 120 would lift the events mean to about 1.8 ms.
    for (std::size_t i = 0; i < FramePhaseProfile::kWindow; ++i) frame(1.0, 0.5);
    EXPECT_NEAR(of(profile.mean(), FramePhase::Events), 1.0, 1e-6);
    EXPECT_NEAR(of(profile.mean(), FramePhase::Present), 0.5, 1e-6);
    EXPECT_EQ(of(profile.mean(), FramePhase::UiBuild), 0.0);
}

TEST(FramePhaseProfileTest, shares_and_table_list_the_phases_that_took_time_largest_first) {
    // The braces zero the phases not set below, so the total is 6 + 1 + 3 = 10 ms and the shares
    // are tenths.
    FramePhaseTimes times{};
    times[static_cast<std::size_t>(FramePhase::ViewportMain)] = 6.0;
    times[static_cast<std::size_t>(FramePhase::Events)] = 1.0;
    times[static_cast<std::size_t>(FramePhase::Present)] = 3.0;
    const FramePhaseTimes shares = frame_phase_shares(times);
    EXPECT_NEAR(of(shares, FramePhase::ViewportMain), 0.6, 1e-12);
    EXPECT_NEAR(of(shares, FramePhase::Present), 0.3, 1e-12);
    EXPECT_EQ(of(shares, FramePhase::UiDraw), 0.0);
    // Rows follow the time taken, not the order of assignment above, and phases with zero time get
    // no row.
    EXPECT_EQ(frame_phase_table(times),
              "  viewport main pass           6.00 ms   60.0 %\n"
              "  present                      3.00 ms   30.0 %\n"
              "  events                       1.00 ms   10.0 %\n");
    // A total of zero must not be divided by: the table is empty and the shares stay zero.
    EXPECT_EQ(frame_phase_table(FramePhaseTimes{}), "");
    EXPECT_EQ(of(frame_phase_shares(FramePhaseTimes{}), FramePhase::Events), 0.0);
}

}  // namespace
}  // namespace quor::editor
