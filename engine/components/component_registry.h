// The catalogue of component types known to a program run: validates, normalises and versions every
// description that enters it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/components/component_type.h"

namespace quor {

/// Outcome of a registration.
struct RegisterResult {
    bool ok = false;                  ///< the description was accepted
    bool changed = false;             ///< the registry now holds a new or different description
    std::uint32_t schema_version = 0; ///< version of the registered description; 0 on refusal
    std::string error;                ///< one-line reason of a refusal; empty on success
};

/// Which copy of a data-defined type wins when a document describes a type the registry already holds: the registered
/// one (a document read from a file: the definitions file, or the document that brought the type first, decides), or
/// the document's (a document the program wrote itself and reads back as the scene was then, such as a step of an
/// editor's history, brings its types back as it holds them). A native type is never replaced.
enum class DocumentTypes : std::uint8_t { KeepRegistered, TakeDocument };

/// Longest valid component type id in bytes.
inline constexpr std::size_t kMaxComponentTypeIdLength = 64;
/// Longest valid field name in bytes.
inline constexpr std::size_t kMaxFieldNameLength = 48;
/// Most fields a component type may declare.
inline constexpr std::size_t kMaxComponentFields = 64;

/// 1..64 bytes of '.'-joined segments, each a letter or '_' then letters, digits or '_'.
bool is_valid_component_type_id(std::string_view id);
/// 1..48 bytes: a letter or '_' then letters, digits or '_'.
bool is_valid_field_name(std::string_view name);

/// Owns component type descriptions by id (byte order). Pointers from find/types stay valid until
/// that id is unregistered or the registry is destroyed; a replaced description is updated in place.
class ComponentRegistry {
public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    /// Validates, normalises defaults, versions and stores; ok false with the first reason on refusal
    /// (the registry is then unchanged).
    RegisterResult register_type(ComponentTypeDesc desc);
    /// Removes a registered non-native type; false for an unknown id or a native type.
    bool unregister_type(std::string_view id);
    /// The description of exactly this id, or null.
    const ComponentTypeDesc* find(std::string_view id) const;
    /// Every description in ascending id byte order.
    std::vector<const ComponentTypeDesc*> types() const;
    /// Counter raised by every change; schema versions are taken from it.
    std::uint64_t revision() const { return revision_; }

    /// Result of loading a component definition document.
    struct LoadReport {
        std::uint64_t changed = 0;        ///< descriptions that registered a new type or changed one
        std::uint64_t unchanged = 0;      ///< descriptions identical to the registered type
        std::uint64_t rejected = 0;       ///< refused descriptions, plus one for a refused document
        std::vector<std::string> errors;  ///< one message per refusal, in the order met
    };
    /// The QUORCOMPONENTS1 document of every non-native type in id order; ends with a line break.
    std::string to_json_pretty() const;
    /// Registers the document's descriptions with the given origin; never throws. A document without a
    /// "types" array (or a native origin) is refused as a whole.
    LoadReport load_json(std::string_view text, ComponentOrigin origin);

private:
    std::map<std::string, std::unique_ptr<ComponentTypeDesc>, std::less<>> types_;
    std::uint64_t revision_ = 0;
};

}  // namespace quor
