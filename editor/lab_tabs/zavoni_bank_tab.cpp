/*
 * Shows the clip catalog as a filterable table and turns row buttons into commands, routes or
 * event markers. Each page build takes a fresh snapshot for the header, applies the tab's filters
 * and writes one row per clip that passes. The filters live in the tab state, so a change made by
 * a control lasts into later pages. A rescan reloads the catalog and then replaces the workspace's
 * snapshot. The contact check and the contact time are shared by the table cell, the marker button
 * and the import, so the three agree on which clips have a usable contact.
 */
#include "editor/lab_tabs/zavoni_bank_tab.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "editor/features/football_features.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/zavoni_bank_lab.h"
#include "editor/services/studio_services.h"
#include "editor/session/project_session.h"
#include "editor/shell/project_listings.h"
#include "engine/assets/asset_registry.h"
#include "jov/lab/zavoni_catalog.h"

namespace quor::editor {
namespace {

using jov::ZavoniClipEntry;
using lab::LabColour;
using lab::LabText;
using lab::pick;

constexpr LabColour kZavoniBankSummaryColour{0.84f, 0.58f, 1.00f, 1.00f};
constexpr LabColour kCategoryPickColour{0.48f, 0.30f, 0.72f, 1.00f};
constexpr LabColour kContactColour{0.98f, 0.80f, 0.30f, 1.00f};
constexpr LabColour kLoopColour{0.34f, 0.96f, 0.68f, 1.00f};
constexpr LabColour kMarkerColour{0.14f, 0.52f, 0.38f, 1.00f};

/// The table's columns: header, fixed width (0 stretches with the weight).
struct ClipColumn {
    // A column uses either a width or a weight; the other is zero in every entry of the table
    // below.
    LabText header;
    float width;
    float weight;
};
// The order is tied to clip_row, which fills cells 0 to 4 by index, so a column inserted here
// shifts the contents of those after it. The four fixed columns take 580 in total, and the clip
// column stretches over the rest.
constexpr ClipColumn kZavoniBankColumns[] = {
    {{"Clip & Family", "Klip & Aile"}, 0.0f, 0.36f},
    {{"Category", "Kategori"}, 108.0f, 0.0f},
    {{"Duration / Frames", "Süre / Kare"}, 126.0f, 0.0f},
    {{"Contact / Loop", "Temas / Döngü"}, 134.0f, 0.0f},
    {{"Actions", "Eylemler"}, 212.0f, 0.0f},
};

constexpr struct {
    // Four unsigned counts and then the source text. Both languages must keep the same
    // placeholders in the same order, since one argument list serves both.
    LabText summary{"Zavoni Animation Bank (%u clips · %u looped · %u contact-marked · %u families%s)",
                    "Zavoni Animasyon Bankası (%u klip · %u döngülü · %u temas işaretli · %u aile%s)"};
    LabText from_disk{" · Loaded from disk", " · Diskten yüklendi"};
    LabText built_in{" · Built-in core", " · Çekirdek liste"};
    LabText rescan{"↻ Rescan Bank", "↻ Katalogu Tara"};
    LabText search_hint{"Search clip ID, family, or label...", "Klip ID, aile veya açıklama ara..."};
    LabText contact_only{"Contact-Marked Only", "Yalnız Temas İşaretli"};
    LabText all{"All", "Tümü"};
    LabText marker{"+3D Marker", "+3B İşaret"};
    LabText scanned{"✓ Zavoni catalog scanned: ", "✓ Zavoni kataloğu tarandı: "};
    LabText clips{" clips", " klip"};
    LabText opened_anim_edit{"✓ Opened Anim Editor: ", "✓ Animasyon Editörü açıldı: "};
    LabText opened_studio{"✓ Opened Character Studio: ", "✓ Karakter Stüdyosu açıldı: "};
    LabText imported{"✓ Imported contact marker to 3D rig: ", "✓ 3B rige temas işareti aktarıldı: "};
} kZavoniBankText;

// Sets how many category buttons the page makes. The values 0 to 6 are cast to the category type,
// so this number has to follow that type: a category valued 7 would get no button.
constexpr std::size_t kCategoryCount = 7;

/// "<message> (HH:MM:SS)", ok.
lab::LabStatus reported(const LabText& text, std::string_view suffix, Language lang) {
    return lab::stamped_status_in_both(lab::StampPlace::End, true, text, suffix, lang);
}

}  // namespace

// The filters combine: a clip must pass the category, the contact switch and the search. The
// search itself needs just one of four texts to match, and an empty search matches everything.
bool zavoni_clip_shown(const ZavoniClipEntry& clip, const ZavoniBankTabState& filters) {
    // Any negative category means all of them; the page uses -1 for that.
    if (filters.category >= 0 && filters.category != static_cast<int>(clip.category)) return false;
    if (filters.contact_only && !clip.has_contact_frame) return false;
    if (filters.search.empty()) return true;
    // Walks over pointers so that no string is copied. The label and the path are searched as
    // well, though a row shows them only in its tooltip, so a match may not be visible in the row
    // itself.
    for (const std::string* text : {&clip.id, &clip.label, &clip.family, &clip.clip_path})
        if (lab::contains_ascii_folded(*text, filters.search)) return true;
    return false;
}

// The picked texts are copied into strings because the formatter needs null-terminated text, which
// a string view does not promise. The format's temporary string lives until the call has returned.
std::string zavoni_summary_text(const jov::AnimationBankSnapshot& bank, bool loaded_from_disk, Language lang) {
    const std::string source(pick(loaded_from_disk ? kZavoniBankText.from_disk : kZavoniBankText.built_in, lang));
    return lab::format_text(std::string(pick(kZavoniBankText.summary, lang)).c_str(), bank.total_clips,
                            bank.looped_clips, bank.contact_marked_clips, bank.families_count, source.c_str());
}

std::string zavoni_length_text(const ZavoniClipEntry& clip) {
    // A clip without a frame rate counts as one second, which avoids a division by zero. The cast
    // keeps the fraction: 45 frames at 30 give 1.50, where integer division would give 1.
    const double seconds = clip.native_fps == 0 ? 1.0 : static_cast<double>(clip.native_frame_count) / clip.native_fps;
    return lab::format_text("%.2fs (%uf@%uHz)", seconds, clip.native_frame_count, clip.native_fps);
}

// The flag alone is not enough: with no frames there is no length to place the contact in. The
// marker button and the import both rely on this check.
bool zavoni_has_contact(const ZavoniClipEntry& clip) { return clip.has_contact_frame && clip.native_frame_count != 0; }

// Gives the contact's place in the clip as a fraction from 0 to 1, not in seconds. Frame 12 of 48
// gives 0.25; frame 60 of 48 is capped at 1, and a clip with no frames gives 0.
float zavoni_contact_time(const ZavoniClipEntry& clip) {
    if (clip.native_frame_count == 0) return 0.0f;
    return std::min(static_cast<float>(clip.contact_frame) / static_cast<float>(clip.native_frame_count), 1.0f);
}

// Contact wins over loop, so a looped clip with a usable contact shows its frame and not its
// speed. Frame 12 of 48 reads "★ F12 (25%)". The dash comes without a colour, which clip_row takes
// as the sign to draw it dim.
ZavoniContactCell zavoni_contact_cell(const ZavoniClipEntry& clip) {
    if (zavoni_has_contact(clip))
        return {lab::format_text("★ F%u (%.0f%%)", clip.contact_frame, zavoni_contact_time(clip) * 100.0), kContactColour};
    if (clip.looped) return {lab::format_text("⟳ %.2f m/s", static_cast<double>(clip.speed_mps)), kLoopColour};
    return {"—", std::nullopt};
}

std::string zavoni_anim_edit_payload(const ZavoniClipEntry& clip) {
    const lab::PayloadEntry entries[] = {
        {"clipId", clip.id}, {"clipPath", clip.clip_path}, {"tool", std::string("cppanimedit")}};
    return lab::build_payload(entries);
}

// The load must come before the snapshot, or the workspace would receive the totals from before
// the scan. The count in the message is the one the load returns.
lab::LabStatus rescan_zavoni_bank(jov::JovZavoniCatalog& catalog, jov::AnimationBankSnapshot& bank,
                                  const std::filesystem::path& game_root, Language lang) {
    const std::size_t count = catalog.load_from_quorjov_root(game_root);
    bank = catalog.to_animation_bank_snapshot();
    // Read once, before the texts are made, so that the message has the same time in both
    // languages.
    const std::string hms = lab::now_hms();
    return lab::status_in_both(
        true,
        [&](Language l) {
            return lab::stamped(lab::StampPlace::End,
                                std::string(pick(kZavoniBankText.scanned, l)) + std::to_string(count) +
                                    std::string(pick(kZavoniBankText.clips, l)),
                                hms);
        },
        lang);
}

// Queues the command before navigating, and skips either step when the link has no callback for
// it. The returned status does not depend on which of them ran.
lab::LabStatus open_zavoni_anim_edit(const ZavoniClipEntry& clip, const lab::LabLiveLink& link, Language lang) {
    const std::string route = jov::JovZavoniCatalog::build_preview_route(clip, false);
    if (link.queue_command) link.queue_command(kZavoniOpenClipCommand, zavoni_anim_edit_payload(clip));
    if (link.navigate) link.navigate(route);
    return reported(kZavoniBankText.opened_anim_edit, clip.id, lang);
}

// Differs from the function above in passing true to the route builder and in queuing no command.
lab::LabStatus open_zavoni_character_studio(const ZavoniClipEntry& clip, const lab::LabLiveLink& link, Language lang) {
    if (link.navigate) link.navigate(jov::JovZavoniCatalog::build_preview_route(clip, true));
    return reported(kZavoniBankText.opened_studio, clip.id, lang);
}

// Adds the clip's contact as an event on the demo humanoid's own animation. An empty result means
// nothing was changed: the clip has no usable contact, the mesh is not loaded, or the skeleton
// lacks the target clip. Every successful call appends a marker, also for a clip imported before.
std::optional<lab::LabStatus> import_zavoni_contact_marker(const ZavoniClipEntry& clip, AssetRegistry& assets,
                                                           Language lang) {
    if (!zavoni_has_contact(clip)) return std::nullopt;
    MeshAsset* mesh = assets.get_mut("humanoid_demo");
    if (mesh == nullptr) return std::nullopt;
    // Locomotion clips mark "Run" and every other category marks "Kick". The name must match the
    // skeleton's clip exactly.
    const std::string_view target = clip.category == jov::ZavoniCategory::Locomotion ? "Run" : "Kick";
    auto& clips = mesh->skeleton.clips;
    const auto it = std::find_if(clips.begin(), clips.end(), [&](const AnimationClip& c) { return c.name == target; });
    if (it == clips.end()) return std::nullopt;
    // The time stored is the 0 to 1 fraction, and the source clip's id goes in beside the "impact"
    // text.
    it->events.push_back(AnimEventMarker{zavoni_contact_time(clip), clip.id, "impact"});
    return reported(kZavoniBankText.imported, clip.id, lang);
}

namespace {

/// One clip's row: id, family (label and path as tooltip), category, length, contact or loop, and its actions.
void clip_row(lab::PageTable& table, const ZavoniClipEntry& clip, LabPageContext& ctx, Language tr) {
    lab::PageTableRow& row = table.rows.emplace_back();
    // All cells are made before any reference to one is taken; resizing later could move them and
    // leave those references dangling. The row reference likewise holds only until another row is
    // added, which does not happen within this function.
    row.item_cells.resize(std::size(kZavoniBankColumns));
    lab::PageItems& name = row.item_cells[0];
    name.line(clip.id);
    if (!clip.family.empty()) name.same_line().dim("[" + clip.family + "]");
    name.tooltip(clip.label + "\nPath: " + clip.clip_path);
    row.item_cells[1].dim(std::string(jov::zavoni_category_label(clip.category, is_turkish(tr))));
    row.item_cells[2].line(zavoni_length_text(clip));
    const ZavoniContactCell cell = zavoni_contact_cell(clip);
    if (cell.colour)
        row.item_cells[3].coloured(cell.text, *cell.colour);
    else
        row.item_cells[3].dim(cell.text);
    lab::PageItems& actions = row.item_cells[4];
    // The clip is captured by value but the context by reference, so the context must still exist
    // when the button's action runs.
    actions.small_button("AnimEdit", [&ctx, clip, tr] { ctx.report(open_zavoni_anim_edit(clip, ctx.link, tr)); });
    actions.same_line().small_button("3D Lab",
                                     [&ctx, clip, tr] { ctx.report(open_zavoni_character_studio(clip, ctx.link, tr)); });
    // Offered under the same condition the import tests first, so the button does not appear on a
    // row the import would refuse for lack of a contact.
    if (zavoni_has_contact(clip))
        actions.same_line().small_button(
            std::string(pick(kZavoniBankText.marker, tr)),
            [&ctx, clip, tr] {
                // Without services there is no asset registry to change, so the click does
                // nothing. An empty import result is passed over without a report too.
                if (ctx.services == nullptr) return;
                if (const auto status = import_zavoni_contact_marker(clip, ctx.services->assets, tr))
                    ctx.report_and_toast(*status);
            },
            kMarkerColour);
}

}  // namespace

void labs::ZavoniBankModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    FootballFeatures& f = ctx.features;
    // A reference to the tab's own state, so typed text and pressed buttons are still there on the
    // next page.
    ZavoniBankTabState& filters = tab;

