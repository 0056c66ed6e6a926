/*
 * Turns a parsed glTF model into a mesh asset with materials, skeleton and clips. Control passes
 * from convert_model to Converter::run, which imports the primitives first, then the first skin
 * and the animations that move its bones, and last derives bounds, normals and levels of detail.
 * Vertex, index, bind matrix and key data are read through AccessorReader, which checks the ranges
 * when it opens an accessor, so the read loops need not. A failure returns false with a Failure
 * kind, while an image that cannot be read or a leftover index does not stop the import.
 */
#include "engine/assets/gltf/gltf_convert.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "engine/assets/image_decode.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

using gltf_detail::Failure;
using gltf_detail::FileScope;
using gltf_detail::read_confined_file;
using gltf_detail::relative_file_uri;

/// Elements an accessor without stored data (read as zeros) may claim.
constexpr std::uint64_t kMaxDataFreeElements = 1ull << 24;
/// Bytes a sparse accessor may expand to.
constexpr std::uint64_t kMaxSparseBytes = 256ull << 20;

// ---------------------------------------------------------------------------------------------
// Accessors: every range is checked against its view and buffer before a byte is read.

std::size_t component_size(int type) {
    // Zero marks a component type the reader does not know; open and apply_sparse test for it and
    // refuse the accessor.
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
        default: return 0;
    }
}

// The number of columns is not stored: it is components / rows, so MAT3 with 9 components and 3
// rows has 3 columns.
struct TypeShape {
    int type;
    std::size_t components;
    std::size_t rows;  // rows of a matrix column; 0 for scalars and vectors
};

constexpr TypeShape kTypeShapes[] = {
    {TINYGLTF_TYPE_SCALAR, 1, 0}, {TINYGLTF_TYPE_VEC2, 2, 0}, {TINYGLTF_TYPE_VEC3, 3, 0},
    {TINYGLTF_TYPE_VEC4, 4, 0},   {TINYGLTF_TYPE_MAT2, 4, 2}, {TINYGLTF_TYPE_MAT3, 9, 3},
    {TINYGLTF_TYPE_MAT4, 16, 4},
};

const TypeShape* shape_of(int type) {
    for (const TypeShape& s : kTypeShapes) {
        if (s.type == type) return &s;
    }
    return nullptr;
}

/// True when [offset, offset + length) lies inside [0, size).
bool range_inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    // Subtracting after the first test avoids the sum offset + length, which could wrap round for
    // huge values and look small. Offset 8 and length 4 in size 10 fail because 4 > 2.
    return offset <= size && length <= size - offset;
}

/// A buffer view whose range lies inside its buffer; null (with `kind` set) otherwise.
const std::uint8_t* view_bytes(const tinygltf::Model& model, int view_index, std::size_t& view_length,
                               std::size_t& view_stride, Failure& kind) {
    // An index that names no view or buffer counts as a malformed document, Parse, whereas a view
    // reaching past the bytes actually held is reported as Buffers. The returned pointer borrows
    // from the model, which must outlive its use.
    if (view_index < 0 || static_cast<std::size_t>(view_index) >= model.bufferViews.size()) {
        kind = Failure::Parse;
        return nullptr;
    }
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(view_index)];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model.buffers.size()) {
        kind = Failure::Parse;
        return nullptr;
    }
    const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;
    // An empty view is refused too, so a pointer that is returned has at least one byte behind it.
    if (!range_inside(view.byteOffset, view.byteLength, data.size()) || view.byteLength == 0) {
        kind = Failure::Buffers;
        return nullptr;
    }
    view_length = view.byteLength;
    view_stride = view.byteStride;
    return data.data() + view.byteOffset;
}

/// `count` elements of `element` bytes, `stride` apart, from `offset` fit into `length` bytes.
bool elements_inside(std::uint64_t offset, std::uint64_t stride, std::uint64_t count, std::uint64_t element,
                     std::uint64_t length) {
    // With no elements nothing is read, so only the offset itself has to lie inside.
    if (count == 0) return offset <= length;
    if (offset > length || element > length - offset) return false;
    // The last element needs only its own bytes, not a full stride. Offset 4, stride 12, element
    // 12 and length 40 leave room for 24, so 3 elements fit (2 <= 24 / 12) and 4 do not. Dividing
    // also avoids an overflowing product.
    const std::uint64_t room = length - offset - element;
    return stride == 0 ? true : (count - 1) <= room / stride;
}

