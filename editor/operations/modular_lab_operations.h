// The Modular Lab tab's buttons that act on the whole studio: a club match-up dressed on the stadium, the broadcast
// sky set through the stadium environment and a set piece staged on the demo match.
#pragma once

#include <cstddef>
#include <string_view>

namespace quor::editor {

class EditorState;
struct RendererLink;

/// Dresses the stadium for match-up `index` (held to 0..1) through the club match-up.
void apply_lab_matchup(EditorState& state, std::size_t index, const RendererLink* renderer);
/// The sky buttons in the tab's order (Day, Sunset, Night, Rain): the time of day and the weather each gives the
/// stadium environment, the group the pull works the broadcast atmosphere's time, weather and wetness out from (an
/// empty time keeps the time as it is).
struct LabSky {
    std::string_view time_of_day;
    std::string_view weather;
};
inline constexpr LabSky kLabSkies[] = {{"day", "sunny"}, {"afternoon", "sunny"}, {"night", "sunny"}, {{}, "rain"}};

/// Sky `index` of kLabSkies (held to its rows): the stadium environment takes its time of day and weather, the stadium
/// view works the broadcast atmosphere out from them as the pull does (Sunset's "afternoon" shows as "sunset", a
/// clear sky as "clear", the pitch's wetness under the weather), and the studio shows the atmosphere; so a push and a
/// pull give back what the button set.
void set_lab_sky(EditorState& state, std::size_t index, const RendererLink* renderer);
/// Set piece 0 free kick, 1 left corner, 2 penalty for the home side: the scenario group takes the kind's preset
/// and the demo match stages it.
void stage_lab_set_piece(EditorState& state, int choice);

}  // namespace quor::editor
