#pragma once
// An object tree as social-network replies carry it: null, flag, number, text, list or object.
// Reading a missing key or index gives null, so a path can be followed without checks.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

class GraphValue {
  public:
    using Array = std::vector<GraphValue>;
    using Object = std::map<std::string, GraphValue, std::less<>>;

    GraphValue() = default;
    GraphValue(std::nullptr_t) {}
    GraphValue(bool b) : v_(b) {}
    GraphValue(double d) : v_(d) {}
    GraphValue(int i) : v_(static_cast<double>(i)) {}
    GraphValue(const char* s) : v_(std::string(s)) {}
    GraphValue(std::string s) : v_(std::move(s)) {}
    GraphValue(Array a) : v_(std::move(a)) {}
    GraphValue(Object o) : v_(std::move(o)) {}

    bool isNull() const { return v_.index() == 0; }
    bool isBool() const { return v_.index() == 1; }
    bool isNumber() const { return v_.index() == 2; }
    bool isString() const { return v_.index() == 3; }
    bool isArray() const { return v_.index() == 4; }
    bool isObject() const { return v_.index() == 5; }

    // Typed reads; a value of another kind gives the fallback.
    bool asBool(bool fallback = false) const { return isBool() ? std::get<1>(v_) : fallback; }
    double asNumber(double fallback = 0) const { return isNumber() ? std::get<2>(v_) : fallback; }
    const std::string& asString() const;
    const Array& items() const;
    const Object& members() const;

    bool has(std::string_view key) const;
    const GraphValue& operator[](std::string_view key) const;
    const GraphValue& operator[](std::size_t index) const;
    // Follows keys from this value: at({"picture", "data", "url"}).
    const GraphValue& at(std::initializer_list<std::string_view> path) const;

    // JSON-like text, for log lines and error data.
    std::string toString() const;

    friend bool operator==(const GraphValue&, const GraphValue&) = default;

  private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> v_;
};

}  // namespace services
