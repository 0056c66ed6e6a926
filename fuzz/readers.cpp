#include "fuzz/readers.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/components/component_registry.h"
#include "engine/core/input_map.h"
#include "engine/gameplay/achievements.h"
#include "engine/gameplay/blueprint.h"
#include "engine/gameplay/dialogue.h"
#include "engine/gameplay/enemy_waves.h"
#include "engine/gameplay/health_shield_pool.h"
#include "engine/gameplay/inventory.h"
#include "engine/gameplay/net_snapshot.h"
#include "engine/gameplay/player_economy.h"
#include "engine/gameplay/quests.h"
#include "engine/gameplay/save_slot_payload.h"
#include "engine/gameplay/time_trial.h"
#include "engine/scene/documents.h"
#include "engine/scene/hud_canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_reader.h"

namespace quor::fuzz {
namespace {

using Out = std::optional<std::string>;

// The one-pass scene reader must give what the tree reader gives (the same scene or the same error)
// for every document it does not hand over.
Out scene(std::string_view b) {
    std::string fast_error, tree_error;
    bool handed_over = false;
    const auto fast = detail::read_scene_one_pass(b, &fast_error, &handed_over);
    auto s = detail::read_scene_tree(b, &tree_error);
    if (!handed_over && (fast.has_value() != s.has_value() ||
                         (s ? fast->to_json_pretty() != s->to_json_pretty() || fast->next_id != s->next_id
                            : fast_error != tree_error))) {
        std::fprintf(stderr, "scene: the one-pass reader differs from the tree reader\n");
        std::abort();
    }
    return s ? Out(s->to_json_pretty()) : std::nullopt;
}
Out prefab(std::string_view b) {
    auto p = PrefabAsset::from_json(b);
    return p ? Out(p->to_json_pretty()) : std::nullopt;
}
Out material(std::string_view b) {
    auto m = MaterialAsset::from_json(b);
    return m ? Out(m->to_json_pretty()) : std::nullopt;
}
Out clipboard(std::string_view b) {
    Scene s;
    const auto ids = s.paste_entities_clipboard(b, {});
    if (ids.empty()) return std::nullopt;
    return s.serialize_entities_clipboard(ids);
}
Out hud(std::string_view b) {
    auto h = HudCanvasLayout::from_json(b);
    return h ? Out(h->to_json_pretty()) : std::nullopt;
}
Out blueprint(std::string_view b) {
    auto g = BlueprintGraph::from_json(b);
    if (!g) return std::nullopt;
    // One firing of a copy stays bounded; firing changes variables, so the loaded graph is written.
    BlueprintGraph fired = *g;
    std::vector<BlueprintCommand> out;
    fired.fire_event(BlueprintEventKind::Tick, {}, 1.0f, 0.0, out);
    return g->to_json_pretty();
}
Out dialogue(std::string_view b) {
    auto d = DialogueTree::from_json(b);
    return d ? Out(d->to_json_pretty()) : std::nullopt;
}
Out save_slot(std::string_view b) {
    auto p = SaveSlotPayload::from_json(b);
    return p ? Out(p->to_json_pretty()) : std::nullopt;
}
template <class T>
Out applied(std::string_view b) {
    T t;
    if (!t.apply_json(std::string(b))) return std::nullopt;
    return t.to_json_pretty();
}
Out time_trial(std::string_view b) {
    TimeTrialTracker t;
    return t.load_from_json(b) ? Out(t.to_json_pretty()) : std::nullopt;
}
Out components(std::string_view b) {
    ComponentRegistry r;
    const auto report = r.load_json(b, ComponentOrigin::Data);
    if (report.rejected != 0) return std::nullopt;
    return r.to_json_pretty();
}
Out datagram(std::string_view b) {
    const auto d = decode_net_datagram(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(b.data()), b.size()));
    if (!d) return std::nullopt;
    const auto bytes = encode_net_datagram(d->sequence, d->records);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

const ReaderRow kReaders[] = {
    {"scene", scene},
    {"prefab", prefab},
    {"material", material},
    {"clipboard", clipboard},
    {"hud", hud},
    {"blueprint", blueprint},
    {"dialogue", dialogue},
    {"save_slot", save_slot},
    {"inventory", applied<InventoryStore>},
    {"quests", applied<QuestLog>},
    {"achievements", applied<AchievementTracker>},
    {"health", applied<HealthShieldPool>},
    {"economy", applied<PlayerEconomy>},
    {"waves", applied<WaveDirector>},
    {"input_map", applied<InputMap>},
    {"time_trial", time_trial},
    {"components", components},
    {"datagram", datagram},
};
const std::size_t kReaderCount = std::size(kReaders);

std::vector<std::string> seeds_for(std::string_view name) {
    Scene s("Seed");
    const auto a = s.spawn("a", {});
    const auto b = s.spawn("b \xc3\xa7", {});
    s.get(b)->parent = a;
    s.get(a)->camera.emplace();
    s.get(a)->point_light.emplace();
    s.get(a)->transform.rotation = Quat::from_euler_yxz_deg({10, 20, 30});
    s.hud_canvas = HudCanvasLayout::action_rpg_hud();
    s.blueprint = BlueprintGraph::interactive_door_and_score().to_json_pretty();
    if (name == "scene") return {s.to_json_pretty(), Scene{}.to_json_pretty()};
    if (name == "prefab") return {s.make_prefab(a).to_json_pretty()};
    if (name == "material") return {MaterialAsset{}.to_json_pretty()};
    if (name == "clipboard") return {s.serialize_entities_clipboard({a, b})};
    if (name == "hud") return {s.hud_canvas.to_json_pretty(), HudCanvasLayout::racing_telemetry_hud().to_json_pretty()};
    if (name == "blueprint")
        return {BlueprintGraph::jov_goal_pyrotechnics().to_json_pretty(),
                BlueprintGraph::city_trigger_surge().to_json_pretty(), s.blueprint};
    if (name == "dialogue") return {DialogueTree{}.to_json_pretty()};
    if (name == "save_slot") return {SaveSlotPayload{}.to_json_pretty()};
    if (name == "inventory") return {InventoryStore{}.to_json_pretty()};
    if (name == "quests") return {QuestLog{}.to_json_pretty()};
    if (name == "achievements") return {AchievementTracker{}.to_json_pretty()};
    if (name == "health") return {HealthShieldPool{}.to_json_pretty()};
    if (name == "economy") return {PlayerEconomy{}.to_json_pretty()};
    if (name == "waves") return {WaveDirector{}.to_json_pretty()};
    if (name == "input_map") return {InputMap{}.to_json_pretty()};
    if (name == "time_trial") return {TimeTrialTracker{}.to_json_pretty()};
    if (name == "components") return {ComponentRegistry{}.to_json_pretty()};
    if (name == "datagram") {
        const NetEntityState records[2] = {{1, {1, 2, 3}, {}, 1.0f}, {7, {-4, 0.5, 9}, {0, 0.70710677f, 0, 0.70710677f}, 2.0f}};
        const auto bytes = encode_net_datagram(3, records);
        return {std::string(bytes.begin(), bytes.end())};
    }
    return {};
}

}  // namespace quor::fuzz
