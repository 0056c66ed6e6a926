/*
 * Runs a lab page for a shot into a goal net, the ball on its surface, and the sky and light over
 * the pitch. The simulated impact is kept in the tab state and reused from draw to draw, while
 * surface and atmosphere values are evaluated anew for each text line. Presets, staging, the run
 * button and the picks that affect the shot renew the impact; pitch condition and sky picks leave
 * it as it is. Config edits go to the director and are then copied to the group record, which the
 * payload and route read.
 */
#include "editor/lab_tabs/goal_net_physics_tab.h"

#include <algorithm>
#include <array>
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/goal_net_physics_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/core/text_util.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_physics/goal_frames.h"
#include "jov/rules/match_physics/goal_net_atmosphere_director.h"
#include "jov/rules/match_physics/goal_net_physics_fields.h"
#include "jov/rules/match_physics/match_environment.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/goal_net_physics_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;
using GoalNetPhysicsDirector = jov::GoalNetPhysicsAtmosphereDirector;

constexpr const auto& kShotKinds = jov::kGoalNetShotKinds;
constexpr const auto& kBalls = jov::kGoalNetBallPhysicsIds;
constexpr const auto& kConditions = jov::kPitchConditionIds;
constexpr const auto& kTimes = jov::kGoalNetTimesOfDay;
// The sky combo pairs each time of day with four of the weathers.
constexpr std::string_view kWeathers[] = {"sunny", "rain", "rain-heavy", "snow-heavy"};

// Entries of type const char* have a single text for every language; those of type LabText are
// picked by language. Format entries must keep placeholders that fit the arguments of the function
// using them.
constexpr struct {
    LabText header{"JOV 2027 3D Goal Net Cloth Physics, FIFA Ball-Surface & Pitch Lighting Lab (HISTORIC SUB-TAB 40!)",
                   "JOV 2027 3B Kale Ağı Kumaş Fiziği, FIFA Top-Zemin & Stadyum Işık Lab (40. ALT SEKME!)"};
    const char* summary = "Shot %.1f m/s (%.0f km/h) · Net Bulge %.2fm · Sway %.2fm · Bounce %.2fx · Fog %.0f-%.0fm · "
                          "Shadow %.2fx";
    LabText run{"Run 585-Vertex Net Cloth Sim", "Ağ Darbesini Simüle Et (585 Vertex)"};
    LabText solved{"Solved 5 panels (%d verts): peak bulge %.2fm · sway %.2fm · settle %.2fs",
                   "5 panel (%d vertex) çözüldü: tepe kabarma %.2fm · salınım %.2fm · sönüm %.2fs"};
    LabText stage{"Stage 3D Goal Net & Floodlights", "3B Kale Ağı & Projektörleri Kur"};
    LabText section1{"1) 11 Goal Architectures, 6 Net Systems & 5-Panel Cloth Physics",
                     "1) 11 Kale Mimarisi, 6 Ağ Sistemi & 5-Panel Kumaş Fiziği"};
    LabText goal_style{"Goal Style (11)", "Kale Mimarisi (11)"};
    LabText net_system{"Net System (6)", "Ağ Örgüsü (6)"};
    LabText shot_kind{"Shot Kind (5)", "Şut Tipi (5)"};
    const char* frame_line = "%s · Depth Top %.2fm / Bot %.2fm · Back %.2fm / Side %.2fm / Top %.2fm";
    LabText profile{"Back-Net Bulge Profile (m)", "Arka Ağ Kabarma Profili (m)"};
    LabText section2{"2) 5x7x6 Ball-Surface-Weather Physics & Pitch Lighting Solver",
                     "2) 5×7×6 Top-Zemin-Hava Fiziği & Stadyum Işık/Sis Çözücü"};
    LabText ball{"Ball Physics (5)", "Top Fiziği (5)"};
    LabText condition{"Pitch Condition (7)", "Zemin Koşulu (7)"};
    LabText sky{"Time of Day / Weather", "Günün Saati / Hava"};
    const char* surface_line = "Mass %dg · Roll %.2fx · Bounce %.2fx · Grip %.2fx · RollDrag12 %.2f";
    const char* sky_line = "Sky %s->%s · Sun %.2f (%.1f deg) · Flood %.2f · Fatigue %.2fx";
    LabText open{"Open Stadium & Net Match", "Stadyum & Ağ Fiziği Maçını Aç"};
} kGoalNetPhysicsText;

