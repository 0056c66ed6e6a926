// The dev-tools, diagnostics and clip editor tab headless: the ready note, the +2.5 degree edit against its limits,
// the wrapping frame step, the written playback percentage's edges, the clip editor following the tuning flags, the
// combos' shown items, the written group that follows the controls while the record waits for an action's copy, the
// payload order, stage, route and audit messages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/devtools_diag_anim_editor_tab.h"
#include "editor/labs/devtools_diag_anim_editor_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/devtools_diag_anim_editor_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Each test edits the director's working settings through config(), runs one of the lab's actions,
// then reads the outcome in group(), the workspace's own record, and in status(). An edit by
// itself leaves group() as it was; the copy an action makes brings the two together, so a test has
// to run an action before it expects a new value there.
class DevtoolsDiagTab : public testing::LabPageTest {
public:
    // Built afresh on each call, yet all handles reach the same director and the same workspace
    // group, so an edit made through one is seen by the next.
    DevtoolsDiagLab lab() {
        return DevtoolsDiagLab{labs->director<jov::DevtoolsDiagAnimEditorDirector>(),
                               features->jov_workspace.devtools_diag_anim_editor};
    }
    jov::DevtoolsDiagAnimEditorConfig& config() { return lab().director.config; }
    jov::DevtoolsDiagAnimEditorConfig& group() { return features->jov_workspace.devtools_diag_anim_editor; }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        return copied_group("devtoolsDiagAnimEditor");
    }
    // The member lab() above hides the base class's template of the same name, so the call has to
    // be qualified with LabPageTest.
    std::string& status() { return LabPageTest::lab<labs::DevtoolsDiagAnimEditorModule>().tab.status.text; }
};

TEST_F(DevtoolsDiagTab, TheReadyNoteShowsUntilTheFirstAction) {
    EXPECT_EQ(status(), "✓ Hazir — TARIHI 65. Alt Sekme ★ (Wave 110 · 92/92 WASM · 6.529L Rekor Port!)");
}

TEST_F(DevtoolsDiagTab, TheOffsetStopsAt45WhileTheUndoDepthRisesTo32) {
    // 44 + 2.5 would be 46.5, so a single edit already meets the limit of 45, while the undo depth
    // still goes from 4 to 5.
    config().tuning.joint_offset_deg = 44.0;
    config().tuning.undo_depth = 4;
    record_devtools_offset(lab(), LabPageTest::lab<labs::DevtoolsDiagAnimEditorModule>().tab);
    EXPECT_DOUBLE_EQ(config().tuning.joint_offset_deg, 45.0);
    EXPECT_EQ(status(), "✓ FK ofset kaydedildi [09:05:03] undo=5/32");
    // From a depth of 5 the limit of 32 is reached after 27 calls; the other 13 show that it holds
    // there.
    for (int i = 0; i < 40; ++i) record_devtools_offset(lab(), LabPageTest::lab<labs::DevtoolsDiagAnimEditorModule>().tab);
    EXPECT_DOUBLE_EQ(config().tuning.joint_offset_deg, 45.0);
    EXPECT_EQ(status(), "✓ FK ofset kaydedildi [09:05:03] undo=32/32");
    // The action copied the settings into the workspace's record, so the capped depth is found
    // there too.
    EXPECT_EQ(group().tuning.undo_depth, 32);

    // With 60 frames the last index is 59, and one step from it must give 0, not 60.
    config().frame_count = 60;
    config().current_frame = 59;
    step_devtools_frame(lab(), LabPageTest::lab<labs::DevtoolsDiagAnimEditorModule>().tab);
    EXPECT_EQ(status(), "✓ Klip karesi [09:05:03] frame=0/60");
    EXPECT_EQ(group().current_frame, 0);
}

