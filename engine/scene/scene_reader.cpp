#include "engine/scene/scene_reader.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/components/component_json.h"
#include "engine/core/json_scratch_tree.h"
#include "engine/core/json_util.h"
#include "engine/scene/entity_json.h"

namespace quor::detail {
namespace {

using json = nlohmann::json;

// Everything the readers do once the document is read, in the order that decides which error a bad
// document reports: the name, the environment, the component types, then the entities (read by
// `read_entities`, which answers whether the document has an entity list), their ids and data
// components (`components_of(i)`: the "components" object of entity i, or null), the HUD canvas and
// the blueprint. `doc` holds the document's members; its entity list is not looked at. `types` decides whether the
// document's component types replace registered ones.
template <class ReadEntities, class ComponentsOf>
Scene assemble(const json& doc, DocumentTypes types, ReadEntities&& read_entities, ComponentsOf&& components_of) {
    Scene scene(doc.contains("name") ? doc.at("name").get<std::string>() : std::string("QuorScene"));
    if (doc.contains("environment") && doc.at("environment").is_object())
        scene.environment = environment_from_json(doc.at("environment"));
    load_component_types(*scene.component_store.registry(), doc, types);

    std::vector<Entity> read;
    if (read_entities(read)) {
        std::uint64_t max_id = 0;
        for (const Entity& e : read) max_id = std::max(max_id, e.id);
        // Stored ids are kept; an entity without one, or repeating an earlier one, gets a fresh id
        // above every stored id, so no two entities (and their components) ever share an id. Above
        // the largest id a document keeps, the lowest id no entity holds is taken instead.
        std::unordered_set<std::uint64_t> seen;
        seen.reserve(read.size());
        std::unordered_set<std::uint64_t> taken;  // filled only when the ids run out at the top
        std::uint64_t lowest_free = 1;
        auto fresh_id = [&]() -> std::uint64_t {
            if (max_id + 1 < kMaxDocumentEntityId) return ++max_id;
            if (taken.empty())
                for (const auto& r : read) taken.insert(r.id);
            while (taken.count(lowest_free) != 0) ++lowest_free;
            taken.insert(lowest_free);
            return lowest_free;
        };
        for (std::size_t i = 0; i < read.size(); ++i) {
            Entity& e = read[i];
            if (e.id == kInvalidEntity || !seen.insert(e.id).second) {
                e.id = fresh_id();
                seen.insert(e.id);
            }
            if (const json* comps = components_of(i)) apply_entity_components_json(scene.component_store, e.id, *comps);
        }
        scene.entities = std::move(read);
        scene.next_id = max_id + 1;
    }
    scene.rebuild_index();

    if (doc.contains("hud_canvas") && doc.at("hud_canvas").is_object()) {
        if (auto canvas = HudCanvasLayout::from_json(json_dump_compact(doc.at("hud_canvas"))))
            scene.hud_canvas = std::move(*canvas);
    }
    if (doc.contains("blueprint") && doc.at("blueprint").is_object())
        scene.blueprint = json_dump_pretty(doc.at("blueprint"));
    return scene;
}

// Builds a library tree from the parser's events as json::parse does: a repeated key keeps its last value.
class TreeBuilder {
public:
    json value;

    void reset() {
        value = nullptr;
        open_.clear();
    }
    void key(const std::string& k) { key_ = k; }
    template <class V>
    void add(V&& v) {
        (void)place(std::forward<V>(v));
    }
    void begin(json::value_t kind) { open_.push_back(place(kind)); }
    void end() { open_.pop_back(); }
    std::size_t depth() const { return open_.size(); }

private:
    template <class V>
    json* place(V&& v) {
        if (open_.empty()) {
            value = json(std::forward<V>(v));
            return &value;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            auto& items = parent.get_ref<json::array_t&>();
            items.emplace_back(std::forward<V>(v));
            return &items.back();
        }
        json& slot = parent[key_];
        slot = json(std::forward<V>(v));
        return &slot;
    }

    std::vector<json*> open_;  // a parent does not grow while a child is open, so these stay valid
    std::string key_;
};

// The entity reader looks at most three levels below the entity (a part, its array, an element) and
// at the first four elements of an array.
constexpr std::size_t kEntityTreeDepth = 3;
constexpr std::size_t kEntityTreeElements = 4;

// Receives the parser's events for the whole document. Entities are read one at a time from a
// scratch tree of that entity alone (its data components, and every other member of the document, are
// kept as library trees). Anything the tree reader would treat differently stops the pass.
class OnePass {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    json members = json::object();  // the document's members but the entity list
    bool has_list = false;
    std::vector<Entity> entities;
    std::vector<json> components;  // "components" object of entity i, null when none
    bool handed_over = false;
    bool failed = false;
    std::string error;

