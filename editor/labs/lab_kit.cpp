/*
 * Carries out the shared steps behind lab tab buttons and puts their results into status messages.
 * A stage press decides whether a template load is needed, hands that load to the unsaved-work
 * guard if necessary, and otherwise runs the load and the staging as one change through the
 * target's door. A send press copies the director into the workspace group, saves, builds the
 * payload from the group and queues the command, in that order. Status writers take their time
 * from one replaceable clock and usually keep an English and a Turkish version, so that a later
 * language switch can choose between them. Optional callbacks on the link and target are tested
 * before use, so a tab may leave many of them unset.
 */
#include "editor/labs/lab_kit.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <type_traits>
#include <utility>

namespace quor::editor::lab {

// Scans in order, so the first of two options with the same id wins. The returned view points into
// the option's label or into the storage behind `bound`, and is valid for as long as that storage
// is.
std::string_view option_label(std::span<const LabOption> options, std::string_view bound, Language lang) {
    for (const LabOption& option : options)
        if (option.id == bound) return pick(option.label, lang);
    return bound;
}

bool contains_ascii_folded(std::string_view text, std::string_view needle) {
    // Folds A to Z and nothing else. Bytes of multi-byte UTF-8 letters pass through unchanged, so
    // a Turkish letter matches in its own case but not in the other.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (needle.size() > text.size()) return false;
    // The bound is written as a sum because the sizes are unsigned and a subtraction could wrap.
    // Searching "Stadium" for "DIU" tries i = 0, 1 and 2, then matches at i = 3. An empty needle
    // matches at i = 0, even in an empty text.
    for (std::size_t i = 0; i + needle.size() <= text.size(); ++i) {
        std::size_t j = 0;
        while (j < needle.size() && lower(text[i + j]) == lower(needle[j])) ++j;
        if (j == needle.size()) return true;
    }
    return false;
}

ClockTime local_clock_time() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // `localtime_r` fills the caller's own struct, whereas `localtime` would share one static
    // buffer across the process.
    localtime_r(&now, &parts);
    return ClockTime{parts.tm_hour, parts.tm_min, parts.tm_sec};
}

LabClock& lab_clock() {
    // Built on the first call, so static initialisers elsewhere can use it as well. Callers get a
    // reference to the one instance, and that is how `ScopedLabClock` replaces it for every later
    // stamp.
    static LabClock clock = local_clock_time;
    return clock;
}

std::string hms_text(ClockTime time) {
    // "HH:MM:SS" takes 8 characters and the terminator; `snprintf` cuts anything that would run
    // past the 16 bytes.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", time.hours, time.minutes, time.seconds);
    return buf;
}

std::string now_hms() {
    const LabClock& clock = lab_clock();
    // An empty clock is a valid state here: the stamp then falls back to the local wall clock.
    return hms_text(clock ? clock() : local_clock_time());
}

// The exchange installs the new clock and keeps the previous one in a single step. Scopes may nest
// as long as they end in reverse order, since each puts back the clock it found.
ScopedLabClock::ScopedLabClock(LabClock clock) : saved_(std::exchange(lab_clock(), std::move(clock))) {}
ScopedLabClock::~ScopedLabClock() { lab_clock() = std::move(saved_); }

std::string stamped(StampPlace place, std::string_view message, std::string_view hms) {
    std::string out;
    // Each layout adds three characters around the message and the time, so the reserve of four
    // covers them all without a second allocation. "Saved" with an eight-character time gives 5 +
    // 8 + 3 = 16 characters, with 17 reserved.
    out.reserve(message.size() + hms.size() + 4);
    switch (place) {
        case StampPlace::Front:
            out.append("[").append(hms).append("] ").append(message);
            break;
        case StampPlace::End:
            out.append(message).append(" (").append(hms).append(")");
            break;
        case StampPlace::AfterWords:
            out.append(message).append(" [").append(hms).append("]");
            break;
    }
    return out;
}

void set_status(LabStatus& status, StampPlace place, bool ok, std::string_view message) {
    status.ok = ok;
    // The new text is complete before it is assigned, so `message` may be a view of the old
    // `status.text`.
    status.text = stamped(place, message, now_hms());
    // With both versions empty, `status_text_in` returns `text` in either language. The launch is
    // cleared too, so that the new message is not tied to a choreography the previous one told of.
    status.text_en.clear();
    status.text_tr.clear();
    status.choreography_launch.reset();
}

