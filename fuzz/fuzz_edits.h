// Fuzz inputs as edits of a known-good document, so a target reaches deep into a format without a
// seed corpus: the first byte picks raw bytes, a truncation or byte edits of the base document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::fuzz {

/// The document a fuzz input stands for, given a known-good `base`: by the first input byte mod 3, the
/// rest of the input as it is; `base` cut to the length named by the next two bytes; or `base` with the
/// bytes at the offsets named by each following three-byte group (two offset bytes, mod the size) xored
/// with the group's third byte.
inline std::string edited_document(std::string_view base, const std::uint8_t* data, std::size_t size) {
    if (size == 0) return std::string(base);
    const std::uint8_t mode = data[0] % 3;
    ++data;
    --size;
    if (mode == 0) return std::string(reinterpret_cast<const char*>(data), size);
    std::string doc(base);
    if (mode == 1) {
        const std::size_t cut = size >= 2 ? (std::size_t{data[0]} << 8 | data[1]) : (size == 1 ? data[0] : 0);
        if (cut < doc.size()) doc.resize(cut);
        return doc;
    }
    if (doc.empty()) return doc;
    for (std::size_t i = 0; i + 3 <= size; i += 3) {
        const std::size_t at = (std::size_t{data[i]} << 8 | data[i + 1]) % doc.size();
        doc[at] = static_cast<char>(static_cast<std::uint8_t>(doc[at]) ^ data[i + 2]);
    }
    return doc;
}

}  // namespace quor::fuzz
