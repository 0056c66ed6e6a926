/*
 * Looks up training scenarios in a constant catalogue and keeps the score of one practice session.
 * A session is reset to a scenario, and begin_attempt opens an attempt. Gates go through
 * advance_gate; long and low shots go to observe_shot first and then to complete_success, which
 * credits a named shot only if observe_shot marked it as qualified. Both crediting paths share the
 * completed flag, so an open attempt yields at most one success.
 */
#include "jov/rules/match_ai/training_drills.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "jov/rules/common/saturating.h"

namespace quor::jov {
namespace {

// The first row is the fallback for unknown ids, so "free-practice" must stay on top. The 24 m and
// 1.55 limits in the texts repeat the constants below and must change together with them.
constexpr std::array<TrainingScenarioSpec, 15> kScenarios{{
    {"free-practice", "foundation", "Serbest Antrenman", "Free Practice", "Açık sahada serbest pas, şut ve top sürme.",
     "Open-pitch passing, shooting and dribbling."},
    {"dribbling", "advanced", "Top Sürme Parkuru", "Dribbling Gates", "5 slalom kapısından tempolu top sürme parkuru.",
     "5-gate slalom dribbling timed course."},
    {"goalkeeper", "advanced", "Kaleci Refleks", "Be Goalkeeper", "Gelen şutlara karşı kurtarış ve refleks antrenmanı.",
     "Shot-stopping and reflex goalkeeper drill."},
    {"defending", "advanced", "Savunma & Baskı", "Defending Drill", "1v1/2v2 pozisyonda top kazanma ve açı kapatma.",
     "1v1/2v2 tackling, jockeying and interception."},
    {"long-shot", "advanced", "Uzaktan Şut (24m+)", "Long Shots (24m+)", "24 metre dışından falso ve güç şutları.",
     "Curved & power strikes from 24m+ range."},
    {"ground-shot", "advanced", "Yerden Köşe Şutu", "Low Driven Shot",
     "Yerden (vy<=1.55) köşelere keskin vuruş çalışması.", "Low driven shots (vy<=1.55) into corners."},
    {"1v1", "situations", "1v1 Karşı Karşıya", "1v1 Duel", "Savunmacıyı geçip kaleciyle karşı karşıya bitiriş.",
     "Beat the defender and finish 1v1 vs keeper."},
    {"wing-right", "situations", "Sağ Kanat Orta", "Right Wing Cross", "Sağ çizgiden içeri kesme ve arka direk ortası.",
     "Right-wing cutback and back-post delivery."},
    {"wing-left", "situations", "Sol Kanat Orta", "Left Wing Cross",
     "Sol çizgiden içeri kat etme ve ceza sahası ortası.", "Left-wing cut-inside and box cross drill."},
    {"target", "situations", "Hedef Vuruş (90)", "Target Shooting",
     "Kale köşelerindeki ışıklı hedef halkalarını vurma.", "Precision shooting into illuminated goal targets."},
    {"freekick", "setpieces", "Serbest Vuruş", "Free Kicks", "Baraj üstünden falso ve ölü yaprak frikik pratiği.",
     "Curved & knuckleball free kicks over the wall."},
    {"corner", "setpieces", "Köşe Vuruşu", "Corners", "İçe/dışa kavisli korner organizasyonu ve kafa vuruşu.",
     "Inswinging/outswinging corner routines."},
    {"penalty", "setpieces", "Penaltı Atışları", "Penalties", "11 metreden soğukkanlı köşe penaltısı pratiği.",
     "Composed 11m penalty spot finishing."},
    {"goalkick", "setpieces", "Kale Vuruşu", "Goal Kicks", "Geriden pasla oyun kurma ve uzun degaj isabeti.",
     "Build-up from goal kicks and long distribution."},
    {"tutorial", "foundation", "Etkileşimli Eğitim", "Tutorial", "Temel kontrolleri adım adım öğreten giriş senaryosu.",
     "Step-by-step introductory controls walkthrough."},
}};

struct HudRow {
    const char* scenario;  ///< nullptr: every other scenario
    const char* primary_en;
    const char* primary_tr;
    const char* secondary_en;
    const char* secondary_tr;
    const char* prefix_en;
    const char* prefix_tr;
};

// hud() starts from the last row, so the nullptr row must stay at the end; "ground-shot" has no
// row of its own and lands there.
constexpr std::array<HudRow, 5> kHudRows{{
    {"dribbling", "COMPLETED", "TAMAMLANAN", "ATTEMPTS", "DENEME", "GATE ", "KAPI "},
    {"goalkeeper", "SAVES", "KURTARIŞ", "SHOTS", "ŞUT", "SAVES ", "KURTARIŞ "},
    {"defending", "TACKLES", "TOP KAZANMA", "ROUNDS", "TUR", "DEFENSE ", "SAVUNMA "},
    {"long-shot", "GOALS", "GOL", "SHOTS", "ŞUT", "LONG ", "UZAKTAN "},
    {nullptr, "GOALS", "GOL", "SHOTS", "ŞUT", "LOW ", "YERDEN "},
}};

constexpr float kLongShotMinDistanceM = 24.0f;
constexpr float kLowShotMaxLaunchVy = 1.55f;

// Counters have no cap of their own; at the top of their range they stay there instead of wrapping.
void bump(std::uint32_t& counter) { counter = add_sat_u32(counter, 1u); }

}  // namespace

std::span<const TrainingScenarioSpec> all_training_scenarios() { return kScenarios; }

const TrainingScenarioSpec& training_scenario_spec(std::string_view id) {
    for (const TrainingScenarioSpec& s : kScenarios)
        if (id == s.id) return s;
    return kScenarios[0];
}

bool is_valid_training_scenario_id(std::string_view id) {
    return std::any_of(kScenarios.begin(), kScenarios.end(), [&](const TrainingScenarioSpec& s) { return id == s.id; });
}

void TrainingDrillSession::reset(std::string_view id) {
    // Stores the catalogue's own text, so an unknown id never enters the session, and a view of
    // the current scenario_id may be passed in.
    scenario_id = training_scenario_spec(id).id;
    attempts = successes = gate = last_shot_id = qualified_shot_id = last_success_shot_id = 0;
    completed = false;
}

// Keeps last_success_shot_id, so the shot credited last cannot be credited again in the new
// attempt. The shot drills count their attempts in observe_shot instead.
void TrainingDrillSession::begin_attempt() {
    gate = 0;
    qualified_shot_id = 0;
    completed = false;
    if (scenario_id == "dribbling" || scenario_id == "defending") bump(attempts);
}

bool TrainingDrillSession::observe_shot(const TrainingShotEvent& e) {
    if (e.shot_id == last_shot_id) return false;
    // Remembered even when the shot is then rejected, so an immediate second report of the same id
    // is ignored. Report a shot once its outcome is known.
    last_shot_id = e.shot_id;
    const bool long_shot = scenario_id == "long-shot";
    const bool ground_shot = scenario_id == "ground-shot";
    bool accepted = false;
    if (scenario_id == "goalkeeper") accepted = e.saved;
    else if (long_shot || ground_shot) accepted = !e.saved && e.scored;
    if (!accepted) return false;
    // Each accepted shot opens its own attempt, ready for complete_success without a begin_attempt
    // call.
    completed = false;
    bump(attempts);
    const bool qualifies = (long_shot && e.distance_m >= kLongShotMinDistanceM) ||
                           (ground_shot && (e.ground_shot || std::fabs(e.launch_vy) <= kLowShotMaxLaunchVy));
    // A "long-shot" goal from 20 m still counts as an attempt but stores 0 here, so its id cannot
    // be credited; exactly 24 m qualifies.
    qualified_shot_id = qualifies ? e.shot_id : 0u;
    return true;
}

bool TrainingDrillSession::advance_gate() {
    // With 5 gates the fifth call credits the course, and later calls return false until the
    // attempt is reopened. A gate_count of 0 completes on the first call.
    if (gate < gate_count) bump(gate);
    if (gate < gate_count) return false;
    if (completed) return false;
    completed = true;
    bump(successes);
    return true;
}

bool TrainingDrillSession::complete_success(std::uint32_t shot_id) {
    if (completed) return false;
    // Once begin_attempt has cleared completed, this is what stops the same id from being credited
    // twice in drills without a qualified shot.
    if (shot_id != 0 && shot_id == last_success_shot_id) return false;
    if (scenario_id == "long-shot" || scenario_id == "ground-shot") {
        // Id 0 names no shot, so the id checks are skipped and completed alone blocks a second
        // credit.
        if (shot_id != 0) {
            if (shot_id != qualified_shot_id) return false;
            last_success_shot_id = shot_id;
        }
    } else if (shot_id != 0) {
        last_success_shot_id = shot_id;
    }
    completed = true;
    bump(successes);
    return true;
}

TrainingDrillHud TrainingDrillSession::hud(bool turkish) const {
    const HudRow* row = &kHudRows.back();
    // The nullptr test comes first because comparing a string with a null pointer is undefined.
    for (const HudRow& r : kHudRows)
        if (r.scenario != nullptr && scenario_id == r.scenario) {
            row = &r;
            break;
        }
    TrainingDrillHud h;
    h.primary_label = turkish ? row->primary_tr : row->primary_en;
    h.secondary_label = turkish ? row->secondary_tr : row->secondary_en;
    h.score_text = std::to_string(successes) + " - " + std::to_string(attempts);
    h.detail_text = turkish ? row->prefix_tr : row->prefix_en;
    // Dribbling shows gates, e.g. "GATE 3/5"; a long-shot session with 2 successes in 7 attempts
    // shows "LONG 2/7".
    if (scenario_id == "dribbling")
        h.detail_text += std::to_string(std::min(gate, gate_count)) + "/" + std::to_string(gate_count);
    else
        h.detail_text += std::to_string(successes) + "/" + std::to_string(attempts);
    return h;
}

}  // namespace quor::jov
