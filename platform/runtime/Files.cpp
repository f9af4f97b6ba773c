#include "platform/runtime/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace runtime {
namespace fs = std::filesystem;

namespace files {

std::optional<Bytes> read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

namespace {
void say(std::string* why, const std::string& reason) {
    if (why) *why = reason;
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

bool writeDurably(const fs::path& path, std::span<const std::uint8_t> bytes, std::string* why) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        say(why, std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) say(why, std::strerror(errno));
    if (::close(fd) != 0 && ok) {
        say(why, std::strerror(errno));
        ok = false;
    }
    if (!ok) {
        std::error_code ec;
        fs::remove(path, ec);
    }
    return ok;
}

bool writeAtomically(const fs::path& path, std::span<const std::uint8_t> bytes, std::string* why) {
    fs::path temp = path;
    temp += ".tmp";
    if (!writeDurably(temp, bytes, why)) return false;
    if (files::rename(temp, path, why)) return true;
    std::error_code ec;
    fs::remove(temp, ec);
    return false;
}

bool exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool remove(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool copy(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
}

bool rename(const fs::path& from, const fs::path& to, std::string* why) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        say(why, ec.message());
        return false;
    }
    // The rename is durable only once the folder entry is on disk.
    syncFolder(to.parent_path());
    return true;
}

bool createDirectories(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return !ec && fs::is_directory(path, ec);
}

}  // namespace files

namespace {
std::string& appName() {
    static std::string name = "Volantrix";
    return name;
}

fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) : fs::temp_directory_path();
}

fs::path xdgFolder(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    if (value && *value && fs::path(value).is_absolute()) return fs::path(value);
    return homeFolder() / fallbackUnderHome;
}

fs::path madeFolder(fs::path folder) {
    files::createDirectories(folder);
    return folder;
}
}  // namespace

void Storage::setApplicationName(std::string name) { appName() = std::move(name); }
const std::string& Storage::applicationName() { return appName(); }

fs::path Storage::applicationStorageDirectory() {
    if (char* pref = SDL_GetPrefPath("", appName().c_str())) {
        fs::path folder(pref);
        SDL_free(pref);
        return madeFolder(folder);
    }
    return madeFolder(xdgFolder("XDG_DATA_HOME", ".local/share") / appName());
}

fs::path Storage::documentsDirectory() { return madeFolder(xdgFolder("XDG_DOCUMENTS_DIR", "Documents")); }

fs::path Storage::cacheDirectory() { return madeFolder(xdgFolder("XDG_CACHE_HOME", ".cache")); }

}  // namespace runtime
