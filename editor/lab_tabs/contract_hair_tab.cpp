/*
 * Builds the page of the contract, hair, launch and penalty lab and carries out its buttons.
 * Sliders, check boxes and combos write straight into the director's config, while the workspace
 * snapshot is a second copy that sync_chlp_to_workspace refreshes with bounded numbers. Summaries,
 * staging and audit read the director; the command payload and the route read the snapshot, so
 * sending and opening have to sync before they build their text. Button closures hold references
 * to the director, the snapshot and the tab state, which therefore have to outlive the page.
 */
#include "editor/lab_tabs/contract_hair_tab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/contract_hair_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_director.h"
#include "jov/workspace_groups/menu_hub_club_screen_groups.h"

namespace quor::editor {
namespace {

using Director = jov::ContractHairLaunchPenaltyDirector;
using Snapshot = jov::ContractHairLaunchPenaltyWorkspaceSnapshot;

constexpr std::string_view kCommand = "apply_contract_hair_launch_penalty";

// Pairs a command key with the snapshot member it is read from, so renaming a C++ member leaves
// the command's format alone while changing a key does not. Eight of the seventeen synced members
// go out this way; the contract duration, part count, native lab and sudden death flag are among
// those that stay in the snapshot.
constexpr lab::PayloadKey<Snapshot> kPayload[] = {
    {"presetId", &Snapshot::preset_id},
    {"contractSquadRole", &Snapshot::contract_squad_role},
    {"launchSideSelectMode", &Snapshot::launch_side_select_mode},
    {"hairActiveTool", &Snapshot::hair_active_tool},
    {"contractWeeklyWage", &Snapshot::contract_weekly_wage},
    {"hairBrushPx", &Snapshot::hair_brush_px},
    {"penaltyPlayerScore", &Snapshot::penalty_player_score},
    {"penaltyOpponentScore", &Snapshot::penalty_opponent_score},
};

constexpr std::string_view kRoles[] = {"prospect", "rotation", "important", "star"};
constexpr std::string_view kTools[] = {"paint", "erase", "strip", "sphere", "box", "cone", "cylinder", "disc", "removePart"};
constexpr std::string_view kNativeLabs[] = {"none", "kit", "setpiece", "tactical-phase", "role-profile", "gk-press"};
constexpr std::string_view kSideModes[] = {"none", "free", "versus"};

// The accessors return a reference into the live config, so a pick replaces the director's own
// string in place. The page takes entries by index, 0 and 1 for the first section and 2 and 3 for
// the second, so reordering this table moves combos between sections.
constexpr lab::TextCombo<Director> kCombos[] = {
    {"Kadro Rolu", [](Director& d) -> std::string& { return d.config.squad_role; }, kRoles, 0},
    {"Sac Araci (9 Arac)", [](Director& d) -> std::string& { return d.config.hair.active_tool; }, kTools, 0},
    {"Yerel Teshis Labi", [](Director& d) -> std::string& { return d.config.launch.native_lab; }, kNativeLabs, 0},
    {"Taraf Secim Modu", [](Director& d) -> std::string& { return d.config.launch.side_select_mode; }, kSideModes, 0},
};

// Non-ASCII characters are spelled as UTF-8 bytes in hex escapes. A hex escape swallows following
// hex digits, so the space after the last byte matters: a digit or a letter from a to f directly
// behind it would become part of the escape.
constexpr struct {
    std::string_view header = "WAVE 117 \xC2\xB7 72. Alt Sekme \xE2\x98\x85 (99/99 WASM!) \xE2\x80\x94 Sozlesme Pazarligi, "
                              "3B Sac Editoru, Mac Baslatma & Konsol Penalti";
    std::string_view sources = "playerContractModal (774L) + HairEditor (766L) + matchLaunchAndRouteController (762L) + "
                               "consolePenalty (758L) = 3,060L";
    std::string_view section1 = "1. Oyuncu Sozlesme Pazarligi & 3B Sac Editoru (1024px)";
    std::string_view section2 = "2. Mac Baslatma Rotasi & Konsol Penalti Mini Oyunu";
    std::string_view wage = "Maasi +%10 Artir";
    std::string_view part = "Tepeye 3B Sac Parcasi Ekle";
    std::string_view goal = "Penalti Gol Kaydet";
    std::string_view save = "Penalti Kurtaris/Kacti";
    std::string_view audit = "QUORCHLP1 Denetimi Kos";
} kText;

constexpr lab::LabColour kHeaderColour{0.50f, 0.96f, 0.90f, 1.0f};
constexpr lab::LabColour kSection1Colour{0.55f, 0.88f, 1.0f, 1.0f};
constexpr lab::LabColour kSection2Colour{0.98f, 0.78f, 0.36f, 1.0f};

void add_combo(lab::PageItems& items, const lab::TextCombo<Director>& combo, Director& d) {
    items.text_combo(std::string(combo.label), combo.value(d), combo.items, combo.fallback);
}

const char* yes_no(bool v) { return v ? "EVET" : "HAYIR"; }

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const lab::TextCombo<Director>> contract_hair_combos() { return kCombos; }

// Numbers are bounded on the way into the snapshot and the config keeps its own value: a wage of
// 600000 is stored as 500000 and a duration of 0 as 1, while the director still holds 600000 and
// 0. Texts and flags are copied unchecked. Payload and route see the bounded values, the summary
// lines the director's.
void sync_chlp_to_workspace(const ContractHairLab& lab) {
    const jov::ContractHairLaunchPenaltyConfig& c = lab.director.config;
    Snapshot& s = lab.snapshot;
    s.preset_id = c.preset_id;
    s.contract_squad_role = c.squad_role;
    s.contract_weekly_wage = std::clamp(c.weekly_wage, 0, 500000);
    s.contract_duration_years = std::clamp(c.duration_years, 1, 5);
    s.contract_free_agent = c.free_agent;
    s.hair_base_mode = c.hair.base_mode;
    s.hair_active_tool = c.hair.active_tool;
    s.hair_brush_px = std::clamp(c.hair.brush_px, 6, 48);
    s.hair_part_count = std::clamp(c.hair.part_count, 0, 64);
    s.launch_native_lab = c.launch.native_lab;
    s.launch_side_select_mode = c.launch.side_select_mode;
    s.launch_online_career_live = c.launch.online_career_live;
    s.launch_fl_authority = c.launch.fl_authority;
    s.penalty_role = c.penalty_role;
    s.penalty_player_score = std::clamp(c.player_score, 0, 20);
    s.penalty_opponent_score = std::clamp(c.opponent_score, 0, 20);
    s.penalty_sudden_death = c.sudden_death;
}

// Reads the snapshot alone, so a slider edit made since the last sync is missing from the text.
std::string contract_hair_payload(const Snapshot& snapshot) { return lab::snapshot_payload<Snapshot>(kPayload, snapshot); }

std::array<std::string, 2> contract_hair_summary_lines(const Director& d) {
    // The four summaries are kept in locals because the c_str() pointers passed below have to stay
    // valid until format_text returns.
    const jov::ContractHairLaunchPenaltyContractSummary c = d.active_contract_summary();
    const jov::HairSummary h = d.active_hair_summary();
    const jov::LaunchRouteSummary l = d.active_launch_summary();
    const jov::PenaltySummary p = d.active_penalty_summary();
    return {
        lab::format_text("Sozlesme: %s (skor=%.2f/%.2f, pesin=$%d, rol=%s/%d%%) | Sac: %.4fm (%s, kafa=%s, UV=%s, %d parca)",
                         c.decision.c_str(), c.acceptance_score, c.acceptance_threshold, c.immediate_cost,
                         c.expected_role.c_str(), c.promised_minutes_pct, h.part_size_m,
                         h.is_shape_tool ? "sekil" : "firca", h.head_hit_valid ? "OK" : "BOYUN",
                         h.uv_stroke_continuous ? "OK" : "DIKIS", d.config.hair.part_count),
        lab::format_text("Baslatma: %s | klavye=%s | engel=%s | izle=%s | Penalti: %d-%d | mesafe=%.2f/%.2f | seri=%s | "
                         "bitti=%s",
                         l.launch_branch.c_str(), l.keyboard_share.c_str(), yes_no(l.seat_plan_blocked),
                         yes_no(l.watch_only), d.config.player_score, d.config.opponent_score, p.keeper_distance,
                         p.save_reach, yes_no(p.sudden_death_active), yes_no(p.shootout_finished)),
    };
}

// Moving a slider does not touch preset_id, so a preset stays highlighted after its values have
// been altered by hand.
std::optional<std::size_t> contract_hair_current_preset(const Director& d) {
    return lab::preset_index(Director::available_presets(), d.config.preset_id);
}

void press_contract_hair_preset(const ContractHairLab& lab, ContractHairTabState& tab, std::size_t row) {
    const auto& ids = Director::available_presets();
    // A row past the end leaves the config, the snapshot and the status line as they were.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    sync_chlp_to_workspace(lab);
    lab::set_table_preset_status(tab.status, ids[row]);
}

// The summary is asked for after the bump, so the decision in the status belongs to the new wage.
// The reported and returned figure is the director's, not the bounded one in the snapshot.
std::int32_t bump_contract_wage(const ContractHairLab& lab, ContractHairTabState& tab) {
    const std::int32_t wage = lab.director.bump_contract_wage_10pct();
    sync_chlp_to_workspace(lab);
    lab::set_table_status(
        tab.status, "\xE2\x9C\x93 Haftalik maas +%10 artirildi",
        " -> $" + std::to_string(wage) + " (" + lab.director.active_contract_summary().decision + ")");
    return wage;
}

std::int32_t add_hair_part(const ContractHairLab& lab, ContractHairTabState& tab) {
    const std::int32_t parts = lab.director.add_hair_part_at_crown();
    sync_chlp_to_workspace(lab);
    lab::set_table_status(tab.status, "\xE2\x9C\x93 3B sac parcasi eklendi",
                          " -> toplam " + std::to_string(parts) + " parca");
    return parts;
}

void record_penalty(const ContractHairLab& lab, ContractHairTabState& tab, bool scored) {
    lab.director.record_penalty_kick(scored);
    sync_chlp_to_workspace(lab);
    // Read after the kick is recorded, so the kick that ends the shoot-out is already reported as
    // finished.
    const jov::PenaltySummary p = lab.director.active_penalty_summary();
    const jov::ContractHairLaunchPenaltyConfig& c = lab.director.config;
    std::string details = " skor=" + std::to_string(c.player_score) + "-" + std::to_string(c.opponent_score);
    // A finished shoot-out takes precedence over sudden death. A goal that ends it at 5-4 reads "
    // skor=5-4 (BITTI)"; a goal that leaves sudden death running gets " (SERI)", and a miss there
    // gets no suffix.
    if (p.shootout_finished)
        details += " (BITTI)";
    else if (scored && p.sudden_death_active)
        details += " (SERI)";
    lab::set_table_status(
        tab.status, scored ? "\xE2\x9C\x93 Penalti GOL kaydedildi" : "\xE2\x9C\x93 Penalti kurtarildi/kacti", details);
}

// The plan comes from the director, so unsynced slider edits show up in the scene while the
// snapshot stays behind.
std::size_t stage_contract_hair(const ContractHairLab& lab, ContractHairTabState& tab, Scene& scene) {
    const std::size_t placed = apply_staging_plan(scene, lab.director.staging_plan());
    lab::set_table_stage_status(tab.status, Director::kSceneTag, placed);
    return placed;
}

lab::LabSendOutcome send_contract_hair(const ContractHairLab& lab, ContractHairTabState& tab, const lab::LabLiveLink& link) {
    // The two steps are handed over as closures so that the payload is built from the snapshot
    // when send_lab asks for it, after the copy. Building it here beforehand would send the values
    // of the previous sync. Both borrow lab by reference and are meant to run within this call.
    const lab::LabSendOutcome sent = lab::send_lab(
        link, kCommand, [&] { sync_chlp_to_workspace(lab); }, [&] { return contract_hair_payload(lab.snapshot); });
    lab::set_table_send_status(tab.status, " DUDUDER_IZIVOVEZO_V1.contractHairLaunchPenalty + " + std::string(kCommand) + " gonderildi",
                               sent);
    return sent;
}

std::string open_contract_hair(const ContractHairLab& lab, ContractHairTabState& tab, const lab::LabLiveLink& link) {
    // The route is assembled from snapshot members, so it depends on the copy step in the same way
    // as the payload.
    const std::string route = lab::open_lab_route(
        link, [&] { sync_chlp_to_workspace(lab); },
        [&] { return lab.snapshot.build_contract_hair_launch_penalty_route(); });
    lab::set_table_route_status(tab.status, route);
    return route;
}

// Works on the director's state without syncing; the status shows the ported line total and the
// contract decision whether or not the checks passed.
bool audit_contract_hair(const ContractHairLab& lab, ContractHairTabState& tab) {
    const jov::ContractHairLaunchPenaltyAuditReport audit = lab.director.run_audit();
    lab::set_table_status(
        tab.status, audit.all_checks_passed ? "\xE2\x9C\x93 QUORCHLP1 GECTI" : "! QUORCHLP1 UYARI",
        " " + std::to_string(audit.total_source_lines_ported) + " satir \xC2\xB7 karar=" + audit.contract.decision);
    return audit.all_checks_passed;
}

// Assembles the page from the state at this moment; clicks run later through the stored closures.
// Those capture lab by value, which copies its references and not the director or snapshot behind
// them, so they still act on the live objects once this function has returned.
lab::LabPage contract_hair_page(const ContractHairLab& lab, ContractHairTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target) {
    Director& d = lab.director;
    jov::ContractHairLaunchPenaltyConfig& c = d.config;
    lab::LabPage page;
    lab::table_page_top(page, kText.header, kHeaderColour, kText.sources, tab.status,
                        Director::available_presets(), contract_hair_current_preset(d),
                        [lab, &tab](std::size_t row) { press_contract_hair_preset(lab, tab, row); });

    lab::PageItems& contract = page.section(std::string(kText.section1), kSection1Colour);
    add_combo(contract, kCombos[0], d);
    // Edits go into the config without a sync callback. They reach the snapshot with the next
    // preset, wage, part, penalty, send or open action.
    contract.slider_int("Haftalik Maas ($)", c.weekly_wage, 500, 40000);
    contract.slider_int("Sozlesme Suresi (Yil)", c.duration_years, 1, 5);
    contract.check("Serbest Oyuncu (Bonservis 0)", c.free_agent);
    add_combo(contract, kCombos[1], d);
    contract.slider_int("Firca / Parca Boyutu (px)", c.hair.brush_px, 6, 48);
    contract.button(std::string(kText.wage), [lab, &tab] { bump_contract_wage(lab, tab); });
    contract.same_line().button(std::string(kText.part), [lab, &tab] { add_hair_part(lab, tab); });

    lab::PageItems& launch = page.section(std::string(kText.section2), kSection2Colour);
    add_combo(launch, kCombos[2], d);
    add_combo(launch, kCombos[3], d);
    launch.check("Online Kariyer Canli", c.launch.online_career_live);
    launch.same_line().check("FL Otorite", c.launch.fl_authority);
    // The sliders span 0 to 12, while the sync accepts scores up to 20; a score raised by recorded
    // kicks can thus lie beyond the slider's end and still be stored.
    launch.slider_int("Penalti Skor (Oyuncu)", c.player_score, 0, 12);
    launch.slider_int("Penalti Skor (Rakip)", c.opponent_score, 0, 12);
    launch.check("Seri Penaltilar (Sudden Death)", c.sudden_death);
    launch.button(std::string(kText.goal), [lab, &tab] { record_penalty(lab, tab, true); });
    launch.same_line().button(std::string(kText.save), [lab, &tab] { record_penalty(lab, tab, false); });

    // Computed while the page is built, so the lines show the effect of a click from the next page
    // on.
    for (const std::string& line : contract_hair_summary_lines(d)) page.results.line(line);

    page.action(std::string(lab::kTableStageLabel), [lab, &tab, target = target] {
        // A target without a scene callback makes the button do nothing, and the status line keeps
        // its text.
        if (target.scene) stage_contract_hair(lab, tab, target.scene());
    });
    page.action(std::string(lab::kTableSendLabel), [lab, &tab, link] { send_contract_hair(lab, tab, link); });
    page.action(std::string(lab::kTableOpenLabel), [lab, &tab, link] { open_contract_hair(lab, tab, link); });
    page.action(std::string(kText.audit), [lab, &tab] { audit_contract_hair(lab, tab); });
    return page;
}

void labs::ContractHairLaunchPenaltyModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // This local goes away when the function returns; the page's closures hold copies of it whose
    // references lead to the module's director and the workspace group.
    const ContractHairLab lab{director, ctx.features.jov_workspace.contract_hair_launch_penalty};
    page = contract_hair_page(lab, tab, ctx.link, ctx.stage);
}

}  // namespace quor::editor
