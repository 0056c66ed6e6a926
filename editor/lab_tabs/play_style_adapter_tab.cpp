/*
 * Drives an editor page that tries play styles and formations on an adapter director and sends the
 * result on to the scene or a live game. The page is built from the director and the tab state,
 * and its buttons carry closures that change the director, copy the result into the workspace
 * record and write a status message. The payload and the route are made from that record, not from
 * the director, so a director change has to be followed by the copy before either is built. The
 * tab's focus index ties the pieces together: it picks the player shown, edited and copied.
 */
#include "editor/lab_tabs/play_style_adapter_tab.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/play_style_adapter_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/tactics/appearance_colours.h"
#include "jov/rules/tactics/play_style_adapter_director.h"
#include "jov/rules/tactics/play_style_adapter_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/play_style_adapter_route.h"

namespace quor::editor {
namespace {

using jov::PlayerPlayStyleAdapterDirector;
using jov::SquadAdapterPlayer;
using lab::LabText;
using lab::pick;
// A reference to the shared row table, not a copy. The payload and the route both walk these rows,
// so a row changed there reaches both.
constexpr const auto& kPlayStyleAdapterFields = jov::kPlayStyleAdapterRecordFields;

/// One column of the lineup table: its header in both languages, a fixed width, or (width 0) a stretch weight.
struct LineupColumn {
    LabText header;
    float width = 0.0f;
    float weight = 0.0f;
};
// The order must match the cells pushed in playstyle_adapter_page: slot role, name, position,
// cost. Only the player column has a weight, so it stretches while the other three keep their
// fixed widths.
constexpr LineupColumn kLineupColumns[] = {
    {{"Slot", ""}, 44.0f, 0.0f},
    {{"Player", "Oyuncu"}, 0.0f, 1.0f},
    {{"Pos", ""}, 42.0f, 0.0f},
    {{"Cost", ""}, 38.0f, 0.0f},
};

constexpr lab::LabColour kPlayStyleAdapterSummaryColour{0.98f, 0.82f, 0.36f, 1.0f};
constexpr lab::LabColour kFormationHighlight{0.16f, 0.56f, 0.86f, 1.0f};
constexpr float kPlayStyleAdapterComboWidth = 220.0f;
constexpr float kStylesHeight = 130.0f;
constexpr float kLineupHeight = 118.0f;

constexpr struct {
    LabText header{"JOV 2027 30 PlayStyles, 10 PlayingStyles, Affinity Adapter & Appearance Atlas (Sub-Tab 32)",
                   "JOV 2027 30 PlayStyle, 10 Oyun Stili, Mevki-Yakınlık Adaptörü & Görünüm Atlası (Alt Sekme 32)"};
    // Both languages must keep the same conversions in the same order, because
    // playstyle_adapter_summary passes one argument list to either: text, int, text, text, int,
    // then two doubles. The space after each \xB7 also ends the hex escape; a digit or a letter
    // from A to F there would be read as part of it.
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
    // Six values, filled in this order by playstyle_profile_line. There is one text for both
    // languages.
    const char* profile = "Shot %.2f \xC2\xB7 Pass %.2f \xC2\xB7 Vision %.2f \xC2\xB7 Drib %.2f \xC2\xB7 Def %.2f "
                          "\xC2\xB7 Pace %.2f";
    LabText section2{"2) Greedy Affinity Assignment & Appearance Atlas",
                     "2) Açgözlü Mevki-Yakınlık Tablosu & Görünüm Atlası"};
    LabText skin{"Skin RGB", "Ten Rengi"};
    const char* skin_line = "Tier %d/4 \xC2\xB7 Hair:%s";
    LabText kit{"Kit WCAG", "Forma WCAG"};
    // The width of six with zero padding keeps leading zeros: 0x00007F prints as #00007F, and
    // black as #000000.
    const char* kit_line = "Text: #%06X";
    LabText open{"Open Squad Screen", "Kadro Ekranında Aç"};
} kPlayStyleAdapterText;

/// A message with no version of its own in either language (a name, a key and its value).
void play_style_adapter_report(PlayStyleAdapterTabState& tab, bool ok, const std::string& message) {
    lab::set_status_same_in_both(tab.status, lab::StampPlace::Front, ok, message);
}

// Takes a function of the language instead of a finished text, so the message can be made in
// either language. The language given last is the one the page is using.
void play_style_adapter_report(PlayStyleAdapterTabState& tab, bool ok, const lab::LabMessage& message, Language lang) {
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, ok, message, lang);
}

// The bracket opened at the end of the staged texts is closed by staged_suffix, so these have to
// be changed together.
constexpr lab::ColumnReports kPlayStyleAdapterReports{
    .staged = {"Applied affinity squad & PlayStyle aura in 3D (",
               "Adaptör dizilişi & PlayStyle yıldız aurası 3B sahaya işlendi ("},
    .synced = {"Synced PlayStyle & Adapter to live QuorJOV",
               "PlayStyle & Adaptör ayarları canlı QuorJOV'ye gönderildi"},
    .opened = {"Opened squad screen: ", "Kadro ekranı açıldı: "},
    .staged_suffix = " HomePlayer)",
};

/// One channel of 0..1 (held, not a number as 0) as 0..255.
std::uint32_t channel_byte(float value) {
    // The test for not a number comes first because std::clamp would hand such a value back
    // unchanged, and converting it to an integer is undefined. The conversion below cuts the
    // fraction: 0.5 gives 127.5 and so 127, and only 1.0 reaches 255.
    const float held = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    return static_cast<std::uint32_t>(held * 255.0f);
}

/// The player combo's row text: name (position · overall).
std::string player_label(const SquadAdapterPlayer& p) {
    return p.display_name + " (" + p.position + " \xC2\xB7 " + std::to_string(p.overall) + ")";
}

}  // namespace

