/*
 * Builds the choreography page and carries out its actions on one shared player, whose sequence
 * the presets, catalogue, timeline, inspector and save button read or change. Each page build
 * first gives the player a sequence if it has none and brings the selected phase into range,
 * because the inspector then indexes that phase directly. Launch, play, reset and scrub act on the
 * stage, and the last two pose the actor at once. A push copies the player into the workspace
 * snapshot and builds its payload from there.
 */
#include "editor/lab_tabs/choreo_tab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "editor/document/studio_document.h"
#include "editor/features/choreography_scene.h"
#include "editor/features/football_features.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/choreo_lab.h"
#include "editor/labs/lab_page_context.h"
#include "editor/session/project_session.h"
#include "editor/shell/project_listings.h"
#include "engine/core/atomic_file.h"
#include "engine/core/text_util.h"
#include "engine/project/football_workspace_path.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/choreo_catalog.h"
#include "jov/motion/choreography.h"
#include "jov/motion/choreography_player.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "jov/workspace/choreography_fields.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;

// The id is what gets launched and also what is compared with the running sequence's id to mark
// the current preset, so a misspelt one would break both.
constexpr ChoreoPreset kChoreoPresets[] = {
    {{"Freekick Setup", "Frikik Seremonisi"}, "ball_place_freekick"},
    {{"Knee Slide Goal", "Diz Üstü Gol Sevinci"}, "goal_celebration_knee_slide"},
    {{"Penalty Ritual", "Penaltı Ritüeli"}, "penalty_runup_ritual"},
    {{"Corner Setup", "Korner Hazırlığı"}, "corner_flag_setup"},
    {{"Strike Micro-Pose", "Şut Mikro-Pozu"}, "pose_strike_swing"},
};

// Order matters: the clip combo and choreo_clip_item both hand row 0, "Idle", to the kit as the
// default.
constexpr std::string_view kClipItems[] = {"Idle", "Run", "Kick"};

constexpr LabColour kChoreoTitleColour{0.28f, 0.92f, 1.00f, 1.00f};
constexpr LabColour kPresetPickColour{0.14f, 0.56f, 0.72f, 1.00f};
constexpr LabColour kCatalogHeaderColour{0.98f, 0.80f, 0.32f, 1.00f};
constexpr LabColour kSceneTagColour{0.34f, 0.96f, 0.66f, 1.00f};
constexpr LabColour kPoseTagColour{0.78f, 0.62f, 1.00f, 1.00f};
constexpr LabColour kTimelineHeaderColour{0.34f, 0.96f, 0.66f, 1.00f};
constexpr LabColour kPauseColour{0.72f, 0.44f, 0.14f, 1.00f};
constexpr LabColour kChoreoPlayColour{0.10f, 0.58f, 0.36f, 1.00f};
constexpr LabColour kPhasePickColour{0.16f, 0.52f, 0.72f, 1.00f};
constexpr LabColour kInspectorHeaderColour{0.78f, 0.62f, 1.00f, 1.00f};
constexpr LabColour kChoreoPushColour{0.10f, 0.58f, 0.36f, 1.00f};

constexpr Rgba8 kStripFill{14, 22, 34, 240};
constexpr Rgba8 kStripBorder{48, 86, 122, 220};
// Phases take these colours in turn, the sixth starting again at the first. The drawing code
// writes the count as a plain 5, so a change in length has to be made there too.
constexpr Rgba8 kPhaseColours[] = {
    {36, 138, 198, 210}, {34, 168, 118, 210}, {198, 138, 42, 210}, {148, 92, 214, 210}, {204, 76, 98, 210}};
constexpr Rgba8 kChoreoOutline{255, 255, 255, 240};
constexpr Rgba8 kPhaseName{255, 255, 255, 255};
constexpr Rgba8 kReferenceLine{110, 140, 170, 110};
constexpr Rgba8 kRetimeCurve{72, 232, 255, 230};
constexpr Rgba8 kPlayHead{255, 212, 64, 255};

