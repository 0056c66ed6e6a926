/*
 * Holds one editable motion setup and derives a sphere preview, a JSON audit and a saved record
 * from it. A preset or a record writes the config and then the face; the evaluate and solve
 * methods read that config afresh on each call, so nothing derived is cached or can go stale.
 * Preview and audit compute the aerial strike and the keeper arm whatever the mode, which means
 * settings left from another mode still show in them.
 */
#include "jov/motion/character_motion_director.h"
#include "jov/motion/character_motion_record.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "jov/motion/animation_state_policy.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {

namespace {

constexpr Vec3 kShoulder{0.22f, 1.48f, 0.02f};
constexpr Vec3 kElbow{0.42f, 1.54f, 0.14f};
constexpr Vec3 kWrist{0.58f, 1.66f, 0.24f};
constexpr float kArmStiffness = 0.94f;

}  // namespace

// Sets up the face only; the config keeps its member defaults until a preset or a record is
// applied.
CharacterMotionMorphDirector::CharacterMotionMorphDirector() {
    facial.reset();
    facial.apply_preset("focused_athlete");
}

// Each branch writes just the fields its mode needs and leaves the rest as they were. Choosing
// "morph-roar" after "header", for example, keeps the header's kind, progress and shape, and these
// still feed the preview and the audit.
void CharacterMotionMorphDirector::apply_preset(std::string_view id) {
    CharacterMotionMorphConfig& c = config;
    if (id == "header" || id == "neck_header") {
        c.mode = "aerial_strike";
        c.aerial_kind = "header";
        // Equals the header's contact progress, so the preset shows the moment of the hit; the
        // bicycle preset does the same with 0.49.
        c.strike_progress = 0.52f;
        c.strike_power = 0.85f;
        c.aerial_shape = {0.72f, 0.45f, 0.88f, 0.3f, 0.78f};
        c.from_state = "sprint";
        c.state = "jump_header";
        c.once = true;
        c.morph_preset = "focused_athlete";
    } else if (id == "morph-roar" || id == "goal_roar_morph") {
        c.mode = "facial_morph";
        c.from_state = "shot_power";
        c.state = "goal_run1";
        c.once = false;
        c.morph_preset = "goal_roar";
    } else if (id == "gk-dive" || id == "gk_top_corner_dive") {
        c.mode = "gk_dive_ik";
        c.from_state = "gk_dive_save";
        c.state = "gk_idle";
        c.once = false;
        c.morph_preset = "veteran_jaw";
        c.gk_archetype = "dive";
        c.gk_phase = "reach";
        c.gk_phase_progress = 0.68f;
        c.ball_target = {0.78f, 1.92f, 0.35f};
    } else {
        // Any id not matched above, an empty one included, ends here as the bicycle kick.
        c.mode = "aerial_strike";
        c.aerial_kind = "bicycle";
        c.strike_progress = 0.49f;
        c.strike_power = 0.94f;
        c.aerial_shape = {0.85f, 0.72f, 0.9f, 0.55f, 0.88f};
        c.from_state = "fall";
        c.state = "bicycle_kick";
        c.once = true;
        c.morph_preset = "focused_athlete";
    }
    // Runs last because it reads the morph preset name the chosen branch has just stored.
    facial.apply_preset(c.morph_preset);
}

AerialStrikeFrame CharacterMotionMorphDirector::evaluate_current_aerial() const {
    return evaluate_aerial_strike_frame(aerial_strike_kind_from_id(config.aerial_kind), config.strike_progress,
                                        config.strike_power, config.aerial_shape);
}

// The ready phase and the last two arguments are fixed, so the pose varies only with archetype,
// action phase and phase progress.
GkBodyPose CharacterMotionMorphDirector::evaluate_current_gk_body() const {
    return evaluate_gk_body_pose(gk_archetype_from_id(config.gk_archetype), GkReadyPhase::Set,
                                 gk_action_phase_from_id(config.gk_phase), config.gk_phase_progress, 1.0f, true);
}

GkArmIkSolution CharacterMotionMorphDirector::solve_current_gk_lead_arm() const {
    return solve_gk_arm_ccd_2pass(kShoulder, kElbow, kWrist, config.ball_target, kArmStiffness);
}

