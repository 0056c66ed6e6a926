/*
 * Builds the match audio and palette lab page and runs its presets, choices and buttons. Choices
 * write the director's config and then copy it into the workspace group record, from which payload
 * and route are made. The two synthesised cues are cached in the tab state: a page build fills
 * only empty caches, so code that changes a cue must refresh its cache itself. Control plan,
 * palette and voice are not cached and are evaluated at each build. The stage, sync and open
 * buttons go through the kit's column steps, bound to this lab by audio_palette_steps.
 */
#include "editor/lab_tabs/match_audio_control_palette_tab.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/match_audio_control_palette_lab.h"
#include "engine/core/text_util.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/presentation/match_audio_control_palette_director.h"
#include "jov/rules/presentation/match_audio_control_palette_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/match_audio_control_palette_route.h"

namespace quor::editor {
namespace {

using jov::MatchAudioControlPaletteDirector;
using lab::LabText;
using lab::pick;

constexpr const auto& kMatchAudioControlPaletteFields = jov::kAudioControlPaletteConfigFields;
// The payload needs this second table beside the config fields; the route is built from the config
// fields alone.
constexpr const auto& kMatchAudioControlPaletteShownFields = jov::kAudioControlPaletteShownFields;
constexpr const auto& kMatchAudioControlPalettePresets = jov::kAudioPalettePresetIds;
constexpr const auto& kMatchAudioEvents = jov::kMatchAudioCueIds;
constexpr std::string_view kMatchAudioControlPaletteCommand = "apply_audio_control_palette";

// Each text is a pair, English first and Turkish second, and pick chooses one by language.
struct MatchAudioControlPaletteTexts {
    LabText header{"JOV 2027 Procedural Match Audio DSP, Local Control & 9-Palette Theme Lab (Sub-Tab 41)",
                   "JOV 2027 Prosedürel Maç Ses DSP, Yerel Kontrol & 9-Palet Yayın Teması (Alt Sekme 41)"};
    LabText applied{"Applied audio & palette preset: ", "Ses & tema profili yüklendi: "};
    LabText synth{"Synth W12 + Whistle PCM (44.1kHz)", "W12 + Düdük PCM Sentezle (44.1kHz)"};
    // A printf format, so both languages must keep the same placeholders in the same order: %zu,
    // %.3f, %zu, %.0f. Swapping two in a translation would misread the arguments.
    LabText synthesized{"Synthesized: W12=%zu samples (RMS %.3f) · Whistle=%zu samples (%.0fHz)",
                        "Sentezlendi: W12=%zu örnek (RMS %.3f) · Düdük=%zu örnek (%.0fHz)"};
    LabText stage{"Stage 3D Audio & Theme Rig", "3B Sahada Ses & Tema Podyumu Kur"};
    LabText section1{"1) W12 Procedural Audio DSP & 7 Whistles", "1) W12 Prosedürel Ses DSP & 7 Hakem Düdüğü"};
    LabText w12{"W12 Audio Event (6)", "W12 Ses Olayı (6)"};
    LabText whistle{"Referee Whistle (7)", "Hakem Düdüğü (7)"};
    LabText envelope{"W12 PCM Envelope (44.1 kHz)", "W12 PCM Zarfı (44.1 kHz)"};
    LabText section2{"2) 9+Custom Broadcast Palettes & Control Plan", "2) 9+Özel Yayın Renk Paleti & Yerel Kontrol Planı"};
    LabText palette{"Color Palette (9+Custom)", "Renk Paleti (9+Özel)"};
    LabText sync{lab::kSyncLabel};
    LabText open{"Open Themed Match", "Temalı Maçı Aç"};
};
constexpr MatchAudioControlPaletteTexts kMatchAudioControlPaletteText;

// The staged texts end in an open bracket that staged_suffix closes, so a count of 12 placed
// between them reads "(12 objs)". Change the two together.
constexpr lab::ColumnReports kMatchAudioControlPaletteReports{
    .staged = {"Staged 3 palette kits, 2 voice reflection beacons, whistle & 6 spectrum bars (",
               "3B stadyuma 3 palet forması, 2 ses yansıması, düdük & 6 spektrum kuruldu ("},
    .synced = {"Synced Audio DSP, local control & color palette to live QuorJOV",
               "Ses DSP, yerel kontrol & renk paleti canlı QuorJOV'ye gönderildi"},
    .opened = {"Opened themed match screen: ", "Temalı maç ekranı açıldı: "},
    .staged_suffix = " objs)",
};

constexpr float kMatchAudioControlPaletteComboWidth = 175.0f;
constexpr float kPadsWidth = 145.0f;
constexpr float kEnvelopeHeight = 48.0f;
constexpr float kEnvelopeTop = 0.25f;  ///< the envelope value drawn as a full bar

// Replaces the cached cue whether or not one is there. The config must already hold the new cue
// id, since the director synthesises from its own config.
void refresh_w12(const MatchAudioControlPaletteDirector& d, AudioPaletteTabState& tab) { tab.w12 = d.evaluate_w12_cue(); }
void refresh_whistle(const MatchAudioControlPaletteDirector& d, AudioPaletteTabState& tab) {
    tab.whistle = d.evaluate_whistle_cue();
}

}  // namespace

// The callbacks take the lab struct by value, so the steps may outlive the argument but not the
// director and record it refers to. Payload and route both read the record, so the copy step has
// to run before either.
lab::ColumnLabSteps audio_palette_steps(const AudioPaletteLab& lab) {
    lab::ColumnLabSteps s;
    s.copy = [lab] { copy_audio_palette(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return audio_palette_payload(lab.record); };
    s.route = [lab] {
        // Only the config part of the record goes into the route, whereas the payload step passes
        // the whole record.
        return jov::build_audio_palette_route(jov::group_form(kMatchAudioControlPaletteFields, lab.record.config));
    };
    s.command = kMatchAudioControlPaletteCommand;
    // A pointer to a namespace-scope constant, so it stays valid after this function returns.
    s.reports = &kMatchAudioControlPaletteReports;
    return s;
}

// A view of the constant list; its order is the row order that press_audio_palette_preset expects.
std::span<const std::string_view> audio_palette_presets() { return kMatchAudioControlPalettePresets; }
std::span<const std::string_view> audio_palette_w12_events() { return kMatchAudioEvents; }

// Spares a page build the synthesis when both cues are present. It does not notice a changed
// config: a filled cache stays until a refresh replaces it. After this call both optionals hold a
// value, which audio_palette_page relies on when it dereferences tab.w12.
void fill_audio_palette_caches(const MatchAudioControlPaletteDirector& director, AudioPaletteTabState& tab) {
    if (!tab.w12) refresh_w12(director, tab);
    if (!tab.whistle) refresh_whistle(director, tab);
}

void copy_audio_palette(const AudioPaletteLab& lab) { lab::copy_config(lab.director, lab.record); }

std::string audio_palette_payload(const jov::AudioControlPaletteGroupRecord& record) {
    return lab::rows_payload(kMatchAudioControlPaletteFields, kMatchAudioControlPaletteShownFields, record);
}

// Accepts empty caches and a missing voice: default telemetry takes the place of an absent cue,
// and "-" that of the voice name. Durations are held in seconds and printed in milliseconds, so
// 0.35 s shows as 350ms.
std::string audio_palette_result_line(const AudioPaletteTabState& tab, const std::optional<jov::SpeechVoiceCandidate>& voice,
                                      const jov::BroadcastColorPaletteSpec& palette, const jov::CompetitionControlPlan& plan) {
    const jov::MatchAudioSynthTelemetry w12 = tab.w12.value_or(jov::MatchAudioSynthTelemetry{});
    const jov::MatchAudioSynthTelemetry whistle = tab.whistle.value_or(jov::MatchAudioSynthTelemetry{});
    // Completeness is tested first: an incomplete plan reads "Need Gamepad" even when its sides
    // are reversed.
    const char* control = !plan.complete ? "Need Gamepad" : plan.reverse_sides ? "OK (Reverse)" : "OK";
    return lab::format_text("W12:%s (%.0fHz/%.0fms) · Whistle:%s (%.0fHz) · Voice:%s · Palette:%s (%s) · Control:%s",
                            w12.cue_id.c_str(), w12.primary_freq_hz, w12.duration_s * 1000.0, whistle.cue_id.c_str(),
                            whistle.primary_freq_hz, voice ? voice->name.c_str() : "-", palette.id.c_str(),
                            palette.accent.c_str(), control);
}

// The two reflection delays are in seconds and are scaled, so 0.012 prints as 12, while the tail
// is already in milliseconds and is printed as it stands.
std::string audio_palette_voice_line(const jov::PlayerVoiceEnvironmentSpec& v) {
    return lab::format_text("Voice DSP: HP %.0fHz · LP %.0fHz · Comp %.1f:1 · EarlyRef %.0f/%.0fms (tail %dms)",
                            v.high_pass_hz, v.low_pass_hz, v.compressor_ratio, v.early_reflection_1_delay_s * 1000.0,
                            v.early_reflection_2_delay_s * 1000.0, v.finish_tail_ms);
}

// Takes the palette already evaluated by the page, so this line and the result line describe the
// same colours within one build.
std::string audio_palette_colours_line(const jov::BroadcastColorPaletteSpec& p) {
    return lab::format_text("Accent %s · Ink %s · Kits H:%s / A:%s / GK:%s", p.accent.c_str(), p.accent_ink.c_str(),
                            p.kit.home_shirt.c_str(), p.kit.away_shirt.c_str(), p.kit.gk_shirt.c_str());
}

// A row past the end returns before anything changes, the status included.
void press_audio_palette_preset(const AudioPaletteLab& lab, AudioPaletteTabState& tab, std::size_t row, Language lang) {
    if (row >= std::size(kMatchAudioControlPalettePresets)) return;
    lab.director.apply_preset(kMatchAudioControlPalettePresets[row]);
    // Both cues are synthesised again without asking whether they are cached, because the caches
    // still describe the config from before the preset. fill_audio_palette_caches would keep those
    // old values.
    refresh_w12(lab.director, tab);
    refresh_whistle(lab.director, tab);
    copy_audio_palette(lab);
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, kMatchAudioControlPaletteText.applied,
                            std::string(kMatchAudioControlPalettePresets[row]), lang);
}

void synth_audio_palette(const AudioPaletteLab& lab, AudioPaletteTabState& tab, Language lang) {
    refresh_w12(lab.director, tab);
    refresh_whistle(lab.director, tab);
    copy_audio_palette(lab);
    // Written as a function of the language so that the status can be made in both languages from
    // the same numbers. It reads the two caches refreshed above, so the dereferences have values.
    const auto text = [&](Language l) -> std::string {
        // The limit of 159 is applied with a UTF-8 cut, since Turkish letters take more than one
        // byte and a plain cut could split one. The std::string is made in the same expression,
        // while the formatted temporary still lives. The format is passed through data(), which
        // needs a terminated string; the texts are whole literals, so they are.
        return std::string(detail::utf8_truncate(
            lab::format_text(pick(kMatchAudioControlPaletteText.synthesized, l).data(),
                             static_cast<std::size_t>(tab.w12->sample_count), tab.w12->rms_amplitude,
                             static_cast<std::size_t>(tab.whistle->sample_count), tab.whistle->primary_freq_hz),
            159));
    };
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, text, lang);
}

