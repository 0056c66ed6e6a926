// The scene document (QUORSCENE2), prefab making and stamping, and the entity clipboard (QUORCLIP1).
#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <vector>
#include <unordered_map>
#include <utility>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/components/component_json.h"
#include "engine/scene/documents.h"
#include "engine/scene/entity_json.h"
#include "engine/core/huge_pages.h"
#include "engine/core/json_util.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/scene_text.h"

namespace quor {
namespace {

using json = nlohmann::json;

void clear_player_flags(Entity& e) {
    if (e.vehicle) e.vehicle->is_player_controlled = false;
    if (e.character) e.character->is_player_controlled = false;
}

// The end of the object that stands before `next_start` (the start of the next object): the separator between
// them is commas and white space, and an object ends with its closing brace.
std::size_t end_before(std::string_view text, std::size_t next_start) {
    std::size_t end = next_start;
    while (end > 0 && (text[end - 1] == ',' || text[end - 1] == '\n' || text[end - 1] == ' ')) --end;
    return end;
}

// The data component types the document lists: those of the pools that hold an entity it writes, so that the
// document read back lists the same ones (a type only entities left out have, or rows of no entity in the list,
// would not come back).
std::vector<std::string> written_types(const Scene& scene) {
    const ComponentStore& store = scene.component_store;
    std::vector<std::string> types = store.pool_types();
    std::vector<std::uint64_t> written;
    written.reserve(scene.entities.size());
    for (const Entity& e : scene.entities)
        if (e.persistent) written.push_back(e.id);
    if (!std::is_sorted(written.begin(), written.end())) std::sort(written.begin(), written.end());
    std::erase_if(types, [&](const std::string& type) {
        const std::span<const std::uint64_t> rows = store.entities_with(type);
        // Most often the first row is an entity written; every row is looked up only for a pool of none.
        return std::none_of(rows.begin(), rows.end(), [&](std::uint64_t id) {
            return std::binary_search(written.begin(), written.end(), id);
        });
    });
    return types;
}

}  // namespace

std::string Scene::to_json_pretty(std::size_t expected_bytes) const {
    return write_scene_text(*this, expected_bytes, {}, nullptr, true, {});
}

std::string_view SceneTextIndex::object(std::string_view text, std::size_t i) const {
    const std::size_t begin = starts_[i];
    const std::size_t end = i + 1 < starts_.size() ? end_before(text, starts_[i + 1]) : last_end_;
    return end > begin && end <= text.size() ? text.substr(begin, end - begin) : std::string_view{};
}

// Written straight to text, member by member in the order the library sorts keys: the same bytes as
// printing the whole document tree, without building it. Only the small parts (environment, data
// components, their types, the HUD canvas and the blueprint) go through a tree.
std::string write_scene_text(const Scene& scene, std::size_t expected_bytes, std::span<const std::string_view> kept,
                             SceneTextIndex* index, bool huge_pages, std::string buffer) {
    std::string text = std::move(buffer);
    text.clear();
    text.reserve(expected_bytes != 0 ? expected_bytes : 4096 + scene.entities.size() * 1024);
    if (huge_pages) advise_huge_pages(text.data(), text.capacity());
    if (index != nullptr) *index = SceneTextIndex{};
    constexpr std::size_t kIndexLimit = std::numeric_limits<std::uint32_t>::max();
    bool indexed = index != nullptr;
    detail::JsonTextWriter w(text, 2);
    w.begin_object();
    if (!scene.blueprint.empty()) {
        const json graph = detail::json_parse_bounded_or_discarded(scene.blueprint);
        if (!graph.is_discarded()) {
            w.key("blueprint");
            w.value(graph);
        }
    }
    const ComponentStore& store = scene.component_store;
    const bool any_components = !store.empty();
    if (any_components) {
        const json types = detail::types_to_json(*store.registry(), written_types(scene));
        if (!types.empty()) {
            w.key("component_types");
            w.value(types);
        }
    }
    w.key("entities");
    w.begin_array();
    std::size_t at = 0;
    for (const auto& e : scene.entities) {
        const std::size_t i = at++;
        if (!e.persistent) continue;
        w.separate();
        if (indexed) {
            indexed = text.size() < kIndexLimit;
            if (indexed) index->starts_.push_back(static_cast<std::uint32_t>(text.size()));
        }
        if (i < kept.size() && !kept[i].empty()) {
            w.verbatim(kept[i]);
            continue;
        }
        if (!any_components) {
            write_entity_json(w, e, nullptr);
            continue;
        }
        const json comps = detail::entity_components_to_json(store, e.id);
        write_entity_json(w, e, comps.empty() ? nullptr : &comps);
    }
    if (indexed) {
        indexed = text.size() < kIndexLimit;
        if (indexed) index->last_end_ = static_cast<std::uint32_t>(text.size());
    }
    if (index != nullptr && !indexed) *index = SceneTextIndex{};
    w.end_array();
    w.key("environment");
    w.value(environment_to_json(scene.environment));
    w.key("format");
    w.string("QUORSCENE2");
    if (!scene.hud_canvas.widgets.empty()) {
        const json canvas = detail::json_parse_bounded_or_discarded(scene.hud_canvas.to_json_pretty());
        if (!canvas.is_discarded()) {
            w.key("hud_canvas");
            w.value(canvas);
        }
    }
    w.key("name");
    w.string(scene.name);
    w.end_object();
    return text;
}

// The one-pass reader takes ordinary documents; anything unusual it leaves to the tree reader, so every
// text gives what reading the whole tree gives.
std::optional<Scene> Scene::from_json(std::string_view text, std::string* error, DocumentTypes types) {
    bool handed_over = false;
    auto scene = detail::read_scene_one_pass(text, error, &handed_over, types);
    if (!handed_over) return scene;
    return detail::read_scene_tree(text, error, types);
}

PrefabAsset Scene::make_prefab(std::uint64_t id) const {
    PrefabAsset prefab;
    const Entity* e = get(id);
    if (!e) return prefab;
    prefab.entity = *e;
    const json comps = detail::entity_components_to_json(component_store, id);
    if (!comps.is_null() && !comps.empty()) prefab.components = detail::json_dump_compact(comps);
    return prefab;
}

std::uint64_t Scene::stamp_prefab(const PrefabAsset& prefab, const DVec3& position) {
    Entity e = prefab.entity;
    e.id = take_next_id();
    e.parent.reset();
    e.chunk.reset();
    e.persistent = true;
    e.transform.position = position;
    clear_player_flags(e);
    detail::apply_components_text(component_store, e.id, prefab.components);
    const std::uint64_t id = e.id;
    append_entity(std::move(e));
    return id;
}

std::string Scene::serialize_entities_clipboard(const std::vector<std::uint64_t>& ids) const {
    json doc = json::object();
    json list = json::array();
    std::unordered_set<std::uint64_t> written;
    for (const auto id : ids) {
        const Entity* e = get(id);
        if (!e || !written.insert(id).second) continue;
        json obj = entity_to_json(*e);
        detail::attach_entity_components(obj, component_store, id);
        list.push_back(std::move(obj));
    }
    doc["entities"] = std::move(list);
    doc["format"] = "QUORCLIP1";
    detail::attach_component_types(doc, component_store);
    return detail::json_dump_pretty(doc);
}

std::vector<std::uint64_t> Scene::paste_entities_clipboard(std::string_view text, const DVec3& offset) {
    const json doc = detail::json_parse_bounded_or_discarded(text);
    if (!doc.is_object()) return {};
    const json* format = doc.contains("format") ? &doc.at("format") : nullptr;
    if (!format || !format->is_string() || format->get_ref<const std::string&>() != "QUORCLIP1") return {};
    if (!doc.contains("entities") || !doc.at("entities").is_array()) return {};

    std::vector<Entity> staged;
    ComponentStore::IdMap remap;
    const std::uint64_t next_id_before = next_id;
    try {
        detail::load_component_types(*component_store.registry(), doc);
        for (const auto& element : doc.at("entities")) {
            Entity e = entity_from_json(element);
            const std::uint64_t old_id = e.id;
            e.id = take_next_id();
            staged.push_back(std::move(e));
            Entity& s = staged.back();
            detail::load_entity_components(component_store, s.id, element);
            s.chunk.reset();
            s.persistent = true;
            clear_player_flags(s);
            if (old_id != kInvalidEntity) remap[old_id] = s.id;
        }
    } catch (const std::exception&) {
        // A refused paste leaves the scene as it was, its id counter included.
        for (const auto& s : staged) component_store.remove_entity(s.id);
        next_id = next_id_before;
        return {};
    }

    // Parents inside the paste point to the new copies; every other parent is dropped.
    std::unordered_map<std::uint64_t, std::size_t> staged_pos;
    for (std::size_t i = 0; i < staged.size(); ++i) staged_pos[staged[i].id] = i;
    for (auto& s : staged) {
        if (s.parent) {
            const auto it = remap.find(*s.parent);
            if (it != remap.end())
                s.parent = it->second;
            else
                s.parent.reset();
        }
    }
    // A pasted parent chain that loops back to an entity makes that entity a root.
    std::vector<bool> in_cycle(staged.size(), false);
    for (std::size_t i = 0; i < staged.size(); ++i) {
        std::unordered_set<std::size_t> visited{i};
        std::optional<std::uint64_t> cur = staged[i].parent;
        while (cur) {
            const auto it = staged_pos.find(*cur);
            if (it == staged_pos.end()) break;
            if (it->second == i) {
                in_cycle[i] = true;
                break;
            }
            if (!visited.insert(it->second).second) break;
            cur = staged[it->second].parent;
        }
    }
    std::vector<std::uint64_t> result;
    result.reserve(staged.size());
    for (std::size_t i = 0; i < staged.size(); ++i) {
        Entity& s = staged[i];
        if (in_cycle[i]) s.parent.reset();
        if (!s.parent) {
            s.transform.position.x += offset.x;
            s.transform.position.y += offset.y;
            s.transform.position.z += offset.z;
        }
        result.push_back(s.id);
        append_entity(std::move(s));
    }
    component_store.remap_entity_refs(result, remap);
    return result;
}

}  // namespace quor
