// Configuration of the camera, emblem and life lab: a camera mode with a ball situation and a tuning,
// a club with its emblem, and a Zuzadere Vivi training session. Open fields; consumers clamp. The record is also
// the config half of the lab's workspace group record; the other half holds what the lab shows beside it (the
// shot's field of view and radar clearance, the month's points and cap), never taken back into the config as
// such. The field tables name each group key (the web game's names), its read rule, the payload's keys and the
// page's editor hints.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/camera_tuning.h"
#include "jov/rules/common/config_and_shown.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/team_emblem.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::string_view kCameraEmblemPresetIds[] = {"tele-derby", "player-cam-street", "analyst-tactics",
                                                              "life-rpg-cap"};
/// The thirteen camera mode ids, in the camera rules' table order.
inline constexpr std::string_view kCameraEmblemModeIds[] = {"broadcast", "wide",    "player",  "top",     "tactics",
                                                            "endline",   "action",  "dugout",  "manager", "manager-wide",
                                                            "analyst",   "stands",  "tele"};

/// An emblem's shape or symbol as the workspace group holds it: 1..28 ASCII letters, digits or "-".
bool is_camera_emblem_word(std::string_view text);
/// An emblem colour as the workspace group holds it: seven bytes, the first "#" (the other six not looked at).
bool is_camera_emblem_colour(std::string_view text);

struct CameraEmblemLifeConfig {
    std::string preset_id = "tele-derby";        ///< preset last applied
    std::string camera_mode_id = "broadcast";    ///< camera mode id (unknown ids shoot "broadcast")
    double ball_x_m = 18;                         ///< ball along the pitch
    double ball_wing_z_m = 24;                    ///< ball across the pitch
    double ball_velocity_x_mps = 18;              ///< ball velocity along the pitch
    double field_scale = 1.0;                     ///< pitch scale; the camera holds it to [0.4, 1]
    CameraTuningSpec tuning;                      ///< neutral (0, 0, 10, 10, 0, 0, 10)
    TeamLogoSpec emblem{"crown-shield", "lion", "#dc2626", "#fbbf24"};
    std::string club_name{kSampleClubName};       ///< input of the fallback emblem
    std::int32_t life_stat = 78;                  ///< attribute before the session
    std::int32_t life_mastery = 85;               ///< mastery toward the next attribute point
    std::int32_t monthly_stat_points = 1;         ///< attribute points earned this month
    std::int32_t session_mastery_points = 150;    ///< mastery the session awards
    bool coach_hired = true;
    bool doctor_hired = true;
    std::int32_t fatigue = 22;                    ///< fatigue before the session
    std::int32_t session_rating = 80;             ///< rating that sets the experience bonus
    std::int32_t mood_roll_a = 4;                 ///< mood roll inputs (b counts in hundreds)
    std::int32_t mood_roll_b = 350;
    std::int32_t mood_roll_c = 60;

    bool operator==(const CameraEmblemLifeConfig&) const = default;
};

/// What the camera, emblem and life lab shows beside its settings, as its workspace group holds it.
struct CameraEmblemLifeShown {
    float resolved_fov_deg = 28.3f;       ///< the shot's vertical field of view
    float radar_clearance_m = 6.4f;       ///< the shot's near-wing radar clearance
    std::int32_t monthly_stat_points = 1;  ///< the month's attribute points after the session
    bool monthly_cap_reached = false;      ///< the session reached the month's cap

    bool operator==(const CameraEmblemLifeShown&) const = default;
};

/// The lab's workspace group record: the config and what the lab showed when it was copied.
using CameraEmblemLifeGroupRecord = ConfigAndShown<CameraEmblemLifeConfig, CameraEmblemLifeShown>;

}  // namespace quor::jov
