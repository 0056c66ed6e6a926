/*
 * Pins the whole table of target platforms: slugs, triples, categories, graphics interfaces,
 * display names and default quality. Expected rows stand in the order of kAllTargetPlatforms and
 * are matched by index, so a new or moved target needs its row in the same place. Other tests cast
 * numbers that belong to no target and expect fallback answers, or parse slugs typed with aliases,
 * blanks and mixed case. The last one switches the process locale and must put it back before it
 * ends.
 */
#include "engine/core/target_platform.h"

#include <gtest/gtest.h>

#include <clocale>
#include <set>
#include <string>

namespace quor {
namespace {

using TP = TargetPlatform;

TEST(TargetPlatformTable, SlugsTriplesAndInterfacesMatchTheTable) {
    struct Row {
        TP target;
        std::string_view slug;
        std::string_view triple;
        PlatformCategory category;
        GraphicsApi api;
        bool vendor_sdk;
    };
    using C = PlatformCategory;
    using G = GraphicsApi;
    // Steam Deck and Linux share one triple, so a triple does not identify a target, whereas each
    // slug must lead back to its own.
    const Row rows[] = {
        {TP::MacosArm64, "macos-arm64", "arm64-apple-macos14", C::Desktop, G::Metal, false},
        {TP::MacosUniversal, "macos-universal", "arm64+x86_64-apple-macos14", C::Desktop, G::Metal, false},
        {TP::WindowsX64, "windows-x64", "x86_64-pc-windows-msvc", C::Desktop, G::D3D12, false},
        {TP::LinuxX64, "linux-x64", "x86_64-unknown-linux-gnu", C::Desktop, G::Vulkan, false},
        {TP::SteamDeck, "steamdeck", "x86_64-unknown-linux-gnu", C::Desktop, G::Vulkan, false},
        {TP::IosArm64, "ios-arm64", "arm64-apple-ios16", C::Mobile, G::Metal, false},
        {TP::AndroidArm64, "android-arm64", "aarch64-linux-android28", C::Mobile, G::Vulkan, false},
        {TP::WebWasm, "web-wasm", "wasm32-emscripten-webgpu", C::Web, G::WebGpu, false},
        {TP::Ps5Pal, "ps5-pal", "x86_64-scei-prospero", C::Console, G::PlayStationNative, true},
        {TP::XboxGdkPal, "xbox-gdk-pal", "x86_64-pc-gaming-gdk", C::Console, G::D3D12, true},
        {TP::SwitchPal, "switch-pal", "aarch64-nintendo-nx", C::Console, G::SwitchNative, true},
    };
    // An ASSERT because the loop indexes rows by the size of kAllTargetPlatforms: a target added
    // without a row stops the test here instead of reading past the end.
    ASSERT_EQ(std::size(rows), kAllTargetPlatforms.size());
    for (std::size_t i = 0; i < kAllTargetPlatforms.size(); ++i) {
        const Row& r = rows[i];
        EXPECT_EQ(kAllTargetPlatforms[i], r.target);
        // The enumerator's number must equal its position in the list, which ties the enum order
        // to the list order.
        EXPECT_EQ(static_cast<std::size_t>(r.target), i);
        EXPECT_EQ(platform_slug(r.target), r.slug);
        EXPECT_EQ(platform_cmake_triple(r.target), r.triple);
        EXPECT_EQ(platform_category(r.target), r.category) << r.slug;
        EXPECT_EQ(platform_graphics_api(r.target), r.api) << r.slug;
        EXPECT_EQ(platform_requires_vendor_sdk(r.target), r.vendor_sdk) << r.slug;
        // Closes the circle: the slug written for a target has to parse back to that target.
        EXPECT_EQ(platform_from_slug(r.slug), r.target);
    }
}

TEST(TargetPlatformTable, DisplayNames) {
    EXPECT_EQ(platform_display_name(TP::MacosArm64), "macOS (Apple Silicon / Metal)");
    EXPECT_EQ(platform_display_name(TP::MacosUniversal), "macOS (Universal2 arm64+x64)");
    EXPECT_EQ(platform_display_name(TP::WindowsX64), "Windows PC (DX12 / x64)");
    EXPECT_EQ(platform_display_name(TP::LinuxX64), "Linux PC (Vulkan / x64)");
    EXPECT_EQ(platform_display_name(TP::SteamDeck), "Steam Deck (Linux / Vulkan)");
    EXPECT_EQ(platform_display_name(TP::IosArm64), "iOS / iPadOS (Metal)");
    EXPECT_EQ(platform_display_name(TP::AndroidArm64), "Android (Vulkan / NDK)");
    EXPECT_EQ(platform_display_name(TP::WebWasm), "Web (Emscripten WASM + WebGPU)");
    // rfind with position 0 can match at the very start and nowhere else, so this is a "starts
    // with" check; the rest of the name is left open.
    EXPECT_EQ(platform_display_name(TP::Ps5Pal).rfind("PlayStation 5 (", 0), 0u);
    EXPECT_EQ(platform_display_name(TP::XboxGdkPal).rfind("Xbox Series X|S (", 0), 0u);
    EXPECT_EQ(platform_display_name(TP::SwitchPal).rfind("Nintendo Switch (", 0), 0u);
    std::set<std::string_view> names;
    for (TP p : kAllTargetPlatforms) names.insert(platform_display_name(p));
    // The set merges equal names, so 11 entries mean that no two targets share a display name.
    EXPECT_EQ(names.size(), 11u);
}

TEST(TargetPlatformTable, DefaultQualityPerTarget) {
    const PlatformQuality desktop{120, 2048, 3, 8192, 1.25f, 0, false};
    const PlatformQuality console{60, 2048, 4, 10240, 1.45f, 0, false};
    // One row per target in list order. Category alone does not decide the quality: Steam Deck,
    // the fifth row, is a Desktop target with lower values than the other four, and Switch, the
    // last row, differs from the two other consoles.
    const PlatformQuality expected[] = {
        desktop,
        desktop,
        desktop,
        desktop,
        {60, 1024, 3, 4096, 0.9f, 0, false},
        {60, 1024, 2, 2048, 0.72f, 1, true},
        {60, 1024, 2, 2048, 0.65f, 2, true},
        {60, 1024, 2, 2048, 0.75f, 4, false},
        console,
        console,
        {30, 1024, 2, 2560, 0.6f, 2, false},
    };
    for (std::size_t i = 0; i < kAllTargetPlatforms.size(); ++i) {
        EXPECT_EQ(platform_default_quality(kAllTargetPlatforms[i]), expected[i]) << platform_slug(kAllTargetPlatforms[i]);
    }
}

TEST(TargetPlatformTable, OutOfRangeValuesGetTheFallbackAnswers) {
    // The eleven targets are numbered 0 to 10, so 11 is the first value past them.
    for (int raw : {11, 200, 255}) {
        const auto p = static_cast<TP>(raw);
        EXPECT_EQ(platform_display_name(p), "Unknown");
        EXPECT_EQ(platform_slug(p), "macos-arm64");
        EXPECT_EQ(platform_category(p), PlatformCategory::Desktop);
        EXPECT_EQ(platform_graphics_api(p), GraphicsApi::Metal);
        EXPECT_EQ(platform_cmake_triple(p), "arm64-apple-macos14");
        EXPECT_FALSE(platform_requires_vendor_sdk(p));
        // The quality fallback is a set of its own. Slug, triple, category and interface fall back
        // to the MacosArm64 answers, but the numbers here are not the desktop row.
        EXPECT_EQ(platform_default_quality(p), (PlatformQuality{60, 2048, 3, 4096, 1.0f, 0, false}));
    }
}

TEST(TargetPlatformSlug, ParsesAliasesAndNormalisesBlanksAndCase) {
    struct Case {
        std::string_view text;
        std::optional<TP> expected;
    };
    // Upper and lower case are equal, and the ASCII blanks around a name, including \v, \f and \r,
    // are dropped. Hyphens still matter: "PS5" parses but "ps-5" does not, and an underscore does
    // not stand for a hyphen. Empty or all-blank text gives nullopt.
    const Case cases[] = {
        {" MacOS-ARM64 ", TP::MacosArm64},
        {"Mac OS", TP::MacosArm64},
        {"mac", TP::MacosArm64},
        {"universal", TP::MacosUniversal},
        {"Universal2", TP::MacosUniversal},
        {"Windows", TP::WindowsX64},
        {"DX12", TP::WindowsX64},
        {"win", TP::WindowsX64},
        {"\tlinux\n", TP::LinuxX64},
        {"steam deck", TP::SteamDeck},
        {"Steam-Deck", TP::SteamDeck},
        {"deck", TP::SteamDeck},
        {"iPad", TP::IosArm64},
        {"ios", TP::IosArm64},
        {"android", TP::AndroidArm64},
        {"web", TP::WebWasm},
        {"WebGPU", TP::WebWasm},
        {"wasm", TP::WebWasm},
        {"web-wasm-gpu", TP::WebWasm},
        {"PS5", TP::Ps5Pal},
        {"PlayStation 5", TP::Ps5Pal},
        {"xbox", TP::XboxGdkPal},
        {"xbox-series", TP::XboxGdkPal},
        {"Nintendo-Switch", TP::SwitchPal},
        {"switch\v\f\r", TP::SwitchPal},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"playstation", std::nullopt},
        {"ps-5", std::nullopt},
        {"macos_arm64", std::nullopt},
        {"mac\xC2\xA0os", std::nullopt},  // a no-break space is not an ASCII blank
        {"W\xC4\xB0N", std::nullopt},      // nor is a dotted capital I an ASCII letter
    };
    for (const Case& c : cases) EXPECT_EQ(platform_from_slug(c.text), c.expected) << "'" << c.text << "'";
}

TEST(TargetPlatformSlug, ParsingDoesNotDependOnTheProcessLocale) {
    // Copied into a string at once, since a later setlocale call may overwrite the storage behind
    // the returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The second name is tried if the first is not installed. A failed call returns null and
    // leaves the locale as it was.
    const bool turkish = std::setlocale(LC_ALL, "tr_TR.ISO-8859-9") != nullptr ||
                         std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
    // In a Turkish locale 'I' lower-cases to a dotless i; the parser must still read "LINUX" and "WIN".
    EXPECT_EQ(platform_from_slug("LINUX"), TP::LinuxX64);
    // EXPECT rather than ASSERT, so that a failure still reaches the line that restores the
    // locale; otherwise later tests in this process would run in the Turkish one.
    EXPECT_EQ(platform_from_slug("WIN"), TP::WindowsX64);
    std::setlocale(LC_ALL, previous.c_str());
    // Skips after the checks, which have then run in the previous locale, so that the result shows
    // the Turkish case was not exercised.
    if (!turkish) GTEST_SKIP() << "no Turkish locale installed";
}

}  // namespace
}  // namespace quor
