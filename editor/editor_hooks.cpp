// Gameplay hooks the studio runs from menus, tabs and the frame: the template quest and its events,
// inventory use, the dialogue, the loopback net test, the scene audit and the goal celebration.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/texts/ui_texts.h"
#include "engine/world/scene_templates.h"
#include "jov/match/match_records.h"

namespace quor::editor {

namespace {

// Turns menu, tab and frame actions into changes of the shared editor state, then reports each
// through toasts, sounds, floating texts or commentary. The match demo is the longest path: a
// real-time frame is cut into small steps, each step copies the simulation's clock, score and
// players out, and a goal found there starts the celebration, which in turn raises the quest
// event. Score and clock live both in the simulation and in the features, so code that changes one
// side has to keep the other in line. Starting a match resets both sides together.
enum class HookText : std::uint8_t {
    QuestStarted, QuestIsAlreadyIn, ItemNotAvailableIn, LoadJov2027Stadium,
    QuestComplete
};
// Each row holds the English text first and the Turkish second. The prefixes end in a space
// because callers append the quest title directly.
constexpr auto kHookTexts = text_table<HookText>({
    {HookText::QuestStarted, "Quest Started: ", "Görev Başladı: "},
    {HookText::QuestIsAlreadyIn, "Quest is already in your Quest Log!", "Bu görev zaten görev günlüğünde!"},
    {HookText::ItemNotAvailableIn, "Item not available in inventory!", "Envanterde bu eşya yok!"},
    {HookText::LoadJov2027Stadium, "Load JOV 2027 Stadium template first!",
     "Önce JOV 2027 Stadyumu şablonunu yükleyin!"},
    {HookText::QuestComplete, "QUEST COMPLETE: ", "GÖREV TAMAMLANDI: "},
});

// True for the full stadium only. The five-a-side cage does not count, so there the quest and
// dialogue take their other branch and set pieces are refused, although the match demo runs on
// both.
bool stadium_template(std::uint8_t tpl) { return tpl == static_cast<std::uint8_t>(ProjectTemplate::FootballStadium); }

}  // namespace

void EditorState::start_template_quest() {
    QuestDef quest = stadium_template(document.current_template) ? QuestDef::jov_matchday_challenge()
                                                        : QuestDef::quorcity_syndicate_heist();
    // The title is copied out first, because the next line moves the quest away and the toast
    // still needs it.
    const std::string title = is_turkish(language) ? quest.title_tr : quest.title_en;
    if (gameplay.quests.start_quest(std::move(quest))) {
        gameplay.show_quest_tracker = true;
        play_sound(SfxPreset::GlassUiClick, 0.8f);
        toast(std::string(kHookTexts(HookText::QuestStarted, language)) + title);
    } else {
        toast(std::string(kHookTexts(HookText::QuestIsAlreadyIn, language)));
    }
}

// One event can complete several quests or none: each returned reward is paid separately, with its
// own score, sound, floating text and toast.
void EditorState::notify_quest_event(QuestObjectiveKind kind, unsigned amount) {
    for (const QuestRewardEvent& r : gameplay.quests.notify_event(kind, amount)) {
        services.missions.score += r.reward_score;
        // An empty item id means the quest pays score only.
        if (!r.reward_item_id.empty()) gameplay.inventory.grant_catalog_item(r.reward_item_id, 1);
        play_sound(SfxPreset::MissionPassed, 0.95f);
        const DVec3& t = viewport.camera.target;
        gameplay.floating_texts.emit(DVec3{t.x, t.y + 2.8, t.z}, "QUEST COMPLETE!", Vec3{1.0f, 0.86f, 0.24f}, 2.4f);
        const std::string credits = std::to_string(r.reward_score);
        toast(std::string(kHookTexts(HookText::QuestComplete, language)) + (is_turkish(language) ? r.title_tr : r.title_en) +
              " (+" + credits + ")");
    }
}

bool EditorState::use_inventory_item(const std::string& item_id, const RendererLink* renderer) {
    // The item is consumed before any effect is applied, so a refused use leaves health, speed and
    // score untouched.
    const InventoryUseResult use = gameplay.inventory.consume_item(item_id);
    if (!use.used) {
        toast(std::string(kHookTexts(HookText::ItemNotAvailableIn, language)));
        return false;
    }
    // The effects appear at the camera target unless the scene has an active player, whose world
    // position then takes over.
    DVec3 q = viewport.camera.target;
    if (const auto player = document.scene.active_player_entity()) {
        q = document.scene.world_transform(*player).position;
        if (Entity* e = document.scene.get(*player); e != nullptr && e->vehicle) {
            VehicleComponent& v = *e->vehicle;
            // Healing stops at the vehicle's maximum: 80 plus 50 with a maximum of 100 gives 100.
            if (use.heal_amount > 0.0f) v.health = std::min(v.health + use.heal_amount, v.max_health);
            if (use.boost_amount > 0.0f) {
                // A boost may pass the normal top speed by 35 percent at most. With a maximum of
                // 200 km/h the ceiling is 270, so 250 plus 40 ends at 270.
                v.current_speed_kmh = std::min(v.current_speed_kmh + use.boost_amount, 1.35f * v.max_speed_kmh);
            }
        }
    }
    // The player heals with or without a vehicle, so a driver's item heals both. The shield gain
    // is a fixed 30, whatever the heal amount.
    if (use.heal_amount > 0.0f) {
        gameplay.player_health.heal(use.heal_amount);
        gameplay.player_health.restore_shield(30.0f);
    }
    if (use.credits != 0) services.missions.score += use.credits;
    const DVec3 at{q.x, q.y + 2.0, q.z};
    // Only one kind of feedback is shown, with boost ahead of healing and healing ahead of
    // credits. An item that carries several still had all of them applied above.
    if (use.boost_amount > 0.0f) {
        viewport.camera.trauma = std::clamp(viewport.camera.trauma + 0.45f, 0.0f, 1.0f);
        emit_sparks(renderer, at, 1.5f);
        play_sound_3d(SfxPreset::NitroBoost, at, 0.95f, 110.0f);
        gameplay.floating_texts.emit(at, "NITRO CELL!!", Vec3{0.72f, 0.42f, 1.0f}, 1.5f);
    } else if (use.heal_amount > 0.0f) {
        play_sound(SfxPreset::MissionPassed, 0.85f);
        // The amount is cut to a whole number for display, so 37.5 reads "HEALED +37%"; the health
        // itself received the full value.
        gameplay.floating_texts.emit(at, "HEALED +" + std::to_string(static_cast<long long>(std::trunc(use.heal_amount))) + "%",
                            Vec3{0.28f, 1.0f, 0.56f}, 1.5f);
    } else {
        play_sound(SfxPreset::MissionPassed, 0.85f);
        gameplay.floating_texts.emit(at, "+" + std::to_string(use.credits) + " SCORE", Vec3{1.0f, 0.86f, 0.25f}, 1.5f);
    }
    toast("Used: " + use.name_en);
    return true;
}

void EditorState::open_active_dialogue() {
    gameplay.dialogue.start(stadium_template(document.current_template) ? DialogueTree::jov_coach_briefing()
                                                      : DialogueTree::quorcity_fixer_vega(),
                   "intro");
    play_sound(SfxPreset::GlassUiClick, 0.7f);
}

void EditorState::run_loopback_net_sync_test() { toast(run_net_loopback_test(gameplay.net_packer, document.scene)); }

void EditorState::run_scene_health_audit() {
    // The result stays in the document after the toast is gone, and the toast reads its figures
    // from there.
    document.scene_audit = audit_scene_health(document.scene, services.assets);
    toast("Scene Health Audit: " + std::to_string(document.scene_audit->health_score) + "/100 (" +
          std::to_string(document.scene_audit->entities) + " entities, " + std::to_string(document.scene_audit->instanced) +
          " instanced)");
}

// Pass count_goal as false when the score already includes the goal, as the demo step does; true
// adds it here. Everything after the count runs the same way in both cases.
void EditorState::trigger_goal_celebration(bool home, const RendererLink* renderer, bool count_goal) {
    // The score counts first: the lower third, the commentary line and the toast all read it. A goal given from
    // outside the play counts in the demo match too, whose scoreboard its next step shows.
    if (count_goal) {
        std::uint8_t& side = home ? features.match_score.home : features.match_score.away;
        side = jov::score_after_goal(side);
        // Each demo step copies the simulation's score over match_score, so a goal added only to
        // the features would vanish at the next step.
        features.tactics_sim.count_goal(home);
    }
    // A second goal restarts the 4.5 seconds rather than adding to them.
    features.celebration_time_left = 4.5f;
    FootballFeatures::GoalBanner& banner = features.goal_banner;
    // What stood before is saved only if the banner is down or its text has since been replaced.
    // On a second goal during a celebration the lower third still holds the first goal's text, and
    // saving that would lose the real one.
    if (!banner.up || banner.text != features.broadcast_hud.lower_third_text) {
        banner.shown_before = features.broadcast_hud.show_lower_third;
        banner.text_before = features.broadcast_hud.lower_third_text;
    }
    features.broadcast_hud.show_lower_third = true;
    features.broadcast_hud.lower_third_text = "GOAL!!  " + features.broadcast_hud.home_code + " " + std::to_string(features.match_score.home) +
                                     " - " + std::to_string(features.match_score.away) + " " + features.broadcast_hud.away_code +
                                     "  |  STADIUM EXPLODES!";
    banner.up = true;
    // This copy lets the next goal tell whether the lower third is still the banner's own text.
    banner.text = features.broadcast_hud.lower_third_text;
    // The floodlights strobe, lent to the celebration beside the history: what they had comes back when it ends.
    lend_floodlights_to_celebration(features, document.scene);
    // Effects at the scoring side's goal line (the goal-net cloth is not simulated here).
    const double s = home ? 1.0 : -1.0;
    // Home goals play at positive x and away goals at negative x, 20.5 from the centre in the cage
    // and 48 elsewhere.
    const double x = s * (document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage) ? 20.5 : 48.0);
    // Six bursts climb along a slanted line across the goal, from height 2.2 at z -4 to height
    // 5.45 at z 4.
    for (int i = 0; i < 6; ++i) emit_sparks(renderer, DVec3{x, 2.2 + 0.65 * i, -4.0 + 1.6 * i}, 1.4f);
    play_sound_3d(SfxPreset::MissionPassed, DVec3{x, 2.0, 0.0}, 1.0f, 160.0f);
    // Shake adds up but is capped at 1, so 0.7 plus 0.55 gives 1.
    viewport.camera.trauma = std::clamp(viewport.camera.trauma + 0.55f, 0.0f, 1.0f);
    gameplay.floating_texts.emit(DVec3{x, 3.2, 0.0}, "GOAL!!", Vec3{0.28f, 1.0f, 0.56f}, 2.2f);
    // Achievement, combo, quest.
    gameplay.achievements.record_progress("goal_scorer", 999999);
    bump_combo(300, "GOAL");
    // This may complete a quest, whose own toast then comes before the goal's toast below.
    notify_quest_event(QuestObjectiveKind::ScoreGoal, 1);
    // Commentary line.
    features.commentary.record_goal(features.match_clock, home, features.match_score.home, features.match_score.away);
    // Graph event and toast.
    gameplay.blueprint.fire_event(BlueprintEventKind::GoalScored, DVec3{x, 2.0, 0.0}, 1.0f, services.editor_clock, gameplay.blueprint_commands);
    toast(features.broadcast_hud.lower_third_text);
}

