// Field tables of the rule models: one row per field of a config or summary record. A row carries the field's
// name in documents, the member, the range a reader holds it to, its enum spellings, how the audit prints it,
// how a snapshot stores it, and, for a config that is also its lab's workspace group record, the group's side
// of it (its key there, its read rule, its write rule where the group keeps a normalised form, whether the
// studio's pull takes it back and whether the lab's payload carries it) and the editor hint a lab page makes
// its slider, check box or combo from. One table drives the audit document, the binary snapshot, the readers'
// clamps, the workspace group's writer and reader, the pull, the payload and the widgets, so a field is
// declared once in its record and once in its table.
//
//   struct Lab { std::string preset_id = "a"; bool on = true; std::int32_t level = 2; double gain = 0.5; };
//   constexpr std::string_view kLabPresets[] = {"a", "b"};
//   inline constexpr jov::Field<Lab> kLabFields[] = {
//       jov::field<&Lab::preset_id>("presetId").in_group(jov::word(kLabPresets)).taken_by_preset(),
//       jov::field<&Lab::on>("on").in_group("labOn", jov::on_off()).edited(jov::check_box_hint("On", "Acik")),
//       jov::field<&Lab::level>("level", jov::limits(0, 7))
//           .in_group("labLevel", jov::truncated_to_limits(), jov::held_to_range()).in_payload(),
//       jov::field<&Lab::gain>("gain", jov::limits(0.0, 1.0)),  // not in the group
//       jov::result_row<Lab>("labLoud", [](const Lab& l) -> jov::GroupValue { return l.level > 5; }),
//   };
//
// Presets are `const` rows of the record itself (applying one is an assignment; see preset_table.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/config_and_shown.h"
#include "jov/rules/common/field_rules.h"

namespace quor::jov {

/// Where a reader's clamp sends a value that is not finite.
enum class NonFinite : std::uint8_t {
    kLow,      ///< NaN and ±inf → the lower bound
    kDefault,  ///< NaN and ±inf → the field's default (its value in a default-constructed record)
};

/// Range a reader holds a number to; `bounded` false means the field is taken as it stands.
struct FieldLimits {
    bool bounded = false;
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    NonFinite non_finite = NonFinite::kLow;
};

/// lo..hi with non-finite values going to `non_finite`'s target.
constexpr FieldLimits limits(double lo, double hi, NonFinite non_finite = NonFinite::kLow) {
    return FieldLimits{true, lo, hi, non_finite};
}

/// How the audit document prints a field.
enum class FieldPrint : std::uint8_t {
    kPlain,            ///< the value as held (texts, booleans, integers, doubles)
    kFiniteOrDefault,  ///< a non-finite double prints as the field's default
    kHidden,           ///< left out of the audit document (widgets and snapshots still see it)
};

/// How a binary snapshot stores a field. By type: texts as u32 length + bytes, int32 as i32, uint32 as u32,
/// doubles as f64, 32-bit floats widened to f64 (a reader refuses one beyond the float range), chars as their one
/// byte, booleans as the next bit of the record's flag word (in table order, bit 0 first; a table
/// without a flag-word row stores no booleans).
enum class SnapshotForm : std::uint8_t {
    kByType,     ///< the type's form above
    kNotStored,  ///< left out of the snapshot (a reader keeps the default)
    kFlagWord,   ///< no member: the u32 word holding every boolean's bit goes here
};

namespace field_detail {

template <class Member>
struct member_traits;
template <class T, class C>
struct member_traits<T C::*> {
    using owner = C;
    using value = T;
};

template <auto First, auto... Rest, class C>
constexpr auto& follow(C& c) {
    if constexpr (sizeof...(Rest) == 0)
        return c.*First;
    else
        return follow<Rest...>(c.*First);
}

template <auto... Path>
struct last_member;
template <auto Only>
struct last_member<Only> {
    using value = typename member_traits<decltype(Only)>::value;
};
template <auto First, auto Second, auto... Rest>
struct last_member<First, Second, Rest...> : last_member<Second, Rest...> {};

}  // namespace field_detail

/// Reference to one member of a record `C` (possibly inside a nested record): a function that gives the member as a
/// FieldValue (an enum member of any enum type through its EnumRef), and which of FieldValue's alternatives it gives.
/// No member (a flag-word, result or step row): no function, alternative 0. One value type for every record, so a
/// record's table instantiates no variant of its own.
template <class C>
struct FieldAccess {
    FieldValue (*get)(C&) = nullptr;
    std::size_t kind = 0;  ///< FieldValue's index: 1 bool, 2 int32, 3 uint32, 4 double, 5 text, 6 float, 7 enum, 8 char

