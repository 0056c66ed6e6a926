/*
 * Converts conversation trees to and from QUORDLG1 JSON, builds two ready-made trees from constant
 * tables, and plays one tree at a time. Loading goes through read_tree, whose empty answers and
 * exceptions both come out of from_json as an empty result. The runner remembers its place as a
 * node id, not a pointer, and looks it up again with find_node on each call. A host calls start,
 * shows current_node, then passes button indexes to choose until the result says ended.
 */
#include "engine/gameplay/dialogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/gameplay/document_fields.h"

namespace quor {

namespace doc = detail::doc;
using nlohmann::json;

// Scans in order, so of two nodes with the same id the later one is never found. The pointer
// refers into nodes and dies when that vector is changed or the tree is replaced.
const DialogueNode* DialogueTree::find_node(std::string_view node_id) const {
    for (const auto& n : nodes)
        if (n.id == node_id) return &n;
    return nullptr;
}

std::string DialogueTree::to_json_pretty() const {
    // Made an array explicitly, because a default json value is null and a tree without nodes
    // would then be written as null instead of [].
    json node_list = json::array();
    for (const auto& n : nodes) {
        json choices = json::array();
        for (const auto& c : n.choices) {
            // A braced list whose entries are all pairs starting with a string becomes a JSON
            // object, so each choice is appended as one object with six keys.
            choices.push_back({
                {"clear_wanted", c.clear_wanted},
                {"label_en", c.label_en},
                {"label_tr", c.label_tr},
                {"next", c.next},
                {"repair_vehicle", c.repair_vehicle},
                {"score_reward", c.score_reward},
            });
        }
        node_list.push_back({
            {"choices", std::move(choices)},
            {"id", n.id},
            {"speaker", n.speaker},
            {"text_en", n.text_en},
            {"text_tr", n.text_tr},
        });
    }
    const json root = {{"format", "QUORDLG1"}, {"id", id}, {"nodes", std::move(node_list)}, {"title", title}};
    return detail::json_dump_pretty(root);
}

namespace {

// The field readers find no key in a value that is not an object and would answer their defaults,
// so without this check an entry such as 5 would load as a node with speaker "NPC". The exception
// ends in from_json.
void require_object(const json& j) {
    if (!j.is_object()) throw std::invalid_argument("not an object");
}

// A missing field takes its default, while a field of the wrong type throws and rejects the whole
// document, not just the node it sits in.
std::optional<DialogueTree> read_tree(std::string_view text) {
    const json root = detail::json_parse_bounded(text);
    if (!root.is_object() || !root.contains("nodes")) return std::nullopt;
    DialogueTree tree;
    tree.id = doc::text(root, "id", "custom");
    tree.title = doc::text(root, "title", "Dialogue");
    const json& src = root.at("nodes");
    // Iterating null visits nothing, so "nodes": null gives an empty tree. For an object the loop
    // visits the values and ignores the keys; ids still come from each node's own "id" field.
    if (!src.is_array() && !src.is_object() && !src.is_null()) return std::nullopt;
    for (const auto& e : src) {
        require_object(e);
        DialogueNode n;
        n.id = doc::text(e, "id", "");
        n.speaker = doc::text(e, "speaker", "NPC");
        n.text_en = doc::text(e, "text_en", "");
        // Falls back to the English text just read, so text_en has to be read first. A node with
        // only "text_en": "Hi" shows "Hi" in both languages; the choice labels below work the same
        // way.
        n.text_tr = doc::text(e, "text_tr", n.text_en);
        // Choices that are missing or not an array leave the node without buttons and do not
        // reject the document, unlike a wrong-typed text field.
        if (const auto it = e.find("choices"); it != e.end() && it->is_array()) {
            for (const auto& ce : *it) {
                require_object(ce);
                DialogueChoice c;
                c.label_en = doc::text(ce, "label_en", "Continue");
                c.label_tr = doc::text(ce, "label_tr", c.label_en);
                c.next = doc::text(ce, "next", "");
                c.score_reward = doc::i32(ce, "score_reward", 0);
                c.clear_wanted = doc::boolean(ce, "clear_wanted", false);
                c.repair_vehicle = doc::boolean(ce, "repair_vehicle", false);
                n.choices.push_back(std::move(c));
            }
        }
        tree.nodes.push_back(std::move(n));
    }
    return tree;
}

}  // namespace

// Type errors from the field readers and the invalid_argument from require_object both land in
// this catch. The caller learns that the text was refused, but not why.
std::optional<DialogueTree> DialogueTree::from_json(std::string_view text) {
    try {
        return read_tree(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// ---- Built-in trees ----

namespace {

// One choice in a flat table; node holds the id of the node that owns it, and build_tree does the
// joining. Plain pointers and numbers let the tables be constexpr.
struct ChoiceRow {
    const char* node;
    const char* label_en;
    const char* label_tr;
    const char* next;
    std::int32_t score_reward;
    bool clear_wanted;
    bool repair_vehicle;
};

struct NodeRow {
    const char* id;
    const char* text_en;
    const char* text_tr;
};

// Joins the two tables by node id; the array references let the compiler deduce both lengths.
// Choices keep their table order, which is also the index that choose expects. For the fixer
// tables, "intro" collects three choices and "contract" and "tuneup" one each. A choice row whose
// node matches no node row is dropped silently. One speaker serves the whole tree.
template <std::size_t N, std::size_t M>
DialogueTree build_tree(const char* id, const char* title, const char* speaker, const NodeRow (&node_rows)[N],
                        const ChoiceRow (&choice_rows)[M]) {
    DialogueTree tree;
    tree.id = id;
    tree.title = title;
    for (const auto& nr : node_rows) {
        // Positional initialisation, so the values must follow the member order of DialogueNode:
        // id, speaker, English text, Turkish text, choices.
        DialogueNode n{nr.id, speaker, nr.text_en, nr.text_tr, {}};
        for (const auto& cr : choice_rows)
            if (std::string_view(cr.node) == nr.id)
                n.choices.push_back({cr.label_en, cr.label_tr, cr.next, cr.score_reward, cr.clear_wanted,
                                     cr.repair_vehicle});
        tree.nodes.push_back(std::move(n));
    }
    return tree;
}

constexpr NodeRow kFixerNodes[] = {
    {"intro",
     "Welcome to QuorCity. Interceptors are sweeping Midtown — need a clean getaway tune-up or a high-stakes run?",
     "QuorCity'ye hoş geldin. Polis araçları Midtown'u tarıyor — araç bakımı mı istersin yoksa yüksek ödüllü bir "
     "görev mi?"},
    {"contract",
     "Deal locked! Hit the Neon Ramp at full boost and test your Bullet Cannon (V) on the destructible barriers.",
     "Anlaştık! Neon Rampaya tam nitroyla gir ve kırılabilir bariyerlerde Bullet topunu (V) dene."},
    {"tuneup", "Chassis welded to 100% and patrol heat wiped clean. Watch the wet harbor turns.",
     "Şasi %100 onarıldı ve polis takibi sıfırlandı. Islak liman virajlarına dikkat et."},
};

// Each next must be an id from kFixerNodes or empty, since any other value ends the dialogue. The
// +500 in the first row's labels is plain text; what is paid comes from score_reward, so edit them
// together.
constexpr ChoiceRow kFixerChoices[] = {
    {"intro", "Take the Harbor Stunt Contract (+500 Score)", "Liman Akrobasi Görevini Al (+500 Skor)", "contract",
     500, false, false},
    {"intro", "Scramble Police Radar & Repair Car (100%)", "Polis Radarını Temizle & Aracı Onar (%100)", "tuneup",
     100, true, true},
    {"intro", "Later, Vega.", "Sonra görüşürüz, Vega.", "", 0, false, false},
    {"contract", "Let's roll!", "Yola çıkalım!", "", 0, false, false},
    {"tuneup", "Thanks, Vega.", "Teşekkürler, Vega.", "", 0, false, false},
};

constexpr NodeRow kCoachNodes[] = {
    {"intro", "The stadium is packed and the VAR lines are calibrated. How should we approach the second half?",
     "Stadyum tıklım tıklım ve VAR çizgileri hazır. İkinci yarıya hangi taktikle çıkalım?"},
    {"confirm", "Wingers pushed high! Watch the 3D Pass Arrows and Instant Replay when we break through.",
     "Kanatlar ileri çıktı! Savunmayı deldiğimizde 3B Pas Oklarını ve Anlık Tekrarı izle."},
};

// The possession row pays its 150 and ends the talk at once because its next is empty; only the
// attack row leads on to "confirm".
constexpr ChoiceRow kCoachChoices[] = {
    {"intro", "High-Press 4-3-3 Attack (+250 Tactical Bonus)", "Yüksek Pres 4-3-3 Hücum (+250 Taktik Bonusu)",
     "confirm", 250, false, false},
    {"intro", "Keep Ball Possession & Inspect xG Heatmap", "Topa Sahip Ol & xG Isı Haritasını İncele", "", 150, false,
     false},
    {"confirm", "Kickoff!", "Santra!", "", 0, false, false},
};

}  // namespace

DialogueTree DialogueTree::quorcity_fixer_vega() {
    return build_tree("quorcity_fixer", "Fixer Vega — Harbor Syndicate", "Fixer Vega", kFixerNodes, kFixerChoices);
}

DialogueTree DialogueTree::jov_coach_briefing() {
    return build_tree("jov_coach", "JOV 2027 Tactical Coach", "Head Coach", kCoachNodes, kCoachChoices);
}

// ---- Runner ----

void DialogueRunner::start(DialogueTree new_tree, std::string_view start_id) {
    // The old tree is replaced before anything is checked, even when the new one is empty.
    // start_id is read after this move, so it must not view text that belongs to the old tree.
    tree = std::move(new_tree);
    if (tree.nodes.empty()) {
        active = false;
        return;
    }
    // An unknown start id falls back to the first node. The id is copied, so the runner does not
    // depend on the caller's buffer.
    current_id = tree.find_node(start_id) ? std::string(start_id) : tree.nodes.front().id;
    active = true;
}

const DialogueNode* DialogueRunner::current_node() const { return active ? tree.find_node(current_id) : nullptr; }

// Plays one button press. In the fixer tree, choose(0) at "intro" returns 500 points and moves to
// "contract"; choose(0) there returns 0 points with ended set, and the runner goes inactive.
DialogueChoiceResult DialogueRunner::choose(std::size_t index) {
    DialogueChoiceResult result;
    // Returns result as it stands at the time of the call. The early exits therefore carry no
    // reward, while the exit after the fields are filled still pays for the final choice.
    const auto end = [&] {
        active = false;
        current_id.clear();
        result.ended = true;
        return result;
    };
    if (!active) return end();
    const DialogueNode* node = tree.find_node(current_id);
    if (!node || index >= node->choices.size()) return end();
    const DialogueChoice& c = node->choices[index];
    result.score_reward = c.score_reward;
    result.clear_wanted = c.clear_wanted;
    result.repair_vehicle = c.repair_vehicle;
    // The reported label is the English one, whichever language the host displayed.
    result.label = c.label_en;
    // A next that names no node ends the dialogue just as an empty one does, so current_id is only
    // ever moved to a node that exists.
    if (c.next.empty() || !tree.find_node(c.next)) return end();
    current_id = c.next;
    return result;
}

void DialogueRunner::close() {
    active = false;
    current_id.clear();
}

}  // namespace quor
