// The dock's media tabs: QuorShader (shader reload and every post-processing setting), QuorTex (procedural PBR
// textures uploaded and put on the selected entity) and QuorSFX (the sound synthesizer with its preview, mutation and
// WAV export, the ambience, the mixer buses and the music theme).
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "editor/app/dock_widgets.h"
#include "editor/services/renderer_link.h"
#include "engine/assets/pbr_textures.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/sfx.h"
#include "engine/audio/wav.h"
#include "engine/core/atomic_file.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

// Draws three tabs that edit shader, texture and sound settings in place, frame by frame. The
// shader tab writes straight into the render settings reached through ctx.link and ends early
// without them. The texture tab collects parameters and generates the maps when its button is
// pressed. The sound tab keeps parameters, samples and waveform side by side in StudioGameplay,
// and resynthesize has to follow a change of the parameters so that the plot, the playback and the
// export match them.
enum class MediaText : std::uint16_t {
    HotReloadWGSLShadersF6,
    AutoWatchWGSLChanges,
    GenerateToGPUApplyToSelected,
    LiveProceduralAmbienceStadiumCityRain,
    AdaptiveMusicTheme,
};

// "\x9E" "ehir" is split because e is a hex digit and would extend the escape; "\x9Cret" needs no
// split, as r is not one.
constexpr auto kMediaTexts = text_table<MediaText>({
    {MediaText::HotReloadWGSLShadersF6, "Hot-Reload WGSL Shaders (F6)", "WGSL Shaderlar\xC4\xB1 Yenile (F6)"},
    {MediaText::AutoWatchWGSLChanges, "Auto Watch WGSL Changes", "Otomatik WGSL Hot-Reload"},
    {MediaText::GenerateToGPUApplyToSelected, "Generate to GPU & Apply to Selected", "GPU'ya \xC3\x9Cret & Se\xC3\xA7iliye Uygula"},
    {MediaText::LiveProceduralAmbienceStadiumCityRain, "Live Procedural Ambience (Stadium / City / Rain)", "Canl\xC4\xB1 Prosed\xC3\xBCrel Ambiyans (Stadyum / \xC5\x9E" "ehir / Ya\xC4\x9Fmur)"},
    {MediaText::AdaptiveMusicTheme, "Adaptive Music Theme", "Adaptif M\xC3\xBCzik Temas\xC4\xB1"},
});

const char* ui_text(const EditorState& s, MediaText key) { return kMediaTexts(key, s.language).data(); }

// A stored value beyond the list is shown as the first item but left as it is until the user picks
// one: 7 with five items displays item 0 and stays 7. The list must have no more than 256 items
// for the index to fit its byte.
bool combo_index(const char* label, std::uint8_t& value, std::span<const char* const> items) {
    int current = value < items.size() ? value : 0;
    if (!dock_combo(label, &current, items.data(), static_cast<int>(items.size()))) return false;
    value = static_cast<std::uint8_t>(current);
    return true;
}

// The waveform is made from the new samples, so the order matters. Whoever changes sfx_params
// calls this before the samples are drawn or played.
void resynthesize(StudioGameplay& g) {
    g.sfx_preview_samples = synthesize_sfx(g.sfx_params);
    g.sfx_waveform = waveform_preview(g.sfx_preview_samples, 96);
}

}  // namespace

