// The product's one version: QuorGameStudio and quor-runtime carry the same number everywhere they show one
// (the studio's title bar and Help, the export manifest, the runtime's usage and information document, the
// runtime host library's package version).
#pragma once

#include <cstdint>
#include <string_view>

/// The version as a string literal, for texts joined at compile time ("QuorGameStudio v" QUOR_VERSION_TEXT).
/// The build reads the runtime host library's version from this line.
#define QUOR_VERSION_TEXT "4.92.5"

namespace quor {

/// The product's version, "major.minor.patch".
inline constexpr std::string_view kQuorVersion = QUOR_VERSION_TEXT;
/// The product's build number.
inline constexpr std::uint32_t kQuorBuildNumber = 731;

}  // namespace quor
