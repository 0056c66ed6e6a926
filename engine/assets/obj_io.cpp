#include "engine/assets/obj_io.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unordered_map>

#include "engine/core/atomic_file.h"
#include "engine/core/text_util.h"

namespace quor {
namespace {

struct CornerKey {
    std::int32_t position = -1;
    std::int32_t texcoord = -1;
    std::int32_t normal = -1;
    friend bool operator==(const CornerKey&, const CornerKey&) = default;
};

struct CornerKeyHash {
    std::size_t operator()(const CornerKey& k) const {
        const std::uint64_t h = static_cast<std::uint64_t>(static_cast<std::int64_t>(k.position) * 73856093ll) ^
                                static_cast<std::uint64_t>(static_cast<std::int64_t>(k.texcoord) * 19349663ll) ^
                                static_cast<std::uint64_t>(static_cast<std::int64_t>(k.normal) * 83492791ll);
        return static_cast<std::size_t>(h);
    }
};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

/// Next blank-separated word of `line` from `pos`; empty at the end.
std::string_view next_word(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && is_blank(line[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !is_blank(line[pos])) ++pos;
    return line.substr(start, pos - start);
}

bool parse_float(std::string_view word, float& out) {
    if (word.empty()) return false;
    if (word.front() == '+') word.remove_prefix(1);
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end != word.data();
}

/// Reads `count` floats from the rest of the line; false when fewer parse.
template <std::size_t N>
bool read_floats(std::string_view line, std::size_t pos, std::array<float, N>& out) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!parse_float(next_word(line, pos), out[i])) return false;
    }
    return true;
}

/// Decimal integer from the leading digits (optional sign); 0 when there are none. `valid` turns false
/// on overflow of 32 bits.
std::int64_t parse_index(std::string_view part, bool& valid) {
    std::int32_t value = 0;
    std::string_view text = part;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        valid = false;
        return 0;
    }
    if (ec != std::errc()) return 0;
    (void)end;
    return value;
}

/// Resolves a one-based or negative index against `count`: n > 0 gives n - 1, n < 0 gives count + n, 0 gives -1.
std::int64_t resolve_index(std::int64_t n, std::size_t count) {
    if (n > 0) return n - 1;
    if (n < 0) return static_cast<std::int64_t>(count) + n;
    return -1;
}

std::int32_t to_key(std::int64_t v) {
    if (v < INT32_MIN || v > INT32_MAX) return -1;
    return static_cast<std::int32_t>(v);
}

/// How far from 1 the length of a normal read may be for it to be kept as written: a unit normal written with five
/// decimals is at most sqrt(3) * 0.000005 off. Normalising such a normal again moves its last decimal, so a file
/// read and saved would change on every save.
constexpr float kUnitNormalSlack = 2e-5f;

/// The stand-in for a normal without a direction (too short, or not a finite vector).
constexpr Vec3 kNoDirectionNormal{0.0f, 1.0f, 0.0f};

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// A "vn" statement's normal: kept as written when its length is within kUnitNormalSlack of 1, else normalised; one
/// shorter than 1e-6 or with an infinite or NaN component has no direction and is kNoDirectionNormal.
Vec3 normal_as_read(const std::array<float, 3>& n) {
    const Vec3 v{n[0], n[1], n[2]};
    if (!finite(v)) return kNoDirectionNormal;
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (std::abs(len - 1.0f) <= kUnitNormalSlack) return v;
    if (!std::isfinite(len)) {
        // Finite components whose squares pass a float's range: their length in double.
        const double wide = std::sqrt(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y +
                                      static_cast<double>(v.z) * v.z);
        return {static_cast<float>(v.x / wide), static_cast<float>(v.y / wide), static_cast<float>(v.z / wide)};
    }
    if (len > 1e-6f) return {v.x / len, v.y / len, v.z / len};
    return kNoDirectionNormal;
}

/// Appends " " and the value with five decimals ("C" formatting, never cut short).
void append_fixed5(std::string& text, float value) {
    char buffer[128];
    text += ' ';
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                         std::chars_format::fixed, 5);
    if (ec == std::errc()) text.append(buffer, end);
}

void append_uint(std::string& text, std::uint64_t value) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec == std::errc()) text.append(buffer, end);
}

}  // namespace

