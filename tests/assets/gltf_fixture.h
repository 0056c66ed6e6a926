// Builds small glTF documents (GLB bytes or .gltf text with embedded buffers) for importer tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quor::testing {

/// A document under construction: one binary buffer plus the JSON that describes it.
struct GltfFixture {
    nlohmann::json doc = {{"asset", {{"version", "2.0"}}}};
    std::vector<std::uint8_t> bin;

    /// Appends bytes (4-byte aligned) as a new buffer view; returns its index.
    int add_view(const void* data, std::size_t size, std::size_t stride = 0) {
        while (bin.size() % 4 != 0) bin.push_back(0);
        const std::size_t offset = bin.size();
        const auto* p = static_cast<const std::uint8_t*>(data);
        bin.insert(bin.end(), p, p + size);
        nlohmann::json view = {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", size}};
        if (stride != 0) view["byteStride"] = stride;
        doc["bufferViews"].push_back(view);
        return static_cast<int>(doc["bufferViews"].size()) - 1;
    }

    /// Adds an accessor over a view; returns its index.
    int add_accessor(int view, int component_type, std::size_t count, const char* type, std::size_t offset = 0) {
        nlohmann::json acc = {{"componentType", component_type}, {"count", count}, {"type", type}};
        if (view >= 0) acc["bufferView"] = view;
        if (offset != 0) acc["byteOffset"] = offset;
        doc["accessors"].push_back(acc);
        return static_cast<int>(doc["accessors"].size()) - 1;
    }

    /// Float data as a view plus a tightly packed accessor of `components` floats per element.
    int add_floats(const std::vector<float>& values, const char* type, std::size_t components) {
        const int view = add_view(values.data(), values.size() * sizeof(float));
        return add_accessor(view, 5126, values.size() / components, type);
    }

    template <typename T>
    int add_scalars(const std::vector<T>& values, int component_type) {
        const int view = add_view(values.data(), values.size() * sizeof(T));
        return add_accessor(view, component_type, values.size(), "SCALAR");
    }

    /// Adds a mesh with the given primitives (JSON objects); returns its index.
    int add_mesh(const nlohmann::json& primitives) {
        doc["meshes"].push_back({{"primitives", primitives}});
        return static_cast<int>(doc["meshes"].size()) - 1;
    }

    /// Adds an image stored in a buffer view, a texture that shows it; returns the texture index.
    int add_texture_from_bytes(const std::vector<std::uint8_t>& encoded) {
        const int view = add_view(encoded.data(), encoded.size());
        doc["images"].push_back({{"bufferView", view}, {"mimeType", "image/png"}});
        doc["textures"].push_back({{"source", static_cast<int>(doc["images"].size()) - 1}});
        return static_cast<int>(doc["textures"].size()) - 1;
    }

    nlohmann::json with_buffer(const nlohmann::json& buffer) const {
        nlohmann::json out = doc;
        if (!bin.empty() || out.contains("bufferViews")) out["buffers"] = nlohmann::json::array({buffer});
        return out;
    }

    /// The document as GLB bytes: header, JSON chunk (space padded), BIN chunk (zero padded).
    std::vector<std::uint8_t> glb() const {
        std::vector<std::uint8_t> data = bin;
        while (data.size() % 4 != 0) data.push_back(0);
        std::string json = with_buffer({{"byteLength", bin.size()}}).dump();
        while (json.size() % 4 != 0) json += ' ';
        return glb_from_parts(json, data);
    }

    static void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    static std::vector<std::uint8_t> glb_from_parts(const std::string& json, const std::vector<std::uint8_t>& data) {
        std::vector<std::uint8_t> out;
        const std::size_t total = 12 + 8 + json.size() + (data.empty() ? 0 : 8 + data.size());
        put_u32(out, 0x46546C67u);
        put_u32(out, 2);
        put_u32(out, static_cast<std::uint32_t>(total));
        put_u32(out, static_cast<std::uint32_t>(json.size()));
        put_u32(out, 0x4E4F534Au);
        out.insert(out.end(), json.begin(), json.end());
        if (!data.empty()) {
            put_u32(out, static_cast<std::uint32_t>(data.size()));
            put_u32(out, 0x004E4942u);
            out.insert(out.end(), data.begin(), data.end());
        }
        return out;
    }

    /// The document as .gltf text whose buffer is a base64 data URI.
    std::string gltf_text() const {
        return with_buffer({{"byteLength", bin.size()}, {"uri", "data:application/octet-stream;base64," + base64(bin)}})
            .dump();
    }

    /// The document as .gltf text whose buffer names a file.
    std::string gltf_text_with_buffer_file(const std::string& uri) const {
        return with_buffer({{"byteLength", bin.size()}, {"uri", uri}}).dump();
    }

    static std::string base64(const std::vector<std::uint8_t>& data) {
        static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        std::size_t i = 0;
        for (; i + 2 < data.size(); i += 3) {
            const std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
            for (int k = 3; k >= 0; --k) out += table[(v >> (6 * k)) & 63];
        }
        if (i + 1 == data.size()) {
            const std::uint32_t v = data[i] << 16;
            out += table[(v >> 18) & 63];
            out += table[(v >> 12) & 63];
            out += "==";
        } else if (i + 2 == data.size()) {
            const std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8);
            out += table[(v >> 18) & 63];
            out += table[(v >> 12) & 63];
            out += table[(v >> 6) & 63];
            out += '=';
        }
        return out;
    }
};

/// Positions of a flat grid of `cells` x 1 quads (2 triangles each) in the XZ plane, with u32 indices.
inline void grid_strip(std::size_t triangles, std::vector<float>& positions, std::vector<std::uint32_t>& indices) {
    const std::size_t quads = (triangles + 1) / 2;
    for (std::size_t i = 0; i <= quads; ++i) {
        positions.insert(positions.end(), {static_cast<float>(i), 0.0f, 0.0f});
        positions.insert(positions.end(), {static_cast<float>(i), 0.0f, 1.0f});
    }
    for (std::size_t t = 0; t < triangles; ++t) {
        const auto q = static_cast<std::uint32_t>(t / 2);
        if (t % 2 == 0) {
            indices.insert(indices.end(), {2 * q, 2 * q + 1, 2 * q + 2});
        } else {
            indices.insert(indices.end(), {2 * q + 1, 2 * q + 3, 2 * q + 2});
        }
    }
}

}  // namespace quor::testing
