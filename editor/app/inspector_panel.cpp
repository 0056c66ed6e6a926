/*
 * Edits the selected entity in a column of collapsible sections, and clears the list of noted
 * items at the start of each pass. Control runs from the selection checks through the batch line,
 * the name and tag row and the action row to the sections; duplicating or deleting ends the pass
 * early. Continuous edits such as typing and dragging go through tracked or tracked_copy_edit, and
 * single button presses mostly through commit or change_scene. A section gets a freshly looked-up
 * entity, because the one before it may have changed the scene.
 */
#include "editor/app/inspector_panel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/app/font_text.h"
#include "editor/app/inspector_widgets.h"
#include "editor/app/studio_dialogs.h"
#include "editor/editor_state.h"
#include "editor/operations/studio_assets.h"
#include "editor/rules/inspector_rules.h"
#include "editor/shell/studio_shell.h"
#include "engine/assets/pbr_textures.h"
#include "engine/scene/scene_tools.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace inspector_ui {

// The index picks both the opening rule and the title. A section set to WhilePresent starts open
// only when its part exists; the caller reports that through part_present.
bool section_header(std::size_t index, Language language, bool part_present) {
    const InspectorSectionHeader& h = inspector_section_headers()[index];
    const bool open = h.open == SectionOpen::Yes || (h.open == SectionOpen::WhilePresent && part_present);
    // Applied once per header, so later opening and closing by the user is kept.
    ImGui::SetNextItemOpen(open, ImGuiCond_Once);
    const std::string title = inspector_section_title(index, language);
    // A title wider than the window loses its parenthesised part, else its end, instead of running past the edge.
    const std::size_t id = title.find("###");
    const ImGuiStyle& style = ImGui::GetStyle();
    // The arrow takes one font size and the paddings four times the frame padding: 300 pixels with
    // a 16 pixel font and a padding of 4 leave 268 for the text.
    const float room = ImGui::GetContentRegionAvail().x - ImGui::GetFontSize() - 4.0f * style.FramePadding.x;
    const std::string shown_title = fit_text(std::string_view(title).substr(0, id), room) + title.substr(id);
    const bool shown = ImGui::CollapsingHeader(shown_title.c_str());
    // Noted under the full title, so the name does not vary with the width of the window.
    note(title);
    return shown;
}

// A label wider than the button is shortened with "...", its whole text in a tooltip.
bool wide_button(const char* label) {
    const std::string shown = fit_button_label(label, ImGui::GetContentRegionAvail().x);
    // A negative width stretches the button to the right edge, and a height of 0 takes the
    // default.
    const bool pressed = ImGui::Button(shown.c_str(), ImVec2(-1.0f, 0.0f));
    note(label);
    tooltip_when_shortened(shown, label);
    return pressed;
}

// After a SameLine, a button that would run past the window's edge starts the next line instead.
bool small_button(const char* label) {
    // Has to come before the button, since an item cannot be moved once it is submitted. Callers
    // can therefore write SameLine without checking the room.
    wrap_if_past_edge(button_width(label));
    const bool pressed = ImGui::SmallButton(label);
    note(label);
    return pressed;
}

bool button(const char* label) {
    // The same width measure serves both kinds of button, because SmallButton drops just the
    // vertical padding.
    wrap_if_past_edge(button_width(label));
    const bool pressed = ImGui::Button(label);
    note(label);
    return pressed;
}

}  // namespace inspector_ui

