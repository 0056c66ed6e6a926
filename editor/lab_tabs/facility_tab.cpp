/*
 * Draws the club facility's floor plan, turns clicks on it into scene changes and sends the
 * facility group to the web game. FacilityModule::page binds the football stage, the workspace's
 * campus record and the stage target into one FacilityLab, and the two section builders hang
 * callbacks on it. Those callbacks change the shared campus record, then recut or rebuild the
 * scene if the campus is the loaded template. Actions that need the campus in the scene load it
 * first through a guard that can refuse, so they check its answer before going on. Results come
 * back as a LabStatus, which facility_on_studio_line puts on the shared line.
 */
#include "editor/lab_tabs/facility_tab.h"

#include <algorithm>
#include <string>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/facility_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/core/text_util.h"
#include "engine/world/facility_campus.h"
#include "engine/world/scene_templates.h"
#include "jov/workspace_groups/facility_record.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;

// The floor numbers run from 0 (ground) to 3 and are what press_facility_floor stores. The room
// counts are fixed label text: 15, 4, 4 and 10 add up to the 33 of the plan heading, with the two
// terraces left out, so a change to the rooms means editing both.
constexpr FacilityFloorButton kFloors[] = {
    {{"Ground (15)", "Zemin (15)"}, 0},
    {{"1st (4+2 Terraces)", "1. Kat (4+2 Teras)"}, 1},
    {{"2nd (4 Executive)", "2. Kat (4 Yönetim)"}, 2},
    {{"3rd (10 Suites)", "3. Kat (10 Konaklama)"}, 3},
};

// A row's position is the index spawn_facility_prop takes, and its second value is the kind handed
// to the scene. Label and kind may differ: the "Locker" button places "storage".
constexpr FacilityPropButton kProps[] = {
    {{"Table", "Masa"}, "table"},       {{"Sofa", "Koltuk"}, "sofa"},   {{"Locker", "Dolap"}, "storage"},
    {{"Plant", "Bitki"}, "plant"},      {{"Trophy Case", "Kupa Vitrini"}, "trophy_case"},
};

// Each tier serves as button text, stored value and highlight test at once, so it is shown
// untranslated. Renaming one would leave workspaces that hold the old word with no button
// highlighted.
constexpr std::string_view kTiers[] = {"basic", "normal", "ultra"};

// The words of the tab in English and Turkish. Several entries are openings rather than whole
// sentences: a trailing space or colon means the code appends a label, a route or a count, so that
// ending has to stay.
struct FacilityTexts {
    LabText plan_heading{"1. 4-Story Club Facility Blueprint (33 Rooms · Live 3D Cutaway)",
                         "1. 4-Katlı Kulüp Tesisi Kat Planı (33 Oda · Canlı 3B Kesit)"};
    LabText stair{"STAIR", "MERD"};
    // One printf format for both languages. facility_room_tooltip must pass a string and then
    // three doubles (elevation, width, depth); changing the placeholders here without changing
    // that call would be undefined behaviour or garbled text.
    const char* tooltip = "%s (y=%.2fm · %.0fx%.0fm)";
    LabText flew{"✓ Flew 3D camera to room: ", "✓ 3B kamera odaya uçtu: "};
    LabText unlocked{"Unlocked Floors", "Açık Kat"};
    LabText cutaway{"3D Cutaway", "3B Kesit"};
    LabText roof{"Show Roof", "Çatı Göster"};
    LabText pitch{"41x24m Training Pitch", "41x24m Antrenman Sahası"};
    LabText tier{"President Office Tier", "Başkan Odası Seviyesi"};
    LabText load{"🏢 Load 4-Story 3D Club Campus (WebGPU)", "🏢 4-Katlı 3B Kulüp Kampüsünü Yükle (WebGPU)"};
    // Leaves a parenthesis open. load_facility_campus adds the entity count, the next text, the
    // time and then the closing one.
    LabText loaded{"✓ Loaded 4-story 33-room 3D club campus (", "✓ 4-katlı 33 odalı 3B kulüp kampüsü yüklendi ("};
    LabText entities{" entities · ", " varlık · "};
    LabText spawn{"Spawn 3D Prop in Room", "Seçili Odaya 3B Mobilya Ekle"};
    LabText spawned{"✓ Spawned 3D facility prop: ", "✓ 3B tesis mobilyası eklendi: "};
    LabText games_heading{"2. 11 Lounge Minigames, 12 Career Upgrades & Live Tour",
                          "2. 11 Salon Mini Oyunu, 12 Tesis Yükseltmesi & Canlı Tur"};
    LabText minigame{"Lounge Minigame (11)", "Salon Mini Oyunu (11)"};
    LabText tour{"🚀 Open QuorJOV 3D Facility Tour (#team-facility)", "🚀 QuorJOV 3B Tesis Turunu Aç (#team-facility)"};
    LabText toured{"✓ Opened QuorJOV 3D facility tour: ", "✓ QuorJOV 3B tesis turu açıldı: "};
    LabText deep_link{"🎮 Launch Directly at Selected Minigame", "🎮 Seçili Mini Oyunda Doğrudan Aç (activity=...)"};
    LabText deep_linked{"✓ Opened minigame deep-link: ", "✓ Mini oyun rotası açıldı: "};
    LabText sync{"↗ Sync Facility Config to Workspace", "↗ Tesis Yapılandırmasını Çalışma Alanına Eşitle"};
    LabText synced{"✓ Synced facility campus settings to QuorJOV", "✓ Tesis kampüs ayarları QuorJOV'ye gönderildi"};
    LabText sync_failed{"✗ Failed to write workspace", "✗ Çalışma alanı diske yazılamadı"};
    LabText upgrades{"Career Facility & Staff Upgrades", "Kariyer Tesis & Personel Kataloğu"};
    LabText budget{"Start Budget", "Başlangıç Bütçesi"};
};
constexpr FacilityTexts kFacilityText;