void choose_audio_palette_w12(const AudioPaletteLab& lab, AudioPaletteTabState& tab, std::size_t row) {
    if (row >= std::size(kMatchAudioEvents)) return;
    lab.director.config.w12_cue = std::string(kMatchAudioEvents[row]);
    // Has to follow the config write, or the cache would be filled with the previous cue again.
    // The whistle cache is left alone because its cue did not change.
    refresh_w12(lab.director, tab);
    copy_audio_palette(lab);
}

// The page lists the whistles in the order of this same profile list, so the combo's row can index
// it directly.
void choose_audio_palette_whistle(const AudioPaletteLab& lab, AudioPaletteTabState& tab, std::size_t row) {
    const auto& profiles = jov::all_referee_whistle_profiles();
    if (row >= profiles.size()) return;
    lab.director.config.whistle_cue = profiles[row].id;
    refresh_whistle(lab.director, tab);
    copy_audio_palette(lab);
}

void choose_audio_palette_colours(const AudioPaletteLab& lab, std::size_t row) {
    const auto& palettes = jov::all_broadcast_color_palettes();
    // One row past the palettes is valid and means "custom", hence > and not >=. With nine
    // palettes, rows 0 to 8 take a palette's id, row 9 gives "custom" and row 10 is ignored.
    if (row > palettes.size()) return;
    lab.director.config.palette_id = row < palettes.size() ? palettes[row].id : std::string("custom");
    // No cache needs a refresh here: the page evaluates the active palette at each build.
    copy_audio_palette(lab);
}

