// The JOV Modular Lab tab drawn in headless UI frames over a real editor state: both languages in a wide and a narrow
// dock, buttons that act in the frame of the press, the sky buttons whose settings a pull gives back, the player
// arrows that show from the next frame, and the momentum bars that appear only with samples.
#include <gtest/gtest.h>

#include <string>

#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/workspace_bridge.h"
#include "imgui.h"
#include "jov/lab/player_mind.h"
#include "jov/workspace/dribbling_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/studio_panels/dock_tab_fixture.h"

namespace quor::editor {
namespace {

class ModularLabTab : public DockTabPanelTest {
protected:
    ModularLabTab() : DockTabPanelTest(1500.0f) {}
    void draw_tab(ToolsDockContext& ctx) override { draw_jov_modular_lab_tab(*ctx.state, ctx.link); }
    std::string text(ModularLabText key) const { return std::string(modular_lab_text(key, state_->language)); }
    /// The part of a label that is drawn, under which the item is recorded.
    std::string visible(ModularLabText key) const { return text(key).substr(0, text(key).find("##")); }
};

TEST_F(ModularLabTab, DrawsInBothLanguagesAndWrapsInANarrowDock) {
    for (const float width : {1500.0f, 900.0f}) {
        window_width_ = width;
        for (const Language language : {Language::English, Language::Turkish}) {
            state_->language = language;
            frame();
            frame();
            SCOPED_TRACE(std::to_string(width) + (is_turkish(language) ? " Turkish" : " English"));
            // Items are found by their visible label: "Drag Cd##JovBall" is "Drag Cd".
            for (const char* label : {"Castelmar (5*) vs Lowmere (1*)", "Castelmar (5*) vs Corvana (5*)",
                                      "Ball: Realistic Aero -> Switch Classic", "Drag Cd", "Magnus", "Restitution",
                                      "MindScale", "ShotDist", "RefStrict", "v29", "v25", "v34", "v4", "SprintOff",
                                      "Autonomy", "DefDepth", "Press", "Sync -> QuorJOV", "Sync <- QuorJOV",
                                      "Broadcast", "Tele", "Dynamic", "Pro", "4-3-3", "4-4-2", "4-2-3-1", "3-5-2", "<",
                                      ">"})
                EXPECT_TRUE(drawn(label)) << label;
            for (const ModularLabText key :
                 {ModularLabText::ExportConfigs, ModularLabText::Day, ModularLabText::Rain, ModularLabText::FreeKick,
                  ModularLabText::Penalty, ModularLabText::AudioStadium, ModularLabText::AudioSilent,
                  ModularLabText::ReplayGoal, ModularLabText::ReplayNearMiss, ModularLabText::ShootoutStart,
                  ModularLabText::ShootoutKick, ModularLabText::Shootout44, ModularLabText::HomeSurge,
                  ModularLabText::Derby, ModularLabText::HomeKit, ModularLabText::EventGoal, ModularLabText::EventFouled,
                  ModularLabText::InspectDecision, ModularLabText::RunMatch})
                EXPECT_TRUE(drawn(visible(key))) << visible(key);
            EXPECT_TRUE(drawn(std::string(jov::team_talk_label(0, is_turkish(language)))));
            EXPECT_TRUE(drawn(std::string(jov::team_talk_label(2, is_turkish(language)))));
            expect_items_inside_and_apart(tools_dock_items().all(), width);
        }
    }
}

TEST_F(ModularLabTab, ButtonsActAndThePlayerArrowsWrap) {
    frame();
    press("Ball: Realistic Aero -> Switch Classic");
    EXPECT_EQ(state_->features.lab_ball_config.model, 1);
    EXPECT_EQ(state_->services.log.toast_text, "JOV Ball Model -> Classic Arcade");
    frame();
    EXPECT_TRUE(drawn("Ball: Classic Arcade -> Switch Realistic"));

    press("Tele");
    EXPECT_EQ(state_->features.jov_workspace.broadcast_atmosphere.camera_preset, "tele");
    EXPECT_FLOAT_EQ(state_->viewport.camera.pitch, 0.56f);

    // The mix's buttons would set keys each pull works out again from the studio audio profile: they are shown,
    // naming that source, and a click leaves the keys as they were.
    const jov::AudioMixSnapshot mix = state_->features.jov_workspace.audio_mix;
    press(visible(ModularLabText::AudioSilent));
    EXPECT_EQ(state_->features.jov_workspace.audio_mix, mix);
    EXPECT_NE(text(ModularLabText::SkyFromStadium).find("from the stadium environment"), std::string::npos);
    EXPECT_NE(text(ModularLabText::MixFromStudioAudio).find("from the studio audio profile"), std::string::npos);

    press("4-4-2");
    EXPECT_EQ(state_->features.jov_workspace.tactics_v3.formation, "4-4-2");
    EXPECT_EQ(state_->features.jov_workspace.squad_lineup.starters.size(), 11u);

    // No samples, no bars; a preset brings them from the next frame on.
    state_->features.jov_workspace.match_momentum.samples.clear();
    frame();
    EXPECT_FALSE(drawn("momentum_bars"));
    press(visible(ModularLabText::Derby));
    EXPECT_FALSE(state_->features.jov_workspace.match_momentum.samples.empty());
    frame();
    EXPECT_TRUE(drawn("momentum_bars"));

    state_->features.lab_mind_player = 0;
    frame();
    press("<");
    EXPECT_EQ(state_->features.lab_mind_player, 10);
    frame();
    press(">");
    EXPECT_EQ(state_->features.lab_mind_player, 0);

    press(text(ModularLabText::RunMatch));
    ASSERT_TRUE(state_->features.lab_match_report);
    EXPECT_EQ(state_->services.log.toast_text.rfind("Modular Lab Match -> ", 0), 0u);
    press(text(ModularLabText::InspectDecision));
    EXPECT_TRUE(state_->features.lab_last_decision);
    frame();
    expect_items_inside_and_apart(tools_dock_items().all(), window_width_);
}

// The sky's buttons set the time of day and the weather in the stadium environment, which the pull works the
// broadcast atmosphere out from, and show the atmosphere it gives: the time and weather the button names, Rain's wet
// pitch with the time kept. The studio's push pulled into a fresh studio gives back what the button set, the
// atmosphere and its source alike.
TEST_F(ModularLabTab, TheSkyButtonsSetTheStadiumSoAPullGivesBackWhatTheySet) {
    struct Row {
        ModularLabText button;
        const char* stadium_time;
        const char* stadium_weather;
        const char* time;
        const char* weather;
        float wetness;
        float sun_hours;
    };
    // A pristine pitch is dry; rain wets it to 0.65. Rain keeps the time the button before it set.
    const Row rows[] = {
        {ModularLabText::Night, "night", "sunny", "night", "clear", 0.0f, 21.8f},
        {ModularLabText::Rain, "night", "rain", "night", "rain", 0.65f, 21.8f},
        {ModularLabText::Sunset, "afternoon", "sunny", "sunset", "clear", 0.0f, 17.6f},
        {ModularLabText::Rain, "afternoon", "rain", "sunset", "rain", 0.65f, 17.6f},
        {ModularLabText::Day, "day", "sunny", "day", "clear", 0.0f, 13.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(visible(row.button) + " after " + state_->features.jov_workspace.broadcast_atmosphere.time_of_day);
        frame();
        press(visible(row.button));
        const jov::JovProjectWorkspace& ws = state_->features.jov_workspace;
        EXPECT_EQ(ws.stadium_environment.time_of_day, row.stadium_time);
        EXPECT_EQ(ws.stadium_environment.weather, row.stadium_weather);
        EXPECT_EQ(ws.broadcast_atmosphere.time_of_day, row.time);
        EXPECT_EQ(ws.broadcast_atmosphere.weather, row.weather);
        EXPECT_FLOAT_EQ(ws.broadcast_atmosphere.pitch_wetness, row.wetness);
        EXPECT_EQ(ws.venue_preset.night_floodlights, std::string(row.time) == "night");
        // The studio shows the atmosphere the button set.
        const float hours = jov::BroadcastAtmosphereSnapshot::sun_hours_for_time_of_day(row.time);
        EXPECT_FLOAT_EQ(state_->document.scene.environment.time_of_day_hours, hours);

        jov::JovProjectWorkspace read;
        ASSERT_TRUE(read.apply_json(workspace_push_document(*state_).to_json_pretty()));
        EditorState pulled;
        take_workspace_document(pulled, read, nullptr);
        const jov::JovProjectWorkspace& back = pulled.features.jov_workspace;
        EXPECT_EQ(back.broadcast_atmosphere, ws.broadcast_atmosphere);
        EXPECT_EQ(back.stadium_environment, ws.stadium_environment);
        EXPECT_EQ(back.venue_preset.night_floodlights, ws.venue_preset.night_floodlights);
        // The pulled studio's sky is the stadium's own for that time.
        EXPECT_FLOAT_EQ(pulled.document.scene.environment.time_of_day_hours, row.sun_hours);
    }
}

// The autonomy slider runs over the dribbling row's whole range: dragged past either end of its frame it stops at
// the row's bound, a value the document keeps.
TEST_F(ModularLabTab, TheAutonomySliderEndsAtItsRowsBounds) {
    frame();
    ASSERT_TRUE(drawn("Autonomy"));
    const jov::FieldRule& row = jov::kDribblingAutonomyRow.group.read;
    const UiRect slider = tools_dock_items().rect("Autonomy");
    const ImVec2 middle = centre_of(slider);
    drag(middle, ImVec2(slider.x + slider.width + 40.0f, middle.y));
    EXPECT_EQ(state_->features.jov_workspace.dribbling.ball_autonomy, static_cast<float>(row.hi));
    frame();
    drag(middle, ImVec2(slider.x - 40.0f, middle.y));
    EXPECT_EQ(state_->features.jov_workspace.dribbling.ball_autonomy, static_cast<float>(row.lo));
}

}  // namespace
}  // namespace quor::editor
