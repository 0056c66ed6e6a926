// The JOV Modular Lab tab's configuration export over a real editor state: three documents, each with its keys in
// byte order, written over the last export, and a file that cannot be written failing the export as a whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/features/football_features.h"
#include "editor/operations/modular_lab_operations.h"
#include "editor/rules/modular_lab_rules.h"
#include "tests/editor/modular_lab_fixture.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;
using testing::ModularLabRules;

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ModularLabRules, TheExportWritesThreeByteOrderedDocumentsAndOverwritesThem) {
    state.features.lab_ball_config.model = 1;
    state.features.lab_ai_weights.shot_max_dist_m = 30.0f;
    state.features.lab_referee.config.strictness = 0.75f;
    struct File {
        const char* name;
        std::vector<std::string> keys;
    };
    const File files[] = {
        {"jov_ball.json",
         {"drag_coeff_base", "format", "gravity_mps2", "half_length_m", "half_width_m", "magnus_scale", "model",
          "turf_restitution", "turf_roll_drag"}},
        {"jov_ai.json",
         {"dribble_space_weight", "format", "mind_influence_scale", "pass_openness_weight", "pass_progress_weight",
          "shot_base_bias", "shot_max_dist_m", "through_ball_bonus"}},
        {"jov_referee.json",
         {"advantage_window_sec", "format", "offside_tolerance_m", "straight_red_severity", "strictness",
          "yellow_severity"}},
    };
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(export_lab_configs(state.features, state.services));
        EXPECT_EQ(toast(), "Exported JOV JSON configs -> Documents/QuorGameStudio/jov_configs");
        for (const File& file : files) {
            SCOPED_TRACE(file.name);
            const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(read_all(lab_configs_folder() / file.name));
            std::vector<std::string> keys;
            for (const auto& item : doc.items()) keys.push_back(item.key());
            EXPECT_EQ(keys, file.keys);
        }
        const nlohmann::json ball = nlohmann::json::parse(read_all(lab_configs_folder() / "jov_ball.json"));
        EXPECT_EQ(ball["model"], round == 0 ? "classic" : "realistic");
        EXPECT_EQ(ball["format"], "QUORBALLCFG1");
        EXPECT_EQ(nlohmann::json::parse(read_all(lab_configs_folder() / "jov_ai.json"))["shot_max_dist_m"], 30.0);
        EXPECT_EQ(nlohmann::json::parse(read_all(lab_configs_folder() / "jov_referee.json"))["strictness"], 0.75);
        state.features.lab_ball_config.model = 0;  // the second export writes over the first
    }
    // A file that cannot be written (a folder stands in its place): the export is reported failed as a whole, and
    // the other two are still written.
    fs::remove_all(lab_configs_folder());
    fs::create_directories(lab_configs_folder() / "jov_ball.json");
    EXPECT_FALSE(export_lab_configs(state.features, state.services));
    EXPECT_EQ(toast(), "Config export failed");
    EXPECT_TRUE(fs::is_regular_file(lab_configs_folder() / "jov_ai.json"));
    EXPECT_TRUE(fs::is_regular_file(lab_configs_folder() / "jov_referee.json"));
}

}  // namespace
}  // namespace quor::editor