    constexpr std::size_t index() const { return kind; }
    constexpr bool has_member() const { return get != nullptr; }
    constexpr bool is_switch() const { return kind == 1; }
};

/// Whether the studio's pull takes a group field back into its director's config.
enum class GroupPull : std::uint8_t {
    kTaken,     ///< the config takes the record's value after the preset
    kPreset,    ///< the preset's id: the pull applies that preset first (the config takes the preset's row)
    kNotTaken,  ///< written and read, never taken back (what the game shows rather than a setting)
};

/// What the file holds for a group row after a pull and the next push, when the edited file was pulled.
enum class ComesBack : std::uint8_t {
    kTaken,     ///< as the file gave it: the pull takes it (its row, or the step `from` names)
    kDerived,   ///< what a step of the pull works out again from another group (`from` names it)
    kComputed,  ///< what the director computes from its settings, which each push writes afresh
    kNotKept,   ///< written and read, but nothing takes it back (`from` says why)
};

/// How a group row comes back, and from what or why (`from`: the step or source that gives it back, or the reason it
/// is not kept; empty for a row the pull takes itself or a computed value).
struct RowReturn {
    ComesBack how = ComesBack::kTaken;
    std::string_view from;
};

/// A row's side in its lab's workspace group (an empty key: the field is not in the group).
template <class C>
struct FieldGroup {
    std::string_view key;      ///< its key in the group: the row's name unless the row gives another
    FieldRule read{};          ///< how the group's reader takes it
    FieldWrite write{};        ///< how the group's writer puts it
    GroupPull pull = GroupPull::kTaken;
    RowReturn back{};          ///< what a pull and a push give back of it
    bool payload = false;      ///< the lab's command payload carries it, as the group writes it
    GroupValue (*result)(const C&) = nullptr;  ///< a result row's value: written from the record, never read
};

/// The widget a lab page makes for a field.
enum class EditorWidget : std::uint8_t {
    kNone,
    kSlider,
    kCheckBox,
    kCombo,
    kButtons,  ///< a row of small buttons, one per labelled word, the chosen one highlighted
    kColour,   ///< a colour editor over a "#rrggbb" text
};

/// A word of a row's list as a page offers it: the word and its label in both languages.
struct WordLabel {
    std::string_view word;
    std::string_view en;
    std::string_view tr;
};

/// How a lab page edits a field: its widget, its label in both languages, a slider's range and value format
/// (a combo's items are the row's read-rule words, or for a whole number its read rule's choices; with word labels,
/// the labelled words in their order, shown by their labels). A slider over a double the group holds in whole
/// 1/scale units (whole_scaled) runs over those units, its range and format in them.
struct EditorHint {
    EditorWidget widget = EditorWidget::kNone;
    std::string_view en;
    std::string_view tr;
    double lo = 0.0;
    double hi = 0.0;
    std::string_view format;  ///< printf format of a slider's value ("%d", "%.2f")
    /// A combo's item shown (and marked) while the value is none of its words; past the words, the value itself
    /// is shown with nothing marked.
    std::size_t fallback = std::numeric_limits<std::size_t>::max();
    /// A slider's value kept to this many decimals, as the group keeps it (negative: as set).
    int decimals = -1;
    /// The group keeps only what the director computes from the value (a probe's input), never the value itself: a
    /// page says its control is not read back from the workspace.
    bool results_only = false;
    /// The words a combo or a row of buttons offers, in the page's order, with their labels; every word is one of the
    /// row's read-rule words where the rule has a list (`Field::edited` checks it when the table compiles). A button row's hint label, when
    /// given, tells its buttons apart from those of another row with the same words.
    std::span<const WordLabel> labels{};
    /// A slider's range is its row's read rule's lo..hi (`Field::edited` fills it in).
    bool range_from_rule = false;
    /// A slider shows the value times this (100: a fraction in percent) and sets what it shows divided by it.
    double shown_scale = 1.0;

