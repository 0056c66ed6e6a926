// The code editor's badges, tokens, find, Replace All and line rules as tables.
#include <gtest/gtest.h>

#include <string>

#include "editor/rules/code_editor_text.h"

namespace quor::editor {
namespace {

// Only the part after the file name's last dot counts, in either case: menu.TSX is TS, and
// archive.tar.gz is judged by gz and falls to TXT. A dot in a folder name is no extension.
TEST(CodeEditorText, LanguageBadges) {
    struct Row { const char* path; const char* badge; };
    const Row rows[] = {
        {"README", "TXT"},         {"notes.", "TXT"},           {"", "TXT"},
        {"src/menu.TSX", "TS"},     {"a/b.ts", "TS"},            {"x.mjs", "JS"},
        {"game/match.cpp", "C++"},  {"m.mm", "C++"},             {"m.cxx", "C++"},
        {"m.h", "H++"},             {"m.hpp", "H++"},            {"fx.wgsl", "SHADER"},
        {"a.frag", "SHADER"},       {"a.vert", "SHADER"},        {"server/api.php", "PHP"},
        {"config.json", "JSON"},    {"index.html", "WEB"},       {"s.css", "WEB"},
        {"mod.lua", "LUA"},         {"archive.tar.gz", "TXT"},   {"dir.v2/file", "TXT"},
    };
    for (const Row& r : rows) EXPECT_EQ(language_badge_for_path(r.path), r.badge) << r.path;
}

TEST(CodeEditorText, TokensOfALine) {
    using K = CodeTokenKind;
    struct Row {
        std::string line;
        // Each token is a kind, a start index and a length, and together they cover the line
        // without gaps: "return 0x1F;" is 6 + 1 + 4 + 1 = 12 characters. A plain word stands
        // alone, while spaces and signs run together, so "v: " is v, then ": ".
        std::vector<CodeToken> tokens;
    };
    // A directive takes the whole line, its indent and a later // included. A string left open
    // runs to the end of the line, and a backslash keeps the quote after it from closing the
    // string.
    const Row rows[] = {
        {"", {}},
        {"   #include x", {{K::Directive, 0, 13}}},
        {"\t#define A 1 // no comment here", {{K::Directive, 0, 31}}},
        {"a // b", {{K::Plain, 0, 1}, {K::Plain, 1, 1}, {K::Comment, 2, 4}}},
        {"return 0x1F;", {{K::Keyword, 0, 6}, {K::Plain, 6, 1}, {K::Number, 7, 4}, {K::Plain, 11, 1}}},
        {"let v: Vec3 = 1.5e3;",
         {{K::Keyword, 0, 3}, {K::Plain, 3, 1}, {K::Plain, 4, 1}, {K::Plain, 5, 2}, {K::Type, 7, 4},
          {K::Plain, 11, 3}, {K::Number, 14, 5}, {K::Plain, 19, 1}}},
        {"s = \"a\\\"b\" + 'c'", {{K::Plain, 0, 1}, {K::Plain, 1, 3}, {K::String, 4, 6}, {K::Plain, 10, 3},
                                  {K::String, 13, 3}}},
        {"`open to the end", {{K::String, 0, 16}}},
        {"x=\"ends with \\", {{K::Plain, 0, 1}, {K::Plain, 1, 1}, {K::String, 2, 12}}},
        {"$el_2 f32 u32", {{K::Plain, 0, 5}, {K::Plain, 5, 1}, {K::Keyword, 6, 3}, {K::Plain, 9, 1}, {K::Keyword, 10, 3}}},
        {"a/b//c", {{K::Plain, 0, 1}, {K::Plain, 1, 1}, {K::Plain, 2, 1}, {K::Comment, 3, 3}}},
        {"++--", {{K::Plain, 0, 4}}},
        {"EditorState* s;", {{K::Type, 0, 11}, {K::Plain, 11, 2}, {K::Plain, 13, 1}, {K::Plain, 14, 1}}},
    };
    for (const Row& r : rows) EXPECT_EQ(tokenize_code_line(r.line), r.tokens) << r.line;

    struct ColorRow { K kind; std::array<float, 4> rgba; };
    const ColorRow colors[] = {
        {K::Directive, {0.98f, 0.52f, 0.68f, 1}}, {K::Comment, {0.48f, 0.58f, 0.68f, 1}},
        {K::String, {0.98f, 0.76f, 0.44f, 1}},    {K::Number, {0.86f, 0.64f, 1, 1}},
        {K::Keyword, {0.42f, 0.78f, 1, 1}},       {K::Type, {0.32f, 0.94f, 0.74f, 1}},
        {K::Plain, {0.88f, 0.92f, 0.96f, 1}},
    };
    for (const ColorRow& c : colors) EXPECT_EQ(code_token_color(c.kind), c.rgba) << int(c.kind);
}

TEST(CodeEditorText, FindCountsOverlapsAndStopsAt512) {
    struct Row { std::string text; std::string query; bool case_sensitive; std::size_t count; };
    // Matches may overlap: "aa" starts at 0, 1 and 2 in "aaaa", so the count is 3. 513 x's hold
    // exactly 512 starts for "xx", the cap itself, and an empty query finds nothing.
    const Row rows[] = {
        {"aaaa", "aa", true, 3},
        {"aAaA", "aa", false, 3},
        {"aAaA", "aa", true, 0},
        {"", "a", false, 0},
        {"abc", "", false, 0},
        {std::string(600, 'x'), "x", true, 512},
        {std::string(513, 'x'), "xx", true, 512},
    };
    for (const Row& r : rows) EXPECT_EQ(find_code_matches(r.text, r.query, r.case_sensitive).size(), r.count) << r.query;
    const auto m = find_code_matches("one\ntwo goal\r\nGoal", "goal", false);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1].line, 3);
    EXPECT_EQ(m[1].column, 1);
}

