// Built-in core types: the entity record, its local transform, its material and its mesh.
#include <variant>

#include "engine/components/builtin_binder.h"

namespace quor {

using detail::asset;
using detail::at_least;
using detail::between;
using detail::drag;
using detail::edited;
using detail::shown;
using detail::slider;

// The first three types describe parts that every entity has, so they are bound through a function
// that returns the part's address; the mesh is optional and is bound through a member pointer.
void register_core(ComponentRegistry& registry) {
    // The locator returns the entity itself because these fields belong directly to the record,
    // not to a part inside it.
    install(registry, detail::builtin_fixed<Entity>("quor.Entity", [](Entity& e) { return &e; })
                          .field("name", &Entity::name, FieldSpec{}.absent_reads(std::string("Entity")))
                          .field("tag", &Entity::tag)
                          .field("visible", &Entity::visible)
                          .field("persistent", &Entity::persistent)
                          .finish());

    // The rotation is stored only as a quaternion; Euler degrees are recomputed on every read.
    auto read_euler = [](const Transform64& t) -> FieldValue {
        // Field values hold doubles, so the float angles are widened here and narrowed again on
        // writing.
        const Vec3 e = t.euler_degrees();
        return FieldVec3{static_cast<double>(e.x), static_cast<double>(e.y), static_cast<double>(e.z)};
    };
    auto write_euler = [](Transform64& t, const FieldValue& v) {
        Vec3 e;
        // get_if yields null for a value of another kind, where std::get would throw.
        if (const FieldVec3* a = std::get_if<FieldVec3>(&v))
            e = Vec3{static_cast<float>((*a)[0]), static_cast<float>((*a)[1]), static_cast<float>((*a)[2])};
        // The whole rotation is rebuilt from all three angles, so changing one axis means passing
        // the other two as well. The angle order used here has to agree with euler_degrees, or
        // reading and writing back would turn the object.
        t.rotation = Quat::from_euler_yxz_deg(e);
    };
    // Equal drag limits of 0.0 mean no limit, not a value pinned to zero; at 0.25 per pixel, a
    // drag of 40 pixels moves the position by 10.
    install(registry,
            detail::builtin_fixed<Transform64>("quor.Transform", [](Entity& e) { return &e.transform; })
                .field("position", &Transform64::position, edited(drag("Position", 0.25f, 0.0, 0.0)))
                .computed("rotation_euler_deg", FieldKind::Vec3, FieldVec3{0.0, 0.0, 0.0}, read_euler, write_euler,
                          drag("Rotation", 1.0f, 0.0, 0.0))
                .field("scale", &Transform64::scale)
                .finish());

    // Metallic and roughness slide over their full bounds, while uv_scale allows 0.05..64 but
    // slides only over 0.1..32.
    install(registry, detail::builtin_fixed<MaterialPbr>("quor.Material", [](Entity& e) { return &e.material; })
                          .field("base_color", &MaterialPbr::base_color, edited(shown(FieldWidget::Colour, "Base Color")))
                          .field("metallic", &MaterialPbr::metallic, between(0.0, 1.0).edited(slider("Metallic", 0.0, 1.0)))
                          .field("roughness", &MaterialPbr::roughness, between(0.04, 1.0).edited(slider("Roughness", 0.04, 1.0)))
                          .field("emissive", &MaterialPbr::emissive, edited(shown(FieldWidget::Colour, "Emissive")))
                          .field("texture_id", &MaterialPbr::texture_id, asset())
                          .field("uv_scale", &MaterialPbr::uv_scale, between(0.05, 64.0).edited(slider("UV Scale", 0.1, 32.0)))
                          .field("is_water", &MaterialPbr::is_water, edited(shown(FieldWidget::Checkbox, "Animated Water")))
                          .finish());

    // asset_id is marked as naming an asset, as texture_id is above.
    install(registry, detail::builtin_optional("quor.Mesh", &Entity::mesh)
                          .enum_field("kind", &MeshRef::kind,
                                      {"Cube", "Sphere", "Cylinder", "Capsule", "Plane", "VehicleBody", "Wheel",
                                       "Imported"})
                          .field("asset_id", &MeshRef::asset_id, asset())
                          .finish());
}

}  // namespace quor
