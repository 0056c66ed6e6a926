// The audio control palette lab tab headless: the synthesis caches filled once and refreshed only by the tab's own
// actions, the copy into the group (control plan and active palette included), the result line, the payload, and
// the preset, synth, stage, sync and open buttons over the page fixture.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/lab_tabs/match_audio_control_palette_tab.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/match_audio_control_palette_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/presentation/match_audio_control_palette_director.h"
#include "jov/workspace_groups/match_audio_control_palette_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Drives the audio palette tab's free functions against the director, workspace record and tab
// state that the lab page fixture sets up. A test edits the director's config or calls an action
// with lab() and tab(), then compares three places: the director's config, the group with its
// shown values, and the caches and status in the tab state. A direct edit of the director's config
// still needs a copy step before the group holds it, either copy_audio_palette or an action that
// copies on its way.
class AudioPaletteTab : public testing::LabPageTest {
public:
    // Built anew for each call, yet actions run through it change what director() and group()
    // return, so it has to refer to the live objects and not hold copies of them.
    AudioPaletteLab lab() {
        return AudioPaletteLab{labs->director<jov::MatchAudioControlPaletteDirector>(),
                               features->jov_workspace.audio_control_palette};
    }
    jov::MatchAudioControlPaletteDirector& director() { return labs->director<jov::MatchAudioControlPaletteDirector>(); }
    jov::AudioControlPaletteGroupRecord& record() { return features->jov_workspace.audio_control_palette; }
    jov::MatchAudioControlPaletteConfig& group() { return record().config; }
    jov::AudioControlPaletteShown& shown() { return record().shown; }
    // The lab() above hides the base fixture's template of the same name, so the base class has to
    // be named here.
    AudioPaletteTabState& tab() { return LabPageTest::lab<labs::MatchAudioControlPaletteModule>().tab; }
};

TEST_F(AudioPaletteTab, TheCachesFillOnceAndOnlyTheTabsActionsRefreshThem) {
    fill_audio_palette_caches(director(), tab());
    // An assertion that ends the test, because the lines below dereference both caches.
    ASSERT_TRUE(tab().w12 && tab().whistle);
    EXPECT_EQ(tab().w12->cue_id, "net_ripple");
    EXPECT_EQ(tab().w12->envelope.size(), 24u);
    // Marker ids stand in for the synthesized ones, so a second fill that synthesized again would
    // show by replacing them.
    tab().w12->cue_id = "kept";
    tab().whistle->cue_id = "kept too";
    director().config.w12_cue = "bounce";  // as a workspace pull would change it
    // Both caches are already filled, so the new cue in the config is ignored here. The caches may
    // therefore lag behind the config until one of the tab's actions runs.
    fill_audio_palette_caches(director(), tab());
    EXPECT_EQ(tab().w12->cue_id, "kept");
    EXPECT_EQ(tab().whistle->cue_id, "kept too");

    struct Action {
        const char* what;
        std::function<void()> run;
        // Whether the action is expected to replace the W12 cache and the whistle cache.
        bool w12, whistle;
    };
    // The two cue picks refresh their own cache only, while synth and preset refresh both. A
    // palette pick changes colours and no sound, and a row past its list does nothing, so these
    // leave both caches alone.
    const Action actions[] = {
        {"w12 pick", [&] { choose_audio_palette_w12(lab(), tab(), 2); }, true, false},
        {"whistle pick", [&] { choose_audio_palette_whistle(lab(), tab(), 1); }, false, true},
        {"synth", [&] { synth_audio_palette(lab(), tab(), Language::English); }, true, true},
        {"preset", [&] { press_audio_palette_preset(lab(), tab(), 1, Language::English); }, true, true},
        {"palette pick", [&] { choose_audio_palette_colours(lab(), 2); }, false, false},
        {"w12 row past the list", [&] { choose_audio_palette_w12(lab(), tab(), 6); }, false, false},
        {"whistle row past the list", [&] { choose_audio_palette_whistle(lab(), tab(), 99); }, false, false},
    };
    for (const Action& a : actions) {
        // Both markers are set again before each action, so a refresh made by an earlier row
        // cannot count for a later one.
        tab().w12->cue_id = "stale";
        tab().whistle->cue_id = "stale";
        a.run();
        // Comparing with the flag checks both directions. For the whistle pick the W12 id must
        // still be "stale" (false equals false) and the whistle id must have changed (true equals
        // true).
        EXPECT_EQ(tab().w12->cue_id != "stale", a.w12) << a.what;
        EXPECT_EQ(tab().whistle->cue_id != "stale", a.whistle) << a.what;
    }
    // The preset in the table ran after the first W12 pick, so the cue is picked again before
    // checking that config, group and cache agree on it.
    choose_audio_palette_w12(lab(), tab(), 2);
    EXPECT_EQ(director().config.w12_cue, "keeper_catch");
    EXPECT_EQ(group().w12_cue, "keeper_catch");
    EXPECT_EQ(tab().w12->cue_id, "keeper_catch");
}

