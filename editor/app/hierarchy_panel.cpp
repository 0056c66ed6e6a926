/*
 * Draws the scene's entities as a tree, or as a flat list while a search text or a kind chip is
 * set, and turns clicks, drags and menu choices into selection calls and scene changes. The tree
 * is built from the scene at the start of the pass and drawn recursively. A row may change the
 * scene while it is drawn, so entities are looked up by id again rather than held as pointers. The
 * filter text and the row rectangles are shared by two file-wide variables. Drop targets and menus
 * attach to the last submitted item, so they must directly follow their row.
 */
#include "editor/app/hierarchy_panel.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <string>
#include <unordered_set>

#include "editor/app/modal_keys.h"
#include "editor/app/panel_items.h"
#include "editor/editor_state.h"
#include "editor/field_edits.h"
#include "editor/rules/hierarchy_rules.h"
#include "editor/commands/studio_keys.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

// Names the payload type for both ends of the drag: the row that sets it and the target that
// accepts it must use the same string, as ImGui ignores a payload of another type.
constexpr const char* kEntityPayload = "QUOR_HIERARCHY_ENTITY";

// ImGui edits this buffer in place, so it has to outlive the frame; it holds up to 63 bytes of
// text and the closing zero, and an empty first byte means no text filter.
char g_filter[64] = {};
HierarchyPanelLayout g_layout;

enum class HierarchyText : std::uint16_t {
    MovedEntityToSceneRoot,
    ReparentedEntity,
    CyclicReparentBlocked,
    Rename,
    FocusCamera,
    UnparentToRoot,
    EntityMovedToSceneRoot,
    Duplicate,
    Hide,
    Show,
    Delete,
    DropOntoParent,
    SearchEntitiesOrTags,
    All,
    Light,
    Cam,
    Phys,
    SFX,
    SceneRootDropHereToUnparent,
    NoEntitiesMatchThisFilter,
};

// The Turkish texts are UTF-8 with the non-ASCII bytes as hex escapes. An escape swallows every
// hex digit after it, which is why the text for Duplicate is split before "alt": unsplit, the "a"
// would become part of \x9F.
constexpr auto kHierarchyTexts = text_table<HierarchyText>({
    {HierarchyText::MovedEntityToSceneRoot, "Moved entity to scene root", "Varl\xC4\xB1k sahne k\xC3\xB6k\xC3\xBCne ta\xC5\x9F\xC4\xB1nd\xC4\xB1"},
    {HierarchyText::ReparentedEntity, "Reparented entity", "Ebeveyn ba\xC4\x9Flant\xC4\xB1s\xC4\xB1 g\xC3\xBCncellendi"},
    {HierarchyText::CyclicReparentBlocked, "Cyclic reparent blocked", "D\xC3\xB6ng\xC3\xBCsel ebeveyn ba\xC4\x9Flant\xC4\xB1s\xC4\xB1 engellendi"},
    {HierarchyText::Rename, "Rename", "Yeniden Adland\xC4\xB1r"},
    {HierarchyText::FocusCamera, "Focus Camera", "Odaklan"},
    {HierarchyText::UnparentToRoot, "Unparent to Root", "\xC3\x9Cstten Ay\xC4\xB1r (K\xC3\xB6ke Ta\xC5\x9F\xC4\xB1)"},
    {HierarchyText::EntityMovedToSceneRoot, "Entity moved to scene root", "Varl\xC4\xB1k k\xC3\xB6ke ta\xC5\x9F\xC4\xB1nd\xC4\xB1"},
    {HierarchyText::Duplicate, "Duplicate", "\xC3\x87o\xC4\x9F" "alt"},
    {HierarchyText::Hide, "Hide", "Gizle"},
    {HierarchyText::Show, "Show", "G\xC3\xB6ster"},
    {HierarchyText::Delete, "Delete", "Sil"},
    {HierarchyText::DropOntoParent, "Drop onto parent...", "Ebeveyn se\xC3\xA7..."},
    {HierarchyText::SearchEntitiesOrTags, "Search entities or tags...", "Varl\xC4\xB1k veya etiket ara..."},
    {HierarchyText::All, "All", "T\xC3\xBCm\xC3\xBC"},
    {HierarchyText::Light, "Light", "I\xC5\x9F\xC4\xB1k"},
    {HierarchyText::Cam, "Cam", "Kam"},
    {HierarchyText::Phys, "Phys", "Fiz"},
    {HierarchyText::SFX, "SFX", "Ses"},
    {HierarchyText::SceneRootDropHereToUnparent, "[Scene Root \xE2\x80\x94 Drop here to unparent]", "[Sahne K\xC3\xB6k\xC3\xBC \xE2\x80\x94 \xC3\x9Cstten ay\xC4\xB1rmak i\xC3\xA7in buraya b\xC4\xB1rak]"},
    {HierarchyText::NoEntitiesMatchThisFilter, "No entities match this filter.", "Bu filtreye uyan varl\xC4\xB1k yok."},
});

