/*
 * Builds the street match page and carries out its actions. Controls change the director's config,
 * and copy_config then carries it to the workspace record. The summary, the physics line and the
 * staging read the director, while the payload and the route read the record, so each edit must
 * end with that copy or the two drift apart. street_match_steps wraps these operations as
 * callbacks for the shared preset, sync and open functions. Results land in the tab's status.
 */
#include "editor/lab_tabs/street_match_tab.h"

#include <optional>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/street_match_lab.h"
#include "engine/scene/staging_plan.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_ai/street_match_fields.h"
#include "jov/rules/match_ai/street_match_surface_director.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/street_match_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using jov::kStreetMatchConfigFields;

// Each LabText used as a format must take the same arguments in both languages. The bracket opened
// in `staged` is closed by stage_street_match, and `physics` is a plain string because one format
// serves both languages.
constexpr struct {
    LabText header{"JOV 2027 Street / Halı Saha (1v1–7v7) & Ball×Pitch×Weather Physics (Sub-Tab 34)",
                   "JOV 2027 Halı Saha / Mahalle Maçı (1v1–7v7) & Top×Zemin×Hava Fiziği (Alt Sekme 34)"};
    LabText summary{"Format: %dv%d · Venue: %s · Offside:%s ThrowIn:%s · Pass Roll: %.1fm · 4m Bounce: %.2fm",
                    "Format: %dv%d · Saha: %s · Ofsayt:%s Taç:%s · Pas Mesafesi: %.1fm · 4m Sekme: %.2fm"};
    LabText stage{"Stage in 3D Halı Saha", "3B Halı Sahada Diziliş Kur"};
    LabText staged{"Staged street formation in 3D arena (", "3B arenada sokak dizilişi konumlandırıldı ("};
    LabText section1{"1) Street Format, Venue & Cage Rules", "1) Halı Saha / Mahalle Formatı & Kurallar"};
    LabText side_size{"Outfield / Side (1-6)", "Saha Oyuncusu (1-6)"};
    LabText control_mode{"Control Mode", "Kontrol Modu"};
    LabText classic{"Classic Pitch", "Klasik Saha"};
    LabText cage{"Walled Cage", "Duvarlı Kafes"};
    LabText section2{"2) Ball (5) × Pitch (7) × Weather (6) Physics", "2) Top (5) × Zemin (7) × Hava (6) Fiziği"};
    LabText ball{"Ball Physics (5)", "Top Fiziği (5)"};
    const char* physics = "Mass %dg · Bounce %.2fx · RollRes %.2fx · Grip %.3fx · Curve %.2fx";
    LabText sync = lab::kSyncLabel;
    LabText open{"Open Street Setup", "Halı Saha Kurulumunu Aç"};
} kStreetMatchText;

// The entries are matched by position, so their order must not change: preset, staged, synced,
// failed save, opened. It borrows a text from kStreetMatchText and so has to stand after it.
constexpr lab::ColumnReports kStreetMatchReports{
    {"Applied street/surface preset: ", "Halı saha/zemin şablonu yüklendi: "},
    kStreetMatchText.staged,
    {"Synced Street Match & Surface Physics to live QuorJOV", "Halı Saha & Zemin Fiziği canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened street match setup: ", "Halı saha kurulumu açıldı: "},
};

constexpr lab::LabColour kStreetMatchSummaryColour{0.98f, 0.82f, 0.36f, 1.0f};
constexpr lab::LabColour kStreetMatchGoalSizeColour{0.16f, 0.56f, 0.86f, 1.0f};
constexpr float kSideSizeWidth = 170.0f;
constexpr float kStreetMatchComboWidth = 210.0f;

/// The ids of a profile table, in its order.
template <class Profile>
std::vector<std::string> profile_ids(std::span<const Profile> profiles) {
    // The order must be kept, because a combo's row number is later used as an index into this
    // list.
    std::vector<std::string> ids;
    for (const Profile& p : profiles) ids.emplace_back(p.id);
    return ids;
}

