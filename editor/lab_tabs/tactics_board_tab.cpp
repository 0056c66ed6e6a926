/*
 * Shows the home line-up as draggable markers on a 2D pitch and carries the resulting shape to the
 * match simulator and to the workspace. The page method first makes sure the line-up has enough
 * starters, then builds a canvas, the formation, player and slider controls, and three actions
 * whose callbacks run later. All of them edit the same line-up and tactics snapshots, so a drag, a
 * role button or a formation button shows up when the board is next drawn. Places are kept as
 * fractions of the board, and become board units only for drawing and picking. Nothing reaches the
 * simulator until the apply action runs, and the push action sends the snapshots without needing
 * an apply first.
 */
#include "editor/lab_tabs/tactics_board_tab.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/tactics_board_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/lab_squads.h"
#include "jov/match/tactics_simulator.h"
#include "jov/workspace/match_tuning_snapshots.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"
#include "jov/workspace/tactics_v3_fields.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;

/// The formations the board offers: every one the tactics group keeps, in its order.
constexpr const auto& kFormations = jov::kKnownFormations;

// These strings are written into a starter's role as they stand, so they must match the ones
// compared in board_role_colour and tactics_board_v3_role.
constexpr std::string_view kTacticsBoardRoles[] = {"GK", "DF", "MF", "FW"};

// Each text is a pair, English first and Turkish second, and pick chooses one by language.
struct TacticsBoardTexts {
    LabText header{"Interactive 2D Pitch Board (Drag & Drop)", "Etkileşimli 2B Taktik Tahtası (Sürükle & Bırak)"};
    LabText home_goal{"HOME GOAL", "KALE (EV)"};
    LabText attack{"ATTACK →", "HÜCUM →"};
    LabText tip{"Tip: Drag players to shape custom anchors, then push live to the 3D arena or QuorJOV.",
                "İpucu: Oyuncuları sürükleyip dizilişi şekillendirin, ardından 3B sahneye veya QuorJOV'ye gönderin."};
    LabText heading{"Formation Presets & V3 Macro Principles", "Diziliş Şablonları & V3 Makro İlkeler"};
    LabText formation_updated{"✓ Formation updated: ", "✓ Diziliş güncellendi: "};
    LabText player_ovr{"Player OVR", "Oyuncu Gücü (OVR)"};
    LabText def_width{"Def. Width", "Savunma Genişliği"};
    LabText def_depth{"Def. Depth", "Savunma Derinliği"};
    LabText pressing{"Pressing", "Pres Şiddeti"};
    LabText tempo{"Tempo", "Oyun Temposu"};
    LabText apply{"🏟 Apply Custom Shape to 3D Arena", "🏟 3B Sahneye Canlı Uygula"};
    // The bracket opened here is closed by apply_tactics_board_shape, after the formation name and
    // the time.
    LabText applied{"✓ Custom anchors applied to 3D match AI (", "✓ Özel diziliş 3B maç AI çapalarına uygulandı ("};
    LabText push{"✓ Push Live to QuorJOV (Sync →)", "✓ Canlı QuorJOV'ye Gönder (Sync →)"};
    // Left open as well: push_tactics_board adds the revision, the time and the closing bracket.
    LabText pushed{"✓ Tactics Board pushed live (rev ", "✓ Taktik Tahtası canlı QuorJOV'ye gönderildi (rev "};
    LabText push_failed{"✗ Workspace sync failed", "✗ Çalışma alanı yazılamadı"};
    LabText reset{"↺ Reset", "↺ Sıfırla"};
    LabText was_reset{"✓ Tactics board reset", "✓ Taktik tahtası varsayılana döndürüldü"};
};
// Kept at namespace scope because the slider table below stores addresses of its members, which a
// constexpr table can do only for objects with static storage.
constexpr TacticsBoardTexts kTacticsBoardText;

// Draw-list colours.
constexpr Rgba8 kStripeEven{22, 92, 46, 255};
constexpr Rgba8 kStripeOdd{18, 80, 40, 255};
constexpr Rgba8 kPitchLines{236, 248, 238, 215};
constexpr Rgba8 kPitchLabels{220, 245, 228, 170};
constexpr Rgba8 kTacticsBoardOutline{12, 22, 34, 230};
constexpr Rgba8 kOutlineSelected{255, 255, 255, 255};
constexpr Rgba8 kShirtNumber{8, 14, 22, 255};

