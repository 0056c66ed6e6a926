/*
 * Connects the model, save and phone director to the lab kit's column page, with extra controls
 * for choosing a model and its view. Controls change the director's config, and the copy that
 * follows brings the workspace record level with it. The payload and the route are made from the
 * record, but the summary, the backup line and the staging plan come from the director. A control
 * that skipped the copy would therefore show new values on the page while sending the old ones.
 */
#include "editor/lab_tabs/model_save_phone_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/model_save_phone_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/online/model_catalogue.h"
#include "jov/rules/online/model_save_phone_director.h"
#include "jov/rules/online/model_save_phone_fields.h"
#include "jov/rules/online/phone_rules.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/model_save_phone_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using ModelSavePhoneDirector = jov::ModelViewerSavePhoneDirector;
using ModelSavePhoneConfig = jov::ModelViewerSavePhoneConfig;
// Shared by the payload, the route and the controls, so the three read the config through the same
// rows.
constexpr const auto& kModelSavePhoneFields = jov::kModelViewerSavePhoneConfigFields;

constexpr struct {
    LabText header{"JOV 2027 24-Model Viewer, Save Envelope Backup & President Phone (Sub-Tab 44)",
                   "JOV 2027 24-Model Vitrini, Kayıt Zarfı Yedekleme & Başkan Telefonu (Alt Sekme 44)"};
    LabText stage{"Stage 3D Model Turntable & 7 Phone Apps", "3B Model Vitrini & 7 Telefon Uygulaması Kur"};
    LabText section1{"1) 24-Model 7-Category Viewer & Squad Archive", "1) 24-Model 7-Kategori Vitrini & Kadro Arşivi"};
    LabText model{"3D Model (24)", "3B Model (24)"};
    LabText back{"Back Kit View (Player/Ref)", "Arka Forma Görünümü (Oyuncu/Hakem)"};
    LabText section2{"2) Save Envelope Backup & 4-Lang Club Phone", "2) Kayıt Zarfı Yedekleme & 4-Dil Başkan Telefonu"};
    LabText open{"Open Model Viewer Screen", "Model Vitrini Ekranını Aç"};
} kModelSavePhoneText;

// The entries are matched by position, in the order preset, staged, synced, save failed, opened.
// The staged text ends in an open parenthesis, since more text is joined on after it.
constexpr lab::ColumnReports kModelSavePhoneReports{
    {"Applied Model/Save/Phone preset: ", "Model/Kayıt/Telefon profili yüklendi: "},
    {"Staged 3D model turntable, 7 President Phone app pillars & save vault beacon (",
     "3B stadyuma model döner platformu, 7 Başkan Telefonu sütunu ve kayıt kasası feneri kuruldu ("},
    {"Synced 24-Model Viewer, Save Vault & President Phone to live QuorJOV",
     "24-model vitrini, kayıt kasası & Başkan Telefonu canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened Model Viewer: ", "Model vitrini açıldı: "},
};

constexpr lab::LabColour kModelSavePhoneHeaderColour{0.55f, 0.92f, 1.0f, 1.0f};

}  // namespace

// Captures references inside a copied bundle: the steps may outlive the caller's bundle, but not
// the director or the record.
lab::ColumnLabSteps model_save_phone_steps(const ModelSavePhoneLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { lab::copy_config(lab.director, lab.record); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return model_save_phone_payload(lab.record); };
    // The route is built from the record, in the form its group gives it, so it opens what was
    // last copied rather than an edit still held by the director.
    s.route = [lab] { return jov::build_model_viewer_route(jov::group_form(kModelSavePhoneFields, lab.record)); };
    s.command = "apply_model_save_phone";
    s.reports = &kModelSavePhoneReports;
    s.presets = ModelSavePhoneDirector::kPresetIds;
    return s;
}

std::string model_save_phone_payload(const ModelSavePhoneConfig& record) {
    return lab::rows_payload(kModelSavePhoneFields, record);
}

std::string model_save_phone_summary(const ModelSavePhoneDirector& d) {
    // Kept as locals because several of their fields are printed. The strings made inside the call
    // below are temporaries, which last until the whole call has finished, so their character
    // pointers hold while the text is formatted.
    const jov::ModelViewerRouteResolution route = d.evaluate_model_route();
    const jov::SaveRepositoryAuditResult save = d.evaluate_save_audit();
    return lab::format_text("Model:%s (%s/%s) · Squad:%s · Save:%s v%d (%s) · Phone:%s [%s · %s]",
                            route.model_id.c_str(), route.category.c_str(), route.view.c_str(),
                            d.evaluate_squad_hash().c_str(), save.primary_key.c_str(), save.schema_version,
                            save.recovered_from_backup ? "Self-Healed" : "Clean",
                            jov::phone_title_for_locale(d.config.phone_locale).c_str(), d.config.phone_app.c_str(),
                            jov::format_phone_initials(d.config.contact_name).c_str());
}