constexpr lab::ColumnReports kGoalNetPhysicsReports{
    {"Applied goal-net & atmosphere preset: ", "Kale ağı & atmosfer profili yüklendi: "},
    {"Staged 3D goal architecture, net bulge markers & 4 floodlight towers (",
     "3B stadyuma kale mimarisi, ağ kabarma izleri ve 4 projektör kuruldu ("},
    {"Synced 3D Goal Net, Ball-Surface Physics & Pitch Lighting to live QuorJOV",
     "3B Kale Ağı, Top-Zemin Fiziği & Stadyum Işık ayarları canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened stadium & goal-net match: ", "Stadyum & kale ağı maçı açıldı: "},
};

constexpr lab::LabColour kGoalNetPhysicsHeaderColour{0.30f, 0.88f, 1.0f, 1.0f};

}  // namespace

// The lab is captured by value, which copies only its references, and the tab by reference. The
// director, record and tab state must therefore outlive the returned steps.
lab::ColumnLabSteps goal_net_physics_steps(const GoalNetPhysicsLab& lab, GoalNetPhysicsTabState& tab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab, &tab](std::string_view id) {
        // The preset changes the shot's inputs, so the impact is simulated again at once;
        // otherwise the tab would go on showing the impact of the former settings.
        lab.director.apply_preset(id);
        resimulate_goal_net(lab, tab);
    };
    s.copy = [lab] { lab::copy_config(lab.director, lab.record); };
    s.stage = [lab, &tab](Scene& scene) {
        // The shot is run again before the plan is taken, so the impact shown in the tab belongs
        // to the same config as the staged objects.
        resimulate_goal_net(lab, tab);
        return apply_staging_plan(scene, lab.director.staging_plan());
    };
    // Reads the record when the step runs, so the director's config must have been copied by then
    // for its latest edits to be included.
    s.payload = [lab] { return goal_net_physics_payload(lab.record); };
    s.route = [lab] {
        return jov::build_goal_net_route(jov::group_form(jov::kGoalNetPhysicsConfigFields, lab.record.config));
    };
    s.command = "apply_goal_net_physics_atmosphere";
    s.reports = &kGoalNetPhysicsReports;
    s.presets = jov::kGoalNetPresetIds;
    return s;
}

std::span<const std::string_view> goal_net_shot_kinds() { return kShotKinds; }
std::span<const std::string_view> goal_net_ball_physics_ids() { return kBalls; }
std::span<const std::string_view> goal_net_pitch_conditions() { return kConditions; }

// Time is the outer loop and weather the inner one, so an item's row is its time index times 4
// plus its weather index. pick_goal_net_sky relies on this order to undo the sum.
std::vector<std::string> goal_net_sky_items() {
    std::vector<std::string> items;
    for (const std::string_view time : kTimes)
        for (const std::string_view weather : kWeathers) items.push_back(std::string(time) + " / " + std::string(weather));
    return items;
}

// Replaces the kept impact with one simulated from the director's present config. It does not
// touch the record, so callers that changed the config copy it themselves.
void resimulate_goal_net(const GoalNetPhysicsLab& lab, GoalNetPhysicsTabState& tab) {
    tab.impact = lab.director.simulate_current_net_impact();
}

// Simulates only while no impact is kept, which is the case on a tab's first draw. Later draws
// reuse the result and avoid the cost of a simulation each time.
void ensure_goal_net_impact(const GoalNetPhysicsLab& lab, GoalNetPhysicsTabState& tab) {
    if (!tab.impact) resimulate_goal_net(lab, tab);
}

std::string goal_net_physics_payload(const jov::GoalNetPhysicsGroupRecord& record) {
    // The rows come from two field tables, each paired with its own half of the record: first the
    // config, then the shown values.
    return lab::rows_payload(jov::kGoalNetPhysicsConfigFields, record.config, jov::kGoalNetPhysicsShownFields,
                             record.shown);
}

// Mixes two sources: bulge and sway come from the impact passed in, while speed, bounce, fog and
// shadow are computed from the director's present config.
std::string goal_net_physics_summary(const GoalNetPhysicsDirector& d, const jov::GoalNetImpactTelemetry& impact) {
    const double speed = d.current_shot_speed_mps();
    const jov::PitchAtmosphereSolution sky = d.evaluate_atmosphere();
    // The factor 3.6 turns metres per second into kilometres per hour: a shot at 25 m/s prints as
    // 90 km/h.
    return lab::format_text(kGoalNetPhysicsText.summary, speed, speed * 3.6, impact.peak_pocket_bulge_m,
                            impact.peak_sway_m, d.evaluate_surface_physics().bounce_scale, sky.fog_near_m,
                            sky.fog_far_m, sky.player_shadow_length_ratio);
}

