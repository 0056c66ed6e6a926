/*
 * Builds the list of choreographies from the web editor's TypeScript source, or from a built-in
 * table when that yields nothing. The source is scanned as text, not parsed as a language: brace
 * matching cuts out one object per definition, and plain searches inside that object fill the
 * entry. Loading from a root folder tries the file first and falls back to the table, so the
 * catalogue holds entries either way. Lookups and counts then work on the public entry list as it
 * stands.
 */
#include "jov/lab/choreo_catalog.h"

#include <algorithm>

#include "engine/core/text_util.h"
#include "jov/lab/source_files.h"
#include "jov/lab/source_text_scan.h"

namespace quor::jov {
namespace {

using source_scan::skip_blanks;
constexpr std::size_t kChoreoNpos = std::string_view::npos;

// Catalogue files are outside input: a definitions file larger than this is not read.
constexpr std::uintmax_t kChoreoDefinitionsMaxBytes = 32u * 1024u * 1024u;

// Index of the "}" matching the "{" at `open`, counting braces outside strings and line comments.
std::size_t choreo_matching_brace(std::string_view text, std::size_t open) {
    // `open` has to point at a "{", so that the depth starts at 1 and returns to 0 at its partner.
    // Text that ends first gives kChoreoNpos, which callers treat as no definition.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            for (++i; i < text.size() && text[i] != c; ++i) {
                // Steps over the escaped byte, so the quote in 'it\'s' does not end the string
                // early.
                if (text[i] == '\\') ++i;
            }
            if (i >= text.size()) return kChoreoNpos;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == kChoreoNpos) return kChoreoNpos;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth == 0) return i;
        }
    }
    return kChoreoNpos;
}

// Bytes of an unquoted key. build_editor_route uses the same set for ids and adds "-".
bool choreo_key_byte(char c) { return detail::ascii_alpha(c) || detail::ascii_digit(c) || c == '_'; }

bool choreo_contains(std::string_view text, std::string_view what) { return text.find(what) != kChoreoNpos; }

// Searches the whole definition, nested objects included, for fixed spellings. The kind and ball
// tests expect exactly one space after the colon; a definition without a matching type text
// becomes a "scene".
JovChoreoCatalogEntry choreo_entry_from_definition(std::string id, std::string_view def) {
    JovChoreoCatalogEntry e;
    e.id = std::move(id);
    e.kind = choreo_contains(def, "type: 'anim'") || choreo_contains(def, "type: \"anim\"") ? "anim" : "scene";
    e.has_retime = choreo_contains(def, "retime:");
    e.uses_ball = choreo_contains(def, "element: 'ball'") || choreo_contains(def, "element: \"ball\"");
    // Collects quoted "name:" values in source order, at most 24. Empty names are dropped, and an
    // unquoted value is passed over by resuming right behind the colon.
    for (std::size_t at = def.find("name:"); at != kChoreoNpos; at = def.find("name:", at)) {
        std::size_t p = skip_blanks(def, at + 5);
        at += 5;
        if (p < def.size() && (def[p] == '\'' || def[p] == '"')) {
            const std::size_t close = def.find(def[p], p + 1);
            if (close == kChoreoNpos) break;
            if (close > p + 1 && e.phases.size() < 24) e.phases.emplace_back(def.substr(p + 1, close - p - 1));
            at = close + 1;
        }
    }
    // Adds up the step lengths: "seconds: 0.4" and "seconds: 1.1" give 1.5. Values outside 0 to 60
    // (both ends excluded) are ignored, and a sum of zero becomes 0.8, so the duration stays above
    // zero.
    double sum = 0.0;
    for (std::size_t at = def.find("seconds:"); at != kChoreoNpos; at = def.find("seconds:", at + 8)) {
        const std::size_t p = skip_blanks(def, at + 8);
        // substr throws when its start lies past the end, hence the std::min.
        const auto value = source_scan::read_number_prefix(def.substr(std::min(p, def.size()), 16));
        if (value && *value > 0.0 && *value < 60.0) sum += *value;
    }
    e.duration_s = sum > 0.0 ? static_cast<float>(sum) : 0.8f;
    // Counts the "bones:" keys, not the bones listed under them.
    for (std::size_t at = def.find("bones:"); at != kChoreoNpos; at = def.find("bones:", at + 6)) ++e.bones_count;
    return e;
}

struct ChoreoBuiltinRow {
    const char* id;
    const char* kind;
    std::initializer_list<const char*> phases;
    float duration;
    int bones;
    bool retime;
    bool ball;
};

}  // namespace

// A new catalogue starts with the built-in entries, so it can be used before any load.
JovChoreoCatalog::JovChoreoCatalog() { load_builtin_fallback(); }

