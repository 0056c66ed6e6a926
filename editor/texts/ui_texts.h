// The studio's interface language and its string tables: each text is keyed once, with its English and Turkish
// forms side by side, and looked up by key in the current language.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quor::editor {

/// The interface language.
enum class Language : std::uint8_t { English, Turkish };

/// Whether the texts are Turkish: the flag the engine's and the rule models' own labels take.
constexpr bool is_turkish(Language language) { return language == Language::Turkish; }
/// The language a Turkish flag names (the preference file keeps the flag).
constexpr Language language_of(bool turkish) { return turkish ? Language::Turkish : Language::English; }

/// The form of a text in `language`, for rows of a local table that carry both forms (a menu of primitives, modes).
constexpr const char* in_language(Language language, const char* english, const char* turkish) {
    return language == Language::Turkish ? turkish : english;
}

/// One row of a string table: the key and its text in both languages.
template <typename Key>
struct TextRow {
    Key key;
    std::string_view english;
    std::string_view turkish;
};

/// A string table over the enumeration `Key`, whose values number the rows from 0 in order. Built at compile time;
/// a row out of order (or a missing one) stops the build.
template <typename Key, std::size_t N>
class TextTable {
public:
    consteval explicit TextTable(const TextRow<Key> (&rows)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            if (static_cast<std::size_t>(rows[i].key) != i) throw "text table rows must follow the key order";
            rows_[i] = rows[i];
        }
    }

    /// The text of `key` in `language`; empty for a value outside the table.
    constexpr std::string_view operator()(Key key, Language language) const {
        const auto index = static_cast<std::size_t>(key);
        if (index >= N) return {};
        return language == Language::Turkish ? rows_[index].turkish : rows_[index].english;
    }
    /// The row of `key` (both forms); the first row for a value outside the table.
    constexpr const TextRow<Key>& row(Key key) const {
        const auto index = static_cast<std::size_t>(key);
        return rows_[index < N ? index : 0];
    }
    static constexpr std::size_t size() { return N; }

    /// The table read in one language: `texts(key)`.
    struct InLanguage {
        const TextTable* table;
        Language language;
        constexpr std::string_view operator()(Key key) const { return (*table)(key, language); }
    };
    constexpr InLanguage in(Language language) const { return {this, language}; }

private:
    std::array<TextRow<Key>, N> rows_{};
};

/// Builds a table from its rows: `constexpr auto kTexts = text_table<MyText>({{MyText::Save, "Save", "Kaydet"}, ...});`
template <typename Key, std::size_t N>
consteval TextTable<Key, N> text_table(const TextRow<Key> (&rows)[N]) {
    return TextTable<Key, N>(rows);
}

}  // namespace quor::editor
