/*
 * Builds one editor page from a bundle of references to the squad simulation, the club, the saved
 * group and the render settings, and supplies the actions its buttons run. A page build clamps the
 * stored player selection, computes the texts and the rate estimate from current state, and
 * attaches callbacks that change that state and report a status line. The callbacks copy the
 * reference bundle, so they act on the shared objects and their effect shows when the page is
 * built again. Training choices and the detail bias are mirrored into the group, which is what the
 * push payload is made from. The render audit keeps its result outside the page, so later builds
 * can draw it without measuring again.
 */
#include "editor/lab_tabs/development_budget_tab.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "editor/document/studio_document.h"
#include "editor/features/shared_director_access.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/development_budget_lab.h"
#include "editor/labs/lab_page_context.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_plugins.h"
#include "editor/services/studio_services.h"
#include "editor/views/viewport_view.h"
#include "engine/core/text_util.h"
#include "engine/render/camera.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/development_budget_record.h"

namespace quor::editor {
namespace {

using jov::DevelopmentFocus;
using jov::TrainingIntensity;
using lab::LabColour;
using lab::LabText;
using lab::pick;

constexpr LabColour kDevTitleColour{0.28f, 0.92f, 1.00f, 1.0f};
constexpr LabColour kDevelopmentBudgetChosenColour{0.14f, 0.52f, 0.72f, 1.0f};
constexpr LabColour kCampColour{0.10f, 0.56f, 0.36f, 1.0f};
constexpr LabColour kConcernColour{1.00f, 0.56f, 0.32f, 1.0f};
constexpr LabColour kGpuTitleColour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr LabColour kAuditColour{0.52f, 0.28f, 0.78f, 1.0f};
constexpr LabColour kGradeSColour{0.28f, 0.96f, 0.66f, 1.0f};
constexpr LabColour kGradeAColour{0.34f, 0.84f, 1.00f, 1.0f};
constexpr LabColour kGradeBColour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr LabColour kGradeOtherColour{1.00f, 0.42f, 0.42f, 1.0f};

/// Buffers of the player button label, the progress overlay and the audit message, terminating zero included.
constexpr std::size_t kPlayerLabelBytes = 64;
constexpr std::size_t kOverlayBytes = 96;
constexpr std::size_t kAuditStatusBytes = 180;

// Some of these texts are printf formats and some are prefixes that code appends to. The two
// languages of a format must carry the same specifiers in the same order, because one argument
// list serves both.
constexpr struct {
    LabText dev_title{"1. Player Development & Sports Science", "1. Futbolcu Gelişim & Spor Bilimi"};
    LabText days{"days", "gün"};
    LabText last_stat{"Last Stat", "Son Gelişen"};
    LabText day_short{"d", "gün"};
    LabText focus{"Focus", "Odak"};
    LabText intensity{"Intensity", "Yoğunluk"};
    LabText training_ground{"Training Ground (+10%)", "Antrenman Sahası (+%10)"};
    LabText gym{"Gym (+12% Physical)", "Spor Salonu (+%12 Fizik)"};
    // Takes six floating-point arguments, in the order development_wellbeing_line passes them. A
    // literal percent sign added here would have to be written as two.
    LabText wellbeing{"Fitness: %.0f · Sharp: %.0f · Fatigue: %.0f | Conf: %.0f · Stress: %.0f · Loyalty: %.0f",
                      "Kondisyon: %.0f · Keskinlik: %.0f · Yorgunluk: %.0f | Özgüven: %.0f · Stres: %.0f · Sadakat: %.0f"};
    LabText camp{"▶ +14 Days Training Camp", "▶ +14 Gün İdman Kampı"};
    LabText camp_done{"✓ Simulated +14d camp · Breakthroughs: ", "✓ +14 gün idman simüle edildi · +OVR atılımı: "};
    LabText win{"⚽ Match Win (90')", "⚽ Galibiyet (90')"};
    LabText loss{"Match Loss (90')", "Mağlubiyet (90')"};
    LabText win_done{"✓ Applied 90' Win deltas", "✓ 90' galibiyet etkisi uygulandı"};
    LabText loss_done{"✓ Applied 90' Loss deltas", "✓ 90' mağlubiyet etkisi uygulandı"};
    LabText concern{"⚠ Player Reported Workload Concern:", "⚠ Oyuncu Yük Kaygısı Bildirdi:"};
    LabText gpu_title{"2. WebGPU 3D Render Budget & Frustum/LOD Profiler",
                      "2. WebGPU 3B Render Bütçesi & Frustum/LOD Profilleyici"};
    LabText lod_bias{"GPU LOD Bias", "GPU LOD Çarpanı"};
    LabText audit{"📊 Audit Active 3D Scene Render Budget", "📊 Aktif 3B Sahne Render Bütçesini Denetle"};
    // Takes the grade character, four size_t counts and the time string, in that order.
    LabText audited{"✓ Render Budget [%c]: %zu draws · %zu tris · %zu culled · %zu LOD saved (%s)",
                    "✓ Render Bütçesi [%c]: %zu draw · %zu üçgen · %zu elendi · %zu LOD tasarrufu (%s)"};
    LabText grade{"GPU Budget Grade", "GPU Bütçe Notu"};
    LabText visible{"Visible: %zu / %zu · Frustum Culled: %zu · GPU Instanced: %zu",
                    "Görünür: %zu / %zu · Frustum Elenen: %zu · GPU Instance: %zu"};
    LabText tris_saved{"LOD Tris Saved", "LOD Tasarrufu"};
    LabText audit_hint{"Click Audit to measure frustum culling, LOD tiers & VRAM budget on the active 3D scene.",
                       "Canlı WebGPU sahnesinin frustum + LOD bütçesini ölçmek için denetle butonuna tıklayın."};
    LabText push{"⚡ Push Dev & LOD Live", "⚡ Gelişim & LOD Planını Gönder"};
    // The parenthesis is left open on purpose: the push helper receives this as a prefix and the
    // revision follows it.
    LabText pushed{"✓ Pushed development & LOD live (rev ", "✓ Oyuncu gelişim & LOD planı gönderildi (rev "};
    LabText push_failed{"✗ Workspace write failed", "✗ Çalışma alanı yazılamadı"};
} kDevelopmentBudgetText;

/// One concern button: its label, the action and its message.
struct ConcernButton {
    LabText label;
    jov::ConcernActionKind action;
    // Becomes the ok flag of the status line, so a rejected concern is reported as not ok even
    // though the action was carried out.
    bool ok;
    LabText message;
};
// The first entry is also the fallback in resolve_development_concern, so reordering the table
// changes which message an unlisted action gets.
constexpr ConcernButton kConcernButtons[] = {
    {{"🛡 Protect", "🛡 Koru"}, jov::ConcernActionKind::Protect, true,
     {"✓ Protected player: ", "✓ Koruyucu program uygulandı: "}},
    {{"👁 Monitor", "👁 İzle"}, jov::ConcernActionKind::Monitor, true,
     {"✓ Monitoring player: ", "✓ İzleme kararı verildi: "}},
    {{"✗ Reject", "✗ Reddet"}, jov::ConcernActionKind::Reject, false,
     {"⚠ Rejected concern: ", "⚠ Talep reddedildi: "}},
};

/// One screen button: its label, screen key and message.
struct TrainingScreen {
    LabText label;
    // Sent as the command's screen argument and stored as the group's target screen. It views a
    // string literal, so callbacks may keep a copy of the view after the page build ends.
    std::string_view screen;
    LabText opened;
};
// The first entry supplies the message for a key that matches none, and the table order is the
// order of the action buttons.
constexpr TrainingScreen kDevelopmentBudgetScreens[] = {
    {{"🏋 Career Training", "🏋 Kariyer Antrenman"},
     "training",
     {"✓ Opened Career Training: ", "✓ Kariyer Antrenman açıldı: "}},
    {{"📈 Development", "📈 Gelişim Planı"}, "development", {"✓ Opened Development: ", "✓ Gelişim ekranı açıldı: "}},
};

// Returns an owned string, which gives callers a terminated c_str() for %s arguments and something
// they can append to.
std::string development_budget_str(const LabText& text, Language lang) { return std::string(pick(text, lang)); }

lab::LabStatus development_budget_ok_status(const lab::LabMessage& text, Language lang) {
    return lab::status_in_both(true, text, lang);
}

/// The words, then the time in parentheses (the self-drawn tabs' stamp).
std::string development_budget_timed(std::string_view words) {
    return lab::stamped(lab::StampPlace::End, words, lab::now_hms());
}

// The limit counts bytes, not characters: a Turkish letter such as "ş" takes two and the check
// mark three. Callers pass their buffer size minus one to leave room for the terminating zero.
std::string cut(const std::string& text, std::size_t bytes) { return std::string(detail::utf8_truncate(text, bytes)); }

}  // namespace

// Read afresh for each page build and each camp, so staff changes count at once without anything
// being cached here.
DevelopmentClubInputs development_club_inputs(const jov::ClubManagementDirector& club) {
    return DevelopmentClubInputs{club.aggregated_effect_bonus("playerDevelopment"),
                                 club.aggregated_effect_bonus("injuryRecovery"),
                                 club.assigned_count("individual-development-coach")};
}

// The number of coaches matters just as zero or more than zero: one and three give the same
// profile. The role and the temperament are the parts that vary; the other values are fixed. Both
// the rate estimate and the camp build their coach here, which keeps the two consistent.
jov::DevCoachProfile development_coach_profile(int development_coaches, std::string_view temperament) {
    jov::DevCoachProfile coach;
    coach.role_id = development_coaches > 0 ? "individual-development-coach" : "head-coach";
    coach.rating = 78;
    coach.development_multiplier = 1.06;
    coach.temperament = std::string(temperament);
    coach.psych_influence = 0.74;
    coach.loyalty_anchor = 78.0;
    return coach;
}

// Takes the two facility flags from the group, the same flags the camp passes on, so ticking a
// facility changes both the estimate and the simulated days.
jov::DailyDevelopmentRateInput development_rate_input(const jov::SquadDevelopmentSlot& slot,
                                                      const jov::PlayerDevelopmentWorkspaceSnapshot& snapshot,
                                                      double development_bonus, const jov::DevCoachProfile& coach) {
    return jov::coached_development_rate_input(slot, snapshot.has_training_ground, snapshot.has_gym, development_bonus,
                                               coach);
}

// With five players, a selection of 7 becomes 4 and -1 becomes 0. This keeps a stored selection
// usable after the squad shrinks.
std::int32_t held_development_selection(std::int32_t selection, std::size_t squad_size) {
    // Must come before the clamp: with no players the upper bound would be -1, below the lower
    // bound, which std::clamp does not allow.
    if (squad_size == 0) return 0;
    const auto last = static_cast<std::int64_t>(squad_size) - 1;
    // The clamp works in 64 bits and the upper bound is capped at INT32_MAX, so the cast back
    // cannot overflow even for a size beyond the 32-bit range.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(selection, 0, std::min<std::int64_t>(last, INT32_MAX)));
}

std::string development_header(const jov::PlayerDevelopmentDirector& dev, Language tr) {
    return lab::format_text("%s (%d %s · +%d OVR)",
                            development_budget_str(kDevelopmentBudgetText.dev_title, tr).c_str(), dev.days_simulated,
                            development_budget_str(kDevelopmentBudgetText.days, tr).c_str(), dev.total_breakthroughs);
}

// The suffix is built first and the name gets the bytes that remain. For ratings 75 and 89 at
// index 0 the suffix " [75/89]##DevPl0" takes 16 bytes, leaving 47 of 63 for the name; at index 10
// it takes 17 and leaves 46. The index keeps labels distinct when two players share a name and
// ratings, so it must survive the shortening.
std::string development_player_button_label(const jov::SquadDevelopmentSlot& slot, std::size_t index) {
    const std::string tail =
        lab::format_text(" [%d/%d]##DevPl%zu", slot.current_overall, slot.potential_overall, index);
    // The comparison comes before the subtraction because the sizes are unsigned: a suffix longer
    // than 63 bytes would otherwise wrap to a huge room instead of giving 0.
    const std::size_t room = kPlayerLabelBytes - 1 > tail.size() ? kPlayerLabelBytes - 1 - tail.size() : 0;
    return cut(slot.display_name, room) + tail;
}

std::string development_player_line(const jov::SquadDevelopmentSlot& slot, Language tr) {
    const jov::DevelopmentStage stage = slot.stage();
    return lab::format_text(
        "%s · OVR %d / %d (%s) · %s: %s", slot.display_name.c_str(), slot.current_overall, slot.potential_overall,
        is_turkish(tr) ? jov::development_stage_label_tr(stage) : jov::development_stage_label_en(stage),
        development_budget_str(kDevelopmentBudgetText.last_stat, tr).c_str(), slot.last_developed_stat.c_str());
}

// Progress is already a percentage here, so 46 prints as "46.0%", while the bar itself takes the
// same value divided by 100. The text is limited to 95 bytes.
std::string development_rate_overlay(double progress, const jov::DailyDevelopmentRate& rate, Language tr) {
    return cut(
        lab::format_text("%.1f%% (+%.2f/g · ~%d %s)", progress, rate.daily_rate, std::max(rate.days_to_next_point, 0),
                         development_budget_str(kDevelopmentBudgetText.day_short, tr).c_str()),
        kOverlayBytes - 1);
}

std::string development_wellbeing_line(const jov::SquadDevelopmentSlot& s, Language tr) {
    // The chosen text is passed as the format itself, so it has to be zero-terminated; the string
    // literals in the table are. The argument order is fixed by the specifiers: three physical
    // values, then three psychological ones.
    return lab::format_text(pick(kDevelopmentBudgetText.wellbeing, tr).data(), s.physical.fitness, s.physical.sharpness,
                            s.physical.fatigue, s.psych.confidence, s.psych.stress, s.psych.loyalty);
}

// An index outside the squad changes nothing, neither the player nor the group, so the two are
// written together or not at all.
void press_development_focus(const DevelopmentLab& lab, std::size_t player, int focus) {
    if (player >= lab.dev.slots.size()) return;
    // Out-of-range numbers go to the nearest end before the cast, for example 7 to 3 and -2 to 0.
    // The page offers exactly this range of buttons.
    const auto f = static_cast<DevelopmentFocus>(std::clamp(focus, 0, 3));
    lab.dev.slots[player].focus = f;
    // The group has a single focus, not one per player, so this press replaces it whichever player
    // is selected. Selecting another player does not update it.
    lab.snapshot.focus = jov::development_focus_id(f);
}

// Follows the same rule as the focus: the range check comes first, then the player and the group's
// single intensity change together.
void press_development_intensity(const DevelopmentLab& lab, std::size_t player, int intensity) {
    if (player >= lab.dev.slots.size()) return;
    const auto i = static_cast<TrainingIntensity>(std::clamp(intensity, 0, 3));
    lab.dev.slots[player].intensity = i;
    lab.snapshot.intensity = jov::training_intensity_id(i);
}

// Works on the whole squad, so it takes no player index. The club's recovery bonus is used here
// but plays no part in the displayed rate estimate, which receives the development bonus alone.
lab::LabStatus run_development_camp(const DevelopmentLab& lab, Language tr) {
    const DevelopmentClubInputs club = development_club_inputs(lab.club);
    const jov::DevCoachProfile coach = development_coach_profile(club.development_coaches, lab.snapshot.coach_temperament);
    // The days are advanced outside the message lambda. The lambda just formats the returned
    // count, so building the text in more than one language cannot run the camp again.
    const int n = lab.dev.advance_training_days(14, lab.snapshot.has_training_ground, lab.snapshot.has_gym, coach,
                                                club.development_bonus, club.recovery_bonus);
    return development_budget_ok_status(
        [&](Language l) -> std::string {
            return development_budget_timed(development_budget_str(kDevelopmentBudgetText.camp_done, l) +
                                            std::to_string(n));
        },
        tr);
}

// The index goes to the director without a range check here; the page passes a selection it has
// already clamped to a non-empty squad.
lab::LabStatus apply_development_match(const DevelopmentLab& lab, std::size_t player, jov::MatchOutcomeKind outcome,
                                       Language tr) {
    lab.dev.apply_match_result_to_player(player, outcome, 90.0);
    return development_budget_ok_status(
        [&](Language l) -> std::string {
            // Any outcome other than a win gets the loss message, so a further outcome kind would
            // need its own text.
            return development_budget_timed(development_budget_str(outcome == jov::MatchOutcomeKind::Win
                                                                       ? kDevelopmentBudgetText.win_done
                                                                       : kDevelopmentBudgetText.loss_done,
                                                                   l));
        },
        tr);
}

// The director resolves the concern once, before any text is built, and its returned string is
// appended to the button's message as it is. The table lookup chooses just the wording and the ok
// flag; it has no influence on the action passed to the director.
lab::LabStatus resolve_development_concern(const DevelopmentLab& lab, std::size_t player,
                                           jov::ConcernActionKind action, Language tr) {
    const std::string outcome = lab.dev.resolve_workload_concern(player, action);
    const ConcernButton* button = &kConcernButtons[0];
    for (const ConcernButton& b : kConcernButtons)
        if (b.action == action) button = &b;
    return lab::status_in_both(
        button->ok,
        [&](Language l) -> std::string {
            return development_budget_timed(development_budget_str(button->message, l) + outcome);
        },
        tr);
}

// Copies one way, from the renderer to the group. It runs when the slider moves and is also handed
// to the push, so a bias that was changed elsewhere still reaches the payload.
void store_render_lod_bias(const DevelopmentLab& lab) { lab.snapshot.render_lod_bias = lab.render.lod_bias; }

// A 1920 by 1080 viewport gives about 1.778. The zero check avoids a division by zero when the
// viewport has no height; a zero width with a real height gives 0.
float render_budget_aspect(std::uint32_t width, std::uint32_t height) {
    return height == 0 ? 1.7777778f : static_cast<float>(width) / static_cast<float>(height);
}

// Measures once, stores the report through the target's reference and formats the message from the
// stored copy, so the status line and the lines drawn later come from the same measurement.
lab::LabStatus audit_render_budget_3d(const RenderBudgetTarget& target, const RenderSettings& render, Language tr) {
    const float aspect = render_budget_aspect(render.viewport_width, render.viewport_height);
    target.last = audit_scene_render_budget(target.scene, target.assets, target.camera, aspect, target.origin,
                                            render.lod_bias);
    const RenderBudgetReport& r = *target.last;
    const auto text = [&](Language l) {
        // The counts are cast to size_t because variadic arguments are not converted to match %zu;
        // a narrower type passed directly would be undefined behaviour.
        return cut(lab::format_text(pick(kDevelopmentBudgetText.audited, l).data(), r.grade,
                                    static_cast<std::size_t>(r.estimated_draw_calls),
                                    static_cast<std::size_t>(r.estimated_triangles),
                                    static_cast<std::size_t>(r.culled_entities),
                                    static_cast<std::size_t>(r.tris_saved_by_lod), lab::now_hms().c_str()),
                   kAuditStatusBytes - 1);
    };
    // Just the grade 'C' clears the ok flag. The drawn lines use a different rule: everything
    // except S, A and B gets the last colour.
    return lab::status_in_both(r.grade != 'C', text, tr);
}

std::vector<RenderBudgetLine> render_budget_lines(const RenderBudgetReport& r, Language tr) {
    const LabColour grade_colour = r.grade == 'S'   ? kGradeSColour
                                   : r.grade == 'A' ? kGradeAColour
                                   : r.grade == 'B' ? kGradeBColour
                                                    : kGradeOtherColour;
    return {
        {lab::format_text("%s: %c  |  Draw Calls: %zu  |  Triangles: %zu",
                          development_budget_str(kDevelopmentBudgetText.grade, tr).c_str(), r.grade,
                          static_cast<std::size_t>(r.estimated_draw_calls),
                          static_cast<std::size_t>(r.estimated_triangles)),
         grade_colour},
        {lab::format_text(pick(kDevelopmentBudgetText.visible, tr).data(), static_cast<std::size_t>(r.visible_entities),
                          static_cast<std::size_t>(r.total_mesh_entities), static_cast<std::size_t>(r.culled_entities),
                          static_cast<std::size_t>(r.instanced_objects)),
         std::nullopt},
        {lab::format_text(
             "LOD0: %zu · LOD1: %zu · LOD2: %zu · %s: %zu · VRAM ~%.1f MB", static_cast<std::size_t>(r.lod0),
             static_cast<std::size_t>(r.lod1), static_cast<std::size_t>(r.lod2),
             development_budget_str(kDevelopmentBudgetText.tris_saved, tr).c_str(),
             static_cast<std::size_t>(r.tris_saved_by_lod), static_cast<double>(r.estimated_vram_kb) / 1024.0),
         std::nullopt, true},
    };
}

// A pure reading of the group: the renderer's current bias appears here once store_render_lod_bias
// has copied it.
std::string player_development_payload(const jov::PlayerDevelopmentWorkspaceSnapshot& s) {
    const lab::PayloadEntry entries[] = {
        {"focus", s.focus},
        {"intensity", s.intensity},
        {"coachTemperament", s.coach_temperament},
        {"hasTrainingGround", s.has_training_ground},
        {"hasGym", s.has_gym},
        // widened from the 32-bit field; a value that is not a number goes out as the group's start value
        {"renderLodBias", lab::finite_or(static_cast<double>(s.render_lod_bias),
                                         static_cast<double>(jov::PlayerDevelopmentWorkspaceSnapshot{}.render_lod_bias))},
        {"targetScreen", s.target_screen},
    };
    return lab::build_payload(entries);
}

// The bias copy, the payload and the revision are passed as functions, not values. The payload
// therefore reads the group when the helper asks for it, and the revision can be read at the
// moment the message needs it.
lab::LabStatus push_player_development(const DevelopmentLab& lab, const lab::LabLiveLink& link,
                                       const std::function<std::uint32_t()>& revision, Language tr) {
    return lab::self_drawn_push(
        link, "apply_player_development", [&lab] { store_render_lod_bias(lab); },
        [&lab] { return player_development_payload(lab.snapshot); }, revision, kDevelopmentBudgetText.pushed,
        kDevelopmentBudgetText.push_failed, tr);
}

lab::LabStatus open_training_screen(const DevelopmentLab& lab, const lab::LabLiveLink& link, std::string_view screen,
                                    Language tr) {
    // Written before the helper is called, so the group already names the new screen when the
    // route callback reads it.
    lab.snapshot.target_screen = std::string(screen);
    // An unknown key falls back to the first screen's message, while the command and the group
    // still carry the key that was given.
    const TrainingScreen* shown = &kDevelopmentBudgetScreens[0];
    for (const TrainingScreen& s : kDevelopmentBudgetScreens)
        if (s.screen == screen) shown = &s;
    return lab::open_self_drawn_screen(
        link, "open_training_screen", screen, [&lab] { return lab.snapshot.build_training_route(); }, shown->opened, tr);
}

// --- the page ---------------------------------------------------------------------------------------------------

namespace {

/// The audit's scene, camera and kept result while the context has them all.
std::optional<RenderBudgetTarget> render_budget_target(const LabPageContext& ctx) {
    // The target holds references made from these four pointers, so all must be present before any
    // is dereferenced. Without a full context the result is empty and the audit button does
    // nothing.
    if (ctx.document == nullptr || ctx.services == nullptr || ctx.viewport == nullptr || ctx.plugins == nullptr)
        return std::nullopt;
    return RenderBudgetTarget{ctx.document->scene, ctx.services->assets, ctx.viewport->camera,
                              ctx.services->world_streamer.origin.origin, ctx.plugins->last_render_budget};
}

// Needs at least one player: for an empty squad the held selection is 0 and slots[0] would be out
// of range. The caller checks this.
void player_part(LabPageContext& ctx, const DevelopmentLab& lab, DevelopmentTabState& tab, lab::PageItems& s,
                 Language tr) {
    const auto& slots = lab.dev.slots;
    // The clamped value is written back to the tab, so the stored selection is valid for the rest
    // of this build and for the next one.
    tab.sel_idx = held_development_selection(tab.sel_idx, slots.size());
    const auto sel = static_cast<std::size_t>(tab.sel_idx);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0) s.same_line();
        // The callback keeps the index by value and the tab by reference, because the loop
        // variable changes and the tab state outlives the build. The highlight uses the selection
        // read above, so a click shows on the next build.
        s.small_button(
            development_player_button_label(slots[i], i), [&tab, i] { tab.sel_idx = static_cast<std::int32_t>(i); },
            i == sel ? std::optional(kDevelopmentBudgetChosenColour) : std::nullopt);
    }
    // Used for drawing during this build. The callbacks below capture the index instead of this
    // reference and look the player up again when pressed.
    const jov::SquadDevelopmentSlot& slot = slots[sel];
    s.line(development_player_line(slot, tr));