constexpr struct {
    LabText presets{"QuorJOV Choreography Presets:", "QuorJOV Koreografi Şablonları:"};
    LabText catalog{"1. QuorJOV Choreo Catalog", "1. QuorJOV Koreografi Kataloğu"};
    LabText scan{"Scan", "Tara"};
    LabText search_hint{"Search choreo / micro-pose...", "Koreografi / mikro-poz ara..."};
    LabText all{"All", "Tümü"};
    LabText scenes{"Scenes", "Sahneler"};
    LabText poses{"Micro-Pose", "Mikro-Poz"};
    LabText phases{"phases", "faz"};
    LabText timeline{"2. Visual Timeline", "2. Görsel Zaman Çizelgesi"};
    LabText pause{"⏸ Pause", "⏸ Duraklat"};
    LabText play{"▶ Play 3D", "▶ 3B Oynat"};
    LabText reset{"⏹ Reset", "⏹ Başa Al"};
    LabText loop{"Loop", "Döngü"};
    // Both languages share one argument list, so the order text, two sizes, text, number, text
    // must stay the same in each.
    LabText info{"Phase: %s (%zu/%zu) · Clip: %s · Retime: %.2fx · Ball: %s",
                 "Faz: %s (%zu/%zu) · Klip: %s · Retime: %.2fx · Top: %s"};
    LabText speed{"Speed", "Hız"};
    LabText mirror{"Mirror Left Foot", "Sol Ayak Aynala"};
    LabText inspector{"3. Phase Inspector", "3. Faz Düzenleyici"};
    LabText clip{"3D Clip", "3B Klip"};
    LabText disabled{"Disabled", "Devre Dışı"};
    LabText seconds{"Seconds", "Süre (sn)"};
    LabText clip_speed{"Clip Spd", "Klip Hızı"};
    LabText ball_mode{"Ball Mode", "Top Bağlama"};
    LabText move_back{"Anchor Move Back", "Çapa Geri Hareket"};
    LabText push{"✓ Push Live to QuorJOV (Sync →)", "✓ Canlı QuorJOV'ye Gönder (Sync →)"};
    LabText open{"Open in ChoreoEdit", "ChoreoEdit'te Aç"};
    LabText save{"Save JSON", "JSON Kaydet"};
    LabText playing{"✓ Playing 3D choreography: ", "✓ 3B koreografi oynatılıyor: "};
    LabText scanned{"✓ Scanned choreography catalog: ", "✓ Koreografi kataloğu tarandı: "};
    LabText opened{"✓ Opened ChoreoEdit: ", "✓ ChoreoEdit açıldı: "};
    LabText synced{"✓ Synced choreography to QuorJOV: ", "✓ Koreografi canlı QuorJOV'ye eşitlendi: "};
    LabText sync_failed{"✗ Failed to persist workspace", "✗ Çalışma alanı yazılamadı"};
    LabText saved{"✓ Saved QUORCHOREO1: ", "✓ QUORCHOREO1 kaydedildi: "};
} kChoreoText;

/// "<message> (HH:MM:SS)".
lab::LabStatus stamped_status(bool ok, const LabText& text, std::string_view suffix, Language lang) {
    return lab::stamped_status_in_both(lab::StampPlace::End, ok, text, suffix, lang);
}

// The test is written this way round because a comparison with NaN is false, which leads to 0;
// std::clamp would hand the NaN on. So 1.4 gives 1 and -0.2 gives 0.
float held_unit(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }  // NaN counts as 0

}  // namespace

std::span<const ChoreoPreset> choreo_presets() { return kChoreoPresets; }

// Has to run before the sections are built, and in this order: the fallback sequence first, then
// the clamp against its phase count. With three phases a selection of 7 becomes 2.
void prepare_choreo_frame(jov::ChoreographyPlayer& player, ChoreoLabTabState& tab) {
    if (player.sequence.phases.empty()) player.sequence = jov::ChoreoSequence::preset_by_id("ball_place_freekick");
    const int last = static_cast<int>(player.sequence.phases.size()) - 1;
    // The inner max keeps the upper bound from falling below the lower one when there are no
    // phases; std::clamp is undefined for such bounds.
    tab.selected_phase = std::clamp(tab.selected_phase, 0, std::max(last, 0));
}

// Filter 0 lets every kind through, 1 keeps "scene" and 2 keeps "anim". The kind and the search
// text must both match, and an empty search matches everything.
bool choreo_entry_shown(const jov::JovChoreoCatalogEntry& entry, const ChoreoLabTabState& tab) {
    if (tab.kind_filter == 1 && entry.kind != "scene") return false;
    if (tab.kind_filter == 2 && entry.kind != "anim") return false;
    return tab.search.empty() || lab::contains_ascii_folded(entry.id, tab.search);
}

