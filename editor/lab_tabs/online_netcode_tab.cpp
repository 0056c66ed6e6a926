/*
 * Lets a user try network settings on a lockstep simulator, step through a tactical pause and send
 * the settings to the running game. netcode_page builds the controls as data, and their callbacks
 * run later against the workspace snapshot, simulator and pause director that NetcodeLab refers
 * to. Moving an impairment control or pressing a preset changes the snapshot and then runs a
 * burst, whose results the next page build shows as plot and grade. NetcodeTabState keeps the
 * frame counter and payload size between builds. Pushing and opening a screen go out through the
 * live link, and the module's page method connects all this to the studio context.
 */
#include "editor/lab_tabs/online_netcode_tab.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "editor/document/studio_document.h"
#include "editor/draw_kit/draw_sink.h"
#include "editor/features/shared_director_access.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/online_netcode_lab.h"
#include "editor/services/studio_gameplay.h"
#include "engine/gameplay/net_snapshot.h"
#include "jov/rules/match_ai/lockstep_netcode.h"
#include "jov/rules/match_ai/online_tactical_pause.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/online_netcode_fields.h"

namespace quor::editor {
namespace {

using jov::OnlineNetcodeWorkspaceSnapshot;
using lab::LabColour;
using lab::LabText;
using lab::pick;

constexpr LabColour kOnlineNetcodeSection1Colour{0.28f, 0.92f, 1.00f, 1.00f};
constexpr LabColour kOnlineNetcodeSection2Colour{0.98f, 0.80f, 0.30f, 1.00f};
constexpr LabColour kOnlineNetcodePresetColour{0.14f, 0.52f, 0.72f, 1.00f};
// Shared by the burst button and the live push action, so a change here recolours both.
constexpr LabColour kRunColour{0.10f, 0.56f, 0.36f, 1.00f};
// Also marks a payload size that fits, besides a low median round trip.
constexpr LabColour kGoodColour{0.34f, 0.96f, 0.66f, 1.00f};
constexpr LabColour kFairColour{0.98f, 0.84f, 0.36f, 1.00f};
constexpr LabColour kBadColour{1.00f, 0.44f, 0.44f, 1.00f};
constexpr LabColour kOverColour{1.00f, 0.42f, 0.42f, 1.00f};

/// One lobby button: its label and the snapshot text it chooses.
struct LobbyChoice {
    LabText label;
    // A pointer to member lets one loop read and write three different snapshot fields without a
    // branch for each.
    std::string OnlineNetcodeWorkspaceSnapshot::*field;
    std::string_view value;
};
// Entries that share a field exclude each other, because choosing one overwrites the other's
// value: "direct-lan" replaces "configured-relay". The position in this table becomes part of the
// button id, so reordering the entries changes the ids.
constexpr LobbyChoice kLobby[] = {
    {{"Relay/ICE", ""}, &OnlineNetcodeWorkspaceSnapshot::network_scope, "configured-relay"},
    {{"Direct LAN", ""}, &OnlineNetcodeWorkspaceSnapshot::network_scope, "direct-lan"},
    {{"Player", "Oyuncu"}, &OnlineNetcodeWorkspaceSnapshot::control_mode, "player"},
    {{"Manager", "Menajer"}, &OnlineNetcodeWorkspaceSnapshot::control_mode, "manager"},
    {{"Home", "Ev"}, &OnlineNetcodeWorkspaceSnapshot::side, "home"},
    {{"Away", "Dep"}, &OnlineNetcodeWorkspaceSnapshot::side, "away"},
};

// English comes first, Turkish second. Several entries are printf-style formats picked at run
// time, so both languages must keep the same placeholders in the same order as the arguments
// passed to lab::format_text; the compiler can't match them up.
constexpr struct {
    LabText heading1{"1. Lockstep Netcode & Latency Lab", "1. Lockstep Ağ & Gecikme Simülatörü"};
    LabText simulated{"✓ Simulated network preset: ", "✓ Ağ profili simüle edildi: "};
    LabText rtt{"Base RTT (ms)", "Taban RTT (ms)"};
    LabText jitter{"Jitter (ms)", ""};
    LabText loss{"Packet Loss (%)", "Paket Kaybı (%)"};
    LabText delay{"Input Delay", "Giriş Tamponu"};
    LabText clock{"Clock Sync Pacing (0.5f deadband · max 2ms/step)", "Saat Eşitleme (0.5 kare ölü bant · maks 2ms/adım)"};
    LabText run{"▶ Run 250-Frame (5s) Lockstep Burst", "▶ 250 Kare (5sn) Lockstep Testi Koş"};
    // Takes two doubles, an int and two C strings. The 250 is plain text, so it has to follow
    // kNetcodeBurstFrames if that changes.
    LabText burst{"✓ Lockstep burst: Median %.1fms · P95 %.1fms · Stalls %d/250 · %s (%s)",
                  "✓ Lockstep testi: Medyan %.1fms · P95 %.1fms · Takılma %d/250 · %s (%s)"};
    // The %zu placeholders need std::size_t arguments, which is why netcode_loopback_status casts
    // the packer's counters.
    LabText loopback{"✓ QUORNET1 Delta CRC32: %zuB (%.0f%% saved · %zu pkts · %s)",
                     "✓ QUORNET1 Delta CRC32: %zuB (%.0f%% tasarruf · %zu paket · %s)"};
    LabText grade{"Grade: %s · Stalls: %d/%d frames · Loss: %d · Checkpoints: %d · BW: %.1f kbps",
                  "Kalite: %s · Takılma: %d/%d kare · Kayıp: %d · Checkpoint: %d · Bant: %.1f kbps"};
    LabText heading2{"2. Online Lobby & Tactical Pause FSM", "2. Çevrimiçi Lobi & Taktik Molası FSM"};
    // The 3 in both counts is plain text, while the number before it is worked out from
    // kPausesPerSide; the two have to change together.
    LabText pause_line{"Pause Phase: %s · Left: Home %d/3 · Away %d/3 · Timer: %.1fs",
                       "Mola Durumu: %s · Kalan Hak: Ev %d/3 · Dep %d/3 · Süre: %.1fs"};
    LabText payload{"Tactics Payload (KiB / 60 max)", "Taktik Yükü (KiB / 60 maks)"};
    LabText request{"1. Request Pause", "1. Mola İste"};
    LabText enter{"2. Enter Pause (30s)", "2. Duraklat (30s)"};
    LabText commit{"3. Commit Both", "3. Taktikleri Onayla"};
    LabText resume{"4. Resume", "4. Devam Et"};
    LabText reset{"Reset", "Sıfırla"};
    LabText queued{"✓ Tactical pause queued (enters on next stoppage)",
                   "✓ Taktik molası sıraya alındı (top dışarı çıkınca başlar)"};
    LabText refused{"⚠ Cannot request pause now (limit reached or active)", "⚠ Mola şu an istenemiyor (hak bitti veya aktif)"};
    LabText committed{"✓ Both sides committed tactics -> Resuming", "✓ İki tarafın taktiği doğrulandı -> Devam (Resuming)"};
    LabText rejected{"✗ Tactics commit rejected (>60 KiB or not paused)", "✗ Taktik reddedildi (60 KiB sınırı veya duraklama dışı)"};
    LabText push{"⚡ Push Netcode Config Live", "⚡ Ağ Profilini Canlı Oyuna Gönder"};
    // Ends with an open bracket that push_netcode_live closes after the preset, revision and time.
    LabText pushed{"✓ Pushed netcode config live (", "✓ Ağ & Lockstep ayarları canlı oyuna gönderildi ("};
    LabText write_failed{"✗ Workspace write failed", "✗ Çalışma alanı yazılamadı"};
    LabText probe{"🧪 Open Latency Probe", "🧪 Gecikme Probu (online-latency.html)"};
    LabText career{"🌐 Open Online Career", "🌐 Çevrimiçi Kariyer Lobisi"};
    LabText opened_latency{"✓ Opened latency lab: ", "✓ Gecikme laboratuvarı açıldı: "};
    LabText opened_career{"✓ Opened Online Career lobby: ", "✓ Çevrimiçi kariyer lobisi açıldı: "};
} kOnlineNetcodeText;

const char* grade_label(jov::NetworkQualityGrade grade, Language lang) {
    return is_turkish(lang) ? jov::network_quality_grade_label_tr(grade) : jov::network_quality_grade_label_en(grade);
}

// Returns an owned string so that callers can join it or take c_str() for a format call; such a
// temporary lives until the end of the full expression, which covers the call.
std::string text_of(const LabText& text, Language lang) { return std::string(pick(text, lang)); }

constexpr Rgba8 kPlotFrameColour{41, 74, 122, 138};
constexpr Rgba8 kPlotLineColour{156, 156, 156, 255};
constexpr Rgba8 kPlotTextColour{255, 255, 255, 255};
constexpr float kPlotHeight = 66.0f;

}  // namespace

// The preset id isn't carried over, so a burst depends on the numbers in the snapshot and not on
// the preset's name. The seed is left to the caller: presets and moved controls pass the fixed
// one, the run button a shifting one.
jov::NetImpairmentConfig netcode_burst_config(const OnlineNetcodeWorkspaceSnapshot& n, std::uint32_t seed) {
    jov::NetImpairmentConfig c;
    c.latency_ms = n.base_rtt_ms;
    c.jitter_ms = n.jitter_ms;
    c.loss_pct = n.packet_loss_pct;
    c.input_delay_frames = n.input_delay_frames;
    c.clock_sync_pacing = n.clock_sync_enabled;
    c.seed = seed;
    return c;
}

// Overwrites the id and four values but leaves clock_sync_enabled as the user set it. The snapshot
// is filled before the burst, since the burst settings are read back from it.
lab::LabStatus press_netcode_preset(NetcodeLab& lab, const jov::NetImpairmentPreset& p, Language lang) {
    OnlineNetcodeWorkspaceSnapshot& n = lab.snapshot;
    n.impairment_preset = p.id;
    n.base_rtt_ms = p.latency_ms;
    n.jitter_ms = p.jitter_ms;
    n.packet_loss_pct = p.loss_pct;
    n.input_delay_frames = p.input_delay_frames;
    lab.simulator.run_burst(netcode_burst_config(n, kNetcodeBurstSeed), kNetcodeBurstFrames);
    return lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return text_of(kOnlineNetcodeText.simulated, l) + (is_turkish(l) ? p.label_tr : p.label_en) + " (" +
                   lab::now_hms() + ")";
        },
        lang);
}

