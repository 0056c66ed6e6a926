// Lab pages over a record's rows: a row's editor hint makes its control over the record (a slider, a check box, a combo
// over its read rule's words) with its widget and its words' labels; a row's control offers only what its group keeps
// and is marked where the pull does not take it back, the mark following the control's own tooltip; a row's combo
// shows its fallback for a value outside its words; a slider table makes its sliders over the record; and a column
// page carries its presets and its three actions over the steps.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "engine/scene/scene.h"
#include "tests/lab_tabs/page_probe.h"
#include "tests/lab_tabs/recorded_link.h"

namespace quor::editor::lab {
namespace {

using testing::find_control;
using testing::page_labels;
using testing::press;
using quor::editor::testing::contains;

// A row's editor hint makes its control: a slider over its range, a check box, a combo over its read rule's words, in
// the interface language; a row without a hint makes none.
TEST(LabPage, ARowsEditorHintMakesItsControlOverTheRecord) {
    struct Record {
        std::int32_t humans = 2;
        double speed = 1.5;
        bool mirror = false;
        std::string ease = "smooth";
        std::int32_t hidden = 7;
    };
    static constexpr std::string_view kEases[] = {"linear", "out", "smooth"};
    static constexpr jov::Field<Record> kRows[] = {
        jov::field<&Record::humans>("humans").edited(jov::slider_hint("Humans (1-4)", "Insan (1-4)", 1, 4)),
        jov::field<&Record::speed>("speed").edited(jov::slider_hint("Speed", "Hiz", 0.5, 3.0, "%.1f")),
        jov::field<&Record::mirror>("mirror").edited(jov::check_box_hint("Mirror", "Ayna")),
        jov::field<&Record::ease>("ease").in_group(jov::word(kEases)).edited(jov::combo_hint("Ease", "Gecis")),
        jov::field<&Record::hidden>("hidden"),
    };
    Record r;
    int after = 0;
    LabPage page;
    PageItems& s = page.section("one", {});
    s.controls(kRows, r, Language::Turkish, {"ease", "humans", "speed", "mirror", "hidden"}, [&] { ++after; });
    ASSERT_EQ(page.sections[0].items.items().size(), 4u);  // the row without a hint makes nothing
    EXPECT_EQ(testing::label_of(page.sections[0].items.items()[0]), "Gecis");  // in the order named
    const auto* humans = find_control<PageSlider>(page, "Insan (1-4)");
    ASSERT_NE(humans, nullptr);
    EXPECT_TRUE(humans->integer);
    EXPECT_EQ(humans->lo, 1.0);
    EXPECT_EQ(humans->hi, 4.0);
    EXPECT_EQ(find_control<PageSlider>(page, "Hiz")->format, "%.1f");
    EXPECT_EQ(find_control<PageCombo>(page, "Gecis")->selected, std::optional<std::size_t>(2));

    testing::set_slider(page, "Insan (1-4)", 3);
    testing::set_slider(page, "Hiz", 2.5);
    testing::set_check(page, "Ayna", true);
    testing::pick(page, "Gecis", 0);
    EXPECT_EQ(r.humans, 3);
    EXPECT_EQ(r.speed, 2.5);
    EXPECT_TRUE(r.mirror);
    EXPECT_EQ(r.ease, "linear");
    EXPECT_EQ(after, 4);
}

// The hints that carry the words' labels and the widget: a row of buttons (one per labelled word, in the label's order,
// named after the row, the chosen one in the highlight asked for), a combo shown by the labels, a colour over a
// "#rrggbb" text and a fraction's slider in per cent over its rule's range; every control is named by its row, so a
// check that walks the group's rows finds it.
TEST(LabPage, ARowsHintCarriesItsWidgetAndItsWordsLabels) {
    struct Record {
        std::string level = "semi";
        std::string side = "home";
        std::string kit = "#112233";
        float volume = 0.8f;
    };
    static constexpr std::string_view kLevels[] = {"assisted", "semi", "manual"};
    static constexpr std::string_view kSides[] = {"home", "away"};
    static constexpr jov::WordLabel kLevelLabels[] = {{"manual", "Manual", "Manuel"}, {"semi", "Semi", "Yari"}};
    static constexpr jov::WordLabel kSideLabels[] = {{"away", "Away", "Deplasman"}, {"home", "Home", "Ev"}};
    static constexpr jov::Field<Record> kRows[] = {
        jov::field<&Record::level>("level").in_group(jov::word(kLevels)).edited(
            jov::buttons_hint("Pass", "Pas", kLevelLabels)),
        jov::field<&Record::side>("side").in_group(jov::word(kSides)).edited(
            jov::combo_hint("Side", "Taraf", kSideLabels)),
        jov::field<&Record::kit>("kit").in_group(jov::hex_color()).edited(jov::colour_hint("Kit", "Forma")),
        jov::field<&Record::volume>("volume")
            .in_group(jov::fraction(0.0f, 0.5f))
            .edited(jov::rule_slider_hint("Volume", "Ses", "%.0f%%").in_percent()),
    };
    static_assert(kRows[3].hint.lo == 0.0 && kRows[3].hint.hi == 0.5, "a rule slider takes its rule's range");
    Record r;
    int after = 0;
    LabPage page;
    PageItems& s = page.section("one", {});
    s.highlight(LabColour{1, 0, 0, 1}).controls(kRows, r, Language::English, {"level"}, [&] { ++after; });
    s.controls(kRows, r, Language::English, {"side", "kit", "volume"}, [&] { ++after; });
    const auto items = page.sections[0].items.items();
    ASSERT_EQ(items.size(), 5u);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].row, &kRows[i < 2 ? 0 : i - 1]) << i;  // each control names its row
    const auto* manual = std::get_if<PageButton>(&items[0].what);
    const auto* semi = std::get_if<PageButton>(&items[1].what);
    ASSERT_TRUE(manual != nullptr && semi != nullptr);
    EXPECT_EQ(manual->label, "Manual##Pass");
    EXPECT_FALSE(manual->highlight.has_value());
    EXPECT_EQ(semi->highlight, std::optional(LabColour{1, 0, 0, 1}));  // the word held
    EXPECT_TRUE(items[1].same_line);
    const auto* side = find_control<PageCombo>(page, "Side");
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->items, (std::vector<std::string>{"Away", "Home"}));
    EXPECT_EQ(side->preview, "Home");
    EXPECT_TRUE(std::holds_alternative<PageColour>(items[3].what));
    const auto* volume = find_control<PageSlider>(page, "Volume");
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->hi, 50.0);
    EXPECT_NEAR(volume->value, 80.0, 1e-4);

    press(page, "Manual##Pass");
    testing::pick(page, "Side", 0);
    testing::set_slider(page, "Volume", 37.0);
    EXPECT_EQ(r.level, "manual");
    EXPECT_EQ(r.side, "away");
    EXPECT_EQ(r.volume, 37.0f * 0.01f);
    testing::set_slider(page, "Volume", 90.0);
    EXPECT_EQ(r.volume, 0.5f);  // held to the rule's range
    EXPECT_EQ(after, 4);
}