    /// The same hint with the slider's value kept to `places` decimals.
    constexpr EditorHint kept_to(int places) const {
        EditorHint hint = *this;
        hint.decimals = places;
        return hint;
    }
    /// The same hint for a value of which the group keeps only what is computed from it.
    constexpr EditorHint only_results_kept() const {
        EditorHint hint = *this;
        hint.results_only = true;
        return hint;
    }
    /// The same slider showing the value in percent (a fraction of 0..1 as 0..100).
    constexpr EditorHint in_percent() const {
        EditorHint hint = *this;
        hint.shown_scale = 100.0;
        return hint;
    }
};

/// A slider over lo..hi.
constexpr EditorHint slider_hint(std::string_view en, std::string_view tr, double lo, double hi,
                                 std::string_view format = "%d") {
    return EditorHint{EditorWidget::kSlider, en, tr, lo, hi, format};
}
/// A check box.
constexpr EditorHint check_box_hint(std::string_view en, std::string_view tr) {
    return EditorHint{EditorWidget::kCheckBox, en, tr, 0.0, 0.0, {}};
}
/// A combo over the row's read-rule words; a value outside them shows as itself, or as word `fallback` when given.
constexpr EditorHint combo_hint(std::string_view en, std::string_view tr,
                                std::size_t fallback = std::numeric_limits<std::size_t>::max()) {
    return EditorHint{EditorWidget::kCombo, en, tr, 0.0, 0.0, {}, fallback};
}
/// A combo over the labelled words, shown by their labels; a value outside them shows as itself, or as the labelled
/// word `fallback` when given.
constexpr EditorHint combo_hint(std::string_view en, std::string_view tr, std::span<const WordLabel> labels,
                                std::size_t fallback = std::numeric_limits<std::size_t>::max()) {
    EditorHint hint{EditorWidget::kCombo, en, tr, 0.0, 0.0, {}, fallback};
    hint.labels = labels;
    return hint;
}
/// A slider over its row's read-rule range (lo..hi of the rule, named once).
constexpr EditorHint rule_slider_hint(std::string_view en, std::string_view tr, std::string_view format = "%d") {
    EditorHint hint{EditorWidget::kSlider, en, tr, 0.0, 0.0, format};
    hint.range_from_rule = true;
    return hint;
}
/// A row of small buttons, one per labelled word, in their order; `en` and `tr` (may be empty) name the row.
constexpr EditorHint buttons_hint(std::string_view en, std::string_view tr, std::span<const WordLabel> labels) {
    EditorHint hint{EditorWidget::kButtons, en, tr, 0.0, 0.0, {}};
    hint.labels = labels;
    return hint;
}
/// A colour editor over a "#rrggbb" text.
constexpr EditorHint colour_hint(std::string_view en, std::string_view tr) {
    return EditorHint{EditorWidget::kColour, en, tr, 0.0, 0.0, {}};
}

namespace field_detail {
/// Never constant: a row maker calls it where a row does not fit, so the table does not compile.
inline void row_does_not_fit(const char*) {}
}  // namespace field_detail

// --- rows without a member of their own: nested objects --------------------------------------------------------

struct GroupLeaf;  // group_leaves.h

/// How a row that holds a nested record comes into its group: as an object of the nested record's own rows under
/// the row's key (made by `nested`, nested_rows.h). Null for every other row.
template <class C>
struct NestedRows {
    /// Fills the (object) group member with the nested record's group rows, or only those the payload carries.
    void (*write)(const C& record, nlohmann::json& object, bool payload_only) = nullptr;
    /// Reads the nested record's rows from its object.
    void (*read)(const nlohmann::json& object, C& record) = nullptr;
    /// Replaces the nested record with its group form.
    void (*hold)(C& record) = nullptr;
    /// Appends the nested rows' leaves, each naming the row's key as its object.
    void (*leaves)(std::vector<GroupLeaf>& leaves) = nullptr;
};

/// One row of a field table.
template <class C>
struct Field {
    std::string_view name;                        ///< key in documents and widgets
    FieldAccess<C> access;                        ///< the member (monostate for a flag-word or result row)
    FieldLimits range{};                          ///< what a reader holds a number to
    std::span<const std::string_view> spellings;  ///< accepted words of a text field, the default first
    FieldPrint print = FieldPrint::kPlain;        ///< how the audit document prints it
    SnapshotForm snapshot = SnapshotForm::kByType;
    FieldGroup<C> group{};                        ///< its side in the lab's workspace group
    EditorHint hint{};                            ///< how a lab page edits it
    NestedRows<C> nested{};                       ///< a nested object's rows (see nested_rows.h)