// Builds the plan from the current config without changing the director. Hips, torso, head and
// foot hang on one hip height, while elbow, wrist and ball use the solver's and the config's own
// coordinates.
StagingPlan CharacterMotionMorphDirector::staging_plan() const {
    StagingPlan plan;
    // The clear is put in ahead of the spheres, since they carry the same tag.
    plan.clear_tag(kCharMotionPreviewTag);
    const AerialStrikeFrame aerial = evaluate_current_aerial();
    const GkArmIkSolution arm = solve_current_gk_lead_arm();
    // Moves the whole group, ball target included, 48 units along x in the keeper mode, so the
    // distances between the spheres stay the same.
    const double xo = config.mode == "gk_dive_ik" ? -48.0 : 0.0;
    // Only the strike mode lifts the body above 0.95. The bicycle preset has a lift ratio of about
    // 0.238, which puts the hips near 1.28.
    const double c = config.mode == "aerial_strike" ? static_cast<double>(aerial.hip_lift_ratio) * 1.4 + 0.95 : 0.95;
    // One expression strength from 0 to 1, with the smile counting half. It darkens the head's
    // green and blue and raises its glow: at 1 the green falls from 0.76 to 0.64.
    const float f = static_cast<float>(
        clamp_non_finite_low(static_cast<double>(facial.get_channel("mouthOpen")) + 0.5 * facial.get_channel("smile"), 0.0, 1.0));
    // The factor turns degrees into radians. The bicycle preset's thigh lift of about 105.6
    // degrees gives a sine near 0.96, placing the foot near x 0.78 and y 1.81.
    const double g = std::sin(static_cast<double>(aerial.thigh_lift) * 0.017453292);
    struct Sphere {
        const char* name;
        DVec3 pos;
        Vec3 scale;
        Rgba base;
        Rgb emissive;
    };
    const Sphere spheres[] = {
        {"CharMotion_Hips", {0, c, 0}, {0.26f, 0.22f, 0.2f}, {0.16f, 0.72f, 0.96f, 1}, {0.05f, 0.18f, 0.28f}},
        {"CharMotion_Torso", {0, c + 0.44, 0}, {0.32f, 0.42f, 0.22f}, {0.18f, 0.8f, 0.96f, 1}, {0.05f, 0.22f, 0.3f}},
        {"CharMotion_HeadMorph",
         {0, c + 0.86, 0},
         {0.22f, 0.25f, 0.22f},
         {0.94f, 0.76f - 0.12f * f, 0.64f - 0.1f * f, 1},
         {0.35f * f, 0.2f * f, 0.05f}},
        {"CharMotion_StrikeFoot",
         {0.35 + 0.45 * g, c + 0.55 * g, 0.18},
         {0.18f, 0.14f, 0.26f},
         {1, 0.78f, 0.2f, 1},
         {0.4f, 0.28f, 0.05f}},
        {"CharMotion_GkElbow", {arm.elbow.x, arm.elbow.y, arm.elbow.z}, {0.14f, 0.14f, 0.14f}, {0.32f, 0.95f, 0.62f, 1},
         {0.08f, 0.35f, 0.18f}},
        {"CharMotion_GkPalmWrist", {arm.wrist.x, arm.wrist.y, arm.wrist.z}, {0.16f, 0.16f, 0.16f},
         {0.28f, 0.98f, 0.78f, 1}, {0.1f, 0.48f, 0.3f}},
        {"CharMotion_BallContactTarget",
         {config.ball_target.x, config.ball_target.y, config.ball_target.z},
         {0.22f, 0.22f, 0.22f},
         {1, 0.96f, 0.82f, 1},
         {0.65f, 0.55f, 0.15f}},
    };
    for (const Sphere& s : spheres) {
        const DVec3 pos{xo + s.pos.x, s.pos.y, s.pos.z};
        plan.add(s.name, staging_transform(pos, s.scale), builtin_mesh(MeshKind::Sphere),
                     staging_material(s.base, 0.1f, 0.55f, s.emissive), kCharMotionPreviewTag);
    }
    return plan;
}

