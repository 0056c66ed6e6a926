/*
 * Turns button presses on the stadium page into changes of one shared StadiumArchitectDirector,
 * and describes the page from that director. An action that buys, advances or finishes changes the
 * director first, copies it into the workspace groups with sync_groups, then leaves a status text.
 * Loading the 3D stadium has to pass architect_stadium_cleared, which can hold it back for unsaved
 * work. The push and the tours send values from the group record, not from the director, so the
 * push syncs before its payload is built. The page reads the director, the club's features and the
 * tab state, and wraps its reporting buttons in architect_reporting.
 */
#include "editor/lab_tabs/stadium_architect_tab.h"

#include <algorithm>
#include <string>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/stadium_architect_lab.h"
#include "engine/core/text_util.h"
#include "engine/world/scene_templates.h"
#include "engine/world/stadium_architect.h"
#include "jov/rules/club/stadium_architect_fields.h"
#include "jov/workspace_groups/stadium_architect_route.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;

// The push payload and the form behind the tour route both go through this table, so a change to
// its fields reaches both.
constexpr const auto& kStadiumArchitectFields = jov::kStadiumArchitectRecordFields;

// The second number is the line a button sits on: the page starts a new line when it differs from
// the button before. Here that gives four buttons, four buttons, then one. Buttons of one line
// must stay next to each other in the table.
constexpr StadiumCategoryButton kCategoryButtons[] = {
    {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 2},
};

// The index is the value kept in tab.corner, which build_stadium_item casts to
// StadiumMascotCorner. The order must therefore match that enum, and also the order of the discs
// in draw_stadium_blueprint.
constexpr LabText kCorners[] = {{"NW", "K-Batı"}, {"NE", "K-Doğu"}, {"SW", "G-Batı"}, {"SE", "G-Doğu"}};

/// The elite preset's purchases with their corners, in order.
struct ElitePurchase {
    std::string_view id;
    StadiumMascotCorner corner;
};
// The three mascots ask for three different corners, so none of them competes with another for a
// slot. SouthWest is left out.
constexpr ElitePurchase kElite[] = {
    {"pitch-professional", StadiumMascotCorner::NorthWest}, {"seats-2000", StadiumMascotCorner::NorthWest},
    {"seat-paint-red", StadiumMascotCorner::NorthWest},     {"mascot-static-lion", StadiumMascotCorner::NorthWest},
    {"mascot-static-ball", StadiumMascotCorner::NorthEast}, {"mascot-live-eagle", StadiumMascotCorner::SouthEast},
};

