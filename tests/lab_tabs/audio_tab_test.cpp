// The audio lab tab headless: the cue browser's filter, search, sounds and recent lines, the waveform box drawn into a
// recording sink, and its buttons over the fixture's football stage (presets into the engine, auditions, cues,
// push); the page toasts what the cue and the push report (tests/lab_tabs/page_cases_studio_catalogue.cpp).
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/lab_tabs/audio_tab.h"
#include "editor/labs/audio_lab.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/audio/stadium_sounds.h"
#include "engine/audio/wav.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"
#include "tests/jov/workspace_groups/json_text.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::LabPageTest;
using testing::RecordedLink;

// The helpers reach the profile in the workspace and the cue director in the features. Tests
// change the first and then check that a button carried the change to the second.
class AudioTab : public LabPageTest {
public:
    jov::StudioAudioProfileSnapshot& audio() { return features->jov_workspace.studio_audio; }
    AudioCueDirector& cues() { return *features->audio_cue_director; }
    // Finds a rule's row by id, so the tests do not depend on the order of the table.
    std::size_t rule(std::string_view id) {
        for (std::size_t i = 0; i < cues().rules.size(); ++i)
            if (cues().rules[i].id == id) return i;
        // An ASSERT cannot be used in a function that returns a value. This marks the test as
        // failed and lets it go on with row 0.
        ADD_FAILURE() << "no rule " << id;
        return 0;
    }

    // The button functions write their outcome here, so each check reads the status of the latest
    // call.
    lab::LabStatus status_;
};

TEST_F(AudioTab, TheBrowserFiltersByExactCategoryAndSearchesIdThenCaptionWithoutCase) {
    const auto& rules = cues().rules;
    EXPECT_EQ(audio_cue_rows(cues(), "all", "", "tr").size(), rules.size());
    struct Row {
        const char* filter;
        const char* search;
        const char* language;
    };
    // Upper and lower case searches, all three caption languages and a category in the wrong case.
    // The expected rows are worked out by the plain loop below and not listed by hand, so new
    // rules in the table do not break the test.
    for (const Row& r : {Row{"referee", "KICK", "tr"}, Row{"referee", "kick", "en"}, Row{"goal", "", "es"},
                         Row{"Goal", "", "tr"}, Row{"all", "POST", "en"}, Row{"all", "gol", "tr"}}) {
        std::vector<std::size_t> want;
        for (std::size_t i = 0; i < rules.size(); ++i) {
            // The category is compared as it stands, with "all" as the one word that lets every
            // rule through.
            if (std::string_view(r.filter) != "all" && rules[i].category != r.filter) continue;
            const std::string& caption = std::string_view(r.language) == "en"   ? rules[i].caption_en
                                         : std::string_view(r.language) == "es" ? rules[i].caption_es
                                                                                : rules[i].caption_tr;
            // A hit in either the id or the caption is enough. The caption is the one in the row's
            // language, so the same search can list different rules in different languages.
            if (!lab::contains_ascii_folded(rules[i].id, r.search) && !lab::contains_ascii_folded(caption, r.search))
                continue;
            // Rows are indices into the rule table in ascending order, and the comparison below
            // checks that order too.
            want.push_back(i);
        }
        EXPECT_EQ(audio_cue_rows(cues(), r.filter, r.search, r.language), want) << r.filter << " " << r.search;
    }
    EXPECT_TRUE(audio_cue_rows(cues(), "Goal", "", "tr").empty());  // the category must match exactly
    const auto referee_kick = audio_cue_rows(cues(), "referee", "KICK", "en");
    for (const std::size_t i : referee_kick) EXPECT_EQ(rules[i].category, "referee");

    EXPECT_EQ(audio_cue_caption(rules[rule("goal")], "en"), "Goal!");
    EXPECT_EQ(audio_cue_caption(rules[rule("goal")], "es"), "¡Gol!");
    // Only the exact codes "en" and "es" pick their captions. Other codes, including "EN" in
    // capitals, fall back to Turkish.
    EXPECT_EQ(audio_cue_caption(rules[rule("goal")], "tr-browser"), "Gol!");
    EXPECT_EQ(audio_cue_caption(rules[rule("goal")], "EN"), "Gol!");
}

