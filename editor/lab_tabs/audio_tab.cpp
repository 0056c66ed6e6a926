#include "editor/lab_tabs/audio_tab.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/labs/audio_lab.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/audio/stadium_sounds.h"
#include "engine/audio/wav.h"
#include "engine/core/text_util.h"
#include "imgui.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabOption;
using lab::LabText;
using lab::pick;
using Audio = jov::StudioAudioProfileSnapshot;

constexpr AudioPreset kPresets[] = {
    {{"Broadcast", "Yayın Dengeli"}, "broadcast"},
    {{"Stadium Roar", "Tribün Coşkusu"}, "stadium_roar"},
    {{"Commentary", "Spiker Odaklı"}, "commentary_focus"},
    {{"Silent", "Sessiz"}, "silent"},
};

constexpr LabOption kAnnouncerLangs[] = {
    {"tr", {"Turkish (Studio MP3 — 31 Cues)", "Türkçe (Stüdyo MP3 — 31 Anons)"}},
    {"tr-browser", {"Turkish (Browser TTS)", "Türkçe (Tarayıcı TTS)"}},
    {"en", {"English (TTS / Broadcast)", "English (TTS / Broadcast)"}},
    {"es", {"Spanish (TTS / Broadcast)", "Español (TTS / Broadcast)"}},
};

struct AudioVolume {
    LabText label;
    float Audio::*field;
};
constexpr AudioVolume kVolumes[] = {
    {{"Master Volume", "Ana Ses (Master)"}, &Audio::master_volume},
    {{"Effects Volume", "Efektler (Effects)"}, &Audio::effects_volume},
    {{"Ball Sounds", "Top Sesleri (Ball)"}, &Audio::ball_sounds_volume},
    {{"Announcer Volume", "Spiker (Announcer)"}, &Audio::announcer_volume},
    {{"Crowd Volume", "Tribün (Crowd)"}, &Audio::crowd_volume},
    {{"Referee Volume", "Hakem (Referee)"}, &Audio::referee_volume},
    {{"Player Voices", "Oyuncu Sesleri"}, &Audio::player_voices_volume},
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

struct AudioCategory {
    LabText label;
    std::string_view id;
};
constexpr AudioCategory kCategories[] = {
    {{"All", "Tümü"}, "all"},          {{"Goal", "Gol"}, "goal"},  {{"Ref", "Hakem"}, "referee"},
    {{"Set", "Duran"}, "setpiece"},    {{"Flow", "Akış"}, "flow"},
};

struct Texts {
    LabText mixer{"1. 7-Bus Broadcast Audio Mixer & Stadium PA Reverb DSP",
                  "1. 7-Kanal Yayın Ses Mikseri & Stadyum PA Yankı DSP"};
    LabText preset_applied{"✓ Applied audio preset: ", "✓ Ses profili uygulandı: "};
    LabText language{"Announcer Lang", "Spiker Dili"};
    LabText reverb{"PA Reverb Wet", "PA Yankı (Wet)"};
    LabText ducking{"Crowd Ducking", "Tribün Ducking"};
    LabText goal_music{"Goal Music & Stadium PA Enabled", "Gol Müziği & Stadyum PA Aktif"};
    LabText audition{"Live Procedural Stadium SFX + PA Reverb Audition", "Canlı Prosedürel Stadyum SFX + PA Yankı Önizleme"};
    LabText auditioned{"✓ Auditioned PA SFX: ", "✓ PA SFX çalındı: "};
    LabText duck_gain{"Crowd Bus Gain (Ducking): %.0f%%", "Tribün Kazancı (Ducking): %.0f%%"};
    LabText cues{"2. Announcer Cue Director (%zu Cues · %u Variants)", "2. Spiker & Anons Yönetmeni (%zu Olay · %u Varyant)"};
    LabText search{"Search cues...", "Anons ara..."};
    LabText recent{"Recent Fired Cues", "Son Tetiklenen Anonslar"};
    LabText clear{"Clear##CueHist", "Temizle##CueHist"};
    LabText sync{"✓ Push 7-Bus Audio & Announcer Live to QuorJOV (Sync →)",
                 "✓ 7-Kanal Ses & Spikeri Canlı QuorJOV'ye Gönder (Sync →)"};
    LabText synced{"✓ Synced 7-Bus Audio & Announcer (", "✓ 7-Kanal Ses & Spiker ("};
};
constexpr Texts kText;

constexpr LabColour kAuditionColour{0.98f, 0.80f, 0.34f, 1.0f};
constexpr LabColour kCuesColour{0.34f, 0.96f, 0.68f, 1.0f};
constexpr LabColour kHighPriorityColour{1.0f, 0.80f, 0.28f, 1.0f};
constexpr LabColour kPriorityColour{0.76f, 0.90f, 1.0f, 1.0f};

Audio& audio_group(EditorState& s) { return s.features.jov_workspace.studio_audio; }

void audio_report(lab::LabStatus& status, bool ok, std::string text) {
    status.ok = ok;
    status.text = std::move(text);
}

/// A share as a whole percentage, the product taken in single precision and truncated.
int audio_percent(float share) {
    const float p = share * 100.0f;
    return std::isfinite(p) ? static_cast<int>(std::clamp(p, -1e6f, 1e6f)) : 0;
}

}  // namespace

