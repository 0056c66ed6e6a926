// Scene editing commands on the selection, and the world-dressing tools: instance scatter and the
// spline road.
#include <algorithm>
#include <cmath>
#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/services/renderer_link.h"
#include "editor/texts/shortcut_labels.h"
#include "editor/texts/ui_texts.h"
#include "editor/rules/viewport_interaction.h"
#include "engine/render/render_device.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {

namespace {

enum class CommandText : std::uint8_t { Copied, Pasted, Entities, Selected };
// The spaces inside these strings matter, because the toasts join them directly around a number:
// "Copied to clipboard: " + "3" + " entity(s)".
constexpr auto kCommandTexts = text_table<CommandText>({
    {CommandText::Copied, "Copied to clipboard: ", "Panoya kopyalandı: "},
    {CommandText::Pasted, "Pasted: ", "Yapıştırıldı: "},
    {CommandText::Entities, " entity(s)", " varlık"},
    {CommandText::Selected, " entities selected", " varlık seçildi"},
});

// Scattering finds its batches by this name and clearing removes by it alone, so another batch
// given the same name would be cleared too.
constexpr const char* kScatterBatchName = "StudioScatterBatch";

// One draw of the scatter's 32-bit xorshift generator, as a float in [0, 1).
float scatter_draw(std::uint32_t& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Keeps the low 24 bits and divides by 2^24. A float holds 24 bits exactly, so the largest
    // result is 16777215/16777216 and rounding can't reach 1.
    return static_cast<float>(x & 0xFFFFFFu) / 16777216.0f;
}

}  // namespace

// --- editing ------------------------------------------------------------------------------------------

namespace {

// The ids a command acts on: the multi-selection when it has entries, otherwise the single
// selected entity, otherwise none. With {4, 7} multi-selected and 9 as the single selection, the
// result is {4, 7}. It is returned by value, so commands can rewrite the selection while still
// holding the list.
std::vector<std::uint64_t> working_set(const EditorState& state) {
    if (!state.document.multi_selection.empty()) return state.document.multi_selection;
    if (state.document.selected_entity) return {*state.document.selected_entity};
    return {};
}

}  // namespace

void EditorState::duplicate_selected_entities() {
    const std::vector<std::uint64_t> ids = working_set(*this);
    if (ids.empty()) return;
    // Opened after the empty check, so a command with nothing to act on opens no scope. It lives
    // until the function returns and so spans all the edits below.
    const SceneChangeScope change(document);
    std::vector<std::uint64_t> copies;
    for (const std::uint64_t id : ids) {
        const std::uint64_t copy = document.scene.duplicate(id);
        // An id of 0 means no copy was made; that entity is skipped and the others still go
        // through.
        if (copy == 0) continue;
        if (Entity* e = document.scene.get(copy)) {
            give_back_celebration_loan_to_copy(features, id, *e);
            // The shift is added after the call above, so it is relative to whatever position that
            // call leaves, and the copy doesn't sit exactly on its source.
            e->transform.position.x += 2.0;
            e->transform.position.z += 2.0;
        }
        copies.push_back(copy);
    }
    if (copies.empty()) return;
    document.multi_selection = copies;
    // The last copy becomes the single selection, so it is also a member of the multi-selection;
    // pasting and selecting all keep the same pairing.
    document.selected_entity = copies.back();
    toast(with_shortcut("Duplicated " + std::to_string(copies.size()) + " entity(s)", "D"));
}

void EditorState::copy_selected_entities() {
    const std::vector<std::uint64_t> ids = working_set(*this);
    // Copying leaves the scene and selection alone, so no change scope is opened. The same ids are
    // looked up in either scene, which relies on scene_as_user_left keeping entity ids.
    if (ids.empty()) return;
    // What a celebration lent is not copied: the clipboard holds the entities as their user left them.
    document.clipboard = features.celebration_loans.empty()
                             ? document.scene.serialize_entities_clipboard(ids)
                             : scene_as_user_left(features, document.scene).serialize_entities_clipboard(ids);
    const std::string n = std::to_string(ids.size());
    toast(with_shortcut(std::string(kCommandTexts(CommandText::Copied, language)) + n +
                            std::string(kCommandTexts(CommandText::Entities, language)),
                        "C"));
}

