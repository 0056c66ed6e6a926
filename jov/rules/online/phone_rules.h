// The club president's phone: its apps and locales, the contact-initials rule, the international language
// tag and title of a phone locale, and the glyph shown for a pre-match control name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// The phone's apps in dock order: "home", "social", "staff", "notifications", "store", "stadium", "club".
const std::vector<std::string>& all_phone_apps();
/// The phone's locales: "tr", "en", "es", "zh".
const std::vector<std::string>& all_phone_locales();

/// Up to two initials: the first byte of each blank-separated word, ASCII a-z upper-cased; "JOV" for a
/// name without words.
std::string format_phone_initials(std::string_view contact_name);
/// "tr", "en", "es", "zh-CN" for the four locales (exact match); "tr" for anything else.
std::string resolve_phone_intl_locale(std::string_view locale);
/// The phone's title in that locale; the Turkish title for anything else.
std::string phone_title_for_locale(std::string_view locale);
/// The glyph of a pre-match control name ("cross" → "✕" … "dpad" → "◀ ▶"); "KEY" for anything else.
std::string pre_match_glyph_symbol(std::string_view control_name);

}  // namespace quor::jov
