/*
 * Builds the ball training page and carries out its buttons: choosing a match ball, sizing a
 * small-sided venue, and running, staging or launching a training drill. Choices are written
 * straight into the workspace's ball training group, while the drill session, shot counter and
 * category filter live in the tab's own state. The page function describes the controls from those
 * two and binds them to the handlers above it, which take a BallTrainingLab and report through a
 * LabStatus. Because the group can change without the tab knowing, the session is matched to it
 * before its score line is drawn.
 */
#include "editor/lab_tabs/ball_training_tab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/ball_training_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/assets/match_balls.h"
#include "engine/audio/stadium_sounds.h"
#include "engine/scene/staging_plan.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_ai/street_venue_drills.h"
#include "jov/workspace/ball_training_fields.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;

// The ids are compared with the scenarios' category text in listed_drills, where "all" is the one
// special value. The 15 in the first label is plain text and not a count, so it must be edited by
// hand when the scenario table changes size.
constexpr BallTrainingChoice kBallTrainingCategories[] = {
    {"all", {"All (15)", "Tümü (15)"}},  {"foundation", {"Base", "Temel"}},   {"advanced", {"Adv", "İleri"}},
    {"situations", {"Sit", "Pozisyon"}}, {"setpieces", {"Set", "Duran Top"}},
};

struct BallTrainingTexts {
    LabText heading1{"1. 32-Panel 3D Match Ball Forge (12 Pent + 20 Hex · 9 Styles)",
                     "1. 32-Panelli 3B Maç Topu (12 Beşgen + 20 Altıgen · 9 Stil)"};
    LabText updated{"✓ Updated 32-panel 3D match ball: ", "✓ 32-panelli 3B top güncellendi: "};
    LabText apply{"⚽ Apply to 3D Arena", "⚽ 3B Sahneye Uygula"};
    LabText rebuilt{"✓ Rebuilt 32-panel ball in 3D WebGPU scene: ", "✓ 32-panelli top 3B WebGPU sahnesine işlendi: "};
    LabText heading2{"2. Dynamic Small-Sided Venue & Goal Sizer (venues/catalog.ts)",
                     "2. Dinamik Küçük Saha & Kale Ölçülendirici (venues/catalog.ts)"};
    LabText side_size{"Side Size (NvN)", "Takım Boyutu (NvN)"};
    // Used as a format string by street_venue_line: both languages must keep six floating-point
    // conversions followed by one string, in this order.
    LabText court{"Court: %.1f×%.1fm · Goal: %.2f×%.2fm · Box: %.1f×%.1fm (%s)",
                  "Saha: %.1f×%.1fm · Kale: %.2f×%.2fm · Ceza Sahası: %.1f×%.1fm (%s)"};
    LabText artificial{"Artificial", "Sentetik"};
    LabText natural{"Natural", "Doğal Çim"};
    LabText heading3{"3. 15-Scenario Training Drill Director & Live Launcher",
                     "3. 15-Senaryolu Antrenman Parkuru & Canlı Başlatıcı"};
    LabText attempt{"+ Attempt / Shot", "+ Deneme / Şut"};
    LabText success{"+ Success!", "+ Başarılı!"};
    LabText reset{"Reset##Drill", "Sıfırla##Drill"};
    LabText stage{"🎯 Stage Drill in 3D Scene", "🎯 3B Sahnede Parkur Kur"};
    LabText staged{"✓ Staged 3D drill props: ", "✓ 3B antrenman parkuru kuruldu: "};
    LabText launch{"▶ Launch Drill in QuorJOV", "▶ QuorJOV'de Antrenmanı Başlat"};
    LabText launched{"✓ Launched live training: ", "✓ Canlı antrenman başlatıldı: "};
    LabText sync{"✓ Push Ball Style, Training & Venue Profile to QuorJOV (Sync →)",
                 "✓ Top Stili, Antrenman & Saha Profilini QuorJOV'ye Gönder (Sync →)"};
    // Three pieces of one sentence, with the style id, the scenario id and the workspace revision
    // placed between and after them by sync_ball_training. The brackets opened in one piece are
    // closed by the next, so they must be edited together.
    LabText synced1{"✓ Synced Ball (", "✓ Top ("};
    LabText synced2{") & Training (", ") & Antrenman ("};
    LabText synced3{") (rev ", ") eşitlendi (rev "};
    LabText save_failed{"✗ Workspace save failed", "✗ Çalışma alanı yazılamadı"};
};
constexpr BallTrainingTexts kBallTrainingText;

