#include "jov/lab/zavoni_catalog.h"

#include <algorithm>
#include <cfloat>
#include <optional>
#include <set>

#include "engine/core/text_util.h"
#include "jov/lab/source_files.h"
#include "jov/lab/source_text_scan.h"

namespace quor::jov {
namespace {

constexpr std::uintmax_t kZavoniCatalogMaxBytes = 32u * 1024u * 1024u;
constexpr std::size_t kZavoniStringMax = 180;

// Where the value of `key` starts in one object's text (just after its ":"), or npos.
std::size_t zavoni_value_start(std::string_view object, std::string_view key) {
    const std::string quoted = "\"" + std::string(key) + "\"";
    if (const std::size_t at = object.find(quoted); at != std::string_view::npos) {
        const std::size_t colon = object.find(':', at + quoted.size());
        if (colon != std::string_view::npos) return colon + 1;
    }
    const std::string plain = std::string(key) + ":";
    for (std::size_t at = object.find(plain); at != std::string_view::npos; at = object.find(plain, at + 1)) {
        const char before = at == 0 ? ' ' : object[at - 1];
        const bool joined = detail::ascii_alpha(before) || detail::ascii_digit(before) || before == '_' || before == '"';
        if (at == 0 || !joined) return at + plain.size();
    }
    return std::string_view::npos;
}

std::string zavoni_string(std::string_view object, std::string_view key) {
    std::size_t p = zavoni_value_start(object, key);
    if (p == std::string_view::npos) return {};
    p = source_scan::skip_blanks(object, p);
    if (p >= object.size() || (object[p] != '"' && object[p] != '\'')) return {};
    const char quote = object[p++];
    std::string value;
    while (p < object.size() && object[p] != quote && value.size() < kZavoniStringMax) {
        if (object[p] == '\\') {
            if (p + 1 >= object.size()) break;
            if (object[p + 1] == 'u' && p + 5 < object.size()) {
                value += ' ';
                p += 6;
            } else {
                value += object[p + 1];
                p += 2;
            }
        } else {
            value += object[p++];
        }
    }
    return value;
}

std::optional<double> zavoni_number(std::string_view object, std::string_view key) {
    std::size_t p = zavoni_value_start(object, key);
    if (p == std::string_view::npos) return std::nullopt;
    p = source_scan::skip_blanks(object, p);
    return source_scan::read_number_prefix(object.substr(std::min(p, object.size())));
}

// A count from the sources as an unsigned 32-bit value; numbers beyond that range count as absent.
std::optional<std::uint32_t> zavoni_count(std::optional<double> v) {
    if (!v || *v < 0.0 || *v >= 4294967296.0) return std::nullopt;
    return static_cast<std::uint32_t>(*v);
}

}  // namespace

ZavoniCategory zavoni_category_from_id(std::string_view id) {
    if (id == "goalkeeper") return ZavoniCategory::Goalkeeper;
    if (id == "celebration") return ZavoniCategory::Celebration;
    if (id == "locomotion") return ZavoniCategory::Locomotion;
    if (id == "ball") return ZavoniCategory::Ball;
    if (id == "sliding") return ZavoniCategory::Sliding;
    if (id == "tackle-fall" || id == "tackle-reaction") return ZavoniCategory::Tackle;
    return ZavoniCategory::Other;
}

std::string_view zavoni_category_label(ZavoniCategory category, bool turkish) {
    switch (category) {
        case ZavoniCategory::Goalkeeper: return turkish ? "Kaleci (GK)" : "Goalkeeper";
        case ZavoniCategory::Celebration: return turkish ? "Gol Sevinci" : "Celebration";
        case ZavoniCategory::Locomotion: return turkish ? "Koşu & Hareket" : "Locomotion";
        case ZavoniCategory::Ball: return turkish ? "Top & Vuruş" : "Ball & Kick";
        case ZavoniCategory::Sliding: return turkish ? "Kayarak Müdahale" : "Sliding";
        case ZavoniCategory::Tackle: return turkish ? "İkili Mücadele" : "Tackle & Reaction";
        case ZavoniCategory::Other: return turkish ? "Diğer" : "Other";
    }
    return "Other";
}

std::size_t JovZavoniCatalog::parse_ts_catalog_text(std::string_view text) {
    const std::size_t first = text.find('[');
    if (first == std::string_view::npos) return 0;
    std::size_t added = 0;
    long depth = 0;
    std::size_t start = std::string_view::npos;
    char quote = 0;
    bool escaped = false;
    for (std::size_t i = first; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == quote) {
                quote = 0;
            }
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '{') {
            if (depth == 0) start = i;
            ++depth;
        } else if (c == '}') {
            if (depth == 1 && start != std::string_view::npos) {
                const std::string_view object = text.substr(start, i - start + 1);
                depth = 0;
                start = std::string_view::npos;
                ZavoniClipEntry e;
                e.id = zavoni_string(object, "id");
                e.clip_path = zavoni_string(object, "clipPath");
                if (e.id.empty() || e.clip_path.empty() || find(e.id)) continue;
                e.label = zavoni_string(object, "label");
                if (e.label.empty()) e.label = e.id;
                e.category = zavoni_category_from_id(zavoni_string(object, "category"));
                e.family = zavoni_string(object, "family");
                if (const auto frames = zavoni_count(zavoni_number(object, "nativeFrameCount")); frames && *frames > 0) {
                    e.native_frame_count = *frames;
                }
                if (const auto fps = zavoni_count(zavoni_number(object, "nativeFPS")); fps && *fps > 0) e.native_fps = *fps;
                if (const auto contact = zavoni_count(zavoni_number(object, "contactFrame"))) {
                    e.contact_frame = *contact;
                    e.has_contact_frame = true;
                }
                if (object.find("\"loop\"") != std::string_view::npos || object.find("loop:") != std::string_view::npos) {
                    e.looped = true;
                    const auto speed = zavoni_number(object, "speedMps");
                    if (speed && *speed >= 0.0 && *speed <= FLT_MAX) e.speed_mps = static_cast<float>(*speed);
                }
                items.push_back(std::move(e));
                ++added;
            } else {
                --depth;
            }
        }
    }
    return added;
}