// The qualified name is needed: inside the class, the plain name would find this member, which
// takes no argument, instead of the free function.
void EditorState::take_down_goal_banner() { quor::editor::take_down_goal_banner(features); }

void EditorState::start_scene_match() {
    // The banner comes down before the lower third is compared further on; with a goal text still
    // there, the match-up line would not be recognised.
    take_down_goal_banner();
    FootballFeatures& f = features;
    // A celebration still running ends on the scene kept (a match-up on the venue shown); a scene of its own
    // arrives with nothing lent.
    end_goal_celebration(f, document.scene);
    f.match_score = MatchScore{0, 0};
    // The simulation restarts at 0-0 along with match_score, since its score is what the next step
    // shows.
    f.tactics_sim.reset_kickoff(0, 0);
    // The simulation's clock is cleared too, because each step copies it into match_clock.
    f.tactics_sim.frame.clock = 0.0;
    f.match_clock = 0.0;
    f.cage_rebounds = 0;
    // A count left at 9 would keep shot commentary silent until the new total passed 9.
    f.demo_shots_seen = 0;
    f.demo_slowed = false;
    // A default-built HUD supplies the standard team codes, replacing those of an earlier
    // match-up.
    const BroadcastHudState own;
    f.broadcast_hud.home_code = own.home_code;
    f.broadcast_hud.away_code = own.away_code;
    // Only a lower third that still shows the match-up's line goes back to the venue's; any other
    // text is kept.
    if (!f.matchup_lower_third.empty() && f.broadcast_hud.lower_third_text == f.matchup_lower_third)
        f.broadcast_hud.lower_third_text = std::string(venue_lower_third(document.current_template));
    f.matchup_lower_third.clear();
    // The ticker is the match's: the last match's lines go with it.
    f.commentary.entries.clear();
    if (document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FootballStadium) ||
        document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage))
        f.commentary.record_kickoff(f.tactics_sim.arena_mode);
}