// UI colours.
constexpr LabColour kTacticsBoardHeaderColour{0.28f, 0.92f, 1.00f, 1.00f};
constexpr LabColour kTacticsBoardHeadingColour{0.98f, 0.80f, 0.32f, 1.00f};
constexpr LabColour kCurrentFormationColour{0.14f, 0.54f, 0.72f, 1.00f};
constexpr LabColour kSelectedPlayerColour{0.34f, 0.96f, 0.68f, 1.00f};
constexpr LabColour kCurrentRoleColour{0.18f, 0.56f, 0.42f, 1.00f};
constexpr LabColour kTacticsBoardApplyColour{0.14f, 0.52f, 0.72f, 1.00f};
constexpr LabColour kTacticsBoardPushColour{0.10f, 0.58f, 0.36f, 1.00f};

/// The four team tactics sliders: label and field, in drawing order (two to a row).
struct TacticsSlider {
    const LabText* label;
    // A pointer to member, so the table names a field without being tied to one snapshot; the page
    // applies it to the lab's tactics when it draws the row.
    std::int32_t jov::TacticsV3Snapshot::*field;
};
constexpr TacticsSlider kTacticsSliders[] = {
    {&kTacticsBoardText.def_width, &jov::TacticsV3Snapshot::defensive_width},
    {&kTacticsBoardText.def_depth, &jov::TacticsV3Snapshot::defensive_depth},
    {&kTacticsBoardText.pressing, &jov::TacticsV3Snapshot::pressing_intensity},
    {&kTacticsBoardText.tempo, &jov::TacticsV3Snapshot::build_up_tempo},
};

}  // namespace

// Scales the fractions by the board size and adds the origin, so (0.5, 0.5) lands on the centre
// spot. board_pointer does the inverse, and the two must change together or a dragged marker would
// drift from the mouse.
Vec2 board_marker_point(Vec2 origin, const jov::SquadStarterSlotSnapshot& starter) {
    return Vec2{origin.x + starter.x_norm * kBoardWidth, origin.y + starter.y_norm * kBoardHeight};
}

