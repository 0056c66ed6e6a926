// The field rows of the graphics profile record (`graphics_profile_snapshot.h`) and its group in the workspace
// document: its group keys and read rules, every row also in the graphics payload the web game applies, and the start
// step that applies a named profile before the rows are read. Only what reads or writes the group or builds the
// payload includes them; the record itself stays plain data.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/graphics_profile_snapshot.h"

namespace quor::jov {

/// The group's rows. The named profile is applied before the rows are read (the start step below), so the keys that
/// follow override single values of it.
inline constexpr Field<GraphicsProfileSnapshot> kGraphicsProfileFields[] = {
    field<&GraphicsProfileSnapshot::profile>("profile")
        .in_group(word(GraphicsProfileSnapshot::kProfiles))
        .in_payload(),
    field<&GraphicsProfileSnapshot::render_style>("renderStyle")
        .in_group(word(GraphicsProfileSnapshot::kRenderStyles))
        .in_payload(),
    field<&GraphicsProfileSnapshot::max_fps>("maxFps")
        .in_group(unsigned_choice(GraphicsProfileSnapshot::kMaxFpsChoices, 120))
        .in_payload(),
    field<&GraphicsProfileSnapshot::shadow_quality>("shadowQuality")
        .in_group(word(GraphicsProfileSnapshot::kShadowQualities))
        .in_payload(),
    field<&GraphicsProfileSnapshot::shadow_map_size>("shadowMapSize")
        .in_group(unsigned_choice(GraphicsProfileSnapshot::kShadowMapChoices, 2048))
        .in_payload(),
    field<&GraphicsProfileSnapshot::fxaa_enabled>("fxaaEnabled").in_group(on_off()).in_payload(),
    field<&GraphicsProfileSnapshot::sharpening>("sharpening").in_group(fraction(0.0f, 1.0f)).in_payload(),
    field<&GraphicsProfileSnapshot::grass_feel>("grassFeel").in_group(fraction(0.0f, 1.0f)).in_payload(),
    field<&GraphicsProfileSnapshot::stadium_hd_textures>("stadiumHdTextures")
        .in_group(on_off())
        .in_payload(),
    field<&GraphicsProfileSnapshot::crowd_v2>("crowdV2").in_group(on_off()).in_payload(),
    field<&GraphicsProfileSnapshot::secondary_articulation>("secondaryArticulation")
        .in_group(on_off())
        .in_payload(),
};

/// The profile row.
inline constexpr const Field<GraphicsProfileSnapshot>& kGraphicsProfileNameRow =
    row_named(kGraphicsProfileFields, "profile");

/// The start step: a known profile replaces the whole record first; the keys that follow override single values.
inline void start_graphics_profile(const nlohmann::json& group, GraphicsProfileSnapshot& record) {
    std::string name;
    detail::read_enum(group, kGraphicsProfileNameRow.group.key, name, &GraphicsProfileSnapshot::is_valid_profile);
    if (!name.empty()) record = GraphicsProfileSnapshot::preset_by_name(name);
}

/// The group in the workspace document.
inline constexpr auto kGraphicsProfileGroup =
    document_group<kGraphicsProfileFields, nullptr, &start_graphics_profile>("graphicsProfile");

}  // namespace quor::jov