lab::LabPage audio_palette_page(const AudioPaletteLab& lab, AudioPaletteTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target, Language tr) {
    MatchAudioControlPaletteDirector& d = lab.director;
    // Must come before the result line and the histogram: the histogram dereferences tab.w12
    // without a check.
    fill_audio_palette_caches(d, tab);
    const jov::CompetitionControlPlan plan = d.evaluate_control_plan();
    const jov::BroadcastColorPaletteSpec palette = d.evaluate_active_palette();
    const std::optional<jov::SpeechVoiceCandidate> voice = d.evaluate_default_voice();
    // Handed to the controls below as their change action, so an edited field reaches the group
    // record without a button press.
    const lab::PageAction copy = [lab] { copy_audio_palette(lab); };

    lab::LabPage page;
    // Lays down the common column page first; the preset and action changes below work on what it
    // has set up and so must follow it.
    lab::column_page(page,
                     {std::string(pick(kMatchAudioControlPaletteText.header, tr)), lab::kColumnHeaderColour,
                      audio_palette_result_line(tab, voice, palette, plan),
                      std::string(pick(kMatchAudioControlPaletteText.stage, tr)),
                      std::string(pick(kMatchAudioControlPaletteText.sync, tr)),
                      std::string(pick(kMatchAudioControlPaletteText.open, tr))},
                     audio_palette_steps(lab), tab.status, target, link, tr);
    // The presets and the synth button are this lab's own: both caches are synthesised afresh.
    page.presets.labels.assign(std::begin(kMatchAudioControlPalettePresets),
                               std::end(kMatchAudioControlPalettePresets));
    page.presets.pick = [lab, &tab, tr](std::size_t row) { press_audio_palette_preset(lab, tab, row, tr); };
    lab::PageButton synth;
    synth.label = std::string(pick(kMatchAudioControlPaletteText.synth, tr));
    synth.press = [lab, &tab, tr] { synth_audio_palette(lab, tab, tr); };
    // Inserted at the front, so the synth button stands before the actions already in the list.
    page.actions.insert(page.actions.begin(), std::move(synth));

    lab::PageItems& sound =
        page.section(std::string(pick(kMatchAudioControlPaletteText.section1, tr)), lab::kFirstHeadingColour);
    sound.width(kMatchAudioControlPaletteComboWidth)
        .choice_combo(std::string(pick(kMatchAudioControlPaletteText.w12, tr)), d.config.w12_cue, kMatchAudioEvents,
                      [lab, &tab](std::size_t row) { choose_audio_palette_w12(lab, tab, row); });
    // The views point into the profiles' own ids, and their order has to stay that of the profile
    // list, because the chosen row comes back as an index into it.
    std::vector<std::string_view> whistles;
    for (const auto& p : jov::all_referee_whistle_profiles()) whistles.emplace_back(p.id);
    sound.width(kMatchAudioControlPaletteComboWidth)
        .choice_combo(std::string(pick(kMatchAudioControlPaletteText.whistle, tr)), d.config.whistle_cue, whistles,
                      [lab, &tab](std::size_t row) { choose_audio_palette_whistle(lab, tab, row); });
    // The envelope's title over its bars, a line of its own so that it wraps in a narrow dock.
    sound.line(std::string(pick(kMatchAudioControlPaletteText.envelope, tr)));
    // The scale runs from 0 to 0.25, so an envelope value of 0.125 fills half of the bar height.
    sound.histogram("##W12WaveEnv", tab.w12->envelope, 0.0f, kEnvelopeTop, "", kEnvelopeHeight);
    sound.dim(audio_palette_voice_line(jov::canonical_player_voice_environment()));

    lab::PageItems& colours =
        page.section(std::string(pick(kMatchAudioControlPaletteText.section2, tr)), lab::kSecondHeadingColour);
    std::vector<std::string_view> palettes;
    for (const auto& p : jov::all_broadcast_color_palettes()) palettes.emplace_back(p.id);
    // Added last on purpose: its row then equals the number of palettes, the one extra row that
    // choose_audio_palette_colours accepts.
    palettes.emplace_back("custom");
    colours.width(kMatchAudioControlPaletteComboWidth)
        .choice_combo(std::string(pick(kMatchAudioControlPaletteText.palette, tr)), d.config.palette_id, palettes,
                      [lab](std::size_t row) { choose_audio_palette_colours(lab, row); });
    colours.line(audio_palette_colours_line(palette));
    colours.controls(kMatchAudioControlPaletteFields, d.config, tr, {"homeHuman"}, copy);
    // Continues the row of the home control, so the two human switches stand side by side.
    colours.same_line().controls(kMatchAudioControlPaletteFields, d.config, tr, {"awayHuman"}, copy);
    colours.width(kPadsWidth).controls(kMatchAudioControlPaletteFields, d.config, tr, {"connectedGamepads"}, copy);
    return page;
}

void labs::MatchAudioControlPaletteModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Binds the module's director to the workspace's record for this build. Unlike the director
    // and record, this struct need not last: the callbacks carry their own copies of it.
    const AudioPaletteLab lab{director, ctx.workspace.audio_control_palette};
    page = audio_palette_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