    /// The row in its lab's workspace group under `key`, read by `read` (a rule of the member's type; a double
    /// member takes the float rules and is kept as a 32-bit float there) and written by `write` (held_to_range
    /// only after a rule with a range). Bounds taken from the row's limits (truncated_to_limits) are filled in
    /// here. A rule that does not fit the member stops the table from compiling.
    template <class T>
    constexpr Field in_group(std::string_view key, Rule<T> read, FieldWrite write = {}) const {
        Field row = *this;
        FieldRule rule = read.rule;
        if (rule.bounds_from_limits) {
            if (!range.bounded) field_detail::row_does_not_fit("truncated_to_limits needs the row's limits");
            rule.lo = range.lo;
            rule.hi = range.hi;
        }
        const RuleMember wants = rule_member(rule.kind);
        const std::size_t member = access.index();  // see FieldAccess: 1 bool … 6 float, 7 an enum, 8 char
        const bool fits = wants == RuleMember::kAny ||
                          (wants == RuleMember::kSwitch && member == 1) ||
                          (wants == RuleMember::kWhole && member == 2) ||
                          (wants == RuleMember::kUnsigned && member == 3) ||
                          (wants == RuleMember::kFloat && (member == 4 || member == 6)) ||
                          (wants == RuleMember::kDouble && member == 4) ||
                          (wants == RuleMember::kText && member == 5) ||
                          (wants == RuleMember::kEnum && member == 7) ||
                          (wants == RuleMember::kChar && member == 8);
        if (!fits) field_detail::row_does_not_fit("the read rule does not fit the member's type");
        const bool ranged = rule.kind == ReadRule::kTruncated || rule.kind == ReadRule::kRounded ||
                            rule.kind == ReadRule::kWrapped || rule.kind == ReadRule::kStep ||
                            rule.kind == ReadRule::kUnsigned || rule.kind == ReadRule::kFraction ||
                            rule.kind == ReadRule::kSignedFraction || rule.kind == ReadRule::kTruncatedUnsigned ||
                            rule.kind == ReadRule::kTruncatedDouble || rule.kind == ReadRule::kWholeScaled;
        const bool write_fits = write.kind == WriteRule::kAsHeld ||
                                (write.kind == WriteRule::kHeldToRange && ranged && member >= 2 && member != 5 &&
                                 member != 7 && member != 8) ||
                                (write.kind == WriteRule::kWholeThrough && (member == 2 || member == 8)) ||
                                (write.kind == WriteRule::kTextThrough && member == 5) ||
                                (write.kind == WriteRule::kDoubleThrough && member == 4);
        if (!write_fits) field_detail::row_does_not_fit("the write rule does not fit the member's type");
        row.group.key = key;
        row.group.read = rule;
        row.group.write = write;
        return row;
    }
    /// in_group under the row's own name, for a row whose group key is its document key.
    template <class T>
    constexpr Field in_group(Rule<T> read, FieldWrite write = {}) const {
        return in_group(name, read, write);
    }
    /// The row holds the preset id: the pull applies that preset before it takes the other rows.
    constexpr Field taken_by_preset() const {
        Field row = *this;
        row.group.pull = GroupPull::kPreset;
        return row;
    }
    /// The group's value is what the director computes from its settings: written and read, never taken back into
    /// the config, written afresh by each push.
    constexpr Field computed() const {
        return not_taken_back(RowReturn{ComesBack::kComputed, {}});
    }
    /// The group's value is written and read, but nothing takes it back: `why` says why (a value the pull has nowhere
    /// to put, one the lab keeps of its own).
    constexpr Field not_kept(std::string_view why) const {
        return not_taken_back(RowReturn{ComesBack::kNotKept, why});
    }
    /// The row itself is not taken into the config: the step of the pull `step` names takes the group's value back.
    constexpr Field taken_by_step(std::string_view step) const {
        return not_taken_back(RowReturn{ComesBack::kTaken, step});
    }
    /// A step of the pull works the group's value out again from `source` (another group, or one of its keys): a hand
    /// edit lasts until the next pull.
    constexpr Field derived_from(std::string_view source) const {
        Field row = *this;
        row.group.back = RowReturn{ComesBack::kDerived, source};
        return row;
    }
    /// The lab's command payload carries the row, as the group writes it.
    constexpr Field in_payload() const {
        Field row = *this;
        row.group.payload = true;
        return row;
    }
    /// How a lab page edits the row (after in_group: a hint that takes its range or words from the read rule is
    /// checked against it here, so a page's list that offers a word the group does not keep stops the table from
    /// compiling).
    constexpr Field edited(EditorHint editor) const {
        Field row = *this;
        const FieldRule& rule = group.read;
        if (editor.range_from_rule) {
            if (rule.lo >= rule.hi) field_detail::row_does_not_fit("the slider's read rule has no range");
            editor.lo = rule.lo;
            editor.hi = rule.hi;
        }
        // A rule without a list (a free text) keeps any word; one with a list keeps only its words.
        for (const WordLabel& label : editor.labels) {
            bool listed = rule.words.empty();
            for (const std::string_view word : rule.words) listed = listed || word == label.word;
            if (!listed) field_detail::row_does_not_fit("a labelled word is not one of the read rule's words");
        }
        row.hint = editor;
        return row;
    }

private:
    constexpr Field not_taken_back(RowReturn back) const {
        Field row = *this;
        row.group.pull = GroupPull::kNotTaken;
        row.group.back = back;
        return row;
    }
};

/// A row for the member reached by `Path` from the record (`&C::a` or `&C::inner, &Inner::a`).
template <auto First, auto... Rest>
constexpr auto field(std::string_view name, FieldLimits range = {},
                     std::span<const std::string_view> spellings = {}, FieldPrint print = FieldPrint::kPlain,
                     SnapshotForm snapshot = SnapshotForm::kByType) {
    using C = typename field_detail::member_traits<decltype(First)>::owner;
    using T = typename field_detail::last_member<First, Rest...>::value;
    if constexpr (std::is_enum_v<T>) {
        FieldValue (*get)(C&) = [](C& c) -> FieldValue { return enum_ref(field_detail::follow<First, Rest...>(c)); };
        return Field<C>{name, FieldAccess<C>{get, FieldValue{std::in_place_type<EnumRef>}.index()}, range, spellings,
                        print, snapshot};
    } else {
        // A member of a type FieldValue has no alternative for does not compile.
        constexpr std::size_t kind = FieldValue{static_cast<T*>(nullptr)}.index();
        FieldValue (*get)(C&) = [](C& c) -> FieldValue { return &field_detail::follow<First, Rest...>(c); };
        return Field<C>{name, FieldAccess<C>{get, kind}, range, spellings, print, snapshot};
    }
}

/// The flag-word row: where a snapshot stores the bits of every boolean of the table.
template <class C>
constexpr Field<C> flag_word(std::string_view name = "flags") {
    return Field<C>{name, FieldAccess<C>{}, {}, {}, FieldPrint::kPlain, SnapshotForm::kFlagWord};
}

/// A result row of the workspace group: `value` of the record written under `key`, never read, never taken
/// back, left out of the audit document and the snapshot (what a lab computes rather than takes).
template <class C>
constexpr Field<C> result_row(std::string_view key, GroupValue (*value)(const C&)) {
    Field<C> row{key, FieldAccess<C>{}, {}, {}, FieldPrint::kHidden, SnapshotForm::kNotStored};
    row.group.key = key;
    row.group.pull = GroupPull::kNotTaken;
    row.group.back = RowReturn{ComesBack::kComputed, {}};
    row.group.result = value;
    return row;
}

/// A key of the group that the group's own write and read steps handle (a list, a number the group holds as a word):
/// the row names the key, so that every walk of the group's leaves sees it; the group's rows neither write nor read it.
template <class C>
constexpr Field<C> step_row(std::string_view key) {
    Field<C> row{key, FieldAccess<C>{}, {}, {}, FieldPrint::kHidden, SnapshotForm::kNotStored};
    row.group.key = key;
    row.group.read = FieldRule{.kind = ReadRule::kByGroup};
    return row;
}

/// The row of `table` named `name`, looked up while compiling: a name that no row of the table has, or that two
/// rows have, stops the build. A row taken by its name stays that row when rows are added above it or moved.
template <class C, std::size_t N>
consteval const Field<C>& row_named(const Field<C> (&table)[N], std::string_view name) {
    std::size_t found = N;
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].name != name) continue;
        if (found != N) field_detail::row_does_not_fit("two rows have the name");
        found = i;
    }
    if (found == N) field_detail::row_does_not_fit("no row has the name");
    return table[found];
}

