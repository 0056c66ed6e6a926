// The club match-up: the squads and HUD codes stored, the stadium loaded only away from a football venue, the first
// eleven players of each side named and coloured after their squad (keepers in the keeper kit), and the toast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/club_matchup.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/operations/studio_lab_context.h"
#include "editor/shell/studio_shell.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/lab_squads.h"
#include "tests/document_setup.h"

namespace quor::editor {
namespace {

std::vector<const Entity*> tagged(const EditorState& state, const char* tag) {
    std::vector<const Entity*> out;
    for (const Entity& e : state.document.scene.entities)
        if (e.tag == tag) out.push_back(&e);
    return out;
}

void expect_dressed(const std::vector<const Entity*>& players, const jov::ClubSquad& squad) {
    ASSERT_GE(players.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        const jov::PlayerProfile& p = squad.players[i];
        EXPECT_EQ(players[i]->name, squad.short_code + " #" + std::to_string(p.shirt) + " " + p.name);
        const Vec3 kit = p.role == 0 ? squad.gk_kit_color : squad.kit_color;
        EXPECT_EQ(players[i]->material.base_color, (Rgba{kit.x, kit.y, kit.z, 1.0f})) << i;
    }
}

TEST(ClubMatchup, DressesTheFootballSceneForBothSquads) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    jov::ClubSquad home = jov::ClubSquad::fc_corvana_5star();
    home.short_code = "FCC";
    const jov::ClubSquad away = jov::ClubSquad::lowmere_1star();

    // Away from a football venue the stadium is loaded first.
    apply_jov_club_matchup(state, home, away, nullptr);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(state.features.lab_home_squad.name, home.name);
    EXPECT_EQ(state.features.lab_away_squad.name, away.name);
    EXPECT_EQ(state.features.broadcast_hud.home_code, "FCC");
    EXPECT_EQ(state.features.broadcast_hud.away_code, away.short_code);
    EXPECT_EQ(state.features.broadcast_hud.lower_third_text, home.name + " vs " + away.name + " — JOV MODULAR LAB");
    EXPECT_EQ(state.services.log.toast_text, home.name + " (" + std::to_string(home.stars) + "*) vs " + away.name + " (" +
                                                 std::to_string(away.stars) + "*)");
    expect_dressed(tagged(state, "HomePlayer"), home);
    expect_dressed(tagged(state, "AwayPlayer"), away);

    // On the cage nothing is reloaded; the stored squads may be passed back in.
    state.load_template(ProjectTemplate::FiveVsFiveCage);
    const std::size_t entities = state.document.scene.entities.size();
    apply_jov_club_matchup(state, state.features.lab_away_squad, state.features.lab_home_squad, nullptr);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    EXPECT_EQ(state.document.scene.entities.size(), entities);
    EXPECT_EQ(state.features.lab_home_squad.name, away.name);
    EXPECT_EQ(state.features.lab_away_squad.name, home.name);
    const auto cage_home = tagged(state, "HomePlayer");
    for (std::size_t i = 0; i < cage_home.size() && i < 11; ++i)
        EXPECT_EQ(cage_home[i]->name.rfind(away.short_code + " #", 0), 0u) << cage_home[i]->name;
}

// The member operation and the free one are one: the stadium kept with its edits, extra and differently tagged
// players left alone, the referee restarted, the same names again on a second run, and no load over unsaved edits.
TEST(ClubMatchup, KeepsTheLoadedStadiumAndOnlyItsFirstElevenPlayers) {
    EditorState state;
    state.load_template(ProjectTemplate::FootballStadium);
    const jov::ClubSquad home = jov::ClubSquad::castelmar_5star();
    const jov::ClubSquad away = jov::ClubSquad::lowmere_1star();
    Entity& moved = *state.document.scene.get(tagged(state, "HomePlayer")[0]->id);
    moved.transform.position = DVec3{1.5, 0.0, -2.5};
    Transform64 at;
    const std::uint64_t twelfth = state.document.scene.spawn("Sub", at);
    state.document.scene.get(twelfth)->tag = "HomePlayer";
    const std::uint64_t other_case = state.document.scene.spawn("Fan", at);
    state.document.scene.get(other_case)->tag = "homeplayer";
    const std::size_t entities = state.document.scene.entities.size();
    state.features.lab_referee.phase = 4;
    state.features.lab_referee.clock = 900.0;

    for (int run = 0; run < 2; ++run) {
        apply_jov_club_matchup(state, home, away, nullptr);
        EXPECT_EQ(state.document.scene.entities.size(), entities) << "the stadium is not rebuilt";
        EXPECT_EQ(moved.transform.position, (DVec3{1.5, 0.0, -2.5}));
        expect_dressed(tagged(state, "HomePlayer"), home);
        expect_dressed(tagged(state, "AwayPlayer"), away);
        EXPECT_EQ(state.document.scene.get(twelfth)->name, "Sub");
        EXPECT_EQ(state.document.scene.get(other_case)->name, "Fan");
        EXPECT_EQ(state.features.lab_referee.phase, static_cast<std::uint8_t>(jov::MatchPhase::OpenPlay));
        EXPECT_EQ(state.features.lab_referee.clock, 0.0);
        EXPECT_TRUE(unsaved(state.document));
    }

    // Away from a football venue with unsaved edits nothing changes: the stadium would replace them.
    state.load_template(ProjectTemplate::BlankSandbox);
    set_unsaved(state.document, true);
    state.features.lab_home_squad = away;
    apply_jov_club_matchup(state, home, away, nullptr);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::BlankSandbox));
    EXPECT_EQ(state.features.lab_home_squad.name, away.name);
}

// A lab page's club match-up and football stage are the studio's: the match-up loads the stadium and dresses both
// sides, the stage reaches the studio's own parts.
TEST(ClubMatchup, ALabPagesMatchupAndFootballStageAreTheStudios) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    StudioShell shell;
    const LabPageContext ctx = studio_lab_context(state, shell, nullptr);
    ASSERT_TRUE(ctx.club_matchup);
    const jov::ClubSquad home = jov::ClubSquad::fc_corvana_5star();
    const jov::ClubSquad away = jov::ClubSquad::lowmere_1star();
    ctx.club_matchup(home, away);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    expect_dressed(tagged(state, "HomePlayer"), home);
    expect_dressed(tagged(state, "AwayPlayer"), away);
    ASSERT_TRUE(ctx.football.has_value());
    EXPECT_EQ(&ctx.football->document, &state.document);
    EXPECT_EQ(&ctx.football->viewport, &state.viewport);
    EXPECT_EQ(&ctx.football->live_view, &state.session.live_view);
}

}  // namespace
}  // namespace quor::editor
