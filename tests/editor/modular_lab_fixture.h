// A real editor state in English with an empty lab configuration folder, for the JOV Modular Lab tab's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"

namespace quor::editor::testing {

class ModularLabRules : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    const std::string& toast() const { return state.services.log.toast_text; }
    /// The squads' codes around a regulation score, as the tally starts.
    std::string codes(const char* regulation = "2-2") const;

    EditorState state;
};

}  // namespace quor::editor::testing
