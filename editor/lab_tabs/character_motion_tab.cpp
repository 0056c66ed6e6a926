/*
 * Builds the lab page that edits one director's config and facial rig, and mirrors each edit into
 * the workspace group record. Control callbacks change the director first and then call
 * copy_character_motion; the payload and the route are made from the record, so that order must
 * hold. The preset, stage, sync and open buttons pass a ColumnLabSteps bundle, made afresh at each
 * press, to the kit's shared column functions. The readout lines are computed straight from the
 * director, with no need of a copy.
 */
#include "editor/lab_tabs/character_motion_tab.h"

#include <optional>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/character_motion_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/motion/animation_state_policy.h"
#include "jov/motion/character_motion_director.h"
#include "jov/motion/character_motion_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/character_motion_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using CharacterMotionDirector = jov::CharacterMotionMorphDirector;
// One field table serves both the command payload and the route, so a row added to it reaches both
// without an edit here.
constexpr const auto& kCharacterMotionFields = jov::kCharacterMotionMorphRecordFields;

// The same array gives the button labels and the steps' preset list, so a row number means the
// same preset in both.
constexpr std::string_view kCharacterMotionPresets[] = {"bicycle", "header", "gk-dive", "morph-roar"};
constexpr std::string_view kFromStates[] = {"idle", "sprint", "fall", "slide", "dive", "gk_dive_save", "shot_power"};
// The id picked is stored in config.state as it is and then handed to the fade, hold, lock and
// clip lookups, so the spelling has to match what those functions know. Some ids, such as
// "sprint", stand in both state lists.
constexpr std::string_view kTargetStates[] = {"bicycle_kick", "scissor_kick", "volley",       "half_volley",
                                              "jump_header",  "header_drive", "gk_dive_save", "gk_idle",
                                              "gk_overarm",   "coming_and_kicking_2", "goal_run1", "sprint"};
// The three lists below are references to the motion code's own arrays, so the tab offers the same
// ids in the same order without a second copy to keep in step.
constexpr const auto& kAerialKinds = jov::kCharacterAerialKinds;
constexpr const auto& kArchetypes = jov::kCharacterGkArchetypes;
constexpr const auto& kCharacterMotionPhases = jov::kCharacterGkPhases;

// A slider finds its channel by the channel name; the number in the label is display text and
// takes no part in the lookup.
struct FacialSlider {
    std::string_view label;
    std::string_view channel;
};
constexpr FacialSlider kFacial[] = {
    {"smile (#106)", "smile"}, {"mouthOpen (#96)", "mouthOpen"}, {"jawWidth (#50)", "jawWidth"}};

constexpr struct {
    LabText header{"JOV 2027 122-Ch Facial Morph (v23), Anim FSM, GK CCD IK & Aerial Strike (Sub-Tab 35)",
                   "JOV 2027 122-Kanal Yüz Morph (v23), Animasyon FSM, Kaleci CCD IK & Havada Vuruş (Alt Sekme 35)"};
    // Both languages are filled from one argument list, so they need the same conversions in the
    // same order: three integers, then four floating-point values. A translation that swaps two of
    // them would print the wrong figures.
    LabText summary{"Morph v%d (%d/%d active) · FSM Fade %.2fs (Scale %.2fx) · Aerial Hip +%.2f · GK IK Err %.3fm",
                    "Morph v%d (%d/%d aktif) · FSM Fade %.2fs (Scale %.2fx) · Havada Kalça +%.2f · GK IK Hata %.3fm"};
    LabText stage{"Stage 3D Pose & IK", "3B Sahada Poz & IK Kur"};
    LabText section1{"1) Anim FSM & 5-Type Aerial Strike Biomechanics",
                     "1) Animasyon FSM & 5-Tip Havada Vuruş Biyomekaniği"};
    LabText from{"From State", "Önceki Durum"};
    LabText target{"Target State", "Hedef Durum"};
    LabText once{"One-Shot Lock (Once)", "Tek-Atımlık Kilit (Once)"};
    LabText progress{"Strike Progress", "Faz İlerlemesi"};
    LabText power{"Strike Power", "Vuruş Gücü"};
    LabText section2{"2) GK 2-Pass CCD Arm IK & 122-Ch Morph (v23)", "2) Kaleci CCD Kol IK & 122-Kanal Yüz Morph (v23)"};
    LabText archetype{"GK Archetype (8)", "Kaleci Arketipi (8)"};
    LabText phase{"GK Phase (6)", "Dalış Fazı (6)"};
    LabText open{"Open Character Studio", "Karakter Stüdyosunu Aç"};
} kCharacterMotionText;

