/*
 * Converts single values of a profile reply, treating null as empty or false and throwing on a
 * kind it cannot convert.
 */
#include "game/Dal/Social/FbReplyCopy.h"

#include <cmath>

namespace Vx {
namespace {
// Marked noreturn so that the readers can end with this call and need no return value.
[[noreturn]] void unreadable(std::string_view key, std::string_view kind) {
    throw std::runtime_error("the profile reply's " + std::string(key) + " is not " + std::string(kind));
}
}  // namespace

std::string ReplyText(const services::GraphValue& reply, std::string_view key) {
    const services::GraphValue& v = reply[key];
    if (v.isNull()) return {};
    if (v.isString()) return v.asString();
    // Accepts whole numbers only: 12345.0 becomes "12345", while 1.5 throws. NaN fails the
    // equality and infinity fails the limit, so the cast to long long stays in range.
    if (v.isNumber() && v.asNumber() == std::trunc(v.asNumber()) && std::fabs(v.asNumber()) < 1e15)
        return std::to_string(static_cast<long long>(v.asNumber()));
    unreadable(key, "a text");
}

bool ReplyFlag(const services::GraphValue& reply, std::string_view key) {
    const services::GraphValue& v = reply[key];
    if (v.isNull()) return false;
    if (v.isBool()) return v.asBool();
    unreadable(key, "a flag");
}

// Tells only whether a text was given: "male" and "female" both give true.
bool ReplyGender(const services::GraphValue& reply, std::string_view key) {
    const services::GraphValue& v = reply[key];
    if (v.isNull()) return false;
    if (v.isString()) return !v.asString().empty();
    unreadable(key, "a text");
}

}  // namespace Vx
