/*
 * Checks the camera rules at three depths: the constant table of modes, the small formulas for
 * field of view, tracking scale and radar clearance, and the whole shot resolved from a mode, a
 * tuning and a snapshot of play. Shot tests start from one helper that places ball and carrier,
 * and some then change single fields to reach a special case. Shot figures are written to six
 * decimals and compared within half of the last one, while held values and case boundaries are
 * often compared exactly.
 */
#include "jov/rules/presentation/camera_modes.h"
#include "jov/rules/presentation/camera_shot.h"

#include "jov/rules/common/audit_lines.h"
#include "jov/rules/common/fnv1a.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quor::jov {
namespace {

constexpr double kSix = 5e-7;  // values below are given to six decimals

// The snapshot the camera lab builds: ball at (bx, 0.22, bz) moving along x, a carrier 1.2 m behind
// and 0.5 m inside facing +x, subject focus on.
CameraSnapshotSpec lab_snapshot(double bx, double bz, double vx, double half_length, double half_width,
                                double scale) {
    CameraSnapshotSpec s;
    s.ball_position = {bx, 0.22, bz};
    s.ball_velocity = {vx, 0, 0};
    s.has_carrier = true;
    // With the ball at x 18 and z 24 the carrier stands at (16.8, 0, 23.5).
    s.carrier_position = {bx - 1.2, 0, bz - 0.5};
    s.carrier_facing = {1, 0, 0};
    s.attack_dir_x = 1;
    s.carrier_focus = true;
    // Starts at the same point as the ball; the endline test moves it on its own to show which of
    // the two decides.
    s.action_point = {bx, 0.22, bz};
    s.half_length_m = half_length;
    s.half_width_m = half_width;
    s.field_scale = scale;
    return s;
}

void expect_vec(const CameraVec3& v, double x, double y, double z, const std::string& what) {
    EXPECT_NEAR(v.x, x, kSix) << what;
    EXPECT_NEAR(v.y, y, kSix) << what;
    EXPECT_NEAR(v.z, z, kSix) << what;
}

TEST(CameraModes, TableHasThirteenRowsAndLooksUpExactIdsOnly) {
    const auto& modes = all_canonical_camera_modes();
    ASSERT_EQ(modes.size(), 13u);
    // Row order is checked as well as content: manager-wide is the tenth row and tele the
    // thirteenth.
    EXPECT_EQ(canonical_camera_mode("manager-wide").id, modes[9].id);
    EXPECT_EQ(canonical_camera_mode("manager-wide").standoff_m, 16.94);
    // Lookup needs the exact spelling. Wrong case or an empty id gives the broadcast row and no
    // error, so a misspelt id shows up only as broadcast figures.
    EXPECT_EQ(canonical_camera_mode("Broadcast").id, "broadcast");
    EXPECT_EQ(canonical_camera_mode("").id, "broadcast");
    EXPECT_EQ(modes[12].id, "tele");
    EXPECT_EQ(modes[12].rig, "tele");
    // The same address on a second call means there is one table, not a fresh copy per call.
    EXPECT_EQ(&all_canonical_camera_modes(), &modes);
}

// Every column of every mode ("%g" numbers, "|"-joined, line-joined) against the reference figures.
TEST(CameraModes, TableMatchesTheReferenceTable) {
    std::string all;
    for (const auto& m : all_canonical_camera_modes()) {
        // The separator goes before each row but the first, so the text has no trailing line
        // break; one would change both the length and the hash.
        if (!all.empty()) all += '\n';
        all += m.id + "|" + m.rig;
        for (double v : {m.fov_deg, m.eye_height_m, m.eye_distance_m, m.distance_follow, m.min_distance_m,
                         m.max_distance_m, m.target_follow, m.target_reach_m, m.target_height_m, m.track_limit_x_m,
                         m.follow_rate, m.standoff_m, m.top_height_m, m.radar_weight})
            all += "|" + format_g(v);
    }
    // The length narrows down a failure: a wrong one points to missing rows or digits, a right one
    // with a wrong hash to changed characters. A deliberate change to the table needs the hash
    // replaced, and the length too if it moves.
    EXPECT_EQ(all.size(), 1020u);
    EXPECT_EQ(fnv1a_u32(all), 0xe04cef5du);
}

TEST(CameraModes, FieldOfViewHoldsSpeedBoostAndResultInRange) {
    const CameraTuningSpec neutral;
    // Speed 18 adds 0.13 × 18 = 2.34 to a base of 26. The checks below reach the limits: zooming
    // in stops at 20, speed 40 on a base of 54 adds 5 and not 5.2, and zooming out stops at 68.
    EXPECT_DOUBLE_EQ(resolve_camera_fov(canonical_camera_mode("broadcast"), neutral, 18), 28.34);
    CameraTuningSpec zoomed;
    zoomed.zoom = 10;
    EXPECT_EQ(resolve_camera_fov(canonical_camera_mode("broadcast"), zoomed, 0), 20.0);
    EXPECT_EQ(resolve_camera_fov(canonical_camera_mode("player"), neutral, 40), 59.0);
    CameraTuningSpec wide;
    wide.zoom = -30;
    EXPECT_EQ(resolve_camera_fov(canonical_camera_mode("player"), wide, 0), 68.0);
}

TEST(CameraModes, TrackingScaleIsUnbounded) {
    EXPECT_EQ(camera_tracking_scale(10), 1.0);
    EXPECT_DOUBLE_EQ(camera_tracking_scale(20), 1.55);
    EXPECT_DOUBLE_EQ(camera_tracking_scale(0), 0.45);
    EXPECT_NEAR(camera_tracking_scale(-10), -0.1, 1e-15);
}

TEST(CameraModes, RadarClearanceIsZeroAtOrBelowNoOffsetAndContinuousAtBothEnds) {
    // Worked through: r = 23.59 / 29 = 0.8134. The third argument weighs r to the power 1.5, 8.6 ×
    // 0.7337 = 6.310. The fourth weighs the smooth step, where f = (r - 0.42) / 0.58 = 0.678 and f
    // × f × (3 - 2f) = 0.756, so 2.6 × 0.756 = 1.966. Together they make 8.276.
    EXPECT_NEAR(near_wing_radar_clearance(23.59, 29, 8.6, 2.6, 1), 8.2756, 5e-5);
    EXPECT_EQ(near_wing_radar_clearance(0, 29, 8.6, 2.6, 1), 0.0);
    EXPECT_EQ(near_wing_radar_clearance(-3, 29, 8.6, 2.6, 1), 0.0);
    // reach below 1 divides by 1: r = 0.5 either way
    EXPECT_EQ(near_wing_radar_clearance(0.5, 0.2, 1, 0, 1), std::pow(0.5, 1.5));
    // r = 0.42 exactly: no smooth part; r = 1: the whole smooth weight
    EXPECT_EQ(near_wing_radar_clearance(0.42, 1, 0, 1, 1), 0.0);
    EXPECT_EQ(near_wing_radar_clearance(10, 10, 0, 1, 1), 1.0);
    // the smooth step's divisor is the double 1 - 0.42, not 0.58
    const double f = (0.71 - 0.42) / (1.0 - 0.42);
    EXPECT_EQ(near_wing_radar_clearance(7.1, 10, 0, 1, 1), f * f * (3 - 2 * f));
}

struct ShotRow {
    // Looked up by id, so a misspelt name would be resolved as the broadcast mode and compared
    // with this row's figures.
    const char* mode;
    CameraVec3 eye;
    CameraVec3 target;
    double fov;
    double clearance;
    double distance;
};

TEST(CameraShot, DefaultSnapshotThroughEveryModeMatchesTheTable) {
    const ShotRow rows[] = {
        {"broadcast", {17.064, 30.441794, 61.769532}, {18.054, 0.2, 19.598773}, 28.34, 8.275573, 51.902979},
        {"wide", {17.064, 38.018708, 71.133074}, {18.054, 0, 16.82223}, 46.34, 6.91443, 66.302866},
        {"player", {9.7, 3.95, 22.25}, {25.02, 0.97, 23.675}, 56.34, 0, 15.672059},
        {"top", {17.136, 58.06, 27.329969}, {17.136, 0, 27.319969}, 50.34, 3.679969, 58.060001},
        {"tactics", {17.064, 45.043413, 45.286456}, {18.054, 0, 18.370782}, 52.34, 7.519382, 52.481832},
        {"endline", {65.5, 5.24, 10.8}, {18, 0.8, 24}, 34.34, 0, 49.499531},
        {"action", {13.8, 4.03, 29}, {18, 0.6, 24}, 30.34, 0, 7.375968},
        {"dugout", {9, 2.2, -40.5}, {18, 0.7, 24}, 28.34, 0, 65.142152},
        {"manager", {13.40352, 3.06, -38.03}, {18.624, 0.82, 17.28}, 41.34, 0, 55.600963},
        {"manager-wide", {9.91104, 22.58, 50.94}, {18.168, 0.5, 10.08}, 50.34, 0, 47.172486},
        {"analyst", {5.80176, 46.77, 21.77}, {17.064, 0.25, 6.72}, 53.34, 0, 50.174206},
        {"stands", {2.74176, 10.08, 48.11}, {18.036, 0.62, 14.88}, 48.34, 0, 37.784101},
        {"tele", {17.064, 30.441794, 61.769532}, {18.054, 0.2, 19.598773}, 28.34, 8.275573, 51.902979},
    };
    // The same scene as in the tele-derby audit document. Speed 18 adds 2.34 degrees in every row,
    // which is why each field of view ends in .34.
    const CameraSnapshotSpec snap = lab_snapshot(18, 24, 18, 52.5, 34, 1.0);
    // Stops the test when a mode joins the table without getting a row here. The ids themselves
    // are not compared.
    ASSERT_EQ(std::size(rows), all_canonical_camera_modes().size());
    for (const auto& r : rows) {
        const CameraShotSpec shot = resolve_ideal_camera_shot(canonical_camera_mode(r.mode), CameraTuningSpec{}, snap);
        // In the top row the eye lies 0.01 further out in z than the target, so the view direction
        // keeps a small horizontal part and is not exactly vertical.
        expect_vec(shot.eye, r.eye.x, r.eye.y, r.eye.z, std::string(r.mode) + " eye");
        expect_vec(shot.target, r.target.x, r.target.y, r.target.z, std::string(r.mode) + " target");
        EXPECT_NEAR(shot.fov_deg, r.fov, kSix) << r.mode;
        EXPECT_EQ(shot.tracking_scale, 1.0) << r.mode;
        EXPECT_NEAR(shot.radar_clearance_m, r.clearance, kSix) << r.mode;
        EXPECT_NEAR(shot.eye_to_target_m, r.distance, kSix) << r.mode;
    }
}

TEST(CameraShot, LabPresetsOfOtherBallSituations) {
    const CameraTuningSpec neutral;
    {
        // A pitch at scale 0.58: 52.5 × 0.58 = 30.45 and 34 × 0.58 = 19.72. Eye and target are
        // both placed relative to the carrier, so their distance is the 15.672059 of the full-size
        // table.
        const auto shot = resolve_ideal_camera_shot(canonical_camera_mode("player"), neutral,
                                                    lab_snapshot(12, 8, 14, 30.45, 19.72, 0.58));
        expect_vec(shot.eye, 3.7, 3.95, 6.25, "player street eye");
        expect_vec(shot.target, 19.02, 0.97, 7.675, "player street target");
        EXPECT_NEAR(shot.fov_deg, 55.82, kSix);
        EXPECT_EQ(shot.radar_clearance_m, 0.0);
        EXPECT_NEAR(shot.eye_to_target_m, 15.672059, kSix);
    }
    {
        // The eye keeps the height and z it has in the table although the ball is now at z 18. The
        // target does follow: 0.28 × 18 = 5.04, against 0.28 × 24 = 6.72 there.
        const auto shot = resolve_ideal_camera_shot(canonical_camera_mode("analyst"), neutral,
                                                    lab_snapshot(-8, 18, 22, 52.5, 34, 1.0));
        expect_vec(shot.eye, -3.03824, 46.77, 21.77, "analyst eye");
        expect_vec(shot.target, -8.936, 0.25, 5.04, "analyst target");
        EXPECT_NEAR(shot.fov_deg, 53.86, kSix);
        EXPECT_NEAR(shot.eye_to_target_m, 49.787417, kSix);
    }
    {
        const auto shot = resolve_ideal_camera_shot(canonical_camera_mode("wide"), neutral,
                                                    lab_snapshot(26, 27, 28, 52.5, 34, 1.0));
        expect_vec(shot.eye, 25.064, 39.340692, 75.511979, "wide eye");
        expect_vec(shot.target, 26.604, 0, 19.473792, "wide target");
        // A base of 44 plus 0.13 × 28 = 3.64.
        EXPECT_NEAR(shot.fov_deg, 47.64, kSix);
        EXPECT_NEAR(shot.radar_clearance_m, 8.305992, kSix);
        EXPECT_NEAR(shot.eye_to_target_m, 68.486058, kSix);
    }
}

TEST(CameraShot, StreetPitchRaisesAndHoldsTheRigs) {
    // The ball's z of 24 lies beyond the half width of 20.4, so this scene also reaches the limits
    // on how far a rig follows.
    const CameraSnapshotSpec snap = lab_snapshot(18, 24, 18, 31.5, 20.4, 0.6);
    const CameraTuningSpec neutral;
    const auto top = resolve_ideal_camera_shot(canonical_camera_mode("top"), neutral, snap);
    // The height is the full-size 58.06 × 0.6 = 34.836, and the target stops at the half width,
    // 20.4.
    expect_vec(top.eye, 17.136, 34.836, 20.41, "top eye");
    expect_vec(top.target, 17.136, 0, 20.4, "top target");
    EXPECT_NEAR(top.radar_clearance_m, 5.0, kSix);
    expect_vec(resolve_ideal_camera_shot(canonical_camera_mode("action"), neutral, snap).eye, 14.4, 7.2, 35.6,
               "action eye");
    expect_vec(resolve_ideal_camera_shot(canonical_camera_mode("stands"), neutral, snap).eye, 2.74176, 7.4, 28.866,
               "stands eye");
    const auto broadcast = resolve_ideal_camera_shot(canonical_camera_mode("broadcast"), neutral, snap);
    expect_vec(broadcast.eye, 17.064, 19.932, 41.872, "broadcast eye");
    expect_vec(broadcast.target, 18.054, 0.2, 14.112, "broadcast target");
    // Equal to (8.6 + 2.6) × 0.6: both weights in full, as at r = 1, times the field scale.
    EXPECT_NEAR(broadcast.radar_clearance_m, 6.72, kSix);
}

TEST(CameraShot, PlayerWithoutCarrierIsShotWithTheDefaultRig) {
    CameraSnapshotSpec snap = lab_snapshot(18, 24, 18, 52.5, 34, 1.0);
    // Carrier position and facing stay filled in, so the flag alone has to switch the player rig
    // off.
    snap.has_carrier = false;
    const auto shot = resolve_ideal_camera_shot(canonical_camera_mode("player"), CameraTuningSpec{}, snap);
    EXPECT_GT(shot.radar_clearance_m, 0.0);
    EXPECT_GT(shot.eye.y, 3.95 * 1.5);  // the default rig's height, not the player rig's
}

TEST(CameraShot, EndlineWithActionOnTheHalfwayLineStandsOnThePlusSide) {
    CameraSnapshotSpec snap = lab_snapshot(0, 5, 0, 52.5, 34, 1.0);
    const auto shot = resolve_ideal_camera_shot(canonical_camera_mode("endline"), CameraTuningSpec{}, snap);
    // 52.5 + 13, behind the goal line. An action point at exactly 0 counts as the plus side.
    EXPECT_EQ(shot.eye.x, 65.5);
    // Only the action point moves and the ball stays at x 0, so the side is taken from the action
    // point.
    snap.action_point.x = -0.001;
    EXPECT_EQ(resolve_ideal_camera_shot(canonical_camera_mode("endline"), CameraTuningSpec{}, snap).eye.x, -65.5);
}

TEST(CameraShot, PlayerHeadingFallsBackToPlusXWhenNothingGivesADirection) {
    CameraSnapshotSpec snap = lab_snapshot(10, 0, 0, 52.5, 34, 1.0);
    snap.carrier_facing = {0, 0, 0};
    snap.carrier_velocity = {0, 0, std::sqrt(0.1)};  // squared length exactly 0.1: not above it
    // The square has to come out as exactly the double 0.1, or the test would miss the boundary it
    // is about. ASSERT ends the test if it doesn't.
    ASSERT_EQ(snap.carrier_velocity.z * snap.carrier_velocity.z, 0.1);
    snap.attack_dir_x = 0;  // (0, 0) is too short to normalise
    const auto mode = canonical_camera_mode("player");
    const auto shot = resolve_ideal_camera_shot(mode, CameraTuningSpec{}, snap);
    // The sum is written in steps so that it rounds to the very double expected; the player
    // standoff of 7.1 makes it about 1.7.
    EXPECT_EQ(shot.eye.x, 10 - 1.2 - mode.standoff_m);  // behind the carrier along +x
    EXPECT_EQ(shot.eye.z, -0.5 - 1.25);
    // 0.32 squared is 0.1024, just above 0.1. With the heading turned to +z the 1.25 sideways
    // offset moves from z to x, which is what the next check sees.
    snap.carrier_velocity.z = 0.32;  // now the velocity gives the heading (0, 1)
    EXPECT_EQ(resolve_ideal_camera_shot(mode, CameraTuningSpec{}, snap).eye.x, 10 - 1.2 + 1.25);
}

}  // namespace
}  // namespace quor::jov