// The stage report stops at an open bracket and the last entry closes it, so those two texts have
// to be edited together.
constexpr lab::ColumnReports kCharacterMotionReports{
    {"Applied character motion preset: ", "Karakter hareket/morph şablonu uygulandı: "},
    {"Staged 3D procedural pose + GK IK target (", "3B sahada prosedürel poz + GK IK hedefi kuruldu ("},
    {"Synced Character Morph/FSM/IK to live QuorJOV", "Karakter Morph/FSM/IK ayarları canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened Character Studio: ", "Karakter Stüdyosu açıldı: "},
    " parts)",
};

constexpr lab::LabColour kCharacterMotionSummaryColour{0.98f, 0.82f, 0.36f, 1.0f};
constexpr lab::LabColour kAerialColour{0.16f, 0.56f, 0.86f, 1.0f};
// This number and the channel total below are printed in the summary as they stand; the rig is not
// asked for them.
constexpr int kMorphBasis = 23;
constexpr int kMorphChannels = 122;
// The threshold keeps tiny leftovers out of the active count: a weight of 0.004 is left out, one
// of 0.01 is counted.
constexpr float kActiveWeight = 0.005f;
// The keeper line prints this constant, so the gap shown does not change with the archetype or the
// phase.
constexpr double kPalmGapM = 0.135;

}  // namespace