void EditorState::launch_jov_set_piece(jov::JovSetPieceKind kind, bool home) {
    if (!stadium_template(document.current_template)) {
        toast(std::string(kHookTexts(HookText::LoadJov2027Stadium, language)));
        return;
    }
    // Opened after the template check, so a refused set piece touches no change scope; it stays
    // open until the function returns.
    const SceneChangeScope change(document);  // the players take their places in the scene
    // The demo is switched on so that later frames play the set piece out from this position.
    features.match_demo_enabled = true;
    gameplay.trail_points.clear();
    const auto code = static_cast<std::uint8_t>(kind);
    const jov::JovMatchFrame frame = features.tactics_sim.trigger_set_piece(code, home);
    jov::apply_jov_frame_to_scene(frame, document.scene);
    const DVec3 ball{frame.ball_position.x, frame.ball_position.y, frame.ball_position.z};
    play_sound_3d(SfxPreset::NitroBoost, ball, 0.75f, 130.0f);

    // 0 is home and 1 is away, the same coding as goal_team in the demo step.
    const std::uint8_t team = home ? 0 : 1;
    const DVec3 text_at{ball.x, ball.y + 2.2, ball.z};
    switch (kind) {
        case jov::JovSetPieceKind::FreeKick:
            // The mark lies just above the ground, at 0.04, under the ball whatever the ball's
            // height.
            gameplay.decals.emit(DVec3{ball.x, 0.04, ball.z}, DecalKind::PalePaint, 2.1f, 12.0f, 0.0f);
            features.commentary.push_event(features.match_clock, 2, team, "SERBEST VURUŞ! 23 metreden harika bir Magnus falsolu şut!",
                                  "FREE KICK! Whipping Magnus banana strike from 23 meters!");
            gameplay.floating_texts.emit(text_at, "FREE KICK!", Vec3{0.3f, 0.92f, 1.0f}, 1.8f);
            break;
        case jov::JovSetPieceKind::Penalty:
            gameplay.decals.emit(DVec3{ball.x, 0.04, ball.z}, DecalKind::PalePaint, 1.35f, 12.0f, 0.0f);
            features.commentary.push_event(features.match_clock, 2, team, "PENALTI!! Top 11 metre noktasında — nefesler tutuldu!",
                                  "PENALTY KICK!! Ball on the 11m spot — roaring stadium tension!");
            gameplay.floating_texts.emit(text_at, "PENALTY!!", Vec3{1.0f, 0.84f, 0.22f}, 1.8f);
            break;
        // Every kind other than a free kick or penalty is announced as a corner, and it leaves no
        // paint mark.
        default:
            features.commentary.push_event(features.match_clock, 1, team, "KORNER! Köşe gönderinden ceza sahasına kavisli orta!",
                                  "CORNER KICK! Whipped aerial delivery into the six-yard box!");
            gameplay.floating_texts.emit(text_at, "CORNER!", Vec3{0.32f, 1.0f, 0.68f}, 1.8f);
            break;
    }
    toast("JOV Set Piece -> " + std::string(jov::jov_set_piece_label(code)));
}