std::string choreo_entry_line(const jov::JovChoreoCatalogEntry& entry, Language lang) {
    // The bone part is left out at zero, and an entry that lists no phases counts as one. No
    // phases, 0.5 seconds and 12 bones give "1 phases · 0.50s · 12 bone" in English.
    const std::string bones = entry.bones_count != 0 ? " · " + std::to_string(entry.bones_count) + " bone" : "";
    return lab::format_text("  %zu %s · %.2fs%s", std::max<std::size_t>(entry.phases.size(), 1),
                            std::string(pick(kChoreoText.phases, lang)).c_str(), static_cast<double>(entry.duration_s),
                            bones.c_str());
}

lab::LabStatus scan_choreo_catalog(jov::JovChoreoCatalog& catalog, const std::filesystem::path& game_root,
                                   Language lang) {
    // The count is reported as a success even when it is 0, so an empty folder shows as a scan
    // that found nothing.
    const std::size_t count = catalog.load_from_quorjov_root(game_root);
    return stamped_status(true, kChoreoText.scanned, std::to_string(count), lang);
}

lab::LabStatus open_choreo_editor(std::string_view id, const lab::LabLiveLink& link, Language lang) {
    const std::string route = jov::JovChoreoCatalog::build_editor_route(id);
    const lab::PayloadEntry entries[] = {{"choreoId", std::string(id)}};
    // The command and the navigation are independent: a link without one of the two callbacks
    // still uses the other.
    if (link.queue_command) link.queue_command("open_choreo_def", lab::build_payload(entries));
    if (link.navigate) link.navigate(route);
    return stamped_status(true, kChoreoText.opened, route, lang);
}

// Returns false when the stadium load was refused. Nothing has been launched then and the selected
// phase is untouched, so a caller should not report a playing choreography.
bool launch_choreo_from_tab(const FootballStage& stage, const RendererLink* renderer, std::string_view id,
                            ChoreoLabTabState& tab, lab::LabStageTarget* target) {
    // Through the tab's target the stadium load goes to the guard over unsaved work, and the pose is one undo step.
    if (target != nullptr) {
        // The load is attempted only when the current template does not serve the stage; otherwise
        // the launch goes ahead on the scene as it is.
        if (lab::stage_needs_template(stage.document.current_template) &&
            !lab::load_as_stage_step(*target, ProjectTemplate::FootballStadium))
            return false;
    }
    launch_choreography_3d(stage, id, renderer);
    // The old selection was an index into the previous sequence, so it goes back to the first
    // phase.
    tab.selected_phase = 0;
    return true;
}

lab::LabStatus choreo_playing_status(std::string_view id, std::uint64_t launch, Language lang) {
    lab::LabStatus status = stamped_status(true, kChoreoText.playing, id, lang);
    status.choreography_launch = launch;
    return status;
}

// Drawing and scrubbing both take their width from here, which keeps the play head under the
// mouse. The floor of 1 keeps the scrub fraction from dividing by zero; 300 available gives 294.
float choreo_timeline_width(float available) { return std::max(available - 6.0f, 1.0f); }

float choreo_timeline_length(const jov::ChoreoSequence& seq) { return std::max(seq.total_duration_sec(), 0.05f); }

float choreo_scrub_fraction(float mouse_x, float origin_x, float width) {
    // With the strip starting at 3 and 294 wide, a mouse at 150 gives 147 / 294 = 0.5. Positions
    // outside the strip give 0 or 1.
    return held_unit((mouse_x - origin_x) / width);
}

// Maps multipliers 0.2 to 2.0 onto the height, upwards from the base since y grows downwards. A
// multiplier of 1 lies at 0.8 / 1.8, four ninths of the way up; values outside the range stay on
// the edge.
float choreo_retime_y(float multiplier, float base, float height) {
    return base - held_unit((multiplier - 0.2f) / 1.8f) * height;
}

