/*
 * Folds a severity text into the four values of kNotificationSeverities: unknown or empty text
 * becomes "info" and "error" becomes "danger".
 */
#include "jov/rules/online/choreo_zavoni_menu_api_config.h"

#include "engine/core/text_util.h"

namespace quor::jov {

std::string normalize_notification_severity(std::string_view severity) {
    const std::string lower = quor::detail::ascii_lower(severity);
    if (lower == "success" || lower == "warning" || lower == "danger") return lower;
    if (lower == "error") return "danger";
    return "info";
}

}  // namespace quor::jov