namespace {

using inspector_ui::commit;
using inspector_ui::field_row;
using inspector_ui::field_rows;
using inspector_ui::section_header;
using inspector_ui::tracked;
using inspector_ui::wide_button;
using inspector_ui::small_button;
using inspector_ui::button;
using inspector_ui::note;

enum class InspectorText : std::uint16_t {
    DropToY0,
    ToggleVis,
    Tag,
    Visible,
    Duplicate,
    FocusF,
    ResetTransform,
    ImportPNGJPGTexture,
    SaveQuormat,
    AddAnimatorStateMachine,
    PreviewSpeedMS,
    TriggerActionClip,
    RemoveAnimator,
    SelectAnEntityInViewportOr,
};

// The Turkish texts stand here as plain UTF-8, so the file has to be saved and compiled in that
// encoding for ImGui to show them.
constexpr auto kInspectorTexts = text_table<InspectorText>({
    {InspectorText::DropToY0, "Drop to Y=0", "Zemine İndir (Y=0)"},
    {InspectorText::ToggleVis, "Toggle Vis", "Gizle/Göster"},
    {InspectorText::Tag, "Tag", "Etiket"},
    {InspectorText::Visible, "Visible", "Görünür"},
    {InspectorText::Duplicate, "Duplicate", "Kopyala"},
    {InspectorText::FocusF, "Focus (F)", "Odaklan (F)"},
    {InspectorText::ResetTransform, "Reset Transform", "Dönüşümü Sıfırla"},
    {InspectorText::ImportPNGJPGTexture, "+ Import PNG/JPG Texture...", "+ PNG/JPG Doku İçe Aktar..."},
    {InspectorText::SaveQuormat, "Save .quormat", "Kaydet (.quormat)"},
    {InspectorText::AddAnimatorStateMachine, "+ Add Animator State Machine", "+ Animatör Durum Makinesi Ekle"},
    {InspectorText::PreviewSpeedMS, "Preview Speed (m/s)", "Önizleme Hızı (m/s)"},
    {InspectorText::TriggerActionClip, "Trigger Action Clip", "Aksiyonu Tetikle (Kick)"},
    {InspectorText::RemoveAnimator, "Remove Animator", "Animatörü Kaldır"},
    {InspectorText::SelectAnEntityInViewportOr, "Select an entity in Viewport or Hierarchy.", "3D sahnede veya hiyerarşide bir nesne seçin."},
});

const char* ui_text(const EditorState& s, InspectorText key) { return kInspectorTexts(key, s.language).data(); }

/// The widest of the texts `name_of` gives for `items`, as the UI's font measures them (empty for none).
template <class Items, class NameOf>
std::string widest_text(const Items& items, NameOf name_of) {
    // Starts with the empty text of width 0 and replaces it only by a strictly wider one, so the
    // first of equals wins: widths 40, 62 and 62 give the second item.
    std::string widest;
    for (const auto& item : items) {
        const std::string& name = name_of(item);
        if (ImGui::CalcTextSize(name.c_str()).x > ImGui::CalcTextSize(widest.c_str()).x) widest = name;
    }
    return widest;
}

/// Copies a text into a fixed buffer, cut at a character boundary.
template <std::size_t N>
void fill_buffer(char (&buffer)[N], const std::string& text) {
    // One byte is kept for the closing zero. With N = 8, six ASCII letters followed by a two-byte
    // letter need 8 bytes; a cut at 7 would split the last letter, so six bytes are copied and the
    // zero goes to index 6.
    const std::string cut = utf8_cut(text, N - 1);
    std::memcpy(buffer, cut.data(), cut.size());
    buffer[cut.size()] = '\0';
}

/// The batch line, shown while two or more entities are selected.
void draw_batch_line(EditorState& s, const Entity& e) {
    if (s.document.multi_selection.size() < 2) return;
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.98f, 0.8f, 0.32f, 1.0f));
    fitted_text_line(batch_line_text(s.document.multi_selection.size(), s.language));
    ImGui::PopStyleColor();
    if (small_button(ui_text(s, InspectorText::DropToY0)))
        change_scene(s.document, [&] { drop_entities_to_ground(s.document.scene, s.document.multi_selection, 0.0); });
    ImGui::SameLine();
    if (small_button(ui_text(s, InspectorText::ToggleVis))) {
        // Read before the change, so the value handed over for the whole selection cannot shift
        // when the inspected entity is itself toggled.
        const bool inspected_visible = e.visible;
        change_scene(s.document,
                     [&] { toggle_visibility_of(s.document.scene, s.document.multi_selection, inspected_visible); });
    }
    ImGui::Separator();
}

