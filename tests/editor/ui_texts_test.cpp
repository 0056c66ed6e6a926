/*
 * Checks the lookup of UI texts by key and language, and the labels that join a shown text to a
 * fixed id. A small constant table serves the table tests, so it is read both while compiling and
 * at run time. The language flag and the label are tested apart from it.
 */
#include "editor/texts/ui_texts.h"
#include "editor/texts/keyed_label.h"

#include <gtest/gtest.h>

namespace quor::editor {
namespace {

// Count closes the list and has no row, so it doubles as the first key outside the table.
enum class SampleText : std::uint8_t { Save, Cancel, Count };
constexpr auto kSampleTexts = text_table<SampleText>({
    {SampleText::Save, "Save", "Kaydet"},
    {SampleText::Cancel, "Cancel", "\xC4\xB0ptal"},
});

TEST(UiTexts, ATableGivesEachKeyInTheChosenLanguage) {
    static_assert(kSampleTexts.size() == 2);
    static_assert(kSampleTexts(SampleText::Save, Language::Turkish) == "Kaydet");
    EXPECT_EQ(kSampleTexts(SampleText::Save, Language::English), "Save");
    EXPECT_EQ(kSampleTexts(SampleText::Cancel, Language::Turkish), "\xC4\xB0ptal");
    const auto english = kSampleTexts.in(Language::English);
    EXPECT_EQ(english(SampleText::Cancel), "Cancel");
    EXPECT_EQ(kSampleTexts.row(SampleText::Cancel).turkish, "\xC4\xB0ptal");
}

TEST(UiTexts, AKeyOutsideTheTableGivesNoText) {
    EXPECT_EQ(kSampleTexts(SampleText::Count, Language::English), "");
    EXPECT_EQ(kSampleTexts(static_cast<SampleText>(200), Language::Turkish), "");
    // Unlike the text lookup, which gives an empty text, asking for a whole row outside the table
    // gives the first row.
    EXPECT_EQ(kSampleTexts.row(SampleText::Count).english, "Save");
}

TEST(UiTexts, TheFlagAndTheLanguageConvertBothWays) {
    EXPECT_TRUE(is_turkish(language_of(true)));
    EXPECT_FALSE(is_turkish(language_of(false)));
    EXPECT_EQ(language_of(false), Language::English);
}

// The shown text changes with the language; the part the UI keeps the item by does not, given bare or marked.
TEST(UiTexts, AKeyedLabelKeepsItsIdWhateverItShows) {
    struct Row {
        const char* shown;
        const char* id;
        const char* label;
    };
    // The "###" appears once whether or not the id brings it along. A "%" or "##" in the shown
    // text passes through unchanged.
    const Row rows[] = {{"Canl\xC4\xB1 Y\xC3\xB6netici & Modlar", "JovLiveDirectorTab", "Canl\xC4\xB1 Y\xC3\xB6netici & Modlar###JovLiveDirectorTab"},
                        {"V3 AI Flags (12)", "###JovV3FlagsTab", "V3 AI Flags (12)###JovV3FlagsTab"},
                        {"", "CodeTab0", "###CodeTab0"},
                        {"100% ##odd", "Odd", "100% ##odd###Odd"}};
    for (const Row& row : rows) EXPECT_EQ(keyed_label(row.shown, row.id), row.label) << row.id;
}

}  // namespace
}  // namespace quor::editor