// Draws from back to front: the strip, the phase blocks, the 1x reference line, the retime curve
// and last the play head, so that it stays visible over the rest.
void draw_choreo_timeline(DrawSink& sink, Vec2 p, float w, const jov::ChoreographyPlayer& player, int selected_phase) {
    const jov::ChoreoSequence& seq = player.sequence;
    const float total = choreo_timeline_length(seq);
    const float h = kChoreoTimelineHeight;
    sink.rect_filled(p, Vec2{p.x + w, p.y + h}, kStripFill, 5.0f);
    sink.rect(p, Vec2{p.x + w, p.y + h}, kStripBorder, 5.0f, 1.0f);

    float t0 = 0.0f;
    for (std::size_t i = 0; i < seq.phases.size(); ++i) {
        const float d = seq.phases[i].effective_duration_sec();
        // A phase without duration takes no room and gets no block. Its index still counts, so the
        // colours and the selection of later phases do not shift.
        if (d <= 0.0f) continue;
        // Time is scaled to the strip's width: in a 4 second sequence 200 wide, a phase from
        // second 1 to 2 runs from 50 to 100.
        const float x0 = p.x + t0 / total * w;
        const float x1 = p.x + (t0 + d) / total * w;
        // One unit is trimmed from each side to leave a gap between blocks. The max keeps a very
        // short phase 3 units wide, so it can still be seen.
        const Vec2 lo{x0 + 1.0f, p.y + 3.0f}, hi{std::max(x0 + 4.0f, x1 - 1.0f), p.y + 34.0f};
        sink.rect_filled(lo, hi, kPhaseColours[i % 5], 3.0f);
        if (static_cast<int>(i) == selected_phase) sink.rect(lo, hi, kChoreoOutline, 3.0f, 2.0f);
        // Narrow blocks go unnamed because the text would run into the next one: 0.3 of 3 seconds
        // on a width of 294 is 29.4, below the limit of 36.
        if (x1 - x0 > 36.0f) sink.text(Vec2{x0 + 5.0f, p.y + 9.0f}, kPhaseName, seq.phases[i].name);
        t0 += d;
    }

    // The curve uses the band from 40 to 82 below the top edge, clear of the blocks, which end at
    // 34.
    const float base = p.y + 82.0f, height = 42.0f;
    // Four ninths is where choreo_retime_y puts a multiplier of 1. If its range changes, this
    // fraction must change with it, or the line no longer marks normal speed.
    const float one = base - height * 4.0f / 9.0f;
    sink.line(Vec2{p.x + 2.0f, one}, Vec2{p.x + w - 2.0f, one}, kReferenceLine, 1.0f);
    // 41 points make 40 equal steps, so both ends, 0 and 1, are sampled.
    std::array<Vec2, 41> curve{};
    for (std::size_t k = 0; k < curve.size(); ++k) {
        const float u = static_cast<float>(k) / 40.0f;
        // With retiming off the curve is flat at 1 and lies on the reference line.
        const float m = player.retime_enabled ? jov::sample_choreo_retime_multiplier(seq.retime, u) : 1.0f;
        curve[k] = Vec2{p.x + u * w, choreo_retime_y(m, base, height)};
    }
    sink.polyline(curve, kRetimeCurve, false, 2.0f);

    // The player is evaluated at drawing time, so the head shows its position then and not when
    // the page was built.
    const float x = p.x + held_unit(player.evaluate().progress) * w;
    sink.line(Vec2{x, p.y + 1.0f}, Vec2{x, p.y + 85.0f}, kPlayHead, 2.2f);
}

// The phase index counts from zero and is shown from one. The labels are wrapped in strings to get
// a terminating zero, and these temporaries last until the formatting call is done.
std::string choreo_info_line(const jov::ChoreoSamplePose& pose, const jov::ChoreoSequence& seq, Language lang) {
    return lab::format_text(std::string(pick(kChoreoText.info, lang)).c_str(), pose.phase_name.c_str(),
                            static_cast<std::size_t>(pose.phase_index + 1), seq.phases.size(), pose.anim.c_str(),
                            static_cast<double>(pose.retime_mul),
                            std::string(jov::choreo_ball_mode_label(pose.ball_mode, is_turkish(lang))).c_str());
}

// The index at the end keeps the labels of phases with equal names apart: the first phase gives
// "1:", its name, then "###ChPh0".
std::string choreo_phase_button_label(std::size_t index, std::string_view name) {
    const std::string head = std::to_string(index + 1) + ":";
    const std::string id = "###ChPh" + std::to_string(index);
    constexpr std::size_t kMaxBytes = 63;  // a 64-byte label with its terminating zero
    // The name is what gets shortened, so the distinguishing tail survives. For index 0 the head
    // takes 2 bytes and the tail 8, leaving 53; the comparison prevents an unsigned wrap if they
    // ever filled the limit.
    const std::size_t room = kMaxBytes > head.size() + id.size() ? kMaxBytes - head.size() - id.size() : 0;
    return head + std::string(quor::detail::utf8_truncate(name, room)) + id;
}

