/*
 * Builds the five built-in choreographies from constant tables. A lookup by id picks a table,
 * whose rows are expanded into phases and tweens; the penalty and strike-swing builders then
 * attach a keyed channel to one phase by its index, so row order matters there. Nothing is cached:
 * each call returns a fresh sequence that the caller may edit freely.
 */
#include "jov/motion/choreography.h"

namespace quor::jov {

namespace {

constexpr ChoreoEase kLin = ChoreoEase::Linear;
constexpr ChoreoEase kSmooth = ChoreoEase::Smooth;
constexpr ChoreoEase kOut = ChoreoEase::Out;

// One row of a built-in phase table; a tween with `on` false is disabled.
struct TweenRow {
    bool on;
    float from;
    float to;
    ChoreoEase ease;
};
constexpr TweenRow kNoTween{false, 0.0f, 0.0f, kSmooth};

struct PhaseRow {
    const char* name;
    const char* anim;
    float seconds;
    float speed;
    bool loop;
    TweenRow back;
    TweenRow side;
    ChoreoBallMode ball;
};

// A row that is off copies nothing but the flag, so the result equals a default ChoreoMoveTween.
ChoreoMoveTween tween(const TweenRow& r) {
    ChoreoMoveTween t;
    t.enabled = r.on;
    if (r.on) {
        t.from = r.from;
        t.to = r.to;
        t.ease = r.ease;
    }
    return t;
}

// The tables have no columns for disabled, ball_offset, face_aim or channels, so those keep the
// defaults of ChoreoPhase.
ChoreoPhase phase(const PhaseRow& r) {
    ChoreoPhase p;
    p.name = r.name;
    p.anim = r.anim;
    p.seconds = r.seconds;
    p.speed = r.speed;
    p.loop = r.loop;
    p.move_back = tween(r.back);
    p.move_side = tween(r.side);
    p.ball = r.ball;
    return p;
}

// N is deduced from the table, so adding a row needs no separate count. An empty retime list means
// a constant multiplier of 1.
template <std::size_t N>
ChoreoSequence sequence(const char* id, const char* label, const char* type, const PhaseRow (&rows)[N],
                        std::vector<ChoreoRetimeKey> retime) {
    ChoreoSequence s;
    s.id = id;
    s.label = label;
    s.type = type;
    for (const PhaseRow& r : rows) s.phases.push_back(phase(r));
    s.retime = std::move(retime);
    return s;
}

// Each back tween starts where the previous row ended (3.2, 0.55, 0.45, 4.6), which keeps the
// player from jumping between phases. The negative speed in the last row still gives a positive
// duration, about 1.41 s.
constexpr PhaseRow kFreekick[] = {
    {"carry_to_spot", "Run", 1.05f, 1.0f, true, {true, 3.2f, 0.55f, kSmooth}, kNoTween, ChoreoBallMode::BothHands},
    {"place_on_turf", "Idle", 0.7f, 1.0f, false, {true, 0.55f, 0.45f, kSmooth}, kNoTween, ChoreoBallMode::Ground},
    {"step_back_measure", "Run", 1.2f, -0.85f, true, {true, 0.45f, 4.6f, kSmooth}, {true, 0.0f, 0.85f, kSmooth},
     ChoreoBallMode::Ground},
};

// Back distances run against the facing, so going from 5.5 through 1.6 to -0.9 and -1.1 carries
// the player past the anchor.
constexpr PhaseRow kKneeSlide[] = {
    {"sprint_corner", "Run", 1.15f, 1.0f, true, {true, 5.5f, 1.6f, kOut}, kNoTween, ChoreoBallMode::Free},
    {"knee_slide", "Kick", 1.05f, 1.0f, false, {true, 1.6f, -0.9f, kOut}, {true, 0.0f, 0.45f, kSmooth},
     ChoreoBallMode::Free},
    {"fist_pump", "Idle", 0.9f, 1.0f, false, {true, -0.9f, -1.1f, kSmooth}, kNoTween, ChoreoBallMode::Free},
};

// The first row uses tweens with equal ends to hold the player at 4.2 back and 0.95 aside; a
// disabled tween would give no displacement there.
constexpr PhaseRow kPenalty[] = {
    {"breath_focus", "Idle", 0.95f, 1.0f, false, {true, 4.2f, 4.2f, kSmooth}, {true, 0.95f, 0.95f, kSmooth},
     ChoreoBallMode::Ground},
    {"curved_approach", "Run", 1.15f, 1.0f, true, {true, 4.2f, 0.45f, kSmooth}, {true, 0.95f, 0.12f, kSmooth},
     ChoreoBallMode::Ground},
    {"strike_contact", "Kick", 0.7f, 1.0f, false, {true, 0.45f, -0.35f, kOut}, kNoTween, ChoreoBallMode::Free},
};

constexpr PhaseRow kCorner[] = {
    {"place_corner_ball", "Run", 0.9f, 1.0f, false, {true, 2.6f, 0.5f, kSmooth}, kNoTween, ChoreoBallMode::BothHands},
    {"backpedal_signal", "Idle", 1.05f, 1.0f, false, {true, 0.5f, 3.2f, kSmooth}, {true, 0.0f, 0.8f, kSmooth},
     ChoreoBallMode::Ground},
};

// Neither tween is on, so the motion beyond the clip comes from the bone keys that strike_swing
// adds.
constexpr PhaseRow kStrikeSwing[] = {
    {"vurus", "Kick", 0.48f, 1.0f, false, kNoTween, kNoTween, ChoreoBallMode::FootR},
};

// Ball flight keys of the penalty strike: t, ease, back, side, y.
struct BallKeyRow {
    float t;
    ChoreoEase ease;
    float back, side, y;
};
// Repeating the first position at 0.38 keeps the ball still for that share of the 0.7 s phase,
// about 0.27 s. The ease belongs to the segment ending at its key, so the last row's kOut shapes
// the flight; its negative back value sends the ball along the facing.
constexpr BallKeyRow kPenaltyBallKeys[] = {
    {0.0f, kLin, 0.0f, 0.0f, 0.22f},
    {0.38f, kLin, 0.0f, 0.0f, 0.22f},
    {1.0f, kOut, -10.8f, 2.2f, 1.85f},
};

// Bone keys of the strike swing: t, ease, then bone entries (name, x, y, z).
struct BoneEntry {
    const char* bone;
    float x, y, z;
};
struct BoneKeyRow {
    float t;
    ChoreoEase ease;
    BoneEntry bones[5];
    // How many of the five slots are filled. The unused ones hold a null bone name, which must not
    // be turned into a string, so loops stop at this count.
    int count;
};
// The last key lists all five bones with zero offsets, so the return to rest is written out
// instead of being left to missing entries.
constexpr BoneKeyRow kSwingKeys[] = {
    {0.0f, kLin, {}, 0},
    {0.18f, kSmooth, {{"RightUpLeg", 9, 0, 0}, {"RightLeg", -12, 0, 0}}, 2},
    {0.52f,
     kSmooth,
     {{"RightUpLeg", -21, 0, 0}, {"RightLeg", 14, 0, 0}, {"RightFoot", -12, 0, 0}, {"Spine", 7, 0, 0},
      {"LeftArm", 17, 0, -20}},
     5},
    {1.0f,
     kSmooth,
     {{"RightUpLeg", 0, 0, 0}, {"RightLeg", 0, 0, 0}, {"RightFoot", 0, 0, 0}, {"Spine", 0, 0, 0}, {"LeftArm", 0, 0, 0}},
     5},
};

// The phases last 0.95 + 1.15 + 0.7 = 2.8 s, so the strike starts at 0.75 of the sequence. The
// slowest retime key, at 0.86, falls about 0.44 into the strike, shortly after the ball leaves at
// 0.38.
ChoreoSequence penalty_runup() {
    ChoreoSequence s = sequence("penalty_runup_ritual", "Penalty Run-Up Ritual", "scene", kPenalty,
                                {{0.0f, 0.9f}, {0.65f, 1.18f}, {0.86f, 0.45f}, {1.0f, 1.0f}});
    ChoreoChannel ball;
    ball.element = "ball";
    for (const BallKeyRow& r : kPenaltyBallKeys) {
        ChoreoChannelKey k;
        k.t = r.t;
        k.ease = r.ease;
        // Assigning 0 still sets the optional, so these three values are present in every key,
        // while rot, tilt and roll stay empty.
        k.back = r.back;
        k.side = r.side;
        k.y = r.y;
        ball.keys.push_back(k);
    }
    // Index 2 is the "strike_contact" row of kPenalty; inserting or moving rows there means
    // changing this index.
    s.phases[2].channels.push_back(ball);
    return s;
}

ChoreoSequence strike_swing() {
    ChoreoSequence s = sequence("pose_strike_swing", "Micro-Pose: Strike Swing (JOV)", "anim", kStrikeSwing, {});
    ChoreoChannel player;
    player.element = "player";
    for (const BoneKeyRow& r : kSwingKeys) {
        ChoreoChannelKey k;
        k.t = r.t;
        k.ease = r.ease;
        for (int i = 0; i < r.count; ++i) k.bones[r.bones[i].bone] = {r.bones[i].x, r.bones[i].y, r.bones[i].z};
        player.keys.push_back(k);
    }
    s.phases[0].channels.push_back(player);
    return s;
}

}  // namespace

// Each id here needs a matching branch in preset_by_id, or asking for it yields the freekick
// sequence.
std::vector<std::string> ChoreoSequence::builtin_preset_ids() {
    return {"ball_place_freekick", "goal_celebration_knee_slide", "penalty_runup_ritual", "corner_flag_setup",
            "pose_strike_swing"};
}

ChoreoSequence ChoreoSequence::preset_by_id(std::string_view id) {
    if (id == "goal_celebration_knee_slide")
        return sequence("goal_celebration_knee_slide", "Goal Celebration — Knee Slide", "scene", kKneeSlide,
                        {{0.0f, 1.15f}, {0.42f, 0.48f}, {0.72f, 0.55f}, {1.0f, 1.05f}});
    if (id == "penalty_runup_ritual") return penalty_runup();
    if (id == "corner_flag_setup")
        return sequence("corner_flag_setup", "Corner Flag Setup & Signal", "scene", kCorner, {});
    if (id == "pose_strike_swing") return strike_swing();
    // Also reached for an empty or unknown id, so the returned id can differ from the one
    // requested.
    return sequence("ball_place_freekick", "Freekick Ball Placement Ceremony", "scene", kFreekick,
                    {{0.0f, 1.0f}, {0.48f, 0.82f}, {1.0f, 1.05f}});
}

}  // namespace quor::jov
