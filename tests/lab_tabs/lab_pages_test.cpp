// Every lab's page as its users meet it, without a studio: each page built as data in both languages has its
// header and no two controls under one label in one place, and every preset and action on it runs and leaves a page
// that builds again; then one case table over the pages, each case a lab, what the user does on its page and what
// must follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/live_match_runtime_lab.h"
#include "editor/labs/route_menu_pad_dialogue_lab.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using lab::testing::find_control;
using lab::testing::page_lines;
using lab::testing::press;
using testing::contains;

using testing::lab_refs;
using testing::LabRef;

/// Labels that stand twice in one list of items (one id scope of the drawer), with the list's name.
void collect_repeats(const lab::PageItems& list, const std::string& where, std::vector<std::string>& repeats) {
    std::set<std::string> seen;
    for (const lab::PageItem& item : list.items()) {
        const std::string label = lab::testing::label_of(item);
        if (!label.empty() && !std::holds_alternative<lab::PageGroup>(item.what) && !seen.insert(label).second)
            repeats.push_back(where + ": " + label);
        if (const auto* g = std::get_if<lab::PageGroup>(&item.what))
            for (const lab::PageItems& part : g->parts) collect_repeats(part, where + " > " + g->id, repeats);
    }
}

class LabPages : public testing::LabPageTest {};

TEST_F(LabPages, EveryPageIsBuiltInBothLanguagesAndEveryPresetAndActionRuns) {
    std::size_t built = 0;
    for (const LabRef& ref : lab_refs()) {
        ++built;
        for (const Language lang : {Language::English, Language::Turkish}) {
            language = lang;
            const std::string name = std::string(ref.name) + (is_turkish(lang) ? " (tr)" : " (en)");
            const lab::LabPage first = page(ref);
            EXPECT_FALSE(first.header.text.empty()) << name;
            std::vector<std::string> repeats;
            for (const lab::PageSection& s : first.sections) collect_repeats(s.items, name + " > " + s.heading, repeats);
            collect_repeats(first.results, name + " > results", repeats);
            EXPECT_TRUE(repeats.empty()) << repeats.front();
            std::set<std::string> actions;
            for (const lab::PageButton& b : first.actions)
                EXPECT_TRUE(actions.insert(b.label).second) << name << ": action " << b.label << " twice";
            // Every preset and every action, each on a page built afresh as the studio builds one each frame.
            for (std::size_t i = 0; i < first.presets.labels.size(); ++i) {
                const lab::LabPage p = page(ref);
                ASSERT_LT(i, p.presets.labels.size()) << name;
                press(p, p.presets.labels[i]);
            }
            for (std::size_t i = 0; i < first.actions.size(); ++i) {
                const lab::LabPage p = page(ref);
                ASSERT_LT(i, p.actions.size()) << name;
                press(p, p.actions[i].label);
            }
            EXPECT_FALSE(page(ref).header.text.empty()) << name << " after its actions";
        }
    }
    EXPECT_GT(built, 0u);
}

// Every button of every lab that sends the web game a command, pressed while no game is connected: the status it
// leaves (the page's own, or the studio's shared one) stands beside a line saying the command waits in the queue and
// no game is connected. With a game connected the line goes.
TEST_F(LabPages, EverySendSaysItsCommandWaitsWhileNoGameIsConnected) {
    std::size_t sends = 0;
    for (const LabRef& ref : lab_refs()) {
        // In one language: which buttons send does not depend on it (the note's words are the kit's rule).
        for (const Language lang : {Language::English}) {
            language = lang;
            const std::string waiting = "queued for the game, no game connected";
            std::vector<std::string> buttons;
            const lab::LabPage first = page(ref);
            for (const lab::PageButton& b : first.actions) buttons.push_back(b.label);
            lab::testing::walk_page(first, [&](const lab::PageItem& item) {
                if (const auto* b = std::get_if<lab::PageButton>(&item.what)) buttons.push_back(b->label);
            });
            for (const std::string& label : buttons) {
                recorded.commands.clear();
                recorded.game_connected = false;
                studio_status = {};
                const lab::LabPage p = page(ref);
                if (lab::testing::find_item(p, label) == nullptr &&
                    std::none_of(p.actions.begin(), p.actions.end(), [&](const lab::PageButton& b) { return b.label == label; }))
                    continue;  // a button an earlier press took away
                press(p, label);
                if (recorded.commands.empty()) continue;
                ++sends;
                std::string where(ref.name);
                where.append(": ").append(label);
                lab::LabPage after = page(ref);
                lab::finish_lab_page(after, page_context->link, lang);
                if (after.status && !after.status->text.empty()) {
                    EXPECT_NE(after.status_note.find(waiting), std::string::npos) << where << " -> " << after.status->text;
                    EXPECT_EQ(after.status_note.rfind(std::to_string(recorded.commands.size()), 0), 0u) << where;
                } else {
                    EXPECT_FALSE(studio_status.text.empty()) << where << ": a send that reports nowhere";
                    const auto note = lab::delivery_note(page_context->link.delivery(), lang);
                    ASSERT_TRUE(note.has_value()) << where;
                    EXPECT_NE(note->find(waiting), std::string::npos) << where;
                }
                recorded.game_connected = true;
                lab::LabPage connected = page(ref);
                lab::finish_lab_page(connected, page_context->link, lang);
                EXPECT_TRUE(connected.status_note.empty()) << where;
            }
        }
    }
    EXPECT_GE(sends, 114u) << sends;  // every button that sends, on every page
}