const char* ui_text(const EditorState& s, HierarchyText key) { return kHierarchyTexts(key, s.language).data(); }

/// Drop target on the last item: re-parents the dragged entity under `target` (none: to the scene root).
void accept_entity_drop(EditorState& s, std::optional<std::uint64_t> target) {
    // EndDragDropTarget may be called only when this returned true, so the early return comes
    // before it and the rest of the function leads to it.
    if (!ImGui::BeginDragDropTarget()) return;
    if (const ImGuiPayload* payload = ImGui::AcceptDragDropPayload(kEntityPayload)) {
        // A negative size would turn into a huge number in the cast to size_t, so it is raised to
        // 0 first.
        const auto dragged = hierarchy_payload_id(payload->Data, static_cast<std::size_t>(std::max(payload->DataSize, 0)));
        // A row dropped on itself is ignored without a message. With no target the second test is
        // skipped, so a drop on the scene root goes through for any readable id.
        if (dragged && (!target || *dragged != *target)) {
            bool ok = false;
            // The result of set_parent leaves the lambda through ok, which then picks the message:
            // a refused parent is reported as a cycle, for example when 3 is dropped on its own
            // child 7.
            change_scene(s.document, [&] { ok = s.document.scene.set_parent(*dragged, target); });
            if (!target) {
                s.toast(ui_text(s, HierarchyText::MovedEntityToSceneRoot));
            } else if (ok) {
                s.toast(ui_text(s, HierarchyText::ReparentedEntity));
            } else {
                s.toast(ui_text(s, HierarchyText::CyclicReparentBlocked));
            }
        }
    }
    ImGui::EndDragDropTarget();
}

// Must be called right after the row's own item, because the popup opens on a right click on the
// last item.
void draw_entity_context_menu(EditorState& s, std::uint64_t id) {
    if (!ImGui::BeginPopupContextItem("##EntityCtx")) return;
    // A right click on an unselected row selects that row alone, while a selected row keeps the
    // group, so that Duplicate and Delete act on it. With 3, 5 and 7 selected, a click on 5 keeps
    // the three and a click on 9 leaves just 9.
    if (!s.is_entity_selected(id)) s.select_single(id);
    Entity* e = s.document.scene.get(id);
    // The entity can disappear while its menu is open. The popup was begun, so it still has to be
    // ended before returning.
    if (e == nullptr) {
        ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
        return;
    }
    if (ImGui::MenuItem(ui_text(s, HierarchyText::Rename), menu_shortcut_label(MenuShortcut::Rename).c_str()))
        open_inline_rename(s, id);
    if (ImGui::MenuItem(ui_text(s, HierarchyText::FocusCamera), menu_shortcut_label(MenuShortcut::FocusSelected).c_str())) {
        s.select_single(id);
        s.focus_selected_entity();
    }
    // The test of the parent comes first, so an entity at the scene root does not get this menu
    // item at all.
    if (e->parent && ImGui::MenuItem(ui_text(s, HierarchyText::UnparentToRoot))) {
        change_scene(s.document, [&] { s.document.scene.set_parent(id, std::nullopt); });
        s.toast(ui_text(s, HierarchyText::EntityMovedToSceneRoot));
    }
    ImGui::Separator();
    if (ImGui::MenuItem(ui_text(s, HierarchyText::Duplicate), menu_shortcut_label(MenuShortcut::Duplicate).c_str())) s.duplicate_selected_entities();
    // Unparenting or duplicating may have changed the storage e points into, so the pointer is
    // fetched again before visible is read.
    e = s.document.scene.get(id);
    if (e != nullptr && ImGui::MenuItem(e->visible ? ui_text(s, HierarchyText::Hide) : ui_text(s, HierarchyText::Show))) {
        change_scene(s.document, [&] {
            if (Entity* again = s.document.scene.get(id)) again->visible = !again->visible;
        });
    }
    ImGui::Separator();
    if (ImGui::MenuItem(ui_text(s, HierarchyText::Delete), menu_shortcut_label(MenuShortcut::Delete).c_str())) s.delete_selected_entities();
    ImGui::EndPopup();
}