void set_status_in_both(LabStatus& status, StampPlace place, bool ok, std::string_view en, std::string_view tr,
                        Language lang) {
    // The clock is read once for both versions; two reads could straddle a second, and a language
    // switch would then change the time shown.
    const std::string hms = now_hms();
    status.ok = ok;
    status.text_en = stamped(place, en, hms);
    status.text_tr = stamped(place, tr, hms);
    status.text = is_turkish(lang) ? status.text_tr : status.text_en;
    status.choreography_launch.reset();
}

// The result is a view into the status, so it must not be kept past the next write to it.
std::string_view status_text_in(const LabStatus& status, Language lang) {
    if (status.text_en.empty() || status.text_tr.empty()) return status.text;
    // Catches a writer that assigned `text` directly and left the pair behind. If the pair is
    // "Saved" and "Kaydedildi" but `text` is now "Failed", the pair is stale and "Failed" is
    // shown.
    if (status.text != status.text_en && status.text != status.text_tr) return status.text;  // written over since
    return is_turkish(lang) ? status.text_tr : status.text_en;
}

LabStatus stamped_status(StampPlace place, bool ok, std::string_view message) {
    LabStatus status;
    set_status(status, place, ok, message);
    return status;
}

void set_status_in_both(LabStatus& status, StampPlace place, bool ok, const LabText& text, std::string_view suffix,
                        Language lang) {
    // `pick` falls back to English when there is no Turkish text, so the Turkish version is filled
    // in that case too. The joined strings are temporaries that live until the call returns, which
    // is long enough because the callee copies them into the status.
    set_status_in_both(status, place, ok, std::string(pick(text, Language::English)) + std::string(suffix),
                       std::string(pick(text, Language::Turkish)) + std::string(suffix), lang);
}

void set_status_in_both(LabStatus& status, StampPlace place, bool ok, const LabMessage& message, Language lang) {
    const ClockTime now = lab_clock()();
    // The time is read before the replacement clock goes in, and that clock then returns the same
    // value on every call. A message that calls `now_hms` itself therefore agrees with the stamp
    // added around it. The object needs its name: an unnamed temporary would restore the old clock
    // before the messages are built.
    const ScopedLabClock same_second([now] { return now; });
    set_status_in_both(status, place, ok, message(Language::English), message(Language::Turkish), lang);
}

void set_status_same_in_both(LabStatus& status, StampPlace place, bool ok, std::string_view message) {
    // The language passed here has no effect, since both versions are equal.
    set_status_in_both(status, place, ok, message, message, Language::English);
}

LabStatus status_in_both(bool ok, const LabMessage& message, Language lang) {
    const ClockTime now = lab_clock()();
    // Nothing is stamped in this function. The fixed clock serves the two message calls below,
    // which may each write the time into their own words.
    const ScopedLabClock same_second([now] { return now; });
    LabStatus status;
    status.ok = ok;
    status.text_en = message(Language::English);
    status.text_tr = message(Language::Turkish);
    status.text = is_turkish(lang) ? status.text_tr : status.text_en;
    return status;
}

LabStatus stamped_status_in_both(StampPlace place, bool ok, const LabMessage& message, Language lang) {
    LabStatus status;
    set_status_in_both(status, place, ok, message, lang);
    return status;
}

LabStatus stamped_status_in_both(StampPlace place, bool ok, const LabText& text, std::string_view suffix,
                                 Language lang) {
    LabStatus status;
    set_status_in_both(status, place, ok, text, suffix, lang);
    return status;
}

double finite_or(double value, double fallback) {
    // `isfinite` rejects NaN as well as both infinities, so a NaN value with an infinite fallback
    // ends as 0.0.
    if (std::isfinite(value)) return value;
    return std::isfinite(fallback) ? fallback : 0.0;
}

PayloadValue payload_value(const jov::GroupValue& value) {
    return std::visit(
        [](const auto& v) -> PayloadValue {
            // `v` is a const reference, so the type has to be decayed before the comparison can
            // match. The unsigned case needs its own branch because `PayloadValue` has no unsigned
            // alternative to take it.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::uint64_t>)
                return static_cast<std::int64_t>(v);  // written from a 32-bit field: always fits
            else
                return v;
        },
        value);
}