void draw_shader_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    dock_heading(ImVec4(0.35f, 0.95f, 0.65f, 1.0f), "Linear HDR (RGBA16Float) + ACES Filmic + Sky IBL + 6 WGSL Shaders");
    // Taken before the button is handled, so the line beside the checkbox shows the count from the
    // start of this call. The toast reads the counter again after the reload.
    const unsigned reloads = ctx.stats != nullptr ? ctx.stats->shader_reloads : 0u;
    if (dock_button(ui_text(s, MediaText::HotReloadWGSLShadersF6))) {
        std::string error;
        // An unset callback is not called; it takes the error branch with an empty error text.
        if (ctx.reload_shaders && ctx.reload_shaders(&error))
            s.toast("WGSL Shaders Reloaded (#" + std::to_string(ctx.stats != nullptr ? ctx.stats->shader_reloads : 0u) + ")");
        else
            s.toast("Shader error: " + error);
    }
    ImGui::SameLine();
    dock_checkbox(ui_text(s, MediaText::AutoWatchWGSLChanges), &s.services.shader_hot_reload);
    dock_disabled_line_beside("Reloads: " + std::to_string(reloads));
    ImGui::Separator();
    RenderSettings* r = ctx.link != nullptr ? ctx.link->settings : nullptr;
    // Without render settings the tab ends here, while the reload button and the watch option
    // above stay usable.
    if (r == nullptr) return;
    dock_checkbox("Post-Processing Enabled", &r->post_enabled);
    ImGui::SameLine();
    dock_checkbox("FXAA Anti-Aliasing", &r->fxaa_enabled);
    ImGui::SameLine();
    dock_checkbox("Depth SSAO", &r->ssao_enabled);
    ImGui::SameLine();
    dock_checkbox("Bokeh DoF", &r->dof_enabled);
    ImGui::SameLine();
    dock_checkbox("Volumetric God-Rays", &r->god_rays_enabled);
    dock_slider("SSAO Strength", &r->ssao_strength, 0.0f, 1.0f, "%.3f");
    dock_slider("Volumetric Sun Shafts", &r->sun_shafts, 0.0f, 1.2f, "%.3f");
    // The depth of field controls appear only while the effect is on, and the focus distance only
    // without auto-focus. Hiding them does not reset their values.
    if (r->dof_enabled) {
        dock_checkbox("DoF Auto-Focus (Camera Distance)", &r->dof_auto_focus);
        if (!r->dof_auto_focus) dock_slider("DoF Focus Distance (m)", &r->dof_focus_distance, 3.0f, 220.0f, "%.3f");
        dock_slider("DoF Bokeh Aperture", &r->dof_aperture, 0.05f, 1.25f, "%.3f");
    }
    dock_slider("HDR Bloom Strength", &r->bloom_strength, 0.0f, 1.5f, "%.3f");
    dock_slider("CAS Adaptive Sharpen", &r->sharpen, 0.0f, 1.0f, "%.3f");
    dock_slider("Cinematic Film Grain", &r->film_grain, 0.0f, 0.12f, "%.3f");
    dock_slider("Radial Speed Blur", &r->radial_blur, 0.0f, 1.0f, "%.3f");
    dock_checkbox("Split A/B Wipe (Raw HDR vs PostFX)", &r->split_wipe);
    if (r->split_wipe) dock_slider_beside("Wipe X", &r->wipe_x, 0.08f, 0.92f, "%.2f", 160.0f);
    ImGui::SameLine();
    dock_checkbox("Anamorphic 2.39:1 Cinema Bars", &r->cinema_bars);
    // The position in the list is the number stored in vision_mode, so reordering the names would
    // change what a stored value stands for. The same goes for the grades below.
    static constexpr std::array<const char*, 3> kVision = {"Standard Optics", "Night Vision (NVG)", "Thermal (FLIR)"};
    combo_index("Tactical Vision Mode", r->vision_mode, kVision);
    dock_slider("Chromatic Aberration", &r->chromatic_aberration, 0.0f, 0.015f, "%.4f");
    dock_slider("Vignette", &r->vignette, 0.0f, 0.8f, "%.3f");
    dock_slider("HDR Exposure", &r->exposure, 0.5f, 2.0f, "%.3f");
    dock_slider("Saturation", &r->saturation, 0.0f, 1.8f, "%.3f");
    static constexpr std::array<const char*, 5> kGrades = {"Standard", "Vice Neon", "Golden Cinema", "Detective Noir",
                                                           "Retro CRT"};
    combo_index("Color Grade LUT", r->color_grade, kGrades);
}

