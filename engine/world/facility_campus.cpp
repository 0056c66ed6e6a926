/*
 * Holds the fixed tables of a four-storey club headquarters and turns them into a scene of tinted
 * boxes, with lookups by id, floor or height. The scene builder lays the grounds, then stacks one
 * storey per unlocked floor from the room table, then adds roof, crest and a player-controlled
 * character, and finishes with the cutaway pass. Entity tags are the shared state: each storey's
 * pieces carry a tag ending in the floor digit, and the cutaway reads that digit back to decide
 * what is shown. Furniture added later joins the same scheme through its tag.
 */
#include "engine/world/facility_campus.h"
#include "engine/world/template_pieces.h"

#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace quor {
namespace {

// Height of the walking surface of each storey. The count of four is repeated as literal bounds in
// the clamps, the nearest-floor loop and the roof test, so a fifth storey means changing those
// too.
constexpr std::array<float, 4> kFloorElevations{0.0f, 3.46f, 7.76f, 11.76f};

// Rows are filled by position, English label before Turkish; the minigame and upgrade tables below
// list Turkish first.
struct RoomRow {
    std::string_view id, kind, label_en, label_tr;
    // Indexes kFloorElevations without a clamp when the room list is built, so it must stay within
    // 0..3.
    std::int32_t floor;
    // Centre and full size on the ground plane: x -27 with width 10 covers -32..-22.
    float x, z, width, depth;
    std::uint32_t color;
};

// Rooms on a storey sit on both sides of a corridor along z = 0. Footprints should stay within the
// slab built for their storey; the owner office is the exception, covering x -44..-32 and so
// starting where the 64-wide ground slab ends.
constexpr std::array<RoomRow, 33> kRooms{{
    {"locker-room", "locker", "Dressing Room", "Soyunma Odası", 0, -27, -9.5f, 10, 14, 0x35D893},
    {"showers", "wet-area", "Showers", "Duşlar", 0, -19.5f, -9.5f, 5, 14, 0x65C8E8},
    {"wc", "wet-area", "Restrooms", "WC", 0, -15, -9.5f, 4, 14, 0x9DB7BA},
    {"gym", "gym", "Gym & Conditioning", "Gym / Kondisyon", 0, -8, -9.5f, 10, 14, 0xFFA64F},
    {"infirmary", "medical", "Medical Room", "Revir", 0, 0, -9.5f, 6, 14, 0xF26D76},
    {"games-tv", "lounge", "Games & TV Room", "Oyun & TV Alanı", 0, 7, -9.5f, 8, 14, 0x9A7CFF},
    {"common-lounge", "lounge", "Common Lounge", "Ortak Salon", 0, 15.5f, -9.5f, 9, 14, 0xD3B879},
    {"cafeteria", "cafeteria", "Cafeteria", "Kafeterya", 0, 26, -9.5f, 12, 14, 0xE49E62},
    {"dining-hall", "dining", "Dining Hall", "Yemekhane", 0, -27, 9.5f, 10, 14, 0x8BCF70},
    {"lobby", "lobby", "Lobby", "Lobi", 0, -17, 9.5f, 10, 14, 0x35E3A4},
    {"player-room", "office", "Player Room", "Oyuncu Odası", 0, -8.5f, 9.5f, 7, 14, 0x58A9E8},
    {"technical-staff-office", "office", "Technical Staff Office", "Teknik Kadro Odası", 0, -1, 9.5f, 8, 14,
     0x4AD3C8},
    {"owner-office", "office", "Owner Office", "Başkanlık Ofisi / Odanız", 0, -38, 0, 12, 12, 0xF1D36D},
    {"tactics-meeting", "meeting", "Tactics & Meeting Room", "Taktik & Toplantı", 0, 12, 9.5f, 18, 14, 0x51D786},
    {"press-room", "press", "Press Conference Room", "Basın Toplantı Odası", 0, 26.5f, 9.5f, 11, 14, 0xE86F74},
    {"lower-player-lounge", "lounge", "Player Games Lounge", "Oyuncu Oyun & Sosyal", 1, -11.5f, -8.5f, 38, 11,
     0xA689FF},
    {"lower-tactics-room", "meeting", "Team Meeting Room", "Takım Toplantı Salonu", 1, 19, -8.5f, 23, 11, 0x4CDDA4},
    {"lower-performance-gym", "gym", "Performance Centre", "Performans Merkezi", 1, -14.5f, 8.5f, 31, 11,
     0xFFA64F},
    {"lower-recovery-studio", "medical", "Recovery Studio", "Rejenerasyon Alanı", 1, 15.75f, 8.5f, 29.5f, 11,
     0x68CBE8},
    {"second-finance-accounting", "office", "Accounting & Finance", "Muhasebe ve Finans", 2, -15, -9.25f, 30, 10,
     0x57D7A2},
    {"second-legal-counsel", "office", "Legal Counsel", "Hukuk ve Avukatlık", 2, 15, -9.25f, 30, 10, 0x83A8FF},
    {"second-finance-meeting", "office", "Club President Office", "Kulüp Başkanı Odası", 2, -15, 9.25f, 30, 10,
     0xD8B35C},
    {"second-legal-meeting", "meeting", "Contract Meeting Room", "Sözleşme Görüşme Odası", 2, 15, 9.25f, 30, 10,
     0xB38BE5},
    {"third-player-suite-01", "lounge", "Player Residence 01", "Oyuncu Konaklama 01", 3, -24, -9.25f, 12, 10,
     0x74CFA7},
    {"third-player-suite-02", "lounge", "Player Residence 02", "Oyuncu Konaklama 02", 3, -12, -9.25f, 12, 10,
     0x74CFA7},
    {"third-player-suite-03", "lounge", "Player Residence 03", "Oyuncu Konaklama 03", 3, 0, -9.25f, 12, 10,
     0x74CFA7},
    {"third-player-suite-04", "lounge", "Player Residence 04", "Oyuncu Konaklama 04", 3, 12, -9.25f, 12, 10,
     0x74CFA7},
    {"third-player-suite-05", "lounge", "Player Residence 05", "Oyuncu Konaklama 05", 3, 24, -9.25f, 12, 10,
     0x74CFA7},
    {"third-player-suite-06", "lounge", "Player Residence 06", "Oyuncu Konaklama 06", 3, -24, 9.25f, 12, 10,
     0x69B9DC},
    {"third-player-suite-07", "lounge", "Player Residence 07", "Oyuncu Konaklama 07", 3, -12, 9.25f, 12, 10,
     0x69B9DC},
    {"third-player-suite-08", "lounge", "Player Residence 08", "Oyuncu Konaklama 08", 3, 0, 9.25f, 12, 10,
     0x69B9DC},
    {"third-player-suite-09", "lounge", "Player Residence 09", "Oyuncu Konaklama 09", 3, 12, 9.25f, 12, 10,
     0x69B9DC},
    {"third-player-suite-10", "lounge", "Player Residence 10", "Oyuncu Konaklama 10", 3, 24, 9.25f, 12, 10,
     0x69B9DC},
}};

// Positions are scene coordinates, not offsets from the room. The third field names the room, and
// each point falls inside that room's x -30.5..7.5 and z -14..-3, so moving the room means moving
// these as well.
constexpr std::array<FacilityMinigameSpec, 11> kMinigames{{
    {"lower-lounge-foosball", "foosball", "lower-player-lounge", "Langırt", "Foosball", -24, -9},
    {"lower-lounge-billiards", "billiards", "lower-player-lounge", "Bilardo", "Billiards", -19, -9},
    {"lower-lounge-table-tennis", "table-tennis", "lower-player-lounge", "Masa Tenisi", "Table Tennis", -13, -9},
    {"lower-lounge-air-hockey", "air-hockey", "lower-player-lounge", "Air Hockey", "Air Hockey", -7, -9},
    {"lower-lounge-checkers", "checkers", "lower-player-lounge", "Dama", "Checkers", -1, -9},
    {"lower-lounge-arcade-basketball", "arcade-basketball", "lower-player-lounge", "Arcade Basketbol",
     "Arcade Basketball", 4, -6.5f},
    {"lower-lounge-darts", "darts", "lower-player-lounge", "Dart", "Darts", -18, -13},
    {"lower-lounge-console-penalty", "console-penalty", "lower-player-lounge", "Konsol Penaltı", "Console Penalty",
     -11, -13},
    {"lower-lounge-arcade-runner", "arcade-runner", "lower-player-lounge", "Arcade Koşucu", "Arcade Runner", -4, -6},
    {"lower-lounge-arcade-keeper", "arcade-keeper", "lower-player-lounge", "Arcade Kaleci", "Arcade Keeper", -1, -6},
    {"lower-lounge-arcade-racer", "arcade-racer", "lower-player-lounge", "Arcade Yarış", "Arcade Racer", 2, -6},
}};

// The second field puts each row in one of three groups: tesis, personel or moral.
constexpr std::array<CareerFacilityUpgradeSpec, 12> kUpgrades{{
    {"stadium", "tesis", "Saha & Tribün Geliştirme", "Stadium & Stands Upgrade", 12000},
    {"gym", "tesis", "Kondisyon Salonu", "Conditioning Gym", 6000},
    {"training-ground", "tesis", "Antrenman Sahası", "Outdoor Training Pitch", 8000},
    {"coach", "personel", "Baş Antrenör / Koç", "Head Coach", 15000},
    {"gk-coach", "personel", "Kaleci Antrenörü", "Goalkeeper Coach", 9000},
    {"def-coach", "personel", "Defans Antrenörü", "Defensive Coach", 9000},
    {"atk-coach", "personel", "Hücum Antrenörü", "Attacking Coach", 9000},
    {"talent-scout", "personel", "Yetenek Geliştirici", "Talent Scout", 14000},
    {"doctor", "personel", "Kulüp Doktoru", "Club Doctor", 11000},
    {"cleaner", "personel", "Tesis Bakım Ekibi", "Facility Maintenance", 3000},
    {"tv", "moral", "Dinlenme Odası TV", "Lounge TV System", 2500},
    {"console", "moral", "Oyun Konsolu İstasyonu", "Console Gaming Station", 3500},
}};

struct FurnitureRow {
    std::string_view kind;
    std::string_view name;
    MeshKind mesh;
    // Used directly as the entity's scale; its y also sets how far the prop is raised to stand on
    // the floor.
    Vec3 size;
    Rgb base;
    float metallic;
    float roughness;
    Rgb emissive;
};

// The last row also serves every unknown kind.
constexpr std::array<FurnitureRow, 6> kFurniture{{
    {"sofa", "Facility Lounge Sofa", MeshKind::Cube, {2.4f, 0.82f, 0.95f}, {0.18f, 0.44f, 0.58f}, 0.1f, 0.55f, {}},
    {"chair", "Facility Chair", MeshKind::Cube, {0.62f, 0.85f, 0.62f}, {0.22f, 0.28f, 0.36f}, 0.1f, 0.55f, {}},
    {"plant", "Facility Plant", MeshKind::Cylinder, {0.55f, 1.35f, 0.55f}, {0.18f, 0.64f, 0.32f}, 0.1f, 0.55f, {}},
    {"storage", "Facility Locker / Storage", MeshKind::Cube, {1.2f, 2.05f, 0.6f}, {0.38f, 0.44f, 0.52f}, 0.85f, 0.4f,
     {}},
    {"trophy_case", "Club Trophy Showcase", MeshKind::Cube, {1.4f, 1.95f, 0.7f}, {0.98f, 0.8f, 0.26f}, 0.1f, 0.25f,
     {1.127f, 0.92f, 0.299f}},
    {"table", "Facility Table", MeshKind::Cube, {1.6f, 0.78f, 0.9f}, {0.52f, 0.36f, 0.22f}, 0.1f, 0.55f, {}},
}};

// The cutaway expects exactly one digit after this prefix, so a tag has one character more than
// the prefix.
constexpr std::string_view kFloorTagPrefix = "FacilityFloor";
constexpr std::string_view kRoofTag = "FacilityRoof";
// The cutaway has no branch for this tag, so grounds, pitch and stair annex keep their visibility
// whatever floor is chosen.
constexpr std::string_view kExteriorTag = "FacilityExterior";

// Splits 0xRRGGBB into channels of 0..1 and ignores higher bits. 0x35D893 gives 53/255, 216/255
// and 147/255, about 0.21, 0.85 and 0.58.
Rgb hex_rgb(std::uint32_t hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f};
}