void netcode_control_changed(NetcodeLab& lab, bool impairment_control) {
    // Once a value is moved by hand the preset's name no longer describes the settings, and the
    // "custom" id also takes the highlight off the preset button on the next build.
    if (impairment_control) lab.snapshot.impairment_preset = "custom";
    lab.simulator.run_burst(netcode_burst_config(lab.snapshot, kNetcodeBurstSeed), kNetcodeBurstFrames);
}

lab::LabStatus run_netcode_burst(NetcodeLab& lab, NetcodeTabState& tab, Language lang) {
    // The seed is taken before the counter moves, so successive presses use different seeds: with
    // the counter at 0 the burst uses 2027065, and the next press, at 250, uses 2027315.
    const std::uint32_t seed = kNetcodeBurstSeed + static_cast<std::uint32_t>(tab.frame_counter);
    const jov::LockstepBurstReport r = lab.simulator.run_burst(netcode_burst_config(lab.snapshot, seed), kNetcodeBurstFrames);
    tab.frame_counter += kNetcodeBurstFrames;
    return lab::status_in_both(
        r.grade != jov::NetworkQualityGrade::Critical,
        [&](Language l) -> std::string {
            return lab::format_text(text_of(kOnlineNetcodeText.burst, l).c_str(),
                                    static_cast<double>(r.latency.median_ms), static_cast<double>(r.latency.p95_ms),
                                    r.stall_frames, grade_label(r.grade, l), lab::now_hms().c_str());
        },
        lang);
}