// Entries with conversions go to format_text as raw formats, so the English and the Turkish text
// must take the same arguments in the same order and with the same types.
struct StadiumArchitectTexts {
    LabText catalog{"1. Stadium Upgrade Catalog", "1. Stadyum Geliştirme Kataloğu"};
    LabText upgrades{"upgrades", "proje"};
    LabText all{"All", "Tümü"};
    LabText corner{"Mascot Corner", "Maskot Köşesi"};
    LabText instant{"Instant", "Anında Kur"};
    LabText active{"ACTIVE", "AKTİF"};
    LabText build{"Build", "Satın Al"};
    LabText built{"✓ Stadium upgrade applied/queued: ", "✓ Stadyum yükseltmesi uygulandı/başlatıldı: "};
    LabText refused{"⚠ Insufficient budget, category busy, or lower capacity",
                    "⚠ Bütçe yetersiz, kategori meşgul veya kapasite daha düşük"};
    LabText projects{"Active Projects: %zu · Completed: %d", "Devam Eden Projeler: %zu · Tamamlanan: %d"};
    LabText days{"+3 Career Days", "+3 Kariyer Günü"};
    LabText advanced{"✓ Advanced +3d · Finished: ", "✓ +3 gün ilerletildi · Tamamlanan: "};
    LabText finish{"✓ Finish All", "✓ Tümünü Tamamla"};
    LabText finished{"✓ Completed stadium projects: ", "✓ Tüm stadyum projeleri tamamlandı: "};
    LabText blueprint{"2. 3D Stadium Blueprint & Corner Mascots", "2. 3B Stadyum Mimarı & Köşe Maskotları"};
    LabText seats{"seats", "koltuk"};
    // Five arguments: condition, visibility, gross, all mascots, live mascots. The Turkish text
    // puts the percent sign before the number, so "%%%d" with 80 gives "%80", where the English
    // "%d%%" gives "80%".
    LabText maintenance{"Pitch: %s · Lines: %d%% · Max Gross: %d€/match · Mascots: %d (%d live)",
                        "Zemin: %s · Çizgi: %%%d · Azami Hasılat: %d€/maç · Maskot: %d (%d canlı)"};
    // Handed to the page as plain text, not through format_text, so its percent signs are written
    // once. Used as a format, they would have to be doubled.
    LabText no_keeper{"⚠ No Groundskeeper -> Pitch muddy & line visibility capped at 28%!",
                      "⚠ Saha görevlisi yok -> Zemin çamurlu & çizgiler ≤%28 silik!"};
    LabText build_3d{"🏟 Build Upgrades into 3D WebGPU Stadium", "🏟 3B WebGPU Stadyuma Uygula (Tribün + Boya + Maskot)"};
    // The time comes last, so when the text is cut to kMessageBytes the time is lost before the
    // figures.
    LabText built_3d{"✓ Upgraded 3D stadium: Tier %d · %zu structs · %zu mascots · %zu LED (%s)",
                     "✓ 3B stadyum güncellendi: Tier %d · %zu yeni yapı · %zu maskot · %zu LED (%s)"};
    LabText elite{"2000 Elite Preset", "2000 Elit Paket"};
    // The bracket left open here is closed by apply_stadium_elite_preset after the time; the
    // pushed text below is closed by push_stadium_architect in the same way.
    LabText elite_built{"✓ Built 2,000-seat Elite 3D stadium (", "✓ 2.000 koltuklu Elit 3B stadyum kuruldu ("};
    LabText push{"⚡ Push Architect Live", "⚡ Stadyum Mimarını Gönder"};
    LabText pushed{"✓ Pushed stadium architect live (", "✓ Stadyum mimarı canlı oyuna gönderildi ("};
    LabText push_failed{"✗ Workspace write failed", "✗ Çalışma alanı yazılamadı"};
    LabText tour{"🚶 3D President Tour", "🚶 Başkan Olarak 3D Gez"};
    LabText toured{"✓ Opened 3D stadium tour: ", "✓ 3B stadyum turu açıldı: "};
    LabText career{"🏛 Career Stadium", "🏛 Kariyer Stadyumu"};
    LabText careered{"✓ Opened Career Stadium: ", "✓ Kariyer stadyum ekranı açıldı: "};
};
constexpr StadiumArchitectTexts kStadiumArchitectText;

constexpr LabColour kStadiumArchitectHeadingColour{0.28f, 0.92f, 1.0f, 1.0f};
constexpr LabColour kBlueprintHeadingColour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr LabColour kStadiumArchitectChosenColour{0.14f, 0.52f, 0.72f, 1.0f};
constexpr LabColour kActiveColour{0.10f, 0.50f, 0.32f, 1.0f};
constexpr LabColour kStadiumArchitectWarningColour{1.0f, 0.52f, 0.36f, 1.0f};
constexpr LabColour kBuildColour{0.52f, 0.28f, 0.78f, 1.0f};
constexpr LabColour kStadiumArchitectPushColour{0.10f, 0.56f, 0.36f, 1.0f};

constexpr Rgba8 kGround{14, 22, 34, 255};
constexpr Rgba8 kPitch{22, 92, 54, 255};
constexpr Rgba8 kFreeCorner{80, 95, 115, 160};
constexpr Rgba8 kLiveMascot{250, 204, 21, 255};
constexpr Rgba8 kStaticMascot{56, 189, 248, 255};

/// Status texts of the form "… (HH:MM:SS)" fit in 160 bytes, cut at a whole character.
constexpr std::size_t kMessageBytes = 159;