TEST_F(AudioTab, EachFiredRulePlaysItsStadiumSound) {
    struct Row {
        const char* id;
        StadiumSfxKind kind;
    };
    // Several rules share a sound: the card, the offside, the start and the last minute blow the
    // whistle, while the shot and the save both use the ball strike.
    for (const Row& r : {Row{"goal", StadiumSfxKind::GoalHorn}, Row{"hit_the_goalpost", StadiumSfxKind::GoalpostClang},
                         Row{"yellow_card", StadiumSfxKind::RefereeWhistle}, Row{"offside", StadiumSfxKind::RefereeWhistle},
                         Row{"match_has_started", StadiumSfxKind::RefereeWhistle},
                         Row{"one_minute_left_and_the_score_remains_tied", StadiumSfxKind::RefereeWhistle},
                         Row{"shot", StadiumSfxKind::BallStrike}, Row{"goalkeeper_made_the_save", StadiumSfxKind::BallStrike}})
        EXPECT_EQ(audio_cue_sound(cues().rules[rule(r.id)]), r.kind) << r.id;
}

TEST_F(AudioTab, ACueFiresForcedPlaysItsSoundToastsAndOnlyTheNewestThreeAreListed) {
    audio().announcer_language = "en";
    audio().crowd_duck_strength = 0.5f;
    // The expected waveform below is synthesized without a reverb step, so the wet share is set to
    // zero.
    audio().stadium_reverb_wet = 0.0f;
    // The clock feeds the sound's seed. Fixing it at 4 seconds, or 4000 milliseconds, makes the
    // waveform repeatable.
    services->editor_clock = 4.0;
    const auto fired = fire_audio_cue(football_stage(), features->jov_workspace.studio_audio, rule("goal"), status_);
    ASSERT_TRUE(fired.has_value());
    // The test set the language and the ducking on the profile alone; finding them in the director
    // shows that firing applies the profile first.
    EXPECT_EQ(cues().language, "en");
    EXPECT_FLOAT_EQ(cues().duck_strength, 0.5f);
    // The same seed as the button should use: 3 * 7919 + 2027 is 25784, and 4000 xor 25784 is
    // 27416. Another clock value or another seed formula would give a different waveform.
    const auto ms = static_cast<std::uint32_t>(4000) ^ (3u * 7919u + 2027u);
    EXPECT_EQ(features->stadium_sfx_preview,
              waveform_preview(synthesize_stadium_sfx(StadiumSfxKind::GoalHorn, 0.9f, ms), 96));
    // The variant and the duck gain are taken from the cue that was returned, so the text is
    // checked without fixing which variant gets picked.
    EXPECT_EQ(status_.text, lab::format_text("✓ [goal #%u] \"Goal!\" · duck %.0f%% (09:05:03)", fired->variant,
                                             static_cast<double>(fired->duck_gain * 100.0f)));
    // At once again: forced past the cooldown.
    EXPECT_TRUE(
        fire_audio_cue(football_stage(), features->jov_workspace.studio_audio, rule("goal"), status_).has_value());
    // With the two goals this makes five cues. The history holds all five with the newest first,
    // while the list shows red_card, offside and shot, and the goals drop off its end.
    for (const char* id : {"shot", "offside", "red_card"})
        ASSERT_TRUE(fire_audio_cue(football_stage(), features->jov_workspace.studio_audio, rule(id), status_)) << id;
    EXPECT_EQ(cues().history.size(), 5u);
    const auto lines = audio_recent_cue_lines(cues());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("• red_card #", 0), 0u);
    EXPECT_NE(lines[0].find(" → " + cues().history[0].clip_path), std::string::npos);
    EXPECT_EQ(lines[2].rfind("• shot #", 0), 0u);
    // The row count is one past the last valid index, the smallest index that has to be refused.
    EXPECT_FALSE(fire_audio_cue(football_stage(), features->jov_workspace.studio_audio, cues().rules.size(), status_)
                     .has_value());  // no such row
}

