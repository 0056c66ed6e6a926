/*
 * Decides by early exits whether a string can serve as a clip key: size, edge blanks and bytes
 * first, then the prefix, and last the path rules that only authored keys face.
 */
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_config.h"

namespace quor::jov {

bool is_valid_gfx_clip_key(std::string_view key) {
    if (key.empty() || key.size() > 256) return false;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (blank(key.front()) || blank(key.back())) return false;
    for (const char ch : key) {
        // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up could turn negative
        // and be refused as control bytes.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return false;
    }
    constexpr std::string_view kAuthored = "authored:";
    constexpr std::string_view kAutogen = "autogen:";
    const bool authored = key.starts_with(kAuthored);
    if (!authored && !key.starts_with(kAutogen)) return false;
    const std::string_view rest = key.substr(authored ? kAuthored.size() : kAutogen.size());
    if (rest.empty() || rest.find('\\') != std::string_view::npos) return false;
    if (key.ends_with("_mirror")) return false;
    if (!authored) return true;
    // An authored key names a path below the animation folder.
    if (rest.starts_with('/')) return false;
    constexpr std::string_view kRoot = "media/animations";
    if (rest == kRoot || rest.starts_with("media/animations/")) return false;
    std::size_t start = 0;
    // Compares whole parts: "kick/../x" fails at its second part, while "a..b/x" passes.
    while (true) {
        const std::size_t slash = rest.find('/', start);
        const std::string_view part = rest.substr(start, slash == std::string_view::npos ? rest.npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

}  // namespace quor::jov
