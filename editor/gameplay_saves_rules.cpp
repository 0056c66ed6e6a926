/*
 * Supplies the texts, status lines and button actions of a gameplay tab covering save slots, time
 * trials, match analytics, the penalty shoot-out, enemy waves and arrange tools. The line builders
 * only read what they are given and return a string, while the actions change the shared
 * EditorState and report by toast, sound or flash. Both shoot-out actions pass through one stadium
 * check first, which can refuse them when work is unsaved. Renderer settings are optional
 * throughout: without them the flashes are skipped and the rest still runs.
 */
#include "editor/gameplay_saves_rules.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "editor/editor_state.h"
#include "editor/services/renderer_link.h"
#include "editor/studio_shell.h"
#include "engine/audio/sfx.h"
#include "engine/gameplay/enemy_waves.h"
#include "engine/gameplay/save_slots.h"
#include "engine/gameplay/time_trial.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "jov/live/live_scene.h"
#include "jov/match/match_analytics.h"

namespace quor::editor {
namespace {

using SavesText = GameplayTabText;
// Each row holds a key, the English text and the Turkish text. Non-ASCII letters are written as
// hex escapes, and such an escape runs on for as long as hex digits follow it. That is why the
// Turkish text for Circle is split into two literals: the "e" after the break would otherwise be
// read as part of the escape.
constexpr auto kGameplayTabTexts = text_table<GameplayTabText>({
    {SavesText::SlotsTitle, "Full-Game Save Slots (QUORSAVE1 \xE2\x80\x94 F5 / F9)", "Kay\xC4\xB1t Slotlar\xC4\xB1 (QUORSAVE1 \xE2\x80\x94 F5 / F9)"},
    {SavesText::QuickSave, "Quick-Save (F5)", "H\xC4\xB1zl\xC4\xB1 Kaydet (F5)"},
    {SavesText::QuickLoad, "Quick-Load (F9)", "H\xC4\xB1zl\xC4\xB1 Y\xC3\xBCkle (F9)"},
    {SavesText::Refresh, "Refresh", "Yenile"},
    {SavesText::SaveNamed, "+ Save Named Slot", "+ Slota Kaydet"},
    {SavesText::NoSlots, "No saved slots yet (press F5 to create your first save).",
     "Hen\xC3\xBCz kay\xC4\xB1tl\xC4\xB1 slot yok (F5 ile ilk kayd\xC4\xB1n\xC4\xB1 olu\xC5\x9Ftur)."},
    {SavesText::ColumnSlot, "Slot", "Slot"},
    {SavesText::ColumnScene, "Scene", "Scene"},
    {SavesText::ColumnScore, "Score", "Score"},
    {SavesText::ColumnAction, "Action", "Action"},
    {SavesText::LoadSlot, "Load", "Y\xC3\xBCkle"},
    {SavesText::TrialTitle, "3D Time-Trial Checkpoint Circuit", "3B Zamana Kar\xC5\x9F\xC4\xB1 Parkur (Time-Trial)"},
    {SavesText::SpawnCircuit, "+ Spawn 5-Gate Circuit", "+ 5 Kap\xC4\xB1l\xC4\xB1 Parkur Kur"},
    {SavesText::NoCourse, "No active course.", "Aktif parkur yok."},
    {SavesText::RestartRun, "Restart Run", "Yar\xC4\xB1\xC5\x9F\xC4\xB1 Ba\xC5\x9Flat"},
    {SavesText::ClearCourse, "Clear", "Temizle"},
    {SavesText::TrialGo, "Time-Trial GO!", "Time-Trial GO!"},
    {SavesText::PropsTitle, "3D Gameplay Props & GPU Hit/Boost Feedback",
     "Yeni 3B Oynan\xC4\xB1\xC5\x9F Prop'lar\xC4\xB1 & GPU Geri Bildirimi"},
    {SavesText::PortalGate, "+ Quantum Portal Gate", "+ Quantum Portal Gate"},
    {SavesText::JumpPad, "+ Kinetic Jump Pad", "+ Kinetic Jump Pad"},
    {SavesText::DamageFlash, "Test: Damage Flash", "Test: Hasar Fla\xC5\x9F"},
    {SavesText::BoostFlash, "Test: Boost Flash", "Test: Boost Fla\xC5\x9F"},
    {SavesText::AnalyticsTitle, "JOV 2027 Pro Shot Map & Passing Network (3D Pitch)",
     "JOV 2027 Pro \xC5\x9Eut Haritas\xC4\xB1 & Pas A\xC4\x9F\xC4\xB1 (3B Saha)"},
    {SavesText::ShotMapOverlay, "3D xG Shot Map Overlay", "3B xG \xC5\x9Eut Haritas\xC4\xB1"},
    {SavesText::PassNetworkOverlay, "3D Passing Network Graph", "3B Pas A\xC4\x9F\xC4\xB1 Ba\xC4\x9Flant\xC4\xB1lar\xC4\xB1"},
    {SavesText::ShootoutTitle, "JOV 2027 FIFA Penalty Shootout & Arena Waves",
     "JOV 2027 FIFA Penalt\xC4\xB1 Seri At\xC4\xB1\xC5\x9Flar\xC4\xB1 & Arena Dalgalar\xC4\xB1"},
    {SavesText::StartShootout, "Start Shootout", "Penalt\xC4\xB1 Serisi Ba\xC5\x9Flat"},
    {SavesText::ShootoutStarted, "FIFA Penalty Shootout Started!",
     "FIFA Penalt\xC4\xB1 Serisi Ba\xC5\x9Flad\xC4\xB1! (5 At\xC4\xB1\xC5\x9F + Seri)"},
    {SavesText::TakeKick, "Take Kick!", "Sonraki Penalt\xC4\xB1!"},
    {SavesText::StopWaves, "Stop & Clean Waves", "Dalgalar\xC4\xB1 Durdur & Temizle"},
    {SavesText::StartWaves, "+ Start Wave Survival", "+ Arena Dalga Hayatta Kalma"},
    {SavesText::WavesStarted, "Wave Survival Active! (Press Play to engage)",
     "Arena Dalga Direkt\xC3\xB6r\xC3\xBC aktif! (Play Mode'da sava\xC5\x9F)"},
    {SavesText::ClearDecals, "Clear Decals", "\xC4\xB0zleri Temizle"},
    {SavesText::AlignGrid, "Align Grid", "Izgaraya Hizala"},
    {SavesText::DropGround, "Drop Ground", "Zemine Oturt"},
    {SavesText::Distribute, "Distribute", "E\xC5\x9Fit Da\xC4\x9F\xC4\xB1t"},
    {SavesText::Circle, "Circle", "\xC3\x87" "ember Diz"},
    {SavesText::SelectThree, "Select 3+ entities (Shift+Click) to distribute",
     "E\xC5\x9Fit da\xC4\x9F\xC4\xB1tma i\xC3\xA7in Shift+T\xC4\xB1k ile 3+ varl\xC4\xB1k se\xC3\xA7in"},
    {SavesText::UnsavedBeforeStadium, "Unsaved scene: save it before the stadium loads for the shoot-out",
     "Kaydedilmemi\xC5\x9F sahne: penalt\xC4\xB1lar i\xC3\xA7in stadyum y\xC3\xBCklenmeden \xC3\xB6nce kaydedin"},
});

// The pattern reaches snprintf as a plain pointer, so each caller must match its specifiers and
// arguments by hand, for example %zu with a size_t and %u with an unsigned int. The result is cut
// at 255 characters, which is why texts of unknown length, such as scene and course names, are
// joined on outside it.
template <typename... Args>
std::string saves_tab_format(const char* pattern, Args... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

RenderSettings* linked_settings(const RendererLink* renderer) { return renderer != nullptr ? renderer->settings : nullptr; }

void play_tab_sound(EditorState& s, SfxPreset preset, float gain) { s.services.audio.play_preset(preset, gain); }

// Only 0 means home; every other value is announced as away, so call this only once the shoot-out
// is decided.
void toast_shootout_winner(EditorState& s, std::int32_t winner) {
    s.toast(winner == 0 ? "SHOOTOUT WINNER: HOME!" : "SHOOTOUT WINNER: AWAY!");
}

}  // namespace

std::string_view gameplay_tab_text(GameplayTabText key, Language language) { return kGameplayTabTexts(key, language); }

// The size is in units of 1024 bytes with one decimal: a 1536-byte slot of scene "Arena" gives
// "Arena (1.5 KB)".
std::string save_slot_scene_cell(const SaveSlotSummary& slot) {
    return slot.scene_name + saves_tab_format(" (%.1f KB)", static_cast<double>(slot.file_bytes) / 1024.0);
}

// next_gate counts from zero and is shown from one: with next_gate 2 on a five-gate course the
// line reads "Gate 3/5". The sum is cast to size_t to fit %zu.
std::string time_trial_status_line(const TimeTrialTracker& trial) {
    return "Course: " + trial.course_name +
           saves_tab_format(" | Lap %u/%u | Gate %zu/%zu | Lap: %.2fs | Best: %.2fs", trial.lap, trial.total_laps,
                  static_cast<std::size_t>(trial.next_gate + 1), trial.gates.size(),
                  static_cast<double>(trial.lap_time_sec), static_cast<double>(trial.best_lap_sec));
}

std::string shot_summary_line(const jov::JovMatchAnalytics& analytics, std::size_t home_links, std::size_t away_links) {
    return saves_tab_format("Shots Logged: %zu | Home xG: %.2f | Away xG: %.2f | Top Links: H:%zu / A:%zu", analytics.shots.size(),
                  static_cast<double>(analytics.home_xg), static_cast<double>(analytics.away_xg), home_links, away_links);
}

// Players are indexed from zero and shown from one, so a link from 6 to 9 with 12 passes reads "#7
// <-> #10 (12 passes)".
std::string top_pass_link_line(const jov::JovPassLink& link, bool home) {
    return saves_tab_format(home ? "Top Home Link: #%u <-> #%u (%u passes)" : "Top Away Link: #%u <-> #%u (%u passes)",
                  link.from + 1u, link.to + 1u, static_cast<unsigned>(link.count));
}

std::string wave_status_line(const WaveDirector& waves) {
    return saves_tab_format("Wave %u | Left: %zu | Defeated: %u | Best: %u", waves.wave_number, waves.enemies.size(),
                  waves.total_defeated, waves.best_wave);
}

// Trauma builds up over repeated presses but stays within 0 to 1: from 0.3 it goes to 0.75, and a
// second press would give 1.2 and is held at 1. It rises even when there are no settings to flash.
void test_damage_flash(RenderSettings* settings, ViewportCamera& camera) {
    if (settings != nullptr) settings->damage_flash = 0.9f;
    camera.trauma = std::clamp(camera.trauma + 0.45f, 0.0f, 1.0f);
}

void test_boost_flash(EditorState& s, RenderSettings* settings) {
    if (settings != nullptr) settings->boost_flash = 0.9f;
    play_tab_sound(s, SfxPreset::NitroBoost, 0.7f);
}

// True means the caller may go on with the shoot-out: the stadium was already the current
// template, or it has just been loaded because nothing unsaved stood in the way. False means the
// scene was left alone here and the user was told why. The comparison is with the template's
// number, so a stadium that is already current is not loaded again and its scene is kept.
bool prepare_shootout_stadium(EditorState& s, StudioShell* shell, const RendererLink* renderer) {
    if (s.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FootballStadium)) return true;
    // With a shell the wider check over the whole editor is used; without one only the scene's own
    // dirty mark is known.
    const bool unsaved = shell != nullptr ? has_unsaved_work(s, *shell) : s.document.scene_dirty;
    if (unsaved) {
        // The guarded request carries only the template load, not the shoot-out, so the start or
        // kick that led here has to be pressed again afterwards. Without a shell there is nobody
        // to ask, and the toast alone explains the refusal.
        if (shell != nullptr)
            request_guarded_action(s, *shell, PendingDirtyAction::LoadTemplate, {}, ProjectTemplate::FootballStadium);
        s.toast(std::string(gameplay_tab_text(SavesText::UnsavedBeforeStadium, s.language)));
        return false;
    }
    s.load_template(ProjectTemplate::FootballStadium, renderer);
    return true;
}

// The stadium check comes before start(), so a refusal leaves a shoot-out already in progress as
// it was.
bool start_penalty_shootout(EditorState& s, StudioShell* shell, const RendererLink* renderer) {
    if (!prepare_shootout_stadium(s, shell, renderer)) return false;
    s.features.shootout.start();
    s.toast(std::string(gameplay_tab_text(SavesText::ShootoutStarted, s.language)));
    return true;
}

PenaltyKickOutcome take_penalty_kick(EditorState& s, StudioShell* shell, const RendererLink* renderer) {
    jov::JovPenaltyShootout& shootout = s.features.shootout;
    // A decided shoot-out plays no kick: there is nothing to show but who won.
    if (shootout.decided) {
        toast_shootout_winner(s, shootout.winner);
        return PenaltyKickOutcome::AlreadyDecided;
    }
    // Checked after the decided case, so that asking for a kick in a finished shoot-out neither
    // loads a template nor raises the unsaved prompt.
    if (!prepare_shootout_stadium(s, shell, renderer)) return PenaltyKickOutcome::Refused;
    s.features.match_demo_enabled = true;
    // The kick works on the tactics simulation, and the frame is read from that same simulation
    // afterwards. The scene, the ball mark and the floating text below all use this one frame, so
    // they agree on where the ball is.
    const jov::JovShootoutKickResult result = shootout.launch_next_kick(s.features.tactics_sim);
    const jov::JovMatchFrame& frame = s.features.tactics_sim.frame;
    jov::apply_jov_frame_to_scene(frame, s.document.scene);
    const double bx = frame.ball_position.x;
    const double bz = frame.ball_position.z;
    // The mark lies at height 0.04, a little above zero, at the ball's ground position; the ball's
    // own height is not used.
    s.gameplay.decals.emit(DVec3{bx, 0.04, bz}, DecalKind::PalePaint, 1.4f, 12.0f, 0.0f);
    RenderSettings* settings = linked_settings(renderer);
    if (result.scored) {
        if (settings != nullptr) settings->boost_flash = 0.85f;
        play_tab_sound(s, SfxPreset::MissionPassed, 0.9f);
        s.gameplay.floating_texts.emit(DVec3{bx, 2.6, bz}, "PENALTY GOAL!!", Vec3{0.32f, 1.0f, 0.58f}, 1.9f);
    } else {
        if (settings != nullptr) settings->damage_flash = 0.55f;
        play_tab_sound(s, SfxPreset::ImpactCrash, 0.8f);
        s.gameplay.floating_texts.emit(DVec3{bx, 2.6, bz}, "SAVED!!", Vec3{1.0f, 0.36f, 0.34f}, 1.9f);
    }
    // The deciding kick shows its own goal or save feedback and then the winner; later calls stop
    // at the decided check above and show only the winner.
    if (result.decided) toast_shootout_winner(s, result.winner);
    return result.scored ? PenaltyKickOutcome::Scored : PenaltyKickOutcome::Saved;
}

// The waves start from the camera's current target, the same point run_arrange_tool hands to its
// operations, so where the user is looking matters.
void start_wave_survival(EditorState& s) {
    s.gameplay.waves.start(s.viewport.camera.target, 28.0f);
    s.toast(std::string(gameplay_tab_text(SavesText::WavesStarted, s.language)));
}

// The director gets the scene so that it can change it while stopping; physics is reset only after
// that, so the reset comes once the scene has its final content.
void stop_wave_survival(EditorState& s) {
    s.gameplay.waves.stop(&s.document.scene);
    s.services.physics.reset();
}

void restart_time_trial(EditorState& s) {
    s.gameplay.time_trial.start_run();
    s.toast(std::string(gameplay_tab_text(SavesText::TrialGo, s.language)));
}

// Returns false when the operation gave no count. Only the distribute tool explains this with a
// hint, as it needs three or more entities; the others fail without a toast.
bool run_arrange_tool(EditorState& s, SceneOperation op) {
    const auto moved = apply_scene_operation(s.document, op, s.viewport.snap_translate, s.viewport.camera.target);
    if (!moved) {
        if (op == SceneOperation::DistributeLinear) s.toast(std::string(gameplay_tab_text(SavesText::SelectThree, s.language)));
        return false;
    }
    const std::string n = std::to_string(*moved);
    // There is no default case, so an operation added to the enum needs its own line here, or it
    // succeeds without a toast.
    switch (op) {
        case SceneOperation::AlignToGrid: s.toast("Aligned " + n + " entities to grid"); break;
        case SceneOperation::DropToGround: s.toast("Dropped " + n + " entities to ground"); break;
        case SceneOperation::DistributeLinear: s.toast("Distributed " + n + " entities evenly"); break;
        case SceneOperation::ArrangeCircle: s.toast("Arranged " + n + " entities in circle"); break;
    }
    return true;
}

}  // namespace quor::editor
