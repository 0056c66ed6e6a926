// The club code rule the stadium fascia and the crowd banners share.
#pragma once

#include <string>
#include <string_view>

namespace quor::jov {

/// The first three ASCII letters of the text, upper-cased; "JOV" when it holds none.
std::string sanitize_club_code(std::string_view text);

}  // namespace quor::jov