void draw_identity_row(EditorState& s, Entity& e) {
    // Refilled from the entity on each frame; while the field is being typed in, ImGui keeps its
    // own copy of the text.
    char name[kNameFieldBytes];
    fill_buffer(name, e.name);
    // Leaves 70 pixels to the right of the field for the entity's number.
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x - 70.0f);
    const bool name_changed = ImGui::InputText("##EntName", name, sizeof name);
    note("EntName");
    // The field edits a copy that is written back as it changes: the typing is one gesture of the scene's door.
    const std::optional<std::string> committed =
        name_changed ? inspector_name_commit(utf8_cut(name, kNameFieldBytes - 1)) : std::nullopt;
    // A text refused by inspector_name_commit counts as no change and leaves the name alone; the
    // lambda reads *committed, so the flag must stay has_value(). IsItemActivated asks about the
    // last item, so no other widget may come between the field and this call.
    tracked_copy_edit(s.document, ImGui::IsItemActivated(), committed.has_value(), [&] { e.name = *committed; });
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    same_line_text_if_fits("#" + std::to_string(e.id));
    ImGui::PopStyleColor();

    char tag[kTagFieldBytes];
    fill_buffer(tag, e.tag);
    ImGui::SetNextItemWidth(130.0f);
    const bool tag_changed = ImGui::InputText(ui_text(s, InspectorText::Tag), tag, sizeof tag);
    note(ui_text(s, InspectorText::Tag));
    // Unlike the name, a tag has no refusal step: each change is written, including an empty text.
    tracked_copy_edit(s.document, ImGui::IsItemActivated(), tag_changed, [&] { e.tag = utf8_cut(tag, kTagFieldBytes - 1); });
    const ImGuiStyle& style = ImGui::GetStyle();
    // The room a checkbox needs: its square box is one frame high, then come the inner spacing and
    // the label. A box of 20, a gap of 4 and a label of 48 ask for 72 pixels.
    same_line_if_fits(ImGui::GetFrameHeight() + style.ItemInnerSpacing.x + ImGui::CalcTextSize(ui_text(s, InspectorText::Visible)).x);
    tracked(s.document, e.visible, [&] { return ImGui::Checkbox(ui_text(s, InspectorText::Visible), &e.visible); });
    note(ui_text(s, InspectorText::Visible));
}

/// The action row; false when the entity set changed and the window ends for this frame.
bool draw_action_row(EditorState& s, StudioShell& shell) {
    // Ends the pass because the entity list may have been rearranged and the caller's id may no
    // longer be the selected one.
    if (small_button(ui_text(s, InspectorText::Duplicate))) {
        s.duplicate_selected_entities();
        return false;
    }
    same_line_if_fits(ui_text(s, InspectorText::FocusF));
    if (small_button(ui_text(s, InspectorText::FocusF))) s.focus_selected_entity();
    same_line_if_fits("Prefab");
    if (small_button("Prefab")) save_selected_as_prefab(s, shell);
    // The visible label changes with the number of selected entities, while the part from "###"
    // keeps the button's id the same.
    const std::string label = delete_button_label(s.document.multi_selection.size(), s.language) + "###InspDelete";
    same_line_if_fits(label.c_str());
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.65f, 0.18f, 0.2f, 1.0f));
    const bool deleted = small_button(label.c_str());
    // Popped before the result is acted on, so that the early return leaves the colour stack
    // balanced.
    ImGui::PopStyleColor();
    if (deleted) {
        s.delete_selected_entities();
        return false;
    }
    ImGui::Separator();
    return true;
}

// Takes the id instead of a reference, because choosing a parent changes the scene while the list
// is still being drawn.
void draw_parent_section(EditorState& s, std::uint64_t id) {
    if (!section_header(0, s.language, true)) return;
    const Entity* e = s.document.scene.get(id);
    // A parent id that is not in the scene gives null as well, so it is shown as "(Root)" just
    // like no parent.
    const Entity* parent = e->parent ? s.document.scene.get(*e->parent) : nullptr;
    const std::string preview = parent != nullptr ? parent->name : std::string("(Root)");
    const bool open = begin_fitted_combo("Parent", preview.c_str());
    note("Parent");
    // A closed combo must not be ended, so EndCombo is reached only on the open path.
    if (!open) return;
    if (ImGui::Selectable("(Root)", !e->parent.has_value()))
        change_scene(s.document, [&] { s.document.scene.set_parent(id, std::nullopt); });
    for (const std::uint64_t candidate : parent_candidates(s.document.scene, id)) {
        const Entity* c = s.document.scene.get(candidate);
        // Names may repeat, and the hidden suffix keeps the rows apart: two entities called
        // "Crate" with ids 4 and 9 become "Crate##p4" and "Crate##p9", and both read "Crate".
        const std::string label = c->name + "##p" + std::to_string(candidate);
        // Looked up in each round, because a choice made in an earlier row may already have
        // changed the parent.
        const bool selected = s.document.scene.get(id)->parent == candidate;
        const bool chosen = ImGui::Selectable(label.c_str(), selected);
        note(label);
        if (chosen) change_scene(s.document, [&] { s.document.scene.set_parent(id, candidate); });  // a cycle is refused
    }
    ImGui::EndCombo();
}

