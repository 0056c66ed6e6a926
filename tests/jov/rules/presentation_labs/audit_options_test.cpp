/*
 * Pins the table that links each audit option to its default preset and to the function that
 * builds its document. Position matters, because the checks pair row n with a particular director.
 */
#include <gtest/gtest.h>

#include "jov/rules/presentation_labs/presentation_lab_audits.h"

namespace quor {
namespace {

TEST(PresentationLabAudits, EachOptionPrintsItsDirectorsDefaultDocumentForAnUnknownPreset) {
    ASSERT_EQ(kPresentationLabAuditOptions.size(), 4u);
    EXPECT_EQ(kPresentationLabAuditOptions[0].option, "--gfx-anim-tactical-audio-audit");
    EXPECT_EQ(kPresentationLabAuditOptions[1].option, "--sound-stadium-mud-pet-audit");
    EXPECT_EQ(kPresentationLabAuditOptions[2].option, "--crowd-char-net-globe-audit");
    EXPECT_EQ(kPresentationLabAuditOptions[3].option, "--devtools-diag-anim-editor-audit");
    EXPECT_EQ(kPresentationLabAuditOptions[0].default_argument, GraphicsAnimTacticalAudioDirector::kPresetIds[0]);
    EXPECT_EQ(kPresentationLabAuditOptions[1].default_argument, SoundStadiumMudPetDirector::kPresetIds[0]);
    EXPECT_EQ(kPresentationLabAuditOptions[2].default_argument, CrowdCharNetGlobeDirector::kPresetIds[0]);
    // This director offers its presets through a function, the other three through a static array.
    EXPECT_EQ(kPresentationLabAuditOptions[3].default_argument, DevtoolsDiagAnimEditorDirector::available_presets()[0]);
    for (const jov::RuleAuditOption& row : kPresentationLabAuditOptions) {
        // An unknown or empty preset name must give the default document, not an error or empty
        // text.
        EXPECT_EQ(row.build(row.default_argument), row.build("Unknown-Preset")) << row.option;
        EXPECT_EQ(row.build(row.default_argument), row.build("")) << row.option;
    }
}

}  // namespace
}  // namespace quor
