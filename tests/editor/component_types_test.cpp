// Applying, saving and loading the user's component types, and where their file lives.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "editor/operations/component_types.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// Exercises applying, saving and reloading component types against real files under the test home.
// The helpers empty a folder per tag, read a file back as raw bytes, and build one sample type in
// two shapes. A store is created over a registry; types are applied or loaded through the store,
// and the outcome is read from the returned result, the registry, the store and the file. Steps
// inside a test build on each other: the registered type, live instances and file left by one
// apply are the starting point of the next.
fs::path fresh_folder(const std::string& tag) {
    const fs::path p = testing::test_home() / ("component_types_" + tag);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// A file that cannot be opened yields an empty string, so a missing file shows up as a failed
// search for its text.
std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Both shapes share one id, so applying the second over the first is a changed definition and not
// a new type. The category stays empty so that the default filled in by the apply can be seen.
ComponentTypeDesc health_type(bool with_armor) {
    ComponentTypeDesc d;
    d.id = "game.health";
    d.labels = {{"en", "Health"}, {"tr", "Sağlık"}};
    d.category = "";
    FieldDesc hp;
    hp.name = "hp";
    hp.kind = FieldKind::Float;
    hp.default_value = 100.0;
    d.fields.push_back(hp);
    if (with_armor) {
        FieldDesc armor;
        armor.name = "armor";
        armor.kind = FieldKind::Int;
        // The literal is a std::int64_t because the migration check later compares the stored
        // value with exactly that type.
        armor.default_value = std::int64_t{5};
        d.fields.push_back(armor);
    }
    return d;
}

TEST(ComponentTypes, DefinitionsFileLocation) {
    const fs::path root = fresh_folder("root");
    // The temporary stream closes at the end of the statement, so the project file is on disk
    // before any row uses it as a root.
    std::ofstream(root / "game.quorproj") << "{}";
    const fs::path home = "/home/someone";
    const fs::path in_home = home / "Documents" / "QuorGameStudio" / "Components" / "components.quorcomponents.json";
    struct Row {
        fs::path root;
        bool read_only;
        fs::path expected;
    };
    const Row rows[] = {
        {root, false, root / "Components" / "components.quorcomponents.json"},
        {root / "game.quorproj", false, root / "Components" / "components.quorcomponents.json"},  // file: its folder
        {root, true, in_home},                       // a read-only project keeps its folder untouched
        {fs::path(), false, in_home},                // no project open
        {root / "missing", false, in_home},          // a root that is not there
    };
    const fs::path studio = home / "Documents" / "QuorGameStudio";
    for (const Row& r : rows) EXPECT_EQ(component_definitions_path(r.root, r.read_only, studio), r.expected) << r.root;
    // No studio folder (no home at all): no file, never one in the shared temporary folder.
    EXPECT_EQ(component_definitions_path({}, false, {}), fs::path());
    // A usable project folder decides the path alone, so the missing studio folder does not matter
    // here.
    EXPECT_EQ(component_definitions_path(root, false, {}), root / "Components" / "components.quorcomponents.json");
}

TEST(ComponentTypes, ApplyWritesTheFileAndMigratesLiveInstancesWithTheBannerTexts) {
    ComponentRegistry registry;
    ComponentStore store(&registry);
    // Only the outer folder exists at this point; the first apply has to create "Components"
    // before it can write.
    const fs::path file = fresh_folder("apply") / "Components" / "components.quorcomponents.json";

    ComponentApplyResult r = apply_component_type(store, health_type(false), true, file, Language::English);
    EXPECT_TRUE(r.registered && r.saved && r.ok);
    // No entity carries the type yet, so nothing in the scene changed. The same flag turns true
    // below, once three instances migrate.
    EXPECT_FALSE(r.mark_dirty);
    EXPECT_EQ(r.message, "✓ Applied — the type is ready to use · saved to file");
    // A fatal check, because the next lines dereference the pointer.
    ASSERT_NE(registry.find("game.health"), nullptr);
    EXPECT_EQ(registry.find("game.health")->category, "Gameplay") << "an empty category becomes Gameplay";
    EXPECT_EQ(registry.find("game.health")->origin, ComponentOrigin::Data);
    const std::string written = read_text(file);
    EXPECT_NE(written.find("QUORCOMPONENTS1"), std::string::npos);
    EXPECT_NE(written.find("game.health"), std::string::npos);

    // Unchanged: still rewrites the file.
    fs::remove(file);
    // The flag is false because this edits a type that is already registered; true marks a new
    // draft, whose id must be free. The file was just deleted, so finding it again proves a write.
    r = apply_component_type(store, health_type(false), false, file, Language::English);
    EXPECT_EQ(r.message, "✓ Up to date — definition unchanged · saved to file");
    EXPECT_TRUE(fs::exists(file));

    // A new draft whose id is taken fails before validation and changes nothing.
    const std::uint64_t revision = registry.revision();
    r = apply_component_type(store, health_type(true), true, file, Language::English);
    EXPECT_FALSE(r.registered);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "✗ A type with this id already exists: game.health");
    // The refused draft had the extra armor field, so registering it by mistake would have been a
    // real change to the definition.
    EXPECT_EQ(registry.revision(), revision);
    EXPECT_EQ(apply_component_type(store, health_type(true), true, file, Language::Turkish).message,
              "✗ Bu kimlikle bir tip zaten var: game.health");

    // Three live instances migrate to the changed type and keep their values.
    for (std::uint64_t e : {7u, 8u, 9u}) ASSERT_TRUE(store.add(e, "game.health"));
    // Only entity 8 leaves the default of 100, so reading 42 after the migration tells a kept
    // value from one that was reset.
    ASSERT_TRUE(store.set(8, "game.health", "hp", 42.0));
    r = apply_component_type(store, health_type(true), false, file, Language::English);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.mark_dirty);
    EXPECT_EQ(r.migrated, 3u);
    EXPECT_EQ(r.message, "✓ Applied — 3 instance(s) in the scene migrated to the new definition · saved to file");
    for (std::uint64_t e : {7u, 8u, 9u}) {
        // Nobody set armor on these entities; the 5 comes from the default of the field that the
        // new definition added.
        EXPECT_EQ(store.get(e, "game.health", "armor"), std::optional<FieldValue>(std::int64_t{5})) << e;
    }
    EXPECT_EQ(store.get(8, "game.health", "hp"), std::optional<FieldValue>(42.0));
    EXPECT_NE(read_text(file).find("armor"), std::string::npos);
}

