/*
 * Converts one saved game to and from its JSON text and reduces slot names to a restricted
 * character set. Writing and reading both pass the slot name through the same cleaning, so a
 * payload read here carries a name fit for a file stem. Reading checks the format marker first,
 * then fills a fresh payload field by field with fallbacks for absent keys. Failures of the JSON
 * library come back as an empty result with its message.
 */
#include "engine/gameplay/save_slot_payload.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/gameplay/document_fields.h"
#include "engine/core/text_util.h"

namespace quor {

namespace doc = detail::doc;
using nlohmann::json;

namespace {
constexpr const char* kFormatError = "Invalid save slot format (expected QUORSAVE1)";
// Counts characters kept, not characters read, so dropped ones do not use up the limit.
constexpr std::size_t kMaxSlotNameLength = 40;
}

// Cleaning a cleaned name changes nothing, which lets callers apply it repeatedly. For example "
// My  Save!" becomes "my_save": the leading space, the second inner space and the "!" are dropped.
// Dots and slashes are dropped as well, so the result cannot name another folder.
std::string sanitize_save_slot_name(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if (out.size() >= kMaxSlotNameLength) break;
        if (detail::ascii_alpha(c) || detail::ascii_digit(c)) {
            out.push_back(detail::ascii_lower(c));
        } else if (c == '-' || c == '_') {
            // Underscores typed by the user are kept even when repeated; just those made from
            // spaces are merged with a preceding one.
            out.push_back(c);
        } else if (c == ' ' && !out.empty() && out.back() != '_') {
            out.push_back('_');
        }
    }
    return out.empty() ? std::string("quicksave") : out;
}

std::string SaveSlotPayload::to_json_pretty() const {
    // The second arguments of doc::num repeat the member defaults and the fallbacks in from_json;
    // keep the three in step when changing one.
    const json camera = {
        {"distance", doc::num(camera_distance, 18.0f)},
        {"pitch", doc::num(camera_pitch, 0.36f)},
        {"target", doc::vec3(camera_target)},
        {"yaw", doc::num(camera_yaw, 0.55f)},
    };
    // The embedded documents are written as JSON strings, not nested objects, so a malformed one
    // does not prevent the slot itself from being parsed.
    const json root = {
        {"achievements_json", achievements_json},
        {"camera", camera},
        {"combo_best", combo_best},
        {"combo_score", combo_score},
        {"elapsed_sec", doc::num(elapsed_sec)},
        {"format", "QUORSAVE1"},
        {"health_hp", doc::num(health_hp, 100.0f)},
        {"health_shield", doc::num(health_shield, 100.0f)},
        {"inventory_json", inventory_json},
        {"mission_score", mission_score},
        {"quests_json", quests_json},
        {"saved_unix_sec", saved_unix_sec},
        {"scene_json", scene_json},
        {"scene_name", scene_name},
        {"slot_name", sanitize_save_slot_name(slot_name)},
        {"template_id", template_id},
        {"weather_cycle_sec", doc::num(weather_cycle_sec)},
        {"weather_director_enabled", weather_director_enabled},
    };
    return detail::json_dump_pretty(root);
}

std::optional<SaveSlotPayload> SaveSlotPayload::from_json(std::string_view text, std::string* error) {
    try {
        const json root = detail::json_parse_bounded(text);
        const auto fmt = root.is_object() ? root.find("format") : root.end();
        // The order of tests matters: the type is checked before get, so a missing or non-string
        // format yields the fixed message instead of a library exception.
        if (!root.is_object() || fmt == root.end() || !fmt->is_string() || fmt->get<std::string>() != "QUORSAVE1") {
            if (error) *error = kFormatError;
            return std::nullopt;
        }
        SaveSlotPayload p;
        p.achievements_json = doc::text(root, "achievements_json", "");
        p.combo_best = doc::u32(root, "combo_best", 0);
        p.combo_score = doc::u32(root, "combo_score", 0);
        p.elapsed_sec = doc::number(root, "elapsed_sec", 0.0);
        p.health_hp = doc::f32(root, "health_hp", 100.0f);
        p.health_shield = doc::f32(root, "health_shield", 100.0f);
        p.inventory_json = doc::text(root, "inventory_json", "");
        p.mission_score = doc::u32(root, "mission_score", 0);
        p.quests_json = doc::text(root, "quests_json", "");
        p.saved_unix_sec = doc::i64(root, "saved_unix_sec", 0);
        p.scene_json = doc::text(root, "scene_json", "");
        p.scene_name = doc::text(root, "scene_name", "");
        p.slot_name = sanitize_save_slot_name(doc::text(root, "slot_name", "quicksave"));
        // Kept in its low 8 bits; a negative id reads 0.
        const std::int64_t tmpl = doc::i64(root, "template_id", 0);
        // An id of 258 therefore loads as 2.
        p.template_id = tmpl < 0 ? 0 : static_cast<std::uint8_t>(tmpl & 0xFF);
        p.weather_cycle_sec = doc::f32(root, "weather_cycle_sec", 0.0f);
        p.weather_director_enabled = doc::boolean(root, "weather_director_enabled", false);
        // The camera is optional: when it is absent or not an object, the payload keeps its member
        // defaults.
        if (const auto cam = root.find("camera"); cam != root.end() && cam->is_object()) {
            // An array of another length leaves the target at its default, but a string or null
            // among three elements makes get throw and fails the whole load.
            if (const auto t = cam->find("target"); t != cam->end() && t->is_array() && t->size() == 3)
                p.camera_target = {(*t)[0].get<double>(), (*t)[1].get<double>(), (*t)[2].get<double>()};
            p.camera_distance = doc::f32(*cam, "distance", 18.0f);
            p.camera_yaw = doc::f32(*cam, "yaw", 0.55f);
            p.camera_pitch = doc::f32(*cam, "pitch", 0.36f);
        }
        return p;
    } catch (const json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace quor
