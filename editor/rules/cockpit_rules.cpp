/*
 * Holds the cockpit's fixed choices and turns its actions into data changes and status lines. The
 * button and item tables are handed out as spans over constants, and the choose functions write
 * through the references in GameplayLab straight into the football features. Pushing saves first
 * and then reports the revision, while pulling is only reported here, from a result the caller
 * already has. The health check and the build line read the disk and a finished build and keep no
 * state.
 */
#include "editor/rules/cockpit_rules.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "editor/features/football_features.h"
#include "engine/project/build_runner.h"
#include "jov/lab/ball_physics.h"
#include "jov/lab/lab_squads.h"
#include "jov/workspace/graphics_profile_fields.h"
#include "jov/workspace/match_tuning_snapshots.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"
#include "jov/workspace/venue_stadium_snapshots.h"

namespace quor::editor {
namespace {

using jov::GraphicsProfileSnapshot;
using lab::LabColour;
using lab::LabText;
using lab::pick;

constexpr LabColour kCockpitGreen{0.34f, 0.96f, 0.66f, 1.0f};
constexpr LabColour kCockpitRed{1.0f, 0.42f, 0.42f, 1.0f};

constexpr GraphicsProfileButton kProfiles[] = {
    {"Low", "low"}, {"Normal", "normal"}, {"High", "high"}, {"Ultra", "ultra"}, {"Broadcast 120", "broadcast120"}};

// The order matters: fps_cap_item returns positions in this table and treats the last row as the
// fallback for caps that no earlier row names.
constexpr FpsCapItem kFpsCaps[] = {
    {"Unlimited", 0}, {"30 FPS", 30}, {"60 FPS", 60}, {"90 FPS", 90}, {"120 FPS (SIMD+20m)", 120}};

constexpr std::string_view kDribblingProfiles[] = {"v4", "v12", "v25", "v29", "v34"};
constexpr std::string_view kFormations[] = {"4-3-3", "4-4-2", "4-2-3-1", "3-5-2", "3-4-3"};
// Each step of the chain is tested before the next is used, so the script does nothing on a page
// that has not set up its studio control yet.
constexpr std::string_view kPullScript =
    "window.QuorJOV && window.QuorJOV.studioControl && window.QuorJOV.studioControl.execute('pull_workspace', {});";

// The pushed and pulled texts stop after "(rev " on purpose: revision_stamp supplies the number,
// the time and the closing bracket. Changing one side means changing the other.
constexpr struct {
    LabText pushed{"✓ Gameplay/Tactics pushed live (rev ", "✓ Oynanış/Taktik canlı oyuna gönderildi (rev "};
    LabText push_failed{"✗ Push failed", "✗ Gönderim başarısız"};
    LabText pulled{"✓ Pulled QuorJOV settings (rev ", "✓ QuorJOV ayarları çekildi (rev "};
    LabText no_workspace{"✗ No saved workspace found", "✗ Kayıtlı çalışma alanı bulunamadı"};
} kRuleText;

/// "rev <n> · <time>)", the ending of the gameplay tab's push and pull reports.
std::string revision_stamp(std::uint32_t revision) {
    return std::to_string(revision) + " · " + lab::now_hms() + ")";
}

}  // namespace

bool venue_is_turf(const jov::VenueMatchPresetSnapshot& venue) { return venue.venue == "turf-court"; }

void apply_venue_match_settings(const jov::VenueMatchPresetSnapshot& venue, jov::BallPhysicsConfig& ball,
                                jov::AiDecisionWeights& ai) {
    // The configuration stores the model as a byte, hence the cast from the enum. Both settings
    // are written in either case, so switching a venue option off also undoes what it set before.
    ball.model = static_cast<std::uint8_t>(venue.v3_aero_ball ? jov::BallFlightModel::Realistic : jov::BallFlightModel::Classic);
    ai.mind_influence_scale = venue.v3_mind_signals ? 1.0f : 0.0f;
}

std::string graphics_profile_payload(const GraphicsProfileSnapshot& g) {
    // The field table decides what goes into the payload, so a change to the fields belongs in
    // that table and not here.
    return lab::rows_payload(jov::kGraphicsProfileFields, g);
}

std::span<const FpsCapItem> fps_cap_items() { return kFpsCaps; }
std::span<const GraphicsProfileButton> graphics_profile_buttons() { return kProfiles; }

std::span<const std::string_view> gameplay_dribbling_profiles() { return kDribblingProfiles; }
std::span<const std::string_view> gameplay_formations() { return kFormations; }

// The result holds references only, so the features must outlive it. The home squad comes from the
// features themselves, the other parts from the workspace inside them.
GameplayLab gameplay_lab(FootballFeatures& features) {
    jov::JovProjectWorkspace& ws = features.jov_workspace;
    return GameplayLab{ws.dribbling, ws.tactics_v3, ws.squad_lineup, features.lab_home_squad, ws.ball, ws.ai};
}

void choose_dribbling_profile(GameplayLab& lab, std::string_view profile_id) {
    lab.dribbling = jov::DribblingTuningSnapshot::preset_by_id(profile_id);
}

void choose_formation(GameplayLab& lab, std::string_view formation) {
    lab.tactics.formation = std::string(formation);
    // The line-up is built from the formation just stored, so the assignment above must come
    // first. Edits made to the old line-up are lost, as the whole record is replaced.
    lab.lineup = jov::SquadLineupSnapshot::from_club_squad(lab.home_squad, lab.tactics.formation);
}

// The revision is taken by reference because the save can change it; passed by value, the status
// would show the number from before the save.
lab::LabStatus push_gameplay_live(const lab::LabLiveLink& link, const std::uint32_t& revision, Language lang) {
    const bool saved = lab::sync_lab(link, "pull_workspace", nullptr, [] { return std::string("{}"); });
    // This runs before the save result is looked at, so a failed save still triggers the script.
    // The hook may be empty and is tested first.
    if (link.run_page_script) link.run_page_script(kPullScript);
    if (!saved)
        return lab::status_in_both(
            false, [](Language l) { return std::string(pick(kRuleText.push_failed, l)); }, lang);
    // The stamp is made once, outside the lambda, so the texts of both languages carry the same
    // time. Revision 7 gives "7 · ", the time and ")".
    const std::string stamp = revision_stamp(revision);
    return lab::status_in_both(
        true, [&](Language l) { return std::string(pick(kRuleText.pushed, l)) + stamp; }, lang);
}

lab::LabStatus gameplay_pull_status(bool pulled, std::uint32_t revision, const lab::LabText& refusal, Language lang) {
    if (pulled) {
        const std::string stamp = revision_stamp(revision);
        return lab::status_in_both(
            true, [&](Language l) { return std::string(pick(kRuleText.pulled, l)) + stamp; }, lang);
    }
    // Only the English text decides whether there was a refusal, so a reason given in Turkish
    // alone would be reported as a missing workspace.
    if (refusal.en.empty())
        return lab::status_in_both(
            false, [](Language l) { return std::string(pick(kRuleText.no_workspace, l)); }, lang);
    return lab::status_in_both(
        false, [&](Language l) { return "✗ " + std::string(pick(refusal, l)); }, lang);  // the reader's own words
}

std::size_t fps_cap_item(std::uint32_t max_fps) {
    // The loop leaves out the last row, and the line after it returns that row. A cap of 60 gives
    // 2, while 120 and 144 both give 4.
    for (std::size_t i = 0; i + 1 < std::size(kFpsCaps); ++i)
        if (kFpsCaps[i].max_fps == max_fps) return i;
    return std::size(kFpsCaps) - 1;
}

LayerHealth layer_health(std::string_view root_text) {
    LayerHealth h;
    if (root_text.empty()) return h;
    const std::filesystem::path root(root_text);
    // Passing an error code selects the file-system overloads that report a failure through it
    // instead of throwing. Each call sets it anew, so one failed check does not affect the next.
    std::error_code ec;
    h.client_page = std::filesystem::is_regular_file(root / "client" / "dist" / "index.html", ec);
    const std::filesystem::path engine = root / "assets" / "public" / "engine" / kEngineModuleFile;
    h.engine_module = std::filesystem::is_regular_file(engine, ec);
    if (h.engine_module) {
        const std::uintmax_t bytes = std::filesystem::file_size(engine, ec);
        // The error code is tested because a failed size query returns the largest integer, not 0.
        // A file of 3145728 bytes gives 3.0.
        h.engine_module_mib = ec ? 0.0 : static_cast<double>(bytes) / 1048576.0;
    }
    h.plugin_manifest = std::filesystem::is_regular_file(root / "plugins" / "quor-jov.quorplugin.json", ec);
    h.native_build = std::filesystem::is_directory(root / "build", ec);
    return h;
}

lab::StatusLine last_build_line(const ProjectBuildCompletion& build, Language lang) {
    char buf[256];
    // snprintf cuts a line that would not fit the buffer and still ends it with a null. Exit code
    // 0 after 3.42 seconds reads "(exit 0 · 3.4s)".
    std::snprintf(buf, sizeof buf, "%s %s (exit %d · %.1fs)", build.exit_code == 0 ? "✓" : "✗",
                  project_build_kind_label(build.kind, is_turkish(lang)), build.exit_code, build.elapsed_sec);
    return lab::StatusLine{buf, build.exit_code == 0 ? kCockpitGreen : kCockpitRed};
}

}  // namespace quor::editor
