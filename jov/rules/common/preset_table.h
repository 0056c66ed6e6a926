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

/// The row whose id member `key` equals `id`, or null (for records whose id member has another name).
template <class Config, std::size_t N, class Id>
const Config* find_preset(const std::array<Config, N>& rows, std::string_view id, Id Config::*key) {
    for (const Config& row : rows)
        if (row.*key == id) return &row;
    return nullptr;
}

/// The row whose `preset_id` equals `id`, or null.
template <class Config, std::size_t N>
const Config* find_preset(const std::array<Config, N>& rows, std::string_view id) {
    return find_preset(rows, id, &Config::preset_id);
}

/// The row whose id member `key` equals `id`, or the first row (the default preset) for an unknown id.
template <class Config, std::size_t N, class Id>
const Config& preset_or_first(const std::array<Config, N>& rows, std::string_view id, Id Config::*key) {
    const Config* row = find_preset(rows, id, key);
    return row ? *row : rows[0];
}

/// The row whose `preset_id` equals `id`, or the first row (the default preset) for an unknown id.
template <class Config, std::size_t N>
const Config& preset_or_first(const std::array<Config, N>& rows, std::string_view id) {
    return preset_or_first(rows, id, &Config::preset_id);
}

/// For records without an id member: the row at `id`'s position in `ids` (rows and ids in the same
/// order), or the first row (the default preset) for an unknown id.
template <class Config, std::size_t N>
const Config& preset_at_id_or_first(const std::array<Config, N>& rows,
                                    const std::array<std::string_view, N>& ids, std::string_view id) {
    for (std::size_t i = 0; i < N; ++i)
        if (ids[i] == id) return rows[i];
    return rows[0];
}

/// `row` with the `kept` members taken from `current`: a preset that leaves some settings alone (the
/// ones it lists) and sets every other member.
template <class Config, class... Members>
Config overlay_preset(const Config& row, const Config& current, Members Config::*... kept) {
    Config out = row;
    ((out.*kept = current.*kept), ...);
    return out;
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