// Real time is played in steps of at most 0.05 seconds, so a slow frame does not become one large
// simulation step. A frame of 0.12 seconds runs as 0.05, 0.05 and 0.02.
void EditorState::step_jov_match_demo_in_real_time(float real_seconds, const RendererLink* renderer) {
    constexpr float kDemoStep = 0.05f;
    // A non-finite time becomes one normal step, and zero or negative time becomes 0.001 seconds.
    float left = std::isfinite(real_seconds) ? std::max(real_seconds, 0.001f) : kDemoStep;
    int steps = 0;
    // The step limit bounds the work in one frame. The tiny threshold keeps a rounding remainder
    // from costing an extra step.
    while (left > 1e-6f && steps < kDemoStepsPerFrame) {
        const float h = std::min(left, kDemoStep);
        step_jov_match_demo(h, renderer);
        left -= h;
        ++steps;
    }
    // Time left over is dropped, not carried to the next frame, so the match runs slower than real
    // time and this flag says so.
    features.demo_slowed = features.match_demo_enabled && left > 1e-6f;
}

void EditorState::step_jov_match_demo(float dt, const RendererLink* renderer) {
    const bool football = document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FootballStadium) ||
                          document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
    // The flag is tested on each step, so a disabled demo or a scene without football leaves the
    // match untouched.
    if (!features.match_demo_enabled || !football) return;
    const jov::JovSimStepResult result = features.tactics_sim.step(dt);
    const jov::JovMatchFrame& frame = result.frame;
    // Clock and score are copied before the events below, because the shot line and the goal
    // celebration read them from the features.
    features.match_clock = frame.clock;
    features.match_score = MatchScore{frame.home_score, frame.away_score};
    jov::apply_jov_frame_to_scene(frame, document.scene);

    const DVec3 ball{frame.ball_position.x, frame.ball_position.y, frame.ball_position.z};
    if (result.kick_event) play_sound_3d(SfxPreset::AsphaltStep, ball, 0.42f, 110.0f);
    if (result.rebound_event) {
        ++features.cage_rebounds;
        const DVec3 at{ball.x, ball.y + 0.25, ball.z};
        emit_sparks(renderer, at, 0.45f);
        play_sound_3d(SfxPreset::ImpactCrash, at, 0.36f, 60.0f);
    }
    // A new shot since the last step: one commentary line for the side of the last kicker, with that shot's xG.
    const std::uint32_t shots = features.tactics_sim.overlay.home_shots + features.tactics_sim.overlay.away_shots;
    // The total covers both sides and is compared with the last one seen. Going from 4 to 6 within
    // one step still gives a single line.
    if (shots > features.demo_shots_seen) {
        features.demo_shots_seen = shots;
        // Kickers 0 to 10 are home; any other index, negative ones included, counts as away.
        const bool home = features.tactics_sim.last_kicker >= 0 && features.tactics_sim.last_kicker < 11;
        features.commentary.record_shot(features.match_clock, home, features.tactics_sim.analytics.last_shot_xg);
    }
    // Values other than 0 and 1 mean no goal in this step. The goal is not counted again, since
    // the score copied above already holds it.
    if (result.goal_team == 0 || result.goal_team == 1) trigger_goal_celebration(result.goal_team == 0, renderer, false);
}

}  // namespace quor::editor
