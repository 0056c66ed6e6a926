/*
 * Sells stadium upgrades, runs them as building projects and shows the result in a scene.
 * StadiumArchitectDirector looks items up in a fixed catalogue, takes the cost from the budget,
 * and either applies an item at once or queues a project that advance_career_days completes. Both
 * ways end in apply_item_immediately, which writes to the build state. The scene does not follow
 * by itself: apply_stadium_upgrades_to_scene has to be called with the state to recolour stands
 * and rebuild the added pieces. Maintenance figures are computed from the state without changing
 * it.
 */
#include "engine/world/stadium_architect.h"

#include "engine/scene/scene.h"

#include <algorithm>

namespace quor {
namespace {

using Cat = StadiumUpgradeCategory;

// After the labels come cost, build days, style, sub-style and level. What style and level mean
// depends on the category: level is the quality for a pitch, the visibility for lines and the seat
// count for capacity, and 0 where it is not used. Projects keep just the item id, so an id must
// stay unique and stable; lookup returns the first match.
constexpr std::array<StadiumUpgradeItemDef, 32> kItems{{
    {"pitch-renovation-basic", Cat::Pitch, "Temel saha yenileme", "Basic Pitch Renovation", 1200, 3, "worn", "", 38},
    {"pitch-drainage", Cat::Pitch, "Drenaj ve kök güçlendirme", "Drainage & Rootwork", 3600, 6, "firm", "", 68},
    {"pitch-professional", Cat::Pitch, "Profesyonel saha renovasyonu", "Pro Pitch Renovation", 9200, 12, "pristine",
     "", 94},
    {"grass-community", Cat::Grass, "Mahalle çimi", "Community Grass", 250, 1, "community", "", 0},
    {"grass-worn", Cat::Grass, "Doğal çim", "Natural Grass", 700, 2, "worn", "", 0},
    {"grass-fresh", Cat::Grass, "Yeni biçilmiş çim", "Fresh Cut Grass", 1700, 3, "fresh", "", 0},
    {"grass-stadium", Cat::Grass, "Stadyum çimi", "Stadium Turf", 3800, 5, "stadium", "", 0},
    {"grass-hybrid", Cat::Grass, "Hibrit çim sistemi", "Hybrid Turf System", 8400, 9, "hybrid", "", 0},
    {"pattern-classic", Cat::Pattern, "Klasik biçim", "Classic Mowing", 180, 1, "classic", "", 0},
    {"pattern-broadcast", Cat::Pattern, "TV şeritleri", "Broadcast Stripes", 520, 1, "broadcast", "", 0},
    {"pattern-checker", Cat::Pattern, "Kareli desen", "Checkerboard", 760, 2, "checker", "", 0},
    {"pattern-diagonal", Cat::Pattern, "Çapraz desen", "Diagonal Cut", 760, 2, "diagonal", "", 0},
    {"pattern-rings", Cat::Pattern, "Santra halkaları", "Center Rings", 980, 2, "rings", "", 0},
    {"lines-refresh", Cat::Lines, "Saha çizgilerini yenile", "Refresh Pitch Lines", 480, 1, "white", "", 68},
    {"lines-professional", Cat::Lines, "Profesyonel çizgi uygulaması", "Pro Broadcast Lines", 1350, 2, "white", "",
     100},
    {"goal-classic", Cat::Goal, "Klasik kale takımı", "Classic Goal Set", 1500, 3, "classic", "loose", 0},
    {"goal-broadcast", Cat::Goal, "Yayın tipi kale", "Broadcast Goal", 3400, 5, "broadcast", "balanced", 0},
    {"goal-championship", Cat::Goal, "Şampiyona kalesi", "Championship Goal", 7200, 7, "championship", "hex", 0},
    {"goal-jov", Cat::Goal, "JOV özel kale", "JOV Pro Goal", 9800, 8, "jov", "diamond", 0},
    {"seats-900", Cat::Capacity, "900 koltuk kapasitesi", "900 Seat Capacity", 4500, 7, "", "", 900},
    {"seats-1200", Cat::Capacity, "1.200 koltuk kapasitesi", "1,200 Seat Capacity", 8800, 12, "", "", 1200},
    {"seats-2000", Cat::Capacity, "2.000 koltuk kapasitesi", "2,000 Seat Capacity", 18500, 20, "", "", 2000},
    {"seat-paint-white", Cat::SeatPaint, "Beyaz koltuk bakımı", "White Seats", 300, 1, "#f4f5f2", "", 0},
    {"seat-paint-green", Cat::SeatPaint, "Yeşil koltuk boyası", "Stadium Green Seats", 900, 3, "#15805c", "", 0},
    {"seat-paint-blue", Cat::SeatPaint, "Mavi koltuk boyası", "Stand Blue Seats", 900, 3, "#245bb4", "", 0},
    {"seat-paint-red", Cat::SeatPaint, "Kırmızı koltuk boyası", "Stadium Red Seats", 900, 3, "#b32637", "", 0},
    {"seat-paint-black", Cat::SeatPaint, "Siyah koltuk boyası", "Obsidian Black Seats", 1050, 3, "#202426", "", 0},
    {"mascot-static-lion", Cat::Mascot, "Aslan heykeli", "Bronze Lion Statue", 650, 1, "static-lion", "static", 0},
    {"mascot-static-eagle", Cat::Mascot, "Kartal heykeli", "Bronze Eagle Statue", 650, 1, "static-eagle", "static",
     0},
    {"mascot-static-ball", Cat::Mascot, "Dev futbol topu", "Giant Match Ball", 450, 1, "static-ball", "static", 0},
    {"mascot-live-lion", Cat::Mascot, "Canlı aslan maskotu", "Live Lion Mascot", 1200, 2, "live-lion", "live", 0},
    {"mascot-live-eagle", Cat::Mascot, "Canlı kartal maskotu", "Live Eagle Mascot", 1200, 2, "live-eagle", "live",
     0},
}};

struct CategoryRow {
    std::string_view id, label_tr, label_en;
};

// Indexed by the numeric value of the category, so the rows must keep the order of the enum.
constexpr std::array<CategoryRow, 8> kCategories{{
    {"pitch", "Zemin", "Pitch"},
    {"grass", "Çim", "Grass"},
    {"pattern", "Desen", "Pattern"},
    {"lines", "Çizgiler", "Lines"},
    {"goal", "Kaleler", "Goals"},
    {"capacity", "Kapasite", "Capacity"},
    {"seat-paint", "Koltuk Boyası", "Seat Paint"},
    {"mascot", "Maskotlar", "Mascots"},
}};

// Names a corner and gives the ground position of its mascot. The row index is both the
// StadiumMascotCorner value and the index of the slot in the build state.
struct CornerRow {
    std::string_view id, label_tr, label_en;
    double x, z;
};

constexpr std::array<CornerRow, 4> kCorners{{
    {"north-west", "Kuzey-Batı", "North-West", -55.5, -37},
    {"north-east", "Kuzey-Doğu", "North-East", 55.5, -37},
    {"south-west", "Güney-Batı", "South-West", -55.5, 37},
    {"south-east", "Güney-Doğu", "South-East", 55.5, 37},
}};

// A value beyond the table, for example from a cast integer, gets the first row instead of reading
// past the end.
const CategoryRow& category_row(Cat c) {
    const auto i = static_cast<std::size_t>(c);
    return i < kCategories.size() ? kCategories[i] : kCategories[0];
}

const CornerRow& corner_row(StadiumMascotCorner c) {
    const auto i = static_cast<std::size_t>(c);
    return i < kCorners.size() ? kCorners[i] : kCorners[0];
}

// Who gets counted for a new piece.
enum class Counted : std::uint8_t { Spawned, Structure, Led };

// One added structure, placed when the stand tier is at least min_tier. A glow of 0 means no
// emission.
struct ArchPiece {
    int min_tier;
    std::string_view name;
    std::string_view tag;
    DVec3 position;
    Vec3 size;
    int colour;  // 0 seat colour, 1 canopy grey, 2 club colour
    float metallic, roughness, glow;
    Counted counted;
};

// Tier 2 gives 4 pieces (north and south stands, two LED boards), tier 3 gives 6 and tier 4 all
// 10. Rows are not sorted by tier, so the loop over them must skip a row rather than stop. Every
// tag has to begin with "StadiumArch", or the piece would survive the next rebuild and be doubled.
constexpr std::array<ArchPiece, 10> kArchPieces{{
    {2, "StadiumTier2_North", "StadiumArchStand", {0, 12.2, -52}, {108, 5.2f, 10.5f}, 0, 0.05f, 0.72f, 0, Counted::Structure},
    {2, "StadiumTier2_South", "StadiumArchStand", {0, 12.2, 52}, {108, 5.2f, 10.5f}, 0, 0.05f, 0.72f, 0, Counted::Structure},
    {3, "StadiumTier2_West", "StadiumArchStand", {-70, 11.4, 0}, {10, 4.8f, 70}, 0, 0.05f, 0.72f, 0, Counted::Structure},
    {3, "StadiumTier2_East", "StadiumArchStand", {70, 11.4, 0}, {10, 4.8f, 70}, 0, 0.05f, 0.72f, 0, Counted::Structure},
    {4, "StadiumCanopy_North", "StadiumArchCanopy", {0, 17.5, -50}, {114, 0.9f, 16}, 1, 0.65f, 0.35f, 0, Counted::Spawned},
    {4, "StadiumCanopy_South", "StadiumArchCanopy", {0, 17.5, 50}, {114, 0.9f, 16}, 1, 0.65f, 0.35f, 0, Counted::Spawned},
    {4, "StadiumJumbotron_West", "StadiumArchLed", {-64, 16.2, 0}, {1.2f, 4.6f, 14}, 2, 0.1f, 0.2f, 1.8f, Counted::Led},
    {4, "StadiumJumbotron_East", "StadiumArchLed", {64, 16.2, 0}, {1.2f, 4.6f, 14}, 2, 0.1f, 0.2f, 1.8f, Counted::Led},
    {2, "StadiumLedBoard_North", "StadiumArchLed", {0, 0.55, -36.5}, {92, 0.95f, 0.35f}, 2, 0.15f, 0.25f, 1.4f, Counted::Led},
    {2, "StadiumLedBoard_South", "StadiumArchLed", {0, 0.55, 36.5}, {92, 0.95f, 0.35f}, 2, 0.15f, 0.25f, 1.4f, Counted::Led},
}};

// Used when the stored seat colour does not parse; close to the white paint #f4f5f2, which gives
// about 0.957, 0.961, 0.949.
constexpr Vec3 kSeatFallback{0.95f, 0.96f, 0.95f};

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Spawns one opaque piece of any mesh kind, with size used as the scale. The tag is set afterwards
// through the new id; callers pass one starting with "StadiumArch" so that a rebuild finds the
// piece.
std::uint64_t add_box(Scene& scene, std::string name, std::string_view tag, DVec3 position, Vec3 size,
                      MeshRef mesh, Vec3 colour, float metallic, float roughness, Vec3 emissive) {
    Transform64 transform;
    transform.position = position;
    transform.scale = size;
    MaterialPbr material;
    material.base_color = {colour.x, colour.y, colour.z, 1.0f};
    material.metallic = metallic;
    material.roughness = roughness;
    material.emissive = {emissive.x, emissive.y, emissive.z};
    const std::uint64_t id = scene.spawn_mesh(std::move(name), transform, mesh, material);
    scene.get(id)->tag = std::string(tag);
    return id;
}

Vec3 glow_of(Vec3 c, float glow) { return glow > 0.0f ? Vec3{c.x * glow, c.y * glow, c.z * glow} : Vec3{}; }

}  // namespace

int StadiumBuildState::live_mascot_count() const {
    return static_cast<int>(std::count_if(mascots.begin(), mascots.end(),
                                          [](const StadiumMascotSlot& m) { return !m.mascot_id.empty() && m.live; }));
}

int StadiumBuildState::static_mascot_count() const {
    return static_cast<int>(std::count_if(mascots.begin(), mascots.end(),
                                          [](const StadiumMascotSlot& m) { return !m.mascot_id.empty() && !m.live; }));
}

// Thresholds are tested from the top down, so the first hit is the highest tier reached: 1199
// seats give 2, 1200 give 3.
int StadiumBuildState::stand_tier_level() const {
    if (seat_capacity >= 2000) return 4;
    if (seat_capacity >= 1200) return 3;
    if (seat_capacity >= 900) return 2;
    return 1;
}

const std::array<StadiumUpgradeItemDef, 32>& all_stadium_upgrade_items() { return kItems; }

std::optional<StadiumUpgradeItemDef> find_stadium_upgrade_item(std::string_view id) {
    for (const StadiumUpgradeItemDef& item : kItems)
        if (item.id == id) return item;
    return std::nullopt;
}

std::string_view stadium_category_id(StadiumUpgradeCategory c) { return category_row(c).id; }
std::string_view stadium_category_label_tr(StadiumUpgradeCategory c) { return category_row(c).label_tr; }
std::string_view stadium_category_label_en(StadiumUpgradeCategory c) { return category_row(c).label_en; }
std::string_view stadium_corner_id(StadiumMascotCorner c) { return corner_row(c).id; }
std::string_view stadium_corner_label_tr(StadiumMascotCorner c) { return corner_row(c).label_tr; }
std::string_view stadium_corner_label_en(StadiumMascotCorner c) { return corner_row(c).label_en; }

StadiumMascotCorner stadium_corner_from_id(std::string_view id) {
    // Starts at 1 because row 0, north-west, is also the answer for an unknown id.
    for (std::size_t i = 1; i < kCorners.size(); ++i)
        if (kCorners[i].id == id) return static_cast<StadiumMascotCorner>(i);
    return StadiumMascotCorner::NorthWest;
}

// Accepts exactly "#rrggbb" in either letter case; a short form such as "#fff" or one bad digit
// returns the fallback whole. "#15805c" gives 21, 128 and 92, so about 0.082, 0.502, 0.361.
Vec3 parse_hex_color_rgb01(std::string_view text, Vec3 fallback) {
    if (text.size() != 7 || text[0] != '#') return fallback;
    int channel[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = hex_digit(text[1 + 2 * i]);
        const int lo = hex_digit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return fallback;
        channel[i] = hi * 16 + lo;
    }
    return {static_cast<float>(channel[0]) / 255.0f, static_cast<float>(channel[1]) / 255.0f,
            static_cast<float>(channel[2]) / 255.0f};
}

// Without a groundskeeper the report says "muddy" and holds line visibility to 28 at most. The
// state itself is not touched, so the stored values count again once there is one. 900 seats at
// price 25 give a gross of 22500.
StadiumMaintenanceReport evaluate_stadium_maintenance(const StadiumBuildState& state, bool groundskeeper,
                                                      int ticket_price) {
    StadiumMaintenanceReport report;
    report.groundskeeper = groundskeeper;
    const std::int32_t lines = std::clamp(state.line_visibility, 0, 100);
    if (groundskeeper) {
        report.pitch_condition = state.pitch_condition;
        report.line_visibility = lines;
    } else {
        report.pitch_condition = "muddy";
        report.line_visibility = std::min(lines, 28);
    }
    // The floor keeps lines faintly visible: visibility 28 gives 0.28, while 10 or 0 gives 0.18.
    report.line_alpha = std::clamp(static_cast<float>(report.line_visibility) / 100.0f, 0.18f, 1.0f);
    // Capacity times a price of at most 40 fits easily in 32 bits for any stored capacity up to 53 million.
    const std::int64_t gross =
        static_cast<std::int64_t>(std::max(state.seat_capacity, 600)) * std::clamp(ticket_price, 1, 40);
    report.max_gross_per_match = static_cast<std::int32_t>(std::min<std::int64_t>(gross, INT32_MAX));
    return report;
}

// Can be run again on the same scene: pieces from an earlier run are removed first, then built
// anew from the state. Stands that belong to the scene stay and are just recoloured. The counts in
// the result describe this run.
StadiumSceneUpgradeResult apply_stadium_upgrades_to_scene(Scene& scene, const StadiumBuildState& state,
                                                          Vec3 club_rgb) {
    StadiumSceneUpgradeResult result;
    result.tier = state.stand_tier_level();
    const Vec3 seat = parse_hex_color_rgb01(state.seat_paint_hex, kSeatFallback);

    // Ids are gathered first and removed after the loop, because removing inside it would change
    // the list being walked.
    std::vector<std::uint64_t> stale;
    for (Entity& entity : scene.entities) {
        // rfind with position 0 is a starts-with test. It comes before the stand test so that
        // added pieces are removed, not recoloured.
        if (entity.tag.rfind("StadiumArch", 0) == 0) {
            stale.push_back(entity.id);
        } else if (entity.name.rfind("Stand", 0) == 0 || entity.tag == "Stand") {
            entity.material.base_color = {seat.x, seat.y, seat.z, 1.0f};
            ++result.structures;
        }
    }
    for (std::uint64_t id : stale) scene.remove(id);

    const Vec3 canopy{0.14f, 0.17f, 0.22f};
    for (const ArchPiece& piece : kArchPieces) {
        if (result.tier < piece.min_tier) continue;
        const Vec3 colour = piece.colour == 0 ? seat : (piece.colour == 1 ? canopy : club_rgb);
        add_box(scene, std::string(piece.name), piece.tag, piece.position, piece.size, MeshRef{MeshKind::Cube, {}},
                colour, piece.metallic, piece.roughness, glow_of(colour, piece.glow));
        // Every piece counts here, canopies nowhere else. At tier 4 the table adds 10 to spawned,
        // 4 to structures and 4 to led_boards.
        ++result.spawned;
        if (piece.counted == Counted::Structure) ++result.structures;
        if (piece.counted == Counted::Led) ++result.led_boards;
    }

    for (std::size_t i = 0; i < state.mascots.size(); ++i) {
        const StadiumMascotSlot& slot = state.mascots[i];
        if (slot.mascot_id.empty()) continue;
        // Slot i stands at corner row i, so there must be no more slots than rows.
        const CornerRow& corner = kCorners[i];
        const std::string corner_id(corner.id);
        // Both plinths are 0.9 high and centred at 0.45, so they rest on y = 0. A live mascot's is
        // in the club colour and glows; a statue's is plain grey.
        if (slot.live) {
            add_box(scene, "StadiumMascotPlinth_" + corner_id, "StadiumArchMascot", {corner.x, 0.45, corner.z},
                    {2.8f, 0.9f, 2.8f}, MeshRef{MeshKind::Cube, {}}, club_rgb, 0.2f, 0.45f, glow_of(club_rgb, 0.9f));
        } else {
            add_box(scene, "StadiumMascotPlinth_" + corner_id, "StadiumArchMascot", {corner.x, 0.45, corner.z},
                    {2.8f, 0.9f, 2.8f}, MeshRef{MeshKind::Cube, {}}, {0.26f, 0.29f, 0.34f}, 0.45f, 0.45f, {});
        }
        ++result.spawned;

        const bool ball = slot.mascot_id == "static-ball";
        // The sphere is the default and is what both lions get. Ids containing "eagle", live or
        // static, get a cylinder, and the ball gets an imported mesh with equal sides.
        MeshRef mesh{MeshKind::Sphere, {}};
        Vec3 size{1.35f, 2.1f, 1.35f};
        if (ball) {
            mesh = MeshRef{MeshKind::Imported, "soccer_ball"};
            size = {1.35f, 1.35f, 1.35f};
        } else if (slot.mascot_id.find("eagle") != std::string::npos) {
            mesh = MeshRef{MeshKind::Cylinder, {}};
            size = {1.15f, 2.4f, 1.15f};
        }
        const std::string name = "StadiumMascot_" + corner_id + "_" + slot.mascot_id;
        if (slot.live) {
            // The emission is 0.45 times the gold base colour (0.98 * 0.45 = 0.441), so a new
            // colour needs new emission values too.
            add_box(scene, name, "StadiumArchMascot", {corner.x, 2.25, corner.z}, size, mesh, {0.98f, 0.78f, 0.22f},
                    0.15f, 0.45f, {0.441f, 0.351f, 0.099f});
        } else {
            const Vec3 colour = ball ? Vec3{0.96f, 0.97f, 0.98f} : Vec3{0.76f, 0.56f, 0.28f};
            add_box(scene, name, "StadiumArchMascot", {corner.x, 2.25, corner.z}, size, mesh, colour, 0.72f, 0.28f, {});
        }
        // With its plinth, a filled slot adds two to spawned but one to mascots.
        ++result.spawned;
        ++result.mascots;
    }
    return result;
}

StadiumArchitectDirector::StadiumArchitectDirector() = default;

// Assigning a fresh director resets state, budget, projects and the completed count together, so a
// member added later is covered too.
void StadiumArchitectDirector::reset_starter_stadium() { *this = StadiumArchitectDirector(); }

// Compares the item with the state by whichever field its category writes. An unknown id is not
// active, and mascots never are, so the same one can be bought again for another corner.
bool StadiumArchitectDirector::is_item_active(std::string_view id) const {
    const auto item = find_stadium_upgrade_item(id);
    if (!item) return false;
    switch (item->category) {
    case Cat::Pitch: return item->style == state.pitch_condition;
    case Cat::Grass: return item->style == state.grass_style;
    case Cat::Pattern: return item->style == state.mowing_pattern;
    // Compared by level because both line items have the style "white"; 68 and 100 tell them
    // apart.
    case Cat::Lines: return item->level == state.line_visibility;
    case Cat::Goal: return item->style == state.goal_style;
    case Cat::Capacity: return item->level == state.seat_capacity;
    case Cat::SeatPaint: return item->style == state.seat_paint_hex;
    case Cat::Mascot: return false;
    }
    return false;
}

// Limits queued work to one project per category; the instant path of start_upgrade_project does
// not ask.
bool StadiumArchitectDirector::has_active_project_in_category(StadiumUpgradeCategory category) const {
    return std::any_of(projects.begin(), projects.end(),
                       [&](const StadiumConstructionProject& p) { return p.category == category; });
}

// The single place where an item changes the state. It neither checks nor charges anything;
// callers have done that.
void StadiumArchitectDirector::apply_item_immediately(const StadiumUpgradeItemDef& item, StadiumMascotCorner corner) {
    switch (item.category) {
    case Cat::Pitch:
        state.pitch_condition = std::string(item.style);
        state.pitch_quality = item.level;
        break;
    case Cat::Grass: state.grass_style = std::string(item.style); break;
    case Cat::Pattern: state.mowing_pattern = std::string(item.style); break;
    case Cat::Lines: state.line_visibility = item.level; break;
    case Cat::Goal:
        state.goal_style = std::string(item.style);
        state.goal_net = std::string(item.sub_style);
        break;
    // Capacity never shrinks: if 2000 seats are bought instantly while a 1200 seat project is
    // running, the project's end leaves 2000.
    case Cat::Capacity: state.seat_capacity = std::max(state.seat_capacity, item.level); break;
    case Cat::SeatPaint: state.seat_paint_hex = std::string(item.style); break;
    case Cat::Mascot: {
        // An out-of-range corner falls back to north-west rather than writing past the slots.
        const auto slot = static_cast<std::size_t>(corner);
        StadiumMascotSlot& m = state.mascots[slot < state.mascots.size() ? slot : 0];
        // Replaces whatever mascot stood in this corner.
        m.mascot_id = std::string(item.style);
        m.live = item.sub_style == "live";
        break;
    }
    }
}

// Returns false for an unknown or active item, a smaller capacity or too little money, and then
// nothing has changed. The full cost is taken at the start, also for a queued project. Instant
// purchases cost the same but may overlap a running project of their category.
bool StadiumArchitectDirector::start_upgrade_project(std::string_view id, StadiumMascotCorner corner, bool instant) {
    const auto item = find_stadium_upgrade_item(id);
    if (!item || is_item_active(id)) return false;
    // Equal capacity was already refused as active, so this stops just the smaller ones, such as
    // 1200 seats when 2000 stand.
    if (item->category == Cat::Capacity && item->level < state.seat_capacity) return false;
    if (instant) {
        if (budget < item->cost) return false;
        budget -= item->cost;
        apply_item_immediately(*item, corner);
        ++completed_projects;
        return true;
    }
    if (has_active_project_in_category(item->category) || budget < item->cost) return false;
    budget -= item->cost;
    if (item->build_days > 0) {
        projects.push_back({std::string(item->id), item->category, std::string(item->label_tr),
                            std::string(item->label_en), static_cast<std::int32_t>(corner), item->build_days, 0,
                            item->cost});
        return true;
    }
    apply_item_immediately(*item, corner);
    ++completed_projects;
    return true;
}

// Takes no money, since the cost was paid at the start. A project whose id is no longer in the
// catalogue changes nothing but still counts as completed.
void StadiumArchitectDirector::finish(const StadiumConstructionProject& project) {
    if (const auto item = find_stadium_upgrade_item(project.item_id))
        apply_item_immediately(*item, static_cast<StadiumMascotCorner>(project.corner));
    ++completed_projects;
}

// Adds the days to every project and applies those that are due, in queue order. A 7 day project
// waits after 3 days and finishes when 5 more make 8; the spare day is not carried over. Zero or
// negative days do nothing.
int StadiumArchitectDirector::advance_career_days(int days) {
    if (days <= 0) return 0;
    int finished = 0;
    std::vector<StadiumConstructionProject> waiting;
    waiting.reserve(projects.size());
    for (StadiumConstructionProject& project : projects) {
        // Held below the overflow point; a project that long is finished anyway.
        project.elapsed_days = project.elapsed_days > INT32_MAX - days ? INT32_MAX : project.elapsed_days + days;
        if (project.elapsed_days < project.total_days) {
            waiting.push_back(std::move(project));
        } else {
            finish(project);
            ++finished;
        }
    }
    // finish leaves the projects list alone, so the loop could walk it; the unfinished ones
    // replace it here in their old order.
    projects = std::move(waiting);
    return finished;
}

// Finishes everything whatever the elapsed days, at no extra cost. The count is taken before the
// list is cleared.
int StadiumArchitectDirector::complete_all_projects() {
    const int count = static_cast<int>(projects.size());
    for (const StadiumConstructionProject& project : projects) finish(project);
    projects.clear();
    return count;
}

}  // namespace quor