// The depths are those of the configured goal style, while the displacements are peaks of the
// given impact. The two fit together only if the impact was simulated with that style.
std::string goal_net_frame_line(const GoalNetPhysicsDirector& d, const jov::GoalNetImpactTelemetry& impact) {
    const jov::GoalStyleSpec style = jov::goal_style_spec(d.config.goal_style);
    return lab::format_text(kGoalNetPhysicsText.frame_line, std::string(style.architecture).c_str(), style.top_depth_m,
                            style.bottom_depth_m, impact.peak_back_disp_m,
                            std::max(impact.peak_side_near_disp_m, impact.peak_side_far_disp_m),
                            impact.peak_top_disp_m);
}

std::string goal_net_surface_line(const GoalNetPhysicsDirector& d) {
    const jov::BallSurfaceCombinedPhysics s = d.evaluate_surface_physics();
    // The drag is taken at a fixed input of 12.0, matching the 12 in the label, so the combos do
    // not change this last number. The other values follow the chosen ball, surface and weather.
    return lab::format_text(kGoalNetPhysicsText.surface_line, s.mass_grams, s.roll_resistance_scale, s.bounce_scale,
                            s.grip_scale, jov::football_ground_roll_drag(12.0));
}

std::string goal_net_sky_line(const GoalNetPhysicsDirector& d) {
    const jov::PitchAtmosphereSolution sky = d.evaluate_atmosphere();
    return lab::format_text(kGoalNetPhysicsText.sky_line, sky.sky_top_hex.c_str(), sky.sky_horizon_hex.c_str(),
                            sky.sun_intensity, sky.sun_elevation_deg, sky.floodlight_intensity, sky.fatigue_multiplier);
}

// Stores a copy of the value, so the view need only be valid during the call. The record is
// updated last and for every field, including the one that skips the simulation.
void pick_goal_net_field(const GoalNetPhysicsLab& lab, GoalNetPhysicsTabState& tab, GoalNetPick field,
                         std::string_view value) {
    jov::GoalNetPhysicsAtmosphereConfig& c = lab.director.config;
    switch (field) {
        case GoalNetPick::GoalStyle: c.goal_style = std::string(value); break;
        case GoalNetPick::NetSystem: c.net_system = std::string(value); break;
        case GoalNetPick::ShotKind: c.shot_kind = std::string(value); break;
        case GoalNetPick::BallPhysics: c.ball_physics_id = std::string(value); break;
        case GoalNetPick::PitchCondition: c.pitch_condition = std::string(value); break;
    }
    // A new pitch condition keeps the impact already simulated; its effect appears in the surface
    // values, which are evaluated afresh at the next draw.
    if (field != GoalNetPick::PitchCondition) resimulate_goal_net(lab, tab);
    lab::copy_config(lab.director, lab.record);
}

// No simulation is needed here: time and weather reach the page through evaluate_atmosphere, which
// the summary and the sky line call on each draw.
void pick_goal_net_sky(const GoalNetPhysicsLab& lab, std::size_t row) {
    // This bound keeps the division below within the times; the remainder is below the number of
    // weathers by itself.
    if (row >= std::size(kTimes) * std::size(kWeathers)) return;
    // With four weathers, row 6 gives time index 6 / 4 = 1 and weather index 6 % 4 = 2, the second
    // time of day with "rain-heavy".
    lab.director.config.time_of_day = std::string(kTimes[row / std::size(kWeathers)]);
    lab.director.config.weather = std::string(kWeathers[row % std::size(kWeathers)]);
    lab::copy_config(lab.director, lab.record);
}

// Unlike ensure_goal_net_impact, this simulates even when an impact is already kept, then copies
// the config and reports the new result in the status.
void run_goal_net_simulation(const GoalNetPhysicsLab& lab, GoalNetPhysicsTabState& tab, Language lang) {
    resimulate_goal_net(lab, tab);
    lab::copy_config(lab.director, lab.record);
    // The call above has just filled the impact, so reading through it here needs no test.
    const jov::GoalNetImpactTelemetry& i = *tab.impact;
    const auto text = [&](Language l) -> std::string {
        // The outer std::string copies the shortened text while the formatted temporary still
        // exists. Returning a view of it would leave the status pointing at freed text.
        return std::string(
            detail::utf8_truncate(lab::format_text(pick(kGoalNetPhysicsText.solved, l).data(), i.total_vertices,
                                                   i.peak_pocket_bulge_m, i.peak_sway_m, i.settle_time_s),
                                  159));
    };
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, text, lang);
}