constexpr LabColour kPlanHeadingColour{0.28f, 0.92f, 1.00f, 1.0f};
constexpr LabColour kGamesHeadingColour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr LabColour kFloorHighlight{0.14f, 0.52f, 0.72f, 1.0f};
constexpr LabColour kTierHighlight{0.72f, 0.54f, 0.14f, 1.0f};
constexpr LabColour kLoadColour{0.10f, 0.56f, 0.36f, 1.0f};
constexpr LabColour kTourColour{0.16f, 0.44f, 0.72f, 1.0f};

constexpr Rgba8 kPlanBackground{8, 19, 32, 230};
constexpr Rgba8 kPlanBorder{55, 130, 175, 150};
constexpr Rgba8 kCorridor{42, 60, 82, 175};
constexpr Rgba8 kStairAnnex{90, 120, 155, 160};
constexpr Rgba8 kPlanInk{230, 245, 255, 220};
constexpr Rgba8 kRoomLabelInk{240, 250, 255, 235};
constexpr Rgba8 kFocusOutline{255, 255, 255, 245};

constexpr float kPlanMargin = 8.0f;
constexpr float kRoomLabelInset = 3.0f;  // a room's label from its left edge, and the room kept on its right

// Splits a 0xRRGGBB value by shifting and letting the cast keep the low eight bits: 0x3366CC gives
// 51, 102, 204. Bits above the red byte are dropped, so opacity comes from `alpha` alone.
Rgba8 room_colour(std::uint32_t hex, std::uint8_t alpha) {
    return Rgba8{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                 static_cast<std::uint8_t>(hex), alpha};
}

std::string_view room_label(const FacilityRoomSpec& room, Language lang) { return is_turkish(lang) ? room.label_tr : room.label_en; }

std::string facility_end_stamped(std::string message) {
    return lab::stamped(lab::StampPlace::End, message, lab::now_hms());
}

/// The campus loaded afresh, unless unsaved work would go with the scene it replaces: then the guard asks instead
/// (false).
bool load_campus_guarded(const FacilityLab& lab) {
    // The target, its callback and the callback's answer are tested in that order, so a missing
    // target or an unset callback means the load goes ahead without a question. Once unsaved work
    // is reported the result is false even if there is no ask_to_load to call.
    if (lab.target != nullptr && lab.target->unsaved_work && lab.target->unsaved_work()) {
        if (lab.target->ask_to_load) lab.target->ask_to_load(ProjectTemplate::ClubFacilityCampus);
        return false;
    }
    load_club_facility_campus_3d(lab.stage, nullptr);
    return true;
}

