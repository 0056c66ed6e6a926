/*
 * Works out what the code editor shows and does with plain text, without keeping any editor state.
 * A line is cut into tokens by its first characters, words are looked up in two fixed sets, and
 * each token kind maps to a colour. Find results feed Replace All, which relies on their ascending
 * order, and the index helpers keep the current match valid as the count changes. Token offsets
 * and split lines refer to the caller's text, so they hold only while that text is unchanged.
 */
#include "editor/rules/code_editor_text.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/text_util.h"
#include "editor/texts/keyed_label.h"

namespace quor::editor {

namespace {

// These tests cover ASCII only and ignore the locale. The bytes of a multi-byte UTF-8 character
// are neither letters nor digits, so the tokenizer leaves them in plain runs.
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool starts_word(char c) { return is_letter(c) || c == '_' || c == '$'; }
bool in_word(char c) { return starts_word(c) || is_digit(c); }
bool is_quote(char c) { return c == '"' || c == '\'' || c == '`'; }

const std::unordered_set<std::string_view>& keyword_set() {
    // Built on the first call and kept afterwards. The views point at string literals, which live
    // as long as the program. One set serves all languages, so "match" or "fn" is coloured in a
    // C++ file too.
    static const std::unordered_set<std::string_view> words = {
        "if", "else", "for", "while", "do", "switch", "case", "default", "break", "continue", "return", "class",
        "struct", "enum", "namespace", "using", "typedef", "template", "typename", "public", "private",
        "protected", "const", "constexpr", "static", "inline", "virtual", "override", "final", "auto", "void",
        "bool", "true", "false", "nullptr", "int", "float", "double", "char", "uint8_t", "uint16_t", "uint32_t",
        "uint64_t", "int32_t", "size_t", "let", "var", "function", "import", "export", "from", "interface",
        "type", "readonly", "async", "await", "new", "try", "catch", "throw", "null", "undefined", "fn",
        "uniform", "storage", "vec2", "vec3", "vec4", "mat4x4", "f32", "u32", "i32", "extends", "implements",
        "echo", "match"};
    return words;
}

const std::unordered_set<std::string_view>& type_set() {
    static const std::unordered_set<std::string_view> words = {
        "string", "string_view", "vector", "optional", "array", "map", "unordered_map", "filesystem", "path",
        "Promise", "Record", "Map", "Set", "Uint8Array", "Float32Array", "HTMLElement", "HTMLCanvasElement",
        "Vec2", "Vec3", "Vec4", "DVec3", "Mat4", "Quat", "Entity", "Scene", "Transform64", "EditorState"};
    return words;
}

}  // namespace

std::string_view language_badge_for_path(std::string_view path) {
    // The last dot of the whole path is used, folders included. For "my.dir/readme" the extension
    // becomes "dir/readme", which matches no row and gives "TXT"; "app.test.TS" gives "TS".
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return "TXT";
    const std::string ext = detail::ascii_lower(path.substr(dot + 1));
    struct Row {
        std::string_view ext;
        std::string_view badge;
    };
    static constexpr Row rows[] = {
        {"ts", "TS"},      {"tsx", "TS"},     {"js", "JS"},      {"mjs", "JS"},       {"cpp", "C++"},
        {"cc", "C++"},     {"cxx", "C++"},    {"mm", "C++"},     {"hpp", "H++"},      {"h", "H++"},
        {"wgsl", "SHADER"}, {"glsl", "SHADER"}, {"vert", "SHADER"}, {"frag", "SHADER"}, {"php", "PHP"},
        {"json", "JSON"},  {"html", "WEB"},   {"css", "WEB"},    {"lua", "LUA"},
    };
    for (const Row& r : rows) {
        if (r.ext == ext) return r.badge;
    }
    return "TXT";
}

bool is_code_keyword(std::string_view word) { return keyword_set().count(word) != 0; }
bool is_code_type(std::string_view word) { return type_set().count(word) != 0; }

// Each pass of the loop consumes at least one byte and starts where the previous token ended,
// which is what makes the tokens cover the line without gaps. No state is carried over from other
// lines. For "x = 5" the result is Plain at 0 of length 1, Plain at 1 of length 3 and Number at 4
// of length 1.
std::vector<CodeToken> tokenize_code_line(std::string_view line) {
    std::vector<CodeToken> tokens;
    if (line.empty()) return tokens;
    const std::size_t first = line.find_first_not_of(" \t");
    // The directive takes the entire line, leading blanks and any trailing comment included.
    if (first != std::string_view::npos && line[first] == '#') {
        tokens.push_back({CodeTokenKind::Directive, 0, line.size()});
        return tokens;
    }
    const std::size_t n = line.size();
    const auto comment_at = [&](std::size_t i) { return i + 1 < n && line[i] == '/' && line[i + 1] == '/'; };
    std::size_t i = 0;
    while (i < n) {
        const std::size_t start = i;
        const char c = line[i];
        // Tested at the start of a token only, so a "//" between quotes stays part of the string,
        // which the branch below consumes whole.
        if (comment_at(i)) {
            tokens.push_back({CodeTokenKind::Comment, start, n - start});
            break;
        }
        if (is_quote(c)) {
            ++i;
            while (i < n && line[i] != c) i += line[i] == '\\' ? 2 : 1;
            // Steps over the closing quote. Without one, or when a final backslash has moved the
            // index past the end, the minimum brings it back to the line's length, so the token
            // never reaches beyond the line.
            i = std::min(i + 1, n);
            tokens.push_back({CodeTokenKind::String, start, i - start});
        } else if (is_digit(c)) {
            // Letters and dots are taken along, so "0x1F" and "3.14f" are single tokens. A dollar
            // sign counts as a word character elsewhere but ends a number.
            ++i;
            while (i < n && (in_word(line[i]) || line[i] == '.') && line[i] != '$') ++i;
            tokens.push_back({CodeTokenKind::Number, start, i - start});
        } else if (starts_word(c)) {
            ++i;
            while (i < n && in_word(line[i])) ++i;
            const std::string_view word = line.substr(start, i - start);
            const CodeTokenKind kind = is_code_keyword(word) ? CodeTokenKind::Keyword
                                       : is_code_type(word)  ? CodeTokenKind::Type
                                                             : CodeTokenKind::Plain;
            tokens.push_back({kind, start, i - start});
        } else {
            // The first byte is taken unconditionally, so the loop always moves on; the run then
            // stops wherever one of the branches above would begin. A single "/" stays in the run.
            ++i;
            while (i < n && !starts_word(line[i]) && !is_digit(line[i]) && !is_quote(line[i]) && !comment_at(i)) ++i;
            tokens.push_back({CodeTokenKind::Plain, start, i - start});
        }
    }
    return tokens;
}

std::array<float, 4> code_token_color(CodeTokenKind kind) {
    switch (kind) {
        case CodeTokenKind::Directive: return {0.98f, 0.52f, 0.68f, 1.0f};
        case CodeTokenKind::Comment: return {0.48f, 0.58f, 0.68f, 1.0f};
        case CodeTokenKind::String: return {0.98f, 0.76f, 0.44f, 1.0f};
        case CodeTokenKind::Number: return {0.86f, 0.64f, 1.0f, 1.0f};
        case CodeTokenKind::Keyword: return {0.42f, 0.78f, 1.0f, 1.0f};
        case CodeTokenKind::Type: return {0.32f, 0.94f, 0.74f, 1.0f};
        // Plain leaves the switch and takes the colour below, as would a kind without a case of
        // its own.
        case CodeTokenKind::Plain: break;
    }
    return {0.88f, 0.92f, 0.96f, 1.0f};
}

std::vector<jov::CodeTextMatch> find_code_matches(std::string_view text, std::string_view query, bool case_sensitive) {
    // Overlapping hits are reported too: "aa" in "aaa" is found at 0 and 1. Hits past the limit
    // are not in the list, so Replace All leaves them as they are.
    return jov::find_text_matches_in_code(text, query, case_sensitive, kCodeFindLimit);
}

std::string replace_all_matches(std::string_view text, const std::vector<jov::CodeTextMatch>& matches,
                                std::string_view replacement) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (const jov::CodeTextMatch& m : matches) {
        // Skips a match that overlaps the last replaced one, and one beyond the text, for which
        // substr would throw. Replacing "aa" by "b" in "aaa" uses the match at 0, skips the one at
        // 1 and gives "ba". Matches out of ascending order would be skipped as well.
        if (m.offset < pos || m.offset > text.size()) continue;
        const std::size_t end = static_cast<std::size_t>(std::min<std::uint64_t>(m.offset + m.length, text.size()));
        out.append(text.substr(pos, m.offset - pos));
        out.append(replacement);
        pos = end;
    }
    // The position never exceeds the text's size, because each end is limited to it. With no
    // matches this copies the whole text.
    out.append(text.substr(pos));
    return out;
}

