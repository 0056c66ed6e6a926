// Material (QUORMAT1) and prefab (QUORPREFAB2) documents.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/entity.h"

namespace quor {

/// A named material.
struct MaterialAsset {
    std::string name = "New Material";
    MaterialPbr material;

    /// The QUORMAT1 document, ending with one line break; cannot fail.
    std::string to_json_pretty() const;
    /// Reads a material with its values held to their ranges; none with the parser's message, "Missing
    /// material block in .quormat" or the library's type error in *error.
    static std::optional<MaterialAsset> from_json(std::string_view text, std::string* error = nullptr);

    friend bool operator==(const MaterialAsset&, const MaterialAsset&) = default;
};

/// A template entity with its data-defined components as compact text.
struct PrefabAsset {
    Entity entity;
    std::string components;  ///< compact components object, or empty

    /// The QUORPREFAB2 document, without a final line break; cannot fail.
    std::string to_json_pretty() const;
    /// Reads a prefab (a root without chunk) and registers its component types; none with the parser's
    /// message, "Missing entity block in prefab" or the library's type error in *error.
    static std::optional<PrefabAsset> from_json(std::string_view text, std::string* error = nullptr);

    friend bool operator==(const PrefabAsset&, const PrefabAsset&) = default;
};

}  // namespace quor
