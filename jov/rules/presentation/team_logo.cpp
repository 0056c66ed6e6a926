/*
 * Draws a team logo as a small SVG text from two ids and two colours. The ids are looked up in
 * constant tables of path data, with a fixed path for an unknown id, and the renderer places the
 * symbol over the shape in a 32 by 32 drawing space. The same tables feed the public id lists, so
 * a new row becomes both listed and drawable. A separate helper derives a repeatable logo from a
 * club name, whose result can be passed to the renderer.
 */
#include "jov/rules/presentation/team_logo.h"

#include <array>

namespace quor::jov {
namespace {

struct LogoPathRow {
    const char* id;
    const char* path;
};

// Serves as the plain shield, as the outline of two further rows and as the fallback for unknown
// shape ids, so an edit here changes all of them.
constexpr const char* kShieldPath = "M 16 2 L 28 5 L 28 16 C 28 24 22 28 16 30 C 10 28 4 24 4 16 L 4 5 Z";
// Moves from the centre to the left edge (2, 16), then draws two half circles of radius 14 there
// and back. Two arcs are needed because SVG draws nothing for an arc that ends where it starts.
constexpr const char* kCirclePath = "M 16 16 m -14 0 a 14 14 0 1 0 28 0 a 14 14 0 1 0 -28 0";

// Row order is the order of the public shape list. Coordinates are in the renderer's 32 by 32 view
// box, and ids must stay unique because the lookup stops at the first match. Several ids share one
// outline, so different ids don't always mean different drawings.
constexpr LogoPathRow kShapeRows[] = {
    {"shield", kShieldPath},
    {"circle", kCirclePath},
    {"diamond", "M 16 2 L 29 16 L 16 30 L 3 16 Z"},
    {"crest", "M 6 4 L 16 2 L 26 4 L 28 16 C 28 24 21 28 16 30 C 11 28 4 24 4 16 Z"},
    {"hexagon", "M 16 2 L 28 9 L 28 23 L 16 30 L 4 23 L 4 9 Z"},
    {"octagon", "M 10 2 L 22 2 L 30 10 L 30 22 L 22 30 L 10 30 L 2 22 L 2 10 Z"},
    {"square", "M 4 4 L 28 4 L 28 28 L 4 28 Z"},
    {"rounded-square",
     "M 8 4 h 16 a 4 4 0 0 1 4 4 v 16 a 4 4 0 0 1 -4 4 h -16 a 4 4 0 0 1 -4 -4 v -16 a 4 4 0 0 1 4 -4"},
    {"triangle", "M 16 3 L 29 27 L 3 27 Z"},
    {"pentagon", "M 16 2 L 28 11 L 23 27 L 9 27 L 4 11 Z"},
    {"banner", "M 4 2 L 28 2 L 28 24 L 16 30 L 4 24 Z"},
    {"retro-shield", "M 6 2 L 26 2 L 28 12 C 28 22 22 28 16 30 C 10 28 4 22 4 12 Z"},
    {"star-badge", "M 16 2 L 20 11 L 29 11 L 22 17 L 25 26 L 16 20 L 7 26 L 10 17 L 3 11 L 12 11 Z"},
    {"heart",
     "M 16 28 C 16 28 2 20 2 12 C 2 6 7 2 12 2 C 14.5 2 16 4 16 4 C 16 4 17.5 2 20 2 C 25 2 30 6 30 12 C 30 20 16 28 "
     "16 28 Z"},
    {"oval", "M 16 2 C 23 2 28 8 28 16 C 28 24 23 30 16 30 C 9 30 4 24 4 16 C 4 8 9 2 16 2 Z"},
    {"pointed-shield", "M 16 2 L 28 7 L 28 18 C 28 25 20 29 16 30 C 12 29 4 25 4 18 L 4 7 Z"},
    {"cut-crest", "M 8 2 L 24 2 L 28 8 L 28 20 L 16 30 L 4 20 L 4 8 Z"},
    {"fancy-shield", "M 16 2 L 28 4 L 26 15 C 26 22 22 27 16 30 C 10 27 6 22 6 15 L 4 4 Z"},
    {"medieval-shield", "M 6 2 L 26 2 L 26 16 C 26 23 21 28 16 30 C 11 28 6 23 6 16 Z"},
    {"sharp-star", "M 16 2 L 19 11 L 28 14 L 19 17 L 16 26 L 13 17 L 4 14 L 13 11 Z"},
    {"wings", "M 16 2 C 10 2 2 8 2 16 C 2 24 10 26 16 30 C 22 26 30 24 30 16 C 30 8 22 2 16 2"},
    {"crown-shield",
     "M 16 2 L 28 5 L 28 16 C 28 24 22 28 16 30 C 10 28 4 24 4 16 L 4 5 Z M 11 0 L 13 4 L 16 2 L 19 4 L 21 0 L 23 6 L "
     "9 6 Z"},
    {"eagle-shield",
     "M 16 2 L 28 5 L 28 16 C 28 24 22 28 16 30 C 10 28 4 24 4 16 L 4 5 Z M 2 12 L 5 16 L 2 20 M 30 12 L 27 16 L 30 "
     "20"},
    {"double-circle", kCirclePath},
    {"baroque-crest", "M 8 4 L 16 2 L 24 4 L 28 14 L 24 24 L 16 30 L 8 24 L 4 14 Z"},
    {"gothic-shield", "M 6 2 L 16 4 L 26 2 L 28 14 C 28 22 22 28 16 30 C 10 28 4 22 4 14 Z"},
    {"celtic-cross", "M 16 2 L 18 8 L 24 8 L 19 12 L 21 18 L 16 14 L 11 18 L 13 12 L 8 8 L 14 8 Z"},
    {"royal-crest", "M 4 6 L 16 2 L 28 6 L 28 18 C 28 25 21 28 16 30 C 11 28 4 25 4 18 Z"},
    {"samurai-badge", "M 16 2 L 26 12 L 26 22 L 16 30 L 6 22 L 6 12 Z"},
    {"triple-shield", kShieldPath},
    {"gem-cut", "M 10 2 L 22 2 L 30 11 L 16 30 L 2 11 Z"},
    {"modern-banner", "M 6 2 L 26 2 L 26 26 L 16 30 L 6 26 Z"},
    {"arch-shield", "M 8 2 C 12 2 20 2 24 2 L 28 16 C 28 24 21 28 16 30 C 11 28 4 24 4 16 Z"},
    {"football-shield", "M 16 2 C 22 2 28 6 28 14 C 28 22 22 28 16 30 C 10 28 4 22 4 14 C 4 6 10 2 16 2 Z"},
    {"slanted-shield", "M 4 2 L 28 4 L 26 20 C 26 26 21 29 16 30 C 11 29 6 26 6 20 Z"},
    {"double-banner", "M 4 2 L 28 2 L 28 22 L 16 28 L 4 22 Z"},
    {"viking-crest", "M 6 2 L 16 5 L 26 2 L 28 16 C 28 23 21 28 16 30 C 11 28 4 23 4 16 Z"},
    {"sun-shield",
     "M 16 2 C 23.7 2 30 8.3 30 16 C 30 23.7 23.7 30 16 30 C 8.3 30 2 23.7 2 16 C 2 8.3 8.3 2 16 2 Z"},
    {"split-shield", kShieldPath},
    {"omega-crest", "M 6 6 L 10 2 L 22 2 L 26 6 L 28 18 C 28 24 21 28 16 30 C 11 28 4 24 4 18 Z"},
};

// The first row is also the fallback for unknown symbol ids, so putting another row ahead of
// "ball" changes what those logos show. These paths use the same coordinate space as the shapes
// and need no offset when laid over them.
constexpr LogoPathRow kSymbolRows[] = {
    {"ball", "M 16 16 m -8 0 a 8 8 0 1 0 16 0 a 8 8 0 1 0 -16 0"},
    {"star", "M 16 8 L 18 13 L 24 13 L 19 17 L 21 22 L 16 19 L 11 22 L 13 17 L 8 13 L 14 13 Z"},
    {"lightning", "M 17 7 L 10 16 L 15 16 L 13 25 L 22 14 L 17 14 Z"},
    {"fire", "M 16 6 C 18 9 18 13 15 16 C 12 18 12 23 17 26 C 22 26 22 18 19 15 Z"},
    {"anchor", "M 16 6 A 2 2 0 1 0 16 10 M 16 10 L 16 22 M 8 20 C 8 25 24 25 24 20"},
    {"wings-sym", "M 4 16 C 7 10 13 10 16 14 C 19 10 25 10 28 16 C 25 20 19 20 16 17 C 13 20 7 20 4 16 Z"},
    {"skull", "M 11 12 A 5 5 0 0 1 21 12 V 17 A 3 3 0 0 1 18 20 H 14 A 3 3 0 0 1 11 17 Z"},
    {"shield-sym", "M 16 9 L 22 11 L 22 16 C 22 20 19 22 16 23 C 13 22 10 20 10 16 L 10 11 Z"},
    {"dragon", "M 16 8 C 13 8 10 11 10 14 C 10 17 13 20 16 20 C 19 20 22 17 22 14 C 22 11 19 8 16 8"},
    {"wolf", "M 16 8 L 22 13 L 19 15 L 21 21 L 16 18 L 11 21 L 13 15 L 10 13 Z"},
    {"arrow", "M 16 6 L 24 14 L 19 14 L 19 26 L 13 26 L 13 14 L 8 14 Z"},
    {"key", "M 16 8 A 4 4 0 1 0 16 16 M 16 16 L 16 24 L 19 24"},
    {"bull", "M 10 10 C 12 8 20 8 22 10 L 24 13 L 20 17 H 12 L 8 13 Z"},
    {"panther", "M 16 8 C 13 8 11 11 11 14 C 11 17 14 19 16 19 C 18 19 21 17 21 14"},
    {"infinity", "M 10 12 C 7 12 6 20 10 20 C 13 20 15 14 16 13 C 17 14 19 20 22 20 C 26 20 25 12 22 12 Z"},
    {"gear", "M 16 13 A 3 3 0 1 0 16 19 A 3 3 0 1 0 16 13"},
    {"phoenix", "M 16 8 C 13 8 11 11 11 14 C 11 17 13 20 16 21 C 19 20 21 17 21 14 Z"},
    {"trophy", "M 10 10 H 22 V 16 C 22 20 19 22 16 22 C 13 22 10 20 10 16 Z M 16 22 V 25"},
    {"target", "M 16 16 m -6 0 a 6 6 0 1 0 12 0 a 6 6 0 1 0 -12 0"},
    {"sun", "M 16 16 m -5 0 a 5 5 0 1 0 10 0 a 5 5 0 1 0 -10 0"},
    {"crown", "M 8 22 L 8 14 L 11 17 L 16 11 L 21 17 L 24 14 L 24 22 Z"},
    {"eagle",
     "M 16 10 C 12 10 9 14 6 15 C 8 16 11 16 12 18 C 14 20 15 23 16 24 C 17 23 18 20 20 18 C 21 16 24 16 26 15 Z"},
    {"lion", "M 11 22 C 9 20 9 17 11 15 C 13 13 15 13 17 15 C 19 13 21 13 23 15 C 25 17 25 20 23 22 M 13 18 L 19 18"},
    {"swords", "M 9 23 L 23 9 M 23 23 L 9 9"},
    {"moon", "M 12 8 A 8 8 0 0 0 24 20 A 8 8 0 1 1 12 8"},
    {"compass", "M 16 8 L 19 13 L 24 16 L 19 19 L 16 24 L 13 19 L 8 16 L 13 13 Z"},
    {"diamond-sym", "M 16 8 L 22 16 L 16 24 L 10 16 Z"},
    {"heart-sym",
     "M 16 22 C 16 22 10 17 10 13 C 10 10 12 8 15 8 C 16 8 16.5 9 16.5 9 C 16.5 9 17 8 18 8 C 21 8 23 10 23 13 C 23 17 "
     "16 22 16 22 Z"},
    {"clover", "M 16 13 A 2.5 2.5 0 1 0 16 8 A 2.5 2.5 0 1 0 16 13"},
    {"helmet", "M 10 14 V 20 A 6 6 0 0 0 22 20 V 14 Z"},
    {"wave", "M 6 16 C 10 12 12 20 16 16 C 20 12 22 20 26 16 L 26 22 L 6 22 Z"},
    {"tower", "M 10 22 V 12 H 12 V 8 H 14 V 10 H 18 V 8 H 20 V 12 H 22 V 22 Z"},
    {"tree", "M 16 8 L 22 15 H 18 V 20 H 14 V 15 H 10 Z"},
    {"leaf", "M 16 8 C 11 8 8 13 8 18 C 8 23 13 24 16 24 C 19 24 24 23 24 18 C 24 13 21 8 16 8 Z"},
    {"trident", "M 16 8 V 24 M 12 10 V 16 C 12 18 20 18 20 16 V 10"},
    {"axe", "M 14 8 H 18 V 12 H 14 Z M 16 12 V 24"},
    {"griffin", "M 16 10 L 21 14 H 11 Z M 16 14 V 22"},
    {"unicorn", "M 16 8 L 18 12 H 14 Z M 16 12 V 20"},
    {"horseshoe", "M 10 10 V 18 C 10 21 13 23 16 23 C 19 23 22 21 22 18 V 10"},
    {"crown-prince", "M 8 20 L 10 10 L 13 14 L 16 8 L 19 14 L 22 10 L 24 20 Z"},
};

// Scans the rows in order for an exact, case-sensitive id and returns that row's path, or the
// fallback when none matches, as for an empty id. N is deduced from the array, so adding a row
// needs no count to be updated. The returned row paths are string literals and stay valid for the
// whole run.
template <std::size_t N>
const char* find_path(const LogoPathRow (&rows)[N], std::string_view id, const char* fallback) {
    for (const auto& r : rows)
        if (id == r.id) return r.path;
    return fallback;
}

// Copies the ids in row order, so the result lines up with the table index by index.
template <std::size_t N>
std::vector<std::string> ids_of(const LogoPathRow (&rows)[N]) {
    std::vector<std::string> out;
    out.reserve(N);
    for (const auto& r : rows) out.emplace_back(r.id);
    return out;
}

// Escapes the five characters that end or open markup inside an attribute value; other bytes
// (UTF-8 included) are copied.
std::string escape_html_attr(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Each input character is examined once and the replacements go straight to the output, so
        // the ampersands they introduce are not escaped again. A text that is already escaped does
        // get its ampersands escaped a second time.
        switch (c) {
            case '"': out += "&quot;"; break;
            case '&': out += "&amp;"; break;
            case '\'': out += "&#39;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c; break;
        }
    }
    return out;
}

}  // namespace

