// The eleven targets a game is exported for, with their fixed names, triples and default quality.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quor {

/// Export target; values 0 to 10.
enum class TargetPlatform : std::uint8_t {
    MacosArm64 = 0,
    MacosUniversal = 1,
    WindowsX64 = 2,
    LinuxX64 = 3,
    SteamDeck = 4,
    IosArm64 = 5,
    AndroidArm64 = 6,
    WebWasm = 7,
    Ps5Pal = 8,
    XboxGdkPal = 9,
    SwitchPal = 10,
};

/// All targets in increasing value order.
inline constexpr std::array<TargetPlatform, 11> kAllTargetPlatforms = {
    TargetPlatform::MacosArm64,  TargetPlatform::MacosUniversal, TargetPlatform::WindowsX64,
    TargetPlatform::LinuxX64,    TargetPlatform::SteamDeck,      TargetPlatform::IosArm64,
    TargetPlatform::AndroidArm64, TargetPlatform::WebWasm,       TargetPlatform::Ps5Pal,
    TargetPlatform::XboxGdkPal,  TargetPlatform::SwitchPal,
};

/// Kind of device a target runs on.
enum class PlatformCategory : std::uint8_t { Desktop = 0, Mobile = 1, Web = 2, Console = 3 };

/// Graphics interface a target renders through.
enum class GraphicsApi : std::uint8_t {
    Metal = 0,
    D3D12 = 1,
    Vulkan = 2,
    WebGpu = 3,
    PlayStationNative = 4,
    SwitchNative = 5,
};

/// Default quality settings of a target; member names are the export manifest's keys.
struct PlatformQuality {
    std::uint32_t target_fps = 60;
    std::uint32_t shadow_resolution = 2048;
    std::int32_t streaming_radius = 3;
    std::uint32_t memory_budget_mb = 4096;
    float lod_bias = 1.0f;
    std::uint8_t profile_code = 0;  ///< Per-target code carried with the record; not written to manifests.
    bool touch_controls = false;
    friend bool operator==(const PlatformQuality&, const PlatformQuality&) = default;
};

/// Human-readable name; "Unknown" for a value outside the table.
std::string_view platform_display_name(TargetPlatform p);
/// Stable slug ("macos-arm64", ...); "macos-arm64" for a value outside the table.
std::string_view platform_slug(TargetPlatform p);
/// Device category; Desktop for a value outside the table.
PlatformCategory platform_category(TargetPlatform p);
/// Graphics interface; Metal for a value outside the table.
GraphicsApi platform_graphics_api(TargetPlatform p);
/// Compiler target triple; "arm64-apple-macos14" for a value outside the table.
std::string_view platform_cmake_triple(TargetPlatform p);
/// True for the console targets, which need the vendor's SDK; false outside the table.
bool platform_requires_vendor_sdk(TargetPlatform p);
/// Default quality; 60 fps, 2048, 3, 4096 MiB, 1.0, 0, no touch for a value outside the table.
PlatformQuality platform_default_quality(TargetPlatform p);
/// Target named by a slug or alias, ignoring ASCII blanks anywhere and ASCII case; none when unknown.
std::optional<TargetPlatform> platform_from_slug(std::string_view text);

/// A second name `platform_from_slug` takes for a target ("linux" for linux-x64).
struct PlatformAlias {
    std::string_view alias;
    TargetPlatform target;
};
/// Every alias, in table order.
std::span<const PlatformAlias> platform_aliases();

/// The target this program was compiled for: its operating system and processor; linux-x64 on a pair the
/// table has no row for.
constexpr TargetPlatform built_for_platform() {
#if defined(__APPLE__) && defined(__aarch64__)
    return TargetPlatform::MacosArm64;
#elif defined(__APPLE__)
    return TargetPlatform::MacosUniversal;
#elif defined(_WIN32)
    return TargetPlatform::WindowsX64;
#elif defined(__EMSCRIPTEN__)
    return TargetPlatform::WebWasm;
#elif defined(__ANDROID__)
    return TargetPlatform::AndroidArm64;
#else
    return TargetPlatform::LinuxX64;
#endif
}

}  // namespace quor
