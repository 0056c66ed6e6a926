// The component types window's draft: new drafts, selecting registered types into it, applying it through the
// editor state's host (banner, file, migration, dirty scene), deleting, reloading and the auto-load per project.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "editor/operations/component_types.h"
#include "editor/editor_state.h"
#include "editor/shell/studio_files.h"
#include "engine/components/builtin_catalog.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// Opened in binary so that two reads can be compared byte for byte, without line ending
// translation. A file that cannot be opened gives an empty string rather than an error, so a test
// that must tell a missing file from an empty one asks the file system as well.
std::string read_draft_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The time changes from run to run, so the end of a banner is checked by its shape: the separator,
// then eight characters with colons at offsets 2 and 5. The digits themselves are not looked at.
bool banner_ends_with_clock(const std::string& text) {
    // "  ·  HH:MM:SS"
    const std::string sep = "  \xC2\xB7  ";
    // The separator is 6 bytes, two spaces, the two-byte middle dot and two more spaces, so the
    // shortest text that can match has 14 bytes. Without this check the unsigned subtractions
    // below would wrap on a shorter text.
    if (text.size() < sep.size() + 8) return false;
    const std::string tail = text.substr(text.size() - 8);
    return text.compare(text.size() - 8 - sep.size(), sep.size(), sep) == 0 && tail[2] == ':' && tail[5] == ':';
}

// Gives each test its own project folder and a fresh editor state. The window's draft and the
// component registry are reached through free functions and outlive the fixture; only the draft is
// reset here. Types registered by one test therefore stay for the next, which is why ids are built
// with unique_id.
class ComponentTypesDraft : public ::testing::Test {
protected:
    void SetUp() override {
        component_types_reset_ui();
        root_ = testing::test_home() / ("types-project-" + std::to_string(counter_++));
        // counter_ starts at 0 again in a new process, so a folder of the same name may be left
        // from a previous run. Its definitions file would otherwise be picked up by the auto-load.
        fs::remove_all(root_);
        fs::create_directories(root_);
        // The host takes the definitions path from this root, so it is set before a test calls
        // host_for.
        state_.session.project_root = root_;
        state_.language = Language::English;
        // Starts from a saved document, so that a later unsaved mark can come only from what the
        // test does.
        set_unsaved(state_.document, false);
    }
    void TearDown() override { component_types_reset_ui(); }
    fs::path file() const { return root_ / "Components" / "components.quorcomponents.json"; }
    // SetUp has already advanced counter_, so the first test to run gets ids such as
    // "test.score1". Two calls with the same stem give the same id while counter_ stands still;
    // loops that need several ids add their own suffix.
    std::string unique_id(const std::string& stem) { return "test." + stem + std::to_string(counter_); }

    // Static because the test framework builds a new fixture object for each test, and the number
    // has to go on rising across them.
    static inline int counter_ = 0;
    fs::path root_;
    EditorState state_;
};

TEST_F(ComponentTypesDraft, NewDraftValues) {
    // A reference to the window's own state, so the checks after component_types_new_draft see the
    // new draft without fetching it again.
    const TypesUi& ui = component_types_ui();
    EXPECT_TRUE(ui.draft.fields.empty());  // the initial record has no field
    EXPECT_FALSE(ui.selected_editable);
    component_types_new_draft();
    EXPECT_TRUE(ui.draft.is_new);
    EXPECT_EQ(text_of(ui.draft.id), "game.NewComponent");
    EXPECT_EQ(text_of(ui.draft.name_en), "New Component");
    EXPECT_EQ(text_of(ui.draft.name_tr), "Yeni Bileşen");
    EXPECT_EQ(text_of(ui.draft.category), "Gameplay");
    EXPECT_EQ(text_of(ui.draft.description), "");
    // An assertion that stops the test, since the next line indexes the first field.
    ASSERT_EQ(ui.draft.fields.size(), 1u);
    const FieldDraft& f = ui.draft.fields[0];
    EXPECT_EQ(text_of(f.name), "value");
    EXPECT_EQ(f.kind, FieldKind::Float);
    EXPECT_EQ(f.default_value, FieldValue(0.0));
    // The limits are switched off, yet min and max already hold 0 and 100: the flags decide
    // whether a limit counts, not the numbers beside them.
    EXPECT_FALSE(f.has_min || f.has_max || f.transient);
    EXPECT_EQ(f.min, 0.0);
    EXPECT_EQ(f.max, 100.0);
    // The options text is filled in although the kind is Float. It does no harm there, because
    // field_from_draft drops options for a kind that is not a choice list.
    EXPECT_EQ(text_of(f.options), "A, B");
    EXPECT_TRUE(ui.selected_editable);
    EXPECT_TRUE(ui.selected_id.empty());
}