// A row's control offers only what its group keeps: a double the group holds in whole centimetres is a whole-number
// slider over them, a slider whose hint keeps two decimals sets hundredths; a group row the pull does not take back
// and a row whose hint says the group keeps only what is computed from it are marked as not read back, in the
// interface language, and no other control is.
TEST(LabPage, ARowsControlOffersOnlyWhatItsGroupKeepsAndSaysWhenThePullDoesNotTakeItBack) {
    struct Record {
        double margin_m = 0.23;
        double intensity = 1.45;
        bool probe = false;
        bool kept = false;
        double input = 0.5;
    };
    static constexpr jov::Field<Record> kRows[] = {
        jov::field<&Record::margin_m>("marginM")
            .in_group("marginCm", jov::whole_scaled(-200, 500, 100.0))
            .edited(jov::slider_hint("Margin (cm)", "Marj (cm)", -25, 180, "%d cm")),
        jov::field<&Record::intensity>("intensity")
            .edited(jov::slider_hint("Intensity", "Yogunluk", 0.5, 1.6, "%.2f").kept_to(2)),
        jov::field<&Record::probe>("probe")
            .in_group(jov::on_off())
            .not_kept("the lab's own probe")
            .edited(jov::check_box_hint("Probe", "Deneme")),
        jov::field<&Record::kept>("kept")
            .in_group(jov::on_off())
            .taken_by_step("the lab's pull step")
            .edited(jov::check_box_hint("Kept", "Kalici")),
        jov::field<&Record::input>("input").edited(jov::slider_hint("Input", "Girdi", 0, 1, "%.2f").only_results_kept()),
    };
    Record r;
    int after = 0;
    const auto build = [&](Language lang) {
        LabPage page;
        page.section("one", {}).controls(kRows, r, lang, {"marginM", "intensity", "probe", "kept", "input"},
                                         [&] { ++after; });
        return page;
    };
    LabPage page = build(Language::English);
    const auto* margin = find_control<PageSlider>(page, "Margin (cm)");
    ASSERT_NE(margin, nullptr);
    EXPECT_TRUE(margin->integer);
    EXPECT_EQ(margin->value, 23.0);
    EXPECT_EQ(margin->lo, -25.0);
    EXPECT_EQ(margin->hi, 180.0);
    EXPECT_EQ(margin->format, "%d cm");
    testing::set_slider(page, "Margin (cm)", 51.0);
    EXPECT_EQ(r.margin_m, 0.51);
    testing::set_slider(build(Language::English), "Margin (cm)", 900.0);
    EXPECT_EQ(r.margin_m, 1.8);  // held to the slider's range
    testing::set_slider(build(Language::English), "Intensity", static_cast<double>(0.907f));
    EXPECT_EQ(r.intensity, 0.91);
    testing::set_slider(build(Language::English), "Intensity", 1.6);
    EXPECT_EQ(r.intensity, 1.6);
    EXPECT_EQ(after, 4);

    // The marks, in the interface language: the row the pull does not take back, and the row of which the group keeps
    // only what is computed from it; the others carry none, the row a step of the pull takes back among them.
    struct Shown {
        Language lang;
        const char* probe;
        const char* input;
        const char* not_taken;
        const char* computed;
    };
    for (const Shown& want :
         {Shown{Language::English, "Probe", "Input", "Not read back from the workspace",
                "Not read back from the workspace: it keeps only what is computed from this"},
          Shown{Language::Turkish, "Deneme", "Girdi", "Çalışma alanından geri okunmaz",
                "Çalışma alanından geri okunmaz: yalnızca bundan hesaplanan saklanır"}}) {
        const LabPage shown = build(want.lang);
        ASSERT_EQ(shown.sections[0].items.items().size(), 5u);
        for (const PageItem& item : shown.sections[0].items.items()) {
            const std::string label = testing::label_of(item);
            SCOPED_TRACE(label);
            EXPECT_TRUE(item.tooltip.empty());
            if (label == want.probe) {
                ASSERT_TRUE(item.not_read_back.has_value());
                EXPECT_EQ(item.not_read_back->why, NotReadBack::NotTaken);
                EXPECT_EQ(shown_tooltip(item), want.not_taken);
            } else if (label == want.input) {
                ASSERT_TRUE(item.not_read_back.has_value());
                EXPECT_EQ(item.not_read_back->why, NotReadBack::Computed);
                EXPECT_EQ(shown_tooltip(item), want.computed);
            } else {
                EXPECT_FALSE(item.not_read_back.has_value());
                EXPECT_EQ(shown_tooltip(item), "");
            }
        }
    }
}