// The list is built on the first call and kept for the rest of the run, so callers may hold the
// reference and later calls cost no rebuild.
const std::vector<std::string>& all_team_logo_shapes() {
    static const std::vector<std::string> kShapes = ids_of(kShapeRows);
    return kShapes;
}

const std::vector<std::string>& all_team_logo_symbols() {
    static const std::vector<std::string> kSymbols = ids_of(kSymbolRows);
    return kSymbols;
}

// Shape and symbol are resolved independently: an unknown shape becomes the shield while a known
// symbol is kept, and the other way round. The emblem itself is not changed.
TeamLogoSvgPaths resolve_team_logo_svg_paths(const TeamLogoSpec& emblem) {
    return {find_path(kShapeRows, emblem.shape, kShieldPath),
            find_path(kSymbolRows, emblem.symbol, kSymbolRows[0].path)};
}

// The requested size affects only the width and height attributes; the fixed view box makes the
// drawing scale to them. The ids never reach the output, only the table paths they select, which
// is why just the two colours are escaped.
std::string render_team_logo_svg(const TeamLogoSpec& emblem, std::int32_t size) {
    const TeamLogoSvgPaths paths = resolve_team_logo_svg_paths(emblem);
    const std::string primary = escape_html_attr(emblem.primary);
    const std::string secondary = escape_html_attr(emblem.secondary);
    // Holds the size to 1..1024: 0 and negative values give 1, 64 stays 64 and 5000 gives 1024.
    const std::int32_t n = size < 2 ? 1 : (size > 1024 ? 1024 : size);
    const std::string ns = std::to_string(n);
    std::string out;
    // The 200 covers the fixed markup and both size numbers, which have at most four digits each.
    // The secondary colour counts twice because it is written as the shape's stroke and again as
    // the symbol's fill. The reserve only avoids regrowth; the result does not depend on it.
    out.reserve(200 + paths.shape_path.size() + paths.symbol_path.size() + primary.size() + 2 * secondary.size());
    out += "<svg width=\"";
    out += ns;
    out += "\" height=\"";
    out += ns;
    out += "\" viewBox=\"0 0 32 32\"><path d=\"";
    out += paths.shape_path;
    out += "\" fill=\"";
    out += primary;
    out += "\" stroke=\"";
    out += secondary;
    // The symbol has to follow the shape, since SVG paints later elements over earlier ones and
    // the filled shape would otherwise cover it.
    out += "\" stroke-width=\"2\" /><path d=\"";
    out += paths.symbol_path;
    out += "\" fill=\"";
    out += secondary;
    out += "\" /></svg>";
    return out;
}

