// The studio's start as its table of steps: each step reads only what run_studio was given or an earlier step
// made, the home folder is checked before anything starts, and the driver's and the sound client's lines are
// quieted before any step makes a thing of its own (a thread, a library, the window).
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "editor/app/studio_app.h"

namespace quor::editor {
namespace {

std::vector<std::string> words(std::string_view list) {
    std::istringstream in{std::string(list)};
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

TEST(StudioStartSteps, EachStepReadsWhatTheCallerGaveOrAnEarlierStepMade) {
    const std::vector<StudioStartStepNames> steps = studio_start_steps();
    ASSERT_FALSE(steps.empty());
    std::set<std::string> made = {"program_path", "hooks"};
    std::set<std::string_view> names;
    for (const StudioStartStepNames& step : steps) {
        EXPECT_FALSE(step.name.empty());
        EXPECT_TRUE(names.insert(step.name).second) << step.name << ": named twice";
        for (const std::string& read : words(step.reads))
            EXPECT_TRUE(made.contains(read)) << step.name << " reads " << read << ", which no earlier step made";
        for (const std::string& value : words(step.makes)) made.insert(value);
    }
}

TEST(StudioStartSteps, TheHomeFolderComesFirstAndTheQuietLinesBeforeAnythingIsMade) {
    const std::vector<StudioStartStepNames> steps = studio_start_steps();
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0].name, "find the home folder");
    EXPECT_TRUE(steps[0].makes.empty());
    EXPECT_EQ(steps[1].name, "quiet the driver and the sound client");
    EXPECT_TRUE(steps[1].makes.empty());
}

}  // namespace
}  // namespace quor::editor
