// The model viewer, save vault and phone lab over its module: a catalogue pick moving category and id together, the
// configured view held by the group while the route shows the effective one, the self-heal and the schema floor the
// group writes, staging twice, presets, the payload's key order, sync and the model viewer route.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/lab_tabs/model_save_phone_tab.h"
#include "editor/labs/model_save_phone_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/online/model_catalogue.h"
#include "jov/rules/online/model_save_phone_director.h"
#include "jov/rules/online/model_save_phone_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Runs the lab's actions against the module's director and compares its config with the workspace
// group. The group holds the configured values, its written form applies the rules for saving, and
// the summary, backup and route texts show the effective values the director works out. The tests
// keep these three apart, since a value may be stored as entered and still be displayed or saved
// differently. Presets, staging, sync and opening go through the shared column steps, with the
// status line as their report.
class ModelSavePhoneTab : public testing::LabPageTest {
public:
    labs::ModelSavePhoneModule& module() { return LabPageTest::lab<labs::ModelSavePhoneModule>(); }
    // The director comes from the module and the group from the workspace, so both sides stay
    // reachable after the handle itself is gone.
    ModelSavePhoneLab lab() { return ModelSavePhoneLab{module().director, features->jov_workspace.model_save_phone}; }
    jov::ModelViewerSavePhoneConfig& config() { return lab().director.config; }
    jov::ModelViewerSavePhoneConfig& group() { return features->jov_workspace.model_save_phone; }
    /// The record as its group writes it.
    jov::ModelViewerSavePhoneConfig written() { return jov::group_form(jov::kModelViewerSavePhoneConfigFields, group()); }
    lab::LabStatus& status() { return module().tab.status; }
};

TEST_F(ModelSavePhoneTab, ACataloguePickMovesCategoryAndIdTogetherAndKeepsTheView) {
    const auto& catalogue = jov::all_game_model_catalog_entries();
    // Stops the test if the size differs, because index 24 is used further down as the first entry
    // past the end.
    ASSERT_EQ(catalogue.size(), 24u);
    // Set once before the loop, so every pick has to carry the view over. A pick that reset it
    // would fail at the first entry.
    config().model_view = "back";
    for (std::size_t entry = 0; entry < catalogue.size(); ++entry) {
        choose_catalogue_model(lab(), entry);
        EXPECT_EQ(config().model_id, catalogue[entry].id);
        EXPECT_EQ(config().model_category, catalogue[entry].category_id);
        EXPECT_EQ(config().model_view, "back");
        // Asks the director for the effective category and view, which may differ from the
        // configured ones. The summary has to print this pair, while the group keeps "back".
        const jov::ModelViewerRouteResolution route = lab().director.evaluate_model_route();
        EXPECT_EQ(group(), config());
        EXPECT_EQ(written().model_view, "back");  // the configured view; the route shows the effective one
        EXPECT_NE(model_save_phone_summary(lab().director).find("(" + route.category + "/" + route.view + ")"),
                  std::string::npos);
    }
    // Copied by value, since `group()` returns a reference and would otherwise be compared with
    // itself.
    const jov::ModelViewerSavePhoneConfig before = group();
    choose_catalogue_model(lab(), 24);  // past the catalogue: nothing
    EXPECT_EQ(group(), before);
    set_back_view(lab(), false);
    EXPECT_EQ(config().model_view, "front");
}

TEST_F(ModelSavePhoneTab, TheCorruptPrimaryHealsFromTheBackupAndTheSchemaIsAtLeastOne) {
    // The starting state has to read as clean, so the healed text below can be put down to the
    // simulated corruption.
    EXPECT_NE(model_save_phone_summary(lab().director).find("(Clean)"), std::string::npos);
    config().simulate_corrupt_primary = true;
    change_model_save_phone_input(lab());
    // Evaluated from the config directly, so the test confirms the recovery itself as well as the
    // word in the summary.
    const bool healed = lab().director.evaluate_save_audit().recovered_from_backup;
    EXPECT_TRUE(healed);
    EXPECT_TRUE(written().simulate_corrupt_primary);  // the group's "backupRecovered"
    EXPECT_NE(model_save_phone_summary(lab().director).find("(Self-Healed)"), std::string::npos);
    struct Row {
        std::int32_t configured, pushed;
    };
    // The floor is 1: both 0 and -4 are written as 1, 1 stays, and 5 passes through since it is
    // above the floor.
    for (const Row row : {Row{0, 1}, Row{-4, 1}, Row{1, 1}, Row{5, 5}}) {
        config().save_schema_version = row.configured;
        change_model_save_phone_input(lab());
        EXPECT_EQ(written().save_schema_version, row.pushed) << row.configured;
    }
    // Neither value is accepted as it stands: the line falls back to the locale tr and the glyph
    // KEY. No change step is needed, because the line is computed from the director's config when
    // asked.
    config().phone_locale = "xx";
    config().pre_match_glyph = "wheel";
    const std::string line = model_save_phone_backup_line(lab().director);
    EXPECT_NE(line.find("Intl: tr"), std::string::npos) << line;
    EXPECT_NE(line.find("Glyph: KEY"), std::string::npos) << line;
    // A name made only of spaces counts as empty, so the summary shows JOV in its place.
    config().contact_name = "   ";
    EXPECT_NE(model_save_phone_summary(lab().director).find(" · JOV]"), std::string::npos);
}

