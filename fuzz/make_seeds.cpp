// Writes the seed corpus of every fuzz target with the project's own writers:
// quor_fuzz_seeds OUT_DIR makes OUT_DIR/<reader>/seed-N, and OUT_DIR/image_decode/seed-N for the image
// decoder's target: every sample image cut at every length, as that target's edits of its sample.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fuzz/readers.h"
#include "tests/assets/image_samples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    for (std::size_t i = 0; i < quor::fuzz::kReaderCount; ++i) {
        const auto& row = quor::fuzz::kReaders[i];
        const std::filesystem::path dir = std::filesystem::path(argv[1]) / row.name;
        std::filesystem::create_directories(dir);
        int n = 0;
        for (const auto& seed : quor::fuzz::seeds_for(row.name)) {
            // Each seed must itself read back and rewrite identically (a reader without a writer aborts on
            // a seed that breaks its checks).
            const auto first = row.read_write(seed);
            const auto second = first ? row.read_write(*first) : std::nullopt;
            if (row.writes && (!first || !second || *first != *second))
                std::fprintf(stderr, "%s: seed %d does not rewrite identically\n", row.name, n);
            std::ofstream(dir / ("seed-" + std::to_string(n++)), std::ios::binary) << seed;
        }
    }
    // The image decoder's target reads an input as: the sample's number, 1 (a cut), the length in two bytes.
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "image_decode";
    std::filesystem::create_directories(dir);
    const auto samples = quor::test::image_samples();
    int n = 0;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        for (std::size_t length = 0; length <= samples[k].bytes.size(); ++length) {
            const char seed[] = {static_cast<char>(k), 1, static_cast<char>(length >> 8), static_cast<char>(length)};
            std::ofstream(dir / ("seed-" + std::to_string(n++)), std::ios::binary).write(seed, sizeof seed);
        }
    }
    return 0;
}
