#include "editor/features/football_features.h"

#include <algorithm>
#include <utility>

#include "editor/features/shared_directors.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/scene/scene.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {

FootballFeatures::FootballFeatures()
    : audio_cue_director(std::make_unique<AudioCueDirector>(AudioCueDirector::with_jov_announcer_catalog())),
      shared(std::make_unique<SharedDirectors>()) {}

FootballFeatures::~FootballFeatures() = default;

std::string_view venue_lower_third(std::uint8_t scene_template) {
    // The cage's line names it as its scoreboard does.
    static constexpr std::string_view kCageLine = "JOV 2027 HALI SAHA 5v5";
    static const BroadcastHudState kStudioOwn;
    if (scene_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage)) return kCageLine;
    return kStudioOwn.lower_third_text;
}

bool choreography_under_way(const FootballFeatures& features) {
    // Playing, or paused part-way (its actor keeps the pose it was given).
    const jov::ChoreographyPlayer& player = features.choreo_player;
    return player.playing || (!player.finished && player.time_sec > 0.0f);
}

// Ended or stopped, a choreography holds nothing.
bool demo_match_held(const FootballFeatures& features) { return choreography_under_way(features); }

void take_down_goal_banner(FootballFeatures& features) {
    FootballFeatures::GoalBanner& banner = features.goal_banner;
    BroadcastHudState& hud = features.broadcast_hud;
    if (banner.up) {
        // A line the user typed over the banner is theirs, shown as they left it; any other line goes down with
        // the banner that raised it.
        const bool typed = !features.typed_lower_third.empty() && hud.lower_third_text == features.typed_lower_third;
        if (!typed) hud.show_lower_third = banner.shown_before;
        if (banner.text == hud.lower_third_text) hud.lower_third_text = std::move(banner.text_before);
    }
    banner = FootballFeatures::GoalBanner{};
}

BehaviorComponent celebration_strobe() {
    BehaviorComponent strobe;
    strobe.kind = BehaviorKind::StadiumFloodStrobe;
    strobe.speed = 2.2f;
    strobe.amplitude = 1.4f;
    strobe.trigger_radius_m = 100.0f;
    strobe.enabled = true;
    return strobe;
}

bool lent_to_celebration(const FootballFeatures& features, std::uint64_t entity) {
    const std::vector<FootballFeatures::CelebrationLoan>& loans = features.celebration_loans;
    return std::any_of(loans.begin(), loans.end(), [entity](const auto& loan) { return loan.entity == entity; });
}

void lend_floodlights_to_celebration(FootballFeatures& features, Scene& scene) {
    std::vector<FootballFeatures::CelebrationLoan>& loans = features.celebration_loans;
    for (Entity& e : scene.entities) {
        if (e.name.find("Floodlight") == std::string::npos) continue;
        if (!lent_to_celebration(features, e.id)) {
            FootballFeatures::CelebrationLoan loan;
            loan.entity = e.id;
            loan.behavior = e.behavior;
            if (e.point_light) loan.intensity = e.point_light->intensity;
            loan.emissive = e.material.emissive;
            loans.push_back(std::move(loan));
        }
        e.behavior = celebration_strobe();
    }
}

void give_back_celebration_loans(const FootballFeatures& features, Scene& scene) {
    const BehaviorComponent strobe = celebration_strobe();
    for (const FootballFeatures::CelebrationLoan& loan : features.celebration_loans) {
        Entity* e = scene.get(loan.entity);
        if (e == nullptr || !e->behavior || !(*e->behavior == strobe)) continue;
        e->behavior = loan.behavior;
        if (e->point_light) e->point_light->intensity = loan.intensity.value_or(24.0f);
        e->material.emissive = loan.emissive;
    }
}

Scene scene_as_user_left(const FootballFeatures& features, const Scene& scene) {
    Scene copy = scene;
    give_back_celebration_loans(features, copy);
    return copy;
}

std::string scene_text_as_user_left(const FootballFeatures& features, const Scene& scene) {
    if (features.celebration_loans.empty()) return scene.to_json_pretty();
    return scene_as_user_left(features, scene).to_json_pretty();
}

void end_goal_celebration(FootballFeatures& features, Scene& scene, Scene* kept) {
    features.celebration_time_left = 0.0f;
    give_back_celebration_loans(features, scene);
    if (kept != nullptr) give_back_celebration_loans(features, *kept);
    features.celebration_loans.clear();
}

}  // namespace quor::editor
