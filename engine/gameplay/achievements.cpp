/*
 * Keeps the progress of a fixed list of achievements and the state of one banner. The constructor
 * copies the built-in table into defs, and record_progress raises an entry until it reaches its
 * target, then unlocks it and starts the banner. step_banner must be called with the elapsed
 * seconds for the banner to disappear. Saving writes only id, progress and unlocked state;
 * restoring matches items to defs by id and leaves the banner alone.
 */
#include "engine/gameplay/achievements.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/gameplay/document_fields.h"

namespace quor {

namespace doc = detail::doc;
using nlohmann::json;

namespace {

struct AchievementRow {
    const char* id;
    const char* title_en;
    const char* title_tr;
    const char* description;
    std::uint32_t target;
};

// The id is what saved documents are matched by, so renaming one makes its saved progress be
// ignored. Targets and titles are not saved and can change here.
constexpr AchievementRow kBuiltIns[] = {
    {"demolition", "Demolition Expert", "Yıkım Uzmanı", "Shatter a Destructible 3D physics prop into Bullet shards", 1},
    {"goal_scorer", "Stadium Roar", "Stadyum Coşkusu", "Trigger or score a Goal in the JOV 2027 3D Arena", 1},
    {"speed_demon", "Neon Overdrive", "Neon Hız Şeytanı", "Reach 160+ km/h in Play Mode", 1},
    {"blueprint_pro", "Blueprint Architect", "Blueprint Mimarı", "Fire an QuorBlueprint visual scripting node graph",
     1},
    {"sharpshooter", "Bullet Sharpshooter", "Bullet Keskin Nişancı", "Launch 3 physical Bullet orbs (V)", 3},
    {"diplomat", "Syndicate Negotiator", "Sendika Pazarlıkçısı", "Complete a branching in-game dialogue choice", 1},
};

}  // namespace

AchievementTracker::AchievementTracker() {
    for (const auto& r : kBuiltIns) defs.push_back({r.id, r.title_en, r.title_tr, r.description, r.target, 0, false});
}

std::optional<AchievementDef> AchievementTracker::record_progress(std::string_view id, std::uint32_t amount) {
    const auto it = std::find_if(defs.begin(), defs.end(), [&](const auto& d) { return d.id == id; });
    // An unlocked entry is left as it is, so an achievement is announced only once however often
    // its event repeats.
    if (it == defs.end() || it->unlocked) return std::nullopt;
    // Added in 64 bits so that a large amount can't wrap round. With target 3 and progress 1, an
    // amount of 5 gives 6, is held to 3 and unlocks.
    const std::uint64_t sum = std::uint64_t{it->progress} + amount;
    it->progress = static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, it->target));
    if (it->progress < it->target) return std::nullopt;
    it->unlocked = true;
    // A copy, so later changes to defs don't reach the banner. A second unlock replaces a banner
    // still showing and restarts its time.
    banner = *it;
    banner_seconds = kAchievementBannerSeconds;
    return *it;
}

std::size_t AchievementTracker::unlocked_count() const {
    return static_cast<std::size_t>(std::count_if(defs.begin(), defs.end(), [](const auto& d) { return d.unlocked; }));
}

float AchievementTracker::completion_pct() const {
    if (defs.empty()) return 0.0f;
    return static_cast<float>(unlocked_count()) / static_cast<float>(defs.size()) * 100.0f;
}

void AchievementTracker::step_banner(float dt) {
    // The negated comparison also stops on a NaN timer. A NaN dt must be refused because std::max
    // would pass it on into banner_seconds, and the banner would then never clear.
    if (!(banner_seconds > 0.0f) || std::isnan(dt)) return;
    banner_seconds = std::max(banner_seconds - dt, 0.0f);
    if (banner_seconds <= 0.0f) {
        banner_seconds = 0.0f;
        banner.reset();
    }
}

std::string AchievementTracker::to_json_pretty() const {
    json items = json::array();
    for (const auto& d : defs) items.push_back({{"id", d.id}, {"progress", d.progress}, {"unlocked", d.unlocked}});
    return detail::json_dump_pretty(json{{"format", "QUORACH1"}, {"items", std::move(items)}});
}

// Exceptions from parsing or from reading a field end in the handler below and become false.
// Entries that the document doesn't mention keep their current state.
bool AchievementTracker::apply_json(std::string_view text) {
    try {
        const json root = detail::json_parse_bounded(text);
        if (!root.is_object()) return false;
        const auto items = root.find("items");
        if (items == root.end() || !items->is_array()) return false;
        for (const auto& item : *items) {
            if (!item.is_object()) return false;
            // Read the whole item before applying it, so a bad key leaves this item untouched.
            const std::string id = doc::text(item, "id", "");
            const std::uint32_t progress = doc::u32(item, "progress", 0);
            const bool unlocked = doc::boolean(item, "unlocked", false);
            // An id found in no entry is skipped without error. If the document repeats an id, its
            // last item decides.
            for (auto& d : defs) {
                if (d.id != id) continue;
                // Held to the current target, so a document with progress 5 for a target of 3
                // restores 3.
                d.progress = std::min(progress, d.target);
                // Either sign is enough: a saved unlock survives progress below the target, and
                // full progress unlocks even where the document says false.
                d.unlocked = unlocked || d.progress >= d.target;
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace quor
