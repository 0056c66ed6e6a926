// The check every director on the shared config base passes: its preset ids name its rows in order, each id
// applies, and an unknown id is refused or gives the default row as the director declares.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "jov/rules/common/config_director.h"

namespace quor::jov::test {

template <class D>
void expect_ids_name_rows() {
    const auto rows = D::preset_rows();
    const auto& ids = D::available_presets();
    ASSERT_EQ(ids.size(), rows.size());
    ASSERT_GE(rows.size(), 2u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(std::string(ids[i]));
        if constexpr (requires { D::kPresetNames; }) {
            EXPECT_EQ(std::string_view(ids[i]), D::kPresetNames[i]);
        } else {
            EXPECT_EQ(std::string_view(ids[i]), rows[i].preset_id);
        }
        D director;
        EXPECT_TRUE(director.apply_preset(ids[i]));
        if constexpr (!requires { D::kPresetNames; }) {
            EXPECT_EQ(director.config.preset_id, rows[i].preset_id);
        }
    }
    // An unknown id after the last preset: the last stays (refused) or the first comes back (default).
    D director;
    director.apply_preset(ids[rows.size() - 1]);
    EXPECT_FALSE(director.apply_preset("no-such-preset"));
    if constexpr (!requires { D::kPresetNames; }) {
        bool to_default = false;
        if constexpr (requires { D::kUnknownPreset; }) to_default = D::kUnknownPreset == UnknownPreset::kDefault;
        EXPECT_EQ(director.config.preset_id, to_default ? rows[0].preset_id : rows[rows.size() - 1].preset_id);
    }
}

}  // namespace quor::jov::test
