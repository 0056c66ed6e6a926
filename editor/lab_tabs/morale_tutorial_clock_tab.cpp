/*
 * Builds the morale, tutorial and match clock page on the lab kit's column steps, and gives its
 * actions their copy, payload and route. Edits land in the director's config first and are then
 * copied to the workspace record. The payload and the tutorial route read that record, whereas the
 * summary, the morale rows and the staging plan are worked out from the director. Match length has
 * buttons of its own; the other inputs come from the shared field table.
 */
#include "editor/lab_tabs/morale_tutorial_clock_tab.h"

#include <optional>
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/morale_tutorial_clock_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/tactics/morale_tutorial_clock_fields.h"
#include "jov/rules/tactics/morale_tutorial_director.h"
#include "jov/rules/tactics/tutorial_clock_input.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/morale_tutorial_clock_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using MoraleTutorialClockDirector = jov::MoraleTutorialClockDirector;
constexpr const auto& kMoraleTutorialClockFields = jov::kMoraleTutorialClockConfigFields;
// The match lengths offered as buttons, in display order. The page and morale_tutorial_minutes
// both read this array, so a new length is added here alone.
constexpr int kMinutes[] = {4, 6, 8, 10, 12};

constexpr struct {
    LabText header{"JOV 2027 Player Morale, 16-Step Tutorial, Match Clock, Input Filter & 10 Puddles (Sub-Tab 36)",
                   "JOV 2027 Oyuncu Morali, 16-Adımlı Eğitim, Maç Saati, Giriş Filtresi & 10 Su Birikintisi (Alt Sekme "
                   "36)"};
    // Unlike a fixed label this is a format: both languages need the same conversions in the same
    // order, since one argument list serves them. With 5 steps done the tutorial part reads 5/16,
    // the 16 being plain text.
    LabText summary{"XI Morale: %.1f (%.3fx) · Clock: %s [%dm · %s] · Tutorial: %d/16 · Puddles: %d",
                    "İlk 11 Moral: %.1f (%.3fx) · Saat: %s [%dm · %s] · Eğitim: %d/16 · Birikinti: %d"};
    LabText stage{"Stage Puddles + Morale in 3D", "3B Sahaya Birikinti + Moral Kur"};
    LabText section1{"1) Pre-Match Morale (FNV-1a) & 16-Step Tutorial", "1) Maç Öncesi Moral (FNV-1a) & 16-Adımlı Eğitim"};
    LabText section2{"2) Match Clock (4-12m), Input Filter & 10 Puddles",
                     "2) Maç Saati (4–12dk), Giriş Filtresi & 10 Su Birikintisi"};
    LabText launch{"Launch First-Run Tutorial", "İlk Eğitim Maçını Aç"};
} kMoraleTutorialClockText;

// Matched by position. The sixth entry closes the parenthesis that the staged text leaves open,
// and it is a single text for both languages.
constexpr lab::ColumnReports kMoraleTutorialClockReports{
    {"Applied morale/clock preset: ", "Moral/saat şablonu uygulandı: "},
    {"Staged 10 rain puddles + XI morale auras in 3D (",
     "3B stadyuma 10 su birikintisi + İlk 11 moral aurası işlendi ("},
    {"Synced Morale, Tutorial & Clock to live QuorJOV", "Moral, Eğitim & Maç Saati canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened tutorial match: ", "Eğitim maçı açıldı: "},
    " objects)",
};

constexpr lab::LabColour kMoraleTutorialClockSummaryColour{0.98f, 0.82f, 0.36f, 1.0f};
constexpr lab::LabColour kMinuteColour{0.16f, 0.56f, 0.86f, 1.0f};

}  // namespace

