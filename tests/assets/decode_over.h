// Decodes an image over memory filled with one byte, for the decoder's tests and its fuzz target: a decode that
// reads memory it never wrote gives other pixels (or another answer) over another fill.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include <malloc.h>

#include "engine/assets/image_decode.h"

namespace quor::test {

/// Fills the stack below the caller with `fill`.
[[gnu::noinline]] inline void fill_stack(std::uint8_t fill) {
    std::uint8_t area[256 * 1024];
    // Called through a volatile pointer, so the compiler cannot drop the stores to an array nothing reads.
    void* (*volatile set)(void*, int, std::size_t) = std::memset;
    set(area, fill, sizeof area);
}

/// Blocks small enough for the allocator's per-thread cache are handed out again without the perturb byte: a
/// cache's worth of each small size is filled with `fill` and freed, so the next small blocks hold it too.
[[gnu::noinline]] inline void fill_heap(std::uint8_t fill) {
    constexpr std::size_t kPerSize = 7, kLargest = 1024, kStep = 16;
    std::array<void*, kPerSize * kLargest / kStep> blocks{};
    std::size_t n = 0;
    for (std::size_t size = kStep; size <= kLargest; size += kStep) {
        for (std::size_t k = 0; k < kPerSize; ++k) {
            blocks[n] = std::malloc(size);
            if (blocks[n] != nullptr) std::memset(blocks[n], fill, size);
            ++n;
        }
    }
    while (n > 0) std::free(blocks[--n]);
}

/// Decodes `bytes` after filling the stack below the caller and every heap block handed out with `fill` (and every
/// block freed with its complement). `fill` must not be 0xFF (a perturb byte of 0 turns the filling off).
[[gnu::noinline]] inline std::optional<EmbeddedImage> decode_over(std::uint8_t fill, std::span<const std::uint8_t> bytes,
                                                                  std::string& reason) {
    mallopt(M_PERTURB, fill ^ 0xFF);  // blocks handed out hold the complement of the perturb byte
    fill_heap(fill);
    fill_stack(fill);
    auto image = decode_image_rgba(bytes, &reason);
    mallopt(M_PERTURB, 0);
    return image;
}

}  // namespace quor::test