// The message is a function of the language, not a finished string, so that status_in_both can
// have it in both. The lambdas passed here must pick their words by their own parameter and not by
// the page's language.
void stadium_architect_report(lab::LabStatus& status, bool ok, const lab::LabMessage& text, Language lang) {
    status = lab::status_in_both(ok, text, lang);
}

/// The stadium may be loaded for the build: it is loaded or nothing unsaved is lost; else the guard asks, the status
/// says so (false).
bool architect_stadium_cleared(const StadiumArchitectLab& lab, lab::LabStatus& status, Language lang) {
    // The null test comes first, so without a stage target the guard is not asked and nothing is
    // dereferenced.
    if (lab.target == nullptr || lab::template_load_cleared(*lab.target, ProjectTemplate::FootballStadium)) return true;
    stadium_architect_report(
        status, false,
        [&](Language l) -> std::string {
            return lab::stamped(lab::StampPlace::End, pick(lab::kStageHeld, l), lab::now_hms());
        },
        lang);
    return false;
}

std::string stadium_architect_end_stamped(std::string message) {
    return lab::stamped(lab::StampPlace::End, message, lab::now_hms());
}

// Returns a reference into the shared features, so the actions here and the page work on the same
// director and see each other's changes.
StadiumArchitectDirector& architect(const StadiumArchitectLab& lab) {
    return lab.stage.features.shared->stadium_architect_director;
}

/// The workspace groups follow the architect.
void sync_groups(const StadiumArchitectLab& lab) {
    // Copies one way, from the director to the two groups. It has to follow a change to the
    // director, or the record that the push and the tours read would still hold the old stadium.
    sync_snapshot_from_architect(architect(lab), lab.record, lab.economy);
}

std::string_view stadium_architect_category_label(StadiumUpgradeCategory c, Language lang) {
    return is_turkish(lang) ? stadium_category_label_tr(c) : stadium_category_label_en(c);
}

}  // namespace

std::span<const StadiumCategoryButton> stadium_category_buttons() { return kCategoryButtons; }

std::string_view stadium_category_button_label(int category, Language lang) {
    // The range test keeps the cast below within the eight categories 0 to 7. The filter's -1 ends
    // here and is labelled "All".
    if (category < 0 || category > 7) return pick(kStadiumArchitectText.all, lang);
    return stadium_architect_category_label(static_cast<StadiumUpgradeCategory>(category), lang);
}

std::span<const LabText> stadium_corner_labels() { return kCorners; }

std::vector<StadiumUpgradeItemDef> stadium_catalog_shown(int category) {
    std::vector<StadiumUpgradeItemDef> shown;
    // A negative category lets every item through; otherwise the item's enum value must equal the
    // number. The items are copied, so the result does not depend on the catalogue's container.
    for (const StadiumUpgradeItemDef& item : all_stadium_upgrade_items())
        if (category < 0 || static_cast<int>(item.category) == category) shown.push_back(item);
    return shown;
}

std::string stadium_item_line(const StadiumUpgradeItemDef& item, Language lang) {
    // The labels are copied into strings because %s needs terminated text; these temporaries live
    // until the call has returned. An item costing 1200 with 4 build days ends in "· 1200€ (4g)",
    // with the "g" in both languages.
    return lab::format_text(
        "[%s] %s · %d€ (%dg)", std::string(stadium_architect_category_label(item.category, lang)).c_str(),
        std::string(is_turkish(lang) ? item.label_tr : item.label_en).c_str(), item.cost, item.build_days);
}

int stadium_groundskeepers(const FootballFeatures& f) {
    return f.shared->club_management.assigned_count("groundskeeper");
}

StadiumMaintenanceReport stadium_architect_maintenance(const FootballFeatures& f) {
    // Only whether there is a groundskeeper is passed on, not how many: one and three give the
    // same report here.
    return evaluate_stadium_maintenance(f.shared->stadium_architect_director.state, stadium_groundskeepers(f) > 0,
                                        f.jov_workspace.club_economy.ticket_price);
}

