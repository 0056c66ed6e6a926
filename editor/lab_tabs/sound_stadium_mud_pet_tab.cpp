/*
 * Presents one director's sound, stadium texture, muddy pitch and pet results as a page, and
 * mirrors its config and computed results into a workspace group. Each control writes to the
 * director's config and then runs the copy step, which refreshes the stored config and results
 * together. The payload is built from both stored parts and the route from the stored config
 * alone, so a copy must come first for them to be current. The text lines are read straight from
 * the director while the page is built.
 */
#include "editor/lab_tabs/sound_stadium_mud_pet_tab.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/sound_stadium_mud_pet_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_director.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/sound_stadium_mud_pet_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;
using SoundStadiumMudPetConfig = jov::SoundStadiumMudPetConfig;
using SoundStadiumMudPetDirector = jov::SoundStadiumMudPetDirector;

using SoundStadiumMudPetResults = jov::SoundStadiumMudPetResults;
// The page's controls, the payload and the route share this table, so a field name used in the
// page must exist here.
constexpr const auto& kSoundStadiumMudPetFields = jov::kSoundStadiumMudPetConfigFields;

/// The copy step of every action: the group takes the config and the results computed from it.
void sound_stadium_mud_pet_copy_group(const SoundStadiumMudPetLab& lab) {
    // Both parts are refreshed in one step because the payload sends them side by side; updating
    // only one would pair a config with results from another.
    lab::copy_config(lab.director, lab.record);
    lab.results = lab.director.shown();
}

// Members with two texts are chosen by language; the plain strings are formats shown unchanged in
// both. Their conversions must match, in order and type, the arguments of the function that
// formats them.
constexpr struct {
    LabText header{"WAVE 104 (SUB-TAB 59) — SoundManager DSP, 10-Texture HD Stadium BMP, 3-Intensity Muddy Pitch & "
                   "Facility Pet API",
                   "WAVE 104 (59. ALT SEKME) — SoundManager DSP, 10-Doku HD Stadyum BMP, 3-Yoğunluk Çamurlu Saha & "
                   "Tesis Evcil Dost API"};
    const char* summary = "Audio:Crowd=%.3f(%s) Clang=%.2f · HD:%d BMP(%d tx %s %dv) · Mud:%s(P:%d S:%d) · "
                          "Pet:%s(L:%d M:+%.1f)";
    LabText stage{"Stage 3D Audio, HD Stadium, Mud & Pet Rig", "3B Ses, HD Stadyum, Çamur & Evcil Dost Sahnesi Kur"};
    LabText section1{"1) SoundManager 7-Channel DSP & 10-Texture HD Stadium Atlas",
                     "1) SoundManager 7-Kanal DSP & 10-Doku HD Stadyum Atlası"};
    const char* left_line = "DribLP:%.0fHz RollBP:%.0fHz · Luma:%.1f->%.1f Cols:%d";
    LabText section2{"2) 3-Intensity Muddy Pitch & Facility Pet Loyalty/Bond API",
                     "2) 3-Yoğunluk Çamurlu Saha & Tesis Evcil Dost Sadakat/Bağ API"};
    LabText loyalty{"Pet Loyalty (0..100)", "Evcil Dost Sadakati (0..100)"};
    const char* right_line = "MudOp:%.2f Traffic:%.3f Extreme:%d · Pet:%s/%s Key:%s";
    LabText open{"Open Wave 104 Stadium/Pitch Route", "Wave 104 Stadyum/Saha Rotasını Aç"};
} kSoundStadiumMudPetText;

// Filled by position: preset, stage, sync, save failure, open. Swapping two entries would still
// build but report the wrong action.
constexpr lab::ColumnReports kSoundStadiumMudPetReports{
    {"Applied Wave 104 preset: ", "Wave 104 profili uygulandı: "},
    {"Staged 3D SoundManager tower, HD LED strip/seat atlas, muddy goalmouths & pet bond podium (",
     "3B sahaya SoundManager kulesi, HD LED şerit/koltuk atlası, çamurlu kale önleri & evcil dost podyumu kuruldu ("},
    {"Synced Wave 104 (Sub-Tab 59) to live QuorJOV", "Wave 104 (59. Alt Sekme) canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened route: ", "Rota açıldı: "},
};

