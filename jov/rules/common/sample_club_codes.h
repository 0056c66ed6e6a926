// Short fascia and banner codes of the sample clubs (made-up letters) that lab presets share.
#pragma once

#include <string_view>

namespace quor::jov {

/// Two-letter code of the sample club (kSampleClubName).
inline constexpr std::string_view kSampleClubCode = "DV";
/// Two-letter code of the sample derby rival.
inline constexpr std::string_view kSampleRivalClubCode = "TK";
/// Three-letter code of the sample away club of the training and lower-league fixtures.
inline constexpr std::string_view kSampleAwayClubCode = "ZMR";

}  // namespace quor::jov