void draw_transform_section(EditorState& s, Entity& e) {
    if (!section_header(1, s.language, true)) return;
    field_rows(s, e, "quor.Transform", {"position", "rotation_euler_deg"});
    Transform64& t = e.transform;
    tracked(s.document, t, [&] {
        // The widget edits an array of three floats, so the scale is copied out and written back
        // only upon a change; merely showing an entity never alters its scale.
        float sc[3] = {t.scale.x, t.scale.y, t.scale.z};
        // Laid out for the scale field's range, not for the values of the moment (which a running game may move).
        const std::string widest =
            laid_out_number("%.3f", 0.05, 500.0, static_cast<double>(std::max({sc[0], sc[1], sc[2]})));
        const std::string label = label_beside_or_above("Scale", number_fields_width(3, widest.c_str()));
        fit_next_to_label(label.c_str());  // three numbers need the room
        const bool changed = ImGui::DragFloat3(label.c_str(), sc, 0.05f, 0.05f, 500.0f, "%.3f", ImGuiSliderFlags_AlwaysClamp);
        note("Scale");
        if (!changed) return false;
        // The widget already holds the numbers within 0.05 to 500; the inspector's own scale rule
        // is applied on top before the value is stored.
        t.scale = clamp_inspector_scale(Vec3{sc[0], sc[1], sc[2]});
        return true;
    });
    if (small_button(ui_text(s, InspectorText::ResetTransform)))
        commit(s.document, [&] { reset_transform_keep_position(t); });
}

void draw_material_section(EditorState& s, StudioShell& shell, Entity& e) {
    if (!section_header(2, s.language, true)) return;
    MaterialPbr& m = e.material;
    field_rows(s, e, "quor.Material", {"base_color", "metallic", "roughness", "emissive", "uv_scale", "is_water"});

    const char* none = "(None / Embedded)";
    // An empty texture_id stands for no assigned texture and is shown as the "none" text.
    if (begin_fitted_combo("PBR Texture", m.texture_id.empty() ? none : m.texture_id.c_str())) {
        // Shared by the three groups of the list: none, the known texture ids and the presets. The
        // highlight compares values while the hidden suffix makes the widget id, so equal labels
        // in two groups still work as separate rows.
        const auto row = [&](const std::string& label, const std::string& value, const char* hidden_id) {
            const std::string shown = label + hidden_id;
            if (ImGui::Selectable(shown.c_str(), m.texture_id == value)) commit(s.document, [&] { m.texture_id = value; });
        };
        row(none, std::string(), "##none");
        if (!s.services.pbr_texture_ids.empty()) {
            ImGui::Separator();
            // The suffix is a temporary string; it lives until the end of the call, which is long
            // enough because row copies it into its own label.
            for (std::size_t i = 0; i < s.services.pbr_texture_ids.size(); ++i)
                row(s.services.pbr_texture_ids[i], s.services.pbr_texture_ids[i], ("##tex" + std::to_string(i)).c_str());
            ImGui::Separator();
        }
        // The presets are walked by number and cast to the enum, so the bound of 8 has to match
        // the presets that pbr_preset_label and pbr_preset_id know.
        for (std::uint8_t p = 0; p < 8; ++p) {
            const auto preset = static_cast<PbrMaterialPreset>(p);
            row(std::string(pbr_preset_label(preset)), std::string(pbr_preset_id(preset)),
                ("##preset" + std::to_string(p)).c_str());
        }
        ImGui::EndCombo();
    }
    if (small_button(ui_text(s, InspectorText::ImportPNGJPGTexture)))
        open_native_dialog(static_cast<SDL_Window*>(shell.window), s, shell, PendingDialogKind::ImportAsset);
    same_line_if_fits(ui_text(s, InspectorText::SaveQuormat));
    if (small_button(ui_text(s, InspectorText::SaveQuormat))) save_selected_material_asset(s, shell);
}

