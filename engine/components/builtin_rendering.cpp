// Built-in rendering, animation and audio types.
#include "engine/components/builtin_binder.h"

namespace quor {

using detail::asset;
using detail::at_least;
using detail::between;
using detail::runtime;

void register_rendering(ComponentRegistry& registry) {
    using L = PointLightComponent;
    install(registry, detail::builtin_optional("quor.PointLight", &Entity::point_light)
                          .field("color", &L::color)
                          .field("intensity", &L::intensity, at_least(0.0))
                          .field("radius_m", &L::radius_m, at_least(0.0))
                          .field("pulse_hz", &L::pulse_hz, at_least(0.0))
                          .field("police_strobe", &L::police_strobe)
                          .field("is_spot", &L::is_spot)
                          .field("spot_dir", &L::spot_dir)
                          .field("spot_cone_deg", &L::spot_cone_deg, between(1.0, 179.0))
                          .finish());

    using C = CameraComponent;
    install(registry, detail::builtin_optional("quor.Camera", &Entity::camera)
                          .field("fov_y_deg", &C::fov_y_deg, between(20.0, 120.0).held_on_read())
                          .field("near_clip", &C::near_clip, between(0.02, 20.0).held_on_read())
                          .field("far_clip", &C::far_clip, between(20.0, 10000.0).held_on_read())
                          .field("is_primary", &C::is_primary)
                          .field("follow_player", &C::follow_player)
                          .field("follow_offset", &C::follow_offset)
                          .field("enabled", &C::enabled)
                          .finish());

    using P = ParticleEmitterComponent;
    install(registry, detail::builtin_optional("quor.ParticleEmitter", &Entity::particle_emitter)
                          .enum_field("preset", &P::preset, {"Fire", "Smoke", "Sparks", "MagicRing", "Snow", "Fountain"},
                                      FieldSpec{}.held_on_read())
                          .field("emit_rate", &P::emit_rate, between(1.0, 150.0).held_on_read())
                          .field("speed_mps", &P::speed_mps, between(0.1, 40.0).held_on_read())
                          .field("spread_radius", &P::spread_radius, between(0.0, 30.0).held_on_read())
                          .field("particle_size", &P::particle_size, between(0.04, 3.0).held_on_read())
                          .field("lifetime_sec", &P::lifetime_sec, between(0.1, 8.0).held_on_read())
                          .field("color_start", &P::color_start, FieldSpec{}.whole_colour_only())
                          .field("enabled", &P::enabled)
                          .field("emit_accum", &P::emit_accum, runtime())
                          .finish());

    using A = AnimationPlayerComponent;
    install(registry, detail::builtin_optional("quor.Animation", &Entity::animation)
                          .field("active_clip", &A::active_clip)
                          .field("time_sec", &A::time_sec, runtime())
                          .field("speed", &A::speed)
                          .field("playing", &A::playing)
                          .field("looping", &A::looping)
                          .field("blend_duration", &A::blend_duration, at_least(0.02).not_saved())
                          .finish());

    using S = AnimatorStateMachineComponent;
    install(registry, detail::builtin_optional("quor.Animator", &Entity::animator)
                          .field("idle_clip", &S::idle_clip)
                          .field("walk_clip", &S::walk_clip)
                          .field("run_clip", &S::run_clip)
                          .field("action_clip", &S::action_clip)
                          .field("walk_speed_threshold", &S::walk_speed_threshold, between(0.05, 30.0).held_on_read())
                          .field("run_speed_threshold", &S::run_speed_threshold, between(0.1, 60.0).held_on_read())
                          .field("blend_duration_sec", &S::blend_duration_sec, between(0.02, 2.0).held_on_read())
                          .field("current_speed_mps", &S::current_speed_mps, runtime())
                          .field("action_timer_sec", &S::action_timer_sec, runtime())
                          .field("enabled", &S::enabled)
                          .finish());

    using Au = AudioEmitterComponent;
    install(registry, detail::builtin_optional("quor.AudioEmitter", &Entity::audio_emitter)
                          .field("preset_index", &Au::preset_index, between(0.0, 9.0).held_on_read())
                          .field("gain", &Au::gain, between(0.0, 1.5).held_on_read())
                          .field("max_dist_m", &Au::max_dist_m, between(4.0, 300.0).held_on_read())
                          .field("interval_sec", &Au::interval_sec, between(0.25, 30.0).held_on_read())
                          .field("timer_sec", &Au::timer_sec, runtime())
                          .field("enabled", &Au::enabled)
                          .field("clip_id", &Au::clip_id, asset())
                          .finish());
}

}  // namespace quor
