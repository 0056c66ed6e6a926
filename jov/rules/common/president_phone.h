// The club president's phone as the game's labs name it: its languages and its apps, each list once.
#pragma once

#include <string_view>

namespace quor::jov {

/// The president phone's languages, in the pages' order.
inline constexpr std::string_view kPhoneLocales[] = {"tr", "en", "es", "zh"};
/// The president phone's apps, in the pages' order.
inline constexpr std::string_view kPresidentPhoneApps[] = {"home",  "social",  "staff", "notifications",
                                                          "store", "stadium", "club"};

}  // namespace quor::jov
