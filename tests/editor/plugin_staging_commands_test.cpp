// The directors' staging commands through the plugin manager: each replies with its prefix and count and stages
// once, each registered one has a reply row, and the facility's staging loads the campus.

#include <algorithm>
#include <set>
#include <string>

#include "engine/world/scene_templates.h"
#include "jov/directors/director_registry.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/editor/plugin_commands_fixture.h"

namespace quor::editor {
namespace {

using testing::PluginCommandsTest;

// Takes its commands from the reply table itself, so a new row is tested without a change here,
// apart from the total at the end.
TEST_F(PluginCommandsTest, EveryStagingCommandRepliesWithItsPrefixAndCountAndStagesOnce) {
    std::size_t rows = 0;
    for (const bool turkish : {false, true}) {
        state.language = language_of(turkish);
        for (const auto& text : builtin_staging_replies()) {
            SCOPED_TRACE(text.command);
            // Loaded again for each command, so the previews of earlier commands add nothing to
            // the entity count.
            state.load_template(ProjectTemplate::FootballStadium);
            const auto first = send(kArenaBuilderPluginId, text.command);
            // Counted after the first send and compared after the second: a repeat that stacked
            // new previews on the old ones would raise it.
            const std::size_t entities = state.document.scene.entities.size();
            const auto again = send(kArenaBuilderPluginId, text.command);
            ASSERT_TRUE(first.ok) << first.message;
            const std::string prefix(turkish ? text.prefix_tr : text.prefix_en);
            // Searching backwards from position 0 can only match at the start, so this is a
            // starts-with test. It is fatal because the cut below relies on the prefix being
            // there.
            ASSERT_EQ(first.message.rfind(prefix, 0), 0u) << first.message;
            ASSERT_TRUE(first.message.ends_with(" objs)")) << first.message;
            // The 6 is the length of " objs)". With a prefix of 20 characters and a reply of 28,
            // 28 - 20 - 6 leaves the two digits of the count.
            const std::string count = first.message.substr(prefix.size(), first.message.size() - prefix.size() - 6);
            EXPECT_FALSE(count.empty());
            EXPECT_EQ(count.find_first_not_of("0123456789"), std::string::npos) << count;
            EXPECT_EQ(again.message, first.message) << "a repeat replaces the director's own previews";
            EXPECT_EQ(state.document.scene.entities.size(), entities);
            EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
            ++rows;
        }
    }
    // The table has 39 rows and each runs in two languages, 78 in all. An empty or shortened table
    // would otherwise pass unnoticed.
    EXPECT_EQ(rows, 2u * 39);
}

// A director registered with a staging command is staged by the studio and has a reply text, in both directions.
TEST_F(PluginCommandsTest, EveryRegisteredStagingCommandHasAReplyRowAndEveryReplyRowARegistryRow) {
    // Comparing two sets finds a command missing on either side, whatever the order of the tables.
    // Directors without a staging command are left out, as they need no reply.
    std::set<std::string_view> registered;
    for (const jov::DirectorEntry& entry : jov::director_registry())
        if (!entry.staging_command.empty()) registered.insert(entry.staging_command);
    std::set<std::string_view> replied;
    for (const auto& text : builtin_staging_replies()) replied.insert(text.command);
    EXPECT_EQ(registered, replied);
}

// When the campus is loaded over itself the template number doesn't change, so the number alone
// can't show a reload. The marker does: it survives only if the scene was not replaced.
TEST_F(PluginCommandsTest, FacilityStagingLoadsTheCampusUnlessAFootballVenueShows) {
    const struct {
        ProjectTemplate before;
        ProjectTemplate after;
        bool scene_kept;
    } rows[] = {
        {ProjectTemplate::OpenWorldCity, ProjectTemplate::ClubFacilityCampus, false},
        {ProjectTemplate::ClubFacilityCampus, ProjectTemplate::ClubFacilityCampus, false},  // loaded again
        {ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage, true},
        {ProjectTemplate::FootballStadium, ProjectTemplate::FootballStadium, true},
    };
    for (const char* command :
         {"stage_career_ops_3d", "stage_facility_decor_3d", "stage_facility_mind_3d", "stage_workforce_contracts_3d"}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(command) + " from template " + std::to_string(int(row.before)));
            state.load_template(row.before);
            state.session.live_view = true;
            // Spawned after the template load, so only the command can make it disappear.
            state.document.scene.spawn("Marker kept unless the scene is replaced", Transform64{});
            const auto r = send(kArenaBuilderPluginId, command);
            EXPECT_TRUE(r.ok) << r.message;
            EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(row.after));
            // Entity ids start again in a new scene: the marker is found by its name.
            const bool kept = std::any_of(state.document.scene.entities.begin(), state.document.scene.entities.end(), [](const Entity& e) {
                return e.name == "Marker kept unless the scene is replaced";
            });
            EXPECT_EQ(kept, row.scene_kept);
            // Live view ends in every row, also where the football venue and its scene are kept.
            EXPECT_FALSE(state.session.live_view);
        }
    }
    // A stadium-row command from the campus loads the stadium.
    state.load_template(ProjectTemplate::ClubFacilityCampus);
    // The opposite case: a match command can't use the campus, so it replaces it by the stadium.
    EXPECT_TRUE(send(kArenaBuilderPluginId, "stage_live_match_runtime_3d").ok);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
}

}  // namespace
}  // namespace quor::editor
