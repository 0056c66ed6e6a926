// The registered labs seen without their types, for a walk whose body is the same for every lab: the body is
// compiled once, not once for each lab.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/studio_lab_page.h"
#include "editor/labs/lab_group.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/lab_set.h"

namespace quor::editor::testing {

/// Whether lab module M builds a page.
template <class M>
concept BuildsItsPage = requires(M& m, LabPageContext& c, lab::LabPage& p) { m.page(c, p); };

/// A registered lab: its name in the bar, its workspace group's key (empty for a lab without a group), its place
/// among the registered labs and how its page is built from a set of labs.
struct LabRef {
    std::string_view name;
    std::string_view group;
    std::size_t slot = 0;
    void (*build)(LabSet& labs, LabPageContext& ctx, lab::LabPage& page) = nullptr;

    /// The lab's page in `labs`, as it is built now.
    lab::LabPage page(LabSet& labs, LabPageContext& ctx) const;
    /// The page as the game manager shows it: its controls passing the context's door.
    lab::LabPage studio_page(LabSet& labs, LabPageContext& ctx) const;
};

/// The LabRef of module M, `slot` its place among the registered labs.
template <class M>
    requires BuildsItsPage<M>
LabRef lab_ref(std::size_t slot = 0) {
    LabRef ref{M::place.en, {}, slot, [](LabSet& labs, LabPageContext& ctx, lab::LabPage& page) {
                   labs.get<M>().page(ctx, page);
               }};
    if constexpr (LabWithGroup<M>) ref.group = M::group.key;
    return ref;
}

/// Every registered lab that builds its page, in bar order.
const std::vector<LabRef>& lab_refs();

}  // namespace quor::editor::testing