constexpr LabColour kBallTrainingHeading1Colour{0.28f, 0.92f, 1.00f, 1.00f};
constexpr LabColour kStyleColour{0.14f, 0.54f, 0.72f, 1.00f};
constexpr LabColour kStyleNameColour{0.98f, 0.86f, 0.36f, 1.00f};
constexpr LabColour kBallTrainingHeading2Colour{0.84f, 0.62f, 1.00f, 1.00f};
constexpr LabColour kVenueColour{0.14f, 0.54f, 0.70f, 1.00f};
constexpr LabColour kBallTrainingGoalSizeColour{0.12f, 0.56f, 0.38f, 1.00f};
constexpr LabColour kHeading3Colour{0.34f, 0.96f, 0.68f, 1.00f};
constexpr LabColour kCategoryColour{0.14f, 0.52f, 0.72f, 1.00f};
constexpr LabColour kHudColour{1.00f, 0.84f, 0.32f, 1.00f};
constexpr LabColour kBallTrainingLaunchColour{0.14f, 0.50f, 0.78f, 1.00f};
constexpr LabColour kSyncColour{0.10f, 0.58f, 0.36f, 1.00f};

/// The five small pentagons around the centre one: offsets of their centres from the ball's centre.
constexpr Vec2 kPanelOffsets[] = {
    {0.0f, -19.5f}, {18.5456f, -6.0258f}, {11.4618f, 15.7758f}, {-11.4618f, 15.7758f}, {-18.5456f, -6.0258f}};

/// A style colour (0xRRGGBB) as its own three bytes, opaque.
constexpr Rgba8 style_colour(std::uint32_t hex) {
    // Each cast keeps the lowest eight bits of the shifted value. For 0xFFD700 the shifts give
    // 0xFF, 0xFFD7 and 0xFFD700, which leave 0xFF, 0xD7 and 0x00.
    return Rgba8{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex), 255};
}

/// A regular pentagon with one corner straight up (screen y grows downwards).
std::array<Vec2, 5> pentagon(Vec2 centre, float radius) {
    std::array<Vec2, 5> corners;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        // Starts at minus a quarter turn and steps by a fifth of a turn. With centre (34, 34) and
        // radius 9 the first corner is (34, 25), straight above the centre. The corners follow one
        // another round the edge, as a convex fill needs.
        const float a = -1.5707964f + static_cast<float>(k) * 1.2566371f;
        corners[k] = Vec2{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
    }
    return corners;
}

/// A row of choice buttons: the current value's highlighted, a press stores its id.
void choice_row(lab::PageItems& items, std::span<const BallTrainingChoice> choices, std::string& value,
                LabColour highlight, Language lang) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) items.same_line();
        // The action keeps a reference to the value, so that string must outlive the button. The
        // id is held as a view into the choice table, which is fine for a static table but not for
        // a temporary one.
        items.small_button(std::string(pick(choices[i].label, lang)), [&value, id = choices[i].id] { value = std::string(id); },
                           value == choices[i].id ? std::optional(highlight) : std::nullopt);
    }
}

std::string ball_training_stamp_end(std::string message) {
    return lab::stamped(lab::StampPlace::End, message, lab::now_hms());
}

void post(lab::LabStatus& status, bool ok, const lab::LabMessage& text, Language lang) {
    status = lab::status_in_both(ok, text, lang);
}

}  // namespace

std::span<const BallTrainingChoice> drill_category_choices() { return kBallTrainingCategories; }

std::string_view ball_style_label(const BallStyleSpec& style, Language lang) { return is_turkish(lang) ? style.label_tr : style.label_en; }

// The lab is const, yet its group refers to the workspace's own, so the press changes the
// workspace. An id is stored as given, while the label in the message comes from the record that
// ball_style_spec finds for it.
std::string press_ball_style(const BallTrainingLab& lab, std::string_view id, lab::LabStatus& status, Language lang) {
    lab.group.ball_style = std::string(id);
    // The callback takes no argument, so the new style must already be in the group when it runs.
    // It may be empty, in which case just the workspace and the status change.
    if (lab.apply_ball_style) lab.apply_ball_style();
    post(
        status, true,
        [&](Language l) -> std::string {
            return ball_training_stamp_end(std::string(pick(kBallTrainingText.updated, l)) +
                                           std::string(ball_style_label(ball_style_spec(id), l)));
        },
        lang);
    return status.text;
}