// Reads one accessor's elements as floats or integers whatever their stored type. open must have
// returned true before any read, and the read methods do not check i against count(). The bytes
// belong to the model, or to dense_ after a sparse accessor was expanded; a copy of such a reader
// would still point into the first one's dense_.
class AccessorReader {
public:
    /// Validates the accessor; false with `kind` set when any range falls outside its data.
    bool open(const tinygltf::Model& model, int index, Failure& kind) {
        // Set in advance so the plain returns below report Parse; view_bytes replaces it when the
        // buffer is at fault.
        kind = Failure::Parse;
        if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size()) return false;
        const tinygltf::Accessor& acc = model.accessors[static_cast<std::size_t>(index)];
        const TypeShape* shape = shape_of(acc.type);
        comp_size_ = component_size(acc.componentType);
        if (shape == nullptr || comp_size_ == 0) return false;
        comp_type_ = acc.componentType;
        normalized_ = acc.normalized;
        components_ = shape->components;
        rows_ = shape->rows;
        // Each matrix column starts on a 4-byte boundary in glTF, so its size is rounded up. A
        // MAT3 of bytes has columns of 3 bytes stored in 4 and an element of 12 bytes; with floats
        // the column is 12 and the element 36.
        column_stride_ = rows_ == 0 ? 0 : ((rows_ * comp_size_ + 3u) / 4u) * 4u;
        element_ = rows_ == 0 ? components_ * comp_size_ : column_stride_ * (components_ / rows_);
        count_ = acc.count;
        if (acc.bufferView >= 0) {
            std::size_t length = 0, stride = 0;
            const std::uint8_t* bytes = view_bytes(model, acc.bufferView, length, stride, kind);
            if (bytes == nullptr) return false;
            // A stride of zero in the view means the elements are packed without gaps.
            stride_ = stride != 0 ? stride : element_;
            if (!elements_inside(acc.byteOffset, stride_, count_, element_, length)) {
                kind = Failure::Parse;
                return false;
            }
            data_ = bytes + acc.byteOffset;
        } else {
            // Without a view no buffer limits the count, yet callers size their arrays by it, so
            // it is capped here before anyone allocates.
            if (count_ > kMaxDataFreeElements) return false;
            data_ = nullptr;
            stride_ = element_;
        }
        // Runs after data_ and stride_ are set, because the expansion copies the base elements
        // through them.
        if (acc.sparse.isSparse && !apply_sparse(model, acc, kind)) return false;
        // Decided last, since expanding a sparse accessor may have given data to one that had
        // none.
        plain_floats_ = data_ != nullptr && comp_type_ == TINYGLTF_COMPONENT_TYPE_FLOAT && rows_ == 0;
        return true;
    }

    std::size_t count() const { return count_; }
    std::size_t components() const { return components_; }
    int component_type() const { return comp_type_; }

    /// Whether elements are exactly `components` floats with data, which read_float copies as stored.
    bool plain_floats(std::size_t components) const { return plain_floats_ && components_ == components; }

    /// read_float for float vectors and scalars, the common case: the components are copied as stored.
    void read_float_fast(std::size_t i, float* out, std::size_t n) const {
        // The stored bytes already are the floats wanted, so the switch on the type for each
        // component is skipped. Both branches give the same values, and n may exceed what the
        // accessor has.
        if (plain_floats_) {
            std::memcpy(out, data_ + i * stride_, std::min(n, components_) * sizeof(float));
        } else {
            read_float(i, out, n);
        }
    }

    /// Writes the first min(n, components) components of element i as floats (normalised integers scaled).
    void read_float(std::size_t i, float* out, std::size_t n) const {
        // Output beyond the accessor's own components is left untouched, so the caller's defaults
        // survive: a VEC3 colour read with n = 4 changes three values and keeps the fourth.
        const std::size_t m = std::min(n, components_);
        for (std::size_t c = 0; c < m; ++c) out[c] = data_ == nullptr ? 0.0f : component_float(element(i) + offset(c));
    }

    /// Writes the first min(n, components) components of element i as unsigned integers.
    void read_uint(std::size_t i, std::uint32_t* out, std::size_t n) const {
        // Unlike read_float this ignores the normalised flag, because joint numbers are wanted as
        // stored.
        const std::size_t m = std::min(n, components_);
        for (std::size_t c = 0; c < m; ++c) out[c] = data_ == nullptr ? 0u : component_uint(element(i) + offset(c));
    }

    /// Element i as an index: unsigned 8-, 16- or 32-bit; any other component type reads 0.
    std::uint32_t read_index(std::size_t i) const {
        if (data_ == nullptr) return 0;
        const std::uint8_t* p = element(i);
        switch (comp_type_) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return p[0];
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                // Copied byte by byte rather than through a cast pointer, since nothing here
                // guarantees that the address is aligned for the type.
                std::uint16_t v;
                std::memcpy(&v, p, 2);
                return v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t v;
                std::memcpy(&v, p, 4);
                return v;
            }
            default: return 0;
        }
    }

    /// The first element's bytes (null for an accessor without data) and the distance between elements.
    const std::uint8_t* raw() const { return data_; }
    std::size_t stride() const { return stride_; }