// Compares squared distances, which avoids a square root. Starting from the squared pick radius
// makes it a limit too: a marker exactly on the radius is not picked, and with none inside it the
// result is empty.
std::optional<int> pick_board_starter(const jov::SquadLineupSnapshot& lineup, Vec2 origin, Vec2 mouse) {
    std::optional<int> best;
    float best_d2 = kPickRadiusSquared;
    for (std::size_t i = 0; i < lineup.starters.size(); ++i) {
        const Vec2 p = board_marker_point(origin, lineup.starters[i]);
        const float dx = p.x - mouse.x, dy = p.y - mouse.y;
        const float d2 = dx * dx + dy * dy;
        if (d2 < best_d2) {  // strictly nearer: the earlier starter keeps a tie
            best_d2 = d2;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// One call handles a whole step of the gesture: a click picks, a held button moves, a release
// ends. tab.dragged carries the gesture between calls, with -1 for none, while tab.selected stays
// after the release.
void board_pointer(const TacticsBoardLab& lab, TacticsBoardTabState& tab, Vec2 origin, Vec2 mouse, bool hovered,
                   bool clicked, bool down) {
    auto& starters = lab.lineup.starters;
    // Hovering matters only for starting a drag, so one that has begun goes on when the mouse
    // leaves the board. A click on empty grass keeps the old selection.
    if (hovered && clicked && !starters.empty()) {
        if (const auto picked = pick_board_starter(lab.lineup, origin, mouse)) tab.selected = tab.dragged = *picked;
    }
    if (tab.dragged < 0) return;
    // The line-up can be rebuilt with fewer starters during a drag, so the index is checked again
    // before it is used.
    if (!down || tab.dragged >= static_cast<int>(starters.size())) {
        tab.dragged = -1;
        return;
    }
    jov::SquadStarterSlotSnapshot& s = starters[static_cast<std::size_t>(tab.dragged)];
    // Written so that a NaN (no mouse) lands on the lower bound instead of passing through.
    const float x = (mouse.x - origin.x) / kBoardWidth, y = (mouse.y - origin.y) / kBoardHeight;
    // The margins keep a marker's centre off the touchlines and goal lines. A mouse at 1.2 board
    // widths gives 0.96, and one left of the board gives 0.04.
    s.x_norm = x > 0.04f ? std::min(x, 0.96f) : 0.04f;
    s.y_norm = y > 0.06f ? std::min(y, 0.94f) : 0.06f;
}

// A role that is none of GK, DF or FW gets the last colour, which is how MF gets its own.
Rgba8 board_role_colour(std::string_view role) {
    if (role == "GK") return {238, 178, 38, 255};
    if (role == "DF") return {52, 162, 240, 255};
    if (role == "FW") return {238, 86, 86, 255};
    return {46, 206, 134, 255};
}

void draw_tactics_board_pitch(DrawSink& sink, Vec2 o, Language lang) {
    const float r = o.x + kBoardWidth, b = o.y + kBoardHeight;
    const Vec2 c{o.x + kBoardWidth * 0.5f, o.y + kBoardHeight * 0.5f};
    // Neighbouring stripes compute their shared edge with the same expression, so no gap opens
    // between them: stripe 3 ends and stripe 4 begins at 4/10 of the width.
    for (int k = 0; k < 10; ++k)
        sink.rect_filled(Vec2{o.x + kBoardWidth * k / 10.0f, o.y}, Vec2{o.x + kBoardWidth * (k + 1) / 10.0f, b},
                         k % 2 == 0 ? kStripeEven : kStripeOdd, 0.0f);
    sink.rect(o, Vec2{r, b}, kPitchLines, 4.0f, 1.8f);
    sink.line(Vec2{c.x, o.y}, Vec2{c.x, b}, kPitchLines, 1.5f);
    sink.circle(c, 30.0f, kPitchLines, 32, 1.5f);
    sink.circle_filled(c, 2.6f, kPitchLines, 0);
    sink.rect(Vec2{o.x, c.y - 56.0f}, Vec2{o.x + 54.0f, c.y + 56.0f}, kPitchLines, 0.0f, 1.4f);
    sink.rect(Vec2{r - 54.0f, c.y - 56.0f}, Vec2{r, c.y + 56.0f}, kPitchLines, 0.0f, 1.4f);
    sink.rect(Vec2{o.x, c.y - 24.0f}, Vec2{o.x + 18.0f, c.y + 24.0f}, kPitchLines, 0.0f, 1.2f);
    sink.rect(Vec2{r - 18.0f, c.y - 24.0f}, Vec2{r, c.y + 24.0f}, kPitchLines, 0.0f, 1.2f);
    sink.text(Vec2{o.x + 8.0f, o.y + 5.0f}, kPitchLabels, pick(kTacticsBoardText.home_goal, lang));
    // Right-aligned when the board is drawn so small that the label would reach past its right edge.
    const std::string_view attack = pick(kTacticsBoardText.attack, lang);
    sink.text(Vec2{std::min(r - 76.0f, r - 8.0f - sink.text_size(attack).x), o.y + 5.0f}, kPitchLabels, attack);
}

void draw_tactics_board_markers(DrawSink& sink, Vec2 o, const jov::SquadLineupSnapshot& lineup, int selected) {
    // Markers are painted in line-up order, so a later starter covers an earlier one where they
    // overlap.
    for (std::size_t i = 0; i < lineup.starters.size(); ++i) {
        const jov::SquadStarterSlotSnapshot& s = lineup.starters[i];
        const Vec2 p = board_marker_point(o, s);
        const bool sel = static_cast<int>(i) == selected;
        sink.circle_filled(p, sel ? 14.0f : 11.5f, board_role_colour(s.role), 0);
        if (sel)
            sink.circle(p, 15.5f, kOutlineSelected, 24, 2.4f);
        else
            sink.circle(p, 12.0f, kTacticsBoardOutline, 24, 1.4f);
        char number[8];
        // snprintf cuts the number to the buffer, at most seven digits and the terminator.
        std::snprintf(number, sizeof number, "%u", s.shirt_number);
        const Vec2 size = sink.text_size(number);
        sink.text(Vec2{p.x - size.x * 0.5f, p.y - size.y * 0.5f}, kShirtNumber, number);
    }
}

// Derives the finer role from the coarse one and the place on the board, so dragging a player can
// change it. Width is tested before depth: an MF at (0.60, 0.20) is a wide midfielder, though at
// (0.60, 0.50) he would be an attacking one. A role other than GK, DF or MF is read as a forward.
std::string_view tactics_board_v3_role(const jov::SquadStarterSlotSnapshot& s) {
    const bool wide = s.y_norm <= 0.24f || s.y_norm >= 0.76f;
    if (s.role == "GK") return "goalkeeper";
    if (s.role == "DF") return wide ? "wide-defender" : "central-defender";
    if (s.role == "MF") {
        if (wide) return "wide-midfielder";
        // Midfield depth has three bands: up to and including 0.43 holding, below 0.56 central,
        // and from 0.56 on attacking.
        if (s.x_norm <= 0.43f) return "holding-midfielder";
        return s.x_norm < 0.56f ? "central-midfielder" : "attacking-midfielder";
    }
    if (wide) return "wide-forward";
    return s.x_norm < 0.76f ? "support-forward" : "striker";
}

std::span<const std::string_view> tactics_board_formations() { return kFormations; }

// Must run before anything indexes the starters with tab.selected. A line-up of eleven or more is
// left alone, so dragged places survive; one of ten or fewer is replaced by a fresh one from the
// squad in the current formation.
void guard_tactics_board_lineup(const TacticsBoardLab& lab, TacticsBoardTabState& tab) {
    if (lab.lineup.starters.size() <= 10)
        lab.lineup = jov::SquadLineupSnapshot::from_club_squad(lab.home_squad, lab.tactics.formation);
    const int last = static_cast<int>(lab.lineup.starters.size()) - 1;
    // With no starters last is -1; raising it to 0 keeps the bounds in order, since std::clamp is
    // undefined when the upper one is below the lower.
    tab.selected = std::clamp(tab.selected, 0, std::max(last, 0));
}

// Keeps the players and their roles and moves only their places, overwriting any dragged ones. The
// formation is written to both the tactics and the line-up, because a rebuild reads the first
// while the page and the payload read the second.
void press_tactics_board_formation(const TacticsBoardLab& lab, std::string_view formation, lab::LabStatus& status,
                                   Language lang) {
    lab.tactics.formation = std::string(formation);
    lab.lineup.formation = std::string(formation);
    const auto& anchors = jov::SquadLineupSnapshot::formation_slots_norm(formation);
    // Anchors and starters are paired by index up to the shorter list; starters beyond the last
    // anchor stay where they were.
    const std::size_t n = std::min(anchors.size(), lab.lineup.starters.size());
    for (std::size_t i = 0; i < n; ++i) {
        lab.lineup.starters[i].x_norm = anchors[i].first;
        lab.lineup.starters[i].y_norm = anchors[i].second;
    }
    lab::set_status_in_both(status, lab::StampPlace::End, true, kTacticsBoardText.formation_updated,
                            std::string(formation), lang);
}

// Maps the slider to a speed factor: 50 gives 50 / 110 + 0.65, about 1.10. The page's range of 10
// to 95 gives about 0.74 to 1.51, so the limits act only on values from elsewhere.
float tactics_board_sim_tempo(int build_up_tempo) {
    return std::clamp(static_cast<float>(build_up_tempo) / 110.0f + 0.65f, 0.5f, 1.8f);
}

// Turns a percentage into a fraction with a floor of 0.1, so 60 gives 0.6 and 0 still gives 0.1.
float tactics_board_sim_pressing(int pressing_intensity) {
    return std::clamp(static_cast<float>(pressing_intensity) / 100.0f, 0.1f, 1.0f);
}

// Hands the simulator the places in starter order along with the tempo and pressing. Defensive
// width and depth are not passed on here.
std::string apply_tactics_board_shape(const TacticsBoardLab& lab, lab::LabStageTarget& target,
                                      lab::LabStatus& status, Language lang) {
    std::vector<Vec2> shape;
    shape.reserve(lab.lineup.starters.size());
    for (const auto& s : lab.lineup.starters) shape.push_back(Vec2{s.x_norm, s.y_norm});
    lab.simulator.set_custom_formation_from_norm(true, shape);
    lab.simulator.tempo = tactics_board_sim_tempo(lab.tactics.build_up_tempo);
    lab.simulator.press_intensity = tactics_board_sim_pressing(lab.tactics.pressing_intensity);
    // The simulator has already been changed at this point, so when staging does not go through,
    // the new shape and tempo remain set and only the success message is skipped.
    if (!lab::stage_or_hold(target, ProjectTemplate::FootballStadium, nullptr, status, lab::StampPlace::End, lang))
        return status.text;
    status = lab::status_in_both(
        true,
        [&](Language l) {
            return std::string(pick(kTacticsBoardText.applied, l)) + lab.lineup.formation + " · " + lab::now_hms() +
                   ")";
        },
        lang);
    return status.text;
}

std::string tactics_board_payload(const TacticsBoardLab& lab) {
    // The tactics group's marked sliders as the group writes them; the formation and the fingerprint are the
    // line-up's, under the group's keys.
    std::vector<lab::PayloadEntry> entries = lab::rows_payload_entries(jov::kTacticsV3Fields, lab.tactics);
    // The formation comes from the line-up rather than from the tactics snapshot, so it goes out
    // beside the fingerprint of that same line-up.
    entries.push_back({jov::kTacticsV3FormationRow.group.key, lab.lineup.formation});
    entries.push_back({jov::kTacticsV3FingerprintRow.group.key, std::int64_t{lab.lineup.compute_fingerprint()}});
    return lab::build_payload(entries);
}

// Returns whether the sync succeeded, and words the status to match. The payload is built inside
// the callback given to sync_lab.
bool push_tactics_board(const TacticsBoardLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                        Language lang) {
    const bool saved = lab::sync_lab(link, "apply_tactics_plan", nullptr, [&] { return tactics_board_payload(lab); });
    // The page script does not depend on the sync result; it is skipped only when the link has no
    // function for it.
    if (link.run_page_script) link.run_page_script(kTacticsPlanScript);
    status = lab::status_in_both(
        saved,
        [&](Language l) {
            return saved ? std::string(pick(kTacticsBoardText.pushed, l)) + std::to_string(lab.workspace_revision) +
                               " · " + lab::now_hms() + ")"
                         : std::string(pick(kTacticsBoardText.push_failed, l));
        },
        lang);
    return saved;
}

// Rebuilds the line-up from the home squad, which drops dragged places and the ratings and roles
// edited on the board. The chosen formation and the four tactics sliders stay as they are, and no
// template is staged.
void reset_tactics_board(const TacticsBoardLab& lab, lab::LabStatus& status, Language lang) {
    lab.simulator.clear_custom_formation(true);
    lab.lineup = jov::SquadLineupSnapshot::from_club_squad(lab.home_squad, lab.tactics.formation);
    lab::set_status_in_both(status, lab::StampPlace::End, true, kTacticsBoardText.was_reset, "", lang);
}

// Builds the page as data, with callbacks that hold references to the context, the workspace
// snapshots and this module's tab state. Those must therefore outlive the page.
void labs::TacticsBoardModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    FootballFeatures& f = ctx.features;
    const TacticsBoardLab lab{ctx.workspace.squad_lineup, ctx.workspace.tactics_v3, home_squad, f.tactics_sim,
                              f.workspace_revision};
    TacticsBoardTabState& board = tab;
    guard_tactics_board_lineup(lab, board);
    jov::SquadLineupSnapshot& lineup = lab.lineup;

    page.header = {std::string(pick(LabText{place.en, place.tr}, tr)), lab::LineStyle::Coloured,
                   kTacticsBoardHeaderColour};
    lab::PageItems& pitch =
        page.section(lab::format_text("%s (%s · OVR %.1f)", std::string(pick(kTacticsBoardText.header, tr)).c_str(),
                                      lineup.formation.c_str(), static_cast<double>(lineup.average_overall())),
                     kTacticsBoardHeaderColour);
    lab::PageCanvas canvas;
    canvas.id = "##JovPitchCanvas";
    canvas.width = kBoardWidth;
    canvas.height = kBoardHeight;
    canvas.own_units = true;
    // Reads the line-up at drawing time, so a drag shows without rebuilding the page. The pitch
    // comes first, or it would cover the markers.
    canvas.draw = [&lineup, &board, tr](DrawSink& sink, const lab::CanvasPlace& at) {
        draw_tactics_board_pitch(sink, at.origin, tr);
        draw_tactics_board_markers(sink, at.origin, lineup, board.selected);
    };
    canvas.use = [lab, &board](const lab::CanvasPlace& at, const lab::CanvasInput& in) {
        board_pointer(lab, board, at.origin, in.mouse, in.hovered, in.clicked, in.down);
    };
    pitch.canvas(std::move(canvas));
    pitch.dim(std::string(pick(kTacticsBoardText.tip, tr)));

    lab::PageItems& plan = page.section(std::string(pick(kTacticsBoardText.heading, tr)), kTacticsBoardHeadingColour);
    for (std::size_t i = 0; i < std::size(kFormations); ++i) {
        // Starts a new row after every fourth button: items 0 to 3 share one, and item 4 opens the
        // next.
        if (i % 4 != 0) plan.same_line();
        const bool current = lineup.formation == kFormations[i];
        plan.small_button(std::string(kFormations[i]), [&ctx, lab, id = kFormations[i], tr] {
            ctx.report_through([&](lab::LabStatus& status) { press_tactics_board_formation(lab, id, status, tr); });
        }, current ? std::optional(kCurrentFormationColour) : std::nullopt);
    }
    plan.separator();
    // Relies on the guard above having clamped the selection. This reference serves only the text
    // and starting values built here; callbacks must not keep it, because a rebuild can replace
    // the starters.
    jov::SquadStarterSlotSnapshot& sel = lineup.starters[static_cast<std::size_t>(board.selected)];
    plan.coloured(lab::format_text("#%u %s (%s · V3: %s)", sel.shirt_number, sel.name.c_str(), sel.role.c_str(),
                                   std::string(tactics_board_v3_role(sel)).c_str()),
                  kSelectedPlayerColour);
    plan.dim(lab::format_text("Pos: (%.2f, %.2f) | OVR: %u", static_cast<double>(sel.x_norm),
                              static_cast<double>(sel.y_norm), sel.overall));
    // The player is found again by its place when the slider or a role button acts (the line-up may be rebuilt).
    const auto selected = [&lineup, &board]() -> jov::SquadStarterSlotSnapshot* {
        // A negative index becomes a huge one in this cast, so the single comparison below rejects
        // it too.
        const auto i = static_cast<std::size_t>(board.selected);
        return i < lineup.starters.size() ? &lineup.starters[i] : nullptr;
    };
    plan.width(175.0f).slider_int(std::string(pick(kTacticsBoardText.player_ovr, tr)), static_cast<int>(sel.overall),
                                  45, 99, [selected](int overall) {
                                      if (auto* s = selected()) s->overall = static_cast<std::uint32_t>(overall);
                                  });
    for (const std::string_view role : kTacticsBoardRoles)
        plan.same_line().small_button(std::string(role), [selected, role] {
            // Changes the role alone; the player keeps his place, while his marker colour and V3
            // role follow from the new value.
            if (auto* s = selected()) s->role = std::string(role);
        }, sel.role == role ? std::optional(kCurrentRoleColour) : std::nullopt);
    for (std::size_t i = 0; i < std::size(kTacticsSliders); ++i) {
        if (i % 2 == 1) plan.same_line();
        plan.width(175.0f).slider_int(std::string(pick(*kTacticsSliders[i].label, tr)), lab.tactics.*kTacticsSliders[i].field,
                                      10, 95);
    }

    page.action(
        std::string(pick(kTacticsBoardText.apply, tr)),
        [&ctx, lab, tr] {
            ctx.report_through([&](lab::LabStatus& status) {
                // The returned text is not needed here, as the same message is in the status,
                // which is then also shown as a toast.
                apply_tactics_board_shape(lab, ctx.stage, status, tr);
                ctx.toast_status(status);
            });
        },
        kTacticsBoardApplyColour);
    page.action(
        std::string(pick(kTacticsBoardText.push, tr)),
        [&ctx, lab, tr] {
            ctx.report_through([&](lab::LabStatus& status) { push_tactics_board(lab, ctx.link, status, tr); });
        },
        kTacticsBoardPushColour);
    page.action(std::string(pick(kTacticsBoardText.reset, tr)), [&ctx, lab, tr] {
        ctx.report_through([&](lab::LabStatus& status) { reset_tactics_board(lab, status, tr); });
    });
}

}  // namespace quor::editor