AudioTabState& audio_tab_state() {
    static AudioTabState state;
    return state;
}

std::span<const AudioPreset> audio_presets() { return kPresets; }
std::span<const LabOption> audio_announcer_languages() { return kAnnouncerLangs; }

const std::string& audio_cue_caption(const AudioCueRule& rule, std::string_view language) {
    if (language == "en") return rule.caption_en;
    if (language == "es") return rule.caption_es;
    return rule.caption_tr;
}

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

StadiumSfxKind audio_cue_sound(const AudioCueRule& rule) {
    if (rule.id == "goal") return StadiumSfxKind::GoalHorn;
    if (rule.id == "hit_the_goalpost") return StadiumSfxKind::GoalpostClang;
    if (rule.category == "referee" || rule.id == "one_minute_left_and_the_score_remains_tied" ||
        rule.id == "match_has_started")
        return StadiumSfxKind::RefereeWhistle;
    return StadiumSfxKind::BallStrike;
}

std::vector<std::string> audio_recent_cue_lines(const AudioCueDirector& cues) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < std::min<std::size_t>(cues.history.size(), 3); ++i) {
        const FiredAudioCue& c = cues.history[i];
        lines.push_back(lab::format_text("• %s #%u → %s", c.rule_id.c_str(), c.variant, c.clip_path.c_str()));
    }
    return lines;
}

float audio_waveform_width(float available) { return std::max(available - 8.0f, 220.0f); }

void draw_audio_waveform(DrawSink& sink, Vec2 o, float w, std::span<const float> preview) {
    sink.rect_filled(o, Vec2{o.x + w, o.y + 46.0f}, Rgba8{8, 18, 30, 230}, 4.0f);
    sink.rect(o, Vec2{o.x + w, o.y + 46.0f}, Rgba8{46, 175, 225, 130}, 4.0f, 1.0f);
    const float n = static_cast<float>(preview.size());
    for (std::size_t i = 0; i < preview.size(); ++i) {
        const float v = std::isfinite(preview[i]) ? std::clamp(preview[i], 0.0f, 1.0f) : 0.0f;
        const float h = std::max(20.24f * v, 1.0f);
        const float fi = static_cast<float>(i);
        sink.rect_filled(Vec2{o.x + fi * w / n + 0.5f, o.y + 23.0f - h}, Vec2{o.x + (fi + 1.0f) * w / n - 0.5f, o.y + 23.0f + h},
                         v > 0.72f ? Rgba8{52, 245, 178, 235} : Rgba8{56, 198, 248, 210}, 0.0f);
    }
}

std::string audio_settings_payload(const Audio& a) {
    const Audio start;
    const auto number = [](float v, float fallback) { return lab::finite_or(v, fallback); };
    const lab::PayloadEntry entries[] = {
        {"masterVolume", number(a.master_volume, start.master_volume)},
        {"effectsVolume", number(a.effects_volume, start.effects_volume)},
        {"ballSoundsVolume", number(a.ball_sounds_volume, start.ball_sounds_volume)},
        {"announcerVolume", number(a.announcer_volume, start.announcer_volume)},
        {"crowdVolume", number(a.crowd_volume, start.crowd_volume)},
        {"refereeVolume", number(a.referee_volume, start.referee_volume)},
        {"playerVoicesVolume", number(a.player_voices_volume, start.player_voices_volume)},
        {"announcerLanguage", a.announcer_language},
        {"stadiumReverbWet", number(a.stadium_reverb_wet, start.stadium_reverb_wet)},
        {"crowdDuckStrength", number(a.crowd_duck_strength, start.crowd_duck_strength)},
        {"goalMusicEnabled", a.goal_music_enabled},
    };
    return lab::build_payload(entries);
}

void press_audio_preset(EditorState& state, std::size_t index, lab::LabStatus& status, Language lang) {
    if (index >= std::size(kPresets)) return;
    audio_group(state) = Audio::preset_by_name(kPresets[index].name);
    apply_studio_audio_to_engine(state.features, state.services.audio);
    audio_report(status, true,
                 std::string(pick(kText.preset_applied, lang)) + std::string(pick(kPresets[index].label, lang)) +
                     " (" + lab::now_hms() + ")");
}