// The steps hold references to lab and tab, so they must not outlive either. The callers here
// build them inside the call that uses them.
lab::ColumnLabSteps playstyle_adapter_steps(const PlayStyleAdapterLab& lab, const PlayStyleAdapterTabState& tab) {
    lab::ColumnLabSteps s;
    // The focus is read when the copy runs, not when the steps are made, so a player chosen in
    // between is the one copied.
    s.copy = [&lab, &tab] { copy_playstyle_adapter(lab, tab.focus); };
    s.stage = [&lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Payload and route read the record, so they show the director's present state only once the
    // copy step has run.
    s.payload = [&lab] { return playstyle_adapter_payload(lab.record); };
    s.route = [&lab] { return jov::build_adapter_route(jov::group_form(kPlayStyleAdapterFields, lab.record)); };
    s.command = "apply_playstyle_adapter";
    s.reports = &kPlayStyleAdapterReports;
    return s;
}

// The correction is written to the tab, so later uses of tab.focus agree with the player returned.
// With a squad of 11, focus 11 becomes 0 and focus 10 stays. An empty squad also resets the focus
// to 0.
const SquadAdapterPlayer* focus_adapter_player(const PlayerPlayStyleAdapterDirector& d, PlayStyleAdapterTabState& tab) {
    if (tab.focus >= d.squad.size()) tab.focus = 0;
    return d.squad.empty() ? nullptr : &d.squad[tab.focus];
}

// The same figures serve whichever player is focused, so the profile line compares styles and not
// players: two players with the same styles get the same line.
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

PlayStyleFocusView evaluate_playstyle_focus(const SquadAdapterPlayer& player) {
    PlayStyleFocusView v;
    v.profile = jov::apply_playing_style_bonus(
        jov::apply_playstyles_to_profile(sample_attribute_profile(), player.play_styles, 1.0), player.playing_style);
    // Curl and dead ball come from the play styles alone; changing the playing style moves the
    // profile but not these two.
    const auto [curl, dead_ball] = jov::compute_playstyle_field_bonus(player.play_styles, 1.0);
    v.curl_bonus = curl;
    v.dead_ball_bonus = dead_ball;
    return v;
}

std::string playstyle_adapter_summary(const PlayerPlayStyleAdapterDirector& d, const SquadAdapterPlayer& p,
                                      const PlayStyleFocusView& v, Language lang) {
    // The picked text is put in a std::string to get a terminated C string; that temporary lives
    // until the whole call has finished.
    return lab::format_text(std::string(pick(kPlayStyleAdapterText.summary, lang)).c_str(), d.formation.c_str(),
                            d.total_affinity_cost(), p.display_name.c_str(), p.position.c_str(), p.overall,
                            v.curl_bonus, v.dead_ball_bonus);
}

// Pass is the short pass, Def the defensive positioning and Pace the velocity. Without any style
// effect the sample would read 0.74, 0.76, 0.74, 0.75, 0.68 and 0.76.
std::string playstyle_profile_line(const jov::PlayerAttrProfile& p) {
    return lab::format_text(kPlayStyleAdapterText.profile, p.technical_shot, p.technical_shortpass, p.mental_vision,
                            p.technical_dribble, p.mental_defensivepositioning, p.physical_velocity);
}

std::uint32_t pack_colour_rgb(const std::array<float, 3>& rgb) {
    // Red takes bits 16 to 23, green 8 to 15 and blue 0 to 7. The colour {1.0, 0.5, 0.0} becomes
    // 0xFF7F00. The channels cannot overlap because channel_byte never exceeds 255.
    return channel_byte(rgb[0]) << 16 | channel_byte(rgb[1]) << 8 | channel_byte(rgb[2]);
}

// Tier and hair are both looked up from the same packed skin colour, so the hair shown is the one
// nearest to the skin and changes with it.
std::string skin_atlas_line(const std::array<float, 3>& skin) {
    const std::uint32_t packed = pack_colour_rgb(skin);
    return lab::format_text(kPlayStyleAdapterText.skin_line, jov::engine_skin_color_tier(packed),
                            jov::nearest_engine_hair_color(packed));
}

std::string kit_text_line(const std::array<float, 3>& kit) {
    return lab::format_text(kPlayStyleAdapterText.kit_line, jov::resolved_kit_text_wcag_rgb(pack_colour_rgb(kit)));
}

// The order is a contract with choose_adapter_playing_style, which turns a row back into a style
// by taking one off. Sorting or filtering the items here would set the wrong style.
std::vector<std::string> playing_style_items(Language lang) {
    std::vector<std::string> items{std::string(pick(kPlayStyleAdapterText.none, lang))};
    for (const jov::PlayingStyleDef& style : jov::all_playing_styles())
        items.emplace_back(is_turkish(lang) ? style.label_tr : style.name);
    return items;
}

std::string playing_style_preview(const SquadAdapterPlayer& player, Language lang) {
    return player.playing_style.empty() ? std::string(pick(kPlayStyleAdapterText.none, lang)) : player.playing_style;
}

std::string play_style_box_label(const jov::PlayStyleDef& style, Language lang) {
    return std::string(is_turkish(lang) ? style.label_tr : style.name) + " [" + style.category + "]";
}

void copy_playstyle_adapter(const PlayStyleAdapterLab& lab, std::size_t focus) {
    const PlayerPlayStyleAdapterDirector& d = lab.director;
    static const SquadAdapterPlayer kNobody;
    // A focus past the squad falls back to an empty player, so the record gets the "none" values
    // and a count of 0 and does not keep the previous player's styles.
    const SquadAdapterPlayer& p = focus < d.squad.size() ? d.squad[focus] : kNobody;
    jov::PlayStyleAdapterRecord& r = lab.record;
    // The capture runs before the focus fields are written, so the values set below are the ones
    // that stay.
    jov::capture_play_style_adapter_record(d, r);
    r.focus_playing_style = p.playing_style.empty() ? std::string(jov::kNoFocusPlayingStyle) : p.playing_style;
    // Only the first play style is named in the record; the count below covers the whole list. A
    // player with three styles gives the first one's id and 3.
    r.focus_play_style = p.play_styles.empty() ? std::string(jov::kNoFocusPlayStyle) : p.play_styles.front();
    r.active_play_style_count = static_cast<int>(p.play_styles.size());
    r.preserve_squad_order = false;
}

std::string playstyle_adapter_payload(const jov::PlayStyleAdapterRecord& record) {
    return lab::rows_payload(kPlayStyleAdapterFields, record);
}

void press_adapter_formation(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, std::size_t row,
                             Language lang) {
    if (row >= std::size(kAdapterFormations)) return;
    // The formation is set before the copy, which reads the formation and its cost from the
    // director.
    lab.director.set_formation(kAdapterFormations[row]);
    copy_playstyle_adapter(lab, tab.focus);
    play_style_adapter_report(
        tab, true,
        [&](Language l) -> std::string {
            return std::string(pick(kPlayStyleAdapterText.formation, l)) + std::string(kAdapterFormations[row]);
        },
        lang);
}

std::size_t apply_adapter_squad(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab,
                                lab::LabStageTarget& target, Language lang) {
    return lab::stage_column_lab(playstyle_adapter_steps(lab, tab), tab.status, target, lang);
}

void choose_adapter_player(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, std::size_t row) {
    if (row >= lab.director.squad.size()) return;
    tab.focus = row;
    copy_playstyle_adapter(lab, tab.focus);
}

void choose_adapter_playing_style(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, std::size_t row,
                                  Language lang) {
    const auto styles = jov::all_playing_styles();
    // The test is > and not >= because row 0 is "(None)": with ten styles, rows 0 to 10 are valid
    // and row 10 is styles[9].
    if (row > styles.size()) return;
    // Clearing takes its own path because row - 1 would wrap around at 0. It copies the record but
    // leaves the status message as it was.
    if (row == 0) {
        lab.director.set_player_playing_style(tab.focus, "");
        copy_playstyle_adapter(lab, tab.focus);
        return;
    }
    const std::string id = styles[row - 1].name;
    lab.director.set_player_playing_style(tab.focus, id);
    copy_playstyle_adapter(lab, tab.focus);
    play_style_adapter_report(
        tab, true, [&](Language l) -> std::string { return std::string(pick(kPlayStyleAdapterText.assigned, l)) + id; },
        lang);
}

void toggle_adapter_play_style(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab, std::size_t row) {
    const auto styles = jov::all_play_styles();
    if (row >= styles.size()) return;
    const std::string id = styles[row].name;
    lab.director.toggle_player_playstyle(tab.focus, id);
    copy_playstyle_adapter(lab, tab.focus);
    // One branch is a temporary, so the expression yields a new vector: held is a copy taken after
    // the toggle, kept alive by the const reference. Reading the list back makes the message tell
    // what the player holds now, not what the click was expected to do.
    const auto& held = tab.focus < lab.director.squad.size() ? lab.director.squad[tab.focus].play_styles
                                                             : std::vector<std::string>{};
    const bool on = std::find(held.begin(), held.end(), id) != held.end();
    play_style_adapter_report(tab, true, id + (on ? " +ON" : " -OFF"));
}

// Building the page neither changes the director nor copies to the record; that happens in the
// closures. They capture lab by value because the caller may pass a temporary, which copies just
// its two references. The tab, the director and the record must therefore outlive the page.
lab::LabPage playstyle_adapter_page(const PlayStyleAdapterLab& lab, PlayStyleAdapterTabState& tab,
                                    const lab::LabLiveLink& link, const lab::LabStageTarget& target, Language tr) {
    const PlayerPlayStyleAdapterDirector& d = lab.director;
    // Runs first because it may correct tab.focus, which the player combo below uses as its chosen
    // row. For an empty squad the rest of the page is drawn from an empty player.
    const SquadAdapterPlayer* focused = focus_adapter_player(d, tab);
    static const SquadAdapterPlayer kNobody;
    const SquadAdapterPlayer& p = focused != nullptr ? *focused : kNobody;
    const PlayStyleFocusView view = evaluate_playstyle_focus(p);

    lab::LabPage page;
    page.header = {std::string(pick(kPlayStyleAdapterText.header, tr)), lab::LineStyle::Coloured,
                   lab::kColumnHeaderColour};
    page.summary.push_back(
        {playstyle_adapter_summary(d, p, view, tr), lab::LineStyle::Coloured, kPlayStyleAdapterSummaryColour});
    page.status = tab.status;
    page.presets.labels.assign(std::begin(kAdapterFormations), std::end(kAdapterFormations));
    const std::size_t current = lab::shown_item(d.formation, kAdapterFormations, std::size(kAdapterFormations));
    // An index at or past the end means the director's formation is not among the buttons, so no
    // current preset is set.
    if (current < std::size(kAdapterFormations)) page.presets.current = current;
    page.presets.pick = [lab, &tab, tr](std::size_t row) { press_adapter_formation(lab, tab, row, tr); };

    lab::PageItems& player =
        page.section(std::string(pick(kPlayStyleAdapterText.section1, tr)), lab::kFirstHeadingColour);
    std::vector<std::string> players;
    for (const SquadAdapterPlayer& member : d.squad) players.push_back(player_label(member));
    // The pull gives the adapter its formation only: the focused player, his playing style and his play styles are
    // not read back.
    player.width(kPlayStyleAdapterComboWidth)
        .combo(std::string(pick(kPlayStyleAdapterText.player, tr)), p.display_name, std::move(players),
               focused != nullptr ? std::optional(tab.focus) : std::nullopt,
               [lab, &tab](std::size_t row) { choose_adapter_player(lab, tab, row); });
    player.mark_not_read_back(tr);
    const auto styles = jov::all_playing_styles();
    // Row 0 stands for no style and catalogue style k for row k + 1. A stored id that the
    // catalogue lacks leaves this empty, while the closed combo still shows the id.
    std::optional<std::size_t> chosen;
    if (p.playing_style.empty()) chosen = 0;
    for (std::size_t k = 0; k < styles.size(); ++k)
        if (p.playing_style == styles[k].name) chosen = k + 1;
    player.width(kPlayStyleAdapterComboWidth)
        .combo(std::string(pick(kPlayStyleAdapterText.playing_style, tr)), playing_style_preview(p, tr),
               playing_style_items(tr), chosen,
               [lab, &tab, tr](std::size_t row) { choose_adapter_playing_style(lab, tab, row, tr); });
    player.mark_not_read_back(tr);
    lab::PageItems& boxes = player.child("PlayStyles30Scroll", kStylesHeight);
    const auto play_styles = jov::all_play_styles();
    for (std::size_t k = 0; k < play_styles.size(); ++k) {
        const bool held = std::find(p.play_styles.begin(), p.play_styles.end(), play_styles[k].name) != p.play_styles.end();
        // The box's new value is ignored: the press flips whatever the director holds at that
        // moment. The index k is captured by value because the loop variable is gone by then.
        boxes.check(play_style_box_label(play_styles[k], tr), held,
                    [lab, &tab, k](bool) { toggle_adapter_play_style(lab, tab, k); });
        boxes.mark_not_read_back(tr);
    }
    player.dim(playstyle_profile_line(view.profile));

    lab::PageItems& lineup =
        page.section(std::string(pick(kPlayStyleAdapterText.section2, tr)), lab::kSecondHeadingColour);
    lab::PageTable table;
    table.id = "AffinityTbl";
    for (const LineupColumn& c : kLineupColumns) table.columns.push_back({std::string(pick(c.header, tr)), c.width, c.weight});
    // The lineup is solved again for each page built, so the table follows a formation change
    // without a stored result to refresh.
    for (const jov::SquadSlotAssignment& a : d.solve_current_lineup())
        table.rows.push_back({{a.slot_role, a.display_name, a.position, std::to_string(a.cost)}, false, {}});
    table.height = kLineupHeight;
    lineup.table(std::move(table));
    lineup.colour(std::string(pick(kPlayStyleAdapterText.skin, tr)), tab.skin);
    lineup.same_line().dim(skin_atlas_line(tab.skin));
    lineup.colour(std::string(pick(kPlayStyleAdapterText.kit, tr)), tab.kit);
    lineup.same_line().dim(kit_text_line(tab.kit));

    // The closure needs a target it can change, since apply_adapter_squad takes a non-const
    // reference. Writing target = target drops the const that a plain capture would keep, and
    // mutable lets the call alter that copy. The caller's target stays untouched.
    page.action(std::string(pick(kPlayStyleAdapterText.squad, tr)),
                [lab, &tab, target = target, tr]() mutable { apply_adapter_squad(lab, tab, target, tr); });
    page.action(std::string(pick(lab::kSyncLabel, tr)), [lab, &tab, link, tr] {
        lab::sync_column_lab(playstyle_adapter_steps(lab, tab), tab.status, link, tr);
    });
    page.action(std::string(pick(kPlayStyleAdapterText.open, tr)), [lab, &tab, link, tr] {
        lab::open_column_lab(playstyle_adapter_steps(lab, tab), tab.status, link, tr);
    });
    return page;
}

void labs::PlayStyleAdapterModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // The parts are bound anew on each call: the director and the tab belong to the module, the
    // record to the workspace in the context. The page passed in is replaced whole.
    page = playstyle_adapter_page(PlayStyleAdapterLab{director, ctx.workspace.play_style_adapter}, tab,
                                  ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