TEST_F(ComponentTypesDraft, AddedFieldNamesKindLabelsAndBuiltInRanges) {
    TypeDraft d;
    d.fields.resize(2);
    // The name comes from the number of fields plus one: two fields give field_3, and an empty
    // list gives field_1.
    EXPECT_EQ(next_field_name(d), "field_3");
    set_text_buffer(d.fields[0].name, "field_3");  // not checked against the names present
    EXPECT_EQ(next_field_name(d), "field_3");
    d.fields.clear();
    EXPECT_EQ(next_field_name(d), "field_1");

    struct KindRow {
        FieldKind kind;
        const char* en;
        const char* tr;
    };
    // The last row casts a number that is none of the kinds above it, to pin the fallback label
    // "?" in both languages.
    const KindRow kinds[] = {
        {FieldKind::Bool, "Bool", "Açık/Kapalı"},
        {FieldKind::Int, "Integer", "Tam Sayı"},
        {FieldKind::Float, "Float", "Ondalık Sayı"},
        {FieldKind::String, "Text", "Metin"},
        {FieldKind::Vec3, "Vector (XYZ)", "Vektör (XYZ)"},
        {FieldKind::Color, "Color", "Renk"},
        {FieldKind::Entity, "Entity Reference", "Varlık Referansı"},
        {FieldKind::Enum, "Choice List", "Seçenek Listesi"},
        {FieldKind::Asset, "Asset", "Varlık Dosyası (Asset)"},
        {static_cast<FieldKind>(9), "?", "?"},
    };
    for (const KindRow& r : kinds) {
        // The labels are C strings, so their characters are compared and not their addresses.
        EXPECT_STREQ(field_kind_label(r.kind, Language::English), r.en);
        EXPECT_STREQ(field_kind_label(r.kind, Language::Turkish), r.tr);
    }

    // An empty min or max stands for no limit on that side, which is different from a limit of 0.
    struct RangeRow {
        std::optional<double> min, max;
        std::vector<std::string> options;
        bool transient;
        bool turkish;
        std::string expected;
    };
    // A single limit shows the open side as -inf or +inf, and no limit at all leaves the range
    // out. The runtime state note gets the dot separator only when some text stands before it:
    // with options it reads "A, B  ·  runtime state", alone it is just the note.
    const RangeRow ranges[] = {
        {0.0, 100.0, {}, false, false, "0 .. 100"},
        {std::nullopt, 5.0, {}, false, false, "-inf .. 5"},
        {0.25, std::nullopt, {}, false, false, "0.25 .. +inf"},
        {std::nullopt, std::nullopt, {"A", "B"}, true, false, "A, B  ·  runtime state"},
        {std::nullopt, std::nullopt, {}, true, true, "çalışma zamanı durumu"},
        {std::nullopt, std::nullopt, {}, false, false, ""},
    };
    for (const RangeRow& r : ranges) {
        FieldDesc f;
        f.min = r.min;
        f.max = r.max;
        f.options = r.options;
        f.transient = r.transient;
        EXPECT_EQ(native_field_range_text(f, language_of(r.turkish)), r.expected);
    }
}

TEST_F(ComponentTypesDraft, FieldFromDraftKeepsLimitsOnlyForNumbersAndSplitsOptions) {
    struct Row {
        FieldKind kind;
        const char* options;
        std::vector<std::string> expected_options;
        bool limits;
    };
    // The first row covers the splitting rules together: spaces and tabs around a name are
    // trimmed, and the empty pieces from the double and the trailing comma are dropped, which
    // leaves Low, Mid and High. Commas alone give an empty list.
    const Row rows[] = {
        {FieldKind::Enum, " Low ,\tMid,, High ,", {"Low", "Mid", "High"}, false},
        {FieldKind::Enum, ",,", {}, false},
        {FieldKind::Int, "A, B", {}, true},
        {FieldKind::Float, "A, B", {}, true},
        {FieldKind::String, "A, B", {}, false},
    };
    for (const Row& r : rows) {
        FieldDraft d;
        d.kind = r.kind;
        // Both limits are switched on in all rows, so whether they survive depends on the kind
        // alone: Int and Float keep 2 and 8, the others lose them.
        d.has_min = d.has_max = true;
        d.min = 2;
        d.max = 8;
        set_text_buffer(d.options, r.options);
        set_text_buffer(d.label_tr, "Değer");
        const FieldDesc f = field_from_draft(d);
        // For Int, Float and String the text "A, B" must come out as no options at all, although
        // it would split into two.
        EXPECT_EQ(f.options, r.expected_options) << r.options;
        EXPECT_EQ(f.min.has_value(), r.limits);
        EXPECT_EQ(f.max.has_value(), r.limits);
        EXPECT_EQ(f.labels.size(), 1u);  // the empty English label is left out
        EXPECT_EQ(f.labels.at("tr"), "Değer");
    }
}

