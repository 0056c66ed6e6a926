/*
 * Two flows meet here under one mutex: telemetry posted as JSON is merged into a single stored
 * record, and pushed commands wait in a bounded queue to be read as JSON. Reading commands does
 * not remove them; the reader passes the last id it has seen and gets the later ones, so ids have
 * to keep rising for as long as the object lives. Telemetry is cut and clamped on the way in, and
 * each outgoing document is built while the lock is held, so it shows one consistent state.
 */
#include "jov/live/live_bridge_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/text_cut.h"

namespace quor::jov {

// The size check comes before the id is taken, so a refused payload leaves no gap in the ids.
// Payload text is not parsed here; text that is not JSON turns into an empty object when the
// commands are read.
std::uint64_t LiveBridgeSharedState::push_command(std::string type, std::string payload) {
    if (payload.size() > kLiveCommandPayloadBytes) return 0;  // a cut payload would reach the page as {}
    std::lock_guard lock(mutex_);
    LiveStudioCommand c;
    c.id = next_command_id_++;
    c.type = utf8_cut_copy(type, kLiveCommandTypeBytes);
    c.payload = payload.empty() ? std::string("{}") : std::move(payload);
    // Adding before trimming means that with 64 queued the 65th pushes out the oldest, and back()
    // is still the command just added.
    commands_.push_back(std::move(c));
    while (commands_.size() > kLiveCommandQueueCap) commands_.pop_front();
    return commands_.back().id;
}

std::string LiveBridgeSharedState::telemetry_json() const {
    std::lock_guard lock(mutex_);
    const LiveGameTelemetry& t = telemetry_;
    nlohmann::json j = nlohmann::json::object();
    j["format"] = "QUORJOV_TELEMETRY_V1";
    j["connected"] = t.connected;
    j["seq"] = t.seq;
    j["page"] = t.page;
    j["url"] = t.url;
    j["matchup"] = t.matchup;
    j["gpu"] = t.gpu;
    j["fps"] = t.fps;
    j["avgFrameMs"] = finite_or(static_cast<double>(t.avg_frame_ms), 0.0);
    j["p95FrameMs"] = finite_or(static_cast<double>(t.p95_frame_ms), 0.0);
    j["droppedFrames"] = t.dropped_frames;
    j["graphicsProfile"] = t.graphics_profile;
    j["renderStyle"] = t.render_style;
    j["dribblingProfile"] = t.dribbling_profile;
    j["venue"] = t.venue;
    j["errorCount"] = t.error_count;
    j["recentLogs"] = t.recent_logs;
    return detail::json_dump_compact(j);
}

namespace {

// A missing key or a value that is not a string leaves the field as it was, so a post may carry
// just what changed.
void take_text(const nlohmann::json& obj, const char* key, std::size_t max_bytes, std::string& field) {
    const auto it = obj.find(key);
    if (it != obj.end() && it->is_string()) field = utf8_cut_copy(it->get_ref<const std::string&>(), max_bytes);
}

std::optional<double> number_of(const nlohmann::json& obj, const char* key) {
    const auto it = obj.find(key);
    if (it == obj.end() || !it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    return std::isnan(v) ? 0.0 : v;
}

}  // namespace

// Parsing runs before the lock is taken, so a long text does not hold up other threads, and seq
// rises only for accepted posts.
bool LiveBridgeSharedState::ingest_telemetry_json(std::string_view text) {
    const nlohmann::json doc = detail::json_parse_bounded_or_discarded(text);
    if (doc.is_discarded() || !doc.is_object()) return false;
    std::lock_guard lock(mutex_);
    LiveGameTelemetry& t = telemetry_;
    t.connected = true;
    ++t.seq;
    take_text(doc, "page", 32, t.page);
    take_text(doc, "url", 256, t.url);
    take_text(doc, "matchup", 96, t.matchup);
    take_text(doc, "gpu", 96, t.gpu);
    // Numbers are held in double first, so a huge value never reaches an integer conversion.
    if (auto v = number_of(doc, "fps")) t.fps = static_cast<std::int32_t>(std::clamp(std::trunc(*v), 0.0, 500.0));
    if (auto v = number_of(doc, "avgFrameMs")) t.avg_frame_ms = static_cast<float>(std::clamp(*v, 0.0, 1000.0));
    if (auto v = number_of(doc, "p95FrameMs")) t.p95_frame_ms = static_cast<float>(std::clamp(*v, 0.0, 1000.0));
    if (auto v = number_of(doc, "droppedFrames"))
        t.dropped_frames = static_cast<std::int32_t>(std::clamp(std::trunc(*v), 0.0, 2147483647.0));
    take_text(doc, "graphicsProfile", 32, t.graphics_profile);
    take_text(doc, "renderStyle", 32, t.render_style);
    take_text(doc, "dribblingProfile", 16, t.dribbling_profile);
    take_text(doc, "venue", 32, t.venue);
    if (const auto it = doc.find("errorCount"); it != doc.end() && it->is_number_unsigned())
        t.error_count = static_cast<std::uint32_t>(it->get<std::uint64_t>() & 0xFFFFFFFFu);
    // A posted array replaces the stored lines instead of adding to them. The limit of 16 counts
    // strings kept, so elements of other types use up no place.
    if (const auto it = doc.find("recentLogs"); it != doc.end() && it->is_array()) {
        t.recent_logs.clear();
        for (const auto& line : *it) {
            if (t.recent_logs.size() >= 16) break;
            if (line.is_string()) t.recent_logs.push_back(utf8_cut_copy(line.get_ref<const std::string&>(), 180));
        }
    }
    return true;
}

std::string LiveBridgeSharedState::commands_json_after(std::uint64_t after) const {
    std::lock_guard lock(mutex_);
    nlohmann::json list = nlohmann::json::array();
    for (const LiveStudioCommand& c : commands_) {
        if (c.id <= after) continue;
        // The stored text is parsed again so that the payload goes out as nested JSON, not as a
        // quoted string.
        nlohmann::json payload = detail::json_parse_bounded_or_discarded(c.payload);
        if (payload.is_discarded()) payload = nlohmann::json::object();
        list.push_back({{"id", c.id}, {"type", c.type}, {"payload", std::move(payload)}});
    }
    return detail::json_dump_compact({{"format", "QUORJOV_COMMANDS_V1"}, {"commands", std::move(list)}});
}

// The id counter is left alone: if it restarted, a reader still holding an old id would skip the
// new commands.
void LiveBridgeSharedState::clear_commands() {
    std::lock_guard lock(mutex_);
    commands_.clear();
}

std::size_t LiveBridgeSharedState::pending_command_count() const {
    std::lock_guard lock(mutex_);
    return commands_.size();
}

std::uint64_t LiveBridgeSharedState::newest_command_id() const {
    std::lock_guard lock(mutex_);
    return next_command_id_ - 1;
}

LiveGameTelemetry LiveBridgeSharedState::telemetry() const {
    std::lock_guard lock(mutex_);
    return telemetry_;
}

}  // namespace quor::jov
