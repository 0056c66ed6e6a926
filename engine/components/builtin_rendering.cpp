// Built-in rendering, animation and audio types.
#include "engine/components/builtin_binder.h"

namespace quor {

using detail::asset;
using detail::at_least;
using detail::between;
using detail::drag;
using detail::edited;
using detail::shown;
using detail::slider;
using detail::text_line;
using detail::runtime;

// Where a field has both, the outer range (at_least or between) is the rule for the data and the
// range inside edited() belongs to the widget. in_turkish is chained on the widget, so it sits
// inside the edited() brackets; moving it outside would call it on the FieldSpec instead.
void register_rendering(ComponentRegistry& registry) {
    using L = PointLightComponent;
    // The spot fields are registered for every light, whether or not is_spot is set. Direction
    // bounds apply per axis, so (1, 1, 0) fits with a length of about 1.41: unit length is not
    // something this descriptor provides. A cone of 1 to 179 degrees keeps the half angle between
    // 0.5 and 89.5, short of a flat 90.
    install(registry, detail::builtin_optional("quor.PointLight", &Entity::point_light)
                          .field("color", &L::color, edited(shown(FieldWidget::Colour, "Light Color")))
                          .field("intensity", &L::intensity, at_least(0.0).edited(slider("Intensity", 0.5, 80.0)))
                          .field("radius_m", &L::radius_m, at_least(0.0).edited(slider("Radius (m)", 2.0, 160.0)))
                          .field("pulse_hz", &L::pulse_hz, at_least(0.0).edited(slider("Pulse Hz", 0.0, 8.0)))
                          .field("police_strobe", &L::police_strobe, edited(shown(FieldWidget::Checkbox, "Police Strobe")))
                          .field("is_spot", &L::is_spot, edited(shown(FieldWidget::Checkbox, "Directional SpotLight")))
                          .field("spot_dir", &L::spot_dir, edited(drag("Spot Dir", 0.05f, -1.0, 1.0)))
                          .field("spot_cone_deg", &L::spot_cone_deg, between(1.0, 179.0).edited(slider("Spot Cone (deg)", 10.0, 80.0)))
                          .finish());

    using C = CameraComponent;
    // The clip ranges meet at a single value, 20, so a near plane within its range cannot lie
    // beyond a far plane within its own; they are equal just when both are 20. The drags leave a
    // wider gap, with near ending at 10 and far starting at 30. Keep this relation when changing
    // either range, because a perspective projection needs two distinct planes. The degree sign
    // and the Turkish labels need the source to stay in its present encoding.
    install(registry, detail::builtin_optional("quor.Camera", &Entity::camera)
                          .field("fov_y_deg", &C::fov_y_deg, between(20.0, 120.0).held_on_read().edited(slider("FOV (deg)", 25.0, 115.0, "%.0f°")))
                          .field("near_clip", &C::near_clip, between(0.02, 20.0).held_on_read().edited(drag("Near Clip", 0.05f, 0.05, 10.0, "%.2f m")))
                          .field("far_clip", &C::far_clip, between(20.0, 10000.0).held_on_read().edited(drag("Far Clip", 10.0f, 30.0, 6000.0, "%.0f m")))
                          .field("is_primary", &C::is_primary,
                                 edited(shown(FieldWidget::Checkbox, "Primary Camera").in_turkish("Ana Kamera (Primary)")))
                          .field("follow_player", &C::follow_player,
                                 edited(shown(FieldWidget::Checkbox, "Follow Player").in_turkish("Oyuncuyu Takip Et")))
                          .field("follow_offset", &C::follow_offset,
                                 edited(drag("Follow Offset", 0.25f, -60.0, 60.0).in_turkish("Takip Ofseti")))
                          .field("enabled", &C::enabled, edited(shown(FieldWidget::Checkbox, "Enabled").in_turkish("Aktif")))
                          .finish());

    using P = ParticleEmitterComponent;
    // Rate and lifetime together bound the load of one emitter: at 150 particles per second living
    // 8 seconds, about 1200 are alive at once, and the slider ends of 120 and 5 give about 600.
    // Raising one limit multiplies with the other. Rate, speed, size and lifetime have floors
    // above 0, while a spread of 0 is allowed. color_start alone asks for whole_colour_only, and
    // emit_accum is marked as runtime state.
    install(registry, detail::builtin_optional("quor.ParticleEmitter", &Entity::particle_emitter)
                          .enum_field("preset", &P::preset, {"Fire", "Smoke", "Sparks", "MagicRing", "Snow", "Fountain"},
                                      FieldSpec{}.held_on_read())
                          .field("emit_rate", &P::emit_rate, between(1.0, 150.0).held_on_read().edited(
                                                             slider("Emit Rate (/s)", 1.0, 120.0, "%.0f").in_turkish("Hız (parçacık/sn)")))
                          .field("speed_mps", &P::speed_mps, between(0.1, 40.0).held_on_read().edited(
                                                             slider("Speed (m/s)", 0.2, 25.0).in_turkish("Fırlatma Hızı")))
                          .field("spread_radius", &P::spread_radius, between(0.0, 30.0).held_on_read().edited(
                                                             slider("Spread Radius", 0.0, 12.0).in_turkish("Yayılma Yarıçapı")))
                          .field("particle_size", &P::particle_size, between(0.04, 3.0).held_on_read().edited(
                                                             slider("Size", 0.05, 1.5).in_turkish("Boyut")))
                          .field("lifetime_sec", &P::lifetime_sec, between(0.1, 8.0).held_on_read().edited(
                                                             slider("Lifetime (s)", 0.15, 5.0).in_turkish("Ömür (sn)")))
                          .field("color_start", &P::color_start, FieldSpec{}.whole_colour_only().edited(
                                                             shown(FieldWidget::Colour, "Particle Color").in_turkish("Parçacık Rengi")))
                          .field("enabled", &P::enabled, edited(shown(FieldWidget::Checkbox, "VFX Enabled").in_turkish("VFX Aktif")))
                          .field("emit_accum", &P::emit_accum, runtime())
                          .finish());

    using A = AnimationPlayerComponent;
    // blend_duration uses not_saved() with a floor of 0.02, unlike time_sec, which is marked
    // runtime(), so the two kinds of unsaved or changing value are declared differently. speed has
    // its 0 to 3 bounds in the slider alone.
    install(registry, detail::builtin_optional("quor.Animation", &Entity::animation)
                          .field("active_clip", &A::active_clip)
                          .field("time_sec", &A::time_sec, runtime())
                          .field("speed", &A::speed, edited(slider("Speed", 0.0, 3.0)))
                          .field("playing", &A::playing, edited(shown(FieldWidget::Checkbox, "Playing")))
                          .field("looping", &A::looping, edited(shown(FieldWidget::Checkbox, "Loop")))
                          .field("blend_duration", &A::blend_duration, at_least(0.02).not_saved())
                          .finish());

    using S = AnimatorStateMachineComponent;
    // The two thresholds are limited separately and their ranges overlap from 0.1 to 30, so a walk
    // threshold of 5 with a run threshold of 2 fits both; their order is up to whoever sets them.
    // The crossfade floor of 0.02 matches the one on the animation player and keeps the blend time
    // above zero. Speed and action timer are runtime values, so they have no range or widget.
    install(registry, detail::builtin_optional("quor.Animator", &Entity::animator)
                          .field("idle_clip", &S::idle_clip, edited(text_line("Idle Clip", 64)))
                          .field("walk_clip", &S::walk_clip, edited(text_line("Walk Clip", 64)))
                          .field("run_clip", &S::run_clip, edited(text_line("Run Clip", 64)))
                          .field("action_clip", &S::action_clip, edited(text_line("Action Clip", 64)))
                          .field("walk_speed_threshold", &S::walk_speed_threshold, between(0.05, 30.0).held_on_read().edited(
                              slider("Walk Threshold (m/s)", 0.1, 8.0).in_turkish("Yürüme Eşiği (m/s)")))
                          .field("run_speed_threshold", &S::run_speed_threshold, between(0.1, 60.0).held_on_read().edited(
                              slider("Run Threshold (m/s)", 1.0, 18.0).in_turkish("Koşu Eşiği (m/s)")))
                          .field("blend_duration_sec", &S::blend_duration_sec, between(0.02, 2.0).held_on_read().edited(
                              slider("Crossfade (s)", 0.04, 0.8).in_turkish("Geçiş Süresi (sn)")))
                          .field("current_speed_mps", &S::current_speed_mps, runtime())
                          .field("action_timer_sec", &S::action_timer_sec, runtime())
                          .field("enabled", &S::enabled,
                                 edited(shown(FieldWidget::Checkbox, "Animator Enabled").in_turkish("Durum Makinesi Aktif")))
                          .finish());

    using Au = AudioEmitterComponent;
    // preset_index must stay within 0 to 9, so adding a preset means widening this range too. Gain
    // may go above 1, up to 1.5, though the slider stops at 1.2. With interval_sec at its floor of
    // 0.25, one emitter's interval elapses at most four times a second. The clip is declared
    // through asset(), not as plain text.
    install(registry, detail::builtin_optional("quor.AudioEmitter", &Entity::audio_emitter)
                          .field("preset_index", &Au::preset_index, between(0.0, 9.0).held_on_read())
                          .field("gain", &Au::gain, between(0.0, 1.5).held_on_read().edited(slider("Gain", 0.05, 1.2)))
                          .field("max_dist_m", &Au::max_dist_m, between(4.0, 300.0).held_on_read().edited(slider("Max Range (m)", 8.0, 180.0)))
                          .field("interval_sec", &Au::interval_sec, between(0.25, 30.0).held_on_read().edited(slider("Interval (s)", 0.4, 15.0)))
                          .field("timer_sec", &Au::timer_sec, runtime())
                          .field("enabled", &Au::enabled, edited(shown(FieldWidget::Checkbox, "Emitter Enabled")))
                          .field("clip_id", &Au::clip_id, asset())
                          .finish());
}

}  // namespace quor