/// The value the row refers to in `c`.
template <class C>
FieldValue field_value(const Field<C>& row, C& c) {
    return row.access.get ? row.access.get(c) : FieldValue{};
}

namespace field_detail {
/// Non-template workers behind the table functions below (field_table.cpp).
void hold(const FieldLimits& range, std::span<const std::string_view> spellings, FieldValue value,
          FieldValue fallback);
void put_json(nlohmann::json& object, std::string_view name, FieldPrint print, FieldValue value,
              FieldValue fallback);
struct SnapshotWriter {
    std::vector<std::uint8_t>& out;
    void put(FieldValue value);
    void put_flags(std::uint32_t word);
};
struct SnapshotReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t& pos;
    bool get(FieldValue value);
    bool get_flags(std::uint32_t& word);
};
}  // namespace field_detail

// The functions below take any range of Field<C> rows (an array, a span) and the record they describe.

/// Holds every bounded number to its range (non-finite values to the row's rule) and sets every text field
/// with spellings whose value is not one of them to the first spelling. Other fields are left as they are.
template <class Table, class C>
void hold_fields(const Table& table, C& c) {
    static const C defaults{};
    C& fallback = const_cast<C&>(defaults);
    for (const Field<C>& row : table)
        if (row.range.bounded || !row.spellings.empty())
            field_detail::hold(row.range, row.spellings, field_value(row, c), field_value(row, fallback));
}