lab::LabStatus netcode_loopback_status(const NetSnapshotPacker& packer, Language lang) {
    double saved = 0.0;
    // Without a full snapshot size there is nothing to compare with, so the saving stays 0 and the
    // division by zero is avoided.
    if (packer.last_full_bytes != 0) {
        // Both sizes become doubles first, so the fraction is kept: 250 bytes against 1000 gives
        // 0.75, shown as 75%. A delta larger than the full snapshot gives a negative ratio and is
        // shown as 0%.
        const double ratio = 1.0 - static_cast<double>(packer.last_bytes) / static_cast<double>(packer.last_full_bytes);
        if (ratio > 0.0) saved = ratio * 100.0;
    }
    return lab::status_in_both(
        packer.packets_rejected == 0,
        [&](Language l) -> std::string {
            return lab::format_text(text_of(kOnlineNetcodeText.loopback, l).c_str(),
                                    static_cast<std::size_t>(packer.last_bytes), saved,
                                    static_cast<std::size_t>(packer.packets_applied), lab::now_hms().c_str());
        },
        lang);
}

// The result is itself a format string for the slider: %%d survives as %d for the slider to fill
// in, while the milliseconds are fixed now at 20 per frame, one frame at 50 Hz. For 3 frames it
// returns "%d (60ms)".
std::string input_delay_format(int frames) { return lab::format_text("%%d (%dms)", frames * 20); }