void draw_collider_section(EditorState& s, Entity& e) {
    if (!section_header(3, s.language, true)) return;
    // Without a physics part there are no fields to draw, so the section offers the two ways to
    // add one and returns; the fields appear on the next frame. Both boxes are built from the
    // entity's current scale.
    if (!e.physics) {
        if (button("+ Add Static Box")) commit(s.document, [&] { e.physics = make_box_collider(e.transform.scale, false); });
        same_line_if_fits("+ Add Dynamic Box");
        if (button("+ Add Dynamic Box")) commit(s.document, [&] { e.physics = make_box_collider(e.transform.scale, true); });
        return;
    }
    constexpr std::string_view type = "quor.Physics";
    field_rows(s, e, type, {"kind", "shape"});
    PhysicsBodyComponent& b = *e.physics;
    // Tested after the shape field was drawn, so a shape picked in this frame already gets its
    // matching size fields: a sphere its radius, a capsule half height and radius, any other shape
    // half extents.
    if (b.shape == ColliderKind::Sphere) {
        field_row(s, e, type, "radius");
    } else if (b.shape == ColliderKind::CapsuleY) {
        field_row(s, e, type, "half_height");
        // A capsule's radius stops at half the sphere's.
        tracked(s.document, b.radius, [&] {
            return ImGui::DragFloat("Radius", &b.radius, 0.05f, 0.05f, 50.0f, "%.3f", ImGuiSliderFlags_AlwaysClamp);
        });
    } else {
        field_row(s, e, type, "half_extents");
    }
    field_rows(s, e, type, {"mass_kg", "friction", "restitution"});
    if (button("Fit Bounds")) {
        // The collider is fitted first and the physics service reset afterwards, so the reset
        // comes when the new bounds are already in place.
        commit(s.document, [&] { fit_collider_bounds(b, e.transform.scale); });
        s.services.physics.reset();
    }
    ImGui::SameLine();
    if (button("Remove Physics")) {
        // b refers to the part that is removed here, so nothing after this line may use it.
        commit(s.document, [&] { e.physics.reset(); });
        s.services.physics.reset();
    }
}

void draw_animation_section(EditorState& s, Entity& e) {
    // Without a mesh, a loaded asset and at least one bone the section is left out altogether,
    // header included.
    if (!e.mesh) return;
    const MeshAsset* asset = s.services.assets.get(e.mesh->key());
    if (asset == nullptr || asset->skeleton.bones.empty()) return;
    if (!section_header(4, s.language, true)) return;
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    fitted_text_line("Rig: " + std::to_string(asset->skeleton.bones.size()) + " bones | " +
                     std::to_string(asset->skeleton.clips.size()) + " clips");
    ImGui::PopStyleColor();
    if (!e.animation) {
        if (button("+ Enable Animation Player")) commit(s.document, [&] { e.animation = default_animation_player(); });
        return;
    }
    AnimationPlayerComponent& p = *e.animation;
    // The label's place is chosen for the rig's longest clip name: an animator switches the clip as the player
    // runs, and the rows below must not move with it.
    const std::string longest = widest_text(asset->skeleton.clips, [](const auto& clip) -> const std::string& { return clip.name; });
    if (begin_fitted_combo("Active Clip", p.active_clip.c_str(), longest.c_str())) {
        // Clips may share a name, so the index goes into the hidden id: two clips "Run" at 1 and 4
        // become "Run##clip1" and "Run##clip4". If the active clip is not in the rig, the combo
        // still shows its name and no row is highlighted.
        for (std::size_t i = 0; i < asset->skeleton.clips.size(); ++i) {
            const std::string& clip = asset->skeleton.clips[i].name;
            const std::string label = clip + "##clip" + std::to_string(i);
            if (ImGui::Selectable(label.c_str(), clip == p.active_clip)) commit(s.document, [&] { p.active_clip = clip; });
        }
        ImGui::EndCombo();
    }
    field_rows(s, e, "quor.Animation", {"speed", "playing"});
    // Puts "looping" beside "playing", the last of the rows drawn above.
    ImGui::SameLine();
    field_row(s, e, "quor.Animation", "looping");
}