// A campus that already shows is left as it is, because the || stops before the load. Without that
// test a room click would replace the scene and drop furniture placed in it.
bool load_campus_unless_shown(const FacilityLab& lab) {
    return facility_campus_loaded(lab.stage.document) || load_campus_guarded(lab);
}

}  // namespace

std::span<const FacilityFloorButton> facility_floor_buttons() { return kFloors; }
std::span<const FacilityPropButton> facility_prop_buttons() { return kProps; }
std::span<const std::string_view> facility_office_tiers() { return kTiers; }

float facility_plan_width(float available) { return std::max(available, 260.0f); }

// Scales x and z separately, so the plan is stretched to the canvas and does not keep the world's
// proportions. With the origin at 0,0 and a width of 260, the inner area is 244 by 142: world (0,
// 0) lands on (130, 79) and (-46, -20) on (8, 8). Nothing is clamped, so a point outside the
// ranges falls into the margin or beyond the canvas.
Vec2 facility_plan_point(const FacilityPlan& plan, float x, float z) {
    const float inner_w = plan.width - 2.0f * kPlanMargin;
    const float inner_h = kFacilityPlanHeight - 2.0f * kPlanMargin;
    return Vec2{plan.origin.x + kPlanMargin + (x + 46.0f) / 92.0f * inner_w,
                plan.origin.y + kPlanMargin + (z + 20.0f) / 40.0f * inner_h};
}

// Maps the two opposite corners. Both scales are positive, so the smaller world corner becomes the
// top-left one. For a room centred on (0, 0), 23 wide and 10 deep, on a 260-wide plan at 0,0, the
// rectangle runs from (99.5, 61.25) to (160.5, 96.75).
PlanRect facility_room_rect(const FacilityPlan& plan, const FacilityRoomSpec& room) {
    return PlanRect{facility_plan_point(plan, room.center_x - room.width * 0.5f, room.center_z - room.depth * 0.5f),
                    facility_plan_point(plan, room.center_x + room.width * 0.5f, room.center_z + room.depth * 0.5f)};
}

// Table order decides a tie: on an edge shared by two rooms the earlier one wins. Drawing uses the
// same rectangles through facility_room_rect, so what is clicked matches what is seen as long as
// both get the same plan and the same room list.
std::optional<std::size_t> facility_room_at(const FacilityPlan& plan, std::span<const FacilityRoomSpec> rooms, Vec2 p) {
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const PlanRect r = facility_room_rect(plan, rooms[i]);
        if (p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y) return i;
    }
    return std::nullopt;
}

std::string facility_plan_label(const FacilityRoomSpec& room, Language lang) {
    return std::string(detail::utf8_truncate(room_label(room, lang), 12));
}

std::string facility_plan_fitted_label(const FacilityRoomSpec& room, Language lang, const PlanRect& r,
                                      const DrawSink& sink) {
    // The width left for text is the room less the inset on both sides: a 50 px room leaves 44 px.
    // The next line tests the full width instead, so a room of exactly 34 px gets no label.
    const float room_w = r.max.x - r.min.x - 2.0f * kRoomLabelInset;
    if (r.max.x - r.min.x <= 34.0f || r.max.y - r.min.y < sink.line_height() + kRoomLabelInset) return {};
    // Each pass of the loop below asks for one byte less and gets a whole-character cut, so a
    // two-byte letter such as "ö" goes in one step and never leaves half a character. The text
    // gets shorter every time, so the loop ends, at worst with an empty label.
    std::string_view label = detail::utf8_truncate(room_label(room, lang), 12);
    while (!label.empty() && sink.text_size(label).x > room_w) label = detail::utf8_truncate(label, label.size() - 1);
    return std::string(label);
}

std::string facility_room_tooltip(const FacilityRoomSpec& room, Language lang) {
    // The std::string temporary supplies the terminated text that %s needs and lives until the
    // call has returned. The casts match the double that %f reads.
    return lab::format_text(kFacilityText.tooltip, std::string(room_label(room, lang)).c_str(),
                            static_cast<double>(room.floor_y), static_cast<double>(room.width),
                            static_cast<double>(room.depth));
}