// Without a target the stadium is loaded directly. With one, the load can be refused, and the
// function then returns before it changes the view or starts the player.
bool play_choreo_3d(const FootballStage& stage, const RendererLink* renderer, lab::LabStageTarget* target) {
    if (lab::stage_needs_template(stage.document.current_template)) {
        if (target == nullptr)
            stage.load_template(ProjectTemplate::FootballStadium, renderer);
        else if (!lab::load_as_stage_step(*target, ProjectTemplate::FootballStadium))
            return false;
    }
    stage.live_view = false;
    // Comes after a possible template load, so that the cast is matched to the scene now shown and
    // not to the one just replaced.
    cast_on_scene_shown(stage.features.choreo_cast, stage.document);
    stage.features.choreo_player.play();
    return true;
}

// Stopping comes before posing, so the actor takes the stopped player's pose at once instead of
// keeping the last played one.
void reset_choreo(FootballFeatures& features, StudioDocument& document) {
    features.choreo_player.stop();
    pose_choreo_actor(features.choreo_player, cast_on_scene_shown(features.choreo_cast, document), document.scene);
}

void scrub_choreo(FootballFeatures& features, StudioDocument& document, float fraction) {
    // The fraction is held to 0..1 here as well, so a caller may pass an unchecked value. The
    // player moves first because the pose is taken from it.
    features.choreo_player.scrub_to_norm(held_unit(fraction));
    pose_choreo_actor(features.choreo_player, cast_on_scene_shown(features.choreo_cast, document), document.scene);
}

// A full sequence is refused and the selection stays. Otherwise the phase goes to the end, named
// by its place, and is selected: after three phases comes "phase_4" at index 3.
bool add_choreo_phase(jov::ChoreoSequence& seq, ChoreoLabTabState& tab) {
    if (seq.phases.size() >= kChoreoMaxPhases) return false;
    jov::ChoreoPhase phase;
    phase.name = "phase_" + std::to_string(seq.phases.size() + 1);
    phase.anim = "Idle";
    phase.seconds = 0.85f;
    phase.speed = 1.0f;
    phase.loop = false;
    phase.disabled = false;
    phase.move_back = jov::ChoreoMoveTween{false, 0.0f, 0.0f, jov::ChoreoEase::Smooth};
    phase.move_side = jov::ChoreoMoveTween{false, 0.0f, 0.0f, jov::ChoreoEase::Smooth};
    phase.ball = jov::ChoreoBallMode::Ground;
    phase.ball_offset = jov::ChoreoBallOffset{};
    phase.face_aim = true;
    phase.channels.clear();
    // Appending may move the phases in memory, so a reference to a phase taken earlier must not be
    // used after this.
    seq.phases.push_back(std::move(phase));
    tab.selected_phase = static_cast<int>(seq.phases.size()) - 1;
    return true;
}

std::span<const std::string_view> choreo_clip_items() { return kClipItems; }

std::size_t choreo_clip_item(std::string_view anim) { return lab::shown_item(anim, kClipItems, 0); }

// Reads the snapshot and not the player, so the snapshot has to be brought up to date first.
std::string choreo_preview_payload(const jov::ChoreographyWorkspaceSnapshot& snap) {
    return lab::rows_payload(jov::kChoreographyFields, snap);
}

// The revision comes as a function so that it can be read after the sync; the number known before
// the press could be out of date. An empty function shows as revision 0.
lab::LabStatus push_choreo_live(const jov::ChoreographyPlayer& player, jov::ChoreographyWorkspaceSnapshot& snap,
                                const lab::LabLiveLink& link, const std::function<std::uint32_t()>& revision,
                                Language lang) {
    const bool saved = lab::sync_lab(link, kChoreoPreviewCommand, [&] { sync_choreo_snapshot_from_player(player, snap); },
                                     [&] { return choreo_preview_payload(snap); });
    // Runs before the save result is looked at, so the live page gets the new values even when the
    // workspace could not be written. The result reported below depends on the save alone.
    if (link.run_page_script)
        link.run_page_script(lab::studio_control_script(kChoreoPreviewCommand, choreo_preview_payload(snap)));
    if (!saved)
        return lab::status_in_both(
            false, [&](Language l) -> std::string { return std::string(pick(kChoreoText.sync_failed, l)); }, lang);
    return lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return std::string(pick(kChoreoText.synced, l)) + player.sequence.id + " (rev " +
                   std::to_string(revision ? revision() : 0u) + " · " + lab::now_hms() + ")";
        },
        lang);
}

