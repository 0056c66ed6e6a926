// The model viewer, save vault and phone lab tab: the 24-model catalogue and its back view, the save envelope's
// corrupt-primary self-heal, the president phone's locale and app of the model/save/phone director; its three
// evaluations, the turntable and phone pillars staged in the 3D scene, the workspace group, the
// "apply_model_save_phone" command and the model viewer screen. A page on the kit's column steps.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/labs/lab_kit.h"
#include "editor/labs/model_save_phone_lab.h"

namespace quor::jov {
class ModelViewerSavePhoneDirector;
struct ModelViewerSavePhoneConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (a copy of its config).
struct ModelSavePhoneLab {
    jov::ModelViewerSavePhoneDirector& director;
    jov::ModelViewerSavePhoneConfig& record;
};

// Each action below copies the config into the group record (lab::copy_config) after it acted.

/// The payload of "apply_model_save_phone": the record's payload rows as its group writes them.
std::string model_save_phone_payload(const jov::ModelViewerSavePhoneConfig& record);
/// The summary line: the resolved model, the squad hash, the save (with "Self-Healed" or "Clean") and the phone.
std::string model_save_phone_summary(const jov::ModelViewerSavePhoneDirector& director);
/// The right column's line: the backup key, the phone's international tag and the pre-match glyph.
std::string model_save_phone_backup_line(const jov::ModelViewerSavePhoneDirector& director);

/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps model_save_phone_steps(const ModelSavePhoneLab& lab);
/// A catalogue entry picked: its category and id together (the view stays).
void choose_catalogue_model(const ModelSavePhoneLab& lab, std::size_t entry);
/// The back view check box: "back" when checked, else "front".
void set_back_view(const ModelSavePhoneLab& lab, bool back);
/// A control moved (locale, app, corrupt primary): the group follows the config.
void change_model_save_phone_input(const ModelSavePhoneLab& lab);

}  // namespace quor::editor
