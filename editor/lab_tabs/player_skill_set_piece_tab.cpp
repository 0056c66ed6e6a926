/*
 * Edits four stats and the set-piece routine in the skill director's config and turns one
 * evaluation of the director into the page's text lines. Edits end in lab::copy_config, which
 * brings the group record up to date with the director. The payload and the route read that
 * record, never the director, so a copy has to come between a change and a send.
 * skill_setpiece_steps packs these operations for the column kit, and the module's page method
 * supplies the director, the record and the tab state.
 */
#include "editor/lab_tabs/player_skill_set_piece_tab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/player_skill_set_piece_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/tactics/player_skill_director.h"
#include "jov/rules/tactics/player_skill_set_piece_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/player_skill_set_piece_route.h"

namespace quor::editor {
namespace {

using jov::PlayerSkillSetPieceDirector;
using lab::LabText;
using lab::pick;

// This table serves the stat and routine controls, the range check in change_skill_stats, the
// payload and the route, so a change to a row reaches all of them.
constexpr const auto& kPlayerSkillSetPieceFields = jov::kPlayerSkillSetPieceConfigFields;
// Rows for the values the tab shows but does not edit; they join the config rows in the payload
// and are left out of the route.
constexpr const auto& kPlayerSkillSetPieceShownFields = jov::kPlayerSkillSetPieceShownFields;
constexpr float kPlayerSkillSetPieceControlWidth = 185.0f;

// These three are read by skill_rules_line alone, so changing one alters the printed rule and
// nothing that the director evaluates.
constexpr double kControlRadiusM = 1.4;
constexpr double kPenaltyRunupM = 2.05;
constexpr double kGoalConfirmS = 0.62;

// The formats are matched by position with the arguments of the line functions below. The summary
// prints its ratings with %d and its scale with %.2f, so a member whose type changes between int
// and floating point needs its conversion changed as well.
constexpr struct {
    LabText header{"JOV 2027 25-Stat Skill Profile, PlayStyle+ Intent & Set-Piece Takers (Sub-Tab 39)",
                   "JOV 2027 25-Stat Beceri Profili, PlayStyle+ Niyeti & Duran Top Vurucuları (Alt Sekme 39)"};
    const char* summary = "OVR %d [%s/%s] \xC2\xB7 ATK:%d DRB:%d PAS:%d DEF:%d PHY:%d GK:%d \xC2\xB7 TouchScale:%.2fx";
    LabText stage{"Stage 3D Skill Radar & Takers", "3B Sahada Beceri Radarı & Vurucuları Kur"};
    LabText section1{"1) 25-Stat Curve & Dribble Mastery", "1) 25-Stat & Top Sürme Ustalığı (V30)"};
    const char* mastery = "Mastery %.2f \xC2\xB7 TouchLen %.2fx \xC2\xB7 SprintOpen %.2fx \xC2\xB7 Carry %.2fx";
    const char* abilities = "Auto Top-2 Special Abilities: %s%s%s";
    LabText section2{"2) AI PlayStyle+ Intent & Set-Piece Takers",
                     "2) AI PlayStyle+ Niyeti & Duran Top Öncelik Zinciri"};
    const char* intent = "Intent: DRB %.2f \xC2\xB7 PAS %.2f \xC2\xB7 THR %.2f \xC2\xB7 CRS %.2f \xC2\xB7 FIN %.2f "
                         "\xC2\xB7 LNG %.2f";
    LabText takers{"Taker Priority", "Vurucu Önceliği"};
    const char* rules = "Rules: CtrlR=%.1fm \xC2\xB7 PenRunup=%.2fm \xC2\xB7 GoalConfirm=%.2fs";
    LabText open{"Open Squad & Set-Pieces", "Kadro & Duran Top Ekranını Aç"};
} kPlayerSkillSetPieceText;

constexpr lab::ColumnReports kPlayerSkillSetPieceReports{
    {"Applied player skill archetype: ", "Oyuncu beceri arketipi yüklendi: "},
    {"Staged 6-axis 3D skill radar & 6 set-piece taker beacons (",
     "3B stadyuma 6-eksen beceri radarı & 6 duran top vurucu noktası kuruldu ("},
    {"Synced 25-Stat Skill Profile & Set-Piece Takers to live QuorJOV",
     "25-Stat Beceri & Duran Top vurucuları canlı QuorJOV'ye gönderildi"},
    lab::kSyncFailed,
    {"Opened squad/set-piece screen: ", "Kadro/duran top ekranı açıldı: "},
};

}  // namespace

// The callbacks hold copies of lab, which is itself two references: they act on the live director
// and record, and both must still exist when a step runs.
lab::ColumnLabSteps skill_setpiece_steps(const SkillSetPieceLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    // Brings the config and the shown values over together, so the payload does not mix a new
    // config with old ratings.
    s.copy = [lab] { lab::copy_config(lab.director, lab.record); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return skill_setpiece_payload(lab.record); };
    // The route is built from the record's config part alone, while the payload above takes the
    // whole record.
    s.route = [lab] {
        return jov::build_skill_setpiece_route(jov::group_form(kPlayerSkillSetPieceFields, lab.record.config));
    };
    s.command = "apply_player_skill_setpiece";
    s.reports = &kPlayerSkillSetPieceReports;
    s.presets = kSkillPresetIds;
    return s;
}

// Gathers what the lines need in one go, so the touch-length scale, printed in both the summary
// and the mastery line, is the same number in each.
SkillSetPieceEvaluation evaluate_skill_setpiece(const PlayerSkillSetPieceDirector& d) {
    SkillSetPieceEvaluation e;
    e.radar = d.category_radar();
    e.dribble = d.dribble_profile();
    e.intent = d.ai_intent();
    e.abilities = d.derived_special_abilities();
    e.takers = d.active_routine_takers();
    return e;
}

// The overall rating, role and position are not part of the evaluation and are read from d here,
// so d has to be unchanged since e was made for the line to describe one state.
std::string skill_setpiece_summary(const PlayerSkillSetPieceDirector& d, const SkillSetPieceEvaluation& e) {
    const jov::SkillCategoryRadar& r = e.radar;
    return lab::format_text(kPlayerSkillSetPieceText.summary, d.overall_rating(), d.config.role.c_str(),
                            d.config.primary_position.c_str(), r.attacking, r.dribbling, r.passing, r.defending,
                            r.physicality, r.goalkeeping, e.dribble.touch_length_scale);
}

std::string skill_mastery_line(const jov::PlayerDribbleProfile& p) {
    return lab::format_text(kPlayerSkillSetPieceText.mastery, p.mastery, p.touch_length_scale, p.sprint_open_scale,
                            p.carry_speed_scale);
}

// One format with three %s covers each case: first name, separator, second name. Three abilities
// a, b, c print "a, b"; a single one leaves the last two empty. The size tests also keep [0] and
// [1] from being read when they do not exist.
std::string skill_abilities_line(std::span<const std::string> abilities) {
    return lab::format_text(kPlayerSkillSetPieceText.abilities, abilities.empty() ? "-" : abilities[0].c_str(),
                            abilities.size() >= 2 ? ", " : "", abilities.size() >= 2 ? abilities[1].c_str() : "");
}

std::string skill_intent_line(const jov::PlayStyleIntent6& i) {
    return lab::format_text(kPlayerSkillSetPieceText.intent, i.dribble, i.pass, i.through, i.cross, i.finish,
                            i.long_shot);
}

std::string skill_takers_line(std::span<const std::string> takers, Language lang) {
    std::string joined;
    // The separator goes in front of a name only once joined holds text, so there is none at the
    // start or the end. An empty first name leaves joined empty, and the next one then follows
    // without " > ".
    for (const std::string& taker : takers) joined += (joined.empty() ? "" : " > ") + taker;
    return std::string(pick(kPlayerSkillSetPieceText.takers, lang)) + ": " +
           (joined.empty() ? std::string("-") : joined);
}

// The precision suits the constants: the run-up of 2.05 needs two decimals, the radius of 1.4 only
// one.
std::string skill_rules_line() {
    return lab::format_text(kPlayerSkillSetPieceText.rules, kControlRadiusM, kPenaltyRunupM, kGoalConfirmS);
}

// The shown values come out of the record as the last copy left them; nothing is evaluated here.
std::string skill_setpiece_payload(const jov::PlayerSkillSetPieceGroupRecord& record) {
    return lab::rows_payload(kPlayerSkillSetPieceFields, kPlayerSkillSetPieceShownFields, record);
}

void press_skill_preset(const SkillSetPieceLab& lab, SkillSetPieceTabState& tab, std::size_t row, Language lang) {
    lab::press_column_preset(skill_setpiece_steps(lab), tab.status, row, lang);
}

// The order matters: holding comes first so that the record takes the corrected stats. A stat of
// 120 becomes 99 in the director, and 99 is what gets copied.
void change_skill_stats(const SkillSetPieceLab& lab) {
    jov::hold_fields(kPlayerSkillSetPieceFields, lab.director.config);  // only the four stat rows have a range
    lab::copy_config(lab.director, lab.record);
}

void choose_skill_routine(const SkillSetPieceLab& lab, std::size_t row) {
    // Rejects a row outside the id list before it is used as an index, leaving director and record
    // as they were.
    if (row >= kSkillRoutineIds.size()) return;
    lab.director.config.routine = std::string(kSkillRoutineIds[row]);
    lab::copy_config(lab.director, lab.record);
}

std::size_t stage_skill_setpiece(const SkillSetPieceLab& lab, SkillSetPieceTabState& tab, lab::LabStageTarget& target,
                                 Language lang) {
    return lab::stage_column_lab(skill_setpiece_steps(lab), tab.status, target, lang);
}

lab::LabPage skill_setpiece_page(const SkillSetPieceLab& lab, SkillSetPieceTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language tr) {
    PlayerSkillSetPieceDirector& d = lab.director;
    // Made before any section is added, so the summary and the lines below it share one result.
    const SkillSetPieceEvaluation e = evaluate_skill_setpiece(d);
    lab::LabPage page;
    lab::column_page(page,
                     {std::string(pick(kPlayerSkillSetPieceText.header, tr)), lab::kColumnHeaderColour,
                      skill_setpiece_summary(d, e), std::string(pick(kPlayerSkillSetPieceText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kPlayerSkillSetPieceText.open, tr))},
                     skill_setpiece_steps(lab), tab.status, target, link, tr);
    lab::PageItems& left =
        page.section(std::string(pick(kPlayerSkillSetPieceText.section1, tr)), lab::kFirstHeadingColour);
    // The names select rows of the config table, so they have to match its keys, and their order
    // here is the order of the sliders. Each callback takes lab by value because the page is
    // handed back to the caller and used after this function ends.
    for (const std::string_view name : {"dribblingStat", "tightPossessionStat", "finishingStat", "lowPassStat"})
        left.width(kPlayerSkillSetPieceControlWidth).controls(kPlayerSkillSetPieceFields, d.config, tr, {name}, [lab] {
            change_skill_stats(lab);
        });
    left.line(skill_mastery_line(e.dribble));
    left.dim(skill_abilities_line(e.abilities));
    lab::PageItems& right =
        page.section(std::string(pick(kPlayerSkillSetPieceText.section2, tr)), lab::kSecondHeadingColour);
    right.line(skill_intent_line(e.intent));
    // Copies directly instead of going through change_skill_stats, since the routine row has no
    // range to hold.
    right.width(kPlayerSkillSetPieceControlWidth)
        .controls(kPlayerSkillSetPieceFields, d.config, tr, {"activeRoutine"},
                  [lab] { lab::copy_config(lab.director, lab.record); });
    right.dim(skill_takers_line(e.takers, tr));
    right.dim(skill_rules_line());
    return page;
}

void labs::PlayerSkillSetPieceModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // A local pair of references; the copies inside the page's callbacks rely on the module's
    // director and the workspace record staying alive.
    const SkillSetPieceLab lab{director, ctx.workspace.player_skill_set_piece};
    page = skill_setpiece_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
