/*
 * Wraps POSIX calls and std::filesystem so that failures come back as results, with an optional
 * reason. Writing is layered: writeAtomically() goes through writeDurably() for the temporary
 * file, then through rename(), which also syncs the folder.
 */
#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace runtime {
namespace fs = std::filesystem;

namespace files {

// An empty file gives an empty vector, distinct from the null result of a file that cannot be
// opened.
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

// write() may accept only part of the data: if it takes 4 of 10 bytes, the next call sends 6 from
// offset 4. A call interrupted by a signal is repeated.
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
    // A bare file name has an empty parent path, which means the current folder.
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
    // Read before close(), which could overwrite errno.
    if (!ok) say(why, std::strerror(errno));
    // A failing close also fails the write, but does not replace an earlier reason.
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
    // Appends to the whole name, so "save.dat" becomes "save.dat.tmp"; staying in the same folder
    // keeps the rename within one directory.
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

// Also false when there was nothing to remove.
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
    // create_directories returns false for a folder that already exists, so success is judged by
    // the folder being there.
    return !ec && fs::is_directory(path, ec);
}

}  // namespace files

}  // namespace runtime
