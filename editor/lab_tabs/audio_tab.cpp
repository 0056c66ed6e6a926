/*
 * Fills the audio page: preset buttons, mixer controls, sound auditions with a waveform, and a
 * searchable list of announcer cues. Controls edit the workspace's audio profile and then apply it
 * to the engine through the football stage; buttons call stage functions that fill a status, which
 * the page context reports. The cue list keeps indexes into the director's rules from filtering
 * through to firing. Without a football stage the page has only its header. Callbacks refer to the
 * context, the tab and the cue director, so these must outlive the page.
 */
#include "editor/lab_tabs/audio_tab.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/audio_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/audio/stadium_sounds.h"
#include "engine/audio/wav.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"
#include "jov/workspace/studio_audio_fields.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabOption;
using lab::LabText;
using lab::pick;
using Audio = jov::StudioAudioProfileSnapshot;

// The buttons pass press_audio_preset the row's index and not its id, so moving a row changes what
// an index means.
constexpr AudioPreset kAudioPresets[] = {
    {{"Broadcast", "Yayın Dengeli"}, "broadcast"},
    {{"Stadium Roar", "Tribün Coşkusu"}, "stadium_roar"},
    {{"Commentary", "Spiker Odaklı"}, "commentary_focus"},
    {{"Silent", "Sessiz"}, "silent"},
};

struct AudioAudition {
    LabText label;
    StadiumSfxKind kind;
};
constexpr AudioAudition kAuditions[] = {
    {{"📢 Whistle", "📢 Düdük"}, StadiumSfxKind::RefereeWhistle},
    {{"⚽ Ball Strike", "⚽ Top Vuruşu"}, StadiumSfxKind::BallStrike},
    {{"🔔 Goalpost", "🔔 Direk"}, StadiumSfxKind::GoalpostClang},
    {{"🎺 Goal Horn", "🎺 Gol Kornası"}, StadiumSfxKind::GoalHorn},
};

// The id is compared exactly with a rule's category, and "all" is the one value that
// audio_cue_rows treats as no filter. The label is for display only.
struct AudioCategory {
    LabText label;
    std::string_view id;
};
constexpr AudioCategory kAudioCategories[] = {
    {{"All", "Tümü"}, "all"},       {{"Goal", "Gol"}, "goal"},  {{"Ref", "Hakem"}, "referee"},
    {{"Set", "Duran"}, "setpiece"}, {{"Flow", "Akış"}, "flow"},
};

struct AudioTexts {
    LabText mixer{"1. 7-Bus Broadcast Audio Mixer & Stadium PA Reverb DSP",
                  "1. 7-Kanal Yayın Ses Mikseri & Stadyum PA Yankı DSP"};
    LabText audition{"Live Procedural Stadium SFX + PA Reverb Audition", "Canlı Prosedürel Stadyum SFX + PA Yankı Önizleme"};
    // The doubled percent sign prints one, so a gain of 0.35 reads 35%.
    LabText duck_gain{"Crowd Bus Gain (Ducking): %.0f%%", "Tribün Kazancı (Ducking): %.0f%%"};
    LabText cues{"2. Announcer Cue Director (%zu Cues · %u Variants)", "2. Spiker & Anons Yönetmeni (%zu Olay · %u Varyant)"};
    LabText search{"Search cues...", "Anons ara..."};
    LabText recent{"Recent Fired Cues", "Son Tetiklenen Anonslar"};
    LabText clear{"Clear##CueHist", "Temizle##CueHist"};
    LabText sync{"✓ Push 7-Bus Audio & Announcer Live to QuorJOV (Sync →)",
                 "✓ 7-Kanal Ses & Spikeri Canlı QuorJOV'ye Gönder (Sync →)"};
};
constexpr AudioTexts kAudioText;