// The file name is derived from the sequence id, so saving a sequence with the same id again goes
// to the same file in that folder.
lab::LabStatus save_choreo_json(const jov::ChoreoSequence& seq, const std::filesystem::path& folder, Language lang) {
    const std::string name = jov::choreo_file_name(seq.id);
    std::string error;
    if (!atomic_write_text(folder / name, seq.to_json_pretty() + "\n", &error))
        return lab::status_in_both(
            false, [&](Language) { return "✗ " + error; }, lang);  // the system's own words
    return stamped_status(true, kChoreoText.saved, name, lang);
}

namespace {

// The callbacks keep references to the page context, the tab and the catalogue, so these must live
// as long as the page's items can be pressed.
void catalog_section(lab::PageItems& items, LabPageContext& ctx, const FootballStage& stage, ChoreoLabTabState& tab,
                     Language tr) {
    jov::JovChoreoCatalog& catalog = stage.features.jov_choreo_catalog;
    // Without an open session the scan is given an empty path.
    const std::filesystem::path game_root =
        ctx.session != nullptr ? project_folder_of(ctx.session->project_root) : std::filesystem::path();
    items.small_button(std::string(pick(kChoreoText.scan, tr)),
                       [&ctx, &catalog, game_root, tr] { ctx.report(scan_choreo_catalog(catalog, game_root, tr)); });
    items.width(-1.0f).text_input("##ChoreoSearch", std::string(pick(kChoreoText.search_hint, tr)), tab.search,
                                  kChoreoSearchBytes);
    // The position in this array is the filter value that choreo_entry_shown tests, so the order
    // all, scenes, poses must not change on its own.
    const LabText* kinds[] = {&kChoreoText.all, &kChoreoText.scenes, &kChoreoText.poses};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) items.same_line();
        items.radio(std::string(pick(*kinds[i], tr)), tab.kind_filter == i, [&tab, i] { tab.kind_filter = i; });
    }
    lab::PageItems& list = items.child("##ChoreoCatalogList", 240.0f);
    const std::string playing = stage.features.choreo_player.sequence.id;
    for (const jov::JovChoreoCatalogEntry& entry : catalog.entries) {
        if (!choreo_entry_shown(entry, tab)) continue;
        const bool scene = entry.kind == "scene";
        list.coloured(scene ? "[SCENE]" : "[POSE]", scene ? kSceneTagColour : kPoseTagColour);
        // The id is copied into the callback because a scan can replace the catalogue's entries
        // while this page is still in use.
        list.same_line().width(155.0f).selectable(entry.id, entry.id == playing, [stage, &ctx, &tab, id = entry.id] {
            launch_choreo_from_tab(stage, ctx.renderer, id, tab, &ctx.stage);
        });
        list.mark_not_read_back(tr);
        // Each entry's editor button carries the entry's id, so that the list's buttons keep apart.
        list.same_line().small_button("Edit##" + entry.id,
                                      [&ctx, id = entry.id, tr] { ctx.report(open_choreo_editor(id, ctx.link, tr)); });
        list.dim(choreo_entry_line(entry, tr));
    }
}

