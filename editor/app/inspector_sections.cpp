// The inspector's gameplay part sections: behaviour, point light, trigger, destructible, pickup, AI brain, joint,
// scene camera, spatial audio emitter and particle emitter.
#include <cstdio>
#include <string>
#include <variant>

#include "editor/app/dynamic_components_section.h"
#include "editor/app/font_text.h"
#include "editor/app/inspector_widgets.h"
#include "editor/editor_state.h"
#include "editor/rules/dynamic_components_rules.h"
#include "editor/rules/inspector_rules.h"
#include "engine/components/builtin_catalog.h"
#include "engine/render/particles.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor::inspector_ui {
namespace {

// Draws one collapsible block per optional gameplay component of an entity, in ImGui's immediate
// mode, so the state shown is read from the scene again on each call. draw_part_sections looks the
// entity up and runs the section functions in table order. A section stops if its header is
// closed, offers an add button if the component is absent, and otherwise draws rows and a remove
// button. Plain values go through field_row, which finds getter, setter and editor hint in the
// component registry by type and field name. Combos and buttons mostly change the component inside
// a commit callback, while field rows store through tracked_copy_edit.
enum class SectionText : std::uint16_t {
    AddSceneCamera,
    ExitPilotViewPilot,
    PilotCameraPilot,
    AlignToView,
    RemoveCamera,
    CustomWAVClip,
    Add3DParticleEmitter,
    VFXPreset,
    RemoveVFX,
};

// ImGui hashes only the part from "###" on, so the two pilot labels, in both languages, give one
// widget id. The button thus stays the same widget when its text flips between entering and
// leaving the view. Keep the suffix identical in all four strings.
constexpr auto kSectionTexts = text_table<SectionText>({
    {SectionText::AddSceneCamera, "+ Add Scene Camera", "+ Sahne Kamerası Ekle"},
    {SectionText::ExitPilotViewPilot, "Exit Pilot View###Pilot", "Kameradan Çık###Pilot"},
    {SectionText::PilotCameraPilot, "Pilot Camera###Pilot", "Kameradan Bak (Pilot)###Pilot"},
    {SectionText::AlignToView, "Align to View", "Görünüme Hizala"},
    {SectionText::RemoveCamera, "Remove Camera", "Kamerayı Kaldır"},
    {SectionText::CustomWAVClip, "Custom WAV Clip", "Özel WAV Ses"},
    {SectionText::Add3DParticleEmitter, "+ Add 3D Particle Emitter", "+ 3B Parçacık Yayıcı Ekle"},
    {SectionText::VFXPreset, "VFX Preset", "VFX Şablonu"},
    {SectionText::RemoveVFX, "Remove VFX", "VFX Kaldır"},
});

// The raw pointer goes straight to ImGui, which reads up to a terminating zero. Table entries must
// therefore stay zero-terminated strings such as the literals above.
const char* ui_text(const EditorState& s, SectionText key) { return kSectionTexts(key, s.language).data(); }

/// A combo over an enumeration stored in one byte: the preview, then one row per listed value.
template <class Enum, std::size_t N>
bool enum_combo(EditorState& s, const char* label, Enum& value, std::string_view preview,
                const std::array<const char*, N>& rows) {
    bool chosen = false;
    // A string_view need not end in a zero, so the preview is copied to get a valid c_str().
    const std::string shown(preview);
    if (begin_fitted_combo(label, shown.c_str())) {
        for (std::size_t i = 0; i < N; ++i) {
            // The row index is the enum's numeric value: row 2 is highlighted for value 2 and
            // stores value 2 when picked. The rows array must follow the enum's order, starting at
            // 0 without gaps.
            if (ImGui::Selectable(rows[i], static_cast<std::size_t>(value) == i)) {
                commit(s.document, [&] { value = static_cast<Enum>(i); });
                // Set on a click on any row, including the one already selected, so true means
                // "picked" and not "different from before".
                chosen = true;
            }
        }
        // EndCombo may be called only when the begin call returned true, hence its place inside
        // the branch.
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
    // This reference points into the optional. The remove button at the end of the section empties
    // that optional, so nothing may use the reference after it; the other sections keep the same
    // order.
    BehaviorComponent& b = *e.behavior;
    field_row(s, e, "quor.Behavior", "enabled");
    enum_combo(s, "Behavior Kind", b.kind, behavior_kind_preview(b.kind), kBehaviorKindRows);
    field_rows(s, e, "quor.Behavior", {"speed", "amplitude", "trigger_radius_m"});
    if (wide_button("Remove Behavior")) commit(s.document, [&] { e.behavior.reset(); });
}

void light_section(EditorState& s, Entity& e) {
    if (!section_header(7, s.language, e.point_light.has_value())) return;
    if (!e.point_light) {
        if (wide_button("+ Add Point Light")) commit(s.document, [&] { e.point_light = PointLightComponent{}; });
        return;
    }
    constexpr std::string_view type = "quor.PointLight";
    field_rows(s, e, type, {"color", "intensity", "radius_m", "pulse_hz", "police_strobe"});
    // Puts is_spot on the line of police_strobe, the last name in the list above. A field appended
    // to that list would become its neighbour instead.
    ImGui::SameLine();
    field_row(s, e, type, "is_spot");
    // Tested after the is_spot row is drawn, so the cone and direction rows follow the flag's
    // value as that row left it. They are hidden for a light that is not a spot.
    if (e.point_light->is_spot) field_rows(s, e, type, {"spot_cone_deg", "spot_dir"});
    if (wide_button("Remove Light")) commit(s.document, [&] { e.point_light.reset(); });
}

void trigger_section(EditorState& s, Entity& e) {
    if (!section_header(8, s.language, e.trigger_volume.has_value())) return;
    if (!e.trigger_volume) {
        if (wide_button("+ Add Trigger Volume")) commit(s.document, [&] { e.trigger_volume = TriggerVolumeComponent{}; });
        return;
    }
    TriggerVolumeComponent& t = *e.trigger_volume;
    field_row(s, e, "quor.TriggerVolume", "enabled");
    enum_combo(s, "Trigger Kind", t.kind, trigger_kind_preview(t.kind), kTriggerKindRows);
    field_rows(s, e, "quor.TriggerVolume", {"half_extents", "magnitude", "cooldown_sec"});
    if (wide_button("Remove Trigger")) commit(s.document, [&] { e.trigger_volume.reset(); });
}

void destructible_section(EditorState& s, Entity& e) {
    if (!section_header(9, s.language, e.destructible.has_value())) return;
    if (!e.destructible) {
        if (wide_button("+ Make Destructible (Bullet Shards)")) commit(s.document, [&] { e.destructible = DestructibleComponent{}; });
        return;
    }
    field_rows(s, e, "quor.Destructible", {"health", "shard_count"});
    DestructibleComponent& d = *e.destructible;
    if (d.fractured) {
        // The click is kept in a bool so that note() follows the button directly and the scene
        // changes only afterwards. The add and remove buttons of the camera section use the same
        // order.
        const bool restore = ImGui::Button("Restore Fractured Prop");
        note("Restore Fractured Prop");
        if (restore) {
            // Three values change in one commit: the fractured flag, the health and the entity's
            // own visibility, which lives outside the component. With max_health 50 and health 0,
            // the prop returns visible with health 50. Because the flag is cleared, the button is
            // not drawn on the next pass.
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
    field_row(s, e, "quor.Pickup", "enabled");
    // The preview is the stored id itself, not a catalog row. An id that is absent from
    // kCatalogItems still shows here, and then no row in the open list is highlighted.
    if (begin_fitted_combo("Catalog Item", p.item_id.c_str())) {
        for (const char* item : kCatalogItems)
            if (ImGui::Selectable(item, p.item_id == item)) commit(s.document, [&] { p.item_id = item; });
        ImGui::EndCombo();
    }
    field_rows(s, e, "quor.Pickup", {"quantity", "pickup_radius_m", "respawn_sec"});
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
    // The colour applies to the state line alone. Each push needs its pop, or the tint would
    // spread to the widgets drawn after it. The state is displayed only; no row here edits it.
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.3f, 0.88f, 1.0f, 1.0f));
    fitted_text_line("Active State: [" + state + "]");
    ImGui::PopStyleColor();
    field_row(s, e, "quor.AiBrain", "enabled");
    ImGui::SameLine();
    field_rows(s, e, "quor.AiBrain", {"hostile", "sight_range_m", "fov_deg", "patrol_speed_mps", "chase_speed_mps"});
    if (wide_button("Remove AI Brain")) commit(s.document, [&] { e.ai_brain.reset(); });
}

void joint_section(EditorState& s, Entity& e) {
    if (!section_header(12, s.language, e.joint.has_value())) return;
    if (!e.joint) {
        if (wide_button("+ Add 3D Physics Joint")) {
            // A joint starts from values computed from the entity's transform, where most other
            // parts start from a default-constructed component.
            commit(s.document, [&] { e.joint = default_joint(e.transform); });
            // Adding a joint, removing it or picking its type resets the physics service, and the
            // reset comes after the commit, once the scene already holds the new joint data.
            s.services.physics.reset();
        }
        return;
    }
    PhysicsJointComponent& j = *e.joint;
    field_row(s, e, "quor.Joint", "enabled");
    // enum_combo also reports a click on the current type, so picking the same type again resets
    // physics too.
    if (enum_combo(s, "Joint Type", j.kind, joint_kind_preview(j.kind), kJointKindRows)) s.services.physics.reset();
    // The kind is read after the combo, so these three rows match a type picked just above. Other
    // joint kinds have no rows beyond the flag and the type.
    if (j.kind == JointKind::DistanceSpring) field_rows(s, e, "quor.Joint", {"max_dist_m", "spring_hz", "damping"});
    if (wide_button("Remove Joint")) {
        commit(s.document, [&] { e.joint.reset(); });
        s.services.physics.reset();
    }
}

/// The camera section (by id: adding or removing the camera takes an undo snapshot first).
void camera_section(EditorState& s, std::uint64_t id) {
    // The id must name an existing entity, since the result is dereferenced unchecked.
    // draw_part_sections makes that lookup and returns on null before it calls this.
    Entity& e = *s.document.scene.get(id);
    if (!section_header(13, s.language, e.camera.has_value())) return;
    if (!e.camera) {
        const bool add = ImGui::Button(ui_text(s, SectionText::AddSceneCamera));
        note(ui_text(s, SectionText::AddSceneCamera));
        if (add) add_scene_camera(s.document, s.viewport, id);
        return;
    }
    // Taken before the button is drawn, so colour, label and click action all rest on the same
    // answer. The viewport holds at most one piloted entity: with entity 7 piloted, pressing the
    // button on entity 9 replaces 7, and pressing it on 7 clears the value.
    const bool piloted = s.viewport.camera_view_entity == id;
    ImGui::PushStyleColor(ImGuiCol_Button, piloted ? ImVec4(0.72f, 0.22f, 0.24f, 1.0f) : ImVec4(0.14f, 0.52f, 0.78f, 1.0f));
    const char* pilot_label = piloted ? ui_text(s, SectionText::ExitPilotViewPilot)
                                      : ui_text(s, SectionText::PilotCameraPilot);
    const bool pilot_pressed = ImGui::Button(pilot_label);
    note(pilot_label);
    // Popped before the click is handled and outside any branch, so the style stack stays balanced
    // whether or not the button was pressed.
    ImGui::PopStyleColor();
    if (pilot_pressed) {
        if (piloted) {
            s.viewport.camera_view_entity.reset();
        } else {
            s.viewport.camera_view_entity = id;
        }
    }
    same_line_if_fits(ui_text(s, SectionText::AlignToView));
    if (ImGui::SmallButton(ui_text(s, SectionText::AlignToView))) s.align_camera_entity_to_viewport(id);
    constexpr std::string_view type = "quor.Camera";
    field_row(s, e, type, "is_primary");
    ImGui::SameLine();
    field_rows(s, e, type, {"enabled", "fov_y_deg", "near_clip", "far_clip", "follow_player"});
    // The offset is drawn only while follow_player is set, and the flag is read after its own row.
    if (e.camera->follow_player) field_row(s, e, type, "follow_offset");
    const bool remove = ImGui::SmallButton(ui_text(s, SectionText::RemoveCamera));
    note(ui_text(s, SectionText::RemoveCamera));
    // The helper gets the viewport along with the document, as adding does. It is the last step
    // because e.camera must not be read once the camera has been removed.
    if (remove) remove_scene_camera(s.document, s.viewport, id);
}

void audio_section(EditorState& s, Entity& e) {
    if (!section_header(14, s.language, e.audio_emitter.has_value())) return;
    if (!e.audio_emitter) {
        if (wide_button("+ Add 3D Audio Emitter")) commit(s.document, [&] { e.audio_emitter = AudioEmitterComponent{}; });
        return;
    }
    AudioEmitterComponent& a = *e.audio_emitter;
    field_row(s, e, "quor.AudioEmitter", "enabled");
    same_line_if_fits("Test 3D");
    if (ImGui::SmallButton("Test 3D")) {
        // The world position is used, so an emitter parented to another entity is heard where it
        // stands in the scene and not at its local offset.
        const DVec3 at = s.document.scene.world_transform(e.id).position;
        // The second argument is true only for a non-empty clip id that the audio service knows.
        // The emptiness test comes first and spares the lookup. Either branch below plays with the
        // component's own gain and maximum distance.
        const AudioTestChoice choice = audio_test_choice(a, !a.clip_id.empty() && s.services.audio.has_audio_clip(a.clip_id));
        if (choice.use_clip) {
            s.services.audio.play_clip_3d(a.clip_id, at, a.gain, a.max_dist_m);
        } else {
            s.services.audio.play_preset_3d(choice.preset, at, a.gain, a.max_dist_m);
        }
    }
    const char* builtin = "(Use Built-in SFX Preset)";
    const char* clip_label = ui_text(s, SectionText::CustomWAVClip);
    // An empty clip_id is the stored form of "use a built-in preset"; there is no separate flag.
    // The first row of the list returns to that state by clearing the string.
    const bool clip_open = begin_fitted_combo(clip_label, a.clip_id.empty() ? builtin : a.clip_id.c_str());
    note(clip_label);
    if (clip_open) {
        if (ImGui::Selectable(builtin, a.clip_id.empty())) commit(s.document, [&] { a.clip_id.clear(); });
        const std::vector<std::string> clips = s.services.audio.registered_clip_ids();
        for (std::size_t i = 0; i < clips.size(); ++i) {
            // ImGui hides the text from "##" on but includes it in the widget id. A clip "door" at
            // index 2 becomes "door##clip2": the row reads "door", and equal names at other
            // indices remain separate rows.
            const std::string label = clips[i] + "##clip" + std::to_string(i);
            if (ImGui::Selectable(label.c_str(), a.clip_id == clips[i])) commit(s.document, [&] { a.clip_id = clips[i]; });
        }
        ImGui::EndCombo();
    }
    // The preset matters only without a clip, so its combo disappears once a clip is chosen. The
    // stored preset_index is left as it was and shows again when the clip is cleared.
    if (a.clip_id.empty()) {
        // Clamping affects only the preview text. The stored index stays unchanged, so a value
        // such as 12 still shows a preset name while none of the rows 0 to 9 is highlighted.
        const std::string preview(sfx_preset_label(clamp_sfx_preset(a.preset_index)));
        const bool preset_open = begin_fitted_combo("SFX Preset", preview.c_str());
        note("SFX Preset");
        if (preset_open) {
            // The count is written out here and covers presets 0 to 9. A further SfxPreset value
            // would get no row until this bound is raised.
            for (std::uint8_t p = 0; p < 10; ++p) {
                const std::string label = std::string(sfx_preset_label(static_cast<SfxPreset>(p))) + "##sfx" + std::to_string(p);
                if (ImGui::Selectable(label.c_str(), a.preset_index == p)) commit(s.document, [&] { a.preset_index = p; });
            }
            ImGui::EndCombo();
        }
    }
    field_rows(s, e, "quor.AudioEmitter", {"gain", "max_dist_m", "interval_sec"});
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
    field_row(s, e, "quor.ParticleEmitter", "enabled");
    const std::string preview(particle_preset_label(p.preset));
    const bool preset_open = begin_fitted_combo(ui_text(s, SectionText::VFXPreset), preview.c_str());
    note(ui_text(s, SectionText::VFXPreset));
    if (preset_open) {
        // Covers preset kinds 0 to 5, which must be consecutive enum values. As with the sound
        // presets, a new kind needs this bound raised.
        for (std::uint8_t k = 0; k < 6; ++k) {
            const auto kind = static_cast<ParticlePresetKind>(k);
            const std::string label(particle_preset_label(kind));
            const bool chosen = ImGui::Selectable(label.c_str(), p.preset == kind);
            note(label);
            // The whole component is passed to apply_particle_preset instead of one value being
            // assigned, which is why this list does not use enum_combo.
            if (chosen) commit(s.document, [&] { apply_particle_preset(p, kind); });
        }
        ImGui::EndCombo();
    }
    field_rows(s, e, "quor.ParticleEmitter",
               {"color_start", "emit_rate", "speed_mps", "spread_radius", "particle_size", "lifetime_sec"});
    if (ImGui::SmallButton(ui_text(s, SectionText::RemoveVFX))) commit(s.document, [&] { e.particle_emitter.reset(); });
}

/// The width a hinted field's editor needs to show its value whole: its numbers (formatted as the hint says, laid
/// out for the hint's range rather than the value of the moment, side by side for three), its colour's numbers
/// beside the swatch, or its chosen option beside the arrow.
float field_content_width(const FieldEditorHint& hint, FieldKind kind, const FieldDesc& field, const FieldValue& value) {
    switch (hint.widget) {
        // Any channel count other than 3 is measured as four channels.
        case FieldWidget::Colour: return colour_edit_width(hint.channels == 3 ? 3 : 4);
        case FieldWidget::Choice: {
            // The widest option, whichever is chosen: a choice a running game makes does not move the rows.
            float widest = 0.0f;
            for (const std::string& option : field.options) widest = std::max(widest, combo_field_width(option.c_str()));
            return widest;
        }
        case FieldWidget::Slider:
        case FieldWidget::Drag:
            // All three components share one width, so the widest text decides. Were the texts
            // "1.00", "-12.50" and "3.00", room would be reserved for three fields of "-12.50".
            // Width is compared in pixels, not characters, because glyphs differ in width. The
            // cast through float measures the number at float precision.
            if (const FieldVec3* v = std::get_if<FieldVec3>(&value)) {
                std::string widest;
                for (const double c : *v) {
                    const std::string text =
                        laid_out_number(hint.format, hint.lo, hint.hi, static_cast<double>(static_cast<float>(c)));
                    if (ImGui::CalcTextSize(text.c_str()).x > ImGui::CalcTextSize(widest.c_str()).x) widest = text;
                }
                return number_fields_width(3, widest.c_str());
            }
            if (kind == FieldKind::Int) {
                // get_if yields null when the variant holds another type. The width is then worked
                // out for 0 instead of the call failing, and the floating-point case below does
                // the same.
                const std::int64_t* v = std::get_if<std::int64_t>(&value);
                const double shown = v != nullptr ? static_cast<double>(*v) : 0.0;
                return value_field_width(laid_out_number(hint.format, hint.lo, hint.hi, shown, true).c_str());
            }
            {
                const double* v = std::get_if<double>(&value);
                const double shown = v != nullptr ? static_cast<double>(static_cast<float>(*v)) : 0.0;
                return value_field_width(laid_out_number(hint.format, hint.lo, hint.hi, shown).c_str());
            }
        case FieldWidget::Text:
        case FieldWidget::Checkbox:
        case FieldWidget::None: break;
    }
    // Zero means the widget asks for no particular width. Text fields reach this; field_row
    // measures checkboxes by another route and does not call this function for them.
    return 0.0f;
}

}  // namespace

// Edits a copy: the getter reads the value, the widget changes the copy, and the setter stores it.
// The entity must already have the component, which the sections here check before drawing rows.
// The result tells whether the value changed in this call; false also covers a field that could
// not be found.
bool field_row(EditorState& s, Entity& e, std::string_view type_id, std::string_view name) {
    const ComponentTypeDesc* type = component_registry()->find(type_id);
    // An unknown type, a type without a native binding or an unknown field name draws nothing and
    // raises no error. After renaming a field in the registry, update the strings in the sections,
    // or the row silently vanishes.
    if (type == nullptr || !type->binding) return false;
    const std::int32_t index = type->find_field(name);
    const NativeBinding& binding = *type->binding;
    // Only the editors array is checked against the index, yet the same index is used for getters,
    // setters and fields. The binding must keep these lists parallel, with one entry per field in
    // the same order.
    if (index < 0 || static_cast<std::size_t>(index) >= binding.editors.size()) return false;
    const auto i = static_cast<std::size_t>(index);
    const FieldEditorHint& hint = binding.editors[i];
    // Turkish falls back to the English label when a hint has no translation.
    const char* label = s.language == Language::Turkish && hint.label_tr != nullptr ? hint.label_tr : hint.label_en;
    FieldValue value = binding.getters[i](e);
    bool activated = false;
    // A flag placed beside the row before it starts the next line when it would run past the edge; a field's
    // label too wide for the room the field leaves on its right, or beside which the field could not show its
    // value whole (a colour's numbers, a vector's three), goes above a field as wide as the window.
    std::string shown = label;
    if (hint.widget == FieldWidget::Checkbox) {
        wrap_if_past_edge(checkbox_width(label));
    } else {
        // The measured width depends on the field's kind and hint, so the label's place is settled
        // before the widget is drawn. Only the drawn label may differ; note() below still receives
        // the plain one.
        shown = label_beside_or_above(label, field_content_width(hint, type->fields[i].kind, type->fields[i], value));
    }
    const bool changed = edit_field_value(shown.c_str(), type->fields[i].kind, &type->fields[i], value, s.document.scene,
                                          s.language, &activated, &hint);
    note(label);
    // The gesture starts before the new value is stored, so it holds the scene as it was before the widget.
    tracked_copy_edit(s.document, activated, changed, [&] { binding.setters[i](e, value); });
    return changed;
}

void field_rows(EditorState& s, Entity& e, std::string_view type_id, std::initializer_list<std::string_view> names) {
    // Results are dropped, so a name that is not found does not stop the rows after it. A
    // SameLine() issued before this call affects only the first row.
    for (const std::string_view name : names) field_row(s, e, type_id, name);
}

void draw_part_sections(EditorState& s, std::uint64_t id) {
    // Each section in an id scope of its own (equal labels in two sections stay two widgets).
    using Section = void (*)(EditorState&, Entity&);
    // Table order is the order on screen, and it runs parallel to the header numbers: entry 0 uses
    // header 6 and entry 9 uses header 15. Insert or move a section in both places. The camera
    // slot is null because its function takes an id and does not fit the Section signature.
    static constexpr Section kSections[] = {behavior_section, light_section,    trigger_section, destructible_section,
                                            pickup_section,   ai_section,       joint_section,   nullptr /* camera */,
                                            audio_section,    particle_section};
    for (std::size_t i = 0; i < std::size(kSections); ++i) {
        // Looked up again for each section, so no pointer is carried over from a section that may
        // have changed the scene. The return on null comes before PushID, which keeps the id stack
        // balanced.
        Entity* e = s.document.scene.get(id);
        if (e == nullptr) return;
        // Ids run from 1000 to 1009, one per table slot; the camera in slot 7 gets 1007. Moving a
        // section changes its id scope, and with it the ids ImGui uses to remember widget state.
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
