// Fixed text buffers that the UI's text fields edit in place.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quor::editor {

/// A zero-terminated text of at most N - 1 bytes.
template <std::size_t N>
using TextBuffer = std::array<char, N>;

/// Copies `text` into the buffer, cut to N - 1 bytes without splitting a UTF-8 letter; the rest is zeroed.
template <std::size_t N>
void set_text_buffer(TextBuffer<N>& buffer, std::string_view text) {
    std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0u) == 0x80u) --n;
    for (std::size_t i = 0; i < n; ++i) buffer[i] = text[i];
    for (std::size_t i = n; i < N; ++i) buffer[i] = '\0';
}

/// A buffer filled with `text` (see set_text_buffer).
template <std::size_t N>
TextBuffer<N> make_text_buffer(std::string_view text) {
    TextBuffer<N> b{};
    set_text_buffer(b, text);
    return b;
}

/// The text a buffer holds, up to its first zero byte.
template <std::size_t N>
std::string_view text_of(const TextBuffer<N>& buffer) {
    std::size_t n = 0;
    while (n < N && buffer[n] != '\0') ++n;
    return std::string_view(buffer.data(), n);
}

}  // namespace quor::editor