// Returns a reference into the config, so assigning to the result changes the director's setting.
// Weather is returned after the switch, which gives the function a value on every path.
std::string& physics_field(jov::StreetMatchConfigState& c, StreetPhysics which) {
    switch (which) {
        case StreetPhysics::Ball: return c.ball_physics_id;
        case StreetPhysics::Pitch: return c.pitch_condition;
        case StreetPhysics::Weather: break;
    }
    return c.weather_id;
}

}  // namespace

// The closures hold `lab` by reference, so the steps must not outlive it. The page's actions
// respect this by building new steps inside each press, from the lab copy they own.
lab::ColumnLabSteps street_match_steps(const StreetMatchLab& lab) {
    lab::ColumnLabSteps s;
    // This changes only the director. The payload and route below read the record, so the copy
    // step has to run before either of them.
    s.apply_preset = [&lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [&lab] { lab::copy_config(lab.director, lab.record); };
    s.payload = [&lab] { return street_match_payload(lab.record); };
    s.route = [&lab] { return jov::build_street_setup_route(jov::group_form(kStreetMatchConfigFields, lab.record)); };
    s.command = "apply_street_match";
    s.reports = &kStreetMatchReports;
    s.presets = jov::kStreetMatchPresetNames;
    return s;
}

std::span<const std::string_view> street_goal_sizes() { return jov::kStreetGoalSizes; }

std::vector<std::string> street_physics_items(StreetPhysics which, Language lang) {
    switch (which) {
        case StreetPhysics::Ball: {
            // Turkish ball labels come from the same table in the same order as the ids, so a row
            // means the same ball in both languages. Pitch and weather return ids whatever the
            // language.
            if (!is_turkish(lang)) return profile_ids(jov::all_ball_physics_profiles());
            std::vector<std::string> labels;
            for (const jov::BallPhysicsProfile& p : jov::all_ball_physics_profiles()) labels.emplace_back(p.label);
            return labels;
        }
        case StreetPhysics::Pitch: return profile_ids(jov::all_pitch_physics_profiles());
        case StreetPhysics::Weather: break;
    }
    return profile_ids(jov::all_weather_physics_profiles());
}

std::string street_match_payload(const jov::StreetMatchConfigState& record) {
    return lab::rows_payload(kStreetMatchConfigFields, record);
}

std::string street_match_summary(const jov::StreetMatchSurfaceDirector& d, Language lang) {
    const jov::CombinedBallSurfacePhysics physics = d.combined_surface_physics();
    // This is the director's total for a side, not the outfield number on the slider. It is passed
    // twice to fill both halves of the format, so 7 prints as 7v7.
    const int players = d.total_players_per_side();
    // The picked text is copied into a std::string to be sure of a terminating null; the temporary
    // lives until the call ends.
    return lab::format_text(std::string(pick(kStreetMatchText.summary, lang)).c_str(), players, players,
                            d.config.venue_id.c_str(), d.config.offside ? "ON" : "OFF",
                            d.config.throw_ins ? "ON" : "OFF", physics.standard_pass_roll_dist_m,
                            physics.drop_rebound_height_m);
}

std::string street_control_line(const jov::StreetMatchSurfaceDirector& d, Language lang) {
    // The two escapes are the UTF-8 bytes of a middle dot. The space after them matters, since a
    // hex escape would swallow a following hex digit. Throw-ins on selects the classic pitch
    // wording, off the walled cage.
    return std::string(pick(kStreetMatchText.control_mode, lang)) + ": " + d.config.control_mode + " \xC2\xB7 " +
           std::string(pick(d.config.throw_ins ? kStreetMatchText.classic : kStreetMatchText.cage, lang));
}

std::string street_physics_line(const jov::StreetMatchSurfaceDirector& d) {
    const jov::CombinedBallSurfacePhysics p = d.combined_surface_physics();
    return lab::format_text(kStreetMatchText.physics, p.mass_g, p.bounce_scale, p.roll_resistance_scale, p.grip_scale,
                            p.curve_scale);
}

ProjectTemplate street_stage_template(const jov::StreetMatchSurfaceDirector& d) {
    // Only this one id leads to the stadium; any other venue, even an unknown one, is staged in
    // the cage.
    return d.config.venue_id == "street-stadium" ? ProjectTemplate::FootballStadium : ProjectTemplate::FiveVsFiveCage;
}

void set_street_side_size(const StreetMatchLab& lab, int value) {
    // The value goes through the director's setter, and the record is then copied from the
    // director, so it takes what the director kept and not the raw slider value.
    lab.director.set_side_size(value);
    lab::copy_config(lab.director, lab.record);
}

// For controls that have already written the config themselves, so only the copy is left to do.
void change_street_input(const StreetMatchLab& lab) { lab::copy_config(lab.director, lab.record); }

void choose_street_goal_size(const StreetMatchLab& lab, std::size_t row) {
    // An unknown row leaves both the director and the record as they were.
    if (row >= std::size(jov::kStreetGoalSizes)) return;
    lab.director.config.goal_size = std::string(jov::kStreetGoalSizes[row]);
    lab::copy_config(lab.director, lab.record);
}

void choose_street_physics(const StreetMatchLab& lab, StreetPhysics which, std::size_t row) {
    // English is requested whatever the interface language, because it yields ids. In Turkish the
    // ball list holds labels, and a label would be stored where an id belongs.
    const std::vector<std::string> ids = street_physics_items(which, Language::English);
    if (row >= ids.size()) return;
    physics_field(lab.director.config, which) = ids[row];
    lab::copy_config(lab.director, lab.record);
}

std::size_t stage_street_match(const StreetMatchLab& lab, StreetMatchTabState& tab, lab::LabStageTarget& target,
                               Language lang) {
    // This tab's venue is exact: a stadium formation is not staged in the cage, nor the other way round.
    const ProjectTemplate wanted = street_stage_template(lab.director);
    // Derived from the same template that is about to be loaded, so the plan and the arena cannot
    // disagree.
    const bool cage = wanted == ProjectTemplate::FiveVsFiveCage;
    const std::optional<std::size_t> staged = lab::try_stage_on_template(
        target, wanted, [&lab, cage](Scene& scene) { return apply_staging_plan(scene, lab.director.street_plan(cage)); });
    // An empty result means the load was held back, which is different from a plan that placed
    // nothing. Both return 0, so the status tells them apart. The record is not touched when held.
    if (!staged) {
        lab::set_status_in_both(tab.status, lab::StampPlace::Front, false, lab::kStageHeld, "", lang);
        return 0;
    }
    const std::size_t placed = *staged;
    lab::copy_config(lab.director, lab.record);
    // With 14 placed, the message ends in "(14 entities)"; that ending is the same in both
    // languages.
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, kStreetMatchText.staged,
                            std::to_string(placed) + " entities)", lang);
    return placed;
}

