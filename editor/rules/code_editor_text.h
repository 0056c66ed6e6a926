// The code editor's text rules: language badges, line tokens and their colours, find, Replace All, match
// stepping and the go-to line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/texts/ui_texts.h"
#include "engine/project/football_project_files.h"

namespace quor::editor {

/// Short language badge of a file name by its extension (text after the last ".", any case); "TXT" otherwise.
std::string_view language_badge_for_path(std::string_view path);

enum class CodeTokenKind : std::uint8_t { Directive, Comment, String, Number, Keyword, Type, Plain };

/// One coloured run of a line: byte offset and length within the line.
struct CodeToken {
    CodeTokenKind kind = CodeTokenKind::Plain;
    std::size_t offset = 0;
    std::size_t length = 0;
    friend bool operator==(const CodeToken&, const CodeToken&) = default;
};

/// The line's tokens in order, covering every byte of it (an empty line gives none).
std::vector<CodeToken> tokenize_code_line(std::string_view line);
/// RGBA colour (0..1) of a token kind.
std::array<float, 4> code_token_color(CodeTokenKind kind);
/// True for a word of the keyword set, or of the type set.
bool is_code_keyword(std::string_view word);
bool is_code_type(std::string_view word);

/// Largest number of matches the find bar shows and Replace All replaces.
inline constexpr std::uint64_t kCodeFindLimit = 512;
/// Every (also overlapping) occurrence of the query, at most kCodeFindLimit.
std::vector<jov::CodeTextMatch> find_code_matches(std::string_view text, std::string_view query, bool case_sensitive);
/// The text with each match replaced in order; a match starting inside the previous replaced one is skipped.
std::string replace_all_matches(std::string_view text, const std::vector<jov::CodeTextMatch>& matches,
                                std::string_view replacement);
/// Toast after Replace All: the number of matches found followed by " matches replaced" (or the Turkish text).
std::string replace_all_toast(std::size_t match_count, Language language);

/// Current match held to 0..count-1 (0 without matches).
int clamp_match_index(int current, std::size_t count);
/// The match after (or before, going back) the current one, wrapping around.
int step_match_index(int current, std::size_t count, bool forward);
/// Go-to line as typed: values below 1 become 1.
int clamp_go_to_line(int line);
/// Lines of the text: 1 plus the number of newline characters.
std::size_t code_line_count(std::string_view text);
/// Numbers listed in the edit view's gutter: the line count, at most 5000.
std::size_t gutter_line_count(std::size_t lines);
/// The text split at newline characters, a carriage return before a newline left out.
std::vector<std::string_view> split_code_lines(std::string_view text);
/// Label of an open file's tab: "[" badge "] " file name, " *" when modified, and "###CodeTab" + index.
std::string code_tab_label(std::string_view path, bool modified, std::size_t index);

}  // namespace quor::editor
