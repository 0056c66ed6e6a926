/*
 * Checks the emblem catalogue, the SVG text drawn from it and the fallback emblem made from a club
 * name. An emblem spec holds a shape id, a symbol id and two colours; the resolver turns the ids
 * into path data, and the renderer puts paths, colours and size into one SVG string. Since the
 * output is compared byte for byte, a change of spacing or attribute order fails here as surely as
 * a wrong path. Ids are not validated: an unknown one quietly draws the shield or the ball.
 */
#include "jov/rules/presentation/team_logo.h"

#include "jov/rules/common/fnv1a.h"

#include <gtest/gtest.h>

#include <set>

namespace quor::jov {
namespace {

constexpr const char* kShield = "M 16 2 L 28 5 L 28 16 C 28 24 22 28 16 30 C 10 28 4 24 4 16 L 4 5 Z";
// The circle is drawn as two half-turn arcs, from x = 8 to 24 and back, because a single SVG arc
// whose ends coincide draws nothing.
constexpr const char* kBall = "M 16 16 m -8 0 a 8 8 0 1 0 16 0 a 8 8 0 1 0 -16 0";

TEST(TeamLogoCatalogue, FortyShapesAndFortySymbolsWithDistinctIds) {
    const auto& shapes = all_team_logo_shapes();
    const auto& symbols = all_team_logo_symbols();
    ASSERT_EQ(shapes.size(), 40u);
    ASSERT_EQ(symbols.size(), 40u);
    EXPECT_EQ(shapes.front(), "shield");
    EXPECT_EQ(shapes.back(), "omega-crest");
    EXPECT_EQ(symbols.front(), "ball");
    EXPECT_EQ(symbols.back(), "crown-prince");
    // Both lists go into one set, so 80 also proves that no id is shared between shapes and
    // symbols.
    std::set<std::string> all(shapes.begin(), shapes.end());
    all.insert(symbols.begin(), symbols.end());
    EXPECT_EQ(all.size(), 80u);
    // every id resolves without fallback: only the fallback ids themselves give the fallback path
    for (const auto& s : shapes) {
        // These ids legitimately draw the plain shield, so a comparison with the fallback path
        // cannot tell whether they were found.
        if (s == "shield" || s == "triple-shield" || s == "split-shield") continue;
        EXPECT_NE(resolve_team_logo_svg_paths({s, "ball", "", ""}).shape_path, kShield) << s;
    }
    for (const auto& s : symbols) {
        if (s == "ball") continue;
        EXPECT_NE(resolve_team_logo_svg_paths({"shield", s, "", ""}).symbol_path, kBall) << s;
    }
}

// Every path of both catalogues, in catalogue order and joined by line feeds, against the length and
// FNV-1a of the reference tables: one changed byte anywhere shows up here.
TEST(TeamLogoCatalogue, PathTablesMatchTheReferenceTablesByteForByte) {
    const auto joined = [](const std::vector<std::string>& ids, bool shapes) {
        std::string out;
        for (const auto& id : ids) {
            // The separator goes before each path except the first, so 40 paths contribute 39 line
            // feeds to the lengths below.
            if (!out.empty()) out += '\n';
            // The id under test fills one slot and the other stays empty; the path resolved for
            // the empty slot is ignored.
            const TeamLogoSvgPaths p = resolve_team_logo_svg_paths(shapes ? TeamLogoSpec{id, "", "", ""}
                                                                          : TeamLogoSpec{"", id, "", ""});
            out += shapes ? p.shape_path : p.symbol_path;
        }
        return out;
    };
    const std::string shapes = joined(all_team_logo_shapes(), true);
    const std::string symbols = joined(all_team_logo_symbols(), false);
    // Order matters as well as content: adding, moving or editing an entry means updating both the
    // length and the hash.
    EXPECT_EQ(shapes.size(), 2592u);
    EXPECT_EQ(fnv1a_u32(shapes), 0x03e9bd77u);
    EXPECT_EQ(symbols.size(), 2467u);
    EXPECT_EQ(fnv1a_u32(symbols), 0x91d908b4u);
}

TEST(TeamLogoCatalogue, LookupIsExactAndFallsBackPerMap) {
    EXPECT_EQ(resolve_team_logo_svg_paths({"Shield", "ball", "", ""}).shape_path, kShield);
    EXPECT_EQ(resolve_team_logo_svg_paths({"", "", "", ""}).shape_path, kShield);
    // The two maps are separate: "diamond" is a shape, so as a symbol it falls back to the ball.
    // The symbol is called "diamond-sym".
    EXPECT_EQ(resolve_team_logo_svg_paths({"shield", "diamond", "", ""}).symbol_path, kBall);
    EXPECT_EQ(resolve_team_logo_svg_paths({"star", "shield", "", ""}).shape_path, kShield);
    EXPECT_EQ(resolve_team_logo_svg_paths({"shield", "diamond-sym", "", ""}).symbol_path,
              "M 16 8 L 22 16 L 16 24 L 10 16 Z");
    EXPECT_EQ(resolve_team_logo_svg_paths({"double-circle", "", "", ""}).shape_path,
              resolve_team_logo_svg_paths({"circle", "", "", ""}).shape_path);
    EXPECT_EQ(resolve_team_logo_svg_paths({"triple-shield", "", "", ""}).shape_path, kShield);
    EXPECT_EQ(resolve_team_logo_svg_paths({"split-shield", "", "", ""}).shape_path, kShield);
    // The crown is appended to the shield outline as a second subpath, so both share one fill and
    // one stroke.
    EXPECT_EQ(resolve_team_logo_svg_paths({"crown-shield", "", "", ""}).shape_path,
              std::string(kShield) + " M 11 0 L 13 4 L 16 2 L 19 4 L 21 0 L 23 6 L 9 6 Z");
}

TEST(TeamLogoSvg, DefaultEmblemIsTheExactText) {
    // The first colour fills the shape; the second draws its outline and also fills the symbol.
    const std::string svg = render_team_logo_svg({"crown-shield", "lion", "#dc2626", "#fbbf24"}, 48);
    EXPECT_EQ(svg,
              "<svg width=\"48\" height=\"48\" viewBox=\"0 0 32 32\"><path d=\"M 16 2 L 28 5 L 28 16 C 28 24 22 28 16 "
              "30 C 10 28 4 24 4 16 L 4 5 Z M 11 0 L 13 4 L 16 2 L 19 4 L 21 0 L 23 6 L 9 6 Z\" fill=\"#dc2626\" "
              "stroke=\"#fbbf24\" stroke-width=\"2\" /><path d=\"M 11 22 C 9 20 9 17 11 15 C 13 13 15 13 17 15 C 19 "
              "13 21 13 23 15 C 25 17 25 20 23 22 M 13 18 L 19 18\" fill=\"#fbbf24\" /></svg>");
    EXPECT_EQ(svg.size(), 362u);
}

TEST(TeamLogoSvg, PresetEmblemsHaveTheirByteLengths) {
    EXPECT_EQ(render_team_logo_svg({"star-badge", "lightning", "#06b6d4", "#f43f5e"}, 48).size(), 270u);
    EXPECT_EQ(render_team_logo_svg({"royal-crest", "eagle", "#1d4ed8", "#ffffff"}, 48).size(), 317u);
    EXPECT_EQ(render_team_logo_svg({"omega-crest", "crown-prince", "#7e22ce", "#fbbf24"}, 48).size(), 273u);
}

TEST(TeamLogoSvg, EmptyEmblemDrawsShieldAndBallWithEmptyColours) {
    const std::string svg = render_team_logo_svg({}, 1);
    EXPECT_EQ(svg,
              "<svg width=\"1\" height=\"1\" viewBox=\"0 0 32 32\"><path d=\"M 16 2 L 28 5 L 28 16 C 28 24 22 28 16 30 "
              "C 10 28 4 24 4 16 L 4 5 Z\" fill=\"\" stroke=\"\" stroke-width=\"2\" /><path d=\"M 16 16 m -8 0 a 8 8 0 1 "
              "0 16 0 a 8 8 0 1 0 -16 0\" fill=\"\" /></svg>");
    EXPECT_EQ(svg.size(), 237u);
}

TEST(TeamLogoSvg, SizeIsHeldToOneThrough1024) {
    struct Row {
        std::int32_t size;
        const char* written;
    } rows[] = {{0, "1"}, {1, "1"}, {-5, "1"}, {INT32_MIN, "1"}, {2, "2"}, {48, "48"},
                {1024, "1024"}, {1025, "1024"}, {INT32_MAX, "1024"}};
    for (const auto& r : rows) {
        const std::string svg = render_team_logo_svg({}, r.size);
        // The closing quote after the number is part of the expected text, so a width of 1024
        // cannot pass for 1.
        const std::string head = std::string("<svg width=\"") + r.written + "\" height=\"" + r.written + "\" ";
        EXPECT_EQ(svg.substr(0, head.size()), head) << r.size;
    }
}

TEST(TeamLogoSvg, ColoursAreEscapedForAttributesByteByByte) {
    // The ampersand in the input must become &amp; without touching those the other escapes
    // introduce, otherwise < would end up as &amp;lt;. The two bytes of the non-ASCII letter pass
    // through unchanged.
    const std::string svg = render_team_logo_svg({"square", "swords", "a&b<c>\"d'", "\xc3\xbc'\""}, 32);
    EXPECT_EQ(svg,
              "<svg width=\"32\" height=\"32\" viewBox=\"0 0 32 32\"><path d=\"M 4 4 L 28 4 L 28 28 L 4 28 Z\" "
              "fill=\"a&amp;b&lt;c&gt;&quot;d&#39;\" stroke=\"\xc3\xbc&#39;&quot;\" stroke-width=\"2\" /><path d=\"M 9 "
              "23 L 23 9 M 23 23 L 9 9\" fill=\"\xc3\xbc&#39;&quot;\" /></svg>");
    // an attacker's colour cannot open a new attribute or element
    const std::string hostile = render_team_logo_svg({"", "", "\" onload=\"x()\"><script>", ""}, 32);
    EXPECT_EQ(hostile.find("\" onload"), std::string::npos);
    EXPECT_EQ(hostile.find("<script"), std::string::npos);
}

TEST(TeamLogoFallback, ShapeAndSymbolComeFromTheNameByteSum) {
    // Some literals are split after an escape because the next letter, a or c, is a hex digit and
    // would be read as part of it. The empty name has byte sum 0 and gives "lightning", although
    // the symbol catalogue starts with "ball", so the symbol is not simply the catalogue entry at
    // the sum's index.
    struct Row {
        const char* name;
        const char* shape;
        const char* symbol;
    } rows[] = {
        {"Dada VA", "crest", "star"},
        {"Mahalle Kartallari", "diamond", "lightning"},
        {"Bo\xc4\x9f" "az G\xc3\xbc" "c\xc3\xbc", "diamond", "lightning"},
        {"Y\xc4\xb1ld\xc4\xb1z Akademi", "crest", "lightning"},
        {"", "shield", "lightning"},
    };
    for (const auto& r : rows) {
        const TeamLogoSpec logo = create_fallback_team_logo(r.name, "#123456", "x&y");
        EXPECT_EQ(logo.shape, r.shape) << r.name;
        EXPECT_EQ(logo.symbol, r.symbol) << r.name;
        EXPECT_EQ(logo.primary, "#123456");
        // Colours are stored as given. Escaping belongs to rendering; doing it here too would turn
        // x&y into x&amp;amp;y in the SVG.
        EXPECT_EQ(logo.secondary, "x&y");
    }
}

}  // namespace
}  // namespace quor::jov