// With the football game's folder open (its own source tree or the read-only reference), Apply writes the studio
// folder's definitions file and leaves the game's folder as it is; another project keeps its own file.
TEST_F(ComponentTypesDraft, TheFootballGamesFolderKeepsItsFilesAndApplyWritesTheStudioFolder) {
    // This path lies under the test home and not under root_, so it is shared by the tests of this
    // process and may already exist when a test starts.
    const fs::path studio_file =
        testing::test_home() / "Documents" / "QuorGameStudio" / "Components" / "components.quorcomponents.json";
    // The two game folders are made of empty directories, so telling them from an ordinary project
    // can rest on folder names and layout but not on the contents of a file.
    const fs::path game = root_ / "QuorJOV";
    fs::create_directories(game / "client" / "src" / "quor");
    const fs::path reference = root_ / "jov2027";
    fs::create_directories(reference / "src");
    fs::create_directories(reference / "engine" / "src");
    struct Row {
        fs::path root;
        fs::path file;
    };
    int applied = 0;
    // The last row is the parent of both game folders. It must still count as an ordinary project
    // and use its own file.
    for (const Row& r : {Row{game, studio_file}, Row{reference, studio_file},
                         Row{root_, root_ / "Components" / "components.quorcomponents.json"}}) {
        // Drops the draft, the selection and the definitions path of the row before, so that each
        // root starts like a newly opened window.
        component_types_reset_ui();
        state_.session.project_root = r.root;
        ComponentPanelHost host = host_for(state_);
        EXPECT_EQ(host.resolve_definitions_path(), r.file) << r.root;
        // The auto-load is what tells the window where its file is. Without it the apply below
        // would register the type but return false for want of a file location.
        auto_load_definitions(host);
        component_types_new_draft();
        // counter_ does not move inside the loop and the registry keeps the types of earlier rows,
        // so the suffix _1, _2, _3 keeps the new draft from being refused for a taken id.
        set_text_buffer(component_types_ui().draft.id, unique_id("kept") + "_" + std::to_string(++applied));
        EXPECT_TRUE(component_types_apply(host)) << r.root;
        EXPECT_TRUE(fs::is_regular_file(r.file)) << r.root;
    }
    // The applies returned true, so this shows that the write went elsewhere and not that it was
    // skipped.
    EXPECT_FALSE(fs::exists(game / "Components"));
    EXPECT_FALSE(fs::exists(reference / "Components"));
}

TEST_F(ComponentTypesDraft, TypesAnEarlierStudioWroteIntoAGameFolderAreReadAndTheNextApplyKeepsThemInTheStudioFolder) {
    const fs::path studio_file =
        testing::test_home() / "Documents" / "QuorGameStudio" / "Components" / "components.quorcomponents.json";
    // A type applied in a folder of the studio's own, its file then found in a game's folder as an earlier studio left it.
    ComponentPanelHost own = host_for(state_);
    auto_load_definitions(own);
    component_types_new_draft();
    const std::string earlier = unique_id("earlier");
    set_text_buffer(component_types_ui().draft.id, earlier);
    ASSERT_TRUE(component_types_apply(own));
    const fs::path game = root_ / "QuorJOV";
    fs::create_directories(game / "client" / "src" / "quor");
    fs::create_directories(game / "Components");
    fs::copy_file(file(), game / "Components" / "components.quorcomponents.json");
    // Taken before the game's folder is opened, to prove at the end that neither reading nor
    // applying changed a byte of it.
    const std::string game_bytes = read_draft_file(game / "Components" / "components.quorcomponents.json");
    // The first apply left the type in the registry, which outlives the window's reset. It has to
    // go, or the later find would succeed without the game's file being read.
    ASSERT_TRUE(component_registry()->unregister_type(earlier));
    // Another test may have written the studio's file. With it gone, the game folder's file is the
    // one place the earlier type can come from; removing a file that does not exist is no error.
    fs::remove(studio_file);

    component_types_reset_ui();
    state_.session.project_root = game;
    ComponentPanelHost host = host_for(state_);
    auto_load_definitions(host);
    EXPECT_NE(component_registry()->find(earlier), nullptr) << "the game folder's earlier types were not read";
    component_types_new_draft();
    set_text_buffer(component_types_ui().draft.id, unique_id("later"));
    ASSERT_TRUE(component_types_apply(host));
    // The draft applied here was the later type, so finding the earlier one shows that an apply
    // writes the other registered data types along with its own.
    EXPECT_NE(read_draft_file(studio_file).find(earlier), std::string::npos) << "the studio's file lost the earlier type";
    EXPECT_EQ(read_draft_file(game / "Components" / "components.quorcomponents.json"), game_bytes);
}