// Draws the name field in place of the tree row. The text lives in rename_buffer between frames;
// Enter or a click elsewhere commits it, and Escape drops it.
void draw_inline_rename(EditorState& s, std::uint64_t id) {
    if (s.hierarchy.rename_focus_pending) {
        // Keyboard focus requests do not reach a field inside the tree's child region (another focus scope), so
        // the field is activated for text input directly; it becomes active on the next frame.
        ImGuiContext& g = *ImGui::GetCurrentContext();
        g.NavNextActivateId = ImGui::GetID("##InlineRename");
        g.NavNextActivateFlags = ImGuiActivateFlags_PreferInput;
        s.hierarchy.rename_focus_pending = false;
    }
    char buffer[128] = {};
    // Copies at most 127 bytes into the zeroed buffer, so the last byte stays zero and the text is
    // terminated even when the name is longer.
    std::strncpy(buffer, s.hierarchy.rename_buffer.c_str(), sizeof buffer - 1);
    ImGui::SetNextItemWidth(-FLT_MIN);
    const bool enter = ImGui::InputText("##InlineRename", buffer, sizeof buffer,
                                        ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll);
    // With EnterReturnsTrue the field's result tells of Enter and not of edits, so the text is
    // copied back on each frame instead of upon a change.
    s.hierarchy.rename_buffer = buffer;
    g_layout.rows[id] = last_item_rect();
    // Comes before the commit test and returns, so that a cancelled rename cannot also be
    // committed in the same frame.
    if (keys_reach_current_window(s) && ImGui::IsKeyPressed(ImGuiKey_Escape)) {
        s.hierarchy.rename_entity.reset();
        return;
    }
    // A click inside the field makes it active in that frame, so an inactive field together with a
    // fresh left click means the click landed elsewhere.
    const bool clicked_away = !ImGui::IsItemActive() && ImGui::IsMouseClicked(ImGuiMouseButton_Left);
    if (enter || clicked_away) commit_inline_rename(s);
}