// A status written before a language switch is shown in the new language wherever its writer gave both: each lab's
// first preset (or, without presets, its first action) pressed in one language, the page drawn in the other.
TEST_F(LabPages, AStatusFollowsALanguageSwitchWhereItsWriterGaveBoth) {
    std::size_t followed = 0;
    for (const LabRef& ref : lab_refs()) {
        for (const Language written : {Language::English, Language::Turkish}) {
            const Language shown = is_turkish(written) ? Language::English : Language::Turkish;
            language = written;
            const lab::LabPage first = page(ref);
            if (!first.presets.labels.empty() && first.presets.pick) first.presets.pick(0);
            else if (!first.actions.empty()) press(first, first.actions.front().label);
            else continue;
            const lab::LabPage again = page(ref);
            if (!again.status || again.status->text_en.empty()) continue;  // written in one language
            const std::string before = again.status->text;
            language = shown;
            lab::LabPage switched = page(ref);
            lab::finish_lab_page(switched, page_context->link, shown);
            ASSERT_TRUE(switched.status.has_value()) << ref.name;
            EXPECT_EQ(switched.status->text, is_turkish(shown) ? again.status->text_tr : again.status->text_en) << ref.name;
            if (again.status->text_en != again.status->text_tr) {
                EXPECT_NE(switched.status->text, before) << ref.name << ": " << before;
            }
            ++followed;
        }
    }
    EXPECT_GE(followed, 2 * 27u) << followed;  // the labs whose writers give both languages, each way
}

/// A button of a page as a click reaches it: its label and what pressing it runs.
struct PageClick {
    std::string label;
    std::function<void()> press;
};

/// Every button of the page in drawing order: its presets, the buttons, radio buttons and selectables among its items,
/// the table rows and their own buttons, then its actions.
std::vector<PageClick> page_clicks(const lab::LabPage& page) {
    std::vector<PageClick> out;
    for (std::size_t i = 0; i < page.presets.labels.size(); ++i)
        if (page.presets.pick) out.push_back({page.presets.labels[i], [pick = page.presets.pick, i] { pick(i); }});
    lab::testing::walk_page(page, [&](const lab::PageItem& item) {
        std::visit(
            [&](const auto& w) {
                using W = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<W, lab::PageButton> || std::is_same_v<W, lab::PageRadio> ||
                              std::is_same_v<W, lab::PageSelectable>) {
                    if (w.press) out.push_back({w.label, w.press});
                } else if constexpr (std::is_same_v<W, lab::PageTable>) {
                    for (const lab::PageTableRow& row : w.rows) {
                        if (row.press && !row.cells.empty()) out.push_back({row.cells.front(), row.press});
                        if (row.button_press && !row.button.empty()) out.push_back({row.button, row.button_press});
                    }
                }
            },
            item.what);
    });
    for (const lab::PageButton& b : page.actions)
        if (b.press) out.push_back({b.label, b.press});
    return out;
}

bool same_status(const lab::LabStatus& a, const lab::LabStatus& b) {
    return a.ok == b.ok && a.text == b.text && a.text_en == b.text_en && a.text_tr == b.text_tr;
}