// Paints from back to front: panel, corridor, stair annex, then the rooms in list order, so a
// later room covers an earlier one where they overlap. `hovered` is an index into `rooms` and must
// come from the same list.
void draw_facility_floor_plan(DrawSink& sink, const FacilityPlan& plan, std::span<const FacilityRoomSpec> rooms,
                              std::string_view focus_room_id, std::optional<std::size_t> hovered, Language lang) {
    const Vec2 o = plan.origin;
    sink.rect_filled(o, Vec2{o.x + plan.width, o.y + kFacilityPlanHeight}, kPlanBackground, 8.0f);
    sink.rect(o, Vec2{o.x + plan.width, o.y + kFacilityPlanHeight}, kPlanBorder, 8.0f, 1.0f);
    sink.rect_filled(facility_plan_point(plan, -31.0f, -2.5f), facility_plan_point(plan, 31.0f, 2.5f), kCorridor, 0.0f);
    // The annex starts at x = 31, where the corridor ends, and is slightly deeper than it (6
    // against 5 world units).
    const Vec2 stair = facility_plan_point(plan, 31.0f, -3.0f);
    sink.rect_filled(stair, facility_plan_point(plan, 44.0f, 3.0f), kStairAnnex, 0.0f);
    // The annex's label beside its left edge, moved left where it would run past the plan's right edge.
    const std::string_view stair_label = pick(kFacilityText.stair, lang);
    // On a 260-wide plan at x = 0 the annex begins at about 212, so the label starts near 215 and
    // stays there while it is at most about 42 px wide. A wider one slides left to end 3 px before
    // the right edge, and the outer max keeps its start inside the left edge.
    const float stair_x = std::max(o.x + 3.0f, std::min(stair.x + 3.0f, o.x + plan.width - 3.0f - sink.text_size(stair_label).x));
    sink.text(Vec2{stair_x, stair.y + 4.0f}, kPlanInk, stair_label);
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const FacilityRoomSpec& room = rooms[i];
        const PlanRect r = facility_room_rect(plan, room);
        const bool focus = room.id == focus_room_id;
        // Focus outranks hover, so the focused room looks the same under the pointer. With nothing
        // hovered the empty optional equals no index, and the other rooms get the faint fill.
        const std::uint8_t fill = focus ? 180 : (hovered == i ? 140 : 88);
        sink.rect_filled(r.min, r.max, room_colour(room.color_hex, fill), 3.0f);
        if (focus) sink.rect(r.min, r.max, kFocusOutline, 3.0f, 2.0f);
        else sink.rect(r.min, r.max, room_colour(room.color_hex, 220), 3.0f, 1.0f);
        const std::string label = facility_plan_fitted_label(room, lang, r, sink);
        if (!label.empty()) sink.text(Vec2{r.min.x + kRoomLabelInset, r.min.y + 4.0f}, kRoomLabelInk, label);
    }
}

std::string facility_minigame_preview(std::string_view active, Language lang) {
    const std::optional<FacilityMinigameSpec> game = find_facility_minigame(active);
    if (!game) return std::string(active);
    return std::string(is_turkish(lang) ? game->label_tr : game->label_en);
}

// Pads the category to 8 and the label to 26 places and sets the price right-aligned in 6: a cost
// of 7500 prints as "  7500€". Longer values are not cut, they push the rest of the line to the
// right.
std::string facility_upgrade_line(const CareerFacilityUpgradeSpec& u, Language lang) {
    return lab::format_text("[%-8s] %-26s  %6lld€", std::string(u.category).c_str(),
                            std::string(is_turkish(lang) ? u.label_tr : u.label_en).c_str(), static_cast<long long>(u.cost));
}

// The categories are data keys, compared exactly and the same in both interface languages: "Tesis"
// with a capital would come out amber.
LabColour facility_upgrade_colour(std::string_view category) {
    if (category == "tesis") return LabColour{0.34f, 0.94f, 0.68f, 1.0f};
    if (category == "personel") return LabColour{0.46f, 0.80f, 1.0f, 1.0f};
    return LabColour{0.98f, 0.78f, 0.36f, 1.0f};
}

std::string facility_tour_payload(const jov::FacilityCampusWorkspaceSnapshot& c) {
    const lab::PayloadEntry entries[] = {
        {"activeFloor", std::int64_t{c.active_floor}},
        {"focusRoomId", c.focus_room_id},
    };
    return lab::build_payload(entries);
}

// The focus room is fixed to the lounge here, whatever room the campus record has in focus; the
// record itself is not changed.
std::string facility_minigame_payload(const jov::FacilityCampusWorkspaceSnapshot& c) {
    const lab::PayloadEntry entries[] = {
        {"activeMinigameId", c.active_minigame_id},
        {"focusRoomId", std::string("lower-player-lounge")},
        {"includeActivity", true},
    };
    return lab::build_payload(entries);
}