std::string stadium_maintenance_text(const StadiumMaintenanceReport& r, const StadiumBuildState& build, Language lang) {
    // The live mascots are counted once and used twice, in the total and on their own. Two static
    // and one live mascot read "Mascots: 3 (1 live)".
    const int live = build.live_mascot_count();
    return lab::format_text(pick(kStadiumArchitectText.maintenance, lang).data(), r.pitch_condition.c_str(),
                            r.line_visibility, r.max_gross_per_match, build.static_mascot_count() + live, live);
}

// With 400 of room the width is 392. With 200 the result is 240, wider than the room, which is why
// the canvas below narrows it again.
Vec2 stadium_blueprint_size(float available) { return Vec2{std::max(available - 8.0f, 240.0f), 112.0f}; }

lab::PageCanvas stadium_blueprint_canvas(const StadiumBuildState& build,
                                         const StadiumMaintenanceReport& stadium_architect_report) {
    lab::PageCanvas canvas;
    canvas.id = "##StadiumBlueprintCanvas";
    canvas.height = 112.0f;
    // The report is captured by value because the page's copy is a local that may be gone when the
    // canvas is drawn. The build state is captured by reference, so it must outlive the canvas;
    // the page passes the director's own state.
    canvas.draw = [&build, stadium_architect_report](DrawSink& sink, const lab::CanvasPlace& at) {
        Vec2 size = stadium_blueprint_size(at.size.x);
        // Takes effect when the region is narrower than the least width: a region of 200 asks for
        // 240 and is held to 200, while one of 400 keeps its 392.
        size.x = std::min(size.x, at.size.x);
        draw_stadium_blueprint(sink, at.origin, size, build, stadium_architect_report);
    };
    return canvas;
}

void draw_stadium_blueprint(DrawSink& sink, Vec2 p0, Vec2 size, const StadiumBuildState& build,
                            const StadiumMaintenanceReport& stadium_architect_report) {
    const Vec2 p1{p0.x + size.x, p0.y + size.y};
    // The stand thickness also sets how far the pitch is moved in. At tier 2 it is 12, so in a 392
    // × 112 blueprint the pitch starts at (20, 18) and measures 352 × 76. Each further tier takes
    // 5 off both its width and its height.
    const float t = 7.0f + 2.5f * static_cast<float>(build.stand_tier_level());
    sink.rect_filled(p0, p1, kGround, 8.0f);
    const Vec3 seat = parse_hex_color_rgb01(build.seat_paint_hex, Vec3{0.95f, 0.96f, 0.95f});
    sink.rect(p0, p1, Rgba8{unit_to_byte(seat.x), unit_to_byte(seat.y), unit_to_byte(seat.z), 220}, 8.0f, t);
    const Vec2 a{p0.x + t + 8.0f, p0.y + t + 6.0f};
    const Vec2 b{p1.x - t - 8.0f, p1.y - t - 6.0f};
    sink.rect_filled(a, b, kPitch, 3.0f);
    // The visibility becomes the opacity of the ink, so poorly kept lines fade into the green: a
    // line_alpha of 0.2 gives 51 of 255. The outline and the halfway line share this ink.
    const Rgba8 ink{235, 248, 240, clamp_byte(stadium_architect_report.line_alpha * 255.0f)};
    sink.rect(a, b, ink, 2.0f, 1.5f);
    const float mid = (a.x + b.x) * 0.5f;
    sink.line(Vec2{mid, a.y}, Vec2{mid, b.y}, ink, 1.2f);
    // Order NW, NE, SW, SE, the same as the mascot slots read by index below. The centres lie 2
    // units outside the pitch corners.
    const Vec2 corners[4] = {{a.x - 2.0f, a.y - 2.0f}, {b.x + 2.0f, a.y - 2.0f}, {a.x - 2.0f, b.y + 2.0f},
                             {b.x + 2.0f, b.y + 2.0f}};
    for (int i = 0; i < 4; ++i) {
        const StadiumMascotSlot& slot = build.mascots[static_cast<std::size_t>(i)];
        const bool occupied = !slot.mascot_id.empty();
        // An empty mascot id decides first, so a slot without a mascot is drawn as free whatever
        // its live flag says.
        const Rgba8 colour = !occupied ? kFreeCorner : (slot.live ? kLiveMascot : kStaticMascot);
        sink.circle_filled(corners[i], occupied ? 6.5f : 4.0f, colour, 16);
    }
}