void draw_texture_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    PbrTexParams& p = s.services.pbr_tex_params;
    dock_heading(ImVec4(0.86f, 0.56f, 1.0f, 1.0f), "QuorTex Procedural PBR (Albedo + Normal + ORM)");
    const std::string current(pbr_preset_label(p.preset));
    if (begin_fitted_combo("Preset", current.c_str())) {
        // The bound has to match the number of presets, since the index is cast to the enum
        // without a check. A preset added to the enum shows up here only once the bound is raised.
        for (std::uint8_t i = 0; i < 8; ++i) {
            const auto preset = static_cast<PbrMaterialPreset>(i);
            const std::string label(pbr_preset_label(preset));
            if (ImGui::Selectable(label.c_str(), preset == p.preset)) {
                // Picking a preset leaves the three sliders' values as they are, unlike the sound
                // presets, which replace the whole parameter set. Nothing is generated until the
                // button is pressed.
                p.preset = preset;
                s.services.pbr_texture_set_name = std::string(pbr_preset_id(preset));
            }
        }
        ImGui::EndCombo();
    }
    dock_slider("Normal Strength", &p.normal_strength, 0.2f, 5.0f, "%.3f");
    dock_slider("Roughness Bias", &p.roughness, 0.05f, 0.98f, "%.3f");
    dock_slider("Metallic Level", &p.metallic, 0.0f, 1.0f, "%.3f");
    if (dock_button(ui_text(s, MediaText::GenerateToGPUApplyToSelected))) {
        // The id comes from the preset alone and not from the sliders, so two variants of one
        // preset with different roughness share it.
        const std::string id(pbr_preset_id(p.preset));
        if (ctx.link != nullptr && ctx.link->device != nullptr)
            ctx.link->device->upload_pbr_texture(id, generate_pbr_texture_set(p));
        s.services.pbr_texture_set_name = id;
        // Two tests are needed: there may be no selection, and the selected id may no longer find
        // an entity. Only the entity's texture id is a scene edit; the upload and the set name are
        // not part of it.
        if (s.document.selected_entity)
            if (Entity* e = s.document.scene.get(*s.document.selected_entity))
                change_scene(s.document, [&] { e->material.texture_id = id; });
        s.toast("QuorTex PBR uploaded: " + id);
    }
}