// Carries six values of the record. The roof switch and the training pitch are not among them, so
// changing those two does not alter what is sent.
std::string facility_campus_payload(const jov::FacilityCampusWorkspaceSnapshot& c) {
    const lab::PayloadEntry entries[] = {
        {"activeFloor", std::int64_t{c.active_floor}},       {"activeMinigameId", c.active_minigame_id},
        {"cutawayFloor", std::int64_t{c.cutaway_floor}},     {"focusRoomId", c.focus_room_id},
        {"presidentOfficeTier", c.president_office_tier},    {"unlockedFloors", std::int64_t{c.unlocked_floors}},
    };
    return lab::build_payload(entries);
}

bool facility_campus_loaded(const StudioDocument& document) {
    return document.current_template == static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus);
}

// Both floors are stored even when another template is loaded; only the scene cut is skipped then.
// The cutaway slider can later move cutaway_floor away from active_floor, and pressing a floor
// button brings them together again.
void press_facility_floor(const FacilityLab& lab, int floor) {
    jov::FacilityCampusWorkspaceSnapshot& c = lab.campus;
    c.active_floor = floor;
    c.cutaway_floor = floor;
    recut_facility_campus(lab);
}

// Works on the scene as it stands and does not reload it, so entities placed since the load are
// not replaced by a fresh campus. The loaded check matters because the cut would otherwise be
// applied to another template's scene.
void recut_facility_campus(const FacilityLab& lab) {
    if (!facility_campus_loaded(lab.stage.document)) return;
    const jov::FacilityCampusWorkspaceSnapshot& c = lab.campus;
    apply_facility_floor_cutaway(lab.stage.document.scene, c.cutaway_floor, c.show_roof);
}

// Loads the campus over itself, calling the loader directly and not through load_campus_guarded.
// With another template loaded it does nothing, so moving a slider cannot swap the user's scene
// for the campus.
void rebuild_facility_campus(const FacilityLab& lab) {
    if (facility_campus_loaded(lab.stage.document)) load_club_facility_campus_3d(lab.stage, nullptr);
}

void press_facility_office_tier(const FacilityLab& lab, std::string_view tier) {
    lab.campus.president_office_tier = std::string(tier);
    rebuild_facility_campus(lab);
}

// False has two meanings: an unknown room id leaves `status` untouched, while a load held back by
// the guard writes the held message. The room is looked up before any load, so a bad id never
// replaces the scene.
bool click_facility_room(const FacilityLab& lab, std::string_view room_id, lab::LabStatus& status, Language lang) {
    const std::optional<FacilityRoomSpec> room = find_facility_room(room_id);
    if (!room) return false;
    if (!load_campus_unless_shown(lab)) {
        status = lab::status_in_both(
            false,
            [&](Language l) -> std::string { return facility_end_stamped(std::string(pick(lab::kStageHeld, l))); },
            lang);
        return false;
    }
    fly_to_facility_room_3d(lab.stage, room_id);
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return facility_end_stamped(std::string(pick(kFacilityText.flew, l)) + std::string(room_label(*room, l)));
        },
        lang);
    return true;
}

// Unlike a room click, this loads even when the campus already shows, which gives a fresh copy.
void load_facility_campus(const FacilityLab& lab, lab::LabStatus& status, Language lang) {
    if (!load_campus_guarded(lab)) {
        status = lab::status_in_both(
            false,
            [&](Language l) -> std::string { return facility_end_stamped(std::string(pick(lab::kStageHeld, l))); },
            lang);
        return;
    }
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            // The count is read after the load, so it is that of the new scene. The time goes
            // inside the parentheses here, which is why this message does not use
            // facility_end_stamped.
            return std::string(pick(kFacilityText.loaded, l)) +
                   std::to_string(lab.stage.document.scene.entities.size()) +
                   std::string(pick(kFacilityText.entities, l)) + lab::now_hms() + ")";
        },
        lang);
}