std::string stadium_architect_payload(const jov::StadiumArchitectRecord& arch) {
    return lab::rows_payload(kStadiumArchitectFields, arch);
}

bool build_stadium_item(const StadiumArchitectLab& lab, const StadiumArchitectTabState& tab, std::string_view id,
                        lab::LabStatus& status, Language lang) {
    // Looked up for its label in the status text. An unknown id gives an empty optional, which is
    // why the success branch tests the item before using it.
    const std::optional<StadiumUpgradeItemDef> item = find_stadium_upgrade_item(id);
    // Holds a corner outside the four slots to the nearest one before the cast: -2 becomes 0 and 7
    // becomes 3.
    const int corner = std::clamp(tab.corner, 0, 3);
    const bool ok = architect(lab).start_upgrade_project(id, static_cast<StadiumMascotCorner>(corner), tab.instant);
    // Runs after a refusal too, so the groups match the director whichever way the purchase went.
    sync_groups(lab);
    if (ok && item) {
        stadium_architect_report(
            status, true,
            [&](Language l) -> std::string {
                return stadium_architect_end_stamped(std::string(pick(kStadiumArchitectText.built, l)) +
                                                     std::string(is_turkish(l) ? item->label_tr : item->label_en));
            },
            lang);
    } else {
        // The director answers with a plain yes or no, so one text names the possible reasons
        // together.
        stadium_architect_report(
            status, false,
            [&](Language l) -> std::string { return std::string(pick(kStadiumArchitectText.refused, l)); }, lang);
    }
    return ok;
}

int advance_stadium_projects(const StadiumArchitectLab& lab, lab::LabStatus& status, Language lang) {
    // The 3 is also written into the button label and the status text; all three must change
    // together.
    const int n = architect(lab).advance_career_days(3);
    sync_groups(lab);
    stadium_architect_report(
        status, true,
        [&](Language l) -> std::string {
            return stadium_architect_end_stamped(std::string(pick(kStadiumArchitectText.advanced, l)) +
                                                 std::to_string(n));
        },
        lang);
    return n;
}

int finish_stadium_projects(const StadiumArchitectLab& lab, lab::LabStatus& status, Language lang) {
    const int n = architect(lab).complete_all_projects();
    sync_groups(lab);
    stadium_architect_report(
        status, true,
        [&](Language l) -> std::string {
            return stadium_architect_end_stamped(std::string(pick(kStadiumArchitectText.finished, l)) +
                                                 std::to_string(n));
        },
        lang);
    return n;
}

StadiumSceneUpgradeResult build_stadium_into_scene(const StadiumArchitectLab& lab, lab::LabStatus& status, Language lang) {
    // Comes before anything is touched. When the build is held, the guard has already written the
    // status, and the caller gets an empty result.
    if (!architect_stadium_cleared(lab, status, lang)) return StadiumSceneUpgradeResult{};
    const StadiumSceneUpgradeResult r = apply_stadium_architect_3d(lab.stage, lab.renderer);
    // Cleared after the guard has passed, so a held build leaves the view as it was.
    lab.stage.live_view = false;
    stadium_architect_report(
        status, true,
        [&](Language l) -> std::string {
            // The casts and conversions must agree: the tier is an enum made int for %d, while the
            // three counts are printed with %zu.
            const std::string text =
                lab::format_text(pick(kStadiumArchitectText.built_3d, l).data(), static_cast<int>(r.tier), r.spawned,
                                 r.mascots, r.led_boards, lab::now_hms().c_str());
            // The limit counts bytes, not characters: "✓" takes three and "·" two. The cut falls
            // on a character boundary so that no half symbol is left at the end.
            return std::string(detail::utf8_truncate(text, kMessageBytes));
        },
        lang);
    return r;
}