void timeline_section(lab::PageItems& items, LabPageContext& ctx, const FootballStage& stage, ChoreoLabTabState& tab,
                      Language tr) {
    jov::ChoreographyPlayer& player = stage.features.choreo_player;
    StudioDocument& document = stage.document;
    // Evaluated once for the info line; the strip evaluates the player again when it draws.
    const jov::ChoreoSamplePose pose = player.evaluate();
    // One place holds either button. Pausing acts on the player directly, while playing needs the
    // stage because it may have to load the stadium first.
    if (player.playing)
        items.small_button(
            std::string(pick(kChoreoText.pause, tr)), [&player] { player.pause(); }, kPauseColour);
    else
        items.small_button(
            std::string(pick(kChoreoText.play, tr)), [&ctx, stage] { play_choreo_3d(stage, ctx.renderer, &ctx.stage); },
            kChoreoPlayColour);
    items.same_line().small_button(std::string(pick(kChoreoText.reset, tr)),
                                   [&ctx, &document, &features = stage.features] { reset_choreo(features, document); });
    items.same_line().check(std::string(pick(kChoreoText.loop, tr)), player.loop);
    items.mark_not_read_back(tr);
    items.same_line().check("Retime", player.retime_enabled);
    items.mark_not_read_back(tr);

    lab::PageCanvas strip;
    strip.id = "##ChoreoTimelineScrub";
    strip.height = kChoreoTimelineHeight;
    // The selection is copied at build time, while the player is held by reference so that the
    // play head can move between builds.
    strip.draw = [&player, selected = tab.selected_phase](DrawSink& sink, const lab::CanvasPlace& at) {
        draw_choreo_timeline(sink, at.origin, choreo_timeline_width(at.size.x), player, selected);
    };
    strip.use = [&features = stage.features, &document](const lab::CanvasPlace& at, const lab::CanvasInput& in) {
        // A held button scrubs without the hover test, so a drag may run past the strip's ends,
        // where the fraction stays at 0 or 1. A single click counts only over the strip.
        if (in.down || (in.hovered && in.clicked))
            scrub_choreo(features, document, choreo_scrub_fraction(in.mouse.x, at.origin.x, choreo_timeline_width(at.size.x)));
    };
    items.canvas(std::move(strip));

    items.dim(choreo_info_line(pose, player.sequence, tr));
    // The slider's limits come from the rule the workspace group reads this value with, so both
    // keep one range.
    const jov::FieldRule& speed = jov::kChoreographySpeedRow.group.read;
    items.width(135.0f).slider(std::string(pick(kChoreoText.speed, tr)), player.speed_scale,
                               static_cast<float>(speed.lo), static_cast<float>(speed.hi), "%.2fx");
    items.mark_not_read_back(tr);
    // The side is stored as a sign, so the box is computed from it: ticked means below zero, and a
    // change writes exactly -1 or 1.
    items.same_line().check(std::string(pick(kChoreoText.mirror, tr)), player.side_sign < 0.0f,
                            [&player](bool mirrored) { player.side_sign = mirrored ? -1.0f : 1.0f; });
    items.mark_not_read_back(tr);
    for (std::size_t i = 0; i < player.sequence.phases.size(); ++i) {
        if (i > 0) items.same_line();
        const bool current = static_cast<int>(i) == tab.selected_phase;
        items.small_button(choreo_phase_button_label(i, player.sequence.phases[i].name),
                           [&tab, i] { tab.selected_phase = static_cast<int>(i); },
                           current ? std::optional(kPhasePickColour) : std::nullopt);
    }
    // The button disappears at the limit; add_choreo_phase checks the limit again, so a late press
    // adds nothing.
    if (player.sequence.phases.size() < kChoreoMaxPhases)
        items.same_line().small_button("+", [&player, &tab] { add_choreo_phase(player.sequence, tab); });
}

// The controls write straight into the phase of the player's sequence, so an edit takes effect
// there without a separate apply step.
void inspector_section(lab::PageItems& items, jov::ChoreoPhase& phase, Language tr) {
    items.width(120.0f).text_combo(std::string(pick(kChoreoText.clip, tr)), phase.anim, kClipItems, 0);
    items.same_line().check(std::string(pick(kChoreoText.disabled, tr)), phase.disabled);
    items.mark_not_read_back(tr);
    items.width(120.0f).slider(std::string(pick(kChoreoText.seconds, tr)), phase.seconds, 0.15f, 5.0f, "%.2fs");
    items.mark_not_read_back(tr);
    // The range runs through zero into negative values, so a stopped or reversed clip speed can be
    // set.
    items.same_line().width(100.0f).slider(std::string(pick(kChoreoText.clip_speed, tr)), phase.speed, -2.0f, 2.5f,
                                           "%.2fx");
    items.mark_not_read_back(tr);
    std::vector<std::string> modes;
    // Labels are added in the order of the enum's values 0 to 8, so a combo row can be cast to a
    // mode and back. A new mode needs this bound and the check in the callback raised together.
    for (int m = 0; m <= 8; ++m)
        modes.emplace_back(jov::choreo_ball_mode_label(static_cast<jov::ChoreoBallMode>(m), is_turkish(tr)));
    items.width(-1.0f).combo(std::string(pick(kChoreoText.ball_mode, tr)),
                             std::string(jov::choreo_ball_mode_label(phase.ball, is_turkish(tr))), std::move(modes),
                             static_cast<std::size_t>(phase.ball), [&phase](std::size_t mode) {
                                 if (mode <= 8) phase.ball = static_cast<jov::ChoreoBallMode>(mode);
                             });
    items.mark_not_read_back(tr);
    items.check(std::string(pick(kChoreoText.move_back, tr)), phase.move_back.enabled);
    // Unticking the box hides the two sliders but leaves their distances in the phase, so ticking
    // it again brings them back.
    if (phase.move_back.enabled) {
        items.width(100.0f).slider("From##mb", phase.move_back.from, -8.0f, 10.0f, "%.2fm");
        items.same_line().width(100.0f).slider("To##mb", phase.move_back.to, -8.0f, 10.0f, "%.2fm");
    }
}

}  // namespace

