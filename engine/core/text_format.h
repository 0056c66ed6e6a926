// printf-style text into a std::string of whatever length the text needs.
#pragma once

#include <cstdarg>
#include <string>

namespace quor::detail {

/// The text `pattern` makes of `args`, whole: its length is measured first, so nothing is cut and no buffer
/// can be too small. Callers that show it in a fixed space cut it themselves. An encoding error gives "".
/// `args` is used up, as by vsnprintf.
std::string vformat_text(const char* pattern, std::va_list args);

}  // namespace quor::detail
