#include "editor/lab_tabs/zavoni_bank_tab.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "editor/editor_state.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/labs/zavoni_bank_lab.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "engine/assets/asset_registry.h"
#include "imgui.h"
#include "jov/lab/zavoni_catalog.h"

namespace quor::editor {
namespace {

using jov::ZavoniClipEntry;
using lab::LabColour;
using lab::LabText;
using lab::pick;

constexpr LabColour kSummaryColour{0.84f, 0.58f, 1.00f, 1.00f};
constexpr LabColour kCategoryPickColour{0.48f, 0.30f, 0.72f, 1.00f};
constexpr LabColour kContactColour{0.98f, 0.80f, 0.30f, 1.00f};
constexpr LabColour kLoopColour{0.34f, 0.96f, 0.68f, 1.00f};
constexpr LabColour kMarkerColour{0.14f, 0.52f, 0.38f, 1.00f};

constexpr lab::ui::TableColumn kColumns[] = {
    {{"Clip & Family", "Klip & Aile"}, 0.0f, 0.36f},
    {{"Category", "Kategori"}, 108.0f, 0.0f},
    {{"Duration / Frames", "Süre / Kare"}, 126.0f, 0.0f},
    {{"Contact / Loop", "Temas / Döngü"}, 134.0f, 0.0f},
    {{"Actions", "Eylemler"}, 212.0f, 0.0f},
};

constexpr struct {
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
} kText;

constexpr std::size_t kCategoryCount = 7;

/// "<message> (HH:MM:SS)", ok.
lab::LabStatus reported(std::string_view message) { return lab::stamped_status(lab::StampPlace::End, true, message); }

void report(LabTabContext& ctx, const lab::LabStatus& status, bool toast) { lab::report_studio_status(ctx, status, toast); }

void draw_filters(ZavoniBankTabState& filters, Language tr) {
    lab::ui::item_width(210.0f);
    lab::ui::text_input("##ZavoniSearch", pick(kText.search_hint, tr), filters.search, kZavoniSearchBytes);
    lab::ui::same_line();
    lab::ui::check_box(pick(kText.contact_only, tr), filters.contact_only);
    lab::ui::same_line();
    for (int value = -1; value < static_cast<int>(kCategoryCount); ++value) {
        const std::string_view label =
            value < 0 ? pick(kText.all, tr) : jov::zavoni_category_label(static_cast<jov::ZavoniCategory>(value), is_turkish(tr));
        if (lab::ui::small_button(label, filters.category == value ? std::optional(kCategoryPickColour) : std::nullopt))
            filters.category = value;
        lab::ui::same_line();
    }
    ImGui::NewLine();
}

void draw_clip_row(const ZavoniClipEntry& clip, std::size_t index, LabTabContext& ctx, Language tr) {
    // The clip id scopes the row's buttons; the row number keeps two clips with one id apart.
    ImGui::PushID(clip.id.c_str());
    ImGui::PushID(static_cast<int>(index));
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    lab::ui::plain_line(clip.id);
    if (!clip.family.empty()) {
        lab::ui::same_line();
        lab::ui::dim_line("[" + clip.family + "]");
    }
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s\nPath: %s", clip.label.c_str(), clip.clip_path.c_str());

    ImGui::TableSetColumnIndex(1);
    lab::ui::dim_line(jov::zavoni_category_label(clip.category, is_turkish(tr)));
    ImGui::TableSetColumnIndex(2);
    lab::ui::plain_line(zavoni_length_text(clip));
    ImGui::TableSetColumnIndex(3);
    const ZavoniContactCell cell = zavoni_contact_cell(clip);
    if (cell.colour)
        lab::ui::coloured_line(cell.text, *cell.colour);
    else
        lab::ui::dim_line(cell.text);

    ImGui::TableSetColumnIndex(4);
    const lab::LabLiveLink link = lab::studio_live_link(ctx.state);
    if (lab::ui::small_button("AnimEdit")) report(ctx, open_zavoni_anim_edit(clip, link, tr), false);
    lab::ui::same_line();
    if (lab::ui::small_button("3D Lab")) report(ctx, open_zavoni_character_studio(clip, link, tr), false);
    if (zavoni_has_contact(clip)) {
        lab::ui::same_line();
        if (lab::ui::small_button(pick(kText.marker, tr), kMarkerColour))
            if (const auto status = import_zavoni_contact_marker(clip, ctx.state.services.assets, tr))
                report(ctx, *status, true);
    }
    ImGui::PopID();
    ImGui::PopID();
}

}  // namespace

ZavoniBankTabState& zavoni_bank_tab_state() {
    static ZavoniBankTabState state;
    return state;
}

bool zavoni_clip_shown(const ZavoniClipEntry& clip, const ZavoniBankTabState& filters) {
    if (filters.category >= 0 && filters.category != static_cast<int>(clip.category)) return false;
    if (filters.contact_only && !clip.has_contact_frame) return false;
    if (filters.search.empty()) return true;
    for (const std::string* text : {&clip.id, &clip.label, &clip.family, &clip.clip_path})
        if (lab::contains_ascii_folded(*text, filters.search)) return true;
    return false;
}

std::string zavoni_summary_text(const jov::ZavoniBankCounts& bank, bool loaded_from_disk, Language lang) {
    const std::string source(pick(loaded_from_disk ? kText.from_disk : kText.built_in, lang));
    return lab::format_text(std::string(pick(kText.summary, lang)).c_str(), bank.total_clips, bank.looped_clips,
                            bank.contact_marked_clips, bank.families_count, source.c_str());
}

std::string zavoni_length_text(const ZavoniClipEntry& clip) {
    const double seconds = clip.native_fps == 0 ? 1.0 : static_cast<double>(clip.native_frame_count) / clip.native_fps;
    return lab::format_text("%.2fs (%uf@%uHz)", seconds, clip.native_frame_count, clip.native_fps);
}

bool zavoni_has_contact(const ZavoniClipEntry& clip) { return clip.has_contact_frame && clip.native_frame_count != 0; }

float zavoni_contact_time(const ZavoniClipEntry& clip) {
    if (clip.native_frame_count == 0) return 0.0f;
    return std::min(static_cast<float>(clip.contact_frame) / static_cast<float>(clip.native_frame_count), 1.0f);
}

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

lab::LabStatus rescan_zavoni_bank(jov::JovZavoniCatalog& catalog, jov::ZavoniBankCounts& bank,
                                  const std::filesystem::path& game_root, Language lang) {
    const std::size_t count = catalog.load_from_quorjov_root(game_root);
    bank = catalog.to_animation_bank_snapshot();
    return reported(std::string(pick(kText.scanned, lang)) + std::to_string(count) +
                    std::string(pick(kText.clips, lang)));
}

lab::LabStatus open_zavoni_anim_edit(const ZavoniClipEntry& clip, const lab::LabLiveLink& link, Language lang) {
    const std::string route = jov::JovZavoniCatalog::build_preview_route(clip, false);
    if (link.queue_command) link.queue_command(kZavoniOpenClipCommand, zavoni_anim_edit_payload(clip));
    if (link.navigate) link.navigate(route);
    return reported(std::string(pick(kText.opened_anim_edit, lang)) + clip.id);
}

lab::LabStatus open_zavoni_character_studio(const ZavoniClipEntry& clip, const lab::LabLiveLink& link, Language lang) {
    if (link.navigate) link.navigate(jov::JovZavoniCatalog::build_preview_route(clip, true));
    return reported(std::string(pick(kText.opened_studio, lang)) + clip.id);
}

std::optional<lab::LabStatus> import_zavoni_contact_marker(const ZavoniClipEntry& clip, AssetRegistry& assets,
                                                           Language lang) {
    if (!zavoni_has_contact(clip)) return std::nullopt;
    MeshAsset* mesh = assets.get_mut("humanoid_demo");
    if (mesh == nullptr) return std::nullopt;
    const std::string_view target = clip.category == jov::ZavoniCategory::Locomotion ? "Run" : "Kick";
    auto& clips = mesh->skeleton.clips;
    const auto it = std::find_if(clips.begin(), clips.end(), [&](const AnimationClip& c) { return c.name == target; });
    if (it == clips.end()) return std::nullopt;
    it->events.push_back(AnimEventMarker{zavoni_contact_time(clip), clip.id, "impact"});
    return reported(std::string(pick(kText.imported, lang)) + clip.id);
}

void labs::ZavoniBankModule::page(LabTabContext& ctx) {
    EditorState& s = ctx.state;
    const Language tr = s.language;
    FootballFeatures& f = s.features;
    ZavoniBankTabState& filters = zavoni_bank_tab_state();

    const jov::ZavoniBankCounts bank = f.jov_zavoni_catalog.to_animation_bank_snapshot();
    lab::ui::coloured_line(zavoni_summary_text(bank, f.jov_zavoni_catalog.loaded_from_disk, tr), kSummaryColour);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.rescan, tr)))
        report(ctx,
               rescan_zavoni_bank(f.jov_zavoni_catalog, f.animation_bank_summary,
                                  project_folder_of(s.session.project_root), tr),
               true);

    draw_filters(filters, tr);

    if (!lab::ui::begin_table("##ZavoniClipsTable", kColumns, tr, 110.0f)) return;
    // The row actions change the status, the view and the rig, never the catalogue: the rows can be walked while
    // they are drawn.
    const auto& clips = f.jov_zavoni_catalog.items;
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (zavoni_clip_shown(clips[i], filters)) draw_clip_row(clips[i], i, ctx, tr);
    lab::ui::end_table();
}

}  // namespace quor::editor
