// libFuzzer entry for one reader (chosen at build time by QUOR_FUZZ_READER, its row name): whatever the
// reader accepts must write a document that reads back and rewrites to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "fuzz/readers.h"

namespace {

const quor::fuzz::ReaderRow& row() {
    static const quor::fuzz::ReaderRow* found = [] {
        for (std::size_t i = 0; i < quor::fuzz::kReaderCount; ++i)
            if (std::strcmp(quor::fuzz::kReaders[i].name, QUOR_FUZZ_READER) == 0) return &quor::fuzz::kReaders[i];
        std::fprintf(stderr, "no reader named %s\n", QUOR_FUZZ_READER);
        std::abort();
    }();
    return *found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto first = row().read_write(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!first) return 0;
    const auto second = row().read_write(*first);
    if (!second) {
        std::fprintf(stderr, "%s: the written document was refused\n", row().name);
        std::abort();
    }
    if (*second != *first) {
        const auto third = row().read_write(*second);
        // A first write may settle values (normalised rotations, held ranges); after that it must hold.
        if (!third || *third != *second) {
            std::fprintf(stderr, "%s: the written document does not rewrite identically\n", row().name);
            std::abort();
        }
    }
    return 0;
}