// Two kinds of failure are kept apart: an invalid definition is not registered at all, while a
// failed write leaves the type registered and only turns ok false.
TEST(ComponentTypes, RefusalsAndUnwritableFilesAreReported) {
    ComponentRegistry registry;
    ComponentStore store(&registry);
    const fs::path folder = fresh_folder("refuse");
    ComponentTypeDesc bad = health_type(false);
    bad.id = "9bad id";
    ComponentApplyResult r = apply_component_type(store, bad, true, folder / "c.json", Language::English);
    EXPECT_FALSE(r.registered);
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with the mark. The next check demands a reason after it.
    EXPECT_EQ(r.message.rfind("✗ ", 0), 0u) << r.message;
    EXPECT_GT(r.message.size(), std::string("✗ ").size());
    EXPECT_EQ(registry.find("9bad id"), nullptr);

    struct Row {
        fs::path path;
        bool turkish;
        std::string expected;
    };
    // This plain file later stands where a folder would be needed, which makes creating the path
    // below it fail.
    std::ofstream(folder / "plain-file") << "x";
    const Row rows[] = {
        {fs::path(), false, "✓ Applied — the type is ready to use · COULD NOT WRITE FILE: no definition file location"},
        {fs::path(), true, "✓ Güncel — tanım zaten aynı, değişiklik yok · DOSYAYA YAZILAMADI: no definition file location"},
    };
    // The order matters: the first row registers the type, so the second meets an identical
    // definition and gets the "up to date" text.
    for (const Row& row : rows) {
        r = apply_component_type(store, health_type(false), false, row.path, language_of(row.turkish));
        EXPECT_TRUE(r.registered) << "the type stays registered for this session";
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, row.expected);
    }
    // A folder that cannot be made (a file stands in its place).
    r = apply_component_type(store, health_type(true), false, folder / "plain-file" / "Components" / "c.json", Language::English);
    EXPECT_TRUE(r.registered);
    EXPECT_FALSE(r.ok);
    // Only the fixed part is compared; the reason that follows is left open.
    EXPECT_NE(r.message.find(" · COULD NOT WRITE FILE: "), std::string::npos) << r.message;
}

TEST(ComponentTypes, LoadingTheFileRegistersAndLogsTheCount) {
    const fs::path file = fresh_folder("load") / "Components" / "components.quorcomponents.json";
    {
        // This registry and store end with the block, so the type found further down can only have
        // come from the file.
        ComponentRegistry registry;
        ComponentStore store(&registry);
        ASSERT_TRUE(apply_component_type(store, health_type(true), true, file, Language::English).ok);
    }
    ComponentRegistry registry;
    ComponentStore store(&registry);
    // Starting with text shows that the log is emptied even when the file is missing.
    std::string log = "stale";
    EXPECT_FALSE(load_component_definitions(store, file.parent_path() / "missing.json", Language::English, &log).has_value());
    EXPECT_EQ(log, "");
    const auto report = load_component_definitions(store, file, Language::English, &log);
    ASSERT_TRUE(report.has_value());
    // A type the registry did not hold before counts as changed; the second load reports it as
    // unchanged.
    EXPECT_EQ(report->changed, 1u);
    EXPECT_EQ(log, "Component types loaded: 1");
    ASSERT_NE(registry.find("game.health"), nullptr);
    EXPECT_EQ(registry.find("game.health")->fields.size(), 2u);
    // Loading again changes nothing and logs nothing.
    const auto again = load_component_definitions(store, file, Language::Turkish, &log);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->unchanged, 1u);
    EXPECT_EQ(log, "");
}

TEST(ComponentTypes, BannerEndsWithTheLocalTime) {
    const std::string text = component_banner_text("✓ Applied", std::time_t{0});
    const std::string sep = "  ·  ";
    // Fatal, because a text shorter than 8 bytes would make the subtraction below wrap around.
    ASSERT_GE(text.size(), std::string("✓ Applied").size() + sep.size() + 8);
    EXPECT_EQ(text.rfind("✓ Applied" + sep, 0), 0u);
    const std::string clock = text.substr(text.size() - 8);
    // Only the digit positions are tested, since the hour shown for time 0 depends on the local
    // time zone. The cast is needed because isdigit is undefined for negative char values.
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u}) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(clock[i]))) << clock;
    EXPECT_EQ(clock[2], ':');
    EXPECT_EQ(clock[5], ':');
    EXPECT_EQ(text.size(), std::string("✓ Applied").size() + sep.size() + 8);
}

}  // namespace
}  // namespace quor::editor
