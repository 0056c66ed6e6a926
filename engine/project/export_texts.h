// The texts an export writes beside the archive: launchers, property lists, the Android build script,
// the console guide and the web page. Request values are escaped for the text they go into.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/target_platform.h"

namespace quor {

struct ExportRequest;
struct ExportReport;

/// Desktop launcher "run-game.sh" for a platform.
std::string make_run_game_script(TargetPlatform platform);
/// Launcher inside the macOS app bundle.
std::string make_app_bundle_launcher();
/// Long property list of the macOS app bundle.
std::string make_app_bundle_plist(std::string_view bundle_name, std::string_view bundle_id, std::string_view version,
                                  std::string_view executable);
/// Short iOS property list.
std::string make_ios_plist(std::string_view bundle_id, std::string_view version);
/// Android "build.gradle.kts"; the identifier must already be a valid bundle identifier.
std::string make_android_gradle(std::string_view bundle_id);
/// Console certification guide (Markdown); its heading holds the project's name as detail::printable_text gives it.
std::string make_console_guide(const ExportRequest& request);
/// The web page; the report's archive size, CRC-32 and entry count are written into it.
std::string make_web_html(const ExportRequest& request, const ExportReport& report);

/// `& < > " '` replaced by their character references; other bytes unchanged.
std::string xml_escape(std::string_view text);

}  // namespace quor
