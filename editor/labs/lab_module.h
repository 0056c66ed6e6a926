// What every lab module of the game manager shares: its place in the bar, the list type the registered labs are
// named in and the concept of a lab that directs a registered director. Light: no module, no director.
//
// A lab is one module, a struct in `editor/labs/<name>_lab.h` (namespace `quor::editor::labs`), named after its tab
// source `editor/lab_tabs/<name>_tab.cpp`:
//   static constexpr LabPlace place{...};   its place in the bar
//   using Director = jov::X; Director director;   the registered director it directs, when it has one, and
//   template <> struct LabOfDirector<jov::X> { using type = Module; };   after the module, naming it its lab
//   void prepare_staging();   the state its staging command sets first, when it has one
//   static constexpr auto group = lab::config_group(...);   its workspace group, when it has one (lab_group.h)
//   LabTabState tab;   its own values between frames (status line, selections), beside its director
//   void page(LabPageContext& ctx, lab::LabPage& page);   builds its page as data, defined in its tab source
// The module is the place for everything the lab keeps. Only the game manager calls `page`, so the studio's
// headless core and its tests link without the tabs.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace quor::editor {

struct LabPageContext;
namespace lab {
struct LabPage;
}

/// Which catalogue count a lab's label shows.
enum class SubTabCount : std::uint8_t { None, V3Flags, Clubs, ZavoniClips, ChoreoEntries };

/// A lab's place in the game manager's bar.
struct LabPlace {
    int position;  ///< 5..74 in the bar; the request that selects it is position − 1
    std::string_view en;
    std::string_view tr;
    SubTabCount count = SubTabCount::None;
};

/// A list of labs.
template <class... Labs>
struct LabList {};

/// Calls `visit.template operator()<Lab>()` for every lab of the list, in its order.
template <class... Labs, class Visit>
constexpr void visit_lab_list(LabList<Labs...>, Visit& visit) {
    (visit.template operator()<Labs>(), ...);
}

/// The lab that directs a registered director D, as `type`: the lab's module header names it beside the module, so a
/// caller reaches the director through that one header (LabSet::director). No lab names a shared director.
template <class D>
struct LabOfDirector;

/// Whether the lab directs a registered director (names it as `Director` and holds it as `director`).
template <class Lab>
concept LabWithDirector = requires(Lab& lab) {
    typename Lab::Director;
    requires std::is_same_v<decltype(lab.director), typename Lab::Director>;
};

}  // namespace quor::editor
