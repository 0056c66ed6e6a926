/*
 * Pins what the plugin manifest reader accepts, fills in, drops or refuses, and what the writer
 * puts out. The reader tests build a small document with manifest_doc, pass it to
 * PluginManifest::from_json and check the fields, the reason text or the warnings that come back.
 * A wrong format, a bad id or a name of the wrong type refuses the whole document, while an
 * unknown capability or an unusable route string is left out and the rest still loads. The writer
 * tests send a manifest through to_json_pretty and back through from_json. The example test ties a
 * shipped document to the README, so those two must change together.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quor_source_dir.h"

#include "plugins/plugin_manifest.h"
#include "tests/plugins/plugin_test_support.h"

namespace quor {
namespace {

using plugin_test::manifest_doc;

// The cases sit on both sides of each limit: 2 characters fail and 3 pass, 64 pass and 65 fail. A
// digit may come first, but a dot, dash or underscore may not, although all three are accepted
// further in. Two dots in a row fail, as do a space, a slash and a letter outside ASCII.
TEST(PluginManifestId, FollowsTheIdRule) {
    const struct {
        std::string id;
        bool valid;
    } cases[] = {
        {"ab", false},
        {"abc", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"a..b", false},
        {"-abc", false},
        {".abc", false},
        {"_abc", false},
        {"ab c", false},
        {"9com.example_x-y", true},
        {"com.example.plugin", true},
        {"abc/def", false},
        {"abç", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(PluginManifest::is_valid_plugin_id(c.id), c.valid) << c.id;
}

TEST(PluginManifestVocabulary, CategoriesAndCapabilities) {
    EXPECT_EQ(plugin_category_id(PluginCategory::WorldGen), "world_gen");
    // Values outside the enumeration fall back to the game module, for the id here and for the
    // label of 200 below, so a stray number still yields usable text.
    EXPECT_EQ(plugin_category_id(static_cast<PluginCategory>(9)), "game_module");
    EXPECT_EQ(plugin_category_label(PluginCategory::Rendering, true), "Render & PBR");
    EXPECT_EQ(plugin_category_label(PluginCategory::Integration, false), "Live Integration");
    EXPECT_EQ(plugin_category_label(static_cast<PluginCategory>(200), false), "Game Module");
    EXPECT_EQ(plugin_category_from_id("tooling"), PluginCategory::Tooling);
    // Ids are matched exactly: the capitalised word is no id, so it falls back to GameModule just
    // as the empty string does.
    EXPECT_EQ(plugin_category_from_id("Rendering"), PluginCategory::GameModule);
    EXPECT_EQ(plugin_category_from_id(""), PluginCategory::GameModule);
    // The mask 0x221 has bits 0x1, 0x20 and 0x200 set. The first two come out as studio_tab and
    // runtime_tick; 0x200 has no name and is dropped without an error.
    EXPECT_EQ(capability_mask_to_names(0x221), (std::vector<std::string>{"studio_tab", "runtime_tick"}));
    // Going the other way, the unknown name adds nothing and the repeated one counts once: 0x20
    // for runtime_tick plus 0x100 for diagnostics gives 0x120.
    EXPECT_EQ(capability_names_to_mask({"runtime_tick", "nope", "runtime_tick", "diagnostics"}), 0x120u);
}

TEST(PluginManifestReader, AppliesDefaults) {
    // Just the format, the id and one description are given, so every other value checked below is
    // a default. The name is taken from the id, and the missing Turkish description from the
    // English one.
    const auto m = PluginManifest::from_json(manifest_doc("com.example.one", R"("descriptionEn":"Only English")"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->format, "QUORPLUGIN1");
    EXPECT_EQ(m->name, "com.example.one");
    EXPECT_EQ(m->version, "1.0.0");
    EXPECT_EQ(m->author, "Marlowind");
    EXPECT_EQ(m->description_tr, "Only English");
    EXPECT_EQ(m->description_en, "Only English");
    EXPECT_EQ(m->category, PluginCategory::GameModule);
    EXPECT_FALSE(m->builtin);
    // from_json gets text and no path, so the source path stays empty after reading.
    EXPECT_TRUE(m->source_path.empty());
}

TEST(PluginManifestReader, RefusesBadDocumentsWithTheirReason) {
    // Each row holds the start of the expected reason, because the JSON library's own messages go
    // on with details after the bracketed part. The last row is balanced JSON nested 300 deep; it
    // must end as a parse error and not with the root message that [1,2] gets, so depth alone is
    // enough for a refusal.
    const struct {
        std::string doc;
        std::string reason_start;
    } cases[] = {
        {"[1,2]", "Manifest JSON root must be an object"},
        {R"({"format":"QUORPLUGIN2","id":"abc"})", "Unsupported plugin manifest format (expected QUORPLUGIN1)"},
        {R"({"id":"abc"})", "Unsupported plugin manifest format (expected QUORPLUGIN1)"},
        {R"({"format":"QUORPLUGIN1"})", "Invalid plugin id: "},
        {R"({"format":"QUORPLUGIN1","id":"a..b"})", "Invalid plugin id: a..b"},
        {manifest_doc("abc", R"("name":5)"), "[json.exception.type_error.302]"},
        {manifest_doc("abc", R"("version":null)"), "[json.exception.type_error.302]"},
        {manifest_doc("abc", R"("routes":[{"id":"r","route":{}}])"), "[json.exception.type_error.302]"},
        {"{\"format\":", "[json.exception.parse_error"},
        {std::string(300, '[') + std::string(300, ']'), "[json.exception.parse_error"},
    };
    for (const auto& c : cases) {
        // A starting value that matches no row shows that the reader really wrote a reason.
        std::string reason = "unset";
        EXPECT_FALSE(PluginManifest::from_json(c.doc, &reason)) << c.doc;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(reason.rfind(c.reason_start, 0), 0u) << reason;
        // With no id in the document the reason has nothing after the colon, so here the whole
        // text is compared and not just its start.
        if (c.reason_start == "Invalid plugin id: ") {
            EXPECT_EQ(reason, "Invalid plugin id: ");
        }
    }
    // The caller may pass no place for the reason; a refused document must cope with the null
    // pointer.
    EXPECT_FALSE(PluginManifest::from_json("nope", nullptr));
}

TEST(PluginManifestReader, ListsKeepOnlyWhatTheRulesAccept) {
    // Each list mixes good and bad entries. The unknown capability and the number 5 are skipped,
    // the dependency "x" is too short to be a plugin id, and the empty tab name is dropped.
    const auto m = PluginManifest::from_json(manifest_doc(
        "abc", R"("category":"Rendering","capabilities":["runtime_tick","warp_drive",5],
                  "dependencies":["com.dep.one","x",7],"studioTabs":["", "tab_a"],
                  "settings":{"a":1.5,"b":true,"c":null,"d":[1],"e":"text","f":42})"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->category, PluginCategory::GameModule);
    EXPECT_EQ(m->capabilities, 0x20u);
    EXPECT_EQ(m->dependencies, (std::vector<std::string>{"com.dep.one"}));
    EXPECT_EQ(m->studio_tabs, (std::vector<std::string>{"tab_a"}));
    // Setting values are kept as text: 1.5, true and 42 become strings, while the null and the
    // array have no entry at all. Compare the state file, where a number is not taken as a
    // setting.
    const std::map<std::string, std::string> settings{{"a", "1.5"}, {"b", "true"}, {"e", "text"}, {"f", "42"}};
    EXPECT_EQ(m->settings, settings);

    // A string where the list of capabilities belongs reads as an empty list; unlike a name of the
    // wrong type, it does not refuse the manifest.
    const auto wrong_types = PluginManifest::from_json(manifest_doc("abc", R"("capabilities":"runtime_tick")"));
    ASSERT_TRUE(wrong_types);
    EXPECT_EQ(wrong_types->capabilities, 0u);
}

// A refused route disappears from the list but the manifest still loads, hence the ASSERT_TRUE
// before the size check. The length limit lies between 256 and 257 bytes; paths that climb out
// with "..", web addresses and line breaks are refused too.
TEST(PluginManifestReader, RoutesPassTheRouteTest) {
    const struct {
        std::string route;
        bool kept;
    } cases[] = {
        {"index.html#menu", true},
        {std::string(256, 'r'), true},
        {std::string(257, 'r'), false},
        {"", false},
        {"../secret.html", false},
        {"https://example.com/", false},
        {"page.html\nX", false},
        {"page.html\rX", false},
    };
    for (const auto& c : cases) {
        nlohmann::json route = {{"id", "r1"}, {"route", c.route}};
        // Dumping the route through the JSON library escapes the line breaks. Pasted in raw they
        // would make the document a parse error, and the route rule would not be reached.
        const auto m = PluginManifest::from_json(manifest_doc("abc", "\"routes\":[" + route.dump() + "]"));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->routes.size(), c.kept ? 1u : 0u) << c.route;
    }
    // The two kinds of bad entry act differently. The object without an id is skipped and "a"
    // after it is still read, but the number 7 ends the list, so the sound entry "b" behind it is
    // not kept.
    const auto m = PluginManifest::from_json(manifest_doc(
        "abc", R"("routes":[{"route":"no-id.html"},{"id":"a","route":"a.html","labelTr":"Etiket"},7,
                            {"id":"b","route":"b.html"}])"));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->routes.size(), 1u);
    EXPECT_EQ(m->routes[0].id, "a");
    EXPECT_EQ(m->routes[0].label_tr, "Etiket");
    // A missing English label takes the Turkish one, and a route without a group goes to "modes".
    EXPECT_EQ(m->routes[0].label_en, "Etiket");
    EXPECT_EQ(m->routes[0].group, "modes");
}

TEST(PluginManifestReader, CapsAndCuts) {
    nlohmann::json settings = nlohmann::json::object();
    // Padding the numbers to three digits makes text order equal number order (k002 before k010),
    // so the test can tell which of the 130 keys survive the cap.
    for (int i = 0; i < 130; ++i) settings[std::string("k") + (i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i)] = "v";
    nlohmann::json commands = nlohmann::json::array();
    for (int i = 0; i < 70; ++i) commands.push_back({{"id", "cmd" + std::to_string(i)}});
    // One overlong title shows the cut; the other commands carry nothing but an id and show the
    // defaults.
    commands[0]["titleTr"] = std::string(100, 't');
    const auto m = PluginManifest::from_json(manifest_doc(
        "abc", "\"settings\":" + settings.dump() + ",\"commands\":" + commands.dump() + ",\"name\":\"" +
                   std::string(40, 'a') + std::string(30, '\xC3') + "\""));
    // Invalid UTF-8 in the name is a parse error; retry with a valid two-byte character cut at 80.
    EXPECT_FALSE(m);
    std::string name;
    for (int i = 0; i < 50; ++i) name += "ç";  // 100 bytes
    // This time the members are set on a parsed document instead of being spliced in as text, so
    // the library takes care of quoting and encoding.
    nlohmann::json doc = nlohmann::json::parse(manifest_doc("abc"));
    doc["name"] = name;
    doc["settings"] = settings;
    doc["commands"] = commands;
    const auto read = PluginManifest::from_json(doc.dump());
    ASSERT_TRUE(read);
    // Lengths are counted in bytes: 100 bytes are cut to 80, which is exactly 40 of the two-byte
    // characters.
    EXPECT_EQ(read->name.size(), 80u);
    EXPECT_EQ(read->settings.size(), 128u);
    // The map is sorted, so its last key tells which entries were kept: k000 to k127, with k128
    // and k129 dropped.
    EXPECT_EQ(read->settings.rbegin()->first, "k127");
    ASSERT_EQ(read->commands.size(), 64u);
    EXPECT_EQ(read->commands[0].title_tr.size(), 72u);
    // The English title is filled from the Turkish one after the cut, so both have 72 bytes. A
    // command with no title at all shows its id.
    EXPECT_EQ(read->commands[0].title_en, read->commands[0].title_tr);
    EXPECT_EQ(read->commands[1].title_tr, "cmd1");
    EXPECT_EQ(read->commands[1].category, "Plugin");
}

TEST(PluginManifestWriter, WritesSortedKeysAndReadsBack) {
    PluginManifest m;
    m.id = "com.example.rt";
    m.name = "Round Trip";
    m.version = "2.0.1";
    m.description_tr = "Türkçe açıklama";
    m.description_en = "English";
    m.category = PluginCategory::Audio;
    // The bit 0x200 has no name. Capabilities are written by name, so this bit is lost on the way
    // out and 0x21 comes back.
    m.capabilities = 0x221;
    m.dependencies = {"com.example.base"};
    m.studio_tabs = {"tab_one"};
    m.routes = {{"r", "Rota", "Route", "index.html#r", "labs"}};
    m.commands = {{"go", "Git", "Go", "Git açıklaması", "Go description", "Cat"}};
    m.settings = {{"b", "2"}, {"a", "1"}};
    m.builtin = true;
    m.source_path = "/somewhere/x.quorplugin.json";
    const std::string text = m.to_json_pretty();
    EXPECT_NE(text.back(), '\n');
    EXPECT_NE(text.find("\"Türkçe açıklama\""), std::string::npos);
    const char* order[] = {"\"author\"", "\"builtin\"", "\"capabilities\"", "\"category\"", "\"commands\"",
                           "\"dependencies\"", "\"descriptionEn\"", "\"descriptionTr\"", "\"format\"",
                           "\"id\": \"com", "\"name\"", "\"routes\"", "\"settings\"", "\"studioTabs\"", "\"version\""};
    // Each key is searched with a line break and exactly two spaces before it, so the deeper
    // indented "id" or "name" of a route or command cannot match. The first hit is at 1, right
    // after the opening brace, and so passes the test against 0.
    std::size_t last = 0;
    for (const char* key : order) {
        const auto at = text.find(std::string("\n  ") + key);
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
    // The path says where a manifest was found on this machine and must not leak into the written
    // document.
    EXPECT_EQ(text.find("somewhere"), std::string::npos);
    const auto back = PluginManifest::from_json(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->capabilities, 0x21u);
    // The written text contains the builtin key, but the reader does not take it over: a document
    // cannot make itself a built-in plugin.
    EXPECT_FALSE(back->builtin);
    EXPECT_TRUE(back->source_path.empty());
    EXPECT_EQ(back->category, PluginCategory::Audio);
    EXPECT_EQ(back->dependencies, m.dependencies);
    EXPECT_EQ(back->routes.size(), 1u);
    EXPECT_EQ(back->routes[0].group, "labs");
    ASSERT_EQ(back->commands.size(), 1u);
    EXPECT_EQ(back->commands[0].description_tr, "Git açıklaması");
    EXPECT_EQ(back->settings, m.settings);
    // This compares the manifest read back with a copy of itself, so copying must lose nothing
    // that is written.
    EXPECT_EQ(back->to_json_pretty(), PluginManifest(*back).to_json_pretty());
}

TEST(PluginManifestWriter, BrokenUtf8NeverMakesWritingFail) {
    PluginManifest m;
    m.id = "abc";
    // The explicit length 5 covers "cut", the space and a lone lead byte. The setting below has an
    // impossible byte in its key and a three-byte character short of its last byte. The JSON
    // library by default throws on such text when dumping, so the writer has to handle it another
    // way.
    m.name = std::string("cut \xC3", 5);
    m.settings["k\xFF"] = "v\xE2\x82";
    const std::string text = m.to_json_pretty();
    EXPECT_TRUE(PluginManifest::from_json(text));
}

// Reads in binary so that the comparison with the README is byte for byte. A file that cannot be
// opened gives an empty string, not an error, so callers need a check of their own.
std::string source_file(const std::string& relative) {
    std::ifstream in(std::string(QUOR_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The example the README's plugin guide shows whole: it reads without a warning into what the guide says it holds.
TEST(PluginManifestExample, TheGuidesExampleLoadsWithItsTabRoutesAndCommands) {
    const std::string text = source_file("plugins/examples/match_day.quorplugin.json");
    ASSERT_FALSE(text.empty());
    std::string error;
    std::vector<std::string> warnings;
    const auto m = PluginManifest::from_json(text, &error, &warnings);
    ASSERT_TRUE(m) << error;
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(m->id, "com.example.match_day");
    EXPECT_EQ(m->category, PluginCategory::Tooling);
    EXPECT_EQ(m->capabilities, 0x41u);
    EXPECT_EQ(m->studio_tabs, std::vector<std::string>{"jov_bridge"});
    ASSERT_EQ(m->routes.size(), 2u);
    EXPECT_EQ(m->routes[0].route, "index.html#game?street=1&venue=turf-court&size=7");
    EXPECT_EQ(m->routes[1].group, "menus");
    ASSERT_EQ(m->commands.size(), 3u);
    EXPECT_EQ(m->commands[0].description_tr, "JOV 2027 Bridge sekmesini gösterir.");
    EXPECT_EQ(m->settings.size(), 2u);
    EXPECT_EQ(m->settings.at("kickoffDelaySeconds"), "3");
    // Every command opens one of the plugin's tabs or routes (the studio refuses any other).
    for (const PluginCommandSpec& c : m->commands) {
        // A command has no target field here; its id must equal a tab name or the id of a route.
        const bool tab = std::find(m->studio_tabs.begin(), m->studio_tabs.end(), c.id) != m->studio_tabs.end();
        const bool route = std::any_of(m->routes.begin(), m->routes.end(), [&](const auto& r) { return r.id == c.id; });
        EXPECT_TRUE(tab || route) << c.id;
    }
    const std::string readme = source_file("README.md");
    // The closing fence must start a line of its own, so the example has to end with a newline.
    // Any edit to the example, even of spacing, needs the same edit in the README.
    EXPECT_NE(readme.find("```json\n" + text + "```\n"), std::string::npos)
        << "README.md's plugin guide shows plugins/examples/match_day.quorplugin.json whole";
    // The sentence repeats the counts checked above, so adding a route or command means changing
    // it as well.
    EXPECT_NE(readme.find("1 studio tab, 2 routes, 3 commands and 2 settings"), std::string::npos);
}

// Every key the reader does not know is one warning line with the nearest known key; the manifest still loads
// with everything it spelled right.
TEST(PluginManifestReader, UnknownKeysAreWarnedWithTheNearestKnownKey) {
    const struct {
        std::string members;
        std::vector<std::string> warnings;
    } cases[] = {
        {R"("studio_tabs":["jov_bridge"])", {R"(unknown key "studio_tabs" ignored (did you mean "studioTabs"?))"}},
        {R"("web_game_routes":[{"id":"a","route":"index.html"}])",
         {R"(unknown key "web_game_routes" ignored (did you mean "routes"?))"}},
        {R"("Name":"X","versoin":"2")",
         {R"(unknown key "Name" ignored (did you mean "name"?))", R"(unknown key "versoin" ignored (did you mean "version"?))"}},
        {R"("routes":[{"id":"a","route":"index.html","label_en":"A"}])",
         {R"(unknown key "label_en" in routes[0] ignored (did you mean "labelEn"?))"}},
        {R"("commands":[{"id":"a"},{"id":"b","title_tr":"B","descripton":"x"}])",
         {R"(unknown key "descripton" in commands[1] ignored)", R"(unknown key "title_tr" in commands[1] ignored (did you mean "titleTr"?))"}},
        {R"("zzz":1)", {R"(unknown key "zzz" ignored)"}},
        {R"("builtin":true,"settings":{"anything":"x"})", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> warnings;
        const auto m = PluginManifest::from_json(manifest_doc("com.typo", c.members), nullptr, &warnings);
        ASSERT_TRUE(m) << c.members;
        // The order counts too. Warnings follow sorted key order and not the order in the
        // document: "descripton" is reported before "title_tr" although it is written after it.
        // Indexes start at 0, so the second command is commands[1].
        EXPECT_EQ(warnings, c.warnings) << c.members;
        // Leaving out the warning list must not turn an unknown key into a refusal.
        EXPECT_TRUE(PluginManifest::from_json(manifest_doc("com.typo", c.members))) << "no warning list";
    }
    std::vector<std::string> warnings;
    // When both spellings are present the wrong one is reported and ignored; its value is not
    // merged into the right one.
    const auto m = PluginManifest::from_json(manifest_doc("com.typo", R"("studio_tabs":["a"],"studioTabs":["b"])"),
                                             nullptr, &warnings);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->studio_tabs, std::vector<std::string>{"b"});
    EXPECT_EQ(warnings.size(), 1u);
    // "tabs" lacks six letters and a capital of the key it is matched to, so nearness cannot rest
    // on a small number of edits alone. An empty key gets no suggestion.
    EXPECT_EQ(nearest_manifest_key("tabs", kPluginManifestKeys), "studioTabs");
    EXPECT_EQ(nearest_manifest_key("", kPluginManifestKeys), "");
}

}  // namespace
}  // namespace quor