// Valid for 0..9 only, since the floor becomes a single character: 2 gives "FacilityFloor2", while
// 10 would give a colon that the cutaway skips.
std::string floor_tag(int floor) { return std::string(kFloorTagPrefix) + static_cast<char>('0' + floor); }

// Filled by position at the call sites, so reordering the fields would silently change what the
// numbers mean. Size is the full extent, centred on the position.
struct Piece {
    std::string name;
    std::string tag;
    DVec3 position;
    Vec3 size;
    Rgba base;
    float metallic = 0.1f;
    float roughness = 0.55f;
};

// Spawns a non-glowing cube and returns the stored entity so that the caller can add glow, physics
// or another mesh. Callers finish with the reference before spawning the next piece; keep that
// order, as it refers to an entity held by the scene.
Entity& add_piece(Scene& scene, const Piece& piece) {
    Transform64 transform;
    transform.position = piece.position;
    transform.scale = piece.size;
    MaterialPbr material;
    material.base_color = piece.base;
    material.metallic = piece.metallic;
    material.roughness = piece.roughness;
    material.emissive = {0.0f, 0.0f, 0.0f};
    const std::uint64_t id = scene.spawn_mesh(piece.name, transform, MeshRef{MeshKind::Cube, {}}, material);
    Entity& entity = *scene.get(id);
    entity.tag = piece.tag;
    return entity;
}