TEST_F(ComponentTypesDraft, ApplyThroughTheHostWritesTheFileWithBanners) {
    ComponentPanelHost host = host_for(state_);
    EXPECT_EQ(host.resolve_definitions_path(), file());
    // The host holds a pointer to the dock's flag and not a copy, so the window and the dock share
    // one open state.
    EXPECT_EQ(host.window_open, &state_.dock.show_component_types);
    // Applying needs an editable selection.
    EXPECT_FALSE(component_types_apply(host));
    auto_load_definitions(host);
    component_types_new_draft();
    const std::string id = unique_id("score");
    set_text_buffer(component_types_ui().draft.id, id);
    EXPECT_TRUE(component_types_apply(host));
    // A copy, so the checks below keep looking at this result when a later apply replaces the last
    // one.
    ResultBanner b = component_types_last_result();
    EXPECT_TRUE(b.visible && b.ok);
    // rfind with position 0 can match only at the start, so this is a prefix test. The clock at
    // the end differs from run to run and is checked on its own.
    EXPECT_EQ(b.text.rfind("✓ Applied — the type is ready to use · saved to file", 0), 0u) << b.text;
    EXPECT_TRUE(banner_ends_with_clock(b.text)) << b.text;
    // The quotes are part of the search so that an id which merely begins with this one, such as
    // test.score12 for test.score1, does not count.
    EXPECT_NE(read_draft_file(file()).find("\"" + id + "\""), std::string::npos);
    // After a successful apply the draft stands for an existing type. The next apply is then an
    // update, and the taken id no longer stops it.
    EXPECT_FALSE(component_types_ui().draft.is_new);
    EXPECT_EQ(component_types_ui().selected_id, id);
    // No entity carries the type yet, so registering it changes nothing in the scene and leaves
    // the document saved.
    EXPECT_FALSE(unsaved(state_.document));

    // Three entities carry it; a changed definition migrates them and marks the scene.
    for (const char* name : {"a", "b", "c"}) {
        const std::uint64_t e = state_.document.scene.spawn(name, Transform64{});
        ASSERT_TRUE(state_.document.scene.add_component(e, id));
    }
    // The draft is still open from the first apply, so this adds a second field to the same type
    // rather than starting another.
    component_types_ui().draft.fields.push_back(FieldDraft{});
    set_text_buffer(component_types_ui().draft.fields.back().name, "bonus");
    component_types_ui().draft.fields.back().kind = FieldKind::Int;
    // Written as a 64-bit integer so that the value held matches the Int kind; a plain 4.0 would
    // be held as a floating-point value.
    component_types_ui().draft.fields.back().default_value = std::int64_t{4};
    EXPECT_TRUE(component_types_apply(host));
    EXPECT_EQ(component_types_last_result().text.rfind(
                  "✓ Applied — 3 instance(s) in the scene migrated to the new definition · saved to file", 0),
              0u);
    EXPECT_TRUE(unsaved(state_.document));
    // The scene's stored layout must follow the definition: the field "value" from the new draft
    // and the added "bonus" make two.
    EXPECT_EQ(state_.document.scene.component_store.layout_of(id).size(), 2u);

    // Unchanged: still rewrites the file.
    fs::remove(file());
    EXPECT_TRUE(component_types_apply(host));
    EXPECT_EQ(component_types_last_result().text.rfind("✓ Up to date — definition unchanged · saved to file", 0), 0u);
    EXPECT_TRUE(fs::exists(file()));

    // A new draft with a taken id (also a built-in one) fails before validation, in Turkish too.
    host.language = Language::Turkish;
    component_types_new_draft();
    set_text_buffer(component_types_ui().draft.id, id);
    EXPECT_FALSE(component_types_apply(host));
    EXPECT_FALSE(component_types_last_result().ok);
    EXPECT_EQ(component_types_last_result().text.rfind("✗ Bu kimlikle bir tip zaten var: " + id, 0), 0u);
    // A refused description: the registry's reason.
    component_types_new_draft();
    set_text_buffer(component_types_ui().draft.id, "9 not an id");
    EXPECT_FALSE(component_types_apply(host));
    // Just the failure mark is pinned, as the wording after it is the registry's own.
    EXPECT_EQ(component_types_last_result().text.rfind("✗ ", 0), 0u);
    // A refused draft stays a new one, so its id can be corrected and applied again.
    EXPECT_TRUE(component_types_ui().draft.is_new);
}