void audition_stadium_sound(EditorState& state, StadiumSfxKind kind, lab::LabStatus& status, Language lang) {
    play_stadium_sfx_pa(football_stage(state), kind);
    audio_report(status, true,
                 std::string(pick(kText.auditioned, lang)) + std::string(stadium_sfx_label(kind, is_turkish(lang))) + " (wet " +
                     std::to_string(audio_percent(audio_group(state).stadium_reverb_wet)) + "% · " + lab::now_hms() +
                     ")");
}

std::optional<FiredAudioCue> fire_audio_cue(EditorState& state, std::size_t rule, lab::LabStatus& status) {
    AudioCueDirector& cues = *state.features.audio_cue_director;
    if (rule >= cues.rules.size()) return std::nullopt;
    const Audio& a = audio_group(state);
    cues.set_language(a.announcer_language);
    cues.set_duck_strength(a.crowd_duck_strength);
    const AudioCueRule picked = cues.rules[rule];
    std::optional<FiredAudioCue> fired = cues.trigger(picked.id, state.services.editor_clock, true);
    if (!fired) return fired;
    play_stadium_sfx_pa(football_stage(state), audio_cue_sound(picked));
    const std::string line = lab::format_text("✓ [%s #%u] \"%s\" · duck %.0f%% (%s)", fired->rule_id.c_str(),
                                              fired->variant, fired->caption.c_str(),
                                              static_cast<double>(fired->duck_gain * 100.0f), lab::now_hms().c_str());
    audio_report(status, true, std::string(detail::utf8_truncate(line, 255)));
    state.toast(status.text);
    return fired;
}

bool sync_audio_live(EditorState& state, const lab::LabLiveLink& link, lab::LabStatus& status, Language lang) {
    apply_studio_audio_to_engine(state.features, state.services.audio);
    const Audio& a = audio_group(state);
    const std::string payload = audio_settings_payload(a);
    const bool saved = lab::sync_lab(link, kAudioSettingsCommand, nullptr, [&] { return payload; });
    if (link.run_page_script) link.run_page_script(lab::studio_control_script(kAudioSettingsCommand, payload));
    audio_report(status, saved,
                 saved ? std::string(pick(kText.synced, lang)) + a.announcer_language + " · Master " +
                             std::to_string(audio_percent(a.master_volume)) + "%) eşitlendi (rev " +
                             std::to_string(state.features.workspace_revision) + " · " + lab::now_hms() + ")"
                       : std::string(pick(lab::kWorkspaceSaveFailed, lang)));
    state.toast(status.text);
    return saved;
}

namespace {

void draw_mixer_column(EditorState& s, lab::LabStatus& status, Language tr) {
    Audio& a = audio_group(s);
    if (s.features.stadium_sfx_preview.empty())
        s.features.stadium_sfx_preview =
            waveform_preview(synthesize_stadium_sfx(StadiumSfxKind::RefereeWhistle, 0.85f, 2027), 96);
    lab::ui::coloured_line(pick(kText.mixer, tr), lab::kCyanHeadingColour);
    for (std::size_t i = 0; i < std::size(kPresets); ++i) {
        if (lab::ui::small_button(pick(kPresets[i].label, tr))) press_audio_preset(s, i, status, tr);
        if (i + 1 < std::size(kPresets)) lab::ui::same_line();
    }
    bool changed = false;
    for (const AudioVolume& v : kVolumes) {
        float shown = (std::isfinite(a.*v.field) ? a.*v.field : 0.0f) * 100.0f;
        lab::ui::item_width(210.0f);
        if (lab::ui::slider(pick(v.label, tr), shown, 0.0f, 100.0f, "%.0f%%")) {
            a.*v.field = std::clamp(shown * 0.01f, 0.0f, 1.0f);
            changed = true;
        }
    }
    changed = lab::ui::option_combo(pick(kText.language, tr), a.announcer_language, kAnnouncerLangs, tr, 260.0f) || changed;
    lab::ui::item_width(160.0f);
    changed = lab::ui::slider(pick(kText.reverb, tr), a.stadium_reverb_wet, 0.0f, 0.85f, "%.2f") || changed;
    lab::ui::same_line();
    lab::ui::item_width(155.0f);
    changed = lab::ui::slider(pick(kText.ducking, tr), a.crowd_duck_strength, 0.0f, 1.0f, "%.2f") || changed;
    changed = lab::ui::check_box(pick(kText.goal_music, tr), a.goal_music_enabled) || changed;
    if (changed) apply_studio_audio_to_engine(s.features, s.services.audio);

    lab::ui::separator();
    lab::ui::coloured_line(pick(kText.audition, tr), kAuditionColour);
    for (std::size_t i = 0; i < std::size(kAuditions); ++i) {
        if (lab::ui::small_button(pick(kAuditions[i].label, tr))) audition_stadium_sound(s, kAuditions[i].kind, status, tr);
        if (i + 1 < std::size(kAuditions)) lab::ui::same_line();
    }
    const Vec2 origin = lab::ui::cursor_screen_pos();
    const float width = audio_waveform_width(ImGui::GetContentRegionAvail().x);
    const std::vector<float>& preview = s.features.stadium_sfx_preview;
    lab::ui::draw_on_window([&](DrawSink& sink) { draw_audio_waveform(sink, origin, width, preview); });
    ImGui::Dummy(ImVec2(width, 48.0f));
    const AudioCueDirector& cues = *s.features.audio_cue_director;
    const float gain = cues.current_duck_gain();
    const std::string overlay = lab::format_text(pick(kText.duck_gain, tr).data(), static_cast<double>(gain * 100.0f));
    const LabColour fill = cues.duck_remaining_s > 0.0f ? LabColour{0.98f, 0.74f, 0.24f, 1.0f} : LabColour{0.24f, 0.86f, 0.62f, 1.0f};
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram, ImVec4(fill.r, fill.g, fill.b, fill.a));
    ImGui::ProgressBar(gain, ImVec2(-1.0f, 15.0f), overlay.c_str());
    ImGui::PopStyleColor();
}

