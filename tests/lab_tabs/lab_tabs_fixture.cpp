#include "tests/lab_tabs/lab_tabs_fixture.h"

namespace quor::editor::testing {

LabTabTest::LabTabTest() : clock_([] { return lab::ClockTime{9, 5, 3}; }) { state.language = Language::English; }

LabTabTest::~LabTabTest() = default;

}  // namespace quor::editor::testing