// The turf spans x -112..-71 and z -12..12, clear of the building. Everything here is placed in
// absolute coordinates, so moving the pitch means shifting every x value together.
void build_training_pitch(Scene& scene) {
    const std::string ext(kExteriorTag);
    Entity& pitch = add_piece(scene, {"Outdoor Training Pitch (41x24m)", ext, {-91.5, 0.02, 0}, {41, 0.06f, 24},
                                      {0.92f, 1, 0.92f, 1}, 0.1f, 0.84f});
    pitch.material.texture_id = "football_turf";
    pitch.material.uv_scale = 6.0f;
    const Rgba line{0.96f, 0.98f, 1, 1};
    // The turf's top is at 0.05 and the markings fill 0.05..0.07, so they rest on it instead of
    // sharing its surface and flickering.
    for (double z : {-11.8, 11.8}) add_piece(scene, {"Training Touchline", ext, {-91.5, 0.06, z}, {41, 0.02f, 0.14f}, line, 0.1f, 0.45f});
    // Both end lines and the halfway line; the end ones sit 0.1 inside the turf's edges.
    for (double x : {-111.9, -91.5, -71.1})
        add_piece(scene, {"Training Pitch Line", ext, {x, 0.06, 0}, {0.14f, 0.02f, 24}, line, 0.1f, 0.45f});
    const Rgba frame{0.94f, 0.96f, 0.98f, 1};
    // The bars hang 0.2 beyond the turf's ends, at x -112 and -71.
    add_piece(scene, {"Training Goal West", ext, {-112.2, 2.25, 0}, {0.14f, 0.14f, 5.2f}, frame, 0.85f, 0.25f});
    add_piece(scene, {"Training Goal East", ext, {-70.8, 2.25, 0}, {0.14f, 0.14f, 5.2f}, frame, 0.85f, 0.25f});
    Entity& ball = add_piece(scene, {"Training Pitch Match Ball", "Ball", {-91.5, 0.3, 0}, {0.45f, 0.45f, 0.45f},
                                     {1, 1, 1, 1}, 0.1f, 0.55f});
    // Replaces the cube that add_piece gives every piece. The tag "Ball" also keeps it out of the
    // cutaway.
    ball.mesh = MeshRef{MeshKind::Imported, "soccer_ball"};
}