void draw_sound_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    StudioGameplay& g = s.gameplay;
    AudioEngine& audio = s.services.audio;
    dock_heading(ImVec4(1.0f, 0.66f, 0.32f, 1.0f), "QuorSFX Real-Time Synthesizer (miniaudio 44.1kHz)");
    // Gathers the edits of the combo and the three sliders, so together they cause at most one
    // synthesis per frame.
    bool changed = false;
    const std::string current(sfx_preset_label(g.sfx_params.preset));
    if (begin_fitted_combo("SFX Preset", current.c_str())) {
        for (std::uint8_t i = 0; i < 10; ++i) {
            const auto preset = static_cast<SfxPreset>(i);
            const std::string label(sfx_preset_label(preset));
            if (ImGui::Selectable(label.c_str(), preset == g.sfx_params.preset)) {
                // Replaces the whole parameter set, so earlier changes to duration, frequency and
                // distortion are lost.
                g.sfx_params = sfx_default_params(preset);
                changed = true;
            }
        }
        ImGui::EndCombo();
    }
    // The |= makes sure the slider is drawn in any case. With changed || dock_slider(...), an
    // earlier change would skip the call and the slider would vanish for that frame.
    changed |= dock_slider("Duration", &g.sfx_params.duration_s, 0.06f, 2.5f, "%.3f");
    changed |= dock_slider("Base Freq (Hz)", &g.sfx_params.base_hz, 35.0f, 1400.0f, "%.3f");
    changed |= dock_slider("Distortion", &g.sfx_params.distortion, 0.0f, 1.0f, "%.3f");
    // Has to run before the plot and the play buttons, which use the samples and the waveform in
    // this same frame.
    if (changed) resynthesize(g);
    // The waveform takes at most the width the dock has.
    ImGui::PlotLines("##Wave", g.sfx_waveform.data(), static_cast<int>(g.sfx_waveform.size()), 0, nullptr, -1.0f, 1.0f,
                     ImVec2(std::min(360.0f, ImGui::GetContentRegionAvail().x), 52.0f));
    ImGui::SameLine();
    if (dock_button("Play Live")) audio.play_samples(g.sfx_preview_samples, 0.9f);
    ImGui::SameLine();
    const DVec3 target = s.viewport.camera.target;
    // The sound is placed 18 units from the camera's target along the X axis: with the target at x
    // = 100, this button plays at 82 and the other at 118.
    if (dock_button("3D Left")) audio.play_samples_3d(g.sfx_preview_samples, DVec3{target.x - 18.0, target.y, target.z}, 0.95f, 80.0f);
    ImGui::SameLine();
    if (dock_button("3D Right")) audio.play_samples_3d(g.sfx_preview_samples, DVec3{target.x + 18.0, target.y, target.z}, 0.95f, 80.0f);
    ImGui::SameLine();
    if (dock_button("Mutate")) {
        // The result overwrites the current parameters, so repeated presses build on each other.
        // The samples are made anew before they are played.
        g.sfx_params = sfx_mutated(g.sfx_params, g.sfx_params.seed + 17u);
        resynthesize(g);
        audio.play_samples(g.sfx_preview_samples, 0.85f);
    }
    ImGui::SameLine();
    if (dock_button("Export WAV")) {
        // The folder lies beside the export directory: an export_dir of out/build gives out/SFX.
        // The file name depends on the preset alone, so a second export of the same preset goes to
        // the same path.
        const std::filesystem::path dir = s.session.export_dir.parent_path() / "SFX";
        const std::filesystem::path file = dir / std::string(sfx_preset_filename(g.sfx_params.preset));
        std::error_code ec;
        // With the error code passed in, a failure is reported through ec instead of thrown, and a
        // directory that already exists is no error. The toast appears only when both this and the
        // write succeeded.
        std::filesystem::create_directories(dir, ec);
        const std::vector<std::uint8_t> bytes = encode_wav_pcm16(g.sfx_preview_samples);
        if (!ec && atomic_write_file(file, bytes)) s.toast("WAV saved: " + file.filename().string());
    }
    ImGui::Separator();
    dock_checkbox(ui_text(s, MediaText::LiveProceduralAmbienceStadiumCityRain), &g.ambience_enabled);
    dock_slider_beside("Excitement", &g.ambience_intensity, 0.0f, 1.0f, "%.3f", 130.0f);
    ImGui::SameLine();
    // The audio engine owns the mute state. The checkbox works on a copy read in each frame, which
    // is handed back only on a click.
    bool muted = audio.is_muted();
    if (dock_checkbox("Mute All", &muted)) audio.set_muted(muted);
    static constexpr std::array<const char*, 5> kBuses = {"Master", "SFX", "Ambience", "Engine", "Music"};
    // The names must stand in the order of AudioBus, because the index is cast to the bus.
    for (std::size_t b = 0; b < kBuses.size(); ++b) {
        const auto bus = static_cast<AudioBus>(b);
        float gain = audio.bus_gain(bus);
        // The first slider starts the row and the others are placed beside it, all 98 pixels wide.
        // The lambda is called on the spot and runs only for index 0.
        const bool moved = b > 0 ? dock_slider_beside(kBuses[b], &gain, 0.0f, 1.4f, "%.2f", 98.0f) : [&] {
            ImGui::SetNextItemWidth(98.0f);
            return dock_slider(kBuses[b], &gain, 0.0f, 1.4f, "%.2f");
        }();
        // The gain is a copy too and goes back to the engine only after the slider was moved.
        if (moved) audio.set_bus_gain(bus, gain);
    }
    ImGui::SetNextItemWidth(220.0f);
    const std::string theme(music_theme_label(static_cast<MusicTheme>(g.music_theme)));
    if (begin_fitted_combo(ui_text(s, MediaText::AdaptiveMusicTheme), theme.c_str())) {
        // Four themes are offered, and the index is cast to MusicTheme, so the bound must follow
        // that enum.
        for (std::uint8_t i = 0; i < 4; ++i) {
            const std::string label(music_theme_label(static_cast<MusicTheme>(i)));
            if (ImGui::Selectable(label.c_str(), i == g.music_theme)) {
                // The stored index is what the combo shows, while the engine is told separately.
                // Both have to change together or the label would not match the music.
                g.music_theme = i;
                audio.set_music_theme(static_cast<MusicTheme>(i), 0.65f);
                s.toast("Music -> " + label);
            }
        }
        ImGui::EndCombo();
    }
}

}  // namespace quor::editor
