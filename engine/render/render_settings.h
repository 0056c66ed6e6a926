// Picture settings that the editor's panels edit and the renderer reads every frame.
#pragma once

#include <cstdint>

namespace quor {

/// Plain settings of the renderer; every value is read at the start of each frame.
struct RenderSettings {
    bool post_enabled = true;           ///< off: post effects sent as 0, exposure and saturation as 1
    bool fxaa_enabled = true;
    bool ssao_enabled = true;
    float ssao_strength = 0.42f;        ///< 0..1
    float bloom_strength = 0.42f;       ///< 0..1.5
    float chromatic_aberration = 0.0025f;  ///< 0..0.015
    float vignette = 0.24f;             ///< 0..0.8
    float exposure = 1.02f;             ///< 0.4..2.4
    float saturation = 1.08f;           ///< 0..1.8
    bool dof_enabled = false;
    bool dof_auto_focus = true;         ///< focus at the camera distance
    float dof_focus_distance = 22.0f;   ///< metres, 3..220
    float dof_aperture = 0.48f;         ///< 0.05..1.25
    bool god_rays_enabled = true;
    float sun_shafts = 0.34f;           ///< 0..1.2
    float sharpen = 0.24f;              ///< 0..1
    float film_grain = 0.025f;          ///< 0..0.12
    float radial_blur = 0.0f;           ///< 0..1
    bool split_wipe = false;            ///< raw HDR left of the wipe, post effects right
    float wipe_x = 0.5f;                ///< 0.08..0.92
    bool cinema_bars = false;           ///< 2.39:1 bars
    std::uint8_t vision_mode = 0;       ///< 0 standard, 1 night vision, 2 thermal
    float damage_flash = 0.0f;          ///< screen flash set by the host
    float boost_flash = 0.0f;           ///< second flash set by the host
    std::uint8_t color_grade = 0;       ///< 0 standard .. 4 retro
    bool shadows_enabled = true;        ///< three 2048 px shadow cascades
    bool csm_debug = false;             ///< cascade colouring
    bool articulation_enabled = true;   ///< procedural humanoid articulation of skinned meshes
    float articulation_intensity = 1.0f;  ///< 0..1.5
    float lod_bias = 1.0f;              ///< 0.4..2.2; divides the LOD distance
    float time_seconds = 0.0f;          ///< animation clock advanced by the host
    std::uint32_t viewport_width = 0;   ///< size of the render targets last asked for; 0 until then
    std::uint32_t viewport_height = 0;
};

}  // namespace quor