void EditorState::paste_clipboard_entities() {
    if (document.clipboard.empty()) return;
    const SceneChangeScope change(document);
    // The clipboard isn't emptied, so it can be pasted repeatedly; the same offset is passed each
    // time.
    const std::vector<std::uint64_t> ids = document.scene.paste_entities_clipboard(document.clipboard, DVec3{2.0, 0.0, 0.0});
    if (ids.empty()) return;
    document.multi_selection = ids;
    document.selected_entity = ids.back();
    const std::string n = std::to_string(ids.size());
    toast(with_shortcut(std::string(kCommandTexts(CommandText::Pasted, language)) + n +
                            std::string(kCommandTexts(CommandText::Entities, language)),
                        "V"));
}

void EditorState::select_all_entities() {
    // The old selection goes first, so a scene with no eligible entity ends with nothing selected
    // and no toast.
    document.multi_selection.clear();
    document.selected_entity.reset();
    for (const Entity& e : document.scene.entities) {
        if (e.visible && !e.chunk) document.multi_selection.push_back(e.id);
    }
    if (document.multi_selection.empty()) return;
    document.selected_entity = document.multi_selection.back();
    const std::string n = std::to_string(document.multi_selection.size());
    toast(with_shortcut(n + std::string(kCommandTexts(CommandText::Selected, language)), "A"));
}

void EditorState::delete_selected_entities() {
    const std::vector<std::uint64_t> ids = working_set(*this);
    if (ids.empty()) return;
    const SceneChangeScope change(document);
    std::size_t removed = 0;
    // Only successful removals are counted: if one of three ids is already gone, the toast says 2.
    // The selection is cleared below either way, so it can't keep ids of deleted entities.
    for (const std::uint64_t id : ids) removed += document.scene.remove(id) ? 1 : 0;
    document.selected_entity.reset();
    document.multi_selection.clear();
    if (removed != 0) toast("Deleted " + std::to_string(removed) + " entity(s)");
}

// The full qualification reaches the free function; the bare name would find this member, which
// takes no arguments.
void EditorState::focus_selected_entity() { quor::editor::focus_selected_entity(document, viewport, services); }

// --- scatter and road ---------------------------------------------------------------------------------

void EditorState::scatter_gpu_instances(std::size_t count, float radius, const std::string& mesh_id) {
    InstanceBatch* batch = nullptr;
    for (InstanceBatch& b : document.scene.instance_batches) {
        // Both name and mesh must match: scattering the same mesh again extends its batch, while
        // another mesh gets its own batch under the shared name.
        if (b.name == kScatterBatchName && b.mesh_id == mesh_id) {
            batch = &b;
            break;
        }
    }
    if (batch == nullptr) {
        InstanceBatch fresh;
        fresh.name = kScatterBatchName;
        fresh.mesh_id = mesh_id;
        document.scene.instance_batches.push_back(std::move(fresh));
        // Taken after push_back, which may move the batches. Nothing below adds a batch, so the
        // pointer stays good while items are appended.
        batch = &document.scene.instance_batches.back();
    }
    const bool tree = mesh_id == "stylized_tree";
    const float r = std::clamp(radius, 6.0f, 200.0f);
    const bool stadium = document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FootballStadium);
    const auto m = static_cast<std::uint32_t>(batch->items.size());
    // Seeded from the number of items already in the batch, so a second scatter draws a different
    // sequence while the same starting count repeats the same one. The unsigned arithmetic wraps
    // by definition; an empty batch starts at 0x9E3779A8.
    std::uint32_t x = (m * 0x9E3779B1u + 17u) ^ 0x9E3779B9u;
    const DVec3 t = viewport.camera.target;
    for (std::size_t i = 0; i < count; ++i) {
        float u[7];
        // Each item uses exactly seven draws, in both branches below. Changing that number would
        // alter every later item for the same seed.
        for (float& v : u) v = scatter_draw(x);
        const float a = u[0] * 6.2831855f;
        // The square root spreads items evenly over the disc's area instead of crowding the
        // centre: a draw of 0.25 lands at half the radius, and that inner disc holds a quarter of
        // the area.
        const float d = r * std::sqrt(u[1]);
        InstanceItem item;
        const float ox = std::cos(a) * d;
        const float oz = std::sin(a) * d;
        item.position.x = t.x + static_cast<double>(ox);
        item.position.z = t.z + static_cast<double>(oz);
        if (tree) {
            item.scale = 0.75f + 0.95f * u[2];
            // Trees stand at height 0 whatever the camera target's height; other props follow the
            // target.
            item.position.y = 0.0;
            item.tint = Vec3{0.88f + 0.2f * u[3], 0.92f + 0.16f * u[4], 0.86f + 0.18f * u[5]};
            // Tree phases lie between -6.5 and -0.5, other props' between 0.25 and 6.25, so the
            // sign alone tells the two apart.
            item.phase = -0.5f - 6.0f * u[6];
        } else {
            item.scale = 0.65f + 1.45f * u[2];
            // Lifted by half the scale, so a mesh one unit high and centred on its origin rests on
            // the target's height: a scale of 2 raises it by 1.
            item.position.y = t.y + static_cast<double>(item.scale * 0.5f);
            item.tint = stadium ? Vec3{0.18f + 0.7f * u[3], 0.35f + 0.55f * u[4], 0.25f + 0.7f * u[5]}
                                : Vec3{0.14f + 0.16f * u[3], 0.48f + 0.38f * u[4], 0.24f + 0.22f * u[5]};
            item.phase = 0.25f + 6.0f * u[6];
        }
        batch->items.push_back(item);
    }
    toast("GPU Instanced Scatter: +" + std::to_string(count) + " props (Total: " + std::to_string(batch->items.size()) +
          " in 1 draw call!)");
}

