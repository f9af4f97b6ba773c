// The main of every test program: it runs the tests in a data folder of the program's own, made
// here and removed at exit, so that a run by hand never reads or writes a player's files and two
// runs at once never share one, whatever HOME and the XDG variables said.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

class PrivateDataFolder {
  public:
    explicit PrivateDataFolder(const char* program) {
        std::error_code error;
        fs::path pattern =
            fs::temp_directory_path(error) / (fs::path(program).filename().string() + "-XXXXXX");
        std::string name = pattern.string();
        if (error || ::mkdtemp(name.data()) == nullptr) return;
        root_ = name;
        // Every lookup of a user folder leads into it: the storage rules read these first.
        const struct {
            const char* variable;
            const char* folder;
        } kFolders[] = {{"HOME", "home"},
                        {"XDG_DATA_HOME", "home/.local/share"},
                        {"XDG_CACHE_HOME", "home/.cache"},
                        {"XDG_CONFIG_HOME", "home/.config"},
                        {"XDG_DOCUMENTS_DIR", "home/Documents"}};
        for (const auto& f : kFolders) {
            fs::create_directories(root_ / f.folder, error);
            ::setenv(f.variable, (root_ / f.folder).c_str(), 1);
        }
    }
    ~PrivateDataFolder() {
        std::error_code error;
        if (!root_.empty()) fs::remove_all(root_, error);
    }
    PrivateDataFolder(const PrivateDataFolder&) = delete;
    PrivateDataFolder& operator=(const PrivateDataFolder&) = delete;

    bool made() const { return !root_.empty(); }

  private:
    fs::path root_;
};

}  // namespace

int main(int argc, char** argv) {
    PrivateDataFolder folder(argc > 0 ? argv[0] : "test");
    if (!folder.made()) {
        // Running on would reach the player's own folders.
        std::fprintf(stderr, "cannot make a private data folder under the temporary folder\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