TEST_F(ComponentTypesDraft, NoFileLocationBeforeTheAutoLoad) {
    ComponentPanelHost host = host_for(state_);
    component_types_new_draft();
    set_text_buffer(component_types_ui().draft.id, unique_id("nofile"));
    EXPECT_FALSE(component_types_apply(host));  // registered, but not written
    const ResultBanner b = component_types_last_result();
    EXPECT_FALSE(b.ok);
    EXPECT_NE(b.text.find(" · COULD NOT WRITE FILE: no definition file location"), std::string::npos) << b.text;
    std::string error;
    // Saving directly fails for the same reason: the location belongs to the window's state and is
    // not passed in by the caller.
    EXPECT_FALSE(save_definitions(&error));
    EXPECT_EQ(error, "no definition file location");
}

TEST_F(ComponentTypesDraft, SelectLoadsDataTypesAndKeepsTheDraftForBuiltIns) {
    // Registered straight in the registry, without the window, so that select has to fill the
    // whole draft from the description.
    ComponentTypeDesc d;
    d.id = unique_id("sel");
    d.labels = {{"en", "Selected"}, {"tr", "Seçili"}};
    d.category = "Combat";
    d.description = std::string(300, 'x');
    FieldDesc level;
    level.name = "level";
    level.kind = FieldKind::Enum;
    level.options = {"Low", "Mid", "High"};
    // The default of a choice list is held as an integer, not as the text of the option.
    level.default_value = std::int64_t{1};
    level.labels = {{"en", "Level"}};
    FieldDesc hp;
    hp.name = "hp";
    hp.kind = FieldKind::Float;
    hp.default_value = 5.0;
    // Only the upper limit is given, to show that each side is carried over by itself: has_min
    // stays false and min shows 0, while max shows 50.
    hp.max = 50.0;
    d.fields = {level, hp};
    ASSERT_TRUE(component_registry()->register_type(d).ok);

    // An unknown id is refused and leaves the selection empty, as it was.
    EXPECT_FALSE(component_types_select("no.such.type"));
    EXPECT_TRUE(component_types_ui().selected_id.empty());
    ASSERT_TRUE(component_types_select(d.id));
    const TypesUi& ui = component_types_ui();
    EXPECT_TRUE(ui.selected_editable);
    EXPECT_FALSE(ui.draft.is_new);
    EXPECT_EQ(text_of(ui.draft.id), d.id);
    EXPECT_EQ(text_of(ui.draft.name_tr), "Seçili");
    EXPECT_EQ(text_of(ui.draft.category), "Combat");
    // The 300 characters do not fit; 191 of them remain, the end being cut off without an error.
    EXPECT_EQ(text_of(ui.draft.description).size(), 191u);  // cut to the buffer
    ASSERT_EQ(ui.draft.fields.size(), 2u);
    // The options are joined with a comma and a space, a form that field_from_draft splits back
    // into the same three names.
    EXPECT_EQ(text_of(ui.draft.fields[0].options), "Low, Mid, High");
    EXPECT_EQ(text_of(ui.draft.fields[0].label_en), "Level");
    EXPECT_FALSE(ui.draft.fields[1].has_min);
    EXPECT_EQ(ui.draft.fields[1].min, 0.0);
    EXPECT_TRUE(ui.draft.fields[1].has_max);
    EXPECT_EQ(ui.draft.fields[1].max, 50.0);

    // A built-in type: the draft stays, applying is off.
    const ComponentTypeDesc* builtin = nullptr;
    // Keeps the last match, since it makes no difference which built-in type is used.
    for (const ComponentTypeDesc* t : component_registry()->types())
        if (t->origin == ComponentOrigin::Native) builtin = t;
    ASSERT_NE(builtin, nullptr);
    // Selecting a built-in type succeeds, so the return value says that the type was found and not
    // that it can be edited. selected_editable says that.
    ASSERT_TRUE(component_types_select(builtin->id));
    EXPECT_FALSE(ui.selected_editable);
    // The draft still shows the data type chosen before, which is why apply has to refuse here: it
    // would otherwise act on a type that is no longer the selected one.
    EXPECT_EQ(text_of(ui.draft.id), d.id);
    EXPECT_FALSE(component_types_apply(host_for(state_)));
}