void apply_stadium_elite_preset(const StadiumArchitectLab& lab, lab::LabStatus& status, Language lang) {
    StadiumArchitectDirector& d = architect(lab);
    // Replaces the budget instead of adding to it, so what the club had before does not matter. It
    // must come before the purchases.
    d.budget = 100000;
    // The last argument asks for an instant build instead of a queued project. The results are not
    // looked at, so a refused purchase does not stop those after it.
    for (const ElitePurchase& p : kElite) d.start_upgrade_project(p.id, p.corner, true);  // an active item is skipped
    // Done before the guard is asked, so the groups hold the purchases even when the scene build
    // is held back.
    sync_groups(lab);
    // The purchases stand; the build waits for the scene.
    if (!architect_stadium_cleared(lab, status, lang)) return;
    apply_stadium_architect_3d(lab.stage, lab.renderer);
    lab.stage.live_view = false;
    stadium_architect_report(
        status, true,
        [&](Language l) -> std::string {
            return std::string(pick(kStadiumArchitectText.elite_built, l)) + lab::now_hms() + ")";
        },
        lang);
}

bool push_stadium_architect(const StadiumArchitectLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                            Language lang) {
    // A reference, not a copy: the sync inside the send changes this record, and the seat count in
    // the status below has to be the new one.
    const jov::StadiumArchitectRecord& arch = lab.record;
    // The sync and the payload are passed as functions, so the payload is read from the record
    // when the send asks for it. A string built beforehand would carry the values from before the
    // sync.
    const lab::LabSendOutcome outcome =
        lab::send_lab(link, kStadiumArchitectCommand, [&] { sync_groups(lab); }, [&] { return stadium_architect_payload(arch); });
    // The status is good when both the save and the queueing worked, while the return value tells
    // of the save alone. Saved but not queued shows the pushed text with the not-queued note, a
    // failed status, and returns true.
    stadium_architect_report(
        status, outcome.saved && outcome.queued,
        [&](Language l) -> std::string {
            // With 2000 seats at revision 12 the English text reads "✓ Pushed stadium architect
            // live (2000 seats · rev 12 · " followed by the time and the closing bracket.
            std::string text = outcome.saved ? std::string(pick(kStadiumArchitectText.pushed, l)) +
                                                   std::to_string(arch.seat_capacity) + " seats · rev " +
                                                   std::to_string(lab.stage.features.workspace_revision) + " · " +
                                                   lab::now_hms() + ")"
                                             : std::string(pick(kStadiumArchitectText.push_failed, l));
            if (!outcome.queued) text += pick(lab::kNotQueued, l);
            return text;
        },
        lang);
    return outcome.saved;
}

std::string open_stadium_tour(const StadiumArchitectLab& lab, const lab::LabLiveLink& link, std::string_view target,
                              lab::LabStatus& status, Language lang) {
    jov::StadiumArchitectRecord& arch = lab.record;
    // Stored before the save, so the saved workspace already names the new target, and before the
    // route is built, since the route is made from this record.
    arch.target_route = std::string(target);
    if (link.push_workspace) link.push_workspace();  // a failed save shows in its own toast
    const std::string route = jov::build_stadium_route(jov::group_form(kStadiumArchitectFields, arch));
    // The command carries the target alone; the full route goes to navigate and into the status
    // text.
    const lab::PayloadEntry entries[] = {{"targetRoute", arch.target_route}};
    const std::string payload = lab::build_payload(entries);
    // offer_command is preferred and queue_command is used when it is not set, so the command goes
    // out by one of them, not both. With neither set, nothing is sent.
    if (link.offer_command) link.offer_command(kStadiumTourCommand, payload);
    else if (link.queue_command) link.queue_command(kStadiumTourCommand, payload);
    if (link.navigate) link.navigate(route);
    // Chooses the status wording and nothing else; a target other than "career-stadium" is
    // reported as a tour.
    const bool career = target == "career-stadium";
    stadium_architect_report(
        status, true,
        [&](Language l) -> std::string {
            return stadium_architect_end_stamped(
                std::string(pick(career ? kStadiumArchitectText.careered : kStadiumArchitectText.toured, l)) + route);
        },
        lang);
    return route;
}

