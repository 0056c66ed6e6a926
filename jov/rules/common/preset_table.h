// Presets as rows of the config record itself: applying a preset is assigning its row.
//
//   const std::array<LabConfig, 2>& lab_presets() {
//       static const std::array<LabConfig, 2> rows{LabConfig{}, LabConfig{"loud", true, 0.9}};
//       return rows;
//   }
//   config = jov::preset_or_first(lab_presets(), preset_id);
//
// The first row is the default preset; a record's default member values are that row's values.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quor::jov {

/// The row whose `preset_id` equals `id`, or null.
template <class Config, std::size_t N>
const Config* find_preset(const std::array<Config, N>& rows, std::string_view id) {
    for (const Config& row : rows)
        if (row.preset_id == id) return &row;
    return nullptr;
}

/// The row whose `preset_id` equals `id`, or the first row (the default preset) for an unknown id.
template <class Config, std::size_t N>
const Config& preset_or_first(const std::array<Config, N>& rows, std::string_view id) {
    const Config* row = find_preset(rows, id);
    return row ? *row : rows[0];
}

/// True when the rows' ids are `ids`, in order (a director's public id list and its rows agree).
template <class Config, std::size_t N, class Ids>
bool preset_ids_match(const std::array<Config, N>& rows, const Ids& ids) {
    if (ids.size() != N) return false;
    std::size_t i = 0;
    for (const auto& id : ids)
        if (rows[i++].preset_id != id) return false;
    return true;
}

}  // namespace quor::jov