// Draws one row and then, if it is open, its children by calling itself. The set drawn is shared
// by the whole pass and tells the caller which entities have had their turn.
void draw_hierarchy_node(EditorState& s, std::uint64_t id, const HierarchyTree& tree,
                         std::unordered_set<std::uint64_t>& drawn) {
    // Stops endless recursion in a parent cycle: if 4 and 9 are each other's parent, 4 draws 9,
    // and 9's call for 4 returns here. It also keeps an entity from getting two rows.
    if (!drawn.insert(id).second) return;
    Entity* e = s.document.scene.get(id);
    if (e == nullptr) return;
    // Gives the widgets below, whose labels repeat from row to row, an id scope per entity. PushID
    // takes an int, so the low 32 bits of the id are used.
    ImGui::PushID(static_cast<int>(static_cast<std::uint32_t>(id)));
    // Read before the button, so that its letter and colour agree even in the frame in which the
    // click toggles the entity.
    const bool visible = e->visible;
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, visible ? ImVec4(0.42f, 0.88f, 1.0f, 0.9f) : ImVec4(0.42f, 0.48f, 0.56f, 0.65f));
    if (ImGui::SmallButton(visible ? "V" : "-")) {
        change_scene(s.document, [&] {
            if (Entity* again = s.document.scene.get(id)) again->visible = !again->visible;
        });
    }
    ImGui::PopStyleColor(2);
    ImGui::SameLine(0.0f, 4.0f);
    // A renaming row draws no tree node, so its children are not drawn from here, and the id scope
    // has to be closed before leaving. An empty rename_entity equals no id.
    if (s.hierarchy.rename_entity == id) {
        draw_inline_rename(s, id);
        ImGui::PopID();
        return;
    }
    // The visibility button above may have changed the scene, so the pointer from before it is not
    // used further.
    e = s.document.scene.get(id);
    const auto kids = tree.children.find(id);
    const bool has_children = kids != tree.children.end() && !kids->second.empty();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_SpanAvailWidth | ImGuiTreeNodeFlags_OpenOnArrow |
                               ImGuiTreeNodeFlags_DefaultOpen;
    // A childless row pushes nothing on the tree stack, which matches the TreePop below being
    // limited to rows with children.
    if (!has_children) flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
    if (s.is_entity_selected(id)) flags |= ImGuiTreeNodeFlags_Selected;
    const std::string label = hierarchy_row_label(*e);
    if (!e->visible) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.52f, 0.58f, 0.66f, 0.78f));
    const bool open = ImGui::TreeNodeEx("##row", flags, "%s", label.c_str());
    if (!e->visible) ImGui::PopStyleColor();
    g_layout.rows[id] = last_item_rect();
    // A click on the arrow opens or closes the node and leaves the selection as it was; a click on
    // the rest of the row selects.
    if (ImGui::IsItemClicked(ImGuiMouseButton_Left) && !ImGui::IsItemToggledOpen()) {
        const ImGuiIO& io = ImGui::GetIO();
        if (io.KeyShift || io.KeySuper) {
            s.toggle_multi_select(id);
        } else {
            s.select_single(id);
        }
    }
    if (ImGui::IsItemHovered() && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) {
        s.select_single(id);
        s.focus_selected_entity();
    }
    if (ImGui::BeginDragDropSource()) {
        const std::uint64_t payload = id;
        // ImGui copies the payload's bytes, so a local variable is enough; the drop side turns
        // them back into an id.
        ImGui::SetDragDropPayload(kEntityPayload, &payload, sizeof payload);
        ImGui::Text("%s -> %s", e->name.c_str(), ui_text(s, HierarchyText::DropOntoParent));
        ImGui::EndDragDropSource();
    }
    accept_entity_drop(s, id);
    draw_entity_context_menu(s, id);
    if (open && has_children) {
        // kids points into the tree built before the pass, so it stays valid even if a child's
        // menu changes the scene; an id deleted meanwhile fails its lookup and draws nothing.
        for (std::uint64_t child : kids->second) draw_hierarchy_node(s, child, tree, drawn);
        ImGui::TreePop();
    }
    ImGui::PopID();
}

}  // namespace

const HierarchyPanelLayout& last_hierarchy_layout() { return g_layout; }

