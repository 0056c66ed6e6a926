// The studio's registered directors as one list: one per registry row, reached by type as the named members.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "editor/features/football_directors.h"
#include "engine/scene/staging_plan.h"
#include "jov/directors/director_registry.h"

namespace quor::editor {
namespace {

TEST(FootballDirectorsList, HoldsOneDirectorPerRegistryRowReachedByTypeAsTheNamedMember) {
    EXPECT_EQ(kRegisteredDirectorCount, jov::kDirectorCount);
    FootballDirectors directors;
    const FootballDirectors& held = directors;
    EXPECT_EQ(&directors.get<jov::MatchManagerDisciplineDirector>(), &directors.match_manager_discipline_director);
    EXPECT_EQ(&directors.get<jov::WasmFfiGpfTelemetryDirector>(), &directors.wasm_ffi_gpf_telemetry_director);
    EXPECT_EQ(&held.get<jov::ZuzadereViviStorageOnlineSessionDirector>(),
              &directors.zuzadere_vivi_storage_online_session_director);
    EXPECT_EQ(&held.get<jov::CupReplayBridgeChoreoDirector>(), &directors.cup_replay_bridge_choreo_director);
    // Each registered director once, and none of the studio's other members.
    std::set<const void*> seen;
    directors.for_each_registered([&](auto& director) {
        EXPECT_TRUE(seen.insert(&director).second);
    });
    EXPECT_EQ(seen.size(), jov::kDirectorCount);
    EXPECT_EQ(seen.count(&directors.club_management), 0u);
    EXPECT_EQ(seen.count(&directors.competition_director), 0u);
}

TEST(FootballDirectorsList, GetReachesTheSameStateTheLabTabsEdit) {
    FootballDirectors directors;
    directors.wasm_ffi_gpf_telemetry_director.apply_preset("offside-trap-high-line");
    EXPECT_EQ(directors.get<jov::WasmFfiGpfTelemetryDirector>().staging_plan(),
              directors.wasm_ffi_gpf_telemetry_director.staging_plan());
    directors.get<jov::MoraleTutorialClockDirector>().config.show_heavy_rain_puddles = true;
    EXPECT_TRUE(directors.morale_tutorial_clock_director.config.show_heavy_rain_puddles);
}

}  // namespace
}  // namespace quor::editor
