#include "editor/labs/registered_labs.h"

#include <type_traits>

namespace quor::editor {

/// One module of the set, by value.
template <class M>
struct LabSlot {
    M module;
};

/// The modules of a list of labs, each in its own slot. A flat set of slots rather than a tuple: a tuple of every lab
/// instantiates its constraints and its nested bases once per lab.
template <class List>
struct LabSlots;
template <class... Labs>
struct LabSlots<LabList<Labs...>> : LabSlot<Labs>... {};

namespace {

// Each registered director's lab names it, and no other lab does.
template <class... Labs>
constexpr bool each_director_named(LabList<Labs...>) {
    return ([]<class Lab>() {
        if constexpr (LabWithDirector<Lab>)
            return std::is_same_v<typename LabOfDirector<typename Lab::Director>::type, Lab> &&
                   kIsRegisteredDirector<typename Lab::Director>;
        else
            return true;
    }.template operator()<Labs>() && ...);
}
static_assert(each_director_named(RegisteredLabs{}), "every lab that directs names its director once");

}  // namespace

struct LabSet::Modules : LabSlots<RegisteredLabs> {};

LabSet::LabSet() : held_(new Modules()) {
    for_each_lab([&]<class Lab>() { modules_[kLabSlot<Lab>] = &static_cast<LabSlot<Lab>&>(*held_).module; });
}

LabSet::~LabSet() { delete held_; }

void LabSet::reset_status_lines() {
    for_each([]<class Module>(Module& module) {
        if constexpr (requires { module.tab.status; }) module.tab.status = decltype(module.tab){}.status;
    });
}

}  // namespace quor::editor