TEST_F(AudioTab, PresetsAndAuditionsReportWithoutAToast) {
    // Clears whatever the setup left, so the empty checks further down speak only for the calls in
    // this test.
    services->log.toast_text.clear();
    // A master volume of zero has to reach three places: the profile, the engine's mute and the
    // muted flag of the workspace's mix group.
    press_audio_preset(football_stage(), features->jov_workspace.studio_audio, 3, status_, Language::English);
    EXPECT_EQ(audio().master_volume, 0.0f);
    EXPECT_TRUE(services->audio.is_muted());
    EXPECT_TRUE(features->jov_workspace.audio_mix.muted);
    EXPECT_TRUE(status_.ok);
    EXPECT_EQ(status_.text, "✓ Applied audio preset: Silent (09:05:03)");
    // Coming straight after the silent preset, this also proves that a preset with sound lifts the
    // mute again.
    press_audio_preset(football_stage(), features->jov_workspace.studio_audio, 1, status_, Language::Turkish);
    // The whole profile is compared, so a preset that left one field of the silent one behind
    // would fail.
    EXPECT_EQ(audio(), jov::StudioAudioProfileSnapshot::preset_by_name("stadium_roar"));
    EXPECT_FALSE(services->audio.is_muted());
    EXPECT_EQ(status_.text, "✓ Ses profili uygulandı: Tribün Coşkusu (09:05:03)");
    EXPECT_TRUE(services->log.toast_text.empty());

    struct Wet {
        float wet;
        const char* shown;
    };
    // 0.29 is the delicate value: the nearest float lies just below it, so cutting off its product
    // in double precision would show 28.
    for (const Wet& w : {Wet{0.29f, "29"}, Wet{0.34f, "34"}, Wet{0.0f, "0"}, Wet{0.85f, "85"}}) {
        audio().stadium_reverb_wet = w.wet;
        audition_stadium_sound(football_stage(), features->jov_workspace.studio_audio, StadiumSfxKind::GoalpostClang,
                               status_, Language::English);
        EXPECT_EQ(status_.text, std::string("✓ Auditioned PA SFX: ") + std::string(stadium_sfx_label(StadiumSfxKind::GoalpostClang, false)) +
                                    " (wet " + w.shown + "% · 09:05:03)");
    }
    EXPECT_TRUE(services->log.toast_text.empty());
}

// The payload is the group as the document writes it, from the same rows, a value that is not a number too.
TEST_F(AudioTab, ThePayloadIsTheGroupAsTheDocumentWritesIt) {
    audio().announcer_language = "es";
    audio().stadium_reverb_wet = 0.61f;
    // JSON has no way to write NaN, so for the second value the payload and the document must
    // agree on what they put in its place.
    for (const float master : {0.4f, std::numeric_limits<float>::quiet_NaN()}) {
        audio().master_volume = master;
        // Both sides are parsed before the comparison, so spacing and key order do not count here.
        const nlohmann::json doc = jov::group_test::parse(features->jov_workspace.to_json_pretty());
        EXPECT_EQ(jov::group_test::parse(audio_settings_payload(audio())), doc["studioAudio"]) << master;
    }
}

TEST_F(AudioTab, ThePushAppliesSavesQueuesScriptsAndReportsTheMasterInSinglePrecision) {
    // The untouched profile written out in full. Keys are in alphabetical order and the floats
    // appear widened to double, which is why 0.9 reads 0.8999999761581421.
    EXPECT_EQ(audio_settings_payload(audio()),
              R"({"announcerLanguage":"tr","announcerVolume":0.8999999761581421,"ballSoundsVolume":0.8999999761581421,)"
              R"("crowdDuckStrength":0.8500000238418579,"crowdVolume":0.75,"effectsVolume":0.8999999761581421,)"
              R"("goalMusicEnabled":true,"masterVolume":1.0,"playerVoicesVolume":0.699999988079071,)"
              R"("refereeVolume":0.8500000238418579,"stadiumReverbWet":0.3400000035762787})");
    audio().announcer_language = "es";
    audio().master_volume = 0.9f;
    // All four pairs of a shown or hidden game and a good or failed save. The script depends only
    // on the first, the result and the status only on the second, and the command on neither.
    for (const bool shown : {false, true}) {
        for (const bool save_ok : {true, false}) {
            RecordedLink rec;
            rec.save_ok = save_ok;
            rec.game_shown = shown;
            EXPECT_EQ(sync_audio_live(football_stage(), features->jov_workspace.studio_audio, rec.link(), status_,
                                      Language::English),
                      save_ok);
            EXPECT_EQ(features->audio_cue_director->language, "es");  // applied first
            ASSERT_EQ(rec.commands.size(), 1u);
            EXPECT_EQ(rec.commands[0].first, "apply_audio_settings");
            EXPECT_EQ(rec.commands[0].second, audio_settings_payload(audio()));
            EXPECT_EQ(rec.scripts.size(), shown ? 1u : 0u);
            // The script carries the same payload as the queued command, so the page and the queue
            // receive identical settings.
            if (shown) { EXPECT_EQ(rec.scripts[0], lab::studio_control_script("apply_audio_settings", rec.commands[0].second)); }
            EXPECT_EQ(status_.ok, save_ok);
            // The revision is read after the call. The failure text has neither a revision nor a
            // time.
            EXPECT_EQ(status_.text, save_ok ? "✓ Synced 7-Bus Audio & Announcer (es · Master 90%) eşitlendi (rev " +
                                                  std::to_string(features->workspace_revision) + " · 09:05:03)"
                                            : std::string("✗ Workspace save failed"));
        }
    }
    audio().master_volume = 0.29f;  // 28.999999 as a double product; 29 in single precision
    sync_audio_live(football_stage(), features->jov_workspace.studio_audio, RecordedLink{}.link(), status_,
                    Language::Turkish);
    EXPECT_EQ(status_.text.rfind("✓ 7-Kanal Ses & Spiker (es · Master 29%) eşitlendi (rev ", 0), 0u) << status_.text;
}

