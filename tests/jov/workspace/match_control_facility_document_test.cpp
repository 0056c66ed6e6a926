// The match, control and facility groups inside the whole workspace document: every one written with its fields, read back
// through the document, and none of them left among the groups still written empty.
#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "jov/workspace/jov_workspace.h"
#include "tests/jov/workspace/workspace_test_kit.h"

namespace quor::jov {
namespace {

constexpr std::string_view kMatchControlFacilityGroupKeys[] = {
    "moraleTutorialClock", "coachCoverage",        "realismReplay",     "playerSkillSetPiece",
    "goalNetPhysics",      "audioControlPalette",  "cameraEmblemLife",  "gamepadFriendlySettlement",
    "modelSavePhone",      "playerMotorPerf",      "facilityMindFocus", "facilityDecorLineup",
    "matchBroadcastOffside", "careerOpsStaffTicket", "padTraceRealism", "matchHandoffAuth",
    "workforceContracts",  "aiV3DecisionAudit",    "wasmFfiGpf"};

TEST(RecentWaveDocument, EveryRecentGroupIsWritten) {
    const nlohmann::json root = workspace_test::parse(JovProjectWorkspace{}.to_json_pretty());
    for (const std::string_view key : kMatchControlFacilityGroupKeys) {
        const auto it = root.find(key);
        ASSERT_NE(it, root.end()) << key;
        EXPECT_TRUE(it->is_object() && !it->empty()) << key;
    }
}

TEST(RecentWaveDocument, LaterGroupsTravelThroughTheDocument) {
    JovProjectWorkspace changed;
    changed.audio_control_palette.config.palette_id = "cyberpunk";
    changed.model_save_phone.model_category = "goalNets";
    changed.facility_mind_focus.shown.focus_target_id = "Gol — Çağrı";
    changed.match_handoff_auth.config.mutation_path = "/api/online-career/match/end";
    changed.workforce_contracts.nationality = "gb";
    changed.ai_v3_decision_audit.shown.assignment_lane = 0.125f;
    changed.wasm_ffi_gpf.config.offside_trap_line_x_m = -12.5;
    const std::string text = changed.to_json_pretty();
    EXPECT_NE(text.find("\"offsideTrapXM\": -12.5"), std::string::npos);

    JovProjectWorkspace loaded;
    ASSERT_TRUE(loaded.apply_json(text));
    EXPECT_TRUE(loaded == changed);
    EXPECT_EQ(loaded.to_json_pretty(), text);

    // A document that leaves a recent group out keeps what the workspace held for it.
    nlohmann::json root = workspace_test::parse(text);
    root.erase("wasmFfiGpf");
    root["workforceContracts"] = nlohmann::json::array();
    JovProjectWorkspace kept = changed;
    ASSERT_TRUE(kept.apply_json(workspace_test::dumped(root)));
    EXPECT_TRUE(kept == changed);
}

}  // namespace
}  // namespace quor::jov