void EditorState::clear_scattered_instances() {
    std::erase_if(document.scene.instance_batches, [](const InstanceBatch& b) { return b.name == kScatterBatchName; });
    toast("Cleared GPU Scattered Props");
}

std::uint64_t EditorState::spawn_spline_road(bool neon, const RendererLink* renderer) {
    const SceneChangeScope change(document);
    // Takes the camera target's x and z but fixes the height at 0, so a raised target doesn't lift
    // the road.
    const DVec3 origin{viewport.camera.target.x, 0.0, viewport.camera.target.z};
    gameplay.road_spline = neon ? SplinePath3D::neon_drift_oval(origin) : SplinePath3D::coastal_s_curve(origin);
    MeshAsset road = build_spline_road_mesh(gameplay.road_spline, neon ? 6.5f : 5.2f, neon ? 96 : 64, 0.08f);
    road.name = "spline_road";
    road.source_name = gameplay.road_spline.name;
    services.assets.insert(std::move(road));
    // Every road uses the same asset id, so a mesh the device already holds under it would be out
    // of date. Without a renderer or device this step is skipped and the road is still built and
    // spawned.
    if (renderer != nullptr && renderer->device != nullptr) renderer->device->invalidate_mesh("spline_road");
    MaterialPbr material;
    material.base_color = Rgba{0.32f, 0.35f, 0.4f, 1.0f};
    material.metallic = 0.1f;
    material.roughness = 0.58f;
    material.emissive = Rgb{0.0f, 0.0f, 0.0f};
    material.texture_id = "asphalt_road";
    material.uv_scale = 1.0f;
    MeshRef mesh;
    mesh.kind = MeshKind::Imported;
    mesh.asset_id = "spline_road";
    // The origin already went into the spline, so the entity keeps a default transform; placing it
    // at the origin as well would shift the road twice.
    const std::uint64_t id = document.scene.spawn_mesh(gameplay.road_spline.name, Transform64{}, mesh, material);
    if (Entity* e = document.scene.get(id)) e->tag = "Road";
    select_single(id);
    viewport.show_debug_gizmos = true;
    // Cuts off the fraction, so a length of 412.9 is shown as 412m.
    const auto length = static_cast<long long>(std::trunc(gameplay.road_spline.approximate_length_m(64)));
    toast("Spawned 3D Spline Road (" + std::to_string(length) + "m)");
    return id;
}

}  // namespace quor::editor
