// The starter scenes a new project or the template toolbar offers, and the dispatcher that builds them.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/scene.h"

namespace quor {

class WorldStreamer;

/// One starter scene; other stored values build the open-world city.
enum class ProjectTemplate : std::uint8_t {
    OpenWorldCity = 0,
    NeonDriftTrack = 1,
    FootballStadium = 2,
    FiveVsFiveCage = 3,
    ClubFacilityCampus = 4,
    CharacterShowcase = 5,
    BlankSandbox = 6,
};

/// Number of templates the catalogue offers.
inline constexpr std::uint8_t kProjectTemplateCount = 7;

/// English or Turkish label of the template; "Scene" in both languages for an unknown value. The
/// English label is what a new project stores as its template id.
std::string_view template_label(ProjectTemplate tmpl, bool turkish);

/// Resets the streamer for a fresh scene, then builds the template's scene from nothing. Only the
/// open-world city and the drift track stream chunks into the new scene.
Scene build_project_template(ProjectTemplate tmpl, WorldStreamer& streamer);

/// The template a saved scene shows: the stadium or the 5v5 cage by its pitch (an entity tagged "Pitch", the
/// stadium's longer than 60 m), else the template whose scene name it kept, else the open-world city.
ProjectTemplate scene_template_of(const Scene& scene);

}  // namespace quor
