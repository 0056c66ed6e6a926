// The two football starter venues: a full-size floodlit stadium with its crowd and a 5v5 cage pitch in
// an asphalt courtyard. Pitches are centred on the origin, length along x, width along z.
#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace quor {

/// Name of the stadium scene.
inline constexpr std::string_view kStadiumVenueSceneName = "JOV 2027 — Selin PBR Arena";
/// Name of the cage scene.
inline constexpr std::string_view kCageVenueSceneName = "JOV 2027 — Pro 3G/4G Halı Saha Arena (5v5)";

/// The 105 x 68 m stadium: pitch, four stands, floodlights, markings, goals with cloth nets, corner flags,
/// the ball, two elevens (home 10 is the player) and the default crowd as one instance batch.
Scene build_football_stadium_scene();

/// The 44 x 24 m cage: courtyard, turf, markings, goals with cloth nets, kickboards, fences, six LED masts,
/// dugouts, the ball and two fives (home 5 is the player); no crowd.
Scene build_five_vs_five_cage_scene();

}  // namespace quor
