#include "editor/lab_tabs/cockpit_tabs.h"

#include <string>

#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/editor_state.h"
#include "imgui.h"

namespace quor::editor {
namespace {

constexpr CoreTab kCoreTabs[] = {
    {{"Live Director & Modes", "Canlı Yönetici & Modlar"}, nullptr},
    {{"Graphics, Turf PBR & Rig", "Grafik, Saha PBR & Rig"}, nullptr},
    {{"Gameplay, Dribbling & Tactics V3", "Oynanış, Top Sürme & Taktik V3"}, nullptr},
    {{"Build, Tests & Health", "Derleme, Test & Sağlık"}, nullptr},
};

}  // namespace

std::span<const CoreTab> cockpit_core_tabs() { return kCoreTabs; }

void draw_jov_manager_core_tabs(LabTabContext& ctx) {
    const bool tr = is_turkish(ctx.state.language);
    for (const CoreTab& tab : kCoreTabs) {
        if (tab.draw == nullptr) continue;
        const std::string label(lab::pick(tab.label, tr));
        const bool open = ImGui::BeginTabItem(label.c_str());
        lab::ui::note_item();
        if (!open) continue;
        tab.draw(ctx);
        ImGui::EndTabItem();
    }
}

}  // namespace quor::editor
