/*
 * Holds the lab's fixed catalogues and the pure calculations on them: desk fit, lineup order, name
 * key and fingerprint, morale band and money locale. The two catalogues are built on first use and
 * then only read, so callers may keep references to their rows. The other results depend on the
 * arguments alone. The fingerprint is built on the name key, so a change to the folding or spacing
 * rules also changes fingerprints.
 */
#include "jov/rules/club/facility_decor_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "jov/rules/common/fnv1a.h"

namespace quor::jov {

// Hands out the same array that `nearest_facility_floor_y` searches, so a floor it returns equals
// an entry here exactly.
const std::array<double, 4>& facility_floor_elevations() { return kFacilityFloorElevations; }

// The lambda runs once, on the first call. Row order matters: the director falls back to the first
// row for an unknown id.
const std::vector<FacilityDeskAccessorySpec>& all_facility_desk_accessories() {
    static const std::vector<FacilityDeskAccessorySpec> table = [] {
        struct Row {
            const char* id;
            int price;
            double w, d;
            std::vector<std::string> categories;
        };
        // Prices have to stay within the 30 to 20000 declared for the group's `accessoryPriceEur`;
        // the water bottle sits right on the lower limit.
        const Row rows[] = {
            {"laptop", 950, 0.58, 0.42, {"general", "executive", "media", "finance"}},
            {"company-phone", 600, 0.24, 0.16, {"general", "executive", "media", "finance"}},
            {"headset", 220, 0.34, 0.28, {"general", "media"}},
            {"football", 90, 0.34, 0.34, {"general", "executive", "meeting"}},
            {"club-flag", 140, 0.32, 0.22, {"general", "executive", "media", "meeting"}},
            {"national-flag", 140, 0.32, 0.22, {"general", "executive", "meeting"}},
            {"mini-pc-monitor", 1250, 0.78, 0.48, {"general", "finance", "media"}},
            {"tablet", 650, 0.32, 0.24, {"general", "executive", "media", "meeting"}},
            {"calculator", 65, 0.22, 0.18, {"general", "finance", "executive"}},
            {"coffee-water-cup", 45, 0.16, 0.16, {"general", "executive", "media", "finance", "meeting"}},
            {"water-bottle", 30, 0.14, 0.14, {"general", "media", "meeting"}},
            {"professional-dual-monitor", 2800, 1.48, 0.62, {"media"}},
            {"luxury-executive-computer", 4800, 1.34, 0.66, {"executive"}},
        };
        std::vector<FacilityDeskAccessorySpec> out;
        // Two further strings are derived from the id, "facility-desk-laptop" and
        // "decor-desk-laptop" for the laptop, so renaming an id changes them as well.
        for (const Row& r : rows)
            out.push_back({r.id, std::string("facility-desk-") + r.id, std::string("decor-desk-") + r.id, r.price, r.w,
                           r.d, r.categories});
        return out;
    }();
    return table;
}

// The first row is the director's fallback here too. The 7.76 in the last two rows repeats the
// third entry of `kFacilityFloorElevations` and has to follow it if that height changes.
const std::vector<FacilityDeskSurfaceSpec>& all_facility_desk_surfaces() {
    static const std::vector<FacilityDeskSurfaceSpec> table = {
        {"owner-executive-desk", "owner-office", -39.15, 0.0, 0.0, 0.825, 3.5, 1.02, {"general", "executive"}},
        {"owner-lounge-north", "owner-office", -35.45, 2.55, 0.0, 0.805, 1.42, 0.56, {"general", "meeting"}},
        {"owner-lounge-south", "owner-office", -35.45, -2.55, 0.0, 0.805, 1.42, 0.56, {"general", "meeting"}},
        {"lobby-reception", "lobby", -17.0, 14.4, 0.0, 1.325, 4.2, 0.5, {"general"}},
        {"player-room-desk", "player-room", -9.0, 13.75, 0.0, 0.825, 1.45, 0.58, {"general"}},
        {"tactics-meeting-table", "tactics-meeting", 12.0, 10.3, 0.0, 0.825, 6.15, 0.82, {"general", "meeting"}},
        {"cafeteria-break-table", "cafeteria", 26.0, -7.2, 0.0, 0.805, 1.72, 0.76, {"general", "meeting"}},
        {"media-workstation", "press-room", 21.82, 12.5, 0.0, 0.825, 1.72, 0.72, {"media"}},
        {"finance-consultation", "second-finance-accounting", -24.55, -11.5, 7.76, 8.595, 2.9, 0.72,
         {"finance", "general"}},
        {"president-executive", "second-finance-meeting", -15.95, 11.4, 7.76, 8.65, 5.1, 0.78, {"executive"}},
    };
    return table;
}

// Needs both a footprint within the surface and one shared category. The luxury computer (1.34 by
// 0.66) is small enough for the media workstation (1.72 by 0.72), yet "executive" and "media" do
// not meet, so it is refused. Width is compared with width and depth with depth; a turned
// accessory is not tried.
bool can_place_desk_accessory_on_surface(const FacilityDeskAccessorySpec& accessory,
                                         const FacilityDeskSurfaceSpec& surface) {
    // The small margin lets a footprint equal to the surface pass despite floating-point rounding.
    if (accessory.footprint_width > surface.width + 0.000001 || accessory.footprint_depth > surface.depth + 0.000001)
        return false;
    // An empty category list means no match, not a match with everything.
    if (accessory.categories.empty() || surface.categories.empty()) return false;
    for (const std::string& a : accessory.categories)
        if (std::find(surface.categories.begin(), surface.categories.end(), a) != surface.categories.end()) return true;
    return false;
}

// Reorders the owned ids so that planned players stand in their plan slots and the others fill the
// gaps in their owned order. With distinct owned ids the result is a permutation of the input.
// Owned a, b, c with plan x, a gives b, a, c: x is not owned, so b takes the open first slot.
LineupAlignmentReport align_owned_player_ids_with_tactical_plan(std::vector<std::string> owned_ids,
                                                                const std::vector<std::string>& plan_ids) {
    LineupAlignmentReport report;
    // Set before the early returns, so an empty input or a plan without a match gives back the
    // owned order.
    report.aligned_ids = owned_ids;
    if (owned_ids.empty() || plan_ids.empty()) return report;
    // Plan entries after the eleventh are ignored, and a shorter plan gives fewer slots.
    const std::size_t slots = std::min<std::size_t>(plan_ids.size(), 11);
    std::vector<std::string> slot(slots);
    std::vector<bool> filled(slots, false);
    auto owned = [&](const std::string& id) {
        return std::find(owned_ids.begin(), owned_ids.end(), id) != owned_ids.end();
    };
    std::vector<std::string> placed;
    for (std::size_t i = 0; i < slots; ++i) {
        const std::string& id = plan_ids[i];
        // A plan id that is empty, not owned or already placed leaves its slot open. The first
        // mention wins, so plan a, a places a once and counts one match.
        if (id.empty() || !owned(id) || std::find(placed.begin(), placed.end(), id) != placed.end()) continue;
        slot[i] = id;
        filled[i] = true;
        placed.push_back(id);
    }
    report.matched_slots = static_cast<int>(placed.size());
    if (report.matched_slots == 0) return report;
    // Ids without a slot, in owned order; `next_rest` later takes them one at a time, so none is
    // used twice.
    std::vector<std::string> rest;
    for (const std::string& id : owned_ids)
        if (std::find(placed.begin(), placed.end(), id) == placed.end()) rest.push_back(id);
    std::vector<std::string> aligned;
    std::vector<bool> emitted(slots, false);
    std::size_t next_rest = 0;
    const std::size_t walk = std::min<std::size_t>(owned_ids.size(), 11);
    // Walks at most 11 positions. A filled slot emits its own id and an open one takes the next
    // leftover; with no leftovers the position is skipped and later ids move forward.
    for (std::size_t j = 0; j < walk; ++j) {
        if (j < slots && filled[j]) {
            aligned.push_back(slot[j]);
            emitted[j] = true;
        } else if (next_rest < rest.size()) {
            aligned.push_back(rest[next_rest++]);
        }
    }
    // Slots at or beyond the owned count are emitted too, so no placed id is lost.
    for (std::size_t j = 0; j < slots; ++j)
        if (filled[j] && !emitted[j]) aligned.push_back(slot[j]);
    while (next_rest < rest.size()) aligned.push_back(rest[next_rest++]);
    // Compared before the move, which empties `aligned`. Matches alone do not count as a change: a
    // plan that repeats the owned order leaves this false.
    report.modified = aligned != owned_ids;
    report.aligned_ids = std::move(aligned);
    return report;
}

// Reduces a name to lowercase ASCII words with single spaces between them, so spellings that
// differ in case, punctuation or listed accents share a key. "A--B 7" becomes "a b 7". A name with
// no usable character gives an empty key.
std::string normalize_person_name_key(std::string_view name) {
    // Upper and lower case letters both need a row, because the lowercasing further down handles
    // only A to Z. Replacements are plain lowercase ASCII, so no row can match the output of
    // another.
    static const std::pair<std::string_view, std::string_view> kFolds[] = {
        {"\xC3\x9F", "ss"}, {"\xC4\xB1", "i"}, {"\xC4\xB0", "i"}, {"\xC3\xB8", "o"}, {"\xC3\x98", "o"},
        {"\xC3\xA6", "ae"}, {"\xC3\x86", "ae"}, {"\xC5\x93", "oe"}, {"\xC5\x92", "oe"}, {"\xC5\x82", "l"},
        {"\xC5\x81", "l"}, {"\xC4\x91", "d"}, {"\xC4\x90", "d"}, {"\xC3\xB0", "d"}, {"\xC3\x90", "d"},
        {"\xC3\xBE", "th"}, {"\xC3\x9E", "th"},
        {"\xC3\xA1", "a"}, {"\xC3\x81", "a"}, {"\xC3\xA0", "a"}, {"\xC3\x80", "a"}, {"\xC3\xA2", "a"},
        {"\xC3\x82", "a"}, {"\xC3\xA4", "a"}, {"\xC3\x84", "a"}, {"\xC3\xA3", "a"}, {"\xC3\x83", "a"},
        {"\xC3\xA9", "e"}, {"\xC3\x89", "e"}, {"\xC3\xA8", "e"}, {"\xC3\x88", "e"}, {"\xC3\xAA", "e"},
        {"\xC3\x8A", "e"}, {"\xC3\xAB", "e"}, {"\xC3\x8B", "e"},
        {"\xC3\xAD", "i"}, {"\xC3\x8D", "i"}, {"\xC3\xAC", "i"}, {"\xC3\x8C", "i"}, {"\xC3\xAE", "i"},
        {"\xC3\x8E", "i"}, {"\xC3\xAF", "i"}, {"\xC3\x8F", "i"},
        {"\xC3\xB3", "o"}, {"\xC3\x93", "o"}, {"\xC3\xB2", "o"}, {"\xC3\x92", "o"}, {"\xC3\xB4", "o"},
        {"\xC3\x94", "o"}, {"\xC3\xB6", "o"}, {"\xC3\x96", "o"}, {"\xC3\xB5", "o"}, {"\xC3\x95", "o"},
        {"\xC3\xBA", "u"}, {"\xC3\x9A", "u"}, {"\xC3\xB9", "u"}, {"\xC3\x99", "u"}, {"\xC3\xBB", "u"},
        {"\xC3\x9B", "u"}, {"\xC3\xBC", "u"}, {"\xC3\x9C", "u"},
        {"\xC3\xB1", "n"}, {"\xC3\x91", "n"}, {"\xC3\xA7", "c"}, {"\xC3\x87", "c"}, {"\xC5\x9F", "s"},
        {"\xC5\x9E", "s"}, {"\xC4\x9F", "g"}, {"\xC4\x9E", "g"}, {"\xC3\xBD", "y"}, {"\xC3\x9D", "y"},
        {"\xC3\xBF", "y"}, {"\xC5\xBE", "z"}, {"\xC5\xBD", "z"}, {"\xC5\xA1", "s"}, {"\xC5\xA0", "s"},
        {"\xC4\x8D", "c"}, {"\xC4\x8C", "c"},
    };
    std::string folded(name);
    for (const auto& [letter, replacement] : kFolds) {
        std::size_t pos = 0;
        // Searching resumes after the inserted text, which may be shorter or as long as the letter
        // it replaced.
        while ((pos = folded.find(letter, pos)) != std::string::npos) {
            folded.replace(pos, letter.size(), replacement);
            pos += replacement.size();
        }
    }
    std::string key;
    bool previous_word = false;
    // Bytes left over from letters missing in the fold table fail these ASCII ranges, so they
    // separate words just as punctuation does.
    for (const char c : folded) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (letter) {
            // The space is added only when a further word begins, so the key has no leading or
            // trailing space and a run of separators counts once.
            if (!previous_word && !key.empty()) key.push_back(' ');
            key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
        previous_word = letter;
    }
    return key;
}

// Hashes the key, not the raw name, so "A-B" and "a b" share a fingerprint. The 32-bit value is
// padded to eight lowercase digits, the form `is_facility_name_fingerprint` accepts, and fits the
// buffer with its terminator.
std::string generated_name_fingerprint_hex(std::string_view name) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(fnv1a_u32(normalize_person_name_key(name))));
    return buffer;
}

