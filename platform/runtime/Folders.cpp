// The storage folders of Files.h.
#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/runtime/Files.h"

namespace runtime {
namespace fs = std::filesystem;

namespace {

// Keeps an unset variable (null) apart from one set to an empty string.
std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<std::string> passwordDatabaseHome() {
    const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no size; the buffer then starts at 1024 bytes.
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // ERANGE means the buffer was too small. It doubles until the entry fits or 1 MiB has been
    // tried: from 1024 bytes that is ten doublings.
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (1u << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    // No error with a null result means the user has no entry; an empty home counts as none too.
    if (error != 0 || found == nullptr || found->pw_dir == nullptr || *found->pw_dir == '\0')
        return std::nullopt;
    // pw_dir points into the local buffer, so the text must be copied out before returning.
    return std::string(found->pw_dir);
}

std::string& appName() {
    static std::string name = "Volantrix";
    return name;
}

// An empty path means there is no place to keep files and is passed back without creating
// anything.
fs::path madeFolder(fs::path folder) {
    if (!folder.empty()) files::createDirectories(folder);
    return folder;
}

}  // namespace

FolderSources FolderSources::system() {
    return {environmentVariable, passwordDatabaseHome};
}

namespace folders {

fs::path home(const FolderSources& from) {
    // An unset HOME and an empty one both fall through to the password database.
    if (std::optional<std::string> home = from.variable("HOME"); home && !home->empty()) return *home;
    if (std::optional<std::string> home = from.passwordHome(); home && !home->empty()) return *home;
    return {};
}

fs::path xdgBase(const FolderSources& from, const char* variable, const char* underHome) {
    // An empty value is not an absolute path either, so it is ignored like a relative one.
    if (std::optional<std::string> value = from.variable(variable); value && fs::path(*value).is_absolute())
        return *value;
    fs::path base = home(from);
    // Joining onto an empty home would give a relative path such as ".cache", resolved against the
    // working directory; the empty path is returned instead.
    return base.empty() ? base : base / underHome;
}

// With XDG_DATA_HOME unset, a home of "/home/u" and the name "Game" give
// "/home/u/.local/share/Game".
fs::path applicationData(const FolderSources& from, const std::string& applicationName) {
    fs::path data = xdgBase(from, "XDG_DATA_HOME", ".local/share");
    return data.empty() ? data : data / applicationName;
}

}  // namespace folders

void Storage::setApplicationName(std::string name) {
    appName() = std::move(name);
}
// Refers to the stored name itself, so a later setApplicationName() changes what the reference
// shows.
const std::string& Storage::applicationName() {
    return appName();
}

fs::path Storage::applicationStorageDirectory() {
#if defined(_WIN32) || defined(__APPLE__)
    // These systems have places of their own, which SDL knows.
    if (char* pref = SDL_GetPrefPath("", appName().c_str())) {
        // Copies the text before SDL's buffer is freed.
        fs::path folder(pref);
        SDL_free(pref);
        return madeFolder(folder);
    }
    return {};
#else
    // The environment is read on every call, so a changed variable takes effect at the next one.
    return madeFolder(folders::applicationData(FolderSources::system(), appName()));
#endif
}

fs::path Storage::documentsDirectory() {
    return folders::xdgBase(FolderSources::system(), "XDG_DOCUMENTS_DIR", "Documents");
}

fs::path Storage::cacheDirectory() {
    return folders::xdgBase(FolderSources::system(), "XDG_CACHE_HOME", ".cache");
}

fs::path Storage::userDirectory() {
    return folders::home(FolderSources::system());
}

fs::path Storage::applicationDirectory() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    fs::path folder(base);
    SDL_free(base);
    // SDL's path ends in a separator and so has no file name part: "/opt/game/" becomes
    // "/opt/game".
    return folder.has_filename() ? folder : folder.parent_path();  // without SDL's trailing separator
}

}  // namespace runtime
