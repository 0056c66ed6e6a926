#include "editor/club_matchup.h"

#include <array>
#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/field_edits.h"
#include "editor/texts/ui_texts.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/lab_squads.h"

namespace quor::editor {

namespace {

enum class MatchupText : std::uint8_t {
    UnsavedSceneSaveIt
};
constexpr auto kMatchupTexts = text_table<MatchupText>({
    {MatchupText::UnsavedSceneSaveIt, "Unsaved scene: save it or load the stadium before applying the matchup",
     "Kaydedilmemi\xC5\x9F sahne: e\xC5\x9Fle\xC5\x9Fme i\xC3\xA7in \xC3\xB6nce kaydedin veya stadyumu y\xC3\xBCkleyin"},
});

}  // namespace

void apply_jov_club_matchup(EditorState& state, const jov::ClubSquad& home_in, const jov::ClubSquad& away_in,
                            const RendererLink* renderer) {
    // Copies first: the caller may pass the stored squads themselves, in either order.
    const jov::ClubSquad home = home_in;
    const jov::ClubSquad away = away_in;
    const auto tpl = static_cast<ProjectTemplate>(state.document.current_template);
    const bool venue = tpl == ProjectTemplate::FootballStadium || tpl == ProjectTemplate::FiveVsFiveCage;
    // Loading the stadium would throw away unsaved edits of the scene without a step back.
    if (!venue && scene_work_unsaved(state)) {
        state.toast(std::string(kMatchupTexts(MatchupText::UnsavedSceneSaveIt, state.language)));
        return;
    }
    // The match-up (a stadium load included) is one change to the scene.
    const SceneChangeScope change(state.document);
    // A new pairing is a new match: from kick-off at 0:00 and 0 - 0 (a stadium load starts one of its own).
    if (!venue) state.load_template(ProjectTemplate::FootballStadium, renderer);
    else state.start_scene_match();
    FootballFeatures& f = state.features;
    f.lab_home_squad = home;
    f.lab_away_squad = away;
    f.broadcast_hud.home_code = home.short_code;
    f.broadcast_hud.away_code = away.short_code;
    f.broadcast_hud.lower_third_text = home.name + " vs " + away.name + " \xE2\x80\x94 JOV MODULAR LAB";
    f.matchup_lower_third = f.broadcast_hud.lower_third_text;

    std::array<std::size_t, 2> dressed{0, 0};
    for (Entity& e : state.document.scene.entities) {
        const int side = e.tag == "HomePlayer" ? 0 : e.tag == "AwayPlayer" ? 1 : -1;
        if (side < 0) continue;
        const jov::ClubSquad& squad = side == 0 ? home : away;
        std::size_t& count = dressed[static_cast<std::size_t>(side)];
        if (count >= squad.players.size()) continue;  // the twelfth and later players keep their look
        const jov::PlayerProfile& p = squad.players[count++];
        e.name = jov::squad_player_display_name(squad.short_code, p);
        const Vec3& kit = p.role == 0 ? squad.gk_kit_color : squad.kit_color;
        e.material.base_color = Rgba{kit.x, kit.y, kit.z, 1.0f};
    }
    f.lab_referee.reset();
    f.lab_referee.phase = static_cast<std::uint8_t>(jov::MatchPhase::OpenPlay);
    state.toast(home.name + " (" + std::to_string(home.stars) + "*) vs " + away.name + " (" + std::to_string(away.stars) +
                "*)");
}

}  // namespace quor::editor
