/*
 * Carries out the presses of the audio page: loading a preset, auditioning a sound, firing a cue
 * and pushing the profile to the game. The handlers share one shape: they act through the
 * FootballStage first, then replace the caller's status through audio_report. The engine is fed
 * from the stage's features and not from the profile argument, so callers must pass the same
 * profile those features hold. A press that does nothing, through a bad index or a cue that does
 * not fire, leaves the status as it was.
 */
#include "editor/lab_tabs/audio_tab.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/features/football_features.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/services/studio_services.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/audio/stadium_sounds.h"
#include "engine/core/text_util.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"
#include "jov/workspace/studio_audio_fields.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;
using Audio = jov::StudioAudioProfileSnapshot;

struct AudioActionTexts {
    LabText preset_applied{"✓ Applied audio preset: ", "✓ Ses profili uygulandı: "};
    LabText auditioned{"✓ Auditioned PA SFX: ", "✓ PA SFX çalındı: "};
    LabText synced{"✓ Synced 7-Bus Audio & Announcer (", "✓ 7-Kanal Ses & Spiker ("};
};
constexpr AudioActionTexts kAudioText;

void audio_report(lab::LabStatus& status, bool ok, const lab::LabMessage& text, Language lang) {
    status = lab::status_in_both(ok, text, lang);
}

/// A share as a whole percentage, the product taken in single precision and truncated.
int audio_percent(float share) {
    // Casting NaN or infinity to int is undefined, so both give 0, and the clamp keeps other
    // values inside int's range. A share of 0.125 becomes 12.5 and yields 12; 2.0 yields 200,
    // since shares above one are not cut.
    const float p = share * 100.0f;
    return std::isfinite(p) ? static_cast<int>(std::clamp(p, -1e6f, 1e6f)) : 0;
}

}  // namespace

std::string audio_settings_payload(const Audio& a) { return lab::rows_payload(jov::kStudioAudioFields, a); }

void apply_audio_profile(const FootballStage& stage) { apply_studio_audio_to_engine(stage.features, stage.services.audio); }

void press_audio_preset(const FootballStage& stage, Audio& audio, std::size_t index, lab::LabStatus& status,
                        Language lang) {
    if (index >= audio_presets().size()) return;
    // Overwrites the whole profile, hand-set volumes and announcer language included. It has to
    // come before the engine call, which is handed the stage's features and not this reference.
    audio = Audio::preset_by_name(audio_presets()[index].name);
    apply_studio_audio_to_engine(stage.features, stage.services.audio);
    audio_report(
        status, true,
        [&](Language l) -> std::string {
            return std::string(pick(kAudioText.preset_applied, l)) + std::string(pick(audio_presets()[index].label, l)) +
                   " (" + lab::now_hms() + ")";
        },
        lang);
}

void audition_stadium_sound(const FootballStage& stage, const Audio& audio, StadiumSfxKind kind, lab::LabStatus& status,
                            Language lang) {
    play_stadium_sfx_pa(stage, kind);
    audio_report(
        status, true,
        [&](Language l) -> std::string {
            return std::string(pick(kAudioText.auditioned, l)) + std::string(stadium_sfx_label(kind, is_turkish(l))) +
                   " (wet " + std::to_string(audio_percent(audio.stadium_reverb_wet)) + "% · " + lab::now_hms() + ")";
        },
        lang);
}

std::optional<FiredAudioCue> fire_audio_cue(const FootballStage& stage, const Audio& a, std::size_t rule,
                                            lab::LabStatus& status) {
    // The stage must hold a director, because the pointer is followed before the index is checked.
    // The index counts in the director's own rule list, so a row number from a filtered view must
    // be mapped back first.
    AudioCueDirector& cues = *stage.features.audio_cue_director;
    if (rule >= cues.rules.size()) return std::nullopt;
    cues.set_language(a.announcer_language);
    cues.set_duck_strength(a.crowd_duck_strength);
    // Copied, so the id and the sound choice below do not depend on the director's list staying
    // untouched while it triggers.
    const AudioCueRule picked = cues.rules[rule];
    std::optional<FiredAudioCue> fired = cues.trigger(picked.id, stage.services.editor_clock, true);
    if (!fired) return fired;
    play_stadium_sfx_pa(stage, audio_cue_sound(picked));
    // The format rounds the duck gain, unlike audio_percent, which truncates: 0.456 shows as 46%.
    const std::string line = lab::format_text("✓ [%s #%u] \"%s\" · duck %.0f%% (%s)", fired->rule_id.c_str(),
                                              fired->variant, fired->caption.c_str(),
                                              static_cast<double>(fired->duck_gain * 100.0f), lab::now_hms().c_str());
    audio_report(
        status, true, [&](Language) -> std::string { return std::string(detail::utf8_truncate(line, 255)); },
        Language::English);
    return fired;
}

bool sync_audio_live(const FootballStage& stage, const Audio& a, const lab::LabLiveLink& link, lab::LabStatus& status,
                     Language lang) {
    apply_studio_audio_to_engine(stage.features, stage.services.audio);
    // Built once, so the queued command and the page script carry the same text.
    const std::string payload = audio_settings_payload(a);
    const bool saved = lab::sync_lab(link, kAudioSettingsCommand, nullptr, [&] { return payload; });
    if (link.run_page_script) link.run_page_script(lab::studio_control_script(kAudioSettingsCommand, payload));
    audio_report(
        status, saved,
        [&](Language l) -> std::string {
            return saved ? std::string(pick(kAudioText.synced, l)) + a.announcer_language + " · Master " +
                               std::to_string(audio_percent(a.master_volume)) + "%) eşitlendi (rev " +
                               std::to_string(stage.features.workspace_revision) + " · " + lab::now_hms() + ")"
                         : std::string(pick(lab::kWorkspaceSaveFailed, l));
        },
        lang);
    return saved;
}

}  // namespace quor::editor