lab::StatusLine netcode_grade_line(const jov::LockstepBurstReport& r, Language lang) {
    const float median = r.latency.median_ms;
    // The colour follows the median alone, while the text shows the simulator's grade. The limits
    // are exclusive: 99.9 ms is good, 100 ms is fair and 200 ms is bad.
    const LabColour colour = median < 100.0f ? kGoodColour : median < 200.0f ? kFairColour : kBadColour;
    return lab::StatusLine{
        lab::format_text(text_of(kOnlineNetcodeText.grade, lang).c_str(), grade_label(r.grade, lang), r.stall_frames,
                         r.frames, r.lost_packets, r.checkpoints, static_cast<double>(r.bandwidth_kbps)),
        colour};
}

std::string netcode_pause_line(const jov::OnlineTacticalPauseDirector& p, Language lang) {
    const int home_left = jov::OnlineTacticalPauseDirector::kPausesPerSide - p.pauses_used[0];
    const int away_left = jov::OnlineTacticalPauseDirector::kPausesPerSide - p.pauses_used[1];
    // The timer is kept in milliseconds and shown in seconds, so 12500 reads as 12.5s. The phase
    // is shown by its id, which is the same in both languages.
    return lab::format_text(text_of(kOnlineNetcodeText.pause_line, lang).c_str(), jov::tactical_pause_phase_id(p.phase),
                            home_left, away_left, static_cast<double>(p.remaining_ms) / 1000.0);
}

lab::StatusLine netcode_payload_line(int kib) {
    const bool ok = kib < 59;
    return lab::StatusLine{lab::format_text("%s (%d B)", ok ? "✓ OK" : "✗ >60KB", kib * 1024), ok ? kGoodColour : kOverColour};
}

std::string lobby_label(std::string_view label, bool chosen) {
    return chosen ? "[" + std::string(label) + "]" : std::string(label);
}

int netcode_pause_side(const OnlineNetcodeWorkspaceSnapshot& n) { return n.side == "away" ? 1 : 0; }

// Asks for the side chosen in the lobby, so switching between Home and Away decides whose pause is
// used. The pause itself is entered by a separate button.
lab::LabStatus request_netcode_pause(NetcodeLab& lab, Language lang) {
    const bool ok = lab.pause.request_pause(netcode_pause_side(lab.snapshot));
    return lab::status_in_both(
        ok,
        [&](Language l) -> std::string {
            return text_of(ok ? kOnlineNetcodeText.queued : kOnlineNetcodeText.refused, l);
        },
        lang);
}

lab::LabStatus commit_netcode_tactics(NetcodeLab& lab, int payload_kib, Language lang) {
    // The two results are stored before they are combined. Calling both inside the || expression
    // would skip the away side whenever the home side was accepted.
    const bool home = lab.pause.commit_tactics(0, payload_kib * 1024);
    const bool away = lab.pause.commit_tactics(1, payload_kib * 1024);
    const bool ok = home || away;
    return lab::status_in_both(
        ok,
        [&](Language l) -> std::string {
            return text_of(ok ? kOnlineNetcodeText.committed : kOnlineNetcodeText.rejected, l);
        },
        lang);
}

std::string netcode_payload(const OnlineNetcodeWorkspaceSnapshot& n) {
    // The field table decides what is sent, so a field added there reaches this payload without a
    // change here.
    return lab::rows_payload(jov::kOnlineNetcodeFields, n);
}

