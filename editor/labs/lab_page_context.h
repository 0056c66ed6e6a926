// What a lab's page is built with: the interface language, the live-game link, the target a stage builds into, the
// studio's shared status line and its toast, and the studio's parts a page may read and change. The studio builds
// one for each frame of the game manager (editor/operations/studio_lab_context.h); a test builds one from the parts it
// needs. A page's actions run before the frame that built it ends, so they may keep the context by reference.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "editor/features/football_stage.h"
#include "editor/labs/lab_kit.h"
#include "editor/texts/ui_texts.h"

namespace quor::jov {
struct ClubSquad;
class JovProjectWorkspace;
}

namespace quor::editor {

struct FootballFeatures;
struct ProjectSession;
struct RendererLink;
struct SharedDirectors;
struct StudioDocument;
struct StudioGameplay;
struct StudioPlugins;
struct StudioServices;
struct ViewportView;

struct LabPageContext {
    /// Binds the football features and, from them, the workspace, its push counter and the shared directors
    /// (lab_page_context.cpp), so that a page reaches its group and the directors it reads without the features'
    /// header.
    explicit LabPageContext(FootballFeatures& football);

    /// The football features: the workspace document and its groups, the catalogues, the demo match, the live
    /// link's state and the shared directors (`features.shared`).
    FootballFeatures& features;
    /// The workspace document's groups as the studio edits them (`features.jov_workspace`): the way a page, and the
    /// lab parts it builds, reach a group.
    jov::JovProjectWorkspace& workspace;
    /// The workspace push counter (`features.workspace_revision`).
    std::uint32_t& workspace_revision;
    /// The shared directors (`features.shared`), each reached through editor/features/shared_director_access.h.
    SharedDirectors& shared;
    Language language = Language::Turkish;
    /// The workspace save, the live game's command queue, the embedded view's navigation and page scripts.
    lab::LabLiveLink link;
    /// The scene a stage builds into, template loads through the unsaved-changes guard, undo and the unsaved mark.
    lab::LabStageTarget stage;
    /// The studio's shared status line as it stood when the page was built, and what writes it (the labs without a
    /// status line of their own report there).
    lab::LabStatus studio_status;
    std::function<void(const lab::LabStatus&)> set_studio_status;
    /// Shows a toast; none shows nothing.
    std::function<void(std::string)> toast;
    /// Shows a toast given in English and in Turkish, in the studio's language while it shows; none: `toast` shows
    /// the status's text.
    std::function<void(std::string en, std::string tr)> toast_in_both;
    /// Prepares, saves and opens the venue preset's live match in the embedded view, as the cockpit's launch button
    /// does (reported on the studio's status line); none does nothing.
    std::function<void()> launch_venue_live;
    // The studio's other parts, for the labs that read them; null where a test builds without them.
    StudioDocument* document = nullptr;
    StudioServices* services = nullptr;
    ViewportView* viewport = nullptr;
    ProjectSession* session = nullptr;
    StudioPlugins* plugins = nullptr;
    const RendererLink* renderer = nullptr;
    /// The football operations' parts over the studio (the features, document, services, viewport, live view and the
    /// studio's whole template load); none where a test builds without them.
    std::optional<FootballStage> football;
    /// The studio's club match-up (editor/club_matchup.h): the two squads become the lab's sides and the
    /// football scene is dressed for them; none does nothing.
    std::function<void(const jov::ClubSquad& home, const jov::ClubSquad& away)> club_matchup;
    /// The play-mode gameplay modules (the snapshot packer of the loopback test among them).
    StudioGameplay* gameplay = nullptr;

    /// Writes the shared status line (through `set_studio_status`) and keeps the copy in step.
    void report(const lab::LabStatus& status) {
        studio_status = status;
        if (set_studio_status) set_studio_status(status);
    }
    /// Hands `act` the shared status line as it stands, then writes back what it left there (for the rules that
    /// report into a status of their caller's).
    template <class Act>
    void report_through(Act&& act) {
        lab::LabStatus status = studio_status;
        act(status);
        report(status);
    }
    /// The status text as a toast: in both languages while the status holds both (`toast_in_both`), else its text.
    void toast_status(const lab::LabStatus& status) const {
        const bool both = !status.text_en.empty() && !status.text_tr.empty() &&
                          (status.text == status.text_en || status.text == status.text_tr);
        if (toast_in_both && both)
            toast_in_both(status.text_en, status.text_tr);
        else if (toast)
            toast(status.text);
    }
    /// `report`, then the status text as a toast (in both languages when the status has them).
    void report_and_toast(const lab::LabStatus& status) {
        report(status);
        toast_status(status);
    }
};

}  // namespace quor::editor