TEST_F(AudioPaletteTab, TheCopyTakesThePlanAndPaletteAndCustomStaysCustom) {
    choose_audio_palette_colours(lab(), jov::all_broadcast_color_palettes().size());  // "custom", just past the nine
    EXPECT_EQ(director().config.palette_id, "custom");
    EXPECT_EQ(group().palette_id, "custom");
    // The expected colours come from the director's own evaluation, so the test pins that the copy
    // carries them over and not which colours they are.
    const jov::BroadcastColorPaletteSpec custom = director().evaluate_active_palette();
    EXPECT_EQ(shown().accent_hex, custom.accent);
    EXPECT_EQ(shown().bg_hex, custom.bg);
    // With nine palettes, rows 0 to 8 are palettes, row 9 is "custom" and row 10 is ignored, which
    // leaves the earlier choice in place.
    choose_audio_palette_colours(lab(), jov::all_broadcast_color_palettes().size() + 1);  // past "custom": nothing
    EXPECT_EQ(director().config.palette_id, "custom");

    // Picking colours does not fill the caches, and the result line below takes its W12 part from
    // the tab state.
    fill_audio_palette_caches(director(), tab());
    // Two human sides with no gamepad connected is the case in which the control plan cannot be
    // completed.
    director().config.home_human = true;
    director().config.away_human = true;
    director().config.connected_gamepads = 0;
    copy_audio_palette(lab());
    const jov::CompetitionControlPlan plan = director().evaluate_control_plan();
    EXPECT_FALSE(plan.complete);
    EXPECT_FALSE(shown().control_complete);
    EXPECT_EQ(group().connected_gamepads, 0);
    const std::string line = audio_palette_result_line(tab(), director().evaluate_default_voice(),
                                                       director().evaluate_active_palette(), plan);
    EXPECT_EQ(line.substr(line.size() - std::string("Control:Need Gamepad").size()), "Control:Need Gamepad") << line;
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with this text.
    EXPECT_EQ(line.rfind("W12:net_ripple (", 0), 0u) << line;

    // Applied on the director directly, bypassing the tab, so neither the group nor the caches are
    // refreshed. The new line still changes because the plan passed to it is evaluated again.
    director().apply_preset("derby-broadcast");
    const std::string ok = audio_palette_result_line(tab(), director().evaluate_default_voice(),
                                                     director().evaluate_active_palette(),
                                                     director().evaluate_control_plan());
    // The last 11 characters are one space, the 8 of "Control:" and the 2 of "OK".
    EXPECT_EQ(ok.substr(ok.size() - 11), " Control:OK") << ok;
    EXPECT_EQ(audio_palette_voice_line(jov::canonical_player_voice_environment()),
              "Voice DSP: HP 115Hz · LP 7200Hz · Comp 2.4:1 · EarlyRef 34/68ms (tail 113ms)");
}

