// The one case table over the lab pages, in parts: each part lists the cases of a family of labs (what the user does
// on a lab's page and what must follow), and tests/lab_tabs/lab_pages_test.cpp runs every part's cases in turn.
#pragma once

#include <span>

#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor::testing {

/// One case: its name and what it does and checks on a fresh fixture.
struct PageCase {
    const char* name;
    void (*run)(LabPageTest& t);
};

// The parts, one per family of labs (each defined in tests/lab_tabs/page_cases_<family>.cpp).
std::span<const PageCase> presentation_runtime_page_cases();  ///< the presentation and runtime/host labs
std::span<const PageCase> menu_hub_page_cases();              ///< the menu, hub and club screen labs and the first match labs
std::span<const PageCase> match_control_page_cases();         ///< the match control and facility labs
std::span<const PageCase> career_match_page_cases();          ///< the career labs of the match and squad
std::span<const PageCase> career_club_page_cases();           ///< the career labs of the club
std::span<const PageCase> venue_studio_page_cases();          ///< the venue labs
std::span<const PageCase> studio_catalogue_page_cases();      ///< the studio and catalogue labs

}  // namespace quor::editor::testing