std::string apply_ball_to_arena(const BallTrainingLab& lab, lab::LabStageTarget& target, lab::LabStatus& status,
                                Language lang) {
    // Taken from the looked-up record and not from the group, so the message names the style that
    // the lookup settled on.
    const std::string id(ball_style_spec(lab.group.ball_style).id);
    // The ball rebuilt in the arena is the stage: one undo step.
    const auto restyle = [&lab](Scene&) {
        if (lab.apply_ball_style) lab.apply_ball_style();
        return std::size_t{1};
    };
    // Tests whether a result came back, not its size. Without one, the status already filled in by
    // stage_or_hold is returned unchanged and no success is reported.
    if (!lab::stage_or_hold(target, ProjectTemplate::FootballStadium, restyle, status, lab::StampPlace::End, lang))
        return status.text;
    post(
        status, true,
        [&](Language l) -> std::string {
            return ball_training_stamp_end(std::string(pick(kBallTrainingText.rebuilt, l)) + id);
        },
        lang);
    return status.text;
}

std::vector<std::string> ball_style_info_lines(const BallStyleSpec& style) {
    return {lab::format_text("Roughness: %.2f / %.2f · Seam Inset: %.3f", static_cast<double>(style.roughness_a),
                             static_cast<double>(style.roughness_b), static_cast<double>(style.seam_inset)),
            lab::format_text("Drag x%.2f · Bounce x%.2f · Mass x%.2f", static_cast<double>(style.drag_scale),
                             static_cast<double>(style.bounce_scale), static_cast<double>(style.mass_scale))};
}

// The corner is the top left of the preview and the ball's centre lies 34 units in from it both
// ways: a corner at (10, 20) puts the centre at (44, 54). The radius of 28 leaves a margin of 6
// for the outline.
void draw_ball_preview(DrawSink& sink, Vec2 corner, const BallStyleSpec& style) {
    const Vec2 c{corner.x + 34.0f, corner.y + 34.0f};
    // Painted back to front: the hexagon colour fills the disc, the seam colour rings it, and the
    // pentagons go on top. Another order would hide the panels under the disc.
    sink.circle_filled(c, 28.0f, style_colour(style.hexagon_hex), 32);
    sink.circle(c, 28.0f, style_colour(style.seam_hex), 32, 2.0f);
    const Rgba8 panel = style_colour(style.pentagon_hex);
    const std::array<Vec2, 5> middle = pentagon(c, 9.0f);
    sink.convex_poly_filled(middle, panel);
    for (const Vec2 offset : kPanelOffsets) {
        // The small panels sit 19.5 from the centre and reach 6.2 further, so their corners stay
        // within 25.7, inside the ball's radius of 28.
        const std::array<Vec2, 5> p = pentagon(Vec2{c.x + offset.x, c.y + offset.y}, 6.2f);
        sink.convex_poly_filled(p, panel);
    }
}

std::string side_size_text(int side_size) { return lab::format_text("%dv%d", side_size, side_size); }

std::string street_venue_line(const jov::BallTrainingWorkspaceSnapshot& group, Language lang) {
    const jov::StreetVenueProfile p =
        jov::compute_street_venue_profile(group.street_venue, group.street_goal_size, group.street_side_size);
    const std::string surface(pick(p.artificial_turf ? kBallTrainingText.artificial : kBallTrainingText.natural, lang));
    // The profile gives half lengths and half widths, hence the doubling: a half length of 10
    // prints as a court 20.0 m long. Goal height and box depth are full sizes already. The format
    // is copied into a string to have a terminated text, and that temporary lives until the call
    // returns.
    return lab::format_text(std::string(pick(kBallTrainingText.court, lang)).c_str(), 2.0 * p.half_length_m,
                            2.0 * p.half_width_m, 2.0 * p.goal_half_width_m, static_cast<double>(p.goal_height_m),
                            static_cast<double>(p.box_depth_m), 2.0 * p.box_half_width_m, surface.c_str());
}