lab::LabStatus push_netcode_live(NetcodeLab& lab, const lab::LabLiveLink& link, Language lang) {
    const lab::LabSendOutcome sent =
        lab::send_lab(link, "apply_online_netcode", nullptr, [&] { return netcode_payload(lab.snapshot); });
    // Captures the outcome and the lab by reference, so it must run before this function returns.
    // Because revision is a reference, the text shows the workspace revision as it stands after
    // the send.
    const auto text = [&](Language l) {
        std::string words = sent.saved ? text_of(kOnlineNetcodeText.pushed, l) + lab.snapshot.impairment_preset +
                                             " · rev " + std::to_string(lab.revision) + " · " + lab::now_hms() + ")"
                                       : text_of(kOnlineNetcodeText.write_failed, l);
        // Saving and queuing are reported separately: a push that was saved but not queued keeps
        // the success words, gains this suffix and still counts as not ok.
        if (!sent.queued) words += text_of(lab::kNotQueued, l);
        return words;
    };
    return lab::status_in_both(sent.saved && sent.queued, text, lang);
}

lab::LabStatus open_netcode_screen(NetcodeLab& lab, const lab::LabLiveLink& link, std::string_view target,
                                   Language lang) {
    // Set first, because the workspace push and the route below both work from the snapshot; set
    // later, they would still carry the previous screen.
    lab.snapshot.target_screen = std::string(target);
    if (link.push_workspace) link.push_workspace();
    const std::string route = lab.snapshot.build_online_route();
    const lab::PayloadEntry entry{"targetScreen", lab::PayloadValue{std::string(target)}};
    const std::string payload = lab::build_payload(std::span<const lab::PayloadEntry>(&entry, 1));
    // The queue is a fallback for a link without offer_command, so the command goes out by one
    // path and not twice. Each link callback is optional, and an empty one just skips its step.
    if (link.offer_command)
        link.offer_command("open_online_netcode_screen", payload);
    else if (link.queue_command)
        link.queue_command("open_online_netcode_screen", payload);
    if (link.navigate) link.navigate(route);
    const LabText& opened = target == "latency" ? kOnlineNetcodeText.opened_latency : kOnlineNetcodeText.opened_career;
    return lab::status_in_both(
        true, [&](Language l) -> std::string { return text_of(opened, l) + route + " (" + lab::now_hms() + ")"; },
        lang);
}

void draw_netcode_sparkline(DrawSink& sink, const lab::CanvasPlace& place, const std::vector<float>& samples,
                            float max_ms, std::string_view overlay) {
    if (samples.empty()) return;
    const Vec2 lo = place.origin, hi{place.origin.x + place.size.x, place.origin.y + place.size.y};
    sink.rect_filled(lo, hi, kPlotFrameColour, 0.0f);
    // The floor of 120 ms keeps a quiet link from filling the plot and rules out a division by
    // zero. A maximum of 80 ms gives 92, so 120 is used; a maximum of 200 ms gives 230.
    const float top = std::max(1.15f * max_ms, 120.0f);
    std::vector<Vec2> points;
    points.reserve(samples.size());
    // Dividing by the number of gaps puts the last sample on the right edge: 5 samples over 400
    // pixels are 100 apart. A single sample has no gap, so it gets step 0 and sits at the left
    // edge.
    const float step = samples.size() > 1 ? place.size.x / static_cast<float>(samples.size() - 1) : 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The maximum comes in separately from the samples, so the clamp keeps a larger sample
        // inside the frame. The height is taken off the bottom edge because y grows downwards: 60
        // ms on a 120 ms scale lands halfway up.
        const float held = std::clamp(samples[i] / top, 0.0f, 1.0f);
        points.push_back(Vec2{lo.x + step * static_cast<float>(i), hi.y - held * place.size.y});
    }
    sink.polyline(points, kPlotLineColour, false, 1.0f);
    // Centred; an overlay wider than the plot starts at its left edge, so its beginning stays readable.
    const Vec2 size = sink.text_size(overlay);
    sink.text(Vec2{lo.x + std::max(0.0f, (place.size.x - size.x) * 0.5f), lo.y + 2.0f}, kPlotTextColour, overlay);
}