    const DevelopmentClubInputs club = development_club_inputs(lab.club);
    const jov::DevCoachProfile coach = development_coach_profile(club.development_coaches, lab.snapshot.coach_temperament);
    // Recomputed on each build from the player, the facilities and the club, so a new focus or
    // intensity shows in the estimate without advancing any days.
    const jov::DailyDevelopmentRate rate =
        jov::compute_daily_development_rate(development_rate_input(slot, lab.snapshot, club.development_bonus, coach));
    // The bar takes a fraction: a progress of 46 becomes 0.46.
    s.progress(static_cast<float>(slot.progress / 100.0), development_rate_overlay(slot.progress, rate, tr));

    s.dim(development_budget_str(kDevelopmentBudgetText.focus, tr) + ":");
    for (int f = 0; f <= 3; ++f) {
        const auto focus = static_cast<DevelopmentFocus>(f);
        s.same_line().small_button(
            is_turkish(tr) ? jov::development_focus_label_tr(focus) : jov::development_focus_label_en(focus),
            [lab, sel, f] { press_development_focus(lab, sel, f); },
            slot.focus == focus ? std::optional(kDevelopmentBudgetChosenColour) : std::nullopt);
    }
    s.dim(development_budget_str(kDevelopmentBudgetText.intensity, tr) + ":");
    for (int i = 0; i <= 3; ++i) {
        const auto intensity = static_cast<TrainingIntensity>(i);
        s.same_line().small_button(
            is_turkish(tr) ? jov::training_intensity_label_tr(intensity) : jov::training_intensity_label_en(intensity),
            [lab, sel, i] { press_development_intensity(lab, sel, i); },
            slot.intensity == intensity ? std::optional(kDevelopmentBudgetChosenColour) : std::nullopt);
    }
    // These boxes work on the group's own flags and need no callback, since the estimate, the camp
    // and the payload all read the flags from there.
    s.check(development_budget_str(kDevelopmentBudgetText.training_ground, tr), lab.snapshot.has_training_ground);
    s.same_line().check(development_budget_str(kDevelopmentBudgetText.gym, tr), lab.snapshot.has_gym);
    s.dim(development_wellbeing_line(slot, tr));

