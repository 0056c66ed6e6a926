#include "editor/lab_tabs/model_save_phone_tab.h"

#include <string>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/model_save_phone_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/online/model_catalogue.h"
#include "jov/rules/online/model_save_phone_director.h"
#include "jov/rules/online/phone_rules.h"
#include "jov/workspace_groups/match_control_facility_groups.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using Director = jov::ModelViewerSavePhoneDirector;
using Snapshot = jov::ModelSavePhoneWorkspaceSnapshot;

constexpr lab::PayloadKey<Snapshot> kPayload[] = {
    {"presetId", &Snapshot::preset_id},
    {"modelCategory", &Snapshot::model_category},
    {"modelId", &Snapshot::model_id},
    {"modelView", &Snapshot::model_view},
    {"squadTeamId", &Snapshot::squad_team_id},
    {"squadPlayerId", &Snapshot::squad_player_id},
    {"saveSlot", &Snapshot::save_slot},
    {"saveSchemaVersion", &Snapshot::save_schema_version},
    {"backupRecovered", &Snapshot::backup_recovered},
    {"phoneLocale", &Snapshot::phone_locale},
    {"phoneApp", &Snapshot::phone_app},
    {"preMatchGlyph", &Snapshot::pre_match_glyph},
};

constexpr struct {
    LabText header{"JOV 2027 24-Model Viewer, Save Envelope Backup & President Phone (Sub-Tab 44)",
                   "JOV 2027 24-Model Vitrini, Kayıt Zarfı Yedekleme & Başkan Telefonu (Alt Sekme 44)"};
    LabText stage{"Stage 3D Model Turntable & 7 Phone Apps", "3B Model Vitrini & 7 Telefon Uygulaması Kur"};
    LabText section1{"1) 24-Model 7-Category Viewer & Squad Archive", "1) 24-Model 7-Kategori Vitrini & Kadro Arşivi"};
    LabText model{"3D Model (24)", "3B Model (24)"};
    LabText back{"Back Kit View (Player/Ref)", "Arka Forma Görünümü (Oyuncu/Hakem)"};
    LabText section2{"2) Save Envelope Backup & 4-Lang Club Phone", "2) Kayıt Zarfı Yedekleme & 4-Dil Başkan Telefonu"};
    LabText locale{"Phone Locale (4)", "Telefon Dili (4)"};
    LabText app{"Phone App (7)", "Telefon Uygulaması (7)"};
    LabText corrupt{"Simulate Corrupt Primary -> Backup Self-Heal", "Bozuk Birincil Kayıt Yedekten Kurtarma Testi"};
    LabText open{"Open Model Viewer Screen", "Model Vitrini Ekranını Aç"};
} kText;

constexpr lab::ColumnReports kReports{
    {"Applied Model/Save/Phone preset: ", "Model/Kayıt/Telefon profili yüklendi: "},
    {"Staged 3D model turntable, 7 President Phone app pillars & save vault beacon (",
     "3B stadyuma model döner platformu, 7 Başkan Telefonu sütunu ve kayıt kasası feneri kuruldu ("},
    {"Synced 24-Model Viewer, Save Vault & President Phone to live QuorJOV",
     "24-model vitrini, kayıt kasası & Başkan Telefonu canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened Model Viewer: ", "Model vitrini açıldı: "},
};

constexpr lab::LabColour kHeaderColour{0.55f, 0.92f, 1.0f, 1.0f};

}  // namespace