namespace {
enum class CodeText : std::uint8_t { Replaced };
}  // namespace

std::string replace_all_toast(std::size_t match_count, Language language) {
    static constexpr auto kReplaced = text_table<CodeText>({{CodeText::Replaced, " matches replaced", " eşleşme değiştirildi"}});
    return std::to_string(match_count) + std::string(kReplaced(CodeText::Replaced, language));
}

int clamp_match_index(int current, std::size_t count) {
    // Must come before the clamp, whose upper bound would be -1 and below the lower one, which
    // std::clamp does not allow.
    if (count == 0) return 0;
    return std::clamp(current, 0, static_cast<int>(count) - 1);
}

int step_match_index(int current, std::size_t count, bool forward) {
    if (count == 0) return 0;
    const int n = static_cast<int>(count);
    const int c = clamp_match_index(current, count);
    // Adding the count before subtracting 1 keeps the remainder from going negative. With five
    // matches, going back from 0 gives 4 and going forward from 4 gives 0.
    return forward ? (c + 1) % n : (c + n - 1) % n;
}

int clamp_go_to_line(int line) { return std::max(line, 1); }

std::size_t code_line_count(std::string_view text) {
    // Agrees with the number of lines split_code_lines returns: an empty text has one line, and
    // "a" followed by a newline has two.
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

std::size_t gutter_line_count(std::size_t lines) { return std::min<std::size_t>(lines, 5000); }

std::vector<std::string_view> split_code_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        std::size_t end = nl;
        // The first test keeps an empty line from looking at the byte before its own start, which
        // for a newline at position 0 would lie outside the text. A carriage return on a last line
        // without a newline is kept.
        if (end > start && text[end - 1] == '\r') --end;
        lines.push_back(text.substr(start, end - start));
        start = nl + 1;
    }
    return lines;
}

std::string code_tab_label(std::string_view path, bool modified, std::size_t index) {
    // Both separators are accepted, so Windows paths are shortened as well; a path without any is
    // used whole.
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string label = "[" + std::string(language_badge_for_path(path)) + "] " + std::string(name);
    if (modified) label += " *";
    // The key is made from the index alone, so it stays the same when the " *" comes or goes. A
    // modified "src/main.cpp" at index 2 shows "[C++] main.cpp *" with the key "CodeTab2".
    return keyed_label(label, "CodeTab" + std::to_string(index));
}

}  // namespace quor::editor