/// Sets `object[name]` for every row that has a member and is not hidden, as the row prints it; a
/// kFiniteOrDefault row whose value is not finite prints `defaults`' value of that field instead.
template <class Table, class C>
void put_fields(const Table& table, const C& c, const C& defaults, nlohmann::json& object) {
    C& held = const_cast<C&>(c);
    C& fallback = const_cast<C&>(defaults);
    for (const Field<C>& row : table)
        if (row.snapshot != SnapshotForm::kFlagWord && row.print != FieldPrint::kHidden)
            field_detail::put_json(object, row.name, row.print, field_value(row, held), field_value(row, fallback));
}

/// put_fields with a default-constructed record as the defaults.
template <class Table, class C>
void put_fields(const Table& table, const C& c, nlohmann::json& object) {
    static const C defaults{};
    put_fields(table, c, defaults, object);
}

/// Appends the record's stored fields in table order (see SnapshotForm).
template <class Table, class C>
void write_snapshot_fields(const Table& table, const C& c, std::vector<std::uint8_t>& out) {
    C& held = const_cast<C&>(c);
    field_detail::SnapshotWriter writer{out};
    for (const Field<C>& row : table) {
        if (row.snapshot == SnapshotForm::kNotStored) continue;
        if (row.snapshot == SnapshotForm::kFlagWord) {
            std::uint32_t word = 0, bit = 0;
            for (const Field<C>& flag : table)
                if (flag.access.is_switch() && flag.snapshot == SnapshotForm::kByType && bit < 32)
                    word |= static_cast<std::uint32_t>(*std::get<bool*>(flag.access.get(held)) ? 1u : 0u) << bit++;
            writer.put_flags(word);
        } else if (!row.access.is_switch()) {
            writer.put(field_value(row, held));
        }
    }
}