// A hand-made control, a slider of a lab's slider table and the presets are marked through the same kit: the mark
// follows the control's own tooltip on a line of its own, whichever was given first.
TEST(LabPage, TheMarkOfAControlNotReadBackFollowsItsOwnTooltip) {
    struct Inputs {
        double target = 8.0;
        double kept = 1.0;
    };
    static constexpr LabSlider<Inputs> kSliders[] = {
        {{"Target", "Hedef"}, &Inputs::target, 4.0f, 18.0f, "%.2f", NotReadBack::Computed},
        {{"Kept", "Kalici"}, &Inputs::kept, 0.0f, 2.0f},
    };
    Inputs in;
    LabPage page;
    PageItems& items = page.section("one", {});
    items.check("Mirror", false, [](bool) {});
    items.tooltip("Swaps the feet");
    items.mark_not_read_back(Language::English);
    items.check("Loop", false, [](bool) {});
    items.mark_not_read_back(Language::Turkish, NotReadBack::Computed);
    items.tooltip("Döngü");
    items.sliders<Inputs>(kSliders, in, Language::English);
    page.presets.labels = {"a", "b"};
    page.presets.mark_not_read_back(Language::English);

    const auto rows = page.sections[0].items.items();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(shown_tooltip(rows[0]), "Swaps the feet\nNot read back from the workspace");
    EXPECT_EQ(shown_tooltip(rows[1]), "Döngü\nÇalışma alanından geri okunmaz: yalnızca bundan hesaplanan saklanır");
    ASSERT_TRUE(rows[2].not_read_back.has_value());
    EXPECT_EQ(rows[2].not_read_back->why, NotReadBack::Computed);
    EXPECT_EQ(testing::label_of(rows[2]), "Target");
    EXPECT_FALSE(rows[3].not_read_back.has_value());
    ASSERT_TRUE(page.presets.not_read_back.has_value());
    EXPECT_EQ(page.presets.not_read_back->text, "Not read back from the workspace");
}

