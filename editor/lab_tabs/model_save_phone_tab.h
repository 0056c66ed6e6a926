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
struct ModelSavePhoneWorkspaceSnapshot;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct ModelSavePhoneLab {
    jov::ModelViewerSavePhoneDirector& director;
    jov::ModelSavePhoneWorkspaceSnapshot& snapshot;
};

/// Copies the twelve values into the group: the resolved model, category and view, the save audit's schema version
/// and recovery flag, the rest as configured.
void copy_model_save_phone(const ModelSavePhoneLab& lab);
/// The payload of "apply_model_save_phone" from the group.
std::string model_save_phone_payload(const jov::ModelSavePhoneWorkspaceSnapshot& snapshot);
/// The summary line: the resolved model, the squad hash, the save (with "Self-Healed" or "Clean") and the phone.
std::string model_save_phone_summary(const jov::ModelViewerSavePhoneDirector& director);
/// The right column's line: the backup key, the phone's international tag and the pre-match glyph.
std::string model_save_phone_backup_line(const jov::ModelViewerSavePhoneDirector& director);

/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps model_save_phone_steps(const ModelSavePhoneLab& lab);
/// A catalogue entry picked: its category and id together (the view stays), the copy.
void choose_catalogue_model(const ModelSavePhoneLab& lab, std::size_t entry);
/// The back view check box: "back" when checked, else "front", the copy.
void set_back_view(const ModelSavePhoneLab& lab, bool back);
/// A control moved (locale, app, corrupt primary): the group follows the director.
void change_model_save_phone_input(const ModelSavePhoneLab& lab);

}  // namespace quor::editor
