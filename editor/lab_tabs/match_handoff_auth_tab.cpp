/*
 * Builds the match hand-off page, where the workspace holds two parts that must stay in step: the
 * settings and the values evaluated from them. Controls and buttons change the director's config,
 * then change_match_handoff_input refreshes both parts together. Payload and route read those two
 * parts, while staging and the summary ask the director. The two check boxes go through setter
 * functions, because their change is more than one plain field edit.
 */
#include "editor/lab_tabs/match_handoff_auth_tab.h"

#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/match_handoff_auth_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/online/match_handoff_auth_director.h"
#include "jov/rules/online/match_handoff_auth_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/match_handoff_auth_route.h"

namespace quor::editor {
namespace {

using jov::MatchResultHandoffGenAuthDirector;
using lab::LabText;
using lab::pick;

using MatchHandoffAuthConfig = jov::MatchHandoffAuthDirectorConfig;
using MatchHandoffAuthShown = jov::MatchHandoffAuthShown;
constexpr const auto& kMatchHandoffAuthFields = jov::kMatchHandoffAuthConfigFields;

// Translated texts are LabText pairs, English then Turkish; the three plain strings are formats
// shared by both languages, and their conversions must follow the argument order of the functions
// that use them.
constexpr struct {
    LabText header{"JOV 2027 Match Result Events, Handoff Protocol, Career Generation Authority & Status Contracts "
                   "(SUB-TAB 51)",
                   "JOV 2027 Maç Sonuç Olayları, Devir Protokolü, Kariyer Nesil Otoritesi & Durum Sözleşmesi (51. ALT "
                   "SEKME)"};
    // The Guard and Tel places take either "OK" or a reason text, so their length varies. Tel is
    // filled from the result contract check, not from the telemetry check box.
    const char* summary = "Mode:%s · Clip:%d · Min:%.1f · Stam:%.3f · Guard:%s · Tel:%s · Gen:%d (%s) · Mut:%s";
    LabText stage{"Stage 3D Status, Handoff Gate & Gen Authority", "3B Durum, Devir Kapısı & Nesil Otoritesi Kur"};
    LabText section1{"1) Match Status (7 Modes) & Result Events", "1) Durum Sözleşmesi (7 Mod) & Sonuç Olayları"};
    LabText telemetry{"Telemetry Valid", "Telemetri Geçerli"};
    const char* left_line = "Schema:v%d · Rating:[%.1f..%.1f] · Engine:%s";
    LabText section2{"2) Career Generation Authority & Mutation Gate", "2) Kariyer Nesil Otoritesi & Mutasyon Kapısı"};
    LabText career_id{"Existing Career ID (XOR)", "Mevcut Kariyer ID (XOR)"};
    const char* right_line = "Cache:%d/%dc · Credits:%d · Path:%s";
    LabText sync = lab::kSyncLabel;
    LabText open{"Open Handoff / Authority Route", "Devir / Otorite Rotasını Aç"};
} kMatchHandoffAuthText;

// The order of the pairs decides which event each one reports: preset, staged, synced, save
// failed, opened.
constexpr lab::ColumnReports kMatchHandoffAuthReports{
    {"Applied Sub-Tab 51 preset: ", "51. Alt Sekme profili uygulandı: "},
    {"Staged 3D 7 game-mode beacons, handoff gate, stamina pillar & generation authority obelisk (",
     "3B sahneye 7 oyun modu feneri, devir kapısı, dayanıklılık sütunu & nesil otoritesi obeliski kuruldu ("},
    {"Synced Sub-Tab 51 (Match Handoff & Career Gen Authority) to live QuorJOV",
     "51. Alt Sekme (Sonuç/Devir/Nesil Otoritesi) canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened route: ", "Rota açıldı: "},
};

constexpr lab::LabColour kMatchHandoffAuthHeaderColour{0.30f, 0.92f, 1.00f, 1.0f};
constexpr float kMatchHandoffAuthControlWidth = 165.0f;
// The result schema, the rating range and the engine the left column names, and the durable cache the right one
// names: fixed figures of the result contract.
constexpr int kResultSchema = 1;
// Printed with one decimal, so the two limits read "[3.5..10.0]" in the left line.
constexpr double kRatingMin = 3.5;
constexpr double kRatingMax = 10.0;
constexpr int kCacheEntries = 16;
constexpr int kCacheMaxChars = 4096;

// The pointer may lead into check.reason, so the check must stay alive and unchanged until the
// text has been used.
const char* verdict_or_reason(const jov::MatchRuleCheck& check) { return check.ok ? "OK" : check.reason.c_str(); }

}  // namespace

// The captured lab is a set of three references: copying it into each step is cheap, yet director,
// record and shown values must all outlive the steps.
lab::ColumnLabSteps match_handoff_steps(const MatchHandoffLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    // Copying the config alone would not be enough here, since payload and route also read the
    // shown values.
    s.copy = [lab] { change_match_handoff_input(lab); };
    // Staging takes its plan from the director, so it does not depend on the copy having run.
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return match_handoff_payload(lab.record, lab.shown); };
    s.route = [lab] {
        return jov::build_match_handoff_auth_route(jov::group_form(kMatchHandoffAuthFields, lab.record), lab.shown);
    };
    s.command = "apply_match_handoff_auth";
    s.reports = &kMatchHandoffAuthReports;
    s.presets = MatchResultHandoffGenAuthDirector::kPresetIds;
    return s;
}

