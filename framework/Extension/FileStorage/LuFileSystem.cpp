#include "framework/Extension/FileStorage/LuFileSystem.h"

#include <stdexcept>

#include "platform/runtime/Files.h"

namespace Ludora {
namespace {

class RuntimeFileSystem final : public LuFileSystem {
  public:
    bool Exists(const std::string& path) override { return runtime::files::exists(path); }
    std::optional<std::vector<std::uint8_t>> Read(const std::string& path) override {
        return runtime::files::read(path);
    }
    bool WriteDurably(const std::string& path, std::span<const std::uint8_t> bytes) override {
        std::string why;
        if (!runtime::files::writeDurably(path, bytes, &why))
            throw std::runtime_error("cannot write " + path + ": " + why);
        return true;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        std::string why;
        if (!runtime::files::rename(from, to, &why))
            throw std::runtime_error("cannot replace " + to + " by " + from + ": " + why);
        return true;
    }
};

}  // namespace

LuFileSystem& LuFileSystem::Default() {
    static RuntimeFileSystem files;
    return files;
}

}  // namespace Ludora
