// The studio's registered directors as one list: one per registry row, reached by type, apart from the shared state.
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "editor/features/football_directors.h"
#include "engine/scene/staging_plan.h"
#include "jov/directors/director_registry.h"

namespace quor::editor {
namespace {

TEST(FootballDirectorsList, HoldsOneDirectorPerRegistryRowApartFromTheSharedState) {
    EXPECT_EQ(kRegisteredDirectorCount, jov::kDirectorCount);
    static_assert(kIsRegisteredDirector<jov::WasmFfiGpfTelemetryDirector>);
    static_assert(!kIsRegisteredDirector<jov::ClubManagementDirector>);
    static_assert(!kIsRegisteredDirector<jov::CompetitionDirector>);
    FootballDirectors directors;
    const FootballDirectors& held = directors;
    // Each registered director once, in registry order (first and last row), and none of the shared members.
    std::set<const void*> seen;
    std::vector<const void*> order;
    directors.for_each_registered([&](auto& director) {
        EXPECT_TRUE(seen.insert(&director).second);
        order.push_back(&director);
    });
    ASSERT_EQ(seen.size(), jov::kDirectorCount);
    EXPECT_EQ(order.front(), &directors.get<jov::MatchManagerDisciplineDirector>());
    EXPECT_EQ(order.back(), &held.get<jov::CupReplayBridgeChoreoDirector>());
    EXPECT_EQ(seen.count(&directors.club_management), 0u);
    EXPECT_EQ(seen.count(&directors.competition_director), 0u);
    EXPECT_EQ(seen.count(&directors.transfer_scout), 0u);
}

TEST(FootballDirectorsList, GetReachesOneStateThroughBothAccessors) {
    FootballDirectors directors;
    const FootballDirectors& held = directors;
    EXPECT_EQ(&held.get<jov::WasmFfiGpfTelemetryDirector>(), &directors.get<jov::WasmFfiGpfTelemetryDirector>());
    directors.get<jov::WasmFfiGpfTelemetryDirector>().apply_preset("offside-trap-high-line");
    jov::WasmFfiGpfTelemetryDirector fresh;
    fresh.apply_preset("offside-trap-high-line");
    EXPECT_EQ(held.get<jov::WasmFfiGpfTelemetryDirector>().staging_plan(), fresh.staging_plan());
    directors.get<jov::MoraleTutorialClockDirector>().config.show_heavy_rain_puddles = true;
    EXPECT_TRUE(held.get<jov::MoraleTutorialClockDirector>().config.show_heavy_rain_puddles);
}

}  // namespace
}  // namespace quor::editor
