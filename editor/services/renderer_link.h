// The renderer as the studio's operations use it, without the platform layer.
#pragma once

namespace quor {
class IRenderDevice;
struct RenderSettings;
class ParticleSystem;
}  // namespace quor

namespace quor::editor {

/// The device (mesh invalidation), its settings (flashes, blur, post switches, shader clock) and its particle
/// system. Every pointer may be null; the program fills all three from its one renderer.
struct RendererLink {
    IRenderDevice* device = nullptr;
    RenderSettings* settings = nullptr;
    ParticleSystem* particles = nullptr;
};

}  // namespace quor::editor