    // Taken from the catalog rather than from the workspace's copy, which this page writes only
    // when the rescan button is pressed.
    const jov::AnimationBankSnapshot bank = f.jov_zavoni_catalog.to_animation_bank_snapshot();
    page.header = {zavoni_summary_text(bank, f.jov_zavoni_catalog.loaded_from_disk, tr), lab::LineStyle::Coloured,
                   kZavoniBankSummaryColour};
    lab::PageItems& items = page.results;
    // With no open session the path stays empty and the rescan passes it on as it is. The path is
    // worked out now and captured by value, so the button uses the folder as it was when the page
    // was built.
    const std::filesystem::path game_root =
        ctx.session != nullptr ? project_folder_of(ctx.session->project_root) : std::filesystem::path();
    items.small_button(std::string(pick(kZavoniBankText.rescan, tr)), [&ctx, &f, game_root, tr] {
        ctx.report_and_toast(rescan_zavoni_bank(f.jov_zavoni_catalog, ctx.workspace.animation_bank, game_root, tr));
    });

    items.width(210.0f).text_input("##ZavoniSearch", std::string(pick(kZavoniBankText.search_hint, tr)), filters.search,
                                   kZavoniSearchBytes);
    items.same_line().check(std::string(pick(kZavoniBankText.contact_only, tr)), filters.contact_only);
    // Starts at -1 for the "All" button, which makes eight buttons with the seven categories. Each
    // action captures its value by copy, because the loop variable has moved on by the time a
    // button is pressed.
    for (int value = -1; value < static_cast<int>(kCategoryCount); ++value) {
        const std::string_view label =
            value < 0 ? pick(kZavoniBankText.all, tr)
                      : jov::zavoni_category_label(static_cast<jov::ZavoniCategory>(value), is_turkish(tr));
        // Only the button whose value equals the current filter gets the highlight colour.
        items.same_line().small_button(std::string(label), [&filters, value] { filters.category = value; },
                                       filters.category == value ? std::optional(kCategoryPickColour) : std::nullopt);
    }

    lab::PageTable table;
    table.id = "##ZavoniClipsTable";
    table.min_height = 110.0f;
    table.resizable = true;
    for (const ClipColumn& c : kZavoniBankColumns)
        table.columns.push_back({std::string(pick(c.header, tr)), c.width, c.weight});
    // Each row holds a copy of its clip: a rescan pressed in the same frame cannot pull a clip from under a row.
    for (const ZavoniClipEntry& clip : f.jov_zavoni_catalog.items)
        if (zavoni_clip_shown(clip, filters)) clip_row(table, clip, ctx, tr);
    // Moved in last, once the rows are complete: the local table must not be filled or read after
    // this.
    items.table(std::move(table));
}

}  // namespace quor::editor
