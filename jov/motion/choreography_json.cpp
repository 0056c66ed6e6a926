/*
 * Writes a ChoreoSequence as a QUORCHOREO1 document and reads one back. Writing goes from the
 * sequence down through phases, channels and keys, and reading follows the same path with one
 * reader per level. Missing values take defaults, range-limited numbers are clamped and surplus
 * list entries are dropped. Other bad values make a reader throw, and the single catch in
 * from_json turns that into an empty result, so callers get a whole sequence or none.
 */
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/motion/choreography.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/text_cut.h"

namespace quor::jov {

namespace {

using json = nlohmann::json;

constexpr std::string_view kFormat = "QUORCHOREO1";
constexpr std::size_t kMaxDocumentDepth = 64;

// A float widened for writing; a non-finite value is written as the field's default.
double num(float v, double fallback = 0.0) { return widened_or(v, fallback); }

json tween_json(const ChoreoMoveTween& t) {
    return json{{"ease", choreo_ease_id(t.ease)}, {"from", num(t.from)}, {"to", num(t.to)}};
}

json key_json(const ChoreoChannelKey& k) {
    json o;
    o["t"] = num(k.t);
    o["ease"] = choreo_ease_id(k.ease);
    // An empty optional is left out while a set 0 is written, so a key still says only what it
    // changes after a round trip.
    if (k.back) o["back"] = num(*k.back);
    if (k.side) o["side"] = num(*k.side);
    if (k.y) o["y"] = num(*k.y);
    if (k.rot) o["rot"] = num(*k.rot);
    if (k.tilt) o["tilt"] = num(*k.tilt);
    if (k.roll) o["roll"] = num(*k.roll);
    if (!k.bones.empty()) {
        json bones = json::object();
        for (const auto& [name, b] : k.bones) bones[name] = json{{"x", num(b.x)}, {"y", num(b.y)}, {"z", num(b.z)}};
        o["bones"] = std::move(bones);
    }
    return o;
}

json phase_json(const ChoreoPhase& p) {
    json o;
    o["anim"] = p.anim;
    o["ball"] = choreo_ball_mode_id(p.ball);
    o["ballOffset"] =
        json{{"forward", num(p.ball_offset.forward)}, {"side", num(p.ball_offset.side)}, {"up", num(p.ball_offset.up)}};
    if (!p.channels.empty()) {
        json channels = json::array();
        for (const ChoreoChannel& c : p.channels) {
            json keys = json::array();
            for (const ChoreoChannelKey& k : c.keys) keys.push_back(key_json(k));
            channels.push_back(json{{"element", c.element}, {"keys", std::move(keys)}});
        }
        o["channels"] = std::move(channels);
    }
    o["disabled"] = p.disabled;
    o["faceAim"] = p.face_aim;
    o["loop"] = p.loop;
    // The object's presence stands for the enabled flag. A disabled tween is omitted, and its
    // from, to and ease are not kept.
    if (p.move_back.enabled) o["moveBack"] = tween_json(p.move_back);
    if (p.move_side.enabled) o["moveSide"] = tween_json(p.move_side);
    o["name"] = p.name;
    // The fallback of 1.0 matches the reader's default, so a non-finite length or speed reads back
    // as 1.
    o["seconds"] = num(p.seconds, 1.0);
    o["speed"] = num(p.speed, 1.0);
    return o;
}

// A number read with a default: missing → the default; a boolean reads 1 or 0; any other kind throws
// (the reader then refuses the document).
double read_num(const json& o, const char* key, double fallback) {
    const auto it = o.find(key);
    if (it == o.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>() ? 1.0 : 0.0;
    if (it->is_number()) return it->get<double>();
    // Null counts as another kind: a phase with seconds set to null refuses the whole document,
    // while leaving seconds out gives 1.
    throw std::invalid_argument(key);
}

// An unclamped number stored as float; a value that does not fit a finite float reads as 0.
float to_float(double v) {
    const auto f = static_cast<float>(v);
    // The test follows the narrowing because 1e300 is finite as a double but does not fit a float.
    return std::isfinite(f) ? f : 0.0f;
}

float clamped(double v, double lo, double hi) { return static_cast<float>(clamp_non_finite_low(v, lo, hi)); }

ChoreoMoveTween read_tween(const json& o) {
    ChoreoMoveTween t;
    t.enabled = true;
    t.from = to_float(read_num(o, "from", 0.0));
    t.to = to_float(read_num(o, "to", 0.0));
    // A tween defaults to smooth and a channel key to linear, as in their structs. An unknown word
    // gives linear in both, and a value that is not a string throws.
    t.ease = choreo_ease_from_id(o.value("ease", std::string("smooth")));
    return t;
}

ChoreoChannelKey read_key(const json& o) {
    ChoreoChannelKey k;
    k.t = clamped(read_num(o, "t", 0.0), 0.0, 1.0);
    k.ease = choreo_ease_from_id(o.value("ease", std::string("linear")));
    // More lenient than read_num: a value that is not a number, even a boolean, leaves the
    // optional empty instead of refusing the document.
    const auto opt = [&](const char* name, std::optional<float>& out) {
        const auto it = o.find(name);
        if (it != o.end() && it->is_number()) out = to_float(it->get<double>());
    };
    opt("back", k.back);
    opt("side", k.side);
    opt("y", k.y);
    opt("rot", k.rot);
    opt("tilt", k.tilt);
    opt("roll", k.roll);
    const auto bones = o.find("bones");
    if (bones != o.end() && bones->is_object()) {
        for (const auto& [name, b] : bones->items()) {
            if (!b.is_object()) continue;
            // Names are cut before they become map keys, so two names that match up to the cut
            // share one entry and the later one replaces the earlier. A missing axis reads as 0,
            // but an axis holding text throws.
            k.bones[utf8_cut_copy(name, 32)] = {to_float(read_num(b, "x", 0.0)), to_float(read_num(b, "y", 0.0)),
                                                to_float(read_num(b, "z", 0.0))};
        }
    }
    return k;
}

ChoreoPhase read_phase(const json& o) {
    ChoreoPhase p;
    p.name = utf8_cut_copy(o.value("name", std::string("phase")), 48);
    p.anim = utf8_cut_copy(o.value("anim", std::string("Idle")), 48);
    // The same range as effective_duration_sec, so at speed 1 the stored length is also the played
    // length.
    p.seconds = clamped(read_num(o, "seconds", 1.0), 0.05, 30.0);
    float speed = clamped(read_num(o, "speed", 1.0), -4.0, 4.0);
    // A speed close to zero becomes normal speed, not the nearest allowed value: 0.05 and -0.05
    // both read as 1, while -0.85 is kept and 9 has already been clamped to 4.
    if (std::fabs(speed) < 0.1f) speed = 1.0f;
    p.speed = speed;
    // Flags must be real booleans: a number here throws, although read_num accepts a boolean where
    // a number is expected.
    p.loop = o.value("loop", false);
    p.disabled = o.value("disabled", false);
    p.face_aim = o.value("faceAim", true);
    p.ball = choreo_ball_mode_from_id(o.value("ball", std::string("free")));
    const auto offset = o.find("ballOffset");
    if (offset != o.end() && offset->is_object()) {
        p.ball_offset.forward = to_float(read_num(*offset, "forward", 0.0));
        p.ball_offset.up = to_float(read_num(*offset, "up", 0.0));
        p.ball_offset.side = to_float(read_num(*offset, "side", 0.0));
    }
    const auto back = o.find("moveBack");
    // Anything but an object is ignored, which leaves the tween disabled.
    if (back != o.end() && back->is_object()) p.move_back = read_tween(*back);
    const auto side = o.find("moveSide");
    if (side != o.end() && side->is_object()) p.move_side = read_tween(*side);
    const auto channels = o.find("channels");
    if (channels != o.end() && channels->is_array()) {
        for (const json& c : *channels) {
            // Channels past the twelfth are skipped unread, so a bad value inside them does not
            // refuse the document. Entries that are not objects do not count towards the limit.
            if (!c.is_object() || p.channels.size() >= 12) continue;
            ChoreoChannel ch;
            ch.element = utf8_cut_copy(c.value("element", std::string("player")), 32);
            const auto keys = c.find("keys");
            if (keys != c.end() && keys->is_array()) {
                for (const json& k : *keys) {
                    if (!k.is_object() || ch.keys.size() >= 64) continue;
                    ch.keys.push_back(read_key(k));
                }
            }
            // A channel without usable keys is still kept, and it counts towards the twelve.
            p.channels.push_back(std::move(ch));
        }
    }
    return p;
}

}  // namespace

std::string ChoreoSequence::to_json_pretty() const {
    json doc;
    doc["format"] = kFormat;
    doc["id"] = id;
    doc["label"] = label;
    json ph = json::array();
    for (const ChoreoPhase& p : phases) ph.push_back(phase_json(p));
    doc["phases"] = std::move(ph);
    json rt = json::array();
    for (const ChoreoRetimeKey& k : retime) rt.push_back(json{{"mul", num(k.mul, 1.0)}, {"t", num(k.t)}});
    doc["retime"] = std::move(rt);
    doc["type"] = type;
    return detail::json_dump_pretty(doc, 0.0);
}

std::optional<ChoreoSequence> ChoreoSequence::from_json(std::string_view text) {
    // One try block covers the parsing and the nested readers, so a wrong type deep in a bone
    // entry discards everything read so far.
    try {
        // Documents nest nine levels at most; anything far deeper is refused before parsing.
        if (detail::json_depth_overrun(text, kMaxDocumentDepth) != std::string_view::npos) return std::nullopt;
        const json root = detail::json_parse_bounded(text);
        if (!root.is_object()) return std::nullopt;
        if (root.value("format", std::string()) != kFormat) return std::nullopt;
        ChoreoSequence s;
        s.id = utf8_cut_copy(root.value("id", std::string("custom_choreo")), 64);
        // The id has to be read first, because its cut form is the label's default.
        s.label = utf8_cut_copy(root.value("label", s.id), 96);
        // Any word other than exactly "anim" reads as "scene".
        s.type = root.value("type", std::string("scene")) == "anim" ? "anim" : "scene";
        const auto retime = root.find("retime");
        if (retime != root.end() && retime->is_array()) {
            for (const json& k : *retime) {
                if (!k.is_object() || s.retime.size() >= 16) continue;
                // The multiplier is held to the sampler's own range, so 5 is stored as 3. Keys
                // keep their document order, since sampling sorts them.
                s.retime.push_back({clamped(read_num(k, "t", 0.0), 0.0, 1.0), clamped(read_num(k, "mul", 1.0), 0.15, 3.0)});
            }
        }
        const auto phases = root.find("phases");
        // A document without a phases array is still accepted and gives a sequence with no phases.
        if (phases != root.end() && phases->is_array()) {
            for (const json& p : *phases) {
                if (!p.is_object() || s.phases.size() >= 32) continue;
                s.phases.push_back(read_phase(p));
            }
        }
        return s;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace quor::jov