constexpr LabColour kAuditionColour{0.98f, 0.80f, 0.34f, 1.0f};
constexpr LabColour kCuesColour{0.34f, 0.96f, 0.68f, 1.0f};
constexpr LabColour kHighPriorityColour{1.0f, 0.80f, 0.28f, 1.0f};
constexpr LabColour kPriorityColour{0.76f, 0.90f, 1.0f, 1.0f};

}  // namespace

std::span<const AudioPreset> audio_presets() { return kAudioPresets; }
// Only the exact codes "en" and "es" are recognised; anything else, an empty code included, gets
// the Turkish caption. The result refers into the rule, so it lives no longer than the rule does.
const std::string& audio_cue_caption(const AudioCueRule& rule, std::string_view language) {
    if (language == "en") return rule.caption_en;
    if (language == "es") return rule.caption_es;
    return rule.caption_tr;
}

// Returns indexes in rule order instead of copies, so that a listed row can be fired by its index.
// A rule must pass the category first, then have the search text in its id or in its caption in
// the given language; an empty search lets all of that category through.
std::vector<std::size_t> audio_cue_rows(const AudioCueDirector& cues, std::string_view filter, std::string_view search,
                                        std::string_view language) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < cues.rules.size(); ++i) {
        const AudioCueRule& rule = cues.rules[i];
        if (filter != "all" && filter != rule.category) continue;
        if (!search.empty() && !lab::contains_ascii_folded(rule.id, search) &&
            !lab::contains_ascii_folded(audio_cue_caption(rule, language), search))
            continue;
        rows.push_back(i);
    }
    return rows;
}

// The order of the tests matters: the two ids with a sound of their own come before the category,
// so a "goal" rule filed under "referee" would still sound the horn. Whatever matches nothing gets
// the ball strike.
StadiumSfxKind audio_cue_sound(const AudioCueRule& rule) {
    if (rule.id == "goal") return StadiumSfxKind::GoalHorn;
    if (rule.id == "hit_the_goalpost") return StadiumSfxKind::GoalpostClang;
    if (rule.category == "referee" || rule.id == "one_minute_left_and_the_score_remains_tied" ||
        rule.id == "match_has_started")
        return StadiumSfxKind::RefereeWhistle;
    return StadiumSfxKind::BallStrike;
}

// Takes at most the first three history entries: five give three lines, an empty history none.
std::vector<std::string> audio_recent_cue_lines(const AudioCueDirector& cues) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < std::min<std::size_t>(cues.history.size(), 3); ++i) {
        const FiredAudioCue& c = cues.history[i];
        lines.push_back(lab::format_text("• %s #%u → %s", c.rule_id.c_str(), c.variant, c.clip_path.c_str()));
    }
    return lines;
}

// Leaves 8 units free and never goes below 1, so 300 gives 292 and 5 gives 1.
float audio_waveform_width(float available) { return std::max(available - 8.0f, 1.0f); }

// Draws one bar per value, mirrored about the middle of a box 46 high. With an empty preview only
// the box is drawn, and the divisions by `n` are never reached.
void draw_audio_waveform(DrawSink& sink, Vec2 o, float w, std::span<const float> preview) {
    sink.rect_filled(o, Vec2{o.x + w, o.y + 46.0f}, Rgba8{8, 18, 30, 230}, 4.0f);
    sink.rect(o, Vec2{o.x + w, o.y + 46.0f}, Rgba8{46, 175, 225, 130}, 4.0f, 1.0f);
    const float n = static_cast<float>(preview.size());
    for (std::size_t i = 0; i < preview.size(); ++i) {
        // The finite test has to come first, as std::clamp hands NaN back unchanged.
        const float v = std::isfinite(preview[i]) ? std::clamp(preview[i], 0.0f, 1.0f) : 0.0f;
        // Half the bar's height. A full value reaches 20.24 either side of the centre line at 23,
        // which keeps it inside the box, and the floor of 1 leaves a thin line where there is
        // silence.
        const float h = std::max(20.24f * v, 1.0f);
        const float fi = static_cast<float>(i);
        // Each value gets w / n of the width less half a unit on either side: at width 292 with 96
        // values, a slot of about 3.04 and a bar of about 2.04.
        sink.rect_filled(Vec2{o.x + fi * w / n + 0.5f, o.y + 23.0f - h}, Vec2{o.x + (fi + 1.0f) * w / n - 0.5f, o.y + 23.0f + h},
                         v > 0.72f ? Rgba8{52, 245, 178, 235} : Rgba8{56, 198, 248, 210}, 0.0f);
    }
}