// Arrow words have to stay among `kFacilityMoraleArrows`, which the group's `moraleArrow` is
// checked against, and colours have to keep the "#rrggbb" form the preview parses.
FacilityMoraleArrowSpec evaluate_facility_morale_arrow(int morale) {
    FacilityMoraleArrowSpec s;
    s.value = std::clamp(morale, 0, 100);
    // Upper bounds are inclusive: 24 is strong_down and 25 is down, 78 is up and 79 is strong_up.
    // Testing the unclamped morale picks the same band, since -5 lands in the lowest and 130 in
    // the highest.
    if (morale <= 24) {
        s.arrow = "strong_down", s.glyph = "\xE2\x86\x93", s.tone = "danger", s.hex_color = "#fb5d74";
    } else if (morale <= 42) {
        s.arrow = "down", s.glyph = "\xE2\x86\x98", s.tone = "warning", s.hex_color = "#f3ad34";
    } else if (morale <= 58) {
        s.arrow = "steady", s.glyph = "\xE2\x86\x92", s.tone = "neutral", s.hex_color = "#9aa8b8";
    } else if (morale <= 78) {
        s.arrow = "up", s.glyph = "\xE2\x86\x97", s.tone = "positive", s.hex_color = "#65d86e";
    } else {
        s.arrow = "strong_up", s.glyph = "\xE2\x86\x91", s.tone = "excellent", s.hex_color = "#28d9ad";
    }
    return s;
}

// Matching is exact and case-sensitive. "tr" has no test of its own: it shares the last return
// with unknown and empty input, so a new language needs its own line here.
std::string resolve_career_euro_locale(std::string_view language) {
    if (language == "en") return "en-US";
    if (language == "es") return "es-ES";
    if (language == "zh") return "zh-CN";
    return "tr-TR";
}

}  // namespace quor::jov
