// The page cases of this family of labs (see page_cases.h); a lab's case names the lab, presses and sets its page's
// controls through the probe and checks what follows.
#include "tests/lab_tabs/page_cases.h"

namespace quor::editor::testing {

std::span<const PageCase> presentation_runtime_page_cases() { return {}; }

}  // namespace quor::editor::testing
