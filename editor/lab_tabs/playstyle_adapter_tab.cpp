/*
 * Draws the play style tab directly on each pass and applies presses as it goes, instead of
 * returning a page. The focused player's index, the swatch colours and the status live in one
 * static tab state. Functions that change the director or the focus then call
 * copy_playstyle_adapter, which rewrites the snapshot from which the payload and the route are
 * built. The page works on a copy of the focused player taken at its start, so a press in the
 * middle of a draw does not alter the widgets still to come.
 */
#include "editor/lab_tabs/playstyle_adapter_tab.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/labs/playstyle_adapter_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/tactics/appearance_colours.h"
#include "jov/rules/tactics/play_style_adapter_director.h"
#include "jov/workspace_groups/career_club_groups.h"

namespace quor::editor {
namespace {

using jov::PlayerPlayStyleAdapterDirector;
using jov::SquadAdapterPlayer;
using lab::LabText;
using lab::pick;
using Snapshot = jov::PlayStyleAdapterWorkspaceSnapshot;

// Pairs each key that is sent with the snapshot member that feeds it. A new value needs a row here
// and an assignment in copy_playstyle_adapter, or it goes out as the snapshot last held it.
constexpr lab::PayloadKey<Snapshot> kPayload[] = {
    {"formation", &Snapshot::formation},
    {"focusPlayingStyle", &Snapshot::focus_playing_style},
    {"focusPlayStyle", &Snapshot::focus_play_style},
    {"activePlayStyleCount", &Snapshot::active_play_style_count},
    {"totalAffinityCost", &Snapshot::total_affinity_cost},
    {"preserveSquadOrder", &Snapshot::preserve_squad_order},
};

/// Sent while the focused player has no playing style / no play style.
constexpr std::string_view kNoPlayingStyle = "Creative Playmaker";
// With no play style held, the count is still sent as 0, which tells this substitute from the same
// name really held, where the count is at least 1.
constexpr std::string_view kNoPlayStyle = "Dead Ball";

// In the order of the four cells that draw_lineup_section builds for each row; a column added or
// moved here has to be matched there.
constexpr lab::ui::TableColumn kLineupColumns[] = {
    {{"Slot", ""}, 44.0f, 0.0f},
    {{"Player", "Oyuncu"}, 0.0f, 1.0f},
    {{"Pos", ""}, 42.0f, 0.0f},
    {{"Cost", ""}, 38.0f, 0.0f},
};

constexpr lab::LabColour kSummaryColour{0.98f, 0.82f, 0.36f, 1.0f};
constexpr lab::LabColour kFormationHighlight{0.16f, 0.56f, 0.86f, 1.0f};
constexpr float kComboWidth = 220.0f;
constexpr float kStylesHeight = 130.0f;
constexpr float kLineupHeight = 118.0f;

// The summary is a separate format in each language but gets one argument list, so both must keep
// the same conversions in the same order: %s %d %s %s %d %.2f %.2f. A translation that moves the
// cost in front of the formation would read a string as an int.
constexpr struct {
    LabText header{"JOV 2027 30 PlayStyles, 10 PlayingStyles, Affinity Adapter & Appearance Atlas (Sub-Tab 32)",
                   "JOV 2027 30 PlayStyle, 10 Oyun Stili, Mevki-Yakınlık Adaptörü & Görünüm Atlası (Alt Sekme 32)"};
    LabText summary{"Formation: %s \xC2\xB7 Affinity Cost: %d \xC2\xB7 %s (%s OVR %d) \xC2\xB7 Curl +%.2f / DeadBall "
                    "+%.2f",
                    "Diziliş: %s \xC2\xB7 Toplam Yakınlık Maliyeti: %d \xC2\xB7 %s (%s OVR %d) \xC2\xB7 Falso +%.2f / "
                    "Duran Top +%.2f"};
    LabText formation{"Updated adapter formation (3-CB preserved): ", "Adaptör dizilişi güncellendi (3-CB korumalı): "};
    LabText squad{"Apply Adapter Squad to 3D", "3B Stadyum Kadrosuna Uygula"};
    LabText section1{"1) Player PlayStyles (30) & PlayingStyle (10)", "1) Oyuncu PlayStyles (30) & Oyun Stili (10)"};
    LabText player{"Player", "Oyuncu"};
    LabText playing_style{"PlayingStyle (10)", "Oyun Stili (10)"};
    LabText none{"(None)", "(Yok)"};
    LabText assigned{"Assigned PlayingStyle: ", "Oyun stili atandı: "};
    const char* profile = "Shot %.2f \xC2\xB7 Pass %.2f \xC2\xB7 Vision %.2f \xC2\xB7 Drib %.2f \xC2\xB7 Def %.2f "
                          "\xC2\xB7 Pace %.2f";
    LabText section2{"2) Greedy Affinity Assignment & Appearance Atlas",
                     "2) Açgözlü Mevki-Yakınlık Tablosu & Görünüm Atlası"};
    LabText skin{"Skin RGB", "Ten Rengi"};
    const char* skin_line = "Tier %d/4 \xC2\xB7 Hair:%s";
    LabText kit{"Kit WCAG", "Forma WCAG"};
    const char* kit_line = "Text: #%06X";
    LabText open{"Open Squad Screen", "Kadro Ekranında Aç"};
} kText;

// Gives the tab's own messages the column frame's stamp. The callers in this file pass true, since
// each has already returned when its row is out of range.
void report(PlayStyleAdapterTabState& tab, bool ok, const std::string& message) {
    lab::set_status(tab.status, lab::kColumnFrame.stamp, ok, message);
}

// Named members only: the ones left out keep their defaults. The staged text opens a bracket that
// staged_suffix closes, so the two have to be changed together.
constexpr lab::ColumnReports kReports{
    .staged = {"Applied affinity squad & PlayStyle aura in 3D (",
               "Adaptör dizilişi & PlayStyle yıldız aurası 3B sahaya işlendi ("},
    .synced = {"Synced PlayStyle & Adapter to live QuorJOV",
               "PlayStyle & Adaptör ayarları canlı QuorJOV'ye gönderildi"},
    .opened = {"Opened squad screen: ", "Kadro ekranı açıldı: "},
    .staged_suffix = " HomePlayer)",
};

/// One channel of 0..1 (held, not a number as 0) as 0..255.
std::uint32_t channel_byte(float value) {
    // Not-a-number is caught first because its comparisons are false, so std::clamp would hand it
    // back unchanged, and converting it to an integer is undefined.
    const float held = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    // The conversion drops the fraction: 0.5 gives 127.5 and so 127, and only a full 1.0 reaches
    // 255.
    return static_cast<std::uint32_t>(held * 255.0f);
}

/// The player combo's row text: name (position · overall).
std::string player_label(const SquadAdapterPlayer& p) {
    return p.display_name + " (" + p.position + " \xC2\xB7 " + std::to_string(p.overall) + ")";
}

}  // namespace

// The callbacks refer to the caller's lab and tab, unlike steps that keep copies, so they must be
// run while both still exist. The callers here build the steps for a single press and use them at
// once. No presets are set; the formation buttons have their own function.
lab::ColumnLabSteps playstyle_adapter_steps(const PlayStyleAdapterLab& lab, const PlayStyleAdapterTabState& tab) {
    lab::ColumnLabSteps s;
    // The focus is read when the step runs, so a player chosen after the steps were built is the
    // one copied.
    s.copy = [&lab, &tab] { copy_playstyle_adapter(lab, tab.focus); };
    s.stage = [&lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [&lab] { return playstyle_adapter_payload(lab.snapshot); };
    s.route = [&lab] { return lab.snapshot.build_adapter_route(); };
    s.command = "apply_playstyle_adapter";
    s.reports = &kReports;
    return s;
}

// One state for the whole program, made on the first call and kept until exit. This is what
// carries the focus, colours and status from one draw to the next.
PlayStyleAdapterTabState& playstyle_adapter_tab_state() {
    static PlayStyleAdapterTabState state;
    return state;
}

// Repairs the focus before it is used: index 10 in a squad of 5 goes back to 0. An empty squad
// also leaves it at 0 and gives null, which the caller has to handle. The pointer leads into the
// squad itself and is good only until the squad changes.
const SquadAdapterPlayer* focus_adapter_player(const PlayerPlayStyleAdapterDirector& d, PlayStyleAdapterTabState& tab) {
    if (tab.focus >= d.squad.size()) tab.focus = 0;
    return d.squad.empty() ? nullptr : &d.squad[tab.focus];
}

// A fixed base, with values between 0.62 and 0.77, on which the styles are applied. The profile
// line therefore shows what the styles do, not the focused player's own ability.
jov::PlayerAttrProfile sample_attribute_profile() {
    jov::PlayerAttrProfile p;
    p.physical_shotpower = 0.72;
    p.physical_agility = 0.74;
    p.physical_balance = 0.72;
    p.physical_acceleration = 0.76;
    p.physical_velocity = 0.76;
    p.physical_stamina = 0.75;
    p.physical_reaction = 0.74;
    p.technical_shot = 0.74;
    p.technical_volley = 0.68;
    p.technical_highpass = 0.72;
    p.technical_shortpass = 0.76;
    p.technical_dribble = 0.75;
    p.technical_ballcontrol = 0.77;
    p.technical_standingtackle = 0.66;
    p.technical_slidingtackle = 0.62;
    p.technical_header = 0.68;
    p.mental_vision = 0.74;
    p.mental_calmness = 0.73;
    p.mental_workrate = 0.74;
    p.mental_defensivepositioning = 0.68;
    p.mental_offensivepositioning = 0.74;
    return p;
}

// The play styles are applied to the sample first and the playing style's bonus is put on top of
// that result. Ratings and position do not enter, so two players with the same styles get the same
// view.
PlayStyleFocusView evaluate_playstyle_focus(const SquadAdapterPlayer& player) {
    PlayStyleFocusView v;
    v.profile = jov::apply_playing_style_bonus(
        jov::apply_playstyles_to_profile(sample_attribute_profile(), player.play_styles, 1.0), player.playing_style);
    // Bound by position, curl first and dead ball second; swapping the names would swap the two
    // figures in the summary.
    const auto [curl, dead_ball] = jov::compute_playstyle_field_bonus(player.play_styles, 1.0);
    v.curl_bonus = curl;
    v.dead_ball_bonus = dead_ball;
    return v;
}

std::string playstyle_adapter_summary(const PlayerPlayStyleAdapterDirector& d, const SquadAdapterPlayer& p,
                                      const PlayStyleFocusView& v, Language lang) {
    // The text is put into a std::string to get a null-terminated format. That temporary lives
    // until the whole expression ends, which covers the format call.
    return lab::format_text(std::string(pick(kText.summary, lang)).c_str(), d.formation.c_str(),
                            d.total_affinity_cost(), p.display_name.c_str(), p.position.c_str(), p.overall,
                            v.curl_bonus, v.dead_ball_bonus);
}

// Each label shows a single attribute: Pass is the short pass, Def the defensive positioning, Pace
// the velocity. A style that alters only the high pass leaves this line unchanged.
std::string playstyle_profile_line(const jov::PlayerAttrProfile& p) {
    return lab::format_text(kText.profile, p.technical_shot, p.technical_shortpass, p.mental_vision,
                            p.technical_dribble, p.mental_defensivepositioning, p.physical_velocity);
}

// Red goes into bits 16 to 23, green into 8 to 15 and blue into 0 to 7: {1.0, 0.5, 0.0} gives 255,
// 127, 0 and so 0xFF7F00. Shifts bind tighter than |, so no brackets are needed.
std::uint32_t pack_colour_rgb(const std::array<float, 3>& rgb) {
    return channel_byte(rgb[0]) << 16 | channel_byte(rgb[1]) << 8 | channel_byte(rgb[2]);
}

std::string skin_atlas_line(const std::array<float, 3>& skin) {
    const std::uint32_t packed = pack_colour_rgb(skin);
    return lab::format_text(kText.skin_line, jov::engine_skin_color_tier(packed), jov::nearest_engine_hair_color(packed));
}

// The format pads to six digits, so a colour without red keeps its leading zeros, as in #00FF00.
std::string kit_text_line(const std::array<float, 3>& kit) {
    return lab::format_text(kText.kit_line, jov::resolved_kit_text_wcag_rgb(pack_colour_rgb(kit)));
}

// "(None)" takes row 0, which puts style k on row k + 1. choose_adapter_playing_style and the
// combo in draw_player_section count on this shift.
std::vector<std::string> playing_style_items(Language lang) {
    std::vector<std::string> items{std::string(pick(kText.none, lang))};
    for (const jov::PlayingStyleDef& style : jov::all_playing_styles())
        items.emplace_back(is_turkish(lang) ? style.label_tr : style.name);
    return items;
}

// Shows the name as stored, so a style that is not in the list can still be read.
std::string playing_style_preview(const SquadAdapterPlayer& player, Language lang) {
    return player.playing_style.empty() ? std::string(pick(kText.none, lang)) : player.playing_style;
}

std::string play_style_box_label(const jov::PlayStyleDef& style, Language lang) {
    return std::string(is_turkish(lang) ? style.label_tr : style.name) + " [" + style.category + "]";
}

void copy_playstyle_adapter(const PlayStyleAdapterLab& lab, std::size_t focus) {
    const PlayerPlayStyleAdapterDirector& d = lab.director;
    static const SquadAdapterPlayer kNobody;
    // An index past the squad, or an empty squad, falls back to a default player instead of
    // reading out of bounds. Both choices are const objects that outlast the function's use of
    // them, so p refers to one without copying it.
    const SquadAdapterPlayer& p = focus < d.squad.size() ? d.squad[focus] : kNobody;
    Snapshot& s = lab.snapshot;
    s.formation = d.formation;
    s.focus_playing_style = p.playing_style.empty() ? std::string(kNoPlayingStyle) : p.playing_style;
    s.focus_play_style = p.play_styles.empty() ? std::string(kNoPlayStyle) : p.play_styles.front();
    s.active_play_style_count = static_cast<int>(p.play_styles.size());
    // The cost is asked of the director at copy time, so this has to run after a change of
    // formation for the two to belong together.
    s.total_affinity_cost = d.total_affinity_cost();
    // Written on every copy, so a true set in the snapshot elsewhere does not last beyond the next
    // one.
    s.preserve_squad_order = false;
}

std::string playstyle_adapter_payload(const Snapshot& snapshot) {
    return lab::snapshot_payload<Snapshot>(kPayload, snapshot);
}

void press_adapter_formation(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, std::size_t row,
                             Language lang) {
    // Checked before the row is used as an index; a bad row leaves director, snapshot and status
    // alone.
    if (row >= kAdapterFormations.size()) return;
    lab.director.set_formation(kAdapterFormations[row]);
    copy_playstyle_adapter(lab, tab.focus);
    report(tab, true, std::string(pick(kText.formation, lang)) + std::string(kAdapterFormations[row]));
}

std::size_t apply_adapter_squad(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab,
                                lab::LabStageTarget& target, Language lang) {
    return lab::stage_column_lab(playstyle_adapter_steps(lab, tab), tab.status, target, lang);
}

// Moving the focus changes nothing in the director, but the snapshot describes the focused player,
// so it is copied again. No message is written.
void choose_adapter_player(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, std::size_t row) {
    if (row >= lab.director.squad.size()) return;
    tab.focus = row;
    copy_playstyle_adapter(lab, tab.focus);
}

void choose_adapter_playing_style(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, std::size_t row,
                                  Language lang) {
    const auto styles = jov::all_playing_styles();
    // Uses > and not >= because "(None)" adds a row: with ten styles, rows 0 to 10 are valid and
    // 11 is refused.
    if (row > styles.size()) return;
    // Clearing the style is copied like any other choice but returns early, so the status keeps
    // its former message.
    if (row == 0) {
        lab.director.set_player_playing_style(tab.focus, "");
        copy_playstyle_adapter(lab, tab.focus);
        return;
    }
    // Takes away the shift made by the "(None)" row: row 3 is styles[2].
    const std::string id = styles[row - 1].name;
    lab.director.set_player_playing_style(tab.focus, id);
    copy_playstyle_adapter(lab, tab.focus);
    report(tab, true, std::string(pick(kText.assigned, lang)) + id);
}

void toggle_adapter_play_style(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, std::size_t row) {
    const auto styles = jov::all_play_styles();
    if (row >= styles.size()) return;
    const std::string id = styles[row].name;
    lab.director.toggle_player_playstyle(tab.focus, id);
    copy_playstyle_adapter(lab, tab.focus);
    // Read after the toggle, so the message tells what the director now holds and not what was
    // asked for. A focus outside the squad gives an empty list and so "-OFF". The result is a
    // temporary copy that the const reference keeps alive to the end of the function.
    const auto& held = tab.focus < lab.director.squad.size() ? lab.director.squad[tab.focus].play_styles
                                                             : std::vector<std::string>{};
    const bool on = std::find(held.begin(), held.end(), id) != held.end();
    report(tab, true, id + (on ? " +ON" : " -OFF"));
}

namespace {

/// The first column's player and playing style combos, the play style boxes and the profile line.
void draw_player_section(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, const SquadAdapterPlayer& p,
                         const PlayStyleFocusView& view, Language tr) {
    const PlayerPlayStyleAdapterDirector& d = lab.director;
    std::vector<std::string> players;
    for (const SquadAdapterPlayer& member : d.squad) players.push_back(player_label(member));
    // The combo writes to this local; the tab's own focus changes only through
    // choose_adapter_player, which checks the row and copies the snapshot.
    std::size_t focus = tab.focus;
    lab::ui::item_width(kComboWidth);
    if (lab::ui::combo(pick(kText.player, tr), p.display_name, players, focus)) choose_adapter_player(lab, tab, focus);

    const auto styles = jov::all_playing_styles();
    const std::vector<std::string> items = playing_style_items(tr);
    // Begins at 0 for no style, otherwise one past the last item, an index that marks no row if
    // the stored name is not found. The loop replaces it on a match: the third style, k = 2, gives
    // 3.
    std::size_t chosen = p.playing_style.empty() ? 0 : items.size();
    for (std::size_t k = 0; k < styles.size(); ++k)
        if (p.playing_style == styles[k].name) chosen = k + 1;
    lab::ui::item_width(kComboWidth);
    if (lab::ui::combo(pick(kText.playing_style, tr), playing_style_preview(p, tr), items, chosen))
        choose_adapter_playing_style(lab, tab, chosen, tr);

    lab::ui::begin_child("PlayStyles30Scroll", 0.0f, kStylesHeight);
    const auto play_styles = jov::all_play_styles();
    // Rows are numbered by all_play_styles(), the same list that toggle_adapter_play_style
    // indexes, so k can be passed on as it is.
    for (std::size_t k = 0; k < play_styles.size(); ++k) {
        const jov::PlayStyleDef& def = play_styles[k];
        // Only a local flag for the box. The press sends the row, and the director decides the new
        // state, which the box shows on the next draw.
        bool held = std::find(p.play_styles.begin(), p.play_styles.end(), def.name) != p.play_styles.end();
        if (lab::ui::check_box(play_style_box_label(def, tr), held)) toggle_adapter_play_style(lab, tab, k);
    }
    lab::ui::end_child();
    lab::ui::dim_line(playstyle_profile_line(view.profile));
}

/// The second column's lineup table and appearance atlas.
void draw_lineup_section(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, Language tr) {
    // The rows and end_table stay inside the condition, so a table that did not open is neither
    // filled nor closed, and the lineup is not solved for it.
    if (lab::ui::begin_fixed_table("AffinityTbl", kLineupColumns, tr, kLineupHeight)) {
        // Solved from the live director, so a formation pressed earlier in this same draw already
        // shows here.
        for (const jov::SquadSlotAssignment& a : lab.director.solve_current_lineup()) {
            const std::string cells[] = {a.slot_role, a.display_name, a.position, std::to_string(a.cost)};
            lab::ui::text_row(cells);
        }
        lab::ui::end_table();
    }
    // The swatch edits the tab's colour in place and the line beside it is worked out afterwards,
    // so it follows the edit within one draw. The colours are not copied into the snapshot.
    lab::ui::colour_swatch_edit(pick(kText.skin, tr), tab.skin);
    lab::ui::same_line();
    lab::ui::dim_line(skin_atlas_line(tab.skin));
    lab::ui::colour_swatch_edit(pick(kText.kit, tr), tab.kit);
    lab::ui::same_line();
    lab::ui::dim_line(kit_text_line(tab.kit));
}

}  // namespace

void labs::PlaystyleAdapterModule::page(LabTabContext& ctx) {
    EditorState& s = ctx.state;
    const Language tr = s.language;
    PlayStyleAdapterTabState& tab = playstyle_adapter_tab_state();
    const PlayStyleAdapterLab lab{director, s.features.jov_workspace.play_style_adapter};
    // Comes first because it may reset the focus index, which the sections and the copies below
    // use.
    const SquadAdapterPlayer* focused = focus_adapter_player(lab.director, tab);
    static const SquadAdapterPlayer kNobody;
    const SquadAdapterPlayer player = focused != nullptr ? *focused : kNobody;  // as it stood when the draw began
    const PlayStyleFocusView view = evaluate_playstyle_focus(player);

    // Formatted before the buttons are handled, so after a formation press the summary shows the
    // new one from the next draw on.
    const lab::StatusLine summary[] = {{playstyle_adapter_summary(lab.director, player, view, tr), kSummaryColour}};
    lab::ui::frame_top(lab::kColumnFrame, pick(kText.header, tr), lab::kColumnHeaderColour, summary, tab.status);
    const std::vector<std::string> formations(kAdapterFormations.begin(), kAdapterFormations.end());
    const std::size_t current = lab::shown_item(lab.director.formation, kAdapterFormations, kAdapterFormations.size());
    // A formation that is not among the buttons gives an index past the list, which becomes
    // nullopt so that no button is highlighted.
    const auto pressed = lab::ui::small_button_row(
        formations, current < formations.size() ? std::optional<std::size_t>(current) : std::nullopt,
        kFormationHighlight);
    lab::ui::same_line();
    const bool squad = lab::ui::small_button(pick(kText.squad, tr));
    // Both buttons are drawn before either press is acted on, which keeps the row complete, and
    // the formation is handled ahead of the staging that depends on it.
    if (pressed) press_adapter_formation(lab, tab, *pressed, tr);
    if (squad) {
        lab::LabStageTarget target = lab::studio_stage_target(ctx);
        apply_adapter_squad(lab, tab, target, tr);
    }

    lab::ui::LabSections sections(lab::kColumnFrame.layout, "JovPlayStyleAdapterCols");
    sections.section(pick(kText.section1, tr), lab::kFirstHeadingColour);
    draw_player_section(lab, tab, player, view, tr);
    sections.section(pick(kText.section2, tr), lab::kSecondHeadingColour);
    draw_lineup_section(lab, tab, tr);
    const lab::ui::ColumnBottom bottom = lab::ui::column_bottom(pick(lab::kSyncLabel, tr), pick(kText.open, tr));
    // Handled after both sections, so a style or player chosen in this draw is already in the
    // snapshot. The steps refer to the local lab, which is fine because they are used up within
    // this call.
    if (bottom.sync) lab::sync_column_lab(playstyle_adapter_steps(lab, tab), tab.status, lab::studio_live_link(s), tr);
    if (bottom.open) lab::open_column_lab(playstyle_adapter_steps(lab, tab), tab.status, lab::studio_live_link(s), tr);
    sections.end();
}

}  // namespace quor::editor
