/*
 * Holds a formation and an editable squad, and solves a lineup from them for the cost total, the
 * staging plan and the audit text. The lineup is never stored, so a change made through the
 * setters or directly on the public members takes effect at the next call. The setters check their
 * input first and leave the state alone when they refuse it. The record functions at the end carry
 * the formation in both directions but the cost only outwards.
 */
#include "jov/rules/tactics/play_style_adapter_director.h"
#include "jov/rules/tactics/play_style_adapter_record.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "jov/rules/common/audit_lines.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/tactics/play_styles.h"

namespace quor::jov {
namespace {

struct DefaultPlayerRow {
    const char* id;
    const char* position;
    std::int32_t overall;
    std::array<const char*, 3> play_styles;
    // Number of names in use; the array slots after them hold null pointers and must not be read
    // as text.
    std::size_t style_count;
    const char* playing_style;
};

// Row order is significant: row i takes the sample display name at i, and the creator index below
// points into this order.
constexpr std::array<DefaultPlayerRow, 11> kDefaultSquad{{
    {"p01", "GK", 84, {"Footwork", "Cross Claimer"}, 2, ""},
    {"p02", "RB", 81, {"Jockey", "Whipped Pass"}, 2, "Roaming Flank"},
    {"p03", "CB", 84, {"Anticipate", "Block"}, 2, "Build Up"},
    {"p04", "CB", 85, {"Power Header", "Intercept"}, 2, "Build Up"},
    {"p05", "LB", 80, {"Rapid", "Slide Tackle"}, 2, "Roaming Flank"},
    {"p06", "DMF", 83, {"Intercept", "Bruiser"}, 2, "Anchor Man"},
    {"p07", "AMF", 87, {"Incisive Pass", "Dead Ball", "Finesse Shot"}, 3, "Creative Playmaker"},
    {"p08", "CMF", 86, {"Tiki Taka", "Relentless"}, 2, "Orchestrator"},
    {"p09", "RWF", 85, {"Trickster", "Quick Step"}, 2, "Prolific Winger"},
    {"p10", "CF", 89, {"Power Shot", "First-time Shot"}, 2, "Goal Poacher"},
    {"p11", "LWF", 84, {"Technical", "Finesse Shot"}, 2, "Prolific Winger"},
}};

// Position of p07 in the default squad, counted from zero. The audit reads whoever stands there,
// so a reordered squad changes the creator.
constexpr std::size_t kCreatorIndex = 6;
constexpr double kPitchHalfLength = 46.0;
// The negative sign flips the side of the pitch. A slot y of 0.25 ends up at 0.25 * -2.36 * 28 =
// -16.52.
constexpr double kSlotWidthScale = -2.36;
constexpr double kPitchHalfWidth = 28.0;
constexpr Rgb kAuraEmissive{0.24f, 0.18f, 0.02f};

}  // namespace

PlayerPlayStyleAdapterDirector::PlayerPlayStyleAdapterDirector() { reset_default_squad(); }

void PlayerPlayStyleAdapterDirector::reset_default_squad() {
    formation = "4-3-3";
    // Without clearing, a second reset would append another eleven to the squad.
    squad.clear();
    for (std::size_t i = 0; i < kDefaultSquad.size(); ++i) {
        const DefaultPlayerRow& row = kDefaultSquad[i];
        SquadAdapterPlayer p;
        p.player_id = row.id;
        p.display_name = std::string(kSampleSquadDisplayNames[i]);
        p.position = row.position;
        p.overall = row.overall;
        // Copies only the used names, because building a string from one of the null pointers
        // behind them is undefined.
        p.play_styles.assign(row.play_styles.begin(), row.play_styles.begin() + static_cast<std::ptrdiff_t>(row.style_count));
        p.playing_style = row.playing_style;
        squad.push_back(std::move(p));
    }
}

void PlayerPlayStyleAdapterDirector::set_formation(std::string_view formation_text) {
    if (std::find(std::begin(kPlayStyleAdapterFormations), std::end(kPlayStyleAdapterFormations), formation_text) !=
        std::end(kPlayStyleAdapterFormations))
        formation = std::string(formation_text);
}

bool PlayerPlayStyleAdapterDirector::toggle_player_playstyle(std::size_t index, std::string_view name) {
    // The index is checked before the squad is accessed, and an unknown style is refused before
    // the list can change.
    if (index >= squad.size() || find_play_style(name) == nullptr) return false;
    std::vector<std::string>& styles = squad[index].play_styles;
    // Toggling twice restores the set but not always the order. Removing "Dead Ball" from p07 and
    // adding it again puts it behind "Finesse Shot".
    const auto it = std::find(styles.begin(), styles.end(), name);
    if (it != styles.end()) styles.erase(it);
    else styles.emplace_back(name);
    return true;
}

bool PlayerPlayStyleAdapterDirector::set_player_playing_style(std::size_t index, std::string_view name) {
    if (index >= squad.size()) return false;
    // The empty name means clearing, so it skips the catalogue lookup.
    if (!name.empty() && find_playing_style(name) == nullptr) return false;
    squad[index].playing_style = std::string(name);
    return true;
}

std::vector<SquadSlotAssignment> PlayerPlayStyleAdapterDirector::solve_current_lineup() const {
    return solve_formation_affinity_order(squad, build_engine_formation_slots(formation));
}

std::int32_t PlayerPlayStyleAdapterDirector::total_affinity_cost() const {
    std::int32_t total = 0;
    for (const SquadSlotAssignment& entry : solve_current_lineup()) total += entry.cost;
    return total;
}

StagingPlan PlayerPlayStyleAdapterDirector::staging_plan() const {
    StagingPlan plan;
    // The slots are kept in a local because the plan needs their coordinates as well as the lineup
    // solved from them; slot k is paired with lineup entry k.
    const std::vector<FormationEngineSlot> slots = build_engine_formation_slots(formation);
    const std::vector<SquadSlotAssignment> lineup = solve_formation_affinity_order(squad, slots);
    // Runs over the slots rather than the lineup, so a short squad still gets every slot's entity
    // moved, with the entities beyond the lineup left unlit.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        EntityChange& entity = plan.change(nth_tagged_pick(kHomePlayerTag, k));
        entity.x = slots[k].x * kPitchHalfLength;
        entity.z = (slots[k].y * kSlotWidthScale) * kPitchHalfWidth;
        bool aura = false;
        if (k < lineup.size()) {
            // A lineup entry is matched to its player by id to reach the style list; the first
            // player with that id decides.
            for (const SquadAdapterPlayer& p : squad) {
                if (p.player_id == lineup[k].player_id) {
                    aura = p.play_styles.size() >= 2;
                    break;
                }
            }
        }
        // Black is written explicitly, so an entity lit by an earlier plan goes dark once its
        // player drops below two styles.
        entity.emissive = aura ? kAuraEmissive : Rgb{0.0f, 0.0f, 0.0f};
    }
    return plan;
}

