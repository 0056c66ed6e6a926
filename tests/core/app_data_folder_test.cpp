// The app data folder per platform style and environment, the older Linux folder, and which file a read takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/core/app_data_folder.h"
#include "tests/scoped_env.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

TEST(AppDataFolder, FollowsThePlatformAndXdgDataHome) {
    struct Row {
        // An unset variable is null here and a set but empty one is "". The first two rows hold
        // both to the same result, the default under .local/share.
        const char* home;
        const char* xdg;
        DataFolderStyle style;
        const char* folder;
        const char* older;  ///< null: none
    };
    // A relative XDG value is ignored like an unset one, while "/data/ada" gives
    // "/data/ada/QuorGameStudio". When the XDG value is itself the Library folder, the current and
    // older folders would coincide, so no older one is reported. The AppleLibrary rows show that
    // the style disregards XDG and has no older folder.
    const Row rows[] = {
        {"/home/ada", nullptr, DataFolderStyle::Xdg, "/home/ada/.local/share/QuorGameStudio",
         "/home/ada/Library/Application Support/QuorGameStudio"},
        {"/home/ada", "", DataFolderStyle::Xdg, "/home/ada/.local/share/QuorGameStudio",
         "/home/ada/Library/Application Support/QuorGameStudio"},
        {"/home/ada", "/data/ada", DataFolderStyle::Xdg, "/data/ada/QuorGameStudio",
         "/home/ada/Library/Application Support/QuorGameStudio"},
        {"/home/ada", "relative/data", DataFolderStyle::Xdg, "/home/ada/.local/share/QuorGameStudio",
         "/home/ada/Library/Application Support/QuorGameStudio"},
        {"/home/ada", "/home/ada/Library/Application Support", DataFolderStyle::Xdg,
         "/home/ada/Library/Application Support/QuorGameStudio", nullptr},
        {"/Users/ada", nullptr, DataFolderStyle::AppleLibrary, "/Users/ada/Library/Application Support/QuorGameStudio",
         nullptr},
        {"/Users/ada", "/data/ada", DataFolderStyle::AppleLibrary,
         "/Users/ada/Library/Application Support/QuorGameStudio", nullptr},
    };
    for (const Row& row : rows) {
        // The null test matters because appending a null char pointer to a std::string is
        // undefined.
        SCOPED_TRACE(std::string(row.home) + " xdg=" + (row.xdg ? row.xdg : "(unset)"));
        const DataFolderEnvironment env{row.home, row.xdg};
        EXPECT_EQ(app_data_folder(env, row.style), fs::path(row.folder));
        const std::optional<fs::path> older = legacy_app_data_folder(env, row.style);
        // An empty optional compares unequal to any path, so the else branch fails cleanly without
        // a dereference.
        if (row.older == nullptr) EXPECT_FALSE(older.has_value());
        else EXPECT_EQ(older, fs::path(row.older));
    }
}

TEST(AppDataFolder, TheBuiltPlatformsStyleAndTheProcessEnvironment) {
#if defined(__APPLE__)
    EXPECT_EQ(kHostDataFolderStyle, DataFolderStyle::AppleLibrary);
#else
    EXPECT_EQ(kHostDataFolderStyle, DataFolderStyle::Xdg);
#endif
    {
        // The enclosing braces end this pair of guards before the second pair is made for the same
        // variables.
        testing::ScopedEnv home("HOME", "/home/bo");
        testing::ScopedEnv xdg("XDG_DATA_HOME", "/srv/bo");
        const DataFolderEnvironment env = data_folder_environment("/fallback");
        EXPECT_EQ(env.home, fs::path("/home/bo"));
        // This compares characters, whereas the unset case below checks for a null pointer.
        EXPECT_STREQ(env.xdg_data_home, "/srv/bo");
    }
    testing::ScopedEnv home("HOME", nullptr);
    testing::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    // The fallback takes effect only now that HOME is unset; above, the same argument lost to
    // "/home/bo".
    const DataFolderEnvironment env = data_folder_environment("/fallback");
    EXPECT_EQ(env.home, fs::path("/fallback"));
    EXPECT_EQ(env.xdg_data_home, nullptr);
}

TEST(AppDataFolder, AReadFallsBackToTheOlderFolderOnlyForAFileFoundThereAlone) {
    // mkdtemp overwrites the X's in place, so this must be a writable array.
    char pattern[] = "/tmp/quor_data_home_XXXXXX";
    const fs::path home = ::mkdtemp(pattern);
    const DataFolderEnvironment env{home, nullptr};
    const fs::path now = home / ".local/share/QuorGameStudio";
    const fs::path old = home / "Library/Application Support/QuorGameStudio";
    fs::create_directories(now / "saves");
    fs::create_directories(old / "saves");
    // The temporary stream is destroyed at the end of the statement, so the file is closed before
    // any lookup.
    const auto put = [](const fs::path& p) { std::ofstream(p) << "x"; };
    put(now / "both.json");
    put(old / "both.json");
    put(old / "old-only.json");
    put(old / "saves" / "slot.json");
    // A folder bearing the requested name does not count as a file found, so that row keeps the
    // asked path.
    fs::create_directories(old / "a-folder.json");
    struct Row {
        fs::path asked;
        fs::path read;
    };
    // With "both.json" the current folder wins. "saves/slot.json" shows that the subpath is
    // carried over, and the "elsewhere" row that a path outside the current folder is never
    // redirected, even if its file name exists in the older one.
    const Row rows[] = {
        {now / "both.json", now / "both.json"},
        {now / "old-only.json", old / "old-only.json"},
        {now / "saves" / "slot.json", old / "saves" / "slot.json"},
        {now / "nowhere.json", now / "nowhere.json"},
        {now / "a-folder.json", now / "a-folder.json"},
        {home / "elsewhere" / "old-only.json", home / "elsewhere" / "old-only.json"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(app_data_file_to_read(row.asked, env, DataFolderStyle::Xdg), row.read) << row.asked;
        // With no older folder in this style, even "old-only.json" comes back as asked.
        EXPECT_EQ(app_data_file_to_read(row.asked, env, DataFolderStyle::AppleLibrary), row.asked) << row.asked;
    }
    // The checks above are EXPECTs, so a failing row still reaches this cleanup.
    fs::remove_all(home);
}

}  // namespace
}  // namespace quor
