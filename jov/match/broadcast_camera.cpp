/*
 * Turns a snapshot of the ball and a focused player into a camera position, a look-at point and a
 * field of view. The resolver keeps no state: it takes a mode's row, applies the user's tuning and
 * returns the ideal shot for that instant. The director holds the current shot and eases it
 * towards the ideal on each step, or jumps to it for a cut. The last conversion turns a shot into
 * orbit form. In these formulas x runs along the pitch, y is up, and z runs across it with the
 * main stand on the positive side.
 */
#include "jov/match/broadcast_camera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/numeric.h"

namespace quor::jov {
namespace {

// id, key, tr, en, fov, height, stand distance, stand follow, stand min, stand max, look follow, look limit,
// look height, lateral limit, follow rate, back distance, top height, wing lift.
constexpr std::array<BroadcastCameraModeSpec, 13> kBroadcastModes = {{
    {0, "broadcast", "Yayın (26° Tele)", "Broadcast (26°)", 26, 22.58f, 33.06f, 0.34f, 21.77f, 39.52f, 0.48f, 22, 0.2f, 43, 3.6f, 7.1f, 58.06f, 2.6f},
    {1, "wide", "Geniş Yayın (44°)", "Wide (44°)", 44, 31.45f, 46.77f, 0.3f, 33.87f, 53.23f, 0.42f, 21, 0, 48, 3.2f, 7.1f, 58.06f, 0.8f},
    {2, "player", "Oyuncu Takip (Pro)", "Player Cam (Pro)", 54, 3.95f, 33.06f, 0.34f, 21.77f, 39.52f, 0.48f, 22, 0.97f, 43, 6.4f, 7.1f, 58.06f, 0},
    {3, "top", "Kuş Bakışı (Top)", "Top-Down", 48, 58.06f, 33.06f, 0.34f, 21.77f, 39.52f, 0.48f, 22, 0, 48, 5, 7.1f, 58.06f, 0},
    {4, "tactics", "Taktik Geniş (50°)", "Tactics (50°)", 50, 37.9f, 21.77f, 0.2f, 14.52f, 32.26f, 0.46f, 24, 0, 47, 3.1f, 7.1f, 58.06f, 1.6f},
    {5, "endline", "Kale Arkası", "Endline / Goal", 32, 5.24f, 33.06f, 0.34f, 21.77f, 39.52f, 0.48f, 22, 0.8f, 43, 4.5f, 10.48f, 58.06f, 0},
    {6, "action", "Aksiyon Yakın", "Action Close", 28, 4.03f, 33.06f, 0.34f, 21.77f, 39.52f, 0.48f, 22, 0.6f, 43, 5.5f, 12.1f, 58.06f, 0},
    {7, "dugout", "Yedek Kulübesi", "Dugout Bench", 26, 2.2f, 33.06f, 0.34f, 21.77f, 39.52f, 0.48f, 22, 0.7f, 43, 4, 5.24f, 58.06f, 0},
    {8, "manager", "Teknik Direktör", "Manager Touchline", 39, 3.06f, 33.06f, 0.34f, 21.77f, 39.52f, 0.48f, 22, 0.82f, 43, 3.3f, 4.03f, 58.06f, 0},
    {9, "manager-wide", "Menajer Geniş", "Manager Wide", 48, 22.58f, 33.06f, 0.34f, 21.77f, 39.52f, 0.48f, 22, 0.5f, 43, 2.35f, 16.94f, 58.06f, 0},
    {10, "analyst", "Analist Tribünü", "Analyst High", 51, 46.77f, 33.06f, 0.34f, 21.77f, 39.52f, 0.48f, 22, 0.25f, 43, 2.55f, 21.77f, 58.06f, 0},
    {11, "stands", "Tribün Gözü", "Stands Eye", 46, 10.08f, 33.06f, 0.34f, 21.77f, 39.52f, 0.48f, 22, 0.62f, 43, 2.15f, 14.11f, 58.06f, 0},
    {12, "tele", "Tele Yayın (Ana TV)", "Tele Broadcast", 26, 22.58f, 33.06f, 0.34f, 21.77f, 39.52f, 0.48f, 22, 0.2f, 43, 3.6f, 7.1f, 58.06f, 2.6f},
}};

struct TuningPresetRow {
    std::string_view name;
    BroadcastCameraTuning tuning;
};
constexpr TuningPresetRow kTuningPresets[] = {
    {"broadcast", {2, -1, 8, 12, 0, 1, 3, true}},
    {"immersive", {-3, 4, 15, 9, 1, -2, 7, true}},
    {"managerial", {2, -3, 6, 12, 0, 1, 1, false}},
    {"competitive", {4, -3, 13, 14, 0, 2, 1, false}},
};

float cam_clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

// An unknown name gives the default tuning, not an error.
BroadcastCameraTuning BroadcastCameraTuning::preset_by_name(std::string_view name) {
    for (const auto& row : kTuningPresets)
        if (row.name == name) return row.tuning;
    return BroadcastCameraTuning{};
}

std::span<const BroadcastCameraModeSpec> all_broadcast_camera_modes() { return kBroadcastModes; }

// The id is used directly as the row index, so rows must stay in id order. An id past the end gets
// row 0.
const BroadcastCameraModeSpec& broadcast_camera_mode_spec(BroadcastCameraModeId id) {
    return kBroadcastModes[id >= kBroadcastModes.size() ? 0 : id];
}

// An unknown key also returns 0, the id of "broadcast"; is_valid_broadcast_camera_mode_key tells
// the two apart.
BroadcastCameraModeId broadcast_camera_mode_from_key(std::string_view key) {
    for (const auto& row : kBroadcastModes)
        if (row.key == key) return row.id;
    return 0;
}

bool is_valid_broadcast_camera_mode_key(std::string_view key) {
    return std::any_of(kBroadcastModes.begin(), kBroadcastModes.end(), [&](const auto& row) { return row.key == key; });
}

// Maps speeds 0 to 20 onto 0.45 to 1.55 and holds the ends. A speed of 8 gives 0.45 + 1.1 * 0.4 =
// 0.89.
float camera_tracking_scale(const BroadcastCameraTuning& tuning) {
    if (tuning.tracking_speed < 0) return 0.45f;
    return 0.45f + (1.55f - 0.45f) * std::min(static_cast<float>(tuning.tracking_speed) / 20.0f, 1.0f);
}

// Zoom narrows the view and a fast ball widens it by at most 5 degrees. With a 26 degree mode,
// zoom 2, dynamic zoom 10 and ball speed 10, the result is 26 - 1.9 + 1.3 = 25.4.
float resolve_broadcast_camera_fov(const BroadcastCameraModeSpec& mode, const BroadcastCameraTuning& tuning,
                                   float ball_speed) {
    const float speed_term =
        cam_clamp(std::max(ball_speed, 0.0f) * 0.13f * static_cast<float>(tuning.dynamic_zoom) / 10.0f, 0.0f, 5.0f);
    return cam_clamp(mode.fov_deg - 0.95f * static_cast<float>(tuning.zoom) + speed_term, 20.0f, 68.0f);
}

// Extra room as play nears the main-stand touchline; it is zero at or beyond the centre on the far
// side. It combines a steady power curve with a smooth step. At the full span both reach 1, so
// gains of 8.6 and 2.6 at scale 1 give 11.2.
float near_wing_radar_clearance(float offset, float span, float power_gain, float smooth_gain, float scale) {
    if (!(offset > 0.0f)) return 0.0f;
    const float y = std::min(offset / std::max(span, 1.0f), 1.0f);
    // The smooth part starts at 42% of the span, so midfield play is not affected by it.
    const float s = cam_clamp((y - 0.42f) / (1.0f - 0.42f), 0.0f, 1.0f);
    return scale * (power_gain * std::pow(y, 1.5f) + smooth_gain * s * s * (3.0f - 2.0f * s));
}

BroadcastCameraShot resolve_ideal_broadcast_shot(BroadcastCameraModeId mode, const BroadcastCameraTuning& tuning,
                                                 const BroadcastCameraSnapshot& snap) {
    const BroadcastCameraModeSpec& R = broadcast_camera_mode_spec(mode);
    const float W = std::max(snap.pitch_half_length, 10.0f);
    const float Hw = std::max(snap.pitch_half_width, 6.0f);
    const float S = cam_clamp(snap.venue_scale, 0.25f, 1.5f);
    // A full-size venue uses the fixed distances in metres. Other scales derive margins from the
    // pitch and add minimum distances and heights.
    const bool standard = std::fabs(S - 1.0f) <= 0.01f;
    const Vec3 b = snap.ball_position;
    const Vec3 v = snap.ball_velocity;
    // Without a focused player the ball stands in, so blend below simply returns the ball
    // position.
    const Vec3 F = snap.has_focus_player ? snap.focus_position : b;
    const bool P = snap.focus_has_ball;
    // A ball focus of 10 is neutral; each point shifts the ball's weight by 0.025.
    const float K = static_cast<float>(tuning.ball_focus - 10) * 0.025f;
    const float L = static_cast<float>(tuning.lateral_offset) * 0.42f;
    const float ht = static_cast<float>(tuning.height);
    const float look_lift = 0.12f * static_cast<float>(tuning.pitch_angle);
    // Mixes focus and ball, where r is the ball's share: rp applies when the focused player has
    // the ball, rn otherwise. At neutral focus, blend(0.22, 0.84) stays mostly on a player in
    // possession and mostly on the ball when he is not. The limits keep a little of both.
    auto blend = [&](float rp, float rn) {
        const float r = cam_clamp(K + (P ? rp : rn), 0.05f, 0.96f);
        return Vec3{F.x * (1.0f - r) + b.x * r, F.y * (1.0f - r) + b.y * r, F.z * (1.0f - r) + b.z * r};
    };

    BroadcastCameraShot shot;
    const float speed = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    shot.fov_deg = resolve_broadcast_camera_fov(R, tuning, speed);
    // Uses the same fallback as the row lookup, so the branch and its row always agree.
    const std::uint8_t id = mode >= kBroadcastModes.size() ? 0 : mode;

    if (id == 2 && snap.has_focus_player) {
        float dx = snap.focus_facing.x, dz = snap.focus_facing.z;
        // A player without a clear facing is given his running direction or, if nearly still, the
        // direction of attack, so the camera always has a side to stand behind.
        if (dx * dx + dz * dz < 0.01f) {
            const Vec3 fv = snap.focus_velocity;
            if (fv.x * fv.x + fv.y * fv.y + fv.z * fv.z > 0.1f) {
                dx = fv.x;
                dz = fv.z;
            } else {
                dx = snap.attack_sign >= 0.0f ? 1.0f : -1.0f;
                dz = 0.0f;
            }
        }
        // The floor avoids dividing by zero.
        const float dl = std::max(std::sqrt(dx * dx + dz * dz), 0.001f);
        dx /= dl;
        dz /= dl;
        float ox = b.x - F.x, oz = b.z - F.z;
        const float ol = std::sqrt(ox * ox + oz * oz);
        // Limits the pull towards the ball to 3.8 m, so a distant ball cannot drag the view off
        // the player.
        if (ol > 3.8f) {
            ox = ox / ol * 3.8f;
            oz = oz / ol * 3.8f;
        }
        const float Q = cam_clamp(K + 0.35f, 0.08f, 0.65f);
        const float side = 1.25f + 0.35f * L;
        // The eye sits behind the player and slightly to one side, along the perpendicular (dz,
        // -dx). For a player facing +x with neutral tuning, that is 7.1 m back in x and 1.25 m
        // towards negative z.
        shot.eye = Vec3{F.x - dx * R.back_distance_m + dz * side, R.height_m + 0.18f * ht,
                        F.z - dz * R.back_distance_m - dx * side};
        shot.look_at = Vec3{F.x + 7.8f * dx + Q * ox, R.look_height_m + look_lift, F.z + 7.8f * dz + Q * oz};
        return shot;
    }
    if (id == 3) {
        // Margin that keeps the view's centre inside the touchlines: 5 m at full size, 3.36 m for
        // a half width of 12.
        const float a = standard ? 5.0f : cam_clamp(0.28f * Hw, 1.8f, 5.0f);
        const float V = standard ? 48.0f : std::max(W - 2.0f, 2.0f);
        const Vec3 m = blend(0.28f, 0.9f);
        const float x = cam_clamp(m.x, -V, V);
        const float z = cam_clamp(m.z, a - Hw, Hw - a);
        const float t = near_wing_radar_clearance(z, Hw - a, 5.0f, 0.0f, 1.0f);
        const float top = standard ? R.top_height_m : std::max(58.06f * S, 24.0f);
        // The extra 0.65 m in z keeps the view from being exactly vertical, where the yaw would
        // have no defined direction.
        shot.eye = Vec3{L + x, top + 1.3f * ht, z + t + 0.65f};
        shot.look_at = Vec3{x, R.look_height_m + look_lift, z + t};
        return shot;
    }
    if (id == 5) {
        // Chooses the goal on the ball's half; the eye jumps ends when the ball crosses halfway,
        // and the director smooths that jump.
        const float s = b.x < 0.0f ? -1.0f : 1.0f;
        shot.eye = Vec3{s * (W + 13.0f), R.height_m + 0.22f * ht, L + cam_clamp(0.45f * b.z, -12.0f, 12.0f)};
        shot.look_at = Vec3{b.x, 0.8f + look_lift, b.z};
        return shot;
    }
    if (id == 6) {
        const Vec3 p = snap.has_focus_player ? snap.focus_position : b;
        // The eye shifts in x against the player's facing, so more of the space ahead of him is
        // seen.
        const float k = snap.has_focus_player ? -snap.focus_facing.x : -1.0f;
        if (standard) {
            shot.eye = Vec3{cam_clamp(p.x + 3.0f * k, 2.0f - W, W - 2.0f), R.height_m + 0.2f * ht,
                            cam_clamp(p.z + R.back_distance_m + L, -5.0f - Hw, Hw - 5.0f)};
        } else {
            // Away from full size the eye is kept at least 6.5 m beyond the touchline and 7.2 m
            // up.
            shot.eye = Vec3{cam_clamp(p.x + 2.4f * k, 2.0f - W, W - 2.0f), std::max(R.height_m + 2.8f + 0.25f * ht, 7.2f),
                            cam_clamp(p.z + R.back_distance_m + L, Hw + 6.5f, Hw + 19.0f)};
        }
        shot.look_at = Vec3{b.x, 0.6f + look_lift, b.z};
        return shot;
    }
    if (id == 7) {
        // Stands on the side opposite the main stand and slides with half the ball's x, up to 15
        // m.
        shot.eye = Vec3{L + cam_clamp(0.5f * b.x, -15.0f, 15.0f), 2.2f + 0.15f * ht, -6.5f - Hw};
        shot.look_at = Vec3{b.x, 0.7f + look_lift, b.z};
        return shot;
    }
    if (id == 8) {
        const float D = cam_clamp(blend(0.32f, 0.68f).x, 7.0f - W, W - 7.0f);
        // The eye travels only 78% as far as the action, so the rest of the movement becomes a
        // pan.
        shot.eye = Vec3{0.78f * D + L, R.height_m + 0.17f * ht, -Hw - R.back_distance_m};
        // The look-at point leads the play by a share of the ball's speed, but stays within the
        // pitch.
        shot.look_at = Vec3{cam_clamp(D + 0.08f * v.x, 2.0f - W, W - 2.0f), 0.82f + look_lift,
                            cam_clamp(0.72f * b.z, 2.0f - Hw, Hw - 2.0f)};
        return shot;
    }
    if (id == 9) {
        const float D = cam_clamp(blend(0.24f, 0.72f).x, 4.0f - W, W - 4.0f);
        // The minimum height and distance keep a small venue scale from bringing the camera down
        // to the pitch.
        shot.eye = Vec3{0.58f * D + L, std::max(R.height_m * S + 0.75f * ht, 13.0f),
                        Hw + std::max(S * R.back_distance_m, 9.0f)};
        shot.look_at = Vec3{D + cam_clamp(0.06f * v.x, -2.0f, 2.0f), 0.5f + look_lift,
                            cam_clamp(0.42f * b.z, 5.0f - Hw, Hw - 5.0f)};
        return shot;
    }
    if (id == 10) {
        const float D = cam_clamp(blend(0.22f, 0.78f).x, 4.0f - W, W - 4.0f);
        shot.eye = Vec3{0.34f * D + L, std::max(R.height_m * S + ht, 27.0f), std::max(S * R.back_distance_m, 14.0f)};
        shot.look_at = Vec3{D, 0.25f + look_lift, cam_clamp(0.28f * b.z, 6.0f - Hw, Hw - 6.0f)};
        return shot;
    }
    if (id == 11) {
        const float D = cam_clamp(blend(0.28f, 0.76f).x, 4.0f - W, W - 4.0f);
        const float back = standard ? R.back_distance_m : std::max(S * R.back_distance_m, 5.0f);
        // A spectator's seat: it moves at most 12 m from the centre, and the look-at point does
        // the following.
        shot.eye = Vec3{cam_clamp(0.16f * D + L, -12.0f, 12.0f), std::max(R.height_m * S + 0.28f * ht, 7.4f), Hw + back};
        shot.look_at = Vec3{D + cam_clamp(0.05f * v.x, -1.8f, 1.8f), 0.62f + look_lift,
                            cam_clamp(0.62f * b.z, 2.0f - Hw, Hw - 2.0f)};
        return shot;
    }

    // Main-stand modes: 0, 1, 2 without a focused player, 4, 12 and unknown ids.
    const float V = standard ? R.lateral_limit_m : std::min(std::max(W - 2.0f, 2.0f), R.lateral_limit_m);
    const float U = standard ? 5.0f : cam_clamp(0.28f * Hw, 1.8f, 5.0f);
    const float D = cam_clamp(blend(0.22f, 0.84f).x, -V, V);
    const float Z = cam_clamp(blend(0.18f, 0.86f).z, U - Hw, Hw - U);
    // Only a positive Z gives a clearance. It then moves the eye back and up and shifts the
    // look-at point, all from this one value.
    const float u = near_wing_radar_clearance(Z, Hw - U, 8.6f, R.wing_lift_m, S);
    const float f = standard ? 0.0f : Hw + 10.5f;
    // In mode 0 at full size, Z 0 gives 33.06. At Z 29 the clearance is 11.2, so the eye retreats
    // to 33.06 + 9.86 + 28 = 70.92, still under the limit of 74.24.
    const float z0 = std::max(f, R.stand_distance_m * S + R.stand_follow * Z + 2.5f * u);
    const float lo = std::max(f, R.stand_min_m * S);
    // The upper limit grows with the clearance, otherwise it would cancel the retreat near the
    // stand. It stays above the lower limit, so the range is never empty.
    const float hi = std::max(f + 6.0f, R.stand_max_m * S + 3.1f * u);
    const float eye_z = z0 < lo ? lo : std::min(z0, hi);
    float eye_y = R.height_m * S + 1.1f * ht + 0.95f * u;
    if (!standard) eye_y = std::max(eye_y, 11.2f);
    shot.eye = Vec3{L + D, eye_y, eye_z};
    const float m = standard ? R.look_limit_m : std::min(S * R.look_limit_m, std::max(Hw - 1.0f, 2.0f));
    float look_z = R.look_follow * Z + u;
    // The near-side limit is raised by the same clearance, while the far side keeps the plain one.
    look_z = look_z < -m ? -m : std::min(look_z, u + m);
    // Leads the play less while the focused player has the ball. At 20 m/s along x the lead is 1.1
    // m in possession and 2.8 m, the cap, otherwise.
    const float k = P ? 0.055f : 0.14f;
    shot.look_at = Vec3{D + cam_clamp(v.x * k, -2.8f, 2.8f), R.look_height_m + look_lift, look_z};
    return shot;
}

// The look-at point becomes the orbit centre and the eye's offset from it becomes distance and
// angles in radians. An offset of (0, 3, 4) gives distance 5, pitch about 0.64 and yaw 0, so yaw 0
// means the eye is on the positive z side.
void broadcast_shot_to_orbit(const BroadcastCameraShot& shot, DVec3& target, float& distance, float& yaw, float& pitch,
                             float& fov_deg) {
    target = DVec3{shot.look_at.x, shot.look_at.y, shot.look_at.z};
    const Vec3 d{shot.eye.x - shot.look_at.x, shot.eye.y - shot.look_at.y, shot.eye.z - shot.look_at.z};
    // The floor prevents a division by zero below when the eye and the look-at point coincide.
    distance = std::max(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 0.5f);
    // Keeps the value within asin's domain and the pitch just short of vertical.
    pitch = std::asin(cam_clamp(d.y / distance, -0.99998f, 0.99998f));
    yaw = std::atan2(d.x / distance, d.z / distance);
    fov_deg = cam_clamp(shot.fov_deg, 20.0f, 85.0f);
}

// Only drops the flag: the old shot stays in place, but the next step jumps to the ideal instead
// of easing from it.
void BroadcastCameraDirector::reset() { has_shot = false; }

BroadcastCameraShot BroadcastCameraDirector::snap_immediate(const BroadcastCameraSnapshot& snap) {
    current = resolve_ideal_broadcast_shot(mode, tuning, snap);
    has_shot = true;
    return current;
}

// Mode and tuning are read on every call, so a changed mode glides into place; a hard cut needs
// snap_immediate or a reset first.
BroadcastCameraShot BroadcastCameraDirector::step(float dt, const BroadcastCameraSnapshot& snap) {
    const BroadcastCameraShot ideal = resolve_ideal_broadcast_shot(mode, tuning, snap);
    // The first step, and a zero, negative or NaN time step, take the ideal shot at once.
    if (!(dt > 0.0f) || !has_shot) {
        current = ideal;
        has_shot = true;
        return current;
    }
    const float rate = broadcast_camera_mode_spec(mode).follow_rate * camera_tracking_scale(tuning);
    const float k = std::max(rate, 0.5f);
    // The exponential form makes the easing nearly independent of frame rate. The step is capped
    // at 0.1 s, so a stall does not cause a leap: at rate 3.6 * 0.89 = 3.2, at most about 27% of
    // the gap closes per call.
    const float alpha = 1.0f - std::exp(-std::min(dt, 0.1f) * k);
    auto ease = [alpha](float& c, float i) { c += (i - c) * alpha; };
    // All seven values share one alpha, so eye, look-at point and view angle arrive together.
    ease(current.eye.x, ideal.eye.x);
    ease(current.eye.y, ideal.eye.y);
    ease(current.eye.z, ideal.eye.z);
    ease(current.look_at.x, ideal.look_at.x);
    ease(current.look_at.y, ideal.look_at.y);
    ease(current.look_at.z, ideal.look_at.z);
    ease(current.fov_deg, ideal.fov_deg);
    return current;
}

}  // namespace quor::jov