void draw_hierarchy_panel_body(EditorState& s) {
    // Cleared first, so that rows of deleted, hidden or filtered entities do not linger from an
    // earlier frame.
    g_layout = HierarchyPanelLayout{};
    const std::string header = hierarchy_header_text(s.session.scene_path, s.document.scene.name, scene_work_unsaved(s),
                                                     s.document.scene.entities.size());
    ImGui::TextDisabled("%s", header.c_str());
    ImGui::SetNextItemWidth(-FLT_MIN);
    ImGui::InputTextWithHint("##HierFilter", ui_text(s, HierarchyText::SearchEntitiesOrTags),
                             g_filter, sizeof g_filter);
    // A chip's position is the value stored in filter and handed to hierarchy_flat_rows, so the
    // order is fixed: 0 is no kind filter and 6 is the last chip.
    const char* chips[7] = {ui_text(s, HierarchyText::All), "Mesh", ui_text(s, HierarchyText::Light),
                            ui_text(s, HierarchyText::Cam), ui_text(s, HierarchyText::Phys), "VFX", ui_text(s, HierarchyText::SFX)};
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(4.0f, 1.5f));
    for (int k = 0; k < 7; ++k) {
        if (k > 0) ImGui::SameLine(0.0f, 3.0f);
        // Taken before the button, because a click changes filter; testing filter again afterwards
        // would unbalance the colour push and pop.
        const bool current = s.hierarchy.filter == k;
        if (current) ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.14f, 0.52f, 0.78f, 1.0f));
        if (ImGui::SmallButton(chips[k])) s.hierarchy.filter = static_cast<std::uint8_t>(k);
        if (current) ImGui::PopStyleColor();
    }
    ImGui::PopStyleVar();
    // The drop target's text wraps in a narrow window: the target is as tall as the wrapped text.
    const char* root_text = ui_text(s, HierarchyText::SceneRootDropHereToUnparent);
    const float wrap_width = ImGui::GetContentRegionAvail().x;
    const ImVec2 text_size = ImGui::CalcTextSize(root_text, nullptr, false, wrap_width);
    ImGui::Selectable("##SceneRootTarget", false, 0, ImVec2(0.0f, text_size.y));
    g_layout.scene_root = last_item_rect();
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImGui::GetItemRectMin(),
                                        ImGui::GetColorU32(ImVec4(0.62f, 0.78f, 0.94f, 0.85f)), root_text, nullptr,
                                        wrap_width);
    // Text added straight to the draw list is not an item, so the Selectable above is still the
    // last item and becomes the drop target.
    accept_entity_drop(s, std::nullopt);
    ImGui::Separator();
    // ImGui requires EndChild even when BeginChild returns false.
    if (!ImGui::BeginChild("##HierTreeScroll")) {
        ImGui::EndChild();
        return;
    }
    if (g_filter[0] != '\0' || s.hierarchy.filter != 0) {
        const std::vector<std::uint64_t> ids = hierarchy_flat_rows(s.document.scene, g_filter, s.hierarchy.filter);
        for (std::uint64_t id : ids) {
            // The ids were gathered before the loop, and an earlier row's menu may have deleted
            // one of them since.
            const Entity* e = s.document.scene.get(id);
            if (e == nullptr) continue;
            if (ImGui::Selectable(hierarchy_flat_label(*e).c_str(), s.is_entity_selected(id))) {
                s.select_single(id);
                s.focus_selected_entity();
            }
            g_layout.rows[id] = last_item_rect();
            draw_entity_context_menu(s, id);
        }
        if (ids.empty()) ImGui::TextDisabled("%s", ui_text(s, HierarchyText::NoEntitiesMatchThisFilter));
    } else {
        const HierarchyTree tree = build_hierarchy_tree(s.document.scene);
        std::unordered_set<std::uint64_t> drawn;
        for (std::uint64_t id : tree.roots) draw_hierarchy_node(s, id, tree, drawn);
        // Entities no root reached (a parent cycle, or the children of a closed or renaming row).
        std::vector<std::uint64_t> rest;
        // The ids are gathered first because drawing a row can change the entity list and adds to
        // drawn. A row reached through an earlier one in rest is then skipped by the check in
        // draw_hierarchy_node.
        for (const Entity& e : s.document.scene.entities) {
            if (!drawn.count(e.id)) rest.push_back(e.id);
        }
        for (std::uint64_t id : rest) draw_hierarchy_node(s, id, tree, drawn);
    }
    ImGui::EndChild();
}

}  // namespace quor::editor
