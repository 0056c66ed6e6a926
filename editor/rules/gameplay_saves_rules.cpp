/*
 * Supplies the tab's texts, status lines and button actions. Labels and some toasts come from one
 * table keyed by GameplayTabText, while the status lines are formatted in English from the structs
 * passed in. The actions keep nothing themselves: they change the gameplay state, render settings,
 * camera or document handed to them, and several answer with a toast or a sound. run_arrange_tool
 * leaves the scene work to apply_scene_operation and chooses the message from its result.
 */
#include "editor/rules/gameplay_saves_rules.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "editor/document/studio_document.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_gameplay.h"
#include "editor/services/studio_services.h"
#include "editor/views/viewport_view.h"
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
// Non-ASCII letters are spelled as UTF-8 bytes in hex escapes. Such an escape swallows every hex
// digit that follows, so a literal has to be split before a digit or a letter from a to f, as
// between \x87 and "ember". Both language columns are filled even where the wording is the same.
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

// The pattern reaches snprintf through a template, so a mismatch with the arguments may go
// unnoticed by the compiler. Each caller must pass exactly the types its pattern names: size_t for
// %zu, unsigned for %u, a floating value for %f.
template <typename... Args>
std::string saves_tab_format(const char* pattern, Args... args) {
    char buffer[256];
    // At most 255 characters survive and a longer result is cut without notice. Scene and course
    // names, whose length is open, are therefore joined outside this function.
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

void play_tab_sound(StudioServices& services, SfxPreset preset, float gain) { services.audio.play_preset(preset, gain); }

}  // namespace

std::string_view gameplay_tab_text(GameplayTabText key, Language language) { return kGameplayTabTexts(key, language); }

std::string save_slot_scene_cell(const SaveSlotSummary& slot) {
    // The division is done in double to keep the fraction: 1536 bytes gives " (1.5 KB)".
    return slot.scene_name + saves_tab_format(" (%.1f KB)", static_cast<double>(slot.file_bytes) / 1024.0);
}

// next_gate counts from 0 and is shown from 1, so at the start of a five-gate course the line
// reads "Gate 1/5". lap and total_laps go to %u without a cast and must stay unsigned int in
// width.
std::string time_trial_status_line(const TimeTrialTracker& trial) {
    return "Course: " + trial.course_name +
           saves_tab_format(" | Lap %u/%u | Gate %zu/%zu | Lap: %.2fs | Best: %.2fs", trial.lap, trial.total_laps,
                  static_cast<std::size_t>(trial.next_gate + 1), trial.gates.size(),
                  static_cast<double>(trial.lap_time_sec), static_cast<double>(trial.best_lap_sec));
}

// The two link counts are printed as the caller supplies them; they are not derived from the
// analytics here.
std::string shot_summary_line(const jov::JovMatchAnalytics& analytics, std::size_t home_links, std::size_t away_links) {
    return saves_tab_format("Shots Logged: %zu | Home xG: %.2f | Away xG: %.2f | Top Links: H:%zu / A:%zu", analytics.shots.size(),
                  static_cast<double>(analytics.home_xg), static_cast<double>(analytics.away_xg), home_links, away_links);
}

std::string top_pass_link_line(const jov::JovPassLink& link, bool home) {
    // Adding 1u turns the stored index into the displayed number, so from 0 and to 9 reads "#1 <->
    // #10". The home flag only selects the wording and is not checked against the link.
    return saves_tab_format(home ? "Top Home Link: #%u <-> #%u (%u passes)" : "Top Away Link: #%u <-> #%u (%u passes)",
                  link.from + 1u, link.to + 1u, static_cast<unsigned>(link.count));
}

std::string wave_status_line(const WaveDirector& waves) {
    // "Left" is the present size of the enemies list, not a counter of its own, so it follows
    // whatever adds to or removes from that list.
    return saves_tab_format("Wave %u | Left: %zu | Defeated: %u | Best: %u", waves.wave_number, waves.enemies.size(),
                  waves.total_defeated, waves.best_wave);
}

void test_damage_flash(RenderSettings* settings, ViewportCamera& camera) {
    // Without render settings only the flash is skipped; the camera still shakes.
    if (settings != nullptr) settings->damage_flash = 0.9f;
    // The flash is set to a fixed value, but trauma adds up over repeated clicks and stops at 1:
    // from 0 it goes to 0.45, 0.9 and then 1.0.
    camera.trauma = std::clamp(camera.trauma + 0.45f, 0.0f, 1.0f);
}

void test_boost_flash(StudioServices& services, RenderSettings* settings) {
    // Null settings drop the flash alone, and the sound is played either way.
    if (settings != nullptr) settings->boost_flash = 0.9f;
    play_tab_sound(services, SfxPreset::NitroBoost, 0.7f);
}

void start_wave_survival(StudioServices& services, StudioGameplay& gameplay, ViewportView& viewport, Language language) {
    // The centre is wherever the camera is looking at the moment of the call, not the scene origin
    // or the selection.
    gameplay.waves.start(viewport.camera.target, 28.0f);
    services.log.toast(std::string(gameplay_tab_text(SavesText::WavesStarted, language)));
}

void stop_wave_survival(StudioDocument& document, StudioServices& services, StudioGameplay& gameplay) {
    // The enemies have to leave the scene before the physics reset below, otherwise the rebuilt
    // bodies would still include them.
    gameplay.waves.stop(&document.scene);
    services.physics.reset();
}

void restart_time_trial(StudioServices& services, StudioGameplay& gameplay, Language language) {
    gameplay.time_trial.start_run();
    services.log.toast(std::string(gameplay_tab_text(SavesText::TrialGo, language)));
}

bool run_arrange_tool(StudioDocument& document, StudioServices& services, ViewportView& viewport, Language language, SceneOperation op) {
    // Every operation is given both the snap step and the camera target, so the caller need not
    // know which of them it uses.
    const auto moved = apply_scene_operation(document, op, viewport.snap_translate, viewport.camera.target);
    // An empty result means the operation did not run, which differs from a count of zero: zero
    // would still give a toast such as "Aligned 0 entities to grid" and return true.
    if (!moved) {
        // The other operations fail silently, so their callers have only the false result to go
        // by.
        if (op == SceneOperation::DistributeLinear) services.log.toast(std::string(gameplay_tab_text(SavesText::SelectThree, language)));
        return false;
    }
    const std::string n = std::to_string(*moved);
    // There is no default branch: an operation without a case here would still change the scene
    // and return true, but show no toast. A new one needs its message added.
    switch (op) {
        case SceneOperation::AlignToGrid: services.log.toast("Aligned " + n + " entities to grid"); break;
        case SceneOperation::DropToGround: services.log.toast("Dropped " + n + " entities to ground"); break;
        case SceneOperation::DistributeLinear: services.log.toast("Distributed " + n + " entities evenly"); break;
        case SceneOperation::ArrangeCircle: services.log.toast("Arranged " + n + " entities in circle"); break;
    }
    return true;
}

}  // namespace quor::editor
