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

namespace {

using Loan = FootballFeatures::CelebrationLoan;

// The parts of an entity a loan holds, as they stand on it.
std::optional<float> light_level(const Entity& e) {
    return e.point_light ? std::optional<float>(e.point_light->intensity) : std::nullopt;
}

void put_light_level(Entity& e, const std::optional<float>& level) {
    if (e.point_light && level) e.point_light->intensity = *level;
}

// Lends a part from what stands there now: found there, and what the celebration put there so far.
template <class T>
void lend_part(FootballFeatures::LentPart<T>& part, const T& now) {
    part.found = now;
    part.written = now;
    part.lent = true;
}

// What the loan still holds of `e` goes back to what it found; the parts the user set stay.
void give_back(const Loan& loan, Entity& e) {
    if (held_by_loan(loan.behavior, e.behavior)) e.behavior = loan.behavior.found;
    if (held_by_loan(loan.intensity, light_level(e))) put_light_level(e, loan.intensity.found);
    if (held_by_loan(loan.emissive, e.material.emissive)) e.material.emissive = loan.emissive.found;
}

// A part the user set since the celebration last wrote it is theirs: the loan lets it go, and keeps their value as
// the one a step of the game must leave there.
template <class T>
void settle_part(FootballFeatures::LentPart<T>& part, const T& now) {
    if (held_by_loan(part, now)) return;
    part.lent = false;
    part.found = now;
}

}  // namespace

void lend_floodlights_to_celebration(FootballFeatures& features, Scene& scene) {
    // A light whose behaviour the user replaced since the last frame has left the celebration before this goal.
    settle_celebration_loans(features, scene);
    std::vector<Loan>& loans = features.celebration_loans;
    for (Entity& e : scene.entities) {
        if (e.name.find("Floodlight") == std::string::npos) continue;
        auto it = std::find_if(loans.begin(), loans.end(), [&e](const Loan& loan) { return loan.entity == e.id; });
        if (it == loans.end()) {
            Loan loan;
            loan.entity = e.id;
            lend_part(loan.behavior, e.behavior);
            lend_part(loan.intensity, light_level(e));
            lend_part(loan.emissive, e.material.emissive);
            it = loans.insert(loans.end(), std::move(loan));
        } else {
            // A part the user set during the celebration before is lent again from their value.
            if (!held_by_loan(it->intensity, light_level(e))) lend_part(it->intensity, light_level(e));
            if (!held_by_loan(it->emissive, e.material.emissive)) lend_part(it->emissive, e.material.emissive);
        }
        e.behavior = celebration_strobe();
        it->behavior.written = e.behavior;
        it->behavior.lent = true;
    }
}

void give_back_celebration_loans(const FootballFeatures& features, Scene& scene) {
    for (const Loan& loan : features.celebration_loans)
        if (Entity* e = scene.get(loan.entity)) give_back(loan, *e);
}

void give_back_celebration_loan_to_copy(const FootballFeatures& features, std::uint64_t lent, Entity& copy) {
    const std::vector<Loan>& loans = features.celebration_loans;
    auto it = std::find_if(loans.begin(), loans.end(), [lent](const Loan& loan) { return loan.entity == lent; });
    if (it != loans.end()) give_back(*it, copy);
}

void settle_celebration_loans(FootballFeatures& features, Scene& scene) {
    std::vector<Loan>& loans = features.celebration_loans;
    std::erase_if(loans, [&scene](Loan& loan) {
        Entity* e = scene.get(loan.entity);
        if (e == nullptr) return true;
        // A behaviour the user replaced ends the loan: the light keeps what they left, found or set since.
        if (!held_by_loan(loan.behavior, e->behavior)) {
            give_back(loan, *e);
            return true;
        }
        settle_part(loan.intensity, light_level(*e));
        settle_part(loan.emissive, e->material.emissive);
        return false;
    });
}

void step_over_celebration_loans(FootballFeatures& features, Scene& scene, const std::function<void()>& step) {
    settle_celebration_loans(features, scene);
    if (step) step();
    for (Loan& loan : features.celebration_loans) {
        Entity* e = scene.get(loan.entity);
        if (e == nullptr) continue;
        if (loan.intensity.lent) {
            loan.intensity.written = light_level(*e);
        } else {
            put_light_level(*e, loan.intensity.found);
        }
        if (loan.emissive.lent) {
            loan.emissive.written = e->material.emissive;
        } else {
            e->material.emissive = loan.emissive.found;
        }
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