// Returns pointers into the scenario table, in table order, so they are valid as long as the table
// is. A category that no scenario carries gives an empty list.
std::vector<const jov::TrainingScenarioSpec*> listed_drills(std::string_view category) {
    std::vector<const jov::TrainingScenarioSpec*> out;
    for (const jov::TrainingScenarioSpec& s : jov::all_training_scenarios())
        if (category == "all" || category == s.category) out.push_back(&s);
    return out;
}

// Stores the drill and restarts the session in one step. There is no check for an unchanged id, so
// choosing the current drill again also restarts it.
void choose_drill(jov::BallTrainingWorkspaceSnapshot& group, BallTrainingTabState& tab, std::string_view id) {
    group.training_scenario = std::string(id);
    tab.session.reset(id);
}

// Catches a scenario that changed in the workspace without going through choose_drill. When the
// ids already agree it does nothing, which makes it fit to call on every draw.
void follow_selected_drill(const jov::BallTrainingWorkspaceSnapshot& group, BallTrainingTabState& tab) {
    // Compared by the drill the session would run: an id outside the table runs free practice, and resetting
    // for it on every draw would wipe the counters each frame.
    if (tab.session.scenario_id != jov::training_scenario_spec(group.training_scenario).id)
        tab.session.reset(group.training_scenario);
}

// Imitates one attempt by hand, in the way the selected drill counts it: a gate for dribbling, a
// made-up shot for the three shooting drills, and a plain attempt for the rest.
void press_drill_attempt(const jov::BallTrainingWorkspaceSnapshot& group, BallTrainingTabState& tab) {
    const std::string& id = group.training_scenario;
    jov::TrainingDrillSession& session = tab.session;
    if (id == "dribbling") {
        // The first press both opens the attempt and passes a gate; once an attempt is on record,
        // later presses just pass gates.
        if (session.attempts == 0) session.begin_attempt();
        session.advance_gate();
    } else if (id == "goalkeeper" || id == "long-shot" || id == "ground-shot") {
        // Raised before use so that successive presses carry different shot ids. The counter
        // belongs to the tab and not to the session, so resetting the drill does not start the ids
        // over.
        ++tab.shot_counter;
        jov::TrainingShotEvent shot;
        shot.shot_id = static_cast<std::uint32_t>(tab.shot_counter);
        // The id, this flag and the ground-shot flag are what differ between presses; the other
        // values set here are fixed.
        shot.saved = id == "goalkeeper";
        shot.scored = true;        // on target
        shot.distance_m = 26.5f;   // struck at 26.5 m/s
        shot.launch_vy = 1.1f;
        shot.ground_shot = id == "ground-shot";
        session.observe_shot(shot);
    } else {
        session.begin_attempt();
    }
}

// Hands the session the shot it holds as qualified and returns whether the success was counted.
// The horn does not depend on that result, and an empty callback simply means silence.
bool press_drill_success(BallTrainingTabState& tab, const std::function<void()>& goal_horn) {
    const bool counted = tab.session.complete_success(tab.session.qualified_shot_id);
    if (goal_horn) goal_horn();
    return counted;
}

std::string drill_hud_line(const jov::TrainingDrillSession& session, Language lang) {
    const jov::TrainingDrillHud hud = session.hud(is_turkish(lang));
    return hud.primary_label + ": " + hud.score_text + "  |  " + hud.detail_text;
}

// Rebuilds the ball and lays out the selected drill's props inside one staging call. The number
// returned by the staging plan travels back through stage_or_hold and ends up in the message, for
// example "(12 props · ...)" for twelve.
std::string stage_drill(const BallTrainingLab& lab, lab::LabStageTarget& target, lab::LabStatus& status, Language lang) {
    const auto stage = [&](Scene& scene) {
        if (lab.apply_ball_style) lab.apply_ball_style();
        return apply_staging_plan(scene, jov::training_drill_plan(lab.group.training_scenario));
    };
    const std::optional<std::size_t> props =
        lab::stage_or_hold(target, ProjectTemplate::FootballStadium, stage, status, lab::StampPlace::End, lang);
    // An empty result means nothing was staged, and the helper's own status stands. A plan that
    // places zero props still counts as staged.
    if (!props) return status.text;
    post(
        status, true,
        [&](Language l) -> std::string {
            return std::string(pick(kBallTrainingText.staged, l)) + lab.group.training_scenario + " (" +
                   std::to_string(*props) + " props · " + lab::now_hms() + ")";
        },
        lang);
    return status.text;
}