/// What one press of a button left: the page's own status and the studio's shared one, each as written and as the
/// page shows it once the studio is switched to the other language.
struct PressResult {
    bool pressed = false;
    std::string label;
    bool own_written = false;  ///< the press changed the page's own status
    lab::LabStatus own;
    std::string own_switched;
    bool shared_written = false;  ///< the press changed the shared status
    lab::LabStatus shared;
    std::string shared_switched;
    bool toasted = false;  ///< the press showed a toast
    std::string toast;     ///< the toast as it was shown
    std::string toast_switched;
};

/// A fixture of its own for each language a lab is walked in.
struct LanguageWalk : testing::LabPageTest {
    void TestBody() override {}

    /// Presses the lab's button `i` on its page in `written`, then reads the statuses in the other language.
    PressResult press_and_switch(const LabRef& ref, std::size_t i, Language written) {
        PressResult r;
        language = written;
        const lab::LabPage p = page(ref);
        const std::vector<PageClick> clicks = page_clicks(p);
        if (i >= clicks.size()) return r;  // a button an earlier press took away
        const lab::LabStatus own_before = p.status.value_or(lab::LabStatus{});
        const lab::LabStatus shared_before = studio_status;
        r.pressed = true;
        r.label = clicks[i].label;
        const std::size_t toasts_before = toasts.size();
        clicks[i].press();
        if (toasts.size() > toasts_before) {
            r.toasted = true;
            r.toast = toast_log.toast_text;
        }
        const lab::LabPage after = page(ref);
        const Language shown = is_turkish(written) ? Language::English : Language::Turkish;
        language = shown;
        lab::LabPage switched = page(ref);
        lab::finish_lab_page(switched, page_context->link, shown);
        if (after.status && switched.status && !after.status->text.empty() && !same_status(own_before, *after.status)) {
            r.own_written = true;
            r.own = *after.status;
            r.own_switched = switched.status->text;
        }
        if (!studio_status.text.empty() && !same_status(shared_before, studio_status)) {
            r.shared_written = true;
            r.shared = studio_status;
            r.shared_switched = std::string(lab::status_text_in(studio_status, shown));
        }
        if (r.toasted) r.toast_switched = std::string(toast_log.toast_in(is_turkish(shown)));
        language = written;
        return r;
    }
};

// Every button of every lab that writes a status (the page's own, or the studio's shared one), pressed in one
// language, then the page shown in the other: the status carries its message in both languages and shows the one in
// the language now. A message with no version of its own in either (a name, a number, a route) is the same in both,
// and then the same press in the other language writes exactly it; a toast that repeats the status follows the switch
// as the status does. Each lab is walked in both languages at once, on a fixture of its own for each, button by
// button; a button whose status or toast is put together in one language alone fails.
TEST(LabStatusLanguages, EveryButtonThatWritesAStatusLeavesItInBothLanguages) {
    std::size_t written_statuses = 0;
    std::size_t repeated_toasts = 0;
    std::set<std::string> labs_writing;
    for (const LabRef& ref : lab_refs()) {
        LanguageWalk in_en, in_tr;
        in_en.language = Language::English;
        const std::size_t count = page_clicks(in_en.page(ref)).size();
        for (std::size_t i = 0; i < count; ++i) {
            const PressResult en = in_en.press_and_switch(ref, i, Language::English);
            const PressResult tr = in_tr.press_and_switch(ref, i, Language::Turkish);
            const auto expect_in_both = [&](const PressResult& r, const PressResult& other, bool own, Language written) {
                const bool wrote = own ? r.own_written : r.shared_written;
                if (!r.pressed || !wrote) return;
                const lab::LabStatus& status = own ? r.own : r.shared;
                const std::string& switched = own ? r.own_switched : r.shared_switched;
                const std::string where = std::string(ref.name) + ": " + r.label + (own ? " (page's status" : " (shared status") +
                                          (is_turkish(written) ? ", pressed in tr)" : ", pressed in en)");
                ++written_statuses;
                labs_writing.insert(std::string(ref.name));
                ASSERT_FALSE(status.text_en.empty() || status.text_tr.empty()) << where << " in one language: " << status.text;
                EXPECT_EQ(status.text, is_turkish(written) ? status.text_tr : status.text_en) << where;
                EXPECT_EQ(switched, is_turkish(written) ? status.text_en : status.text_tr) << where;
                // A toast that repeats the status follows the switch as the status does.
                if (r.toasted && r.toast == status.text) {
                    ++repeated_toasts;
                    EXPECT_EQ(r.toast_switched, switched) << where << ": its toast stayed " << r.toast;
                }
                // The same in both: the same press in the other language says exactly it.
                const bool other_wrote = own ? other.own_written : other.shared_written;
                if (status.text_en == status.text_tr && other.pressed && other_wrote) {
                    EXPECT_EQ((own ? other.own : other.shared).text, status.text)
                        << where << ": one language's text given as both";
                }
            };
            for (const bool own : {true, false}) {
                expect_in_both(en, tr, own, Language::English);
                expect_in_both(tr, en, own, Language::Turkish);
            }
        }
    }
    EXPECT_GE(labs_writing.size(), 70u) << labs_writing.size();  // every lab whose buttons write a status
    EXPECT_GE(written_statuses, 1300u) << written_statuses;
    EXPECT_GT(repeated_toasts, 0u);
}

