/*
 * Turns a glTF or GLB document, from disk or from memory, into a MeshAsset. Both loaders build a
 * file scope and a pair of error texts, then meet in import_document, which checks container,
 * nesting, asset version and buffer URIs before tinygltf parses, and then passes the parsed model
 * to convert_model. The scope also reaches the file callbacks through tinygltf's user pointer, so
 * reads made while parsing are held to the document's folder. A failure comes back as nullopt with
 * one line in `error`, if the caller gave one.
 */
#include "engine/assets/gltf/gltf_import.h"

#include <fstream>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "engine/assets/gltf/gltf_convert.h"
#include "engine/core/json_util.h"
#include "engine/core/text_util.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

/// glTF nests a few levels; anything deeper is refused before a parser recurses into it.
constexpr std::size_t kMaxJsonDepth = 128;
/// Largest document or external file read.
constexpr std::uintmax_t kMaxFileBytes = 1ull << 30;
// Written as read_u32 yields it, first byte lowest: 'g' is 0x67 and so ends up last in the
// constant.
constexpr std::uint32_t kGlbMagic = 0x46546C67u;  // "glTF"
constexpr std::uint32_t kChunkJson = 0x4E4F534Au;
constexpr std::uint32_t kChunkBin = 0x004E4942u;

using gltf_detail::Failure;
using gltf_detail::FileScope;

// ---------------------------------------------------------------------------------------------
// Files: every path the parser asks for must stay inside the document's folder.

bool inside_root(const FileScope& scope, const fs::path& candidate) {
    if (!scope.allow_files) return false;
    std::error_code ec;
    // Resolves `..` and symlinks in the part that exists, so the comparison is made on where the
    // path really lands. A path that does not exist yet still resolves.
    const fs::path resolved = fs::weakly_canonical(candidate, ec);
    if (ec) return false;
    auto r = scope.root.begin();
    auto c = resolved.begin();
    // Compares whole components, not text: with root /a/b, the path /a/bc/x fails at "bc", where a
    // string prefix test would let it through.
    for (; r != scope.root.end(); ++r, ++c) {
        if (c == resolved.end() || *r != *c) return false;
    }
    // Something must remain after the root, so the folder itself does not count as inside.
    return c != resolved.end();
}

/// Reads a whole regular file of at most kMaxFileBytes.
bool read_file(const fs::path& path, std::vector<unsigned char>& out) {
    std::error_code ec;
    // Directories and devices are turned away before opening, and the size is checked before
    // memory is taken for it.
    if (!fs::is_regular_file(path, ec)) return false;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxFileBytes) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.resize(static_cast<std::size_t>(size));
    // A file that shrank since its size was taken gives a short read and fails, leaving `out`
    // already resized. An empty file succeeds with an empty `out`.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) return false;
    return true;
}

}  // namespace

namespace gltf_detail {

// Any colon refuses the URI, which covers "http:", "data:" and "C:" in one test. A `..` passes
// here; inside_root deals with it once the full path is known.
bool relative_file_uri(std::string_view uri) {
    if (uri.empty() || uri.front() == '/' || uri.front() == '\\') return false;
    const std::size_t colon = uri.find(':');
    return colon == std::string_view::npos;
}

bool read_confined_file(const FileScope& scope, const fs::path& path, std::vector<unsigned char>& out) {
    return inside_root(scope, path) && read_file(path, out);
}

}  // namespace gltf_detail