// Two tables, each paired with its own source: settings rows read the record, shown rows read the
// evaluated values.
std::string match_handoff_payload(const MatchHandoffAuthConfig& record, const MatchHandoffAuthShown& shown) {
    return lab::rows_payload(kMatchHandoffAuthFields, record, jov::kMatchHandoffAuthShownFields, shown);
}

// The checks are kept in named locals because verdict_or_reason hands out pointers into them,
// which format_text reads afterwards.
std::string match_handoff_summary(const MatchResultHandoffGenAuthDirector& d) {
    const jov::MatchFatigueStamina fatigue = d.active_fatigue_stamina();
    const jov::MatchRuleCheck guard = d.active_handoff_guard();
    const jov::MatchRuleCheck contract = d.active_result_contract();
    const jov::MatchRuleCheck authority = d.active_authority_report();
    const bool bound = d.active_mutation_bound();
    const std::string mode = d.active_game_mode_name();
    // The clip source is printed by its number, hence the cast to int for %d.
    return lab::format_text(kMatchHandoffAuthText.summary, mode.c_str(), static_cast<int>(d.active_clip_source()),
                            d.active_minutes_played(), fatigue.stamina, verdict_or_reason(guard),
                            verdict_or_reason(contract), d.config.career_generation, authority.ok ? "VALID" : "INVALID",
                            bound ? "BOUND" : "EXEMPT");
}

// Takes no director because every figure is constant: the line is "Schema:v1 · Rating:[3.5..10.0]
// · Engine:cpp" on every build.
std::string match_handoff_left_line() {
    return lab::format_text(kMatchHandoffAuthText.left_line, kResultSchema, kRatingMin, kRatingMax, "cpp");
}

std::string match_handoff_right_line(const MatchResultHandoffGenAuthDirector& d) {
    // The two cache constants print as "Cache:16/4096c"; only the credits and the path vary with
    // the director.
    return lab::format_text(kMatchHandoffAuthText.right_line, kCacheEntries, kCacheMaxChars,
                            d.active_effective_credits(), d.config.mutation_path.c_str());
}

void set_match_handoff_telemetry(MatchHandoffAuthConfig& c, bool valid) {
    c.telemetry_valid = valid;
    // This works one way only. Clearing and then setting the box again leaves stats_present false,
    // because setting it true touches telemetry_valid alone.
    if (!valid) c.stats_present = false;
}

// The lab is const, but its members are references, so both assignments reach the workspace.
// Leaving out the second would pair new settings with values evaluated from the old ones.
void change_match_handoff_input(const MatchHandoffLab& lab) {
    lab::copy_config(lab.director, lab.record);
    lab.shown = lab.director.shown();
}

void labs::MatchHandoffAuthModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    const MatchHandoffLab lab{director, ctx.workspace.match_handoff_auth.config,
                              ctx.workspace.match_handoff_auth.shown};
    // Bound to the live config: the field controls write here, and the copy action then brings the
    // workspace up to date.
    MatchHandoffAuthConfig& c = director.config;
    const lab::PageAction copy = [lab] { change_match_handoff_input(lab); };
    lab::column_page(page,
                     {std::string(pick(kMatchHandoffAuthText.header, tr)), kMatchHandoffAuthHeaderColour,
                      match_handoff_summary(director), std::string(pick(kMatchHandoffAuthText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kMatchHandoffAuthText.open, tr))},
                     match_handoff_steps(lab), tab.status, ctx.stage, ctx.link, tr);

    lab::PageItems& left =
        page.section(std::string(pick(kMatchHandoffAuthText.section1, tr)), lab::kFirstHeadingColour);
    for (const std::string_view name : {"gameMode", "playedSteps", "finalFatigue"}) {
        left.width(kMatchHandoffAuthControlWidth);
        left.controls(kMatchHandoffAuthFields, c, tr, {name}, copy);
    }
    // The box receives the current value and reports the new one to the callback. The setter must
    // run before the refresh, or the workspace would take the config from before the click.
    left.check(std::string(pick(kMatchHandoffAuthText.telemetry, tr)), c.telemetry_valid, [lab](bool valid) {
        set_match_handoff_telemetry(lab.director.config, valid);
        change_match_handoff_input(lab);
    });
    left.dim(match_handoff_left_line());

    lab::PageItems& right =
        page.section(std::string(pick(kMatchHandoffAuthText.section2, tr)), lab::kSecondHeadingColour);
    right.width(kMatchHandoffAuthControlWidth);
    right.controls(kMatchHandoffAuthFields, c, tr, {"careerGeneration"}, copy);
    // The change goes through the jov setter instead of writing has_career_id here; the refresh
    // follows it for the same reason as in the left column.
    right.check(std::string(pick(kMatchHandoffAuthText.career_id, tr)), c.has_career_id, [lab](bool existing) {
        jov::set_match_handoff_career_id(lab.director.config, existing);
        change_match_handoff_input(lab);
    });
    // Reads the director while the page is being built, so it shows the credits and path of that
    // moment.
    right.dim(match_handoff_right_line(director));
}

}  // namespace quor::editor