// The group writes the playback speed as a whole percentage: speed × 100 + 0.5 truncated, NaN as 0, held to the
// 32-bit range.
TEST_F(DevtoolsDiagTab, PlaybackPercentagesRoundAndHoldTheirRange) {
    struct Row {
        double speed;
        std::int32_t pct;
    };
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    // 0.004 gives 0.4 + 0.5 = 0.9, truncated to 0, and 0.005 gives 0.5 + 0.5 = 1, so these two
    // rows sit on either side of the rounding edge. A speed of 1e12 would be 1e14 percent, far
    // beyond 32 bits.
    for (const Row row : {Row{0.25, 25}, Row{0.5, 50}, Row{1.0, 100}, Row{1.5, 150}, Row{0.004, 0}, Row{0.005, 1},
                          Row{std::nan(""), 0}, Row{1e12, max}, Row{-1e12, min},
                          Row{std::numeric_limits<double>::infinity(), max}}) {
        config().playback_speed = row.speed;
        EXPECT_EQ(written_group()["editorPlaybackSpeedPct"], row.pct) << row.speed;
    }
    // The loop leaves an infinite speed behind, so a finite one is set before the action. The
    // record keeps the fraction 0.25; the percentage appears when the group is written out as
    // text.
    config().playback_speed = 0.25;
    step_devtools_frame(lab(), LabPageTest::lab<labs::DevtoolsDiagAnimEditorModule>().tab);
    EXPECT_EQ(group().playback_speed, 0.25);
    // The comma closes the number, so that 250 or 25.5 would not match.
    EXPECT_NE(devtools_diag_payload(group()).find("\"editorPlaybackSpeedPct\":25,"), std::string::npos);
}

TEST_F(DevtoolsDiagTab, TheClipEditorFollowsTheTuningFlagsAndCombosShowTheirFallbacks) {
    // Each editor flag starts opposite to its tuning flag, so both must change, and in different
    // directions, for the checks to hold.
    config().tuning.mirrored_view = false;
    config().tuning.symmetry_pair_write = true;
    config().editor_mirrored_view = true;
    config().editor_symmetry_write = false;
    follow_tuning_flags(lab().director);
    EXPECT_FALSE(config().editor_mirrored_view);
    EXPECT_TRUE(config().editor_symmetry_write);

    struct Kind {
        const char* kind;
        std::size_t shown;
    };
    // The match is exact: a different case, a plural or an empty text falls back to row 0, just as
    // "scope" shows it.
    for (const Kind k : {Kind{"clip", 1}, Kind{"scope", 0}, Kind{"Clip", 0}, Kind{"", 0}, Kind{"clips", 0}}) {
        config().tuning.target_kind = k.kind;
        // The page is built again for each kind, because its combo's row is chosen from the
        // settings at that moment.
        const lab::LabPage page = LabPageTest::page<labs::DevtoolsDiagAnimEditorModule>();
        const lab::PageCombo* combo = lab::testing::find_control<lab::PageCombo>(page, "Tuning Target");
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->selected, k.shown) << k.kind;
        // Showing the fallback row must not overwrite the stored text, even one the combo does not
        // know.
        EXPECT_EQ(config().tuning.target_kind, k.kind);
    }
    for (const auto& [phase, shown] : std::vector<std::pair<int, std::size_t>>{{0, 0}, {1, 1}, {2, 0}, {-1, 0}})
        EXPECT_EQ(shown_defense_phase(phase), shown) << phase;
    for (const std::int32_t phase : {1, 0}) {
        // 7 and 9 differ from each other and from both phases chosen, so neither field can pass by
        // already holding the expected value.
        config().defense_phase = 7;
        config().sample_phase = 9;
        choose_defense_phase(lab().director, phase);
        EXPECT_EQ(config().defense_phase, phase);
        EXPECT_EQ(config().sample_phase, phase);
    }
}