std::string model_save_phone_backup_line(const ModelSavePhoneDirector& d) {
    // The save audit is evaluated again here instead of being handed over from the summary, so
    // this line can be built by itself from the director.
    return lab::format_text("Backup: %s · Intl: %s · Glyph: %s", d.evaluate_save_audit().backup_key.c_str(),
                            jov::resolve_phone_intl_locale(d.config.phone_locale).c_str(),
                            jov::pre_match_glyph_symbol(d.config.pre_match_glyph).c_str());
}

void choose_catalogue_model(const ModelSavePhoneLab& lab, std::size_t entry) {
    const auto& catalogue = jov::all_game_model_catalog_entries();
    // An index past the end leaves both config and record untouched; with 24 entries, 23 is the
    // last one accepted and 24 returns here.
    if (entry >= catalogue.size()) return;
    // Category and id are both set before the copy, so the record does not receive a new category
    // with the previous model's id.
    lab.director.config.model_category = catalogue[entry].category_id;
    lab.director.config.model_id = catalogue[entry].id;
    lab::copy_config(lab.director, lab.record);
}

void set_back_view(const ModelSavePhoneLab& lab, bool back) {
    // The view is stored as text, and the check box on the page compares with the same word
    // "back"; changing one spelling alone would leave the box unticked.
    lab.director.config.model_view = back ? "back" : "front";
    lab::copy_config(lab.director, lab.record);
}

void change_model_save_phone_input(const ModelSavePhoneLab& lab) { lab::copy_config(lab.director, lab.record); }

void labs::ModelSavePhoneModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    const ModelSavePhoneLab lab{director, ctx.workspace.model_save_phone};
    jov::ModelViewerSavePhoneConfig& c = director.config;
    // Resolved once, then used for the combo's shown text, the selected entry and the hash, so
    // these three agree within one page.
    const jov::ModelViewerRouteResolution route = director.evaluate_model_route();
    const auto& catalogue = jov::all_game_model_catalog_entries();
    lab::column_page(page,
                     {std::string(pick(kModelSavePhoneText.header, tr)), kModelSavePhoneHeaderColour,
                      model_save_phone_summary(director), std::string(pick(kModelSavePhoneText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kModelSavePhoneText.open, tr))},
                     model_save_phone_steps(lab), tab.status, ctx.stage, ctx.link, tr);

    lab::PageItems& left = page.section(std::string(pick(kModelSavePhoneText.section1, tr)), lab::kFirstHeadingColour);
    std::vector<std::string> ids;
    std::optional<std::size_t> selected;
    // Ids are added in catalogue order without gaps, so a combo index is also a catalogue index,
    // as choose_catalogue_model expects. Filtering or sorting this list alone would pick the wrong
    // model. If no id equals the resolved one, the selection stays empty.
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        ids.push_back(catalogue[i].id);
        if (catalogue[i].id == route.model_id) selected = i;
    }
    // The list is moved into the combo and must not be read after this line. The callback holds
    // its own copy of the bundle because it runs after this function has returned.
    left.width(175.0f).combo(std::string(pick(kModelSavePhoneText.model, tr)), route.model_id, std::move(ids), selected,
                             [lab](std::size_t entry) { choose_catalogue_model(lab, entry); });
    // Ticked from the config's own view, not the resolved one; text other than "back" shows as
    // unticked.
    left.check(std::string(pick(kModelSavePhoneText.back, tr)), c.model_view == "back",
               [lab](bool back) { set_back_view(lab, back); });
    left.dim("Hash: " + route.hash);

    lab::PageItems& right =
        page.section(std::string(pick(kModelSavePhoneText.section2, tr)), lab::kSecondHeadingColour);
    // Shared by the three controls below, which write the director's config through c and need
    // this copy for the record to follow.
    const lab::PageAction changed = [lab] { change_model_save_phone_input(lab); };
    right.width(160.0f).controls(kModelSavePhoneFields, c, tr, {"phoneLocale"}, changed);
    right.width(160.0f).controls(kModelSavePhoneFields, c, tr, {"phoneApp"}, changed);
    right.controls(kModelSavePhoneFields, c, tr, {"simulateCorruptPrimary"}, changed);
    right.dim(model_save_phone_backup_line(director));
}

}  // namespace quor::editor
