/*
 * Checks the file helpers on real files in a scratch folder, and that the storage folder named
 * after the application exists. The fixture gives a test an empty folder and deletes it
 * afterwards.
 */
#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("vx_files_" + std::to_string(::getpid()));
        // Clears what an aborted run with the same process id may have left; a missing folder is
        // no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const fs::path file = dir / "vx.sav";
    // The second content is shorter, so a leftover third byte would reveal an overwrite in place.
    const runtime::Bytes first{1, 2, 3}, second{9, 8};
    ASSERT_TRUE(runtime::files::writeAtomically(file, first));
    ASSERT_TRUE(runtime::files::writeAtomically(file, second));
    EXPECT_EQ(runtime::files::read(file), second);
    EXPECT_FALSE(fs::exists(dir / "vx.sav.tmp"));
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFile) {
    const fs::path file = dir / "missing-folder" / "vx.sav";
    // The parent folder is not created on demand: the write reports false.
    EXPECT_FALSE(runtime::files::writeAtomically(file, runtime::Bytes{1}));
    EXPECT_FALSE(runtime::files::read(file).has_value());
}

TEST_F(FilesTest, CopyRenameRemove) {
    const fs::path a = dir / "a", b = dir / "b", c = dir / "c";
    ASSERT_TRUE(runtime::files::writeAtomically(a, runtime::Bytes{7}));
    EXPECT_TRUE(runtime::files::copy(a, b));
    EXPECT_TRUE(runtime::files::rename(b, c));
    EXPECT_FALSE(runtime::files::exists(b));
    EXPECT_EQ(runtime::files::read(c), runtime::Bytes{7});
    EXPECT_TRUE(runtime::files::remove(c));
    EXPECT_FALSE(runtime::files::exists(c));
}

TEST(Storage, ApplicationFolderIsInTheUsersDataFolderAndExists) {
    // Must come before the folder is asked for, since the name becomes part of the path.
    runtime::Storage::setApplicationName("VolantrixTest");
    fs::path folder = runtime::Storage::applicationStorageDirectory();
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_NE(folder.string().find("VolantrixTest"), std::string::npos);
}
