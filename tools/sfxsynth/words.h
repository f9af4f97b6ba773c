// The words of one recipe line and the checked reading of them: positional values, "time:value"
// pairs and "name=value" options, each failing with the source and line of the recipe.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "curve.h"

namespace sfx {

// Splits on white space; a word starting with '#' starts a comment that runs to the end of the
// line (a '#' inside a word is a sharp, as in "C#5").
std::vector<std::string> splitWords(const std::string& line);

class Args {
  public:
    enum class Value { Plain, Frequency };  // a frequency may also be a note name such as "C#5"

    // words[0] is the key; the rest are positional words and name=value options.
    Args(std::string source, int line, std::vector<std::string> words);

    const std::string& key() const { return key_; }
    std::size_t count() const { return positional_.size(); }
    const std::string& word(std::size_t i) const { return positional_.at(i); }

    void need(std::size_t min, std::size_t max) const;
    double number(std::size_t i, double lo, double hi) const;
    double single(double lo, double hi) const;
    std::pair<double, double> pair(std::size_t i) const;
    std::vector<double> tuple(std::size_t i, std::size_t min, std::size_t max) const;
    // Positional words from `first` on: a value for time 0, then "time:value" points.
    Curve curve(std::size_t first, Value kind, bool logarithmic) const;
    double option(const std::string& name, double fallback, double lo, double hi);

    template <class T>
    T choice(std::size_t i, const std::map<std::string, T>& names) const {
        auto it = names.find(word(i));
        if (it != names.end()) return it->second;
        std::string known;
        for (const auto& [name, value] : names) known += " " + name;
        fail("'" + word(i) + "' is not one of:" + known);
    }

    [[noreturn]] void fail(const std::string& message) const;
    // Fails on an option that the key does not take.
    void finish() const;

  private:
    double parse(const std::string& text, Value kind) const;
    void checkRange(double v, double lo, double hi, const std::string& what) const;

    std::string source_;
    int line_;
    std::string key_;
    std::vector<std::string> positional_;
    std::map<std::string, std::string> options_;
    std::set<std::string> used_;
};

}  // namespace sfx
