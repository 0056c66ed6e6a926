#include "editor/club_matchup.h"

#include <array>
#include <string>

#include "editor/editor_state.h"
#include "jov/lab/lab_squads.h"

namespace quor::editor {

void apply_jov_club_matchup(EditorState& state, const jov::ClubSquad& home_in, const jov::ClubSquad& away_in,
                            const RendererLink* renderer) {
    // Copies first: the squads given may be the stored ones.
    const jov::ClubSquad home = home_in;
    const jov::ClubSquad away = away_in;
    FootballFeatures& f = state.features;
    f.lab_home_squad = home;
    f.lab_away_squad = away;
    f.broadcast_hud.home_code = home.short_code;
    f.broadcast_hud.away_code = away.short_code;
    f.broadcast_hud.lower_third_text = home.name + " vs " + away.name + " \xE2\x80\x94 JOV MODULAR LAB";

    const auto stadium = static_cast<std::uint8_t>(ProjectTemplate::FootballStadium);
    const auto cage = static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
    if (state.document.current_template != stadium && state.document.current_template != cage)
        state.load_template(ProjectTemplate::FootballStadium, renderer);

    std::array<std::size_t, 2> dressed{0, 0};
    for (Entity& e : state.document.scene.entities) {
        const int side = e.tag == "HomePlayer" ? 0 : e.tag == "AwayPlayer" ? 1 : -1;
        if (side < 0 || dressed[side] >= home.players.size()) continue;
        const jov::ClubSquad& squad = side == 0 ? home : away;
        const jov::PlayerProfile& p = squad.players[dressed[side]++];
        e.name = squad.short_code + " #" + std::to_string(p.shirt) + " " + p.name;
        const Vec3& kit = p.role == 0 ? squad.gk_kit_color : squad.kit_color;
        e.material.base_color = Rgba{kit.x, kit.y, kit.z, 1.0f};
    }
    state.toast(home.name + " (" + std::to_string(home.stars) + "*) vs " + away.name + " (" + std::to_string(away.stars) +
                "*)");
}

}  // namespace quor::editor