// The bundle's functions hold the given lab by reference, so the lab has to outlive the bundle.
// The page's callbacks meet this by keeping their own copy of the lab and using the bundle within
// the same call.
lab::ColumnLabSteps character_motion_steps(const CharacterMotionLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [&lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [&lab] { copy_character_motion(lab); };
    s.stage = [&lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // The payload and the route below read the record, not the director. Run before the copy step,
    // they would carry the values of the previous copy.
    s.payload = [&lab] { return character_motion_payload(lab.record); };
    s.route = [&lab] { return jov::build_character_motion_route(jov::group_form(kCharacterMotionFields, lab.record)); };
    s.command = "apply_character_motion_morph";
    // The reports and the presets have static storage, so the bundle can point at them without
    // owning them.
    s.reports = &kCharacterMotionReports;
    s.presets = kCharacterMotionPresets;
    return s;
}

std::span<const std::string_view> character_motion_presets() { return kCharacterMotionPresets; }
std::span<const std::string_view> character_motion_from_states() { return kFromStates; }
std::span<const std::string_view> character_motion_target_states() { return kTargetStates; }
std::span<const std::string_view> character_motion_aerial_kinds() { return kAerialKinds; }
std::span<const std::string_view> character_motion_gk_archetypes() { return kArchetypes; }
std::span<const std::string_view> character_motion_gk_phases() { return kCharacterMotionPhases; }

// The setters and control callbacks below end with this call. One that left it out would change
// the readouts but leave the payload and the route at the old values.
void copy_character_motion(const CharacterMotionLab& lab) { jov::capture_character_motion_record(lab.director, lab.record); }

std::string character_motion_payload(const jov::CharacterMotionMorphRecord& record) {
    return lab::rows_payload(kCharacterMotionFields, record);
}

float character_motion_fade(const CharacterMotionDirector& d) {
    return jov::state_fade_seconds(d.config.state, d.config.from_state, d.config.once);
}

float character_motion_time_scale(const CharacterMotionDirector& d) {
    // The time scale compares the target with the first state of its fallback chain. An empty
    // chain makes the target its own reference, which also avoids calling front() on an empty
    // vector.
    const std::vector<std::string> chain = jov::resolve_animation_fallback_chain(d.config.state);
    return jov::state_time_scale(d.config.state, chain.empty() ? d.config.state : chain.front());
}

std::string character_motion_summary(const CharacterMotionDirector& d, Language lang) {
    // The text is passed on as a C string through data(), which needs a terminating zero; the
    // literals in the text table have one, a view cut from a longer string would not.
    return lab::format_text(pick(kCharacterMotionText.summary, lang).data(), kMorphBasis,
                            d.facial.active_channel_count(kActiveWeight), kMorphChannels,
                            static_cast<double>(character_motion_fade(d)),
                            static_cast<double>(character_motion_time_scale(d)),
                            static_cast<double>(d.evaluate_current_aerial().hip_lift_ratio),
                            static_cast<double>(d.solve_current_gk_lead_arm().residual_error));
}

// The fade comes in ready made because it also depends on the from state and the one-shot flag,
// while the other values follow from the target id alone.
std::string character_motion_state_line(const CharacterMotionDirector& d, float fade) {
    const std::string& state = d.config.state;
    return lab::format_text("Fade %.2fs · Hold %.2fs · Lock %.2fs · Clip [%d..%d]", static_cast<double>(fade),
                            static_cast<double>(jov::state_min_hold_seconds(state)),
                            static_cast<double>(jov::animation_once_lock_seconds(state)),
                            jov::animation_start_frame(state), jov::animation_end_frame(state));
}

std::string character_motion_aerial_line(const CharacterMotionDirector& d) {
    // One evaluation supplies the whole line, so the contact point, angles and bone count belong
    // to the same frame.
    const jov::AerialStrikeFrame f = d.evaluate_current_aerial();
    return lab::format_text("Contact %.2f · Neck %.1f° · Torso %.1f° · Thigh %.1f° (%d bones)",
                            static_cast<double>(f.contact_progress), static_cast<double>(f.neck_pitch),
                            static_cast<double>(f.torso_pitch), static_cast<double>(f.thigh_lift), f.active_bone_count);
}

std::string character_motion_keeper_line(const CharacterMotionDirector& d) {
    // The hands and the height come from the body pose, the error from a separate arm solve. The
    // summary runs that solve too, and both show the same error as long as the director is
    // unchanged between them.
    const jov::GkBodyPose body = d.evaluate_current_gk_body();
    return lab::format_text("PalmGap %.3fm · Hands %s · H %.2fm · IK Err %.3fm", kPalmGapM,
                            body.uses_both_hands ? "BOTH" : "LEAD", static_cast<double>(body.hand_height),
                            static_cast<double>(d.solve_current_gk_lead_arm().residual_error));
}

// The mode follows the last pick: a kind chosen after an archetype takes the mode from
// "gk_dive_ik" back to "aerial_strike". Both fields are set before the copy, so the record does
// not pair the new kind with the old mode.
void choose_aerial_kind(const CharacterMotionLab& lab, std::string_view kind) {
    lab.director.config.aerial_kind = std::string(kind);
    lab.director.config.mode = "aerial_strike";
    copy_character_motion(lab);
}

void choose_gk_archetype(const CharacterMotionLab& lab, std::string_view archetype) {
    lab.director.config.gk_archetype = std::string(archetype);
    lab.director.config.mode = "gk_dive_ik";
    copy_character_motion(lab);
}

void choose_gk_phase(const CharacterMotionLab& lab, std::string_view phase) {
    lab.director.config.gk_phase = std::string(phase);
    copy_character_motion(lab);
}

void set_facial_channel(const CharacterMotionLab& lab, std::string_view channel, float weight) {
    lab.director.facial.set_channel(channel, weight);
    copy_character_motion(lab);
}

// The callbacks copy the small lab struct, but its members are references and the tab is held by
// reference too. The director, the record and the tab state must therefore outlive the page.
lab::LabPage character_motion_page(const CharacterMotionLab& lab, CharacterMotionTabState& tab,
                                   const lab::LabLiveLink& link, const lab::LabStageTarget& target, Language tr) {
    CharacterMotionDirector& d = lab.director;
    jov::CharacterMotionMorphConfig& c = d.config;
    lab::LabPage page;
    page.header = {std::string(pick(kCharacterMotionText.header, tr)), lab::LineStyle::Coloured,
                   lab::kColumnHeaderColour};
    page.summary.push_back({character_motion_summary(d, tr), lab::LineStyle::Coloured, kCharacterMotionSummaryColour});
    page.status = tab.status;
    page.presets.labels.assign(std::begin(kCharacterMotionPresets), std::end(kCharacterMotionPresets));
    page.presets.pick = [lab, &tab, tr](std::size_t row) {
        lab::press_column_preset(character_motion_steps(lab), tab.status, row, tr);
    };
    // A combo over fixed ids: the id picked goes into the field, then the copy.
    const auto id_combo = [lab](lab::PageItems& items, std::string label, std::string& field,
                                std::span<const std::string_view> ids, float width) {
        // The callback keeps a reference to the config field and a span over the ids, so the list
        // passed in must have static storage, as the two state lists do.
        items.width(width).choice_combo(std::move(label), field, ids, [lab, &field, ids](std::size_t row) {
            // A row past the end changes nothing and makes no copy. With the seven from states,
            // row 6 stores "shot_power" and row 7 is ignored.
            if (row >= ids.size()) return;
            field = std::string(ids[row]);
            copy_character_motion(lab);
        });
    };
    // For controls bound directly to a config field, the copy is all that is left to do after a
    // change.
    const auto copy = [lab] { copy_character_motion(lab); };

    lab::PageItems& motion =
        page.section(std::string(pick(kCharacterMotionText.section1, tr)), lab::kFirstHeadingColour);
    id_combo(motion, std::string(pick(kCharacterMotionText.from, tr)), c.from_state, kFromStates, 175.0f);
    id_combo(motion, std::string(pick(kCharacterMotionText.target, tr)), c.state, kTargetStates, 175.0f);
    motion.check(std::string(pick(kCharacterMotionText.once, tr)), c.once, copy);
    motion.dim(character_motion_state_line(d, character_motion_fade(d)));
    motion.separator();
    for (std::size_t i = 0; i < std::size(kAerialKinds); ++i) {
        const std::string_view kind = kAerialKinds[i];
        if (i > 0) motion.same_line();
        // The button whose kind equals the config's gets the colour; the others pass no colour. A
        // config kind outside the list leaves the row without a highlight.
        motion.small_button(std::string(kind), [lab, kind] { choose_aerial_kind(lab, kind); },
                            c.aerial_kind == kind ? std::optional<lab::LabColour>(kAerialColour) : std::nullopt);
    }
    motion.width(185.0f).slider(std::string(pick(kCharacterMotionText.progress, tr)), c.strike_progress, 0.0f, 1.0f,
                                "%.2f", copy);
    // Progress covers the whole of 0 to 1, but power starts at 0.35, so a strike without power
    // cannot be set with this slider.
    motion.width(185.0f).slider(std::string(pick(kCharacterMotionText.power, tr)), c.strike_power, 0.35f, 1.0f, "%.2f",
                                copy);
    motion.dim(character_motion_aerial_line(d));

    lab::PageItems& keeper =
        page.section(std::string(pick(kCharacterMotionText.section2, tr)), lab::kSecondHeadingColour);
    // This combo does not use id_combo, because picking an archetype must also set the mode, which
    // choose_gk_archetype does.
    keeper.width(185.0f).choice_combo(std::string(pick(kCharacterMotionText.archetype, tr)), c.gk_archetype,
                                      kArchetypes, [lab](std::size_t row) {
                                          if (row < std::size(kArchetypes)) choose_gk_archetype(lab, kArchetypes[row]);
                                      });
    keeper.width(185.0f).choice_combo(std::string(pick(kCharacterMotionText.phase, tr)), c.gk_phase,
                                      kCharacterMotionPhases, [lab](std::size_t row) {
                                          if (row < std::size(kCharacterMotionPhases))
                                              choose_gk_phase(lab, kCharacterMotionPhases[row]);
                                      });
    keeper.dim(character_motion_keeper_line(d));
    keeper.separator();
    // The rig is reached by channel name, so these sliders take the present weight as a value and
    // write back through set_facial_channel instead of binding to a field.
    for (const FacialSlider& slider : kFacial)
        keeper.width(175.0f).slider(std::string(slider.label), d.facial.get_channel(slider.channel), -1.0f, 1.0f,
                                    [lab, channel = slider.channel](float weight) { set_facial_channel(lab, channel, weight); });

    // The init capture makes a changeable copy of the target. A plain capture of the const
    // reference would give a const copy, which even a mutable lambda could not change.
    page.action(std::string(pick(kCharacterMotionText.stage, tr)), [lab, &tab, target = target, tr]() mutable {
        lab::stage_column_lab(character_motion_steps(lab), tab.status, target, tr);
    });
    page.action(std::string(pick(lab::kSyncLabel, tr)),
                [lab, &tab, link, tr] { lab::sync_column_lab(character_motion_steps(lab), tab.status, link, tr); });
    page.action(std::string(pick(kCharacterMotionText.open, tr)),
                [lab, &tab, link, tr] { lab::open_column_lab(character_motion_steps(lab), tab.status, link, tr); });
    return page;
}

// The lab struct passed here is a temporary. That is enough because the callbacks copy it, and the
// director, record and tab it leads to belong to the module and the workspace.
void labs::CharacterMotionModule::page(LabPageContext& ctx, lab::LabPage& page) {
    page = character_motion_page(CharacterMotionLab{director, ctx.workspace.character_motion_morph}, tab,
                                 ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
