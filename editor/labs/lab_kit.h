// The lab tab kit: what every lab sub-tab of the game manager shares, as data and plain functions. A lab tab is
// declared as its tables (texts in both languages, presets, payload keys) and reaches the studio only through
// the narrow parts below: its director and workspace group, the live-game link and the stage target. Nothing
// here draws; a lab page built on it (editor/lab_tabs/lab_page.h) is drawn by the studio's page drawer.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "editor/texts/ui_texts.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/common/config_and_shown.h"
#include "jov/rules/common/field_table.h"

namespace quor {
class Scene;
}

namespace quor::editor::lab {

/// printf-style text of at most 511 bytes, for the tabs' labels and status lines.
template <typename... Values>
std::string format_text(const char* format, Values... values) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// --- texts -----------------------------------------------------------------------------------------------

/// `needle` in `text`, ASCII letters compared without case, byte by byte (an empty needle is found); the tables'
/// search fields filter with it.
bool contains_ascii_folded(std::string_view text, std::string_view needle);

/// One text of a tab in both languages; a text given once (empty `tr`) is the same in both.
struct LabText {
    std::string_view en;
    std::string_view tr;
};

/// The text in the studio language.
constexpr std::string_view pick(const LabText& text, Language lang) {
    return is_turkish(lang) && !text.tr.empty() ? text.tr : text.en;
}

/// One choice of a combo bound to a text field: the id stored in the field and its label in both languages.
struct LabOption {
    std::string_view id;
    LabText label;
};

/// What a combo over `options` shows for the bound text: the label of the option whose id equals it exactly,
/// else the text itself.
std::string_view option_label(std::span<const LabOption> options, std::string_view bound, Language lang);

// --- clock -----------------------------------------------------------------------------------------------

/// Local wall-clock time of the current second.
struct ClockTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// Where time stamps come from.
using LabClock = std::function<ClockTime()>;

/// The local wall clock (seconds resolution).
ClockTime local_clock_time();
/// The clock behind every lab time stamp; the local wall clock unless a test replaced it.
LabClock& lab_clock();
/// "HH:MM:SS", each part two digits with a leading zero.
std::string hms_text(ClockTime time);
/// `hms_text` of the lab clock now.
std::string now_hms();

/// Replaces the lab clock for its lifetime (tests fix the time with it).
class ScopedLabClock {
public:
    explicit ScopedLabClock(LabClock clock);
    ~ScopedLabClock();
    ScopedLabClock(const ScopedLabClock&) = delete;
    ScopedLabClock& operator=(const ScopedLabClock&) = delete;

private:
    LabClock saved_;
};

// --- status stamps -------------------------------------------------------------------------------------

/// Where the time stamp goes in a status message.
enum class StampPlace : std::uint8_t {
    Front,       ///< "[HH:MM:SS] message"
    End,         ///< "message (HH:MM:SS)"
    AfterWords,  ///< "message [HH:MM:SS]" (the caller adds its own ending after it)
};

/// RGBA, 0..1.
struct LabColour {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    friend bool operator==(const LabColour&, const LabColour&) = default;
};

inline constexpr LabColour kSummaryColour{0.35f, 0.95f, 0.62f, 1.0f};
inline constexpr LabColour kStatusOkColour{0.35f, 0.95f, 0.62f, 1.0f};
inline constexpr LabColour kStatusFailColour{1.00f, 0.45f, 0.45f, 1.0f};
inline constexpr LabColour kFirstHeadingColour{0.38f, 0.92f, 0.68f, 1.0f};
inline constexpr LabColour kSecondHeadingColour{0.98f, 0.78f, 0.34f, 1.0f};
/// The self-drawn tabs' cyan section heading, the button colour of the chosen one of a row of choices and
/// the colour of their push-to-the-game button.
inline constexpr LabColour kCyanHeadingColour{0.28f, 0.92f, 1.00f, 1.0f};
inline constexpr LabColour kChosenButtonColour{0.14f, 0.52f, 0.72f, 1.0f};
inline constexpr LabColour kPushButtonColour{0.10f, 0.58f, 0.36f, 1.0f};
/// Header colour of the column-layout tabs of sub-tabs 28 to 45.
inline constexpr LabColour kColumnHeaderColour{0.30f, 0.88f, 1.00f, 1.0f};

// --- status ----------------------------------------------------------------------------------------------

/// A status: an ok flag and the last message, empty until the first report. A tab keeps one of its own for the
/// life of the process, or writes the studio's shared one.
struct LabStatus {
    bool ok = true;
    std::string text;
    /// The same message in English and in Turkish when its writer gave both (else empty): while `text` is one of
    /// them, the status is shown in the studio's language, so that a language switch does not leave it in the other.
    std::string text_en{};
    std::string text_tr{};
    /// The choreography the message tells of while it plays (the studio's count of launches when it was launched),
    /// none for a message of no choreography: the studio's status line that tells of one ends when it does.
    std::optional<std::uint64_t> choreography_launch{};
};

/// The status text in the language: the writer's version in it while `text` is still one of the two, else `text`.
std::string_view status_text_in(const LabStatus& status, Language lang);

/// The message with the time stamp at its place.
std::string stamped(StampPlace place, std::string_view message, std::string_view hms);
/// Stores the flag, then the message stamped with the lab clock's time, replacing the previous one.
void set_status(LabStatus& status, StampPlace place, bool ok, std::string_view message);
/// `set_status` with the message in both languages, each stamped with the same time; `text` is the one in `lang`.
void set_status_in_both(LabStatus& status, StampPlace place, bool ok, std::string_view en, std::string_view tr,
                        Language lang);
/// A status of the flag and the message stamped with the lab clock's time.
LabStatus stamped_status(StampPlace place, bool ok, std::string_view message);

/// A message put together the same way in either language: its words picked in the language given, what has no
/// version of its own in either (a name, a number, a route) the same in both.
using LabMessage = std::function<std::string(Language)>;

/// `set_status_in_both` of the text in both languages followed by the same suffix in both (a name, a number, a route).
void set_status_in_both(LabStatus& status, StampPlace place, bool ok, const LabText& text, std::string_view suffix,
                        Language lang);
/// `set_status_in_both` of the message put together in each language (both read the lab clock at the same second).
void set_status_in_both(LabStatus& status, StampPlace place, bool ok, const LabMessage& message, Language lang);
/// `set_status_in_both` of a message with no version of its own in either language (a name, a number, a route).
void set_status_same_in_both(LabStatus& status, StampPlace place, bool ok, std::string_view message);
/// A status of the message put together in each language, as it is (for writers that place their own time stamp; both
/// read the lab clock at the same second): `text` is the one in `lang`.
LabStatus status_in_both(bool ok, const LabMessage& message, Language lang);
/// `status_in_both` with each message stamped at `place` with the same time of the lab clock.
LabStatus stamped_status_in_both(StampPlace place, bool ok, const LabMessage& message, Language lang);
/// `stamped_status_in_both` of the text in both languages followed by the same suffix in both.
LabStatus stamped_status_in_both(StampPlace place, bool ok, const LabText& text, std::string_view suffix,
                                 Language lang);

/// One drawn status line.
struct StatusLine {
    std::string text;
    LabColour colour;
    friend bool operator==(const StatusLine&, const StatusLine&) = default;
};


// --- payloads --------------------------------------------------------------------------------------------

/// A nested object of a payload, as its compact JSON text (a nested row's object, as the group writes it).
struct PayloadObject {
    std::string json;
};

/// A payload value: a text, an integer, a number, a flag or a nested object.
using PayloadValue = std::variant<std::string, std::int64_t, double, bool, PayloadObject>;

struct PayloadEntry {
    std::string_view key;
    PayloadValue value;
};

/// The compact JSON object of the entries: no spaces or line breaks, keys in ascending byte order whatever
/// order they come in, non-ASCII text written as UTF-8 (invalid bytes replaced), numbers as JSON numbers (an
/// infinity or NaN as 0, never as null).
std::string build_payload(std::span<const PayloadEntry> entries);

/// The value when it is a number, else the fallback when that is one, else 0.
double finite_or(double value, double fallback);

// --- controls as data -----------------------------------------------------------------------------------

/// Why the workspace does not give a control's value back on a pull; the page says so in the control's tooltip.
enum class NotReadBack : std::uint8_t {
    NotTaken,  ///< the group keeps the value, and the pull does not take it back
    Computed,  ///< the group keeps only what the director computes from the value, not the value
};

/// One slider of a tab bound to an input of its director: a 32-bit integer, or a double edited through a 32-bit
/// float copy and written back only when the slider moved; `not_read_back` when the pull does not give it back.
template <class Inputs>
struct LabSlider {
    LabText label;
    std::variant<std::int32_t Inputs::*, double Inputs::*> field;
    float lo = 0.0f;
    float hi = 1.0f;
    const char* format = "%.2f";
    std::optional<NotReadBack> not_read_back{};
};

/// A text made safe inside a single-quoted script string, byte by byte: a backslash before each double quote,
/// single quote and backslash, line feed and carriage return as backslash-n and backslash-r, every other byte
/// (UTF-8 sequences included) unchanged.
std::string escape_single_quoted(std::string_view text);
/// The page script that runs a studio command with its JSON payload:
/// "window.QuorJOV && window.QuorJOV.studioControl && window.QuorJOV.studioControl.execute('<command>',
/// JSON.parse('<escaped payload>'));". Only the lab's own command names go in unescaped.
std::string studio_control_script(std::string_view command, std::string_view payload);
/// One page script that runs two studio commands or neither: both calls in one parenthesised comma expression
/// behind the same guards, with no trailing semicolon.
std::string studio_control_script(std::string_view first, std::string_view first_payload, std::string_view second,
                                  std::string_view second_payload);

// --- the studio parts a tab acts on ---------------------------------------------------------------------------

/// What becomes of the commands sent to the web game now: whether the live-game server runs, whether a game has
/// connected to it, and how many commands wait for a game to fetch them.
struct LiveDelivery {
    bool server_running = false;
    bool game_connected = false;
    std::size_t waiting = 0;
    /// The id of the newest command queued (0 before the first): a status written before it speaks of none of the
    /// commands queued since.
    std::uint64_t newest = 0;
};

/// The line beside a status that tells what became of the commands sent: none while a game is connected or nothing
/// waits; else "<n> queued for the game, no game connected" (or ", live game server stopped"), in the language.
std::optional<std::string> delivery_note(const LiveDelivery& delivery, Language lang);

/// The live-game link: the workspace save and the running web game.
struct LabLiveLink {
    /// Saves the whole workspace (with its own toast); true when it was written.
    std::function<bool()> push_workspace;
    /// Queues a command with its payload for the web game (nothing happens while the server is stopped).
    std::function<void(std::string_view command, std::string payload)> queue_command;
    /// Queues like `queue_command` and answers whether the queue took the command (a server never started, an
    /// empty command or an oversized payload is refused). Used instead of `queue_command` when set.
    std::function<bool(std::string_view command, std::string payload)> offer_command;
    /// Shows a route of the web game in the embedded view.
    std::function<void(std::string_view route)> navigate;
    /// Runs a script in the embedded page only while the live game is shown there; whether it ran.
    std::function<bool(std::string_view script)> run_page_script;
    /// What becomes of the commands queued now (none: not known, nothing is said about them).
    std::function<LiveDelivery()> delivery;
};

/// The scene a stage button builds into.
struct LabStageTarget {
    std::uint8_t current_template = 0;
    /// Loads a template (with the renderer, when there is one).
    std::function<void(ProjectTemplate)> load_template;
    /// The viewport's live-view mode; the stage turns it off so that the 3D scene shows.
    bool* live_view = nullptr;
    /// The scene, read after any template load.
    std::function<Scene&()> scene;
    /// Whether the studio holds unsaved work a template load would throw away (none: never).
    std::function<bool()> unsaved_work;
    /// Hands a template load to the studio's unsaved-changes guard, which asks first.
    std::function<void(ProjectTemplate)> ask_to_load;
    /// Runs a change to the scene through the studio's one door: one undo step back to the scene before it when it
    /// changed anything, and the scene unsaved (none: the change runs alone). A change inside another one (a press
    /// of a page, which passes the door whole) is part of that one.
    std::function<void(const std::function<void()>&)> change;
};

/// What a stage reports when unsaved work held its template load back (the guard asks instead).
inline constexpr LabText kStageHeld{"Save or discard scene changes first", "Önce sahnedeki değişiklikleri kaydedin ya da atın"};

/// Loads the template for a stage: at once, or, while the studio holds unsaved work, by handing it to the guard;
/// false then (the caller stages nothing and says so with `kStageHeld`).
bool load_for_stage(LabStageTarget& target, ProjectTemplate tpl);
/// `load_for_stage` as one change of the scene (a press that changes the loaded scene next joins it to the same step).
bool load_as_stage_step(LabStageTarget& target, ProjectTemplate tpl);
/// Runs `change` through the target's door (alone without one).
void change_staged_scene(LabStageTarget& target, const std::function<void()>& change);

/// Whether an operation that loads `tpl` itself unless exactly that template is loaded may go ahead: yes when it is
/// loaded or the studio holds no unsaved work; else the target hands the load to the unsaved-changes guard, which
/// asks first, and the answer is no.
bool template_load_cleared(LabStageTarget& target, ProjectTemplate tpl);

/// True when staging must load the tab's template first: neither the football stadium nor the 5v5 cage
/// pitch is loaded.
bool stage_needs_template(std::uint8_t current_template);

/// The frame's stage step: the tab's template unless a football venue or that template is loaded (a loaded campus is
/// kept with what was built on it; `reload_when_loaded` loads it afresh all the same), the live view off, then the
/// tab's own staging on the scene; returns what that placed (copy and status are the caller's).
std::size_t stage_lab(LabStageTarget& target, ProjectTemplate tab_template,
                      const std::function<std::size_t(Scene&)>& stage, bool reload_when_loaded = false);
/// `stage_lab`, but none when unsaved work held the template load back: nothing staged, the live view left.
/// A stage that runs is one change of the scene (any template load included): one undo step back to the scene before
/// the press when it changed anything, and the scene unsaved.
std::optional<std::size_t> try_stage_lab(LabStageTarget& target, ProjectTemplate tab_template,
                                         const std::function<std::size_t(Scene&)>& stage,
                                         bool reload_when_loaded = false);
/// `try_stage_lab` for a tab whose venue is exact: the template is loaded (through the guard, as there) unless exactly
/// it is loaded, whichever football venue that is; then the same undoable stage.
std::optional<std::size_t> try_stage_on_template(LabStageTarget& target, ProjectTemplate tpl,
                                                 const std::function<std::size_t(Scene&)>& stage);
/// The stage of a tab that builds into whatever scene is loaded (it loads no template): the live view left alone,
/// the staging on the scene as one change of it. What the staging placed, or none without a scene.
std::optional<std::size_t> stage_on_loaded_scene(LabStageTarget& target, const std::function<std::size_t(Scene&)>& stage);
/// `try_stage_lab` for a tab that reports into a status of its own: when unsaved work held the template load back,
/// the status says so (`kStageHeld` stamped at `place`, the ok flag clear) and none comes back.
std::optional<std::size_t> stage_or_hold(LabStageTarget& target, ProjectTemplate tab_template,
                                         const std::function<std::size_t(Scene&)>& stage, LabStatus& status,
                                         StampPlace place, Language lang, bool reload_when_loaded = false);
/// The tab's staging built again on the scene already loaded, and only while that is a football venue (the
/// stadium or the 5v5 cage pitch): never loads a template and leaves the live view alone, so that the scene can
/// follow a tab's controls live. What the staging placed, or none when it did not run. A restage is a change of
/// the scene through the door (a dragged control's restages are its one gesture).
std::optional<std::size_t> restage_on_venue(LabStageTarget& target, const std::function<std::size_t(Scene&)>& stage);

/// What a sync did: whether the workspace was written and whether the queue took the command.
struct LabSendOutcome {
    bool saved = false;
    bool queued = false;
};

/// The frame's sync step in its order: copy into the group, save the workspace, build the payload from the
/// group, queue the command whatever the save did. The queue's answer comes from `offer_command` when the link
/// has one; a link with only `queue_command` counts the command as taken.
LabSendOutcome send_lab(const LabLiveLink& link, std::string_view command, const std::function<void()>& copy,
                        const std::function<std::string()>& payload);

/// The sync button of the column and collapsing layouts.
inline constexpr LabText kSyncLabel{"Sync DUDUDER_IZIVOVEZO_V1", "DUDUDER_IZIVOVEZO_V1 Eşitle"};
/// The frame's report of a failed workspace save.
inline constexpr LabText kSyncFailed{"Failed to save workspace", "Workspace diske yazılamadı"};
/// The self-drawn tabs' report of a failed workspace save.
inline constexpr LabText kWorkspaceSaveFailed{"✗ Workspace save failed", "✗ Çalışma alanı yazılamadı"};
/// Added to a sync report when the live-game queue refused the command.
inline constexpr LabText kNotQueued{" \xC2\xB7 command not queued", " \xC2\xB7 komut kuyruğa alınmadı"};

/// The status of a sync in the column and collapsing layouts: the tab's synced text, or the failure text (the
/// frame's unless the tab has its own) when the save failed, with the not-queued note when the queue refused the
/// command; ok only when both worked.
LabStatus sync_report(const LabSendOutcome& outcome, const LabText& synced, Language lang,
                      const LabText& failed = kSyncFailed);

/// Queues one command on the link without a save: through `offer_command` when the link has one (its answer),
/// else `queue_command` (taken); false for a link with neither.
bool queue_lab_command(const LabLiveLink& link, std::string_view command, std::string payload);

/// `send_lab` for the tabs that report only the save. Returns whether the save succeeded.
bool sync_lab(const LabLiveLink& link, std::string_view command, const std::function<void()>& copy,
              const std::function<std::string()>& payload);

/// The index of the first item equal to `value`, else `fallback`: what a combo over fixed texts shows for a
/// value that may lie outside them (the value itself stays until an item is picked).
std::size_t shown_item(std::string_view value, std::span<const std::string_view> items, std::size_t fallback);

/// A combo of a table-layout tab over fixed texts, bound to a text of its director: its label, its items and the
/// item shown for a value outside them.
template <class Director>
struct TextCombo {
    std::string_view label;
    std::string& (*value)(Director&);
    std::span<const std::string_view> items;
    std::size_t fallback;
};

/// A table-layout message: the opening (its first character is the mark: "✓", "i" or "!"), the time stamp in
/// brackets, then the details; the ok flag is false only for the "!" mark.
/// The message has one version, kept as the same in both languages.
void set_table_status(LabStatus& status, std::string_view opening, std::string_view details);
/// A table-layout send message: "✓" and the words when the save worked and the queue took the command, else "!"
/// and the words, the time stamp, then " · workspace yazilamadi" and/or " · komut kuyruga alinmadi".
void set_table_send_status(LabStatus& status, std::string_view words, const LabSendOutcome& outcome);
/// The table layout's common reports: "✓ Profil uygulandi [time] -> <id>", "✓ 3B WebGPU sahnesi kuruldu [time] ->
/// <tag> (<count> nesne)" and "✓ Canli rota acildi [time] -> <route>".
void set_table_preset_status(LabStatus& status, std::string_view id);
void set_table_stage_status(LabStatus& status, std::string_view tag, std::size_t placed);
void set_table_route_status(LabStatus& status, std::string_view route);
/// The row of the id among a director's preset ids (equal exactly), if any: the preset button drawn highlighted.
template <class Ids>
std::optional<std::size_t> preset_index(const Ids& ids, std::string_view id) {
    std::size_t row = 0;
    for (const auto& candidate : ids) {
        if (std::string_view(candidate) == id) return row;
        ++row;
    }
    return std::nullopt;
}

/// The frame's open step: copy, build the route from the group, navigate. Returns the route.
std::string open_lab_route(const LabLiveLink& link, const std::function<void()>& copy,
                           const std::function<std::string()>& route);

/// A self-drawn tab's push: copy, save, queue the command whatever the save did. Ok when saved, with the tab's
/// pushed text, the workspace revision after the save and the time: "<pushed><rev> · HH:MM:SS)"; else the tab's
/// failure text alone.
LabStatus self_drawn_push(const LabLiveLink& link, std::string_view command, const std::function<void()>& copy,
                                const std::function<std::string()>& payload, const std::function<std::uint32_t()>& revision,
                                const LabText& pushed, const LabText& failed, Language lang);
/// A self-drawn tab's screen button, after the tab stored the screen in its group: save (its result unused),
/// queue the command with {"targetScreen": screen}, show the group's route; always ok: "<opened><route> (HH:MM:SS)".
LabStatus open_self_drawn_screen(const LabLiveLink& link, std::string_view command, std::string_view screen,
                                       const std::function<std::string()>& route, const LabText& opened, Language lang);

// --- the column tabs whose director takes a preset by id -------------------------------------------------------

/// What such a tab's buttons report, in both languages.
struct ColumnReports {
    LabText preset_applied{};  ///< followed by the preset id (none for a tab whose presets report themselves)
    LabText staged{};          ///< followed by the count and `staged_suffix`
    LabText synced{};
    LabText sync_failed = kSyncFailed;
    LabText opened{};  ///< followed by the route
    std::string_view staged_suffix = " objs)";  ///< after the count, in both languages
};

/// Such a tab's steps over its director and workspace group, bound once by the tab.
struct ColumnLabSteps {
    std::function<void(std::string_view id)> apply_preset;
    /// Evaluates the director's summaries afresh and copies them into the group.
    std::function<void()> copy;
    /// Builds the director's preview into the scene; what it placed.
    std::function<std::size_t(Scene&)> stage;
    std::function<std::string()> payload;
    std::function<std::string()> route;
    std::string_view command;
    const ColumnReports* reports = nullptr;
    std::span<const std::string_view> presets;  ///< the preset buttons' ids, in their order
    /// What the stage loads when neither football venue is loaded.
    ProjectTemplate stage_template = ProjectTemplate::FootballStadium;
    /// The stage template is loaded afresh even when it is the one loaded (the scene is rebuilt before staging).
    bool reload_stage_template = false;
};

/// Preset button of the row: the director takes the preset, the group follows, the id is reported. A row past
/// the buttons does nothing.
void press_column_preset(const ColumnLabSteps& steps, LabStatus& status, std::size_t row, Language lang);
/// Stage button: the tab's stage template unless a football venue is loaded, the preview, the copy; the count is
/// reported (or, when unsaved work held the load back, `kStageHeld` with the ok flag clear and nothing staged).
std::size_t stage_column_lab(const ColumnLabSteps& steps, LabStatus& status, LabStageTarget& target, Language lang);
/// Sync button: copy, save, queue the command whatever the save did; the save (and, unless the tab leaves it off, a
/// refused command) is reported. What the save and the queue did.
LabSendOutcome send_column_lab(const ColumnLabSteps& steps, LabStatus& status, const LabLiveLink& link, Language lang);
/// `send_column_lab`; whether it saved.
bool sync_column_lab(const ColumnLabSteps& steps, LabStatus& status, const LabLiveLink& link, Language lang);
/// Open button: copy, show the group's route; the route is reported and returned.
std::string open_column_lab(const ColumnLabSteps& steps, LabStatus& status, const LabLiveLink& link, Language lang);

// --- the labs whose workspace group record is their director's config ------------------------------------

/// The copy step of such a lab: the record takes the director's config whole (no field list); the config's
/// rows hold or normalise what the group keeps when it is written.
template <class Director>
void copy_config(const Director& director, typename Director::ConfigType& record) {
    record = director.config;
}

/// The copy step of a lab whose group record holds its config and the values it shows (jov::ConfigAndShown): the
/// record takes the director's config whole and the values its director shows now (`shown()`).
template <class Director>
void copy_config(const Director& director,
                 jov::ConfigAndShown<typename Director::ConfigType, typename Director::ShownType>& record) {
    record.config = director.config;
    record.shown = director.shown();
}

/// A value as its group writes it, as a payload value (an unsigned number as an integer).
PayloadValue payload_value(const jov::GroupValue& value);
/// The object `fill` writes into an empty JSON object, as a payload value.
PayloadValue payload_object(const std::function<void(nlohmann::json& object)>& fill);

/// The row's value in a payload: as its group writes it, a nested row as the object of its own payload rows.
template <class Record>
PayloadValue row_payload_value(const jov::Field<Record>& row, const Record& record) {
    if (row.nested.write)
        return payload_object([&](nlohmann::json& object) { row.nested.write(record, object, true); });
    return payload_value(jov::group_value(row, record));
}

/// The entries of the rows marked for the payload (`in_payload`), under their group keys, each as the group writes
/// it (for a payload that carries more beside them).
template <class Table, class Record>
std::vector<PayloadEntry> rows_payload_entries(const Table& rows, const Record& record) {
    std::vector<PayloadEntry> entries;
    for (const jov::Field<Record>& row : rows)
        if (row.group.payload) entries.push_back({row.group.key, row_payload_value(row, record)});
    return entries;
}

/// The payload of the rows marked for it (`in_payload`), under their group keys, each as the group writes it.
template <class Table, class Record>
std::string rows_payload(const Table& rows, const Record& record) {
    return build_payload(rows_payload_entries(rows, record));
}

/// The payload of the group rows under the listed keys, marked for the lab's payload or not (a smaller command's
/// payload over the same group), each as the group writes it; a listed key no row holds is left out.
template <class Table, class Record>
std::string keyed_rows_payload(const Table& rows, const Record& record, std::span<const std::string_view> keys) {
    std::vector<PayloadEntry> entries;
    for (const jov::Field<Record>& row : rows)
        if (jov::is_group_row(row))
            for (const std::string_view key : keys)
                if (row.group.key == key) entries.push_back({row.group.key, row_payload_value(row, record)});
    return build_payload(entries);
}

/// The payload of a config's marked rows and of the marked rows of what its lab shows beside it (one group, one
/// payload), each as the group writes it.
template <class ConfigTable, class C, class ShownTable, class S>
std::string rows_payload(const ConfigTable& config_rows, const C& config, const ShownTable& shown_rows, const S& shown) {
    std::vector<PayloadEntry> entries;
    for (const jov::Field<C>& row : config_rows)
        if (row.group.payload) entries.push_back({row.group.key, row_payload_value(row, config)});
    for (const jov::Field<S>& row : shown_rows)
        if (row.group.payload) entries.push_back({row.group.key, row_payload_value(row, shown)});
    return build_payload(entries);
}
/// The same over a record that holds a config and its shown values.
template <class ConfigTable, class ShownTable, class C, class S>
std::string rows_payload(const ConfigTable& config_rows, const ShownTable& shown_rows,
                         const jov::ConfigAndShown<C, S>& record) {
    return rows_payload(config_rows, record.config, shown_rows, record.shown);
}

}  // namespace quor::editor::lab
