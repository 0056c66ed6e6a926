// The studio's registered directors, each held by the lab that directs it: one per registry row, reached by type,
// apart from the shared state.
#include <gtest/gtest.h>

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <set>
#include <string_view>
#include <vector>

#include "editor/features/shared_directors.h"
#include "editor/labs/registered_labs.h"
#include "engine/scene/staging_plan.h"
#include "jov/directors/director_registry.h"
#include "jov/rules/common/config_director.h"
#include "tests/jov/directors/preset_rows_check.h"

namespace quor::editor {
namespace {

// Whether the set hands out a director of type D (only a registered director compiles).
template <class D>
concept ReachedThroughTheLabs = requires(LabSet& labs) { labs.director<D>(); };

// Whether any of the types is a registered director.
template <class... Ds>
constexpr bool kAnyRegistered = (kIsRegisteredDirector<Ds> || ...);

TEST(FootballDirectorsList, HoldsOneDirectorPerRegistryRowApartFromTheSharedState) {
    EXPECT_EQ(kRegisteredDirectorCount, jov::kDirectorCount);
    static_assert(ReachedThroughTheLabs<jov::WasmFfiGpfTelemetryDirector>);
    static_assert(!ReachedThroughTheLabs<jov::ClubManagementDirector>);
    static_assert(!ReachedThroughTheLabs<jov::CompetitionDirector>);
    // No shared director is a lab's too: the studio holds each state once.
    using S = SharedDirectors;
    static_assert(!kAnyRegistered<
                  decltype(S::lockstep_netcode_simulator), decltype(S::online_tactical_pause_director),
                  decltype(S::stadium_architect_director), decltype(S::tactical_plan_v3_director),
                  decltype(S::club_builder_director), decltype(S::club_media_press_director),
                  decltype(S::competition_director), decltype(S::career_match_sim), decltype(S::career_calendar),
                  decltype(S::player_development), decltype(S::story_campaign), decltype(S::club_management),
                  decltype(S::transfer_scout)>);

    const auto labs = std::make_unique<LabSet>();
    const LabSet& held = *labs;
    // Each registered director once, in registry order (first and last row), the same through both walks.
    std::set<const void*> seen;
    std::vector<const void*> order;
    labs->for_each_director([&](auto& director) {
        EXPECT_TRUE(seen.insert(&director).second);
        order.push_back(&director);
    });
    ASSERT_EQ(seen.size(), jov::kDirectorCount);
    EXPECT_EQ(order.front(), &labs->director<jov::MatchManagerDisciplineDirector>());
    EXPECT_EQ(order.back(), &held.director<jov::CupReplayBridgeChoreoDirector>());
    std::vector<const void*> held_order;
    held.for_each_director([&](const auto& director) { held_order.push_back(&director); });
    EXPECT_EQ(held_order, order);
}

// Every registered director on the shared config base, taken from the labs that hold them (so a new one is checked
// with no list to extend): its preset ids name its rows, each applies, an unknown id does what it declares.
TEST(FootballDirectorsList, EveryConfigDirectorsPresetIdsNameItsRowsAndEveryIdApplies) {
    const auto labs = std::make_unique<LabSet>();
    std::size_t checked = 0;
    labs->for_each_director([&](auto& director) {
        using D = std::remove_cvref_t<decltype(director)>;
        if constexpr (requires { typename D::ConfigType; }) {
            if constexpr (std::derived_from<D, jov::ConfigDirector<D, typename D::ConfigType>>) {
                SCOPED_TRACE(typeid(D).name());
                jov::test::expect_ids_name_rows<D>();
                ++checked;
            }
        }
    });
    EXPECT_GE(checked, 33u) << "the directors on the config base were not found among the registered ones";
}

TEST(FootballDirectorsList, DirectorReachesTheModulesOwnStateThroughBothAccessors) {
    const auto labs = std::make_unique<LabSet>();
    const LabSet& held = *labs;
    EXPECT_EQ(&labs->director<jov::WasmFfiGpfTelemetryDirector>(), &labs->get<labs::WasmFfiGpfTelemetryModule>().director);
    EXPECT_EQ(&held.director<jov::WasmFfiGpfTelemetryDirector>(), &held.get<labs::WasmFfiGpfTelemetryModule>().director);
    labs->director<jov::WasmFfiGpfTelemetryDirector>().apply_preset("offside-trap-high-line");
    jov::WasmFfiGpfTelemetryDirector fresh;
    fresh.apply_preset("offside-trap-high-line");
    EXPECT_EQ(held.director<jov::WasmFfiGpfTelemetryDirector>().staging_plan(), fresh.staging_plan());
    labs->get<labs::MoraleTutorialClockModule>().prepare_staging();
    EXPECT_TRUE(held.director<jov::MoraleTutorialClockDirector>().config.show_heavy_rain_puddles);
}

}  // namespace
}  // namespace quor::editor