// Builds storey i from its slab upwards, measuring heights from y, the slab's top. The index must
// be 0..3, which the caller ensures by clamping the floor count.
void build_floor(Scene& scene, int i, const FacilityCampusSpec& spec) {
    const double y = kFloorElevations[static_cast<std::size_t>(i)];
    const std::string tag = floor_tag(i);
    const std::string digit(1, static_cast<char>('0' + i));
    // The ground storey is larger because its rooms reach z -16.5..16.5; those above stay within
    // the smaller slab's 14.5 either way.
    const float slab_w = i == 0 ? 64.0f : 61.0f;
    const float slab_d = i == 0 ? 33.0f : 29.0f;
    // Lowered by half its 0.16 thickness so that the top lies exactly at y.
    Entity& slab = add_piece(scene, {"HQ Floor Slab L" + digit, tag, {0, y - 0.08, 0}, {slab_w, 0.16f, slab_d},
                                     {0.18f, 0.22f, 0.28f, 1}, 0.1f, 0.65f});
    // Half extents of the slab's size, to be changed together with it. The other pieces of the
    // storey are given no body here.
    slab.physics = template_static_box({slab_w / 2.0f, 0.08f, slab_d / 2.0f});
    // Covers z -2.4..2.4, just short of the ground-floor rooms, which begin 2.5 from the centre
    // line.
    add_piece(scene, {"Central Corridor L" + digit, tag, {0, y + 0.02, 0}, {slab_w - 1.0f, 0.04f, 4.8f},
                      {0.24f, 0.29f, 0.36f, 1}, 0.1f, 0.55f});
    // Centred at half the 3.35 height, so each column starts at the slab's top.
    for (double x : {-30.0, 0.0, 30.0})
        for (double z : {-14.2, 14.2})
            add_piece(scene, {"Structural Column", tag, {x, y + 1.675, z}, {0.45f, 3.35f, 0.45f},
                              {0.84f, 0.87f, 0.9f, 1}, 0.1f, 0.72f});
    for (const FacilityRoomSpec& room : all_facility_rooms()) {
        if (room.floor != i) continue;
        const Rgb c = hex_rgb(room.color_hex);
        // The plate is 0.35 smaller than the room both ways, which leaves a visible seam between
        // neighbours. Scaling the room colour by 0.28 over a dark base keeps the floor muted: red
        // stays within 0.14..0.48.
        add_piece(scene, {"Room: " + std::string(room.label_en), tag, {room.center_x, y + 0.03, room.center_z},
                          {room.width - 0.35f, 0.06f, room.depth - 0.35f},
                          {0.14f + 0.28f * c[0], 0.16f + 0.28f * c[1], 0.2f + 0.28f * c[2], 1}, 0.1f, 0.62f});
        // Puts the sign just inside the wall facing the corridor. A room at z -9.5 with depth 14
        // gets -2.65 and its opposite at 9.5 gets 2.65; a room centred on 0 takes the second case.
        const float sign_z = room.center_z < 0.0f ? room.center_z + room.depth / 2.0f - 0.15f
                                                  : room.center_z - room.depth / 2.0f + 0.15f;
        // Sign width follows the room up to a cap: a width of 10 gives 5.5, while 18 would give
        // 9.9 and is held to 6.
        Entity& sign = add_piece(scene, {"Sign: " + std::string(room.id), tag, {room.center_x, y + 0.72, sign_z},
                                         {std::min(0.55f * room.width, 6.0f), 0.22f, 0.12f}, {c[0], c[1], c[2], 1},
                                         0.1f, 0.25f});
        sign.material.emissive = {1.15f * c[0], 1.15f * c[1], 1.15f * c[2]};
    }
    if (i == 1) {
        const Rgba glass{0.42f, 0.78f, 0.96f, 0.55f};
        // Each terrace begins at z 14.5 from the centre line, where this storey's slab ends, and
        // its top is level with the slab.
        add_piece(scene, {"Player Social Terrace", tag, {-11.5, y - 0.06, -17.2}, {36, 0.12f, 5.4f}, glass, 0.25f, 0.14f});
        add_piece(scene, {"Performance Terrace", tag, {-14.5, y - 0.06, 17.2}, {29, 0.12f, 5.4f}, glass, 0.25f, 0.14f});
        for (const FacilityMinigameSpec& game : kMinigames) {
            Entity& station = add_piece(scene, {"Minigame: " + std::string(game.label_en), tag,
                                                {game.x, y + 0.48, game.z}, {1.4f, 0.9f, 0.95f},
                                                {0.65f, 0.54f, 1, 1}, 0.1f, 0.25f});
            station.material.emissive = {0.5525f, 0.459f, 0.85f};
        }
    }
    if (i == 2) {
        // The desk stands at the centre of the second-finance-meeting room, so it must move with
        // that row. It exists only when at least three floors are unlocked.
        const bool ultra = spec.president_office_tier == "ultra";
        // A tier other than "ultra" or "normal" gets the smallest desk; only "ultra" also changes
        // colour and finish.
        const float w = ultra ? 4.4f : (spec.president_office_tier == "normal" ? 3.2f : 2.2f);
        add_piece(scene, {"President Executive Desk", tag, {-15, y + 0.45, 9.25}, {w, 0.85f, 1.35f},
                          ultra ? Rgba{0.95f, 0.8f, 0.32f, 1} : Rgba{0.42f, 0.28f, 0.18f, 1}, ultra ? 0.85f : 0.1f,
                          ultra ? 0.2f : 0.55f});
    }
}

}  // namespace

