/*
 * Builds a two-section page over a director and its group record, leaving the presets, staging,
 * sync and open buttons to the kit's column frame. The frame works through callbacks that
 * facility_decor_steps binds to that one director and record. Summary lines and the staging plan
 * read the director, while payload and route read the record, so an edit has to be copied before
 * it can be sent. For that reason the controls are given a copy as their action. The id lists
 * behind the two combos are built once and reused by later page builds.
 */
#include "editor/lab_tabs/facility_decor_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/facility_decor_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/club/facility_decor_director.h"
#include "jov/rules/club/facility_decor_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/facility_decor_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;
using FacilityDecorDirector = jov::FacilityDecorLineupGuardDirector;
constexpr const auto& kFacilityDecorFields = jov::kFacilityDecorConfigFields;
// Goes beside the config rows wherever the record is written out, in the payload and the route.
// The page's controls use the config rows alone.
constexpr const auto& kFacilityDecorShownFields = jov::kFacilityDecorShownFields;

constexpr struct {
    LabText header{"JOV 2027 4-Floor Elevations, 13 Desk Accessories, XI Alignment & FNV-1a Name Guard (Sub-Tab 47)",
                   "JOV 2027 4-Kat Tesis Kotları, 13 Masa Aksesuarı, İlk-11 Hizalama & FNV-1a İsim Kalkanı (Alt Sekme 47)"};
    // The conversions must match the arguments in facility_decor_summary in order and type: the
    // floor height for %.2f, whole numbers for price, slots and morale, and C strings for the
    // rest.
    const char* summary = "FloorY:%.2fm · Decor:%s (€%d @ %s -> %s) · XI:%d slots · FNV:%s · Morale:%d (%s %s) · Locale:%s";
    LabText stage{"Stage 3D 4-Floor Slabs, Desk Item & Morale Pillar",
                  "3B 4-Kat Kotları, Masa Aksesuarı & Moral Podyumu Kur"};
    LabText section1{"1) 4-Floor Elevations (0..11.76m) & 13 Desk Items", "1) 4-Kat Kotu (0..11.76m) & 13 Masa Aksesuarı"};
    LabText accessory{"Desk Accessory (13)", "Masa Aksesuarı (13)"};
    LabText surface{"Desk Surface (10)", "Masa Yüzeyi (10)"};
    const char* left_line = "Footprint:%.2fx%.2fm · Surface:%.2fx%.2fm · Starter:€%d";
    LabText section2{"2) 5-Band Morale Arrow, XI Order & FNV-1a Name Guard",
                     "2) 5-Bant Moral Oku, İlk-11 & FNV-1a İsim Kalkanı"};
    const char* right_line = "NameKey:%s -> %s";
    LabText open{"Open Facility Decor", "Tesis Dekor Ekranını Aç"};
} kFacilityDecorText;

// The entries are matched by position, and each is a pair of texts, so swapping two would still
// compile and show the wrong message.
constexpr lab::ColumnReports kFacilityDecorReports{
    {"Applied Facility Decor/Guard preset: ", "Tesis Dekor & İsim Kalkanı profili yüklendi: "},
    {"Staged 3D 4-floor slabs, desk accessory, morale arrow & XI slots (",
     "3B sahneye 4 kat kotu, masa aksesuarı, moral oku ve İlk 11 hizalaması kuruldu ("},
    {"Synced Facility Floors, Desk Decor & XI/Name Guard to live QuorJOV",
     "Tesis kotları, masa dekoru & İlk-11/İsim Kalkanı canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened Facility Decor: ", "Tesis dekoru açıldı: "},
};

constexpr lab::LabColour kFacilityDecorHeaderColour{0.30f, 0.88f, 1.0f, 1.0f};

// The views point into the specs' own id strings and copy nothing, so the vector passed in must
// outlive the result. The order is kept, which makes a row number in the result a row number in
// the catalogue.
template <class Spec>
std::vector<std::string_view> ids_of(const std::vector<Spec>& specs) {
    std::vector<std::string_view> v;
    for (const Spec& s : specs) v.emplace_back(s.id);
    return v;
}
const std::vector<std::string_view>& accessory_ids() {
    // Built on the first call and shared afterwards. The combo's labels and its pick handler thus
    // index the same list, and a catalogue changed later would not show here.
    static const std::vector<std::string_view> ids = ids_of(jov::all_facility_desk_accessories());
    return ids;
}
const std::vector<std::string_view>& surface_ids() {
    static const std::vector<std::string_view> ids = ids_of(jov::all_facility_desk_surfaces());
    return ids;
}

}  // namespace