namespace {

/// A button's action: `act` over the lab and the studio's status line as it stands, which then shows what it left.
template <class Act>
lab::PageAction architect_reporting(LabPageContext& ctx, const StadiumArchitectLab& lab, Act act) {
    // The lab is copied because its caller keeps it as a local, and the press may come after the
    // page function has returned. The copy still refers to the same record and economy. The
    // context is held by reference and must live until the press.
    return [&ctx, lab, act] { ctx.report_through([&](lab::LabStatus& status) { act(lab, status); }); };
}

}  // namespace

void stadium_architect_page(LabPageContext& ctx, const StadiumArchitectLab& lab, StadiumArchitectTabState& tab,
                            lab::LabPage& page) {
    const Language tr = ctx.language;
    const FootballFeatures& f = lab.stage.features;
    const StadiumArchitectDirector& d = f.shared->stadium_architect_director;

    // The item count is part of the format and not taken from the catalogue, so it has to be
    // edited by hand when the catalogue's size changes. The budget is read from the director.
    lab::PageItems& catalog =
        page.section(lab::format_text("%s (32 %s · %d€)", std::string(pick(kStadiumArchitectText.catalog, tr)).c_str(),
                                      std::string(pick(kStadiumArchitectText.upgrades, tr)).c_str(), d.budget),
                     kStadiumArchitectHeadingColour);
    // Read once, so the highlighted filter button and the items on the shelf agree.
    const int shown_category = tab.category;
    int row = 0;
    for (std::size_t i = 0; i < std::size(kCategoryButtons); ++i) {
        const StadiumCategoryButton& button = kCategoryButtons[i];
        // The first button has none before it to join. The fifth, on row 1 after row 0, starts a
        // new line, and so does the ninth.
        if (i > 0 && button.row == row) catalog.same_line();
        row = button.row;
        const std::optional<LabColour> highlight =
            button.category == shown_category ? std::optional<LabColour>(kStadiumArchitectChosenColour) : std::nullopt;
        catalog.small_button(std::string(stadium_category_button_label(button.category, tr)),
                             [&tab, category = button.category] { tab.category = category; }, highlight);
    }
    catalog.dim(std::string(pick(kStadiumArchitectText.corner, tr)) + ":");
    for (int c = 0; c < 4; ++c) {
        const std::optional<LabColour> highlight =
            c == tab.corner ? std::optional<LabColour>(kStadiumArchitectChosenColour) : std::nullopt;
        catalog.same_line().small_button(std::string(pick(kCorners[c], tr)), [&tab, c] { tab.corner = c; }, highlight);
    }
    catalog.same_line().check(std::string(pick(kStadiumArchitectText.instant, tr)), tab.instant);

    lab::PageItems& shelf = catalog.child("StadiumCatalogChild", 146.0f);
    for (const StadiumUpgradeItemDef& item : stadium_catalog_shown(shown_category)) {
        // An own copy of the id, since the items shown are temporaries of this loop while the
        // button's action is kept beyond it.
        const std::string id(item.id);
        if (d.is_item_active(item.id)) {
            // Many buttons share one label, so the item's id after "##" tells them apart. The
            // empty action makes the active mark do nothing when pressed.
            shelf.small_button(std::string(pick(kStadiumArchitectText.active, tr)) + "##" + id, {}, kActiveColour);
        } else {
            shelf.small_button(
                std::string(pick(kStadiumArchitectText.build, tr)) + "##" + id,
                architect_reporting(ctx, lab, [&tab, id, tr](const StadiumArchitectLab& l, lab::LabStatus& s) {
                    // The tab is captured by reference, so the corner and the instant switch count
                    // as they stand at the press, not as they were when the button was made.
                    build_stadium_item(l, tab, id, s, tr);
                }));
        }
        shelf.same_line().line(stadium_item_line(item, tr));
    }
    catalog.dim(
        lab::format_text(pick(kStadiumArchitectText.projects, tr).data(), d.projects.size(), d.completed_projects));
    // With an empty queue there is nothing to advance or finish, so both buttons are left out; the
    // projects line above stays.
    if (!d.projects.empty()) {
        catalog.small_button(std::string(pick(kStadiumArchitectText.days, tr)),
                             architect_reporting(ctx, lab, [tr](const StadiumArchitectLab& l, lab::LabStatus& s) {
                                 advance_stadium_projects(l, s, tr);
                             }));
        catalog.same_line().small_button(
            std::string(pick(kStadiumArchitectText.finish, tr)),
            architect_reporting(ctx, lab, [tr](const StadiumArchitectLab& l, lab::LabStatus& s) {
                finish_stadium_projects(l, s, tr);
            }));
    }

    // Worked out once for the drawing and the text line, so the faded lines and the printed
    // percentage come from the same report.
    const StadiumMaintenanceReport maintenance = stadium_architect_maintenance(f);
    lab::PageItems& blueprint = page.section(
        lab::format_text("%s (Tier %d · %d %s)", std::string(pick(kStadiumArchitectText.blueprint, tr)).c_str(),
                         d.state.stand_tier_level(), d.state.seat_capacity,
                         std::string(pick(kStadiumArchitectText.seats, tr)).c_str()),
        kBlueprintHeadingColour);
    blueprint.canvas(stadium_blueprint_canvas(d.state, maintenance));
    blueprint.line(stadium_maintenance_text(maintenance, d.state, tr));
    // The opposite of the test in stadium_architect_maintenance, so the warning shows exactly when
    // the report was made without a groundskeeper.
    if (stadium_groundskeepers(f) < 1)
        blueprint.coloured(std::string(pick(kStadiumArchitectText.no_keeper, tr)), kStadiumArchitectWarningColour);
    blueprint.small_button(
        std::string(pick(kStadiumArchitectText.build_3d, tr)),
        architect_reporting(
            ctx, lab, [tr](const StadiumArchitectLab& l, lab::LabStatus& s) { build_stadium_into_scene(l, s, tr); }),
        kBuildColour);
    blueprint.same_line().small_button(
        std::string(pick(kStadiumArchitectText.elite, tr)),
        architect_reporting(
            ctx, lab, [tr](const StadiumArchitectLab& l, lab::LabStatus& s) { apply_stadium_elite_preset(l, s, tr); }));
    blueprint.separator();
    blueprint.small_button(std::string(pick(kStadiumArchitectText.push, tr)),
                           architect_reporting(ctx, lab,
                                               [&ctx, tr](const StadiumArchitectLab& l, lab::LabStatus& s) {
                                                   // The link is read from the context at the press,
                                                   // which is why the lambda holds the context by
                                                   // reference.
                                                   push_stadium_architect(l, ctx.link, s, tr);
                                               }),
                           kStadiumArchitectPushColour);
    blueprint.same_line().small_button(
        std::string(pick(kStadiumArchitectText.tour, tr)),
        architect_reporting(ctx, lab, [&ctx, tr](const StadiumArchitectLab& l, lab::LabStatus& s) {
            open_stadium_tour(l, ctx.link, "tour", s, tr);
        }));
    blueprint.same_line().small_button(
        std::string(pick(kStadiumArchitectText.career, tr)),
        architect_reporting(ctx, lab, [&ctx, tr](const StadiumArchitectLab& l, lab::LabStatus& s) {
            open_stadium_tour(l, ctx.link, "career-stadium", s, tr);
        }));
}

void labs::StadiumArchitectModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Set before the football check, so the page has its heading even when there is no football
    // stage to act on.
    page.header = {std::string(pick(LabText{place.en, place.tr}, ctx.language)), lab::LineStyle::Coloured,
                   kStadiumArchitectHeadingColour};
    if (!ctx.football) return;  // nothing to act on
    // Filled by position, in the order of the struct's fields. The stage target is an address and
    // so never null here, which means that builds from this page go through the unsaved-changes
    // guard.
    const StadiumArchitectLab lab{*ctx.football, ctx.workspace.stadium_architect, ctx.workspace.club_economy,
                                  ctx.renderer, &ctx.stage};
    stadium_architect_page(ctx, lab, tab, page);
}

}  // namespace quor::editor
