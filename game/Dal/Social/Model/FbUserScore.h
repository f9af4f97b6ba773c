#pragma once
// One friend's score in the game, as the friends' scores reply gives it.
#include <string>

namespace Vx {

struct FbUserScore {
    std::string fb_idUser;  // also tags the friend's picture download
    std::string fb_name;
    double fb_Score = 0;
    std::string fb_pictureUri;
};

}  // namespace Vx