    // The callbacks capture lab by value, which copies its references and not the data behind
    // them. Capturing the local by reference would leave them dangling once page() returns. The
    // context is captured by reference and must stay alive until the callbacks have run.
    s.button(
        development_budget_str(kDevelopmentBudgetText.camp, tr),
        [&ctx, lab, tr] { ctx.report(run_development_camp(lab, tr)); }, kCampColour);
    s.same_line().button(development_budget_str(kDevelopmentBudgetText.win, tr), [&ctx, lab, sel, tr] {
        ctx.report(apply_development_match(lab, sel, jov::MatchOutcomeKind::Win, tr));
    });
    s.same_line().button(development_budget_str(kDevelopmentBudgetText.loss, tr), [&ctx, lab, sel, tr] {
        ctx.report(apply_development_match(lab, sel, jov::MatchOutcomeKind::Loss, tr));
    });
    // The resolving buttons appear just while the selected player has an open concern.
    if (slot.workload_concern) {
        s.coloured(development_budget_str(kDevelopmentBudgetText.concern, tr), kConcernColour);
        for (std::size_t b = 0; b < std::size(kConcernButtons); ++b) {
            if (b > 0) s.same_line();
            s.small_button(development_budget_str(kConcernButtons[b].label, tr),
                           [&ctx, lab, sel, action = kConcernButtons[b].action, tr] {
                               ctx.report(resolve_development_concern(lab, sel, action, tr));
                           });
        }
    }
}