    bool null() { return scalar([&] { tree_.null(); }, nullptr); }
    bool boolean(bool v) { return scalar([&] { tree_.boolean(v); }, v); }
    bool number_integer(number_integer_t v) { return scalar([&] { tree_.integer(v); }, v); }
    bool number_unsigned(number_unsigned_t v) { return scalar([&] { tree_.unsigned_integer(v); }, v); }
    bool number_float(number_float_t v, const string_t&) { return scalar([&] { tree_.number(v); }, v); }
    bool string(string_t& v) { return scalar([&] { tree_.string(v); }, v); }
    bool binary(binary_t&) { return hand_over(); }  // never produced by JSON text

    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool start_array(std::size_t) { return open(json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(string_t& k) {
        switch (at_) {
            case At::Members:
                if (k == "entities") {
                    if (seen_list_key_) return hand_over();  // the library keeps the last one
                    seen_list_key_ = true;
                }
                key_ = k;
                at_ = At::MemberValue;
                return true;
            case At::MemberBuild:
            case At::ComponentsBuild: builder_.key(k); return true;
            case At::EntityTree:
                if (tree_.depth() == 1 && k == "components") {
                    at_ = At::ComponentsValue;
                    return true;
                }
                tree_.key(k);
                return true;
            default: return hand_over();
        }
    }

    bool parse_error(std::size_t, const std::string&, const json::exception& ex) {
        failed = true;
        error = ex.what();
        return false;
    }

private:
    enum class At { Start, Members, MemberValue, MemberBuild, List, EntityTree, ComponentsValue, ComponentsBuild, Done };

    bool hand_over() {
        handed_over = true;
        return false;
    }

    template <class ToTree, class Value>
    bool scalar(ToTree&& to_tree, Value&& v) {
        switch (at_) {
            case At::MemberValue:
                members[key_] = std::forward<Value>(v);
                at_ = At::Members;
                return true;
            case At::MemberBuild:
            case At::ComponentsBuild: builder_.add(std::forward<Value>(v)); return true;
            case At::EntityTree: to_tree(); return true;
            case At::ComponentsValue:
                entity_components_ = nullptr;  // only an object is applied
                at_ = At::EntityTree;
                return true;
            default: return hand_over();  // a scalar root or entity element
        }
    }

    bool open(json::value_t kind) {
        const bool object = kind == json::value_t::object;
        switch (at_) {
            case At::Start:
                if (!object) return hand_over();
                at_ = At::Members;
                return true;
            case At::MemberValue:
                if (!object && key_ == "entities") {
                    has_list = true;
                    at_ = At::List;
                    return true;
                }
                builder_.reset();
                builder_.begin(kind);
                at_ = At::MemberBuild;
                return true;
            case At::ComponentsValue:
                builder_.reset();
                builder_.begin(kind);
                at_ = At::ComponentsBuild;
                return true;
            case At::MemberBuild:
            case At::ComponentsBuild: builder_.begin(kind); return true;
            case At::List:
                if (!object) return hand_over();
                tree_.clear();
                entity_components_ = nullptr;
                at_ = At::EntityTree;
                break;
            case At::EntityTree: break;
            default: return hand_over();
        }
        if (object)
            tree_.begin_object();
        else
            tree_.begin_array();
        return true;
    }

    bool close() {
        switch (at_) {
            case At::Members: at_ = At::Done; return true;
            case At::List: at_ = At::Members; return true;
            case At::MemberBuild:
                builder_.end();
                if (builder_.depth() == 0) {
                    members[key_] = std::move(builder_.value);
                    at_ = At::Members;
                }
                return true;
            case At::ComponentsBuild:
                builder_.end();
                if (builder_.depth() == 0) {
                    entity_components_ = std::move(builder_.value);
                    at_ = At::EntityTree;
                }
                return true;
            case At::EntityTree:
                tree_.end();
                if (tree_.depth() == 0) {
                    at_ = At::List;
                    return read_entity();
                }
                return true;
            default: return hand_over();
        }
    }

    bool read_entity() {
        try {
            entity_from_tree_into(tree_, entities.emplace_back());
        } catch (const json::exception&) {
            return hand_over();  // the tree reader reports it, after any earlier error of the document
        }
        if (entity_components_.is_object()) {
            components.resize(entities.size());
            components.back() = std::move(entity_components_);
        }
        return true;
    }

    At at_ = At::Start;
    JsonScratchTree tree_{kEntityTreeElements, kEntityTreeDepth};
    TreeBuilder builder_;
    json entity_components_;
    std::string key_;
    bool seen_list_key_ = false;
};

}  // namespace

std::optional<Scene> read_scene_one_pass(std::string_view text, std::string* error, bool* handed_over,
                                         DocumentTypes types) {
    if (handed_over) *handed_over = false;
    try {
        json_check_depth(text);
        OnePass pass;
        json::sax_parse(text.begin(), text.end(), &pass);
        if (pass.handed_over) {
            if (handed_over) *handed_over = true;
            return std::nullopt;
        }
        if (pass.failed) {
            if (error) *error = std::move(pass.error);
            return std::nullopt;
        }
        return assemble(
            pass.members, types,
            [&](std::vector<Entity>& read) {
                read = std::move(pass.entities);
                return pass.has_list;
            },
            [&](std::size_t i) -> const json* {
                return i < pass.components.size() && pass.components[i].is_object() ? &pass.components[i] : nullptr;
            });
    } catch (const json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<Scene> read_scene_tree(std::string_view text, std::string* error, DocumentTypes types) {
    try {
        const json doc = json_parse_bounded(text);
        if (!doc.is_object()) (void)doc.at("name");  // raises the library's type error
        const json* list = doc.contains("entities") && doc.at("entities").is_array() ? &doc.at("entities") : nullptr;
        return assemble(
            doc, types,
            [&](std::vector<Entity>& read) {
                if (!list) return false;
                read.reserve(list->size());
                for (const auto& element : *list) entity_from_json_into(element, read.emplace_back());
                return true;
            },
            [&](std::size_t i) -> const json* {
                const json& element = list->at(i);
                if (!element.is_object()) return nullptr;
                const auto it = element.find("components");
                return it != element.end() && it->is_object() ? &*it : nullptr;
            });
    } catch (const json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace quor::detail
