/*
 * Checks which folders the storage reports against the environment variables they derive from. The
 * application id comes from a descriptor held by the one NativeApplication instance, so a test
 * sets it first and asks for the folders afterwards, and TearDown clears it again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "platform/runtime/NativeStage.h"

namespace {

namespace fs = std::filesystem;
using Ludora::StorageDataManager;

// The test program's main points HOME and the XDG folders into a private folder of its own.
fs::path Variable(const char* name) {
    // An unset variable gives an empty path instead of passing null to fs::path, so the comparison
    // fails with a readable message.
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

class StorageFoldersTest : public ::testing::Test {
  protected:
    // The application object outlives the test; an id left in it would add a sub-folder to the
    // paths other tests expect.
    void TearDown() override { runtime::NativeApplication::instance().setDescriptor(""); }
    static void WithApplicationId(const char* id) {
        runtime::NativeApplication::instance().setDescriptor(
            std::string("<application xmlns=\"urn:volantrix:application:1\"><id>") + id +
            "</id></application>");
    }
};

TEST_F(StorageFoldersTest, DocumentsAndCacheTakeTheApplicationIdsSubFolder) {
    WithApplicationId("com.test.storage");
    EXPECT_EQ(fs::path(StorageDataManager::documentsDirectory()),
              Variable("XDG_DOCUMENTS_DIR") / "com.test.storage");
    EXPECT_EQ(fs::path(StorageDataManager::cacheDirectory()),
              Variable("XDG_CACHE_HOME") / "com.test.storage");
    // Without an id, the shared folders themselves.
    runtime::NativeApplication::instance().setDescriptor("");
    EXPECT_EQ(fs::path(StorageDataManager::cacheDirectory()), Variable("XDG_CACHE_HOME"));
}

TEST_F(StorageFoldersTest, TheUserTheStorageAndTheApplicationFolders) {
    EXPECT_EQ(fs::path(StorageDataManager::userDirectory()), Variable("HOME"));
    const fs::path storage = StorageDataManager::applicationStorageDirectory();
    EXPECT_EQ(storage.parent_path(), Variable("XDG_DATA_HOME"));
    // The path alone is not enough: the folder must exist by the time the call returns.
    EXPECT_TRUE(fs::is_directory(storage));
    EXPECT_TRUE(fs::exists(fs::path(StorageDataManager::applicationDirectory()) / "test_framework"));
}

}  // namespace