// A control's edit is written with the workspace at once; the record takes it with an action's copy.
TEST_F(DevtoolsDiagTab, TheRecordWaitsForAnActionsCopyAndThePayloadSortsItsKeys) {
    config().debug.panel_open = false;  // unticked, no button
    // The record still holds its earlier value, while the written group on the next line already
    // has the edit.
    EXPECT_TRUE(group().debug.panel_open);
    EXPECT_EQ(written_group()["debugPanelOpen"], false);
    RecordedLink rec;
    send_devtools_diag(lab(), LabPageTest::lab<labs::DevtoolsDiagAnimEditorModule>().tab, rec.link());
    EXPECT_FALSE(group().debug.panel_open);
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_devtools_diag_anim_editor");
    const std::string& payload = rec.commands[0].second;
    // rfind with position 0 tests for a prefix. The first key here and tuningTargetKind just
    // before the closing brace show the sorted order at both ends.
    EXPECT_EQ(payload.rfind("{\"debugNaturalnessEnabled\":", 0), 0u) << payload;
    EXPECT_NE(payload.find("\"debugPanelOpen\":false"), std::string::npos);
    EXPECT_NE(payload.find(",\"tuningTargetKind\":\"clip\"}"), std::string::npos) << payload;
    EXPECT_EQ(status(), "✓ DUDUDER_IZIVOVEZO_V1.devtoolsDiagAnimEditor + apply_devtools_diag_anim_editor gonderildi "
                        "[09:05:03]");

    const std::string route = open_devtools_diag(lab(), LabPageTest::lab<labs::DevtoolsDiagAnimEditorModule>().tab, rec.link());
    // group() is read after the action, so the expected route is built from the settings the
    // action copied.
    EXPECT_EQ(route, jov::build_devtools_diag_anim_editor_route(jov::group_form(jov::kDevtoolsDiagAnimEditorFields, group())));
    EXPECT_EQ(status(), "✓ Canli rota acildi [09:05:03] -> " + route);
}

TEST_F(DevtoolsDiagTab, PresetsHighlightStageAndAuditReport) {
    const auto ids = jov::DevtoolsDiagAnimEditorDirector::available_presets();
    for (std::size_t row = 0; row < ids.size(); ++row) {
        press_devtools_diag_preset(lab(), LabPageTest::lab<labs::DevtoolsDiagAnimEditorModule>().tab, row);
        EXPECT_EQ(status(), "✓ Profil uygulandi [09:05:03] -> " + std::string(ids[row]));
        EXPECT_EQ(devtools_diag_current_preset(lab().director), row);
    }
    // An id outside the list gives no row at all, instead of falling back to the first.
    config().preset_id = "pulled-from-a-file";
    EXPECT_FALSE(devtools_diag_current_preset(lab().director).has_value());

    stage_target().load_template(ProjectTemplate::OpenWorldCity);
    const std::size_t placed = stage_devtools_diag(lab(), LabPageTest::lab<labs::DevtoolsDiagAnimEditorModule>().tab, document.scene);
    EXPECT_EQ(status(), "✓ 3B WebGPU sahnesi kuruldu [09:05:03] -> JovDevtoolsDiagAnimEditor3D (" +
                            std::to_string(placed) + " nesne)");
    // Staging adds its objects to the loaded world and must leave the document's template as it
    // was.
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity));

    // The id set above matches no preset, so a known one is applied before the audit. The report
    // taken here directly is what the action's result and message are compared with.
    lab().director.apply_preset(ids[0]);
    const jov::DevtoolsDiagAnimEditorAuditReport report = lab().director.run_audit();
    EXPECT_EQ(audit_devtools_diag(lab(), LabPageTest::lab<labs::DevtoolsDiagAnimEditorModule>().tab), report.all_checks_passed);
    EXPECT_EQ(status(), std::string(report.all_checks_passed ? "✓ QUORDDAE1 GECTI" : "! QUORDDAE1 UYARI") +
                            " [09:05:03] 6529 satir · banner=" + report.debug.save_banner_kind);

    const std::array<std::string, 3> lines = devtools_diag_summary_lines(lab().director);
    EXPECT_EQ(lines[0].rfind("F8 Tuning: clip=", 0), 0u);
    EXPECT_EQ(lines[1].rfind("F9 Debug: ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("Defense Audit: ", 0), 0u);
    EXPECT_NE(lines[2].find("/60 env="), std::string::npos) << lines[2];
}

}  // namespace
}  // namespace quor::editor