constexpr lab::LabColour kSoundStadiumMudPetHeaderColour{0.98f, 0.84f, 0.28f, 1.0f};
constexpr float kSoundStadiumMudPetControlWidth = 165.0f;

}  // namespace

// Every closure holds its own copy of lab, so the steps can outlast the caller's object. The page
// depends on this, since its controls run the copy step after the page function has returned.
lab::ColumnLabSteps ssmp_steps(const SoundStadiumMudPetLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { sound_stadium_mud_pet_copy_group(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return ssmp_payload(lab.record, lab.results); };
    // Only the config goes into the route; the computed results travel in the payload alone.
    s.route = [lab] {
        return jov::build_sound_stadium_mud_pet_route(jov::group_form(kSoundStadiumMudPetFields, lab.record));
    };
    s.command = "apply_sound_stadium_mud_pet";
    s.reports = &kSoundStadiumMudPetReports;
    s.presets = SoundStadiumMudPetDirector::kPresetIds;
    return s;
}

int ssmp_loyalty_shown(double loyalty) {
    // The order matters: non-finite values become 0 first, then the fraction is dropped and the
    // range limited while still a double, because casting a value too large for int is undefined.
    // So 72.9 gives 72, -3.7 gives -3, 5e12 gives 1000000000 and NaN gives 0. The slider's 0 to
    // 100 range is not applied here.
    return std::isfinite(loyalty) ? static_cast<int>(std::clamp(std::trunc(loyalty), -1.0e9, 1.0e9)) : 0;
}

// Muting outranks ducking: when both flags are set the state reads MUTED, and LIVE needs both to
// be off.
std::string_view ssmp_audio_state(bool muted, bool ducked) { return muted ? "MUTED" : (ducked ? "DUCK" : "LIVE"); }

std::string ssmp_payload(const SoundStadiumMudPetConfig& record, const SoundStadiumMudPetResults& results) {
    // Config rows are passed first and result rows second, each with its own field table.
    return lab::rows_payload(kSoundStadiumMudPetFields, record, jov::kSoundStadiumMudPetResultFields, results);
}

// The four summaries are held in locals so that the character pointers taken from their strings
// stay valid during formatting. No language is needed, as the format is the same in both.
std::string ssmp_summary(const SoundStadiumMudPetDirector& d) {
    const jov::SoundSummary sound = d.active_sound_summary();
    const jov::StadiumTexturesSummary tex = d.active_stadium_textures_summary();
    const jov::MuddyPitchSummary mud = d.active_muddy_pitch_summary();
    const jov::FacilityPetSummary pet = d.active_facility_pet_summary();
    return lab::format_text(kSoundStadiumMudPetText.summary, sound.crowd_loop_volume,
                            std::string(ssmp_audio_state(sound.runtime_muted, sound.announcer_ducked)).c_str(),
                            sound.post_clang_volume, tex.texture_count, tex.total_texels, tex.club_code.c_str(),
                            tex.seat_variants, mud.intensity.c_str(), mud.water_pockets_per_end,
                            mud.stud_clusters_per_end, pet.species.c_str(), pet.loyalty, pet.morale_bonus);
}

std::string ssmp_left_line(const SoundStadiumMudPetDirector& d) {
    const jov::SoundSummary sound = d.active_sound_summary();
    const jov::StadiumTexturesSummary tex = d.active_stadium_textures_summary();
    // Frequencies are rounded to whole hertz, so 812.6 shows as 813; the luma pair reads raw value
    // first, lifted value second.
    return lab::format_text(kSoundStadiumMudPetText.left_line, sound.dribble_lowpass_hz, sound.turf_roll_bandpass_hz,
                            tex.raw_primary_luma, tex.lifted_primary_luma, tex.fascia_dot_columns);
}

std::string ssmp_right_line(const SoundStadiumMudPetDirector& d) {
    const jov::MuddyPitchSummary mud = d.active_muddy_pitch_summary();
    const jov::FacilityPetSummary pet = d.active_facility_pet_summary();
    // The key itself is not printed, only OK or BAD from its validity flag.
    return lab::format_text(kSoundStadiumMudPetText.right_line, mud.goal_opacity, mud.sample_traffic_weight,
                            mud.extreme_strokes, pet.species.c_str(), pet.sex.c_str(),
                            pet.idempotency_key_valid ? "OK" : "BAD");
}

lab::LabPage ssmp_page(const SoundStadiumMudPetLab& lab, SoundStadiumMudPetTabState& tab, const lab::LabLiveLink& link, const lab::LabStageTarget& target,
                     Language tr) {
    // A reference to the director's own config, not a copy, so edits made by the controls take
    // effect there directly.
    SoundStadiumMudPetConfig& inputs = lab.director.config;
    const lab::ColumnLabSteps steps = ssmp_steps(lab);
    // Shared by all the controls below, so any edit refreshes the stored config and results in the
    // same way.
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    // Adds the shared frame from the header, summary, action labels and steps; the two sections
    // that follow hold only what is particular to this tab.
    lab::column_page(page,
                     {std::string(pick(kSoundStadiumMudPetText.header, tr)), kSoundStadiumMudPetHeaderColour,
                      ssmp_summary(lab.director), std::string(pick(kSoundStadiumMudPetText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kSoundStadiumMudPetText.open, tr))},
                     steps, tab.status, target, link, tr);
    lab::PageItems& left =
        page.section(std::string(pick(kSoundStadiumMudPetText.section1, tr)), lab::kFirstHeadingColour);
    // The fields are added one per pass so that the width is set again before each of them; the
    // two flags after the loop are added without a width.
    for (const std::string_view name : {"crowdIntensity", "postImpactSpeedMps"})
        left.width(kSoundStadiumMudPetControlWidth).controls(kSoundStadiumMudPetFields, inputs, tr, {name}, copy);
    left.controls(kSoundStadiumMudPetFields, inputs, tr, {"announcerDucked"}, copy);
    left.same_line().controls(kSoundStadiumMudPetFields, inputs, tr, {"runtimeMuted"}, copy);
    left.dim(ssmp_left_line(lab.director));
    lab::PageItems& right =
        page.section(std::string(pick(kSoundStadiumMudPetText.section2, tr)), lab::kSecondHeadingColour);
    // The config stores loyalty as a double while the slider works in whole numbers. Showing it
    // changes nothing: a stored 72.9 appears as 72 and keeps its fraction until the slider is
    // moved, when the whole number replaces it. The copy comes after the write, since otherwise
    // the group would keep the old value.
    right.width(kSoundStadiumMudPetControlWidth)
        .slider_int(std::string(pick(kSoundStadiumMudPetText.loyalty, tr)), ssmp_loyalty_shown(inputs.pet_loyalty), 0,
                    100, [&inputs, copy](int loyalty) {
                        inputs.pet_loyalty = static_cast<double>(loyalty);
                        copy();
                    });
    for (const std::string_view name : {"petMoraleBonus", "petWanderRadiusM"})
        right.width(kSoundStadiumMudPetControlWidth).controls(kSoundStadiumMudPetFields, inputs, tr, {name}, copy);
    // Formatted while the page is built, so an edit made through a control appears in this line at
    // the next build.
    right.dim(ssmp_right_line(lab.director));
    return page;
}

void labs::SoundStadiumMudPetModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Binds the director to the two halves of its workspace group, the config and the shown
    // results. This local ends with the function, but the page's callbacks work on copies of it.
    const SoundStadiumMudPetLab lab{director, ctx.workspace.sound_stadium_mud_pet.config,
                                    ctx.workspace.sound_stadium_mud_pet.shown};
    page = ssmp_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