void draw_cue_column(EditorState& s, AudioTabState& tab, lab::LabStatus& status, Language tr) {
    AudioCueDirector& cues = *s.features.audio_cue_director;
    const Audio& a = audio_group(s);
    lab::ui::coloured_line(lab::format_text(pick(kText.cues, tr).data(), cues.rules.size(), cues.total_variant_count()),
                           kCuesColour);
    lab::ui::item_width(165.0f);
    lab::ui::text_input("##CueSearch", pick(kText.search, tr), tab.search, 64);
    for (const AudioCategory& c : kCategories) {
        lab::ui::same_line();
        if (lab::ui::small_button(pick(c.label, tr), tab.filter == c.id ? std::optional<LabColour>(lab::kChosenButtonColour)
                                                                         : std::nullopt))
            tab.filter = std::string(c.id);
    }
    if (lab::ui::begin_child("##JovCueListScroll", 0.0f, 148.0f)) {
        for (const std::size_t i : audio_cue_rows(cues, tab.filter, tab.search, a.announcer_language)) {
            const AudioCueRule& rule = cues.rules[i];
            ImGui::PushID(rule.id.c_str());
            const bool fire = lab::ui::small_button("▶");
            lab::ui::same_line();
            lab::ui::coloured_line(lab::format_text("[P%u] %s (%ux)", unsigned{rule.priority}, rule.id.c_str(), rule.variant_count),
                                   rule.priority > 8 ? kHighPriorityColour : kPriorityColour);
            lab::ui::same_line();
            lab::ui::dim_line("— " + audio_cue_caption(rule, a.announcer_language));
            ImGui::PopID();
            if (fire) fire_audio_cue(s, i, status);
        }
    }
    lab::ui::end_child();
    if (!cues.history.empty()) {
        lab::ui::dim_line(lab::format_text("%s (%zu):", pick(kText.recent, tr).data(), cues.history.size()));
        lab::ui::same_line();
        if (lab::ui::small_button(pick(kText.clear, tr))) cues.clear_history();
        for (const std::string& line : audio_recent_cue_lines(cues)) lab::ui::dim_line(line);
    }
    lab::ui::spacing();
    if (lab::ui::button(pick(kText.sync, tr), lab::kPushButtonColour, true)) sync_audio_live(s, lab::studio_live_link(s), status, tr);
}

}  // namespace

void labs::AudioModule::page(LabTabContext& ctx) {
    EditorState& s = ctx.state;
    const Language tr = s.language;
    const lab::LabStatus before = lab::studio_status(ctx.shell);
    lab::LabStatus status = before;
    lab::ui::begin_columns("JovAudioLabCols");
    draw_mixer_column(s, status, tr);
    lab::ui::next_column();
    draw_cue_column(s, audio_tab_state(), status, tr);
    lab::ui::end_columns();
    if (status.ok != before.ok || status.text != before.text) lab::set_studio_status(ctx.shell, status.ok, status.text);
}

}  // namespace quor::editor
