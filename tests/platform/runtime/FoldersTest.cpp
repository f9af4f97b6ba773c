/*
 * Checks how the base folders are chosen from environment variables and the password database.
 * Most cases pass fake sources built by Sources(), so neither the real environment nor the disk
 * affects them; the last two tests ask the real system. An absolute XDG variable wins, then HOME,
 * then the password entry's home, and with none of them the result is an empty path.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/runtime/Files.h"

namespace {

namespace fs = std::filesystem;
using Variables = std::map<std::string, std::string>;

// Both lambdas hold copies, so the result may outlive the arguments. An unset variable gives
// nullopt while an empty one gives "", which lets the cases tell the two apart.
runtime::FolderSources Sources(const Variables& variables, std::optional<std::string> passwordHome) {
    return {[variables](const char* name) -> std::optional<std::string> {
                auto it = variables.find(name);
                return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
            },
            [passwordHome] { return passwordHome; }};
}

TEST(Folders, TheApplicationDataFolderFollowsTheXdgRules) {
    struct Case {
        const char* what;
        Variables variables;
        std::optional<std::string> passwordHome;
        // An empty string makes an empty fs::path, which equals the "no folder" result.
        const char* folder;  // "" for none
    };
    // With HOME empty and a password home of /home/pw, HOME counts as unset and the result is
    // /home/pw/.local/share/Vx. An absolute XDG_DATA_HOME needs no home at all: /data gives
    // /data/Vx.
    const Case cases[] = {
        {"HOME", {{"HOME", "/home/ana"}}, "/home/pw", "/home/ana/.local/share/Vx"},
        {"absolute XDG_DATA_HOME",
         {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/data"}},
         "/home/pw",
         "/data/Vx"},
        {"relative XDG_DATA_HOME is ignored",
         {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "rel/data"}},
         "/home/pw",
         "/home/ana/.local/share/Vx"},
        {"empty XDG_DATA_HOME is ignored",
         {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", ""}},
         std::nullopt,
         "/home/ana/.local/share/Vx"},
        {"no HOME: the password database", {}, "/home/pw", "/home/pw/.local/share/Vx"},
        {"empty HOME: the password database", {{"HOME", ""}}, "/home/pw", "/home/pw/.local/share/Vx"},
        {"no HOME, relative XDG_DATA_HOME",
         {{"XDG_DATA_HOME", "data"}},
         "/home/pw",
         "/home/pw/.local/share/Vx"},
        {"no home anywhere, absolute XDG_DATA_HOME", {{"XDG_DATA_HOME", "/data"}}, std::nullopt, "/data/Vx"},
        {"no home anywhere: no folder, never the temporary one", {}, std::nullopt, ""},
        {"no home anywhere, empty password home", {{"HOME", ""}}, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime::folders::applicationData(Sources(c.variables, c.passwordHome), "Vx"),
                  fs::path(c.folder))
            << c.what;
    }
}

TEST(Folders, TheOtherBaseFoldersTakeTheSameRules) {
    const auto sources = Sources(
        {{"HOME", "/home/ana"}, {"XDG_CACHE_HOME", "/var/c"}, {"XDG_DOCUMENTS_DIR", "d"}}, std::nullopt);
    EXPECT_EQ(runtime::folders::xdgBase(sources, "XDG_CACHE_HOME", ".cache"), fs::path("/var/c"));
    // The value "d" is relative and so ignored; the fallback name is then joined to the home
    // folder.
    EXPECT_EQ(runtime::folders::xdgBase(sources, "XDG_DOCUMENTS_DIR", "Documents"),
              fs::path("/home/ana/Documents"));
    EXPECT_EQ(runtime::folders::home(sources), fs::path("/home/ana"));
}

TEST(Folders, TheSystemPasswordDatabaseGivesThisUsersHome) {
    const passwd* entry = ::getpwuid(::getuid());
    // Some systems, such as containers run under an arbitrary user id, have no entry to compare
    // with.
    if (entry == nullptr || entry->pw_dir == nullptr) GTEST_SKIP() << "this user has no entry";
    // Read only: the folder is neither made nor entered.
    EXPECT_EQ(runtime::FolderSources::system().passwordHome(), std::optional<std::string>(entry->pw_dir));
}

TEST(Folders, TheApplicationDirectoryHoldsThisProgram) {
    const fs::path folder = runtime::Storage::applicationDirectory();
    // The name of the test executable: renaming that target means changing it here.
    EXPECT_TRUE(fs::exists(folder / "test_runtime")) << folder;
}

}  // namespace
