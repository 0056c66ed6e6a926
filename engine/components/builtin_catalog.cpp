#include "engine/components/builtin_catalog.h"

#include <utility>

namespace quor {

const BuiltinComponentInfo* find_builtin_component(std::string_view id) {
    for (const BuiltinComponentInfo& row : kBuiltinComponents)
        if (id == row.id) return &row;
    return nullptr;
}

void install(ComponentRegistry& registry, ComponentTypeDesc desc) {
    if (registry.find(desc.id)) return;
    (void)registry.register_type(std::move(desc));
}

void register_builtin_components(ComponentRegistry& registry) {
    register_core(registry);
    register_rendering(registry);
    register_physics(registry);
    register_gameplay(registry);
    register_ai(registry);
}

ComponentRegistry* component_registry() {
    // A function-local static is initialised once even under concurrent first calls; the registry is
    // leaked on purpose so that stores and bindings stay valid through static destruction.
    static ComponentRegistry* const registry = [] {
        auto* r = new ComponentRegistry();
        register_builtin_components(*r);
        return r;
    }();
    return registry;
}

}  // namespace quor
