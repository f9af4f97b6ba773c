// The value read back from a stored file, with the views the loaders need: its alias, its members
// by name, and the record it holds; and what a loader makes of it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Extension/FileStorage/LuFieldCodec.h"
#include "platform/amf/Value.h"

namespace Ludora {

class LuStoredObject {
  public:
    explicit LuStoredObject(amf::Document doc) : doc_(std::make_shared<amf::Document>(std::move(doc))) {}

    const amf::Value& value() const { return doc_->root; }
    // The class alias of the stored object; "" when it is untyped, or not an object at all.
    std::string_view alias() const {
        const amf::ObjectNode* o = value().AsObject();
        return o ? std::string_view(o->className()) : std::string_view();
    }
    // A member of the stored object; null when absent.
    const amf::Value* Member(std::string_view name) const {
        const amf::ObjectNode* o = value().AsObject();
        return o ? o->Find(name) : nullptr;
    }
    // A text member, or null when absent or not a text.
    std::optional<std::string> TextMember(std::string_view name) const {
        const amf::Value* v = Member(name);
        return v && v->IsText() ? std::optional<std::string>(v->AsText()) : std::nullopt;
    }

    template <class R>
    bool Is() const {
        return alias() == R::kQualifiedName;
    }
    // The record, when the object was stored as an R; std::runtime_error otherwise.
    template <class R>
    R As() const {
        if (!Is<R>()) {
            throw std::runtime_error("LuStoredObject: the stored object is not a " +
                                     std::string(R::kQualifiedName));
        }
        return MembersAs<R>();
    }
    // An R filled from the object's members by name, whatever the object's type.
    template <class R>
    R MembersAs() const {
        R record{};
        LuAmfMapping::FromAmf(record, value());
        return record;
    }

  private:
    std::shared_ptr<const amf::Document> doc_;  // shared so that copies stay cheap
};

// A loader's judgement of one stored object.
struct LuVerdict {
    enum class Kind {
        Taken,
        Damaged,  // not what any release wrote
        Newer,    // well formed, but of a release this one does not know: kept under its version
    };
    Kind kind = Kind::Taken;
    std::string detail;  // Damaged: why; Newer: the version

    static LuVerdict Damaged(std::string why) { return {Kind::Damaged, std::move(why)}; }
    static LuVerdict Newer(std::string version) { return {Kind::Newer, std::move(version)}; }
};

// May throw: that counts as Damaged with the exception's message.
using LuStoredCheck = std::function<LuVerdict(const LuStoredObject&)>;

// A file a load did not take, and the copy it was kept as ("" when it could not be kept).
struct LuRefusal {
    std::string path;
    LuVerdict verdict;
    std::string kept;
};

struct LuLoaded {
    std::optional<LuStoredObject> object;  // null when no file was taken
    std::string from;                      // the file taken
    std::vector<LuRefusal> refused;        // in the order they were read
};

}  // namespace Ludora