private:
    const std::uint8_t* element(std::size_t i) const { return data_ + i * stride_; }

    std::size_t offset(std::size_t c) const {
        // Scalars and vectors are packed; only matrices have padding between columns. In a MAT3 of
        // bytes, component 4 is column 1, row 1, at byte 1 * 4 + 1 = 5.
        if (rows_ == 0) return c * comp_size_;
        return (c / rows_) * column_stride_ + (c % rows_) * comp_size_;
    }

    float component_float(const std::uint8_t* p) const {
        switch (comp_type_) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float v;
                std::memcpy(&v, p, 4);
                return v;
            }
            case TINYGLTF_COMPONENT_TYPE_BYTE: {
                const auto v = static_cast<float>(static_cast<std::int8_t>(p[0]));
                // The signed range is not symmetric: -128 / 127 is about -1.008, so it is clamped
                // to -1. The 16-bit case below does the same for -32768.
                return normalized_ ? std::max(v / 127.0f, -1.0f) : v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
                const auto v = static_cast<float>(p[0]);
                return normalized_ ? v / 255.0f : v;
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                std::int16_t s;
                std::memcpy(&s, p, 2);
                const auto v = static_cast<float>(s);
                return normalized_ ? std::max(v / 32767.0f, -1.0f) : v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t s;
                std::memcpy(&s, p, 2);
                const auto v = static_cast<float>(s);
                return normalized_ ? v / 65535.0f : v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t u;
                std::memcpy(&u, p, 4);
                // The normalised flag has no effect on 32-bit integers, and values above 2^24 may
                // be rounded, as a float cannot hold them all.
                return static_cast<float>(u);
            }
            default: return 0.0f;
        }
    }

    std::uint32_t component_uint(const std::uint8_t* p) const {
        switch (comp_type_) {
            // The sign is extended before the conversion, so a stored -1 becomes 4294967295 and
            // not 255.
            case TINYGLTF_COMPONENT_TYPE_BYTE: return static_cast<std::uint32_t>(static_cast<std::int8_t>(p[0]));
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return p[0];
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                std::int16_t s;
                std::memcpy(&s, p, 2);
                return static_cast<std::uint32_t>(s);
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t s;
                std::memcpy(&s, p, 2);
                return s;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t u;
                std::memcpy(&u, p, 4);
                return u;
            }
            default: return 0;
        }
    }

    /// Copies the dense elements (or zeros) and overwrites the sparse ones, all ranges checked.
    bool apply_sparse(const tinygltf::Model& model, const tinygltf::Accessor& acc, Failure& kind) {
        // Every test comes before the allocation and the first copy, so a refused accessor costs
        // no memory here.
        kind = Failure::Parse;
        const auto& sp = acc.sparse;
        if (sp.count < 0 || static_cast<std::uint64_t>(sp.count) > count_ || sp.indices.byteOffset < 0 ||
            sp.values.byteOffset < 0) {
            return false;
        }
        // Dividing the limit avoids overflow in count_ * element_ and bounds the allocation below.
        // Elements of 12 bytes may number up to 22369621.
        if (count_ > kMaxSparseBytes / std::max<std::size_t>(element_, 1)) return false;
        const std::size_t index_size = component_size(sp.indices.componentType);
        // Sparse positions may be unsigned integers of 1, 2 or 4 bytes only; a signed or float
        // type has a valid size and so must be refused by name.
        if (index_size == 0 || sp.indices.componentType == TINYGLTF_COMPONENT_TYPE_BYTE ||
            sp.indices.componentType == TINYGLTF_COMPONENT_TYPE_SHORT ||
            sp.indices.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
            return false;
        }
        const auto n = static_cast<std::uint64_t>(sp.count);
        std::size_t ilen = 0, istride = 0, vlen = 0, vstride = 0;
        // With no sparse entries the two views are not looked at, and the result is a packed copy
        // of the base elements.
        const std::uint8_t* ibytes = n == 0 ? nullptr : view_bytes(model, sp.indices.bufferView, ilen, istride, kind);
        const std::uint8_t* vbytes = n == 0 ? nullptr : view_bytes(model, sp.values.bufferView, vlen, vstride, kind);
        if (n != 0 && (ibytes == nullptr || vbytes == nullptr)) return false;
        // The view lookups may have changed kind, so it is set again for the failures that follow.
        kind = Failure::Parse;
        // Indices and values are taken as packed, so the checks use their own sizes as the stride
        // and the views' strides are not consulted.
        if (n != 0 && (!elements_inside(static_cast<std::uint64_t>(sp.indices.byteOffset), index_size, n, index_size,
                                        ilen) ||
                       !elements_inside(static_cast<std::uint64_t>(sp.values.byteOffset), element_, n, element_,
                                        vlen))) {
            return false;
        }
        // Zero filling comes first because an accessor without a base view has nothing to copy,
        // and its elements not named by the sparse list must read as zero.
        dense_.assign(count_ * element_, 0);
        if (data_ != nullptr) {
            for (std::size_t i = 0; i < count_; ++i) std::memcpy(&dense_[i * element_], element(i), element_);
        }
        for (std::uint64_t k = 0; k < n; ++k) {
            const std::uint8_t* ip = ibytes + sp.indices.byteOffset + k * index_size;
            // Good as it stands for one-byte indices; the wider types overwrite it below.
            std::uint32_t target = ip[0];
            if (index_size == 2) {
                std::uint16_t v;
                std::memcpy(&v, ip, 2);
                target = v;
            } else if (index_size == 4) {
                std::memcpy(&target, ip, 4);
            }
            // The target decides where bytes are written, so each one is checked against the
            // count. If the list names an element twice, the later value stays.
            if (target >= count_) return false;
            std::memcpy(&dense_[static_cast<std::size_t>(target) * element_],
                        vbytes + sp.values.byteOffset + k * element_, element_);
        }
        // Only now does the reader switch to its own copy; until here data_ and stride_ still
        // described the base elements being copied. The copy is packed, so the stride becomes the
        // element size.
        data_ = dense_.empty() ? nullptr : dense_.data();
        stride_ = element_;
        if (data_ == nullptr && count_ != 0) return false;
        return true;
    }

    // Null means every component reads as zero, which is how accessors without stored data work.
    const std::uint8_t* data_ = nullptr;
    std::size_t count_ = 0;
    std::size_t stride_ = 0;
    // Bytes of one element including the padding of matrix columns, but not the gap that an
    // interleaved view leaves between elements.
    std::size_t element_ = 0;
    std::size_t comp_size_ = 0;
    std::size_t components_ = 0;
    std::size_t rows_ = 0;
    std::size_t column_stride_ = 0;
    int comp_type_ = 0;
    bool normalized_ = false;
    bool plain_floats_ = false;  ///< float components of a vector or scalar, with data
    std::vector<std::uint8_t> dense_;
};