std::string PlayerPlayStyleAdapterDirector::to_adapter_audit_json() const {
    const std::vector<SquadSlotAssignment> lineup = solve_current_lineup();
    // Summed from the lineup already at hand, since total_affinity_cost would solve it again.
    std::int32_t cost = 0;
    for (const SquadSlotAssignment& entry : lineup) cost += entry.cost;

    double curl = 0.0;
    double place = 0.0;
    // The squad is public and may hold fewer than seven players; both bonuses then stay at zero.
    if (squad.size() > kCreatorIndex) {
        for (const std::string& name : squad[kCreatorIndex].play_styles) {
            // A name missing from the catalogue adds nothing. Otherwise the bonuses add up over
            // all the creator's styles.
            if (const PlayStyleDef* row = find_play_style(name)) {
                curl += row->curl_bonus;
                place += row->place_kicking_bonus;
            }
        }
    }
    // The empty check must come first, as front() on an empty vector is undefined. Only the first
    // entry is examined, and both its slot role and its player's position must be "GK".
    const bool gk_bound = !lineup.empty() && lineup.front().slot_role == "GK" && lineup.front().position == "GK";

    AuditLineWriter w;
    w.text("format", "QUORADAPTER1")
        .text("formation", formation)
        .integer("playstyle_catalog_count", static_cast<std::int64_t>(all_play_styles().size()))
        .integer("playing_style_catalog_count", static_cast<std::int64_t>(all_playing_styles().size()))
        .integer("assigned_starters", static_cast<std::int64_t>(lineup.size()))
        .integer("total_affinity_cost", cost)
        .number("creator_curl_bonus", curl)
        .number("creator_place_kicking_bonus", place)
        .boolean("gk_strictly_bound", gk_bound);
    return w.finish();
}

// An unlisted formation is ignored by the setter, so the document then describes the default
// "4-3-3".
std::string squad_adapter_audit_document(std::string_view formation_argument) {
    PlayerPlayStyleAdapterDirector director;
    director.set_formation(formation_argument);
    return director.to_adapter_audit_json();
}

void capture_play_style_adapter_record(const PlayerPlayStyleAdapterDirector& director, PlayStyleAdapterRecord& record) {
    record.formation = director.formation;
    record.total_affinity_cost = director.total_affinity_cost();
}

// The cost isn't read back because the director derives it from the formation and squad. Going
// through the setter keeps an unlisted formation in a record from replacing the current one.
void take_play_style_adapter_record(const PlayStyleAdapterRecord& record, PlayerPlayStyleAdapterDirector& director) {
    director.set_formation(record.formation);
}

}  // namespace quor::jov