std::string escape_single_quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    // One pass over the input, so the backslashes added here are not escaped again. The text it's
    // becomes it\'s.
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\'': out += "\\'"; break;
            // Keeps JSON's own escapes intact through the script literal. A backslash followed by
            // n in the payload goes out with two backslashes, the script literal turns them back
            // into one, and `JSON.parse` then reads the line feed.
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::string studio_control_script(std::string_view command, std::string_view payload) {
    // The payload is read twice, first as a script string literal and then as JSON, which is why
    // it is escaped for the outer layer. The chained guards stop at the first missing object, so a
    // page without the control does nothing instead of raising an error.
    return "window.QuorJOV && window.QuorJOV.studioControl && window.QuorJOV.studioControl.execute('" +
           std::string(command) + "', JSON.parse('" + escape_single_quoted(payload) + "'));";
}

std::string studio_control_script(std::string_view first, std::string_view first_payload, std::string_view second,
                                  std::string_view second_payload) {
    const auto call = [](std::string_view command, std::string_view payload) {
        return "window.QuorJOV.studioControl.execute('" + std::string(command) + "', JSON.parse('" +
               escape_single_quoted(payload) + "'))";
    };
    // The parentheses are needed because a comma binds more loosely than &&; without them the
    // second call would run even when the guards fail. The calls run left to right, and the
    // expression's value is that of the second.
    return "window.QuorJOV && window.QuorJOV.studioControl && (" + call(first, first_payload) + "," +
           call(second, second_payload) + ")";
}

bool stage_needs_template(std::uint8_t current_template) {
    return current_template != static_cast<std::uint8_t>(ProjectTemplate::FootballStadium) &&
           current_template != static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
}

bool load_for_stage(LabStageTarget& target, ProjectTemplate tpl) {
    // Without an `unsaved_work` callback the studio counts as having nothing to lose. When there
    // is unsaved work the answer is false whether or not `ask_to_load` is set, so the caller must
    // not stage.
    if (target.unsaved_work && target.unsaved_work()) {
        if (target.ask_to_load) target.ask_to_load(tpl);
        return false;
    }
    if (target.load_template) target.load_template(tpl);
    return true;
}

// Callers here pass lambdas that write to their own locals and read them straight after this
// returns. A door set in `target.change` must therefore run the change before it returns, not
// store it for later.
void change_staged_scene(LabStageTarget& target, const std::function<void()>& change) {
    if (!change) return;
    if (target.change) target.change(change);
    else change();
}

bool load_as_stage_step(LabStageTarget& target, ProjectTemplate tpl) {
    // Stays false if the door does not run the change.
    bool loaded = false;
    change_staged_scene(target, [&] { loaded = load_for_stage(target, tpl); });
    return loaded;
}

bool template_load_cleared(LabStageTarget& target, ProjectTemplate tpl) {
    // Tested first, so an operation on the template already loaded goes ahead even with unsaved
    // work. Nothing is loaded here: a true answer leaves the load to the caller.
    if (target.current_template == static_cast<std::uint8_t>(tpl)) return true;
    if (!target.unsaved_work || !target.unsaved_work()) return true;
    if (target.ask_to_load) target.ask_to_load(tpl);
    return false;
}

std::optional<std::size_t> try_stage_lab(LabStageTarget& target, ProjectTemplate tab_template,
                                         const std::function<std::size_t(Scene&)>& stage,
                                         bool reload_when_loaded) {
    // Asking for a reload makes the tab's own template count as not loaded. With a campus tab on a
    // loaded campus, `load` is false by default and true with `reload_when_loaded`. On the stadium
    // or the cage pitch `load` is false in both cases, because `stage_needs_template` already says
    // no.
    const bool loaded = !reload_when_loaded && target.current_template == static_cast<std::uint8_t>(tab_template);
    const bool load = stage_needs_template(target.current_template) && !loaded;
    // Over unsaved work the load waits for the guard: nothing is staged.
    if (load && target.unsaved_work && target.unsaved_work()) {
        load_for_stage(target, tab_template);
        return std::nullopt;
    }
    std::optional<std::size_t> placed;
    change_staged_scene(target, [&] {
        // `load_for_stage` asks about unsaved work again. A refusal at this point leaves `placed`
        // empty, which the caller sees as a held stage.
        if (load && !load_for_stage(target, tab_template)) return;
        if (target.live_view != nullptr) *target.live_view = false;
        // The scene is fetched after the load, so the staging gets the one the load left. A
        // missing stage or scene gives 0, meaning the step ran and placed nothing; an empty result
        // is kept for a stage that did not run.
        placed = stage && target.scene ? stage(target.scene()) : 0;
    });
    return placed;
}