// ---------------------------------------------------------------------------------------------
// Conversion.

Quat normalized_or_identity(float x, float y, float z, float w) { return unit_quat(x, y, z, w); }

// Holds the state of one conversion. model and doc describe the same document: the model gives
// typed values, and doc is asked where the model cannot show whether something was present. The
// asset grows as the primitives are imported, so the offsets of each depend on those before it.
// The three references must outlive the converter.
struct Converter {
    const tinygltf::Model& model;
    const nlohmann::json& doc;
    const FileScope& scope;
    bool files;  // image files may be looked up
    MeshAsset asset;
    std::vector<std::string> warnings;

    // Follows texture to image to bytes. A missing index, an unreadable view or file, or a failed
    // decode gives no image rather than an error, and the primitive is imported without it.
    std::optional<EmbeddedImage> decode_image(int texture_index) const {
        if (texture_index < 0 || static_cast<std::size_t>(texture_index) >= model.textures.size()) return std::nullopt;
        const int source = model.textures[static_cast<std::size_t>(texture_index)].source;
        if (source < 0 || static_cast<std::size_t>(source) >= model.images.size()) return std::nullopt;
        const tinygltf::Image& image = model.images[static_cast<std::size_t>(source)];
        std::optional<EmbeddedImage> decoded;
        if (image.bufferView >= 0) {
            std::size_t length = 0, stride = 0;
            // The kind is dropped on purpose: an image that cannot be read does not fail the
            // import.
            Failure kind{};
            const std::uint8_t* bytes = view_bytes(model, image.bufferView, length, stride, kind);
            if (bytes == nullptr) return std::nullopt;
            decoded = decode_image_rgba({bytes, length});
        } else if (files && relative_file_uri(image.uri)) {
            // Reached only when files are allowed and the URI is accepted as relative; the read
            // then goes through the scope, which also supplies the root.
            std::vector<unsigned char> encoded;
            if (!read_confined_file(scope, scope.root / fs::path(image.uri), encoded)) return std::nullopt;
            decoded = decode_image_rgba(encoded);
        }
        // Applied to both sources, so a large picture is limited before its pixels are copied into
        // the asset.
        if (decoded) limit_image_size(*decoded, kGltfImageMaxSide);
        return decoded;
    }

    // The parsed model has a PBR struct for every material whether or not the document gave one,
    // so the JSON is asked. The index must not be negative; material_for tests that first.
    bool material_has_pbr_block(int index) const {
        const auto mats = doc.find("materials");
        if (mats == doc.end() || !mats->is_array() || static_cast<std::size_t>(index) >= mats->size()) return false;
        const nlohmann::json& m = (*mats)[static_cast<std::size_t>(index)];
        return m.is_object() && m.contains("pbrMetallicRoughness");
    }