TEST_F(ComponentTypesDraft, DeleteReloadAndAutoLoadPerProject) {
    ComponentPanelHost host = host_for(state_);
    auto_load_definitions(host);
    component_types_new_draft();
    const std::string id = unique_id("del");
    set_text_buffer(component_types_ui().draft.id, id);
    ASSERT_TRUE(component_types_apply(host));

    // Delete: gone from the registry and the file, the draft closes; nobody carried it.
    ASSERT_TRUE(component_types_delete_selected(host));
    EXPECT_EQ(component_registry()->find(id), nullptr);
    // An empty or missing file would pass this check too; the registry check above it stands by
    // itself.
    EXPECT_EQ(read_draft_file(file()).find("\"" + id + "\""), std::string::npos);
    EXPECT_EQ(component_types_last_result().text.rfind("✓ Type deleted: " + id + "  ·  ", 0), 0u)
        << component_types_last_result().text;
    EXPECT_FALSE(component_types_ui().selected_editable);
    EXPECT_TRUE(component_types_ui().selected_id.empty());
    // A type carried by an entity keeps its scene data, and says so.
    component_types_new_draft();
    set_text_buffer(component_types_ui().draft.id, id);
    ASSERT_TRUE(component_types_apply(host));
    const std::uint64_t e = state_.document.scene.spawn("Carrier", Transform64{});
    ASSERT_TRUE(state_.document.scene.add_component(e, id));
    ASSERT_TRUE(component_types_delete_selected(host));
    EXPECT_EQ(component_types_last_result().text.rfind("✓ Type deleted: " + id + " — scene data was kept", 0), 0u);
    // The type is out of the registry, but the entity's stored values remain, so a delete does not
    // destroy scene content.
    EXPECT_TRUE(state_.document.scene.component_store.has(e, id));
    // A built-in or unknown type is not deleted.
    component_types_ui().selected_id = "no.such.type";
    EXPECT_FALSE(component_types_delete_selected(host));

    // Another project's file is read when the root changes, and logged.
    const fs::path other = testing::test_home() / ("types-other-" + std::to_string(counter_++));
    fs::create_directories(other / "Components");
    const std::string other_id = unique_id("other");
    {
        // A separate registry writes the file, so the type is not in the shared one and finding it
        // there later proves that the file was loaded.
        ComponentRegistry scratch;
        ComponentTypeDesc t;
        t.id = other_id;
        FieldDesc f;
        f.name = "x";
        t.fields = {f};
        ASSERT_TRUE(scratch.register_type(t).ok);
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the auto-load reads it.
        std::ofstream(other / "Components" / "components.quorcomponents.json") << scratch.to_json_pretty();
    }
    state_.session.project_root = other;
    // Emptied first, so that the last line must come from the load that follows.
    state_.services.log.lines.clear();
    auto_load_definitions(host_for(state_));
    EXPECT_NE(component_registry()->find(other_id), nullptr);
    ASSERT_FALSE(state_.services.log.lines.empty());
    EXPECT_NE(state_.services.log.lines.back().find("Component types loaded: 1"), std::string::npos) << state_.services.log.lines.back();
    EXPECT_EQ(component_types_ui().definitions_path, other / "Components" / "components.quorcomponents.json");
    // Same root: no second load.
    state_.services.log.lines.clear();
    auto_load_definitions(host_for(state_));
    EXPECT_TRUE(state_.services.log.lines.empty());
    // Reload from file: nothing changed now; the open draft closes.
    component_types_select(other_id);
    ASSERT_TRUE(component_types_ui().selected_editable);
    EXPECT_TRUE(component_types_reload(host_for(state_)));
    // Reload reports through file_result, which is separate from the result of apply and delete.
    EXPECT_EQ(component_types_ui().file_result.text.rfind("✓ Up to date — the file's definitions are already loaded", 0),
              0u);
    EXPECT_FALSE(component_types_ui().selected_editable);
    // A changed file, with one refused type.
    {
        // The same id with field "y" in place of "x" makes the reload count the type as changed,
        // not as new or unchanged.
        ComponentRegistry scratch;
        ComponentTypeDesc t;
        t.id = other_id;
        FieldDesc f;
        f.name = "y";
        t.fields = {f};
        ASSERT_TRUE(scratch.register_type(t).ok);
        std::string text = scratch.to_json_pretty();
        const std::size_t at = text.find("\"types\": [");
        ASSERT_NE(at, std::string::npos);
        // The searched text is 10 characters long, so the refused entry lands just inside the
        // bracket. Its trailing comma is needed because the valid type follows it in the array.
        text.insert(at + 10, "{\"id\": \"9bad\", \"fields\": []},");
        std::ofstream(other / "Components" / "components.quorcomponents.json") << text;
    }
    // A partly refused file returns false and sets ok to false, although the text opens with the
    // check mark: the valid type was still taken over.
    EXPECT_FALSE(component_types_reload(host_for(state_)));
    const ResultBanner changed = component_types_ui().file_result;
    EXPECT_FALSE(changed.ok);
    EXPECT_EQ(changed.text.rfind("✓ Loaded: 1 changed, 0 unchanged · rejected: 1 (", 0), 0u) << changed.text;
    // A missing file: the reload says it comes with the first type, auto-load stays silent.
    fs::remove(other / "Components" / "components.quorcomponents.json");
    // With no file there is nothing to load, so the call returns false. The banner is still ok,
    // since a project without definitions is a normal state.
    EXPECT_FALSE(component_types_reload(host_for(state_)));
    EXPECT_TRUE(component_types_ui().file_result.ok);
    EXPECT_EQ(component_types_ui().file_result.text.rfind(
                  "✓ No definition file yet — it is created when you apply the first type", 0),
              0u);
}