std::optional<std::size_t> try_stage_on_template(LabStageTarget& target, ProjectTemplate tpl,
                                                 const std::function<std::size_t(Scene&)>& stage) {
    // Compares with the one template wanted and makes no exception for football venues. With the
    // cage pitch loaded and the stadium asked for, this loads the stadium, whereas `try_stage_lab`
    // would build on the cage pitch.
    const bool load = target.current_template != static_cast<std::uint8_t>(tpl);
    if (load && target.unsaved_work && target.unsaved_work()) {
        load_for_stage(target, tpl);
        return std::nullopt;
    }
    std::optional<std::size_t> placed;
    change_staged_scene(target, [&] {
        if (load && !load_for_stage(target, tpl)) return;
        if (target.live_view != nullptr) *target.live_view = false;
        placed = stage && target.scene ? stage(target.scene()) : 0;
    });
    return placed;
}

std::optional<std::size_t> stage_on_loaded_scene(LabStageTarget& target, const std::function<std::size_t(Scene&)>& stage) {
    // Here a missing stage or scene gives none, unlike the 0 that `try_stage_lab` returns for it.
    if (!stage || !target.scene) return std::nullopt;
    std::size_t placed = 0;
    change_staged_scene(target, [&] { placed = stage(target.scene()); });
    return placed;
}

std::optional<std::size_t> stage_or_hold(LabStageTarget& target, ProjectTemplate tab_template,
                                         const std::function<std::size_t(Scene&)>& stage, LabStatus& status,
                                         StampPlace place, Language lang, bool reload_when_loaded) {
    const std::optional<std::size_t> staged = try_stage_lab(target, tab_template, stage, reload_when_loaded);
    // The status is written only when the stage was held; after a stage that ran, reporting the
    // count is left to the caller.
    if (!staged) set_status_in_both(status, place, false, kStageHeld.en, kStageHeld.tr, lang);
    return staged;
}

std::size_t stage_lab(LabStageTarget& target, ProjectTemplate tab_template,
                      const std::function<std::size_t(Scene&)>& stage, bool reload_when_loaded) {
    // A held stage and one that placed nothing both come back as 0. A caller that must tell them
    // apart needs `try_stage_lab`.
    return try_stage_lab(target, tab_template, stage, reload_when_loaded).value_or(0);
}

std::optional<std::size_t> restage_on_venue(LabStageTarget& target, const std::function<std::size_t(Scene&)>& stage) {
    // The venue test comes first, so a slider moved while another template is loaded changes
    // nothing.
    if (stage_needs_template(target.current_template) || !stage || !target.scene) return std::nullopt;
    std::size_t placed = 0;
    change_staged_scene(target, [&] { placed = stage(target.scene()); });
    return placed;
}

LabSendOutcome send_lab(const LabLiveLink& link, std::string_view command, const std::function<void()>& copy,
                        const std::function<std::string()>& payload) {
    // The copy has to come first: the save writes the group and the payload is built from it, so a
    // later copy would send the previous values.
    if (copy) copy();
    LabSendOutcome outcome;
    outcome.saved = link.push_workspace ? link.push_workspace() : false;
    // Without a payload builder the command carries an empty JSON object, which the receiver can
    // still parse.
    outcome.queued = queue_lab_command(link, command, payload ? payload() : std::string("{}"));
    return outcome;
}

std::optional<std::string> delivery_note(const LiveDelivery& delivery, Language lang) {
    // A connected game silences the note even while commands wait.
    if (delivery.game_connected || delivery.waiting == 0) return std::nullopt;
    const std::string n = std::to_string(delivery.waiting);
    if (is_turkish(lang))
        return delivery.server_running ? "Oyun i\xC3\xA7in " + n + " komut kuyrukta, ba\xC4\x9Fl\xC4\xB1 oyun yok"
                                       : n + " komut kuyrukta, canl\xC4\xB1 oyun sunucusu kapal\xC4\xB1";
    return n + (delivery.server_running ? " queued for the game, no game connected"
                                        : " queued for the game, live game server stopped");
}

