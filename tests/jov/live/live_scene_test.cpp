// The live match on a synthetic stadium: 11 + 11 tagged players, a ball and a pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "jov/live/live_scene.h"
#include "jov/live/live_udp.h"
#include "quor_source_dir.h"

namespace quor::jov {
namespace {

// Holds entity ids, not pointers, so each check looks the entity up again after a mapper has run.
// `home` and `away` are in spawn order, which the tests use as slot order: home k is slot k, away
// k is slot 11 + k. `pitch` stays 0 when the stadium is built without one.
struct Stadium {
    Scene scene{"stadium"};
    std::uint64_t ball = 0, pitch = 0;
    std::vector<std::uint64_t> home, away;
};

// The loop runs to the larger side, so the sides may differ in size: with 2 home and 11 away
// players, spawning goes H0, Prop0, A0, H1, Prop1, A1, Prop2, A2 and so on.
Stadium make_stadium(int home_players = 11, int away_players = 11, bool with_pitch = true) {
    Stadium s;
    if (with_pitch) {
        s.pitch = s.scene.spawn("Pitch", {});
        s.scene.get(s.pitch)->tag = "Pitch";
    }
    Transform64 ball_t;
    // Half of this scale, 0.22, is the ball height that BallHeightAndClipsBySpeed expects.
    ball_t.scale = {0.44f, 0.44f, 0.44f};
    s.ball = s.scene.spawn("Ball", ball_t);
    s.scene.get(s.ball)->tag = "MatchBall";
    // Interleave the sides and a prop so that slots follow tag order, not entity order.
    for (int i = 0; i < std::max(home_players, away_players); ++i) {
        if (i < home_players) {
            const auto id = s.scene.spawn("H" + std::to_string(i), {});
            s.scene.get(id)->tag = "HomePlayer";
            s.home.push_back(id);
        }
        s.scene.spawn("Prop" + std::to_string(i), {});
        if (i < away_players) {
            const auto id = s.scene.spawn("A" + std::to_string(i), {});
            s.scene.get(id)->tag = "AwayPlayer";
            s.away.push_back(id);
        }
    }
    return s;
}

// Fills every slot whatever `count` says, so a mapper that reads past the count would show up as a
// moved player. Slot i gets x = i + 1, which keeps even slot 0 apart from the x = 0 of an entity
// nobody moved.
JovMatchFrame frame_with_count(std::uint8_t count) {
    JovMatchFrame f;
    f.player_count = count;
    for (std::size_t i = 0; i < kJovSlots; ++i) f.players[i].position = {static_cast<float>(i) + 1.0f, 0.0f, 2.0f};
    return f;
}

// Each side gets half the count, rounded down and held between 1 and 11: 10 drives 5, 3 drives 1,
// 0 still drives 1, and 30 drives 11.
TEST(LiveScene, FrameDrivesPlayersPerSideByCount) {
    const struct {
        std::uint8_t count;
        int home_entities;
        int driven_per_side;
    } rows[] = {{22, 11, 11}, {22, 2, 11}, {10, 11, 5}, {3, 11, 1}, {0, 11, 1}, {30, 11, 11}};
    for (const auto& row : rows) {
        Stadium s = make_stadium(row.home_entities, 11);
        const auto handled = apply_jov_frame_to_scene(frame_with_count(row.count), s.scene);
        // The leading 1 is the ball. With 2 home entities and count 22 the sum is 1 + 2 + 11 = 14,
        // as slots without an entity are not counted.
        EXPECT_EQ(handled, 1u + std::min(row.home_entities, row.driven_per_side) + row.driven_per_side)
            << int(row.count);
        for (int k = 0; k < row.home_entities; ++k) {
            const double x = s.scene.get(s.home[k])->transform.position.x;
            EXPECT_EQ(x, k < row.driven_per_side ? k + 1.0 : 0.0) << "home " << k << " count " << int(row.count);
        }
        for (int k = 0; k < 11; ++k) {
            const Entity& e = *s.scene.get(s.away[k]);
            // Away slots start at 11 however few home players exist, so away 0 reads slot 11 and
            // lands at x = 12 even in the row with 2 home players.
            EXPECT_EQ(e.transform.position.x, k < row.driven_per_side ? 12.0 + k : 0.0) << "away " << k;
            if (k < row.driven_per_side) {
                // The frame puts players at y = 0; the mapper lifts them by 0.05.
                EXPECT_NEAR(e.transform.position.y, 0.05, 1e-6);
            }
        }
    }
}

TEST(LiveScene, BallHeightAndClipsBySpeed) {
    Stadium s = make_stadium();
    JovMatchFrame f = frame_with_count(22);
    f.ball_position = {3.0f, 0.1f, 4.0f};
    // These two speeds sit on either side of the idle limit: 0.15 still gives Idle, while 0.16
    // gives Run. Slot 2 gets no speed of its own, so its Kick comes from `has_ball`.
    f.players[0].speed = 0.15f;
    f.players[1].speed = 0.16f;
    f.players[2].has_ball = true;
    f.players[3].heading = 1.0f;
    apply_jov_frame_to_scene(f, s.scene);
    const Entity& ball = *s.scene.get(s.ball);
    // The frame's 0.1 would sink a ball of scale 0.44 into the ground, so it is placed at its
    // radius, 0.22.
    EXPECT_NEAR(ball.transform.position.y, 0.22, 1e-6);
    EXPECT_EQ(ball.transform.position.x, 3.0);
    EXPECT_FALSE(ball.animation);

    const struct {
        int slot;
        const char* clip;
        float speed;
    } rows[] = {{0, "Idle", 1.0f}, {1, "Run", 0.886f}, {2, "Kick", 1.25f}};
    for (const auto& row : rows) {
        const Entity& e = *s.scene.get(s.home[row.slot]);
        ASSERT_TRUE(e.animation);
        EXPECT_EQ(e.animation->active_clip, row.clip);
        EXPECT_NEAR(e.animation->speed, row.speed, 1e-6f);
    }
    // Run was entered over 0.18 s and stepped once by 1/60 s.
    const AnimationPlayerComponent& run = *s.scene.get(s.home[1])->animation;
    EXPECT_EQ(run.previous_clip, "Idle");
    // The weight falls from 1 as the blend proceeds; one step uses up 0.0167 / 0.18 of it and
    // leaves about 0.907.
    EXPECT_NEAR(run.blend_weight, 1.0f - (1.0f / 60.0f) / 0.18f, 1e-6f);
    const Quat r = s.scene.get(s.home[3])->transform.rotation;
    // Headings are radians about the y axis, so 1.0 is 57.295776 degrees here. The comparison is
    // exact, so a change to how the mapper converts the angle can fail it by rounding alone.
    const Quat expected = Quat::from_euler_yxz_deg({0.0f, 57.295776f, 0.0f});
    EXPECT_EQ(r, expected);
}

// An override of full weight keeps the frame mapper off the player, whatever its source label; at
// weight 0.5 the player is still driven, to x = 2 for slot 1.
TEST(LiveScene, PoseOverridesTakePrecedenceByWeight) {
    Stadium s = make_stadium();
    Entity& heavy = *s.scene.get(s.home[0]);
    heavy.pose_override = SkeletalPoseOverride{{}, 1.0f, "other"};
    Entity& light = *s.scene.get(s.home[1]);
    light.pose_override = SkeletalPoseOverride{{}, 0.5f, "other"};
    apply_jov_frame_to_scene(frame_with_count(22), s.scene);
    EXPECT_EQ(s.scene.get(s.home[0])->transform.position.x, 0.0);
    EXPECT_EQ(s.scene.get(s.home[1])->transform.position.x, 2.0);
}

TEST(LiveScene, PoseMapperRigMismatchAndInvalidPlayers) {
    Stadium s = make_stadium();
    JovPoseFrame pose;
    // A pose frame is applied only if its hash equals that of the local rig; the end of this test
    // flips one bit to show the refusal.
    pose.rig_hash = jov_rig_hash();
    pose.players[0].valid = true;
    pose.players[0].heading = 0.5f;
    pose.players[0].position = {4.0f, 0.0f, 5.0f};
    pose.players[0].action = 8;
    pose.players[0].gait = 3;
    pose.players[0].bones[0] = {0.0f, 1.0f, 0.0f, 0.0f};
    // Slot 12 is away 1 (12 - 11). Its action is left unset and is counted under action 0 below;
    // the 20 invalid players are not counted at all.
    pose.players[12].valid = true;
    pose.players[12].gait = 2;
    auto stats = apply_jov_pose_frame_to_scene(pose, s.scene);
    EXPECT_FALSE(stats.rig_mismatch);
    EXPECT_EQ(stats.applied, 2u);
    EXPECT_EQ(stats.action_counts[8], 1);
    EXPECT_EQ(stats.action_counts[0], 1);
    const Entity& p0 = *s.scene.get(s.home[0]);
    ASSERT_TRUE(p0.pose_override);
    EXPECT_EQ(p0.pose_override->source_label, "jov-live");
    EXPECT_EQ(p0.pose_override->weight, 1.0f);
    ASSERT_EQ(p0.pose_override->bone_rotations.size(), 14u);
    // Index 0 holds the identity and the frame's bone 0 lands at index 1, so bone indices are
    // shifted by one between the frame and the override.
    EXPECT_EQ(p0.pose_override->bone_rotations[0], Quat{});
    EXPECT_EQ(p0.pose_override->bone_rotations[1], (Quat{0.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(p0.mesh, (MeshRef{MeshKind::Imported, "jov_humanoid"}));
    // Action 8 wins over gait 3 when the clip is chosen; away 1, with gait 2 and no action, gets
    // Run.
    EXPECT_EQ(p0.animation->active_clip, "Kick");
    EXPECT_EQ(p0.animation->speed, 1.5f);
    EXPECT_EQ(p0.transform.position.x, 4.0);
    // A turn by h about y has the quaternion component y = sin(h / 2), hence 0.25 for a heading of
    // 0.5.
    EXPECT_NEAR(p0.transform.rotation.y, std::sin(0.25f), 1e-6f);
    const Entity& a1 = *s.scene.get(s.away[1]);
    EXPECT_EQ(a1.animation->active_clip, "Run");
    EXPECT_EQ(a1.animation->speed, 0.8f);

    // The frame mapper leaves posed players alone.
    apply_jov_frame_to_scene(frame_with_count(22), s.scene);
    // Slot 0 of this frame would have put the player at x = 1.
    EXPECT_EQ(s.scene.get(s.home[0])->transform.position.x, 4.0);

    // An invalid player loses a live override but keeps one of another source.
    s.scene.get(s.home[5])->pose_override = SkeletalPoseOverride{{}, 1.0f, "editor"};
    pose.players[0].valid = false;
    stats = apply_jov_pose_frame_to_scene(pose, s.scene);
    EXPECT_EQ(stats.applied, 1u);
    EXPECT_FALSE(s.scene.get(s.home[0])->pose_override);
    EXPECT_TRUE(s.scene.get(s.home[5])->pose_override);

    // A mismatch applies nobody, but it still removes the live overrides that earlier frames left,
    // as away 1 shows. That is why the final clear finds nothing to count, and the editor's
    // override survives both.
    pose.rig_hash ^= 1;
    stats = apply_jov_pose_frame_to_scene(pose, s.scene);
    EXPECT_TRUE(stats.rig_mismatch);
    EXPECT_EQ(stats.applied, 0u);
    EXPECT_FALSE(s.scene.get(s.away[1])->pose_override);
    EXPECT_TRUE(s.scene.get(s.home[5])->pose_override);
    EXPECT_EQ(clear_jov_pose_overrides(s.scene), 0u);
}

// Gives -999 when the field is missing or holds another type. No test expects that value, so
// either case fails as an ordinary mismatch instead of throwing from `std::get`.
std::int64_t int_field(const Scene& scene, std::uint64_t id, const char* type, const char* name) {
    const auto v = scene.get_field(id, type, name);
    return v && std::holds_alternative<std::int64_t>(*v) ? std::get<std::int64_t>(*v) : -999;
}

TEST(LiveScene, StateMapperCardsVisibilityAndMinutes) {
    Stadium s = make_stadium();
    JovMatchState st;
    // Slot 4 is home 4 and slot 15 is away 4. A card value of 2 sends the player off and hides it;
    // 1 only counts as carded.
    st.cards[4] = 2;
    st.cards[15] = 1;
    st.set_piece_team = 255;
    st.set_piece_taker = 13;
    // 2820 s is 47 minutes, which in phase 1 is written as minute 45 with 2 added.
    st.clock = 2820.0f;
    st.phase = 1;
    st.home_score = 2;
    st.latest_event_serial = 9;
    st.event_count = 1;
    st.events[0].kind = 1;
    st.events[0].team = 1;
    st.events[0].player = 13;
    st.events[0].minute = 45;
    st.events[0].added_minute = 2;
    auto stats = apply_jov_match_state_to_scene(st, s.scene);
    EXPECT_TRUE(stats.state_written);
    EXPECT_EQ(stats.players_written, 22u);
    EXPECT_EQ(stats.carded, 2u);
    EXPECT_EQ(stats.sent_off, 1u);
    EXPECT_FALSE(s.scene.get(s.home[4])->visible);
    EXPECT_EQ(int_field(s.scene, s.away[4], "jov.PlayerStatus", "shirt"), 5);
    EXPECT_EQ(int_field(s.scene, s.away[4], "jov.PlayerStatus", "team"), 1);
    EXPECT_EQ(int_field(s.scene, s.away[4], "jov.PlayerStatus", "card"), 1);
    // The 255 set above is stored as 0.
    EXPECT_EQ(int_field(s.scene, s.pitch, "jov.MatchState", "set_piece_team"), 0);
    EXPECT_EQ(int_field(s.scene, s.pitch, "jov.MatchState", "minute"), 45);
    EXPECT_EQ(int_field(s.scene, s.pitch, "jov.MatchState", "added_minute"), 2);
    EXPECT_EQ(int_field(s.scene, s.pitch, "jov.MatchState", "home_score"), 2);
    EXPECT_EQ(int_field(s.scene, s.pitch, "jov.MatchState", "event_serial"), 9);
    const auto taker = s.scene.get_field(s.pitch, "jov.MatchState", "set_piece_taker");
    ASSERT_TRUE(taker);
    // Slot 13 is away 2 (13 - 11), stored as a reference to the entity. The event text below names
    // the same slot by its shirt, one higher: Away #3.
    EXPECT_EQ(std::get<EntityRef>(*taker).id, s.away[2]);
    const auto last = s.scene.get_field(s.pitch, "jov.MatchState", "last_event");
    EXPECT_EQ(std::get<std::string>(*last), "45+2' GOAL — Away (Away #3)");

    // Shown again by hand, the player stays shown while the card stays; card 0 shows it anyway.
    s.scene.get(s.home[4])->visible = true;
    st.event_count = 0;
    // 5700 s is 95 minutes, which in phase 3 becomes 90 with 5 added. The 30 s used further down
    // reads as minute 1, not 0.
    st.clock = 5700.0f;
    st.phase = 3;
    apply_jov_match_state_to_scene(st, s.scene);
    EXPECT_TRUE(s.scene.get(s.home[4])->visible);
    EXPECT_EQ(int_field(s.scene, s.pitch, "jov.MatchState", "minute"), 90);
    EXPECT_EQ(int_field(s.scene, s.pitch, "jov.MatchState", "added_minute"), 5);
    EXPECT_EQ(std::get<std::string>(*s.scene.get_field(s.pitch, "jov.MatchState", "last_event")),
              "45+2' GOAL — Away (Away #3)");  // no events: kept
    // Hidden by hand first, so that being visible afterwards can only come from the card going
    // back to 0.
    s.scene.get(s.home[4])->visible = false;
    st.cards[4] = 0;
    st.clock = 30.0f;
    apply_jov_match_state_to_scene(st, s.scene);
    EXPECT_TRUE(s.scene.get(s.home[4])->visible);
    EXPECT_EQ(int_field(s.scene, s.pitch, "jov.MatchState", "minute"), 1);

    // Clearing shows a sent-off player and removes both types.
    st.cards[7] = 3;
    apply_jov_match_state_to_scene(st, s.scene);
    EXPECT_FALSE(s.scene.get(s.home[7])->visible);
    // Counts the 22 players and the pitch.
    EXPECT_EQ(clear_jov_match_state(s.scene), 23u);
    EXPECT_TRUE(s.scene.get(s.home[7])->visible);
    EXPECT_FALSE(s.scene.has_component(s.pitch, "jov.MatchState"));
    EXPECT_FALSE(s.scene.has_component(s.home[0], "jov.PlayerStatus"));
}

TEST(LiveScene, StateWithoutPitchWritesPlayersOnly) {
    Stadium s = make_stadium(11, 11, false);
    // The missing pitch drops only the match state; the players' status does not depend on it.
    const auto stats = apply_jov_match_state_to_scene(JovMatchState{}, s.scene);
    EXPECT_FALSE(stats.state_written);
    EXPECT_EQ(stats.players_written, 22u);
    EXPECT_TRUE(s.scene.has_component(s.away[10], "jov.PlayerStatus"));
}

// Frames from a sender in another process, delivered stale and out of order, end on the scene.
TEST(LiveScene, PythonPeerStreamReachesTheStadium) {
    JovUdpReceiver rx;
    // Port 0 lets the system pick a free port, which `bound_port` then passes to the peer.
    ASSERT_TRUE(rx.start(0));
    const std::string peer = std::string(QUOR_SOURCE_DIR) + "/tests/jov/live/live_udp_peer.py";
    for (const char* scenario : {"batch", "pose_ok"}) {
        const std::string cmd = "python3 '" + peer + "' send " + std::to_string(rx.bound_port()) + " " + scenario;
        // `std::system` returns only after the peer has exited, so both scenarios are fully sent
        // before the first poll.
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    Stadium s = make_stadium();
    std::uint32_t flags = 0;
    const auto frame = rx.poll_latest(&flags);
    ASSERT_TRUE(frame);
    EXPECT_EQ(flags, 3u);
    // The frame goes on before the pose. The other way round, the posed players would be skipped
    // and the count would fall short of the ball plus 22.
    EXPECT_EQ(apply_jov_frame_to_scene(*frame, s.scene), 23u);
    // The frame numbered 6 arrived last: its players stand at x = slot index, z = -slot index.
    EXPECT_EQ(s.scene.get(s.away[3])->transform.position.x, 14.0);
    EXPECT_EQ(s.scene.get(s.away[3])->transform.position.z, -14.0);
    const auto pose = rx.take_latest_pose();
    ASSERT_TRUE(pose);
    const auto stats = apply_jov_pose_frame_to_scene(*pose, s.scene);
    EXPECT_EQ(stats.applied, 2u);
    EXPECT_TRUE(s.scene.get(s.home[0])->pose_override);
    EXPECT_TRUE(s.scene.get(s.away[1])->pose_override);
}

}  // namespace
}  // namespace quor::jov