// An edit of a type that three entities carry is one step of the history: undo gives back the type and every value
// the edit took, redo the edit, and the definitions file follows each, so that the scene saved after the last undo
// opens in the next studio with its values. Every way the window edits a field takes the same road.
TEST_F(ComponentTypesDraft, AnUndoGivesBackTheTypeAndTheValuesItsEditTookAndRedoTheEdit) {
    struct Row {
        const char* edit;
        std::function<void(TypeDraft&)> apply;
    };
    // Field 1 is "bonus", which the loop adds after "hp". The edits are chosen so that the scene's
    // stored data changes, which the loop asserts before it tries an undo.
    const Row rows[] = {
        {"remove the field", [](TypeDraft& d) { d.fields.erase(d.fields.begin() + 1); }},
        {"add a field",
         [](TypeDraft& d) {
             d.fields.push_back(FieldDraft{});
             set_text_buffer(d.fields.back().name, "extra");
             d.fields.back().kind = FieldKind::Int;
             d.fields.back().default_value = std::int64_t{7};
         }},
        {"rename the field", [](TypeDraft& d) { set_text_buffer(d.fields[1].name, "reward"); }},
        {"retype the field",
         [](TypeDraft& d) {
             // The carriers hold 2.5, 3.5 and 4.5, fractions that an Int cannot keep, so undo
             // cannot get them back by converting the field's type again.
             d.fields[1].kind = FieldKind::Int;
             d.fields[1].default_value = std::int64_t{0};
         }},
        {"narrow the field's range",
         [](TypeDraft& d) {
             d.fields[1].has_max = true;
             // Of the values 2.5, 3.5 and 4.5 the last two lie above the new limit of 3, so undo
             // has to bring back values that no longer fit the edited type.
             d.fields[1].max = 3.0;
         }},
        {"make the field transient", [](TypeDraft& d) { d.fields[1].transient = true; }},
    };
    ComponentPanelHost host = host_for(state_);
    auto_load_definitions(host);
    // It has its own document and the same root, so both states use one definitions file. The
    // registry is shared by the two.
    EditorState next;  // the studio that opens the saved file afterwards
    next.session.project_root = root_;
    Scene& scene = state_.document.scene;
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.edit);
        const std::string id = unique_id("undone") + "_" + std::to_string(++n);
        component_types_new_draft();
        TypeDraft& draft = component_types_ui().draft;
        set_text_buffer(draft.id, id);
        set_text_buffer(draft.fields[0].name, "hp");
        draft.fields.push_back(FieldDraft{});
        set_text_buffer(draft.fields[1].name, "bonus");
        ASSERT_TRUE(component_types_apply(host));
        // A copy, because the apply further down changes the registered type and a pointer into
        // the registry would not keep the old fields.
        const ComponentTypeDesc type = *component_registry()->find(id);
        std::vector<std::uint64_t> carriers;
        for (int i = 0; i < 3; ++i) {
            carriers.push_back(scene.spawn("Carrier", Transform64{}));
            ASSERT_TRUE(scene.add_component(carriers.back(), id));
            // hp becomes 10, 20 and 30 and bonus 2.5, 3.5 and 4.5. They differ by entity and from
            // the default 0, so a value that was reset or given to the wrong carrier shows up.
            ASSERT_TRUE(scene.set_field(carriers.back(), id, "hp", FieldValue{10.0 * (i + 1)}));
            ASSERT_TRUE(scene.set_field(carriers.back(), id, "bonus", FieldValue{2.5 + i}));
        }
        // Takes the scene as an argument so that it serves both this document and the one opened
        // later; the entity ids have to survive saving for that. The type is looked up anew on
        // each call, as undo and reload may replace it.
        const auto values_back = [&](const Scene& in) {
            const ComponentTypeDesc* now = component_registry()->find(id);
            EXPECT_TRUE(now != nullptr && now->fields == type.fields) << "the type did not come back as it was";
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(in.get_field(carriers[i], id, "hp"), FieldValue{10.0 * (i + 1)}) << "entity " << i;
                EXPECT_EQ(in.get_field(carriers[i], id, "bonus"), FieldValue{2.5 + i}) << "entity " << i;
            }
        };
        const std::string before = scene.to_json_pretty();
        const std::string file_before = read_draft_file(file());
        // Measured after the set-up, so that the check below counts the edit alone, however many
        // steps came before.
        const std::size_t steps = undo_steps(state_.document);

        ASSERT_TRUE(component_types_select(id));
        row.apply(component_types_ui().draft);
        ASSERT_TRUE(component_types_apply(host)) << component_types_last_result().text;
        // One step for the type and its three carriers together; with more, a single undo would
        // leave them half restored.
        ASSERT_EQ(undo_steps(state_.document), steps + 1);
        const std::string after = scene.to_json_pretty();
        const std::string file_after = read_draft_file(file());
        // If the edit had changed neither the scene nor the file, the undo checks below would pass
        // without proving anything.
        ASSERT_NE(after, before);
        ASSERT_NE(file_after, file_before);

        state_.undo();
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole
        // scenes.
        EXPECT_TRUE(scene.to_json_pretty() == before) << "the scene is not the one before the edit";
        values_back(scene);
        EXPECT_EQ(read_draft_file(file()), file_before);
        state_.redo();
        EXPECT_TRUE(scene.to_json_pretty() == after) << "the scene is not the one after the edit";
        EXPECT_EQ(read_draft_file(file()), file_after);
        // A second undo after the redo shows that redo left a step which can be taken back in
        // full, not just once.
        state_.undo();
        EXPECT_TRUE(scene.to_json_pretty() == before) << "the scene is not the one before the edit";
        values_back(scene);
        EXPECT_EQ(read_draft_file(file()), file_before);

        const fs::path saved = root_ / ("undone_" + std::to_string(n) + ".quorscene");
        ASSERT_TRUE(save_project_file(state_, saved));
        EXPECT_FALSE(unsaved(state_.document));
        // The next studio knows the type only from the definitions file it reads, then opens the saved scene.
        ASSERT_TRUE(component_registry()->unregister_type(id));
        // The root is the same as before, and the auto-load skips a root it has already loaded.
        // The reset makes it read the file again, which also puts the type back for the rows that
        // follow.
        component_types_reset_ui();
        auto_load_definitions(host_for(next));
        // Comes after the definitions are loaded, so the type is known by the time the scene's
        // components are read.
        ASSERT_TRUE(load_project_file(next, saved));
        values_back(next.document.scene);
    }
}

}  // namespace
}  // namespace quor::editor