TEST_F(AudioTab, TheWaveformBoxDrawsOneBarPerValue) {
    RecordingDrawSink sink;
    const std::vector<float> preview{0.5f, 0.9f, 0.0f, 1.7f};
    draw_audio_waveform(sink, Vec2{10, 20}, 100.0f, preview);
    const auto& calls = sink.commands();
    // Two calls for the box, its fill and its border, and then one for each of the four values.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, DrawOp::RectFilled);
    EXPECT_EQ(calls[0].colour, (Rgba8{8, 18, 30, 230}));
    EXPECT_EQ(calls[0].rounding, 4.0f);
    EXPECT_EQ(calls[0].points, (std::vector<Vec2>{{10, 20}, {110, 66}}));
    EXPECT_EQ(calls[1].op, DrawOp::Rect);
    EXPECT_EQ(calls[1].colour, (Rgba8{46, 175, 225, 130}));
    struct Bar {
        float x0, x1, h;
        Rgba8 colour;
    };
    // The width of 100 is shared by four values, so each has a slot of 25 with half a pixel left
    // free on both sides: the second bar runs from 35.5 to 59.5. The half height is the value
    // times 20.24, so 0.5 gives 10.12.
    const Bar bars[] = {{10.5f, 34.5f, 10.12f, {56, 198, 248, 210}},
                        {35.5f, 59.5f, 18.216f, {52, 245, 178, 235}},
                        {60.5f, 84.5f, 1.0f, {56, 198, 248, 210}},      // at least 1 pixel either side
                        {85.5f, 109.5f, 20.24f, {52, 245, 178, 235}}};  // held to 1
    for (std::size_t i = 0; i < 4; ++i) {
        const DrawCommand& c = calls[2 + i];
        EXPECT_FLOAT_EQ(c.points[0].x, bars[i].x0) << i;
        EXPECT_FLOAT_EQ(c.points[1].x, bars[i].x1) << i;
        // Bars grow equally up and down from y = 43, the middle of a box that reaches from 20 to
        // 66.
        EXPECT_NEAR(c.points[0].y, 43.0f - bars[i].h, 1e-4f) << i;
        EXPECT_NEAR(c.points[1].y, 43.0f + bars[i].h, 1e-4f) << i;
        EXPECT_EQ(c.colour, bars[i].colour) << i;
    }
    sink.clear();
    // With no values the box and its border are still drawn, and the division by the number of
    // values must do no harm.
    draw_audio_waveform(sink, Vec2{0, 0}, 220.0f, {});
    EXPECT_EQ(sink.commands().size(), 2u);
    // The width is the space given less 8. A space of 5 would come out at -3 and is held at 1.
    EXPECT_EQ(audio_waveform_width(100.0f), 92.0f);
    EXPECT_EQ(audio_waveform_width(400.0f), 392.0f);
    EXPECT_EQ(audio_waveform_width(5.0f), 1.0f);
}

// The language combo shows the label of the language held, or a language it does not offer as itself.
TEST_F(AudioTab, TheLanguageComboShowsTheLabelOfTheLanguageHeld) {
    // The combo is looked up by its Turkish caption below, so the page has to be built in Turkish.
    language = Language::Turkish;
    for (const auto& [held, shown] : {std::pair{"xx-yy", "xx-yy"}, std::pair{"es", "Español (TTS / Broadcast)"},
                                      std::pair{"tr", "Türkçe (Stüdyo MP3 — 31 Anons)"}}) {
        audio().announcer_language = held;
        // The page is built again for each language held, because the preview text is fixed when
        // the page is made.
        const lab::LabPage shown_page = page<labs::AudioModule>();
        const auto* combo = lab::testing::find_control<lab::PageCombo>(shown_page, "Spiker Dili");
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->preview, shown) << held;
    }
}

}  // namespace
}  // namespace quor::editor