const ZavoniClipEntry* JovZavoniCatalog::find(std::string_view id) const {
    for (const auto& e : items) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

void JovZavoniCatalog::load_builtin_core() {
    struct Builtin {
        const char* id;
        const char* label;
        ZavoniCategory category;
        const char* family;
        const char* path;
        std::uint32_t frames;
        int contact;  // -1 none
        float speed;  // < 0 not looped
    };
    static const Builtin kClips[] = {
        {"zavoni-gk-a1-central-low-barrier-parry", "GK Low Barrier Parry (A1)", ZavoniCategory::Goalkeeper,
         "gk-save-v2", "zavoni_gk_saves_v2/gk-a1-central-low-barrier-parry.anim", 130, 22, -1.0f},
        {"zavoni-gk-b1-backpedal-tip-over-bar", "GK Backpedal Tip Over Bar (B1)", ZavoniCategory::Goalkeeper,
         "gk-save-v2", "zavoni_gk_saves_v2/gk-b1-backpedal-tip-over-bar.anim", 239, 87, -1.0f},
        {"celebration-jump-fist-pump", "Celebration · Teoman Kayra Jump Fist Pump", ZavoniCategory::Celebration,
         "jump", "celebration/zavoni_v2/celebration-jump-fist-pump/000.anim", 498, -1, -1.0f},
        {"zavoni-run-balanced-natural", "Balanced Natural Sprint Cycle", ZavoniCategory::Locomotion, "running-v2",
         "zavoni_running_v2/zavoni-run-balanced-natural/000.anim", 58, -1, 4.64f},
        {"zavoni-run-long-powerful", "Long Powerful Stride Run", ZavoniCategory::Locomotion, "running-v2",
         "zavoni_running_v2/zavoni-run-long-powerful/000.anim", 68, -1, 4.58f},
        {"shooter-head-grab-stagger-yell", "Near-Miss Head Grab Stagger", ZavoniCategory::Other, "shot-reaction",
         "special/zavoni_shot_reactions_v1/shooter-head-grab-stagger-yell/000.anim", 241, -1, -1.0f},
    };
    items.clear();
    loaded_from_disk = false;
    for (const auto& b : kClips) {
        ZavoniClipEntry e;
        e.id = b.id;
        e.label = b.label;
        e.category = b.category;
        e.family = b.family;
        e.clip_path = b.path;
        e.native_frame_count = b.frames;
        e.native_fps = 100;
        e.has_contact_frame = b.contact >= 0;
        e.contact_frame = b.contact >= 0 ? static_cast<std::uint32_t>(b.contact) : 0;
        e.looped = b.speed >= 0.0f;
        e.speed_mps = e.looped ? b.speed : 0.0f;
        items.push_back(std::move(e));
    }
}

std::size_t JovZavoniCatalog::load_from_quorjov_root(const std::filesystem::path& root) {
    items.clear();
    loaded_from_disk = false;
    const auto folder = root / "client" / "src" / "devtools";
    for (const char* name : {"zavoniAnimationCatalog.ts", "zavoniRunningV2.generated.ts"}) {
        const auto text = read_source_file(folder / name, 0, kZavoniCatalogMaxBytes);
        if (text && parse_ts_catalog_text(*text) > 0) loaded_from_disk = true;
    }
    if (items.empty()) load_builtin_core();
    return items.size();
}

std::size_t JovZavoniCatalog::count_in_category(ZavoniCategory category) const {
    return static_cast<std::size_t>(
        std::count_if(items.begin(), items.end(), [&](const ZavoniClipEntry& e) { return e.category == category; }));
}

std::size_t JovZavoniCatalog::contact_marked_count() const {
    return static_cast<std::size_t>(
        std::count_if(items.begin(), items.end(), [](const ZavoniClipEntry& e) { return e.has_contact_frame; }));
}

std::size_t JovZavoniCatalog::looped_count() const {
    return static_cast<std::size_t>(
        std::count_if(items.begin(), items.end(), [](const ZavoniClipEntry& e) { return e.looped; }));
}

AnimationBankSnapshot JovZavoniCatalog::to_animation_bank_snapshot() const {
    std::set<std::string> families;
    for (const auto& e : items) {
        if (!e.family.empty()) families.insert(e.family);
    }
    const auto u32 = [](std::size_t n) { return static_cast<std::uint32_t>(std::min<std::size_t>(n, UINT32_MAX)); };
    return {u32(items.size()),
            u32(looped_count()),
            u32(contact_marked_count()),
            u32(families.size()),
            u32(count_in_category(ZavoniCategory::Goalkeeper)),
            u32(count_in_category(ZavoniCategory::Celebration)),
            u32(count_in_category(ZavoniCategory::Locomotion))};
}

std::string JovZavoniCatalog::build_preview_route(const ZavoniClipEntry& clip, bool character_studio) {
    return character_studio ? "character-studio.html?zavoni=" + quor::detail::percent_encode(clip.id, "/")
                            : "cppanimedit.html?clip=" + quor::detail::percent_encode(clip.clip_path, "/");
}

}  // namespace quor::jov