bool queue_lab_command(const LabLiveLink& link, std::string_view command, std::string payload) {
    if (link.offer_command) return link.offer_command(command, std::move(payload));
    if (!link.queue_command) return false;
    // This callback returns nothing, so the true below means the command was handed over, not that
    // a game received it.
    link.queue_command(command, std::move(payload));
    return true;
}

bool sync_lab(const LabLiveLink& link, std::string_view command, const std::function<void()>& copy,
              const std::function<std::string()>& payload) {
    return send_lab(link, command, copy, payload).saved;
}

void set_table_status(LabStatus& status, std::string_view opening, std::string_view details) {
    // The table layout's messages have one version, shown in either language.
    const std::string text = stamped(StampPlace::AfterWords, opening, now_hms()).append(details);
    // Replaces the whole status, which also clears any choreography launch. The values fill the
    // members in declaration order, so reordering `LabStatus` would change what this line sets.
    status = LabStatus{!opening.starts_with("!"), text, text, text};
}

void set_table_send_status(LabStatus& status, std::string_view words, const LabSendOutcome& outcome) {
    std::string details;
    if (!outcome.saved) details += " \xC2\xB7 workspace yazilamadi";
    if (!outcome.queued) details += " \xC2\xB7 komut kuyruga alinmadi";
    // The mark also decides the ok flag, because `set_table_status` looks for a leading "!". No
    // space is added after it, so `words` must bring its own: " Sync" saved but not queued gives
    // "! Sync [09:05:07] · komut kuyruga alinmadi".
    const std::string opening = (outcome.saved && outcome.queued ? "\xE2\x9C\x93" : "!") + std::string(words);
    set_table_status(status, opening, details);
}

void set_table_preset_status(LabStatus& status, std::string_view id) {
    set_table_status(status, "\xE2\x9C\x93 Profil uygulandi", " -> " + std::string(id));
}

void set_table_stage_status(LabStatus& status, std::string_view tag, std::size_t placed) {
    set_table_status(status, "\xE2\x9C\x93 3B WebGPU sahnesi kuruldu",
                     " -> " + std::string(tag) + " (" + std::to_string(placed) + " nesne)");
}

void set_table_route_status(LabStatus& status, std::string_view route) {
    set_table_status(status, "\xE2\x9C\x93 Canli rota acildi", " -> " + std::string(route));
}

LabStatus sync_report(const LabSendOutcome& outcome, const LabText& synced, Language lang, const LabText& failed) {
    const LabText& words = outcome.saved ? synced : failed;
    // Builds the report in one language and is run for `text` and for each version. A failed save
    // with a refused command gives the failure words followed by the not-queued note. No time is
    // added; `send_column_lab` stamps the result.
    const auto in = [&](Language l) {
        std::string text(pick(words, l));
        if (!outcome.queued) text += pick(kNotQueued, l);
        return text;
    };
    LabStatus report{outcome.saved && outcome.queued, in(lang)};
    report.text_en = in(Language::English);
    report.text_tr = in(Language::Turkish);
    return report;
}

std::size_t shown_item(std::string_view value, std::span<const std::string_view> items, std::size_t fallback) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == value) return i;
    // Returned as given, without a check against the number of items.
    return fallback;
}

std::string open_lab_route(const LabLiveLink& link, const std::function<void()>& copy,
                           const std::function<std::string()>& route) {
    if (copy) copy();
    // Built after the copy so that the route reflects the director's present values. Without a
    // route builder, an empty route is still passed to `navigate`.
    std::string r = route ? route() : std::string();
    if (link.navigate) link.navigate(r);
    return r;
}

LabStatus self_drawn_push(const LabLiveLink& link, std::string_view command, const std::function<void()>& copy,
                                const std::function<std::string()>& payload, const std::function<std::uint32_t()>& revision,
                                const LabText& pushed, const LabText& failed, Language lang) {
    // On a failed save the command has still been queued, because `send_lab` does not stop there;
    // the status then tells of the save alone.
    if (!sync_lab(link, command, copy, payload))
        return status_in_both(
            false, [&](Language l) { return std::string(pick(failed, l)); }, lang);
    // The revision is read after the save, so it is the number the save left. The tail is built
    // once and shared by both languages, and its bracket closes one opened in `pushed`: "Pushed
    // (rev " with revision 7 gives "Pushed (rev 7 · 09:05:07)".
    const std::string tail = std::to_string(revision ? revision() : 0u) + " \xC2\xB7 " + now_hms() + ")";
    return status_in_both(
        true, [&](Language l) { return std::string(pick(pushed, l)) + tail; }, lang);
}