// The lab is taken by value, but its members are references, so each copy held by a callback acts
// on the same snapshot, simulator and director. These and the tab state must outlive the page.
// Labels, colours and status lines are worked out during the build, so a change shows once the
// page is built again.
lab::LabPage netcode_page(NetcodeLab lab, NetcodeTabState& tab, const lab::LabLiveLink& link,
                          std::function<void(const lab::LabStatus&)> report, std::function<void()> loopback,
                          Language tr) {
    OnlineNetcodeWorkspaceSnapshot& n = lab.snapshot;
    lab::LabPage page;
    page.header = {std::string(pick(LabText{labs::OnlineNetcodeModule::place.en, labs::OnlineNetcodeModule::place.tr}, tr)),
                   lab::LineStyle::Coloured, lab::kColumnHeaderColour};
    // Holds its own copy of report, since the parameter is gone by the time a button is pressed.
    // An empty report drops the message.
    const auto said = [report](const lab::LabStatus& st) {
        if (report) report(st);
    };

    lab::PageItems& lockstep =
        page.section(lab::format_text("%s (%s · %dHz)", text_of(kOnlineNetcodeText.heading1, tr).c_str(),
                                      "jov-career-lockstep/2", 50),
                     kOnlineNetcodeSection1Colour);
    const auto presets = jov::all_net_impairment_presets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        // Starts a new row at every third preset: indices 0 to 2 share the first row and 3 opens
        // the second.
        if (i % 3 != 0) lockstep.same_line();
        const jov::NetImpairmentPreset& p = presets[i];
        lockstep.small_button(
            is_turkish(tr) ? p.label_tr : p.label_en,
            [lab, &p, said, tr]() mutable { said(press_netcode_preset(lab, p, tr)); },
            n.impairment_preset == p.id ? std::optional(kOnlineNetcodePresetColour) : std::nullopt);
    }
    // Used by the round trip, jitter and loss sliders. Input delay and clock sync use the other
    // action, which reruns the burst but keeps the preset id.
    const lab::PageAction impaired = [lab]() mutable { netcode_control_changed(lab, true); };
    const lab::PageAction other = [lab]() mutable { netcode_control_changed(lab, false); };
    lockstep.width(135.0f).slider(std::string(pick(kOnlineNetcodeText.rtt, tr)), n.base_rtt_ms, 0.0f, 350.0f, "%.0f",
                                  impaired);
    lockstep.same_line().width(135.0f).slider(std::string(pick(kOnlineNetcodeText.jitter, tr)), n.jitter_ms, 0.0f,
                                              100.0f, "%.1f", impaired);
    lockstep.width(135.0f).slider(std::string(pick(kOnlineNetcodeText.loss, tr)), n.packet_loss_pct, 0.0f, 20.0f,
                                  "%.1f%%", impaired);
    lockstep.same_line().width(135.0f).slider_int(std::string(pick(kOnlineNetcodeText.delay, tr)), n.input_delay_frames,
                                                  1, 6, input_delay_format(n.input_delay_frames), other);
    lockstep.check(std::string(pick(kOnlineNetcodeText.clock, tr)), n.clock_sync_enabled, other);
    lockstep.small_button(
        std::string(pick(kOnlineNetcodeText.run, tr)),
        [lab, &tab, said, tr]() mutable { said(run_netcode_burst(lab, tab, tr)); }, kRunColour);
    lockstep.same_line().small_button("📡 QUORNET1 Delta Loopback", [loopback] {
        if (loopback) loopback();
    });
    const jov::LockstepBurstReport& last = lab.simulator.last;
    // With no samples there is no plot, though the grade line below is still added from the last
    // report.
    if (!lab.simulator.samples.empty()) {
        const std::string overlay =
            lab::format_text("Med: %.1fms · P95: %.1fms · Max: %.1fms (%s)", static_cast<double>(last.latency.median_ms),
                             static_cast<double>(last.latency.p95_ms), static_cast<double>(last.latency.max_ms),
                             grade_label(last.grade, tr));
        lockstep.canvas({"##RttSparkline", 0.0f, kPlotHeight,
                         [samples = lab.simulator.samples, max_ms = last.latency.max_ms, overlay](
                             DrawSink& sink, const lab::CanvasPlace& place) {
                             draw_netcode_sparkline(sink, place, samples, max_ms, overlay);
                         },
                         {}});
    }
    const lab::StatusLine grade = netcode_grade_line(last, tr);
    lockstep.coloured(grade.text, grade.colour);
    lockstep.dim(lab::format_text("Peer Limits: %dB msg · %d msg/s · HB %dms · Silence %dms · Stale %dms", 65536, 400,
                                  2000, 12000, 15000));

    lab::PageItems& lobby = page.section(
        lab::format_text("%s (%s)", text_of(kOnlineNetcodeText.heading2, tr).c_str(), "jov-tactical-pause/1"),
        kOnlineNetcodeSection2Colour);
    for (std::size_t i = 0; i < std::size(kLobby); ++i) {
        if (i > 0) lobby.same_line();
        const LobbyChoice& c = kLobby[i];
        // The id stays the same whether or not the label is bracketed.
        lobby.small_button(lobby_label(pick(c.label, tr), n.*c.field == c.value) + "###lobby" + std::to_string(i),
                           [&n, &c] { n.*c.field = std::string(c.value); });
    }
    lobby.separator();
    lobby.line(netcode_pause_line(lab.pause, tr));
    // The slider writes straight into the tab state, and the commit button reads the size when
    // pressed, not when the page is built. The range runs past the limit, so a refusal can be
    // tried too.
    lobby.width(160.0f).slider_int(std::string(pick(kOnlineNetcodeText.payload, tr)), tab.payload_kib, 4, 72);
    const lab::StatusLine payload = netcode_payload_line(tab.payload_kib);
    lobby.same_line().coloured(payload.text, payload.colour);
    lobby.small_button(std::string(pick(kOnlineNetcodeText.request, tr)),
                       [lab, said, tr]() mutable { said(request_netcode_pause(lab, tr)); });
    // Passes the tab's frame counter as the current frame; in this tab it moves on by 250 with
    // each press of the run button. Nothing is reported, so the effect shows in the pause line.
    lobby.same_line().small_button(std::string(pick(kOnlineNetcodeText.enter, tr)),
                                   [lab, &tab] { lab.pause.enter_safe_stoppage(tab.frame_counter); });
    lobby.same_line().small_button(std::string(pick(kOnlineNetcodeText.commit, tr)), [lab, &tab, said, tr]() mutable {
        said(commit_netcode_tactics(lab, tab.payload_kib, tr));
    });
    // Feeds 1000 ms into the pause director's clock with each press.
    lobby.same_line().small_button(std::string(pick(kOnlineNetcodeText.resume, tr)),
                                   [lab] { lab.pause.tick_ms(1000); });
    lobby.same_line().small_button(std::string(pick(kOnlineNetcodeText.reset, tr)), [lab] { lab.pause.reset(); });

    // Each action keeps its own copy of the link, since the parameter is a reference that need not
    // last until the press.
    page.action(
        std::string(pick(kOnlineNetcodeText.push, tr)),
        [lab, link, said, tr]() mutable { said(push_netcode_live(lab, link, tr)); }, kRunColour);
    page.action(std::string(pick(kOnlineNetcodeText.probe, tr)),
                [lab, link, said, tr]() mutable { said(open_netcode_screen(lab, link, "latency", tr)); });
    page.action(std::string(pick(kOnlineNetcodeText.career, tr)),
                [lab, link, said, tr]() mutable { said(open_netcode_screen(lab, link, "career-online", tr)); });
    return page;
}