void labs::ChoreoModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    page.header = {std::string(pick(LabText{place.en, place.tr}, tr)), lab::LineStyle::Coloured, kChoreoTitleColour};
    // The header is set before this return, so the page keeps its title when there is no stage.
    if (!ctx.football) return;  // nothing to play on
    // Copied so that the callbacks can hold their own stage value after this function has
    // returned.
    const FootballStage stage = *ctx.football;
    // The sections take the player from the stage's features, so it has to be this same object;
    // otherwise the frame would be prepared on one player and shown from another.
    jov::ChoreographyPlayer& player = ctx.features.choreo_player;
    prepare_choreo_frame(player, tab);

    page.summary.push_back({std::string(pick(kChoreoText.presets, tr)), lab::LineStyle::Coloured, kChoreoTitleColour});
    for (std::size_t i = 0; i < std::size(kChoreoPresets); ++i) {
        page.presets.labels.emplace_back(pick(kChoreoPresets[i].label, tr));
        // The mark follows the running sequence, whichever way it was started. A sequence outside
        // the presets leaves the row unmarked.
        if (player.sequence.id == kChoreoPresets[i].id) page.presets.current = i;
    }
    page.presets.pick = [&ctx, stage, this, tr](std::size_t row) {
        if (row >= std::size(kChoreoPresets)) return;
        // A refused load is reported as held and ends here, so no playing message appears for a
        // choreography that did not start.
        if (!launch_choreo_from_tab(stage, ctx.renderer, kChoreoPresets[row].id, tab, &ctx.stage)) {
            ctx.report(lab::stamped_status_in_both(lab::StampPlace::End, false, lab::kStageHeld, "", tr));
            return;
        }
        // The launch counter is read after the launch has returned, so the status carries the
        // number as that launch left it.
        ctx.report_and_toast(choreo_playing_status(kChoreoPresets[row].id, ctx.features.choreo_launches, tr));
    };
    // The pull takes the choreography group as a record only: the catalogue keeps its own chosen entry and phases,
    // which the presets, the list and the timeline show, so none of them is read back.
    page.presets.mark_not_read_back(tr);

    const jov::JovChoreoCatalog& catalog = ctx.features.jov_choreo_catalog;
    catalog_section(page.section(lab::format_text("%s (%zu)", std::string(pick(kChoreoText.catalog, tr)).c_str(),
                                                  catalog.entries.size()),
                                 kCatalogHeaderColour),
                    ctx, stage, tab, tr);
    timeline_section(
        page.section(
            lab::format_text("%s: %s (%.2fs)", std::string(pick(kChoreoText.timeline, tr)).c_str(),
                             player.sequence.id.c_str(), static_cast<double>(choreo_timeline_length(player.sequence))),
            kTimelineHeaderColour),
        ctx, stage, tab, tr);
    // The index needs no check here because prepare_choreo_frame has held it to the sequence
    // above.
    jov::ChoreoPhase& phase = player.sequence.phases[static_cast<std::size_t>(tab.selected_phase)];
    inspector_section(page.section(lab::format_text("%s #%d (%s)", std::string(pick(kChoreoText.inspector, tr)).c_str(),
                                                    tab.selected_phase + 1, phase.name.c_str()),
                                   kInspectorHeaderColour),
                      phase, tr);

    FootballFeatures& f = ctx.features;
    page.action(
        std::string(pick(kChoreoText.push, tr)),
        [&ctx, &player, &f, tr] {
            // The revision is read through a reference to the features at the press, not copied
            // when the page is built.
            ctx.report_and_toast(push_choreo_live(
                player, ctx.workspace.choreography, ctx.link, [&f] { return f.workspace_revision; }, tr));
        },
        kChoreoPushColour);
    page.action(std::string(pick(kChoreoText.open, tr)),
                [&ctx, &player, tr] { ctx.report(open_choreo_editor(player.sequence.id, ctx.link, tr)); });
    page.action(std::string(pick(kChoreoText.save, tr)), [&ctx, &player, tr] {
        // The file goes into the folder of the default workspace file, whichever project is open.
        ctx.report_and_toast(save_choreo_json(player.sequence, jov::default_jov_workspace_file().parent_path(), tr));
    });
}

}  // namespace quor::editor
