#include "framework/Extension/FileStorage/LuFileSystem.h"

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
        return runtime::files::writeAtomically(path, bytes);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        return runtime::files::rename(from, to);
    }
};

}  // namespace

LuFileSystem& LuFileSystem::Default() {
    static RuntimeFileSystem files;
    return files;
}

}  // namespace Ludora