    /// The primitive's material with its texture id; decodes the material's images the first time.
    MaterialPbr material_for(int index) {
        // A primitive without a valid material, or whose material lacks the PBR block, keeps the
        // defaults of MaterialPbr.
        MaterialPbr material;
        if (index < 0 || static_cast<std::size_t>(index) >= model.materials.size() || !material_has_pbr_block(index)) {
            return material;
        }
        const tinygltf::PbrMetallicRoughness& pbr = model.materials[static_cast<std::size_t>(index)].pbrMetallicRoughness;
        if (pbr.baseColorFactor.size() == 4) {
            material.base_color = {static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                                   static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])};
        }
        material.metallic = static_cast<float>(pbr.metallicFactor);
        material.roughness = static_cast<float>(pbr.roughnessFactor);
        // The material number makes the id unique within the asset, and the asset's name tells
        // assets apart: material 2 of "car" gives "glb:car:m2". Primitives with the same material
        // share one texture set.
        const std::string id = "glb:" + asset.name + ":m" + std::to_string(index);
        if (asset.texture_sets.find(id) == asset.texture_sets.end()) {
            std::optional<EmbeddedImage> albedo = decode_image(pbr.baseColorTexture.index);
            std::optional<EmbeddedImage> normal =
                decode_image(model.materials[static_cast<std::size_t>(index)].normalTexture.index);
            std::optional<EmbeddedImage> orm = decode_image(pbr.metallicRoughnessTexture.index);
            if (orm) {
                // In a glTF metallic-roughness texture green is roughness and blue is metalness,
                // while red has no set meaning. Red is where this image keeps occlusion, so it is
                // filled with 255, meaning none.
                for (std::size_t i = 0; i + 3 < orm->rgba.size(); i += 4) orm->rgba[i] = 255;
            }
            if (albedo || normal || orm) {
                PbrTextureSet set;
                const EmbeddedImage& first = albedo ? *albedo : normal ? *normal : *orm;
                set.width = first.width;
                set.height = first.height;
                // The pixels are copied, not moved, because the same images may be moved into the
                // asset's own slots just below.
                if (albedo) set.albedo = albedo->rgba;
                if (normal) set.normal = normal->rgba;
                if (orm) set.orm = orm->rgba;
                asset.texture_sets.emplace(id, std::move(set));
                // The asset keeps the first image of each sort it meets, which may come from
                // different materials.
                if (albedo && !asset.albedo_image) asset.albedo_image = std::move(albedo);
                if (normal && !asset.normal_image) asset.normal_image = std::move(normal);
                if (orm && !asset.orm_image) asset.orm_image = std::move(orm);
            }
        }
        // The id is set only when a texture set exists under it, so texture_id never names a set
        // the asset lacks.
        if (asset.texture_sets.find(id) != asset.texture_sets.end()) material.texture_id = id;
        return material;
    }

    /// Notes what of the document the import leaves out; the import goes on.
    void warn(std::size_t mesh, std::size_t primitive, std::size_t indices, std::size_t dropped) {
        warnings.push_back("mesh " + std::to_string(mesh) + " primitive " + std::to_string(primitive) + ": " +
                           std::to_string(indices) + " indices are not whole triangles; the last " +
                           std::to_string(dropped) + " dropped");
    }

    // Adds one primitive's vertices, indices and submesh range to the asset. True also covers a
    // primitive that was skipped; false means the whole import fails. Everything that can fail is
    // done before the vertex list grows.
    bool import_primitive(const tinygltf::Primitive& prim, std::size_t mesh, std::size_t primitive,
                          bool& lacked_normals, Failure& kind) {
        const auto position = prim.attributes.find("POSITION");
        // Points, lines, strips and fans, and primitives without positions, are passed over
        // without an error.
        if (prim.mode != TINYGLTF_MODE_TRIANGLES || position == prim.attributes.end()) return true;
        AccessorReader positions;
        if (!positions.open(model, position->second, kind)) return false;
        const std::size_t n = positions.count();
        const std::size_t base = asset.vertices.size();
        // Indices into the joined vertex list have 32 bits, so base + n must fit; the subtraction
        // makes the test without overflow.
        if (n > std::numeric_limits<std::uint32_t>::max() - base) {
            kind = Failure::Parse;
            return false;
        }

        // The code below finds these entries by position, 0 for normals up to 4 for weights, so
        // the order of the array is fixed.
        struct Attribute {
            const char* name;
            AccessorReader reader;
            bool present = false;
        };
        Attribute attributes[] = {{"NORMAL", {}}, {"TEXCOORD_0", {}}, {"COLOR_0", {}}, {"JOINTS_0", {}}, {"WEIGHTS_0", {}}};
        for (Attribute& a : attributes) {
            const auto it = prim.attributes.find(a.name);
            if (it == prim.attributes.end()) continue;
            if (!a.reader.open(model, it->second, kind)) return false;
            // The vertex loops read n elements from each attribute without further checks, so a
            // shorter one is refused. A longer one is accepted and its surplus ignored.
            if (a.reader.count() < n) {
                kind = Failure::Parse;
                return false;
            }
            a.present = true;
        }
        // One such primitive is enough to have normals recalculated when the import ends.
        if (!attributes[0].present) lacked_normals = true;

        // The indices go straight to the end of the asset's list; a failure leaves the list as it was. Only whole
        // triangles are taken: the list is read three at a time, so a partial one would shift every later primitive's.
        const std::size_t first_index = asset.indices.size();
        std::size_t index_count = 0;
        const auto whole_triangles = [&](std::size_t listed) {
            // Seven listed indices keep six and report one dropped; two keep none.
            const std::size_t kept = listed - listed % 3;
            if (kept != listed) warn(mesh, primitive, listed, listed - kept);
            return kept;
        };
        if (prim.indices >= 0) {
            AccessorReader index_reader;
            if (!index_reader.open(model, prim.indices, kind)) return false;
            index_count = whole_triangles(index_reader.count());
            asset.indices.resize(first_index + index_count);
            // Every index is read and offset first; one check of the largest then stands for all.
            std::uint32_t largest = 0;
            // The primitive counts its vertices from zero, while the asset holds them all in one
            // list. With 100 vertices already there, index 2 becomes 102.
            const std::uint32_t offset = static_cast<std::uint32_t>(base);
            std::uint32_t* out = asset.indices.data() + first_index;
            // Taking the reading function as a parameter lets the type be chosen once for the
            // primitive instead of once for every index.
            auto fill = [&](auto read) {
                for (std::size_t i = 0; i < index_count; ++i) {
                    const std::uint32_t v = read(i);
                    // The value is compared before the offset is added, so the later test against
                    // n sees what the document listed.
                    largest = std::max(largest, v);
                    out[i] = offset + v;
                }
            };
            const std::uint8_t* raw = index_reader.raw();
            const std::size_t stride = index_reader.stride();
            if (index_reader.component_type() == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT && raw != nullptr) {
                fill([&](std::size_t i) {
                    std::uint32_t v;
                    std::memcpy(&v, raw + i * stride, 4);
                    return v;
                });
            } else if (index_reader.component_type() == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT && raw != nullptr) {
                fill([&](std::size_t i) {
                    std::uint16_t v;
                    std::memcpy(&v, raw + i * stride, 2);
                    return static_cast<std::uint32_t>(v);
                });
            } else {
                // Covers byte indices, accessors without data, and other component types, which
                // read as 0.
                fill([&](std::size_t i) { return index_reader.read_index(i); });
            }
            // One index past the primitive's own vertices would reach another primitive's or run
            // off the list. Equal to n is already too far: with 4 vertices the largest allowed is
            // 3. Indices dropped from a partial triangle are not looked at.
            if (index_count > 0 && largest >= n) {
                asset.indices.resize(first_index);
                kind = Failure::Parse;
                return false;
            }
        } else {
            // Without an index list each three positions in order form a triangle, so 7 positions
            // give 6 indices.
            index_count = whole_triangles(n);
            asset.indices.resize(first_index + index_count);
            for (std::size_t i = 0; i < index_count; ++i)
                asset.indices[first_index + i] = static_cast<std::uint32_t>(base + i);
        }

        // Grown only after the indices were accepted, so a refused primitive leaves no vertices
        // behind. The new elements carry the defaults of Vertex for the attributes not present.
        asset.vertices.resize(base + n);
        // The usual static mesh: float positions, normals and UVs (or none), nothing else per vertex.
        const bool plain_static = positions.plain_floats(3) &&
                                  (!attributes[0].present || attributes[0].reader.plain_floats(3)) &&
                                  (!attributes[1].present || attributes[1].reader.plain_floats(2)) &&
                                  !attributes[2].present && !attributes[3].present && !attributes[4].present;
        if (plain_static) {
            const std::uint8_t* pos = positions.raw();
            const std::uint8_t* nrm = attributes[0].present ? attributes[0].reader.raw() : nullptr;
            const std::uint8_t* uv = attributes[1].present ? attributes[1].reader.raw() : nullptr;
            const std::size_t pos_stride = positions.stride();
            const std::size_t nrm_stride = attributes[0].reader.stride();
            const std::size_t uv_stride = attributes[1].reader.stride();
            Vertex* out = asset.vertices.data() + base;
            for (std::size_t i = 0; i < n; ++i) {
                // The sizes are those of 3 floats, and of 2 for the UV, copied straight into the
                // vertex, so position, normal and uv must remain plain consecutive floats.
                std::memcpy(&out[i].position, pos + i * pos_stride, 12);
                if (nrm != nullptr) {
                    std::memcpy(&out[i].normal, nrm + i * nrm_stride, 12);
                } else {
                    // Points up until the normals are recalculated at the end of the import.
                    out[i].normal = {0.0f, 1.0f, 0.0f};
                }
                if (uv != nullptr) std::memcpy(&out[i].uv, uv + i * uv_stride, 8);
            }
        }
        // The general path for packed integers, colours and skinned vertices. It does nothing
        // after the fast path above; both must fill shared attributes alike.
        for (std::size_t i = 0; i < n && !plain_static; ++i) {
            Vertex& v = asset.vertices[base + i];
            v.normal = {0.0f, 1.0f, 0.0f};
            positions.read_float_fast(i, &v.position.x, 3);
            if (attributes[0].present) attributes[0].reader.read_float_fast(i, &v.normal.x, 3);
            if (attributes[1].present) attributes[1].reader.read_float_fast(i, &v.uv.x, 2);
            if (attributes[2].present) attributes[2].reader.read_float_fast(i, v.color.data(), 4);
            // Joint numbers are stored unchanged because build_skeleton gives the bones the order
            // of the skin's joint list.
            if (attributes[3].present) attributes[3].reader.read_uint(i, v.joints.data(), 4);
            if (attributes[4].present) attributes[4].reader.read_float(i, v.weights.data(), 4);
        }

        const MaterialPbr material = material_for(prim.material);
        // A primitive without a whole triangle gets no range, although its vertices stay, so the
        // primitives after it still compute their base from the full list.
        if (index_count != 0) {
            SubMeshRange range;
            range.first_index = static_cast<std::uint32_t>(first_index);
            range.index_count = static_cast<std::uint32_t>(index_count);
            range.material = material;
            range.texture_key = material.texture_id;
            // The asset's own material is that of the first range drawn.
            if (asset.submeshes.empty()) asset.material = material;
            asset.submeshes.push_back(std::move(range));
        }
        return true;
    }

    // Asks the JSON so that a node without a name can be told from one that has it; the former
    // gets a name made from its joint number.
    bool node_has_name(std::size_t node) const {
        const auto nodes = doc.find("nodes");
        if (nodes == doc.end() || !nodes->is_array() || node >= nodes->size()) return false;
        const nlohmann::json& n = (*nodes)[node];
        return n.is_object() && n.contains("name") && n["name"].is_string();
    }

    // Only the first skin is used. Bone j is joint j of that skin, an order the vertices' joint
    // numbers and the inverse bind matrices both rely on. Fills bone_of_node, which build_clips
    // needs to match channels with bones.
    bool build_skeleton(std::map<int, std::uint32_t>& bone_of_node, Failure& kind) {
        const tinygltf::Skin& skin = model.skins.front();
        const std::size_t count = std::min(skin.joints.size(), kMaxSkinBones);
        std::vector<SkeletonBone>& bones = asset.skeleton.bones;
        bones.assign(count, SkeletonBone{});
        for (std::size_t j = 0; j < count; ++j) {
            const int node = skin.joints[j];
            if (node < 0 || static_cast<std::size_t>(node) >= model.nodes.size()) {
                kind = Failure::Parse;
                return false;
            }
            // The whole map is filled before any parent is looked up, since a joint may be listed
            // before its parent.
            bone_of_node[node] = static_cast<std::uint32_t>(j);
        }
        // Nodes list only their children, so the links are turned round once here instead of
        // searching all nodes for every bone.
        std::vector<int> parent_of(model.nodes.size(), -1);
        for (std::size_t p = 0; p < model.nodes.size(); ++p) {
            for (const int child : model.nodes[p].children) {
                if (child >= 0 && static_cast<std::size_t>(child) < parent_of.size()) {
                    parent_of[static_cast<std::size_t>(child)] = static_cast<int>(p);
                }
            }
        }
        AccessorReader inverse_binds;
        const bool has_binds = skin.inverseBindMatrices >= 0;
        if (has_binds && !inverse_binds.open(model, skin.inverseBindMatrices, kind)) return false;
        for (std::size_t j = 0; j < count; ++j) {
            const auto node_index = static_cast<std::size_t>(skin.joints[j]);
            const tinygltf::Node& node = model.nodes[node_index];
            SkeletonBone& bone = bones[j];
            bone.name = node_has_name(node_index) ? node.name : "Bone_" + std::to_string(j);
            const int parent = parent_of[node_index];
            const auto found = bone_of_node.find(parent);
            // A joint whose parent node is no joint, or was cut off by the bone limit, becomes a
            // root with -1.
            bone.parent = (parent >= 0 && found != bone_of_node.end()) ? static_cast<std::int32_t>(found->second) : -1;
            // The arrays stay empty when the node does not give the value, and the bone's default
            // then remains; the same holds for rotation and scale below.
            if (node.translation.size() == 3) {
                bone.translation = {static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                                    static_cast<float>(node.translation[2])};
            }
            if (node.rotation.size() == 4) {
                bone.rotation = normalized_or_identity(
                    static_cast<float>(node.rotation[0]), static_cast<float>(node.rotation[1]),
                    static_cast<float>(node.rotation[2]), static_cast<float>(node.rotation[3]));
            }
            if (node.scale.size() == 3) {
                bone.scale = {static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                              static_cast<float>(node.scale[2])};
            }
            // Joints beyond the end of the matrix list keep the default inverse bind.
            if (has_binds && inverse_binds.count() > j) {
                float m[16] = {};
                inverse_binds.read_float(j, m, 16);
                // The 16 floats are copied in stored order, which is column by column in glTF, so
                // the matrix type must use the same order.
                std::copy(std::begin(m), std::end(m), bone.inverse_bind.m.begin());
            }
        }
        return true;
    }

    // Gathers each animation's channels by bone, so that position, rotation and scale, which the
    // document lists separately, end up in one AnimChannel per bone. References that lead nowhere
    // are skipped, but an accessor that cannot be opened fails the import.
    bool build_clips(const std::map<int, std::uint32_t>& bone_of_node, Failure& kind) {
        for (std::size_t a = 0; a < model.animations.size(); ++a) {
            const tinygltf::Animation& anim = model.animations[a];
            AnimationClip clip;
            clip.name = anim.name.empty() ? "Clip_" + std::to_string(a) : anim.name;
            // The map is ordered by bone number, so the clip's channels come out in that order
            // whatever order the document has.
            std::map<std::uint32_t, AnimChannel> channels;
            float duration = 0.0f;
            for (const tinygltf::AnimationChannel& ch : anim.channels) {
                const auto bone = bone_of_node.find(ch.target_node);
                if (bone == bone_of_node.end()) continue;
                if (ch.sampler < 0 || static_cast<std::size_t>(ch.sampler) >= anim.samplers.size()) continue;
                const tinygltf::AnimationSampler& sampler = anim.samplers[static_cast<std::size_t>(ch.sampler)];
                if (sampler.input < 0 || sampler.output < 0) continue;
                AccessorReader input, output;
                if (!input.open(model, sampler.input, kind) || !output.open(model, sampler.output, kind)) return false;
                // Keys are pairs of a time and a value, so what goes beyond the shorter list is
                // left out.
                const std::size_t n = std::min(input.count(), output.count());
                if (n == 0) continue;
                std::vector<float> times(n);
                for (std::size_t k = 0; k < n; ++k) {
                    input.read_float(k, &times[k], 1);
                    if (times[k] > duration) duration = times[k];
                }
                const bool translation = ch.target_path == "translation";
                const bool rotation = ch.target_path == "rotation";
                const bool scale = ch.target_path == "scale";
                if (!translation && !rotation && !scale) continue;
                // Created only after all the tests, so a bone whose channels were all skipped does
                // not get an empty entry. A second channel for the same bone finds the first one's
                // entry and adds to it.
                AnimChannel& channel = channels[bone->second];
                channel.bone = bone->second;
                if (rotation) {
                    channel.rotation_times = times;
                    channel.rotations.resize(n);
                    for (std::size_t k = 0; k < n; ++k) {
                        float q[4] = {0.0f, 0.0f, 0.0f, 0.0f};
                        output.read_float(k, q, 4);
                        channel.rotations[k] = normalized_or_identity(q[0], q[1], q[2], q[3]);
                    }
                } else {
                    std::vector<Vec3> values(n);
                    for (std::size_t k = 0; k < n; ++k) output.read_float(k, &values[k].x, 3);
                    if (translation) {
                        channel.translation_times = times;
                        channel.translations = std::move(values);
                    } else {
                        channel.scale_times = times;
                        channel.scales = std::move(values);
                    }
                }
            }
            // A clip whose keys all lie at time 0, such as a single pose, would have no length to
            // divide by, so it is given one second.
            clip.duration = duration < 0.01f ? 1.0f : duration;
            for (auto& [bone, channel] : channels) clip.channels.push_back(std::move(channel));
            // A clip that moves none of the skin's bones is left out. Default names count
            // animations in the document, so if number 0 is dropped the next one is still Clip_1.
            if (!clip.channels.empty()) asset.skeleton.clips.push_back(std::move(clip));
        }
        return true;
    }

    // The order matters: clips need the bones, and bounds, normals and levels of detail need the
    // complete geometry.
    bool run(Failure& kind) {
        bool lacked_normals = false;
        for (std::size_t m = 0; m < model.meshes.size(); ++m) {
            const std::vector<tinygltf::Primitive>& primitives = model.meshes[m].primitives;
            for (std::size_t p = 0; p < primitives.size(); ++p)
                if (!import_primitive(primitives[p], m, p, lacked_normals, kind)) return false;
        }
        // Animations are matched to bones, so without a skin none are imported.
        if (!model.skins.empty()) {
            std::map<int, std::uint32_t> bone_of_node;
            if (!build_skeleton(bone_of_node, kind) || !build_clips(bone_of_node, kind)) return false;
        }
        // Vertices without a whole triangle (a primitive of 1 or 2 indices or positions) draw nothing either.
        if (asset.indices.empty()) {
            kind = Failure::NoTriangles;
            return false;
        }
        asset.recompute_bounds();
        // Acts on the whole asset, even if only one primitive came without normals.
        if (lacked_normals) asset.recalculate_normals();
        // Small meshes and skinned ones keep a single level. The list holds whole triangles, so
        // the first count to qualify is 1203 indices, or 401 triangles, while 400 triangles do
        // not.
        if (asset.indices.size() > 1202 && asset.skeleton.bones.empty()) asset.generate_lods();
        return true;
    }
};

}  // namespace

bool gltf_detail::convert_model(const tinygltf::Model& model, const nlohmann::json& doc, const FileScope& scope,
                                MeshAsset& asset, std::vector<std::string>& warnings, Failure& kind) {
    // The asset is moved in, so its name and anything it already holds are there during the
    // conversion; material ids are built from that name.
    Converter converter{model, doc, scope, scope.allow_files, std::move(asset), {}};
    const bool converted = converter.run(kind);
    // Handed back on failure as well, so the caller then holds whatever was imported before the
    // error and must go by the result. The warnings replace the caller's list rather than adding
    // to it.
    asset = std::move(converter.asset);
    warnings = std::move(converter.warnings);
    return converted;
}

}  // namespace quor