// Out-of-range floors take the nearest end: -1 gives 0 and 9 gives 11.76.
float facility_floor_elevation_y(int floor) { return kFloorElevations[static_cast<std::size_t>(std::clamp(floor, 0, 3))]; }

// Picks the smallest vertical distance, so 5.0 gives floor 1 (1.54 away, against 2.76 for floor
// 2). The strict comparison keeps the lower floor on a tie.
int nearest_facility_floor_index(float y) {
    if (!std::isfinite(y)) return 0;
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (std::fabs(y - kFloorElevations[static_cast<std::size_t>(i)]) <
            std::fabs(y - kFloorElevations[static_cast<std::size_t>(best)]))
            best = i;
    return best;
}

// Built once, on the first call, and kept for the life of the program, so the returned reference
// stays valid.
const std::vector<FacilityRoomSpec>& all_facility_rooms() {
    static const std::vector<FacilityRoomSpec> rooms = [] {
        std::vector<FacilityRoomSpec> out;
        out.reserve(kRooms.size());
        // The labels swap places here: the output takes Turkish before English, the reverse of the
        // row. The elevation is looked up from the floor so the two can't disagree.
        for (const RoomRow& r : kRooms)
            out.push_back({r.id, r.kind, r.label_tr, r.label_en, r.floor,
                           kFloorElevations[static_cast<std::size_t>(r.floor)], r.x, r.z, r.width, r.depth, r.color});
        return out;
    }();
    return rooms;
}

