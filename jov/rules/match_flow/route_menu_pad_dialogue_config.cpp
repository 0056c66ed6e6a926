/*
 * Turns free text into one of the fixed words the lab works with. Apart from the menu section,
 * each function hands its word list to a shared lookup that falls back to the first entry, so
 * reordering a list in the header changes the default for unknown input.
 */
#include "jov/rules/match_flow/route_menu_pad_dialogue_config.h"

#include <algorithm>
#include <span>

namespace quor::jov {
namespace {

/// The text when the list holds it, else the list's first word.
std::string listed_or_first(std::span<const std::string_view> words, std::string_view text) {
    // The match is exact, case included: "DPAD" becomes "analog". The list must not be empty,
    // since front() supplies the fallback.
    return std::string(std::find(words.begin(), words.end(), text) != words.end() ? text : words.front());
}

}  // namespace

std::string normalize_rmpd_route_kind(std::string_view kind) { return listed_or_first(kRmpdRouteKinds, kind); }

std::string normalize_rmpd_football_life_view(std::string_view view) {
    return listed_or_first(kRmpdFootballLifeViews, view);
}

std::string normalize_menu_section(std::string_view section) {
    // Two words share one section, which the plain list lookup could not express.
    if (section == "career" || section == "football-life") return "career";
    if (section == "competitions") return "competitions";
    return "matches";
}

std::string normalize_rmpd_gamepad_preset(std::string_view preset) {
    return listed_or_first(kRmpdGamepadPresets, preset);
}

std::string normalize_rmpd_movement_mode(std::string_view mode) { return listed_or_first(kRmpdMovementModes, mode); }

std::string normalize_rmpd_dialogue_locale(std::string_view locale) {
    return listed_or_first(kRmpdDialogueLocales, locale);
}

std::string normalize_rmpd_dialogue_view(std::string_view view) { return listed_or_first(kRmpdDialogueViews, view); }

std::string normalize_rmpd_dialogue_approach(std::string_view approach) {
    return listed_or_first(kRmpdDialogueApproaches, approach);
}

}  // namespace quor::jov