void draw_animator_section(EditorState& s, Entity& e) {
    if (!section_header(5, s.language, e.animator.has_value())) return;
    if (!e.animator) {
        // As wide as the window: the Turkish text is longer than the window is wide.
        if (wide_button(ui_text(s, InspectorText::AddAnimatorStateMachine)))
            commit(s.document, [&] { add_animator_state_machine(e); });
        return;
    }
    AnimatorStateMachineComponent& a = *e.animator;
    constexpr std::string_view type = "quor.Animator";
    field_row(s, e, type, "enabled");
    // The clip in brackets is read from the animation player and not from the animator, so it is
    // shown only when the entity has both.
    if (e.animation) {
        // Placed for the longest clip the animator may switch to, so that the rows stay while it switches.
        const std::string clips[] = {a.idle_clip, a.walk_clip, a.run_clip, a.action_clip};
        const std::string longest = widest_text(clips, [](const std::string& clip) -> const std::string& { return clip; });
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.35f, 0.92f, 1.0f, 1.0f));
        same_line_text_if_fits("[" + e.animation->active_clip + "]", "[" + longest + "]");
        ImGui::PopStyleColor();
    }
    field_rows(s, e, type, {"idle_clip", "walk_clip", "run_clip", "action_clip", "walk_speed_threshold",
                            "run_speed_threshold", "blend_duration_sec"});
    // The preview speed drives the animator only while editing; it is not part of the saved scene.
    const char* preview_label = ui_text(s, InspectorText::PreviewSpeedMS);
    // Writes straight into the component without tracked or commit, so moving the slider is not
    // handled as a scene edit.
    ImGui::SliderFloat(label_beside_or_above(preview_label).c_str(), &a.current_speed_mps, 0.0f, 12.0f, "%.3f",
                       ImGuiSliderFlags_AlwaysClamp);
    note(preview_label);
    if (small_button(ui_text(s, InspectorText::TriggerActionClip))) trigger_animator_action(a);
    ImGui::SameLine();  // the button itself starts the next line when it would not fit
    // Stays the last statement, because a refers into the animator that is removed here.
    if (small_button(ui_text(s, InspectorText::RemoveAnimator))) commit(s.document, [&] { e.animator.reset(); });
}

/// The inspector of one entity below the selection checks.
void draw_inspector_sections(EditorState& s, StudioShell& shell, std::uint64_t id) {
    // The caller has checked that the id is in the scene. The entity is fetched anew for the
    // identity row, since the batch buttons may have changed the scene in between.
    draw_batch_line(s, *s.document.scene.get(id));
    draw_identity_row(s, *s.document.scene.get(id));
    if (!draw_action_row(s, shell)) return;
    // Every section looks the entity up again (a section may have changed the scene) and has an id scope of its
    // own, so that equal labels in two sections ("Speed", "Half Extents") stay two widgets.
    ImGui::PushID("InspParent");
    draw_parent_section(s, id);
    ImGui::PopID();
    // Looks the entity up and skips the section if it is gone, before the id scope is opened, so
    // push and pop stay paired. The reference passed to draw holds for that one section and must
    // not be kept.
    const auto section = [&](const char* scope, auto&& draw) {
        Entity* e = s.document.scene.get(id);
        if (e == nullptr) return;
        ImGui::PushID(scope);
        draw(*e);
        ImGui::PopID();
    };
    section("InspTransform", [&](Entity& e) { draw_transform_section(s, e); });
    section("InspMaterial", [&](Entity& e) { draw_material_section(s, shell, e); });
    section("InspCollider", [&](Entity& e) { draw_collider_section(s, e); });
    section("InspSkeleton", [&](Entity& e) { draw_animation_section(s, e); });
    section("InspAnimator", [&](Entity& e) { draw_animator_section(s, e); });
    // The last two parts take the id and do their own lookup, so the entity's existence is checked
    // again before each of them.
    if (s.document.scene.get(id) == nullptr) return;
    inspector_ui::draw_part_sections(s, id);
    if (s.document.scene.get(id) == nullptr) return;
    draw_dynamic_components_section(s, id);
}

}  // namespace

void draw_inspector_panel_body(EditorState& s, StudioShell& shell) {
    inspector_items().clear();
    if (!s.document.selected_entity) {
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
        ImGui::TextWrapped("%s", ui_text(s, InspectorText::SelectAnEntityInViewportOr));
        ImGui::PopStyleColor();
        return;
    }
    const std::uint64_t id = *s.document.selected_entity;
    // The selected id can outlive its entity. The selection is then cleaned and nothing is drawn
    // in this frame; what remains selected shows up on the next one.
    if (s.document.scene.get(id) == nullptr) {
        s.keep_selection_in_scene();  // the ids still in the scene stay selected
        return;
    }
    // Fields leave room for their labels on the right (the window is narrow).
    ImGui::PushItemWidth(-ImGui::GetFontSize() * 7.0f);
    // The early returns for a deleted or duplicated entity happen inside this call, so the item
    // width pushed above is popped on each path. The negative width counts from the right edge: a
    // 16 pixel font keeps 112 pixels for the labels.
    draw_inspector_sections(s, shell, id);
    ImGui::PopItemWidth();
}

}  // namespace quor::editor