// Shared by launching and syncing, so both commands send the group under the same keys.
std::string ball_training_payload(const jov::BallTrainingWorkspaceSnapshot& group) {
    return lab::rows_payload(jov::kBallTrainingFields, group);
}

std::string launch_drill(const BallTrainingLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                         Language lang) {
    // The result is dropped on purpose: a launch goes ahead even if the workspace was not saved,
    // since the command below carries the settings itself.
    if (link.push_workspace) (void)link.push_workspace();
    const std::string route = lab.group.build_training_launch_route();
    // Queued before navigating, so the command is already waiting when the game is sent to the
    // training route. Either link function may be empty and is then skipped, while the status
    // still names the route.
    if (link.queue_command) link.queue_command("launch_training_scenario", ball_training_payload(lab.group));
    if (link.navigate) link.navigate(route);
    post(
        status, true,
        [&](Language l) -> std::string {
            return ball_training_stamp_end(std::string(pick(kBallTrainingText.launched, l)) + route);
        },
        lang);
    return status.text;
}

std::string sync_ball_training(const BallTrainingLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                               Language lang) {
    if (lab.apply_ball_style) lab.apply_ball_style();
    // Having no push function counts as a failed save. The command and the page script go out
    // regardless; the save result decides just the status and its wording.
    const bool saved = link.push_workspace ? link.push_workspace() : false;
    const std::string payload = ball_training_payload(lab.group);
    if (link.queue_command) link.queue_command("apply_ball_style", payload);
    if (link.run_page_script) link.run_page_script(lab::studio_control_script("apply_ball_style", payload));
    post(
        status, saved,
        [&](Language l) -> std::string {
            return saved ? std::string(pick(kBallTrainingText.synced1, l)) + lab.group.ball_style +
                               std::string(pick(kBallTrainingText.synced2, l)) + lab.group.training_scenario +
                               std::string(pick(kBallTrainingText.synced3, l)) +
                               std::to_string(lab.workspace_revision) + " · " + lab::now_hms() + ")"
                         : std::string(pick(kBallTrainingText.save_failed, l));
        },
        lang);
    return status.text;
}