/// Reads the stored fields in table order into `c`, from `pos` on; false at the first field cut short, a
/// text above the snapshot cap or a non-finite double (`c` then holds what was read so far: callers read
/// into a scratch record). Flag bits beyond the table's booleans are ignored. No clamps: see hold_fields.
template <class Table, class C>
bool read_snapshot_fields(const Table& table, const std::uint8_t* data, std::size_t size, std::size_t& pos, C& c) {
    field_detail::SnapshotReader reader{data, size, pos};
    for (const Field<C>& row : table) {
        if (row.snapshot == SnapshotForm::kNotStored) continue;
        if (row.snapshot == SnapshotForm::kFlagWord) {
            std::uint32_t word = 0, bit = 0;
            if (!reader.get_flags(word)) return false;
            for (const Field<C>& flag : table)
                if (flag.access.is_switch() && flag.snapshot == SnapshotForm::kByType && bit < 32)
                    *std::get<bool*>(flag.access.get(c)) = ((word >> bit++) & 1u) != 0;
        } else if (!row.access.is_switch()) {
            if (!reader.get(field_value(row, c))) return false;
        }
    }
    return true;
}

// The functions below walk a config's rows that are in its lab's workspace group (rows with a group key).

/// Whether the row is in its lab's workspace group.
template <class C>
constexpr bool is_group_row(const Field<C>& row) {
    return !row.group.key.empty();
}

/// Whether the row is a key the group's own steps write and read (step_row).
template <class C>
constexpr bool is_step_row(const Field<C>& row) {
    return is_group_row(row) && !row.access.has_member() && !row.group.result &&
           row.nested.write == nullptr;
}

/// The value the group writes for the row: a result row's value, else the member through its write rule.
template <class C>
GroupValue group_value(const Field<C>& row, const C& c) {
    if (row.group.result) return row.group.result(c);
    return written_value(row.group.read, row.group.write, field_value(row, const_cast<C&>(c)));
}

/// Fills the (object) group with every group row of the record, as group_value writes it, a nested row as an object
/// of its own rows; a step row's key is left to the group's write step.
template <class Table, class C>
void write_group_fields(const Table& table, const C& c, nlohmann::json& group) {
    for (const Field<C>& row : table) {
        if (!is_group_row(row) || is_step_row(row)) continue;
        if (row.nested.write) row.nested.write(c, put_group_object(group, row.group.key), false);
        else put_group_value(group, row.group.key, group_value(row, c));
    }
}

