// The choreography, Zavoni library, menu and career API tab headless: the scrub held at 1 with its six-decimal seek,
// the library mode cycle, the written group's page size held to 100 and severity normalised over the config as it
// is (no action needed), the timeout class, controls and the audit leaving the record, combo fallbacks, the payload
// order and the stage, send and route texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/choreo_zavoni_menu_api_tab.h"
#include "editor/labs/choreo_zavoni_menu_api_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"
#include "jov/rules/online/choreo_zavoni_menu_api_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/choreo_zavoni_menu_api_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

class ChoreoMenuApiTab : public testing::LabPageTest {
public:
    labs::ChoreoZavoniMenuApiModule& module() { return LabPageTest::lab<labs::ChoreoZavoniMenuApiModule>(); }
    ChoreoMenuApiLab lab() { return ChoreoMenuApiLab{module().director, group()}; }
    ChoreoMenuApiTabState& tab() { return module().tab; }
    jov::ChoreoZavoniMenuApiConfig& config() { return module().director.config; }
    jov::ChoreoZavoniMenuApiConfig& group() { return features->jov_workspace.choreo_zavoni_menu_api; }
    std::string& status() { return module().tab.status.text; }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        return copied_group("choreoZavoniMenuApi");
    }
};

TEST_F(ChoreoMenuApiTab, ElevenScrubPressesReachOneAndTheSeekHasSixDecimals) {
    EXPECT_EQ(status(), "✓ Hazir — 68. Alt Sekme ★ (Wave 113 · Build #720 · 95/95 WASM ★ · 304 CTest · 4.494L Port!)");
    config().choreo_scrub_normalized = 0.0;
    for (int i = 0; i < 11; ++i) advance_choreo_scrub(lab(), tab());
    EXPECT_DOUBLE_EQ(config().choreo_scrub_normalized, 1.0);
    status().clear();
    advance_choreo_scrub(lab(), tab());
    EXPECT_DOUBLE_EQ(config().choreo_scrub_normalized, 1.0);
    const jov::ChoreoSummary c = lab().director.active_choreo_summary();
    EXPECT_EQ(status(), "✓ Koreografi ilerletildi [09:05:03] faz=" + std::to_string(c.hit_phase_index) +
                            " seek=" + std::to_string(c.clamped_seek_sec) + "s");
    const std::size_t seek = status().find("seek=");
    const std::size_t dot = status().find('.', seek);
    EXPECT_EQ(status().size() - dot - 2, 6u) << status();  // six decimals, then "s"
}

TEST_F(ChoreoMenuApiTab, TheModeCycleReturnsAfterSevenAndUnknownModesGoToRunning) {
    config().zavoni_library_mode = "zavoni";
    const char* cycle[] = {"running", "sliding", "falls", "reactions", "kicks", "setpieces", "zavoni"};
    for (const char* mode : cycle) {
        cycle_zavoni_mode(lab(), tab());
        EXPECT_EQ(group().zavoni_library_mode, mode);
        EXPECT_EQ(status(), std::string("✓ Zavoni kutuphane modu degisti [09:05:03] -> ") + mode);
    }
    config().zavoni_library_mode = "dancing";
    cycle_zavoni_mode(lab(), tab());
    EXPECT_EQ(config().zavoni_library_mode, "running");
}

// What the group writes is the config as it is when the workspace is written, through the rows' write rules.
TEST_F(ChoreoMenuApiTab, ThePageSizeIsHeldTo100AndLongLatencyTimesOut) {
    lab::copy_config(lab().director, group());
    const int before = group().career_api_per_page;
    config().career_api_per_page = 120;  // the slider's end, no button
    EXPECT_EQ(group().career_api_per_page, before);
    EXPECT_EQ(written_group()["careerApiPerPage"], 100);
    struct Row {
        std::int32_t typed, mirrored;
    };
    for (const Row row : {Row{120, 100}, Row{101, 100}, Row{100, 100}, Row{1, 1}, Row{0, 1}, Row{-5, 1}}) {
        config().career_api_per_page = row.typed;
        EXPECT_EQ(written_group()["careerApiPerPage"], row.mirrored) << row.typed;
        RecordedLink rec;
        send_choreo_menu_api(lab(), tab(), rec.link());
        EXPECT_EQ(group().career_api_per_page, row.typed) << row.typed;  // the record is the config
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_NE(rec.commands[0].second.find("\"careerApiPerPage\":" + std::to_string(row.mirrored) + ","),
                  std::string::npos);
    }
    for (const std::int32_t status_code : {200, 422, 500}) {
        config().career_api_http_status = status_code;
        config().career_api_latency_ms = 30000;
        EXPECT_NE(choreo_menu_api_summary_lines(lab().director)[1].find("(timeout-408, "), std::string::npos)
            << choreo_menu_api_summary_lines(lab().director)[1];
    }
}