std::optional<MeshAsset> load_obj_file(const std::filesystem::path& path, std::string* error) {
    // Only regular files: a FIFO would block the caller and a device might never end.
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        if (error) *error = "Unable to open OBJ file: " + detail::echoed_path(path.string(), detail::kNoQuote);
        return std::nullopt;
    }
    MeshAsset mesh;
    const std::string stem = path.stem().string();
    mesh.name = "obj_" + stem;
    mesh.source_name = stem;
    mesh.material.base_color = {0.84f, 0.87f, 0.92f, 1.0f};
    mesh.material.metallic = 0.1f;
    mesh.material.roughness = 0.55f;

    std::vector<Vec3> positions;
    std::vector<Vec2> texcoords;
    std::vector<Vec3> normals;
    std::unordered_map<CornerKey, std::uint32_t, CornerKeyHash> corner_map;
    bool any_valid_normal = false;
    std::vector<std::uint32_t> face;

    std::string line_text;
    while (std::getline(in, line_text)) {
        const std::string_view line = line_text;
        if (line.empty() || line.front() == '#') continue;
        std::size_t pos = 0;
        const std::string_view keyword = next_word(line, pos);
        if (keyword == "v") {
            std::array<float, 3> v{};
            if (read_floats(line, pos, v)) positions.push_back({v[0], v[1], v[2]});
        } else if (keyword == "vt") {
            std::array<float, 2> t{};
            if (read_floats(line, pos, t)) texcoords.push_back({t[0], 1.0f - t[1]});
        } else if (keyword == "vn") {
            std::array<float, 3> n{};
            if (read_floats(line, pos, n)) normals.push_back(normal_as_read(n));
        } else if (keyword == "f") {
            face.clear();
            for (std::string_view word = next_word(line, pos); !word.empty(); word = next_word(line, pos)) {
                bool valid = true;
                const std::size_t s1 = word.find('/');
                const std::string_view p_part = word.substr(0, s1);
                std::string_view t_part, n_part;
                if (s1 != std::string_view::npos) {
                    const std::string_view rest = word.substr(s1 + 1);
                    const std::size_t s2 = rest.find('/');
                    t_part = rest.substr(0, s2);
                    if (s2 != std::string_view::npos) n_part = rest.substr(s2 + 1);
                }
                const std::int64_t p = resolve_index(parse_index(p_part, valid), positions.size());
                if (!valid || p < 0 || p >= static_cast<std::int64_t>(positions.size())) continue;
                bool t_valid = true, n_valid = true;
                const std::int64_t t = resolve_index(parse_index(t_part, t_valid), texcoords.size());
                const std::int64_t n = resolve_index(parse_index(n_part, n_valid), normals.size());
                const bool has_t = t_valid && t >= 0 && t < static_cast<std::int64_t>(texcoords.size());
                const bool has_n = n_valid && n >= 0 && n < static_cast<std::int64_t>(normals.size());
                if (has_n) any_valid_normal = true;
                const CornerKey key{static_cast<std::int32_t>(p), t_valid ? to_key(t) : -1, n_valid ? to_key(n) : -1};
                const auto found = corner_map.find(key);
                if (found != corner_map.end()) {
                    face.push_back(found->second);
                    continue;
                }
                Vertex vertex;
                vertex.position = positions[static_cast<std::size_t>(p)];
                vertex.normal = has_n ? normals[static_cast<std::size_t>(n)] : Vec3{0.0f, 1.0f, 0.0f};
                if (has_t) vertex.uv = texcoords[static_cast<std::size_t>(t)];
                const auto index = static_cast<std::uint32_t>(mesh.vertices.size());
                mesh.vertices.push_back(vertex);
                corner_map.emplace(key, index);
                face.push_back(index);
            }
            for (std::size_t i = 1; i + 1 < face.size(); ++i) {
                mesh.indices.push_back(face[0]);
                mesh.indices.push_back(face[i]);
                mesh.indices.push_back(face[i + 1]);
            }
        }
    }

    if (mesh.vertices.empty() || mesh.indices.size() < 3) {
        if (error) *error = "OBJ file contains no valid triangles: " + path.filename().string();
        return std::nullopt;
    }
    if (!any_valid_normal) mesh.recalculate_normals();
    mesh.recompute_bounds();
    mesh.generate_lods();
    return mesh;
}

bool save_mesh_obj(const MeshAsset& mesh, const std::filesystem::path& path, std::string* error) {
    if (mesh.vertices.empty() || mesh.indices.size() < 3) {
        if (error) *error = "Mesh has no geometry to export";
        return false;
    }
    std::string text = "# Exported by QuorGameStudio v3.0.0 (Quor engine, Wavefront OBJ geometry)\n";
    text += "o ";
    text += mesh.source_name.empty() ? mesh.name : mesh.source_name;
    text += '\n';
    text.reserve(text.size() + mesh.vertices.size() * 110u + mesh.indices.size() * 12u);
    for (const Vertex& v : mesh.vertices) {
        text += 'v';
        append_fixed5(text, v.position.x);
        append_fixed5(text, v.position.y);
        append_fixed5(text, v.position.z);
        text += '\n';
    }
    for (const Vertex& v : mesh.vertices) {
        text += "vt";
        append_fixed5(text, v.uv.x);
        append_fixed5(text, 1.0f - v.uv.y);
        text += '\n';
    }
    for (const Vertex& v : mesh.vertices) {
        // A normal that is not a finite vector is written as the reader takes one: no "nan" or "inf" in the file.
        const Vec3 n = finite(v.normal) ? v.normal : kNoDirectionNormal;
        text += "vn";
        append_fixed5(text, n.x);
        append_fixed5(text, n.y);
        append_fixed5(text, n.z);
        text += '\n';
    }
    for (std::size_t t = 0; 3u * t + 2u < mesh.indices.size(); ++t) {
        text += 'f';
        for (std::size_t c = 0; c < 3; ++c) {
            const std::uint64_t one_based = static_cast<std::uint64_t>(mesh.indices[3u * t + c]) + 1u;
            text += ' ';
            append_uint(text, one_based);
            text += '/';
            append_uint(text, one_based);
            text += '/';
            append_uint(text, one_based);
        }
        text += '\n';
    }
    return atomic_write_text(path, text, error);
}

}  // namespace quor
