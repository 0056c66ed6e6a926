// A label the UI shows in the current language under an id that stays the same whatever the label says.
#pragma once

#include <string>
#include <string_view>

namespace quor::editor {

/// The mark after which the UI library takes the rest of a label as the item's id instead of the label.
inline constexpr std::string_view kLabelIdMark = "###";

/// The shown text, the mark and the id: the UI keeps the item by the id (a tab bar its open tab), so a language
/// switch or a count in the text changes only what is shown. An id that already starts with the mark is taken as
/// it is ("###JovV3FlagsTab").
std::string keyed_label(std::string_view shown, std::string_view id);

}  // namespace quor::editor
