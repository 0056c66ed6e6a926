// libFuzzer entry for the image decoder: a decode is a function of the bytes alone. Each input is decoded
// twice with the stack below the caller and the heap blocks handed out filled differently before each
// (tests/assets/decode_over.h; AddressSanitizer's allocator fills new blocks alike both times, so the heap
// fill tells only in a build without it); both decodes must agree (the same refusal, or the same pixels).
// Inputs are raw bytes or edits of one of the decoder tests' small images of each format the decoder reads,
// picked by the first input byte; quor_fuzz_seeds writes every cut of every image as a seed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/image_decode.h"
#include "fuzz/fuzz_edits.h"
#include "tests/assets/decode_over.h"
#include "tests/assets/image_samples.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "image_decode: %s\n", what);
    std::abort();
}

// The decoder tests' sample images, one or more of each format the decoder reads.
std::vector<std::string> bases() {
    std::vector<std::string> out;
    for (const quor::test::ImageSample& sample : quor::test::image_samples())
        out.emplace_back(sample.bytes.begin(), sample.bytes.end());
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> kBases = bases();
    if (size == 0) return 0;
    const std::string doc = quor::fuzz::edited_document(kBases[data[0] % kBases.size()], data + 1, size - 1);
    std::string reason_a, reason_b;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(doc.data()), doc.size());
    const auto a = quor::test::decode_over(0x00, bytes, reason_a);
    const auto b = quor::test::decode_over(0xA5, bytes, reason_b);
    if (a.has_value() != b.has_value() || reason_a != reason_b) fail("two decodes of the same bytes disagree");
    if (!a) {
        if (reason_a.empty()) fail("refused without a reason");
        return 0;
    }
    if (a->width != b->width || a->height != b->height || a->rgba != b->rgba)
        fail("two decodes of the same bytes give different pixels");
    if (a->rgba.size() != std::size_t{a->width} * a->height * 4u) fail("the pixels do not match the size");
    return 0;
}