void labs::GoalNetPhysicsModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    const GoalNetPhysicsLab lab{director, ctx.workspace.goal_net_physics};
    // Must come before the reference to the impact is taken below, as reading an empty one would
    // be undefined.
    ensure_goal_net_impact(lab, tab);
    // The config is read-only here: the combos show its values, and changes go through the pick
    // functions, which also keep the impact and record up to date.
    const jov::GoalNetPhysicsAtmosphereConfig& c = director.config;
    const jov::GoalNetImpactTelemetry& impact = *tab.impact;
    GoalNetPhysicsTabState& state = tab;
    // A combo over ids whose pick goes through the lab's pick rule.
    const auto id_combo = [&](lab::PageItems& items, const LabText& label, std::string_view current,
                              std::span<const std::string_view> ids, GoalNetPick field) {
        // The closure keeps a span of the ids, not a copy, so the ids must outlive the page; the
        // calls below pass constant tables. The same span fills the combo and resolves the row, so
        // the two cannot differ in order.
        items.width(175.0f).choice_combo(std::string(pick(label, tr)), current, ids,
                                         [lab, &state, ids, field](std::size_t row) {
                                             if (row < ids.size()) pick_goal_net_field(lab, state, field, ids[row]);
                                         });
    };
    // The simulation runs first in the action row, before the column steps' stage, sync and open.
    page.action(std::string(pick(kGoalNetPhysicsText.run, tr)),
                [lab, &state, tr] { run_goal_net_simulation(lab, state, tr); });
    lab::column_page(page,
                     {std::string(pick(kGoalNetPhysicsText.header, tr)), kGoalNetPhysicsHeaderColour,
                      goal_net_physics_summary(director, impact), std::string(pick(kGoalNetPhysicsText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kGoalNetPhysicsText.open, tr))},
                     goal_net_physics_steps(lab, state), tab.status, ctx.stage, ctx.link, tr);

    lab::PageItems& left = page.section(std::string(pick(kGoalNetPhysicsText.section1, tr)), lab::kFirstHeadingColour);
    id_combo(left, kGoalNetPhysicsText.goal_style, c.goal_style, jov::kGoalNetGoalStyles, GoalNetPick::GoalStyle);
    id_combo(left, kGoalNetPhysicsText.net_system, c.net_system, jov::kGoalNetSystems, GoalNetPick::NetSystem);
    id_combo(left, kGoalNetPhysicsText.shot_kind, c.shot_kind, kShotKinds, GoalNetPick::ShotKind);
    left.dim(goal_net_frame_line(director, impact));
    // The profile is copied and each value narrowed to float, the type the histogram is given
    // here.
    std::vector<float> profile(impact.back_bulge_profile.size());
    for (std::size_t i = 0; i < profile.size(); ++i) profile[i] = static_cast<float>(impact.back_bulge_profile[i]);
    // The scale is fixed at 0 to 1.15 instead of following the data, so bars of different shots
    // can be compared by height.
    left.histogram("##NetBulgeProfile", profile, 0.0f, 1.15f, std::string(pick(kGoalNetPhysicsText.profile, tr)),
                   52.0f);

    lab::PageItems& right =
        page.section(std::string(pick(kGoalNetPhysicsText.section2, tr)), lab::kSecondHeadingColour);
    id_combo(right, kGoalNetPhysicsText.ball, c.ball_physics_id, kBalls, GoalNetPick::BallPhysics);
    id_combo(right, kGoalNetPhysicsText.condition, c.pitch_condition, kConditions, GoalNetPick::PitchCondition);
    std::vector<std::string> sky_items = goal_net_sky_items();
    // Joined with the same " / " as the items, since the selected row is found by comparing whole
    // texts. A different separator in either place would leave no row selected.
    std::string current_sky = c.time_of_day + " / " + c.weather;
    // Stays empty when the config holds a weather outside the four listed, as a preset may set
    // one. The combo is still given the current text to show.
    std::optional<std::size_t> sky_selected;
    for (std::size_t i = 0; i < sky_items.size(); ++i)
        if (sky_items[i] == current_sky) sky_selected = i;
    // Both the text and the items are moved into the combo, so this has to follow the search loop
    // that reads them.
    right.width(175.0f).combo(std::string(pick(kGoalNetPhysicsText.sky, tr)), std::move(current_sky),
                              std::move(sky_items), sky_selected,
                              [lab](std::size_t row) { pick_goal_net_sky(lab, row); });
    right.line(goal_net_surface_line(director));
    right.dim(goal_net_sky_line(director));
}

}  // namespace quor::editor