// The button actions hold the context, the group and the tab state by reference, so these must
// outlive the page's items. The lab is copied into the actions instead, because it is a local of
// this function.
void labs::BallTrainingModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    BallTrainingTabState& drills = tab;
    jov::BallTrainingWorkspaceSnapshot& group = ctx.workspace.ball_training;
    // Without a football stage the callback does nothing, so styles can still be chosen and stored
    // when there is no arena to restyle.
    const BallTrainingLab lab{group, ctx.workspace_revision, [&ctx] {
                                  if (ctx.football) apply_match_ball_style_3d(*ctx.football, ctx.renderer);
                              }};
    page.header = {std::string(pick(LabText{place.en, place.tr}, tr)), lab::LineStyle::Coloured,
                   kBallTrainingHeading1Colour};

    lab::PageItems& ball = page.section(std::string(pick(kBallTrainingText.heading1, tr)), kBallTrainingHeading1Colour);
    // The record shown on this page, whatever a style button chooses.
    const BallStyleSpec& style = ball_style_spec(group.ball_style);
    const auto& styles = all_ball_styles();
    for (std::size_t i = 0; i < styles.size(); ++i) {
        // Three buttons to a row: indices 0, 3 and 6 start a new line and the others continue it.
        if (i % 3 != 0) ball.same_line();
        ball.small_button(std::string(ball_style_label(styles[i], tr)), [&ctx, lab, id = styles[i].id, tr] {
            ctx.report_through([&](lab::LabStatus& status) { press_ball_style(lab, id, status, tr); });
        }, group.ball_style == styles[i].id ? std::optional(kStyleColour) : std::nullopt);
    }
    lab::PageCanvas preview;
    preview.id = "##JovBallPreview";
    preview.width = kBallPreviewWidth;
    preview.height = kBallPreviewHeight;
    preview.own_units = true;
    // Captures the style record itself, not the local name for it, so the drawing relies on the
    // record staying in place after this function returns.
    preview.draw = [&style](DrawSink& sink, const lab::CanvasPlace& at) { draw_ball_preview(sink, at.origin, style); };
    ball.canvas(std::move(preview));
    ball.same_line().coloured(lab::format_text("%s (%s)", std::string(ball_style_label(style, tr)).c_str(),
                                               std::string(style.id).c_str()),
                              kStyleNameColour);
    for (const std::string& line : ball_style_info_lines(style)) ball.dim(line);
    ball.small_button(std::string(pick(kBallTrainingText.apply, tr)), [&ctx, lab, tr] {
        ctx.report_through([&](lab::LabStatus& status) {
            apply_ball_to_arena(lab, ctx.stage, status, tr);
            ctx.toast_status(status);
        });
    });

    lab::PageItems& venue =
        page.section(std::string(pick(kBallTrainingText.heading2, tr)), kBallTrainingHeading2Colour);
    // Two calls with one field key apiece, because the highlight colour is set per call and the
    // venue and goal size rows use different ones.
    venue.highlight(kVenueColour).controls(jov::kBallTrainingFields, group, tr, {"streetVenue"});
    venue.highlight(kBallTrainingGoalSizeColour).controls(jov::kBallTrainingFields, group, tr, {"streetGoalSize"});
    // Keeps the side size between 1 and 6 players; the text shown on the slider is in the form
    // "3v3".
    venue.width(180.0f).slider_int(
        std::string(pick(kBallTrainingText.side_size, tr)), group.street_side_size, 1, 6,
        [&group](int side) { group.street_side_size = side; }, side_size_text(group.street_side_size));
    venue.dim(street_venue_line(group, tr));

    lab::PageItems& training = page.section(std::string(pick(kBallTrainingText.heading3, tr)), kHeading3Colour);
    choice_row(training, kBallTrainingCategories, drills.category, kCategoryColour, tr);
    lab::PageItems& list = training.child("##JovDrillsScroll", 128.0f);
    for (const jov::TrainingScenarioSpec* drill : listed_drills(drills.category)) {
        const bool selected = group.training_scenario == drill->id;
        // The action owns a copy of the id. choose_drill overwrites the group's string and then
        // uses the id again, so it must not be a view of that string.
        list.selectable(std::string(is_turkish(tr) ? drill->label_tr : drill->label_en) + "  [" + drill->id + "]", selected,
                        [&group, &drills, id = std::string(drill->id)] { choose_drill(group, drills, id); });
        // The description follows the selected row, so it disappears when the category filter
        // leaves that drill out; the selection itself stays.
        if (selected) list.dim(std::string(is_turkish(tr) ? drill->description_tr : drill->description_en));
    }
    // Has to run before the next line, or the score line could show the previous drill's session
    // for one draw.
    follow_selected_drill(group, drills);
    training.coloured(drill_hud_line(drills.session, tr), kHudColour);
    training.small_button(std::string(pick(kBallTrainingText.attempt, tr)),
                          [&group, &drills] { press_drill_attempt(group, drills); });
    training.same_line().small_button(std::string(pick(kBallTrainingText.success, tr)), [&ctx, &drills] {
        // The horn needs the football stage, but the success is counted without it.
        press_drill_success(drills, [&ctx] {
            if (ctx.football) play_stadium_sfx_pa(*ctx.football, StadiumSfxKind::GoalHorn);
        });
    });
    // Restarts the session for the drill now in the group; the selection and the category filter
    // are left alone.
    training.same_line().small_button(std::string(pick(kBallTrainingText.reset, tr)),
                                      [&group, &drills] { drills.session.reset(group.training_scenario); });

    page.action(std::string(pick(kBallTrainingText.stage, tr)), [&ctx, lab, tr] {
        ctx.report_through([&](lab::LabStatus& status) {
            stage_drill(lab, ctx.stage, status, tr);
            // Toasted inside the report callback, where the status just written by the handler is
            // at hand. The style buttons above skip this step and leave their message on the
            // status line.
            ctx.toast_status(status);
        });
    });
    page.action(
        std::string(pick(kBallTrainingText.launch, tr)),
        [&ctx, lab, tr] {
            ctx.report_through([&](lab::LabStatus& status) {
                launch_drill(lab, ctx.link, status, tr);
                ctx.toast_status(status);
            });
        },
        kBallTrainingLaunchColour);
    page.action(
        std::string(pick(kBallTrainingText.sync, tr)),
        [&ctx, lab, tr] {
            ctx.report_through([&](lab::LabStatus& status) {
                sync_ball_training(lab, ctx.link, status, tr);
                ctx.toast_status(status);
            });
        },
        kSyncColour);
}

}  // namespace quor::editor