// The closures copy `lab`, since the caller may pass a temporary, but hold `tab` by reference, so
// the tab state must outlive the page.
lab::LabPage street_match_page(const StreetMatchLab& lab, StreetMatchTabState& tab, const lab::LabLiveLink& link,
                               const lab::LabStageTarget& target, Language tr) {
    jov::StreetMatchConfigState& c = lab.director.config;
    lab::LabPage page;
    page.header = {std::string(pick(kStreetMatchText.header, tr)), lab::LineStyle::Coloured, lab::kColumnHeaderColour};
    page.summary.push_back(
        {street_match_summary(lab.director, tr), lab::LineStyle::Coloured, kStreetMatchSummaryColour});
    page.status = tab.status;
    page.presets.labels.assign(jov::kStreetMatchPresetNames.begin(), jov::kStreetMatchPresetNames.end());
    page.presets.pick = [lab, &tab, tr](std::size_t row) {
        lab::press_column_preset(street_match_steps(lab), tab.status, row, tr);
    };
    // Shared by the table-driven controls, so that each of their edits reaches the record.
    const auto copy = [lab] { change_street_input(lab); };

    lab::PageItems& format = page.section(std::string(pick(kStreetMatchText.section1, tr)), lab::kFirstHeadingColour);
    format.width(kSideSizeWidth)
        .slider_int(std::string(pick(kStreetMatchText.side_size, tr)), c.side_size_outfield, 1, 6,
                    [lab](int side) { set_street_side_size(lab, side); });
    format.controls(kStreetMatchConfigFields, c, tr, {"goalkeeperEnabled"}, copy);
    format.same_line().controls(kStreetMatchConfigFields, c, tr, {"useFootballLifePlayer"}, copy);
    format.controls(kStreetMatchConfigFields, c, tr, {"offside"}, copy);
    format.same_line().controls(kStreetMatchConfigFields, c, tr, {"throwIns"}, copy);
    const std::vector<std::string> goal_sizes(std::begin(jov::kStreetGoalSizes), std::end(jov::kStreetGoalSizes));
    const std::size_t current = lab::shown_item(c.goal_size, jov::kStreetGoalSizes, goal_sizes.size());
    // A goal size that is not in the table gives an index past the end, and then no button is
    // highlighted.
    format.small_button_row(
        goal_sizes, [lab](std::size_t row) { choose_street_goal_size(lab, row); },
        current < goal_sizes.size() ? std::optional<std::size_t>(current) : std::nullopt, kStreetMatchGoalSizeColour);
    format.dim(street_control_line(lab.director, tr));

    lab::PageItems& physics = page.section(std::string(pick(kStreetMatchText.section2, tr)), lab::kSecondHeadingColour);
    // The ball's combo shows the balls' Turkish names in Turkish; the pitch and weather combos are their rows'.
    const std::vector<std::string> balls = street_physics_items(StreetPhysics::Ball, Language::English);
    std::optional<std::size_t> ball;
    for (std::size_t i = 0; i < balls.size(); ++i)
        if (balls[i] == c.ball_physics_id) ball = i;
    physics.width(kStreetMatchComboWidth)
        .combo(std::string(pick(kStreetMatchText.ball, tr)), c.ball_physics_id,
               street_physics_items(StreetPhysics::Ball, tr), ball,
               [lab](std::size_t row) { choose_street_physics(lab, StreetPhysics::Ball, row); });
    physics.width(kStreetMatchComboWidth).controls(kStreetMatchConfigFields, c, tr, {"pitchCondition"}, copy);
    physics.width(kStreetMatchComboWidth).controls(kStreetMatchConfigFields, c, tr, {"weatherId"}, copy);
    physics.dim(street_physics_line(lab.director));

    // The target arrives as const but staging needs to change it, so the closure keeps its own
    // copy and is marked mutable.
    page.action(std::string(pick(kStreetMatchText.stage, tr)),
                [lab, &tab, target = target, tr]() mutable { stage_street_match(lab, tab, target, tr); });
    // The link is copied into this closure and the next, so both use the link as it was when the
    // page was built.
    page.action(std::string(pick(kStreetMatchText.sync, tr)),
                [lab, &tab, link, tr] { lab::sync_column_lab(street_match_steps(lab), tab.status, link, tr); });
    page.action(std::string(pick(kStreetMatchText.open, tr)),
                [lab, &tab, link, tr] { lab::open_column_lab(street_match_steps(lab), tab.status, link, tr); });
    return page;
}

void labs::StreetMatchModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // The assignment replaces whatever the page held. The lab is a temporary, which is harmless
    // because the closures copy it, and the director and tab belong to the module, which must
    // outlive the page.
    page = street_match_page(StreetMatchLab{director, ctx.workspace.street_match}, tab, ctx.link, ctx.stage,
                             ctx.language);
}

}  // namespace quor::editor