// The logo depends only on the bytes of the name, so a club gets the same one on every call. The
// sum ignores order, so "AB" and "BA" share a logo, while a change of letter case can alter it.
// The colours are stored as given; escaping happens when the logo is rendered.
TeamLogoSpec create_fallback_team_logo(std::string_view club_name, std::string_view primary,
                                       std::string_view secondary) {
    // These ids must exist in the two tables above, or the lookup would quietly draw its fallback
    // path. Their order here is separate from the table order, and changing it gives existing
    // clubs different logos.
    static constexpr std::array<const char*, 4> kShapes = {"shield", "crest", "circle", "diamond"};
    static constexpr std::array<const char*, 3> kSymbols = {"ball", "star", "lightning"};
    std::uint64_t sum = 0;
    // The cast makes bytes from 0x80 up count as 128..255 even where char is signed, so names with
    // UTF-8 letters give the same sum on every platform.
    for (char c : club_name) sum += static_cast<unsigned char>(c);
    // For "AB" the sum is 65 + 66 = 131: 131 % 4 = 3 picks "diamond" and 133 % 3 = 1 picks "star".
    // An empty name sums to 0 and gives "shield" with "lightning". As 4 and 3 share no factor, all
    // twelve pairs can occur.
    return {kShapes[sum % 4], kSymbols[(sum + 2) % 3], std::string(primary), std::string(secondary)};
}

}  // namespace quor::jov
