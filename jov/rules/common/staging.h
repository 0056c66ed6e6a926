// Staging plans of the rule models: the tags of the match's players and balls, and the lab cube looks. Every
// director computes a StagingPlan (engine/scene/staging_plan.h) that whoever holds the scene applies.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/staging_plan.h"

namespace quor::jov {

/// Tag of the home side's players: the i-th such entity stands for home slot i.
inline constexpr std::string_view kHomePlayerTag = "HomePlayer";
/// Tag of the away side's players.
inline constexpr std::string_view kAwayPlayerTag = "AwayPlayer";
/// Tags that mark a match ball.
inline constexpr std::string_view kMatchBallTag = "MatchBall";
inline constexpr std::string_view kBallTag = "Ball";

/// How a staged lab cube looks: base colour, emission, and whether it glows (a glowing cube is smoother).
struct StagedLook {
    Rgb color{0.0f, 0.0f, 0.0f};
    Rgb emissive{0.0f, 0.0f, 0.0f};
    bool lit = false;
};
/// A glowing look with its own emission.
constexpr StagedLook lit_look(Rgb color, Rgb emissive) { return StagedLook{color, emissive, true}; }
/// A matte look without emission.
constexpr StagedLook matte_look(Rgb color) { return StagedLook{color, {0.0f, 0.0f, 0.0f}, false}; }
/// Adds an opaque cube to the plan: metallic 0.1, roughness 0.25 when the look glows, else 0.55.
void add_staged_cube(StagingPlan& plan, std::string name, const DVec3& position, const Vec3& scale,
                     const StagedLook& look, std::string_view tag);

}  // namespace quor::jov