// Compares ids exactly, including case, and returns a copy.
std::optional<FacilityRoomSpec> find_facility_room(std::string_view id) {
    for (const FacilityRoomSpec& room : all_facility_rooms())
        if (room.id == id) return room;
    return std::nullopt;
}

// Does not clamp, unlike the elevation lookup: floor 4 or -1 gives an empty list. Table order is
// kept.
std::vector<FacilityRoomSpec> facility_rooms_on_floor(int floor) {
    std::vector<FacilityRoomSpec> out;
    for (const FacilityRoomSpec& room : all_facility_rooms())
        if (room.floor == floor) out.push_back(room);
    return out;
}

const std::array<FacilityMinigameSpec, 11>& all_facility_minigames() { return kMinigames; }

// Accepts either the station's own id or its activity id, so "lower-lounge-darts" and "darts" find
// the same row.
std::optional<FacilityMinigameSpec> find_facility_minigame(std::string_view id) {
    for (const FacilityMinigameSpec& game : kMinigames)
        if (game.id == id || game.activity_id == id) return game;
    return std::nullopt;
}

const std::array<CareerFacilityUpgradeSpec, 12>& all_career_facility_upgrades() { return kUpgrades; }

Scene build_club_facility_campus_scene(const FacilityCampusSpec& spec) {
    Scene scene{std::string(kCampusSceneName)};
    scene.environment.time_of_day_hours = 14.5f;
    scene.environment.sun_intensity = 2.7f;
    scene.environment.fog_density = 0.001f;
    scene.environment.weather = WeatherKind::ClearDay;
    scene.environment.cloud_coverage = 0.28f;
    scene.environment.custom_atmosphere_override = false;

    // The ground floor is always built, even for a count of zero or less, and the index into the
    // four elevations stays valid.
    const int floors = std::clamp(spec.unlocked_floors, 1, 4);
    const Rgb p = hex_rgb(spec.primary_hex);
    const Rgb s = hex_rgb(spec.secondary_hex);
    const std::string ext(kExteriorTag);

    // The top surface is at height 0, level with the ground floor. The half extents in the
    // collider below must follow this size.
    Entity& grounds = add_piece(scene, {"Club Compound Grounds", ext, {-20, -0.25, 0}, {236, 0.5f, 76},
                                        {0.24f, 0.34f, 0.25f, 1}, 0.1f, 0.9f});
    grounds.physics = template_static_box({118, 0.25f, 38});
    add_piece(scene, {"HQ Plaza Apron", ext, {-2, -0.04, 0}, {102, 0.1f, 44}, {0.46f, 0.49f, 0.54f, 1}, 0.1f, 0.8f});
    if (spec.include_training_pitch) build_training_pitch(scene);
    for (int i = 0; i < floors; ++i) build_floor(scene, i, spec);

    // Elevation of the highest unlocked storey; annex, roof and crest follow it. Three floors give
    // 7.76.
    const float top = kFloorElevations[static_cast<std::size_t>(floors - 1)];
    const double t = top;
    // Centred at half its height so that it rises from 0 to that elevation.
    add_piece(scene, {"East Stair Circulation Annex", ext, {37.2, t / 2.0, 0}, {14.6f, top, 6.2f},
                      {0.15f + 0.7f * s[0], 0.15f + 0.7f * s[1], 0.18f + 0.7f * s[2], 1}, 0.1f, 0.58f});
    add_piece(scene, {"HQ Roof Deck & Club Beacon", std::string(kRoofTag), {0, t + 0.15, 0}, {62, 0.24f, 30},
                      {0.18f, 0.22f, 0.28f, 1}, 0.1f, 0.65f});
    // Glows at 1.8 times the club's primary colour, so a black primary gives no glow.
    Entity& crest = add_piece(scene, {"Club HQ Crest Sign", std::string(kRoofTag), {0, t + 1.2, 14.8},
                                      {12, 1.6f, 0.35f}, {p[0], p[1], p[2], 1}, 0.1f, 0.25f});
    crest.material.emissive = {1.8f * p[0], 1.8f * p[1], 1.8f * p[2]};

    // Starts at the centre of the lobby, x -17 and z 9.5, which must match that room's row. Its
    // tag is not one the cutaway handles, so the character stays visible on every setting.
    Entity& manager = add_piece(scene, {"Club Manager (Player)", "FacilityManager", {-17, 0.05, 9.5}, {1, 1, 1},
                                        {p[0], p[1], p[2], 1}, 0.1f, 0.55f});
    manager.mesh = MeshRef{MeshKind::Imported, "humanoid_demo"};
    CharacterComponent character;
    character.is_player_controlled = true;
    character.walk_speed_mps = 5.2f;
    character.sprint_speed_mps = 8.2f;
    character.jump_velocity = 5.4f;
    manager.character = character;
    // A dynamic body, unlike the static boxes under the grounds and slabs that carry it.
    PhysicsBodyComponent body;
    body.kind = RigidBodyKind::Dynamic;
    body.shape = ColliderKind::CapsuleY;
    body.half_extents = {0.5f, 0.5f, 0.5f};
    body.radius = 0.35f;
    body.half_height = 0.55f;
    body.mass_kg = 75.0f;
    body.friction = 0.8f;
    body.restitution = 0.08f;
    manager.physics = body;
    AnimationPlayerComponent animation;
    animation.active_clip = "Idle";
    animation.speed = 1.0f;
    animation.playing = true;
    animation.looping = true;
    manager.animation = animation;

    // Must come after all pieces are spawned, since it only touches entities already in the scene.
    apply_facility_floor_cutaway(scene, spec.cutaway_floor, spec.show_roof);
    return scene;
}

