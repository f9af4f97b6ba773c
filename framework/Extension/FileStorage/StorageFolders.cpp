// The folder constants of StorageDataManager.
#include <filesystem>

#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "framework/LuTools/LuDevice.h"
#include "platform/runtime/Files.h"

namespace Ludora {
namespace {

// The application's own sub-folder of a shared one.
std::string OfTheApplication(const std::filesystem::path& folder) {
    // An empty id leaves the shared folder itself. An empty folder stays empty, because joining it
    // with the id would give a relative path. Otherwise "/docs" and "game" give "/docs/game".
    const std::string id = LuApp::getAppId();
    return (folder.empty() || id.empty() ? folder : folder / id).string();
}

}  // namespace

// Passed on without adding the application id, unlike the documents and cache folders.
std::string StorageDataManager::applicationStorageDirectory() {
    return runtime::Storage::applicationStorageDirectory().string();
}

std::string StorageDataManager::documentsDirectory() {
    return OfTheApplication(runtime::Storage::documentsDirectory());
}

// Joins path text only; this step does not create the sub-folder.
std::string StorageDataManager::cacheDirectory() {
    return OfTheApplication(runtime::Storage::cacheDirectory());
}

std::string StorageDataManager::userDirectory() {
    return runtime::Storage::userDirectory().string();
}

std::string StorageDataManager::applicationDirectory() {
    return runtime::Storage::applicationDirectory().string();
}

}  // namespace Ludora
