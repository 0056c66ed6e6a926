/*
 * Formats in two passes, one to measure and one to write.
 */
#include "engine/core/text_format.h"

#include <cstdio>

namespace quor::detail {

std::string vformat_text(const char* pattern, std::va_list args) {
    std::va_list again;
    // The measuring pass uses up args, so the writing pass needs its own copy, taken beforehand.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, pattern, args);
    std::string text;
    if (n > 0) {
        text.resize(static_cast<std::size_t>(n));
        std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    }
    va_end(again);
    return text;
}

}  // namespace quor::detail
