// The inspector's gameplay part sections: behaviour, point light, trigger, destructible, pickup, AI brain, joint,
// scene camera, spatial audio emitter and particle emitter.
#include <string>

#include "editor/app/font_text.h"
#include "editor/app/inspector_widgets.h"
#include "editor/editor_state.h"
#include "editor/inspector_rules.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor::inspector_ui {
namespace {

constexpr ImGuiSliderFlags kClamp = ImGuiSliderFlags_AlwaysClamp;

enum class SectionText : std::uint16_t {
    AddSceneCamera,
    ExitPilotViewPilot,
    PilotCameraPilot,
    AlignToView,
    PrimaryCamera,
    Enabled,
    FollowPlayer,
    FollowOffset,
    RemoveCamera,
    CustomWAVClip,
    Add3DParticleEmitter,
    VFXEnabled,
    VFXPreset,
    ParticleColor,
    EmitRateS,
    SpeedMS,
    SpreadRadius,
    Size,
    LifetimeS,
    RemoveVFX,
};

constexpr auto kSectionTexts = text_table<SectionText>({
    {SectionText::AddSceneCamera, "+ Add Scene Camera", "+ Sahne Kamerası Ekle"},
    {SectionText::ExitPilotViewPilot, "Exit Pilot View###Pilot", "Kameradan Çık###Pilot"},
    {SectionText::PilotCameraPilot, "Pilot Camera###Pilot", "Kameradan Bak (Pilot)###Pilot"},
    {SectionText::AlignToView, "Align to View", "Görünüme Hizala"},
    {SectionText::PrimaryCamera, "Primary Camera", "Ana Kamera (Primary)"},
    {SectionText::Enabled, "Enabled", "Aktif"},
    {SectionText::FollowPlayer, "Follow Player", "Oyuncuyu Takip Et"},
    {SectionText::FollowOffset, "Follow Offset", "Takip Ofseti"},
    {SectionText::RemoveCamera, "Remove Camera", "Kamerayı Kaldır"},
    {SectionText::CustomWAVClip, "Custom WAV Clip", "Özel WAV Ses"},
    {SectionText::Add3DParticleEmitter, "+ Add 3D Particle Emitter", "+ 3B Parçacık Yayıcı Ekle"},
    {SectionText::VFXEnabled, "VFX Enabled", "VFX Aktif"},
    {SectionText::VFXPreset, "VFX Preset", "VFX Şablonu"},
    {SectionText::ParticleColor, "Particle Color", "Parçacık Rengi"},
    {SectionText::EmitRateS, "Emit Rate (/s)", "Hız (parçacık/sn)"},
    {SectionText::SpeedMS, "Speed (m/s)", "Fırlatma Hızı"},
    {SectionText::SpreadRadius, "Spread Radius", "Yayılma Yarıçapı"},
    {SectionText::Size, "Size", "Boyut"},
    {SectionText::LifetimeS, "Lifetime (s)", "Ömür (sn)"},
    {SectionText::RemoveVFX, "Remove VFX", "VFX Kaldır"},
});

const char* ui_text(const EditorState& s, SectionText key) { return kSectionTexts(key, s.language).data(); }

bool slider(EditorState& s, const char* label, float& value, float lo, float hi, const char* format = "%.3f") {
    const bool changed = tracked(s.document, value, [&] { return ImGui::SliderFloat(label, &value, lo, hi, format, kClamp); });
    note(label);
    return changed;
}
bool checkbox(EditorState& s, const char* label, bool& value) {
    const bool changed = tracked(s.document, value, [&] { return ImGui::Checkbox(label, &value); });
    note(label);
    return changed;
}
/// A combo over an enumeration stored in one byte: the preview, then one row per listed value.
template <class Enum, std::size_t N>
bool enum_combo(EditorState& s, const char* label, Enum& value, std::string_view preview,
                const std::array<const char*, N>& rows) {
    bool chosen = false;
    const std::string shown(preview);
    if (ImGui::BeginCombo(label, shown.c_str())) {
        for (std::size_t i = 0; i < N; ++i) {
            if (ImGui::Selectable(rows[i], static_cast<std::size_t>(value) == i)) {
                commit(s.document, [&] { value = static_cast<Enum>(i); });
                chosen = true;
            }
        }
        ImGui::EndCombo();
    }
    return chosen;
}

void behavior_section(EditorState& s, Entity& e) {
    if (!section_header(6, s.language, e.behavior.has_value())) return;
    if (!e.behavior) {
        if (wide_button("+ Add Behavior Rule")) commit(s.document, [&] { e.behavior = BehaviorComponent{}; });
        return;
    }
    BehaviorComponent& b = *e.behavior;
    checkbox(s, "Behavior Active", b.enabled);
    enum_combo(s, "Behavior Kind", b.kind, behavior_kind_preview(b.kind), kBehaviorKindRows);
    slider(s, "Speed", b.speed, 0.1f, 8.0f);
    slider(s, "Amplitude", b.amplitude, 0.05f, 8.0f);
    slider(s, "Trigger Radius (m)", b.trigger_radius_m, 2.0f, 120.0f);
    if (wide_button("Remove Behavior")) commit(s.document, [&] { e.behavior.reset(); });
}

void light_section(EditorState& s, Entity& e) {
    if (!section_header(7, s.language, e.point_light.has_value())) return;
    if (!e.point_light) {
        if (wide_button("+ Add Point Light")) commit(s.document, [&] { e.point_light = PointLightComponent{}; });
        return;
    }
    PointLightComponent& l = *e.point_light;
    tracked(s.document, l.color, [&] { return ImGui::ColorEdit3("Light Color", l.color.data()); });
    slider(s, "Intensity", l.intensity, 0.5f, 80.0f);
    slider(s, "Radius (m)", l.radius_m, 2.0f, 160.0f);
    slider(s, "Pulse Hz", l.pulse_hz, 0.0f, 8.0f);
    checkbox(s, "Police Strobe", l.police_strobe);
    ImGui::SameLine();
    checkbox(s, "Directional SpotLight", l.is_spot);
    if (l.is_spot) {
        slider(s, "Spot Cone (deg)", l.spot_cone_deg, 10.0f, 80.0f);
        tracked(s.document, l.spot_dir, [&] {
            fit_next_to_label("Spot Dir");
            return ImGui::DragFloat3("Spot Dir", &l.spot_dir.x, 0.05f, -1.0f, 1.0f, "%.3f", kClamp); });
    }
    if (wide_button("Remove Light")) commit(s.document, [&] { e.point_light.reset(); });
}

void trigger_section(EditorState& s, Entity& e) {
    if (!section_header(8, s.language, e.trigger_volume.has_value())) return;
    if (!e.trigger_volume) {
        if (wide_button("+ Add Trigger Volume")) commit(s.document, [&] { e.trigger_volume = TriggerVolumeComponent{}; });
        return;
    }
    TriggerVolumeComponent& t = *e.trigger_volume;
    checkbox(s, "Trigger Enabled", t.enabled);
    enum_combo(s, "Trigger Kind", t.kind, trigger_kind_preview(t.kind), kTriggerKindRows);
    tracked(s.document, t.half_extents,
            [&] {
                fit_next_to_label("Half Extents");
                return ImGui::DragFloat3("Half Extents", &t.half_extents.x, 0.25f, 0.5f, 40.0f, "%.3f", kClamp); });
    slider(s, "Magnitude", t.magnitude, 1.0f, 80.0f);
    slider(s, "Cooldown (s)", t.cooldown_sec, 0.2f, 10.0f);
    if (wide_button("Remove Trigger")) commit(s.document, [&] { e.trigger_volume.reset(); });
}

void destructible_section(EditorState& s, Entity& e) {
    if (!section_header(9, s.language, e.destructible.has_value())) return;
    if (!e.destructible) {
        if (wide_button("+ Make Destructible (Bullet Shards)")) commit(s.document, [&] { e.destructible = DestructibleComponent{}; });
        return;
    }
    DestructibleComponent& d = *e.destructible;
    slider(s, "Integrity HP", d.health, 1.0f, 150.0f);
    tracked(s.document, d.shard_count, [&] {
        int shards = d.shard_count;
        if (!ImGui::SliderInt("Shard Count", &shards, 3, 10, "%d", kClamp)) return false;
        d.shard_count = static_cast<std::uint8_t>(shards);
        return true;
    });
    if (d.fractured) {
        const bool restore = ImGui::Button("Restore Fractured Prop");
        note("Restore Fractured Prop");
        if (restore) {
            commit(s.document, [&] {
                d.fractured = false;
                d.health = d.max_health;
                e.visible = true;
            });
        }
    }
    if (wide_button("Remove Destructible")) commit(s.document, [&] { e.destructible.reset(); });
}

void pickup_section(EditorState& s, Entity& e) {
    if (!section_header(10, s.language, e.pickup.has_value())) return;
    if (!e.pickup) {
        if (wide_button("+ Add 3D Loot Pickup")) commit(s.document, [&] { e.pickup = PickupComponent{}; });
        return;
    }
    PickupComponent& p = *e.pickup;
    checkbox(s, "Pickup Enabled", p.enabled);
    if (ImGui::BeginCombo("Catalog Item", p.item_id.c_str())) {
        for (const char* item : kCatalogItems)
            if (ImGui::Selectable(item, p.item_id == item)) commit(s.document, [&] { p.item_id = item; });
        ImGui::EndCombo();
    }
    tracked(s.document, p.quantity, [&] {
        int q = static_cast<int>(std::min<std::uint32_t>(p.quantity, 1000000u));
        if (!ImGui::SliderInt("Quantity", &q, 1, 10, "%d", kClamp)) return false;
        p.quantity = static_cast<std::uint32_t>(q);
        return true;
    });
    slider(s, "Pickup Radius (m)", p.pickup_radius_m, 1.0f, 12.0f);
    slider(s, "Respawn Delay (s)", p.respawn_sec, 0.0f, 60.0f);
    if (wide_button("Remove Pickup")) commit(s.document, [&] { e.pickup.reset(); });
}

void ai_section(EditorState& s, Entity& e) {
    if (!section_header(11, s.language, e.ai_brain.has_value())) return;
    if (!e.ai_brain) {
        if (wide_button("+ Add AI Brain (FSM + Vision Cone)")) commit(s.document, [&] { e.ai_brain = AiBrainComponent{}; });
        return;
    }
    AiBrainComponent& a = *e.ai_brain;
    const std::string state(ai_state_label(a.state));
    ImGui::TextColored(ImVec4(0.3f, 0.88f, 1.0f, 1.0f), "Active State: [%s]", state.c_str());
    checkbox(s, "AI Brain Enabled", a.enabled);
    ImGui::SameLine();
    checkbox(s, "Hostile (Chase vs Flee)", a.hostile);
    slider(s, "Sight Range (m)", a.sight_range_m, 4.0f, 65.0f);
    slider(s, "Vision FOV (deg)", a.fov_deg, 25.0f, 240.0f);
    slider(s, "Patrol Speed", a.patrol_speed_mps, 1.0f, 15.0f);
    slider(s, "Chase Speed", a.chase_speed_mps, 2.0f, 24.0f);
    if (wide_button("Remove AI Brain")) commit(s.document, [&] { e.ai_brain.reset(); });
}

void joint_section(EditorState& s, Entity& e) {
    if (!section_header(12, s.language, e.joint.has_value())) return;
    if (!e.joint) {
        if (wide_button("+ Add 3D Physics Joint")) {
            commit(s.document, [&] { e.joint = default_joint(e.transform); });
            s.services.physics.reset();
        }
        return;
    }
    PhysicsJointComponent& j = *e.joint;
    checkbox(s, "Joint Enabled", j.enabled);
    if (enum_combo(s, "Joint Type", j.kind, joint_kind_preview(j.kind), kJointKindRows)) s.services.physics.reset();
    if (j.kind == JointKind::DistanceSpring) {
        slider(s, "Max Tether (m)", j.max_dist_m, 0.5f, 30.0f);
        slider(s, "Spring Hz", j.spring_hz, 0.0f, 12.0f);
        slider(s, "Damping", j.damping, 0.0f, 1.5f);
    }
    if (wide_button("Remove Joint")) {
        commit(s.document, [&] { e.joint.reset(); });
        s.services.physics.reset();
    }
}

/// The camera section (by id: adding or removing the camera takes an undo snapshot first).
void camera_section(EditorState& s, std::uint64_t id) {
    Entity& e = *s.document.scene.get(id);
    if (!section_header(13, s.language, e.camera.has_value())) return;
    if (!e.camera) {
        const bool add = ImGui::Button(ui_text(s, SectionText::AddSceneCamera));
        note(ui_text(s, SectionText::AddSceneCamera));
        if (add) add_scene_camera(s.document, s.viewport, id);
        return;
    }
    CameraComponent& c = *e.camera;
    const bool piloted = s.viewport.camera_view_entity == id;
    ImGui::PushStyleColor(ImGuiCol_Button, piloted ? ImVec4(0.72f, 0.22f, 0.24f, 1.0f) : ImVec4(0.14f, 0.52f, 0.78f, 1.0f));
    const char* pilot_label = piloted ? ui_text(s, SectionText::ExitPilotViewPilot)
                                      : ui_text(s, SectionText::PilotCameraPilot);
    const bool pilot_pressed = ImGui::Button(pilot_label);
    note(pilot_label);
    ImGui::PopStyleColor();
    if (pilot_pressed) {
        if (piloted) {
            s.viewport.camera_view_entity.reset();
        } else {
            s.viewport.camera_view_entity = id;
        }
    }
    ImGui::SameLine();
    if (ImGui::SmallButton(ui_text(s, SectionText::AlignToView))) s.align_camera_entity_to_viewport(id);
    checkbox(s, ui_text(s, SectionText::PrimaryCamera), c.is_primary);
    ImGui::SameLine();
    checkbox(s, ui_text(s, SectionText::Enabled), c.enabled);
    slider(s, "FOV (deg)", c.fov_y_deg, 25.0f, 115.0f, "%.0f°");
    tracked(s.document, c.near_clip, [&] { return ImGui::DragFloat("Near Clip", &c.near_clip, 0.05f, 0.05f, 10.0f, "%.2f m", kClamp); });
    tracked(s.document, c.far_clip, [&] { return ImGui::DragFloat("Far Clip", &c.far_clip, 10.0f, 30.0f, 6000.0f, "%.0f m", kClamp); });
    checkbox(s, ui_text(s, SectionText::FollowPlayer), c.follow_player);
    if (c.follow_player) {
        tracked(s.document, c.follow_offset, [&] {
            fit_next_to_label(ui_text(s, SectionText::FollowOffset));
            return ImGui::DragFloat3(ui_text(s, SectionText::FollowOffset), &c.follow_offset.x, 0.25f, -60.0f, 60.0f,
                                     "%.3f", kClamp);
        });
    }
    const bool remove = ImGui::SmallButton(ui_text(s, SectionText::RemoveCamera));
    note(ui_text(s, SectionText::RemoveCamera));
    if (remove) remove_scene_camera(s.document, s.viewport, id);
}

void audio_section(EditorState& s, Entity& e) {
    if (!section_header(14, s.language, e.audio_emitter.has_value())) return;
    if (!e.audio_emitter) {
        if (wide_button("+ Add 3D Audio Emitter")) commit(s.document, [&] { e.audio_emitter = AudioEmitterComponent{}; });
        return;
    }
    AudioEmitterComponent& a = *e.audio_emitter;
    checkbox(s, "Emitter Enabled", a.enabled);
    ImGui::SameLine();
    if (ImGui::SmallButton("Test 3D")) {
        const DVec3 at = s.document.scene.world_transform(e.id).position;
        const AudioTestChoice choice = audio_test_choice(a, !a.clip_id.empty() && s.services.audio.has_audio_clip(a.clip_id));
        if (choice.use_clip) {
            s.services.audio.play_clip_3d(a.clip_id, at, a.gain, a.max_dist_m);
        } else {
            s.services.audio.play_preset_3d(choice.preset, at, a.gain, a.max_dist_m);
        }
    }
    const char* builtin = "(Use Built-in SFX Preset)";
    if (ImGui::BeginCombo(ui_text(s, SectionText::CustomWAVClip), a.clip_id.empty() ? builtin : a.clip_id.c_str())) {
        if (ImGui::Selectable(builtin, a.clip_id.empty())) commit(s.document, [&] { a.clip_id.clear(); });
        const std::vector<std::string> clips = s.services.audio.registered_clip_ids();
        for (std::size_t i = 0; i < clips.size(); ++i) {
            const std::string label = clips[i] + "##clip" + std::to_string(i);
            if (ImGui::Selectable(label.c_str(), a.clip_id == clips[i])) commit(s.document, [&] { a.clip_id = clips[i]; });
        }
        ImGui::EndCombo();
    }
    if (a.clip_id.empty()) {
        const std::string preview(sfx_preset_label(clamp_sfx_preset(a.preset_index)));
        if (ImGui::BeginCombo("SFX Preset", preview.c_str())) {
            for (std::uint8_t p = 0; p < 10; ++p) {
                const std::string label = std::string(sfx_preset_label(static_cast<SfxPreset>(p))) + "##sfx" + std::to_string(p);
                if (ImGui::Selectable(label.c_str(), a.preset_index == p)) commit(s.document, [&] { a.preset_index = p; });
            }
            ImGui::EndCombo();
        }
    }
    slider(s, "Gain", a.gain, 0.05f, 1.2f);
    slider(s, "Max Range (m)", a.max_dist_m, 8.0f, 180.0f);
    slider(s, "Interval (s)", a.interval_sec, 0.4f, 15.0f);
    if (wide_button("Remove Audio Emitter")) commit(s.document, [&] { e.audio_emitter.reset(); });
}

void particle_section(EditorState& s, Entity& e) {
    if (!section_header(15, s.language, e.particle_emitter.has_value())) return;
    if (!e.particle_emitter) {
        const bool add = ImGui::Button(ui_text(s, SectionText::Add3DParticleEmitter));
        note(ui_text(s, SectionText::Add3DParticleEmitter));
        if (add)
            commit(s.document, [&] { e.particle_emitter = default_particle_emitter(); });
        return;
    }
    ParticleEmitterComponent& p = *e.particle_emitter;
    checkbox(s, ui_text(s, SectionText::VFXEnabled), p.enabled);
    const std::string preview(particle_preset_label(p.preset));
    const bool preset_open = ImGui::BeginCombo(ui_text(s, SectionText::VFXPreset), preview.c_str());
    note(ui_text(s, SectionText::VFXPreset));
    if (preset_open) {
        for (std::uint8_t k = 0; k < 6; ++k) {
            const auto kind = static_cast<ParticlePresetKind>(k);
            const std::string label(particle_preset_label(kind));
            const bool chosen = ImGui::Selectable(label.c_str(), p.preset == kind);
            note(label);
            if (chosen) commit(s.document, [&] { apply_particle_preset(p, kind); });
        }
        ImGui::EndCombo();
    }
    tracked(s.document, p.color_start, [&] { return ImGui::ColorEdit4(ui_text(s, SectionText::ParticleColor), p.color_start.data()); });
    slider(s, ui_text(s, SectionText::EmitRateS), p.emit_rate, 1.0f, 120.0f, "%.0f");
    slider(s, ui_text(s, SectionText::SpeedMS), p.speed_mps, 0.2f, 25.0f);
    slider(s, ui_text(s, SectionText::SpreadRadius), p.spread_radius, 0.0f, 12.0f);
    slider(s, ui_text(s, SectionText::Size), p.particle_size, 0.05f, 1.5f);
    slider(s, ui_text(s, SectionText::LifetimeS), p.lifetime_sec, 0.15f, 5.0f);
    if (ImGui::SmallButton(ui_text(s, SectionText::RemoveVFX))) commit(s.document, [&] { e.particle_emitter.reset(); });
}

}  // namespace

void draw_part_sections(EditorState& s, std::uint64_t id) {
    // Each section in an id scope of its own (equal labels in two sections stay two widgets).
    using Section = void (*)(EditorState&, Entity&);
    static constexpr Section kSections[] = {behavior_section, light_section,    trigger_section, destructible_section,
                                            pickup_section,   ai_section,       joint_section,   nullptr /* camera */,
                                            audio_section,    particle_section};
    for (std::size_t i = 0; i < std::size(kSections); ++i) {
        Entity* e = s.document.scene.get(id);
        if (e == nullptr) return;
        ImGui::PushID(static_cast<int>(i) + 1000);
        if (kSections[i] != nullptr) {
            kSections[i](s, *e);
        } else {
            camera_section(s, id);
        }
        ImGui::PopID();
    }
}

}  // namespace quor::editor::inspector_ui
