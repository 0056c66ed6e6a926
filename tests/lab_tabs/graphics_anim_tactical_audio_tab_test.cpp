// The graphics, animation, tactical and announcer tab headless: its sliders' tables, the copy of the four summaries
// (the press trigger mask unmasked, the announcer priority clamped), the payload and the frame's reports.
#include <gtest/gtest.h>

#include <string>

#include "editor/lab_tabs/graphics_anim_tactical_audio_tab.h"
#include "editor/labs/graphics_anim_tactical_audio_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_director.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_fields.h"
#include "jov/workspace_groups/graphics_anim_tactical_audio_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// One director feeds two parts of the workspace group: the config as written and the shown results
// of its four summaries. The preset, sync and open steps copy the director into both parts, and
// the payload is then built from the pair. Tests that write the director's config directly must
// run such a step before they read the group. The field table serves both the slider ranges and
// the written form of the config.
class GraphicsAnimTacticalAudioTab : public testing::LabPageTest {
public:
    // The tab state starts fresh for each test, so a status text found later was set by that
    // test's own actions.
    GraphicsAnimTacticalAudioTab() { LabPageTest::lab<labs::GraphicsAnimTacticalAudioModule>().tab = GraphicsAnimTacticalAudioTabState{}; }
    // It hides the base's lab template, hence the LabPageTest:: prefix wherever the module is
    // fetched. The returned view refers to the director and the group, so temporaries made by
    // separate calls work on the same data.
    GraphicsAnimTacticalAudioLab lab() {
        return GraphicsAnimTacticalAudioLab{labs->director<jov::GraphicsAnimTacticalAudioDirector>(),
                                            features->jov_workspace.gfx_anim_tactical_audio.config,
                                            features->jov_workspace.gfx_anim_tactical_audio.shown};
    }
    /// The config's row of that name (every row the page draws is one).
    static consteval const jov::Field<jov::GfxAnimTacticalAudioConfig>& row(std::string_view name) {
        return jov::row_named(jov::kGfxAnimTacticalAudioConfigFields, name);
    }
};

TEST_F(GraphicsAnimTacticalAudioTab, SlidersAreDeclaredWithTheirRanges) {
    EXPECT_EQ(row("jointOffsetDeg").hint.lo, -18.0);
    EXPECT_EQ(row("jointOffsetDeg").hint.hi, 18.0);
    EXPECT_EQ(row("jointOffsetDeg").hint.format, "%+.1f°");
    // The slider ends at 15, the highest value of four bits. That bounds the control only; the
    // next test shows that a wider mask in the config is kept.
    EXPECT_EQ(row("pressTriggerMask").hint.hi, 15.0);
    EXPECT_EQ(row("priority").hint.lo, 1.0);
    EXPECT_EQ(row("priority").hint.tr, "Spiker Önceliği (1..10)");
}

TEST_F(GraphicsAnimTacticalAudioTab, TheCopySendsTheMaskUnmaskedAndThePriorityClamped) {
    struct Row {
        int mask;
        int priority;
    };
    // The last two rows lie outside both sliders. Masks 99 and -3 must come through as they are,
    // while priorities 42 and -7 must come back inside 1..10.
    const Row rows[] = {{15, 10}, {0, 1}, {9, 5}, {99, 42}, {-3, -7}};
    for (const Row& row : rows) {
        // Writing the config directly gets round the slider ranges, so out-of-range values reach
        // the copy.
        lab().director.config.press_trigger_mask = row.mask;
        lab().director.config.priority = row.priority;
        RecordedLink rec;  // the open button copies the director into the group
        lab::LabStatus status;
        (void)lab::open_column_lab(gata_steps(lab()), status, rec.link(), Language::English);
        // The group writes the mask as entered and the priority as the announcer holds it.
        const jov::GfxAnimTacticalAudioConfig held =
            jov::group_form(jov::kGfxAnimTacticalAudioConfigFields, lab().record);
        EXPECT_EQ(held.press_trigger_mask, row.mask);
        // The expected priority is read from the director's announcer summary, which ties the
        // group, the summary line and the payload to one clamped value.
        const int clamped = lab().director.active_announcer_summary().priority;
        EXPECT_GE(clamped, 1);
        EXPECT_LE(clamped, 10);
        EXPECT_EQ(held.priority, clamped) << row.priority;
        // The space after the number is part of the search, so a priority of 1 is not found inside
        // P10.
        EXPECT_TRUE(contains(gata_summary(lab().director), "(P" + std::to_string(clamped) + " "));
        const std::string payload = gata_payload(lab().record, lab().results);
        EXPECT_TRUE(contains(payload, "\"tacPressTriggerMask\":" + std::to_string(row.mask)));
        EXPECT_TRUE(contains(payload, "\"announcerPriority\":" + std::to_string(clamped))) << payload;
    }
    // The summary's familiarity is narrowed to the float kept in the results, so that the two can
    // be compared exactly.
    EXPECT_EQ(lab().results.tac_familiarity, static_cast<float>(lab().director.active_tactical_adapter_summary().familiarity));
}