// Returns 0 when nothing was placed: for an index past the table, with `status` unchanged, or when
// the guard held the load, with the held message. The campus has to be in place before the spawn,
// since a load afterwards would replace the scene the prop was put in.
std::uint64_t spawn_facility_prop(const FacilityLab& lab, std::size_t index, lab::LabStatus& status, Language lang) {
    if (index >= std::size(kProps)) return 0;
    if (!facility_campus_loaded(lab.stage.document) && !load_campus_guarded(lab)) {
        status = lab::status_in_both(
            false,
            [&](Language l) -> std::string { return facility_end_stamped(std::string(pick(lab::kStageHeld, l))); },
            lang);
        return 0;
    }
    const jov::FacilityCampusWorkspaceSnapshot& c = lab.campus;
    const std::optional<FacilityRoomSpec> room = find_facility_room(c.focus_room_id);
    const float x = room ? room->center_x : -17.0f;
    const float z = room ? room->center_z : 9.5f;
    // A focused room brings its own floor, which may differ from the one on the plan: with floor 0
    // active and the focus on a room of floor 2, the prop goes to floor 2. Just the fallback
    // position uses the active floor.
    const int floor = room ? room->floor : c.active_floor;
    const std::uint64_t id =
        spawn_facility_furniture_prop(lab.stage.document.scene, kProps[index].prop, floor, Vec3{x, 0.0f, z});
    select_single(lab.stage.document, id);
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return facility_end_stamped(std::string(pick(kFacilityText.spawned, l)) +
                                        std::string(pick(kProps[index].label, l)));
        },
        lang);
    return id;
}

// The order is save, command, navigation, so the workspace has been pushed before the game is sent
// to the route. Each link callback is optional and skipped when unset; the route is returned
// either way.
std::string open_facility_tour(const FacilityLab& lab, const lab::LabLiveLink& link, bool minigame,
                               lab::LabStatus& status, Language lang) {
    const jov::FacilityCampusWorkspaceSnapshot& c = lab.campus;
    if (link.push_workspace) link.push_workspace();  // a failed save shows in its own toast
    const std::string route = c.build_facility_tour_route(minigame);
    const std::string payload = minigame ? facility_minigame_payload(c) : facility_tour_payload(c);
    // One of the two is used, never both, or the same command would go out twice. offer_command
    // takes precedence when it is set.
    if (link.offer_command) link.offer_command(kFacilityTourCommand, payload);
    else if (link.queue_command) link.queue_command(kFacilityTourCommand, payload);
    if (link.navigate) link.navigate(route);
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return facility_end_stamped(
                std::string(pick(minigame ? kFacilityText.deep_linked : kFacilityText.toured, l)) + route);
        },
        lang);
    return route;
}

// Saving and queueing are judged separately. Saved but not queued gives the "✓ Synced" text with
// the not-queued note added and a failed status, yet the function returns true, because its result
// speaks for the save alone.
bool sync_facility_campus(const FacilityLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status, Language lang) {
    const lab::LabSendOutcome outcome =
        lab::send_lab(link, kFacilityCampusCommand, nullptr, [&] { return facility_campus_payload(lab.campus); });
    const auto text = [&](Language l) {
        std::string words(pick(outcome.saved ? kFacilityText.synced : kFacilityText.sync_failed, l));
        if (!outcome.queued) words += pick(lab::kNotQueued, l);
        return facility_end_stamped(std::move(words));
    };
    status = lab::status_in_both(outcome.saved && outcome.queued, text, lang);
    return outcome.saved;
}