// Capturing `lab` by value copies its two references, not the director or the record. The steps
// act on the live objects, which must outlive them.
lab::ColumnLabSteps facility_decor_steps(const FacilityDecorLab& lab) {
    lab::ColumnLabSteps s;
    // Changes the director alone; the record follows when the copy step runs.
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { lab::copy_config(lab.director, lab.record); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Reads the record at the moment it is called, so the copy step has to run first for the
    // payload to hold the latest edits.
    s.payload = [lab] { return facility_decor_payload(lab.record); };
    s.route = [lab] {
        return jov::build_facility_decor_route(
            jov::group_form(kFacilityDecorFields, kFacilityDecorShownFields, lab.record));
    };
    s.command = "apply_facility_decor_lineup";
    // A plain pointer, valid for as long as the program runs because the reports are a namespace
    // constant.
    s.reports = &kFacilityDecorReports;
    s.presets = FacilityDecorDirector::kPresetIds;
    s.stage_template = ProjectTemplate::ClubFacilityCampus;
    return s;
}

std::span<const std::string_view> facility_decor_locales() { return jov::kFacilityMoneyLocales; }

std::string facility_decor_payload(const jov::FacilityDecorGroupRecord& record) {
    return lab::rows_payload(kFacilityDecorFields, kFacilityDecorShownFields, record);
}

std::string facility_decor_summary(const FacilityDecorDirector& d) {
    const jov::FacilityDeskAccessorySpec& accessory = d.active_accessory();
    const jov::FacilityMoraleArrowSpec morale = d.evaluate_morale_arrow();
    // Strings returned as temporaries, such as the fingerprint, live until the end of this full
    // expression, so their c_str() pointers hold while the text is formatted. The morale result is
    // kept in a local for its three uses.
    return lab::format_text(
        kFacilityDecorText.summary, jov::nearest_facility_floor_y(d.config.probe_world_y), accessory.id.c_str(),
        accessory.price_eur, d.active_surface().id.c_str(), d.evaluate_placement_fit() ? "FITS" : "BLOCKED",
        d.evaluate_lineup_alignment().matched_slots, jov::generated_name_fingerprint_hex(d.config.name_sample).c_str(),
        morale.value, morale.arrow.c_str(), morale.hex_color.c_str(),
        jov::resolve_career_euro_locale(d.config.language).c_str());
}

std::string facility_decor_left_line(const FacilityDecorDirector& d) {
    const jov::FacilityDeskAccessorySpec& accessory = d.active_accessory();
    const jov::FacilityDeskSurfaceSpec& surface = d.active_surface();
    // The last argument is a fixed figure, not a setting: the line ends in "Starter:€7500"
    // whichever accessory and surface are active.
    return lab::format_text(kFacilityDecorText.left_line, accessory.footprint_width, accessory.footprint_depth,
                            surface.width, surface.depth, 7500);
}

std::string facility_decor_right_line(const FacilityDecorDirector& d) {
    // The key and the fingerprint are each worked out from the raw name sample; the normalised key
    // is not what this code passes to the fingerprint.
    return lab::format_text(kFacilityDecorText.right_line, jov::normalize_person_name_key(d.config.name_sample).c_str(),
                            jov::generated_name_fingerprint_hex(d.config.name_sample).c_str());
}

lab::LabPage facility_decor_page(const FacilityDecorLab& lab, FacilityDecorTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language tr) {
    jov::FacilityDecorLineupConfig& config = lab.director.config;
    const lab::ColumnLabSteps steps = facility_decor_steps(lab);
    // Taken from the steps, so a control edit and the frame's own actions go through the same
    // copy.
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    lab::column_page(page,
                     {std::string(pick(kFacilityDecorText.header, tr)), kFacilityDecorHeaderColour,
                      facility_decor_summary(lab.director), std::string(pick(kFacilityDecorText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kFacilityDecorText.open, tr))},
                     steps, tab.status, target, link, tr);

    lab::PageItems& floors = page.section(std::string(pick(kFacilityDecorText.section1, tr)), lab::kFirstHeadingColour);
    floors.width(175.0f).controls(kFacilityDecorFields, config, tr, {"probeWorldY"}, copy);
    // The accessory combo shows the active entry: an unknown stored id shows the catalogue's first.
    floors.width(175.0f).choice_combo(std::string(pick(kFacilityDecorText.accessory, tr)),
                                      lab.director.active_accessory().id, accessory_ids(), [lab](std::size_t row) {
                                          // Guards the index below; a row past the list changes
                                          // neither the config nor the record.
                                          if (row >= accessory_ids().size()) return;
                                          // The combo was given the active entry's id and not the
                                          // config's string, so the handler has to store the
                                          // choice itself. The copy comes after it, or the record
                                          // would keep the previous accessory.
                                          lab.director.config.accessory_id = std::string(accessory_ids()[row]);
                                          lab::copy_config(lab.director, lab.record);
                                      });
    // Here the combo is given config.surface_id itself, so its action has just the copy left to
    // do.
    floors.width(175.0f).choice_combo(std::string(pick(kFacilityDecorText.surface, tr)), config.surface_id,
                                      surface_ids(), copy);
    floors.dim(facility_decor_left_line(lab.director));

    lab::PageItems& morale =
        page.section(std::string(pick(kFacilityDecorText.section2, tr)), lab::kSecondHeadingColour);
    morale.width(175.0f).controls(kFacilityDecorFields, config, tr, {"moraleValue"}, copy);
    morale.width(160.0f).controls(kFacilityDecorFields, config, tr, {"language"}, copy);
    morale.dim(facility_decor_right_line(lab.director));
    return page;
}

void labs::FacilityDecorModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Binds the module's director to the workspace's record. The page's handlers keep copies of
    // this local, so they do not depend on it after the call returns.
    const FacilityDecorLab lab{director, ctx.workspace.facility_decor_lineup};
    page = facility_decor_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
