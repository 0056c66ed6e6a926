// What a director holding one config record shares with every other: its presets (`const` rows of the
// record, the first the default), applying one by id, the list of preset ids, the binary snapshot of the
// record through its field table, and the audit document of a fresh director on a preset. A director derives
// from ConfigDirector<Self, Config> and keeps only its rules, actions, summaries, audit body and staging plan.
//
//   class LabDirector : public jov::ConfigDirector<LabDirector, LabConfig> {
//   public:
//       static std::span<const LabConfig> preset_rows();              // the rows, defined next to the rules
//       static constexpr const auto& kConfigFields = kLabFields;      // only for a snapshot
//       static constexpr jov::ConfigSnapshot kSnapshot = jov::tagged_snapshot("LAB1");
//       std::string run_audit_json() const;
//       StagingPlan staging_plan() const;
//   };
//   std::string doc = jov::audit_document<LabDirector>("loud");
//
// Optional members: `static constexpr jov::UnknownPreset kUnknownPreset` (what an unknown preset id does; by
// default it is refused and changes nothing), a `static constexpr` id array `kPresetIds` in row order (listed
// as declared by available_presets), and for a record without a `preset_id` member an array `kPresetNames`
// naming its rows in order. A director whose applying does more than assign a row hides apply_preset and calls
// this one from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jov/rules/common/byte_snapshot.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/snapshot_io.h"

namespace quor::jov {

/// What applying an unknown preset id does.
enum class UnknownPreset : std::uint8_t {
    kRefused,  ///< returns false and changes nothing
    kDefault,  ///< applies the default (first) row and returns false
};

/// How a director's snapshot stores its config record.
enum class SnapshotLayout : std::uint8_t {
    kTagged,  ///< byte_snapshot.h: booleans as bytes, texts cut to a cap, numbers held to their ranges on reading
    kWords,   ///< field_table.h: booleans in the table's flag word, no clamps on reading
};

/// The snapshot of a director: its layout, magic tag, the fewest bytes its reader looks at, the text cap of a
/// tagged snapshot and the bytes reserved for writing.
struct ConfigSnapshot {
    SnapshotLayout layout = SnapshotLayout::kTagged;
    std::string_view magic;
    std::size_t min_size = kTaggedSnapshotMinSize;
    std::uint32_t text_cap = kTaggedSnapshotTextCap;
    std::size_t reserve = 256;
};

/// A tagged byte snapshot (see byte_snapshot.h).
constexpr ConfigSnapshot tagged_snapshot(std::string_view magic, std::size_t reserve = 256,
                                         std::uint32_t text_cap = kTaggedSnapshotTextCap,
                                         std::size_t min_size = kTaggedSnapshotMinSize) {
    return ConfigSnapshot{SnapshotLayout::kTagged, magic, min_size, text_cap, reserve};
}

/// A word snapshot (field_table.h's writer and reader after the magic tag); input shorter than `min_size`
/// bytes is refused outright.
constexpr ConfigSnapshot word_snapshot(std::string_view magic, std::size_t min_size, std::size_t reserve = 256) {
    return ConfigSnapshot{SnapshotLayout::kWords, magic, min_size, kTaggedSnapshotTextCap, reserve};
}

template <class Self, class Config>
class ConfigDirector {
public:
    using ConfigType = Config;

    /// Replaces the config with the row of that id (case counts) and returns true. An unknown id returns
    /// false and changes nothing, or applies the default row for a director whose kUnknownPreset says so.
    bool apply_preset(std::string_view preset_id) {
        const std::span<const Config> rows = Self::preset_rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (row_id(rows, i) == preset_id) {
                config = rows[i];
                return true;
            }
        }
        if (unknown_preset() == UnknownPreset::kDefault) config = rows.front();
        return false;
    }

    /// The preset ids in button order; the first is the default: the director's kPresetIds where it declares
    /// them, else the rows' ids as texts.
    static const auto& available_presets() {
        if constexpr (requires { Self::kPresetIds; }) {
            return Self::kPresetIds;
        } else {
            static const std::vector<std::string> ids = [] {
                const std::span<const Config> rows = Self::preset_rows();
                std::vector<std::string> out;
                for (std::size_t i = 0; i < rows.size(); ++i) out.emplace_back(row_id(rows, i));
                return out;
            }();
            return ids;
        }
    }

    /// The snapshot of the config: the magic tag, then the stored fields of the config's table. A template,
    /// so its constraint is checked where it is called, when the director is a complete type.
    template <class S = Self>
        requires requires { S::kSnapshot; S::kConfigFields; }
    std::vector<std::uint8_t> serialize_binary() const {
        constexpr ConfigSnapshot form = S::kSnapshot;
        if constexpr (form.layout == SnapshotLayout::kTagged) {
            return write_tagged_snapshot(S::kConfigFields, form.magic, config, form.reserve, form.text_cap);
        } else {
            std::vector<std::uint8_t> out;
            out.reserve(form.reserve);
            write_raw(out, form.magic);
            write_snapshot_fields(S::kConfigFields, config, out);
            return out;
        }
    }

    /// Reads a snapshot of this director and replaces the config; false, nothing changed, for bytes it
    /// refuses (null, too short, another tag, a field cut short, a text above the cap, a non-finite double).
    template <class S = Self>
        requires requires { S::kSnapshot; S::kConfigFields; }
    bool deserialize_binary(const std::uint8_t* data, std::size_t size) {
        constexpr ConfigSnapshot form = S::kSnapshot;
        if constexpr (form.layout == SnapshotLayout::kTagged) {
            return read_tagged_snapshot(S::kConfigFields, form.magic, data, size, config, form.text_cap,
                                        form.min_size);
        } else {
            if (data == nullptr || size < form.min_size || size < form.magic.size()) return false;
            if (std::string_view(reinterpret_cast<const char*>(data), form.magic.size()) != form.magic) return false;
            Config fresh{};
            std::size_t pos = form.magic.size();
            if (!read_snapshot_fields(S::kConfigFields, data, size, pos, fresh)) return false;
            config = std::move(fresh);
            return true;
        }
    }

    Config config{};

    friend bool operator==(const ConfigDirector&, const ConfigDirector&) = default;

private:
    /// The id of row `i`: its `preset_id`, or for a record without one, the director's kPresetNames[i].
    static std::string_view row_id(std::span<const Config> rows, std::size_t i) {
        if constexpr (requires { Self::kPresetNames; })
            return Self::kPresetNames[i];
        else
            return rows[i].preset_id;
    }

    static constexpr UnknownPreset unknown_preset() {
        if constexpr (requires { Self::kUnknownPreset; })
            return Self::kUnknownPreset;
        else
            return UnknownPreset::kRefused;
    }
};

/// The audit document of a fresh director after applying the preset (written by `AuditJson`).
template <class D, auto AuditJson = &D::run_audit_json>
std::string audit_document(std::string_view preset_id) {
    D director;
    director.apply_preset(preset_id);
    return (director.*AuditJson)();
}

}  // namespace quor::jov
