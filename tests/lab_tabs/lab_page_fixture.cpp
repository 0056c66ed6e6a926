#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor::testing {

LabPageTest::LabPageTest() : clock_([] { return lab::ClockTime{9, 5, 3}; }) {
    features->v3_mechanism_catalog.load_builtin_core();
    features->jov_club_catalog.load_featured_defaults();
    features->jov_zavoni_catalog.load_builtin_core();
    features->jov_workspace.animation_bank = features->jov_zavoni_catalog.to_animation_bank_snapshot();
    features->jov_choreo_catalog.load_builtin_fallback();
}

LabPageTest::~LabPageTest() = default;

}  // namespace quor::editor::testing