// Describes the current setup as JSON, reusing the evaluations the preview uses. nlohmann::json
// keeps object keys sorted, so the order of the assignments below does not set the order of the
// keys.
std::string CharacterMotionMorphDirector::to_character_motion_audit_json() const {
    using json = nlohmann::json;
    const AerialStrikeFrame a = evaluate_current_aerial();
    const GkBodyPose body = evaluate_current_gk_body();
    const GkArmIkSolution arm = solve_current_gk_lead_arm();
    const std::vector<std::string> chain = resolve_animation_fallback_chain(config.state);
    // The time scale is measured against the first fallback name, which may differ from the state:
    // "run" is compared with itself and gets 0.9, while "bicycle_kick" is compared with
    // "offensive_idle" and takes its table value 1.55.
    const std::string reference = chain.empty() ? config.state : chain.front();
    json doc;
    doc["activeMorphChannels"] = facial.active_channel_count(0.005f);
    doc["aerialStrike"] = json{{"activeBoneCount", a.active_bone_count},
                               {"contactProgress", widened_or(a.contact_progress)},
                               {"hipLiftRatio", widened_or(a.hip_lift_ratio)},
                               {"kind", aerial_strike_kind_id(a.kind)},
                               {"neckPitchDeg", widened_or(a.neck_pitch)},
                               {"progress", widened_or(a.progress)},
                               {"thighLiftDeg", widened_or(a.thigh_lift)},
                               {"torsoPitchDeg", widened_or(a.torso_pitch)}};
    // Fade, hold and time scale receive the state name as stored, "__M" included; the base state,
    // the lock and the chain drop that suffix. The depth counts the whole chain, first entry
    // included, so "jump_header" reports 5.
    doc["animationPolicy"] =
        json{{"baseState", base_animation_state(config.state)},
             {"fadeSeconds", widened_or(state_fade_seconds(config.state, config.from_state, config.once))},
             {"fallbackDepth", static_cast<std::uint64_t>(chain.size())},
             {"fromState", config.from_state},
             {"minHoldSeconds", widened_or(state_min_hold_seconds(config.state))},
             {"once", config.once},
             {"onceLockSeconds", widened_or(animation_once_lock_seconds(config.state))},
             {"state", config.state},
             {"timeScale", widened_or(state_time_scale(config.state, reference))}};
    doc["format"] = "QUORCHARMOTION1";
    // The palm gap is a fixed figure, not a measurement of the pose. Hand height comes from the
    // body pose, whereas the reach flag and the residual error come from the separate arm solve.
    doc["gkIkPose"] = json{{"archetype", gk_archetype_id(body.archetype)},
                           {"clampedByReach", arm.clamped_by_reach},
                           {"handHeightM", widened_or(body.hand_height)},
                           {"palmGapM", widened_or(0.135f)},
                           {"phase", gk_action_phase_id(body.phase)},
                           {"residualErrorM", widened_or(arm.residual_error)},
                           {"usesBothHands", body.uses_both_hands}};
    doc["mode"] = config.mode;
    doc["morphBasisVersion"] = kMorphBasisVersion;
    doc["morphChannelCount"] = kMorphChannelCount;
    // Taken from the face itself, not from the config's copy of the name, so it follows a preset
    // applied directly to the face.
    doc["morphPreset"] = facial.preset;
    doc["mouthOpenWeight"] = widened_or(facial.get_channel("mouthOpen"));
    doc["smileWeight"] = widened_or(facial.get_channel("smile"));
    return detail::json_dump_pretty(doc, 0.0);
}

// Uses a director of its own, so the text depends on the preset id alone and not on settings made
// elsewhere.
std::string character_motion_audit_document(std::string_view preset) {
    CharacterMotionMorphDirector director;
    director.apply_preset(preset);
    return director.to_character_motion_audit_json();
}

// Copies the setup into the flat record. The aerial shape weights and the ball target are not
// among the fields written, and of the face only the preset name and two channel weights are
// taken.
void capture_character_motion_record(const CharacterMotionMorphDirector& director, CharacterMotionMorphRecord& record) {
    const CharacterMotionMorphConfig& c = director.config;
    record.mode = c.mode;
    record.morph_preset = director.facial.preset;
    record.from_anim_state = c.from_state;
    record.anim_state = c.state;
    record.anim_once = c.once;
    record.aerial_kind = c.aerial_kind;
    record.aerial_progress = c.strike_progress;
    record.aerial_power = c.strike_power;
    record.gk_archetype = c.gk_archetype;
    record.gk_phase = c.gk_phase;
    record.gk_progress = c.gk_phase_progress;
    record.smile_weight = director.facial.get_channel("smile");
    record.mouth_open_weight = director.facial.get_channel("mouthOpen");
}

// Counterpart of the capture above. The director's shape weights and ball target stay as they are,
// so the same record can give a different pose on directors that differ in those.
void take_character_motion_record(const CharacterMotionMorphRecord& record, CharacterMotionMorphDirector& director) {
    CharacterMotionMorphConfig& c = director.config;
    c.mode = record.mode;
    c.morph_preset = record.morph_preset;
    c.from_state = record.from_anim_state;
    c.state = record.anim_state;
    c.once = record.anim_once;
    c.aerial_kind = record.aerial_kind;
    c.strike_progress = record.aerial_progress;
    c.strike_power = record.aerial_power;
    c.gk_archetype = record.gk_archetype;
    c.gk_phase = record.gk_phase;
    c.gk_phase_progress = record.gk_progress;
    // The preset goes first so that the recorded smile and mouth weights, set right after it, have
    // the last word; in the reverse order the preset could replace them.
    director.facial.apply_preset(record.morph_preset);
    (void)director.facial.set_channel("smile", record.smile_weight);
    (void)director.facial.set_channel("mouthOpen", record.mouth_open_weight);
}

}  // namespace quor::jov