LabStatus open_self_drawn_screen(const LabLiveLink& link, std::string_view command, std::string_view screen,
                                       const std::function<std::string()>& route, const LabText& opened, Language lang) {
    if (link.push_workspace) link.push_workspace();  // the screen opens whatever the save did
    const std::string r = route ? route() : std::string();
    const PayloadEntry entries[] = {{"targetScreen", std::string(screen)}};
    // The queue's answer is not used: the status tells of the opened route.
    queue_lab_command(link, command, build_payload(entries));
    if (link.navigate) link.navigate(r);
    const std::string tail = r + " (" + now_hms() + ")";
    return status_in_both(
        true, [&](Language l) { return std::string(pick(opened, l)) + tail; }, lang);
}

void press_column_preset(const ColumnLabSteps& steps, LabStatus& status, std::size_t row, Language lang) {
    if (row >= steps.presets.size()) return;
    // A view into the tab's preset list, used again after the two callbacks, so neither may
    // replace the storage behind the ids.
    const std::string_view id = steps.presets[row];
    if (steps.apply_preset) steps.apply_preset(id);
    // Runs after the preset is applied, so that the group takes the new values and not the old
    // ones.
    if (steps.copy) steps.copy();
    const LabText& applied = steps.reports->preset_applied;
    set_status_in_both(status, StampPlace::Front, true, std::string(pick(applied, Language::English)) + std::string(id),
                       std::string(pick(applied, Language::Turkish)) + std::string(id), lang);
}

std::size_t stage_column_lab(const ColumnLabSteps& steps, LabStatus& status, LabStageTarget& target, Language lang) {
    const std::optional<std::size_t> staged = stage_or_hold(target, steps.stage_template, steps.stage, status,
                                                            StampPlace::Front, lang, steps.reload_stage_template);
    // `stage_or_hold` has already written the reason into the status, so there is nothing to add
    // and the group is left as it was.
    if (!staged) return 0;
    const std::size_t placed = *staged;
    if (steps.copy) steps.copy();
    const auto staged_in = [&](Language l) {
        // The count sits between two texts of the tab: "Placed (" with 12 placed and the default
        // suffix gives "Placed (12 objs)". `steps.reports` must be set before a press reaches
        // this.
        return std::string(pick(steps.reports->staged, l)) + std::to_string(placed) + std::string(steps.reports->staged_suffix);
    };
    set_status_in_both(status, StampPlace::Front, true, staged_in(Language::English), staged_in(Language::Turkish), lang);
    return placed;
}

LabSendOutcome send_column_lab(const ColumnLabSteps& steps, LabStatus& status, const LabLiveLink& link, Language lang) {
    const LabSendOutcome outcome = send_lab(link, steps.command, steps.copy, steps.payload);
    const LabStatus report = sync_report(outcome, steps.reports->synced, lang, steps.reports->sync_failed);
    // Takes the two unstamped versions from the report and stamps both with one time; this call
    // picks the `text` shown, so the report's own is not used.
    set_status_in_both(status, StampPlace::Front, report.ok, report.text_en, report.text_tr, lang);
    return outcome;
}

bool sync_column_lab(const ColumnLabSteps& steps, LabStatus& status, const LabLiveLink& link, Language lang) {
    return send_column_lab(steps, status, link, lang).saved;
}

std::string open_column_lab(const ColumnLabSteps& steps, LabStatus& status, const LabLiveLink& link, Language lang) {
    // The route comes back by value, so the status below and the caller's result show exactly what
    // was passed to `navigate`.
    const std::string route = open_lab_route(link, steps.copy, steps.route);
    set_status_in_both(status, StampPlace::Front, true, std::string(pick(steps.reports->opened, Language::English)) + route,
                       std::string(pick(steps.reports->opened, Language::Turkish)) + route, lang);
    return route;
}

}  // namespace quor::editor::lab