namespace {

using gltf_detail::read_confined_file;
using gltf_detail::relative_file_uri;

// `user` must be the FileScope that import_document puts in the callbacks.
bool fs_file_exists(const std::string& path, void* user) {
    const auto& scope = *static_cast<const FileScope*>(user);
    std::error_code ec;
    return inside_root(scope, path) && fs::is_regular_file(path, ec);
}

// Returns the path as it stands, so `~` and environment variables are not expanded.
std::string fs_expand(const std::string& path, void*) { return path; }

bool fs_read(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
    const auto& scope = *static_cast<const FileScope*>(user);
    if (read_confined_file(scope, path, *out)) return true;
    // A failed read can leave a sized buffer behind; clearing it keeps partial bytes from the
    // parser.
    out->clear();
    if (err) *err += "refused";
    return false;
}

bool fs_write(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

/// Images are decoded after parsing, with limits and only from checked ranges; the parser keeps none.
bool keep_image_encoded(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
                        void*) {
    // Reporting success lets parsing go on without any pixels being decoded.
    return true;
}

// ---------------------------------------------------------------------------------------------
// Container checks before the parser sees the bytes.

std::uint32_t read_u32(const std::uint8_t* p) {
    // Joins the bytes lowest first, so the result depends on neither the host's byte order nor the
    // alignment of `p`. Four readable bytes are required.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool is_glb(std::span<const std::uint8_t> bytes) { return bytes.size() >= 4 && read_u32(bytes.data()) == kGlbMagic; }

/// Checks the GLB header and chunk table; returns the JSON chunk, empty when the container is broken.
std::string_view glb_json_chunk(std::span<const std::uint8_t> bytes) {
    // 12 bytes of file header plus 8 of the first chunk's header; the fixed offsets below rely on
    // this.
    if (bytes.size() < 20) return {};
    const std::uint32_t version = read_u32(bytes.data() + 4);
    // Lengths are widened to 64 bits so the sums cannot wrap: in 32 bits, a JSON length of
    // 0xFFFFFFFF plus 20 would come out as 19 and pass.
    const std::uint64_t length = read_u32(bytes.data() + 8);
    const std::uint64_t json_length = read_u32(bytes.data() + 12);
    // Bytes beyond the declared length are tolerated, but the chunks must fit within that length,
    // not merely within the span.
    if (version != 2 || length > bytes.size() || length < 20) return {};
    if (read_u32(bytes.data() + 16) != kChunkJson || json_length == 0 || 20 + json_length > length) return {};
    const std::uint64_t bin_at = 20 + json_length;
    // The binary chunk is optional. With length 100 and 60 bytes of JSON it starts at 80, its data
    // at 88, and it may hold at most 12 bytes; a remainder under 8 bytes cannot hold a chunk
    // header and is refused.
    if (bin_at < length) {
        if (bin_at + 8 > length) return {};
        const std::uint64_t bin_length = read_u32(bytes.data() + bin_at);
        if (read_u32(bytes.data() + bin_at + 4) != kChunkBin || bin_at + 8 + bin_length > length || bin_length < 4 ||
            bin_length % 4 != 0) {
            return {};
        }
    }
    // A view into `bytes`, not a copy, so it is valid only while the caller's data lives.
    return {reinterpret_cast<const char*>(bytes.data() + 20), static_cast<std::size_t>(json_length)};
}

/// False when arrays and objects nest deeper than kMaxJsonDepth (strings are skipped).
bool json_depth_within_limit(std::string_view text) {
    // Scans with a counter instead of recursion, so hostile nesting costs no stack here. 128 open
    // brackets pass, the 129th fails.
    std::size_t depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') {
                // Skips the escaped character, so `\"` does not end the string, while in `\\"` the
                // quote does.
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // Brackets are counted without matching their kinds, and a stray closer at depth 0 is
            // ignored so the unsigned counter cannot wrap. Malformed text is left for the JSON
            // parser to reject.
            if (++depth > kMaxJsonDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

// The two messages whose wording depends on where the document came from; the no-triangles line is
// the same for both.
struct Texts {
    std::string parse;
    std::string buffers;
};

void report(std::string* error, Failure kind, const Texts& texts) {
    if (!error) return;
    switch (kind) {
        case Failure::Parse: *error = texts.parse; break;
        case Failure::Buffers: *error = texts.buffers; break;
        case Failure::NoTriangles: *error = "glTF/GLB contains no renderable triangle primitives"; break;
    }
}

std::optional<MeshAsset> import_document(std::string_view name, std::span<const std::uint8_t> bytes,
                                         const FileScope& scope, const Texts& texts, std::string* error,
                                         std::vector<std::string>* warnings) {
    Failure kind = Failure::Parse;
    const bool binary = is_glb(bytes);
    const std::string_view json_text =
        binary ? glb_json_chunk(bytes) : std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // An empty view means either a broken GLB or empty input. The size limit is there because
    // tinygltf takes lengths as unsigned int, and the depth test must precede the first parse.
    if (json_text.empty() || bytes.size() > std::numeric_limits<unsigned int>::max() ||
        !json_depth_within_limit(json_text)) {
        report(error, Failure::Parse, texts);
        return std::nullopt;
    }
    // The engine's one reader of outside JSON; the nesting checked above is shallower than its own limit.
    const nlohmann::json doc = detail::json_parse_bounded_or_discarded(json_text);
    if (doc.is_discarded() || !doc.is_object()) {
        report(error, Failure::Parse, texts);
        return std::nullopt;
    }
    const auto asset_it = doc.find("asset");
    if (asset_it == doc.end() || !asset_it->is_object() || !asset_it->contains("version") ||
        !(*asset_it)["version"].is_string()) {
        report(error, Failure::Parse, texts);
        return std::nullopt;
    }
    // Kept so that a later tinygltf failure can be traced to the buffers.
    std::size_t buffer_count = 0;
    if (const auto buffers = doc.find("buffers"); buffers != doc.end() && buffers->is_array()) {
        buffer_count = buffers->size();
        for (const nlohmann::json& b : *buffers) {
            if (!b.is_object()) continue;
            const auto uri = b.find("uri");
            if (uri == b.end() || !uri->is_string()) continue;
            const std::string& text = uri->get_ref<const std::string&>();
            // A data URI carries its bytes in the document and needs no file, so it is allowed
            // even in a scope without files.
            if (text.rfind("data:", 0) == 0) continue;
            if (!scope.allow_files || !relative_file_uri(text)) {
                report(error, Failure::Buffers, texts);
                return std::nullopt;
            }
        }
    }

    tinygltf::TinyGLTF loader;
    tinygltf::FsCallbacks callbacks{};
    callbacks.FileExists = &fs_file_exists;
    callbacks.ExpandFilePath = &fs_expand;
    callbacks.ReadWholeFile = &fs_read;
    callbacks.WriteWholeFile = &fs_write;
    // The cast only fits the void* field; the callbacks read the scope as const. The scope must
    // outlive the loader's parse.
    callbacks.user_data = const_cast<FileScope*>(&scope);
    loader.SetFsCallbacks(callbacks);
    loader.SetImageLoader(&keep_image_encoded, nullptr);

    tinygltf::Model model;
    std::string err, warn;
    const std::string base_dir = scope.allow_files ? scope.root.string() : std::string();
    const bool parsed =
        binary ? loader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(), static_cast<unsigned int>(bytes.size()),
                                             base_dir)
               : loader.LoadASCIIFromString(&model, &err, &warn, json_text.data(),
                                            static_cast<unsigned int>(json_text.size()), base_dir);
    if (!parsed) {
        // Tinygltf fills buffers one at a time before it starts on buffer views. If the document
        // lists 3 and the second fails, the model holds 1 buffer and no views, which is reported
        // as a buffer failure.
        const bool in_buffers = model.bufferViews.empty() && model.buffers.size() < buffer_count;
        report(error, in_buffers ? Failure::Buffers : Failure::Parse, texts);
        return std::nullopt;
    }

    MeshAsset asset;
    asset.name = imported_mesh_name(name);
    asset.source_name = std::string(name);
    std::vector<std::string> found;
    if (!gltf_detail::convert_model(model, doc, scope, asset, found, kind)) {
        report(error, kind, texts);
        return std::nullopt;
    }
    // Appended after whatever the caller already had, and only on success; a failed conversion
    // drops its notes.
    if (warnings) warnings->insert(warnings->end(), found.begin(), found.end());
    return asset;
}

}  // namespace

// "Chair-01" becomes "imported_chair_01". Bytes are mapped singly, so a two-byte UTF-8 letter
// gives two underscores, and different names can end up equal, as "a-b" and "a b" do.
std::string imported_mesh_name(std::string_view name) {
    std::string out = "imported_";
    out.reserve(out.size() + name.size());
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += c;
        } else {
            out += '_';
        }
    }
    return out;
}

std::optional<MeshAsset> load_gltf_file(const std::filesystem::path& path, std::string* error,
                                        std::vector<std::string>* warnings) {
    const std::string shown = detail::echoed_path(path.string(), detail::kNoQuote);
    const Texts texts{"cgltf failed to parse " + shown, "cgltf failed to load buffers for " + shown};
    try {
        FileScope scope;
        scope.allow_files = true;
        std::error_code ec;
        fs::path folder = path.parent_path();
        // A bare "chair.gltf" has no parent path; "." makes the working directory its folder.
        if (folder.empty()) folder = ".";
        // The root must be in resolved form because inside_root compares it with resolved paths,
        // component by component.
        scope.root = fs::weakly_canonical(fs::absolute(folder, ec), ec);
        std::vector<unsigned char> bytes;
        if (ec || !read_file(path, bytes) || bytes.empty()) {
            if (error) *error = texts.parse;
            return std::nullopt;
        }
        // Passes the stem, so the extension does not become part of the asset's name.
        return import_document(path.stem().string(), bytes, scope, texts, error, warnings);
    } catch (const std::exception&) {
        if (error) *error = texts.parse;
        return std::nullopt;
    }
}

std::optional<MeshAsset> load_gltf_bytes(std::string_view name, std::span<const std::uint8_t> bytes,
                                         std::string* error, std::vector<std::string>* warnings) {
    const Texts texts{"cgltf failed to parse glTF memory buffer", "cgltf failed to decode embedded buffers"};
    try {
        // The default scope allows no files, so buffers can come only from data URIs or the GLB's
        // own binary chunk.
        const FileScope scope;
        return import_document(name, bytes, scope, texts, error, warnings);
    } catch (const std::exception&) {
        if (error) *error = texts.parse;
        return std::nullopt;
    }
}

}  // namespace quor