TEST_F(ModelSavePhoneTab, PresetsStagingSyncAndRoute) {
    for (std::size_t row = 0; row < jov::ModelViewerSavePhoneDirector::kPresetIds.size(); ++row) {
        // The last of the rows listed here as 3 is pressed in Turkish and the others in English,
        // which covers both forms of the status line.
        lab::press_column_preset(model_save_phone_steps(lab()), status(), row, language_of(row == 3));
        const std::string id(jov::ModelViewerSavePhoneDirector::kPresetIds[row]);
        EXPECT_EQ(group().preset_id, id);
        EXPECT_EQ(status().text, (row == 3 ? "[09:05:03] Model/Kayıt/Telefon profili yüklendi: "
                                           : "[09:05:03] Applied Model/Save/Phone preset: ") +
                                     id);
    }
    // Starts from the cage template, so a staging step that switched to a stadium would be caught
    // by the template check.
    load(ProjectTemplate::FiveVsFiveCage);
    std::size_t entities = 0, placed = 0;
    // The first pass records the counts and the second compares with them. Equal entity totals
    // mean that staging again replaces the earlier props instead of piling up a second set.
    for (int pass = 0; pass < 2; ++pass) {
        lab::LabStageTarget target = stage_target();
        const std::size_t n = lab::stage_column_lab(model_save_phone_steps(lab()),
                                                    status(), target, Language::Turkish);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
        if (pass == 1) {
            EXPECT_EQ(n, placed);
            EXPECT_EQ(document.scene.entities.size(), entities);
        }
        placed = n;
        entities = document.scene.entities.size();
    }
    EXPECT_EQ(status().text, "[09:05:03] 3B stadyuma model döner platformu, 7 Başkan Telefonu sütunu ve kayıt kasası "
                             "feneri kuruldu (" +
                                 std::to_string(placed) + " objs)");

    for (const bool save_ok : {true, false}) {
        // A new recorder for each pass, so one command is expected both times: a failed save
        // changes the result and the status but does not hold the command back.
        RecordedLink rec;
        rec.save_ok = save_ok;
        EXPECT_EQ(lab::sync_column_lab(model_save_phone_steps(lab()),
                                       status(), rec.link(), Language::English), save_ok);
        ASSERT_EQ(rec.commands.size(), 1u);
        const std::string& payload = rec.commands[0].second;
        EXPECT_EQ(rec.commands[0].first, "apply_model_save_phone");
        const char* keys[] = {"backupRecovered", "modelCategory", "modelId", "modelView", "phoneApp", "phoneLocale",
                              "preMatchGlyph", "presetId", "saveSchemaVersion", "saveSlot", "squadPlayerId",
                              "squadTeamId"};
        // Zero works as the starting mark because the payload opens with a brace, which puts the
        // first key at position 1 or later.
        std::size_t previous = 0;
        for (const char* key : keys) {
            // The quotes and the colon are part of the search, so a value with the same text as a
            // key is not taken for the key.
            const std::size_t at = payload.find(std::string("\"") + key + "\":");
            // Has to come before the order check: `npos` is the largest position there is and
            // would pass as "further along".
            ASSERT_NE(at, std::string::npos) << key;
            EXPECT_GT(at, previous) << key;
            previous = at;
        }
        EXPECT_EQ(status().text, save_ok ? "[09:05:03] Synced 24-Model Viewer, Save Vault & President Phone to live QuorJOV"
                                         : "[09:05:03] Failed to save workspace");
    }
    RecordedLink rec;
    const std::string route = lab::open_column_lab(model_save_phone_steps(lab()),
                                                   status(), rec.link(), Language::English);
    // Only the fixed start of the route is spelled out, since the rest depends on the preset
    // pressed last. The status check then covers the full text.
    EXPECT_EQ(route.rfind("index.html#models?category=", 0), 0u) << route;
    EXPECT_EQ(status().text, "[09:05:03] Opened Model Viewer: " + route);
}

}  // namespace
}  // namespace quor::editor