// A combo row with a fallback shows that word, marked, for a value outside its words, and keeps the value until a pick;
// without one the value itself is shown with nothing marked.
TEST(LabPage, ARowsComboShowsItsFallbackForAValueOutsideItsWords) {
    struct Record {
        std::string chapter = "ch9_moon";
        std::string post = "none_such";
    };
    static constexpr std::string_view kChapters[] = {"ch1", "ch2", "ch3"};
    static constexpr jov::Field<Record> kRows[] = {
        jov::field<&Record::chapter>("chapter")
            .in_group(jov::word(kChapters))
            .edited(jov::combo_hint("Chapter", "Bolum", 1)),
        jov::field<&Record::post>("post")
            .in_group(jov::word(kChapters))
            .edited(jov::combo_hint("Post", "Gonderi")),
    };
    Record r;
    LabPage page;
    page.section("one", {}).controls(kRows, r, Language::English, {"chapter", "post"});
    const auto* chapter = find_control<PageCombo>(page, "Chapter");
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->preview, "ch2");
    EXPECT_EQ(chapter->selected, std::optional<std::size_t>(1));
    const auto* post = find_control<PageCombo>(page, "Post");
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->preview, "none_such");
    EXPECT_FALSE(post->selected.has_value());
    EXPECT_EQ(r.chapter, "ch9_moon");  // kept until a pick
    testing::pick(page, "Chapter", 2);
    EXPECT_EQ(r.chapter, "ch3");
}

