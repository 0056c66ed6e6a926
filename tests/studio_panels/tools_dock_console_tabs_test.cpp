// The Studio Tools dock's console, profiler and mesh auditor tabs in headless UI frames.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/app/shown_ui_frame.h"
#include "editor/editor_state.h"
#include "editor/commands/studio_keys.h"
#include "editor/tools_dock/console_profiler_model.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "tests/studio_panels/tools_dock_fixture.h"

namespace quor::editor {
namespace {

TEST_F(ToolsDock, ConsoleWritesTheTelemetryFileAndTheHealthLineShowsOnlyTheAudit) {
    const auto root = fresh_temp_folder("quor-dock-telemetry");
    ASSERT_FALSE(root.empty());
    state_->session.export_dir = root / "Exports";
    state_->document.scene.name = "Derby \"Night\"\\";
    stats_.draws = 500;
    open_tab(ToolTab::ConsoleProfiler);
    press("Export Telemetry JSON");
    const auto path = root / "Analytics" / "studio_telemetry.json";
    std::ifstream in(path);
    ASSERT_TRUE(in.good()) << path;
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str());
    EXPECT_EQ(doc["format"], "QUORTEL1");
    EXPECT_EQ(doc["scene"], "Derby \"Night\"\\");
    EXPECT_EQ(doc["draw_calls"], 500);
    EXPECT_EQ(state_->services.log.toast_text, "Telemetry JSON saved: studio_telemetry.json");
    EXPECT_FALSE(state_->document.scene_audit.has_value());
    EXPECT_FALSE(tools_dock_items().has("health_line"));
    press("Run Scene Health Audit (0-100)");
    frame();
    EXPECT_TRUE(state_->document.scene_audit.has_value());
    EXPECT_TRUE(tools_dock_items().has("health_line"));
    std::filesystem::remove_all(root);
}

// The tab that shows what the frame costs does not make every frame cost a drawing of its own: its numbers are
// taken afresh twice a second of the studio's clock, so frames between two takes draw exactly the picture already
// shown (and an idle studio is left alone), while the next take shows the new numbers.
TEST_F(ToolsDock, TheProfilerTabsNumbersMoveTwiceASecondNotEveryFrame) {
    open_tab(ToolTab::ConsoleProfiler);
    ShownUiFrame shown;
    // Far from the last take of any earlier state, then one frame to take the readout and keep its picture.
    state_->services.editor_clock += 100.0;
    const auto sample_frame = [&](float ms) {
        state_->push_profiler_sample(ms, ms / 4.0f);
        state_->services.fps = 1000.0f / ms;
        stats_.draws += 7;
        frame();
        return shown.same_as_shown(*ImGui::GetDrawData());
    };
    sample_frame(16.0f);
    const double taken = state_->services.editor_clock;
    sample_frame(16.0f);  // the tables and wrapped lines settle on the frame after new texts
    const float frame_times[] = {20.0f, 31.0f, 9.0f, 45.0f};
    for (std::size_t i = 0; i < std::size(frame_times); ++i) {
        state_->services.editor_clock = taken + 0.1 * static_cast<double>(i + 1);
        EXPECT_TRUE(sample_frame(frame_times[i])) << "frame " << i << " drew again though the readout was not due";
    }
    state_->services.editor_clock = taken + kProfilerReadoutSeconds;
    EXPECT_FALSE(sample_frame(12.0f)) << "the readout due after half a second shows the new numbers";
    // A clock that went back takes the readout at once.
    state_->services.editor_clock = taken - 1.0;
    EXPECT_FALSE(sample_frame(70.0f));
}

TEST(ProfilerReadout, IsDueOnceHalfASecondPassedOrTheClockWentBack) {
    ProfilerReadout r;
    EXPECT_TRUE(profiler_readout_due(r, 0.0));
    r.taken = true;
    r.taken_at = 10.0;
    struct Row {
        double clock;
        bool due;
    };
    const Row rows[] = {{10.0, false}, {10.49, false}, {10.5, true}, {11.0, true}, {9.99, true},
                        {std::numeric_limits<double>::quiet_NaN(), true}};
    for (const Row& row : rows) EXPECT_EQ(profiler_readout_due(r, row.clock), row.due) << row.clock;
    // The ring in time order: the slot after the newest sample first.
    std::array<float, 120> ring{};
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<float>(i);
    const std::array<float, 120> ordered = ring_in_order(ring, 122);
    EXPECT_EQ(ordered.front(), 2.0f);
    EXPECT_EQ(ordered[117], 119.0f);
    EXPECT_EQ(ordered.back(), 1.0f);
    EXPECT_EQ(ring_in_order(ring, 0), ring);
}

TEST_F(ToolsDock, MeshAuditorExportsTheSelectedMeshAsObj) {
    const auto root = fresh_temp_folder("quor-dock-mesh");
    ASSERT_FALSE(root.empty());
    state_->session.export_dir = root / "Exports";
    state_->dock.workspace_mode = 2;
    // Nothing selected: the cube.
    open_tab(ToolTab::Mesh);
    press("Export .OBJ");
    EXPECT_TRUE(std::filesystem::is_regular_file(root / "Exports" / "cube.obj"));
    EXPECT_EQ(state_->services.log.toast_text, "Exported OBJ: cube.obj");
    // A selected sphere: its primitive's mesh.
    const std::uint64_t id = state_->spawn_primitive_entity("Ball", MeshRef{MeshKind::Sphere, ""});
    state_->select_single(id);
    frame();
    press("Recalculate Normals");
    EXPECT_EQ(state_->services.log.toast_text, "Normals recalculated for sphere");
    frame();
    press("Export .OBJ");
    EXPECT_TRUE(std::filesystem::is_regular_file(root / "Exports" / "sphere.obj"));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace quor::editor
