// QUORBP1: the saved form of a blueprint graph. Run-time fields and id counters are not written.
#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/gameplay/blueprint.h"
#include "engine/gameplay/document_fields.h"

namespace quor {

namespace doc = detail::doc;
using nlohmann::json;

// Cooldowns, glows and pending delays are left out, so a reloaded graph starts with open gates and
// nothing waiting.
std::string BlueprintGraph::to_json_pretty() const {
    json node_list = json::array();
    for (const auto& n : nodes) {
        node_list.push_back({
            {"id", n.id},
            {"kind", static_cast<int>(n.kind)},
            {"param_a", doc::num(n.param_a, 1.0f)},
            {"param_b", doc::num(n.param_b, 18.0f)},
            {"text", n.text},
            {"title", n.title},
            {"x", doc::num(n.x, 40.0f)},
            {"y", doc::num(n.y, 40.0f)},
        });
    }
    json link_list = json::array();
    for (const auto& l : links)
        link_list.push_back({{"false_branch", l.false_branch}, {"from", l.from}, {"id", l.id}, {"to", l.to}});
    json vars = json::object();
    for (const auto& [var_name, value] : variables) vars[var_name] = doc::num(value);
    json root = {
        {"enabled", enabled}, {"format", "QUORBP1"}, {"links", std::move(link_list)},
        {"name", name},       {"nodes", std::move(node_list)}, {"variables", std::move(vars)},
    };
    return detail::json_dump_pretty(root);
}

namespace {

BlueprintNode read_node(const json& e) {
    // The exception makes from_json return empty, so one bad node rejects the whole document.
    if (!e.is_object()) throw std::invalid_argument("node is not an object");
    BlueprintNode n;
    n.id = doc::u32(e, "id", 0);
    // Range-checked as a 64-bit number before the cast: 300 becomes OnTick here, while casting
    // first would wrap it to 44.
    const std::int64_t kind = doc::i64(e, "kind", 0);
    n.kind = (kind >= 0 && kind < kBlueprintNodeKindCount) ? static_cast<BlueprintNodeKind>(kind)
                                                           : BlueprintNodeKind::OnTick;
    // Needs the kind to be set already, since its label is the default title.
    n.title = doc::text(e, "title", blueprint_node_label(n.kind));
    n.x = doc::f32(e, "x", 40.0f);
    n.y = doc::f32(e, "y", 40.0f);
    n.param_a = doc::f32(e, "param_a", 1.0f);
    n.param_b = doc::f32(e, "param_b", 18.0f);
    n.text = doc::text(e, "text", "");
    return n;
}

std::optional<BlueprintGraph> read_graph(std::string_view text) {
    const json root = detail::json_parse_bounded(text);
    // "nodes" is the only required key; the format mark is not examined.
    if (!root.is_object() || !root.contains("nodes")) return std::nullopt;

    BlueprintGraph g;
    g.name = doc::text(root, "name", "Loaded Blueprint");
    g.enabled = doc::boolean(root, "enabled", true);

    // Anything but an object here means no variables, and entries that are not numbers are skipped
    // without rejecting the document.
    if (const auto it = root.find("variables"); it != root.end() && it->is_object()) {
        for (const auto& [var_name, value] : it->items())
            // Direct insert: the document may hold a variable named "" (a Get Variable node with
            // empty text reads it), which set_variable would drop.
            if (value.is_number()) g.variables[var_name] = doc::to_f32(value.get<double>());
    }

    const json& node_src = root.at("nodes");
    // A lone number or string would be iterated as one element by the loop below, so it is refused
    // first. Null is accepted and gives a graph without nodes.
    if (!node_src.is_array() && !node_src.is_object() && !node_src.is_null()) return std::nullopt;
    std::uint64_t max_node_id = 0;
    bool any_node = false;
    for (const auto& e : node_src) {  // arrays give elements, objects member values, null nothing
        g.nodes.push_back(read_node(e));
        max_node_id = std::max<std::uint64_t>(max_node_id, g.nodes.back().id);
        any_node = true;
    }
    // The counter is not stored, so it is derived: ids 2 and 7 give 8. In 64 bits an id of
    // 4294967295 gives a value that add_node refuses rather than 0.
    g.next_node_id = any_node ? max_node_id + 1 : 1;

    std::uint64_t max_link_id = 0;
    bool any_link = false;
    if (const auto it = root.find("links"); it != root.end() && it->is_array()) {
        for (const auto& e : *it) {
            // Stricter than for the list itself: a missing or non-array "links" just means no
            // links, but one element that is not an object rejects the document.
            if (!e.is_object()) return std::nullopt;
            BlueprintLink l;
            l.id = doc::u32(e, "id", 0);
            // The ends are not matched against the nodes; a link to an unknown id is kept, and a
            // walk ends there.
            l.from = doc::u32(e, "from", 0);
            l.to = doc::u32(e, "to", 0);
            l.false_branch = doc::boolean(e, "false_branch", false);
            g.links.push_back(l);
            max_link_id = std::max<std::uint64_t>(max_link_id, l.id);
            any_link = true;
        }
    }
    g.next_link_id = any_link ? max_link_id + 1 : 1;
    return g;
}

}  // namespace

std::optional<BlueprintGraph> BlueprintGraph::from_json(std::string_view text) {
    // Reading fills a local graph, so a failure halfway leaves nothing behind, and parse errors
    // end up as an empty result too.
    try {
        return read_graph(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace quor