/// write_group_fields over the rows the lab's payload carries (in_payload), a nested row with its own payload rows.
template <class Table, class C>
void write_payload_fields(const Table& table, const C& c, nlohmann::json& payload) {
    for (const Field<C>& row : table) {
        if (!row.group.payload || is_step_row(row)) continue;
        if (row.nested.write) row.nested.write(c, put_group_object(payload, row.group.key), true);
        else put_group_value(payload, row.group.key, group_value(row, c));
    }
}

/// Reads every group row that has a member from the group object by its read rule (result rows are never
/// read), a nested row from its object; a key missing or of another kind leaves its field as it is.
template <class Table, class C>
void read_group_fields(const Table& table, const nlohmann::json& group, C& c) {
    for (const Field<C>& row : table) {
        if (!is_group_row(row) || row.group.result) continue;
        if (row.nested.read) {
            if (const nlohmann::json* object = group_object(group, row.group.key)) row.nested.read(*object, c);
        } else {
            read_field(group, row.group.key, row.group.read, field_value(row, c));
        }
    }
}

/// The record as its group holds it: every group row's member replaced by what the group writes for it (the
/// values a reader of the written group stores), a nested record by its own group form. Route builders and checks
/// of what the game sees read this.
template <class Table, class C>
C group_form(const Table& table, const C& c) {
    C held = c;
    for (const Field<C>& row : table) {
        if (!is_group_row(row) || row.group.result) continue;
        if (row.nested.hold) row.nested.hold(held);
        else hold_written(row.group.read, row.group.write, field_value(row, held));
    }
    return held;
}

/// Whether the pull takes the row back into the config (a group row with a member, neither the preset nor
/// marked not taken).
template <class C>
constexpr bool taken_back(const Field<C>& row) {
    return is_group_row(row) && row.access.has_member() &&
           row.group.pull == GroupPull::kTaken;
}

/// The preset id the group's preset row holds in the record, null when the table has no such row.
template <class Table, class C>
const std::string* group_preset(const Table& table, const C& c) {
    for (const Field<C>& row : table)
        if (is_group_row(row) && row.group.pull == GroupPull::kPreset) {
            const FieldValue value = field_value(row, const_cast<C&>(c));
            if (const auto* text = std::get_if<std::string*>(&value)) return *text;
        }
    return nullptr;
}

/// `config` takes every row the pull takes back from `record` (see taken_back); the others stay.
template <class Table, class C>
void take_group_fields(const Table& table, const C& record, C& config) {
    for (const Field<C>& row : table)
        if (taken_back(row)) assign_value(field_value(row, config), field_value(row, const_cast<C&>(record)));
}

/// Fills the (object) group with the group rows of the config and of the shown values, as each row writes them.
template <class ConfigTable, class ShownTable, class C, class S>
void write_group_fields(const ConfigTable& config_rows, const ShownTable& shown_rows, const ConfigAndShown<C, S>& record,
                        nlohmann::json& group) {
    write_group_fields(config_rows, record.config, group);
    write_group_fields(shown_rows, record.shown, group);
}

/// Reads the group rows of both tables from the group object (see the one-table reader).
template <class ConfigTable, class ShownTable, class C, class S>
void read_group_fields(const ConfigTable& config_rows, const ShownTable& shown_rows, const nlohmann::json& group,
                       ConfigAndShown<C, S>& record) {
    read_group_fields(config_rows, group, record.config);
    read_group_fields(shown_rows, group, record.shown);
}

/// The record as its group holds it: both parts in their group form.
template <class ConfigTable, class ShownTable, class C, class S>
ConfigAndShown<C, S> group_form(const ConfigTable& config_rows, const ShownTable& shown_rows,
                                const ConfigAndShown<C, S>& record) {
    return ConfigAndShown<C, S>{group_form(config_rows, record.config), group_form(shown_rows, record.shown)};
}

}  // namespace quor::jov