// Shows storeys up to the given floor and hides those above: floor 1 shows 0 and 1, and a negative
// floor hides them all. It sets the flag both ways, so it can be called again with another floor.
// Only visibility changes; physics components are left alone.
std::size_t apply_facility_floor_cutaway(Scene& scene, int floor, bool show_roof) {
    std::size_t visible = 0;
    for (Entity& entity : scene.entities) {
        const std::string& tag = entity.tag;
        if (tag == kRoofTag) {
            // Compared with the top index, not with the number of floors built, so a two-storey
            // campus also needs a floor of 3 or more to show its roof.
            entity.visible = show_roof && floor >= 3;
        } else if (tag.size() == kFloorTagPrefix.size() + 1 && tag.rfind(kFloorTagPrefix) == 0) {
            const char digit = tag.back();
            if (digit >= '0' && digit <= '9') entity.visible = digit - '0' <= floor;
        }
        // Counts every visible entity in the scene, including the exterior, the ball and the
        // character, not just storey pieces.
        if (entity.visible) ++visible;
    }
    return visible;
}

// Places a prop at the given x and z and ignores position.y, since the floor sets the height. It
// does not run the cutaway, so a prop on a hidden storey follows that setting only at the next
// cutaway call.
std::uint64_t spawn_facility_furniture_prop(Scene& scene, std::string_view kind, int floor, Vec3 position) {
    const FurnitureRow* row = &kFurniture.back();
    for (const FurnitureRow& r : kFurniture)
        if (r.kind == kind) row = &r;
    const int held = std::clamp(floor, 0, 3);
    // Raised by half its height to stand on the floor: a sofa 0.82 high on floor 1 is centred at
    // 3.87.
    const double y = static_cast<double>(kFloorElevations[static_cast<std::size_t>(held)]) + row->size.y / 2.0;
    Transform64 transform;
    transform.position = {position.x, y, position.z};
    transform.scale = row->size;
    MaterialPbr material;
    material.base_color = {row->base[0], row->base[1], row->base[2], 1.0f};
    material.metallic = row->metallic;
    material.roughness = row->roughness;
    material.emissive = row->emissive;
    const std::uint64_t id = scene.spawn_mesh(std::string(row->name), transform, MeshRef{row->mesh, {}}, material);
    // Uses the clamped floor, so the tag always agrees with the height and ends in a digit the
    // cutaway understands.
    scene.get(id)->tag = floor_tag(held);
    return id;
}

}  // namespace quor
