// A group's entry in the workspace document, for any group (the document's own and the labs'), named beside its
// field table: its key, its rows and the steps that run beside them, as a light value that knows nothing of the
// workspace. The workspace's one table of groups places each entry on the member that holds its record (and checks
// the member's type against the rows' record), so a group is found beside its rows and listed once in the document.
//
//   inline constexpr Field<PetLab> kPetLabFields[] = {...};
//   void finish_pet_lab(const nlohmann::json& group, PetLab& record);  // held to each other after the rows
//   inline constexpr auto kPetLabGroup = document_group<kPetLabFields, &finish_pet_lab>("petLab");
//
// What no row holds (a list, a number the group holds as a word) has a step row naming its key (step_row) and a
// write step beside the read steps, each the other's mirror:
//
//   void write_pet_toys(const PetLab& record, nlohmann::json& group);  // after the rows are written
//   void read_pet_toys(const nlohmann::json& group, PetLab& record);   // after the rows are read
//   inline constexpr auto kPetLabGroup =
//       document_group<kPetLabFields, &read_pet_toys, nullptr, &write_pet_toys>("petLab");
//
// A group whose record holds a config and the values shown beside it (ConfigAndShown) names both tables:
//
//   inline constexpr auto kPetShowGroup = document_group_with_shown<kPetConfigFields, kPetShownFields>("petShow");
#pragma once

#include <string_view>

namespace quor::jov {

/// The group of one record read and written through its field table `Rows`; `Finish` and `Start` (functions of
/// the group object and the record, or none) run after and before its rows are read, `Write` (a function of the
/// record and the group object, or none) after its rows are written.
template <auto& Rows, auto Finish, auto Start, auto Write>
struct DocumentGroup {
    static constexpr auto& rows = Rows;
    static constexpr auto finish = Finish;
    static constexpr auto start = Start;
    static constexpr auto write = Write;
    std::string_view key;  ///< the group's key in the document
};

/// The group of a config and the values shown beside it: one object of the config's rows `ConfigRows` and the
/// shown values' rows `ShownRows`; `Finish` (a function of the group object, the config and the shown values, or
/// none) runs after both were read.
template <auto& ConfigRows, auto& ShownRows, auto Finish>
struct DocumentGroupWithShown {
    static constexpr auto& config_rows = ConfigRows;
    static constexpr auto& shown_rows = ShownRows;
    static constexpr auto finish = Finish;
    std::string_view key;  ///< the group's key in the document
};

/// The entry of a group under `key`, read and written through `Rows` and the steps beside them.
template <auto& Rows, auto Finish = nullptr, auto Start = nullptr, auto Write = nullptr>
constexpr DocumentGroup<Rows, Finish, Start, Write> document_group(std::string_view key) {
    return {key};
}

/// The entry of a group under `key` of a config and its shown values, read and written through both tables.
template <auto& ConfigRows, auto& ShownRows, auto Finish = nullptr>
constexpr DocumentGroupWithShown<ConfigRows, ShownRows, Finish> document_group_with_shown(std::string_view key) {
    return {key};
}

}  // namespace quor::jov
