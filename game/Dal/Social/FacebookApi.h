#pragma once
// Starts the platform's social-network service once, with the game's Facebook application.
#include <optional>
#include <string>
#include <string_view>

namespace Vx {

class FacebookApi {
  public:
    static void Init(std::string_view appId, std::string_view readPermissions);
    static bool isInitialised();
    // The read permissions given to Init, kept only where Facebook is supported.
    static const std::optional<std::string>& fbPermissions();
    static void Reset();  // tests
};

}  // namespace Vx
