/*
 * Answers questions about an export target from one constant table. The small getters go through
 * info(), which turns the enum value into a row index and falls back to a fixed row when the index
 * is too large. The lookup from text runs the other way: it normalises the text, then compares it
 * with the slugs and after them with the alias table.
 */
#include "engine/core/target_platform.h"

#include "engine/core/text_util.h"

#include <string>

namespace quor {
namespace {

// Rows are filled by position, so adding or moving a field means revisiting each row of the table
// and kUnknown.
struct PlatformInfo {
    std::string_view display_name;
    std::string_view slug;
    PlatformCategory category;
    GraphicsApi graphics_api;
    std::string_view triple;
    bool vendor_sdk;
    PlatformQuality quality;
};

using C = PlatformCategory;
using G = GraphicsApi;

// Also positional, in the member order of PlatformQuality. The first four rows share this record;
// Steam Deck is Desktop too but carries lower numbers of its own.
constexpr PlatformQuality kDesktopQuality{120, 2048, 3, 8192, 1.25f, 0, false};
constexpr PlatformQuality kConsoleQuality{60, 2048, 4, 10240, 1.45f, 0, false};

// Row order must follow the numeric values of TargetPlatform, because info() indexes by value:
// WindowsX64 is 2 and reads the third row. Two swapped rows would still compile and give each
// target the other's data.
constexpr std::array<PlatformInfo, 11> kPlatforms = {{
    {"macOS (Apple Silicon / Metal)", "macos-arm64", C::Desktop, G::Metal, "arm64-apple-macos14", false,
     kDesktopQuality},
    {"macOS (Universal2 arm64+x64)", "macos-universal", C::Desktop, G::Metal, "arm64+x86_64-apple-macos14", false,
     kDesktopQuality},
    {"Windows PC (DX12 / x64)", "windows-x64", C::Desktop, G::D3D12, "x86_64-pc-windows-msvc", false,
     kDesktopQuality},
    {"Linux PC (Vulkan / x64)", "linux-x64", C::Desktop, G::Vulkan, "x86_64-unknown-linux-gnu", false,
     kDesktopQuality},
    {"Steam Deck (Linux / Vulkan)", "steamdeck", C::Desktop, G::Vulkan, "x86_64-unknown-linux-gnu", false,
     {60, 1024, 3, 4096, 0.9f, 0, false}},
    {"iOS / iPadOS (Metal)", "ios-arm64", C::Mobile, G::Metal, "arm64-apple-ios16", false,
     {60, 1024, 2, 2048, 0.72f, 1, true}},
    {"Android (Vulkan / NDK)", "android-arm64", C::Mobile, G::Vulkan, "aarch64-linux-android28", false,
     {60, 1024, 2, 2048, 0.65f, 2, true}},
    {"Web (Emscripten WASM + WebGPU)", "web-wasm", C::Web, G::WebGpu, "wasm32-emscripten-webgpu", false,
     {60, 1024, 2, 2048, 0.75f, 4, false}},
    {"PlayStation 5 (PAL bridge)", "ps5-pal", C::Console, G::PlayStationNative, "x86_64-scei-prospero", true,
     kConsoleQuality},
    {"Xbox Series X|S (GDK bridge)", "xbox-gdk-pal", C::Console, G::D3D12, "x86_64-pc-gaming-gdk", true,
     kConsoleQuality},
    {"Nintendo Switch (PAL bridge)", "switch-pal", C::Console, G::SwitchNative, "aarch64-nintendo-nx", true,
     {30, 1024, 2, 2560, 0.6f, 2, false}},
}};

// Answers for a value cast from a number outside the table.
constexpr PlatformInfo kUnknown{"Unknown", "macos-arm64", C::Desktop, G::Metal, "arm64-apple-macos14", false,
                                PlatformQuality{}};

// Aliases must be written in lower case without blanks, since they are compared with a key
// normalised that way. If an alias appeared twice, the first row would win.
constexpr PlatformAlias kAliases[] = {
    {"mac", TargetPlatform::MacosArm64},
    {"macos", TargetPlatform::MacosArm64},
    {"universal", TargetPlatform::MacosUniversal},
    {"universal2", TargetPlatform::MacosUniversal},
    {"win", TargetPlatform::WindowsX64},
    {"windows", TargetPlatform::WindowsX64},
    {"dx12", TargetPlatform::WindowsX64},
    {"linux", TargetPlatform::LinuxX64},
    {"steam-deck", TargetPlatform::SteamDeck},
    {"deck", TargetPlatform::SteamDeck},
    {"ios", TargetPlatform::IosArm64},
    {"ipad", TargetPlatform::IosArm64},
    {"android", TargetPlatform::AndroidArm64},
    {"web", TargetPlatform::WebWasm},
    {"webgpu", TargetPlatform::WebWasm},
    {"wasm", TargetPlatform::WebWasm},
    {"web-wasm-gpu", TargetPlatform::WebWasm},
    {"ps5", TargetPlatform::Ps5Pal},
    {"playstation5", TargetPlatform::Ps5Pal},
    {"xbox", TargetPlatform::XboxGdkPal},
    {"xbox-series", TargetPlatform::XboxGdkPal},
    {"switch", TargetPlatform::SwitchPal},
    {"nintendo-switch", TargetPlatform::SwitchPal},
};

// The result refers to constant static storage, so string views taken from a row stay valid while
// the program runs. A cast value of 11 fails the bound and gets kUnknown.
const PlatformInfo& info(TargetPlatform p) {
    const auto index = static_cast<std::size_t>(p);
    return index < kPlatforms.size() ? kPlatforms[index] : kUnknown;
}

}  // namespace

std::string_view platform_display_name(TargetPlatform p) { return info(p).display_name; }
std::string_view platform_slug(TargetPlatform p) { return info(p).slug; }
PlatformCategory platform_category(TargetPlatform p) { return info(p).category; }
GraphicsApi platform_graphics_api(TargetPlatform p) { return info(p).graphics_api; }
std::string_view platform_cmake_triple(TargetPlatform p) { return info(p).triple; }
bool platform_requires_vendor_sdk(TargetPlatform p) { return info(p).vendor_sdk; }
PlatformQuality platform_default_quality(TargetPlatform p) { return info(p).quality; }

std::span<const PlatformAlias> platform_aliases() { return kAliases; }

std::optional<TargetPlatform> platform_from_slug(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    // Blanks go but hyphens stay: "Steam Deck" becomes "steamdeck" and matches a slug, while
    // "Steam-Deck" becomes "steam-deck" and is found among the aliases.
    for (char c : text) {
        if (!detail::ascii_space(c)) key.push_back(detail::ascii_lower(c));
    }
    // Slugs are tried first, so an alias can't redirect a text that is already a slug. An empty
    // key equals no entry in either table and ends as none.
    for (TargetPlatform p : kAllTargetPlatforms) {
        if (platform_slug(p) == key) return p;
    }
    for (const PlatformAlias& a : kAliases) {
        if (a.alias == key) return a.target;
    }
    return std::nullopt;
}

}  // namespace quor
