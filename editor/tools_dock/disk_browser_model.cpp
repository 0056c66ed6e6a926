/*
 * Turns the entries of a project folder into what their cards show and decides which of them are
 * listed. Everything here is computed from the arguments and constant tables; the one function
 * that touches the disk is disk_browser_project_folder, which finds the folder to start from. The
 * colour table is indexed by the numeric value of DiskAssetKind and the filter labels by that
 * value plus one, so a change in the order of the kinds has to be carried into both tables.
 */
#include "editor/tools_dock/disk_browser_model.h"

#include <array>
#include <cstdio>

namespace quor::editor {

// The unit is chosen before rounding: 1536 gives "1.5 KB", and 1048575 still counts as kilobytes
// and prints as "1024.0 KB". Even the largest 64-bit count needs fewer than 32 characters.
std::string format_bytes_short(std::uint64_t bytes) {
    char buf[32];
    if (bytes >= 1048576ull)
        std::snprintf(buf, sizeof buf, "%.1f MB", static_cast<double>(bytes) / 1048576.0);
    else if (bytes < 1024ull)
        std::snprintf(buf, sizeof buf, "%llu B", static_cast<unsigned long long>(bytes));
    else
        std::snprintf(buf, sizeof buf, "%.1f KB", static_cast<double>(bytes) / 1024.0);
    return buf;
}

Rgba disk_kind_color(DiskAssetKind kind) {
    static constexpr std::array<Rgba, 10> kColors = {{
        {0.98f, 0.82f, 0.34f, 1.0f},  // directory
        {0.26f, 0.96f, 0.68f, 1.0f},  // scene
        {0.32f, 0.84f, 1.0f, 1.0f},   // 3D model
        {0.86f, 0.56f, 1.0f, 1.0f},   // texture
        {1.0f, 0.66f, 0.32f, 1.0f},   // audio
        {0.98f, 0.72f, 0.24f, 1.0f},  // prefab
        {0.98f, 0.44f, 0.68f, 1.0f},  // shader
        {0.52f, 0.9f, 0.98f, 1.0f},   // code
        {0.24f, 0.96f, 0.78f, 1.0f},  // material
        {0.68f, 0.74f, 0.82f, 1.0f},  // other
    }};
    // A kind becomes an index as it is, so the rows above must stay in the order of the enum.
    const auto i = static_cast<std::size_t>(kind);
    return i < kColors.size() ? kColors[i] : Rgba{0.72f, 0.78f, 0.86f, 1.0f};
}

DiskEntryButton disk_entry_button(DiskAssetKind kind) {
    switch (kind) {
        case DiskAssetKind::Directory: return {"Open", "A\xC3\xA7"};
        case DiskAssetKind::Scene: return {"Load Scene", "Sahneyi A\xC3\xA7"};
        case DiskAssetKind::Mesh:
        case DiskAssetKind::Prefab: return {"+ Spawn", "+ Sahneye Ekle"};
        case DiskAssetKind::Texture: return {"Apply PBR", "PBR Uygula"};
        // The Turkish literal is split after the escape because a hex escape takes in every hex
        // digit that follows, and the "a" of "al" is one.
        case DiskAssetKind::Audio: return {"Play WAV", "\xC3\x87" "al (WAV)"};
        case DiskAssetKind::Shader:
        case DiskAssetKind::Code: return {"Edit", "D\xC3\xBCzenle"};
        case DiskAssetKind::Material: return {"Apply Mat", "Materyali Uygula"};
        // Other and values outside the enum end here, with the same word in both languages.
        default: return {"Finder", "Finder"};
    }
}

bool disk_entry_draggable(DiskAssetKind kind) {
    return kind == DiskAssetKind::Mesh || kind == DiskAssetKind::Texture || kind == DiskAssetKind::Prefab ||
           kind == DiskAssetKind::Material;
}

namespace {
// Bytes outside A to Z pass unchanged, so the bytes of a multi-byte UTF-8 character stay intact;
// accented capitals therefore do not match their small forms.
char lower_byte(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lower_byte(c);
    return out;
}
}  // namespace

bool disk_entry_visible(const DiskAssetEntry& entry, int kind_filter, std::string_view search) {
    // Kind and search must both pass; the cheap comparison comes first and spares the string
    // copies.
    if (kind_filter != -1 && kind_filter != static_cast<int>(entry.kind)) return false;
    if (search.empty()) return true;
    return lowered(entry.file_name).find(lowered(search)) != std::string::npos;
}

std::string disk_browser_parent_folder(std::string_view folder) {
    // "assets/textures" gives "assets", and "assets" gives an empty string because it has no
    // parent part.
    const std::string parent = std::filesystem::path(std::string(folder)).parent_path().generic_string();
    return parent == "." ? std::string() : parent;
}

std::optional<std::filesystem::path> disk_browser_project_folder(const std::filesystem::path& project_root) {
    if (project_root.empty()) return std::nullopt;
    std::error_code ec;
    // The error_code overloads report failure as false instead of throwing. A path that cannot be
    // examined is thus kept as it is and then turned down by the folder test below.
    const std::filesystem::path folder =
        std::filesystem::is_regular_file(project_root, ec) ? project_root.parent_path() : project_root;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

std::string_view disk_kind_filter_label(int item, Language language) {
    static constexpr std::array<std::string_view, kDiskKindFilterItems> kEnglish = {
        "All", "Folder", "Scene", "3D Mesh", "Texture", "Audio", "Prefab", "Shader", "Code", "Material"};
    static constexpr std::array<std::string_view, kDiskKindFilterItems> kTurkish = {
        "T\xC3\xBCm\xC3\xBC", "Klas\xC3\xB6r", "Sahne", "3B Model", "Doku", "Ses", "Prefab", "Shader", "Kod", "Materyal"};
    if (item < 0 || item >= kDiskKindFilterItems) return {};
    // Item 0 is "All" and matches filter -1; item 3 is the 3D model, whose filter value is 2.
    return is_turkish(language) ? kTurkish[static_cast<std::size_t>(item)] : kEnglish[static_cast<std::size_t>(item)];
}

}  // namespace quor::editor
