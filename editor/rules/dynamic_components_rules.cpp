/*
 * Turns component descriptions, stored columns and raw field values into the strings, lists and
 * bounds the inspector shows, keeping no state. Titles and labels accept a null description and
 * fall back to the id or field name, so a component without a known type can still be listed.
 * field_desc_for_slot yields null on a mismatch, which dynamic_field_label takes as it is. The
 * remaining helpers bring numbers, references and text into a range or form that a widget can
 * hold.
 */
#include "editor/rules/dynamic_components_rules.h"

#include <algorithm>
#include <cmath>

#include "editor/texts/ui_texts.h"
#include "engine/scene/scene.h"

namespace quor::editor {

namespace {

enum class DynamicComponentText : std::uint8_t {
    NoDefinition, None
};
constexpr auto kDynamicComponentTexts = text_table<DynamicComponentText>({
    {DynamicComponentText::NoDefinition, "   (no definition)", "   (tanımı yok)"},
    {DynamicComponentText::None, "(none)", "(yok)"},
});

}  // namespace

std::string dynamic_component_title(const ComponentTypeDesc* type, std::string_view id, Language language) {
    if (type == nullptr) return std::string(id) + std::string(kDynamicComponentTexts(DynamicComponentText::NoDefinition, language));
    return std::string(localized_text(type->labels, component_locale(language), id)) + "   " + std::string(id);
}

const FieldDesc* field_desc_for_slot(const ComponentTypeDesc* type, const ComponentStore::FieldSlot& slot) {
    if (type == nullptr) return nullptr;
    // A missing name comes back negative and must be caught before the cast, where -1 would become
    // a huge index.
    const std::int32_t i = type->find_field(slot.name);
    if (i < 0) return nullptr;
    const FieldDesc& f = type->fields[static_cast<std::size_t>(i)];
    return f.kind == slot.kind ? &f : nullptr;
}

std::string dynamic_field_label(const FieldDesc* field, std::string_view name, Language language) {
    std::string label = field != nullptr ? std::string(localized_text(field->labels, component_locale(language), name))
                                         : std::string(name);
    // The raw name after ## keeps two fields apart when their translated labels are equal.
    return label + "##" + std::string(name);
}

std::vector<AddComponentCandidate> add_component_candidates(const ComponentStore& store, std::uint64_t entity,
                                                            Language language) {
    std::vector<AddComponentCandidate> out;
    for (const ComponentTypeDesc* t : store.registry()->types()) {
        // A type already on the entity is skipped, so the list cannot offer a duplicate.
        if (t->origin == ComponentOrigin::Native || store.has(entity, t->id)) continue;
        out.push_back({t->id, t->category,
                       std::string(localized_text(t->labels, component_locale(language), t->id)) + "   " + t->id});
    }
    // Types of equal category keep registry order: B1, A1, B2 becomes A1, B1, B2.
    std::stable_sort(out.begin(), out.end(),
                     [](const AddComponentCandidate& a, const AddComponentCandidate& b) { return a.category < b.category; });
    return out;
}

bool has_data_defined_types(const ComponentRegistry& registry) {
    for (const ComponentTypeDesc* t : registry.types())
        if (t->origin != ComponentOrigin::Native) return true;
    return false;
}

namespace {
/// Rounded and held within ±1e15 (the slider's range limit is far beyond; NaN gives 0).
long long round_slider_bound(double v) {
    // Only NaN differs from itself; std::clamp would let it through to llround.
    if (!(v == v)) return 0;
    // Clamping comes first because llround has no defined result outside the long long range.
    // Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
    return std::llround(std::clamp(v, -1e15, 1e15));
}
}  // namespace

IntSliderBounds int_slider_bounds(double min, double max) { return {round_slider_bound(min), round_slider_bound(max)}; }

std::int64_t clamp_enum_index(std::int64_t value, std::size_t count) {
    // Zero options must leave here, as count - 1 would wrap. With count 3, -1 gives 0 and 7 gives
    // 2.
    if (count == 0 || value < 0) return 0;
    const auto last = static_cast<std::int64_t>(count - 1);
    return value > last ? last : value;
}

std::string entity_ref_preview(const Scene& scene, std::uint64_t id, Language language) {
    const Entity* e = id != 0 ? scene.get(id) : nullptr;
    if (e == nullptr) return std::string(kDynamicComponentTexts(DynamicComponentText::None, language));
    return entity_ref_item(e->name, id);
}

std::string entity_ref_item(std::string_view name, std::uint64_t id) {
    return std::string(name) + "  #" + std::to_string(id);
}

std::string text_field_start(std::string_view value) {
    if (value.size() <= 511) return std::string(value);
    // value[n] is the first byte dropped. While it is a UTF-8 continuation byte the cut would
    // split a character, so n steps back: a two-byte character at 510 and 511 leaves 510 bytes.
    std::size_t n = 511;
    while (n > 0 && (static_cast<unsigned char>(value[n]) & 0xC0u) == 0x80u) --n;
    return std::string(value.substr(0, n));
}

}  // namespace quor::editor