void JovChoreoCatalog::load_builtin_fallback() {
    // Static storage also keeps the arrays behind the `phases` lists alive; an initializer_list
    // only points at its elements.
    static const ChoreoBuiltinRow kBuiltins[] = {
        {"ball_place_freekick", "scene", {"carry_to_spot", "place_on_turf", "step_back_measure"}, 2.95f, 0, true, false},
        {"goal_celebration_knee_slide", "scene", {"sprint_corner", "knee_slide", "fist_pump"}, 3.1f, 0, true, false},
        {"penalty_runup_ritual", "scene", {"breath_focus", "curved_approach", "strike_contact"}, 2.8f, 0, true, true},
        {"corner_flag_setup", "scene", {"place_corner_ball", "backpedal_signal"}, 1.95f, 0, false, false},
        {"pose_strike_windup", "anim", {"hazirlanma"}, 0.35f, 18, false, false},
        {"pose_strike_swing", "anim", {"vurus"}, 0.48f, 24, false, false},
        {"pose_strike_recover", "anim", {"toparlanma"}, 0.55f, 10, false, false},
        {"pose_receive", "anim", {"karsilama"}, 0.45f, 14, false, false},
        {"pose_receive_foot", "anim", {"ayakla_kontrol"}, 0.24f, 21, false, false},
        {"pose_dribble_laces", "anim", {"ayak_ustu"}, 0.22f, 16, false, false},
        {"pose_dribble_inside", "anim", {"ic_yuzey"}, 0.24f, 19, false, false},
        {"pose_dribble_outside", "anim", {"dis_yuzey"}, 0.24f, 18, false, false},
    };
    entries.clear();
    for (const auto& b : kBuiltins) {
        JovChoreoCatalogEntry e;
        e.id = b.id;
        e.kind = b.kind;
        for (const char* phase : b.phases) e.phases.emplace_back(phase);
        e.duration_s = b.duration;
        e.bones_count = b.bones;
        e.has_retime = b.retime;
        e.uses_ball = b.ball;
        entries.push_back(std::move(e));
    }
    loaded_from_disk = false;
}

// Gathers definitions into a separate list and swaps it in at the end, so a return of 0 leaves the
// current entries as they were. loaded_from_disk is not touched here; load_from_quorjov_root sets
// it.
std::size_t JovChoreoCatalog::parse_ts_definitions(std::string_view text) {
    const std::size_t defs = text.find("CHOREO_DEFS");
    if (defs == kChoreoNpos) return 0;
    // Looking for "=" before "{" skips a type annotation between the name and the object, even one
    // that has braces of its own.
    const std::size_t eq = text.find('=', defs);
    if (eq == kChoreoNpos) return 0;
    const std::size_t open = text.find('{', eq);
    if (open == kChoreoNpos) return 0;
    const std::size_t close = choreo_matching_brace(text, open);
    if (close == kChoreoNpos) return 0;

    std::vector<JovChoreoCatalogEntry> read;
    std::size_t i = open + 1;
    while (i < close) {
        const char c = text[i];
        if (source_scan::is_blank(c) || c == ',') {
            ++i;
            continue;
        }
        // Line comments between definitions are skipped whole, so words in them are not taken for
        // keys. Any other slash is passed as a single byte.
        if (c == '/') {
            if (i + 1 < text.size() && text[i + 1] == '/') {
                const std::size_t nl = text.find('\n', i);
                i = nl == kChoreoNpos ? text.size() : nl + 1;
            } else {
                ++i;
            }
            continue;
        }
        std::string key;
        if (c == '\'' || c == '"') {
            const std::size_t end = text.find(c, i + 1);
            if (end == kChoreoNpos) break;
            key = std::string(text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < text.size() && choreo_key_byte(text[end])) ++end;
            key = std::string(text.substr(i, end - i));
            i = end;
        }
        // No key starts at this byte; stepping over it keeps the loop moving.
        if (key.empty()) {
            ++i;
            continue;
        }
        i = skip_blanks(text, i);
        if (i >= text.size() || text[i] != ':') {
            ++i;
            continue;
        }
        i = skip_blanks(text, i + 1);
        if (i >= text.size()) break;
        // Only a key with an object as its value becomes an entry. For other values the scan goes
        // on one byte further.
        if (text[i] != '{') {
            ++i;
            continue;
        }
        const std::size_t end = choreo_matching_brace(text, i);
        if (end == kChoreoNpos) break;
        // The slice includes both braces. Resuming behind the closing one keeps nested keys such
        // as phase objects from becoming entries themselves.
        read.push_back(choreo_entry_from_definition(std::move(key), text.substr(i, end - i + 1)));
        i = end + 1;
    }
    if (read.empty()) return 0;
    entries = std::move(read);
    return entries.size();
}

std::size_t JovChoreoCatalog::load_from_quorjov_root(const std::filesystem::path& root) {
    const auto text = read_source_file(root / "client" / "src" / "choreoEditor" / "definitions.ts", 0,
                                       kChoreoDefinitionsMaxBytes);
    if (text) {
        const std::size_t n = parse_ts_definitions(*text);
        if (n > 0) {
            loaded_from_disk = true;
            return n;
        }
    }
    // Reached when the file could not be read or held no definition. Entries from an earlier load
    // are replaced by the built-in ones, and the result is their count.
    load_builtin_fallback();
    return entries.size();
}

std::size_t JovChoreoCatalog::scene_count() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const JovChoreoCatalogEntry& e) { return e.kind == "scene"; }));
}

std::size_t JovChoreoCatalog::anim_pose_count() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const JovChoreoCatalogEntry& e) { return e.kind == "anim"; }));
}

// Gives the first match when ids repeat. The pointer goes into `entries`, so it must not be kept
// across a reload or any other change to that list.
const JovChoreoCatalogEntry* JovChoreoCatalog::find(std::string_view id) const {
    for (const auto& e : entries) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

std::string JovChoreoCatalog::build_editor_route(std::string_view id) {
    // Letters, digits, "_" and "-" need no escaping in a URL, so an accepted id is appended as it
    // is. An id such as "a b" gives the page without a query.
    const bool plain = !id.empty() && id.size() <= 80 &&
                       std::all_of(id.begin(), id.end(), [](char c) { return choreo_key_byte(c) || c == '-'; });
    return plain ? "choreoedit.html?choreo=" + std::string(id) : std::string("choreoedit.html");
}

}  // namespace quor::jov
