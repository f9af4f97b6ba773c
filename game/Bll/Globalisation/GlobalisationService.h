// Language codes and the translation service. Every text of the game is English and written
// where it is shown, so loading a translation has no effect.
#pragma once

#include <string>
#include <string_view>

namespace Vx {

struct E_LangageTypeRef {
    static constexpr std::string_view none = "none";  // no choice made
    static constexpr std::string_view en = "en";
    static constexpr std::string_view zh = "zh";
    static constexpr std::string_view ko = "ko";
    static constexpr std::string_view es = "es";
    static constexpr std::string_view fr = "fr";
    static constexpr std::string_view ja = "ja";
    static constexpr std::string_view pt = "pt";
    static constexpr std::string_view ru = "ru";
};

class GlobalisationService {
  public:
    // Every text of the game is English and written where it is shown: nothing is loaded. The code
    // asked for last is kept, so that callers can be checked.
    void loadTranslationInCache(std::string_view languageCode) { requested_ = std::string(languageCode); }
    const std::string& requestedLanguage() const { return requested_; }

  private:
    std::string requested_;
};

}  // namespace Vx