lab::ColumnLabSteps model_save_phone_steps(const ModelSavePhoneLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { copy_model_save_phone(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return model_save_phone_payload(lab.snapshot); };
    s.route = [lab] { return lab.snapshot.build_model_viewer_route(); };
    s.command = "apply_model_save_phone";
    s.reports = &kReports;
    s.presets = Director::kPresetIds;
    return s;
}

void copy_model_save_phone(const ModelSavePhoneLab& lab) {
    const jov::ModelViewerSavePhoneConfig& c = lab.director.config;
    const jov::ModelViewerRouteResolution route = lab.director.evaluate_model_route();
    const jov::SaveRepositoryAuditResult save = lab.director.evaluate_save_audit();
    Snapshot& s = lab.snapshot;
    s.preset_id = c.preset_id;
    s.model_category = route.category;
    s.model_id = route.model_id;
    s.model_view = route.view;
    s.squad_team_id = c.squad_team_id;
    s.squad_player_id = c.squad_player_id;
    s.save_slot = c.save_slot;
    s.save_schema_version = save.schema_version;
    s.backup_recovered = save.recovered_from_backup;
    s.phone_locale = c.phone_locale;
    s.phone_app = c.phone_app;
    s.pre_match_glyph = c.pre_match_glyph;
}

std::string model_save_phone_payload(const Snapshot& snapshot) {
    return lab::snapshot_payload<Snapshot>(kPayload, snapshot);
}

std::string model_save_phone_summary(const Director& d) {
    const jov::ModelViewerRouteResolution route = d.evaluate_model_route();
    const jov::SaveRepositoryAuditResult save = d.evaluate_save_audit();
    return lab::format_text("Model:%s (%s/%s) · Squad:%s · Save:%s v%d (%s) · Phone:%s [%s · %s]",
                            route.model_id.c_str(), route.category.c_str(), route.view.c_str(),
                            d.evaluate_squad_hash().c_str(), save.primary_key.c_str(), save.schema_version,
                            save.recovered_from_backup ? "Self-Healed" : "Clean",
                            jov::phone_title_for_locale(d.config.phone_locale).c_str(), d.config.phone_app.c_str(),
                            jov::format_phone_initials(d.config.contact_name).c_str());
}

std::string model_save_phone_backup_line(const Director& d) {
    return lab::format_text("Backup: %s · Intl: %s · Glyph: %s", d.evaluate_save_audit().backup_key.c_str(),
                            jov::resolve_phone_intl_locale(d.config.phone_locale).c_str(),
                            jov::pre_match_glyph_symbol(d.config.pre_match_glyph).c_str());
}

void choose_catalogue_model(const ModelSavePhoneLab& lab, std::size_t entry) {
    const auto& catalogue = jov::all_game_model_catalog_entries();
    if (entry >= catalogue.size()) return;
    lab.director.config.model_category = catalogue[entry].category_id;
    lab.director.config.model_id = catalogue[entry].id;
    copy_model_save_phone(lab);
}

void set_back_view(const ModelSavePhoneLab& lab, bool back) {
    lab.director.config.model_view = back ? "back" : "front";
    copy_model_save_phone(lab);
}

void change_model_save_phone_input(const ModelSavePhoneLab& lab) { copy_model_save_phone(lab); }

void labs::ModelSavePhoneModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    const ModelSavePhoneLab lab{director, ctx.features.jov_workspace.model_save_phone};
    jov::ModelViewerSavePhoneConfig& c = director.config;
    const jov::ModelViewerRouteResolution route = director.evaluate_model_route();
    const auto& catalogue = jov::all_game_model_catalog_entries();
    // A combo over texts that shows the current value and marks the item equal to it; a pick stores the item and copies.
    const auto text_choice = [&](lab::PageItems& items, const LabText& label, std::string& value,
                                 const std::vector<std::string>& choices) {
        std::vector<std::string> texts(choices.begin(), choices.end());
        std::optional<std::size_t> selected;
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i] == value) selected = i;
        items.width(160.0f).combo(std::string(pick(label, tr)), value, texts, selected,
                                  [lab, &value, texts](std::size_t row) {
                                      if (row >= texts.size()) return;
                                      value = texts[row];
                                      change_model_save_phone_input(lab);
                                  });
    };
    lab::column_page(page,
                     {std::string(pick(kText.header, tr)), kHeaderColour,
                      model_save_phone_summary(director),
                      std::string(pick(kText.stage, tr)), std::string(pick(lab::kSyncLabel, tr)),
                      std::string(pick(kText.open, tr))},
                     model_save_phone_steps(lab), tab.status, ctx.stage, ctx.link, tr);

    lab::PageItems& left = page.section(std::string(pick(kText.section1, tr)), lab::kFirstHeadingColour);
    std::vector<std::string> ids;
    std::optional<std::size_t> selected;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        ids.push_back(catalogue[i].id);
        if (catalogue[i].id == route.model_id) selected = i;
    }
    left.width(175.0f).combo(std::string(pick(kText.model, tr)), route.model_id, std::move(ids), selected,
                             [lab](std::size_t entry) { choose_catalogue_model(lab, entry); });
    left.check(std::string(pick(kText.back, tr)), c.model_view == "back",
               [lab](bool back) { set_back_view(lab, back); });
    left.dim("Hash: " + route.hash);

    lab::PageItems& right = page.section(std::string(pick(kText.section2, tr)), lab::kSecondHeadingColour);
    text_choice(right, kText.locale, c.phone_locale, jov::all_phone_locales());
    text_choice(right, kText.app, c.phone_app, jov::all_phone_apps());
    right.check(std::string(pick(kText.corrupt, tr)), c.simulate_corrupt_primary,
                [lab] { change_model_save_phone_input(lab); });
    right.dim(model_save_phone_backup_line(director));
}

}  // namespace quor::editor