TEST_F(AudioPaletteTab, PresetSynthStageSyncAndOpenReportAndSend) {
    // Row 3 is the last preset button, so row 4 below must leave the group's preset as it was.
    press_audio_palette_preset(lab(), tab(), 3, Language::English);
    EXPECT_EQ(director().config.preset_id, "neon-cyber-custom");
    EXPECT_EQ(group().preset_id, "neon-cyber-custom");
    EXPECT_EQ(tab().status.text, "[09:05:03] Applied audio & palette preset: neon-cyber-custom");
    press_audio_palette_preset(lab(), tab(), 4, Language::English);  // no such button
    EXPECT_EQ(group().preset_id, "neon-cyber-custom");

    synth_audio_palette(lab(), tab(), Language::Turkish);
    // The figures are read back from the refreshed caches, so the test pins the wording and number
    // formats without fixing the synthesis output. The casts give %zu the std::size_t it requires.
    EXPECT_EQ(tab().status.text,
              lab::format_text("[09:05:03] Sentezlendi: W12=%zu örnek (RMS %.3f) · Düdük=%zu örnek (%.0fHz)",
                               static_cast<std::size_t>(tab().w12->sample_count), tab().w12->rms_amplitude,
                               static_cast<std::size_t>(tab().whistle->sample_count), tab().whistle->primary_freq_hz));

    lab::LabStageTarget target = stage_target();
    const std::size_t placed = lab::stage_column_lab(audio_palette_steps(lab()),
                                                     tab().status, target, Language::English);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    // The number of objects is left open here, but the status line must repeat exactly the count
    // that staging returned.
    EXPECT_GT(placed, 0u);
    EXPECT_EQ(tab().status.text, "[09:05:03] Staged 3 palette kits, 2 voice reflection beacons, whistle & 6 spectrum bars (" +
                                     std::to_string(placed) + " objs)");

    // A failed save changes the return value and the status, but the group is still updated and
    // the command still goes out.
    for (const bool save_ok : {true, false}) {
        // A new recorder for each pass keeps the command count at one.
        RecordedLink rec;
        rec.save_ok = save_ok;
        director().config.connected_gamepads = 3;  // copied on the way
        EXPECT_EQ(lab::sync_column_lab(audio_palette_steps(lab()),
                                       tab().status, rec.link(), Language::English), save_ok);
        EXPECT_EQ(group().connected_gamepads, 3);
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_audio_control_palette");
        EXPECT_EQ(rec.commands[0].second, audio_palette_payload(record()));
        EXPECT_EQ(tab().status.ok, save_ok);
        EXPECT_EQ(tab().status.text, save_ok ? "[09:05:03] Synced Audio DSP, local control & color palette to live QuorJOV"
                                             : "[09:05:03] Failed to save workspace");
    }
    RecordedLink rec;
    const std::string route = lab::open_column_lab(audio_palette_steps(lab()),
                                                   tab().status, rec.link(), Language::English);
    // The group is read after opening, so the route must match the settings as they stand once the
    // lab's steps have run.
    EXPECT_EQ(route, jov::build_audio_palette_route(group()));
    EXPECT_EQ(rec.routes, (std::vector<std::string>{route}));
    EXPECT_EQ(tab().status.text, "[09:05:03] Opened themed match screen: " + route);
}

TEST_F(AudioPaletteTab, ThePayloadHoldsTheGroupsFourteenKeysWithTheirTypes) {
    // No action runs first, so these are the values the fixture starts with. The accent,
    // background and control verdict come from the shown values, the rest from the config. The W12
    // power is a 32-bit 0.86, which becomes 0.8600000143051147 when widened to a double, so
    // changing the field's type would change this text.
    EXPECT_EQ(audio_palette_payload(record()),
              R"({"accentHex":"#35d875","announcerLang":"tr","awayHuman":false,"bgHex":"#04100d","connectedGamepads":1,)"
              R"("controlComplete":true,"homeHuman":true,"paletteId":"emerald","presetId":"derby-broadcast",)"
              R"("reverseSides":false,"voiceGender":"male","w12Cue":"net_ripple","w12Power":0.8600000143051147,)"
              R"("whistleCue":"foul"})");
}

}  // namespace
}  // namespace quor::editor