TEST_F(GraphicsAnimTacticalAudioTab, ABadClipKeyShowsInTheLineAndTheFloatsGoOutWidened) {
    const jov::AnimTuningSummary anim = lab().director.active_anim_tuning_summary();
    // The mark expected follows the validity the director reports, so the check holds for
    // whichever clip key the config starts with.
    EXPECT_TRUE(contains(gata_summary(lab().director), anim.clip_key_valid ? " KEY_OK)" : " BAD)"));
    jov::GfxAnimTacticalAudioResults s;
    s.tac_familiarity = 0.466667f;
    const std::string payload = gata_payload(jov::GfxAnimTacticalAudioConfig{}, s);
    // The float nearest to 0.466667 is written with its full double digits, not rounded back to
    // the six that were typed.
    EXPECT_TRUE(contains(payload, "\"tacFamiliarity\":0.4666669964790344")) << payload;
    EXPECT_EQ(payload.rfind("{\"animClipKey\":", 0), 0u);
    // The last 24 characters are exactly the closing field with its brace. Together with the first
    // key above, this pins both ends of the alphabetical order.
    EXPECT_EQ(payload.substr(payload.size() - 24), "\"varCancelActive\":false}");
}

TEST_F(GraphicsAnimTacticalAudioTab, PresetsStageSyncAndOpenReport) {
    for (std::size_t row = 0; row < 4; ++row) {
        lab::press_column_preset(gata_steps(lab()), LabPageTest::lab<labs::GraphicsAnimTacticalAudioModule>().tab.status, row, Language::English);
        // The group's id is compared with the director's table at the same index, so the order of
        // the buttons and of the table must agree.
        EXPECT_EQ(lab().record.preset_id, jov::GraphicsAnimTacticalAudioDirector::kPresetIds[row]);
    }
    EXPECT_EQ(LabPageTest::lab<labs::GraphicsAnimTacticalAudioModule>().tab.status.text, "[09:05:03] Applied Wave 102 preset: tactical-v2-var-cancel");
    // A template without a pitch is loaded first, so that finding the stadium afterwards is the
    // stage's doing.
    stage_target().load_template(ProjectTemplate::CharacterShowcase);
    lab::LabStageTarget target = stage_target();
    const std::size_t n = lab::stage_column_lab(gata_steps(lab()), LabPageTest::lab<labs::GraphicsAnimTacticalAudioModule>().tab.status, target, Language::English);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(LabPageTest::lab<labs::GraphicsAnimTacticalAudioModule>().tab.status.text,
              "[09:05:03] Staged 3D Broadcast120 tower, 15x13x3 anim rig, tactical slot & announcer mast (" +
                  std::to_string(n) + " objs)");
    RecordedLink rec;
    EXPECT_TRUE(lab::sync_column_lab(gata_steps(lab()), LabPageTest::lab<labs::GraphicsAnimTacticalAudioModule>().tab.status, rec.link(), Language::Turkish));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_gfx_anim_tactical_audio");
    // The sync copies before it sends, so the command must equal a payload built from the group
    // now.
    EXPECT_EQ(rec.commands[0].second, gata_payload(lab().record, lab().results));
    EXPECT_EQ(LabPageTest::lab<labs::GraphicsAnimTacticalAudioModule>().tab.status.text, "[09:05:03] Wave 102 (57. Alt Sekme) canlı QuorJOV'ye gönderildi");
    const std::string route = lab::open_column_lab(gata_steps(lab()),
                                                   LabPageTest::lab<labs::GraphicsAnimTacticalAudioModule>().tab.status, rec.link(), Language::English);
    // Opening returns the route built from the copied config, and the status repeats that same
    // text.
    EXPECT_EQ(route, jov::build_gfx_anim_tactical_audio_route(lab().record));
    EXPECT_EQ(LabPageTest::lab<labs::GraphicsAnimTacticalAudioModule>().tab.status.text, "[09:05:03] Opened route: " + route);
}

}  // namespace
}  // namespace quor::editor