TEST_F(ChoreoMenuApiTab, TheWrittenGroupNormalisesTheSeverity) {
    const struct {
        const char* typed;
        const char* written;
    } rows[] = {{"success", "success"}, {"WARNING", "warning"}, {"Error", "danger"}, {"danger", "danger"},
                {"info", "info"},       {"loud", "info"},       {"", "info"}};
    for (const auto& row : rows) {
        config().career_api_severity = row.typed;
        EXPECT_EQ(written_group()["careerApiSeverity"], row.written) << row.typed;
    }
}

TEST_F(ChoreoMenuApiTab, TheAuditNeverCopiesAndThePayloadSortsItsKeys) {
    lab::copy_config(lab().director, group());
    const jov::ChoreoZavoniMenuApiConfig before = group();
    config().menu.scene = "cup";
    const jov::ChoreoZavoniMenuApiAuditReport report = lab().director.run_audit();
    EXPECT_EQ(audit_choreo_menu_api(lab(), tab()), report.all_checks_passed);
    EXPECT_EQ(group(), before);
    EXPECT_EQ(status(), std::string(report.all_checks_passed ? "✓ QUORCZMA1 GECTI" : "! QUORCZMA1 UYARI") +
                            " [09:05:03] 4494 satir · mode=" + report.zavoni.library_mode + " · api=" +
                            report.career_api.error_classification);

    RecordedLink rec;
    send_choreo_menu_api(lab(), tab(), rec.link());
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_choreo_zavoni_menu_api");
    const std::string& payload = rec.commands[0].second;
    const char* keys[] = {"careerApiHttpStatus", "careerApiPerPage", "choreoKey", "menuScene", "menuTacticsTab",
                          "presetId", "zavoniLibraryMode"};
    std::size_t previous = 0;
    for (const char* key : keys) {
        const std::size_t at = payload.find(std::string("\"") + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    EXPECT_NE(payload.find("\"menuScene\":\"cup\""), std::string::npos);
    EXPECT_EQ(status(), "✓ DUDUDER_IZIVOVEZO_V1.choreoZavoniMenuApi + apply_choreo_zavoni_menu_api gonderildi [09:05:03]");
    const std::string route = open_choreo_menu_api(lab(), tab(), rec.link());
    EXPECT_EQ(route, jov::build_choreo_zavoni_menu_api_route(jov::group_form(jov::kChoreoZavoniMenuApiConfigFields, group())));
    EXPECT_EQ(status(), "✓ Canli rota acildi [09:05:03] -> " + route);
}

TEST_F(ChoreoMenuApiTab, CombosPresetsAndStage) {
    const auto combos = choreo_menu_api_combos();
    ASSERT_EQ(combos.size(), 1u);
    EXPECT_EQ(combos[0].items.size(), 9u);
    config().menu.scene = "moon";
    config().menu.tactics_tab = "x";
    EXPECT_EQ(combos[0].items[lab::shown_item(config().menu.scene, combos[0].items, combos[0].fallback)], "standard");
    // The tactics tab's combo comes from its row: its four tabs, "lineup" shown for an unknown one.
    const lab::LabPage page = LabPageTest::page<labs::ChoreoZavoniMenuApiModule>();
    const auto* tactics = lab::testing::find_control<lab::PageCombo>(page, "Taktik Sekmesi");
    ASSERT_NE(tactics, nullptr);
    EXPECT_EQ(tactics->items, (std::vector<std::string>{"match", "lineup", "tactics", "environment"}));
    EXPECT_EQ(tactics->preview, "lineup");
    const auto& ids = jov::ChoreoZavoniMenuApiDirector::available_presets();
    for (std::size_t row = 0; row < ids.size(); ++row) {
        press_choreo_menu_api_preset(lab(), tab(), row);
        EXPECT_EQ(status(), "✓ Profil uygulandi [09:05:03] -> " + std::string(ids[row]));
        EXPECT_EQ(choreo_menu_api_current_preset(lab().director), row);
    }
    const std::size_t placed = stage_choreo_menu_api(lab(), tab(), document.scene);
    EXPECT_EQ(status(), "✓ 3B WebGPU sahnesi kuruldu [09:05:03] -> JovChoreoZavoniMenuApi3D (" + std::to_string(placed) +
                            " nesne)");
    EXPECT_EQ(choreo_menu_api_summary_lines(lab().director)[0].rfind("Choreo: ", 0), 0u);
}

}  // namespace
}  // namespace quor::editor
