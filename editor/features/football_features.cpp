#include "editor/features/football_features.h"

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

void end_goal_celebration(FootballFeatures& features, Scene& scene) {
    features.celebration_time_left = 0.0f;
    for (Entity& e : scene.entities) {
        if (e.name.find("Floodlight") == std::string::npos) continue;
        e.behavior.reset();
        if (e.point_light) e.point_light->intensity = 24.0f;
    }
}

}  // namespace quor::editor