// A slider table makes its sliders in order, at its width, in the interface language: an integer field as whole
// numbers, a double through its 32-bit copy; the follow-up runs after each.
TEST(LabPage, ASliderTableMakesItsSlidersOverTheRecord) {
    struct Record {
        std::int32_t age = 19;
        double delta = 0.1;
    };
    static constexpr LabSlider<Record> kRows[] = {
        {{"Age", "Yas"}, &Record::age, 15, 45, "%d"},
        {{"Delta", "Fark"}, &Record::delta, -15.0f, 15.0f, "%+.1f"},
    };
    Record r;
    int after = 0;
    LabPage page;
    page.section("one", {}).sliders<Record>(kRows, r, Language::Turkish, 165.0f, [&] { ++after; });
    const auto items = page.sections[0].items.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].width, 165.0f);
    EXPECT_EQ(items[1].width, 165.0f);
    const auto* age = find_control<PageSlider>(page, "Yas");
    ASSERT_NE(age, nullptr);
    EXPECT_TRUE(age->integer);
    EXPECT_EQ(age->lo, 15.0);
    EXPECT_EQ(age->hi, 45.0);
    EXPECT_EQ(find_control<PageSlider>(page, "Fark")->value, double(0.1f));
    EXPECT_EQ(find_control<PageSlider>(page, "Fark")->format, "%+.1f");
    testing::set_slider(page, "Yas", 33);
    testing::set_slider(page, "Fark", 2.3);
    EXPECT_EQ(r.age, 33);
    EXPECT_EQ(r.delta, double(2.3f));
    EXPECT_EQ(after, 2);
}

// A column lab's frame: header, summary, status, a button per preset id and the stage, sync and open actions over
// the column steps; the steps, the target and the link are copied into the actions, the status is the lab's own.
TEST(LabPage, AColumnPageCarriesItsPresetsAndItsThreeActionsOverTheSteps) {
    static constexpr std::string_view kIds[] = {"calm", "storm"};
    static constexpr ColumnReports kReports{{"Applied: ", "Uygulandi: "}, {"Staged (", "Kuruldu ("}, {"Synced", "Esitlendi"},
                                            kSyncFailed, {"Opened ", "Acildi "}};
    std::vector<std::string> done;
    std::string preset;
    ColumnLabSteps steps;
    steps.apply_preset = [&](std::string_view id) { preset = std::string(id); };
    steps.copy = [&] { done.push_back("copy"); };
    steps.stage = [&](Scene&) { done.push_back("stage"); return std::size_t{3}; };
    steps.payload = [] { return std::string("{}"); };
    steps.route = [] { return std::string("index.html#lab"); };
    steps.command = "apply_lab";
    steps.reports = &kReports;
    steps.presets = kIds;
    LabStatus status;
    Scene scene;
    LabStageTarget target;
    target.current_template = static_cast<std::uint8_t>(ProjectTemplate::FootballStadium);
    target.scene = [&]() -> Scene& { return scene; };
    quor::editor::testing::RecordedLink rec;
    LabPage page;
    column_page(page, {"Lab", {1, 0, 0, 1}, "sum", "Stage", "Sync", "Open"}, steps, status, target, rec.link(),
                Language::English);
    EXPECT_EQ(page.header.text, "Lab");
    ASSERT_EQ(page.summary.size(), 1u);
    EXPECT_EQ(page.summary[0].colour, kSummaryColour);
    EXPECT_EQ(page.presets.labels, (std::vector<std::string>{"calm", "storm"}));
    EXPECT_EQ(page_labels(page), (std::vector<std::string>{"calm", "storm", "Stage", "Sync", "Open"}));
    EXPECT_FALSE(page_status_line(*page.status).has_value());  // nothing to say before the first action

    press(page, "storm");
    EXPECT_EQ(preset, "storm");
    EXPECT_TRUE(contains(status.text, "Applied: storm")) << status.text;
    press(page, "Stage");
    EXPECT_TRUE(contains(status.text, "Staged (3 objs)")) << status.text;
    press(page, "Sync");
    EXPECT_EQ(rec.commands, (std::vector<std::pair<std::string, std::string>>{{"apply_lab", "{}"}}));
    EXPECT_TRUE(contains(status.text, "Synced")) << status.text;
    press(page, "Open");
    EXPECT_EQ(rec.routes, std::vector<std::string>{"index.html#lab"});
    EXPECT_EQ(done, (std::vector<std::string>{"copy", "stage", "copy", "copy", "copy"}));
}


}  // namespace
}  // namespace quor::editor::lab