void gpu_section(LabPageContext& ctx, const DevelopmentLab& lab, lab::LabPage& page, Language tr) {
    lab::PageItems& s = page.section(development_budget_str(kDevelopmentBudgetText.gpu_title, tr), kGpuTitleColour);
    // The slider edits the renderer's setting directly, between 0.4 and 2.2, and its callback
    // mirrors the value into the group. Moving it does not repeat the audit, so the lines below
    // keep showing the last measurement.
    s.slider(development_budget_str(kDevelopmentBudgetText.lod_bias, tr), lab.render.lod_bias, 0.4f, 2.2f, "%.2fx",
             [lab] { store_render_lod_bias(lab); });
    s.button(
        development_budget_str(kDevelopmentBudgetText.audit, tr),
        [&ctx, lab, tr] {
            // The target is gathered when the button is pressed, not when the page is built, so
            // the audit uses the scene and camera of that moment.
            if (const auto target = render_budget_target(ctx))
                ctx.report(audit_render_budget_3d(*target, lab.render, tr));
        },
        kAuditColour);
    if (ctx.plugins != nullptr && ctx.plugins->last_render_budget) {
        for (const RenderBudgetLine& line : render_budget_lines(*ctx.plugins->last_render_budget, tr)) {
            // The dim flag is tested first and would win over a colour if a line had both.
            if (line.dim)
                s.dim(line.text);
            else if (line.colour)
                s.coloured(line.text, *line.colour);
            else
                s.line(line.text);
        }
    } else {
        s.dim(development_budget_str(kDevelopmentBudgetText.audit_hint, tr));
    }
}

}  // namespace