void labs::OnlineNetcodeModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Binds the live workspace and the shared simulator and director, so edits made here act on
    // those objects and not on copies.
    const NetcodeLab lab{ctx.workspace.online_netcode, shared_lockstep_netcode_simulator(ctx.shared),
                         shared_online_tactical_pause_director(ctx.shared), ctx.workspace_revision};
    const Language tr = ctx.language;
    std::function<void()> loopback;
    // The test needs both the packer and the scene. Without either of them the function stays
    // empty, and the loopback button then does nothing when pressed.
    if (ctx.gameplay != nullptr && ctx.document != nullptr)
        loopback = [&ctx, tr] {
            // The test runs first, because the status afterwards reads the counters it leaves in
            // the packer. The lambda keeps a reference to ctx, as does the report callback below,
            // so the context must still exist when a button is pressed.
            const std::string text = run_net_loopback_test(ctx.gameplay->net_packer, ctx.document->scene);
            if (ctx.toast) ctx.toast(text);
            ctx.report(netcode_loopback_status(ctx.gameplay->net_packer, tr));
        };
    // tab belongs to the module, so the frame counter and payload size carry over from one page
    // build to the next.
    page = netcode_page(lab, tab, ctx.link, [&ctx](const lab::LabStatus& st) { ctx.report(st); }, std::move(loopback), tr);
}

}  // namespace quor::editor