namespace {

/// Runs a rule that reports into a status on the studio's shared line, from the line as it stands.
template <class Rule>
void facility_on_studio_line(LabPageContext& ctx, Rule rule) {
    // Starting from a copy of the current line means a rule that writes nothing, such as a click
    // on an unknown room, reports the same status again and does not blank it.
    lab::LabStatus status = ctx.studio_status;
    rule(status);
    ctx.report(status);
}

/// The room of the floor plan under the pointer, if any.
std::optional<FacilityRoomSpec> room_under(const jov::FacilityCampusWorkspaceSnapshot& c, const lab::CanvasPlace& place,
                                           const lab::CanvasInput& input) {
    // Without hover the pointer position is not tested at all. The rooms are fetched for the floor
    // active at the time of the call, and the match is returned by value because the list dies
    // with this function.
    if (!input.hovered) return std::nullopt;
    const std::vector<FacilityRoomSpec> rooms = facility_rooms_on_floor(c.active_floor);
    const std::optional<std::size_t> at =
        facility_room_at(FacilityPlan{place.origin, place.size.x}, rooms, input.mouse);
    if (!at) return std::nullopt;
    return rooms[*at];
}

// The callbacks copy `lab`, which is a local of page(), but the copy still refers to the same
// stage, campus and target. `ctx` and `c` are held by reference, so the context and the workspace
// must outlive the page's callbacks.
void plan_section(LabPageContext& ctx, const FacilityLab& lab, lab::LabPage& page, Language tr) {
    jov::FacilityCampusWorkspaceSnapshot& c = lab.campus;
    lab::PageItems& s = page.section(std::string(pick(kFacilityText.plan_heading, tr)), kPlanHeadingColour);
    for (std::size_t i = 0; i < std::size(kFloors); ++i) {
        if (i > 0) s.same_line();
        s.small_button(
            std::string(pick(kFloors[i].label, tr)),
            [lab, floor = kFloors[i].floor] { press_facility_floor(lab, floor); },
            kFloors[i].floor == c.active_floor ? std::optional<LabColour>(kFloorHighlight) : std::nullopt);
    }

    // The canvas must be exactly kFacilityPlanHeight high, because facility_plan_point scales z by
    // that constant and not by the canvas's real size. Only the width is taken from the place the
    // canvas gets.
    lab::PageCanvas plan;
    plan.id = "##FacilityFloorplanCanvas";
    plan.height = kFacilityPlanHeight;
    // The rooms are looked up at each draw and not captured, so the plan follows a change of
    // active floor. The same list feeds the hit test and the drawing, which keeps the hovered
    // index valid.
    plan.draw_pointed = [&c, tr](DrawSink& sink, const lab::CanvasPlace& place, const lab::CanvasInput& input) {
        const FacilityPlan at{place.origin, place.size.x};
        const std::vector<FacilityRoomSpec> rooms = facility_rooms_on_floor(c.active_floor);
        const std::optional<std::size_t> hovered =
            input.hovered ? facility_room_at(at, rooms, input.mouse) : std::nullopt;
        draw_facility_floor_plan(sink, at, rooms, c.focus_room_id, hovered, tr);
    };
    plan.tooltip = [&c, tr](const lab::CanvasPlace& place, const lab::CanvasInput& input) {
        const std::optional<FacilityRoomSpec> room = room_under(c, place, input);
        return room ? facility_room_tooltip(*room, tr) : std::string();
    };
    plan.use = [&ctx, lab, &c, tr](const lab::CanvasPlace& place, const lab::CanvasInput& input) {
        // Hovering alone changes nothing. A click in a gap between rooms finds no room and leaves
        // the status line as it is.
        if (!input.clicked) return;
        if (const std::optional<FacilityRoomSpec> room = room_under(c, place, input))
            facility_on_studio_line(ctx,
                                    [&](lab::LabStatus& status) { click_facility_room(lab, room->id, status, tr); });
    };
    s.canvas(std::move(plan));

    // Two kinds of change follow: unlocked floors, the training pitch and the office tier rebuild
    // the campus, while the cutaway floor and the roof just cut the present scene again. Sending a
    // build option to the recut would leave the scene without a rebuild.
    s.width(115.0f).slider_int(std::string(pick(kFacilityText.unlocked, tr)), c.unlocked_floors, 1, 4, "%d",
                               [lab] { rebuild_facility_campus(lab); });
    s.same_line().width(115.0f).slider_int(std::string(pick(kFacilityText.cutaway, tr)), c.cutaway_floor, 0, 4, "%d",
                                           [lab] { recut_facility_campus(lab); });
    s.check(std::string(pick(kFacilityText.roof, tr)), c.show_roof, [lab] { recut_facility_campus(lab); });
    s.same_line().check(std::string(pick(kFacilityText.pitch, tr)), c.include_training_pitch,
                        [lab] { rebuild_facility_campus(lab); });

    s.dim(std::string(pick(kFacilityText.tier, tr)) + ":");
    // `tier` is a view of a literal in kTiers, so the callback may keep it by value without
    // copying the text.
    for (const std::string_view tier : kTiers)
        s.same_line().small_button(
            std::string(tier), [lab, tier] { press_facility_office_tier(lab, tier); },
            tier == c.president_office_tier ? std::optional<LabColour>(kTierHighlight) : std::nullopt);
    s.button(
        std::string(pick(kFacilityText.load, tr)),
        [&ctx, lab, tr] {
            facility_on_studio_line(ctx, [&](lab::LabStatus& status) { load_facility_campus(lab, status, tr); });
        },
        kLoadColour, true);
    s.dim(std::string(pick(kFacilityText.spawn, tr)) + ":");
    for (std::size_t i = 0; i < std::size(kProps); ++i)
        s.same_line().small_button(std::string(pick(kProps[i].label, tr)), [&ctx, lab, i, tr] {
            facility_on_studio_line(ctx, [&](lab::LabStatus& status) { spawn_facility_prop(lab, i, status, tr); });
        });
}

void games_section(LabPageContext& ctx, const FacilityLab& lab, lab::LabPage& page, Language tr) {
    jov::FacilityCampusWorkspaceSnapshot& c = lab.campus;
    lab::PageItems& s = page.section(std::string(pick(kFacilityText.games_heading, tr)), kGamesHeadingColour);
    // The preview by `facility_minigame_preview`, the station whose full id is stored selected.
    std::vector<std::string> games;
    // Runs parallel to `games`: row n of the combo stands for ids[n]. The names are moved into the
    // combo, while the callback keeps its own copy of the ids.
    std::vector<std::string> ids;
    std::optional<std::size_t> selected;
    for (const FacilityMinigameSpec& game : all_facility_minigames()) {
        // Taken before the name is added, so the current size is this station's row: the third
        // station is found while two names are stored and gets row 2. If no full id matches, no
        // row is selected.
        if (game.id == c.active_minigame_id) selected = games.size();
        games.emplace_back(is_turkish(tr) ? game.label_tr : game.label_en);
        ids.emplace_back(game.id);
    }
    s.width(-1.0f).combo(std::string(pick(kFacilityText.minigame, tr)),
                         facility_minigame_preview(c.active_minigame_id, tr), std::move(games), selected,
                         [&c, ids](std::size_t row) {
                             // The bounds check leaves the stored minigame unchanged if the row
                             // lies outside the list.
                             if (row < ids.size()) c.active_minigame_id = ids[row];
                         });
    s.button(
        std::string(pick(kFacilityText.tour, tr)),
        [&ctx, lab, tr] {
            facility_on_studio_line(
                ctx, [&](lab::LabStatus& status) { open_facility_tour(lab, ctx.link, false, status, tr); });
        },
        kTourColour, true);
    s.button(
        std::string(pick(kFacilityText.deep_link, tr)),
        [&ctx, lab, tr] {
            facility_on_studio_line(
                ctx, [&](lab::LabStatus& status) { open_facility_tour(lab, ctx.link, true, status, tr); });
        },
        std::nullopt, true);
    s.button(
        std::string(pick(kFacilityText.sync, tr)),
        [&ctx, lab, tr] {
            facility_on_studio_line(ctx,
                                    [&](lab::LabStatus& status) { sync_facility_campus(lab, ctx.link, status, tr); });
        },
        std::nullopt, true);
    s.separator();
    // The 12 and the 100.000€ are fixed text, while the rows below come from
    // all_career_facility_upgrades(); a longer catalogue needs this heading changed by hand.
    s.dim(lab::format_text("%s (12 · 100.000€ %s):", std::string(pick(kFacilityText.upgrades, tr)).c_str(),
                           std::string(pick(kFacilityText.budget, tr)).c_str()));
    lab::PageItems& upgrades = s.child("FacilityUpgradesList", 138.0f);
    for (const CareerFacilityUpgradeSpec& u : all_career_facility_upgrades())
        upgrades.coloured(facility_upgrade_line(u, tr), facility_upgrade_colour(u.category));
}

}  // namespace

// The header is set before the football check, so a page without a football stage still shows its
// title, with no sections under it. The stage target is always passed from here, so campus loads
// from this page go by its unsaved-work answer.
void labs::FacilityModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    page.header = {std::string(is_turkish(tr) ? place.tr : place.en), lab::LineStyle::Coloured, kPlanHeadingColour};
    if (!ctx.football) return;  // the studio's football stage is what the lab acts on
    const FacilityLab lab{*ctx.football, ctx.workspace.facility_campus, &ctx.stage};
    plan_section(ctx, lab, page, tr);
    games_section(ctx, lab, page, tr);
}

}  // namespace quor::editor