// The lambdas own a copy of the bundle but refer to the caller's director and record, which must
// therefore live as long as the steps.
lab::ColumnLabSteps morale_tutorial_steps(const MoraleTutorialLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { lab::copy_config(lab.director, lab.record); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Payload and route both start from the record, so the copy step has to come first for a fresh
    // edit to reach them.
    s.payload = [lab] { return morale_tutorial_payload(lab.record); };
    s.route = [lab] {
        return jov::build_tutorial_bootstrap_route(jov::group_form(kMoraleTutorialClockFields, lab.record));
    };
    s.command = "apply_morale_tutorial_clock";
    s.reports = &kMoraleTutorialClockReports;
    s.presets = MoraleTutorialClockDirector::kPresetIds;
    return s;
}

std::span<const std::string_view> morale_tutorial_presets() { return MoraleTutorialClockDirector::kPresetIds; }
// The span points into a namespace constant, so it stays valid after the return.
std::span<const int> morale_tutorial_minutes() { return kMinutes; }

std::string morale_tutorial_payload(const jov::MoraleTutorialClockConfig& record) {
    return lab::rows_payload(kMoraleTutorialClockFields, record);
}

std::string morale_tutorial_summary(const MoraleTutorialClockDirector& d, Language lang) {
    const jov::MoraleTutorialClockConfig& c = d.config;
    // Passing data() as a C string relies on the picked text being a whole literal with its ending
    // zero; a cut-out view would not do. RUN or HOLD follows from the match state and the pause
    // flag together. The puddle number is 10 or 0 from the switch, not a count of placed objects.
    return lab::format_text(pick(kMoraleTutorialClockText.summary, lang).data(), d.average_xi_morale(),
                            d.average_xi_multiplier(), d.format_football_clock_mmss().c_str(), c.match_length_minutes,
                            jov::should_advance_match_clock(c.match_state, c.clock_paused) ? "RUN" : "HOLD",
                            c.tutorial_completed, c.show_heavy_rain_puddles ? 10 : 0);
}

std::vector<std::string> morale_tutorial_rows(const MoraleTutorialClockDirector& d) {
    std::vector<std::string> rows;
    // The widths line the rows up: an id of two characters gets five spaces to fill seven, while a
    // longer id is not cut and pushes its row to the right. Level and arrow ids are turned into
    // strings first because %s needs text ending in zero.
    for (const jov::PreMatchMoraleSnapshot& p : d.evaluate_default_xi_morale())
        rows.push_back(lab::format_text("%-7s %2d [%-9s · %-11s · %.3fx]", p.player_id.c_str(), p.morale,
                                        std::string(jov::morale_level_id(p.level)).c_str(),
                                        std::string(jov::morale_arrow_id(p.arrow)).c_str(), p.gameplay_multiplier));
    return rows;
}

void choose_match_length(const MoraleTutorialLab& lab, int minutes) {
    // The value is stored as given, without a check against the offered lengths; the page's
    // buttons pass numbers from kMinutes.
    lab.director.config.match_length_minutes = minutes;
    lab::copy_config(lab.director, lab.record);
}

void change_morale_tutorial_input(const MoraleTutorialLab& lab) { lab::copy_config(lab.director, lab.record); }

void labs::MoraleTutorialClockModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    const MoraleTutorialLab lab{director, ctx.workspace.morale_tutorial_clock};
    jov::MoraleTutorialClockConfig& c = director.config;
    const lab::PageAction copy = [lab] { change_morale_tutorial_input(lab); };
    lab::column_page(page,
                     {std::string(pick(kMoraleTutorialClockText.header, tr)), lab::kColumnHeaderColour,
                      morale_tutorial_summary(director, tr), std::string(pick(kMoraleTutorialClockText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kMoraleTutorialClockText.launch, tr))},
                     morale_tutorial_steps(lab), tab.status, ctx.stage, ctx.link, tr);
    // Has to come after column_page, which puts the summary line in place; front() on an empty
    // list would be undefined behaviour.
    page.summary.front().colour = kMoraleTutorialClockSummaryColour;

    lab::PageItems& left =
        page.section(std::string(pick(kMoraleTutorialClockText.section1, tr)), lab::kFirstHeadingColour);
    left.width(110.0f).controls(kMoraleTutorialClockFields, c, tr, {"season"}, copy);
    // same_line puts the week beside the season, so the order of these two calls matters.
    left.same_line().width(110.0f).controls(kMoraleTutorialClockFields, c, tr, {"week"}, copy);
    left.width(185.0f).controls(kMoraleTutorialClockFields, c, tr, {"tutorialCompleted"}, copy);
    left.width(185.0f).controls(kMoraleTutorialClockFields, c, tr, {"activeTutorialStep"}, copy);
    lab::PageItems& list = left.child("MoraleListBox", 74.0f);
    // The returned vector lives for the whole loop, and as nothing else uses it, its strings can
    // be moved out instead of copied.
    for (std::string& row : morale_tutorial_rows(director)) list.line(std::move(row));

    lab::PageItems& right =
        page.section(std::string(pick(kMoraleTutorialClockText.section2, tr)), lab::kSecondHeadingColour);
    for (std::size_t i = 0; i < std::size(kMinutes); ++i) {
        // The first button starts the row and the later ones join it; without this test it would
        // attach to whatever stands before it.
        if (i > 0) right.same_line();
        const int minutes = kMinutes[i];
        // The lambda captures minutes by value, so each button keeps its own number: the third one
        // sets 8. The colour marks the button equal to the config's length; a length of 7 would
        // leave them all unmarked.
        right.small_button(lab::format_text("%dm", minutes), [lab, minutes] { choose_match_length(lab, minutes); },
                           c.match_length_minutes == minutes ? std::optional<lab::LabColour>(kMinuteColour)
                                                             : std::nullopt);
    }
    right.controls(kMoraleTutorialClockFields, c, tr, {"secondHalf"}, copy);
    right.same_line().controls(kMoraleTutorialClockFields, c, tr, {"showHeavyRainPuddles"}, copy);
    // These three names share one width, and each control runs the same copy, so the record
    // follows the slider that moved.
    for (const std::string_view name : {"engineElapsedSec", "inputDeadzone", "inputResponseRate"})
        right.width(185.0f).controls(kMoraleTutorialClockFields, c, tr, {name}, copy);
}

}  // namespace quor::editor
