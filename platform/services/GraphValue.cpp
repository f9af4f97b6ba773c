/*
 * Reads and prints a tree of variant values. A typed read of the wrong kind gives a shared static
 * empty value instead of throwing, and lookups by key or index go through those reads, so
 * searching inside a number or a text ends in the same shared null as a missing key. References
 * handed out point into the tree or at those statics. Printing calls itself for nested lists and
 * objects.
 */
#include "platform/services/GraphValue.h"

#include <cmath>
#include <cstdio>

namespace services {
namespace {
const GraphValue& nullValue() {
    static const GraphValue none;
    return none;
}

void appendQuoted(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

void appendNumber(std::string& out, double d) {
    // Whole numbers print without a fraction, so 3.0 gives 3, while 0.5 takes the 17-digit form,
    // enough to read the same double back. The finite and size tests keep the cast to long long in
    // range.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) {
        out += std::to_string(static_cast<long long>(d));
        return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", d);
    out += buf;
}
}  // namespace

const std::string& GraphValue::asString() const {
    static const std::string empty;
    // The number in std::get is the alternative's place in the variant, so reordering the variant
    // breaks these reads.
    return isString() ? std::get<3>(v_) : empty;
}

const GraphValue::Array& GraphValue::items() const {
    static const Array empty;
    return isArray() ? std::get<4>(v_) : empty;
}

const GraphValue::Object& GraphValue::members() const {
    static const Object empty;
    return isObject() ? std::get<5>(v_) : empty;
}

bool GraphValue::has(std::string_view key) const {
    return members().find(key) != members().end();
}

const GraphValue& GraphValue::operator[](std::string_view key) const {
    auto it = members().find(key);
    return it == members().end() ? nullValue() : it->second;
}

const GraphValue& GraphValue::operator[](std::size_t index) const {
    return index < items().size() ? items()[index] : nullValue();
}

const GraphValue& GraphValue::at(std::initializer_list<std::string_view> path) const {
    const GraphValue* v = this;
    // An empty path gives this value itself.
    for (std::string_view key : path) v = &(*v)[key];
    return *v;
}

std::string GraphValue::toString() const {
    std::string out;
    switch (v_.index()) {
        case 0:
            return "null";
        case 1:
            return asBool() ? "true" : "false";
        case 2:
            appendNumber(out, asNumber());
            return out;
        case 3:
            appendQuoted(out, asString());
            return out;
        case 4: {
            out += '[';
            for (std::size_t i = 0; i < items().size(); ++i) out += (i ? "," : "") + items()[i].toString();
            return out + ']';
        }
        default: {
            out += '{';
            bool first = true;
            // The map keeps its keys sorted, so equal objects print the same text whatever order
            // they were filled in.
            for (const auto& [k, v] : members()) {
                if (!first) out += ',';
                first = false;
                appendQuoted(out, k);
                out += ':' + v.toString();
            }
            return out + '}';
        }
    }
}

}  // namespace services
