// Configuration of the camera, emblem and life lab: a camera mode with a ball situation and a tuning,
// a club with its emblem, and a Zuzadere Vivi training session. Open fields; consumers clamp.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/sample_names.h"
#include "jov/rules/presentation/camera_modes.h"
#include "jov/rules/presentation/team_logo.h"

namespace quor::jov {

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
};

}  // namespace quor::jov