/// Whether `text` holds a placeholder meant to be filled: a brace, a capital, capitals and underscores, a brace.
bool has_placeholder(const std::string& text) {
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        std::size_t at = open + 1;
        if (at >= text.size() || !capital(text[at])) continue;
        while (at < text.size() && (capital(text[at]) || text[at] == '_')) ++at;
        if (at < text.size() && text[at] == '}') return true;
    }
    return false;
}

// A shown text never keeps a placeholder meant to be filled (a "{NAME}"): every line and label of every page, in both
// languages, as the page is first shown and after each of its presets.
TEST_F(LabPages, NoPageShowsAnUnfilledPlaceholder) {
    std::size_t checked = 0;
    for (const LabRef& ref : lab_refs()) {
        for (const Language lang : {Language::English, Language::Turkish}) {
            language = lang;
            const std::size_t presets = page(ref).presets.labels.size();
            for (std::size_t i = 0; i <= presets; ++i) {
                const lab::LabPage p = page(ref);
                std::vector<std::string> texts = page_lines(p);
                const std::vector<std::string> labels = lab::testing::page_labels(p);
                texts.insert(texts.end(), labels.begin(), labels.end());
                for (const std::string& text : texts) {
                    EXPECT_FALSE(has_placeholder(text)) << ref.name << ": " << text;
                    ++checked;
                }
                if (i < presets && p.presets.pick) p.presets.pick(i);
            }
        }
    }
    EXPECT_GT(checked, 0u);
}

// The two labs under collapsing headers write their marks into their messages after the time stamp: their status
// line shows the text alone, never a verdict mark before the stamp (the other labs' pages put the mark in front).
TEST_F(LabPages, TheCollapsingLabsShowTheirStatusTextAlone) {
    const auto expect_alone = [this](const LabRef& ref, const char* preset_message) {
        for (const Language lang : {Language::English, Language::Turkish}) {
            language = lang;
            const lab::LabPage first = page(ref);
            ASSERT_FALSE(first.presets.labels.empty()) << ref.name;
            first.presets.pick(0);
            const lab::LabPage p = page(ref);
            ASSERT_TRUE(p.status.has_value()) << ref.name;
            const auto line = lab::page_status_line(*p.status, p.status_form);
            ASSERT_TRUE(line.has_value()) << ref.name;
            EXPECT_EQ(line->text, p.status->text) << ref.name;
            if (!is_turkish(lang)) {
                EXPECT_EQ(line->text.rfind(std::string("[09:05:03] ") + preset_message, 0), 0u) << line->text;
            }
        }
    };
    expect_alone(testing::lab_ref<labs::LiveMatchRuntimeModule>(), "Preset applied: ");
    expect_alone(testing::lab_ref<labs::RouteMenuPadDialogueModule>(), "Preset applied: ");
}

// Each case on a fresh fixture, so that no case sees what another did.
TEST(LabPageCases, EachCaseDoesWhatItsUserAsksOnThePage) {
    using Part = std::span<const testing::PageCase> (*)();
    const Part parts[] = {testing::presentation_runtime_page_cases, testing::menu_hub_page_cases,
                          testing::match_control_page_cases,        testing::career_match_page_cases,
                          testing::career_club_page_cases,          testing::venue_studio_page_cases,
                          testing::studio_catalogue_page_cases};
    std::size_t ran = 0;
    for (const Part part : parts)
        for (const testing::PageCase& c : part()) {
            SCOPED_TRACE(c.name);
            struct Fresh : testing::LabPageTest {
                void TestBody() override {}
            } fixture;
            c.run(fixture);
            ++ran;
        }
    EXPECT_GT(ran, 0u);
}

}  // namespace
}  // namespace quor::editor
