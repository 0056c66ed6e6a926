/*
 * Clears the lab configuration folder before and after a test and sets the editor to English, so
 * an export starts from nothing and texts compare as written; codes() builds the expected tally
 * prefix.
 */
#include "tests/editor/modular_lab_fixture.h"

#include <filesystem>

#include "editor/features/football_features.h"
#include "editor/rules/modular_lab_rules.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor::testing {

void ModularLabRules::SetUp() {
    (void)test_home();
    std::filesystem::remove_all(lab_configs_folder());
    state.language = Language::English;
}

void ModularLabRules::TearDown() { std::filesystem::remove_all(lab_configs_folder()); }

std::string ModularLabRules::codes(const char* regulation) const {
    return state.features.lab_home_squad.short_code + " " + regulation + " " + state.features.lab_away_squad.short_code;
}

}  // namespace quor::editor::testing
