/*
 * Exercises the director's static rules one by one, with no config or director object involved.
 * Each takes plain values and returns its answer directly or through output arguments, so the
 * cases are small input and result pairs. The edges get the most attention: out-of-range joints,
 * zero-width ramps, overflowing frame sums and names that shrink to nothing.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"

namespace quor::jov {
namespace {

using Director = DevtoolsDiagAnimEditorDirector;

TEST(DevtoolsRules, MirroredJointPairs) {
    // Paired joints map onto each other in both directions, so applying the rule twice returns the
    // start. Unpaired joints such as 1 and 12, and numbers outside the range such as -3 and 13,
    // come back unchanged.
    const int cases[][2] = {{2, 3}, {3, 2}, {6, 7}, {11, 10}, {10, 11}, {1, 1}, {12, 12}, {-3, -3}, {13, 13}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(Director::mirrored_tuning_joint(c[0]), c[1]) << c[0];
}

TEST(DevtoolsRules, TuningEnvelopeRampsOverOneFeatherWidth) {
    // The arguments are window start, window end, feather and phase. With a feather the weight is
    // still 0 at the very start of the window and reaches 1 once the phase is a feather width
    // inside.
    EXPECT_EQ(Director::compute_tuning_envelope(0.3, 0.5, 0.04, 0.3), 0.0);
    EXPECT_EQ(Director::compute_tuning_envelope(0.3, 0.5, 0.04, 0.4), 1.0);
    // A zero feather makes a hard gate with both ends included, and must not lead to a division by
    // zero.
    for (double phase : {0.3, 0.4, 0.5}) EXPECT_EQ(Director::compute_tuning_envelope(0.3, 0.5, 0.0, phase), 1.0);
    EXPECT_EQ(Director::compute_tuning_envelope(0.3, 0.5, 0.0, 0.51), 0.0);
    EXPECT_EQ(Director::compute_tuning_envelope(0.3, 0.5, 0.04, 0.29), 0.0);
    // Here (0.3125 - 0.25) / 0.125 = 0.5. All the inputs are exact in binary, so the halfway
    // weight can be compared without tolerance.
    EXPECT_EQ(Director::compute_tuning_envelope(0.25, 0.75, 0.125, 0.3125), 0.5);
}

TEST(DevtoolsRules, TouchFocusWindowAroundTheFramePhase) {
    // The odd starting values lie outside any valid window, which shows whether a call wrote its
    // outputs.
    double start = -7.0, end = -7.0, feather = -7.0;
    ASSERT_TRUE(Director::compute_touch_focus_window(24, 60, start, end, feather));
    EXPECT_EQ(start, 24.0 / 59.0 - 0.1);
    EXPECT_EQ(end, 24.0 / 59.0 + 0.1);
    EXPECT_EQ(feather, 0.04);
    // Frame 0 would start at -0.1, so the start is raised to 0. Frame 90 has phase 90/59, about
    // 1.53, so only the end is brought down to 1 and the start stays near 1.43.
    ASSERT_TRUE(Director::compute_touch_focus_window(0, 60, start, end, feather));
    EXPECT_EQ(start, 0.0);
    ASSERT_TRUE(Director::compute_touch_focus_window(90, 60, start, end, feather));
    EXPECT_EQ(end, 1.0);
    EXPECT_GT(start, end);  // a frame past the end is not clamped further
    // A failing call must leave the three outputs alone. A count of 1 is refused because the phase
    // divides by the count less one.
    start = end = feather = -7.0;
    EXPECT_FALSE(Director::compute_touch_focus_window(-1, 60, start, end, feather));
    EXPECT_FALSE(Director::compute_touch_focus_window(5, 1, start, end, feather));
    EXPECT_EQ(start, -7.0);
    EXPECT_EQ(end, -7.0);
    EXPECT_EQ(feather, -7.0);
}

TEST(DevtoolsRules, FrameStepsWrapAtBothEndsWithoutOverflow) {
    EXPECT_EQ(Director::step_frame_wrapped(0, -1, 60), 59);
    EXPECT_EQ(Director::step_frame_wrapped(59, 1, 60), 0);
    EXPECT_EQ(Director::step_frame_wrapped(24, 61, 60), 25);
    EXPECT_EQ(Director::step_frame_wrapped(5, 5, 0), 0);
    EXPECT_EQ(Director::step_frame_wrapped(5, 5, -4), 0);
    // The sum is INT_MAX + 1, one more than an int can hold, and wraps to 1 when computed in a
    // wider type.
    EXPECT_EQ(Director::step_frame_wrapped(INT_MAX - 1, 2, INT_MAX), 1);
    EXPECT_EQ(Director::step_frame_wrapped(INT_MIN, -1, 10), 1);  // -2147483649 wraps to 1
}

TEST(DevtoolsRules, VisibleAxisValueFlipsYAndZInTheMirroredView) {
    // Axis 0 keeps its sign in the mirrored view, and without mirroring the value passes through
    // whatever the axis.
    EXPECT_EQ(Director::to_visible_axis_value(12.5, 0, true), 12.5);
    EXPECT_EQ(Director::to_visible_axis_value(12.5, 1, true), -12.5);
    EXPECT_EQ(Director::to_visible_axis_value(12.5, 2, true), -12.5);
    EXPECT_EQ(Director::to_visible_axis_value(12.5, 1, false), 12.5);
}

TEST(DevtoolsRules, ShortClipNames) {
    // Either slash ends the folder part, and one trailing "_mirror" is removed, never two. If
    // nothing follows the slash the whole text is kept, while an empty result becomes the
    // placeholder.
    const char* cases[][2] = {{"shot/volley_right_mirror", "volley_right"},
                              {"shot\\volley_right", "volley_right"},
                              {"auto:shot/finesse_curler_right_mirror", "finesse_curler_right"},
                              {"shot/", "shot/"},
                              {"", "\xE2\x80\x94"},
                              {"_mirror", "\xE2\x80\x94"},
                              {"clip", "clip"},
                              {"a/b/c_mirror_mirror", "c_mirror"}};
    for (const auto& c : cases) EXPECT_EQ(Director::short_clip_name(c[0]), c[1]) << c[0];
}

TEST(DevtoolsRules, CatalogPathsFromAnimationNames) {
    // Backslashes are turned into slashes, and the media folder is removed even when another
    // folder stands before it. What remains must start with a known folder in lower case; "Trip/a"
    // and a name with an "authored:" prefix give an empty path.
    const char* cases[][2] = {
        {"media/animations/shot/volley_right_mirror", "shot/volley_right"},
        {"game\\media\\animations\\shot\\volley_right_mirror", "shot/volley_right"},
        {"movement/sprint_turn_left", "movement/sprint_turn_left"},
        {"authored:shot/volley_right_mirror", ""},
        {"trip/a", "trip/a"},
        {"Trip/a", ""},
        {"media/animations", ""},
        {"media/animations/../../x", "../../x"},  // shown only; never used as a path here
        {"celebration/knee_slide", "celebration/knee_slide"},
    };
    for (const auto& c : cases) EXPECT_EQ(Director::catalog_path_from_animation_name(c[0]), c[1]) << c[0];
    // A 16-byte text never reaches the media folder test and falls through to the prefixes.
    EXPECT_EQ(Director::catalog_path_from_animation_name("ballcontrol/abcd"), "ballcontrol/abcd");
}

TEST(DevtoolsRules, SaveBannerKinds) {
    // The third argument is trimmed before comparison but the fourth is not, so "Default" against
    // "Default " counts as a different name. A name of blanks alone counts as no new name.
    EXPECT_EQ(Director::resolve_save_state_banner_kind(false, false, " \tDefault  ", "Default"), "saved");
    EXPECT_EQ(Director::resolve_save_state_banner_kind(false, false, " \tDefault  ", "Default "), "pending");
    EXPECT_EQ(Director::resolve_save_state_banner_kind(false, false, "   ", "Default"), "saved");
    EXPECT_EQ(Director::resolve_save_state_banner_kind(false, false, "New", "Default"), "pending");
    // The first flag outranks the second, and either flag outranks the name comparison.
    EXPECT_EQ(Director::resolve_save_state_banner_kind(true, true, "Default", "Default"), "error");
    EXPECT_EQ(Director::resolve_save_state_banner_kind(false, true, "Default", "Default"), "dirty");
}

}  // namespace
}  // namespace quor::jov
