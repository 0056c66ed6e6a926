/*
 * Shows the SDL dialog that matches a kind and carries the chosen path back to the shell. Opening
 * does not wait: the answer comes later in an SDL callback, possibly on another thread, which
 * touches nothing but the mailbox it was handed. The filters and that mailbox must therefore stay
 * alive until the answer arrives.
 */
#include "editor/app/studio_dialogs.h"

#include <SDL3/SDL.h>

#include <array>
#include <string>

#include "editor/editor_state.h"
#include "editor/shell/studio_shell.h"

namespace quor::editor {
namespace {

/// The filters of each kind in SDL's form; static so they outlive every dialog.
const std::vector<SDL_DialogFileFilter>& sdl_filters(PendingDialogKind kind) {
    // The SDL entries hold bare pointers into texts, which is static for that reason, and are made
    // only once a kind's strings are all in place. Name and pattern alternate: two filters give
    // four strings, paired at i = 0 and i = 2.
    static const auto build = [](PendingDialogKind k) {
        static std::array<std::vector<std::string>, 4> texts;
        auto& t = texts[static_cast<std::size_t>(k)];
        std::vector<SDL_DialogFileFilter> out;
        const auto filters = dialog_filters(k);
        t.reserve(filters.size() * 2);
        for (const auto& f : filters) {
            t.emplace_back(f.name);
            t.emplace_back(f.pattern);
        }
        for (std::size_t i = 0; i + 1 < t.size(); i += 2) out.push_back({t[i].c_str(), t[i + 1].c_str()});
        return out;
    };
    // Indexed by the kind's numeric value, so the order here must follow the enum.
    static const std::array<std::vector<SDL_DialogFileFilter>, 4> all = {
        build(PendingDialogKind::ProjectFolder), build(PendingDialogKind::SceneFile),
        build(PendingDialogKind::SaveSceneAs), build(PendingDialogKind::ImportAsset)};
    return all[static_cast<std::size_t>(kind)];
}

// The one userdata pointer already carries the mailbox, so the kind is fixed at compile time, with
// one function per kind.
template <PendingDialogKind Kind>
void SDLCALL on_dialog_done(void* userdata, const char* const* file_list, int) {
    deliver_dialog_answer(static_cast<DialogMailbox*>(userdata), Kind, file_list);
}

}  // namespace

void deliver_dialog_answer(DialogMailbox* mailbox, PendingDialogKind kind, const char* const* file_list) {
    // SDL passes a null list on failure and a list that starts with null on cancel, so these tests
    // must keep their order.
    if (mailbox == nullptr || file_list == nullptr || file_list[0] == nullptr || file_list[0][0] == '\0') return;
    mailbox->enqueue(std::filesystem::path(file_list[0]), kind);
}

void open_native_dialog(SDL_Window* window, const EditorState& state, StudioShell& shell, PendingDialogKind kind) {
    // The save dialog starts with a whole file name, so it never proposes the folder's own name.
    const std::string location = (kind == PendingDialogKind::SaveSceneAs ? save_dialog_proposal(state)
                                                                         : dialog_default_location(state, kind))
                                     .string();
    // Null leaves the start folder to the system.
    const char* where = location.empty() ? nullptr : location.c_str();
    const auto& filters = sdl_filters(kind);
    const int count = static_cast<int>(filters.size());
    void* box = &shell.dialogs;
    switch (kind) {
        case PendingDialogKind::ProjectFolder:
            SDL_ShowOpenFolderDialog(on_dialog_done<PendingDialogKind::ProjectFolder>, box, window, where, false);
            break;
        case PendingDialogKind::SceneFile:
            SDL_ShowOpenFileDialog(on_dialog_done<PendingDialogKind::SceneFile>, box, window, filters.data(), count,
                                   where, false);
            break;
        case PendingDialogKind::SaveSceneAs:
            SDL_ShowSaveFileDialog(on_dialog_done<PendingDialogKind::SaveSceneAs>, box, window, filters.data(), count,
                                   where);
            break;
        case PendingDialogKind::ImportAsset:
            SDL_ShowOpenFileDialog(on_dialog_done<PendingDialogKind::ImportAsset>, box, window, filters.data(), count,
                                   nullptr, false);
            break;
    }
}

}  // namespace quor::editor
