/*
 * Turns the compile-time list of labs into one list of type-erased refs, built on first use, whose
 * pages are built through a stored function pointer.
 */
#include "tests/lab_tabs/lab_refs.h"

#include "editor/labs/registered_labs.h"

namespace quor::editor::testing {

lab::LabPage LabRef::page(LabSet& labs, LabPageContext& ctx) const {
    lab::LabPage built;
    // A default-made LabRef has a null build, so it must come from lab_ref.
    build(labs, ctx, built);
    return built;
}

lab::LabPage LabRef::studio_page(LabSet& labs, LabPageContext& ctx) const {
    lab::LabPage built = page(labs, ctx);
    lab::pass_through_studio_door(ctx, built);
    return built;
}

const std::vector<LabRef>& lab_refs() {
    static const std::vector<LabRef> refs = [] {
        std::vector<LabRef> all;
        std::size_t slot = 0;
        for_each_lab([&]<class M>() {
            if constexpr (BuildsItsPage<M>) all.push_back(lab_ref<M>(slot));
            // Counts skipped labs too: if the second of three builds no page, the third has slot 2
            // but index 1 here.
            ++slot;
        });
        return all;
    }();
    return refs;
}

}  // namespace quor::editor::testing
