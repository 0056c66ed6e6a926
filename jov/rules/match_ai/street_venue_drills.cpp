/*
 * Does two separate jobs: it sizes a street pitch with its goal and box for a number of players,
 * and it plans the props of a training drill. The pitch profile comes from small venue and goal
 * tables with a default row each, then shrinks for smaller sides. Each drill plan first clears the
 * shared prop tag and then adds its own markers under that tag, so one drill replaces another.
 */
#include "jov/rules/match_ai/street_venue_drills.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "jov/rules/common/staging.h"
#include "jov/rules/match_ai/training_drills.h"

namespace quor::jov {
namespace {

// Length and width are full extents in metres; the profile halves them.
struct VenueRow {
    const char* id;
    float length;
    float width;
};
// These ids are not the match lab's venue list: "street-cage" has no row here and gets the sizes
// of row 0, "turf-court".
constexpr std::array<VenueRow, 3> kDrillVenues{{{"turf-court", 48.0f, 28.0f},
                                           {"small-field", 62.0f, 40.0f},
                                           {"street-stadium", 72.0f, 46.0f}}};

struct GoalRow {
    const char* id;
    float half_width;
    float height;
};
// Row 1, "small", is the default, so the lab's "medium" and "full", which have no row here,
// resolve to it.
constexpr std::array<GoalRow, 3> kGoals{{{"mini", 1.55f, 1.25f}, {"small", 2.35f, 1.78f}, {"standard", 3.3f, 2.22f}}};

enum class Scheme { Cyan, Amber, Green };

struct SchemeColours {
    Rgba base;
    Rgb emissive;
};
// Indexed by the value of Scheme, so the rows must keep the enum's order. The glow is the base
// colour scaled up, by 2.2 for cyan and green and 2.4 for amber: 0.8 * 2.4 = 1.92.
constexpr std::array<SchemeColours, 3> kSchemes{{
    {{0.2f, 0.92f, 1.0f, 1.0f}, {0.44f, 2.024f, 2.2f}},
    {{1.0f, 0.8f, 0.22f, 1.0f}, {2.4f, 1.92f, 0.528f}},
    {{0.24f, 0.96f, 0.54f, 1.0f}, {0.528f, 2.112f, 1.188f}},
}};

struct PropRow {
    const char* name;
    DVec3 position;
    Vec3 scale;
    Scheme scheme;
};

// The four targets are thin along x and stand in pairs mirrored about z = 0; the ball spot is thin
// along y, a flat disc on the ground.
constexpr std::array<PropRow, 5> kTargetProps{{
    {"Target Corner Top-L", {51.8, 1.95, -2.55}, {0.14f, 0.9f, 0.9f}, Scheme::Amber},
    {"Target Corner Top-R", {51.8, 1.95, 2.55}, {0.14f, 0.9f, 0.9f}, Scheme::Amber},
    {"Target Corner Low-L", {51.8, 0.55, -2.65}, {0.14f, 0.7f, 0.7f}, Scheme::Green},
    {"Target Corner Low-R", {51.8, 0.55, 2.65}, {0.14f, 0.7f, 0.7f}, Scheme::Green},
    {"Drill Ball Spot", {34.5, 0.04, 0.0}, {1.15f, 0.04f, 1.15f}, Scheme::Cyan},
}};
constexpr std::array<PropRow, 3> kCornerProps{{
    {"Corner Delivery Arc", {51.8, 0.04, -33.2}, {1.2f, 0.05f, 1.2f}, Scheme::Amber},
    {"Near Post Zone", {46.5, 0.04, -3.5}, {2.2f, 0.04f, 2.2f}, Scheme::Cyan},
    {"Far Post Zone", {45.5, 0.04, 4.2}, {2.2f, 0.04f, 2.2f}, Scheme::Green},
}};
constexpr std::array<PropRow, 3> kPenaltyProps{{
    {"Penalty Spot Marker", {41.5, 0.04, 0.0}, {0.95f, 0.04f, 0.95f}, Scheme::Amber},
    {"Target Left Corner", {51.8, 1.65, -2.7}, {0.16f, 0.85f, 0.85f}, Scheme::Cyan},
    {"Target Right Corner", {51.8, 1.65, 2.7}, {0.16f, 0.85f, 0.85f}, Scheme::Cyan},
}};
constexpr std::array<PropRow, 3> kZoneProps{{
    {"Drill Zone Center", {18.0, 0.04, 0.0}, {2.6f, 0.04f, 2.6f}, Scheme::Cyan},
    {"Drill Zone Wing L", {32.0, 0.04, -14.0}, {2.2f, 0.04f, 2.2f}, Scheme::Green},
    {"Drill Zone Wing R", {32.0, 0.04, 14.0}, {2.2f, 0.04f, 2.2f}, Scheme::Amber},
}};

// Used both to add props and to clear them; a prop under another tag would outlive its drill.
constexpr std::string_view kDrillPropTag = "TrainingProp";
constexpr int kSlalomGates = 5;
constexpr Vec3 kSlalomScale{0.26f, 0.9f, 0.26f};

MaterialPbr scheme_material(Scheme scheme) {
    const SchemeColours& c = kSchemes[static_cast<std::size_t>(scheme)];
    return staging_material(c.base, 0.1f, 0.25f, c.emissive);
}

void add_prop(StagingPlan& plan, std::string name, const DVec3& position, const Vec3& scale, Scheme scheme) {
    plan.add(std::move(name), staging_transform(position, scale), builtin_mesh(MeshKind::Cylinder),
             scheme_material(scheme), kDrillPropTag);
}

// Adds to the caller's plan, which already holds the clear step, and returns a copy of it.
StagingPlan add_group(StagingPlan& plan, std::span<const PropRow> props) {
    for (const PropRow& p : props) add_prop(plan, p.name, p.position, p.scale, p.scheme);
    return plan;
}

}  // namespace

bool is_valid_street_venue_id(std::string_view id) {
    return std::any_of(kDrillVenues.begin(), kDrillVenues.end(), [&](const VenueRow& v) { return id == v.id; });
}

bool is_valid_street_goal_size_id(std::string_view id) {
    return std::any_of(kGoals.begin(), kGoals.end(), [&](const GoalRow& g) { return id == g.id; });
}

StreetVenueProfile compute_street_venue_profile(std::string_view venue_id, std::string_view goal_size_id,
                                                int players_per_side) {
    const VenueRow* venue = &kDrillVenues[0];
    for (const VenueRow& v : kDrillVenues)
        if (venue_id == v.id) venue = &v;
    // An unknown goal size keeps this row, while an unknown venue keeps row 0.
    const GoalRow* goal = &kGoals[1];
    for (const GoalRow& g : kGoals)
        if (goal_size_id == g.id) goal = &g;

    StreetVenueProfile p;
    p.venue_id = venue->id;
    p.goal_size_id = goal->id;
    // Clamping first holds the extra players to 0..5, and with them both factors at 1 or below.
    p.players_per_side = std::clamp(players_per_side, 1, 6);
    const float extra = static_cast<float>(p.players_per_side - 1);
    // Six a side fills the venue, 0.64 + 5 * 0.072 = 1.0. Four on "turf-court" give a factor of
    // 0.856 and a half length of 0.856 * 48 * 0.5 = 20.54 m.
    const float length_factor = std::fma(0.072f, extra, 0.64f);
    const float width_factor = std::fma(0.06f, extra, 0.70f);
    p.half_length_m = length_factor * venue->length * 0.5f;
    p.half_width_m = width_factor * venue->width * 0.5f;
    p.goal_half_width_m = goal->half_width;
    p.goal_height_m = goal->height;
    // The depth follows the goal's width but stays within 34% of the half length. With the "small"
    // goal on "turf-court", four a side get 2.35 * 2.8 = 6.58 m, while one a side is capped at
    // 15.36 * 0.34 = 5.22 m.
    p.box_depth_m = std::min(p.half_length_m * 0.34f, std::max(p.goal_half_width_m * 2.8f, 5.5f));
    // The box is wider than the goal by 2.2 m on each side at least, unless the limit of 0.8 m
    // inside the touchline is tighter.
    p.box_half_width_m = std::min(p.half_width_m - 0.8f, std::max(p.half_width_m * 0.58f, p.goal_half_width_m + 2.2f));
    p.artificial_turf = p.venue_id == "turf-court";
    return p;
}

StagingPlan training_drill_plan(std::string_view scenario_id) {
    StagingPlan plan;
    plan.clear_tag(kDrillPropTag);
    // The branches compare the id of the scenario found, not the argument itself.
    const std::string_view id = training_scenario_spec(scenario_id).id;
    if (id == "dribbling") {
        for (int i = 1; i <= kSlalomGates; ++i) {
            // Gates stand 8.5 m apart from x = -12 to 22 and switch sides: odd ones are centred on
            // z = -3.2, even ones on 3.2. The posts are 1.4 m either side of that, so gate 1 has
            // them at -4.6 and -1.8.
            const double x = -12.0 + 8.5 * (i - 1);
            const double c = (i % 2 == 1) ? -3.2 : 3.2;
            const std::string gate = "Slalom Gate " + std::to_string(i);
            add_prop(plan, gate + " L", {x, 0.45, c - 1.4}, kSlalomScale, Scheme::Cyan);
            add_prop(plan, gate + " R", {x, 0.45, c + 1.4}, kSlalomScale, Scheme::Cyan);
        }
        return plan;
    }
    if (id == "target" || id == "long-shot" || id == "ground-shot" || id == "freekick")
        return add_group(plan, kTargetProps);
    if (id == "corner") return add_group(plan, kCornerProps);
    if (id == "penalty") return add_group(plan, kPenaltyProps);
    // Every scenario not named above gets the three general zones, so a new one shows markers
    // before it has a table of its own.
    return add_group(plan, kZoneProps);
}

}  // namespace quor::jov
