// libFuzzer entry for the studio's own documents, read without a studio (chosen at build time by
// QUOR_FUZZ_STUDIO_READER): the plugin state file, the preferences and the component type definitions
// with live instances to migrate. Inputs are raw bytes or edits of a document the writers made.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

#include "editor/services/studio_prefs.h"
#include "engine/components/component_registry.h"
#include "engine/components/component_store.h"
#include "fuzz/fuzz_edits.h"
#include "plugins/plugin_manager.h"

namespace {

[[noreturn]] void fail(const char* reader, const char* what) {
    std::fprintf(stderr, "%s: %s\n", reader, what);
    std::abort();
}

// Plugins with settings, the base of every input.
quor::PluginManager plugin_base() {
    quor::PluginManager m;
    quor::PluginManifest a;
    a.id = "studio.tools";
    a.name = "Tools";
    m.register_or_merge_manifest(a, true);
    quor::PluginManifest b;
    b.id = "game.extras";
    b.name = "Extras";
    m.register_or_merge_manifest(b, false);
    m.set_setting("studio.tools", "theme", "dark");
    m.set_setting("game.extras", "volume", "0.5");
    return m;
}

// A refused state file leaves the plugins as they were; an accepted one writes a file that reads back to
// the same file.
void plugin_state(std::string_view doc) {
    quor::PluginManager m = plugin_base();
    const std::string before = m.export_state_json();
    if (!m.import_state_json(doc)) {
        if (m.export_state_json() != before) fail("plugin_state", "a refused state file changed the plugins");
        return;
    }
    const std::string written = m.export_state_json();
    quor::PluginManager again = plugin_base();
    if (!again.import_state_json(written)) fail("plugin_state", "the written state file was refused");
    if (again.export_state_json() != written) fail("plugin_state", "the written state file does not read back");
}

quor::editor::StudioPrefs prefs_base() {
    quor::editor::StudioPrefs p;
    p.turkish = true;
    p.workspace_mode = 2;
    p.last_project_root = "/home/user/Projects/Derby";
    p.has_renderer = true;
    p.bloom_strength = 0.35f;
    p.color_grade = 3;
    return p;
}

// Whatever the preferences read, they write a document that reads back to the same preferences.
void studio_prefs(std::string_view doc) {
    quor::editor::StudioPrefs p = prefs_base();
    quor::editor::apply_studio_prefs_json(doc, p);
    if (p.workspace_mode > 2 || p.gizmo_space > 1 || p.color_grade > 4) fail("studio_prefs", "a value lies outside its range");
    for (const float g : p.bus_gains)
        if (!(g >= 0.0f && g <= quor::editor::kStudioPrefsMaxBusGain)) fail("studio_prefs", "a bus gain lies outside the mixer's range");
    const std::string written = quor::editor::studio_prefs_json(p);
    quor::editor::StudioPrefs again;
    again.has_renderer = p.has_renderer;
    if (!quor::editor::apply_studio_prefs_json(written, again)) fail("studio_prefs", "the written preferences were refused");
    if (!(again == p)) fail("studio_prefs", "the written preferences do not read back");
}

constexpr std::string_view kComponentBase = R"({"format":"QUORCOMPONENTS1","types":[
 {"id":"game.marker","fields":[{"name":"hp","kind":"int","default":3},{"name":"label","kind":"string","default":"a"},
  {"name":"speed","kind":"float","default":1.5}]},
 {"id":"game.loot","fields":[{"name":"count","kind":"int","default":1},{"name":"owner","kind":"entity"}]}]})";

// Definitions read over a store with live instances: the store migrates to them, every pool keeps one
// value per entity in every column, and the registry writes a document that reads back to the same.
void component_types(std::string_view doc) {
    quor::ComponentRegistry registry;
    registry.load_json(kComponentBase, quor::ComponentOrigin::Data);
    quor::ComponentStore store(&registry);
    for (std::uint64_t e = 1; e <= 3; ++e) {
        store.add(e, "game.marker");
        store.add(e + 10, "game.loot");
    }
    registry.load_json(doc, quor::ComponentOrigin::Data);
    store.sync_schemas();
    for (const auto& [type, pool] : store.pools()) {
        if (pool.columns.size() != pool.slots.size()) fail("component_types", "a pool's columns and slots disagree");
        for (const auto& column : pool.columns) {
            const std::size_t rows = std::visit([](const auto& v) { return v.size(); }, column);
            if (rows != pool.entities.size()) fail("component_types", "a column holds another count of rows");
        }
        for (const std::uint64_t e : pool.entities)
            for (const auto& slot : pool.slots) (void)store.get(e, type, slot.name);
    }
    const std::string written = registry.to_json_pretty();
    quor::ComponentRegistry again;
    again.load_json(written, quor::ComponentOrigin::Data);
    if (again.to_json_pretty() != written) fail("component_types", "the written definitions do not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reader = QUOR_FUZZ_STUDIO_READER;
    if (reader == "plugin_state") {
        plugin_state(quor::fuzz::edited_document(plugin_base().export_state_json(), data, size));
    } else if (reader == "studio_prefs") {
        studio_prefs(quor::fuzz::edited_document(quor::editor::studio_prefs_json(prefs_base()), data, size));
    } else if (reader == "component_types") {
        component_types(quor::fuzz::edited_document(kComponentBase, data, size));
    } else {
        fail(QUOR_FUZZ_STUDIO_READER, "no such reader");
    }
    return 0;
}
