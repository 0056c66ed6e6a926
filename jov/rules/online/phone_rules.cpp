/*
 * Answers small lookup questions for the phone: initials, language tag, title and control glyph.
 * Locale and glyph answers come from linear scans over constant tables, and each scan ends in a
 * fixed fallback, so unknown input still gets a usable text. Matching is exact and case-sensitive.
 */
#include "jov/rules/online/phone_rules.h"

#include <iterator>
#include <string_view>

#include "jov/rules/online/model_save_phone_config.h"

namespace quor::jov {
namespace {

// Compares bytes directly, so the bytes of a multi-byte UTF-8 letter are not taken for blanks.
bool is_ascii_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

struct LocaleRow {
    std::string_view locale, intl, title;
};
// The Spanish title is split after \x89 because the following F is a hex digit and would otherwise
// join the escape.
constexpr LocaleRow kLocales[] = {
    {"tr", "tr", "KUL\xC3\x9C" "P TELEFONU"},
    {"en", "en", "CLUB PHONE"},
    {"es", "es", "TEL\xC3\x89" "FONO DEL CLUB"},
    {"zh", "zh-CN", "\xE4\xBF\xB1\xE4\xB9\x90\xE9\x83\xA8\xE6\x89\x8B\xE6\x9C\xBA"},
};

const LocaleRow& locale_row(std::string_view locale) {
    for (const LocaleRow& row : kLocales)
        if (row.locale == locale) return row;
    // The fallback is by position, so the Turkish row must stay first.
    return kLocales[0];
}

struct GlyphRow {
    std::string_view name, glyph;
};
constexpr GlyphRow kGlyphs[] = {
    {"cross", "\xE2\x9C\x95"},   {"circle", "\xE2\x97\x8B"}, {"square", "\xE2\x96\xA1"},
    {"triangle", "\xE2\x96\xB3"}, {"start", "START"},        {"dpad", "\xE2\x97\x80 \xE2\x96\xB6"},
};

}  // namespace

const std::vector<std::string>& all_phone_apps() {
    static const std::vector<std::string> apps(std::begin(kPresidentPhoneApps), std::end(kPresidentPhoneApps));
    return apps;
}

const std::vector<std::string>& all_phone_locales() {
    static const std::vector<std::string> locales(std::begin(kPhoneLocales), std::end(kPhoneLocales));
    return locales;
}

// Each pass skips blanks, takes one byte and then skips the rest of the word. "  ada b. cole"
// gives "AB", since the loop stops at two.
std::string format_phone_initials(std::string_view contact_name) {
    std::string initials;
    std::size_t i = 0;
    while (i < contact_name.size() && initials.size() < 2) {
        while (i < contact_name.size() && is_ascii_blank(contact_name[i])) ++i;
        // Trailing blanks end here, before the index would read past the text.
        if (i == contact_name.size()) break;
        char c = contact_name[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        initials.push_back(c);
        while (i < contact_name.size() && !is_ascii_blank(contact_name[i])) ++i;
    }
    return initials.empty() ? std::string("JOV") : initials;
}

std::string resolve_phone_intl_locale(std::string_view locale) { return std::string(locale_row(locale).intl); }

std::string phone_title_for_locale(std::string_view locale) { return std::string(locale_row(locale).title); }

std::string pre_match_glyph_symbol(std::string_view control_name) {
    for (const GlyphRow& row : kGlyphs)
        if (row.name == control_name) return std::string(row.glyph);
    return "KEY";
}

}  // namespace quor::jov