namespace {

constexpr LabColour kDuckingColour{0.98f, 0.74f, 0.24f, 1.0f};
constexpr LabColour kDuckFreeColour{0.24f, 0.86f, 0.62f, 1.0f};

void mixer_section(lab::PageItems& mixer, const FootballStage& stage, LabPageContext& ctx, Language tr) {
    Audio& a = ctx.workspace.studio_audio;
    FootballFeatures& f = stage.features;
    // Synthesised only while the preview is empty, so later page builds neither repeat the work
    // nor replace a preview that is already there.
    if (f.stadium_sfx_preview.empty())
        f.stadium_sfx_preview = waveform_preview(synthesize_stadium_sfx(StadiumSfxKind::RefereeWhistle, 0.85f, 2027), 96);
    for (std::size_t i = 0; i < std::size(kAudioPresets); ++i) {
        if (i > 0) mixer.same_line();
        mixer.small_button(std::string(pick(kAudioPresets[i].label, tr)), [&ctx, stage, i, tr] {
            ctx.report_through(
                [&](lab::LabStatus& status) { press_audio_preset(stage, ctx.workspace.studio_audio, i, status, tr); });
        });
    }
    // Every control carries the profile into the engine once it changed.
    const lab::PageAction apply = [stage] { apply_audio_profile(stage); };
    // The volume faders, then the language, the reverb beside the ducking and the goal music's box.
    for (const jov::Field<Audio>& row : jov::kStudioAudioFields)
        if (row.hint.shown_scale != 1.0) mixer.width(210.0f).control(row, a, tr, apply);
    // Picked by field key. The loop above has already shown the rows whose shown_scale is not 1,
    // so naming one of those here would show it twice.
    mixer.width(260.0f).controls(jov::kStudioAudioFields, a, tr, {"announcerLanguage"}, apply);
    mixer.width(160.0f).controls(jov::kStudioAudioFields, a, tr, {"stadiumReverbWet"}, apply);
    mixer.same_line().width(155.0f).controls(jov::kStudioAudioFields, a, tr, {"crowdDuckStrength"}, apply);
    mixer.controls(jov::kStudioAudioFields, a, tr, {"goalMusicEnabled"}, apply);

    mixer.separator();
    mixer.coloured(std::string(pick(kAudioText.audition, tr)), kAuditionColour);
    for (std::size_t i = 0; i < std::size(kAuditions); ++i) {
        if (i > 0) mixer.same_line();
        mixer.small_button(std::string(pick(kAuditions[i].label, tr)), [&ctx, stage, kind = kAuditions[i].kind, tr] {
            ctx.report_through([&](lab::LabStatus& status) {
                audition_stadium_sound(stage, ctx.workspace.studio_audio, kind, status, tr);
            });
        });
    }
    lab::PageCanvas wave;
    wave.id = "##JovAudioWaveform";
    wave.height = 48.0f;
    // `f` names the features object behind the stage and not a local, so the capture holds after
    // this function returns. The preview is read at drawing time and so follows a change made
    // after the page was built.
    wave.draw = [&f](DrawSink& sink, const lab::CanvasPlace& at) {
        draw_audio_waveform(sink, at.origin, audio_waveform_width(at.size.x), f.stadium_sfx_preview);
    };
    mixer.canvas(std::move(wave));
    const AudioCueDirector& cues = *f.audio_cue_director;
    const float gain = cues.current_duck_gain();
    // The colour follows the remaining ducking time and not the gain, so the bar can still be
    // below full in the free colour.
    mixer.progress(gain, lab::format_text(pick(kAudioText.duck_gain, tr).data(), static_cast<double>(gain * 100.0f)),
                   cues.duck_remaining_s > 0.0f ? kDuckingColour : kDuckFreeColour);
}

void cue_section(lab::PageItems& list, const FootballStage& stage, AudioTabState& tab, LabPageContext& ctx,
                 Language tr) {
    AudioCueDirector& cues = *stage.features.audio_cue_director;
    const Audio& a = ctx.workspace.studio_audio;
    list.width(165.0f).text_input("##CueSearch", std::string(pick(kAudioText.search, tr)), tab.search, 64);
    for (const AudioCategory& c : kAudioCategories)
        list.same_line().small_button(std::string(pick(c.label, tr)), [&tab, id = c.id] { tab.filter = std::string(id); },
                                      tab.filter == c.id ? std::optional<LabColour>(lab::kChosenButtonColour) : std::nullopt);
    lab::PageItems& rows = list.child("##JovCueListScroll", 148.0f);
    // Searches captions in the announcer's language, the same one the rows show, whatever the
    // editor's own language is.
    for (const std::size_t i : audio_cue_rows(cues, tab.filter, tab.search, a.announcer_language)) {
        const AudioCueRule& rule = cues.rules[i];
        // Each rule's button carries the rule's id, so that the list's buttons keep apart.
        rows.small_button("▶##" + rule.id, [&ctx, stage, i] {
            // Works on a copy of the status: if the cue does not fire, the copy is dropped and the
            // context's status stays as it was. The captured index stays right only while the
            // director's rules keep their order.
            lab::LabStatus status = ctx.studio_status;
            if (fire_audio_cue(stage, ctx.workspace.studio_audio, i, status)) ctx.report_and_toast(status);
        });
        // The braces widen the priority to the type %u expects. Priority 9 gets the highlight
        // colour, 8 does not.
        rows.same_line().coloured(lab::format_text("[P%u] %s (%ux)", unsigned{rule.priority}, rule.id.c_str(), rule.variant_count),
                                  rule.priority > 8 ? kHighPriorityColour : kPriorityColour);
        rows.same_line().dim("— " + audio_cue_caption(rule, a.announcer_language));
    }
    if (!cues.history.empty()) {
        // Counts the whole history, so the heading can say 5 above three lines.
        list.dim(lab::format_text("%s (%zu):", pick(kAudioText.recent, tr).data(), cues.history.size()));
        list.same_line().small_button(std::string(pick(kAudioText.clear, tr)), [&cues] { cues.clear_history(); });
        for (const std::string& line : audio_recent_cue_lines(cues)) list.dim(line);
    }
}

}  // namespace

void labs::AudioModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    page.header = {std::string(pick(LabText{place.en, place.tr}, tr)), lab::LineStyle::Coloured, lab::kCyanHeadingColour};
    if (!ctx.football) return;  // nothing to play or apply through
    // Copied so that each callback can carry its own stage instead of pointing into the context's
    // optional.
    const FootballStage stage = *ctx.football;
    AudioCueDirector& cues = *ctx.features.audio_cue_director;
    mixer_section(page.section(std::string(pick(kAudioText.mixer, tr)), lab::kCyanHeadingColour), stage, ctx, tr);
    cue_section(
        page.section(lab::format_text(pick(kAudioText.cues, tr).data(), cues.rules.size(), cues.total_variant_count()),
                     kCuesColour),
        stage, tab, ctx, tr);
    page.action(
        std::string(pick(kAudioText.sync, tr)),
        [&ctx, stage, tr] {
            // Unlike firing a cue, the sync reports its status whatever the outcome.
            lab::LabStatus status = ctx.studio_status;
            sync_audio_live(stage, ctx.workspace.studio_audio, ctx.link, status, tr);
            ctx.report_and_toast(status);
        },
        lab::kPushButtonColour);
}

}  // namespace quor::editor