TEST(CodeEditorText, ReplaceAllSkipsOverlapsAndReportsTheMatchesFound) {
    struct Row { std::string text, query, replacement, result; std::size_t found; };
    // Replacing runs left to right and skips a match that overlaps the one just replaced: in "aaa"
    // the match at 0 becomes b, the one at 1 is dropped and the last a stays, giving "ba".
    const Row rows[] = {
        {"aaaa", "aa", "b", "bb", 3},
        {"aaa", "aa", "b", "ba", 2},
        {"one two one", "one", "1", "1 two 1", 2},
        {"Goal goal GOAL", "goal", "gol", "gol gol gol", 3},
        {"abc", "x", "y", "abc", 0},
        {"abab", "ab", "", "", 2},
        {"a.a", "a", "aa", "aa.aa", 2},
    };
    for (const Row& r : rows) {
        const auto matches = find_code_matches(r.text, r.query, false);
        EXPECT_EQ(matches.size(), r.found) << r.text;
        // The query is not passed, so the length of text to cut has to come from the matches.
        EXPECT_EQ(replace_all_matches(r.text, matches, r.replacement), r.result) << r.text;
    }
    // Beyond 512 occurrences only the first 512 change.
    const std::string many(600, 'x');
    const std::string replaced = replace_all_matches(many, find_code_matches(many, "x", true), "y");
    EXPECT_EQ(replaced, std::string(512, 'y') + std::string(88, 'x'));
    EXPECT_EQ(replace_all_toast(3, Language::English), "3 matches replaced");
    EXPECT_EQ(replace_all_toast(3, Language::Turkish), "3 eşleşme değiştirildi");
}

TEST(CodeEditorText, MatchSteppingGoToLineAndLineCounts) {
    struct StepRow { int current; std::size_t count; bool forward; int expected; };
    // The index is held inside the matches before the step: 7 of 3 becomes 2 and wraps forward to
    // 0, where 7 + 1 modulo 3 would give 2. A count of zero gives 0.
    for (const StepRow& r : {StepRow{0, 3, false, 2}, StepRow{2, 3, true, 0}, StepRow{1, 3, true, 2},
                             StepRow{7, 3, true, 0}, StepRow{-4, 3, false, 2}, StepRow{0, 0, true, 0},
                             StepRow{0, 1, false, 0}}) {
        EXPECT_EQ(step_match_index(r.current, r.count, r.forward), r.expected) << r.current << "/" << r.count;
    }
    EXPECT_EQ(clamp_match_index(9, 4), 3);
    EXPECT_EQ(clamp_match_index(-1, 4), 0);
    EXPECT_EQ(clamp_match_index(5, 0), 0);
    for (const auto& [typed, kept] : {std::pair{0, 1}, std::pair{-7, 1}, std::pair{1, 1}, std::pair{42, 42}}) {
        EXPECT_EQ(clamp_go_to_line(typed), kept) << typed;
    }
    EXPECT_EQ(code_line_count(""), 1u);
    // A final newline opens one more, empty line.
    EXPECT_EQ(code_line_count("a\nb\n"), 3u);
    EXPECT_EQ(gutter_line_count(6000), 5000u);
    EXPECT_EQ(gutter_line_count(12), 12u);
    const auto lines = split_code_lines("a\r\nb\n\nc\r");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines[1], "b");
    EXPECT_EQ(lines[2], "");
    // A \r is dropped only with the \n after it; this last one has none and stays in the text.
    EXPECT_EQ(lines[3], "c\r");
    // The part from ### on depends on the tab's index alone, so the star can come and go without
    // changing it.
    EXPECT_EQ(code_tab_label("src/menu.ts", true, 2), "[TS] menu.ts *###CodeTab2");
    EXPECT_EQ(code_tab_label("README", false, 0), "[TXT] README###CodeTab0");
}

}  // namespace
}  // namespace quor::editor