// Chooses the render settings, binds the references, then fills the player section, the GPU
// section and the page actions in that order.
void labs::DevelopmentBudgetModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    // Without a renderer the settings come from the tab's own state rather than a local, so the
    // reference stays valid for the callbacks and a moved slider keeps its value between builds.
    RenderSettings& render =
        ctx.renderer != nullptr && ctx.renderer->settings != nullptr ? *ctx.renderer->settings : tab.headless_render;
    // The initialisers follow the member order of DevelopmentLab: director, club, group, render
    // settings.
    const DevelopmentLab lab{shared_player_development(ctx.shared), shared_club_management(ctx.shared),
                             ctx.workspace.player_development, render};
    page.header = {std::string(is_turkish(tr) ? place.tr : place.en), lab::LineStyle::Coloured, kDevTitleColour};
    lab::PageItems& player = page.section(development_header(lab.dev, tr), kDevTitleColour);
    // With an empty squad the section keeps its header alone; the GPU section and the actions are
    // still built.
    if (!lab.dev.slots.empty()) player_part(ctx, lab, tab, player, tr);
    gpu_section(ctx, lab, page, tr);
    page.action(
        development_budget_str(kDevelopmentBudgetText.push, tr),
        [&ctx, lab, tr] {
            // The revision is read through the context when the helper calls this, so a number
            // changed by the save is not missed.
            ctx.report(push_player_development(
                lab, ctx.link, [&ctx] { return ctx.workspace_revision; }, tr));
        },
        kCampColour);
    // The key is copied as a view into a literal of the constant table, so it stays valid inside
    // the callback.
    for (const TrainingScreen& screen : kDevelopmentBudgetScreens)
        page.action(development_budget_str(screen.label, tr),
                    [&ctx, lab, key = screen.screen, tr] { ctx.report(open_training_screen(lab, ctx.link, key, tr)); });
}

}  // namespace quor::editor
